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

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/VxGlobals.h"
#include "framework/data/tests/document_reopen.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/engine/fuzz/beam_fuzz_model.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "programs/beamcalc/engine/tests/two_span_beam.h"
#include "statics/LastKBRec.h"
#include "statics/StavVxElem.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreMatEuroRec.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreStavVxElem.h"

namespace {

using TimberBeamModelTest = MemberTest;

constexpr double kFmd = 0.8 * 24.0 / 1.3;
constexpr double kFvd = 0.8 * 2.5 / 1.3;
constexpr int kC24 = 5;

// The texts of the message boxes shown, in order.
std::vector<std::string> Texts(const CScriptedMessageBox& messages) {
    std::vector<std::string> texts;
    for (const auto& call : messages.Calls()) texts.push_back(call.text);
    return texts;
}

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
    return two_span_beam::AddDesignCombinations(b, g, q);
}

TEST_F(TimberBeamModelTest, HandCheckedDesignOfOneSpan) {
    TimberBeamModel b({{0.220, 0.045}});
    const int characteristic = BuildBeam(b, 0);
    b.SetDesign(true);
    CScriptedMessageBox messages;
    ASSERT_EQ(b.Calculate(), kAllResultKinds);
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

// A combination that takes a variable case span by span holds, at every section point, the sum
// of each span's part of the case by the entry's factors, and the parts' moments as its weight,
// in span order. A beam with one load case per span (the case's loads on it, of the same
// category) and one entry per span gives exactly those sums: every force column and the weight
// of every section point's record must agree in every bit, for an ultimate and a characteristic
// combination, after a first calculation and a recalculation. (The creep factors differ: the
// parts come through the pattern, whose own type is not a serviceability one.)
std::vector<double> ForcesAndWeight(std::vector<double> columns) {
    for (int factor : {7, 10, 13})
        if (columns.size() > static_cast<std::size_t>(factor)) columns[factor] = 0;
    return columns;
}

TEST_F(TimberBeamModelTest, SpanBySpanCombinationEqualsOneLoadCasePerSpan) {
    const auto build = [](TimberBeamModel& b) {
        for (int span = 0; span < 3; ++span) {
            b.AddSpan(3000.0f + 500.0f * static_cast<float>(span));
            b.SetSpanProfil(span, 0);
        }
        b.SetTimber(0, kC24, 0, 0);
        const int q = b.AddTimberLoadCase("Q", 2, 2, true);
        b.AddUniform(q, 0, 1.0);
        b.AddPoint(q, 1, 1500, 2.0);
        b.AddUniform(q, 2, -0.5);
        b.AddTrapezoid(q, 2, 500, 2500, 1.0, 3.0);
        return q;
    };
    TimberBeamModel a({{0.220, 0.045}});
    const int qa = build(a);
    const int uls = a.AddCombination("feltvis", 0);
    a.AddEntry(uls, qa, 1.5f, 2, 0.0f, 1.0f);
    const int characteristic = a.AddCombination("feltvis bruks", 1);
    a.AddEntry(characteristic, qa, 1.0f, 2, 0.0f, 0.7f);

    TimberBeamModel b({{0.220, 0.045}});
    const int qb = build(b);
    const int ulsB = b.AddCombination("felt for felt", 0);
    const int characteristicB = b.AddCombination("felt for felt bruks", 1);
    for (int span = 0; span < 3; ++span) {
        const int part = b.AddTimberLoadCase("Q" + std::to_string(span + 1), 2, 2, true);
        b.LoadCase(qb)->CopyLoadsOnMember(b.Span(span), b.LoadCase(part));
        b.AddEntry(ulsB, part, 1.5f, 1, 0.0f, 1.0f);
        b.AddEntry(characteristicB, part, 1.0f, 1, 0.0f, 0.7f);
    }
    for (const char* when : {"first calculation", "recalculation"}) {
        SCOPED_TRACE(when);
        ASSERT_NE(a.Calculate() & kResultStatics, 0);
        ASSERT_NE(b.Calculate() & kResultStatics, 0);
        int compared = 0;
        for (int span = 0; span < 3; ++span) {
            const std::size_t stations = a.Stations(span, 0).size();
            ASSERT_EQ(stations, b.Stations(span, 0).size());
            for (int st = 0; st < static_cast<int>(stations); ++st) {
                EXPECT_EQ(ForcesAndWeight(a.SectionCombination(span, st, uls)),
                          ForcesAndWeight(b.SectionCombination(span, st, ulsB)))
                    << "span " << span << " station " << st;
                const std::vector<double> ka = a.SectionCombination(span, st, characteristic);
                EXPECT_EQ(ForcesAndWeight(ka),
                          ForcesAndWeight(b.SectionCombination(span, st, characteristicB)))
                    << "span " << span << " station " << st;
                ASSERT_EQ(ka.size(), 16u);    // columns 1 to 15 by id
                if (ka[4] > 0.1) ++compared;  // a loaded section: a weight above 0.1 kNm
            }
        }
        EXPECT_GT(compared, 9);
    }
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
    ASSERT_EQ(b.Calculate(), kAllResultKinds);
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
    ASSERT_EQ(b.Calculate(), kAllResultKinds);
    // The one message says what the sizing changed.
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Tverrsnitt endret: 45x145 -> 45x195"});
    EXPECT_EQ(b.ProfilName(0), "45x195");
    EXPECT_EQ(b.StaticsPasses(), 2);
    EXPECT_NEAR(b.MemberSummary(0).combined, 4.08e6 / 285187.5 / kFmd, 1e-4);
}

// A table that holds 45x145 a second time, behind 45x170 (ratios as above: 1.752, 1.274, and
// 0.9687 for 45x195), as a table file may hold it (reading a table's text skips a line it has
// already). The second 45x145 is the first one again and no step to try: sizing goes past it to
// 45x195, or, when the table ends there, stops at 45x170 and tells that no section holds, instead
// of stepping back and forth between the two for ever.
TEST_F(TimberBeamModelTest, SizingPassesOverAProfileTheTableHoldsTwice) {
    const std::pair<double, double> h145{0.145, 0.045}, h170{0.170, 0.045}, h195{0.195, 0.045};
    const struct {
        std::vector<std::pair<double, double>> table;  // 45x145 comes again at index 2
        const char* sized;
        double combined;
        std::vector<std::string> messages;
    } cases[] = {
        {{h145, h170, h195},
         "45x195",
         4.08e6 / 285187.5 / kFmd,
         {"Tverrsnitt endret: 45x145 -> 45x195"}},
        {{h145, h170},
         "45x170",
         4.08e6 / (45.0 * 170.0 * 170.0 / 6.0) / kFmd,
         {"Ingen tverrsnitt fra valgt dimensjonstabell holder",
          "Tverrsnitt endret: 45x145 -> 45x170"}},
    };
    for (const auto& c : cases) {
        TimberBeamModel b(c.table);
        CProLibProfil* first = b.Table().Profil(0);
        auto* twice = static_cast<CProLibProfil*>(first->GetRuntimeClass()->CreateObject());
        b.Table().List()->InsertAt(2, twice);
        twice->CopyFrom(first);
        ASSERT_EQ(b.Table().Count(), static_cast<int>(c.table.size()) + 1) << c.sized;
        ASSERT_EQ(b.Table().Profil(2)->IsSameAs(first), 1) << c.sized;
        BuildBeam(b, 0);
        b.SetDesign(true, true);
        CScriptedMessageBox messages;
        EXPECT_EQ(b.Calculate(), kAllResultKinds) << c.sized;
        EXPECT_EQ(b.ProfilName(0), c.sized);
        EXPECT_NEAR(b.MemberSummary(0).combined, c.combined, 1e-4) << c.sized;
        EXPECT_EQ(Texts(messages), c.messages) << c.sized;
    }
}

TEST_F(TimberBeamModelTest, SpansSizedToTheSameProfileShowOnlyTheChange) {
    // Two equal spans, each with its own geometry, both stepping to the same profile: the
    // geometries then carry the same name, which sizing must not stop to report. The one
    // message says what the sizing changed, span by span.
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
    ASSERT_EQ(b.Calculate(), kAllResultKinds);
    EXPECT_EQ(b.ProfilName(0), b.ProfilName(1));
    EXPECT_NE(b.ProfilName(0), "45x145");
    EXPECT_EQ(Texts(messages),
              std::vector<std::string>{"Tverrsnitt endret: Felt 1: 45x145 -> " + b.ProfilName(0) +
                                       ", Felt 2: 45x145 -> " + b.ProfilName(1)});
}

// What sizing changed is told when the calculation has ended, each section once from the
// profile the user chose to the one it ends on, and on a beam of several spans with the spans
// whose section it is. Spans of 4 m on supports without width under q = 2.04 kN/m (the ultimate
// combination of one load case of class B, f_m,d = 14.769, f_v,d = 1.5385 MPa). One span: the
// midspan moment q L^2 / 8 = 4.08 kNm. Two equal spans: the support moment q L^2 / 8 = 4.08 kNm
// whatever the two sections (M_B = q (L1^3 / I1 + L2^3 / I2) / (8 (L1 / I1 + L2 / I2))), shear
// 5 q L / 8 = 5.1 kN. So 45x145 (1.75) and 45x170 (1.27) step, 45x195 holds (0.97; shear at the
// support 1.5 x 5100 / (0.67 x 45 x 195) / 1.5385 = 0.85) and so does 45x220 (0.76; 0.75).
TEST_F(TimberBeamModelTest, SizingTellsTheSectionsItChangedAndTheirSpans) {
    constexpr int kShared = -1;  // the span takes span 1's section
    const struct {
        const char* what;
        std::vector<int> profiles;  // per span: 0 45x145, 2 45x195, 3 45x220
        std::vector<std::string> sized;
        std::vector<std::string> told;
    } cases[] = {
        {"one span", {0}, {"45x195"}, {"Tverrsnitt endret: 45x145 -> 45x195"}},
        {"two spans, one steps",
         {0, 3},
         {"45x195", "45x220"},
         {"Tverrsnitt endret: Felt 1: 45x145 -> 45x195"}},
        {"two spans on one section",
         {0, kShared},
         {"45x195", "45x195"},
         {"Tverrsnitt endret: Felt 1, 2: 45x145 -> 45x195"}},
        {"two spans that hold", {2, 3}, {"45x195", "45x220"}, {}},
    };
    for (const auto& c : cases) {
        TimberBeamModel b({{0.145, 0.045}, {0.170, 0.045}, {0.195, 0.045}, {0.220, 0.045}});
        const int spans = static_cast<int>(c.profiles.size());
        for (int span = 0; span < spans; ++span) b.AddSpan(4000);
        for (int node = 0; node <= spans; ++node) {
            b.SetSupport(node, Support::Free);
            b.SetSupportWidth(node, 0);
        }
        b.SetTimber(0, kC24, 0, 0);
        const int q = b.AddTimberLoadCase("Q", 2, 2);
        for (int span = 0; span < spans; ++span) {
            if (c.profiles[static_cast<std::size_t>(span)] == kShared)
                b.TimberSpan(span)->SetUniformGeometry(
                    b.TimberSpan(0)->GetSectionGeometry(0.0f, true), 0);
            else
                b.SetSpanProfil(span, c.profiles[static_cast<std::size_t>(span)]);
            b.SetLateralLength(span, 0);
            b.AddUniform(q, span, 2.04);
        }
        b.AddEntry(b.AddCombination("Brudd", 0), q, 1.0f, 0);
        b.AddEntry(b.AddCombination("Karakteristisk", 1), q, 1.0f, 0);
        b.SetDesign(true, true);
        CScriptedMessageBox messages;
        ASSERT_EQ(b.Calculate(), kAllResultKinds) << c.what;
        std::vector<std::string> sized;
        for (int span = 0; span < spans; ++span) sized.push_back(b.ProfilName(span));
        EXPECT_EQ(sized, c.sized) << c.what;
        EXPECT_NEAR(b.MemberSummary(0).combined, 4.08e6 / 285187.5 / kFmd, 1e-3) << c.what;
        EXPECT_EQ(b.Doc().GetCalculationChanges(), c.told) << c.what;
        EXPECT_EQ(Texts(messages), c.told) << c.what;
    }
}

// Every column of the checks of the hand-checked beam, read by name for the ultimate combination
// (index 0). Design strengths, class B, service class 1: f_m,d = 14.769 about Y (k_h 1 for
// h = 220); about Z k_h = (150 / 45)^0.2 = 1.27226, 18.790; f_t,0,d = 0.8 x 14 / 1.3 = 8.6154
// (the smaller k_h, 1); f_c,0,d = 0.8 x 21 / 1.3 = 12.923; E_0,mean / (1 + k_def) = 11000 / 1.6 =
// 6875. No axial force: neither buckling check is made ("****"). Lateral buckling is made (a
// moment compresses the top edge) over L_ef = 0: k_crit 1, lambda_rel,m 0, sigma_m,crit "****",
// M_Rd = 14.769 x 363000e-9 x 1000 = 5.3612 kNm, and 6.33 is the bending ratio 0.7610.
TEST_F(TimberBeamModelTest, EveryCheckColumnByName) {
    TimberBeamModel b({{0.220, 0.045}});
    BuildBeam(b, 0);
    EXPECT_FALSE(b.MemberResult(0, 0).has_value()) << "before the design";
    b.SetDesign(true);
    CScriptedMessageBox messages;
    ASSERT_EQ(b.Calculate(), kAllResultKinds);
    const double u = 4.08e6 / 363000.0 / kFmd;
    const double shear = 1.5 * 4080.0 / (0.67 * 45.0 * 220.0) / kFvd;
    const double U = kUnchecked;
    struct Value {
        const char* name;
        double actual, expected;
    };
    auto expect = [](const std::vector<Value>& values) {
        for (const Value& v : values) {
            if (v.expected == kUnchecked)
                EXPECT_EQ(v.actual, v.expected) << v.name;
            else
                EXPECT_NEAR(v.actual, v.expected, 1e-4 * std::max(1.0, v.expected)) << v.name;
        }
    };

    const std::optional<TimberBeamModel::MemberCheck> m = b.MemberResult(0, 0);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->lateralAxis, 2);
    expect({{"f_m,d Y", m->fmdY, kFmd},
            {"f_m,d Z", m->fmdZ, kFmd * std::pow(150.0 / 45.0, 0.2)},
            {"f_t,0,d", m->ft0d, 0.8 * 14.0 / 1.3},
            {"f_c,0,d", m->fc0d, 0.8 * 21.0 / 1.3},
            {"f_v,d", m->fvd, kFvd},
            {"E_d", m->ed, 11000.0 / 1.6},
            {"lambda Y", m->lambdaY, U},
            {"lambda Z", m->lambdaZ, U},
            {"lambda_rel Y", m->lambdaRelY, U},
            {"lambda_rel Z", m->lambdaRelZ, U},
            {"k Y", m->kY, U},
            {"k Z", m->kZ, U},
            {"k_c Y", m->kcY, U},
            {"k_c Z", m->kcZ, U},
            {"N_Rd Y", m->nRdY, U},
            {"N_Rd Z", m->nRdZ, U},
            {"lambda_rel,m", m->lambdaRelM, 0.0},
            {"k_crit", m->kcrit, 1.0},
            {"sigma_m,crit", m->sigmaMCrit, U},
            {"M_Rd", m->mRd, kFmd * 363000e-9 * 1000.0},
            {"shear", m->shear, shear},
            {"shear with torsion", m->shearTorsion, shear},
            {"buckling Y", m->bucklingY, U},
            {"buckling Z", m->bucklingZ, U},
            {"lateral", m->lateral, u},
            {"6.17", m->combined, u},
            {"6.18", m->combinedOther, 0.7 * u},
            {"governing", m->governing, u}});

    // Midspan: sigma_m = 4.08e6 / 363000 = 11.240 MPa, no shear; k_shape = 1 + 0.15 x 220 / 45.
    const std::optional<TimberBeamModel::SectionCheck> mid =
        b.SectionResult(0, b.StationAt(0, 2000), 0);
    ASSERT_TRUE(mid.has_value());
    expect({{"mid sigma_N", mid->sigmaN, 0.0},
            {"mid sigma_m Y", mid->sigmaMY, 4.08e6 / 363000.0},
            {"mid sigma_m Z", mid->sigmaMZ, 0.0},
            {"mid tau", mid->tauV, 0.0},
            {"mid r_Y", mid->rY, u},
            {"mid k_shape", mid->kShape, 1.0 + 0.15 * 220.0 / 45.0},
            {"mid 6.11", mid->bending, u},
            {"mid 6.12", mid->bendingOther, 0.7 * u},
            {"mid 6.17", mid->combined, u},
            {"mid 6.18", mid->combinedOther, 0.7 * u},
            {"mid buckling Y", mid->bucklingY, U},
            {"mid buckling Z", mid->bucklingZ, U},
            {"mid lateral", mid->lateral, u},
            {"mid shear", mid->shear, 0.0},
            {"mid governing", mid->governing, u}});
    // Support: tau = 1.5 x 4080 / (0.67 x 45 x 220) = 0.9227 MPa, 0.5997; no moment.
    const std::optional<TimberBeamModel::SectionCheck> end = b.SectionResult(0, 0, 0);
    ASSERT_TRUE(end.has_value());
    expect({{"support tau", end->tauV, 1.5 * 4080.0 / (0.67 * 45.0 * 220.0)},
            {"support tau horizontal", end->tauH, 0.0},
            {"support r_v", end->rShearV, shear},
            {"support torsion", end->rTorsion, 0.0},
            {"support shear", end->shear, shear},
            {"support shear with torsion", end->shearTorsion, shear},
            {"support governing", end->governing, shear}});

    // The summaries: the new columns over the ultimate combination.
    const TimberBeamModel::Utilisations member = b.MemberSummary(0);
    expect({{"member shear only", member.shearOnly, shear},
            {"member buckling Y", member.bucklingY, U},
            {"member buckling Z", member.bucklingZ, U},
            {"member governing", member.governing, u}});
    const TimberBeamModel::Utilisations support = b.SectionSummary(0, 0);
    expect({{"support summary shear only", support.shearOnly, shear},
            {"support summary governing", support.governing, shear}});
    // The characteristic combination has no section check.
    EXPECT_FALSE(b.SectionResult(0, 0, 1).has_value());
}

