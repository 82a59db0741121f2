// Combinations and their entries: the factors an entry's kind fixes, validation, the file
// versions of entries, and superposition entry by entry through the model, followed by hand.
#include <gtest/gtest.h>

#include "statics/StaticsRun.h"
#include "statics/tests/statics_test_model.h"

namespace {

using KombTest = StaticsTest;

// A change of kind through a control rewrites the factors the kind fixes.
TEST_F(KombTest, ChangingTheKindRewritesGammaMinAndPsi) {
    StaticsModel m;
    CTestLoadCase* q = m.AddLoadCase("Q");
    CKombVxRec* c = m.AddCombination(0);
    CEnkKombVxRec* e = m.AddEntry(c, q, 1.5f, ENK_VARIABLE_TOTAL, 0.0f, 0.7f);
    struct Step {
        int kind;
        float gammaMin, psi;
    };
    const Step steps[] = {
        {ENK_PERMANENT, 1.0f, 1.0f},       // variable -> permanent: both 1.0
        {ENK_VARIABLE_TOTAL, 0.0f, 1.0f},  // back: gamma min 0, psi stays
        {ENK_PERMANENT, 1.0f, 1.0f},
        {ENK_VARIABLE_BY_SPAN, 0.0f, 1.0f},  // span by span is variable too
    };
    for (const Step& s : steps) {
        e->ChangeInt(s.kind, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, ENK_KIND);
        EXPECT_EQ(e->GetInt(ENK_KIND), s.kind);
        EXPECT_FLOAT_EQ(e->GetFloat(ENK_GAMMA_MIN), s.gammaMin) << "kind " << s.kind;
        EXPECT_FLOAT_EQ(e->GetFloat(ENK_PSI), s.psi) << "kind " << s.kind;
        EXPECT_FLOAT_EQ(e->GetFloat(ENK_GAMMA_MAX), 1.5f);
    }
    // A pasted kind is taken as it comes, with its own factors.
    e->SetFloat(0.4f, ENK_GAMMA_MIN);
    e->ChangeInt(ENK_PERMANENT, VXC_AFTER | VXC_PASTED, nullptr, ENK_KIND);
    EXPECT_FLOAT_EQ(e->GetFloat(ENK_GAMMA_MIN), 0.4f);
}

TEST_F(KombTest, EntryAndCombinationValidation) {
    StaticsModel m;
    CTestLoadCase* g = m.AddLoadCase("G");
    CKombVxRec* c = m.AddCombination(0);
    struct Case {
        const char* name;
        CLastVxRec* loadCase;
        float gammaMax, gammaMin;
        int code;
    };
    const Case table[] = {
        {"sound", g, 1.35f, 1.0f, 0},
        {"equal factors", g, 1.0f, 1.0f, 0},
        {"gamma min above gamma max", g, 1.35f, 1.5f, -2},
        {"no load case", nullptr, 1.35f, 1.0f, -1},
        {"no load case and crossed factors", nullptr, 1.0f, 1.5f, -1},
    };
    for (const Case& t : table) {
        CEnkKombVxRec* e = m.AddEntry(c, t.loadCase, t.gammaMax, ENK_PERMANENT, t.gammaMin, 1.0f);
        EXPECT_EQ(e->Validate(), t.code) << t.name;
        EXPECT_EQ(c->Validate(), t.code) << t.name;  // the first nonzero code of the entries
        c->GetEntries()->RemoveAll();
    }
    EXPECT_EQ(c->Validate(), 0);
    // Two faulty entries: the first one's code is the combination's.
    m.AddEntry(c, g, 1.0f, ENK_PERMANENT, 1.0f, 1.0f);
    m.AddEntry(c, g, 1.0f, ENK_PERMANENT, 2.0f, 1.0f);
    m.AddEntry(c, nullptr, 1.0f, ENK_PERMANENT, 1.0f, 1.0f);
    EXPECT_EQ(c->Validate(), -2);
}

TEST_F(KombTest, EntryTellsItsLoadCaseFactorAndKind) {
    StaticsModel m;
    CTestLoadCase* s = m.AddLoadCase("S");
    CKombVxRec* c = m.AddCombination(0);
    CEnkKombVxRec* e = m.AddEntry(c, s, 1.5f, ENK_VARIABLE_BY_SPAN, 0.0f, 0.7f);
    float gamma = 0;
    int kind = -1;
    EXPECT_EQ(e->GetLoadCase(&gamma, &kind), s);
    EXPECT_FLOAT_EQ(gamma, 1.5f);
    EXPECT_EQ(kind, ENK_VARIABLE_BY_SPAN);
    EXPECT_EQ(e->ResolveLink(ENK_LOADCASE, 0), s);
    EXPECT_EQ(e->ResolveLink(ENK_LOADCASE, 1), nullptr);
    EXPECT_TRUE(c->IsCalculated());
    c->SetInt(-2, KOMB_TYPE);
    EXPECT_FALSE(c->IsCalculated());
}

TEST_F(KombTest, EntriesOfVersion603TakeTheDefaultsAndVariableEntriesGammaMinZero) {
    StaticsModel m;
    m.doc.OnNewDocument();
    EmptyReportTexts(m.run);
    CTestLoadCase* g = m.AddLoadCase("G");
    CTestLoadCase* q = m.AddLoadCase("Q");
    CKombVxRec* c = m.AddCombination(0);
    // Factor values that stand nowhere else in the file, so their bytes can be found.
    m.AddEntry(c, g, 1.35f, ENK_PERMANENT, 0.25f, 0.625f);
    m.AddEntry(c, q, 1.5f, ENK_VARIABLE_TOTAL, 0.75f, 0.875f);
    Bytes file = SaveToBytes(m.doc, "entries.vxr");
    for (float v : {0.625f, 0.25f, 0.875f, 0.75f}) {
        const std::vector<std::size_t> at = FindFloat(file, v);
        ASSERT_EQ(at.size(), 1u) << v;
        file.erase(file.begin() + static_cast<long>(at[0]),
                   file.begin() + static_cast<long>(at[0]) + 4);
    }
    RemoveProjectHeadings(file, m.doc);
    SetFileVersion(file, 603);

    StaticsModel back;
    ASSERT_TRUE(back.Open(file, "v603.vxr"));
    auto* read = static_cast<CKombVxRec*>(back.run->m_combinations->GetAt(0));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetEntries()->GetCount(), 2);
    CVxRecord* permanent = read->GetEntries()->GetAt(0);
    CVxRecord* variable = read->GetEntries()->GetAt(1);
    EXPECT_FLOAT_EQ(permanent->GetFloat(ENK_GAMMA_MAX), 1.35f);
    EXPECT_FLOAT_EQ(permanent->GetFloat(ENK_GAMMA_MIN), 1.0f);
    EXPECT_FLOAT_EQ(permanent->GetFloat(ENK_PSI), 1.0f);
    EXPECT_FLOAT_EQ(variable->GetFloat(ENK_GAMMA_MAX), 1.5f);
    EXPECT_EQ(variable->GetInt(ENK_KIND), ENK_VARIABLE_TOTAL);
    EXPECT_FLOAT_EQ(variable->GetFloat(ENK_GAMMA_MIN), 0.0f);
    EXPECT_FLOAT_EQ(variable->GetFloat(ENK_PSI), 1.0f);
    EXPECT_EQ(variable->GetLink(ENK_LOADCASE), back.run->m_loadCases->GetAt(1));

