// The timber beam's per-section superposition: the envelope groups with their companions, the
// part taken at the lower factor, the moment weight and the weighted creep factors A, B, C (EN
// 1990 Table A1.1 psi0 and psi2 by load category), for load cases and nested combinations. Every
// expected number is worked out by hand in the comments.
#include "programs/beamcalc/engine/TKombTreBjeSnittRec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "programs/beamcalc/engine/tests/beam_section_test_model.h"
#include "statics/EnkKombVxRec.h"
#include "statics/KombKBRec.h"
#include "statics/KombResultRec.h"
#include "statics/LastKBRec.h"
#include "statics/TLastKBSnittRec.h"
#include "statics/TLastSnittRec.h"

namespace {

using SuperpositionTest = SectionTest;

// One load case at the section: its category and dominant flag, and its section forces
// M (kNm) and V (kN), held in N·mm and N as the analysis writes them.
struct LoadCaseAtSection {
    CLastKBRec loadCase;
    CTLastKBSnittRec forces;
    LoadCaseAtSection(int category, bool dominant, float m, float v) {
        loadCase.SetInt(category, LASTKB_CATEGORY);
        loadCase.SetBool(dominant ? 1 : 0, LASTKB_DOMINANT);
        forces.SetLink(&loadCase, TLASTSNITT_LOAD_CASE);
        forces.SetFloat(m * 1e6f, TLASTSNITT_MOMENT);
        forces.SetFloat(v * 1000.0f, TLASTSNITT_SHEAR);
    }
};

struct Entry {
    CEnkKombVxRec e;
    Entry(float gammaMax, int kind, float gammaMin, float psi) {
        e.SetFloat(gammaMax, ENK_GAMMA_MAX);
        e.SetInt(kind, ENK_KIND);
        e.SetFloat(gammaMin, ENK_GAMMA_MIN);
        e.SetFloat(psi, ENK_PSI);
    }
};

// A combination of the calculation type with its section record, reset as the analysis does.
struct CombinationAtSection {
    CKombKBRec combination;
    CTKombTreBjeSnittRec r;
    explicit CombinationAtSection(int type) {
        combination.SetInt(type, KOMB_TYPE);
        r.SetLink(&combination, KOMBRESULT_COMBINATION);
        r.Reset();
    }
    int Add(LoadCaseAtSection& c, Entry& entry) {
        return r.AddLoadCaseByEntry(&c.forces, &entry.e, 0);
    }
};

void ExpectColumns(CVxRecord& r, const std::vector<float>& values, const char* label) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int column = 2 + static_cast<int>(i);
        EXPECT_NEAR(r.GetFloat(column), values[i], 1e-5 * std::max(1.0f, std::fabs(values[i])))
            << label << " column " << column;
    }
}

void ExpectFactors(CVxRecord& r, float a, float b, float c, const char* label) {
    EXPECT_NEAR(r.GetFloat(CTKombTreBjeSnittRec::kFactorA), a, 1e-6) << label << " A";
    EXPECT_NEAR(r.GetFloat(CTKombTreBjeSnittRec::kFactorB), b, 1e-6) << label << " B";
    EXPECT_NEAR(r.GetFloat(CTKombTreBjeSnittRec::kFactorC), c, 1e-6) << label << " C";
}

