// The member check: lengths kept in step, the stability values at their limits, checks not made,
// failures that must not write NaN, the slenderness and capacity warnings, the result records
// that follow their inputs, and the general form. Section 45 x 195 C24 as in the section tests
// (f_m,k 24, f_c,0,k 21, E_0,05 7400 MPa, gamma_M 1.3, service class 1).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/StaticsRun.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMatEuroRec.h"
#include "timber/tests/timber_check_model.h"

namespace {

int CountShown(const CScriptedMessageBox& box, unsigned id) {
    int n = 0;
    for (const auto& call : box.Calls())
        if (call.text == LoadString(id)) ++n;
    return n;
}

unsigned IconOf(const CScriptedMessageBox& box, unsigned id) {
    for (const auto& call : box.Calls())
        if (call.text == LoadString(id)) return call.type & 0xF0;
    return 0;
}

// Every float column of a record is a number (no NaN, no infinity but the largest float).
void ExpectNoNaN(CVxRecord* r, int last) {
    for (int c = 1; c <= last; ++c) {
        if (r->GetColumnType(c) != 4) continue;
        EXPECT_TRUE(std::isfinite(r->GetFloat(c))) << "column " << c;
    }
}

TEST_F(TimberTest, BucklingLengthsFollowTheMemberLength) {
    CheckModel m({{0.195, 0.045}}, 4000.0f);
    m.member->ChangeFloat(1.0f, VXC_AFTER, nullptr, STAV_FACTOR1);
    m.member->ChangeFloat(0.5f, VXC_AFTER, nullptr, STAV_FACTOR1 + 1);
    m.member->ChangeFloat(1.0f, VXC_AFTER, nullptr, STAV_FACTOR1 + 2);
    m.member->ChangeFloat(5000.0f, VXC_AFTER, nullptr, STAV_LENGTH);
    // Column 11 = L x factor 4, 12 = L x factor 3, 13 = L x factor 5.
    EXPECT_FLOAT_EQ(m.member->GetFloat(TRESTAV_LENGTH2), 5000.0f);
    EXPECT_FLOAT_EQ(m.member->GetFloat(TRESTAV_LENGTH3), 2500.0f);
    EXPECT_FLOAT_EQ(m.member->GetFloat(TRESTAV_LENGTH_LT), 5000.0f);
    // And back: a length of 1000 mm about axis 3 is the factor 1000 / 5000.
    m.member->ChangeFloat(1000.0f, VXC_AFTER, nullptr, TRESTAV_LENGTH3);
    EXPECT_FLOAT_EQ(m.member->GetFloat(STAV_FACTOR1 + 1), 0.2f);
    m.member->ChangeFloat(3500.0f, VXC_AFTER, nullptr, TRESTAV_LENGTH_LT);
    EXPECT_FLOAT_EQ(m.member->GetFloat(STAV_FACTOR1 + 2), 0.7f);
}

// A write of the length the member holds is no new length: the buckling lengths stay as they
// are, also one typed while the member had no length (which could set no factor), and one whose
// factor is no exact float (3000 / 7000). A new length then sets each to L x its factor.
TEST_F(TimberTest, AWriteOfTheLengthItHoldsKeepsTheBucklingLengths) {
    // As a field or a cell writes what the user typed: checked before and after the store.
    constexpr std::uint32_t kTyped = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;
    const struct {
        float length;     // the member's length, mm
        float lateral;    // Llt typed, mm
        float factor;     // the factor Llt / L it leaves (1 where L is 0: no factor is set)
        float newLength;  // written after the same length
    } cases[] = {
        {0.0f, 1.0f, 1.0f, 4000.0f},
        {7000.0f, 3000.0f, 3000.0f / 7000.0f, 3500.0f},
        {4000.0f, 4000.0f, 1.0f, 5000.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        CheckModel m({{0.195, 0.045}}, 4000.0f);
        for (int f = 0; f < 3; ++f)
            m.member->ChangeFloat(1.0f, VXC_AFTER, nullptr, STAV_FACTOR1 + f);
        m.member->ChangeFloat(c.length, kTyped, nullptr, STAV_LENGTH);
        m.member->ChangeFloat(c.lateral, kTyped, nullptr, TRESTAV_LENGTH_LT);
        ASSERT_EQ(m.member->GetFloat(TRESTAV_LENGTH_LT), c.lateral);
        EXPECT_FLOAT_EQ(m.member->GetFloat(STAV_FACTOR1 + 2), c.factor);
        const float length2 = m.member->GetFloat(TRESTAV_LENGTH2);
        const float length3 = m.member->GetFloat(TRESTAV_LENGTH3);
        m.member->ChangeFloat(c.length, kTyped, nullptr, STAV_LENGTH);
        EXPECT_EQ(m.member->GetFloat(TRESTAV_LENGTH_LT), c.lateral);
        EXPECT_EQ(m.member->GetFloat(TRESTAV_LENGTH2), length2);
        EXPECT_EQ(m.member->GetFloat(TRESTAV_LENGTH3), length3);
        // A new length: each buckling length is L x its factor (1 for L2 and L3).
        m.member->ChangeFloat(c.newLength, kTyped, nullptr, STAV_LENGTH);
        EXPECT_FLOAT_EQ(m.member->GetFloat(TRESTAV_LENGTH_LT), c.newLength * c.factor);
        EXPECT_FLOAT_EQ(m.member->GetFloat(TRESTAV_LENGTH2), c.newLength);
        EXPECT_FLOAT_EQ(m.member->GetFloat(TRESTAV_LENGTH3), c.newLength);
    }
}

// k_crit over lambda_rel,m (EN 1995-1-1 6.34), reached through the effective length:
// sigma_m,crit = 0.78 x 45^2 x 7400 / (195 l_ef) = 59940 / l_ef, lambda_rel,m = sqrt(24 /
// sigma_m,crit). l_ef 2497.5 mm gives sigma 24, lambda 1.0, k_crit 1.56 - 0.75 = 0.81;
// 4900 mm gives lambda sqrt(1.962) = 1.400701 and 1 / 1.962 = 0.509684; 9990 mm gives lambda 2.0
// and 0.25; 1404.84 mm gives lambda 0.75 and 1.0.
TEST_F(TimberTest, KcritAtItsLimits) {
    const struct {
        float lef;
        double lambda, kcrit;
    } cases[] = {{2497.5f, 1.0, 0.81},
                 {4900.0f, 1.400701, 0.509684},
                 {9990.0f, 2.0, 0.25},
                 {1404.84f, 0.75, 1.0}};
    for (const auto& c : cases) {
        CheckModel m;
        m.SetChecks(false, false, true, 0, 0, c.lef);
        CTreKapStavRec* input = m.AddCase(2, {0, 0, 1.0f, 0, 0, 0});
        ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);
        EXPECT_NEAR(m.Result(input)->GetFloat(STAVRES_LAMBDA_M), c.lambda, 2e-5) << c.lef;
        EXPECT_NEAR(m.Result(input)->GetFloat(STAVRES_KCRIT), c.kcrit, 2e-5) << c.lef;
    }
    EXPECT_DOUBLE_EQ(CTreProfil::KcritOf(1.0), 0.81);
    EXPECT_DOUBLE_EQ(CTreProfil::KcritOf(1.4), 1.0 / 1.96);
    EXPECT_DOUBLE_EQ(CTreProfil::KcritOf(2.0), 0.25);
    EXPECT_DOUBLE_EQ(CTreProfil::KcritOf(0.75), 1.0);
}

// lambda_rel = L / i / pi x sqrt(21 / 7400) about axis 2 (i = 195 / sqrt(12) = 56.2917 mm):
// 990 mm gives lambda 17.5870, lambda_rel 0.298219, stocky: k_c 1 and k not computed; 1000 mm
// gives lambda 17.7646, lambda_rel 0.301231, k = 0.5 (1 + 0.2 x 0.001231 + 0.090740) = 0.545493,
// k_c = 1 / (0.545493 + sqrt(0.297563 - 0.090740)) = 0.999729.
TEST_F(TimberTest, StockyMemberDoesNotBuckle) {
    const struct {
        float length;
        double kc, k;
    } cases[] = {{990.0f, 1.0, kUnchecked}, {1000.0f, 0.999729, 0.545493}};
    for (const auto& c : cases) {
        CheckModel m;
        m.SetChecks(false, true, false, 0, c.length, 0);
        CTreKapStavRec* input = m.AddCase(2, {-10.0f, 0, 0, 0, 0, 0});
        ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);
        EXPECT_NEAR(m.Result(input)->GetFloat(STAVRES_KC2), c.kc, 2e-6) << c.length;
        if (c.k == kUnchecked)
            EXPECT_EQ(m.Result(input)->FormatValue(STAVRES_K2), "****");
        else
            EXPECT_NEAR(m.Result(input)->GetFloat(STAVRES_K2), c.k, 2e-6);
    }
}