    // The current version keeps every factor as it was written.
    StaticsModel again;
    ASSERT_TRUE(again.Open(SaveToBytes(m.doc, "entries2.vxr"), "entries2.vxr"));
    CVxRecord* kept =
        static_cast<CKombVxRec*>(again.run->m_combinations->GetAt(0))->GetEntries()->GetAt(1);
    EXPECT_FLOAT_EQ(kept->GetFloat(ENK_GAMMA_MIN), 0.75f);
    EXPECT_FLOAT_EQ(kept->GetFloat(ENK_PSI), 0.875f);
}

// Two load cases at one section point, moments in kNm: G = 10 (permanent) and Q = 6 (variable,
// psi 0.7). The force records of the test model add gamma max × psi × value by entry and
// factor × value when scaled.
class SuperpositionTest : public KombTest {
protected:
    void Build() {
        CTestStaticsRun::administrators = [](int type) -> std::unique_ptr<CAppAdministrator> {
            if (type == kListSectionPoints) return std::make_unique<CTestSectionAdministrator>();
            return nullptr;
        };
        g = m.AddLoadCase("G");
        q = m.AddLoadCase("Q");
        member = m.AddMember(4000);
        ASSERT_EQ(member->BuildSections(2000), 1);  // stations 0, 2000, 4000
        ASSERT_EQ(member->GetList(kListSectionPoints)->GetCount(), 3);
        const float gValues[] = {0.0f, 10.0f, 0.0f};
        const float qValues[] = {0.0f, 6.0f, 2.0f};
        for (int i = 0; i < 3; ++i) {
            CVxTverrElem* s = member->GetSection(i);
            s->GetLoadCaseResult(nullptr, g)->SetFloat(gValues[i], TEST_FORCE_VALUE);
            s->GetLoadCaseResult(nullptr, q)->SetFloat(qValues[i], TEST_FORCE_VALUE);
        }
    }
    float Value(CKombVxRec* c, int section) {
        CTKombSnittRec* r = member->GetSection(section)->GetCombinationResult(nullptr, c, -1);
        return r != nullptr ? r->GetFloat(TEST_FORCE_VALUE) : -999.0f;
    }
    StaticsModel m;
    CTestLoadCase* g = nullptr;
    CTestLoadCase* q = nullptr;
    CStavVxElem* member = nullptr;
};