// The first contribution (weight 0) sets the factors of its load case:
//   serviceability types 1-3: A = psi of the entry, B = 1 when dominant else psi0 of the
//   category, C = psi2 of the category; categories 0 and 1 and every other type: (1, 1, 1).
// psi0 / psi2 (EN 1990 Table A1.1): A 0.7 / 0.3, E 1.0 / 0.8, H 0 / 0, snow 0.7 / 0.2,
// wind 0.6 / 0.
TEST_F(SuperpositionTest, FactorsOfOneLoadCaseByTypeAndCategory) {
    struct Case {
        const char* name;
        int type, category;
        bool dominant;
        float psi;
        float a, b, c;
    } const cases[] = {
        {"permanent only, characteristic", 1, 1, false, 1.0f, 1, 1, 1},
        {"characteristic, dominant category A", 1, 2, true, 1.0f, 1.0f, 1.0f, 0.3f},
        {"frequent, accompanying category A", 2, 2, false, 0.3f, 0.3f, 0.7f, 0.3f},
        {"quasi-permanent, snow", 3, 10, false, 0.2f, 0.2f, 0.7f, 0.2f},
        {"characteristic, storage E", 1, 6, false, 1.0f, 1.0f, 1.0f, 0.8f},
        {"frequent, roof H", 2, 9, false, 0.0f, 0.0f, 0.0f, 0.0f},
        {"frequent, dominant wind", 2, 11, true, 0.2f, 0.2f, 1.0f, 0.0f},
        {"frequent, not in generation", 2, 0, false, 0.5f, 1, 1, 1},
        {"ultimate, category A", 0, 2, false, 0.7f, 1, 1, 1},
        {"ultimate (8), category A", 8, 2, false, 0.7f, 1, 1, 1},
    };
    for (const Case& c : cases) {
        CombinationAtSection k(c.type);
        LoadCaseAtSection q(c.category, c.dominant, 2.0f, 1.0f);
        Entry e(1.0f, ENK_VARIABLE_TOTAL, 0.0f, c.psi);
        EXPECT_EQ(k.Add(q, e), 1);
        ExpectFactors(k.r, c.a, c.b, c.c, c.name);
        EXPECT_NEAR(k.r.GetFloat(CTKombTreBjeSnittRec::kWeight), 2.0f, 1e-6) << c.name;
    }
}

// Characteristic combination: E (dominant, psi 1.0) with M = 3 kNm, wind (psi 0.2) with
// M = -1 kNm. Weights 3 and 1, W = 4:
//   A = (1.0·3 + 0.2·1) / 4 = 0.8;  B = (1·3 + 0.6·1) / 4 = 0.9;  C = (0.8·3 + 0·1) / 4 = 0.6.
TEST_F(SuperpositionTest, FactorsAreWeightedByTheLoadCaseMoments) {
    CombinationAtSection k(1);
    LoadCaseAtSection storage(6, true, 3.0f, 0.0f);
    LoadCaseAtSection wind(11, false, -1.0f, 0.0f);
    Entry e1(1.0f, ENK_VARIABLE_TOTAL, 0.0f, 1.0f);
    Entry e2(1.0f, ENK_VARIABLE_TOTAL, 0.0f, 0.2f);
    k.Add(storage, e1);
    k.Add(wind, e2);
    ExpectFactors(k.r, 0.8f, 0.9f, 0.6f, "weighted");
    EXPECT_NEAR(k.r.GetFloat(CTKombTreBjeSnittRec::kWeight), 4.0f, 1e-6);
}

// Weight 3 kNm with C = 0.7 so far, then a category A case (C = 0.3) of 1 kNm:
// C = 0.7·3/4 + 0.3·1/4 = 0.6, weight 4. The same through a nested combination whose record has
// weight 1 and C = 0.3 (kind 2, unfactored).
TEST_F(SuperpositionTest, ColumnThirteenAveragesSevenTenthsAndThreeTenths) {
    CombinationAtSection k(1);
    k.r.SetFloat(3.0f, CTKombTreBjeSnittRec::kWeight);
    k.r.SetFloat(0.7f, CTKombTreBjeSnittRec::kFactorC);
    LoadCaseAtSection a(2, false, 1.0f, 0.0f);
    Entry e(1.0f, ENK_VARIABLE_TOTAL, 0.0f, 1.0f);
    k.Add(a, e);
    EXPECT_NEAR(k.r.GetFloat(CTKombTreBjeSnittRec::kFactorC), 0.6f, 1e-6);
    EXPECT_NEAR(k.r.GetFloat(CTKombTreBjeSnittRec::kWeight), 4.0f, 1e-6);

    CombinationAtSection outer(1);
    outer.r.SetFloat(3.0f, CTKombTreBjeSnittRec::kWeight);
    outer.r.SetFloat(0.7f, CTKombTreBjeSnittRec::kFactorC);
    CTKombTreBjeSnittRec nested;
    nested.SetFloat(1.0f, CTKombTreBjeSnittRec::kWeight);
    nested.SetFloat(0.3f, CTKombTreBjeSnittRec::kFactorC);
    Entry byField(1.5f, ENK_VARIABLE_BY_SPAN, 0.0f, 0.5f);
    EXPECT_EQ(outer.r.AddCombinationByEntry(&nested, &byField.e, 0), 1);
    EXPECT_NEAR(outer.r.GetFloat(CTKombTreBjeSnittRec::kFactorC), 0.6f, 1e-6);
    EXPECT_NEAR(outer.r.GetFloat(CTKombTreBjeSnittRec::kWeight), 4.0f, 1e-6);
}