// Without compression anywhere neither flexural buckling check is made: their columns show
// "****", not 0 and 1.0; with a serviceability combination nothing is checked at all.
TEST_F(TimberTest, ChecksNotMadeShowStars) {
    CheckModel m;
    m.SetChecks(true, true, false, 3000, 3000, 0);
    CVxRecord* uls = m.AddCombination(0);
    CVxRecord* sls = m.AddCombination(1);
    CTreKapStavRec* input = m.AddCase(2, {5.0f, 0, 2.0f, 0, 0, 0}, 1, 0, uls);
    CTreKapStavRec* service = m.AddCase(2, {-500.0f, 0, 0, 0, 0, 0}, 1, 0, sls);
    ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);
    CTreKapStavResult* r = m.Result(input);
    for (int c : {STAVRES_KC2, STAVRES_KC3, STAVRES_LAMBDA2, STAVRES_LAMBDA3, STAVRES_RATIO2,
                  STAVRES_RATIO3, STAVRES_LAMBDA_REL2, STAVRES_LAMBDA_REL3, STAVRES_K2, STAVRES_K3,
                  STAVRES_NRD2, STAVRES_NRD3, STAVRES_BUCKLING2, STAVRES_BUCKLING3, STAVRES_KCRIT,
                  STAVRES_LAMBDA_M, STAVRES_SIGMA_CRIT, STAVRES_MRD, STAVRES_LATERAL})
        EXPECT_EQ(r->FormatValue(c), "****") << c;
    EXPECT_EQ(m.SectionResult(input)->FormatValue(TVERRRES_BUCKLING3), "****");
    // The serviceability case is not checked: its result keeps its defaults.
    EXPECT_EQ(m.Result(service)->GetFloat(STAVRES_FC0D), 0.0f);
    EXPECT_EQ(m.member->AllHold(), 1);
    // Only the ultimate case's section result has stresses: sigma_N = 5 / 0.008775 / 1000.
    EXPECT_NEAR(m.SectionResult(input)->GetFloat(TVERRRES_SIGMA_N), 0.569801, 1e-5);
    EXPECT_EQ(m.SectionResult(service)->GetFloat(TVERRRES_SIGMA_N), 0.0f);
}

