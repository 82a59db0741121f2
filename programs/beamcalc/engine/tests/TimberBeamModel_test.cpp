// A timber beam designed through the facade in a few lines: the hand-checked C24 beam of
// BeamDesign_test.cpp, and sizing through a table.
//
// The beam: one simply supported span L = 4000 mm of C24 (EN 338: f_m,k 24, f_v,k 2.5,
// E_0,05 7400, E_0,mean 11000 MPa), service class 1, annex without national choices
// (gamma_M 1.3, k_cr 0.67, EN 1995-1-1 Table 2.3 and 6.1.7(2)), section 45x220
// (W = 45 x 220^2 / 6 = 363000 mm3, I = 45 x 220^3 / 12 = 39.93e6 mm4). Loads g = 0.4 kN/m
// (class P) and q = 1.0 kN/m (category A, class B, dominant); ultimate 1.35 g + 1.5 q =
// 2.04 kN/m, class B: k_mod 0.8, f_m,d = 0.8 x 24 / 1.3 = 14.769 MPa, f_v,d = 0.8 x 2.5 / 1.3 =
// 1.5385 MPa; M = 2.04 x 4^2 / 8 = 4.08 kNm at midspan, V = 2.04 x 4 / 2 = 4.08 kN at the support.
#include "programs/beamcalc/engine/TimberBeamModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "timber/TreMatEuroRec.h"

namespace {

using TimberBeamModelTest = MemberTest;

constexpr double kFmd = 0.8 * 24.0 / 1.3;
constexpr double kFvd = 0.8 * 2.5 / 1.3;
constexpr int kC24 = 5;

// The beam over the table, span on the profile; the index of the characteristic combination.
int BuildBeam(TimberBeamModel& b, int profil) {
    b.AddSpan(4000);
    b.SetSupport(0, Support::Free);
    b.SetSupport(1, Support::Free);
    b.SetTimber(0, kC24, 0, 0);
    b.SetSpanProfil(0, profil);
    const int g = b.AddTimberLoadCase("G", 1, 0);
    const int q = b.AddTimberLoadCase("Q", 2, 2, true);
    b.AddUniform(g, 0, 0.4);
    b.AddUniform(q, 0, 1.0);
    const int uls = b.AddCombination("6.10", 0);
    b.AddEntry(uls, g, 1.35f, 0);
    b.AddEntry(uls, q, 1.5f, 1, 0.0f);
    const int characteristic = b.AddCombination("Karakteristisk", 1);
    b.AddEntry(characteristic, g, 1.0f, 0);
    b.AddEntry(characteristic, q, 1.0f, 1, 0.0f);
    return characteristic;
}

TEST_F(TimberBeamModelTest, HandCheckedDesignOfOneSpan) {
    TimberBeamModel b({{0.220, 0.045}});
    const int characteristic = BuildBeam(b, 0);
    b.SetDesign(true);
    CScriptedMessageBox messages;
    ASSERT_EQ(b.Calculate(), 2 | 4 | 8);
    EXPECT_TRUE(messages.Calls().empty());
    EXPECT_NEAR(b.Material()->GetGammaM(), 1.3, 1e-6);

    // Midspan, 6.11 (and 6.17 without axial force): 4.08e6 / 363000 = 11.240 MPa, / 14.769 =
    // 0.7610; about the weak axis k_m x 0.7610 = 0.5327 (6.12, k_m 0.7). No shear at midspan.
    const double bending = 4.08e6 / 363000.0 / kFmd;
    const int mid = b.StationAt(0, 2000);
    ASSERT_GE(mid, 0);
    const TimberBeamModel::Utilisations m = b.SectionSummary(0, mid);
    EXPECT_NEAR(m.combined, bending, 1e-4);
    EXPECT_NEAR(m.combinedOther, 0.7 * bending, 1e-4);
    EXPECT_NEAR(m.shear, 0.0, 1e-4);
    // Support, 6.13 with b_ef = k_cr b: 1.5 x 4080 / (0.67 x 45 x 220) = 0.9227 MPa, / 1.5385 =
    // 0.5997.
    const double shear = 1.5 * 4080.0 / (0.67 * 45.0 * 220.0) / kFvd;
    const int support = b.StationAt(0, 0);
    ASSERT_GE(support, 0);
    EXPECT_NEAR(b.SectionSummary(0, support).shear, shear, 1e-4);
    // The member: the largest of its sections.
    const TimberBeamModel::Utilisations s = b.MemberSummary(0);
    EXPECT_NEAR(s.combined, bending, 1e-4);
    EXPECT_NEAR(s.combinedOther, 0.7 * bending, 1e-4);
    EXPECT_NEAR(s.shear, shear, 1e-4);

    // Characteristic deflection at midspan, 5 (g + q) L^4 / (384 E_0,mean I) = 1.4 x 7.5890 =
    // 10.625 mm; the statics integrates the curvature piecewise (within 0.5 %).
    const double w = 1.4 * 5.0 * std::pow(4000.0, 4) / (384.0 * 11000.0 * 39.93e6);
    EXPECT_NEAR(b.Deflection(0, mid, characteristic), w, 0.005 * w);
    EXPECT_EQ(b.ProfilName(0), "45x220");
    EXPECT_EQ(b.StaticsPasses(), 1);
}

// Lateral-torsional buckling over Llt = 4000 mm: sigma_m,crit = 0.78 x 45^2 x 7400 / (220 x
// 4000) = 13.282 MPa (6.32), lambda_rel,m = sqrt(24 / 13.282) = 1.3442, k_crit = 1.56 - 0.75 x
// 1.3442 = 0.5518 (6.34); 6.33: 11.240 / (0.5518 x 14.769) = 1.379, over-utilised.
TEST_F(TimberBeamModelTest, LateralBucklingLengthPerSpan) {
    TimberBeamModel b({{0.220, 0.045}});
    BuildBeam(b, 0);
    b.SetLateralLength(0, 4000);
    b.SetDesign(true);
    CScriptedMessageBox messages;
    ASSERT_EQ(b.Calculate(), 2 | 4 | 8);
    const double kcrit = 1.56 - 0.75 * std::sqrt(24.0 / (0.78 * 45.0 * 45.0 * 7400.0 / 880000.0));
    EXPECT_NEAR(b.MemberSummary(0).bending, 4.08e6 / 363000.0 / (kcrit * kFmd), 1e-3);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, "Kapasiteten er overskredet");
}

