// Load cases and their single loads: the load kinds the case makes, the record's hand-over of its
// columns to the formulas (fixed-end forces against the closed forms), the validation of loads,
// the psi tables of the load categories, unique names and the self-weight case.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "statics/EgenLastKBRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/JevnLastKBRec.h"
#include "statics/MomentLastKBRec.h"
#include "statics/PunktLastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/TrapesLastKBRec.h"
#include "statics/VxEndKreftRec.h"
#include "statics/tests/beam_test_run.h"

namespace {

using LoadTest = StaticsTest;
constexpr std::uint32_t kUser = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;
constexpr int kBothSupported = 1 + 256 * 1;

TEST_F(LoadTest, TheCaseMakesTheLoadOfEachKind) {
    struct Case {
        int kind, type;
        const char* className;
    } const cases[] = {{0, 0, "CJevnLastKBRec"},   {1, 1, "CPunktLastKBRec"},
                       {2, 2, "CMomentLastKBRec"}, {3, 3, "CTrapesLastKBRec"},
                       {7, 0, "CJevnLastKBRec"},   {-1, 0, "CJevnLastKBRec"}};
    for (const auto& c : cases) {
        BeamTestModel m;
        CLastKBRec* lc = m.AddCase("G");
        CVxRecord* load = lc->GetLoads()->CreateRecord(c.kind, ENKLAST_TYPE);
        ASSERT_NE(load, nullptr) << c.kind;
        EXPECT_STREQ(load->GetRuntimeClass()->m_lpszClassName, c.className) << c.kind;
        lc->GetLoads()->AddTail(load);
        EXPECT_EQ(load->GetInt(ENKLAST_TYPE), c.type) << c.kind;
    }
}

TEST_F(LoadTest, FixedEndForcesOfTheRecordsAgainstClosedForms) {
    BeamTestModel m;
    CStavVxElem* span = m.AddMember(6000);
    CLastKBRec* lc = m.AddCase("Q");
    struct Case {
        const char* name;
        int kind;
        float x1, q1;
        double m0, m1, r0, r1;  // N·mm and N
    } const cases[] = {
        // q = 10 kN/m = 10 N/mm, L = 6000: qL²/12 = 10·3.6e7/12 = 3e7; qL/2 = 30000
        {"uniform", 0, 0, 10, 3e7, -3e7, 30000, 30000},
        // P = 10 kN at a = 2000, b = 4000: P·a·b²/L² = 1e4·2000·1.6e7/3.6e7 = 8.888889e6,
        // P·a²·b/L² = 1e4·4e6·4000/3.6e7 = 4.444444e6;
        // R0 = P·b²(3a + b)/L³ = 1e4·1.6e7·1e4/2.16e11 = 7407.407, R1 = 1e4 - R0 = 2592.593
        {"point", 1, 2000, 10, 8.888889e6, -4.444444e6, 7407.407, 2592.593},
    };
    for (const auto& c : cases) {
        CEnkLastVxRec* load = lc->AddLoad(c.kind, span);
        load->SetFloat(c.x1, ENKLAST_X1);
        load->SetFloat(c.q1, ENKLAST_Q1);
        CVxMatrise F(2, 3);
        EXPECT_EQ(load->AddFixedEndForces(span->GetLength(), kBothSupported, F), 1);
        EXPECT_NEAR(F.Element(0, 0), c.m0, 1.0) << c.name;
        EXPECT_NEAR(F.Element(1, 0), c.m1, 1.0) << c.name;
        EXPECT_NEAR(F.Element(0, 1), c.r0, 1e-2) << c.name;
        EXPECT_NEAR(F.Element(1, 1), c.r1, 1e-2) << c.name;
        // Added, not replaced: a second call doubles the forces.
        load->AddFixedEndForces(span->GetLength(), kBothSupported, F);
        EXPECT_NEAR(F.Element(0, 1), 2 * c.r0, 2e-2) << c.name;
    }
}

TEST_F(LoadTest, TheCaseReportsItsFirstUnsoundLoad) {
    struct Case {
        const char* name;
        int kind;
        float x1, x2;
        bool onMember;
        int id;
    } const cases[] = {
        {"point on the span", 1, 3000, 0, true, 0},
        {"point past the span", 1, 7000, 0, true, 1811},
        {"negative position", 2, -1, 0, true, 1811},
        {"span deleted", 0, 0, 0, false, 1810},
        {"trapezoid of no extent", 3, 1500, 0, true, 1819},
        {"trapezoid of 500 mm", 3, 1500, 500, true, 0},
    };
    for (const auto& c : cases) {
        BeamTestModel m;
        auto* n0 = m.AddNode(0, 1);
        auto* n1 = m.AddNode(6000, 1);
        CStavVxElem* span = m.AddMember(6000);
        span->SetLink(n0, STAV_START);
        span->SetLink(n1, STAV_END);
        CLastKBRec* lc = m.AddCase("Q");
        CEnkLastVxRec* load = lc->AddLoad(c.kind, c.onMember ? span : nullptr);
        load->SetFloat(c.x1, ENKLAST_X1);
        load->SetFloat(c.x2, ENKLAST_X2);
        load->SetFloat(5, ENKLAST_Q1);
        EXPECT_EQ(lc->Validate(), c.id) << c.name;
    }
}

TEST_F(LoadTest, PsiOfEveryLoadCategory) {
    const float psi0[] = {1.0f, 1.0f, 0.7f, 0.7f, 0.7f, 0.7f, 1.0f,
                          0.7f, 0.7f, 0.0f, 0.7f, 0.6f, 0.6f};
    const float psi2[] = {1.0f, 1.0f, 0.3f, 0.3f, 0.6f, 0.6f, 0.8f,
                          0.6f, 0.3f, 0.0f, 0.2f, 0.0f, 0.0f};
    for (int c = 0; c <= 12; ++c) {
        EXPECT_EQ(CLastKBRec::GetPsi0ByCategory(c), psi0[c]) << c;
        EXPECT_EQ(CLastKBRec::GetPsi2ByCategory(c), psi2[c]) << c;
    }
    for (int c : {-1, 13}) {
        EXPECT_EQ(CLastKBRec::GetPsi0ByCategory(c), 1.0f) << c;
        EXPECT_EQ(CLastKBRec::GetPsi2ByCategory(c), 1.0f) << c;
    }
}

TEST_F(LoadTest, ANewCaseHasItsDefaultsAndAUniqueName) {
    BeamTestModel m;
    auto* a = static_cast<CLastKBRec*>(m.AddCase("G"));
    auto* b = new CLastKBRec;
    m.run->m_loadCases->AddTail(b);
    EXPECT_EQ(b->GetText(LAST_NAME), "Navn på lasttilfelle");
    EXPECT_EQ(b->GetInt(LASTKB_CATEGORY), 0);
    EXPECT_EQ(b->GetInt(LASTKB_DURATION), 0);
    b->ChangeString("G", kUser, nullptr, LAST_NAME);
    EXPECT_EQ(b->GetText(LAST_NAME), "Navn på lasttilfelle");
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Dette navnet er allerede i bruk");
    EXPECT_EQ(a->GetText(LAST_NAME), "G");
}

TEST_F(LoadTest, SelfWeightGivesEveryMemberDensityTimesArea) {
    BeamTestModel m;
    m.AddMaterial(420);
    CVxRecord* g = m.AddGeometry(180000);  // 300 × 600 mm
    CStavVxElem* spans[] = {m.AddMember(6000, g), m.AddMember(4000, g), m.AddMember(2000, g)};
    auto* sw = m.AddCase<CEgenLastKBRec>("Egenvekt");
    EXPECT_EQ(sw->IsSelfWeight(), 1);
    EXPECT_EQ(sw->Regenerate(), 1);
    // 420 kg/m3 · 180000 mm2 · 1e-8 = 0.756 kN/m
    ASSERT_EQ(sw->GetLoads()->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        CVxRecord* load = sw->GetLoads()->GetAt(i);
        EXPECT_EQ(load->GetLink(ENKLAST_MEMBER), spans[i]) << i;
        EXPECT_EQ(load->GetInt(ENKLAST_TYPE), 0) << i;
        EXPECT_NEAR(load->GetFloat(ENKLAST_Q1), 0.756, 1e-6) << i;
    }
    // A new area reaches every load of the geometry: 420 · 100000 · 1e-8 = 0.42 kN/m.
    g->SetFloat(100000, TGEOM_DIM1);
    sw->OnGeometryChanged(g);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(sw->GetLoads()->GetAt(i)->GetFloat(ENKLAST_Q1), 0.42, 1e-6) << i;
    // Taking one member's load off.
    EXPECT_EQ(sw->SetMemberLoad(spans[1], 0), 1);
    EXPECT_EQ(sw->GetLoads()->GetCount(), 2);
}

// The self weight is derived from the span's section and the material, not given: it shows in
// its column's format ("%.1f" in the statics beam), as a result does, not with the digits of a
// typed number. 420 kg/m3 · 32 979 mm2 · 1e-8 = 0.1385118 kN/m shows "0.1"; a load of the case
// whose q is not the derived one (another q than the section gives) keeps the digits that read
// back; a user's uniform load of the same q is given.
TEST_F(LoadTest, TheSelfWeightShowsInItsColumnsFormatAsADerivedValue) {
    BeamTestModel m;
    m.AddMaterial(420);
    CVxRecord* g = m.AddGeometry(32979);
    CStavVxElem* span = m.AddMember(4000, g);
    auto* sw = m.AddCase<CEgenLastKBRec>("Egenvekt");
    ASSERT_EQ(sw->Regenerate(), 1);
    ASSERT_EQ(sw->GetLoads()->GetCount(), 1);
    auto* load = DynamicDowncast<CEnkLastVxRec>(sw->GetLoads()->GetAt(0));
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(load->GetFormat(ENKLAST_Q1), "%.1f");
    EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_Q1), static_cast<float>(420 * 32979 * 1e-8));
    EXPECT_TRUE(load->HoldsDerivedValue(ENKLAST_Q1));
    EXPECT_FALSE(load->HoldsDerivedValue(ENKLAST_X1));
    EXPECT_EQ(load->FormatValue(ENKLAST_Q1), "0.1");

    load->SetFloat(0.125f, ENKLAST_Q1);
    EXPECT_FALSE(load->HoldsDerivedValue(ENKLAST_Q1));
    EXPECT_EQ(load->FormatValue(ENKLAST_Q1), "0.125");
    ASSERT_EQ(sw->UpdateMemberLoad(span), 1);
    EXPECT_EQ(load->FormatValue(ENKLAST_Q1), "0.1");

    CLastKBRec* user = m.AddCase("G");
    CVxRecord* typed = user->GetLoads()->CreateRecord(0, ENKLAST_TYPE);
    user->GetLoads()->AddTail(typed);
    typed->SetLink(span, ENKLAST_MEMBER);
    typed->SetFloat(static_cast<float>(420 * 32979 * 1e-8), ENKLAST_Q1);
    EXPECT_FALSE(typed->HoldsDerivedValue(ENKLAST_Q1));
    const std::string given = typed->FormatValue(ENKLAST_Q1);
    EXPECT_NE(given, "0.1");
    EXPECT_EQ(std::stof(given), static_cast<float>(420 * 32979 * 1e-8)) << given;
}

