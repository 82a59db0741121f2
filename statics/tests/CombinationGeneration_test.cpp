// Generation of load combinations to EN 1990 from the load cases of a beam: four cases (self
// weight, snow and office load both dominant, wind) and one case left out of the generation, with
// both annexes. Every generated combination is checked entry by entry against factors worked out
// by hand from EN 1990 Annex A1 (Tables A1.1 and A1.2(B), expressions 6.10a/6.10b, 6.14b, 6.15b,
// 6.16b).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statics/EnkKombVxRec.h"
#include "statics/KombKBRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/tests/statics_test_model.h"

namespace {

using GenerationTest = StaticsTest;

struct Beam {
    Beam() {
        doc.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
        run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
        run->SetProgramType(0);
    }
    CLastKBRec* AddCase(const std::string& name, int category, bool dominant) {
        auto* lc = static_cast<CLastKBRec*>(run->LoadCases()->AddNew(true, 0, nullptr));
        lc->SetString(name, LAST_NAME);
        lc->SetInt(category, LASTKB_CATEGORY);
        lc->SetBool(dominant ? 1 : 0, LASTKB_DOMINANT);
        return lc;
    }
    CKombinasjonerKBList* Combinations() {
        return static_cast<CKombinasjonerKBList*>(run->Combinations());
    }
    CPxtDocument doc;
    CStatBjelkVxRec* run;
};

// The four cases of the example and a case of category 0 ("Ikke med i generering").
struct Example : Beam {
    Example() {
        g = AddCase("G", 1, false);   // self weight
        s = AddCase("S", 10, true);   // snow, dominant
        q = AddCase("Q", 3, true);    // B: offices, dominant
        w = AddCase("W", 11, false);  // wind
        x = AddCase("X", 0, false);   // not in generation
    }
    CLastKBRec *g, *s, *q, *w, *x;
};

struct ExpectedEntry {
    const char* loadCase;
    float gammaMax;
    int kind;
    float gammaMin;
    float psi;
};
struct ExpectedCombination {
    std::string name;
    int type;
    std::vector<ExpectedEntry> entries;
};

void ExpectCombinations(CVxRecordList* list, const std::vector<ExpectedCombination>& expected,
                        const std::string& label) {
    ASSERT_EQ(list->GetCount(), static_cast<int>(expected.size())) << label;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* c = DynamicDowncast<CKombKBRec>(list->GetAt(i));
        ASSERT_NE(c, nullptr) << label << " " << i;
        const ExpectedCombination& e = expected[static_cast<std::size_t>(i)];
        const std::string where = label + ": " + e.name;
        EXPECT_EQ(c->GetText(KOMB_NAME), e.name) << label << " " << i;
        EXPECT_EQ(c->GetInt(KOMB_TYPE), e.type) << where;
        EXPECT_EQ(c->GetInt(KOMB_GENERATED), 1) << where;
        CVxRecordList* entries = c->GetEntries();
        ASSERT_EQ(entries->GetCount(), static_cast<int>(e.entries.size())) << where;
        for (int k = 0; k < entries->GetCount(); ++k) {
            CVxRecord* entry = entries->GetAt(k);
            const ExpectedEntry& x = e.entries[static_cast<std::size_t>(k)];
            CVxRecord* lc = entry->GetLink(ENK_LOADCASE);
            ASSERT_NE(lc, nullptr) << where << " entry " << k;
            EXPECT_EQ(lc->GetText(LAST_NAME), x.loadCase) << where << " entry " << k;
            EXPECT_FLOAT_EQ(entry->GetFloat(ENK_GAMMA_MAX), x.gammaMax)
                << where << " " << x.loadCase;
            EXPECT_EQ(entry->GetInt(ENK_KIND), x.kind) << where << " " << x.loadCase;
            EXPECT_FLOAT_EQ(entry->GetFloat(ENK_GAMMA_MIN), x.gammaMin)
                << where << " " << x.loadCase;
            EXPECT_FLOAT_EQ(entry->GetFloat(ENK_PSI), x.psi) << where << " " << x.loadCase;
        }
    }
}

