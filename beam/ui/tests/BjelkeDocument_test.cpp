// The beam document without windows: the input test of the calculate command, the calculation
// road, a new document's model, and the model tree's input and result branches built on a tree in
// memory.
#include "beam/ui/BjelkeDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxMemoryTree.h"
#include "platform/messagebox.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomVxRec.h"
#include "statics/TekNasjonalNorwegian.h"
#include "statics/TverrGeomKBList.h"

namespace {

using Lines = std::vector<std::string>;

// A beam document with a new statics run record (one node, one material) and what the tests add.
struct Doc {
    Doc() {
        doc.GetRun()->SetProgramType(0);
        run = doc.GetRun();
    }
    void AddSection() { run->Geometries()->AddNew(true, 0, nullptr); }
    void AddSpan(float length) { run->InsertSpan(run->Members()->GetCount() + 1, length); }
    void AddLoadCase(const std::string& name) {
        CVxRecord* c = run->LoadCases()->AddNew(true, 0, nullptr);
        c->SetString(name, LAST_NAME);
    }
    CVxRecord* AddCombination(const std::string& name, int type) {
        CVxRecord* c = run->Combinations()->AddNew(true, 0, nullptr);
        c->SetString(name, KOMB_NAME);
        c->SetInt(type, KOMB_TYPE);
        return c;
    }
    CBjelkeDocument doc;
    CStatBjelkVxRec* run;
};

// The tree as indented lines: "text [image,selected]", two spaces per level, checked items "x".
void Dump(const CVxMemoryTree& tree, HTREEITEM parent, int depth, Lines& out) {
    for (HTREEITEM item = parent == 0 ? tree.GetRootTreeItem() : tree.GetChildItem(parent);
         item != 0; item = tree.GetNextSiblingItem(item)) {
        int image = 0, selected = 0;
        tree.GetItemImages(item, image, selected);
        out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                      tree.GetItemText(item) + " [" + std::to_string(image) + "," +
                      std::to_string(selected) + "]" + (tree.GetItemCheck(item) ? " x" : ""));
        Dump(tree, item, depth + 1, out);
    }
}
Lines Dump(const CVxMemoryTree& tree) {
    Lines out;
    Dump(tree, 0, 0, out);
    return out;
}

// The lines of the result branch (from "Statikkresultater" on), empty when there is none.
Lines ResultBranch(const CVxMemoryTree& tree) {
    Lines all = Dump(tree), out;
    bool in = false;
    for (const std::string& line : all) {
        if (line.rfind("  Statikkresultater", 0) == 0)
            in = true;
        else if (in && line.rfind("  ", 0) == 0 && line.rfind("   ", 0) != 0)
            in = false;
        if (in) out.push_back(line);
    }
    return out;
}