// Sizing from 45x145: 4.08e6 / (45 x 145^2 / 6 = 157687.5) = 25.87 MPa (1.752); 45x170: 18.82
// MPa (1.274); 45x195: 4.08e6 / 285187.5 = 14.306 MPa, 0.9687, the first that holds. The
// sizing steps as far as it must in one pass; the statics then run once more for the new
// section, where the check holds without a step: two passes.
TEST_F(TimberBeamModelTest, SizingStepsTheSpanThroughTheTable) {
    TimberBeamModel b({{0.145, 0.045}, {0.170, 0.045}, {0.195, 0.045}, {0.220, 0.045}});
    BuildBeam(b, 0);
    b.SetDesign(true, true);
    CScriptedMessageBox messages;
    ASSERT_EQ(b.Calculate(), 2 | 4 | 8);
    EXPECT_TRUE(messages.Calls().empty());
    EXPECT_EQ(b.ProfilName(0), "45x195");
    EXPECT_EQ(b.StaticsPasses(), 2);
    EXPECT_NEAR(b.MemberSummary(0).combined, 4.08e6 / 285187.5 / kFmd, 1e-4);
}

TEST_F(TimberBeamModelTest, SpansSizedToTheSameProfileShowNoMessage) {
    // Two equal spans, each with its own geometry, both stepping to the same profile: the
    // geometries then carry the same name, which sizing must not stop to report.
    TimberBeamModel b({{0.145, 0.045}, {0.170, 0.045}, {0.195, 0.045}, {0.220, 0.045}});
    b.AddSpan(3000);
    b.AddSpan(3000);
    for (int node = 0; node < 3; ++node) b.SetSupport(node, Support::Free);
    b.SetTimber(0, kC24, 0, 0);
    b.SetSpanProfil(0, 0);
    b.SetSpanProfil(1, 0);
    const int q = b.AddTimberLoadCase("Q", 2, 2, true);
    b.AddUniform(q, 0, 2.0);
    b.AddUniform(q, 1, 2.0);
    const int uls = b.AddCombination("6.10", 0);
    b.AddEntry(uls, q, 1.5f, 1, 0.0f);
    const int characteristic = b.AddCombination("Karakteristisk", 1);
    b.AddEntry(characteristic, q, 1.0f, 1, 0.0f);
    b.SetDesign(true, true);
    CScriptedMessageBox messages;
    ASSERT_EQ(b.Calculate(), 2 | 4 | 8);
    for (const auto& call : messages.Calls()) ADD_FAILURE() << call.text;
    EXPECT_EQ(b.ProfilName(0), b.ProfilName(1));
    EXPECT_NE(b.ProfilName(0), "45x145");
}

}  // namespace
