// The section checks of one section point, worked by hand from EN 1995-1-1.
//
// Section 45 x 195 mm of C24 (EN 338: f_m,k 24, f_t,0,k 14, f_c,0,k 21, f_v,k 2.5,
// E_0,05 7400 MPa), gamma_M 1.3, service class 1, k_cr 0.67, k_m 0.7:
//   A = 0.045 x 0.195 = 0.008775 m2; W_2 = b h^2 / 6 = 2.851875e-4 m3;
//   W_3 = h b^2 / 6 = 6.58125e-5 m3; W_tor = t^2 c / (3 (1 + 0.6 t / c)) = 1.156166e-4 m3
//   (t 0.045, c 0.195); k_shape = 1 + 0.15 x 195 / 45 = 1.65;
//   i_2 = 0.195 / sqrt(12) = 56.29 mm, i_3 = 0.045 / sqrt(12) = 12.99 mm.
// Medium-term (k_mod 0.8): f_m,d,2 = 24 x 0.8 / 1.3 = 14.76923 (k_h 1 for h >= 150);
//   f_m,d,3 = 14.76923 x (150 / 45)^0.2 = 14.76923 x 1.272262 = 18.79030; f_t,0,d = 14 x 0.8 / 1.3
//   = 8.615385 (k_h of the larger side, 1); f_c,0,d = 12.92308; f_v,d = 1.538462.
// Short-term (k_mod 0.9): f_v,d = 2.5 x 0.9 / 1.3 = 1.730769.
// Stresses: sigma_N = N / A / 1000, sigma_m = |M| / W / 1000, tau = 1.5 |V| / (k_cr A) / 1000,
// tau_tor = |T| / W_tor / 1000 (MPa); ratios r_N = |sigma_N| / f_c (compression) or / f_t,
// r_2 = sigma_m,2 / f_m,d,2, r_3 = sigma_m,3 / f_m,d,3.
// Buckling (6.21-6.29): lambda = L / i, lambda_rel = lambda / pi x sqrt(f_c,0,k / E_0,05),
//   k = 0.5 (1 + 0.2 (lambda_rel - 0.3) + lambda_rel^2), k_c = 1 / (k + sqrt(k^2 - lambda_rel^2)).
// Lateral buckling (6.30-6.34): l_ef = factor x L (+ 4 z on the compression edge, + z on the
//   tension edge), sigma_m,crit = 0.78 b^2 E_0,05 / (h l_ef), lambda_rel,m = sqrt(f_m,k /
//   sigma_m,crit), k_crit = 1.56 - 0.75 lambda_rel,m for 0.75 < lambda_rel,m < 1.4.
#include <gtest/gtest.h>

#include <cmath>

#include "timber/tests/timber_check_model.h"

