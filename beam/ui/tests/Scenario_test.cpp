// The scenario of a user: two spans typed into the span grid, a uniform load, one ultimate
// combination, the calculate command, the results read off the tables, saving and opening, a
// length change, undo and calculating again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxMemoryTree.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/BeamResultInfos.h"
#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"

namespace {

using Texts = std::vector<std::string>;

// Two equal spans L = 6 m under q = 10 kN/m, factor 1.0 (hand-checked, three-moment equation):
//   interior support moment  M_B = q L² / 8          = 10 · 36 / 8    = 45 kNm (hogging)
//   end reactions             R_A = R_C = 3 q L / 8   = 3 · 60 / 8     = 22.5 kN
//   interior reaction         R_B = 10 q L / 8        = 600 / 8        = 75 kN
//   largest span moment       M = 9 q L² / 128        = 9 · 360 / 128  = 25.3125 kNm
//                             at x = 3 L / 8 = 2.25 m from the end support (where V = 0)
constexpr double q = 10, L = 6;
constexpr double kSupportMoment = q * L * L / 8;
constexpr double kEndReaction = 3 * q * L / 8, kInnerReaction = 10 * q * L / 8;
constexpr double kSpanMoment = 9 * q * L * L / 128, kSpanMomentAt = 3 * L / 8 * 1000;  // mm

double Number(const std::string& text) {
    return std::stod(text);
}

// The section table of the first span: positions (mm) and the largest shown moment (sagging
// positive) and the smallest shown moment (hogging negative).
struct SpanTable {
    Texts x, largest, smallest;
};
SpanTable ReadSpan(BeamScenario& s) {
    return {s.SectionColumn(0, 0, 1), s.SectionColumn(0, 0, 3), s.SectionColumn(0, 0, 5)};
}

void ExpectTheTwoSpanResults(BeamScenario& s, const std::string& when) {
    SCOPED_TRACE(when);
    // Support forces as the table shows them ("%.1f").
    const Texts reactions = s.SupportColumn(0, 1);
    ASSERT_EQ(reactions.size(), 3u);
    EXPECT_EQ(reactions, (Texts{"22.5", "75.0", "22.5"}));
    EXPECT_NEAR(Number(reactions[0]), kEndReaction, 0.05);
    EXPECT_NEAR(Number(reactions[1]), kInnerReaction, 0.05);
    EXPECT_NEAR(Number(reactions[0]) + Number(reactions[1]) + Number(reactions[2]), 2 * q * L,
                0.05);  // equilibrium
    const SpanTable t = ReadSpan(s);
    ASSERT_GE(t.x.size(), 3u);
    // Over the interior support (the span's last section) the hogging moment qL²/8.
    EXPECT_NEAR(Number(t.smallest.back()), -kSupportMoment, 0.05);
    // The largest sagging moment lies within one section spacing of 3L/8 and reads 9qL²/128 less
    // at most what the parabola loses over that distance (q·d²/2).
    std::size_t best = 0;
    for (std::size_t i = 0; i < t.largest.size(); ++i)
        if (Number(t.largest[i]) > Number(t.largest[best])) best = i;
    const double spacing = Number(t.x[1]) - Number(t.x[0]);
    const double at = Number(t.x[best]);
    EXPECT_LE(std::abs(at - kSpanMomentAt), spacing) << "at " << at;
    const double d = (at - kSpanMomentAt) / 1000;
    EXPECT_NEAR(Number(t.largest[best]), kSpanMoment - q * d * d / 2, 0.05);
}

TEST(Scenario, TwoSpansCalculatedSavedReopenedChangedUndoneAndCalculatedAgain) {
    BeamScenario s;
    s.AddSpan("6000");
    s.AddSpan("6000");
    ASSERT_EQ(s.Run()->Members()->GetCount(), 2);
    EXPECT_EQ(s.SpanCell(1, 1), "6000");
    EXPECT_EQ(s.SpanCell(3, 2), "S");
    CLastKBRec* g = s.AddUniformCase("G", q);
    s.AddCombination("K1", 0, g, 1.0f);

    ASSERT_TRUE(s.Doc().CanCalculate());
    EXPECT_EQ(s.Calculate() & kResultStatics, kResultStatics);
    EXPECT_EQ(s.Doc().GetUndoList().GetUndoCount(), 0);
    // Without a serviceability combination only the deflections are refused, with a message.
    ASSERT_EQ(s.Messages().Calls().size(), 1u);
    EXPECT_EQ(s.Messages().Calls()[0].text.rfind("Ingen bruksgrensekombinasjoner", 0), 0u);
    ExpectTheTwoSpanResults(s, "calculated");

    // Saving and opening keep the input, the status word and the results.
    const int word = s.Doc().GetStatusFlags();
    const std::string path =
        (std::filesystem::temp_directory_path() / "beam_ui_scenario.kvb").string();
    ASSERT_TRUE(s.SaveAndReopen(path));
    std::filesystem::remove(path);
    EXPECT_EQ(s.Doc().GetStatusFlags(), word);
    EXPECT_EQ(s.SpanCell(1, 2), "6000");
    ExpectTheTwoSpanResults(s, "reopened");

    // A length typed into the grid clears the results and the result branch.
    CVxMemoryTree tree;
    s.Doc().BuildModelTree(tree);
    int remembered = s.Doc().OnStatusFlagsChanged(tree, word, 0);
    ASSERT_NE(s.Doc().GetResultGroup(), nullptr);
    s.TypeSpanCell(1, 1, "5000");
    EXPECT_EQ(s.SpanCell(1, 1), "5000");
    EXPECT_EQ(s.Doc().GetStatusFlags(), 0);
    remembered = s.Doc().OnStatusFlagsChanged(tree, s.Doc().GetStatusFlags(), remembered);
    EXPECT_EQ(s.Doc().GetResultGroup(), nullptr);

    // Undo restores the input and, with it, the status word the edit began with (the undo
    // action keeps it); the tables then show the results of that input again. Calculating again
    // gives the same numbers.
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.SpanCell(1, 1), "6000");
    EXPECT_EQ(s.Doc().GetStatusFlags(), word);
    ExpectTheTwoSpanResults(s, "undone");
    EXPECT_EQ(s.Calculate() & kResultStatics, kResultStatics);
    ExpectTheTwoSpanResults(s, "recalculated");
}

