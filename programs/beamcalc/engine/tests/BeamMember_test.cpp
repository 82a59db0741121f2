// The timber beam's span and its statics object: the section check inputs made from the
// ultimate section forces (rotation of the section, the governing group on a tie, the links),
// the load-duration class of a combination, the member check inputs following the combinations,
// and the member summary of the largest utilisations.
#include <gtest/gtest.h>

#include <vector>

#include "framework/data/VxColInfo.h"
#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/StatikkTreStavKB.h"
#include "programs/beamcalc/engine/StatikkTreTverrKB.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/TKapSnittRec.h"
#include "statics/TKapStavRec.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/VxTverrElem.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/TreGeomVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreKapTverrResult.h"

namespace {

using BeamMemberTest = MemberTest;

// The forces of the combination at a section point: the moments of the two moment groups and
// the shears of the two shear groups.
void SetForces(CVxTverrElem* section, CVxRecord* combination, float maxM, float minM, float maxV,
               float minV) {
    CTKombSnittRec* forces =
        section->GetCombinationResult(nullptr, static_cast<CKombVxRec*>(combination), -1);
    ASSERT_NE(forces, nullptr);
    forces->SetFloat(maxM, TKOMBSNITT_MMAX_M);
    forces->SetFloat(minM, TKOMBSNITT_MMIN_M);
    forces->SetFloat(maxV, TKOMBSNITT_VMAX_V);
    forces->SetFloat(minV, TKOMBSNITT_VMIN_V);
}

CVxRecordList* ChecksOf(CVxTverrElem* section) {
    return section->GetList(kListSectionChecks);
}

CVxRecordList* MemberInputs(MemberBeam& beam) {
    return beam.Span()->GetList(kListMemberCheckInputs);
}

// ---- the section check inputs ----

// The governing moment M and shear V of a section turned about the member axis: the section's
// y axis (column 5 moment, column 6 shear) lies along the beam's bending plane at 0 degrees;
// turned by 90 degrees the beam's moment bends about the section's z axis (column 4) and its
// shear acts along the other direction with the opposite sign (column 7); 180 and 270 degrees
// reverse both.
TEST_F(BeamMemberTest, RotationOfTheSectionPlacesTheForcesInTheTable) {
    struct Row {
        int rotation;
        float c4, c5, c6, c7;
    };
    // M = 5 kNm (group 2 against -1 in group 5), V = 2 kN (group 8 against -0.5 in group 11).
    const Row rows[] = {{0, 0, 5, 2, 0}, {1, 5, 0, 0, -2}, {2, 0, -5, -2, 0}, {3, -5, 0, 0, 2}};
    for (const Row& row : rows) {
        MemberBeam beam;
        beam.BuildSections();
        CKombKBRec* uls = beam.AddCombination(0);
        beam.geometry->SetInt(row.rotation, PROLIBGEOM_ROTATION);
        ASSERT_GE(beam.SectionCount(), 3);
        for (int i = 0; i < beam.SectionCount(); ++i)
            SetForces(beam.Section(i), uls, 5, -1, 2, -0.5f);
        ASSERT_EQ(beam.Statikk()->PrepareUlsSectionForces(nullptr, 0), 1);
        CVxRecord* memberInput = FindLinked(MemberInputs(beam), uls);
        ASSERT_NE(memberInput, nullptr);
        for (int i = 0; i < beam.SectionCount(); ++i) {
            SCOPED_TRACE(row.rotation * 100 + i);
            CVxRecordList* inputs = ChecksOf(beam.Section(i));
            ASSERT_EQ(inputs->GetCount(), 1);
            CVxRecord* input = inputs->GetHead();
            EXPECT_EQ(input->GetLink(TKAPSNITT_COMBINATION), uls);
            EXPECT_EQ(input->GetInt(TKAPSNITT_VALUE), 0);
            EXPECT_FLOAT_EQ(input->GetFloat(KAPTVERR_M3), row.c4);
            EXPECT_FLOAT_EQ(input->GetFloat(KAPTVERR_M2), row.c5);
            EXPECT_FLOAT_EQ(input->GetFloat(KAPTVERR_V5), row.c6);
            EXPECT_FLOAT_EQ(input->GetFloat(KAPTVERR_V4), row.c7);
            EXPECT_EQ(input->GetLink(KAPTVERR_MEMBER_INPUT), memberInput);
        }
    }
}

// |max group| = |min group| takes the max group; otherwise the larger magnitude governs.
TEST_F(BeamMemberTest, EqualMagnitudesSelectTheMaxGroup) {
    struct Row {
        float maxM, minM, maxV, minV, m, v;
    };
    const Row rows[] = {
        {3, -3, -2, 2, 3, -2},
        {1, -4, 0.5f, -0.25f, -4, 0.5f},
        {-6, 2, 0, -1, -6, -1},
    };
    for (const Row& row : rows) {
        MemberBeam beam;
        beam.BuildSections();
        CKombKBRec* uls = beam.AddCombination(0);
        CVxTverrElem* section = beam.Section(0);
        SetForces(section, uls, row.maxM, row.minM, row.maxV, row.minV);
        beam.Statikk()->PrepareUlsSectionForces(uls, -1);
        CVxRecord* input = ChecksOf(section)->GetHead();
        ASSERT_NE(input, nullptr);
        EXPECT_FLOAT_EQ(input->GetFloat(KAPTVERR_M2), row.m);
        EXPECT_FLOAT_EQ(input->GetFloat(KAPTVERR_V5), row.v);
    }
}

// Every calculation starts from fresh inputs; serviceability combinations get none.
TEST_F(BeamMemberTest, ClearingBeforePreparingLeavesOneInputPerUltimateCombination) {
    MemberBeam beam;
    beam.BuildSections();
    CKombKBRec* a = beam.AddCombination(0);
    beam.AddCombination(1);
    CKombKBRec* b = beam.AddCombination(0);
    ASSERT_GE(beam.SectionCount(), 3);
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(beam.Statikk()->ClearSectionCapacities(), 1);
        ASSERT_EQ(beam.Statikk()->PrepareUlsSectionForces(nullptr, 0), 1);
    }
    for (int i = 0; i < beam.SectionCount(); ++i) {
        CVxRecordList* inputs = ChecksOf(beam.Section(i));
        ASSERT_EQ(inputs->GetCount(), 2);
        EXPECT_EQ(inputs->GetAt(0)->GetLink(TKAPSNITT_COMBINATION), a);
        EXPECT_EQ(inputs->GetAt(1)->GetLink(TKAPSNITT_COMBINATION), b);
        // Each input keeps its own result.
        EXPECT_EQ(beam.Section(i)->GetList(kListSectionCheckResults)->GetCount(), 2);
    }
}