// Leff/L and zg of the ultimate combination over Llt = 4000 mm: L_ef = Leff/L x 4000, + 4 zg on
// the compression edge (zg > 0), - |zg| on the tension edge; sigma_m,crit = 0.78 x 45^2 x 7400 /
// (220 L_ef), lambda_rel,m = sqrt(24 / sigma_m,crit), k_crit = 1.56 - 0.75 lambda_rel,m (6.34);
// 6.33 = 0.7610 / k_crit. L_ef 4000: k_crit 0.5518, 1.379; 2000: 0.8471, 0.8984; 2200: 0.8123,
// 0.9368; 1950: 0.8561, 0.8889. Without a length the effective length is 0 (k_crit 1).
TEST_F(TimberBeamModelTest, LateralFactorsPerCombination) {
    const double u = 4.08e6 / 363000.0 / kFmd;
    auto kcritOf = [](double lef) {
        const double lambda = std::sqrt(24.0 / (0.78 * 45.0 * 45.0 * 7400.0 / (220.0 * lef)));
        return lambda <= 0.75 ? 1.0 : 1.56 - 0.75 * lambda;
    };
    const struct {
        double length, lef, zg, effective;
    } cases[] = {{4000, 1.0, 0, 4000},
                 {4000, 0.5, 0, 2000},
                 {4000, 0.5, 50, 2200},
                 {4000, 0.5, -50, 1950},
                 {0, 1.0, 0, 0}};
    for (const auto& c : cases) {
        TimberBeamModel b({{0.220, 0.045}});
        BuildBeam(b, 0);
        b.SetLateralLength(0, c.length);
        ASSERT_TRUE(b.SetLateralFactors(0, 0, c.lef, c.zg));
        b.SetDesign(true);
        CScriptedMessageBox messages;
        ASSERT_EQ(b.Calculate(), kAllResultKinds);
        const double kcrit = c.effective > 0.0 ? kcritOf(c.effective) : 1.0;
        const std::optional<TimberBeamModel::MemberCheck> m = b.MemberResult(0, 0);
        ASSERT_TRUE(m.has_value());
        EXPECT_NEAR(m->kcrit, kcrit, 1e-5) << c.effective;
        EXPECT_NEAR(m->lateral, u / kcrit, 1e-4) << c.effective;
        if (c.effective > 0.0)
            EXPECT_NEAR(m->sigmaMCrit, 0.78 * 45.0 * 45.0 * 7400.0 / (220.0 * c.effective), 1e-3);
        else
            EXPECT_EQ(m->sigmaMCrit, kUnchecked);
    }
    // Values outside the limits (Leff/L 0.2 to 2.0, zg -1000 to 1000) are refused.
    TimberBeamModel b({{0.220, 0.045}});
    BuildBeam(b, 0);
    EXPECT_FALSE(b.SetLateralFactors(0, 0, 0.1, 0));
    EXPECT_FALSE(b.SetLateralFactors(0, 0, 1.0, 2000));
    EXPECT_FALSE(b.SetLateralFactors(1, 0, 1.0, 0)) << "no such span";
}

