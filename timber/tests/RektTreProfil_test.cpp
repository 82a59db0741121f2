// The rectangular timber section: its constants, the section answers, the stresses with k_cr,
// the principal axis, lateral buckling and the printed constants, worked by hand for a 48 x 225
// section. Sections without area, modulus or torsion modulus are refused without writing a value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/tests/timber_test_model.h"

// A record with float columns 1..8: section forces (kN, kNm) or stresses (MPa).
class CTestForces : public CVxRecord {
    VX_DECLARE_SERIAL(CTestForces)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        for (int c = 1; c <= 8; ++c)
            DeclareFloat(dx, v[c], c, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    float v[9] = {};
};
VX_IMPLEMENT_SERIAL(CTestForces, CVxRecord, 510 | VERSIONABLE_SCHEMA)

namespace {

using RektTreProfilTest = TimberTest;

void SetSize(C_Rekt_Tre_Profil& p, float h, float b) {
    p.SetFloat(h, REKT_H);
    p.SetFloat(b, REKT_B);
    p.Recalculate();
}

TEST_F(RektTreProfilTest, ConstantsOf48x225) {
    C_Rekt_Tre_Profil p;
    SetSize(p, 0.225f, 0.048f);
    struct Case {
        int column;
        double expected;
    };
    const Case cases[] = {
        {REKT_AREA, 0.0108},    // 0.048 * 0.225
        {REKT_SURFACE, 0.546},  // 2 (0.048 + 0.225)
        {REKT_HALF_AREA, 5.4},  // 1000 * 0.5 * 0.0108
        {REKT_WY, 4.05e-4},     // 0.048 * 0.225^2 / 6
        {REKT_WZ, 8.64e-5},     // 0.225 * 0.048^2 / 6
        {REKT_IY, 4.55625e-5},  // 0.048 * 0.225^3 / 12
        {REKT_IZ, 2.0736e-6},   // 0.225 * 0.048^3 / 12
    };
    for (const Case& c : cases)
        EXPECT_NEAR(p.GetFloat(c.column), c.expected, c.expected * 1e-6) << "column " << c.column;
    EXPECT_NEAR(p.GetArea(), 0.0108, 1e-8);
    EXPECT_NEAR(p.GetSectionModulus(2), 4.05e-4, 1e-10);
    EXPECT_NEAR(p.GetSectionModulus(3), 8.64e-5, 1e-11);
    EXPECT_NEAR(p.GetSecondMoment(2), 4.55625e-5, 1e-11);
    EXPECT_NEAR(p.GetSecondMoment(7), 2.0736e-6, 1e-12);  // any axis but 2 is 3
    // i = h / sqrt(12) = 0.0649519; b / sqrt(12) = 0.0138564
    EXPECT_NEAR(p.GetRadiusOfGyration(2), 0.0649519, 1e-6);
    EXPECT_NEAR(p.GetRadiusOfGyration(3), 0.0138564, 1e-6);
    // W_t = 0.048^2 * 0.225 / (3 (1 + 0.6 * 0.048 / 0.225)) = 5.184e-4 / 3.384 = 1.531915e-4
    EXPECT_NEAR(p.GetTorsionModulus(), 1.531915e-4, 1e-9);
    // k_shape = min(1 + 0.15 * 4.6875, 2) = 1.703125
    EXPECT_NEAR(p.GetKShape(), 1.703125, 1e-6);
    EXPECT_DOUBLE_EQ(p.GetKm(), 0.7);
    EXPECT_EQ(p.GetInputColumnCount(), 5);
    EXPECT_FLOAT_EQ(p.GetHeight(), 0.225f);
    EXPECT_FLOAT_EQ(p.GetWidth(), 0.048f);
    // h / b = 10: k_shape capped at 2.
    SetSize(p, 0.48f, 0.048f);
    EXPECT_DOUBLE_EQ(p.GetKShape(), 2.0);
}

TEST_F(RektTreProfilTest, UserChangeOfHeightRecalculates) {
    C_Rekt_Tre_Profil p;
    SetSize(p, 0.225f, 0.048f);
    p.ChangeFloat(0.2f, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, REKT_H);
    EXPECT_NEAR(p.GetFloat(REKT_AREA), 0.0096, 1e-8);  // 0.048 * 0.2
    EXPECT_NEAR(p.GetFloat(REKT_WY), 3.2e-4, 1e-10);   // 0.048 * 0.04 / 6
}

// A typed height or width of no section (0, below 0 or above the 3 m a table takes; 198 is a
// height meant in mm) is refused with a message and leaves the profile as it was; while the
// other side is 0 (a new profile) the value is held against itself.
TEST_F(RektTreProfilTest, ATypedSizeOfNoSectionIsRefused) {
    struct Case {
        const char* name;
        int column;
        float typed, otherSide;
        bool taken;
    };
    const Case cases[] = {
        {"height 0.198 m", REKT_H, 0.198f, 0.048f, true},
        {"height 3 m", REKT_H, 3.0f, 0.048f, true},
        {"width 3 m", REKT_B, 3.0f, 0.225f, true},
        {"height 198 m", REKT_H, 198.0f, 0.048f, false},
        {"height 3.001 m", REKT_H, 3.001f, 0.048f, false},
        {"width 48 m", REKT_B, 48.0f, 0.225f, false},
        {"height 1e10 m", REKT_H, 1.0e10f, 0.048f, false},
        {"height 0.198 m of a new profile", REKT_H, 0.198f, 0.0f, true},
        {"height 198 m of a new profile", REKT_H, 198.0f, 0.0f, false},
        {"height 0", REKT_H, 0.0f, 0.048f, false},
        {"width 0", REKT_B, 0.0f, 0.225f, false},
        {"height below 0", REKT_H, -0.198f, 0.048f, false},
    };
    for (const Case& c : cases) {
        C_Rekt_Tre_Profil p;
        const int other = c.column == REKT_H ? REKT_B : REKT_H;
        p.SetFloat(c.column == REKT_H ? 0.225f : 0.048f, c.column);
        p.SetFloat(c.otherSide, other);
        p.Recalculate();
        const float before = p.GetFloat(c.column);
        const std::size_t told = box.Calls().size();
        p.ChangeFloat(c.typed, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, c.column);
        EXPECT_EQ(p.GetFloat(c.column), c.taken ? c.typed : before) << c.name;
        EXPECT_TRUE(std::isfinite(p.GetFloat(REKT_IY)) && std::isfinite(p.GetFloat(REKT_IZ)))
            << c.name;
        ASSERT_EQ(box.Calls().size() - told, c.taken ? 0u : 1u) << c.name;
        if (!c.taken) {
            EXPECT_EQ(box.Calls().back().text,
                      "H\u00f8yde og bredde m\u00e5 v\u00e6re st\u00f8rre enn 0 og ikke "
                      "st\u00f8rre enn 3 m.")
                << c.name;
        }
    }
}

TEST_F(RektTreProfilTest, StressesApplyKcrAtEverySectionPoint) {
    TimberModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(0);  // k_cr 0.67
    C_Rekt_Tre_Profil p;
    SetSize(p, 0.225f, 0.048f);
    struct Case {
        const char* name;
        float n, mz, my, vz, vy, t;
        CTreMaterVxRec* material;
        double axial, bendY, bendZ, shearY, shearZ, torsion;
    };
    const Case cases[] = {
        // 10 / 0.0108 / 1000 = 0.925926; 2 / 4.05e-4 / 1000 = 4.938272; 0.1 / 8.64e-5 / 1000 =
        // 1.157407; 1.5 * 1 / (0.0108 * 0.67) / 1000 = 0.207297; 1.5 * 3 / 0.007236 / 1000 =
        // 0.621891; 0.05 / 1.531915e-4 / 1000 = 0.326389
        {"all forces", 10, -0.1f, 2, 3, -1, 0.05f, c24, 0.925926, 4.938272, 1.157407, 0.207297,
         0.621891, 0.326389},
        // no bending: k_cr still applies (EN 1995-1-1 6.1.7(2))
        {"shear only", -5, 0, 0, 3, 0, 0, c24, -0.462963, 0, 0, 0, 0.621891, 0},
        // without a factor source: 1.5 * 3 / 0.0108 / 1000 = 0.416667
        {"no material", 0, 0, 0, 3, 0, 0, nullptr, 0, 0, 0, 0, 0.416667, 0},
    };
    for (const Case& c : cases) {
        CTestForces f, s;
        f.SetFloat(c.n, FORCE_N);
        f.SetFloat(c.mz, FORCE_MZ);
        f.SetFloat(c.my, FORCE_MY);
        f.SetFloat(c.vz, FORCE_VZ);
        f.SetFloat(c.vy, FORCE_VY);
        f.SetFloat(c.t, FORCE_T);
        ASSERT_EQ(p.CalcStresses(&f, &s, c.material), 1) << c.name;
        const double expected[] = {c.axial, c.bendY, c.bendZ, c.shearY, c.shearZ, c.torsion};
        for (int col = STRESS_AXIAL; col <= STRESS_TORSION; ++col)
            EXPECT_NEAR(s.GetFloat(col), expected[col - 1], 2e-6) << c.name << " column " << col;
    }
}

TEST_F(RektTreProfilTest, SectionsWithoutSizeAreRefusedWithoutNaN) {
    const float sizes[][2] = {{0.0f, 0.048f}, {0.225f, 0.0f}, {0.0f, 0.0f}, {-0.1f, 0.05f}};
    for (const auto& size : sizes) {
        C_Rekt_Tre_Profil p;
        SetSize(p, size[0], size[1]);
        CTestForces f, s;
        f.SetFloat(10, FORCE_N);
        f.SetFloat(3, FORCE_VZ);
        for (int c = STRESS_AXIAL; c <= STRESS_TORSION; ++c) s.SetFloat(99, c);
        EXPECT_EQ(p.CalcStresses(&f, &s, nullptr), 0) << size[0] << " x " << size[1];
        for (int c = STRESS_AXIAL; c <= STRESS_TORSION; ++c) EXPECT_FLOAT_EQ(s.GetFloat(c), 99.0f);
        EXPECT_TRUE(std::isfinite(p.GetKShape()));
        EXPECT_TRUE(std::isfinite(p.GetRadiusOfGyration(2)));
        EXPECT_TRUE(std::isfinite(p.GetTorsionModulus()));
        double lambda = -1, kcrit = -1;
        CTreMaterVxRec material;
        material.SetFloat(24, TREMAT_FMK);
        material.SetFloat(7400, TREMAT_E005);
        if (p.CalcLateralBuckling(&material, 3000, &lambda, &kcrit) == 1) {
            EXPECT_TRUE(std::isfinite(lambda));
            EXPECT_TRUE(std::isfinite(kcrit));
        } else {
            EXPECT_EQ(lambda, -1);
        }
    }
}

TEST_F(RektTreProfilTest, PrincipalAxis) {
    struct Case {
        float h, b;
        int result, axis;
    };
    const Case cases[] = {
        {0.225f, 0.048f, 1, 2},
        {0.048f, 0.225f, 1, 3},
        {0.1f, 0.1f, 0, 0},
        {0.0f, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        C_Rekt_Tre_Profil p;
        SetSize(p, c.h, c.b);
        int axis = 7;
        EXPECT_EQ(p.GetPrincipalAxis(&axis), c.result) << c.h << " x " << c.b;
        EXPECT_EQ(axis, c.axis) << c.h << " x " << c.b;
    }
}

TEST_F(RektTreProfilTest, LateralBucklingOfC24) {
    CTreMaterVxRec c24;
    c24.SetFloat(24, TREMAT_FMK);
    c24.SetFloat(7400, TREMAT_E005);
    C_Rekt_Tre_Profil p;
    SetSize(p, 0.225f, 0.048f);
    struct Case {
        double l;  // mm
        double lambda, kcrit;
    };
    // lambda^2 = 1.3 * 0.225 * 24 * l / (1000 * 0.048^2 * 7400) = 7.02 l / 17049.6
    const Case cases[] = {
        {1000, 0.641669, 1.0},                     // lambda^2 = 0.411740
        {3000, 1.111405, 1.56 - 0.75 * 1.111405},  // lambda^2 = 1.235220
        {6000, 1.571763, 1 / 2.470439},            // lambda^2 = 2.470439
    };
    for (const Case& c : cases) {
        double lambda = 0, kcrit = 0;
        ASSERT_EQ(p.CalcLateralBuckling(&c24, c.l, &lambda, &kcrit), 1);
        EXPECT_NEAR(lambda, c.lambda, 2e-6) << c.l;
        EXPECT_NEAR(kcrit, c.kcrit, 2e-6) << c.l;
    }
}

TEST_F(RektTreProfilTest, MaterialSizeFactorsFromTheProfile) {
    TimberModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(0);  // gamma_M 1.25, service class 1
    C_Rekt_Tre_Profil p;
    SetSize(p, 0.098f, 0.045f);
    // (150/98)^0.2 = 1.088862 and (150/45)^0.2 = 1.272260
    EXPECT_NEAR(c24->GetSizeFactorHeight(&p), 1.088862, 1e-6);
    EXPECT_NEAR(c24->GetSizeFactorWidth(&p), 1.272260, 1e-6);
    EXPECT_DOUBLE_EQ(c24->GetSizeFactorHeight(static_cast<CTreProfil*>(nullptr)), 1.0);
    // f_m,d = 24 * 0.8 / 1.25 * 1.088862 = 16.724925
    EXPECT_NEAR(c24->GetDesignStrength(TREMAT_FMK, 2, &p, true, false), 16.724925, 1e-5);
}

}  // namespace

namespace {

// The texts the printer file writes at report tabs (record 51), with their tab.
std::vector<std::pair<std::string, int>> TextsAtTabs(const CVxPrintFile& pf) {
    std::vector<std::pair<std::string, int>> texts;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records)
        if (r.code == 51) texts.emplace_back(r.Str(0), r.Int(1));
    return texts;
}

// The constants of 48 x 225 printed as one group, a line per row: label at the group's label
// tab (0), symbol (1), unit (4), then the value at the value tab (3) in the column's format.
// A = 0.0108, surface 2 (0.048 + 0.225) = 0.546, Iy = 0.048 x 0.225^3 / 12 = 4.55625e-5,
// Iz = 0.225 x 0.048^3 / 12 = 2.0736e-6, Wy = 0.048 x 0.225^2 / 6 = 4.05e-4, Wz = 0.225 x
// 0.048^2 / 6 = 8.64e-5; column 7 (500 A = 5.4) is not printed. The name row comes first only
// when asked, and a text value has no unit.
TEST_F(RektTreProfilTest, PrintConstantsWritesOneGroup) {
    const std::vector<std::pair<std::string, int>> name = {
        {"Betegnelse for profil", 0}, {"Navn", 1}, {"48x225", 3}};
    // clang-format off
    const std::vector<std::pair<std::string, int>> constants = {
        {"Profilets totale høyde", 0}, {"h", 1}, {"m", 4}, {"0.225", 3},
        {"Profilets totale bredde", 0}, {"b", 1}, {"m", 4}, {"0.048", 3},
        {"Utvendig flate, f.eks. for maling", 0}, {"Flate", 1}, {"m2/m", 4}, {"0.5460", 3},
        {"Totalt tverrsnittsareal", 0}, {"Atot", 1}, {"m2", 4}, {"1.080e-02", 3},
        {"Treghetsmoment om horisontal akse", 0}, {"Iy", 1}, {"m4", 4}, {"4.556e-05", 3},
        {"Treghetsmoment om vertikal akse", 0}, {"Iz", 1}, {"m4", 4}, {"2.074e-06", 3},
        {"Motstandsmoment om horisontal akse", 0}, {"Wy", 1}, {"m3", 4}, {"4.050e-04", 3},
        {"Motstandsmoment om vertikal akse", 0}, {"Wz", 1}, {"m3", 4}, {"8.640e-05", 3}};
    // clang-format on
    for (bool withName : {true, false}) {
        C_Rekt_Tre_Profil p;
        SetSize(p, 0.225f, 0.048f);
        p.SetString("48x225", PROFIL_NAME);
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        EXPECT_EQ(p.PrintConstants(pf, withName), 1);
        pf.Close();
        std::vector<std::pair<std::string, int>> expected = withName ? name : decltype(name){};
        expected.insert(expected.end(), constants.begin(), constants.end());
        EXPECT_EQ(TextsAtTabs(pf), expected) << withName;
    }
    // A profile of no kind prints nothing.
    CProLibProfil plain;
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    EXPECT_EQ(plain.PrintConstants(pf, true), 0);
    pf.Close();
    EXPECT_TRUE(TextsAtTabs(pf).empty());
}

// A constant the user typed over shows, on screen and on paper, the mantissa digits that read back
// as the number held, as a typed number in a fixed format does; the constants still as derived
// from h and b keep their "%.3e" format, and a new h or b derives them all again. 48 x 225:
// Iy = 4.55625e-5, Iz = 2.0736e-6.
TEST_F(RektTreProfilTest, TypedConstantShowsTheNumberItHolds) {
    C_Rekt_Tre_Profil p;
    SetSize(p, 0.225f, 0.048f);
    const struct {
        const char* name;
        float area;  // typed over the derived A = 0.0108
        const char* shown;
    } cases[] = {
        {"10.101", 10.101f, "1.0101e+01"},
        {"0.0108123", 0.0108123f, "1.08123e-02"},
        {"the format's digits suffice", 0.0125f, "1.250e-02"},
    };
    for (const auto& c : cases) {
        p.SetFloat(c.area, REKT_AREA);
        EXPECT_FALSE(p.HoldsDerivedValue(REKT_AREA)) << c.name;
        EXPECT_EQ(p.FormatValue(REKT_AREA), c.shown) << c.name;
        EXPECT_EQ(p.FormatValue(REKT_IY), "4.556e-05") << c.name;
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        p.PrintConstants(pf, false);
        pf.Close();
        const auto texts = TextsAtTabs(pf);
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::make_pair(std::string(c.shown), 3)),
                  texts.end())
            << c.name;
        EXPECT_NE(
            std::find(texts.begin(), texts.end(), std::make_pair(std::string("2.074e-06"), 3)),
            texts.end())
            << c.name;
    }
    // A new width derives A again: 0.225 x 0.05 = 0.01125.
    p.SetFloat(0.05f, REKT_B);
    p.Recalculate();
    EXPECT_TRUE(p.HoldsDerivedValue(REKT_AREA));
    EXPECT_EQ(p.FormatValue(REKT_AREA), "1.125e-02");
    EXPECT_FALSE(p.HoldsDerivedValue(REKT_H));
}

}  // namespace