// Selector -1 checks the case of one combination only: M_2 = 2 gives r_2 = 0.474834.
TEST_F(TimberTest, CheckOfOneCombination) {
    CheckModel m;
    m.SetChecks(false, false, false);
    CVxRecord* first = m.AddCombination(0);
    CVxRecord* second = m.AddCombination(0);
    CTreKapStavRec* a = m.AddCase(2, {0, 0, 1.0f, 0, 0, 0}, 1, 0, first);
    CTreKapStavRec* b = m.AddCase(2, {0, 0, 2.0f, 0, 0, 0}, 1, 0, second);
    EXPECT_EQ(m.member->FindKapStavRec(second), b);
    EXPECT_EQ(m.member->FindKapStavResult(second), m.Result(b));
    EXPECT_EQ(m.member->FindKapStavRec(nullptr), nullptr);
    ASSERT_EQ(m.member->CheckMember(second, -1), 1);
    EXPECT_NEAR(m.Result(b)->GetUtilisation(), 0.474834, 1e-5);
    EXPECT_EQ(m.Result(a)->GetFloat(STAVRES_FMD2), 0.0f);
    EXPECT_EQ(m.SectionResult(a)->GetFloat(TVERRRES_SIGMA_M2), 0.0f);
}

// An effective length of 0 or less (no length, factor 0, or the load this far on the tension
// edge) leaves lateral buckling not governing: k_crit 1, lambda_rel,m 0, no NaN or infinity.
// M_2 = 2: r_2 = 0.474834, so 6.33 gives r_2 / 1.
TEST_F(TimberTest, NoEffectiveLengthMeansNoLateralBuckling) {
    const struct {
        float lengthLt, factor, z;
    } cases[] = {{0.0f, 1.0f, 0.0f}, {4000.0f, 0.0f, 0.0f}, {1000.0f, 0.5f, -600.0f}};
    for (const auto& c : cases) {
        CheckModel m;
        m.SetChecks(false, false, true, 0, 0, c.lengthLt);
        CTreKapStavRec* input = m.AddCase(2, {0, 0, 2.0f, 0, 0, 0}, c.factor, c.z);
        ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);
        CTreKapStavResult* r = m.Result(input);
        EXPECT_EQ(r->GetFloat(STAVRES_KCRIT), 1.0f);
        EXPECT_EQ(r->GetFloat(STAVRES_LAMBDA_M), 0.0f);
        EXPECT_EQ(r->GetInt(STAVRES_LT_AXIS), 2);
        EXPECT_NEAR(r->GetFloat(STAVRES_LATERAL), 0.474834, 1e-5);
        // M_Rd = f_m,d W x 1000 = 14.76923 x 2.851875e-4 x 1000 = 4.212 kNm.
        EXPECT_NEAR(r->GetFloat(STAVRES_MRD), 4.21200, 1e-4);
        ExpectNoNaN(r, STAVRES_AXIAL_KM2);
    }
}