// The script of the header, as written: g = 0.4 kN/m, 1.35 g, class P (k_mod 0.6): M = 0.54 x 4^2
// / 8 = 1.08 kNm, sigma_m = 1.08e6 / 363000 = 2.9752 MPa, f_m,d = 0.6 x 24 / 1.3 = 11.077 MPa,
// r = 0.26860; L_ef = 0.5 x 4000 + 4 x 50 = 2200 mm: k_crit 0.8123 (see above), 6.33 = 0.3307;
// V = 1.08 kN: tau = 1.5 x 1080 / (0.67 x 45 x 220) = 0.24423 MPa, f_v,d = 0.6 x 2.5 / 1.3 =
// 1.1538 MPa, 0.2117.
TEST_F(TimberBeamModelTest, HeaderScript) {
    // clang-format off
    TimberBeamModel b({{0.195, 0.045}, {0.220, 0.045}}); b.AddSpan(4000); b.SetSpanProfil(0, 1);
    b.SetTimber(0, 5, 0, 0); int g = b.AddTimberLoadCase("G", 1, 0); b.AddUniform(g, 0, 0.4);
    int c = b.AddCombination("ULS", 0); b.AddEntry(c, g, 1.35f, 0); b.SetLateralLength(0, 4000);
    b.SetLateralFactors(0, c, 0.5, 50); b.SetDesign(true); int bits = b.Calculate();  // no SLS
    double u = b.MemberResult(0, c)->governing, v = b.SectionResult(0, 0, c)->shear;
    // clang-format on
    // Statics and design; no deflections without a serviceability combination.
    EXPECT_EQ(bits, kResultStatics | kResultDesign);
    const double lambda = std::sqrt(24.0 / (0.78 * 45.0 * 45.0 * 7400.0 / (220.0 * 2200.0)));
    EXPECT_NEAR(u, 1.08e6 / 363000.0 / (0.6 * 24.0 / 1.3) / (1.56 - 0.75 * lambda), 1e-4);
    EXPECT_NEAR(v, 1.5 * 1080.0 / (0.67 * 45.0 * 220.0) / (0.6 * 2.5 / 1.3), 1e-4);
}

