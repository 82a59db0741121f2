// The timber beam's section points: the administrator's records in the timber and the statics
// model, the section summary of the check results, and the curvatures for the deflections with
// the first material's effective modulus (E_0,mean with k_def of EN 1995-1-1 Table 3.2 and the
// combination's creep factors). Every expected number is worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "programs/beamcalc/engine/StatikkTreTverrKB.h"
#include "programs/beamcalc/engine/TKombTreBjeSnittRec.h"
#include "programs/beamcalc/engine/TverrForskyTreBjeRec.h"
#include "programs/beamcalc/engine/tests/beam_section_test_model.h"
#include "statics/EnkKombVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkTverr.h"
#include "statics/StavVxElem.h"
#include "statics/TExtrKBSnittRec.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/TLastKBSnittRec.h"
#include "statics/TverrForskyExtKBRec.h"
#include "statics/TverrForskyKBRec.h"
#include "statics/VxTverrElem.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMatEuroRec.h"

namespace {

using SectionPointTest = SectionTest;

CVxRecord* Head(CVxRecord* owner, int listType) {
    CVxRecordList** list = owner->GetSubListPtr(listType);
    return list != nullptr && *list != nullptr ? (*list)->GetHead() : nullptr;
}

int Count(CVxRecord* owner, int listType) {
    CVxRecordList** list = owner->GetSubListPtr(listType);
    return list != nullptr && *list != nullptr ? (*list)->GetCount() : -1;
}

bool IsExactly(CObject* object, const CRuntimeClass* cls) {
    return object != nullptr && object->GetRuntimeClass() == cls;
}

// C24-like material for the curvature tests: E_0,mean 11000 MPa, service class 2 (k_def 0.8),
// gamma_M 1.25; the statics E (which a statically determinate span does not feel) 11000 MPa.
void SetMaterial(CTreMatEuroRec* m) {
    m->SetFloat(11000.0f, GENMAT_E);
    m->SetFloat(11000.0f, TREMAT_E0MEAN);
    m->SetInt(1, TREMAT_SERVICE);
    m->SetFloat(1.25f, TREMAT_GAMMA_M);
}

TEST_F(SectionPointTest, TimberModelGivesTheTimberRecords) {
    SectionBeam b(4);
    CKombKBRec* k = b.AddCombination(2);
    b.BuildSections();
    CVxTverrElem* s = b.SectionAt(0.0f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(IsExactly(FindLinked(s->GetList(kListSectionCombination), k),
                          RUNTIME_CLASS(CTKombTreBjeSnittRec)));
    EXPECT_TRUE(IsExactly(s->GetDeflectionRecord(k), RUNTIME_CLASS(CTverrForskyTreBjeRec)));
    auto* statikk = DynamicDowncast<CStatikkTreTverrKB>(Head(s, kListStatikk));
    ASSERT_NE(statikk, nullptr);
    // One summary, an EN 1995 section check result, from the first attachment.
    EXPECT_EQ(Count(statikk, CStatikkTreTverrKB::kListSummary), 1);
    EXPECT_TRUE(IsExactly(statikk->GetSummary(), RUNTIME_CLASS(CTreEuroTverrResult)));
    // A section check input brings its result into the point's list 792.
    const int results = Count(s, kListSectionCheckResults);
    CVxRecord* input = s->GetList(kListSectionChecks)->AddNew(true, 0, nullptr);
    EXPECT_TRUE(IsExactly(input, RUNTIME_CLASS(CTreKapTverrRec)));
    EXPECT_EQ(Count(s, kListSectionCheckResults), results + 1);
}

// In the statics model (program type 0) the same administrator leaves every list of the section
// point to the continuous beam: its records per load case, combination, extreme and
// displacement, and its statics object, which keeps no timber summary.
TEST_F(SectionPointTest, StaticsModelKeepsTheContinuousBeamRecords) {
    SectionBeam b(0);
    CLastKBRec* g = b.AddLoadCase(1, false, 5.0f);
    CKombKBRec* k = b.AddCombination(2);
    b.BuildSections();
    CVxTverrElem* s = b.SectionAt(0.0f);
    ASSERT_NE(s, nullptr);
    const struct {
        CVxRecord* record;
        const CRuntimeClass* cls;
        const char* what;
    } records[] = {
        {FindLinked(s->GetList(kListSectionLoadCase), g), RUNTIME_CLASS(CTLastKBSnittRec),
         "load case"},
        {FindLinked(s->GetList(kListSectionCombination), k), RUNTIME_CLASS(CTKombKBSnittRec),
         "combination"},
        {Head(s, kListSectionExtremes), RUNTIME_CLASS(CTExtrKBSnittRec), "extremes"},
        {s->GetDeflectionRecord(k), RUNTIME_CLASS(CTverrForskyKBRec), "displacement"},
        {Head(s, kListDeflectionExtremes), RUNTIME_CLASS(CTverrForskyExtKBRec),
         "displacement extremes"},
        {Head(s, kListStatikk), RUNTIME_CLASS(CStatikkTverr), "statics object"},
    };
    for (const auto& r : records) EXPECT_TRUE(IsExactly(r.record, r.cls)) << r.what;
    EXPECT_EQ(Count(Head(s, kListStatikk), CStatikkTreTverrKB::kListSummary), -1);
}

// Three check results of the point (columns 13, 25, 26, 15):
//   (0.4, 0.9, -0.2, 0.1), (0.7, 0.3, -0.5, 0.05), (0.2, 0.95, -0.1, 0.6)
// maxima from 0: (0.7, 0.95, 0, 0.6). Without the second: (0.4, 0.95, 0, 0.6).
TEST_F(SectionPointTest, SectionSummaryTakesTheLargestUtilisations) {
    SectionBeam b(4);
    b.BuildSections();
    CVxTverrElem* s = b.SectionAt(0.0f);
    ASSERT_NE(s, nullptr);
    auto* statikk = DynamicDowncast<CStatikkTreTverrKB>(Head(s, kListStatikk));
    ASSERT_NE(statikk, nullptr);
    CVxRecordList* results = s->GetList(kListSectionCheckResults);
    ASSERT_NE(results, nullptr);
    const float rows[3][4] = {
        {0.4f, 0.9f, -0.2f, 0.1f}, {0.7f, 0.3f, -0.5f, 0.05f}, {0.2f, 0.95f, -0.1f, 0.6f}};
    for (const auto& row : rows) {
        CVxRecord* r = results->AddNew(true, 0, nullptr);
        for (int i = 0; i < 4; ++i) r->SetFloat(row[i], CStatikkTreTverrKB::kSummaryColumns[i]);
    }
    struct Expected {
        float v[4];
    };
    auto expect = [&](const Expected& e, const char* label) {
        EXPECT_EQ(statikk->SummariseSection(), 1);
        CTreEuroTverrResult* summary = statikk->GetSummary();
        ASSERT_NE(summary, nullptr);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(summary->GetFloat(CStatikkTreTverrKB::kSummaryColumns[i]), e.v[i])
                << label << " column " << CStatikkTreTverrKB::kSummaryColumns[i];
    };
    expect({{0.7f, 0.95f, 0.0f, 0.6f}}, "three results");
    results->RemoveAtIndex(1, 0, nullptr);
    expect({{0.4f, 0.95f, 0.0f, 0.6f}}, "two results");
}

// Curvature kappa = M·1e6 / (E·I) with I = 1e8 mm⁴ and the effective E of the combination type
// (E_0,mean 11000, k_def 0.8):
//   type 1 (characteristic): E = 11000                      -> 1e6/(E·I) = 9.090909e-7 per kNm
//   type 3 (quasi-permanent): E = 11000 / 1.8 = 6111.111    -> 1.636364e-6
//   type 2 (frequent), factors A 0.3, B 0.7, C 0.3:
//         E = 11000·0.3 / (0.8·0.3 + 0.7) = 3510.638          -> 2.848485e-6
//   type 2 with the factors of no contribution (1, 0, 0): B and C count as 1,
//         E = 11000 / (0.8 + 1) = 6111.111                    -> 1.636364e-6
// Moments: largest 3 kNm (column 2), smallest -6 kNm (5), lower-factor part -1.5 kNm (14).
// Simply supported: column 3 = 3·k, column 8 = -6·k, column 5 = -1.5·k; a cantilever member
// exchanges columns 3 and 8.
TEST_F(SectionPointTest, CurvatureUsesTheEffectiveModulusOfTheCombination) {
    struct Case {
        const char* name;
        int type;
        float a, b, c;
        double perKnm;
    } const cases[] = {
        {"characteristic", 1, 0.3f, 0.7f, 0.3f, 1e6 / (11000.0 * 1e8)},
        {"quasi-permanent", 3, 0.3f, 0.7f, 0.3f, 1e6 / (11000.0 / 1.8 * 1e8)},
        {"frequent", 2, 0.3f, 0.7f, 0.3f, 1e6 / (11000.0 * 0.3 / 0.94 * 1e8)},
        {"frequent, no contribution", 2, 1.0f, 0.0f, 0.0f, 1e6 / (11000.0 / 1.8 * 1e8)},
    };
    for (bool cantilever : {false, true}) {
        for (const Case& c : cases) {
            SectionBeam b(4);
            SetMaterial(b.Material());
            if (cantilever) {
                b.SetSupport(0, kSupportFixed);
                b.SetSupport(1, kSupportCantilever);
            }
            CKombKBRec* k = b.AddCombination(c.type);
            b.BuildSections();
            CVxTverrElem* s = b.SectionAt(2000.0f);
            ASSERT_NE(s, nullptr);
            CVxRecord* forces = FindLinked(s->GetList(kListSectionCombination), k);
            ASSERT_NE(forces, nullptr);
            forces->SetFloat(3.0f, TKOMBSNITT_MMAX_M);
            forces->SetFloat(-6.0f, TKOMBSNITT_MMIN_M);
            forces->SetFloat(-1.5f, TKOMBSNITT_FAV_M);
            forces->SetFloat(c.a, CTKombTreBjeSnittRec::kFactorA);
            forces->SetFloat(c.b, CTKombTreBjeSnittRec::kFactorB);
            forces->SetFloat(c.c, CTKombTreBjeSnittRec::kFactorC);
            CGenForskyRec* d = s->GetDeflectionRecord(k);
            ASSERT_NE(d, nullptr);
            int message = -1;
            const float answer = d->SetCurvatures(99999.0f, &message);
            EXPECT_EQ(message, 0);
            const double largest = 3.0 * c.perKnm, smallest = -6.0 * c.perKnm;
            const double at3 = cantilever ? smallest : largest;
            const double at8 = cantilever ? largest : smallest;
            const std::string label = std::string(c.name) + (cantilever ? ", cantilever" : "");
            EXPECT_NEAR(d->GetFloat(TVERRFORSKY_CURVATURE_MMAX), at3, 1e-5 * std::fabs(at3))
                << label;
            EXPECT_NEAR(d->GetFloat(TVERRFORSKY_CURVATURE_MMIN), at8, 1e-5 * std::fabs(at8))
                << label;
            EXPECT_NEAR(d->GetFloat(TVERRFORSKY_CURVATURE_FAV), -1.5 * c.perKnm,
                        1e-5 * 1.5 * c.perKnm)
                << label;
            EXPECT_FLOAT_EQ(answer, d->GetFloat(TVERRFORSKY_CURVATURE_MMAX)) << label;
        }
    }
}

// Without a timber material the curvature takes the modulus the deflection pass hands in:
// E = 10000 MPa, I = 1e8 mm⁴, M = 3 kNm: kappa = 3e6 / 1e12 = 3e-6 1/mm.
TEST_F(SectionPointTest, CurvatureWithoutTimberMaterialUsesTheGivenModulus) {
    SectionBeam b(4);
    CKombKBRec* k = b.AddCombination(1);
    b.BuildSections();
    b.run->Materials()->RemoveAll(0, nullptr);
    CVxTverrElem* s = b.SectionAt(2000.0f);
    ASSERT_NE(s, nullptr);
    FindLinked(s->GetList(kListSectionCombination), k)->SetFloat(3.0f, TKOMBSNITT_MMAX_M);
    CGenForskyRec* d = s->GetDeflectionRecord(k);
    ASSERT_NE(d, nullptr);
    int message = -1;
    EXPECT_NEAR(d->SetCurvatures(10000.0f, &message), 3e-6, 1e-11);
    EXPECT_EQ(message, 0);
}

// The whole statics of one simply supported span L = 4000 mm, I = 1e8 mm⁴, frequent
// combination of G (self weight category, q 5 kN/m, 1.0 / 1.0, psi 1) and Q (category A, not
// dominant, q 10 kN/m, 1.0 / 0, psi 0.3). At midspan M_G = -5·4²/8 = -10 kNm, M_Q = -20 kNm:
//   G first: weight 10, factors (1, 1, 1); both moment groups -10, lower-factor part -10.
//   Q: 0.3·(-20) = -6 into the smallest-moment group; weight 30;
//      A = (10 + 0.3·20)/30 = 0.533333, B = (10 + 0.7·20)/30 = 0.8, C = (10 + 0.3·20)/30 =
//      0.533333.
//   Columns 2 = -10, 5 = -16, 14 = -10.
// E = 11000·A / (0.8·C + B) = 11000·16 / (12.8 + 24) = 4782.609 MPa, so 1e6/(E·I) = 2.090909e-6
// per kNm: column 3 = -2.090909e-5, column 8 = -3.345455e-5, column 5 = -2.090909e-5.
TEST_F(SectionPointTest, StaticsRunCarriesTheFactorsIntoTheCurvatures) {
    SectionBeam b(4);
    SetMaterial(b.Material());
    CLastKBRec* g = b.AddLoadCase(1, false, 5.0f);
    CLastKBRec* q = b.AddLoadCase(2, false, 10.0f);
    CKombKBRec* k = b.AddCombination(2);
    b.AddEntry(k, g, 1.0f, ENK_PERMANENT, 1.0f, 1.0f);
    b.AddEntry(k, q, 1.0f, ENK_VARIABLE_TOTAL, 0.0f, 0.3f);
    ASSERT_EQ(b.run->RunStatics(), 1);
    ASSERT_EQ(b.run->CalcDeflectionPass(), 1);
    CVxTverrElem* s = b.SectionAt(2000.0f);
    ASSERT_NE(s, nullptr);
    CVxRecord* r = FindLinked(s->GetList(kListSectionCombination), k);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->GetFloat(TKOMBSNITT_MMAX_M), -10.0f, 1e-4);
    EXPECT_NEAR(r->GetFloat(TKOMBSNITT_MMIN_M), -16.0f, 1e-4);
    EXPECT_NEAR(r->GetFloat(TKOMBSNITT_FAV_M), -10.0f, 1e-4);
    EXPECT_NEAR(r->GetFloat(CTKombTreBjeSnittRec::kWeight), 30.0f, 1e-4);
    EXPECT_NEAR(r->GetFloat(CTKombTreBjeSnittRec::kFactorA), 0.533333f, 1e-5);
    EXPECT_NEAR(r->GetFloat(CTKombTreBjeSnittRec::kFactorB), 0.8f, 1e-5);
    EXPECT_NEAR(r->GetFloat(CTKombTreBjeSnittRec::kFactorC), 0.533333f, 1e-5);
    CGenForskyRec* d = s->GetDeflectionRecord(k);
    ASSERT_NE(d, nullptr);
    const double perKnm = 1e6 / (11000.0 * 16.0 / 36.8 * 1e8);
    EXPECT_NEAR(d->GetFloat(TVERRFORSKY_CURVATURE_MMAX), -10.0 * perKnm, 1e-4 * 10.0 * perKnm);
    EXPECT_NEAR(d->GetFloat(TVERRFORSKY_CURVATURE_MMIN), -16.0 * perKnm, 1e-4 * 16.0 * perKnm);
    EXPECT_NEAR(d->GetFloat(TVERRFORSKY_CURVATURE_FAV), -10.0 * perKnm, 1e-4 * 10.0 * perKnm);
}

// The records are stored by class name: a saved and reopened beam has the timber records back
// with their values, and the section summary (one record) with its utilisations.
TEST_F(SectionPointTest, TimberRecordsSurviveSaveAndOpen) {
    const std::string path = Root() + "/beam.vxr";
    {
        SectionBeam b(4);
        CKombKBRec* k = b.AddCombination(2);
        b.BuildSections();
        CVxTverrElem* s = b.SectionAt(2000.0f);
        ASSERT_NE(s, nullptr);
        CVxRecord* forces = FindLinked(s->GetList(kListSectionCombination), k);
        ASSERT_NE(forces, nullptr);
        forces->SetFloat(0.45f, CTKombTreBjeSnittRec::kFactorB);
        auto* statikk = DynamicDowncast<CStatikkTreTverrKB>(s->GetStatikkObject());
        ASSERT_NE(statikk, nullptr);
        statikk->GetSummary()->SetFloat(0.83f, TVERRRES_AXIAL_KM3);
        ASSERT_TRUE(b.doc.OnSaveDocument(path));
    }
    SectionBeam reopened(4);
    ASSERT_TRUE(reopened.doc.OnOpenDocument(path));
    auto* run = DynamicDowncast<CSectionTestRun>(reopened.doc.GetRunRecord());
    ASSERT_NE(run, nullptr);
    auto* span = static_cast<CStavVxElem*>(run->Members()->GetHead());
    ASSERT_NE(span, nullptr);
    CVxTverrElem* s = nullptr;
    ForEachRecord(span->GetList(kListSectionPoints), [&](CVxRecord* r) {
        if (std::fabs(r->GetFloat(TVERR_X) - 2000.0f) < 0.5f) s = static_cast<CVxTverrElem*>(r);
    });
    ASSERT_NE(s, nullptr);
    CVxRecord* k = run->Combinations()->GetHead();
    CVxRecord* forces = FindLinked(s->GetList(kListSectionCombination), k);
    EXPECT_TRUE(IsExactly(forces, RUNTIME_CLASS(CTKombTreBjeSnittRec)));
    ASSERT_NE(forces, nullptr);
    EXPECT_FLOAT_EQ(forces->GetFloat(CTKombTreBjeSnittRec::kFactorB), 0.45f);
    EXPECT_TRUE(IsExactly(s->GetDeflectionRecord(k), RUNTIME_CLASS(CTverrForskyTreBjeRec)));
    auto* statikk = DynamicDowncast<CStatikkTreTverrKB>(s->GetStatikkObject());
    ASSERT_NE(statikk, nullptr);
    EXPECT_EQ(Count(statikk, CStatikkTreTverrKB::kListSummary), 1);
    ASSERT_NE(statikk->GetSummary(), nullptr);
    EXPECT_FLOAT_EQ(statikk->GetSummary()->GetFloat(TVERRRES_AXIAL_KM3), 0.83f);
}

}  // namespace