// ---- load-duration class ----

// EN 1995-1-1 2.3.1.2: a combination takes the class of its shortest-acting load; the classes
// are numbered 0 P, 1 A, 2 B, 3 C, 4 I, so the largest number governs: A with C gives C (3).
TEST_F(BeamMemberTest, DurationClassesAAndCGiveC) {
    MemberBeam beam;
    beam.BuildSections();
    CKombKBRec* uls = beam.AddCombination(0);
    uls->AddEntry(beam.AddLoadCase(1), 1.35f, 0, 1.0f, 1.0f);
    uls->AddEntry(beam.AddLoadCase(3), 1.5f, 1, 0.0f, 1.0f);
    ASSERT_EQ(beam.Statikk()->PrepareUlsSectionForces(nullptr, 0), 1);
    CVxRecord* memberInput = FindLinked(MemberInputs(beam), uls);
    ASSERT_NE(memberInput, nullptr);
    EXPECT_EQ(memberInput->GetInt(KAPSTAV_DURATION), 3);
}

TEST_F(BeamMemberTest, PatternCopyAnswersForTheCaseItWasCopiedFrom) {
    MemberBeam beam;
    CLastKBRec* source = beam.AddLoadCase(4);
    CLastKBRec* copy = beam.AddLoadCase(0);
    copy->SetLink(source, LAST_SOURCE);
    CKombKBRec* withCopy = beam.AddCombination(0);
    withCopy->AddEntry(beam.AddLoadCase(2), 1.35f, 0, 1.0f, 1.0f);
    withCopy->AddEntry(copy, 1.5f, 1, 0.0f, 1.0f);
    EXPECT_EQ(CStatikkTreStavKB::DurationClassOf(withCopy), 4);
    // A combination without entries is permanent.
    EXPECT_EQ(CStatikkTreStavKB::DurationClassOf(beam.AddCombination(0)), 0);
}

// ---- member check inputs follow the combinations ----