// A calculation stopped after a few value writes leaves nothing behind (the sanitizer's leak check
// sees every record made on the way) and a later calculation runs through.
TEST_F(TimberBeamModelTest, ACalculationStoppedEarlyLeavesNothingBehind) {
    struct StopAfter : CVxCalculationProgress {
        explicit StopAfter(int writes) : left(writes) {}
        void PumpOneMessage() override {
            if (--left == 0) CalculationCancelled = true;
        }
        int left;
    };
    for (int writes : {1, 2, 3, 5, 10, 30, 100, 300}) {
        TimberBeamModel b({{0.220, 0.045}});
        BuildBeam(b, 0);
        b.SetDesign(true);
        StopAfter stop(writes);
        SetCalculationProgress(&stop);
        const int bits = b.Calculate();
        SetCalculationProgress(nullptr);
        EXPECT_EQ(bits & 8, 0) << writes;
        EXPECT_EQ(b.Calculate(), kAllResultKinds) << writes;
    }
}

// The progress dialog's Cancel as the calculation sees it: the flag set while a message is
// pumped, here at the given cancel check. Counts the checks, also those after the Cancel.
struct CancelAt : CVxCalculationProgress {
    explicit CancelAt(long check) : at(check) {}
    void PumpOneMessage() override {
        if (++checks == at) CalculationCancelled = true;
    }
    long at;
    long checks = 0;
};