namespace {

// A value of a check that is not made: the largest float, shown "****".
constexpr double U = kUnchecked;

struct SectionCase {
    const char* name;
    int duration;
    Forces forces;
    bool buckling3, buckling2, lateral;
    float length3, length2, lengthLt;
    float lefFactor, z;
    // Section result columns 16 r_N, 17 r_2, 18 r_3, 23, 24 (6.11, 6.12), 25, 26 (6.17-6.20),
    // 11 (6.23), 12 (6.24), 13 (6.33/6.35), 10 shear, 21 torsion, 15 shear with torsion.
    double rN, r2, r3, c23, c24, c25, c26, c11, c12, c13, c10, c21, c15;
    // Member: k_c,2, k_c,3, k_crit and the utilisation.
    double kc2, kc3, kcrit, utilisation;
};

// clang-format off
const SectionCase kCases[] = {
    // Pure bending, M_2 = 3 kNm: sigma_m,2 = 3 / 2.851875e-4 / 1000 = 10.51940, r_2 = 0.712251;
    // 6.11 r_2 = 0.712251, 6.12 0.7 r_2 = 0.498575. A case without a combination makes the
    // buckling checks the member switches on: k_c,2 0.758966, k_c,3 0.062088 (3000 mm, as in
    // "lateral with compression"); without compression 6.23 and 6.24 are 0.
    {"bending", 2, {0, 0, 3.0f, 0, 0, 0}, true, true, false, 3000, 3000, 0, 1, 0,
     0, 0.712251, 0, 0.712251, 0.498575, 0.712251, 0.498575, 0, 0, U, 0, 0, 0,
     0.758966, 0.062088, U, 0.712251},
    // N = -50, M_2 = 3, buckling about axis 2 over 3000 mm: sigma_N = -5.698006, r_N = 0.440917,
    // r_N^2 = 0.194408; 6.19 0.194408 + 0.712251 = 0.906659, 6.20 0.194408 + 0.498575 = 0.692983;
    // lambda 53.29, lambda_rel 0.903694, k 0.968700, k_c,2 0.758966;
    // 6.23 0.440917 / 0.758966 + 0.712251 = 1.293195.
    {"compression, axis 2", 2, {-50.0f, 0, 3.0f, 0, 0, 0}, false, true, false, 0, 3000, 0, 1, 0,
     0.440917, 0.712251, 0, 0.712251, 0.498575, 0.906659, 0.692983, 1.293195, U, U, 0, 0, 0,
     0.758966, U, U, 1.293195},
    // N = -20, M_3 = 0.5, buckling about axis 3 over 1500 mm: sigma_N = -2.279202,
    // r_N = 0.176367; sigma_m,3 = 0.5 / 6.58125e-5 / 1000 = 7.597341, r_3 = 0.404323;
    // 6.11 0.7 r_3 = 0.283026, 6.12 0.404323; 6.19 0.031105 + 0.283026 = 0.314131,
    // 6.20 0.031105 + 0.404323 = 0.435428; lambda 115.47, lambda_rel 1.958002, k 2.582686,
    // k_c,3 0.234363; 6.24 0.176367 / 0.234363 + 0.404323 = 1.156859.
    {"compression, axis 3", 2, {-20.0f, 0.5f, 0, 0, 0, 0}, true, false, false, 1500, 0, 0, 1, 0,
     0.176367, 0, 0.404323, 0.283026, 0.404323, 0.314131, 0.435428, U, 1.156859, U, 0, 0, 0,
     U, 0.234363, U, 1.156859},
    // N = +30, M_2 = 2, M_3 = 0.3: sigma_N = 3.418803, r_N = 3.418803 / 8.615385 = 0.396825;
    // r_2 = 7.012930 / 14.76923 = 0.474834; r_3 = 4.558405 / 18.79030 = 0.242594;
    // 6.17 0.396825 + 0.474834 + 0.7 x 0.242594 = 1.041475; 6.18 0.396825 + 0.332384 + 0.242594
    // = 0.971803; buckling checked as in "bending", 6.23 and 6.24 0 in tension.
    {"tension with bending", 2, {30.0f, 0.3f, 2.0f, 0, 0, 0}, true, true, false, 3000, 3000, 0, 1, 0,
     0.396825, 0.474834, 0.242594, 0.644649, 0.574977, 1.041475, 0.971803, 0, 0, U, 0, 0, 0,
     0.758966, 0.062088, U, 1.041475},
    // M_2 = 2, lateral buckling, L 4000, factor 0.9, load on the compression edge z = 97.5:
    // l_ef = 3600 + 4 x 97.5 = 3990; sigma_m,crit = 0.78 x 45^2 x 7400 / (195 x 3990) = 15.02256;
    // lambda_rel,m = sqrt(24 / 15.02256) = 1.263961; k_crit = 1.56 - 0.947971 = 0.612029;
    // 6.33 r_2 / k_crit = 0.474834 / 0.612029 = 0.775835.
    {"lateral, compression edge", 2, {0, 0, 2.0f, 0, 0, 0}, false, false, true, 0, 0, 4000, 0.9f, 97.5f,
     0, 0.474834, 0, 0.474834, 0.332384, 0.474834, 0.332384, U, U, 0.775835, 0, 0, 0,
     U, U, 0.612029, 0.775835},
    // The same on the tension edge z = -97.5: l_ef = 3600 - 97.5 = 3502.5; sigma_m,crit = 17.11349;
    // lambda_rel,m = 1.184231; k_crit = 0.671827; 0.474834 / 0.671827 = 0.706780.
    {"lateral, tension edge", 2, {0, 0, 2.0f, 0, 0, 0}, false, false, true, 0, 0, 4000, 0.9f, -97.5f,
     0, 0.474834, 0, 0.474834, 0.332384, 0.474834, 0.332384, U, U, 0.706780, 0, 0, 0,
     U, U, 0.671827, 0.706780},
    // N = -10, M_2 = 2, both buckling lengths 3000, lateral l_ef 3600: sigma_N = -1.139601,
    // r_N = 0.088183; k_c,2 0.758966, k_c,3 0.062088 (lambda 230.9, lambda_rel 3.916, k 8.529);
    // 6.23 0.088183 / 0.758966 + 0.474834 = 0.591023; 6.24 0.088183 / 0.062088 + 0.332384
    // = 1.752681; sigma_m,crit = 16.65, lambda_rel,m 1.200600, k_crit 0.659550;
    // 6.35 (0.474834 / 0.659550)^2 + 0.088183 / 0.062088 = 1.938606.
    {"lateral with compression", 2, {-10.0f, 0, 2.0f, 0, 0, 0}, true, true, true, 3000, 3000, 4000, 0.9f, 0,
     0.088183, 0.474834, 0, 0.474834, 0.332384, 0.482610, 0.340160, 0.591023, 1.752681, 1.938606,
     0, 0, 0, 0.758966, 0.062088, 0.659550, 1.938606},
    // Near a support: M_2 = 1, V = 4 kN (stress column 5): tau = 1.5 x 4 / (0.67 x 0.008775) / 1000
    // = 1.020538; shear 1.020538 / 1.538462 = 0.663350; r_2 = 3.506465 / 14.76923 = 0.237417.
    {"shear with k_cr", 2, {0, 0, 1.0f, 4.0f, 0, 0}, false, false, false, 0, 0, 0, 1, 0,
     0, 0.237417, 0, 0.237417, 0.166192, 0.237417, 0.166192, U, U, U, 0.663350, 0, 0.663350,
     U, U, U, 0.663350},
    // Biaxial shear, short-term: V = 3.52755 and 1.5678 kN give tau 0.9 and 0.4 MPa;
    // sqrt((0.9 / 1.730769)^2 + (0.4 / 1.730769)^2) = sqrt(0.52^2 + 0.231111^2) = 0.569045.
    {"biaxial shear", 3, {0, 0, 0, 3.52755f, 1.5678f, 0}, false, false, false, 0, 0, 0, 1, 0,
     0, 0, 0, 0, 0, 0, 0, U, U, U, 0.569045, 0, 0.569045, U, U, U, 0.569045},
    // Torsion T = 0.15 kNm with V = 2 kN: tau_tor = 0.15 / 1.156166e-4 / 1000 = 1.297392;
    // 1.297392 / (1.65 x 1.538462) = 0.511094; tau = 0.510269, shear 0.331675;
    // shear with torsion 0.511094 + 0.331675 = 0.842769.
    {"torsion", 2, {0, 0, 0, 2.0f, 0, 0.15f}, false, false, false, 0, 0, 0, 1, 0,
     0, 0, 0, 0, 0, 0, 0, U, U, U, 0.331675, 0.511094, 0.842769, U, U, U, 0.842769},
};
// clang-format on

void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

void ExpectValue(double actual, double expected, const char* what) {
    if (expected == U)
        EXPECT_EQ(actual, U) << what;
    else
        EXPECT_NEAR(actual, expected, 2e-4 * std::max(1.0, std::fabs(expected))) << what;
}

class SectionChecks : public TimberTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionChecks, UtilisationColumns) {
    const SectionCase& c = GetParam();
    CheckModel m;
    m.SetChecks(c.buckling3, c.buckling2, c.lateral, c.length3, c.length2, c.lengthLt);
    CTreKapStavRec* input = m.AddCase(c.duration, c.forces, c.lefFactor, c.z);
    ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);

    CTreKapTverrResult* s = m.SectionResult(input);
    const struct {
        int column;
        double expected;
        const char* what;
    } section[] = {{TVERRRES_RN, c.rN, "r_N"},
                   {TVERRRES_R2, c.r2, "r_2"},
                   {TVERRRES_R3, c.r3, "r_3"},
                   {TVERRRES_BENDING_KM3, c.c23, "6.11"},
                   {TVERRRES_BENDING_KM2, c.c24, "6.12"},
                   {TVERRRES_AXIAL_KM3, c.c25, "6.17/6.19"},
                   {TVERRRES_AXIAL_KM2, c.c26, "6.18/6.20"},
                   {TVERRRES_BUCKLING2, c.c11, "6.23"},
                   {TVERRRES_BUCKLING3, c.c12, "6.24"},
                   {TVERRRES_LATERAL, c.c13, "6.33/6.35"},
                   {TVERRRES_SHEAR, c.c10, "shear"},
                   {TVERRRES_RTOR, c.c21, "torsion"},
                   {TVERRRES_SHEAR_TORSION, c.c15, "shear and torsion"}};
    for (const auto& v : section) ExpectValue(s->GetFloat(v.column), v.expected, v.what);

    CTreKapStavResult* r = m.Result(input);
    ExpectValue(r->GetFloat(STAVRES_KC2), c.kc2, "k_c,2");
    ExpectValue(r->GetFloat(STAVRES_KC3), c.kc3, "k_c,3");
    ExpectValue(r->GetFloat(STAVRES_KCRIT), c.kcrit, "k_crit");
    ExpectValue(r->GetUtilisation(), c.utilisation, "utilisation");
    EXPECT_EQ(m.member->AllHold(), c.utilisation <= 1.0 ? 1 : 0);
    // The member's largest ratios are those of its only section point.
    ExpectValue(r->GetFloat(STAVRES_AXIAL_KM3), c.c25, "member 6.17/6.19");
    ExpectValue(r->GetFloat(STAVRES_BUCKLING2), c.c11, "member 6.23");
    ExpectValue(r->GetFloat(STAVRES_LATERAL), c.c13, "member 6.33/6.35");
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionChecks, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SectionCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != 0; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// The values the description of the checks gives for this section.
TEST_F(TimberTest, EdgeValuesOfTheChecks) {
    CheckModel m;
    m.SetChecks(true, true, false, 3000, 3000, 0);
    // N = -50 kN, M_2 = 3 kNm, medium-term.
    CTreKapStavRec* input = m.AddCase(2, {-50.0f, 0, 3.0f, 0, 0, 0});
    ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);
    CTreKapTverrResult* s = m.SectionResult(input);
    CTreKapStavResult* r = m.Result(input);
    EXPECT_NEAR(r->GetFloat(STAVRES_FC0D), 12.92, 0.005);
    EXPECT_NEAR(s->GetFloat(TVERRRES_SIGMA_N), -5.698, 0.0005);
    EXPECT_NEAR(s->GetFloat(TVERRRES_RN), 0.441, 0.0005);
    // In compression column 25 = r_N^2 + r_2 + 0.7 r_3 (r_3 = 0 here).
    EXPECT_NEAR(s->GetFloat(TVERRRES_AXIAL_KM3) - s->GetFloat(TVERRRES_R2), 0.194, 0.0005);
    // About axis 3: lambda 230.9, lambda_rel 3.916, k 8.529, k_c 0.0621; about axis 2:
    // lambda 53.3, lambda_rel 0.904, k 0.969, k_c 0.759.
    EXPECT_NEAR(r->GetFloat(STAVRES_LAMBDA3), 230.9, 0.05);
    EXPECT_NEAR(r->GetFloat(STAVRES_LAMBDA_REL3), 3.916, 0.0005);
    EXPECT_NEAR(r->GetFloat(STAVRES_K3), 8.529, 0.0005);
    EXPECT_NEAR(r->GetFloat(STAVRES_KC3), 0.0621, 0.00005);
    EXPECT_NEAR(r->GetFloat(STAVRES_LAMBDA2), 53.3, 0.05);
    EXPECT_NEAR(r->GetFloat(STAVRES_LAMBDA_REL2), 0.904, 0.0005);
    EXPECT_NEAR(r->GetFloat(STAVRES_K2), 0.969, 0.0005);
    EXPECT_NEAR(r->GetFloat(STAVRES_KC2), 0.759, 0.0005);
    // N_Rd = k_c f_c,0,d A x 1000: 0.758966 x 12.92308 x 8.775 = 86.067 kN about axis 2.
    EXPECT_NEAR(r->GetFloat(STAVRES_NRD2), 86.067, 0.005);

    // Shear stresses 0.9 and 0.4 MPa with f_v,d 1.73 (short-term): sqrt(0.520^2 + 0.231^2).
    CTreKapStavRec* shear = m.AddCase(3, {0, 0, 0, 3.52755f, 1.5678f, 0});
    ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);
    EXPECT_NEAR(m.SectionResult(shear)->GetFloat(TVERRRES_SHEAR), 0.569, 0.0005);
}

// In tension without moments the bending checks are 0 and both axial forms are r_N.
TEST_F(TimberTest, TensionWithoutMoments) {
    CheckModel m;
    // N = 20 kN: sigma_N = 2.279202, r_N = 2.279202 / 8.615385 = 0.264550.
    CTreKapStavRec* input = m.AddCase(2, {20.0f, 0, 0, 0, 0, 0});
    ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);
    CTreKapTverrResult* s = m.SectionResult(input);
    EXPECT_EQ(s->GetFloat(TVERRRES_BENDING_KM3), 0.0f);
    EXPECT_EQ(s->GetFloat(TVERRRES_BENDING_KM2), 0.0f);
    EXPECT_NEAR(s->GetFloat(TVERRRES_AXIAL_KM3), 0.264550, 1e-5);
    EXPECT_NEAR(s->GetFloat(TVERRRES_AXIAL_KM2), 0.264550, 1e-5);
}

}  // namespace
