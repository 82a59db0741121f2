// What the result forms and the result curves decide without a window: the caption and kind of
// extremes by the combinations present, the curve figures per state of a calculated two-span
// beam (and for a chosen combination), the combination a selected object stands for, and the
// views the result groups of the model tree open.
#include "beam/ui/BeamResultViews.h"

#include <gtest/gtest.h>

#include <vector>

#include "beam/ui/MinMaxFigure.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxMemoryTree.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {

// One row of the table: which kinds of combination exist, and the pair expected for the span
// forces and for the support forces asked with group number 1 and 2.
struct ExtremesCase {
    const char* name;
    bool uls;
    bool sls;
    CResultChoice span;
    CResultChoice node1;
    CResultChoice node2;
};

// The two support groups differ only when both kinds exist: group 1 then gives {0, 1310} and group
// 2 {1, 1314}. With one kind present both groups fall on that kind. With none, the spans give {0,
// 0} while the supports still give {1, 1314}, so the two functions cannot share one fallback.
TEST(BeamResultViews, CaptionAndKindOfTheExtremesFollowTheCombinationsPresent) {
    const ExtremesCase cases[] = {
        {"ultimate and serviceability", true, true, {0, 1310}, {0, 1310}, {1, 1314}},
        {"only ultimate", true, false, {0, 1310}, {0, 1310}, {0, 1310}},
        {"only serviceability", false, true, {1, 1314}, {1, 1314}, {1, 1314}},
        {"none", false, false, {0, 0}, {1, 1314}, {1, 1314}},
    };
    for (const ExtremesCase& c : cases) {
        EXPECT_EQ(SpanForceExtremes(c.uls, c.sls), c.span) << c.name;
        EXPECT_EQ(SupportForceExtremes(1, c.uls, c.sls), c.node1) << c.name;
        EXPECT_EQ(SupportForceExtremes(2, c.uls, c.sls), c.node2) << c.name;
    }
    // Takes no flags: displacements use the serviceability pair whatever combinations exist.
    EXPECT_EQ(DisplacementExtremes(), (CResultChoice{1, 1314}));
}

// Reduces the plans to their title ids, so one comparison checks the number of figures and their
// order.
std::vector<unsigned> Titles(const std::vector<CCurveFigurePlan>& plans) {
    std::vector<unsigned> titles;
    for (const CCurveFigurePlan& s : plans) titles.push_back(s.title);
    return titles;
}

// Two 6 m spans under 10 kN/m, an ultimate combination "B" and, when asked, a serviceability
// combination "S" (calculation type 1).
struct TwoSpans {
    // The order matters: AddUniformCase loads only the spans that exist when it runs, and a
    // combination needs its load case. "B" goes in before "S", so "S" has index 1 with both
    // present and index 0 alone.
    explicit TwoSpans(bool withUls, bool withSls) {
        s.AddSpan("6000");
        s.AddSpan("6000");
        CLastKBRec* g = s.AddUniformCase("G", 10);
        if (withUls) uls = s.AddCombination("B", 0, g, 1.0f);
        if (withSls) sls = s.AddCombination("S", 1, g, 1.0f);
    }
    BeamScenario s;
    // Both stay null unless asked for. They point to records of the document in s, so they must
    // not be used after this struct is gone.
    CKombKBRec* uls = nullptr;
    CKombKBRec* sls = nullptr;
};