// Ultimate limit state, STR, Table A1.2(B):
//   6.10a (no leading action): G 1.35 (favourable 1.0), every variable action 1.5 · psi0;
//   6.10b (leading action Q1): G xi · 1.35, Q1 1.5 · 1.0, the others 1.5 · psi0.
//   xi = 0.85 without national choices (1.1475), 0.89 in the Norwegian annex (1.2015).
// psi0 (Table A1.1): snow 0.7 (Norway, Finland, Iceland, Sweden), offices 0.7, wind 0.6.
// Variable actions take gamma min 0; the permanent action enters with kind 0, gamma min 1.0.
std::vector<ExpectedCombination> UltimateOf(float xiTimes135) {
    return {
        {"Ingen dominerende",
         0,
         {{"G", 1.35f, 0, 1.0f, 1.0f},
          {"S", 1.5f, 1, 0.0f, 0.7f},
          {"Q", 1.5f, 1, 0.0f, 0.7f},
          {"W", 1.5f, 1, 0.0f, 0.6f}}},
        {"S er dominerende",
         0,
         {{"G", xiTimes135, 0, 1.0f, 1.0f},
          {"S", 1.5f, 1, 0.0f, 1.0f},
          {"Q", 1.5f, 1, 0.0f, 0.7f},
          {"W", 1.5f, 1, 0.0f, 0.6f}}},
        {"Q er dominerende",
         0,
         {{"G", xiTimes135, 0, 1.0f, 1.0f},
          {"S", 1.5f, 1, 0.0f, 0.7f},
          {"Q", 1.5f, 1, 0.0f, 1.0f},
          {"W", 1.5f, 1, 0.0f, 0.6f}}},
    };
}

// Serviceability (the same in both annexes), all partial factors 1.0 (gamma min 1.0 for G, 0 for
// the variable actions):
//   quasi-permanent 6.16b: psi2 for every variable action: snow 0.2, offices 0.3, wind 0;
//   characteristic 6.14b: the leading action 1.0, the others psi0 (0.7, 0.7, 0.6);
//   frequent 6.15b: the leading action psi1 (snow 0.5, offices 0.5), the others psi2.
const std::vector<ExpectedCombination> kServiceability = {
    {"Tilnærmet permanent",
     3,
     {{"G", 1, 0, 1, 1}, {"S", 1, 1, 0, 0.2f}, {"Q", 1, 1, 0, 0.3f}, {"W", 1, 1, 0, 0.0f}}},
    {"S er dominerende. Karakteristisk",
     1,
     {{"G", 1, 0, 1, 1}, {"S", 1, 1, 0, 1.0f}, {"Q", 1, 1, 0, 0.7f}, {"W", 1, 1, 0, 0.6f}}},
    {"S er dominerende. Ofte forekommende.",
     2,
     {{"G", 1, 0, 1, 1}, {"S", 1, 1, 0, 0.5f}, {"Q", 1, 1, 0, 0.3f}, {"W", 1, 1, 0, 0.0f}}},
    {"Q er dominerende. Karakteristisk",
     1,
     {{"G", 1, 0, 1, 1}, {"S", 1, 1, 0, 0.7f}, {"Q", 1, 1, 0, 1.0f}, {"W", 1, 1, 0, 0.6f}}},
    {"Q er dominerende. Ofte forekommende.",
     2,
     {{"G", 1, 0, 1, 1}, {"S", 1, 1, 0, 0.2f}, {"Q", 1, 1, 0, 0.5f}, {"W", 1, 1, 0, 0.0f}}},
};

TEST_F(GenerationTest, FourLoadCasesWithBothAnnexes) {
    struct Annex {
        const char* name;
        int annex;
        float xiTimes135;
    } const annexes[] = {{"EN", 0, 0.85f * 1.35f}, {"NS-EN", 1, 0.89f * 1.35f}};
    for (const Annex& a : annexes) {
        Example m;
        m.run->ChangeNationalAnnex(a.annex, 0);
        EXPECT_EQ(m.Combinations()->GenerateUls(), 3) << a.name;
        EXPECT_EQ(m.Combinations()->GenerateSls(), 3) << a.name;
        std::vector<ExpectedCombination> all = UltimateOf(a.xiTimes135);
        all.insert(all.end(), kServiceability.begin(), kServiceability.end());
        ExpectCombinations(m.Combinations(), all, a.name);
        EXPECT_TRUE(box.Calls().empty()) << a.name;
    }
}

TEST_F(GenerationTest, ADominantSelfWeightCaseIsToldAndMakesNothing) {
    Example m;
    m.g->SetBool(1, LASTKB_DOMINANT);
    m.q->SetBool(0, LASTKB_DOMINANT);
    EXPECT_EQ(m.Combinations()->GenerateUls(), 2);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text,
              "Du har angitt egenvekt og dominerende på samme lasttilfelle. Bruk EN1990 som "
              "kveldslektyre i kveld.");
    EXPECT_EQ(box.Calls()[0].type, static_cast<unsigned>(MB_OK));
    EXPECT_EQ(m.Combinations()->GenerateSls(), 2);
    EXPECT_EQ(box.Calls().size(), 2u);
    std::vector<std::string> names;
    for (int i = 0; i < m.Combinations()->GetCount(); ++i)
        names.push_back(m.Combinations()->GetAt(i)->GetText(KOMB_NAME));
    EXPECT_EQ(names,
              (std::vector<std::string>{"Ingen dominerende", "S er dominerende",
                                        "Tilnærmet permanent", "S er dominerende. Karakteristisk",
                                        "S er dominerende. Ofte forekommende."}));
}