// The same beam with its load case and combination entered through the grids as a user types
// them; the result tables, the extremes and the model tree's result branch.
TEST(Scenario, LoadCaseAndCombinationTypedIntoTheirGrids) {
    BeamScenario s;
    s.AddSpan("6000");
    s.AddSpan("6000");
    s.AddLoadCaseByGrid("Nyttelast");
    ASSERT_EQ(s.Run()->LoadCases()->GetCount(), 1);
    EXPECT_EQ(s.Run()->LoadCases()->GetAt(0)->GetText(LAST_NAME), "Nyttelast");
    s.AddUniformLoadByGrid(0, 1, "10");
    s.AddUniformLoadByGrid(0, 2, "10");
    s.AddCombinationByGrid("Brudd");
    ASSERT_EQ(s.Run()->Combinations()->GetCount(), 1);
    EXPECT_EQ(s.Run()->Combinations()->GetAt(0)->GetText(KOMB_NAME), "Brudd");
    EXPECT_EQ(s.Run()->Combinations()->GetAt(0)->GetInt(KOMB_TYPE), 0);  // ultimate
    s.AddEntryByGrid(0, "Nyttelast", "1", "1");
    s.AddCombinationByGrid("Bruk");
    s.SetCombinationType(1, 1);  // characteristic
    s.AddEntryByGrid(1, "Nyttelast", "1", "1");
    EXPECT_EQ(s.EntryColumn(0, 1), Texts{"Nyttelast"});
    // The factor typed is the one stored.
    const Texts factors = s.EntryColumn(0, 2);
    ASSERT_EQ(factors.size(), 1u);
    EXPECT_NEAR(Number(factors[0]), 1.0, 1e-6);

    ASSERT_TRUE(s.Doc().CanCalculate());
    EXPECT_EQ(s.Calculate() & kResultStatics, kResultStatics);
    ExpectTheTwoSpanResults(s, "typed into the grids");

    // The extremes over the ultimate combinations are those of the one ultimate combination, the
    // extremes over the serviceability combinations those of the one serviceability combination.
    EXPECT_EQ(s.SectionExtremesColumn(0, 0, 3), s.SectionColumn(0, 0, 3));
    EXPECT_EQ(s.SectionExtremesColumn(0, 0, 5), s.SectionColumn(0, 0, 5));
    EXPECT_EQ(s.SectionExtremesColumn(0, 1, 3), s.SectionColumn(0, 1, 3));
    EXPECT_EQ(s.SectionExtremesColumn(0, 1, 1), s.SectionColumn(0, 0, 1));
    // A span found by its index in the member list; an index past the list binds no rows.
    {
        CTKombKBSnittInfo byIndex;
        byIndex.BindSpanAt(s.Run(), 1, nullptr, 0);
        EXPECT_EQ(
            byIndex.GetMainSource(),
            static_cast<CStavVxElem*>(s.Run()->Members()->GetAt(1))->GetList(kListSectionPoints));
        CTKombKBSnittInfo past;
        past.BindSpanAt(s.Run(), 2, nullptr, 0);
        EXPECT_EQ(past.GetMainSource(), nullptr);
    }
    const Texts sls = s.SectionColumn(0, 1, 3);
    ASSERT_FALSE(sls.empty());
    EXPECT_NE(sls[0], "");
    // The model tree's result branch: the spans numbered, the combination with its children.
    CVxMemoryTree tree;
    s.Doc().BuildModelTree(tree);
    ASSERT_NE(s.Doc().OnStatusFlagsChanged(tree, s.Doc().GetStatusFlags(), 0), 0);
    HTREEITEM results = 0;
    for (HTREEITEM item = tree.GetChildItem(tree.GetRootTreeItem()); item != 0;
         item = tree.GetNextSiblingItem(item))
        if (tree.GetItemText(item) == "Statikkresultater") results = item;
    ASSERT_NE(results, 0u);
    const HTREEITEM extremes = tree.GetChildItem(results);
    const HTREEITEM forces = tree.GetChildItem(extremes);
    EXPECT_EQ(tree.ChildTexts(forces), (Texts{"Feltnummer: 1", "Feltnummer: 2"}));
    const HTREEITEM single = tree.GetNextSiblingItem(extremes);
    EXPECT_EQ(tree.ChildTexts(single), (Texts{"Brudd", "Bruk"}));
    const HTREEITEM brudd = tree.GetChildItem(single);
    EXPECT_EQ(tree.ChildTexts(brudd), (Texts{"Snittkrefter", "Oppleggskrefter"}));
    EXPECT_EQ(tree.ChildTexts(tree.GetChildItem(brudd)), (Texts{"Feltnummer: 1", "Feltnummer: 2"}));
}