// Characteristic combination. First case: category A, dominant, psi 1 -> (1, 1, 0.3) with the
// weight w1; then snow, psi 0.5 -> (0.5, 0.7, 0.2) with M = 2 kNm.
//   w1 = 0.001 kNm (not above 0.001): the snow factors replace: (0.5, 0.7, 0.2), W = 2.001.
//   w1 = 0.002 kNm: averaged: A = (1·0.002 + 0.5·2) / 2.002 = 0.500500,
//                   B = (0.002 + 1.4) / 2.002 = 0.700300, C = (0.0006 + 0.4) / 2.002 = 0.200100.
TEST_F(SuperpositionTest, ATinyWeightIsReplacedNotAveraged) {
    struct Case {
        float w1;
        float a, b, c;
    } const cases[] = {{0.001f, 0.5f, 0.7f, 0.2f}, {0.002f, 0.500500f, 0.700300f, 0.200100f}};
    for (const Case& c : cases) {
        CombinationAtSection k(1);
        LoadCaseAtSection first(2, true, c.w1, 0.0f);
        LoadCaseAtSection snow(10, false, 2.0f, 0.0f);
        Entry e1(1.0f, ENK_VARIABLE_TOTAL, 0.0f, 1.0f);
        Entry e2(1.0f, ENK_VARIABLE_TOTAL, 0.0f, 0.5f);
        k.Add(first, e1);
        k.Add(snow, e2);
        ExpectFactors(k.r, c.a, c.b, c.c, c.w1 == 0.001f ? "replaced" : "averaged");
        EXPECT_NEAR(k.r.GetFloat(CTKombTreBjeSnittRec::kWeight), 2.0f + c.w1, 1e-6);
    }
}

