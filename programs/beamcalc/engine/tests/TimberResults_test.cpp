// The timber results of a designed beam as the result tables, the tree, the utilisation graph
// and the report read them.
//
// The beam: one simply supported span L = 4000 mm of C24 (EN 338: f_m,k 24, f_v,k 2.5,
// f_c,0,k 21 MPa), service class 1, annex without national choices (gamma_M 1.3, k_cr 0.67),
// section 45x220 (W = 45 x 220^2 / 6 = 363000 mm3). Loads g = 0.4 kN/m (class P) and q = 1.0
// kN/m (class B). Combinations, in list order:
//   U1 ultimate 1.35 g + 1.5 q = 2.04 kN/m, class B (k_mod 0.8): M = 2.04 x 4^2 / 8 = 4.08 kNm,
//      V = 2.04 x 4 / 2 = 4.08 kN;
//   K  characteristic 1.0 g + 1.0 q (no timber results);
//   U2 ultimate 1.35 g = 0.54 kN/m, class P (k_mod 0.6): M = 1.08 kNm, V = 1.08 kN.
// Without a lateral-buckling length k_crit = 1, so 6.35 is the bending ratio sigma_m / f_m,d.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "beam/ui/StaBjeReport.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/tests/result_cells.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxMemoryTree.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/DimTreKombItemNode.h"
#include "programs/beamcalc/engine/RodOvoviUtsInfo.h"
#include "programs/beamcalc/engine/RodOvoviUtsRec.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/TreResultInfos.h"
#include "programs/beamcalc/engine/TreResultViews.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "statics/FeltValgRec.h"
#include "statics/KombKBRec.h"
#include "statics/KombValgRec.h"
#include "statics/KombVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/VxTverrElem.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreStavVxElem.h"

namespace {

// An index, not a grade: SetTimber takes it as the strength class within the table of the chosen
// kind. With kind 0 it selects C24, the text that the report's material block is checked for
// further down.
constexpr int kC24 = 5;
// Section modulus in mm3. The moments are written in Nmm and the strengths in N/mm2, so the ratios
// built on it have no unit.
constexpr double kW = 45.0 * 220.0 * 220.0 / 6.0;
// U1: k_mod 0.8.
constexpr double kFmd1 = 0.8 * 24.0 / 1.3;
// Shear uses the same modification and partial factors as bending: 0.8 x 2.5 / 1.3 = 1.538 N/mm2.
constexpr double kFvd1 = 0.8 * 2.5 / 1.3;
// 0.8 x 21 / 1.3 = 12.92 N/mm2. No axial force acts on the beam, so this value is used to check
// the strengths table and enters no utilisation.
constexpr double kFc0d1 = 0.8 * 21.0 / 1.3;
// 4.08e6 Nmm / 363000 mm3 = 11.24 N/mm2, and 11.24 / 14.77 = 0.761. This is the governing bending
// utilisation, so the envelope checks use it too.
constexpr double kBending1 = 4.08e6 / kW / kFmd1;
// A rectangular section has a peak shear stress of 1.5 V / A, with the width reduced by k_cr =
// 0.67 for cracks: 6120 / 6633 = 0.923 N/mm2, and 0.923 / 1.538 = 0.600.
constexpr double kShear1 = 1.5 * 4080.0 / (0.67 * 45.0 * 220.0) / kFvd1;
// U2: k_mod 0.6.
constexpr double kFmd2 = 0.6 * 24.0 / 1.3;
// 0.6 x 2.5 / 1.3 = 1.154 N/mm2. The permanent class lowers the strength, so U2 can't be derived
// from U1 by scaling the load alone.
constexpr double kFvd2 = 0.6 * 2.5 / 1.3;
// 1.08e6 / 363000 = 2.975 N/mm2, and 2.975 / 11.08 = 0.269. This is far from the 0.761 of U1, so a
// mix-up of the two combinations exceeds the tolerance of the checks.
constexpr double kBending2 = 1.08e6 / kW / kFmd2;
// 1620 / 6633 = 0.244 N/mm2, and 0.244 / 1.154 = 0.212.
constexpr double kShear2 = 1.5 * 1080.0 / (0.67 * 45.0 * 220.0) / kFvd2;
// Reduces the bending term of one axis when the other axis governs. With bending about one axis
// and no axial force, the second interaction expression becomes 0.7 x 0.761 = 0.533 for U1.
constexpr double kKm = 0.7;  // rectangular section, EN 1995-1-1 6.1.6(2)

// The beam behind the hand values, built anew by each test, so a test may change loads, choices or
// combinations freely. Building it does not calculate: a test that needs results calls Calculate
// itself and checks which kinds of result came back.
struct ResultBeam {
    // Units and order matter here: the section is given in metres with the height first, spans are
    // in millimetres and loads in kN/m. Swapping 0.220 and 0.045 would turn the section flat and
    // upset every hand value.
    ResultBeam() : b({{0.220, 0.045}}) {
        b.AddSpan(4000);
        // The hand values use M = q L^2 / 8 and V = q L / 2, which need both ends free to rotate.
        // Restraint at an end would move part of the moment to the support.
        b.SetSupport(0, Support::Free);
        b.SetSupport(1, Support::Free);
        b.SetTimber(0, kC24, 0, 0);
        b.SetSpanProfil(0, 0);
        g = b.AddTimberLoadCase("G", 1, 0);
        // The third argument is the load-duration class, 0 for permanent and 2 for class B. It
        // decides k_mod through the combination, which is why U1 gets 0.8 and U2, without this
        // load, 0.6.
        const int q = b.AddTimberLoadCase("Q", 2, 2, true);
        b.AddUniform(g, 0, 0.4);
        b.AddUniform(q, 0, 1.0);
        u1 = b.AddCombination("U1", 0);
        b.AddEntry(u1, g, 1.35f, 0);
        b.AddEntry(u1, q, 1.5f, 1, 0.0f);
        // The second argument is the combination type, 0 for ultimate and 1 for characteristic. K
        // stands between the two ultimate ones on purpose of the index checks: U2 is third in the
        // list of combinations but second among the ultimate ones.
        k = b.AddCombination("K", 1);
        b.AddEntry(k, g, 1.0f, 0);
        b.AddEntry(k, q, 1.0f, 1, 0.0f);
        u2 = b.AddCombination("U2", 0);
        b.AddEntry(u2, g, 1.35f, 0);
        // Without this, Calculate delivers statics and deflections but no design results. Tests of
        // the state without a design switch it off again before they calculate.
        b.SetDesign(true);
    }
    CVxRecord* Span() const { return b.Span(0); }
    // Takes a distance in mm from the start of the span and goes through StationAt, because
    // sections are fetched by station and not by distance. The tests use 0 for the support and
    // 2000 for midspan.
    CVxTverrElem* Section(double x) const { return b.Span(0)->GetSection(b.StationAt(0, x)); }
    // Looks the report settings up from the run record at each call, so the caller gets the record
    // that belongs to the document as it is now, also after a file has been opened into it.
    CRodOvoviUtsRec* Settings() const {
        return DynamicDowncast<CRodOvoviUtsRec>(FindReportSettings(b.TimberRun()));
    }
    TimberBeamModel b;
    // The load case and combination numbers the model handed out. Turn a combination number into
    // its record with b.Combination; g is kept so that a test can add load after a calculation and
    // make the results out of date.
    int g = 0, u1 = 0, k = 0, u2 = 0;
};

using TimberResultsTest = MemberTest;

// ---- bindings ----

TEST_F(TimberResultsTest, BindingsMapTheirColumnsToTheMemberResult) {
    ResultBeam r;
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    CVxRecord* run = r.b.TimberRun();
    struct Case {
        const char* name;
        CTreStavResultInfo* info;
        std::vector<int> columns;  // record columns behind binding columns 1, 2, ...
    };
    CTResTreBjeSnittInfo results;
    CTDetTreBjeSnittInfo details;
    CTFasTreBjeSnittInfo strengths;
    // The numbers tie in with the hand-value test below: results column 3 reads record column 22,
    // the ratio of 6.35, columns 4 and 5 read 33 and 34, the two interaction expressions, and
    // column 6 reads 24, the shear ratio.
    const Case cases[] = {
        {"results", &results, {20, 21, 22, 33, 34, 24}},
        {"details", &details, {33, 34, 24, 31, 12, 9, 22}},
        {"strengths", &strengths, {1, 2, 3, 4, 5, 6}},
    };
    CVxRecord* u1 = r.b.Combination(r.u1);
    // The check result is fetched directly from the span and the combination, so the bindings are
    // compared with the record itself and not with each other.
    CVxRecord* expected = FindMemberCheckResult(r.Span(), u1);
    ASSERT_NE(expected, nullptr);
    for (const Case& c : cases) {
        // The same info object is bound again with another combination further down, so a binding
        // must drop the rows of the previous one.
        c.info->BindMembers(run, u1);
        EXPECT_EQ(c.info->GetMainSource(), r.b.TimberRun()->Members()) << c.name;
        EXPECT_EQ(c.info->RowRecord(r.Span()), expected) << c.name;
        float length = 0;
        // The arguments are the target, the column and then the row. Column 0 is the span length,
        // which is why the record columns start at binding column 1.
        ASSERT_TRUE(c.info->GetFloat(length, 0, 0)) << c.name;
        EXPECT_EQ(length, 4000.0f) << c.name;
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            float shown = 0;
            ASSERT_TRUE(c.info->GetFloat(shown, static_cast<int>(i) + 1, 0)) << c.name << i;
            // Exact equality is right here: both sides read the same stored float, and no
            // arithmetic lies between them.
            EXPECT_EQ(shown, expected->GetFloat(c.columns[i])) << c.name << " column " << i + 1;
        }
    }
    // The results table without combination reads the member summary; the others read nothing.
    results.BindMembers(run, nullptr);
    // The envelope has a record of its own, the member summary. It is not the check result of
    // whichever combination governs.
    EXPECT_EQ(results.RowRecord(r.Span()), FindMemberSummary(r.Span()));
    details.BindMembers(run, nullptr);
    EXPECT_EQ(details.RowRecord(r.Span()), nullptr);
    // A characteristic combination has no check result.
    results.BindMembers(run, r.b.Combination(r.k));
    EXPECT_EQ(results.RowRecord(r.Span()), nullptr);
}