// A view that counts the document-flags and validity notices it hears.
class NoticeCounter : public CVxMessageTarget {
public:
    LRESULT OnMessage(unsigned message, WPARAM, LPARAM) override {
        if (message == WM_VX_DOCFLAGS) ++flags;
        if (message == WM_VX_VALIDITYCHANGED) ++validity;
        return 0;
    }
    int flags = 0;
    int validity = 0;
};

// A calculation refused for its input (a span of length 0) says why and leaves the undo history
// as it was: Undo afterwards takes the last edit back.
TEST(Scenario, ARefusedCalculationKeepsTheUndoHistory) {
    BeamScenario s;
    s.AddSpan("6000");
    s.AddSpan("6000");
    CLastKBRec* g = s.AddUniformCase("G", q);
    s.AddCombination("K1", 0, g, 1.0f);
    s.TypeSpanCell(1, 2, "0");
    const int undo = s.Doc().GetUndoList().GetUndoCount();
    ASSERT_GT(undo, 0);
    CScriptedMessageBox box;
    EXPECT_EQ(s.Doc().Calculate(), 0);
    ASSERT_FALSE(box.Calls().empty());
    EXPECT_EQ(box.Calls()[0].text, LoadString(1817));
    EXPECT_EQ(s.Doc().GetUndoList().GetUndoCount(), undo);
    s.Doc().GetUndoList().Undo();
    EXPECT_FLOAT_EQ(s.Doc().GetRun()->Members()->GetAt(1)->GetFloat(STAV_LENGTH), 6000.0f);
    EXPECT_NE(s.Doc().GetResultKinds(s.Doc().Calculate()) & kResultStatics, 0);
}

// The document's calculation clears the undo history and answers the bits it made valid; the
// views hear of the status word only when it changes.
TEST(Scenario, CalculatingClearsTheHistoryAndTheViewsHearOfAChangedWordOnly) {
    BeamScenario s;
    s.AddSpan("6000");
    s.AddSpan("6000");
    CLastKBRec* g = s.AddUniformCase("G", q);
    s.AddCombination("K1", 0, g, 1.0f);
    s.TypeSpanCell(1, 2, "6500");
    ASSERT_GT(s.Doc().GetUndoList().GetUndoCount(), 0);
    const int bits = s.Doc().Calculate();
    EXPECT_EQ(s.Doc().GetResultKinds(bits) & kResultStatics, kResultStatics);
    EXPECT_EQ(s.Doc().GetStatusFlags(), bits);
    EXPECT_EQ(s.Doc().GetUndoList().GetUndoCount(), 0);
    // The word the calculation leaves is told once when it changes, and not at all when it
    // stays.
    NoticeCounter view;
    s.Doc().AddView(&view);
    s.Doc().SetStatusFlags(bits);
    EXPECT_EQ(view.flags, 0);
    EXPECT_EQ(view.validity, 0);
    s.Doc().SetStatusFlags(0);
    EXPECT_EQ(view.flags, 1);
    EXPECT_EQ(view.validity, 1);
    s.Doc().SetStatusFlags(bits | s.Doc().Calculate());
    EXPECT_EQ(s.Doc().GetStatusFlags(), bits);
    s.Doc().RemoveView(&view);
}

}  // namespace
