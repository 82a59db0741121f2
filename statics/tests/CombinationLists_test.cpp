// The load-case list and the combination list of a beam: the self-weight case (at most one,
// inserted and removed under undo, kept up to date when spans and sections change), the
// questions asked once before load cases or spans go, and both clipboards: round trips, and
// truncated or hostile buffers that must leave the lists as they were.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "statics/BinaryRow.h"
#include "statics/EgenLastKBRec.h"
#include "statics/EnkKombVxRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KSnittDelKBRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/LasterKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"
#include "statics/VxTverrElem.h"
#include "statics/tests/statics_test_model.h"

namespace {

using ListTest = StaticsTest;

// Two spans of 4 m and 6 m with a 300 × 600 section (A = 180000 mm²) and a density of
// 420 kg/m³: the self-weight load is 420 · 180000 · 1e-8 = 0.756 kN/m on each.
struct Beam {
    Beam() {
        doc.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
        run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
        run->SetProgramType(0);
        run->Materials()->GetAt(0)->SetFloat(420, GENMAT_DENSITY);
        section = static_cast<CVxRecordList*>(run->Geometries())->AddNew(true, 0, nullptr);
        section->SetString("300x600", TGEOM_NAME);
        section->SetFloat(180000, TGEOM_DIM1);
        for (float length : {4000.0f, 6000.0f})
            run->InsertSpan(run->Nodes()->GetCount(), length)->SetUniformGeometry(section, 0);
    }
    CLasterKBList* Cases() { return static_cast<CLasterKBList*>(run->LoadCases()); }
    CKombinasjonerKBList* Combinations() {
        return static_cast<CKombinasjonerKBList*>(run->Combinations());
    }
    CStavVxElem* Span(int i) { return static_cast<CStavVxElem*>(run->Members()->GetAt(i)); }
    CLastKBRec* AddCase(const std::string& name, int category) {
        auto* lc = static_cast<CLastKBRec*>(Cases()->AddNew(true, 0, nullptr));
        lc->SetString(name, LAST_NAME);
        lc->SetInt(category, LASTKB_CATEGORY);
        return lc;
    }
    // A snapshot of both lists: names, self-weight flags, loads and entries.
    std::string Describe() {
        std::string out;
        for (int i = 0; i < Cases()->GetCount(); ++i) {
            auto* lc = static_cast<CLastKBRec*>(Cases()->GetAt(i));
            out += lc->GetText(LAST_NAME) + (lc->IsSelfWeight() ? "(sw)" : "") + "[";
            for (int k = 0; k < lc->GetLoads()->GetCount(); ++k) {
                CVxRecord* l = lc->GetLoads()->GetAt(k);
                out += std::to_string(run->Members()->IndexOf(l->GetLink(ENKLAST_MEMBER))) + ":" +
                       std::to_string(l->GetFloat(ENKLAST_Q1)) + " ";
            }
            out += "] ";
        }
        for (int i = 0; i < Combinations()->GetCount(); ++i) {
            auto* c = static_cast<CKombKBRec*>(Combinations()->GetAt(i));
            out += c->GetText(KOMB_NAME) + "/" + std::to_string(c->GetInt(KOMB_TYPE)) + "{";
            for (int k = 0; k < c->GetEntries()->GetCount(); ++k) {
                CVxRecord* e = c->GetEntries()->GetAt(k);
                out += std::to_string(Cases()->IndexOf(e->GetLink(ENK_LOADCASE))) + ":" +
                       std::to_string(e->GetFloat(ENK_GAMMA_MAX)) + ":" +
                       std::to_string(e->GetInt(ENK_KIND)) + " ";
            }
            out += "} ";
        }
        return out;
    }
    CPxtDocument doc;
    CStatBjelkVxRec* run;
    CVxRecord* section;
};

float LoadOn(CLastKBRec* lc, CVxRecord* span) {
    for (int k = 0; k < lc->GetLoads()->GetCount(); ++k)
        if (lc->GetLoads()->GetAt(k)->GetLink(ENKLAST_MEMBER) == span)
            return lc->GetLoads()->GetAt(k)->GetFloat(ENKLAST_Q1);
    return -1;
}

TEST_F(ListTest, SelfWeightCaseIsInsertedOnceUnderUndo) {
    Beam m;
    m.AddCase("Q", 3);
    EXPECT_EQ(m.Cases()->InsertSelfWeightCase(), 1);
    EXPECT_EQ(m.doc.GetUndoList().GetUndoLabel(), 27440u);  // "Sett inn"
    CEgenLastKBRec* sw = m.Cases()->FindSelfWeightCase();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->GetText(LAST_NAME), "Beregnet egenvekt");
    EXPECT_NEAR(LoadOn(sw, m.Span(0)), 0.756f, 1e-6);
    EXPECT_NEAR(LoadOn(sw, m.Span(1)), 0.756f, 1e-6);
    // A second insertion is refused and leaves one case.
    EXPECT_EQ(m.Cases()->InsertSelfWeightCase(), 0);
    EXPECT_EQ(m.Cases()->GetCount(), 2);
    // Undo takes it away, redo brings it back with its loads.
    ASSERT_TRUE(m.doc.GetUndoList().Undo());
    EXPECT_FALSE(m.Cases()->HasSelfWeightCase());
    ASSERT_TRUE(m.doc.GetUndoList().Redo());
    ASSERT_TRUE(m.Cases()->HasSelfWeightCase());
    EXPECT_EQ(m.Cases()->FindSelfWeightCase()->GetLoads()->GetCount(), 2);
    // Removal is "Slett" and can be undone as well.
    EXPECT_EQ(m.Cases()->RemoveSelfWeightCase(), 1);
    EXPECT_EQ(m.doc.GetUndoList().GetUndoLabel(), 27441u);
    EXPECT_FALSE(m.Cases()->HasSelfWeightCase());
    EXPECT_EQ(m.Cases()->RemoveSelfWeightCase(), 0);
    ASSERT_TRUE(m.doc.GetUndoList().Undo());
    EXPECT_TRUE(m.Cases()->HasSelfWeightCase());
}