TEST_F(LoadTest, WithoutADensityTheSelfWeightCaseHasNoLoads) {
    for (bool withMaterial : {false, true}) {
        BeamTestModel m;
        if (withMaterial) m.AddMaterial(0);
        CVxRecord* g = m.AddGeometry(180000);
        m.AddMember(6000, g);
        auto* sw = m.AddCase<CEgenLastKBRec>("Egenvekt");
        EXPECT_EQ(sw->Regenerate(), 0) << withMaterial;
        EXPECT_EQ(sw->GetLoads()->GetCount(), 0) << withMaterial;
    }
}

TEST_F(LoadTest, AMemberWithoutGeometryGetsNoSelfWeight) {
    BeamTestModel m;
    m.AddMaterial(420);
    CVxRecord* g = m.AddGeometry(180000);
    m.AddMember(6000, g);
    m.AddMember(6000);
    auto* sw = m.AddCase<CEgenLastKBRec>("Egenvekt");
    EXPECT_EQ(sw->Regenerate(), 0);
    EXPECT_EQ(sw->GetLoads()->GetCount(), 1);
}

TEST_F(LoadTest, TheCaseClipboardRoundTripsAndRefusesUnsoundData) {
    BeamTestModel m;
    CStavVxElem* spans[] = {m.AddMember(6000), m.AddMember(4000)};
    CLastKBRec* lc = m.AddCase("Nyttelast");
    lc->SetInt(3, LASTKB_CATEGORY);
    lc->SetInt(2, LASTKB_DURATION);
    CEnkLastVxRec* p = lc->AddLoad(1, spans[1]);
    p->SetFloat(1500, ENKLAST_X1);
    p->SetFloat(12.5f, ENKLAST_Q1);
    lc->AddLoad(3, spans[0])->SetFloat(8, ENKLAST_Q2);
    const auto bytes = lc->WriteClipboard();

    auto withInt = [&](std::size_t at, std::int32_t v) {
        auto b = bytes;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    // Layout: kind flag 0, name (4 + 9), duration, category, dominant, count at 29, then the
    // first load: kind at 33, span at 37.
    const std::vector<std::uint8_t> bad[] = {
        {},
        withInt(0, 2),
        withInt(21, 13),          // category past 12
        withInt(29, 3),           // more loads than the data hold
        withInt(29, 0x7fffffff),  // a huge count
        withInt(33, 4),           // a kind without a class
        withInt(37, 2),           // a span that is not there
        std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(CLastKBRec::PasteClipboard(m.run->m_loadCases, bad[i]), nullptr) << i;
        EXPECT_EQ(m.run->m_loadCases->GetCount(), 1) << i;
        EXPECT_EQ(lc->GetLoads()->GetCount(), 2) << i;
    }
    CLastKBRec* copy = CLastKBRec::PasteClipboard(m.run->m_loadCases, bytes);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetText(LAST_NAME), "Nyttelast");
    EXPECT_EQ(copy->GetInt(LASTKB_CATEGORY), 3);
    EXPECT_EQ(copy->GetInt(LASTKB_DURATION), 2);
    ASSERT_EQ(copy->GetLoads()->GetCount(), 2);
    auto* first = static_cast<CEnkLastVxRec*>(copy->GetLoads()->GetAt(0));
    EXPECT_STREQ(first->GetRuntimeClass()->m_lpszClassName, "CPunktLastKBRec");
    EXPECT_EQ(first->GetMember(), spans[1]);
    EXPECT_EQ(first->GetFloat(ENKLAST_X1), 1500.0f);
    EXPECT_EQ(first->GetFloat(ENKLAST_Q1), 12.5f);
    EXPECT_EQ(copy->GetLoads()->GetAt(1)->GetFloat(ENKLAST_Q2), 8.0f);
    EXPECT_EQ(copy->WriteClipboard(), bytes);
}