TEST_F(TimberResultsTest, TablesShowTheHandCheckedValues) {
    ResultBeam r;
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    CVxRecord* run = r.b.TimberRun();
    CTResTreBjeSnittInfo results;
    CTFasTreBjeSnittInfo strengths;
    struct Case {
        const char* name;
        CTreStavResultInfo* info;
        int combination;  // -1: the envelope
        int column;
        double value;
    };
    // U1 governs both bending (0.761 against 0.269) and shear (0.600 against 0.212), so the
    // envelope rows must show the U1 values. Without axial force the expression in column 4
    // reduces to the plain bending ratio of column 3.
    const Case cases[] = {
        {"U1 6.35", &results, r.u1, 3, kBending1},
        {"U1 6.17/6.19", &results, r.u1, 4, kBending1},
        {"U1 6.18/6.20", &results, r.u1, 5, kKm * kBending1},
        {"U1 v'", &results, r.u1, 6, kShear1},
        {"U2 6.35", &results, r.u2, 3, kBending2},
        {"U2 v'", &results, r.u2, 6, kShear2},
        {"envelope 6.35", &results, -1, 3, std::max(kBending1, kBending2)},
        {"envelope v'", &results, -1, 6, std::max(kShear1, kShear2)},
        {"U1 f.m,y,d", &strengths, r.u1, 1, kFmd1},
        {"U1 f.c,0,d", &strengths, r.u1, 4, kFc0d1},
        {"U1 f.v,d", &strengths, r.u1, 5, kFvd1},
        {"U2 f.m,y,d", &strengths, r.u2, 1, kFmd2},
    };
    for (const Case& c : cases) {
        c.info->BindMembers(run, c.combination >= 0 ? r.b.Combination(c.combination) : nullptr);
        float shown = 0;
        ASSERT_TRUE(c.info->GetFloat(shown, c.column, 0)) << c.name;
        // The tolerance is relative, 0.05 percent: for 0.761 it is about 0.0004. It leaves room
        // for float storage but not for a wrong factor.
        EXPECT_NEAR(shown, c.value, 5e-4 * c.value) << c.name;
    }
}