TEST_F(ListTest, AFailedSelfWeightComputationLeavesNoCaseAndNoUndoEntry) {
    Beam m;
    m.run->Materials()->GetAt(0)->SetFloat(0, GENMAT_DENSITY);  // no density known
    const int undoCount = m.doc.GetUndoList().GetUndoCount();
    EXPECT_EQ(m.Cases()->InsertSelfWeightCase(), 0);
    EXPECT_EQ(m.Cases()->GetCount(), 0);
    EXPECT_EQ(m.doc.GetUndoList().GetUndoCount(), undoCount);
    EXPECT_FALSE(m.doc.GetUndoList().HasOpenAction());
}

// Area 180000 -> 250000 mm²: q = 420 · 250000 · 1e-8 = 1.05 kN/m; density 500: q = 0.9 and 1.25.
TEST_F(ListTest, SelfWeightFollowsSectionsSpansAndTheMaterial) {
    Beam m;
    ASSERT_EQ(m.Cases()->InsertSelfWeightCase(), 1);
    CEgenLastKBRec* sw = m.Cases()->FindSelfWeightCase();
    CVxRecord* big = static_cast<CVxRecordList*>(m.run->Geometries())->AddNew(true, 0, nullptr);
    big->SetFloat(250000, TGEOM_DIM1);
    // A new section on a span: its segment tells the load-case list.
    m.Span(1)->SetUniformGeometry(big, 0);
    EXPECT_NEAR(LoadOn(sw, m.Span(0)), 0.756f, 1e-6);
    EXPECT_NEAR(LoadOn(sw, m.Span(1)), 1.05f, 1e-6);
    EXPECT_EQ(m.Cases()->UpdateSelfWeightForSpan(m.Span(1)), 1);
    EXPECT_NEAR(LoadOn(sw, m.Span(1)), 1.05f, 1e-6);
    m.run->Materials()->GetAt(0)->SetFloat(500, GENMAT_DENSITY);
    EXPECT_EQ(m.Cases()->UpdateSelfWeight(), 1);
    EXPECT_NEAR(LoadOn(sw, m.Span(0)), 0.9f, 1e-6);
    EXPECT_NEAR(LoadOn(sw, m.Span(1)), 1.25f, 1e-6);
    big->SetFloat(100000, TGEOM_DIM1);  // 500 · 100000 · 1e-8 = 0.5
    EXPECT_EQ(m.Cases()->UpdateSelfWeightForGeometry(big), 1);
    EXPECT_NEAR(LoadOn(sw, m.Span(1)), 0.5f, 1e-6);
    EXPECT_NEAR(LoadOn(sw, m.Span(0)), 0.9f, 1e-6);
    // Without a self-weight case every update does nothing.
    Beam plain;
    EXPECT_EQ(plain.Cases()->UpdateSelfWeight(), 0);
    EXPECT_EQ(plain.Cases()->UpdateSelfWeightForSpan(plain.Span(0)), 0);
    EXPECT_EQ(plain.Cases()->UpdateSelfWeightForGeometry(plain.section), 0);
    EXPECT_EQ(plain.Cases()->UpdateSelfWeightForSpanChange(plain.Span(0), 1), 0);
}