TEST_F(GenerationTest, NoDominantCaseMakesOneCombinationEach) {
    Beam m;
    m.AddCase("G", 1, false);
    m.AddCase("Q", 3, false);
    EXPECT_EQ(m.Combinations()->GenerateUls(), 1);
    EXPECT_EQ(m.Combinations()->GenerateSls(), 1);
    ASSERT_EQ(m.Combinations()->GetCount(), 2);
    EXPECT_EQ(m.Combinations()->GetAt(0)->GetText(KOMB_NAME), "Ingen dominerende");
    EXPECT_EQ(m.Combinations()->GetAt(1)->GetText(KOMB_NAME), "Tilnærmet permanent");
}

TEST_F(GenerationTest, GeneratingAgainReplacesOnlyTheGeneratedCombinationsOfThatLimitState) {
    Example m;
    auto* own = static_cast<CKombKBRec*>(m.Combinations()->AddNew(true, 0, nullptr));
    own->SetString("Egen", KOMB_NAME);
    own->AddEntry(m.g, 1.2f, 0, 1.0f, 1.0f);
    m.Combinations()->GenerateUls();
    m.Combinations()->GenerateSls();
    EXPECT_EQ(m.Combinations()->GenerateUls(), 3);
    // The hand-made one first, the serviceability set where it was, the new ultimate set at the
    // end.
    std::vector<std::string> names;
    for (int i = 0; i < m.Combinations()->GetCount(); ++i)
        names.push_back(m.Combinations()->GetAt(i)->GetText(KOMB_NAME));
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Egen", "Tilnærmet permanent", "S er dominerende. Karakteristisk",
                         "S er dominerende. Ofte forekommende.", "Q er dominerende. Karakteristisk",
                         "Q er dominerende. Ofte forekommende.", "Ingen dominerende",
                         "S er dominerende", "Q er dominerende"}));
    EXPECT_EQ(own->GetEntries()->GetCount(), 1);
    EXPECT_EQ(own->GetInt(KOMB_GENERATED), 0);
}

TEST_F(GenerationTest, TheAnnexDecidesWhichCasesTakePart) {
    Example m;
    float gmax = -1, gmin = -1, psi = -1;
    struct Case {
        CLastKBRec* lc;
        int type;
        CLastKBRec* dominant;
        bool takesPart;
    } const cases[] = {
        {m.x, 0, nullptr, false},  // category 0: never
        {m.x, 3, m.s, false},     {m.g, 0, nullptr, true},
        {m.w, 3, nullptr, true},   // psi2 = 0, but it takes part
        {m.s, 4, nullptr, false},  // the annex has no factors for type 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lc->GetGenerationFactors(c.type, c.dominant, &gmax, &gmin, &psi, nullptr) != 0,
                  c.takesPart)
            << c.lc->GetText(LAST_NAME) << " type " << c.type;
}

TEST_F(GenerationTest, PositionsAmongTheActiveUltimateAndServiceabilityCombinations) {
    Beam m;
    const int types[] = {0, 1, -2, 8, 3, 2};
    for (int t : types) m.Combinations()->AddNew(true, 0, nullptr)->SetInt(t, KOMB_TYPE);
    struct Row {
        int active, uls, sls;
    } const expected[] = {{0, 0, -1}, {1, -1, 0}, {-1, -1, -1}, {2, 1, -1}, {3, -1, 1}, {4, -1, 2}};
    for (int i = 0; i < 6; ++i) {
        CVxRecord* c = m.Combinations()->GetAt(i);
        EXPECT_EQ(m.Combinations()->GetActiveIndex(c), expected[i].active) << i;
        EXPECT_EQ(m.Combinations()->GetUlsIndex(c), expected[i].uls) << i;
        EXPECT_EQ(m.Combinations()->GetSlsIndex(c), expected[i].sls) << i;
    }
    EXPECT_TRUE(m.Combinations()->HasUlsCombination());
    EXPECT_TRUE(m.Combinations()->HasSlsCombination());
    Beam empty;
    EXPECT_EQ(empty.Combinations()->GetUlsIndex(nullptr), -1);
    EXPECT_FALSE(empty.Combinations()->HasUlsCombination());
}

TEST_F(GenerationTest, TypeTexts) {
    struct Row {
        int type;
        const char* text;
    } const rows[] = {{-2, "Beregnes ikke"},
                      {0, "Brudd"},
                      {1, "Bruks"},
                      {2, "Ofte forekommende (Bruksgrense)"},
                      {3, "Tilnærmet permanent (Bruksgrense)"},
                      {8, "Tilnærmet permanent (Bruksgrense)"}};
    for (const Row& r : rows) EXPECT_EQ(CKombKBRec::GetTypeText(r.type), r.text) << r.type;
}

}  // namespace