// ---- the utilisation graph ----

TEST_F(TimberResultsTest, FigurePlansFollowTheCombinationAndTheDesignBit) {
    ResultBeam r;
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    CStatBjelkVxRec* run = r.b.TimberRun();
    using P = CUtilisationFigurePlan;
    // The four curves of one section result list in the order they are drawn. The report test
    // expects the same order in its list of figure titles.
    auto four = [](int list, int index) {
        return std::vector<P>{{P::kBendingLateral, list, index},
                              {P::kAxialBending, list, index},
                              {P::kAxialBendingOther, list, index},
                              {P::kShear, list, index}};
    };
    // A combination's plans point into list 792 by its place among the ultimate combinations, so
    // U2 has index 1 although it is third in the list. The envelope has one record in a list of
    // its own, 1314, hence index 0.
    struct Case {
        const char* name;
        CVxRecord* combination;
        int valid;  // the kinds of result valid
        std::vector<P> plans;
    } const cases[] = {
        {"U1", r.b.Combination(r.u1), kAllResultKinds, four(792, 0)},
        {"K (characteristic)", r.b.Combination(r.k), kAllResultKinds, {}},
        {"U2, second ultimate", r.b.Combination(r.u2), kAllResultKinds, four(792, 1)},
        {"envelope", nullptr, kAllResultKinds, four(1314, 0)},
        {"U1 without the design", r.b.Combination(r.u1), kResultStatics | kResultDeflections, {}},
        {"envelope without the design", nullptr, kResultStatics | kResultDeflections, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UtilisationFigurePlans(run, c.combination, c.valid), c.plans) << c.name;

    // The figures: one curve each, utilisation scaling, their column and title.
    struct FigureCase {
        P::Kind kind;
        int column;
        int title;
    } const figures[] = {{P::kBendingLateral, 13, 3352},
                         {P::kAxialBending, 25, 3412},
                         {P::kAxialBendingOther, 26, 3416},
                         {P::kShear, 15, 3400}};
    for (const FigureCase& f : figures) {
        std::unique_ptr<CMinMaxFigure> figure = MakeUtilisationFigure({f.kind, 792, 1});
        // The second column is -1 because a utilisation has a single curve, with no minimum to
        // pair with the maximum.
        EXPECT_EQ(figure->GetColumnA(), f.column);
        EXPECT_EQ(figure->GetColumnB(), -1);
        EXPECT_TRUE(figure->GetUtilisation());
        EXPECT_EQ(figure->GetTitleId(), f.title);
        EXPECT_EQ(figure->GetListType(), 792);
        EXPECT_EQ(figure->GetRecordIndex(), 1);
    }
}

TEST_F(TimberResultsTest, SectionDialogRecordsByMode) {
    ResultBeam r;
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    CVxTverrElem* middle = r.Section(2000);
    CVxTverrElem* support = r.Section(0);
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(support, nullptr);
    // Bending is checked at midspan and shear at the support, since that is where each peaks under
    // a uniform load. There the section's own result equals the hand value for the member.
    struct Case {
        const char* name;
        CVxTverrElem* section;
        // Modes 0 and 1 are used without a combination and give the envelope; -1 takes the record
        // of the combination passed along.
        int mode;
        CVxRecord* combination;
        int column;
        double value;  // < 0: nothing bound
    } const cases[] = {
        {"envelope, 6.35 at midspan", middle, 0, nullptr, 13, kBending1},
        {"mode 1 as the envelope", middle, 1, nullptr, 13, kBending1},
        {"envelope, shear at the support", support, 0, nullptr, 15, kShear1},
        {"U1 at midspan", middle, -1, r.b.Combination(r.u1), 13, kBending1},
        {"U2 at midspan (second ultimate)", middle, -1, r.b.Combination(r.u2), 13, kBending2},
        {"U2 shear at the support", support, -1, r.b.Combination(r.u2), 15, kShear2},
        {"characteristic binds nothing", middle, -1, r.b.Combination(r.k), 13, -1},
    };
    for (const Case& c : cases) {
        CVxRecord* record = FindUtilisationRecord(c.section, c.mode, c.combination);
        // Must come before the checks below: a characteristic combination has no record to read,
        // and a negative value would also make the tolerance negative.
        if (c.value < 0) {
            EXPECT_EQ(record, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_NEAR(record->GetFloat(c.column), c.value, 5e-4 * c.value) << c.name;
    }
}

// Nothing is calculated in this test. The steps depend on the order and the types of the
// combinations, so they must work before there are results.
TEST_F(TimberResultsTest, StepsGoToTheNearestUltimateCombination) {
    ResultBeam r;
    CVxRecord* u1 = r.b.Combination(r.u1);
    CVxRecord* k = r.b.Combination(r.k);
    CVxRecord* u2 = r.b.Combination(r.u2);
    EXPECT_EQ(NearestUltimateCombination(u1, +1), u2);  // past the characteristic one
    // A step past either end gives null and does not wrap round to the other end.
    EXPECT_EQ(NearestUltimateCombination(u1, -1), nullptr);
    EXPECT_EQ(NearestUltimateCombination(u2, -1), u1);
    EXPECT_EQ(NearestUltimateCombination(u2, +1), nullptr);
    EXPECT_EQ(NearestUltimateCombination(k, +1), u2);
    // Counts the ultimate combinations alone, from 0, and gives -1 for another type. It matches
    // the record index that the figure plans carry.
    EXPECT_EQ(UltimateIndex(u1), 0);
    EXPECT_EQ(UltimateIndex(k), -1);
    EXPECT_EQ(UltimateIndex(u2), 1);
}

// ---- the tree ----

// The item below the parent with the label; 0 when there is none.
HTREEITEM Child(CVxMemoryTree& tree, HTREEITEM parent, const std::string& text) {
    // Looks at direct children and returns the first match, so a label that occurs twice in the
    // tree, such as "Enkeltkombinasjoner", is told apart by its parent.
    for (HTREEITEM item = tree.GetChildItem(parent); item != 0;
         item = tree.GetNextSiblingItem(item))
        if (tree.GetItemText(item) == text) return item;
    return 0;
}

// Every item with the label in the tree.
int CountItems(CVxMemoryTree& tree, HTREEITEM parent, const std::string& text) {
    int n = 0;
    // Parent 0 means the whole tree and starts at the root items. Inside the loop the item is
    // never 0, so the recursive call takes the child branch and can't start over from the root.
    for (HTREEITEM item = parent != 0 ? tree.GetChildItem(parent) : tree.GetRootTreeItem();
         item != 0; item = tree.GetNextSiblingItem(item))
        n += (tree.GetItemText(item) == text ? 1 : 0) + CountItems(tree, item, text);
    return n;
}

TEST_F(TimberResultsTest, ResultTreeHasTheUtilisationsOnlyWhileTheDesignIsValid) {
    ResultBeam r;
    CVxDidArevezDoc& doc = r.b.Doc();
    CVxMemoryTree tree;
    doc.BuildModelTree(tree);
    // Each call of OnStatusFlagsChanged returns a value that must be handed to the next one. The
    // test threads it through all the state changes below, on the same tree.
    int remembered = 0;
    // Two designs in a row leave one "Utnyttelser".
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
        remembered = doc.OnStatusFlagsChanged(tree, doc.GetStatusFlags(), remembered);
    }
    EXPECT_EQ(CountItems(tree, 0, "Utnyttelser"), 1);
    EXPECT_EQ(CountItems(tree, 0, "Enkeltkombinasjoner"), 2);  // the beam's and the timber's
    CVxChangeView* envelope = doc.GetUtilisationGroup();
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->GetDataSource(), r.b.TimberRun());
    // The position and the views checked here are what the tree item opens: the results table as
    // the form and the utilisation graph as the detail.
    EXPECT_EQ(envelope->GetGroupIndex(), 5);
    EXPECT_EQ(envelope->GetParent(), doc.GetResultGroup());
    EXPECT_EQ(envelope->GetFormView(), kTimberResultsView);
    EXPECT_EQ(envelope->GetDetailView(), kTimberGraphFrame);

    // Below it: one item per combination; only the ultimate ones have details and strengths.
    HTREEITEM results = 0;
    // The results item is not a root itself but a child of one, so the search tries the children
    // of each root and stops at the first hit.
    for (HTREEITEM item = tree.GetRootTreeItem(); item != 0 && results == 0;
         item = tree.GetNextSiblingItem(item))
        results = Child(tree, item, LoadString(1300));
    ASSERT_NE(results, 0u);
    const HTREEITEM utilisations = Child(tree, results, "Utnyttelser");
    ASSERT_NE(utilisations, 0u);
    EXPECT_EQ(tree.GetNextSiblingItem(utilisations), 0u);  // the last item of the results
    const HTREEITEM single = Child(tree, utilisations, "Enkeltkombinasjoner");
    ASSERT_NE(single, 0u);
    EXPECT_TRUE(tree.GetItemCheck(single));
    // The characteristic combination is listed too, in list order. What sets it apart is that it
    // has no items below it, which the cases check.
    EXPECT_EQ(tree.ChildTexts(single), (std::vector<std::string>{"U1", "K", "U2"}));
    struct Case {
        const char* name;
        std::vector<std::string> children;
    } const cases[] = {{"U1", {"Detaljer", "Dimensjonerende fastheter"}},
                       {"K", {}},
                       {"U2", {"Detaljer", "Dimensjonerende fastheter"}}};
    for (const Case& c : cases) {
        const HTREEITEM item = Child(tree, single, c.name);
        ASSERT_NE(item, 0u) << c.name;
        // K has the same node class as the ultimate ones, so the class of a node does not tell
        // whether details exist.
        EXPECT_NE(dynamic_cast<CDimTreKombItemNode*>(tree.GetItemNode(item)), nullptr) << c.name;
        EXPECT_EQ(tree.ChildTexts(item), c.children) << c.name;
    }
    CVxRecord* u1 = r.b.Combination(r.u1);
    // View 6 of a combination is its results table; 7, the details, hangs below 6, and 8 holds the
    // strengths.
    CVxChangeView* details = u1->GetChangeView(7, true);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetParent(), u1->GetChangeView(6, true));
    EXPECT_EQ(details->GetFormView(), kTimberDetailsView);
    EXPECT_EQ(u1->GetChangeView(8, true)->GetFormView(), kTimberStrengthsView);
    EXPECT_EQ(u1->GetChangeView(6, true)->GetFormView(), kTimberResultsView);

    // An input change clears every bit: the whole branch goes.
    r.b.AddUniform(r.g, 0, 0.1);
    ASSERT_EQ(doc.GetStatusFlags(), 0);
    remembered = doc.OnStatusFlagsChanged(tree, doc.GetStatusFlags(), remembered);
    EXPECT_EQ(CountItems(tree, 0, "Utnyttelser"), 0);
    EXPECT_EQ(CountItems(tree, 0, "Enkeltkombinasjoner"), 0);
    // The group must go together with its tree item, or the document would still hand out a view
    // of results that are no longer valid.
    EXPECT_EQ(doc.GetUtilisationGroup(), nullptr);
    // A statics-only calculation then: the branch comes back without "Utnyttelser".
    r.b.SetDesign(false);
    ASSERT_EQ(r.b.Calculate(), kResultStatics | kResultDeflections);
    remembered = doc.OnStatusFlagsChanged(tree, doc.GetStatusFlags(), remembered);
    EXPECT_EQ(CountItems(tree, 0, "Utnyttelser"), 0);
    EXPECT_EQ(CountItems(tree, 0, LoadString(1300)), 1);
    // And a design again brings it back, once.
    r.b.SetDesign(true);
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    remembered = doc.OnStatusFlagsChanged(tree, doc.GetStatusFlags(), remembered);
    EXPECT_EQ(CountItems(tree, 0, "Utnyttelser"), 1);
    EXPECT_NE(doc.GetUtilisationGroup(), nullptr);
}

