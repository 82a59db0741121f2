// The design of a real timber beam through the whole calculation: statics, ultimate section
// forces, the EN 1995-1-1 checks at midspan and at the support, lateral-torsional buckling, the
// final deflections of the serviceability combinations and automatic dimensioning.
//
// The beam: one simply supported span L = 4000 mm of C24 (EN 338: f_m,k 24, f_v,k 2.5,
// E_0,05 7400, E_0,mean 11000 MPa), service class 1, gamma_M 1.3, k_cr 0.67, no support width.
// Loads: permanent g = 0.4 kN/m (class P) and imposed category A q = 1.0 kN/m (class B,
// medium-term, dominant). The ultimate combination 1.35 g + 1.5 q = 2.04 kN/m takes class B:
// k_mod = 0.8 (Table 3.1), f_m,d = 0.8 x 24 / 1.3 = 14.769 MPa, f_v,d = 0.8 x 2.5 / 1.3 =
// 1.5385 MPa; M_mid = 2.04 x 4^2 / 8 = 4.08 kNm, V_support = 2.04 x 4 / 2 = 4.08 kN.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/tests/beam_design_test_model.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "statics/GenForskyRec.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/TverrForskyKBRec.h"
#include "statics/VxTverrElem.h"
#include "timber/TreGeomVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreTverrsnitt.h"

namespace {

using BeamDesignTest = MemberTest;

constexpr double kFmd = 0.8 * 24.0 / 1.3;
constexpr double kFvd = 0.8 * 2.5 / 1.3;

struct Combinations {
    CKombKBRec* uls;
    CKombKBRec* characteristic;
    CKombKBRec* frequent;
    CKombKBRec* quasiPermanent;
};

// The four combinations of EN 1990 for the two loads: 6.10 with gamma_G 1.35, gamma_Q 1.5;
// characteristic g + q; frequent g + psi_1 q (0.5); quasi-permanent g + psi_2 q (0.3).
Combinations AddLoads(DesignBeam& m) {
    CLastKBRec* g = m.AddLoadCase(1, 0, false, 0.4f);
    CLastKBRec* q = m.AddLoadCase(2, 2, true, 1.0f);
    Combinations k{m.AddCombination(0), m.AddCombination(1), m.AddCombination(2),
                   m.AddCombination(3)};
    k.uls->AddEntry(g, 1.35f, 0, 1.0f, 1.0f);
    k.uls->AddEntry(q, 1.5f, 1, 0.0f, 1.0f);
    const float psi[3] = {1.0f, 0.5f, 0.3f};
    CKombKBRec* sls[3] = {k.characteristic, k.frequent, k.quasiPermanent};
    for (int i = 0; i < 3; ++i) {
        sls[i]->AddEntry(g, 1.0f, 0, 1.0f, 1.0f);
        sls[i]->AddEntry(q, 1.0f, 1, 0.0f, psi[i]);
    }
    return k;
}

CTreKapTverrResult* SectionResult(DesignBeam& m, float x, CVxRecord* combination) {
    auto* section = dynamic_cast<CTreTverrsnitt*>(m.SectionAt(x));
    return section != nullptr ? section->FindResult(combination) : nullptr;
}

CTreKapStavResult* MemberResult(DesignBeam& m, CVxRecord* combination) {
    return m.Span()->FindKapStavResult(combination);
}

// The largest displacement of the section's states for the combination, mm.
double Deflection(DesignBeam& m, float x, CVxRecord* combination) {
    CVxTverrElem* section = m.SectionAt(x);
    CGenForskyRec* record =
        section != nullptr ? section->GetDeflectionRecord(combination) : nullptr;
    if (record == nullptr) return -1.0;
    return std::max(std::fabs(record->GetFloat(TVERRFORSKY_DISPLACEMENT_MMAX)),
                    std::fabs(record->GetFloat(TVERRFORSKY_DISPLACEMENT_MMIN)));
}

TEST_F(BeamDesignTest, UltimateUtilisationsAtMidspanAndSupport) {
    DesignBeam m({{0.220, 0.045}});
    Combinations k = AddLoads(m);
    m.Settings()->SetBool(1, RODBER_DESIGN);
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    ASSERT_EQ(m.doc.GetValidResults(), kAllResultKinds);
    EXPECT_TRUE(messages.Calls().empty());

    // The member input of the ultimate combination takes class B (2).
    CTreKapStavRec* input = m.Span()->FindKapStavRec(k.uls);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->GetInt(KAPSTAV_DURATION), 2);

    // Midspan, 6.11: sigma_m,y,d = M / W = 4.08e6 / (45 x 220^2 / 6 = 363000) = 11.240 MPa;
    // 11.240 / 14.769 = 0.7610.
    CTreKapTverrResult* mid = SectionResult(m, 2000.0f, k.uls);
    ASSERT_NE(mid, nullptr);
    const double sigma = 4.08e6 / 363000.0;
    EXPECT_NEAR(mid->GetFloat(TVERRRES_SIGMA_M2), sigma, 1e-3);
    EXPECT_NEAR(mid->GetFloat(TVERRRES_BENDING_KM3), sigma / kFmd, 1e-4);

