// The timber material records: filling from the strength class, design strengths with k_mod,
// gamma_M and the size factors, stiffness modes, the kind and class change handlers, the annex
// choice and the buckling factor. Every expected number is worked by hand in its comment.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/messagebox.h"
#include "timber/StrengthClassTables.h"
#include "timber/TreMatEUHardRec.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"
#include "timber/TreNasjonalNorwegian.h"
#include "timber/tests/timber_test_model.h"

namespace {

constexpr std::uint32_t kUserWrite = VXC_AFTER | VXC_FROM_CONTROL;
// A pick in a list of the form: checked before it is stored, as the controls write.
constexpr std::uint32_t kPick = VXC_VALIDATE | kUserWrite;

using MaterialTest = TimberTest;

TEST_F(MaterialTest, NewC24MaterialFillsFromItsClassWithTheMeanDensityForSelfWeight) {
    TimberModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(0);
    ASSERT_NE(dynamic_cast<CTreMatEUKonstrRec*>(c24), nullptr);
    EXPECT_EQ(c24->GetInt(TREMAT_KIND), 0);
    EXPECT_EQ(c24->GetInt(TREMAT_CLASS), 5);  // C24, the test program's default
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_FMK), 24.0f);
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_FC0K), 21.0f);
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_E0MEAN), 11000.0f);
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_RHOK), 350.0f);
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_RHOMEAN), 420.0f);
    // Self weight from rho_mean (EN 1991-1-1 Annex A); statics E = 11000 / (1 + 0.6) / 1.25 = 5500.
    EXPECT_FLOAT_EQ(c24->GetFloat(GENMAT_DENSITY), 420.0f);
    EXPECT_DOUBLE_EQ(c24->GetDensity(), 420.0);
    EXPECT_NEAR(c24->GetFloat(GENMAT_E), 5500.0f, 0.01f);
    // The annex of column 19 (default 1, Norwegian) is the one in use from the start.
    EXPECT_EQ(c24->GetInt(TREMAT_ANNEX), 1);
    EXPECT_NE(dynamic_cast<CTreNasjonalNorwegian*>(c24->GetAnnex()), nullptr);
    EXPECT_DOUBLE_EQ(c24->GetAnnexGammaM(), 1.25);
    EXPECT_DOUBLE_EQ(c24->GetKcr(), 0.67);
    EXPECT_DOUBLE_EQ(c24->GetBetaC(), 0.2);
    EXPECT_EQ(c24->IsSolidTimber(), 1);
}

TEST_F(MaterialTest, EveryClassOfEveryTableFillsTheMaterialColumns) {
    TimberModel m;
    for (int kind = 0; kind <= 2; ++kind) {
        CTreMatEuroRec* mat = m.AddMaterial(kind);
        for (int n = 0; n < StrengthClassTables::ClassCount(kind); ++n) {
            ASSERT_EQ(mat->ChangeInt(n, kUserWrite, nullptr, TREMAT_CLASS), mat);
            for (int c = TREMAT_FMK; c <= TREMAT_RHOK; ++c)
                EXPECT_FLOAT_EQ(mat->GetFloat(c),
                                static_cast<float>(StrengthClassTables::Value(kind, n, c)))
                    << "kind " << kind << " class " << n << " column " << c;
            // Self weight: rho_mean for solid timber, rho_k for glulam.
            const int densityColumn = kind == 2 ? TREMAT_RHOK : TREMAT_RHOMEAN;
            EXPECT_FLOAT_EQ(mat->GetFloat(GENMAT_DENSITY),
                            static_cast<float>(StrengthClassTables::Value(kind, n, densityColumn)))
                << "kind " << kind << " class " << n;
        }
    }
}