// ---- the report ----

// Records the figures drawn into the report.
struct RecordingWriter : CStaBjeFigureWriter {
    // Status messages are recorded and not passed on, so no display is needed while a test writes
    // a report.
    void ShowStatus(unsigned id) override { status.push_back(id); }
    // Notes the figure and then lets the base class draw it, so the printer file still gets its
    // figure and the report is the same as with the plain writer.
    void DrawCurveFigure(CVxPrintFile& pf, CStatBjelkVxRec* run, CMinMaxFigure& figure) override {
        titles.push_back(figure.GetTitleId());
        // Packs the list and the record index into one number: list 792 with index 1 becomes
        // 79201. This is unambiguous as long as the index stays below 100.
        lists.push_back(figure.GetListType() * 100 + figure.GetRecordIndex());
        CStaBjeFigureWriter::DrawCurveFigure(pf, run, figure);
    }
    std::vector<unsigned> status;
    std::vector<int> titles;
    std::vector<int> lists;
};

// A heading as title and level. Comparing both lets one expected vector check the text, the order
// and the nesting of the report.
struct Heading {
    std::string title;
    int level;
    bool operator==(const Heading&) const = default;
};

// Lets the test framework print a heading in readable form when two vectors of headings differ.
std::ostream& operator<<(std::ostream& out, const Heading& h) {
    return out << h.level << " " << h.title;
}