TEST_F(ListTest, LoadCaseClipboardRoundTrip) {
    Beam m;
    ASSERT_EQ(m.Cases()->InsertSelfWeightCase(), 1);
    CLastKBRec* q = m.AddCase("Q", 3);
    q->AddLoad(0, m.Span(1))->SetFloat(2.5f, ENKLAST_Q1);
    CLastKBRec* s = m.AddCase("S", 10);
    s->AddLoad(1, m.Span(0))->SetFloat(7.0f, ENKLAST_Q1);
    const std::vector<std::uint8_t> bytes = m.Cases()->WriteAll();
    const std::string before = m.Describe();

    // Pasted into another beam: the same three cases, the self-weight loads computed afresh
    // (its density is 500 here: 500 · 180000 · 1e-8 = 0.9 kN/m).
    Beam other;
    other.run->Materials()->GetAt(0)->SetFloat(500, GENMAT_DENSITY);
    ASSERT_TRUE(other.Cases()->PasteAll(bytes));
    ASSERT_EQ(other.Cases()->GetCount(), 3);
    auto* sw = other.Cases()->FindSelfWeightCase();
    ASSERT_NE(sw, nullptr);
    EXPECT_NEAR(LoadOn(sw, other.Span(1)), 0.9f, 1e-6);
    EXPECT_NEAR(LoadOn(static_cast<CLastKBRec*>(other.Cases()->GetAt(1)), other.Span(1)), 2.5f,
                1e-6);
    EXPECT_EQ(other.Cases()->GetAt(2)->GetText(LAST_NAME), "S");
    EXPECT_EQ(other.Cases()->GetAt(2)->GetInt(LASTKB_CATEGORY), 10);
    // One undo action takes the whole paste back.
    ASSERT_TRUE(other.doc.GetUndoList().Undo());
    EXPECT_EQ(other.Cases()->GetCount(), 0);

    // Pasting over the same list replaces it with what it held.
    ASSERT_TRUE(m.Cases()->PasteAll(bytes));
    EXPECT_EQ(m.Describe(), before);
}

TEST_F(ListTest, HostileLoadCaseBuffersChangeNothing) {
    Beam m;
    ASSERT_EQ(m.Cases()->InsertSelfWeightCase(), 1);
    m.AddCase("Q", 3)->AddLoad(3, m.Span(0))->SetFloat(1.0f, ENKLAST_Q1);
    const std::vector<std::uint8_t> good = m.Cases()->WriteAll();
    const std::string before = m.Describe();
    std::vector<std::vector<std::uint8_t>> bad;
    for (std::size_t n = 0; n < good.size(); n += 3)
        bad.emplace_back(good.begin(), good.begin() + n);
    {
        std::vector<std::uint8_t> extra = good;  // one byte too many
        extra.push_back(0);
        bad.push_back(extra);
    }
    auto withCount = [&](std::int32_t count) {
        CBinaryWriter w;
        w.Int(count);
        std::vector<std::uint8_t> b = w.Bytes();
        b.insert(b.end(), good.begin() + 4, good.end());
        return b;
    };
    bad.push_back(withCount(3));           // more cases announced than given
    bad.push_back(withCount(-1));          // negative count
    bad.push_back(withCount(0x7fffffff));  // absurd count
    {
        // Two self-weight cases in one buffer.
        CBinaryWriter w;
        w.Int(2);
        for (int i = 0; i < 2; ++i) {
            w.Int(1);
            w.Text("G");
            w.Int(0);
            w.Int(1);
            w.Int(0);
        }
        bad.push_back(w.Bytes());
    }
    {
        // A load on a span index beyond the spans.
        CBinaryWriter w;
        w.Int(1);
        w.Int(0);
        w.Text("Q");
        w.Int(0);
        w.Int(3);
        w.Int(0);
        w.Int(1);
        w.Int(0);
        w.Int(7);
        w.Int(0);
        w.Int(1);
        for (float v : {0.f, 0.f, 1.f, 0.f}) w.Float(v);
        bad.push_back(w.Bytes());
    }
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(m.Cases()->PasteAll(bad[i])) << i;
        EXPECT_EQ(m.Describe(), before) << i;
    }
    for (const auto& call : box.Calls()) EXPECT_EQ(call.text, "Dette gikk til");
    EXPECT_EQ(box.Calls().size(), bad.size());
}