TEST_F(MaterialTest, SizeFactorsOfSolidTimberAndGlulam) {
    struct Case {
        double mm;
        double solid;
        double glulam;
    };
    const Case cases[] = {
        {98.0, 1.0888625, 1.1},   // (150/98)^0.2 = 1.08886; (600/98)^0.1 = 1.198 -> 1.1
        {45.0, 1.2722596, 1.1},   // (150/45)^0.2 = 1.27226
        {30.0, 1.3, 1.1},         // (150/30)^0.2 = 1.3797 -> 1.3
        {150.0, 1.0, 1.1},        // (600/150)^0.1 = 4^0.1 = 1.1487 -> 1.1
        {315.0, 1.0, 1.0665570},  // (600/315)^0.1 = 1.06656
        {600.0, 1.0, 1.0},       {0.0, 1.0, 1.0},  // no profile
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CTreMatEuroRec::SolidSizeFactor(c.mm), c.solid, 1e-6) << c.mm << " mm";
        EXPECT_NEAR(CTreMatEuroRec::GlulamSizeFactor(c.mm), c.glulam, 1e-6) << c.mm << " mm";
    }
}

TEST_F(MaterialTest, HardwoodDepthFactorStopsAboveRhoK700) {
    TimberModel m;
    CTreMatEuroRec* hard = m.AddMaterial(1);
    ASSERT_NE(dynamic_cast<CTreMatEUHardRec*>(hard), nullptr);
    struct Case {
        int cls;
        double kh;  // at 98 mm
    };
    // D60 (rho_k 700): (150/98)^0.2 = 1.08886; D70 (rho_k 900): 1.0 (EN 1995-1-1 3.2(3)).
    const Case cases[] = {{0, 1.0888625}, {4, 1.0888625}, {5, 1.0}};
    for (const Case& c : cases) {
        hard->ChangeInt(c.cls, kUserWrite, nullptr, TREMAT_CLASS);
        EXPECT_NEAR(hard->GetSizeFactorHeight(0.098), c.kh, 1e-6) << "class " << c.cls;
        EXPECT_NEAR(hard->GetSizeFactorWidth(0.098), c.kh, 1e-6) << "class " << c.cls;
    }
}

TEST_F(MaterialTest, DesignStrengthsOfC24AndGL24h) {
    TimberModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(0);  // C24, gamma_M 1.25, service class 1
    CTreMatEuroRec* gl = m.AddMaterial(2);
    gl->ChangeInt(4, kUserWrite, nullptr, TREMAT_CLASS);  // GL24h
    gl->SetFloat(1.15f, TREMAT_GAMMA_M);
    struct Case {
        CTreMatEuroRec* mat;
        int column;
        int duration;
        double h, b;
        bool byH, byB;
        double expected;
    };
    const double khSolid98 = 1.0888625;  // (150/98)^0.2
    const double khSolid45 = 1.2722596;  // (150/45)^0.2
    const double khGl315 = 1.0665570;    // (600/315)^0.1
    const Case cases[] = {
        // f_m,d = 24 * 0.8 / 1.25 = 15.36 (medium-term, SC1)
        {c24, TREMAT_FMK, 2, 0.225, 0.048, false, false, 15.36},
        // with k_h of 98 mm: 15.36 * 1.08886 = 16.7249
        {c24, TREMAT_FMK, 2, 0.098, 0.045, true, false, 15.36 * khSolid98},
        // k_h from the width 45 mm: 15.36 * 1.27226
        {c24, TREMAT_FMK, 2, 0.098, 0.045, false, true, 15.36 * khSolid45},
        // tension takes the smaller factor: 14 * 0.8 / 1.25 * min(1.08886, 1.27226)
        {c24, TREMAT_FT0K, 2, 0.098, 0.045, false, true, 14 * 0.8 / 1.25 * khSolid98},
        // f_v,d = 2.5 * 0.6 / 1.25 = 1.2 (permanent)
        {c24, TREMAT_FVK, 0, 0.225, 0.048, true, false, 1.2},
        // f_c,90,d = 2.5 * 1.1 / 1.25 = 2.2 (instantaneous)
        {c24, TREMAT_FC90K, 4, 0.225, 0.048, false, false, 2.2},
        // not a strength column
        {c24, TREMAT_E0MEAN, 2, 0.225, 0.048, false, false, 0.0},
        // GL24h f_m,d = 24 * 0.9 / 1.15 * (600/315)^0.1 = 18.7826 * 1.06656 (short-term)
        {gl, TREMAT_FMK, 3, 0.315, 0.115, true, false, 24 * 0.9 / 1.15 * khGl315},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.mat->GetDesignStrength(c.column, c.duration, c.h, c.b, c.byH, c.byB),
                    c.expected, 1e-5)
            << "column " << c.column << " duration " << c.duration;
    // Service class 3 lowers k_mod: 24 * 0.65 / 1.25 = 12.48.
    c24->SetInt(2, TREMAT_SERVICE);
    EXPECT_NEAR(c24->GetDesignStrength(TREMAT_FMK, 2, 0.225, 0.048, false, false), 12.48, 1e-5);
    // The strength factor multiplies in: 12.48 * 0.5.
    c24->SetFloat(0.5f, TREMAT_STRENGTH_FACTOR);
    EXPECT_NEAR(c24->GetDesignStrength(TREMAT_FMK, 2, 0.225, 0.048, false, false), 6.24, 1e-5);
}