// A section the profile cannot compute (a 0 x 0 profile) fails the member check; nothing is
// checked and no NaN is written. A material without strengths fails the case the same way.
TEST_F(TimberTest, SectionsThatCannotBeCheckedFailCleanly) {
    {
        CheckModel m({{0.0, 0.0}});
        m.SetChecks(true, true, true, 3000, 3000, 3000);
        CTreKapStavRec* input = m.AddCase(2, {-10.0f, 1.0f, 2.0f, 3.0f, 4.0f, 0.1f});
        EXPECT_EQ(m.member->CheckMember(nullptr, 0), 0);
        EXPECT_EQ(m.member->AllHold(), 0);
        ExpectNoNaN(m.Result(input), STAVRES_AXIAL_KM2);
        ExpectNoNaN(m.SectionResult(input), TVERRRES_AXIAL_KM2);
    }
    {
        CheckModel m;
        m.material->SetFloat(0.0f, TREMAT_FVK);
        CTreKapStavRec* input = m.AddCase(2, {-10.0f, 1.0f, 2.0f, 3.0f, 4.0f, 0.1f});
        EXPECT_EQ(m.member->CheckMember(nullptr, 0), 0);
        EXPECT_EQ(m.member->AllHold(), 0);
        ExpectNoNaN(m.Result(input), STAVRES_AXIAL_KM2);
        ExpectNoNaN(m.SectionResult(input), TVERRRES_AXIAL_KM2);
    }
}