// A Cancel anywhere in a design (statics, deflections, checks, sizing) stops it at the check that
// sees it: nothing is valid, the run record is as it was before, and the next design runs
// through to the same sections.
TEST_F(TimberBeamModelTest, ACancelAnywhereStopsTheDesignAndLeavesTheDocumentAsItWas) {
    auto build = [](TimberBeamModel& b) {
        BuildBeam(b, 0);
        b.AddSpan(3000);
        b.SetSpanProfil(1, 0);
        b.AddPoint(0, 0, 1500, 2.0);
        b.SetDesign(true, true);
    };
    long whole = 0;
    std::string sized;
    {
        TimberBeamModel b({{0.145, 0.045}, {0.195, 0.045}, {0.245, 0.045}});
        build(b);
        CancelAt never(-1);
        SetCalculationProgress(&never);
        EXPECT_EQ(b.Calculate(), kAllResultKinds);
        SetCalculationProgress(nullptr);
        whole = never.checks;
        sized = b.ProfilName(0) + " " + b.ProfilName(1);
    }
    ASSERT_GT(whole, 1000);
    for (const double share : {0.001, 0.1, 0.3, 0.5, 0.7, 0.9, 0.999}) {
        const long at = std::max(1L, static_cast<long>(share * static_cast<double>(whole)));
        TimberBeamModel b({{0.145, 0.045}, {0.195, 0.045}, {0.245, 0.045}});
        build(b);
        const auto before = document_reopen::RunRecordBytes(b.Doc());
        CancelAt cancel(at);
        SetCalculationProgress(&cancel);
        const int bits = b.Calculate();
        SetCalculationProgress(nullptr);
        EXPECT_EQ(bits, 0) << share;
        EXPECT_EQ(cancel.checks, at) << share << ": the check that saw the Cancel was the last";
        EXPECT_EQ(document_reopen::RunRecordBytes(b.Doc()), before) << share;
        EXPECT_EQ(b.Calculate(), kAllResultKinds) << share;
        EXPECT_EQ(b.ProfilName(0) + " " + b.ProfilName(1), sized) << share;
    }
}