TEST_F(MaterialTest, StiffnessModesOfTheEnMaterial) {
    TimberModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(0);
    c24->SetInt(1, TREMAT_SERVICE);  // k_def 0.8
    struct Case {
        int mode;
        double f1, f2, f3;
        double expected;
    };
    const Case cases[] = {
        {0, 1, 1, 1, 11000 / 1.8 / 1.25},  // 4888.89
        {1, 1, 1, 1, 11000},
        {2, 2, 1, 0.5, 11000 / (0.8 * 0.5 + 1) * 2},  // 15714.29
        {2, 0, 0, 0, 11000 / (0.8 + 1)},              // zero factors count as 1: 6111.11
        {3, 1, 1, 1, 11000 / 1.8},
        {7, 2, 1, 0.5, 11000 / 1.4 * 2 / 1.25},  // 12571.43
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c24->GetStiffness(TREMAT_E0MEAN, 2, nullptr, c.mode, c.f1, c.f2, c.f3),
                    c.expected, 1e-3)
            << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(c24->GetStiffness(TREMAT_FMK, 2, nullptr, 1, 1, 1, 1), 0.0);
    // k_mod and k_def of EN 1995-1-1 Tables 3.1 and 3.2 (service class 2).
    EXPECT_DOUBLE_EQ(c24->GetKmod(0), 0.6);
    EXPECT_DOUBLE_EQ(c24->GetKmod(4), 1.1);
    EXPECT_DOUBLE_EQ(c24->GetKdef(3), 0.8);
}

TEST_F(MaterialTest, GeneralTimberMaterialUsesItsOwnTables) {
    CTreMaterVxRec general;
    general.SetInt(2, TREMAT_SERVICE);
    general.SetFloat(1.3f, TREMAT_GAMMA_M);
    general.SetFloat(1.1f, TREMAT_GAMMA_FACTOR);
    general.SetFloat(10000.0f, TREMAT_E0MEAN);
    EXPECT_NEAR(general.GetGammaM(), 1.43, 1e-6);  // 1.3 * 1.1
    EXPECT_DOUBLE_EQ(general.GetKmod(1), 0.65);
    EXPECT_DOUBLE_EQ(general.GetKdef(0), 3.5);
    EXPECT_NEAR(general.GetStiffness(TREMAT_E0MEAN, 0, nullptr, 0, 1, 1, 1), 10000 / 3.5, 1e-3);
    EXPECT_EQ(general.FillFromClass(3), 0);
    EXPECT_DOUBLE_EQ(general.GetSizeFactorHeight(0.05), 1.0);
}