// A permanent case (1.35 / 1.0, psi 1) with M = 0 and V = 3 kN: M is not positive, so the
// smallest-moment group takes the upper factor: column 6 = 1.35·3 = 4.05, and the
// largest-moment group the lower: column 3 = 1.0·3 = 3; V > 0: column 8 = 4.05, column 11 = 3;
// lower-factor part: column 15 = 3; every moment 0.
TEST_F(SuperpositionTest, AZeroMomentGoesToTheMinimumGroup) {
    CombinationAtSection k(0);
    LoadCaseAtSection g(1, false, 0.0f, 3.0f);
    Entry e(1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    k.Add(g, e);
    // Columns 2 to 15.
    ExpectColumns(k.r, {0, 3, 0, 0, 4.05f, 1, 4.05f, 0, 1, 3, 0, 1, 0, 3}, "zero moment");
}

// Ultimate combination 1.35 G + 1.5 Q at a section where the two act against each other:
//   G: M = -20 kNm, V = 12 kN (1.35 / 1.0, psi 1);  Q: M = +8 kNm, V = -5 kN (1.5 / 0, psi 1).
//   G, M <= 0: smallest moment (5, 6) += 1.35·(-20, 12) = (-27, 16.2); largest (2, 3) += (-20, 12)
//   G, V > 0:  largest shear (8, 9) += 1.35·(12, -20) = (16.2, -27); smallest (11, 12) += (12, -20)
//   G lower-factor part (14, 15) += (-20, 12)
//   Q, M > 0:  largest moment (2, 3) += 1.5·(8, -5) = (12, -7.5)
//   Q, V <= 0: smallest shear (11, 12) += 1.5·(-5, 8) = (-7.5, 12)
//   Totals: 2 = -8, 3 = 4.5, 5 = -27, 6 = 16.2, 8 = 16.2, 9 = -27, 11 = 4.5, 12 = -8,
//   14 = -20, 15 = 12; weight 20 + 8 = 28; ultimate factors (1, 1, 1).
TEST_F(SuperpositionTest, UltimateCombinationWithMixedSigns) {
    CombinationAtSection k(0);
    LoadCaseAtSection g(1, false, -20.0f, 12.0f);
    LoadCaseAtSection q(3, false, 8.0f, -5.0f);
    Entry eg(1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    Entry eq(1.5f, ENK_VARIABLE_TOTAL, 0.0f, 1.0f);
    EXPECT_EQ(k.Add(g, eg), 1);
    EXPECT_EQ(k.Add(q, eq), 1);
    ExpectColumns(k.r,
                  // columns 2 to 15
                  {-8.0f, 4.5f, 28, -27, 16.2f, 1, 16.2f, -27, 1, 4.5f, -8.0f, 1, -20, 12},
                  "1.35 G + 1.5 Q");
}

// A nested combination C: 2 = 10, 3 = 2, 5 = -4, 6 = 1, 8 = 5, 9 = 6, 11 = 3, 12 = -7, 14 = 2,
// 15 = 0.5, weight 2, factors (0.5, 0.7, 0.2); entry 1.5 / 0.5, psi 0.8.
//   kind 2 (variable by span): lo = hi = 1, C is added as it is, the factors copied (weight 0 so
//   far), weight 2.
//   kind 1: hi = 1.2, lo = 0.4. 2 > 0: (2, 3) by hi = (12, 2.4); 5 <= 0: (5, 6) by hi =
//   (-4.8, 1.2); 8 > 0: (8, 9) by hi = (6, 7.2); 11 > 0: (11, 12) by lo = (1.2, -2.8);
//   lo > 0: (14, 15) += 0.4·(2, 0.5) = (0.8, 0.2).
TEST_F(SuperpositionTest, NestedCombinationsByKind) {
    CTKombTreBjeSnittRec c;
    const float values[] = {10, 2, 2, -4, 1, 0.5f, 5, 6, 0.7f, 3, -7, 0.2f, 2, 0.5f};
    for (int col = 2; col <= 15; ++col) c.SetFloat(values[col - 2], col);
    struct Case {
        int kind;
        std::vector<float> expected;  // columns 2..15
    } const cases[] = {
        {ENK_VARIABLE_BY_SPAN, {10, 2, 2, -4, 1, 0.5f, 5, 6, 0.7f, 3, -7, 0.2f, 2, 0.5f}},
        {ENK_VARIABLE_TOTAL,
         {12, 2.4f, 2, -4.8f, 1.2f, 0.5f, 6, 7.2f, 0.7f, 1.2f, -2.8f, 0.2f, 0.8f, 0.2f}},
    };
    for (const Case& k : cases) {
        CombinationAtSection outer(1);
        Entry e(1.5f, k.kind, 0.5f, 0.8f);
        EXPECT_EQ(outer.r.AddCombinationByEntry(&c, &e.e, 0), 1);
        ExpectColumns(outer.r, k.expected, k.kind == ENK_VARIABLE_BY_SPAN ? "by span" : "total");
    }
}

// A record weighted so far (W = 2, A = 1) takes a nested one (W = 6, A = 0.2):
// A = (1·2 + 0.2·6) / 8 = 0.4, weight 8.
TEST_F(SuperpositionTest, NestedFactorsAreWeightedMeans) {
    CombinationAtSection outer(2);
    outer.r.SetFloat(2.0f, CTKombTreBjeSnittRec::kWeight);
    CTKombTreBjeSnittRec c;
    c.SetFloat(6.0f, CTKombTreBjeSnittRec::kWeight);
    c.SetFloat(0.2f, CTKombTreBjeSnittRec::kFactorA);
    c.SetFloat(0.6f, CTKombTreBjeSnittRec::kFactorB);
    c.SetFloat(0.2f, CTKombTreBjeSnittRec::kFactorC);
    Entry e(1.0f, ENK_VARIABLE_TOTAL, 0.0f, 1.0f);
    outer.r.AddCombinationByEntry(&c, &e.e, 0);
    // B = (0·2 + 0.6·6) / 8 = 0.45, C = (0·2 + 0.2·6) / 8 = 0.15.
    ExpectFactors(outer.r, 0.4f, 0.45f, 0.15f, "nested mean");
    EXPECT_NEAR(outer.r.GetFloat(CTKombTreBjeSnittRec::kWeight), 8.0f, 1e-6);
}

// Without any contribution the record holds the reset state: every group and the weight 0,
// A = 1, B = C = 0.
TEST_F(SuperpositionTest, ResetLeavesTheFactorsOfNoContribution) {
    CTKombTreBjeSnittRec r;
    for (int col = 2; col <= 15; ++col) r.SetFloat(9.0f, col);
    r.Reset();
    ExpectColumns(r, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "reset");
}

// A pattern adds a span's part at every section point of a combination with the terms of its load
// case and entry worked out once, from one of the combination's records, and the part's values
// without its records: every record must end exactly as when it takes a load-case record holding
// those values, for the factors by calculation type, category and dominance and both signs.
TEST_F(SuperpositionTest, CaseValuesByPreparedTermsAddAsTheRecordDoes) {
    struct Case {
        const char* name;
        int type, category;
        bool dominant;
        float gammaMin, psi;
    } const cases[] = {
        {"ultimate, category A", 0, 2, false, 0.0f, 0.7f},
        {"characteristic, dominant storage", 1, 6, true, 0.0f, 1.0f},
        {"frequent, snow, favourable part", 2, 10, false, 0.9f, 0.2f},
        {"quasi-permanent, wind", 3, 11, false, 0.0f, 0.3f},
    };
    const float parts[][2] = {{2.0f, -1.0f}, {-3.5f, 0.25f}, {0.0f, 4.0f}, {0.0004f, -0.1f}};
    for (const Case& c : cases) {
        CombinationAtSection byRecord(c.type);
        CombinationAtSection first(c.type);  // two records of one combination, as two sections
        CTKombTreBjeSnittRec second;
        second.SetLink(&first.combination, KOMBRESULT_COMBINATION);
        second.Reset();
        Entry e(1.5f, ENK_VARIABLE_TOTAL, c.gammaMin, c.psi);
        LoadCaseAtSection q(c.category, c.dominant, 0.0f, 0.0f);
        const CTKombSnittRec::CaseTerms terms = first.r.PrepareCaseTerms(&q.loadCase, &e.e);
        ASSERT_TRUE(terms.valid) << c.name;
        for (const auto& part : parts) {
            LoadCaseAtSection at(c.category, c.dominant, part[0], part[1]);
            const SectionCaseValues values = ReadSectionCaseValues(&at.forces);
            EXPECT_EQ(byRecord.Add(at, e), 1);
            EXPECT_EQ(second.AddCaseValues(values, terms), 1);
            for (int col = 2; col <= 15; ++col)
                EXPECT_EQ(second.GetFloat(col), byRecord.r.GetFloat(col))
                    << c.name << " column " << col << " after M " << part[0];
        }
    }
}

TEST_F(SuperpositionTest, MissingRecordsAreRefused) {
    CTKombTreBjeSnittRec r;
    Entry e(1.0f, ENK_PERMANENT, 1.0f, 1.0f);
    CTLastKBSnittRec forces;
    EXPECT_EQ(r.AddLoadCaseByEntry(nullptr, &e.e, 0), 0);
    EXPECT_EQ(r.AddLoadCaseByEntry(&forces, nullptr, 0), 0);
    EXPECT_EQ(r.AddCombinationByEntry(nullptr, &e.e, 0), 0);
}

}  // namespace