// A beam whose stations could pass the cap is refused as other unsound input is: with its message,
// before the undo history is cleared, so that Undo takes the last edit back.
TEST_F(TimberBeamModelTest, ABeamOverTheStationCapIsRefusedAndKeepsTheUndoHistory) {
    TimberBeamModel b({{0.220, 0.045}});
    BuildBeam(b, 0);
    b.SetDesign(true);
    const int q = 1;
    const int loads = static_cast<int>((CStatBjelkVxRec::kMaxStations - 21) / 2 + 1);
    CVxUndoList& undo = b.Doc().GetUndoList();
    ASSERT_TRUE(undo.BeginAction(27446));
    for (int i = 0; i < loads; ++i) b.AddPoint(q, 0, 2000, 1.0);
    undo.EndAction();
    ASSERT_EQ(undo.GetUndoCount(), 1);
    ASSERT_GT(b.TimberRun()->StationsAtMost(), CStatBjelkVxRec::kMaxStations);
    CScriptedMessageBox box;
    EXPECT_EQ(b.Calculate(), 0);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(1821));
    EXPECT_TRUE(b.Stations(0, 0).empty()) << "nothing was built";
    EXPECT_EQ(undo.GetUndoCount(), 1);
    ASSERT_TRUE(undo.Undo());
    EXPECT_LE(b.TimberRun()->StationsAtMost(), CStatBjelkVxRec::kMaxStations);
    EXPECT_EQ(b.Calculate(), kAllResultKinds);
}