// The last argument of CurveFigurePlans is a set of result bits, 6 being 2 + 4. The test varies it
// apart from the run, so the figures can be checked for states the run itself is not in.
TEST(BeamResultViews, TheCurvesFollowTheStateAndTheChosenCombination) {
    TwoSpans both(true, true);
    CStatBjelkVxRec* run = both.s.Run();
    EXPECT_TRUE(CurveFigurePlans(run, nullptr, 0).empty()) << "no figure before a calculation";
    ASSERT_EQ(both.s.Calculate(), 6);
    EXPECT_EQ(Titles(CurveFigurePlans(run, nullptr, 6)), (std::vector<unsigned>{1840, 1841, 1842}));
    // Without bit 4 the third figure, 1842, drops out and the first two stay.
    EXPECT_EQ(Titles(CurveFigurePlans(run, nullptr, 2)), (std::vector<unsigned>{1840, 1841}));
    const std::vector<CCurveFigurePlan> sls = CurveFigurePlans(run, both.sls, 6);
    ASSERT_EQ(Titles(sls), (std::vector<unsigned>{1845, 1846, 1847}));
    // "S" is the second calculated and the first serviceability combination.
    EXPECT_EQ(sls[0],
              (CCurveFigurePlan{CCurveFigurePlan::kMoment, kListSectionCombination, 1, 1845}));
    // The index counts within the list named beside it. The deflection list leaves out "B", so the
    // same combination is 0 here but 1 in the section list.
    EXPECT_EQ(sls[2],
              (CCurveFigurePlan{CCurveFigurePlan::kDeflection, kListSectionDeflections, 0, 1847}));
    // An ultimate combination gets no deflection figure, even with both result bits set.
    EXPECT_EQ(Titles(CurveFigurePlans(run, both.uls, 6)), (std::vector<unsigned>{1845, 1846}));
    // Only the type changes and the state is still passed as 6, so the empty answer comes from the
    // type alone.
    both.uls->SetInt(-2, KOMB_TYPE);
    EXPECT_TRUE(CurveFigurePlans(run, both.uls, 6).empty()) << "an inactive combination";

    TwoSpans onlySls(false, true);
    ASSERT_EQ(onlySls.s.Calculate(), 6);
    const std::vector<CCurveFigurePlan> extremes = CurveFigurePlans(onlySls.s.Run(), nullptr, 6);
    ASSERT_EQ(Titles(extremes), (std::vector<unsigned>{1843, 1844, 1842}));
    EXPECT_EQ(extremes[0].kind, CCurveFigurePlan::kMomentSls);
    // Here the index selects the serviceability extremes, not a position among the combinations:
    // the only combination would be number 0.
    EXPECT_EQ(extremes[0].recordIndex, 1);
    EXPECT_EQ(MakeCurveFigure(extremes[1])->GetTitleId(), 1844);
}

// Needs a calculated beam, since the span-force record looked up here is linked to its combination
// by RESULT_LINK.
TEST(BeamResultViews, ASpanForceRecordStandsForItsCombination) {
    TwoSpans beam(true, false);
    // Masked, because this test needs only the statics bit and leaves open which others are set.
    ASSERT_EQ(beam.s.Calculate() & kResultStatics, kResultStatics);
    CVxRecord* member = beam.s.Run()->Members()->GetAt(1);
    CVxRecordList* forces = *member->GetSubListPtr(kListSpanForces);
    POSITION pos = nullptr;
    CVxRecord* record = forces->FindRecordByLink(RESULT_LINK, beam.uls, pos);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(CombinationOfObject(record), beam.uls);
    EXPECT_EQ(CombinationOfObject(beam.uls), beam.uls);
    EXPECT_EQ(CombinationOfObject(member), nullptr);
    EXPECT_EQ(CombinationOfObject(nullptr), nullptr);
    // A combination gives 255; without one the flag decides, true giving 0 and false 1.
    EXPECT_EQ(SectionDialogMode(beam.uls, true), 255);
    EXPECT_EQ(SectionDialogMode(nullptr, true), 0);
    EXPECT_EQ(SectionDialogMode(nullptr, false), 1);
}

TEST(BeamResultViews, TheResultGroupsOpenTheResultFormsAndTheCurves) {
    TwoSpans beam(true, true);
    ASSERT_EQ(beam.s.Calculate(), 6);
    CVxMemoryTree tree;
    beam.s.Doc().BuildModelTree(tree);
    ASSERT_EQ(beam.s.Doc().BuildResultTree(tree, 0), 6);
    CStatBjelkVxRec* run = beam.s.Run();
    struct GroupCase {
        CVxDataSource* source;
        int index;
        const char* form;
    };
    // The index picks one of the groups a record or list owns. Group 4 is asked of the
    // serviceability combination, as displacements belong to that kind.
    const GroupCase cases[] = {
        {run->Members(), 1, kSpanForceView},
        {run->Members(), 2, kDisplacementView},
        {run->Nodes(), 1, kSupportForceView},
        {run->Nodes(), 2, kSupportForceView},
        {run->Members()->GetAt(0), 0, kSectionForceView},
        {beam.uls, 1, kSpanForceView},
        {beam.uls, 3, kSpanForceView},
        {beam.sls, 4, kDisplacementView},
        {beam.uls, 5, kSupportForceView},
    };
    for (const GroupCase& c : cases) {
        CVxChangeView* group = c.source->GetChangeView(c.index, true);
        ASSERT_NE(group, nullptr) << c.form << " " << c.index;
        EXPECT_EQ(group->GetFormView(), c.form) << c.index;
        EXPECT_EQ(group->GetDetailView(), kCurveFrame) << c.index;
        // Tested as a bit, so the group may carry other tree flags too.
        EXPECT_NE(group->GetTreeFlags() & VX_TREE_HAND_OVER_GROUP, 0u) << c.index;
    }
}

}  // namespace