    // Support, 6.13 with b_ef = k_cr b (6.13a): tau_d = 1.5 V / (0.67 x 45 x 220) = 0.9227 MPa;
    // 0.9227 / 1.5385 = 0.5997.
    CTreKapTverrResult* support = SectionResult(m, 0.0f, k.uls);
    ASSERT_NE(support, nullptr);
    const double tau = 1.5 * 4080.0 / (0.67 * 45.0 * 220.0);
    EXPECT_NEAR(support->GetFloat(TVERRRES_TAU5), tau, 1e-3);
    EXPECT_NEAR(support->GetFloat(TVERRRES_RV5), tau / kFvd, 1e-4);

    // The summaries: the member's largest shear-and-torsion ratio is the support's.
    CTreKapStavResult* member = MemberResult(m, k.uls);
    ASSERT_NE(member, nullptr);
    EXPECT_NEAR(member->GetFloat(STAVRES_FMD2), kFmd, 1e-4);
    EXPECT_NEAR(member->GetFloat(STAVRES_FVD), kFvd, 1e-4);
}

// Lateral-torsional buckling over Llt = 4000 mm (column 13, Leff/L 1.0, load at the centroid):
// sigma_m,crit = 0.78 b^2 E_0,05 / (h l_ef) = 0.78 x 45^2 x 7400 / (220 x 4000) = 13.282 MPa
// (6.32); lambda_rel,m = sqrt(24 / 13.282) = 1.3442 (6.30); k_crit = 1.56 - 0.75 x 1.3442 =
// 0.5518 (6.34); 6.33: 11.240 / (0.5518 x 14.769) = 1.379.
TEST_F(BeamDesignTest, LateralBucklingLengthGovernsTheBending) {
    DesignBeam m({{0.220, 0.045}});
    Combinations k = AddLoads(m);
    m.Span()->SetFloat(4000.0f, TRESTAV_LENGTH_LT);
    m.Settings()->SetBool(1, RODBER_DESIGN);
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    ASSERT_EQ(m.doc.GetValidResults(), kAllResultKinds);
    CTreKapStavResult* member = MemberResult(m, k.uls);
    ASSERT_NE(member, nullptr);
    const double sigmaCrit = 0.78 * 45.0 * 45.0 * 7400.0 / (220.0 * 4000.0);
    const double lambdaRel = std::sqrt(24.0 / sigmaCrit);
    const double kcrit = 1.56 - 0.75 * lambdaRel;
    EXPECT_NEAR(member->GetFloat(STAVRES_SIGMA_CRIT), sigmaCrit, 1e-3);
    EXPECT_NEAR(member->GetFloat(STAVRES_LAMBDA_M), lambdaRel, 1e-4);
    EXPECT_NEAR(member->GetFloat(STAVRES_KCRIT), kcrit, 1e-4);
    EXPECT_NEAR(member->GetFloat(STAVRES_LATERAL), 4.08e6 / 363000.0 / (kcrit * kFmd), 1e-3);
    // Over-utilised: the capacity warning is shown once, and again in the next calculation.
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, "Kapasiteten er overskredet");
    m.doc.RunCalculation();
    EXPECT_EQ(messages.Calls().size(), 2u);
}

// Final deflections, w = 5 q L^4 / (384 E I) with I = 45 x 220^3 / 12 = 39.93e6 mm4, so
// 5 L^4 / (384 E_0,mean I) = 7.5890 mm per kN/m:
//   characteristic (instantaneous, 2.2.3(2)): (0.4 + 1.0) x 7.5890 = 10.625 mm;
//   frequent as the final deflection of 2.2.3(5): 0.4 (1 + k_def) + 1.0 (1 + psi_2 k_def) =
//     0.4 x 1.6 + 1.18 = 1.82 -> 13.812 mm (k_def 0.6, service class 1);
//   quasi-permanent with creep: (0.4 + 0.3 x 1.0) x 1.6 = 1.12 -> 8.4997 mm.
// The statics integrates the curvature between its section points piecewise linearly, which
// lies a little (0.2 %) above the closed form; the ratios of the three are exact: 1.82 / 1.4 =
// 1.3 and 1.12 / 1.4 = 0.8.
TEST_F(BeamDesignTest, FinalDeflectionsOfTheServiceabilityCombinations) {
    DesignBeam m({{0.220, 0.045}});
    Combinations k = AddLoads(m);
    m.Settings()->SetBool(1, RODBER_DESIGN);
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    ASSERT_EQ(m.doc.GetValidResults(), kAllResultKinds);
    const double unit =
        5.0 * std::pow(4000.0, 4) / (384.0 * 11000.0 * 45.0 * std::pow(220.0, 3) / 12.0);
    const double characteristic = Deflection(m, 2000.0f, k.characteristic);
    const double frequent = Deflection(m, 2000.0f, k.frequent);
    const double quasiPermanent = Deflection(m, 2000.0f, k.quasiPermanent);
    EXPECT_NEAR(characteristic, 1.4 * unit, 0.005 * 1.4 * unit);
    EXPECT_NEAR(frequent, 1.82 * unit, 0.005 * 1.82 * unit);
    EXPECT_NEAR(quasiPermanent, 1.12 * unit, 0.005 * 1.12 * unit);
    EXPECT_NEAR(frequent / characteristic, 1.3, 1e-4);
    EXPECT_NEAR(quasiPermanent / characteristic, 0.8, 1e-4);
}