// End forces that keep the sum of what they are given, with the code of the last addition (the
// span's record keeps the matrix of a case under code 3).
class CSummedEndForces : public CVxEndKreftRec {
public:
    void Reset() override { sum = CVxMatrise(2, 3); }
    void Add(const CVxMatrise& m, int endCode) override {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) sum.Element(r, c) += m.Element(r, c);
        code = endCode;
    }
    CVxMatrise sum{2, 3};
    int code = -1;
};

class CSummingMemberAdministrator : public CAppAdministrator {
public:
    CVxRecord* CreateListRecord(int listType) override {
        return listType == kListEndForces ? new CSummedEndForces : nullptr;
    }
    CVxRecordList* CreateSubList(int) override { return new CVxRecordList; }
};

TEST_F(LoadTest, FixedEndForcesReachTheSpansOfTheCase) {
    CTestStaticsRun::administrators = [](int type) -> std::unique_ptr<CAppAdministrator> {
        if (type == kListMembers) return std::make_unique<CSummingMemberAdministrator>();
        return nullptr;
    };
    {
        BeamTestModel m;
        auto* n0 = m.AddNode(0, kSupportFree);
        auto* n1 = m.AddNode(6000, kSupportFree);
        auto* n2 = m.AddNode(10000, kSupportCantilever);
        CStavVxElem* a = m.AddMember(6000);
        CStavVxElem* b = m.AddMember(4000);
        a->SetLink(n0, STAV_START);
        a->SetLink(n1, STAV_END);
        b->SetLink(n1, STAV_START);
        b->SetLink(n2, STAV_END);
        CLastKBRec* lc = m.AddCase("Q");
        // Two uniform loads of 5 and 10 kN/m on span a: qL²/12 = 15·3.6e7/12 = 4.5e7 N·mm,
        // qL/2 = 45000 N.
        lc->AddLoad(0, a)->SetFloat(5, ENKLAST_Q1);
        lc->AddLoad(0, a)->SetFloat(10, ENKLAST_Q1);
        ASSERT_EQ(lc->ApplyFixedEndForces(), 1);
        auto* fa = dynamic_cast<CSummedEndForces*>(a->GetEndForces(nullptr, nullptr, lc));
        auto* fb = dynamic_cast<CSummedEndForces*>(b->GetEndForces(nullptr, nullptr, lc));
        ASSERT_NE(fa, nullptr);
        ASSERT_NE(fb, nullptr);
        EXPECT_EQ(fa->code, 3);
        EXPECT_NEAR(fa->sum.Element(0, 0), 4.5e7, 1);
        EXPECT_NEAR(fa->sum.Element(1, 0), -4.5e7, 1);
        EXPECT_NEAR(fa->sum.Element(0, 1), 45000, 1e-6);
        EXPECT_NEAR(fa->sum.Element(1, 1), 45000, 1e-6);
        EXPECT_EQ(fb->code, -1);  // nothing on span b
        // A second walk starts from zero: the case's end forces are reset first.
        lc->ApplyFixedEndForces();
        EXPECT_NEAR(fa->sum.Element(0, 1), 45000, 1e-6);

        // A trapezoid of 10 kN/m from x1 = 5000 over x2 = 2000 runs 1000 mm into span b: each
        // span takes its part, and the reactions of both hold the whole 10 · 2000 = 20000 N.
        CLastKBRec* t = m.AddCase("T");
        CEnkLastVxRec* trap = t->AddLoad(3, a);
        trap->SetFloat(5000, ENKLAST_X1);
        trap->SetFloat(2000, ENKLAST_X2);
        trap->SetFloat(10, ENKLAST_Q1);
        trap->SetFloat(10, ENKLAST_Q2);
        t->ApplyFixedEndForces();
        auto* ta = dynamic_cast<CSummedEndForces*>(a->GetEndForces(nullptr, nullptr, t));
        auto* tb = dynamic_cast<CSummedEndForces*>(b->GetEndForces(nullptr, nullptr, t));
        ASSERT_NE(ta, nullptr);
        ASSERT_NE(tb, nullptr);
        // Span a holds 10 · 1000 = 10000 N, span b (a cantilever from its start) the other 10000.
        EXPECT_NEAR(ta->sum.Element(0, 1) + ta->sum.Element(1, 1), 10000, 1e-6);
        EXPECT_NEAR(tb->sum.Element(0, 1) + tb->sum.Element(1, 1), 10000, 1e-6);
        EXPECT_EQ(tb->code, 3);
        // Running past the beam end (x1 + x2 = 11000 > 10000) adds nothing anywhere.
        trap->SetFloat(6000, ENKLAST_X2);
        t->ApplyFixedEndForces();
        EXPECT_EQ(ta->sum.Element(0, 1) + ta->sum.Element(1, 1), 0.0);
        EXPECT_EQ(tb->sum.Element(0, 1) + tb->sum.Element(1, 1), 0.0);
    }
    CTestStaticsRun::administrators = nullptr;
}

}  // namespace