// The EN member has no slenderness limit: a lambda of 230.9 (3000 mm about axis 3) is checked,
// and 22417 is shown once, as information. The general form ends the case with 22417 as an error.
TEST_F(TimberTest, SlendernessAbove200) {
    {
        CheckModel m;
        m.SetChecks(true, false, false, 3000, 0, 0);
        CTreKapStavRec* input = m.AddCase(2, {-1.0f, 0, 0, 0, 0, 0});
        EXPECT_EQ(m.member->CheckMember(nullptr, 0), 1);
        EXPECT_EQ(m.member->CheckMember(nullptr, 0), 1);
        EXPECT_NEAR(m.Result(input)->GetFloat(STAVRES_KC3), 0.062088, 1e-6);
        EXPECT_EQ(CountShown(box, 22417), 1);
        EXPECT_EQ(IconOf(box, 22417), static_cast<unsigned>(MB_ICONINFORMATION));
    }
    CScriptedMessageBox general;
    {
        CheckModel m({{0.195, 0.045}}, 3000.0f, true);
        m.SetChecks(true, false, false, 3000, 0, 0);
        m.AddCase(2, {-1.0f, 0, 0, 0, 0, 0});
        EXPECT_EQ(m.member->CheckMember(nullptr, 0), 0);
        EXPECT_EQ(CountShown(general, 22417), 1);
        EXPECT_EQ(IconOf(general, 22417), static_cast<unsigned>(MB_ICONSTOP));
    }
}

// A case that does not hold tells the user once (22413), outside dimensioning only.
TEST_F(TimberTest, CapacityExceededWarnsOnce) {
    CheckModel m;
    m.SetChecks(false, false, false);
    // M_2 = 5: 5 / 2.851875e-4 / 1000 / 14.76923 = 1.187 > 1.
    m.AddCase(2, {0, 0, 5.0f, 0, 0, 0});
    EXPECT_EQ(m.member->CheckMember(nullptr, 0), 1);
    EXPECT_EQ(m.member->AllHold(), 0);
    EXPECT_EQ(m.member->CheckMember(nullptr, 0), 1);
    EXPECT_EQ(CountShown(box, 22413), 1);
}

// The general form: pure bending M_2 = 3 (r_2 = 0.712251, no lateral buckling): tension 0,
// bending with relief r_2 - 0 = 0.712251, compression with bending r_2 / 1 + 0 = 0.712251;
// utilisation max(0, 0.8333333 x 0.712251, 0.712251, 0) = 0.712251. The case of an ultimate
// combination without compression makes no buckling check.
TEST_F(TimberTest, GeneralFormOfTheChecks) {
    CheckModel m({{0.195, 0.045}}, 3000.0f, true);
    m.SetChecks(true, true, false, 3000, 3000, 0);
    CTreKapStavRec* input = m.AddCase(2, {0, 0, 3.0f, 0, 0, 0}, 1, 0, m.AddCombination(0));
    ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);
    CTreKapStavResult* r = m.Result(input);
    EXPECT_EQ(r->GetFloat(STAVRES_TENSION), 0.0f);
    EXPECT_NEAR(r->GetFloat(STAVRES_RELIEF), 0.712251, 1e-5);
    EXPECT_NEAR(r->GetFloat(STAVRES_COMBINED), 0.712251, 1e-5);
    EXPECT_NEAR(r->GetUtilisation(), 0.712251, 1e-5);
    EXPECT_EQ(r->FormatValue(STAVRES_KC2), "****");
}