TEST_F(ListTest, PastingASecondSelfWeightCaseIsRefused) {
    Beam m;
    ASSERT_EQ(m.Cases()->InsertSelfWeightCase(), 1);
    const std::vector<std::uint8_t> one = m.Cases()->FindSelfWeightCase()->WriteClipboard();
    const std::string before = m.Describe();
    EXPECT_FALSE(m.Cases()->PasteOne(one));
    EXPECT_EQ(CLastKBRec::PasteClipboard(m.Cases(), one), nullptr);
    EXPECT_EQ(m.Describe(), before);
    // Into a list without one it is taken, with its loads computed.
    Beam other;
    EXPECT_TRUE(other.Cases()->PasteOne(one));
    ASSERT_TRUE(other.Cases()->HasSelfWeightCase());
    EXPECT_EQ(other.Cases()->FindSelfWeightCase()->GetLoads()->GetCount(), 2);
}

TEST_F(ListTest, CombinationClipboardRoundTripAndHostileBuffers) {
    Beam m;
    CLastKBRec* g = m.AddCase("G", 1);
    CLastKBRec* q = m.AddCase("Q", 3);
    q->SetBool(1, LASTKB_DOMINANT);
    m.Combinations()->GenerateUls();
    m.Combinations()->GenerateSls();
    auto* own = static_cast<CKombKBRec*>(m.Combinations()->AddNew(true, 0, nullptr));
    own->SetString("Egen", KOMB_NAME);
    own->AddEntry(g, 1.2f, ENK_PERMANENT, 1.0f, 1.0f);
    own->AddEntry(nullptr, 1.5f, ENK_VARIABLE_BY_SPAN, 0.0f, 0.7f);
    const std::vector<std::uint8_t> good = m.Combinations()->WriteAll();
    const std::string before = m.Describe();

    // Round trip over the same list; then a single combination appended.
    ASSERT_TRUE(m.Combinations()->PasteAll(good));
    EXPECT_EQ(m.Describe(), before);
    EXPECT_EQ(static_cast<CKombKBRec*>(m.Combinations()->GetAt(0))->GetInt(KOMB_GENERATED), 1);
    ASSERT_TRUE(m.Combinations()->PasteOne(own->WriteClipboard()));
    // Two ultimate, three serviceability and the hand-made one, then the pasted copy.
    EXPECT_EQ(m.Combinations()->GetCount(), 7);
    EXPECT_EQ(m.Combinations()->GetAt(6)->GetText(KOMB_NAME), "Egen");
    ASSERT_TRUE(m.doc.GetUndoList().Undo());
    EXPECT_EQ(m.Describe(), before);

    std::vector<std::vector<std::uint8_t>> bad;
    for (std::size_t n = 0; n < good.size(); n += 5)
        bad.emplace_back(good.begin(), good.begin() + n);
    auto withCount = [&](std::int32_t count) {
        CBinaryWriter w;
        w.Int(count);
        std::vector<std::uint8_t> b = w.Bytes();
        b.insert(b.end(), good.begin() + 4, good.end());
        return b;
    };
    bad.push_back(withCount(1000));  // the count of the clipboard is not trusted
    bad.push_back(withCount(-3));
    auto one = [&](std::int32_t type, std::int32_t loadCase, std::int32_t kind, float gamma) {
        CBinaryWriter w;
        w.Int(1);
        w.Text("X");
        w.Int(type);
        w.Int(0);
        w.Int(1);
        w.Int(loadCase);
        w.Float(gamma);
        w.Int(kind);
        w.Float(0);
        w.Float(1);
        return w.Bytes();
    };
    bad.push_back(one(5, 0, 0, 1.0f));  // unknown calculation type
    bad.push_back(one(0, 2, 0, 1.0f));  // load case beyond the list
    bad.push_back(one(0, 0, 3, 1.0f));  // unknown kind
    bad.push_back(one(0, 0, 0, std::numeric_limits<float>::quiet_NaN()));
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(m.Combinations()->PasteAll(bad[i])) << i;
        EXPECT_EQ(m.Describe(), before) << i;
    }
    ASSERT_EQ(box.Calls().size(), bad.size());
    EXPECT_EQ(box.Calls()[0].text, "Dette gikk til @&* @@\xC2\xA3$!");
    EXPECT_EQ(box.Calls()[0].type, static_cast<unsigned>(MB_OK));
    // A sound one built the same way is taken.
    EXPECT_TRUE(m.Combinations()->PasteAll(one(0, 1, 1, 1.5f)));
    EXPECT_EQ(m.Combinations()->GetCount(), 1);
}