TEST_F(MaterialTest, BucklingFactorFollowsTheClosedForm) {
    TimberModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(0);
    CTreMatEuroRec* gl = m.AddMaterial(2);
    gl->ChangeInt(4, kUserWrite, nullptr, TREMAT_CLASS);  // GL24h
    float kc = 0, ratio = 0;
    // C24, lambda 100: r = pi^2 7400 / (100^2 21) = 0.347786; A = 1.12;
    // B = 1 + (1 + 0.006 * 1.12 * 100 * 21 / 24) * 0.347786 / 1.12 = 1.493111;
    // k = 0.56 (1.493111 - sqrt(1.493111^2 - 4 * 0.347786 / 1.12)) = 0.279713.
    c24->CalcBucklingFactor(100.0f, &kc, &ratio);
    EXPECT_NEAR(ratio, 0.347786, 1e-5);
    EXPECT_NEAR(kc, 0.279713, 1e-5);
    // GL24h (eta 0.004), lambda 20: r = pi^2 9400 / (400 * 24) = 9.663988; A = 1.08;
    // B = 1 + (1 + 0.004 * 1.08 * 20 * 24 / 24) * 9.663988 / 1.08 = 10.721256; k = 0.985214.
    gl->CalcBucklingFactor(20.0f, &kc, &ratio);
    EXPECT_NEAR(ratio, 9.663988, 1e-4);
    EXPECT_NEAR(kc, 0.985214, 1e-5);
    // A stocky member is limited to 1; lambda 0 does not divide by zero.
    c24->CalcBucklingFactor(5.0f, &kc, &ratio);
    EXPECT_FLOAT_EQ(kc, 1.0f);
    c24->CalcBucklingFactor(0.0f, &kc, &ratio);
    EXPECT_FLOAT_EQ(kc, 1.0f);
    EXPECT_TRUE(std::isfinite(ratio));
}

TEST_F(MaterialTest, KindChangeReplacesTheRecordAndKeepsTheClassInsideTheNewTable) {
    TimberModel m;
    CTreMatEuroRec* mat = m.AddMaterial(0);
    mat->ChangeInt(11, kUserWrite, nullptr, TREMAT_CLASS);  // C50
    CVxRecord* now = mat->ChangeInt(2, kUserWrite, nullptr, TREMAT_KIND);
    auto* gl = dynamic_cast<CTreMatEULimtreRec*>(now);
    ASSERT_NE(gl, nullptr);
    EXPECT_EQ(m.run->m_materials->GetAt(0), gl);
    // Class 11 is beyond the 8 glulam classes: lowered to GL36h (7), never left empty.
    EXPECT_EQ(gl->GetInt(TREMAT_CLASS), 7);
    EXPECT_FLOAT_EQ(gl->GetFloat(TREMAT_FMK), 36.0f);
    EXPECT_FLOAT_EQ(gl->GetFloat(TREMAT_RHOK), 450.0f);
    EXPECT_FLOAT_EQ(gl->GetFloat(GENMAT_DENSITY), 450.0f);  // glulam self weight from rho_k
    // Norwegian glulam gamma_M; the annex index came over from the replaced material.
    EXPECT_EQ(gl->GetInt(TREMAT_ANNEX), 1);
    EXPECT_FLOAT_EQ(gl->GetFloat(TREMAT_GAMMA_M), 1.15f);
    // statics E = 14700 / 1.6 / 1.15 = 7989.13
    EXPECT_NEAR(gl->GetFloat(GENMAT_E), 7989.13f, 0.01f);

    // Back to hardwood: GL36h's index 7 is beyond D70 (5).
    auto* hard =
        dynamic_cast<CTreMatEUHardRec*>(gl->ChangeInt(1, kUserWrite, nullptr, TREMAT_KIND));
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->GetInt(TREMAT_CLASS), 5);
    EXPECT_FLOAT_EQ(hard->GetFloat(TREMAT_FMK), 70.0f);
    EXPECT_FLOAT_EQ(hard->GetFloat(GENMAT_DENSITY), 1080.0f);
}

TEST_F(MaterialTest, KindChangeTellsTheRunRecordOnceWithTheMaterialsIndex) {
    TimberModel m;
    m.AddMaterial(0);
    CTreMatEuroRec* second = m.AddMaterial(0);
    m.run->kindChanges.clear();
    CVxRecord* now = second->ChangeInt(2, kUserWrite, nullptr, TREMAT_KIND);
    ASSERT_NE(now, nullptr);
    ASSERT_EQ(m.run->kindChanges.size(), 1u);
    EXPECT_EQ(m.run->kindChanges[0].index, 1);
    EXPECT_EQ(m.run->kindChanges[0].kind, 2);
    EXPECT_NE(m.run->kindChanges[0].flags & VXC_AFTER, 0u);
    // A class change is no kind change.
    now->ChangeInt(3, kUserWrite, nullptr, TREMAT_CLASS);
    EXPECT_EQ(m.run->kindChanges.size(), 1u);
}