// The headings from the first timber heading on (the continuous beam's report comes first).
std::vector<Heading> TimberHeadings(const CVxPrintFileContents& c) {
    std::vector<Heading> headings;
    // Once set it stays set, so the subheadings after the first timber heading are collected
    // whatever their titles are. A report without a timber heading gives an empty vector.
    bool in = false;
    for (const CVxPrintFileRecord& rec : c.records) {
        if (rec.code != VXPR_HEADING) continue;
        const std::string& title = rec.Str(1);
        in = in || title == "Maksimale utnyttelser" ||
             title.rfind("Dimensjonering for kombinasjon:", 0) == 0;
        if (in) headings.push_back({title, rec.Int(2)});
    }
    return headings;
}

int CountText(const CVxPrintFileContents& c, const std::string& text) {
    int n = 0;
    // Matches the whole text and not a part of it. The tests use this to count column
    // explanations, which are printed as a colon, a space and the column's text.
    for (const CVxPrintFileRecord& rec : c.records)
        if ((rec.code == VXPR_TEXT || rec.code == VXPR_TEXT_AT_TAB) && rec.Str(0) == text) ++n;
    return n;
}

// Adds the helpers for choosing and reading back a report. A test first calls ChooseNothing, then
// turns on the parts it wants and writes the report to memory, where it is decoded into records.
class TimberReportTest : public TimberResultsTest {
protected:
    // Only the timber parts are chosen: none of the continuous beam's choices.
    void ChooseNothing(ResultBeam& r) {
        CRodOvoviUtsRec* s = r.Settings();
        // The helper returns void, as this kind of assertion needs. It leaves the helper alone and
        // not the test that called it.
        ASSERT_NE(s, nullptr);
        for (std::int32_t& c : s->m_choices) c = 0;
        // The envelope's table is chosen by default, so it has to be cleared or its heading would
        // come first in every report. The choices of the combinations are left as they are; in a
        // new beam they start at 0.
        s->m_utilisations = 0;
        for (int i = 0; i < s->GetSpanChoices()->GetCount(); ++i)
            s->GetSpanChoices()->GetAt(i)->SetBool(0, FELTVALG_PRINT);
    }
    CKombValgTreBjeRec* Choice(ResultBeam& r, int combination) {
        // Finds the choice by its combination record and not by position, so the result is right
        // whatever order the choices are kept in.
        return DynamicDowncast<CKombValgTreBjeRec>(
            r.Settings()->FindCombinationChoice(r.b.Combination(combination)));
    }
    CVxPrintFileContents Report(ResultBeam& r, RecordingWriter& writer) {
        // The writer is lent for the duration of the call; the returned file is owned here and
        // holds its bytes in memory until they are decoded.
        std::unique_ptr<CPxtPrintFile> pf = r.Settings()->WriteReport(&writer);
        return CVxPrintFileDecoder::Decode(pf->GetMemoryBytes());
    }
};

TEST_F(TimberReportTest, BlocksInOrderWithTheirLevels) {
    ResultBeam r;
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    ChooseNothing(r);
    r.Settings()->m_utilisations = 1;
    // The four choices lie in consecutive columns, so one loop from the first to the last sets
    // utilisations, curves, details and strengths.
    for (int c : {r.u1, r.u2})
        for (int column = KOMBVALGTRE_UTILISATIONS; column <= KOMBVALGTRE_STRENGTHS; ++column)
            Choice(r, c)->SetBool(1, column);
    // The characteristic combination's choices are no timber choices: nothing of it is printed.
    Choice(r, r.k)->SetBool(1, KOMBVALGTRE_UTILISATIONS);
    RecordingWriter writer;
    const CVxPrintFileContents report = Report(r, writer);
    std::vector<Heading> expected = {{"Maksimale utnyttelser", 0}};
    for (const char* name : {"U1", "U2"}) {
        expected.push_back({std::string("Dimensjonering for kombinasjon: ") + name, 0});
        // The curves come before the tables, although the column of the utilisation table lies
        // before that of the curves. The print order does not follow the column order.
        expected.push_back({"Grafisk presentasjon av utnyttelser", 1});
        expected.push_back({"Utnyttelser", 1});
        expected.push_back({"Detaljer", 1});
        expected.push_back({"Dimensjonerende fastheter", 1});
    }
    EXPECT_EQ(TimberHeadings(report), expected);
    // Four curves per combination, on its section results in order.
    EXPECT_EQ(writer.titles, (std::vector<int>{3352, 3412, 3416, 3400, 3352, 3412, 3416, 3400}));
    EXPECT_EQ(writer.lists,
              (std::vector<int>{79200, 79200, 79200, 79200, 79201, 79201, 79201, 79201}));
    // Seven agrees with the number of timber tables: one for the envelope and three for each of U1
    // and U2. The eight figures are recorded separately.
    EXPECT_EQ(std::count(writer.status.begin(), writer.status.end(), 2251u), 7);
    // Only the first table of each kind explains its columns.
    EXPECT_EQ(CountText(report, ": " + LoadString(3352)), 2);  // utilisations and details
    EXPECT_EQ(CountText(report, ": " + LoadString(3372)), 1);  // strengths
}