TEST(BjelkeDocument, CalculatingNeedsARecordInEachOfTheFiveLists) {
    struct Case {
        const char* name;
        bool node, section, span, loadCase, combination;
        bool expected;
    } const cases[] = {
        {"everything", true, true, true, true, true, true},
        {"no node", false, true, false, true, true, false},
        {"no span", true, true, false, true, true, false},
        {"no section", true, false, true, true, true, false},
        {"no load case", true, true, true, false, true, false},
        {"no combination", true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        Doc d;
        if (!c.node) d.run->Nodes()->RemoveRangeAtIndex(0, 1, 0, nullptr);
        if (c.section) d.AddSection();
        if (c.span) d.AddSpan(6000);
        if (c.loadCase) d.AddLoadCase("G");
        if (c.combination) d.AddCombination("K1", 0);
        EXPECT_EQ(d.doc.CanCalculate(), c.expected) << c.name;
        if (!c.expected) {
            EXPECT_EQ(d.doc.Calculate(), 0) << c.name;
        }
    }
}

// A calculation that fails says why once: the input checks that refuse it with their own
// message, a run that makes nothing valid without a word of its own with "Kunne ikke utføre
// beregning.". The end of a failed run adds nothing; a successful one goes on to its summary.
TEST(BjelkeDocument, AFailedRunSaysWhyOnce) {
    struct Case {
        const char* name;
        float span;
        int statics, deflections;  // the settings record's choices
        Lines said;
    } const cases[] = {
        // Its two supports then stand on one another too: each check says its own.
        {"a span of no length",
         0.0f,
         1,
         0,
         {"Noen felt har lengde null.", "Noen opplegg overlapper hverandre"}},
        {"nothing asked for", 6000.0f, 0, 0, {"Kunne ikke utføre beregning."}},
    };
    for (const Case& c : cases) {
        Doc d;
        d.AddSection();
        d.AddSpan(c.span);
        d.AddLoadCase("G");
        d.AddCombination("K1", 0);
        CVxRecord* settings = d.run->GetList(kListCalcSettings)->GetHead();
        ASSERT_NE(settings, nullptr) << c.name;
        settings->SetInt(c.statics, STABJEBER_STATICS);
        settings->SetInt(c.deflections, STABJEBER_DEFLECTIONS);
        int shown = 0;
        d.doc.onCalculated = [&](CBjelkeDocument&) { ++shown; };
        CScriptedMessageBox box;
        EXPECT_EQ(d.doc.Calculate(), 0) << c.name;
        d.doc.OnCalculated(0);
        Lines said;
        for (const CScriptedMessageBox::Call& call : box.Calls()) said.push_back(call.text);
        EXPECT_EQ(said, c.said) << c.name;
        EXPECT_EQ(shown, 0) << c.name;
        d.doc.OnCalculated(2);
        EXPECT_EQ(box.Calls().size(), c.said.size()) << c.name;
        EXPECT_EQ(shown, 1) << c.name;
    }
}

TEST(BjelkeDocument, ANewDocumentTakesTheApplicationsModel) {
    BjelkeModelChoice choice;
    choice.modelType = 0;
    choice.annex = 0;
    choice.defaultTitle = [](int type) {
        return type == 0 ? std::string("Statikk for kontinuerlig bjelke") : std::string();
    };
    CBjelkeDocument doc(&choice);
    ASSERT_TRUE(doc.OnNewDocument());
    CStatBjelkVxRec* run = doc.GetRun();
    EXPECT_EQ(run->GetProgramType(), 0);
    EXPECT_EQ(run->GetNationalAnnex(), 0);
    // The annex object is switched at once: the plain EN factors, not the Norwegian ones.
    ASSERT_NE(run->GetNationalAnnexObject(), nullptr);
    EXPECT_EQ(DynamicDowncast<CTekNasjonalNorwegian>(run->GetNationalAnnexObject()), nullptr);
    EXPECT_EQ(choice.modelName, "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(doc.GetModelName(), "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(doc.GetComment(), "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(run->GetText(KJ_HEADER), "Statikk for kontinuerlig bjelke");
    EXPECT_FALSE(doc.IsModified());

    // Saving and opening set the application's model type to the document's program type.
    const std::string path =
        (std::filesystem::temp_directory_path() / "beam_ui_new_document.kvb").string();
    choice.modelType = 7;
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(choice.modelType, 0);
    choice.modelType = 7;
    CBjelkeDocument reopened(&choice);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(choice.modelType, 0);
    std::remove(path.c_str());

    // The Norwegian annex chosen: its object is the document's.
    choice.annex = 1;
    CBjelkeDocument norwegian(&choice);
    ASSERT_TRUE(norwegian.OnNewDocument());
    EXPECT_EQ(norwegian.GetRun()->GetNationalAnnex(), 1);
    EXPECT_NE(DynamicDowncast<CTekNasjonalNorwegian>(norwegian.GetRun()->GetNationalAnnexObject()),
              nullptr);
}

TEST(BjelkeDocument, TheInputBranchHasItsItemsAndGroups) {
    Doc d;
    d.AddSection();
    d.run->Geometries()->GetAt(0)->SetString("Tverrsnitt 1", TGEOM_NAME);
    d.AddLoadCase("Egenlast");
    d.AddLoadCase("Snø");
    d.AddCombination("K1", 0);
    CVxMemoryTree tree;
    d.doc.BuildModelTree(tree);
    const Lines expected = {
        "Statikk for kontinuerlig bjelke [1,2]",
        "  Materialdata [10,11]",
        "  Geometri [4,5]",
        "    Hovedgeometri [13,14]",
        "    Tverrsnittsgeometrier [16,17]",
        "      Tverrsnitt 1 [19,20]",
        "    Søylegeometrier [22,23]",
        "  Laster [4,5]",
        "    Lasttilfelle [28,29]",
        "      Egenlast [31,32]",
        "      Snø [31,32]",
        "    Lastkombinasjon [34,35]",
        "      K1 [37,38]",
    };
    EXPECT_EQ(Dump(tree), expected);

    // The group hierarchy mirrors the tree.
    CVxChangeView* root = d.doc.GetRootGroup();
    ASSERT_EQ(root, d.run->GetChangeView(0, true));
    CVxChangeView* geometry = d.run->Members()->GetChangeView(0, true);
    CVxChangeView* loads = d.run->GetChangeView(1, true);
    EXPECT_EQ(geometry->GetParent(), root);
    EXPECT_EQ(loads->GetParent(), root);
    EXPECT_EQ(d.run->Nodes()->GetChangeView(0, true)->GetParent(), geometry);
    EXPECT_EQ(d.run->LoadCases()->GetChangeView(0, true)->GetParent(), loads);
    EXPECT_EQ(d.run->Combinations()->GetChangeView(0, true)->GetParent(), loads);

    // The list items follow the list: a new load case shows its default name.
    d.run->LoadCases()->AddNew(true, 0, nullptr);
    ASSERT_EQ(Dump(tree).size(), expected.size() + 1);
    EXPECT_EQ(Dump(tree)[11], "      Navn på lasttilfelle [31,32]");
}

TEST(BjelkeDocument, TheResultBranchShowsWhatTheCombinationsAndResultsGive) {
    struct Case {
        const char* name;
        std::vector<int> types;  // combination types
        int flags;
        Lines expected;
    };
    const Case cases[] = {
        {"no combination", {}, 2 | 4, {}},
        {"statics not valid", {0}, 4, {}},
        {"only an inactive combination", {-2}, 2, {}},
        {"only SLS with deflections",
         {1},
         2 | 4,
         {"  Statikkresultater [4,5]", "    Ekstremverdier [4,5]", "      Snittkrefter [40,41]",
          "      Forskyvning [43,44]", "      Oppleggskrefter Brukskombinasjoner [46,47]",
          "    Enkeltkombinasjoner [34,35] x", "      K1 [37,38]", "        Snittkrefter [40,41]",
          "        Forskyvning [43,44]", "        Oppleggskrefter [46,47]"}},
        {"only SLS without deflections",
         {2},
         2,
         {"  Statikkresultater [4,5]", "    Ekstremverdier [4,5]", "      Snittkrefter [40,41]",
          "      Oppleggskrefter Brukskombinasjoner [46,47]", "    Enkeltkombinasjoner [34,35] x",
          "      K1 [37,38]", "        Snittkrefter [40,41]", "        Forskyvning [43,44]",
          "        Oppleggskrefter [46,47]"}},
        {"only ULS",
         {0, -2},
         2 | 4,
         {"  Statikkresultater [4,5]", "    Ekstremverdier [4,5]", "      Snittkrefter [40,41]",
          "      Oppleggskrefter Bruddkombinasjoner [46,47]", "    Enkeltkombinasjoner [34,35] x",
          "      K1 [37,38]", "        Snittkrefter [40,41]", "        Oppleggskrefter [46,47]",
          "      K2 [37,38]"}},
        {"both",
         {0, 3},
         2 | 4,
         {"  Statikkresultater [4,5]", "    Ekstremverdier [4,5]", "      Snittkrefter [40,41]",
          "      Forskyvning [43,44]", "      Oppleggskrefter Bruddkombinasjoner [46,47]",
          "      Oppleggskrefter Brukskombinasjoner [46,47]", "    Enkeltkombinasjoner [34,35] x",
          "      K1 [37,38]", "        Snittkrefter [40,41]", "        Oppleggskrefter [46,47]",
          "      K2 [37,38]", "        Snittkrefter [40,41]", "        Forskyvning [43,44]",
          "        Oppleggskrefter [46,47]"}},
    };
    for (const Case& c : cases) {
        Doc d;
        for (std::size_t i = 0; i < c.types.size(); ++i)
            d.AddCombination("K" + std::to_string(i + 1), c.types[i]);
        CVxMemoryTree tree;
        d.doc.BuildModelTree(tree);
        d.doc.SetStatusFlags(c.flags);
        const int answer = d.doc.BuildResultTree(tree, 0);
        EXPECT_EQ(answer, c.expected.empty() ? 0 : c.flags) << c.name;
        EXPECT_EQ(ResultBranch(tree), c.expected) << c.name;
        EXPECT_EQ(d.doc.GetResultGroup() != nullptr, !c.expected.empty()) << c.name;
        if (d.doc.GetResultGroup() != nullptr) {
            EXPECT_EQ(d.doc.GetResultGroup()->GetParent(), d.doc.GetRootGroup()) << c.name;
        }
    }
}

// A word that gains bits while results stand (deflections, then the design) used to add a second
// result branch each time; the branch is rebuilt in place, and a cleared word removes it with its
// group.
TEST(BjelkeDocument, ChangingTheStatusWordLeavesOneResultBranch) {
    Doc d;
    d.AddCombination("K1", 0);
    d.AddCombination("K2", 1);
    CVxMemoryTree tree;
    d.doc.BuildModelTree(tree);
    const std::size_t inputLines = Dump(tree).size();
    int remembered = 0;
    for (int word : {2, 6, 14}) {
        d.doc.SetStatusFlags(word);
        remembered = d.doc.OnStatusFlagsChanged(tree, word, remembered);
        EXPECT_EQ(remembered, word);
        const Lines lines = Dump(tree);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "  Statikkresultater [4,5]"), 1)
            << "word " << word;
        // The branch, the extremes, the section forces, the deflections with bit 4, both support
        // forces, the single combinations and their two items, the ultimate one with its section
        // and support forces, the serviceability one with its deflections besides.
        const std::size_t branch = ((word & 4) != 0 ? 9 : 8) + 2 + 3;
        EXPECT_EQ(lines.size(), inputLines + branch) << "word " << word;
    }
    d.doc.SetStatusFlags(0);
    EXPECT_EQ(d.doc.OnStatusFlagsChanged(tree, 0, remembered), 0);
    EXPECT_EQ(Dump(tree).size(), inputLines);
    EXPECT_EQ(d.doc.GetResultGroup(), nullptr);
    EXPECT_EQ(d.run->GetChangeView(2, true), nullptr);
}

// A second tree showing the same result group keeps it until the last tree lets it go.
TEST(BjelkeDocument, TheResultGroupGoesWithTheLastTreeShowingIt) {
    Doc d;
    d.AddCombination("K1", 0);
    CVxMemoryTree first, second;
    d.doc.BuildModelTree(first);
    d.doc.BuildModelTree(second);
    d.doc.SetStatusFlags(2);
    ASSERT_EQ(d.doc.BuildResultTree(first, 0), 2);
    ASSERT_EQ(d.doc.BuildResultTree(second, 0), 2);
    d.doc.RemoveResultTree(first);
    EXPECT_TRUE(ResultBranch(first).empty());
    ASSERT_NE(d.doc.GetResultGroup(), nullptr);
    EXPECT_FALSE(ResultBranch(second).empty());
    d.doc.RemoveResultTree(second);
    EXPECT_EQ(d.doc.GetResultGroup(), nullptr);
}

}  // namespace