TEST_F(MaterialTest, PanelKindLowersTheClassToTheFirstAvailable) {
    TimberModel m;
    CTreMatEuroRec* mat = m.AddMaterial(3);
    mat->SetInt(3, TREMAT_KIND);
    mat->SetInt(2, TREMAT_CLASS);
    // LVL offers classes 0 and 1: index 2 is lowered to 1 and gamma_M becomes the annex's (1.15).
    mat->OnColumnChange(nullptr, kUserWrite, nullptr, TREMAT_KIND);
    EXPECT_EQ(mat->GetInt(TREMAT_CLASS), 1);
    EXPECT_FLOAT_EQ(mat->GetFloat(TREMAT_GAMMA_M), 1.15f);
    struct Case {
        int kind, n;
        int available;
    };
    const Case cases[] = {{3, 1, 1}, {3, 2, 0}, {4, 2, 1}, {4, 3, 0}, {6, 3, 1},
                          {6, 4, 0}, {8, 0, 1}, {8, 1, 0}, {2, 11, 1}};
    for (const Case& c : cases) {
        mat->SetInt(c.kind, TREMAT_KIND);
        EXPECT_EQ(mat->IsClassAvailable(c.n), c.available) << "kind " << c.kind << " n " << c.n;
    }
}

TEST_F(MaterialTest, SetNationalAnnexReplacesTheAnnexAndWritesGammaAndE) {
    TimberModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(0);
    c24->SetNationalAnnex(0, 0);
    EXPECT_EQ(c24->GetInt(TREMAT_ANNEX), 0);
    EXPECT_EQ(dynamic_cast<CTreNasjonalNorwegian*>(c24->GetAnnex()), nullptr);
    EXPECT_EQ(c24->GetAnnex()->GetOwner(), c24);
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_GAMMA_M), 1.3f);
    EXPECT_NEAR(c24->GetFloat(GENMAT_E), 11000 / 1.6 / 1.3, 0.01);  // 5288.46
    c24->SetNationalAnnex(1, 0);
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_GAMMA_M), 1.25f);
    // Any other index takes the annex without national choices.
    c24->SetNationalAnnex(7, 0);
    EXPECT_EQ(dynamic_cast<CTreNasjonalNorwegian*>(c24->GetAnnex()), nullptr);
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_GAMMA_M), 1.3f);
}

TEST_F(MaterialTest, OpeningRecreatesTheAnnexWithoutWritingColumns) {
    TimberModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(0);
    c24->SetInt(0, TREMAT_ANNEX);
    c24->SetFloat(1.4f, TREMAT_GAMMA_M);
    c24->SetFloat(123.0f, TREMAT_FMK);
    c24->OnAttached(true);
    EXPECT_DOUBLE_EQ(c24->GetAnnexGammaM(), 1.3);
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_GAMMA_M), 1.4f);
    EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_FMK), 123.0f);
}

TEST_F(MaterialTest, SectionKindCheck) {
    TimberModel m;
    CTreMatEuroRec* solid = m.AddMaterial(0);
    CTreMatEuroRec* gl = m.AddMaterial(2);
    struct Case {
        int tableKind;
        int solid, glulam;
    };
    const Case cases[] = {{-1, 0, 0},    {3, 22411, 0}, {6, 22411, 0}, {7, 22411, 0},
                          {8, 22411, 0}, {0, 0, 22412}, {1, 0, 22412}, {2, 0, 22412}};
    for (const Case& c : cases) {
        EXPECT_EQ(solid->CheckSectionKind(c.tableKind), c.solid) << "table kind " << c.tableKind;
        EXPECT_EQ(gl->CheckSectionKind(c.tableKind), c.glulam) << "table kind " << c.tableKind;
    }
}