// A new check input gets its result, linked both ways; removing the input removes it. Opening a
// saved project adds none.
TEST_F(TimberTest, ResultsFollowTheirInputs) {
    CheckModel m;
    CTreKapStavRec* a = m.AddCase(2, {0, 0, 1.0f, 0, 0, 0});
    CTreKapStavRec* b = m.AddCase(2, {0, 0, 2.0f, 0, 0, 0});
    CVxRecordList* results = m.member->GetList(kListMemberCheckResults);
    ASSERT_EQ(results->GetCount(), 2);
    EXPECT_EQ(a->GetResult(), results->GetAt(0));
    EXPECT_EQ(results->GetAt(1)->GetLink(STAVRES_INPUT), b);
    CVxRecordList* sectionResults = m.Section()->GetList(kListSectionCheckResults);
    ASSERT_EQ(sectionResults->GetCount(), 2);
    EXPECT_EQ(sectionResults->GetAt(0)->GetLink(TVERRRES_INPUT),
              m.Section()->FindInputOfMemberInput(a));

    ASSERT_TRUE(m.SaveAndReopen("results.vxq"));
    EXPECT_EQ(m.member->GetList(kListMemberCheckInputs)->GetCount(), 2);
    EXPECT_EQ(m.member->GetList(kListMemberCheckResults)->GetCount(), 2);
    EXPECT_EQ(m.Section()->GetList(kListSectionCheckResults)->GetCount(), 2);
    auto* reopened =
        static_cast<CTreKapStavRec*>(m.member->GetList(kListMemberCheckInputs)->GetAt(1));
    EXPECT_EQ(reopened->GetResult(), m.member->GetList(kListMemberCheckResults)->GetAt(1));
    EXPECT_EQ(m.Section()->FindInputOfMemberInput(reopened)->GetFloat(KAPTVERR_M2), 2.0f);
    // The reopened member checks as before: r_2 of M_2 = 2 is 0.474834.
    ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1);
    EXPECT_NEAR(m.Result(reopened)->GetFloat(STAVRES_AXIAL_KM3), 0.474834, 1e-5);

    m.doc.GetUndoList().BeginAction(27440);
    m.member->GetList(kListMemberCheckInputs)->RemoveAtIndex(0, 0, nullptr);
    m.Section()->GetList(kListSectionChecks)->RemoveAtIndex(0, 0, nullptr);
    m.doc.GetUndoList().EndAction();
    EXPECT_EQ(m.member->GetList(kListMemberCheckResults)->GetCount(), 1);
    EXPECT_EQ(m.Section()->GetList(kListSectionCheckResults)->GetCount(), 1);
    EXPECT_EQ(m.member->GetList(kListMemberCheckResults)->GetAt(0)->GetLink(STAVRES_INPUT),
              reopened);

    // Undo brings input and result back together, without a further result.
    ASSERT_TRUE(m.doc.GetUndoList().Undo());
    CVxRecordList* inputs = m.member->GetList(kListMemberCheckInputs);
    CVxRecordList* memberResults = m.member->GetList(kListMemberCheckResults);
    ASSERT_EQ(inputs->GetCount(), 2);
    ASSERT_EQ(memberResults->GetCount(), 2);
    EXPECT_EQ(m.Section()->GetList(kListSectionCheckResults)->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* input = static_cast<CTreKapStavRec*>(inputs->GetAt(i));
        ASSERT_NE(input->GetResult(), nullptr);
        EXPECT_EQ(input->GetResult()->GetLink(STAVRES_INPUT), input);
    }
}