// ---- the file ----

std::shared_ptr<CPxtDocument> NewTimberBeamDocument() {
    auto model =
        std::make_shared<TimberBeamModel>(std::vector<std::pair<double, double>>{{0.220, 0.045}});
    return std::shared_ptr<CPxtDocument>(model, &model->Document());
}

// Load cases changed their layout in 617: the old beam has none.
TEST_F(TimberBeamModelTest, AFileOfAnOlderVersionSavesAndReopens) {
    TimberBeamModel b({{0.220, 0.045}});
    b.AddSpan(4000);
    b.SetTimber(0, kC24, 0, 0);
    b.SetSpanProfil(0, 0);
    document_reopen::ExpectOldFileSavesAndReopens(b.Document(), NewTimberBeamDocument,
                                                  document_reopen::MakeBeamVersion616, Root(),
                                                  "timber beam");
}

// Both models of a new beamcalc document, as File New makes them.
TEST_F(TimberBeamModelTest, ANewDocumentOfEitherModelSavesAndReopens) {
    for (int type : {kProgramStatics, kProgramTimber}) {
        auto makeNew = [type] {
            auto doc = std::make_shared<CVxDidArevezDoc>();
            doc->newModel = {type, 1, ""};
            return doc->OnNewDocument() ? doc : nullptr;
        };
        auto make = [] { return std::make_shared<CVxDidArevezDoc>(); };
        document_reopen::ExpectNewDocumentReopens(makeNew, make, Root(),
                                                  "model " + std::to_string(type));
    }
}