TEST_F(ListTest, RemovingALoadCaseAsksOnceForAllCombinations) {
    struct Case {
        int answer;
        bool removed;
        int entriesLeft;  // entries of Q left in the combinations
    } const cases[] = {{IDYES, true, 0}, {IDNO, true, 2}, {IDCANCEL, false, 2}};
    for (const Case& c : cases) {
        Beam m;
        m.AddCase("G", 1);
        CLastKBRec* q = m.AddCase("Q", 3);
        q->SetBool(1, LASTKB_DOMINANT);
        m.Combinations()->GenerateUls();  // "Ingen dominerende" and "Q er dominerende"
        CScriptedMessageBox answers;
        answers.QueueAnswer(c.answer);
        // As the views do: the list is asked first.
        if (m.Cases()->CanRemoveRecord(q)) m.Cases()->RemoveAt(1, 0, nullptr);
        ASSERT_EQ(answers.Calls().size(), 1u) << c.answer;
        EXPECT_EQ(answers.Calls()[0].text,
                  "Denne lasten ingår i kombinasjoner. Skal de fjernes fra disse?");
        EXPECT_EQ(m.Cases()->GetCount(), c.removed ? 1 : 2) << c.answer;
        int left = 0;
        for (int i = 0; i < m.Combinations()->GetCount(); ++i)
            left +=
                static_cast<CKombKBRec*>(m.Combinations()->GetAt(i))->GetEntries()->GetCount() - 1;
        EXPECT_EQ(left, c.entriesLeft) << c.answer;
    }
}

TEST_F(ListTest, ReleasingASpanAsksOnceForAllLoadCases) {
    struct Case {
        int answer;
        int result;
        int loadsLeft;
    } const cases[] = {{IDYES, 1, 1}, {IDNO, 0, 4}, {IDCANCEL, 0, 4}};
    for (const Case& c : cases) {
        Beam m;
        for (const char* name : {"A", "B", "C"}) m.AddCase(name, 3)->AddLoad(0, m.Span(1));
        static_cast<CLastKBRec*>(m.Cases()->GetAt(0))->AddLoad(0, m.Span(0));
        CScriptedMessageBox answers;
        answers.QueueAnswer(c.answer);
        EXPECT_EQ(m.Cases()->ReleaseSpan(m.Span(1)), c.result) << c.answer;
        ASSERT_EQ(answers.Calls().size(), 1u) << c.answer;
        EXPECT_EQ(answers.Calls()[0].text, "Dette feltet har laster. Skal disse lastene slettes?");
        int loads = 0;
        for (int i = 0; i < 3; ++i)
            loads += static_cast<CLastKBRec*>(m.Cases()->GetAt(i))->GetLoads()->GetCount();
        EXPECT_EQ(loads, c.loadsLeft) << c.answer;
    }
}