TEST_F(SuperpositionTest, ByEntryEveryReceiverReadsGammaAndPsiFromTheEntry) {
    Build();
    CKombVxRec* c = m.AddCombination(0);
    m.AddEntry(c, g, 1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    m.AddEntry(c, q, 1.5f, ENK_VARIABLE_TOTAL, 0.0f, 0.7f);
    ASSERT_EQ(c->SuperposeByEntry(0), 1);
    EXPECT_NEAR(Value(c, 1), 1.35 * 10 + 1.5 * 0.7 * 6, 1e-5);  // 19.8
    EXPECT_NEAR(Value(c, 2), 1.5 * 0.7 * 2, 1e-5);              // 2.1
    EXPECT_NEAR(Value(c, 0), 0.0, 1e-6);
    // Superposing again starts from the reset state: the same sums, not twice them.
    ASSERT_EQ(c->SuperposeByEntry(0), 1);
    EXPECT_NEAR(Value(c, 1), 19.8, 1e-5);
    // The plain superposition scales by gamma max only.
    ASSERT_EQ(c->Superpose(0), 1);
    EXPECT_NEAR(Value(c, 1), 1.35 * 10 + 1.5 * 6, 1e-5);  // 22.5
}

TEST_F(SuperpositionTest, CombinationWithoutEntriesSuperposesToItsResetState) {
    Build();
    CKombVxRec* c = m.AddCombination(0);
    member->GetSection(1)->GetCombinationResult(nullptr, c, -1)->SetFloat(5.0f, TEST_FORCE_VALUE);
    EXPECT_EQ(c->SuperposeByEntry(0), 1);
    EXPECT_FLOAT_EQ(Value(c, 1), 0.0f);
    EXPECT_EQ(c->Superpose(0), 1);
}

TEST_F(SuperpositionTest, SpanBySpanEntryAddsThePatternCombinationOfItsLoadCase) {
    Build();
    CKombVxRec* pattern = m.AddCombination(0);
    CKombVxRec* c = m.AddCombination(0);
    member->GetSection(1)
        ->GetCombinationResult(nullptr, pattern, -1)
        ->SetFloat(8.0f, TEST_FORCE_VALUE);
    q->SetLink(pattern, LAST_PATTERN);
    m.AddEntry(c, g, 1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    CEnkKombVxRec* e = m.AddEntry(c, q, 1.5f, ENK_VARIABLE_BY_SPAN, 0.0f, 0.7f);
    ASSERT_EQ(c->SuperposeByEntry(0), 1);
    EXPECT_NEAR(Value(c, 1), 1.35 * 10 + 1.5 * 0.7 * 8, 1e-5);  // the pattern's 8, not Q's 6
    ASSERT_EQ(c->Superpose(0), 1);
    EXPECT_NEAR(Value(c, 1), 1.35 * 10 + 1.5 * 8, 1e-5);
    // "Variabel total" takes the load case itself even with a pattern combination.
    e->SetInt(ENK_VARIABLE_TOTAL, ENK_KIND);
    ASSERT_EQ(c->SuperposeByEntry(0), 1);
    EXPECT_NEAR(Value(c, 1), 19.8, 1e-5);
}

TEST_F(SuperpositionTest, ATargetWithoutResultsStopsAtTheFirstEntry) {
    Build();
    CKombVxRec* inactive = m.AddCombination(-2);  // section points keep no records for it
    m.AddEntry(inactive, g, 1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    EXPECT_EQ(member->GetSection(1)->GetCombinationResult(nullptr, inactive, -1), nullptr);
    EXPECT_EQ(inactive->SuperposeByEntry(0), 0);
    EXPECT_EQ(inactive->Superpose(0), 0);
    // An entry without a load case is refused by the records: the entries before it stay added.
    CKombVxRec* c = m.AddCombination(0);
    m.AddEntry(c, g, 1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    m.AddEntry(c, nullptr, 1.5f, ENK_VARIABLE_TOTAL, 0.0f, 0.7f);
    m.AddEntry(c, q, 1.5f, ENK_VARIABLE_TOTAL, 0.0f, 0.7f);
    EXPECT_EQ(c->SuperposeByEntry(0), 0);
    EXPECT_NEAR(Value(c, 1), 13.5, 1e-5);
}

}  // namespace
