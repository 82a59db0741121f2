// A timber column under the middle support of a two-span timber beam: the column's spring stands
// against the beam on the same footing, whatever reduction the beam's modulus takes.
//
// The case: two spans L = 3900 mm of C24 48x223 (I = 48 x 223^3 / 12 = 44.358e6 mm4), the outer
// supports free, a 98x98 column (Ic = 98^4 / 12 = 7.6864e6 mm4) Ls = 2400 mm under the middle
// support, pinned at its far end (ks 0), and an imposed q = 2 kN/m on the first span only.
//
// Hand check by moment distribution at the middle joint (exact here: the outer ends are pinned, so
// each span stiffens the joint by kb = 3 E I / L, and the loaded span's end moment with its far
// end pinned is M0 = q L^2 / 8 = 3.8025 kNm). The column adds kc = 12 / (4 - ks) Es Ic / Ls.
// The beam enters the analysis with its statics modulus E_0,mean / ((1 + k_def) gamma_M); the
// column with Es reduced by the same factor, so only Es / E_0,mean counts:
//   kc / kb = (Es / E_0,mean) (Ic / Ls) / (I / L)            = 0.28158 for Es = 11000 MPa
//   support moment, loaded side  Ms = M0 (kb + kc) / (2 kb + kc) = 2.1359 kNm
//   column moment                Mc = M0 kc / (2 kb + kc)        = 0.46928 kNm
//   end reaction                 R0 = q L / 2 - Ms / L           = 3.3523 kN
//   span moment                  M(x) = R0 x - q x^2 / 2, largest R0^2 / (2 q) = 2.8095 kNm
// With Es = 22000 (a column twice as stiff, or the column of 11000 against a beam whose modulus
// is halved, as the beam's statics modulus was against a typed Es): 2.3190, 0.83546, 3.3054 kN
// and 2.7314 kNm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/data/VxRecordList.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "statics/GenMatVxRec.h"
#include "statics/SoylOpplVxElem.h"
#include "timber/TreMatEuroRec.h"
#include "timber/TreMaterVxRec.h"

namespace column_support_test {

constexpr double kL = 3900.0;
constexpr double kQ = 2.0;  // kN/m = N/mm
constexpr double kInertia = 48.0 * 223.0 * 223.0 * 223.0 / 12.0;
constexpr double kColumnInertia = 98.0 * 98.0 * 98.0 * 98.0 / 12.0;
constexpr double kColumnLength = 2400.0;
constexpr int kC24 = 5;

// The hand check of the header for a column of modulus `es` against a beam of `e`.
struct HandCheck {
    double support = 0, column = 0, reaction = 0;
};
HandCheck Expected(double es, double e) {
    const double kb = 3.0 * e * kInertia / kL;
    const double kc = 12.0 / 4.0 * es * kColumnInertia / kColumnLength;
    const double m0 = kQ * kL * kL / 8.0;
    HandCheck h;
    h.support = m0 * (kb + kc) / (2.0 * kb + kc);
    h.column = m0 * kc / (2.0 * kb + kc);
    h.reaction = kQ * kL / 2.0 - h.support / kL;
    return h;
}

CVxRecord* ColumnOf(const BeamModel& b, int index) {
    CVxRecordList* columns = b.Run()->GetList(kListColumnGeometries);
    return columns != nullptr && index >= 0 ? columns->GetAt(index) : nullptr;
}

struct ColumnCase {
    const char* name;
    int serviceClass;                        // index 0-2 for service classes 1-3
    double es;                               // typed Es of the column, MPa
    double support, column, reaction, span;  // hand-checked (kNm, kNm, kN, kNm)
};

const ColumnCase kCases[] = {
    {"service class 1, Es 11000", 0, 11000, 2.1359, 0.46928, 3.3523, 2.8095},
    {"service class 3, Es 11000", 2, 11000, 2.1359, 0.46928, 3.3523, 2.8095},
    {"service class 1, Es 22000", 0, 22000, 2.3190, 0.83546, 3.3054, 2.7314},
};

TEST(ColumnSupport, ColumnUnderTheMiddleSupportStandsOnTheBeamsFooting) {
    for (const ColumnCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TimberBeamModel b({{0.223, 0.048}});
        b.AddSpan(kL);
        b.AddSpan(kL);
        for (int node = 0; node < 3; ++node) {
            b.SetSupport(node, node == 1 ? Support::ColumnBelow : Support::Free);
            b.SetSupportWidth(node, 0);
        }
        b.SetTimber(0, kC24, c.serviceClass, 1);
        b.SetSpanProfil(0, 0);
        b.SetSpanProfil(1, 0);
        const int column = b.AddColumn(kColumnLength, kColumnInertia, c.es, 0);
        b.SetColumns(1, column, -1);
        const int q = b.AddLoadCase("Q", 2);
        b.AddUniform(q, 0, kQ);
        b.AddEntry(b.AddCombination("Brudd", 0), q, 1.0f, 0);
        ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);

        // The closed form agrees with the table's numbers, the beam's own modulus being E_0,mean.
        const HandCheck h = Expected(c.es, 11000.0);
        EXPECT_NEAR(h.support / 1e6, c.support, 1e-4);
        EXPECT_NEAR(h.column / 1e6, c.column, 1e-4);
        EXPECT_NEAR(h.reaction / 1e3, c.reaction, 1e-4);
        EXPECT_NEAR(h.reaction * h.reaction / (2 * kQ) / 1e6, c.span, 1e-4);

        // The analysis: reactions, the column's moment and the moment along the loaded span.
        const BeamModel::Reaction end = b.LoadCaseReaction(0, q);
        const BeamModel::Reaction middle = b.LoadCaseReaction(1, q);
        EXPECT_NEAR(end.force / 1e3, c.reaction, 2e-4);
        EXPECT_NEAR(std::abs(middle.columnBelow) / 1e6, c.column, 2e-4);
        EXPECT_NEAR(std::abs(middle.moment) / 1e6, c.column, 2e-4);
        double largest = 0;
        for (const BeamModel::Station& st : b.Stations(0, q)) {
            const double sagging = h.reaction * st.x - kQ * st.x * st.x / 2;
            EXPECT_NEAR(-st.moment / 1e6, sagging / 1e6, 2e-4) << "x = " << st.x;
            largest = std::max(largest, -st.moment);
        }
        // The stations need not meet the peak at x = R0 / q: the largest is just below it.
        EXPECT_LE(largest / 1e6, c.span + 1e-4);
        EXPECT_GT(largest / 1e6, c.span - 0.02);
        // Equilibrium: the reactions carry the load.
        const double sum = end.force + middle.force + b.LoadCaseReaction(2, q).force;
        EXPECT_NEAR(sum, kQ * kL, kQ * kL * 1e-6);
    }
}