TEST_F(ListTest, CombinationNamesValidationAndTypeTexts) {
    Beam m;
    CLastKBRec* g = m.AddCase("G", 1);
    auto* a = static_cast<CKombKBRec*>(m.Combinations()->AddNew(true, 0, nullptr));
    auto* b = static_cast<CKombKBRec*>(m.Combinations()->AddNew(true, 0, nullptr));
    EXPECT_EQ(b->GetText(KOMB_NAME), "Navn på lastkombinasjon");
    EXPECT_EQ(b->GetInt(KOMB_GENERATED), 0);
    a->SetString("K1", KOMB_NAME);
    // A name typed in a control must be unique in the list.
    b->ChangeString("K1", VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, KOMB_NAME);
    EXPECT_NE(b->GetText(KOMB_NAME), "K1");
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Dette navnet er allerede i bruk");
    b->ChangeString("K2", VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, KOMB_NAME);
    EXPECT_EQ(b->GetText(KOMB_NAME), "K2");
    // Validation: 0 when sound; 1159 for an entry without a load case or with gamma min above
    // gamma max.
    b->AddEntry(g, 1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    EXPECT_EQ(b->Validate(), 0);
    CEnkKombVxRec* crossed = b->AddEntry(g, 1.0f, ENK_PERMANENT, 1.5f, 1.0f);
    EXPECT_EQ(b->Validate(), 1159);
    crossed->SetFloat(0.9f, ENK_GAMMA_MIN);
    EXPECT_EQ(b->Validate(), 0);
    EXPECT_EQ(m.Combinations()->GetStatusFlags(), 1);
    b->AddEntry(nullptr, 1.5f, ENK_VARIABLE_TOTAL, 0.0f, 0.7f);
    EXPECT_EQ(b->Validate(), 1159);
    // The list's status is the run record's check of the combinations (1159 is reported as 1813).
    EXPECT_EQ(m.Combinations()->GetStatusFlags(), 0);
    EXPECT_EQ(m.run->GetValidationMessages(), (std::vector<unsigned>{1813}));
    EXPECT_EQ(m.Cases()->GetStatusFlags(), 1);
}

// A presentation mode chosen on one span spreads to the spans to its right, and the span's
// sections are marked shown or not by it.
TEST_F(ListTest, PresentationModeSpreadsToTheRight) {
    Beam m;
    m.run->InsertSpan(m.run->Nodes()->GetCount(), 3000);
    auto modeOf = [&](int span) -> CVxRecord* {
        CVxRecordList** list = m.Span(span)->GetSubListPtr(kListSubdivision);
        return list != nullptr && *list != nullptr ? (*list)->GetAt(0) : nullptr;
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(DynamicDowncast<CKSnittDelKBRec>(modeOf(i)), nullptr) << i;
    modeOf(1)->ChangeInt(kShowHalf, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr,
                         KSNITTDEL_MODE);
    EXPECT_EQ(modeOf(0)->GetInt(KSNITTDEL_MODE), kShowAll);
    EXPECT_EQ(modeOf(1)->GetInt(KSNITTDEL_MODE), kShowHalf);
    EXPECT_EQ(modeOf(2)->GetInt(KSNITTDEL_MODE), kShowHalf);
    // Every second section of span 1 is shown.
    for (float x : {0.0f, 1000.0f, 2000.0f, 3000.0f, 4000.0f, 5000.0f})
        m.Span(1)->InsertSection(x, nullptr);
    auto* mode = static_cast<CKSnittDelKBRec*>(modeOf(1));
    mode->ApplyPresentation(m.Span(1));
    CVxRecordList** sections = m.Span(1)->GetSubListPtr(kListSectionPoints);
    ASSERT_TRUE(sections != nullptr && *sections != nullptr && (*sections)->GetCount() >= 6);
    for (int i = 0; i < (*sections)->GetCount(); ++i)
        EXPECT_EQ((*sections)->GetAt(i)->GetInt(TVERR_MADE), i % 2 == 0 ? 1 : 0) << i;
}

}  // namespace