// The timber material's gamma_M and gamma factor lie within 0.1 to 100 and the span's
// lateral-torsional length is never below 0, whatever the user's own (narrower) limits; the
// load-duration factor k_def has no declared limits.
TEST_F(TimberBeamModelTest, NumbersReadFromAFileAreCheckedAgainstTheirDeclaredLimits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto filled = [] {
        auto model = std::make_shared<TimberBeamModel>(
            std::vector<std::pair<double, double>>{{0.220, 0.045}});
        model->AddSpan(4000);
        model->SetTimber(0, kC24, 0, 0);
        model->SetSpanProfil(0, 0);
        return std::shared_ptr<CPxtDocument>(model, &model->Document());
    };
    auto run = [](CPxtDocument& doc) { return AsDidArevezVxRec(doc.GetRunRecord()); };
    using document_reopen::ExpectStoredNumbersCheckedOnOpen;
    ExpectStoredNumbersCheckedOnOpen(
        filled, NewTimberBeamDocument,
        [&](CPxtDocument& doc) -> CVxRecord* { return run(doc)->GetMaterial(); },
        {{"gamma_M 0.1", TREMAT_GAMMA_M, 0.1, true},
         {"gamma_M 100", TREMAT_GAMMA_M, 100.0, true},
         {"gamma_M 2 (beyond the user's 1.5)", TREMAT_GAMMA_M, 2.0, true},
         {"gamma_M 0.09", TREMAT_GAMMA_M, 0.09, false},
         {"gamma_M 100.5", TREMAT_GAMMA_M, 100.5, false},
         {"gamma_M NaN", TREMAT_GAMMA_M, nan, false},
         {"gamma factor 0", TREMAT_GAMMA_FACTOR, 0.0, false},
         {"gamma factor 1", TREMAT_GAMMA_FACTOR, 1.0, true}},
        Root(), "material");
    ExpectStoredNumbersCheckedOnOpen(
        filled, NewTimberBeamDocument,
        [&](CPxtDocument& doc) { return run(doc)->Members()->GetAt(0); },
        {{"L_lt 0", TRESTAV_LENGTH_LT, 0.0, true},
         {"L_lt 250000 (beyond the user's 100 m)", TRESTAV_LENGTH_LT, 250000.0, true},
         {"L_lt -1", TRESTAV_LENGTH_LT, -1.0, false},
         {"L_lt minus infinity", TRESTAV_LENGTH_LT, -std::numeric_limits<float>::infinity(),
          false}},
        Root(), "span");
}

TEST_F(TimberBeamModelTest, ADesignedBeamReopensWithItsResults) {
    TimberBeamModel b({{0.220, 0.045}});
    BuildBeam(b, 0);
    b.SetDesign(true);
    ASSERT_EQ(b.Calculate(), kAllResultKinds);
    document_reopen::ExpectReopensWithItsResults(b.Document(), NewTimberBeamDocument, Root(),
                                                 "timber beam");
}

// Records of a designed beam's file written as records of classes their lists cannot hold: the
// forces of a span as support forces and back, a span as a support node, a load case as a
// combination. Each file is refused as damaged; nothing of it is kept.
TEST_F(TimberBeamModelTest, ARecordOfAClassItsListCannotHoldIsRefused) {
    auto designed = [] {
        auto model = std::make_shared<TimberBeamModel>(
            std::vector<std::pair<double, double>>{{0.195, 0.045}, {0.220, 0.045}, {0.245, 0.070}});
        fuzz::BuildBeam(*model);
        EXPECT_NE(model->Calculate(), 0);
        return std::shared_ptr<CPxtDocument>(model, &model->Document());
    };
    document_reopen::ExpectClassSwapsRefused(
        designed, NewTimberBeamDocument,
        {{"span forces as support forces", "CFeltKreftKBRec", "COpplKKreftKBRec"},
         {"support forces as span forces", "COpplKKreftKBRec", "CFeltKreftKBRec"},
         {"span as support node", "CDidArevezStavElem", "CKnuteOpplKBElem"},
         {"load case as combination", "CLastKBRec", "CKombRodOvoviRec", false},
         {"report font as blank line", "CSkriftRecord", "CBlankeRecord"}},
        Root(), "timber beam");
}

}  // namespace