// The column's Es as typed is the one used: reduced by the beam's own factor in the timber beam
// (C24, service class 1: k_def 0.6, gamma_M 1.25 of the Norwegian annex: 1 / 2.0), as typed in
// the continuous beam; a profile chosen for the column changes its Is and name, never its Es.
TEST(ColumnSupport, TypedEsEntersTheSpringWithTheBeamsReduction) {
    TimberBeamModel b({{0.098, 0.098}, {0.223, 0.048}});
    b.AddSpan(kL);
    b.SetTimber(0, kC24, 0, 1);
    b.SetSpanProfil(0, 1);
    CVxRecord* material = b.TimberRun()->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NEAR(material->GetFloat(TREMAT_E0MEAN), 11000.0, 1e-3);
    EXPECT_NEAR(material->GetFloat(GENMAT_E), 11000.0 / 1.6 / 1.25, 1e-2);

    const int index = b.AddColumn(kColumnLength, 1e6, 11000, 0);
    auto* column = dynamic_cast<CSoylOpplTrbjElem*>(ColumnOf(b, index));
    ASSERT_NE(column, nullptr);
    column->ChangeInt(kSoylProfile, VXC_AFTER, nullptr, SOYL_TYPE);
    ASSERT_EQ(column->SetProfil(b.Table().Profil(0)), 1);  // 98x98
    EXPECT_EQ(column->GetText(SOYL_NAME), "98x98");
    EXPECT_NEAR(column->GetFloat(SOYL_INERTIA), kColumnInertia, kColumnInertia * 1e-6);
    EXPECT_FLOAT_EQ(column->GetFloat(SOYL_E), 11000.0f);
    EXPECT_NEAR(column->GetAnalysisModulus(), 11000.0 / 2.0, 1e-2);
    EXPECT_NEAR(column->GetRotationalSpring(),
                3.0 * (11000.0 / 2.0) * kColumnInertia / kColumnLength,
                3.0 * 5500.0 * kColumnInertia / kColumnLength * 1e-6);

    TimberBeamModel plain({{0.223, 0.048}}, false, 0);
    plain.AddSpan(kL);
    plain.SetMaterial(5000);
    auto* typed = dynamic_cast<CSoylOpplVxElem*>(
        ColumnOf(plain, plain.AddColumn(kColumnLength, kColumnInertia, 11000, 1)));
    ASSERT_NE(typed, nullptr);
    EXPECT_NEAR(typed->GetAnalysisModulus(), 11000.0, 1e-6);
    EXPECT_NEAR(typed->GetRotationalSpring(), 4.0 * 11000.0 * kColumnInertia / kColumnLength,
                4.0 * 11000.0 * kColumnInertia / kColumnLength * 1e-6);
}

}  // namespace column_support_test