// The input part of the timber beam's report: the material block of the timber material (its
// kind, strength class and service class) and, under the section geometries, each geometry's
// profile with its constants.
TEST_F(TimberReportTest, TheInputPartHoldsTheTimberMaterialAndTheProfile) {
    ResultBeam r;
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    ChooseNothing(r);
    r.Settings()->m_choices[0] = 1;  // material data
    r.Settings()->m_choices[1] = 1;  // geometry tables
    RecordingWriter writer;
    const CVxPrintFileContents report = Report(r, writer);
    std::vector<std::string> texts;
    std::vector<Heading> headings;
    // The title of a heading is field 1 and its level field 2, while the text of a tabbed record
    // is field 0.
    for (const CVxPrintFileRecord& rec : report.records) {
        if (rec.code == VXPR_TEXT_AT_TAB) texts.push_back(rec.Str(0));
        if (rec.code == VXPR_HEADING) headings.push_back({rec.Str(1), rec.Int(2)});
    }
    const auto has = [&](const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    // The group title "Materialdata" is a heading of level 0, so the contents list it.
    EXPECT_NE(std::find(headings.begin(), headings.end(), Heading{LoadString(1000), 0}),
              headings.end());
    EXPECT_TRUE(has("C24"));
    EXPECT_TRUE(has(LoadString(3036)));  // "Klimaklasse"
    EXPECT_TRUE(has("1"));               // service class 1
    const auto at =
        std::find(headings.begin(), headings.end(), Heading{"Tverrsnittsgeometrier", 1});
    ASSERT_NE(at, headings.end());
    // The next line reads the heading after the one found, so there must be one.
    ASSERT_NE(at + 1, headings.end());
    // The profile must follow directly and one level deeper, which shows that it belongs to the
    // section geometries and not to a later part.
    EXPECT_EQ(*(at + 1), (Heading{"Treprofil", 2}));
}

TEST_F(TimberReportTest, EdgeCases) {
    struct Case {
        const char* name;
        bool design;      // the timber design valid when printing
        bool curvesOnly;  // only the curves of U1 chosen (else all four choices)
        std::vector<Heading> headings;
        int figures;
        int tables;  // timber table titles
    };
    const Heading u1 = {"Dimensjonering for kombinasjon: U1", 0};
    const Heading curves = {"Grafisk presentasjon av utnyttelser", 1};
    const Case cases[] = {
        // Without bit 8: the combination's heading says "Ikke beregnet"; no tables, no curves.
        {"without design", false, false, {u1}, 0, 0},
        // Only the curves: the heading, the curve heading and four figures, no tables.
        {"curves only", true, true, {u1, curves}, 4, 0},
        {"everything",
         true,
         false,
         {u1, curves, {"Utnyttelser", 1}, {"Detaljer", 1}, {"Dimensjonerende fastheter", 1}},
         4,
         3},
    };
    for (const Case& c : cases) {
        ResultBeam r;
        r.b.SetDesign(c.design);
        // The kinds of result differ between the cases, so this asks for some result only; the
        // next line checks the design part.
        ASSERT_NE(r.b.Calculate(), 0) << c.name;
        ASSERT_EQ(r.b.Document().AreDesignResultsValid(), c.design) << c.name;
        ChooseNothing(r);
        // Column 7 holds the curves. With curvesOnly set, the other three columns are written as
        // 0; otherwise all four become 1, also in the case without a design, where the choices
        // must still give no tables.
        for (int column = KOMBVALGTRE_UTILISATIONS; column <= KOMBVALGTRE_STRENGTHS; ++column)
            Choice(r, r.u1)->SetBool(c.curvesOnly && column != 7 ? 0 : 1, column);
        RecordingWriter writer;
        const CVxPrintFileContents report = Report(r, writer);
        EXPECT_EQ(TimberHeadings(report), c.headings) << c.name;
        EXPECT_EQ(static_cast<int>(writer.titles.size()), c.figures) << c.name;
        // Counted from the headings, where each table has its own title. The envelope's table has
        // another title and is not chosen here.
        int tables = 0;
        for (const Heading& h : TimberHeadings(report))
            tables += h.title == "Utnyttelser" || h.title == "Detaljer" ||
                      h.title == "Dimensjonerende fastheter";
        EXPECT_EQ(tables, c.tables) << c.name;
        // One message for the whole combination, although four parts of it were chosen.
        EXPECT_EQ(CountText(report, "Ikke beregnet"), c.design ? 0 : 1) << c.name;
    }
}

// The envelope's utilisation table chosen without a design: its heading says "Ikke beregnet".
TEST_F(TimberReportTest, TheEnvelopeWithoutADesignSaysNotCalculated) {
    // The heading is printed in both states; what changes is whether the message stands under it.
    // A test of the heading alone would not tell them apart.
    for (bool design : {false, true}) {
        ResultBeam r;
        r.b.SetDesign(design);
        ASSERT_NE(r.b.Calculate(), 0) << design;
        ChooseNothing(r);
        r.Settings()->m_utilisations = 1;
        RecordingWriter writer;
        const CVxPrintFileContents report = Report(r, writer);
        EXPECT_EQ(TimberHeadings(report), (std::vector<Heading>{{"Maksimale utnyttelser", 0}}))
            << design;
        EXPECT_EQ(CountText(report, "Ikke beregnet"), design ? 0 : 1) << design;
    }
}

// The result cells and the printout ask the document one question per kind of result: in every
// state of the results (never calculated, calculated, input changed after the calculation) the
// statics and deflection cells say "Ikke beregnet" exactly when the printout does under
// "Statikkresultater", and the design cells exactly when it does under the utilisations and the
// combination's design.
TEST_F(TimberReportTest, ResultCellsSayNotCalculatedExactlyWhenThePrintoutDoes) {
    ResultBeam r;
    const std::string notCalculated = LoadString(CVxRecord::kTextNotCalculated);
    // The printout's headings and texts in order; whether "Ikke beregnet" follows the heading.
    const auto saysUnder = [&](const std::string& heading) {
        // Sets the choices afresh at each call, since the lambda runs once per heading and state
        // on the same beam.
        ChooseNothing(r);
        r.Settings()->m_utilisations = 1;
        for (int column = KOMBVALGTRE_UTILISATIONS; column <= KOMBVALGTRE_STRENGTHS; ++column)
            Choice(r, r.u1)->SetBool(1, column);
        RecordingWriter writer;
        // Headings and texts go into one list in file order, so that what is printed directly
        // after a heading is simply the next element.
        std::vector<std::string> printed;
        // The decoded contents are a temporary, but binding to its records member keeps it alive
        // until the loop ends.
        for (const CVxPrintFileRecord& rec : Report(r, writer).records) {
            if (rec.code == VXPR_HEADING) printed.push_back(rec.Str(1));
            if (rec.code == VXPR_TEXT || rec.code == VXPR_TEXT_AT_TAB)
                printed.push_back(rec.Str(0));
        }
        const auto at = std::find(printed.begin(), printed.end(), heading);
        // The message must be the very next element. A heading that is absent or is the last
        // element also counts as not saying it.
        return at != printed.end() && at + 1 != printed.end() && *(at + 1) == notCalculated;
    };
    // Checks one state three ways: the document's own flags, the table cells and the printout. The
    // kinds are taken apart because the statics and the design each have their own headings.
    const auto check = [&](const char* state, bool valid) {
        CPxtDocument& doc = r.b.Document();
        EXPECT_EQ(doc.GetValidResults(),
                  valid ? kResultStatics | kResultDeflections | kResultDesign : 0)
            << state;
        struct Kind {
            int kinds;
            std::vector<std::string> headings;  // where the printout says it
        } const kinds[] = {
            {kResultStatics | kResultDeflections, {"Statikkresultater"}},
            {kResultDesign, {"Maksimale utnyttelser", "Dimensjonering for kombinasjon: U1"}},
        };
        for (const Kind& k : kinds) {
            const result_cells::Cells cells = result_cells::CellsOf(*r.b.TimberRun(), k.kinds);
            for (const std::string& heading : k.headings)
                result_cells::ExpectSameAnswer(cells, saysUnder(heading), valid,
                                               std::string(state) + ", " + heading);
        }
    };
    // The three states are reached in turn on one beam, so the order of these calls matters: each
    // check looks at what the previous step left behind.
    check("never calculated", false);
    ASSERT_EQ(r.b.Calculate(), kResultStatics | kResultDeflections | kResultDesign);
    check("calculated", true);
    r.b.AddUniform(r.g, 0, 0.1);
    check("a load added after the calculation", false);
}

TEST_F(TimberReportTest, FirstFlagGoesToTheFirstUtilisationTableOnly) {
    ResultBeam r;
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    ChooseNothing(r);
    r.Settings()->m_utilisations = 1;
    Choice(r, r.u1)->SetBool(1, KOMBVALGTRE_UTILISATIONS);
    Choice(r, r.u2)->SetBool(1, KOMBVALGTRE_UTILISATIONS);
    RecordingWriter writer;
    const CVxPrintFileContents report = Report(r, writer);
    // Three utilisation tables (envelope, U1, U2); the column texts are explained once.
    EXPECT_EQ(CountText(report, ": " + LoadString(3352)), 1);
    EXPECT_EQ(CountText(report, ": " + LoadString(3400)), 1);
}

TEST_F(TimberReportTest, CombinationNamePrintsLiterally) {
    ResultBeam r;
    // The name contains a printf conversion. If it were used as a format string, the "%s" would be
    // replaced or would read an argument that does not exist.
    r.b.Combination(r.u1)->SetString("50%s", KOMB_NAME);
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    ChooseNothing(r);
    Choice(r, r.u1)->SetBool(1, KOMBVALGTRE_UTILISATIONS);
    RecordingWriter writer;
    const CVxPrintFileContents report = Report(r, writer);
    const std::vector<Heading> headings = TimberHeadings(report);
    ASSERT_FALSE(headings.empty());
    // The envelope's table is switched off, so the first timber heading is that of U1.
    EXPECT_EQ(headings.front().title, "Dimensjonering for kombinasjon: 50%s");
}

TEST_F(TimberReportTest, ChoicesFollowInsertedAndRemovedCombinations) {
    ResultBeam r;
    CRodOvoviUtsRec* s = r.Settings();
    ASSERT_NE(s, nullptr);
    CVxRecordList* combinations = r.b.TimberRun()->Combinations();
    CVxRecordList* choices = s->GetCombinationChoices();
    // The combination each choice points to, in the order of the choices. Comparing this with the
    // combination list checks the count, the order and the links in one go.
    auto linked = [&] {
        std::vector<CVxRecord*> v;
        for (int i = 0; i < choices->GetCount(); ++i) {
            EXPECT_NE(DynamicDowncast<CKombValgTreBjeRec>(choices->GetAt(i)), nullptr);
            v.push_back(choices->GetAt(i)->GetLink(KOMBVALG_COMBINATION));
        }
        return v;
    };
    auto all = [&] {
        std::vector<CVxRecord*> v;
        for (int i = 0; i < combinations->GetCount(); ++i) v.push_back(combinations->GetAt(i));
        return v;
    };
    EXPECT_EQ(linked(), all());
    // The new combination goes in second place: U1, new, K, U2. No call is made to the settings,
    // so the choices have to follow the list by themselves.
    CVxRecord* inserted = combinations->InsertNewAt(1, true, 0, nullptr);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(combinations->GetCount(), 4);
    EXPECT_EQ(linked(), all());
    // Removing U1 leaves new, K, U2. Its choice must go with it, or a link to a removed record
    // would remain.
    combinations->RemoveAtIndex(0, 0, nullptr);
    EXPECT_EQ(linked(), all());
    EXPECT_EQ(choices->GetCount(), 3);
}

TEST_F(TimberReportTest, BindingsOfTheDialog) {
    ResultBeam r;
    CVxRecord* run = r.b.TimberRun();
    CRodOvoviUtsInfo print;
    // The binding is given the run record and finds the settings record below it on its own.
    print.SetRootSource(run);
    EXPECT_EQ(print.GetMainSource(), r.Settings());
    std::int32_t value = 0;
    ASSERT_TRUE(print.GetInt(value, 0, 0));
    EXPECT_EQ(value, 1);  // the envelope's table is chosen by default
    CRodOvoviKombUtsInfo combinations;
    combinations.SetRootSource(run);
    ASSERT_EQ(combinations.GetMainSource()->GetCount(), 3);
    // Arguments are the column and then the row, so this is the name in the third row. Column 1 is
    // the combination type.
    EXPECT_EQ(combinations.FormatCell(0, 2), "U2");
    ASSERT_TRUE(combinations.GetInt(value, 1, 1));
    EXPECT_EQ(value, 1);  // K is characteristic
    Choice(r, r.u2)->SetBool(1, KOMBVALGTRE_DETAILS);
    // Binding columns 2 to 5 are the four timber choices, four below the record columns. Setting
    // one and reading them all shows that no two are swapped.
    for (int column = 2; column <= 5; ++column) {
        ASSERT_TRUE(combinations.GetInt(value, column, 2));
        EXPECT_EQ(value, column == 4 ? 1 : 0) << column;  // binding 4 is the details, column 8
    }
}

TEST_F(TimberReportTest, DetailsHaveLateralColumnsOnlyWhenASpanChecksLateralBuckling) {
    for (const bool lateral : {true, false}) {
        ResultBeam r;
        // Must be set before Calculate, as a change of input makes the results invalid.
        r.b.Span(0)->SetBool(lateral ? 1 : 0, TRESTAV_LATERAL);
        ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
        ChooseNothing(r);
        Choice(r, r.u1)->SetBool(1, KOMBVALGTRE_DETAILS);
        RecordingWriter writer;
        const CVxPrintFileContents report = Report(r, writer);
        // The first details table explains each of its columns once.
        EXPECT_EQ(CountText(report, ": " + LoadString(3412)), 1) << lateral;
        for (unsigned text : {3404u, 3328u, 3340u, 3352u})
            EXPECT_EQ(CountText(report, ": " + LoadString(text)), lateral ? 1 : 0)
                << lateral << " " << text;
    }
}

TEST_F(TimberReportTest, ChoicesComeBackFromTheFile) {
    const std::string path = ::testing::TempDir() + "timber_report_choices.vxr";
    {
        ResultBeam r;
        // The default is 1, so a stored 0 proves that the value came from the file and not from a
        // new settings record.
        r.Settings()->SetBool(0, CRodOvoviUtsRec::kUtilisationColumn);
        Choice(r, r.u2)->SetBool(1, KOMBVALGTRE_CURVES);
        Choice(r, r.u2)->SetBool(1, KOMBVALGTRE_STRENGTHS);
        ASSERT_TRUE(r.b.Doc().OnSaveDocument(path));
    }
    // A second, complete beam with default choices. Opening the file must replace them, as its own
    // would give 1 for the envelope and zeros for U2.
    ResultBeam opened;
    ASSERT_TRUE(opened.b.Doc().OnOpenDocument(path));
    CRodOvoviUtsRec* s = opened.Settings();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_utilisations, 0);
    ASSERT_EQ(s->GetCombinationChoices()->GetCount(), 3);
    // The order within m_timber is utilisations, curves, details, strengths; U2 therefore reads 0,
    // 1, 0, 1.
    const std::vector<std::int32_t> expected[] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        auto* choice = DynamicDowncast<CKombValgTreBjeRec>(s->GetCombinationChoices()->GetAt(i));
        ASSERT_NE(choice, nullptr) << i;
        EXPECT_EQ(std::vector<std::int32_t>(choice->m_timber, choice->m_timber + 4), expected[i])
            << i;
        // The link must lead to the combination in the opened document, at the same position as
        // the choice.
        EXPECT_EQ(choice->GetLink(KOMBVALG_COMBINATION),
                  opened.b.TimberRun()->Combinations()->GetAt(i))
            << i;
    }
    std::filesystem::remove(path);
}