TEST_F(BeamMemberTest, MemberCheckInputsFollowTheCombinations) {
    MemberBeam beam;
    CKombKBRec* a = beam.AddCombination(0);
    CKombKBRec* b = beam.AddCombination(0);
    CKombKBRec* c = beam.AddCombination(1);
    CVxRecordList* inputs = MemberInputs(beam);
    CVxRecordList* results = beam.Span()->GetList(kListMemberCheckResults);
    ASSERT_EQ(inputs->GetCount(), 3);
    EXPECT_EQ(inputs->GetAt(0)->GetLink(TKAPSTAV_COMBINATION), a);
    EXPECT_EQ(inputs->GetAt(1)->GetLink(TKAPSTAV_COMBINATION), b);
    EXPECT_EQ(inputs->GetAt(2)->GetLink(TKAPSTAV_COMBINATION), c);
    EXPECT_EQ(results->GetCount(), 3);

    // Removing the middle combination removes its input and that input's result.
    beam.run->Combinations()->RemoveAt(1, 0, nullptr);
    ASSERT_EQ(inputs->GetCount(), 2);
    EXPECT_EQ(inputs->GetAt(0)->GetLink(TKAPSTAV_COMBINATION), a);
    EXPECT_EQ(inputs->GetAt(1)->GetLink(TKAPSTAV_COMBINATION), c);
    EXPECT_EQ(results->GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(results->GetAt(i)->GetLink(STAVRES_INPUT), inputs->GetAt(i));

    beam.Span()->ClearCombinations();
    EXPECT_EQ(inputs->GetCount(), 0);
    EXPECT_EQ(results->GetCount(), 0);

    // Inserted at an index, removed by index or by link.
    beam.Span()->AddCombination(c, -1);
    beam.Span()->AddCombination(a, 0);
    ASSERT_EQ(inputs->GetCount(), 2);
    EXPECT_EQ(inputs->GetAt(0)->GetLink(TKAPSTAV_COMBINATION), a);
    EXPECT_EQ(inputs->GetAt(1)->GetLink(TKAPSTAV_COMBINATION), c);
    beam.Span()->RemoveCombination(c, -1);
    ASSERT_EQ(inputs->GetCount(), 1);
    EXPECT_EQ(inputs->GetAt(0)->GetLink(TKAPSTAV_COMBINATION), a);
    beam.Span()->RemoveCombination(a, 0);
    EXPECT_EQ(inputs->GetCount(), 0);
}

TEST_F(BeamMemberTest, LateralBucklingLengthTakesTheBeamLimits) {
    MemberBeam beam;
    const CVxColInfo* info = beam.Span()->GetColInfo(TRESTAV_LENGTH_LT);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(beam.Span()->GetColumnFlags(TRESTAV_LENGTH_LT), 27);
    EXPECT_EQ(beam.Span()->GetFormat(TRESTAV_LENGTH_LT), "%.0f");
    EXPECT_TRUE(info->IsFloatValid(0.0f));
    EXPECT_TRUE(info->IsFloatValid(100000.0f));
    EXPECT_FALSE(info->IsFloatValid(100001.0f));
    EXPECT_FALSE(info->IsFloatValid(-1.0f));
}

// ---- summaries ----

TEST_F(BeamMemberTest, SummaryTakesTheLargestUltimateUtilisations) {
    MemberBeam beam;
    beam.BuildSections();
    CKombKBRec* a = beam.AddCombination(0);
    CKombKBRec* b = beam.AddCombination(0);
    CKombKBRec* sls = beam.AddCombination(1);
    auto result = [&](CVxRecord* combination) {
        auto* input = dynamic_cast<CTreKapStavRec*>(FindLinked(MemberInputs(beam), combination));
        return input != nullptr ? input->GetResult() : nullptr;
    };
    ASSERT_NE(result(a), nullptr);
    ASSERT_NE(result(b), nullptr);
    ASSERT_NE(result(sls), nullptr);
    // Columns 22, 33, 34, 24; a check that was not made carries the largest float.
    const float values[3][4] = {
        {kUnchecked, 0.4f, kUnchecked, 0.1f},
        {0.7f, 0.3f, kUnchecked, 0.5f},
        {2.0f, 2.0f, 2.0f, 2.0f},  // serviceability: not summarised
    };
    CVxRecord* combinations[3] = {a, b, sls};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i)
            result(combinations[k])->SetFloat(values[k][i], CStatikkTreStavKB::kSummaryColumns[i]);
    // A section result of the point at x = 0.
    beam.Statikk()->PrepareUlsSectionForces(nullptr, 0);
    CVxRecord* sectionResult = beam.Section(0)->GetList(kListSectionCheckResults)->GetHead();
    ASSERT_NE(sectionResult, nullptr);
    sectionResult->SetFloat(0.6f, TVERRRES_LATERAL);

    ASSERT_EQ(beam.Statikk()->SummariseResults(), 1);
    CTreEuroStavResult* summary = beam.Statikk()->GetSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_FLOAT_EQ(summary->GetFloat(STAVRES_LATERAL), 0.7f);
    EXPECT_FLOAT_EQ(summary->GetFloat(STAVRES_AXIAL_KM3), 0.4f);
    // Not made in any case: stays marked as not made.
    EXPECT_EQ(summary->GetFloat(STAVRES_AXIAL_KM2), kUnchecked);
    EXPECT_FLOAT_EQ(summary->GetFloat(STAVRES_SHEAR_TORSION), 0.5f);
    auto* sectionStatikk = dynamic_cast<CStatikkTreTverrKB*>(beam.Section(0)->GetStatikkObject());
    ASSERT_NE(sectionStatikk, nullptr);
    ASSERT_NE(sectionStatikk->GetSummary(), nullptr);
    EXPECT_FLOAT_EQ(sectionStatikk->GetSummary()->GetFloat(TVERRRES_LATERAL), 0.6f);
}

TEST_F(BeamMemberTest, StatikkObjectIsTheTimberOneWithItsSummary) {
    MemberBeam beam;
    CStatikkTreStavKB* statikk = beam.Statikk();
    ASSERT_NE(statikk, nullptr);
    ASSERT_NE(statikk->GetSummary(), nullptr);
    EXPECT_EQ(statikk->GetSubListType(*statikk->GetSubListPtr(1313)), 1313);
    EXPECT_EQ((*statikk->GetSubListPtr(1313))->GetCount(), 1);
}

}  // namespace