// The statics E follows a typed E_0,mean in the same change, whichever way the user writes it: a
// form field or a grid cell (validated, then told after storing) or a paste. E = E_0,mean / (1 +
// k_def) / gamma_M with k_def of the medium-term class (EN 1995-1-1 Table 3.2: 0.6 in service
// class 1, 2.0 in service class 3) and gamma_M 1.25. A service class chosen and chosen back gives
// back the E it had; undo of the three actions gives back E_0,mean and E of the class.
TEST_F(MaterialTest, StaticsEFollowsATypedMeanModulus) {
    constexpr std::uint32_t kTyped = VXC_VALIDATE | kUserWrite;
    constexpr std::uint32_t kPasted = VXC_VALIDATE | VXC_AFTER | VXC_PASTED;
    struct Case {
        const char* what;
        std::uint32_t flags;
        float typed;
        double expected;  // the statics E in service class 1
    };
    const Case cases[] = {
        {"typed 9000", kTyped, 9000.0f, 9000.0 / 1.6 / 1.25},       // 4500
        {"pasted 12500", kPasted, 12500.0f, 12500.0 / 1.6 / 1.25},  // 6250
        {"typed 0", kTyped, 0.0f, 0.0},
        {"typed -0", kTyped, -0.0f, -0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimberModel m;
        CTreMatEuroRec* c24 = m.AddMaterial(0);
        ASSERT_EQ(c24->GetInt(TREMAT_SERVICE), 0);
        ASSERT_NEAR(c24->GetFloat(GENMAT_E), 11000.0 / 1.6 / 1.25, 0.01);  // 5500
        CVxUndoList& undo = m.doc.GetUndoList();
        const auto act = [&](auto write) {
            undo.BeginAction(27446);
            write();
            undo.EndAction();
        };
        act([&] { c24->ChangeFloat(c.typed, c.flags, nullptr, TREMAT_E0MEAN); });
        EXPECT_EQ(c24->GetFloat(TREMAT_E0MEAN), c.typed);
        const float typedE = c24->GetFloat(GENMAT_E);
        EXPECT_NEAR(typedE, c.expected, 0.01);
        EXPECT_EQ(std::signbit(typedE), std::signbit(c.expected));
        // Service class 3 (E_0,mean / 3.0 / 1.25) and back to 1: the very E the typed value gave.
        act([&] { c24->ChangeInt(2, kPick, nullptr, TREMAT_SERVICE); });
        EXPECT_NEAR(c24->GetFloat(GENMAT_E), c.typed / 3.0 / 1.25, 0.01);
        act([&] { c24->ChangeInt(0, kPick, nullptr, TREMAT_SERVICE); });
        const float back = c24->GetFloat(GENMAT_E);
        EXPECT_EQ(back, typedE);
        EXPECT_EQ(std::signbit(back), std::signbit(typedE));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(undo.Undo());
        EXPECT_EQ(c24->GetInt(TREMAT_SERVICE), 0);
        EXPECT_FLOAT_EQ(c24->GetFloat(TREMAT_E0MEAN), 11000.0f);
        EXPECT_NEAR(c24->GetFloat(GENMAT_E), 11000.0 / 1.6 / 1.25, 0.01);
    }
}

// A kind or class the user picks fills the material from its class: each value the user had
// typed over the old class's own is named in one message with what replaced it; values that were
// the class's own go without a word, and a paste (which writes its own values) says nothing.
// C24 (EN 338 Table 1): f_m,k 24, f_c,0,k 21; D70: f_m,k 70; C30: f_c,0,k 23.
TEST_F(MaterialTest, APickThatReplacesTypedValuesNamesEachInOneMessage) {
    struct Case {
        const char* what;
        int typedColumn;  // 0: nothing typed
        float typed;
        int column;  // the column the user picks in (kind or class)
        int picked;
        std::uint32_t flags;
        const char* said;  // null: no message
    };
    const Case cases[] = {
        {"kind over a typed f_m,k", TREMAT_FMK, 2.0f, TREMAT_KIND, 1, kPick,
         "fm,k: 2 er erstattet med 70"},
        {"class over a typed f_c,0,k", TREMAT_FC0K, 30.0f, TREMAT_CLASS, 7, kPick,
         "fc,0,k: 30 er erstattet med 23"},
        {"kind over the class's own values", 0, 0.0f, TREMAT_KIND, 1, kPick, nullptr},
        {"class over the class's own values", 0, 0.0f, TREMAT_CLASS, 7, kPick, nullptr},
        {"pasted kind", TREMAT_FMK, 2.0f, TREMAT_KIND, 1, kPick | VXC_PASTED, nullptr},
        {"kind over a typed rho_mean, which glulam has not", TREMAT_RHOMEAN, 400.0f, TREMAT_KIND, 2,
         kPick, "Rhomean: 400 er fjernet"},
    };
    for (const Case& c : cases) {
        TimberModel m;
        CTreMatEuroRec* mat = m.AddMaterial(0);
        if (c.typedColumn != 0) mat->ChangeFloat(c.typed, kUserWrite, nullptr, c.typedColumn);
        CScriptedMessageBox boxes;
        mat->ChangeInt(c.picked, c.flags, nullptr, c.column);
        if (c.said == nullptr) {
            EXPECT_TRUE(boxes.Calls().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(boxes.Calls().size(), 1u) << c.what;
        const std::string& text = boxes.Calls()[0].text;
        EXPECT_NE(text.find(c.said), std::string::npos) << c.what << ": " << text;
        // Only what was typed is named.
        EXPECT_EQ(text.find("ft,0,k"), std::string::npos) << c.what << ": " << text;
    }
}

// A kind that has to lower the class (LVL offers two) and the kind chosen back: the class the
// user had and its values come back, as the new material had them (C24: f_m,k 24, E_0,mean
// 11000, rho_k 350, rho_mean 420).
TEST_F(MaterialTest, AKindChosenAndChosenBackGivesBackTheClassAndItsValues) {
    TimberModel m;
    CTreMatEuroRec* mat = m.AddMaterial(0);
    ASSERT_EQ(mat->GetInt(TREMAT_CLASS), 5);
    std::vector<float> before;
    for (int c = TREMAT_FMK; c <= TREMAT_RHOMEAN; ++c)
        if (mat->GetColInfo(c) != nullptr) before.push_back(mat->GetFloat(c));
    CScriptedMessageBox boxes;
    CVxRecord* lvl = mat->ChangeInt(3, kUserWrite, nullptr, TREMAT_KIND);
    ASSERT_NE(lvl, nullptr);
    EXPECT_EQ(lvl->GetInt(TREMAT_CLASS), 1);
    auto* back =
        dynamic_cast<CTreMatEUKonstrRec*>(lvl->ChangeInt(0, kUserWrite, nullptr, TREMAT_KIND));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetInt(TREMAT_CLASS), 5);
    EXPECT_FLOAT_EQ(back->GetFloat(TREMAT_FMK), 24.0f);
    EXPECT_FLOAT_EQ(back->GetFloat(TREMAT_E0MEAN), 11000.0f);
    EXPECT_FLOAT_EQ(back->GetFloat(TREMAT_RHOK), 350.0f);
    EXPECT_FLOAT_EQ(back->GetFloat(TREMAT_RHOMEAN), 420.0f);
    std::vector<float> after;
    for (int c = TREMAT_FMK; c <= TREMAT_RHOMEAN; ++c)
        if (back->GetColInfo(c) != nullptr) after.push_back(back->GetFloat(c));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(boxes.Calls().empty());
    // A class the user picks is the class from then on.
    CVxRecord* lvl2 = back->ChangeInt(3, kUserWrite, nullptr, TREMAT_KIND);
    lvl2->ChangeInt(0, kUserWrite, nullptr, TREMAT_CLASS);
    CVxRecord* again = lvl2->ChangeInt(0, kUserWrite, nullptr, TREMAT_KIND);
    EXPECT_EQ(again->GetInt(TREMAT_CLASS), 0);
}

}  // namespace
