// Cross-section checks of load sets on C24, GL24h and D30 members, run through the calculation
// command, against values worked by hand from EN 1995-1-1; and dimensioning to the first section
// that passes.
//
// Common data: Norwegian annex (gamma_M 1.25 solid timber and hardwood, 1.15 glulam; k_cr 0.67),
// service class 1, k_sys 1.0, k_m 0.7 (rectangular sections). k_mod (Table 3.1, solid timber
// and glulam, service class 1): medium-term 0.8, short-term 0.9. EN 338 / EN 1194 values:
//   C24   f_m,k 24, f_t,0,k 14, f_c,0,k 21, f_v,k 2.5, E_0,05 7400 MPa
//   D30   f_m,k 30, f_v,k 3.0, E_0,05 8000 MPa, rho_k 530 kg/m3
//   GL24h f_v,k 2.7 MPa
#include <gtest/gtest.h>

#include <vector>

#include "platform/strings.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrResult.h"

using namespace sectioncalc;

namespace {

struct Expected {
    bool member;  // a member result column, else a section result column
    int column;
    double value;
};

struct CheckCase {
    const char* name;
    std::vector<std::pair<double, double>> table;  // h, b in m
    bool glulam;
    int kind, classIndex;
    float length;
    bool bucklingY, bucklingZ, lateral;
    float lengthLt;
    LoadSetForces forces;
    int duration;
    float lefFactor, zg;
    double governing;
    std::vector<Expected> columns;
};

const std::vector<CheckCase>& Cases() {
    static const std::vector<CheckCase> cases = {
        // C24 200 x 100, short-term, N = -60 kN, My = 4 kNm, Mz = 1 kNm, L = Lky = Lkz = 3000.
        // f_m,y,d = 24 x 0.9 / 1.25 = 17.28; f_m,z,d = 17.28 x (150/100)^0.2 = 18.7397;
        // f_c,0,d = 21 x 0.9 / 1.25 = 15.12; f_t,0,d = 14 x 0.9 / 1.25 = 10.08 (k_h of the larger
        // side, 1); f_v,d = 2.5 x 0.9 / 1.25 = 1.8.
        // A = 20000 mm2, W_y = 666667, W_z = 333333 mm3: sigma_c 3.0, sigma_m,y 6.0, sigma_m,z
        // 3.0 MPa. i_y = 200/sqrt(12) = 57.735, i_z = 28.868: lambda_y 51.96, lambda_z 103.92;
        // lambda_rel = lambda / pi x sqrt(21/7400): 0.88110 and 1.76220 (6.21, 6.22);
        // k = 0.5 (1 + 0.2 (lambda_rel - 0.3) + lambda_rel^2): 0.94628 and 2.19890 (6.27, 6.28);
        // k_c = 1 / (k + sqrt(k^2 - lambda_rel^2)): 0.77436 and 0.28457 (6.25, 6.26);
        // N_b,Rd = k_c f_c,0,d A: 234.17 and 86.05 kN.
        // 6.23: 3 / (0.77436 x 15.12) + 6 / 17.28 + 0.7 x 3 / 18.7397 = 0.71551
        // 6.24: 3 / (0.28457 x 15.12) + 0.7 x 6 / 17.28 + 3 / 18.7397 = 1.10039 (governs)
        // 6.19: (3 / 15.12)^2 + 0.34722 + 0.7 x 0.16009 = 0.49865; 6.20: 0.44251.
        {"C24 compression, biaxial bending, buckling about both axes",
         {{0.200, 0.100}},
         false,
         0,
         5,
         3000,
         true,
         true,
         false,
         0,
         {-60, 1, 4, 0, 0, 0},
         3,
         1.0f,
         0,
         1.10039,
         {{true, STAVRES_FMD2, 17.28},
          {true, STAVRES_FMD3, 18.7397},
          {true, STAVRES_FT0D, 10.08},
          {true, STAVRES_FC0D, 15.12},
          {true, STAVRES_FVD, 1.8},
          {true, STAVRES_LAMBDA2, 51.9615},
          {true, STAVRES_LAMBDA3, 103.923},
          {true, STAVRES_LAMBDA_REL2, 0.88110},
          {true, STAVRES_LAMBDA_REL3, 1.76220},
          {true, STAVRES_K2, 0.94628},
          {true, STAVRES_K3, 2.19890},
          {true, STAVRES_KC2, 0.77436},
          {true, STAVRES_KC3, 0.28457},
          {true, STAVRES_NRD2, 234.165},
          {true, STAVRES_NRD3, 86.053},
          {true, STAVRES_BUCKLING2, 0.71551},
          {true, STAVRES_BUCKLING3, 1.10039},
          {true, STAVRES_AXIAL_KM3, 0.49865},
          {true, STAVRES_AXIAL_KM2, 0.44251},
          {false, TVERRRES_SIGMA_N, -3.0},
          {false, TVERRRES_RN, 0.19841},
          {false, TVERRRES_R2, 0.34722},
          {false, TVERRRES_R3, 0.16009}}},
        // C24 45 x 195, medium-term, N = +20 kN, My = 2 kNm, no buckling.
        // f_t,0,d = 14 x 0.8 / 1.25 = 8.96 (k_h of the 195 mm side: 1); f_m,y,d = 15.36.
        // sigma_t = 20000 / 8775 = 2.2792; sigma_m,y = 2e6 / 285187.5 = 7.0129.
        // 6.17: 2.2792 / 8.96 + 7.0129 / 15.36 = 0.71095 (governs); 6.18: 0.25438 + 0.7 x
        // 0.45657 = 0.57397.
        {"C24 tension with bending",
         {{0.195, 0.045}},
         false,
         0,
         5,
         3000,
         false,
         false,
         false,
         0,
         {20, 0, 2, 0, 0, 0},
         2,
         1.0f,
         0,
         0.71095,
         {{true, STAVRES_FT0D, 8.96},
          {true, STAVRES_FMD2, 15.36},
          {true, STAVRES_AXIAL_KM3, 0.71095},
          {true, STAVRES_AXIAL_KM2, 0.57397},
          {false, TVERRRES_RN, 0.25438},
          {false, TVERRRES_R2, 0.45657}}},
        // GL24h 115 x 315, short-term, Vz = 20 kN, Vy = 5 kN, Mx = 1 kNm.
        // f_v,d = 2.7 x 0.9 / 1.15 = 2.11304. b_ef A = 0.67 x 36225 = 24270.75 mm2 (6.1.7(2)):
        // tau_z = 1.5 x 20000 / 24270.75 = 1.23605 -> 0.58496; tau_y -> 0.14624;
        // vector sqrt(0.58496^2 + 0.14624^2) = 0.60297.
        // W_t = 115^2 x 315 / (3 (1 + 0.6 x 115/315)) = 1139109 mm3, tau_tor = 0.87788 MPa;
        // k_shape = min(1 + 0.15 x 315/115, 2) = 1.41087 (6.1.8); mx' = 0.87788 / (1.41087 x
        // 2.11304) = 0.29447; shear and torsion 0.60297 + 0.29447 = 0.89744 (governs).
        {"GL24h shear in both directions and torsion",
         {{0.315, 0.115}},
         true,
         2,
         4,
         3000,
         false,
         false,
         false,
         0,
         {0, 0, 0, 20, 5, 1},
         3,
         1.0f,
         0,
         0.89744,
         {{true, STAVRES_FVD, 2.11304},
          {true, STAVRES_SHEAR_TORSION, 0.89744},
          {false, TVERRRES_RV5, 0.58496},
          {false, TVERRRES_RV4, 0.14624},
          {false, TVERRRES_SHEAR, 0.60297},
          {false, TVERRRES_RTOR, 0.29447},
          {false, TVERRRES_KSHAPE, 1.41087}}},
        // D30 90 x 270, medium-term, My = 8 kNm, Vz = 6 kN; lateral buckling over Llt = 4000
        // with Leff/L 0.9 and the load on top, zg = h/2 = 135: l_ef = 0.9 x 4000 + 2h = 4140
        // (Table 6.1 note). sigma_m,crit = 0.78 x 90^2 x 8000 / (270 x 4140) = 45.2174 (6.32);
        // lambda_rel,m = sqrt(30 / 45.2174) = 0.81453; k_crit = 1.56 - 0.75 x 0.81453 = 0.94910
        // (6.34). f_m,y,d = 30 x 0.8 / 1.25 = 19.2, sigma_m,y = 8e6 / 1093500 = 7.31596:
        // 6.33: 0.38104 / 0.94910 = 0.40147 (governs); M_b,Rd = 19.2 x 1093500 x 0.94910 =
        // 19.927 kNm. Shear: 1.5 x 6000 / (0.67 x 24300) / (3.0 x 0.8 / 1.25) = 0.28791.
        {"D30 lateral buckling with the load on top",
         {{0.270, 0.090}},
         false,
         1,
         0,
         4000,
         false,
         false,
         true,
         4000,
         {0, 0, 8, 6, 0, 0},
         2,
         0.9f,
         135,
         0.40147,
         {{true, STAVRES_FMD2, 19.2},
          {true, STAVRES_SIGMA_CRIT, 45.2174},
          {true, STAVRES_LAMBDA_M, 0.81453},
          {true, STAVRES_KCRIT, 0.94910},
          {true, STAVRES_LATERAL, 0.40147},
          {true, STAVRES_MRD, 19.927},
          {true, STAVRES_SHEAR, 0.28791},
          {false, TVERRRES_R2, 0.38104}}},
    };
    return cases;
}

TEST_F(SectionTest, LoadSetsCheckedToEurocode5) {
    for (const CheckCase& c : Cases()) {
        CScriptedMessageBox shown;
        SectionModel s(c.table, c.glulam);
        s.SetMaterial(c.kind, c.classIndex, 0);
        s.SetMember(c.length, c.bucklingY, c.length, c.bucklingZ, c.length, c.lateral, c.lengthLt);
        const int row = s.AddLoadSet(c.forces, c.duration, c.lefFactor, c.zg);
        ASSERT_TRUE(s.Calculate()) << c.name;
        EXPECT_NEAR(s.Utilisation(row).value(), c.governing, 2e-4) << c.name;
        for (const Expected& e : c.columns) {
            CVxRecord* r = e.member ? static_cast<CVxRecord*>(s.MemberResult(row))
                                    : static_cast<CVxRecord*>(s.SectionResult(row));
            EXPECT_NEAR(r->GetFloat(e.column), e.value, 2e-4 * std::max(1.0, std::abs(e.value)))
                << c.name << ", " << (e.member ? "member" : "section") << " column " << e.column;
        }
        // A case that does not hold says so once; the others say nothing.
        EXPECT_EQ(CountShown(shown, 22413), c.governing > 1.0 ? 1 : 0) << c.name;
    }
}

TEST_F(SectionTest, ChecksNotMadeShowAsNotComputed) {
    SectionModel s({{0.195, 0.045}});
    s.SetMaterial(0, 5, 0);
    s.SetMember(3000, false, 3000, false, 3000, false, 0);
    const int row = s.AddLoadSet({-10, 0, 1, 0, 0, 0}, 2);
    ASSERT_TRUE(s.Calculate());
    CTreKapStavResult* r = s.MemberResult(row);
    for (int c : {int{STAVRES_BUCKLING2}, int{STAVRES_BUCKLING3}, int{STAVRES_LATERAL},
                  int{STAVRES_KC2}, int{STAVRES_LAMBDA3}, int{STAVRES_KCRIT}})
        EXPECT_EQ(r->FormatValue(c), "****") << c;
    // Without buckling the compression with bending governs: (10000/8775 / 13.44)^2 +
    // 1e6/285187.5 / 15.36 = 0.00719 + 0.22828 = 0.23547 (6.19).
    EXPECT_NEAR(s.Utilisation(row).value(), 0.23547, 2e-4);
}

TEST_F(SectionTest, SlendernessAbove200IsCheckedAndToldOnce) {
    // C24 45 x 195 with Lkz = 3000: lambda_z = 3000 / (45 / sqrt(12)) = 230.94 > 200.
    SectionModel s({{0.195, 0.045}});
    s.SetMaterial(0, 5, 0);
    s.SetMember(3000, false, 3000, true, 3000, false, 0);
    s.AddLoadSet({-5, 0, 0, 0, 0, 0}, 2);
    s.AddLoadSet({-6, 0, 0, 0, 0, 0}, 2);
    ASSERT_TRUE(s.Calculate());
    EXPECT_NEAR(s.MemberResult(1)->GetFloat(STAVRES_LAMBDA3), 230.940, 1e-2);
    EXPECT_EQ(Shown(22417), 1);
    EXPECT_EQ(IconOf(22417), unsigned{MB_ICONINFORMATION});
    // Each run may tell it again.
    ASSERT_TRUE(s.Calculate());
    EXPECT_EQ(Shown(22417), 2);
}

// Dimensioning over a table of 45 mm sawn sections, C24, medium-term, My = 5 kNm:
// sigma_m = 5e6 x 6 / (45 h^2) against f_m,d = 15.36 (k_h = (150/145)^0.2 = 1.0068 for h = 145):
// h 145: 31.71 / 15.465 = 2.05; 170: 1.50; 195: 1.14; 220: 13.77 / 15.36 = 0.897 (first to
// pass); 245: 0.72.
TEST_F(SectionTest, DimensioningStepsToTheFirstSectionThatPasses) {
    const std::vector<std::pair<double, double>> table = {
        {0.145, 0.045}, {0.170, 0.045}, {0.195, 0.045}, {0.220, 0.045}, {0.245, 0.045}};
    {
        SectionModel s(table);
        s.SetMaterial(0, 5, 0);
        s.SetMember(3000, false, 3000, false, 3000, false, 0);
        const int row = s.AddLoadSet({0, 0, 5, 0, 0, 0}, 2);
        ASSERT_TRUE(s.Calculate(true));
        EXPECT_EQ(s.ProfilName(), "45x220");
        EXPECT_NEAR(s.Utilisation(row).value(), 0.89669, 2e-4);
        // The one message says what the sizing changed.
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Tverrsnitt endret: 45x145 -> 45x220"});
        // Holding already: the section stays, and nothing more is said.
        ASSERT_TRUE(s.Calculate(true));
        EXPECT_EQ(s.ProfilName(), "45x220");
        EXPECT_EQ(ShownTexts().size(), 1u);
    }
    // Nothing holds: the last section stays and 22414 is shown once.
    SectionModel s(table);
    s.SetMaterial(0, 5, 0);
    s.SetMember(3000, false, 3000, false, 3000, false, 0);
    s.AddLoadSet({0, 0, 20, 0, 0, 0}, 2);
    ASSERT_TRUE(s.Calculate(true));
    EXPECT_EQ(s.ProfilName(), "45x245");
    EXPECT_EQ(Shown(22414), 1);
    EXPECT_EQ(Shown(22413), 0);
    EXPECT_EQ(ShownTexts().back(), "Tverrsnitt endret: 45x145 -> 45x245");
}

}  // namespace