// Which stability checks a case makes. A case of a combination makes the buckling checks only
// under compression and lateral buckling only with a moment that compresses an edge; a case
// without a combination (the load sets of the cross-section program) makes every check that the
// member switches on, so a tension member shows its slenderness, k_c and a buckling ratio of 0.
// 45 x 195 C24, buckling lengths 3000 mm about both axes and for lateral buckling, medium-term
// (f_c,0,d = 0.8 x 21 / 1.3 = 12.92308 MPa), N = +-5 kN: sigma_N = 5 / 0.008775 / 1000 =
// 0.569801 MPa, r_N = 0.044092 in compression.
TEST_F(TimberTest, StabilityChecksWithAndWithoutCombination) {
    const double pi = std::acos(-1.0);
    // EN 1995-1-1 6.3.2 (6.21-6.29), C24 (f_c,0,k 21, E_0,05 7400, beta_c 0.2).
    struct Buckling {
        double lambda, kc;
    };
    auto buckling = [&](double length, double i) {
        const double lambda = length / i;
        const double rel = lambda / pi * std::sqrt(21.0 / 7400.0);
        const double k = 0.5 * (1.0 + 0.2 * (rel - 0.3) + rel * rel);
        return Buckling{lambda, 1.0 / (k + std::sqrt(k * k - rel * rel))};
    };
    // About axis 2: i = 195 / sqrt(12) = 56.292 mm, lambda 53.29, lambda_rel 0.9037, k_c 0.759;
    // about axis 3: i = 45 / sqrt(12) = 12.990 mm, lambda 230.9, lambda_rel 3.916, k_c 0.0621.
    const Buckling b2 = buckling(3000.0, 195.0 / std::sqrt(12.0));
    const Buckling b3 = buckling(3000.0, 45.0 / std::sqrt(12.0));
    EXPECT_NEAR(b2.kc, 0.759, 1e-3);
    EXPECT_NEAR(b3.kc, 0.0621, 1e-4);
    // 6.32-6.34: sigma_m,crit = 0.78 x 45^2 x 7400 / (195 x 3000) = 19.980 MPa, lambda_rel,m =
    // sqrt(24 / 19.980) = 1.0960, k_crit = 1.56 - 0.75 x 1.0960 = 0.7380.
    const double kcrit = 1.56 - 0.75 * std::sqrt(24.0 / (0.78 * 45 * 45 * 7400.0 / (195 * 3000.0)));
    const double rN = 5.0 / 0.008775 / 1000.0 / (0.8 * 21.0 / 1.3);

    // r_2 of M_2 = 1 kNm: 1 / 2.851875e-4 / 1000 / (0.8 x 24 / 1.3) = 0.237417.
    const double r2OfOne = 1.0 / 2.851875e-4 / 1000.0 / (0.8 * 24.0 / 1.3);

    const struct {
        const char* name;
        bool combination;
        float n, m2;
        bool buckling, lateral;  // the checks are made
    } cases[] = {
        {"tension, no combination", false, 5.0f, 0.0f, true, true},
        {"compression, no combination", false, -5.0f, 0.0f, true, true},
        {"tension, combination", true, 5.0f, 0.0f, false, false},
        {"compression, combination", true, -5.0f, 0.0f, true, false},
        {"compression and moment, combination", true, -5.0f, 1.0f, true, true},
    };
    for (const auto& c : cases) {
        CheckModel m;
        m.SetChecks(true, true, true, 3000, 3000, 3000);
        CVxRecord* combination = c.combination ? m.AddCombination(0) : nullptr;
        CTreKapStavRec* input = m.AddCase(2, {c.n, 0, c.m2, 0, 0, 0}, 1, 0, combination);
        ASSERT_EQ(m.member->CheckMember(nullptr, 0), 1) << c.name;
        CTreKapStavResult* r = m.Result(input);
        if (c.lateral) {
            EXPECT_NEAR(r->GetFloat(STAVRES_KCRIT), kcrit, 1e-5) << c.name;
            EXPECT_EQ(r->GetInt(STAVRES_LT_AXIS), 2) << c.name;
        } else {
            EXPECT_EQ(r->FormatValue(STAVRES_KCRIT), "****") << c.name;
            EXPECT_EQ(r->FormatValue(STAVRES_LATERAL), "****") << c.name;
            EXPECT_EQ(r->GetInt(STAVRES_LT_AXIS), 0) << c.name;
        }
        if (!c.buckling) {
            for (int col : {STAVRES_LAMBDA2, STAVRES_LAMBDA3, STAVRES_KC2, STAVRES_KC3,
                            STAVRES_BUCKLING2, STAVRES_BUCKLING3})
                EXPECT_EQ(r->FormatValue(col), "****") << c.name << " column " << col;
            continue;
        }
        EXPECT_NEAR(r->GetFloat(STAVRES_LAMBDA2), b2.lambda, 1e-3) << c.name;
        EXPECT_NEAR(r->GetFloat(STAVRES_LAMBDA3), b3.lambda, 1e-2) << c.name;
        EXPECT_NEAR(r->GetFloat(STAVRES_KC2), b2.kc, 1e-5) << c.name;
        EXPECT_NEAR(r->GetFloat(STAVRES_KC3), b3.kc, 1e-6) << c.name;
        // 6.23 and 6.24: r_N / k_c + r_2 (+ k_m r_2 about axis 3) in compression, 0 in tension.
        const bool compressed = c.n < 0.0f;
        const double r2 = c.m2 * r2OfOne;
        EXPECT_NEAR(r->GetFloat(STAVRES_BUCKLING2), compressed ? rN / b2.kc + r2 : 0.0, 1e-5)
            << c.name;
        EXPECT_NEAR(r->GetFloat(STAVRES_BUCKLING3), compressed ? rN / b3.kc + 0.7 * r2 : 0.0, 1e-4)
            << c.name;
    }
}

}  // namespace