// A report whose printer file cannot be opened.
class CUnopenableUtsRec : public CRodOvoviUtsRec {
protected:
    // Fails without touching the file, which gives the same path through WriteReport as a file
    // that can't be created, without depending on the disk.
    bool OpenReportFile(CPxtPrintFile&) override { return false; }
};

TEST_F(TimberReportTest, NothingIsWrittenWhenTheFileCannotBeOpened) {
    ResultBeam r;
    ASSERT_EQ(r.b.Calculate(), kAllResultKinds);
    Choice(r, r.u1)->SetBool(1, KOMBVALGTRE_CURVES);
    // A settings record of the run record whose file does not open; the list keeps it.
    auto* unopenable = new CUnopenableUtsRec;
    unopenable->m_utilisations = 1;
    // Joins the list of the existing settings record, so that it belongs to the same run. The list
    // owns it from here on, so the test must not delete it.
    r.Settings()->GetOwnerList()->AddTail(unopenable);
    RecordingWriter writer;
    std::unique_ptr<CPxtPrintFile> pf = unopenable->WriteReport(&writer);
    // A failed opening still returns a file object. Callers have to ask IsOpen, since a check for
    // null would not show the failure.
    ASSERT_NE(pf, nullptr);
    EXPECT_FALSE(pf->IsOpen());
    EXPECT_TRUE(writer.titles.empty());
    // The envelope's table is chosen on this record, so an empty status list means that writing
    // stopped before the first table and not that there was nothing to write.
    EXPECT_TRUE(writer.status.empty());
}

}  // namespace