// Sizing from 45x170: sigma = 4.08e6 / (45 x 170^2 / 6 = 216750) = 18.82 MPa > 14.77 (1.274);
// 45x195: 4.08e6 / 285187.5 = 14.306 MPa, 0.9687: the first section that holds. The statics run
// again after the step.
TEST_F(BeamDesignTest, AutomaticDimensioningStepsToTheFirstSectionThatHolds) {
    DesignBeam m({{0.145, 0.045}, {0.170, 0.045}, {0.195, 0.045}, {0.220, 0.045}}, 1);
    Combinations k = AddLoads(m);
    CountedBeamAnalysis analysis;
    m.Settings()->SetAnalysis(&analysis);
    m.Settings()->SetBool(1, RODBER_DESIGN);
    m.Settings()->SetBool(1, RODBER_INCREASE);
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    ASSERT_EQ(m.doc.GetValidResults(), kAllResultKinds);
    // The one message says what the sizing changed.
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, "Tverrsnitt endret: 45x170 -> 45x195");
    EXPECT_EQ(m.geometry->GetText(TGEOM_NAME), "45x195");
    EXPECT_EQ(analysis.staticsRuns, 2);
    CTreKapTverrResult* mid = SectionResult(m, 2000.0f, k.uls);
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->GetFloat(TVERRRES_BENDING_KM3), 4.08e6 / 285187.5 / kFmd, 1e-4);
}

// Sizing one member check input: after a calculation without sizing (45x170 over-utilised at
// 1.274, see above) the input is sized on its own; the section steps to 45x195 (0.9687) and the
// span asks for the statics to be run again.
TEST_F(BeamDesignTest, SizingOneInputStepsTheSectionAndAsksForTheStatics) {
    DesignBeam m({{0.170, 0.045}, {0.195, 0.045}, {0.220, 0.045}});
    Combinations k = AddLoads(m);
    m.Settings()->SetBool(1, RODBER_DESIGN);
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    ASSERT_EQ(m.doc.GetValidResults(), kAllResultKinds);
    CTreKapStavRec* input = m.Span()->FindKapStavRec(k.uls);
    ASSERT_NE(input, nullptr);
    int repeat = 0;
    EXPECT_EQ(m.Span()->CheckOrDimension(nullptr, input, true, &repeat), 1);
    EXPECT_EQ(repeat, 1);
    EXPECT_EQ(m.geometry->GetText(TGEOM_NAME), "45x195");
    EXPECT_NEAR(SectionResult(m, 2000.0f, k.uls)->GetFloat(TVERRRES_BENDING_KM3),
                4.08e6 / 285187.5 / kFmd, 1e-4);
}

// Sizing with the statics switched off (valid from an earlier run): once the section was stepped
// the statics are run again for it, and the deflections of the old section are not kept.
TEST_F(BeamDesignTest, SizingWithTheStaticsSwitchedOffRunsThemAfterAStep) {
    DesignBeam m({{0.145, 0.045}, {0.170, 0.045}, {0.195, 0.045}, {0.220, 0.045}}, 1);
    AddLoads(m);
    CountedBeamAnalysis analysis;
    m.Settings()->SetAnalysis(&analysis);
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    ASSERT_EQ(m.doc.GetValidResults(), kResultStatics | kResultDeflections);
    ASSERT_EQ(analysis.staticsRuns, 1);
    m.Settings()->SetBool(0, STABJEBER_STATICS);
    m.Settings()->SetBool(0, STABJEBER_DEFLECTIONS);
    m.Settings()->SetBool(1, RODBER_DESIGN);
    m.Settings()->SetBool(1, RODBER_INCREASE);
    m.doc.RunCalculation();
    EXPECT_EQ(m.geometry->GetText(TGEOM_NAME), "45x195");
    EXPECT_EQ(analysis.staticsRuns, 2);
    EXPECT_EQ(m.doc.GetValidResults(), kResultStatics | kResultDesign);
    EXPECT_EQ(m.Settings()->GetInt(STABJEBER_STATICS), 0);
}

}  // namespace
