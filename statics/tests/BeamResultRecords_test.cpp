// The beam's result records: superposition of load cases into a section's combination record
// with favourable and unfavourable parts, the envelopes, clamped addition, reset and merge of the
// extremes, support and node records, span forces with the span marker, span and section
// displacement extremes and the presentation modes. All numbers are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/archive.h"
#include "platform/file.h"
#include "statics/EnkKombVxRec.h"
#include "statics/FeltKreftKBRec.h"
#include "statics/ForskyFeltKBRec.h"
#include "statics/KSnittDelKBRec.h"
#include "statics/KnutExtForskyKBRec.h"
#include "statics/KnutKForskyKBRec.h"
#include "statics/KnutLForskyKBRec.h"
#include "statics/OpplExtKreftKBRec.h"
#include "statics/OpplKKreftKBRec.h"
#include "statics/OpplLKreftKBRec.h"
#include "statics/TExtrKBSnittRec.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/TLastKBSnittRec.h"
#include "statics/TverrForskyExtKBRec.h"
#include "statics/TverrForskyKBRec.h"
#include "statics/VxKEndKreftRec.h"
#include "statics/VxKStivhetRec.h"
#include "statics/VxMatrise.h"
#include "statics/tests/statics_test_model.h"

namespace {

using ResultTest = StaticsTest;

// A load-case section record: M in N·mm, V and the correction c in N.
void SetSection(CTLastKBSnittRec& r, float m, float v, float c) {
    r.SetFloat(m, TLASTSNITT_MOMENT);
    r.SetFloat(v, TLASTSNITT_SHEAR);
    r.SetFloat(c, TLASTSNITT_CORRECTION);
}

void SetEntry(CEnkKombVxRec& e, float gammaMax, int kind, float gammaMin, float psi) {
    e.SetFloat(gammaMax, ENK_GAMMA_MAX);
    e.SetInt(kind, ENK_KIND);
    e.SetFloat(gammaMin, ENK_GAMMA_MIN);
    e.SetFloat(psi, ENK_PSI);
}

void ExpectColumns(CVxRecord& r, int first, const std::vector<float>& values, const char* label) {
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(r.GetFloat(first + static_cast<int>(i)), values[i],
                    1e-4 * std::max(1.0f, std::fabs(values[i])))
            << label << " column " << first + static_cast<int>(i);
}

// The group rule itself, with gamma max 1.35 and gamma min 0.9: an upper group takes 1.35 where
// its leading value is positive and 0.9 where it is 0 or negative; a lower group the reverse.
// Added by an entry to groups holding 7 each: values (4, 2) go into the upper group at 1.35
// (7 + 5.4, 7 + 2.7) and the lower at 0.9 (7 + 3.6, 7 + 1.8); values (-4, 2) into the lower at
// 1.35 (7 - 5.4, 7 + 2.7) and the upper at 0.9 (7 - 3.6, 7 + 1.8). With gamma max 1.5 and gamma
// min 0 only the gamma max group changes (7 ± 6, 7 + 3).
TEST_F(ResultTest, GroupRuleTakesGammaMaxWhereTheLeadingValueDrivesTheGroup) {
    using namespace result_columns;
    const EntryFactors k{1.35f, 0.9f};
    struct Rule {
        bool upper;
        float leading;
        float factor;
    } const rules[] = {{true, 4.0f, 1.35f}, {true, 0.0f, 0.9f},   {true, -4.0f, 0.9f},
                       {false, 4.0f, 0.9f}, {false, 0.0f, 1.35f}, {false, -4.0f, 1.35f}};
    for (const Rule& r : rules)
        EXPECT_EQ(GroupFactor(r.upper, r.leading, k), r.factor)
            << (r.upper ? "upper" : "lower") << " group, leading " << r.leading;

    constexpr int kUpper[2] = {1, 2};
    constexpr int kLower[2] = {3, 4};
    struct Case {
        float values[2];
        EntryFactors k;
        std::array<float, 4> expected;  // columns 1 to 4
    } const cases[] = {
        {{4.0f, 2.0f}, k, {12.4f, 9.7f, 10.6f, 8.8f}},
        {{-4.0f, 2.0f}, k, {3.4f, 8.8f, 1.6f, 9.7f}},
        {{4.0f, 2.0f}, {1.5f, 0.0f}, {13.0f, 10.0f, 7.0f, 7.0f}},
        {{-4.0f, 2.0f}, {1.5f, 0.0f}, {7.0f, 7.0f, 1.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        float v[5] = {7, 7, 7, 7, 7};
        AddByEntry(v, kUpper, kLower, c.values, c.k);
        for (int col = 1; col <= 4; ++col)
            EXPECT_NEAR(v[col], c.expected[static_cast<std::size_t>(col - 1)], 1e-5)
                << "leading " << c.values[0] << ", gamma min " << c.k.gmin << ", column " << col;
    }
}

// G: M = -20 kNm (sagging), V = 10 kN, c = 0.5 kN; gamma 1.35 / 1.0, psi 1.
// Q: M = +8 kNm, V = -4 kN, c = -0.2 kN; gamma 1.5 / 0, psi 0.7 (gmax = 1.05, gmin = 0).
// G favourable part: 1.0 · (-20, 10).
// G, M <= 0: smallest-moment group 1.35 · (-20, 10, 0.5) = (-27, 13.5, 0.675),
//            largest-moment group 1.0 · (-20, 10, 0.5).
// G, V > 0:  largest-shear group 1.35 · (10, -20, 0.5) = (13.5, -27, 0.675),
//            smallest-shear group 1.0 · (10, -20, 0.5).
// Q, M > 0:  largest-moment group 1.05 · (8, -4, -0.2) = (8.4, -4.2, -0.21); gmin 0 adds nothing.
// Q, V <= 0: smallest-shear group 1.05 · (-4, 8, -0.2) = (-4.2, 8.4, -0.21).
TEST_F(ResultTest, SuperpositionByEntryTakesFavourableAndUnfavourableParts) {
    CTLastKBSnittRec g, q;
    SetSection(g, -20e6f, 10000, 500);
    SetSection(q, 8e6f, -4000, -200);
    CEnkKombVxRec eg, eq;
    SetEntry(eg, 1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    SetEntry(eq, 1.5f, ENK_VARIABLE_TOTAL, 0.0f, 0.7f);
    CTKombKBSnittRec r;
    r.Reset();
    EXPECT_EQ(r.AddLoadCaseByEntry(&g, &eg, 0), 1);
    EXPECT_EQ(r.AddLoadCaseByEntry(&q, &eq, 0), 1);
    ExpectColumns(r, TKOMBSNITT_MMAX_M,
                  {-11.6f, 5.8f, 0.29f,    // largest moment
                   -27.0f, 13.5f, 0.675f,  // smallest moment
                   13.5f, -27.0f, 0.675f,  // largest shear
                   5.8f, -11.6f, 0.29f,    // smallest shear
                   -20.0f, 10.0f},         // favourable part
                  "by entry");
    // Reset clears every column.
    r.Reset();
    ExpectColumns(r, TKOMBSNITT_MMAX_M, std::vector<float>(14, 0.0f), "reset");
}

TEST_F(ResultTest, EdgeCasesOfTheEntrySuperposition) {
    struct Case {
        const char* name;
        float m, v;
        float gammaMax, gammaMin, psi;
        std::vector<float> expected;  // columns 2 to 15
    } const cases[] = {
        // Permanent, M = +10 kNm, V = 0: largest moment 1.35·10, smallest 1.0·10; V <= 0 puts
        // gmax into the smallest shear (V 0, M 13.5) and gmin into the largest (0, 10);
        // favourable 1.0 · (10, 0).
        {"permanent sagging-free",
         10e6f,
         0,
         1.35f,
         1.0f,
         1.0f,
         {13.5f, 0, 0, 10, 0, 0, 0, 10, 0, 0, 13.5f, 0, 10, 0}},
        // Variable, M = -6 kNm: smallest moment 1.5 · -6 = -9, largest nothing; V = 2 kN:
        // largest shear 1.5 · (2, -6) = (3, -9).
        {"variable hogging",
         -6e6f,
         2000,
         1.5f,
         0.0f,
         1.0f,
         {0, 0, 0, -9, 3, 0, 3, -9, 0, 0, 0, 0, 0, 0}},
        // M exactly 0 counts as not positive: only the smallest-moment group takes the
        // companion 1.5 · 3 = 4.5.
        {"zero moment",
         0,
         3000,
         1.5f,
         0.0f,
         1.0f,
         {0, 0, 0, 0, 4.5f, 0, 4.5f, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CTLastKBSnittRec s;
        SetSection(s, c.m, c.v, 0);
        CEnkKombVxRec e;
        SetEntry(e, c.gammaMax, ENK_VARIABLE_TOTAL, c.gammaMin, c.psi);
        CTKombKBSnittRec r;
        r.AddLoadCaseByEntry(&s, &e, 0);
        ExpectColumns(r, TKOMBSNITT_MMAX_M, c.expected, c.name);
    }
}

// A record's sums held apart through a run of load cases (a section point adding a combination's
// entries) must end exactly as the record's own additions leave it, value for value and bit for
// bit, whichever way the factors are taken: each group by the sign of its leading value, nothing
// from a gamma min of 0 (an infinite value shows it: 0 times it would be no number), the
// favourable part only from a positive gamma min, and the record's earlier values kept where
// nothing is added. Factors of 0, of a negative gamma min and of an infinite gamma max take the
// other ways; -0 and values that are no number go through as through the record.
TEST_F(ResultTest, SumsHeldApartAddAsTheRecordDoes) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::array<float, 3>> all = {
        {-20e6f, 10000, 500}, {8e6f, -4000, -200}, {0, 3000, 0},
        {12.5e6f, 0, -75},    {-3e6f, -7000, 40},  {inf, -1000, 10},
        {-5e6f, -inf, 0},     {nan, 2000, 0},      {-0.0f, -0.0f, -0.0f}};
    using Way = CTKombKBSnittRec::Sums::Factors::Way;
    struct Factors {
        float gammaMax, gammaMin, psi;
        Way way;
    } const entries[] = {{1.35f, 1.0f, 1.0f, Way::kBoth}, {1.5f, 0.0f, 0.7f, Way::kMaxOnly},
                         {1.2f, 0.9f, 0.6f, Way::kBoth},  {1.5f, 0.0f, 0.0f, Way::kMaxOnly},
                         {0.0f, 1.0f, 1.0f, Way::kBoth},  {1.5f, -0.5f, 1.0f, Way::kAny},
                         {inf, 0.0f, 1.0f, Way::kAny},    {-1.0f, 0.0f, 1.0f, Way::kAny}};
    // The same bits, but that no number may come out as another no number (which of two the
    // processor keeps depends on the order of the operands).
    const auto bits = [](float x) {
        return std::isnan(x) ? std::uint32_t{0x7fc00000} : std::bit_cast<std::uint32_t>(x);
    };
    // From earlier values through every value above, and from -0 in every column through one
    // load case that sends nothing to the largest moment and shear where gamma min is 0 (those
    // must stay -0).
    const struct {
        const char* name;
        float (*start)(int column);
        std::vector<std::array<float, 3>> values;
    } runs[] = {{"earlier values", [](int c) { return 0.25f * static_cast<float>(c); }, all},
                {"-0", [](int) { return -0.0f; }, {{-3e6f, -7000, 40}}}};
    for (const auto& run : runs) {
        for (const Factors& f : entries) {
            CEnkKombVxRec e;
            SetEntry(e, f.gammaMax, ENK_VARIABLE_TOTAL, f.gammaMin, f.psi);
            CTKombKBSnittRec byRecord, bySums;
            for (int c = TKOMBSNITT_MMAX_M; c <= TKOMBSNITT_FAV_V; ++c)
                byRecord.v[c] = bySums.v[c] = run.start(c);
            const CTKombKBSnittRec::Sums::Factors factors =
                CTKombKBSnittRec::Sums::FactorsOf(result_columns::FactorsOf(&e, false));
            EXPECT_EQ(factors.way, f.way) << "gamma " << f.gammaMax << " / " << f.gammaMin;
            CTKombKBSnittRec::Sums sums(bySums.v);
            for (const auto& v : run.values) {
                CTLastKBSnittRec s;
                SetSection(s, v[0], v[1], v[2]);
                EXPECT_EQ(byRecord.AddLoadCaseByEntry(&s, &e, 0), 1);
                sums.Add(CTKombKBSnittRec::Sums::CaseOf(
                             CTKombKBSnittRec::ForcesOf({v[0], v[1], v[2]}, 1.0f)),
                         factors);
            }
            sums.StoreTo(bySums.v);
            for (int c = TKOMBSNITT_MMAX_M; c <= TKOMBSNITT_FAV_V; ++c)
                EXPECT_EQ(bits(bySums.v[c]), bits(byRecord.v[c]))
                    << run.name << ", gamma " << f.gammaMax << " / " << f.gammaMin << " psi "
                    << f.psi << " column " << c << ": " << bySums.v[c] << " against "
                    << byRecord.v[c];
        }
    }
    // The two cases worked out by hand above, held apart from a reset record.
    CEnkKombVxRec eg, eq;
    SetEntry(eg, 1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    SetEntry(eq, 1.5f, ENK_VARIABLE_TOTAL, 0.0f, 0.7f);
    CTKombKBSnittRec r;
    r.Reset();
    CTKombKBSnittRec::Sums sums(r.v);
    for (const auto& [forces, entry] : {std::pair{CTKombKBSnittRec::Forces{-20, 10, 0.5f}, &eg},
                                        std::pair{CTKombKBSnittRec::Forces{8, -4, -0.2f}, &eq}})
        sums.Add(CTKombKBSnittRec::Sums::CaseOf(forces),
                 CTKombKBSnittRec::Sums::FactorsOf(result_columns::FactorsOf(entry, false)));
    sums.StoreTo(r.v);
    ExpectColumns(r, TKOMBSNITT_MMAX_M,
                  {-11.6f, 5.8f, 0.29f, -27.0f, 13.5f, 0.675f, 13.5f, -27.0f, 0.675f, 5.8f, -11.6f,
                   0.29f, -20.0f, 10.0f},
                  "held apart");
}

// A run of section points that add the same load case by the same entry (a pattern's part) takes
// the entry's terms once and the case's values without its records: each addition must leave the
// record exactly as AddLoadCaseByEntry of a load-case record holding those values does, whatever
// the signs and whether the entry has a favourable factor. The plain record takes no terms.
TEST_F(ResultTest, CaseValuesByPreparedTermsAddAsTheRecordDoes) {
    const float values[][3] = {{-20e6f, 10000, 500},
                               {8e6f, -4000, -200},
                               {0, 3000, 0},
                               {12.5e6f, 0, -75},
                               {-3e6f, -7000, 40}};
    struct Factors {
        float gammaMax, gammaMin, psi;
    } const entries[] = {{1.35f, 1.0f, 1.0f}, {1.5f, 0.0f, 0.7f}, {1.2f, 0.9f, 0.6f}};
    for (const Factors& f : entries) {
        CEnkKombVxRec e;
        SetEntry(e, f.gammaMax, ENK_VARIABLE_TOTAL, f.gammaMin, f.psi);
        CTKombKBSnittRec byRecord, byValues;
        byRecord.Reset();
        byValues.Reset();
        const CTKombSnittRec::CaseTerms terms = byValues.PrepareCaseTerms(nullptr, &e);
        ASSERT_TRUE(terms.valid);
        for (const auto& v : values) {
            CTLastKBSnittRec s;
            SetSection(s, v[0], v[1], v[2]);
            EXPECT_EQ(byRecord.AddLoadCaseByEntry(&s, &e, 0), 1);
            EXPECT_EQ(byValues.AddCaseValues({v[0], v[1], v[2]}, terms), 1);
            for (int c = TKOMBSNITT_MMAX_M; c <= TKOMBSNITT_FAV_V; ++c)
                EXPECT_EQ(byValues.GetFloat(c), byRecord.GetFloat(c))
                    << "gamma " << f.gammaMax << " column " << c << " after M " << v[0];
        }
    }
    CEnkKombVxRec e;
    SetEntry(e, 1.5f, ENK_VARIABLE_TOTAL, 0.0f, 1.0f);
    CTKombKBSnittRec r;
    EXPECT_FALSE(r.PrepareCaseTerms(nullptr, nullptr).valid);
    EXPECT_EQ(r.AddCaseValues({1e6f, 0, 0}, CTKombSnittRec::CaseTerms{}), 0);
    EXPECT_EQ(r.GetFloat(TKOMBSNITT_MMAX_M), 0.0f);
    CTKombSnittRec plain;
    EXPECT_FALSE(plain.PrepareCaseTerms(nullptr, &e).valid);
    EXPECT_EQ(plain.AddCaseValues({1e6f, 0, 0}, r.PrepareCaseTerms(nullptr, &e)), 0);
}

// Kind 0 with factor 1.35 adds G everywhere: (M, V, c) = (-27, 13.5, 0.675) into both moment
// groups, (13.5, -27, 0.675) into both shear groups, (-27, 13.5) into the favourable part.
// Kind 1 with factor 1.5 adds Q only where it is unfavourable: M = 12 > 0 into the largest
// moment (12, -6, -0.3); V = -6 < 0 into the smallest shear (-6, 12, -0.3). Kind 2: nothing, 0.
TEST_F(ResultTest, ScaledSuperpositionByKind) {
    CTLastKBSnittRec g, q;
    SetSection(g, -20e6f, 10000, 500);
    SetSection(q, 8e6f, -4000, -200);
    CTKombKBSnittRec r;
    EXPECT_EQ(r.AddLoadCaseScaled(&g, 0, 1.35f, 0), 1);
    EXPECT_EQ(r.AddLoadCaseScaled(&q, 1, 1.5f, 0), 1);
    EXPECT_EQ(r.AddLoadCaseScaled(&q, 2, 1.5f, 0), 0);
    ExpectColumns(r, TKOMBSNITT_MMAX_M,
                  {-15.0f, 7.5f, 0.375f, -27.0f, 13.5f, 0.675f, 13.5f, -27.0f, 0.675f, 7.5f, -15.0f,
                   0.375f, -27.0f, 13.5f},
                  "scaled");
    // Adding a combination scaled by 2 doubles every column.
    CTKombKBSnittRec twice;
    EXPECT_EQ(twice.AddCombinationScaled(&r, 2.0f, 0), 1);
    EXPECT_FLOAT_EQ(twice.GetFloat(TKOMBSNITT_MMIN_M), -54.0f);
    EXPECT_FLOAT_EQ(twice.GetFloat(TKOMBSNITT_FAV_V), 27.0f);
}

// A pattern combination P (largest moment 10, smallest -4, largest shear -3, smallest shear 5,
// favourable 2) added through a variable entry (1.5 / 0.5, psi 0.8: gmax 1.2, gmin 0.4):
// largest moment positive -> gmax: 12; smallest moment not positive -> gmax: -4.8;
// largest shear not positive -> gmin: -1.2; smallest shear positive -> gmin: 2;
// favourable gmin: 0.8. Through a field-wise entry both factors are 1.
TEST_F(ResultTest, PatternCombinationsAddGroupByGroup) {
    CTKombKBSnittRec p;
    p.SetFloat(10, TKOMBSNITT_MMAX_M);
    p.SetFloat(-4, TKOMBSNITT_MMIN_M);
    p.SetFloat(-3, TKOMBSNITT_VMAX_V);
    p.SetFloat(5, TKOMBSNITT_VMIN_V);
    p.SetFloat(2, TKOMBSNITT_FAV_M);
    struct Case {
        int kind;
        std::vector<float> leading;  // the leading columns
    } const cases[] = {{ENK_VARIABLE_TOTAL, {12.0f, -4.8f, -1.2f, 2.0f, 0.8f}},
                       {ENK_VARIABLE_BY_SPAN, {10, -4, -3, 5, 2}}};
    for (const Case& c : cases) {
        CEnkKombVxRec e;
        SetEntry(e, 1.5f, c.kind, 0.5f, 0.8f);
        CTKombKBSnittRec r;
        EXPECT_EQ(r.AddCombinationByEntry(&p, &e, 0), 1);
        const int columns[] = {TKOMBSNITT_MMAX_M, TKOMBSNITT_MMIN_M, TKOMBSNITT_VMAX_V,
                               TKOMBSNITT_VMIN_V, TKOMBSNITT_FAV_M};
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(r.GetFloat(columns[i]), c.leading[static_cast<std::size_t>(i)], 1e-5)
                << "kind " << c.kind << " column " << columns[i];
    }
}

// Envelope of two combinations A and B at a section; each group is taken whole from the
// combination whose leading value goes further.
TEST_F(ResultTest, ExtremesResetAndMergeWholeGroups) {
    CTExtrKBSnittRec x;
    x.Reset();
    EXPECT_FLOAT_EQ(x.GetFloat(TKOMBSNITT_MMAX_M), -1e20f);
    EXPECT_FLOAT_EQ(x.GetFloat(TKOMBSNITT_MMIN_M), 1e20f);
    EXPECT_FLOAT_EQ(x.GetFloat(TKOMBSNITT_VMAX_V), -1e20f);
    EXPECT_FLOAT_EQ(x.GetFloat(TKOMBSNITT_VMIN_V), 1e20f);
    EXPECT_FLOAT_EQ(x.GetFloat(TKOMBSNITT_MMAX_V), 0.0f);
    CTKombKBSnittRec a, b;
    //           2   3  4   5   6  7   8   9  10  11  12 13
    const float av[] = {5, 1, 0.1f, -8, 2, 0.2f, 4, -1, 0.3f, -2, 3, 0.4f};
    const float bv[] = {7, 9, 0.5f, -6, 9, 0.6f, 3, -9, 0.7f, -5, 9, 0.8f};
    for (int i = 0; i < 12; ++i) {
        a.SetFloat(av[i], TKOMBSNITT_MMAX_M + i);
        b.SetFloat(bv[i], TKOMBSNITT_MMAX_M + i);
    }
    EXPECT_EQ(x.Merge(&a, 0), 1);
    EXPECT_EQ(x.Merge(&b, 0), 1);
    // Largest moment 7 > 5 (B), smallest -8 < -6 (A), largest shear 4 > 3 (A), smallest -5 (B).
    ExpectColumns(x, TKOMBSNITT_MMAX_M, {7, 9, 0.5f, -8, 2, 0.2f, 4, -1, 0.3f, -5, 9, 0.8f},
                  "extremes");
}

TEST_F(ResultTest, ClampedAdditionTable) {
    struct Row {
        float v, a, result;
    } const rows[] = {
        {5, -8, 0},  // a correction of -8 on +5 stops at 0
        {5, 3, 5},   // a correction away from zero adds nothing
        {5, -2, 3},  // within reach: taken whole
        {-4, 6, 0},  {-4, -3, -4},
        {-4, 1, -3}, {0, 2.5f, 2.5f},  // a value of 0 takes the correction whole
        {0, -1, -1},
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(CTLastKBSnittRec::Clamped(r.v, r.a), r.result) << r.v << " + " << r.a;
    }
    // The record applies it column by column.
    CTLastKBSnittRec s;
    SetSection(s, 5, -4, 0);
    CVxMatrise row(1, 3);
    row.Element(0, 0) = -8;
    row.Element(0, 1) = 1;
    row.Element(0, 2) = -1;
    s.AddClamped(row);
    ExpectColumns(s, TLASTSNITT_MOMENT, {0, -3, -1}, "clamped row");
    s.AddRow(row);
    ExpectColumns(s, TLASTSNITT_MOMENT, {-8, -2, -2}, "plain row");
    s.Reset();
    ExpectColumns(s, TLASTSNITT_MOMENT, {0, 0, 0}, "reset");
}

// Support forces: load case M = 4 kNm, N = 12 kN, spring shares (Ms, Mu, Mo) = (1, 2, 1) kNm.
TEST_F(ResultTest, SupportForcesByKindAndEntry) {
    // The values of one load case (M, N, Ms, Mu, Mo in N·mm and N) are read from a
    // record with those float columns.
    COpplKKreftKBRec source;
    source.SetFloat(4e6f, OPPLLKREFT_MOMENT);
    source.SetFloat(12000, OPPLLKREFT_FORCE);
    source.SetFloat(1e6f, OPPLLKREFT_OWN_SPRING);
    source.SetFloat(2e6f, OPPLLKREFT_COLUMN_BELOW);
    source.SetFloat(1e6f, OPPLLKREFT_COLUMN_ABOVE);
    // Kind 1, factor 1.5: M = 6 > 0 into group A (6, 18, 1.5, 3, 1.5); N = 18 > 0 into group C
    // in its order (18, 6, 1.5, 3, 1.5). Groups B and D stay 0.
    COpplKKreftKBRec r;
    EXPECT_EQ(r.AddLoadCaseScaled(&source, 1, 1.5f, 0), 1);
    ExpectColumns(r, OPPLKKREFT_MMAX_M,
                  {6, 18, 1.5f, 3, 1.5f, 0, 0, 0, 0, 0, 18, 6, 1.5f, 3, 1.5f, 0, 0, 0, 0, 0},
                  "kind 1");
    // With M = 0 and N > 0 a kind-1 share goes only to group C.
    source.SetFloat(0, OPPLLKREFT_MOMENT);
    COpplKKreftKBRec onlyC;
    onlyC.AddLoadCaseScaled(&source, 1, 1.0f, 0);
    ExpectColumns(onlyC, OPPLKKREFT_MMAX_M,
                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 1, 2, 1, 0, 0, 0, 0, 0}, "M 0");
    // By entry (1.35 / 1.0, psi 1) with M = 0: M <= 0 puts gmax into B and gmin into A;
    // N > 0 gmax into C and gmin into D.
    CEnkKombVxRec e;
    SetEntry(e, 1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    COpplKKreftKBRec byEntry;
    byEntry.AddLoadCaseByEntry(&source, &e, 0);
    ExpectColumns(byEntry, OPPLKKREFT_MMAX_M,
                  {0,     12, 1,     2,    1,     0,  16.2f, 1.35f, 2.7f, 1.35f,
                   16.2f, 0,  1.35f, 2.7f, 1.35f, 12, 0,     1,     2,    1},
                  "by entry");
    // Extremes: reset, then merge r and byEntry.
    COpplExtKreftKBRec x;
    x.Reset();
    EXPECT_FLOAT_EQ(x.GetFloat(OPPLKKREFT_MMAX_M), -1e20f);
    EXPECT_FLOAT_EQ(x.GetFloat(OPPLKKREFT_MMIN_M), 1e20f);
    EXPECT_FLOAT_EQ(x.GetFloat(OPPLKKREFT_NMAX_N), -1e20f);
    EXPECT_FLOAT_EQ(x.GetFloat(OPPLKKREFT_NMIN_N), 1e20f);
    x.Merge(&r, 0);
    x.Merge(&byEntry, 0);
    // A: 6 (r) beats 0; B: both 0, the first merged keeps it; C: 18 (r) beats 16.2; D: 0 (r)
    // is below 12. Every group comes from r.
    ExpectColumns(x, OPPLKKREFT_MMAX_M,
                  {6, 18, 1.5f, 3, 1.5f, 0, 0, 0, 0, 0, 18, 6, 1.5f, 3, 1.5f, 0, 0, 0, 0, 0},
                  "support extremes");
}

// Node displacements: rotation r = -0.002, second value s = 0.5.
TEST_F(ResultTest, NodeDisplacementsAndTheirExtremes) {
    CKnutKForskyKBRec source;
    source.SetFloat(-0.002f, KNUTLFORSKY_ROTATION);
    source.SetFloat(0.5f, KNUTLFORSKY_SECOND);
    // Kind 0, factor 2: (r, s) = (-0.004, 1) into (1,2), (3,4), (6,5), (8,7).
    CKnutKForskyKBRec all;
    all.AddLoadCaseScaled(&source, 0, 2.0f, 0);
    ExpectColumns(all, KNUTKFORSKY_RMAX_R, {-0.004f, 1, -0.004f, 1, 1, -0.004f, 1, -0.004f},
                  "kind 0");
    // Kind 1: r < 0 into (3,4); s > 0 into (6,5).
    CKnutKForskyKBRec unfav;
    unfav.AddLoadCaseScaled(&source, 1, 1.0f, 0);
    ExpectColumns(unfav, KNUTKFORSKY_RMAX_R, {0, 0, -0.002f, 0.5f, 0.5f, -0.002f, 0, 0}, "kind 1");
    // By entry 1.5 / 0 psi 1: r <= 0: (3,4) gets 1.5·(r, s); s > 0: (6,5) gets 1.5·(r, s).
    CEnkKombVxRec e;
    SetEntry(e, 1.5f, ENK_VARIABLE_TOTAL, 0.0f, 1.0f);
    CKnutKForskyKBRec byEntry;
    byEntry.AddLoadCaseByEntry(&source, &e, 0);
    ExpectColumns(byEntry, KNUTKFORSKY_RMAX_R, {0, 0, -0.003f, 0.75f, 0.75f, -0.003f, 0, 0},
                  "by entry");
    CKnutExtForskyKBRec x;
    x.Reset();
    ExpectColumns(x, KNUTKFORSKY_RMAX_R, {-1e20f, 0, 1e20f, 0, -1e20f, 0, 1e20f, 0}, "reset");
    x.Merge(&all, 0);
    x.Merge(&byEntry, 0);
    // (1,2): -0.004 (all) then 0 > -0.004 (byEntry). (3,4): -0.004 < -0.003 stays.
    // (5,6): 1 (all) > 0.75 stays. (7,8): 1 (all) then 0 < 1 (byEntry).
    ExpectColumns(x, KNUTKFORSKY_RMAX_R, {0, 0, -0.004f, 1, 1, -0.004f, 0, 0}, "extremes");
}

TEST_F(ResultTest, SpanForcesAndTheSpanMarker) {
    struct Case {
        const char* name;
        std::vector<float> h;  // largest-moment values of the sections in order
        const char* marker;
    } const cases[] = {
        {"rising to a peak inside", {1, 5, 3}, "**"},
        {"only rising", {1, 2, 3}, "  "},
        {"only falling", {3, 2, 1}, "  "},
        {"dip inside", {4, 1, 4}, "  "},
        {"peak below both ends", {4, 1, 2, 1, 4}, "  "},
    };
    for (const Case& c : cases) {
        CFeltKreftKBRec span;
        span.Reset();
        const int n = static_cast<int>(c.h.size());
        for (int i = 0; i < n; ++i) {
            CTKombKBSnittRec s;
            s.SetFloat(c.h[static_cast<std::size_t>(i)], TKOMBSNITT_MMAX_M);
            s.SetFloat(-static_cast<float>(i + 1),
                       TKOMBSNITT_MMIN_M);  // smallest moment falls along the span
            s.SetFloat(10.0f + i, TKOMBSNITT_VMAX_V);
            s.SetFloat(-10.0f - i, TKOMBSNITT_VMIN_V);
            span.TakeSection(&s, i, n, 1000.0f * i, 0);
        }
        EXPECT_EQ(span.GetText(FELTKREFT_MARKER), c.marker) << c.name;
        EXPECT_FLOAT_EQ(span.GetFloat(FELTKREFT_MV), c.h.front()) << c.name;
        EXPECT_FLOAT_EQ(span.GetFloat(FELTKREFT_VV), 10.0f) << c.name;
        EXPECT_FLOAT_EQ(span.GetFloat(FELTKREFT_MH), c.h.back()) << c.name;
        EXPECT_FLOAT_EQ(span.GetFloat(FELTKREFT_VH), -10.0f - (n - 1)) << c.name;
        EXPECT_FLOAT_EQ(span.GetFloat(FELTKREFT_MF), -static_cast<float>(n)) << c.name;
        EXPECT_FLOAT_EQ(span.GetFloat(FELTKREFT_X), 1000.0f * (n - 1)) << c.name;
    }
}

TEST_F(ResultTest, DisplacementExtremesOfSpansAndSections) {
    CForskyFeltKBRec span;
    span.Reset();
    ExpectColumns(span, FORSKYFELT_FMIN, {-1e20f, 1e20f, 1e20f}, "span reset");
    // A section's displacement record of one combination: type 1 in column 1, type 3 in 2,
    // type 2 in 7 (any record with those float columns serves: the extremes record of nodes).
    CKnutKForskyKBRec d;
    d.SetFloat(-3, TVERRFORSKY_DISPLACEMENT_MMAX);
    d.SetFloat(-5, TVERRFORSKY_DISPLACEMENT_MMIN);
    d.SetFloat(-1, TVERRFORSKY_DISPLACEMENT_FAV);
    span.Merge(&d, 0);
    ExpectColumns(span, FORSKYFELT_FMIN, {-3, -1, -5}, "span merge");
    CTverrForskyExtKBRec section;
    section.Reset();
    ExpectColumns(section, TVERRFORSKY_LARGEST, {-1e19f, 1e19f}, "section reset");
    CTverrForskyExtKBRec other;
    other.SetFloat(2, TVERRFORSKY_DISPLACEMENT_MMAX);
    other.SetFloat(-7, TVERRFORSKY_DISPLACEMENT_MMIN);
    section.Merge(&other);
    ExpectColumns(section, TVERRFORSKY_LARGEST, {2, -7}, "section merge");
}

TEST_F(ResultTest, PresentationModes) {
    struct Case {
        int mode, n;
        std::vector<int> shown;
    } const cases[] = {
        {kShowAll, 5, {0, 1, 2, 3, 4}},
        {kShowHalf, 5, {0, 2, 4}},
        {kShowHalfAndSupports, 12, {0, 1, 2, 3, 4, 6, 8, 9, 10, 11}},
        {7, 3, {0, 1, 2}},  // an unknown mode shows every section
    };
    for (const Case& c : cases) {
        std::vector<int> shown;
        for (int i = 0; i < c.n; ++i)
            if (CKSnittDelKBRec::IsShown(c.mode, i, c.n)) shown.push_back(i);
        EXPECT_EQ(shown, c.shown) << "mode " << c.mode;
    }
}

TEST_F(ResultTest, ColumnsShownNegatedAndTheirStatusMasks) {
    CTKombKBSnittRec r;
    for (int c = TKOMBSNITT_MMAX_M; c <= TKOMBSNITT_FAV_V; ++c) {
        const bool negated = c == 2 || c == 5 || c == 9 || c == 12 || c == 14;
        EXPECT_EQ((r.GetColumnFlags(c) & VXF_NEGATED) != 0, negated) << c;
        EXPECT_EQ(r.GetStatusMask(c), 2) << c;
        EXPECT_EQ(r.GetFormat(c), "%.1f") << c;
    }
    CTverrForskyExtKBRec d;
    EXPECT_EQ(d.GetStatusMask(1), 4);
    COpplKKreftKBRec s;
    EXPECT_TRUE((s.GetColumnFlags(17) & VXF_NEGATED) != 0);
    EXPECT_FALSE((s.GetColumnFlags(16) & VXF_NEGATED) != 0);
}

// L = 6000 mm, I = 5.4e9 mm⁴, E = 10000 MPa: f = L / (3EI) = 6000 / 1.62e14 = 3.7037e-11;
// F = [[f, -f/2], [-f/2, f]], det = 0.75 f², K = [[4EI/L, 2EI/L], [2EI/L, 4EI/L]]
// = [[3.6e10, 1.8e10], [1.8e10, 3.6e10]] N·mm/rad.
TEST_F(ResultTest, MemberStiffnessFromTheFlexibility) {
    CVxKStivhetRec k;
    EXPECT_EQ(k.GetStiffnessMatrix(), nullptr);
    k.SetFlexibility(6000, 5.4e9f, 10000);
    ASSERT_EQ(k.IsStiffnessValid(), 1);
    const double f = 6000.0 / (3.0 * 5.4e9 * 1e4);
    EXPECT_DOUBLE_EQ(k.GetFlexibility().Element(0, 0), f);
    EXPECT_NEAR(k.GetFlexibility().Element(0, 1), -f / 2, f * 1e-7);
    const CVxMatrise* K = k.GetStiffnessMatrix();
    ASSERT_NE(K, nullptr);
    EXPECT_NEAR(K->Element(0, 0), 3.6e10, 3.6e10 * 1e-6);
    EXPECT_NEAR(K->Element(0, 1), 1.8e10, 1.8e10 * 1e-6);
    EXPECT_NEAR(K->Element(1, 0), 1.8e10, 1.8e10 * 1e-6);
    EXPECT_NEAR(K->Element(1, 1), 3.6e10, 3.6e10 * 1e-6);
    EXPECT_TRUE(box.Calls().empty());
    // A span of no length has no flexibility to invert: the zero pivot is kept for the run
    // record, which shows the message.
    k.SetFlexibility(0, 5.4e9f, 10000);
    EXPECT_EQ(k.IsStiffnessValid(), 0);
    EXPECT_EQ(k.GetStiffnessMatrix(), nullptr);
    EXPECT_EQ(k.GetInversionCode(), CVxMatrise::kInvertPivotTooSmall);
    EXPECT_TRUE(box.Calls().empty());
}

TEST_F(ResultTest, EndForcesTakeOnlyTheFixedEndCode) {
    CVxKEndKreftRec r;
    CVxMatrise add(2, 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) add.Element(i, j) = 10 * i + j + 1;
    r.Add(add, 3);
    r.Add(add, 3);
    r.Add(add, 1);  // another code adds nothing
    const CVxMatrise* F = r.GetMatrix(3);
    ASSERT_NE(F, nullptr);
    EXPECT_DOUBLE_EQ(F->Element(0, 0), 2);
    EXPECT_DOUBLE_EQ(F->Element(1, 2), 26);
    r.Reset();
    EXPECT_DOUBLE_EQ(r.GetMatrix(3)->Element(1, 2), 0);
    // The section forces at x = 1500 of a start moment 2e6 and start reaction 3000:
    // M = 2e6 - 3000·1500 = -2.5e6, V = 3000.
    CVxMatrise start(2, 3);
    start.Element(0, 0) = 2e6;
    start.Element(0, 1) = 3000;
    r.Add(start, 3);
    CTLastKBSnittRec s;
    s.AddEndForces(&r, 1500);
    ExpectColumns(s, TLASTSNITT_MOMENT, {-2.5e6f, 3000, 0}, "end forces at a section");
}

// Curvature = M·1e6 / (E·I): E = 10000, I = 5e8: EI = 5e12; M = -20 kNm -> -4e-6 1/mm,
// 8 kNm -> 1.6e-6, -5 kNm -> -1e-6.
TEST_F(ResultTest, SectionDisplacementRecord) {
    CTverrForskyKBRec d;
    d.TakeCurvatures(-20, 8, -5, 10000, 5e8f, false);
    ExpectColumns(d, TVERRFORSKY_CURVATURE_MMAX, {-4e-6f}, "largest-moment curvature");
    EXPECT_NEAR(d.GetFloat(TVERRFORSKY_CURVATURE_MMIN), 1.6e-6, 1e-12);
    EXPECT_NEAR(d.GetFloat(TVERRFORSKY_CURVATURE_FAV), -1e-6, 1e-12);
    d.TakeCurvatures(-20, 8, -5, 10000, 5e8f, true);  // a cantilever swaps the two states
    EXPECT_NEAR(d.GetFloat(TVERRFORSKY_CURVATURE_MMAX), 1.6e-6, 1e-12);
    EXPECT_NEAR(d.GetFloat(TVERRFORSKY_CURVATURE_MMIN), -4e-6, 1e-12);
    // AddByType and GetByType.
    struct Add {
        int type;
        double value;
        int answer;
    } const adds[] = {{1, 1.5, 1},  {2, 2.5, 1},  {3, 3.5, 1}, {-1, 0.1, 1},
                      {-2, 0.2, 1}, {-3, 0.3, 1}, {4, 9.0, 0}};
    for (const Add& a : adds) EXPECT_EQ(d.AddByType(a.value, a.type), a.answer) << a.type;
    ExpectColumns(d, TVERRFORSKY_DISPLACEMENT_MMAX, {1.5f, 3.5f}, "displacements");
    EXPECT_FLOAT_EQ(d.GetFloat(TVERRFORSKY_DISPLACEMENT_FAV), 2.5f);
    struct Get {
        int type, swap;
        double value;
    } const gets[] = {{1, 0, 1.5},     {1, 1, 3.5},      {2, 0, 2.5},     {3, 0, 3.5},
                      {3, 1, 1.5},     {257, 0, 1.6e-6}, {257, 1, -4e-6}, {258, 0, -1e-6},
                      {259, 0, -4e-6}, {259, 1, 1.6e-6}, {-1, 0, 0.1},    {-1, 1, 0.3},
                      {-2, 0, 0.2},    {-3, 0, 0.3},     {-3, 1, 0.1},    {7, 0, 0}};
    for (const Get& g : gets)
        EXPECT_NEAR(d.GetByType(g.type, g.swap), g.value, 1e-7) << g.type << " " << g.swap;
    d.Reset();
    ExpectColumns(d, TVERRFORSKY_DISPLACEMENT_MMAX, {0, 0}, "reset displacements");
    EXPECT_FLOAT_EQ(d.GetFloat(TVERRFORSKY_DISPLACEMENT_FAV), 0);
    EXPECT_FLOAT_EQ(d.GetFloat(TVERRFORSKY_ROTATION_MMIN), 0);
    EXPECT_NEAR(d.GetFloat(TVERRFORSKY_CURVATURE_MMAX), 1.6e-6, 1e-12);  // curvatures stay
    // The curvature-area between x0 = 1000 and x = 3000 of type 1 (column 3, 1.6e-6):
    // v = 1.6e-6 · 2000 / 2 = 1.6e-3; on L = 4000 the far end takes 3000·v/4000 = 1.2e-3 and the
    // near end v·1000/4000 = 4e-4.
    double end = 0;
    EXPECT_NEAR(d.SplitToEnds(&end, 4000, 3000, 1000, 1), 4e-4, 1e-9);
    EXPECT_NEAR(end, 1.2e-3, 1e-9);
    struct Zone {
        double x, value;
    } const zones[] = {{100, 200}, {300, 600}, {500, 0}, {3700, 900}, {4000, 0}};
    for (const Zone& z : zones)
        EXPECT_DOUBLE_EQ(CTverrForskyKBRec::EndZoneValue(4000, 300, 3700, z.x, 2, 3), z.value)
            << z.x;
    struct Code {
        int code, cantilever;
    } const codes[] = {{1 + 256, 0}, {3 + 256 * 6, 0}, {0 + 256, 1}, {1, 1}, {0, 1}};
    for (const Code& c : codes)
        EXPECT_EQ(CTverrForskyKBRec::IsCantileverCode(c.code), c.cantilever);
}

// A row (moment 3e6 N·mm, reaction 2000 N, shear 0) collected with the factor 2 at a node without
// springs: the whole node moment 6e6 goes into the column below (shares 0, 1, 0).
TEST_F(ResultTest, SupportForcesOfALoadCaseCollectTheEnds) {
    COpplLKreftKBRec r;
    CVxMatrise row(1, 3), factors(1, 3);
    row.Element(0, 0) = 3e6;
    row.Element(0, 1) = 2000;
    factors.Element(0, 0) = 2;
    EXPECT_EQ(r.Collect(row, factors), 1);
    ExpectColumns(r, OPPLLKREFT_MOMENT, {6e6f, 4000, 0, 6e6f, 0}, "collected");
    r.Reset();
    ExpectColumns(r, OPPLLKREFT_MOMENT, {0, 0, 0, 0, 0}, "reset");
    CKnutLForskyKBRec n;
    n.SetFloat(0.01f, KNUTLFORSKY_ROTATION);
    n.Reset();
    EXPECT_FLOAT_EQ(n.GetFloat(KNUTLFORSKY_ROTATION), 0);
}

// The matrices of the member records are stored after the record and read back.
TEST_F(ResultTest, MemberMatricesAreStoredWithTheRecord) {
    CVxKStivhetRec k;
    k.SetFlexibility(6000, 5.4e9f, 10000);
    CVxKEndKreftRec e;
    CVxMatrise add(2, 3);
    add.Element(1, 2) = 42;
    e.Add(add, 3);
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        k.Serialize(ar);
        e.Serialize(ar);
        ar.Close();
    }
    CMemFile back(memory.Detach());
    CArchive ar(&back, CArchive::load);
    CVxKStivhetRec k2;
    CVxKEndKreftRec e2;
    k2.Serialize(ar);
    e2.Serialize(ar);
    ASSERT_NE(k2.GetStiffnessMatrix(), nullptr);
    EXPECT_TRUE(k2.GetStiffnessMatrix()->IsEqual(*k.GetStiffnessMatrix()));
    EXPECT_DOUBLE_EQ(k2.GetFlexibility().Element(0, 1), k.GetFlexibility().Element(0, 1));
    EXPECT_DOUBLE_EQ(e2.GetMatrix(3)->Element(1, 2), 42);
}

}  // namespace
