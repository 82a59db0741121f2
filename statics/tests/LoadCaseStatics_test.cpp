// The per-case statics walks of a beam load case: section forces from the span's start end and
// the loads, the near-support shear corrections, the reactions handed to the nodes, the loads of
// one span copied for pattern loading, the loads of a span removed before the span goes, and the
// factors the case takes in a generated combination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "statics/AppAdmKBStav.h"
#include "statics/AppAdmKBTverr.h"
#include "statics/EnkLastVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/OpplLKreftRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/TLastKBSnittRec.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxKEndKreftRec.h"
#include "statics/tests/beam_test_run.h"

namespace {

using LoadStaticsTest = StaticsTest;

// A span's end forces of one case: the matrix kept under code 3.
class CTestEndForces : public CVxEndKreftRec {
public:
    void Reset() override { F = CVxMatrise(2, 3); }
    void Add(const CVxMatrise& m, int code) override {
        if (code != 3) return;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) F.Element(r, c) += m.Element(r, c);
    }
    const CVxMatrise* GetMatrix(int code) override { return code == 3 ? &F : nullptr; }
    CVxMatrise F{2, 3};
};

// A section's forces of one case: moment (N·mm), shear (N) and shear correction (N).
class CTestSectionForces : public CTLastSnittRec {
public:
    void Reset() override { v[0] = v[1] = v[2] = 0; }
    void AddEndForces(CVxRecord* endForces, float x) override {
        auto* e = DynamicDowncast<CVxEndKreftRec>(endForces);
        const CVxMatrise* F = e != nullptr ? e->GetMatrix(3) : nullptr;
        if (F == nullptr) return;
        v[0] += F->Element(0, 0) - F->Element(0, 1) * x;
        v[1] += F->Element(0, 1);
    }
    void AddRow(const CVxMatrise& row) override {
        for (int c = 0; c < 3; ++c) v[c] += row.Element(0, c);
    }
    // Towards zero and no further; a zero takes the value whole.
    void AddClamped(const CVxMatrise& row) override {
        for (int c = 0; c < 3; ++c) {
            const double a = row.Element(0, c);
            if (v[c] > 0)
                v[c] += a >= 0 ? 0 : std::max(a, -v[c]);
            else if (v[c] < 0)
                v[c] += a <= 0 ? 0 : std::min(a, -v[c]);
            else
                v[c] = a;
        }
    }
    double v[3] = {};
};

// A node's reactions of one case: every row and factor row handed to it.
class CTestReactions : public COpplLKreftRec {
public:
    int Collect(const CVxMatrise& row, const CVxMatrise& factors) override {
        rows.push_back(row);
        factorRows.push_back(factors);
        return 1;
    }
    std::vector<CVxMatrise> rows, factorRows;
};

// A section point with a correction depth of 300 mm (the zone reaches 600 mm from a face).
class CTestDeepSection : public CVxTverrElem {
public:
    double GetSectionValue() override { return 300.0; }
};

class CLoadSpanAdministrator : public CAppAdmKBStav {
public:
    CVxRecord* CreateListRecord(int listType) override {
        if (listType == kListEndForces) return new CTestEndForces;
        if (listType == kListSectionPoints) return new CTestDeepSection;
        return CAppAdmKBStav::CreateListRecord(listType);
    }
};

class CLoadSectionAdministrator : public CAppAdmKBTverr {
public:
    CVxRecord* CreateListRecord(int listType) override {
        if (listType == kListSectionLoadCase) return new CTestSectionForces;
        return CAppAdmKBTverr::CreateListRecord(listType);
    }
};

struct LoadModel {
    LoadModel() {
        CTestStaticsRun::administrators = [](int type) -> std::unique_ptr<CAppAdministrator> {
            if (type == kListMembers) return std::make_unique<CLoadSpanAdministrator>();
            if (type == kListSectionPoints) return std::make_unique<CLoadSectionAdministrator>();
            return nullptr;
        };
    }
    ~LoadModel() { CTestStaticsRun::administrators = nullptr; }
    CStavVxElem* Span(float length, float width = 300) {
        if (nodes.empty()) nodes.push_back(m.AddNode(0, kSupportFree, width));
        const float x = nodes.back()->GetFloat(KNUTE_X) + length;
        nodes.push_back(m.AddNode(x, kSupportFree, width));
        CStavVxElem* span = m.AddMember(length);
        span->SetLink(nodes[nodes.size() - 2], STAV_START);
        span->SetLink(nodes.back(), STAV_END);
        spans.push_back(span);
        return span;
    }
    static CEnkLastVxRec* Load(CLastKBRec* lc, int kind, CVxRecord* span, float x1, float x2,
                               float q1, float q2) {
        CEnkLastVxRec* load = lc->AddLoad(kind, span);
        load->SetFloat(x1, ENKLAST_X1);
        load->SetFloat(x2, ENKLAST_X2);
        load->SetFloat(q1, ENKLAST_Q1);
        load->SetFloat(q2, ENKLAST_Q2);
        return load;
    }
    static CTestEndForces* EndForces(CStavVxElem* span, CLastKBRec* lc) {
        return dynamic_cast<CTestEndForces*>(span->GetEndForces(nullptr, nullptr, lc));
    }
    static CTestSectionForces* Forces(CStavVxElem* span, int i, CLastKBRec* lc) {
        return dynamic_cast<CTestSectionForces*>(
            span->GetSection(i)->GetLoadCaseResult(nullptr, lc));
    }
    // The section of the span at x (mm), or -1.
    static int SectionAt(CStavVxElem* span, float x) {
        for (int i = 0; i < span->GetList(kListSectionPoints)->GetCount(); ++i)
            if (span->GetSection(i)->GetX() == x) return i;
        return -1;
    }
    BeamTestModel m;
    std::vector<CKnuteOpplKBElem*> nodes;
    std::vector<CStavVxElem*> spans;
};

TEST_F(LoadStaticsTest, SectionForcesFromTheStartEndAndEachLoad) {
    LoadModel s;
    CStavVxElem* span = s.Span(6000);
    CLastKBRec* lc = s.m.AddCase("Q");
    // q = 10 kN/m over the span and P = 20 kN at a = 2000 mm.
    LoadModel::Load(lc, 0, span, 0, 0, 10, 0);
    LoadModel::Load(lc, 1, span, 2000, 0, 20, 0);
    ASSERT_EQ(span->BuildSections(600), 1);
    // Start end as the solution leaves it: moment 1.2e7 N·mm, shear 45333.33 N.
    CTestEndForces* ends = LoadModel::EndForces(span, lc);
    ASSERT_NE(ends, nullptr);
    ends->F.Element(0, 0) = 1.2e7;
    ends->F.Element(0, 1) = 136000.0 / 3;
    // Something stale in a section record is cleared first.
    LoadModel::Forces(span, 3, lc)->v[0] = 99;
    ASSERT_EQ(lc->ApplySectionForces(), 1);
    // M(x) = F(0,0) − F(0,1)·x + q·x²/2 + P·(x − a) for x > a; V(x) = F(0,1) − q·x − P for x > a.
    // At x = 3000: 1.2e7 − 1.36e8 + 4.5e7 + 2e7 = −5.9e7 N·mm and 45333.33 − 30000 − 20000.
    const int n = span->GetList(kListSectionPoints)->GetCount();
    ASSERT_GT(n, 11);  // the point load added its stations
    for (int i = 0; i < n; ++i) {
        const double x = span->GetSection(i)->GetX();
        const double past = x > 2000 ? 1 : 0;
        const double M = 1.2e7 - 136000.0 / 3 * x + 10 * x * x / 2 + 20000 * (x - 2000) * past;
        const double V = 136000.0 / 3 - 10 * x - 20000 * past;
        CTestSectionForces* f = LoadModel::Forces(span, i, lc);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f->v[0], M, 1e-3) << x;
        EXPECT_NEAR(f->v[1], V, 1e-6) << x;
        EXPECT_EQ(f->v[2], 0.0) << x;
    }
    const int mid = LoadModel::SectionAt(span, 3000);
    ASSERT_GE(mid, 0);
    EXPECT_NEAR(LoadModel::Forces(span, mid, lc)->v[0], -5.9e7, 1e-2);
    EXPECT_NEAR(LoadModel::Forces(span, mid, lc)->v[1], 136000.0 / 3 - 50000, 1e-6);
}

TEST_F(LoadStaticsTest, ATrapezoidPastItsSpanActsOnEachSpanWithItsPart) {
    LoadModel s;
    CStavVxElem* a = s.Span(6000);
    CStavVxElem* b = s.Span(4000);
    CLastKBRec* lc = s.m.AddCase("T");
    // 10 kN/m from x1 = 5000 over x2 = 2000: 1000 mm on each span.
    LoadModel::Load(lc, 3, a, 5000, 2000, 10, 10);
    ASSERT_EQ(a->BuildSections(600), 1);
    ASSERT_EQ(b->BuildSections(400), 1);
    ASSERT_EQ(lc->ApplySectionForces(), 1);
    // Span a at its end x = 6000: 10·1000·(6000 − 5500) = 5e6 N·mm, shear −10000 N.
    CTestSectionForces* end = LoadModel::Forces(a, LoadModel::SectionAt(a, 6000), lc);
    EXPECT_NEAR(end->v[0], 5e6, 1e-6);
    EXPECT_NEAR(end->v[1], -10000, 1e-9);
    // Span b at x = 2000: its part from 0 to 1000, 10·1000·(2000 − 500) = 1.5e7, −10000.
    CTestSectionForces* inside = LoadModel::Forces(b, LoadModel::SectionAt(b, 2000), lc);
    EXPECT_NEAR(inside->v[0], 1.5e7, 1e-6);
    EXPECT_NEAR(inside->v[1], -10000, 1e-9);
    // Span b at x = 400, inside the part: 10·400²/2 = 8e5, −4000.
    CTestSectionForces* part = LoadModel::Forces(b, LoadModel::SectionAt(b, 400), lc);
    EXPECT_NEAR(part->v[0], 8e5, 1e-6);
    EXPECT_NEAR(part->v[1], -4000, 1e-9);
}

TEST_F(LoadStaticsTest, ShearCorrectionsNearTheSupportFaces) {
    LoadModel s;
    // Supports 400 mm wide: faces at 200 and 5800; correction depth 300, zone f = 600 mm.
    CStavVxElem* span = s.Span(6000, 400);
    CLastKBRec* uniform = s.m.AddCase("U");
    LoadModel::Load(uniform, 0, span, 0, 0, 10, 0);  // q = 10 N/mm
    CLastKBRec* point = s.m.AddCase("P");
    LoadModel::Load(point, 1, span, 500, 0, 20, 0);  // P = 20000 N at a = 500
    CLastKBRec* both = s.m.AddCase("UP");
    LoadModel::Load(both, 0, span, 0, 0, 10, 0);
    LoadModel::Load(both, 1, span, 500, 0, 20, 0);
    ASSERT_EQ(span->BuildSections(600), 1);
    for (CLastKBRec* lc : {uniform, point, both}) ASSERT_EQ(lc->ApplyShearCorrections(), 1);
    struct Row {
        float x;
        double uniform, point;
    };
    // Uniform, start side (x < 800): −q·(f − l)²/(2f) with l = max(x − 200, 0); end side
    // (x > 5200): +q·(f − m)²/(2f) with m = max(5800 − x, 0). Point load at a section at or
    // before it: a < 800 gives −P·(1 − (a − 200)/600) = −10000; after it, m = 5800 − 500 lies
    // beyond the zone, nothing.
    const Row rows[] = {
        {0, -3000, -10000},                  // l = 0
        {600, -10.0 * 200 * 200 / 1200, 0},  // l = 400
        {3000, 0, 0},
        {5400, 10.0 * 200 * 200 / 1200, 0},  // m = 400
        {6000, 3000, 0},                     // m = 0
    };
    for (const Row& r : rows) {
        const int i = LoadModel::SectionAt(span, r.x);
        ASSERT_GE(i, 0) << r.x;
        EXPECT_NEAR(LoadModel::Forces(span, i, uniform)->v[2], r.uniform, 1e-6) << r.x;
        EXPECT_NEAR(LoadModel::Forces(span, i, point)->v[2], r.point, 1e-6) << r.x;
        EXPECT_EQ(LoadModel::Forces(span, i, uniform)->v[0], 0.0) << r.x;
        EXPECT_EQ(LoadModel::Forces(span, i, uniform)->v[1], 0.0) << r.x;
    }
    // The corrections reach the record through its clamped addition: the uniform load's −3000
    // at x = 0 comes first, and the point load's −10000 of the same sign adds nothing to it.
    EXPECT_NEAR(LoadModel::Forces(span, 0, both)->v[2], -3000, 1e-6);
    // The walk clears nothing: a second one moves no value past zero.
    ASSERT_EQ(uniform->ApplyShearCorrections(), 1);
    EXPECT_NEAR(LoadModel::Forces(span, 0, uniform)->v[2], -3000, 1e-6);
    // A cantilever end counts no side there: on a span free at its end, x = 6000 gets nothing.
    s.nodes[1]->SetInt(kSupportCantilever, KNOPP_TYPE);
    const int end = LoadModel::SectionAt(span, 6000);
    LoadModel::Forces(span, end, uniform)->v[2] = 0;
    ASSERT_EQ(uniform->ApplyShearCorrections(), 1);
    EXPECT_EQ(LoadModel::Forces(span, end, uniform)->v[2], 0.0);
}

TEST_F(LoadStaticsTest, ReactionsGoToTheNodesOfEachSpanEnd) {
    LoadModel s;
    CStavVxElem* a = s.Span(6000);
    CStavVxElem* b = s.Span(4000);
    CLastKBRec* lc = s.m.AddCase("Q");
    // Every node gets a reaction record of the case that keeps what it is handed.
    std::map<CVxRecord*, CTestReactions*> reactions;
    for (CKnuteOpplKBElem* node : s.nodes) {
        CVxRecordList* list = node->GetList(kListReactionLoadCase);
        ASSERT_NE(list, nullptr);
        list->RemoveAll();
        auto* r = new CTestReactions;
        list->AddTail(r);
        r->SetLink(lc, OPPLLKREFT_LOAD_CASE);
        reactions[node] = r;
    }
    const double Fa[2][3] = {{1e6, 40000, 40000}, {-2e6, 25000, -25000}};
    const double Fb[2][3] = {{2e6, 30000, 30000}, {0, 10000, -10000}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            LoadModel::EndForces(a, lc)->F.Element(r, c) = Fa[r][c];
            LoadModel::EndForces(b, lc)->F.Element(r, c) = Fb[r][c];
        }
    ASSERT_EQ(lc->CollectReactions(), 1);
    CTestReactions* first = reactions[s.nodes[0]];
    CTestReactions* inner = reactions[s.nodes[1]];
    CTestReactions* last = reactions[s.nodes[2]];
    ASSERT_EQ(first->rows.size(), 1u);
    ASSERT_EQ(inner->rows.size(), 2u);
    ASSERT_EQ(last->rows.size(), 1u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(first->rows[0].Element(0, c), Fa[0][c]);
        EXPECT_EQ(inner->rows[0].Element(0, c), Fa[1][c]);  // span a's end
        EXPECT_EQ(inner->rows[1].Element(0, c), Fb[0][c]);  // span b's start
        EXPECT_EQ(last->rows[0].Element(0, c), Fb[1][c]);
        EXPECT_EQ(inner->factorRows[1].Element(0, c), c == 0 ? 1.0 : 0.0);
    }
    // The node results take the same rows with the whole matrix.
    ASSERT_EQ(lc->CollectNodeResults(), 1);
    ASSERT_EQ(last->rows.size(), 2u);
    ASSERT_EQ(last->factorRows[1].GetRows(), 2);
    EXPECT_EQ(last->rows[1].Element(0, 1), 10000.0);
    EXPECT_EQ(last->factorRows[1].Element(1, 2), -10000.0);
}

TEST_F(LoadStaticsTest, TheLoadsOfOneSpanAreCopiedWithTheirPartOfASpreadLoad) {
    LoadModel s;
    CStavVxElem* a = s.Span(6000);
    CStavVxElem* b = s.Span(4000);
    CLastKBRec* lc = s.m.AddCase("Q");
    LoadModel::Load(lc, 0, a, 0, 0, 5, 0);
    // 10 to 20 kN/m from 5000 over 2000 mm: cut at 6000 at q* = 10 + 10·1000/2000 = 15 kN/m.
    LoadModel::Load(lc, 3, a, 5000, 2000, 10, 20);
    CEnkLastVxRec* point = LoadModel::Load(lc, 1, b, 1500, 0, 20, 0);
    point->SetInt(7, ENKLAST_INT2);
    CLastKBRec* target = s.m.AddCase("T");
    LoadModel::Load(target, 2, a, 100, 0, 3, 0);  // stale: goes
    ASSERT_EQ(lc->CopyLoadsOnMember(b, target), 1);
    EXPECT_EQ(target->GetLink(LAST_SOURCE), lc);
    CVxRecordList* copies = target->GetLoads();
    ASSERT_EQ(copies->GetCount(), 2);
    auto* part = static_cast<CEnkLastVxRec*>(copies->GetAt(0));
    EXPECT_STREQ(part->GetRuntimeClass()->m_lpszClassName, "CTrapesLastKBRec");
    EXPECT_EQ(part->GetMember(), b);
    EXPECT_EQ(part->m_x1, 0.0f);
    EXPECT_EQ(part->m_x2, 1000.0f);
    EXPECT_EQ(part->m_q1, 15.0f);
    EXPECT_EQ(part->m_q2, 20.0f);
    auto* copy = static_cast<CEnkLastVxRec*>(copies->GetAt(1));
    EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, "CPunktLastKBRec");
    EXPECT_EQ(copy->GetMember(), b);
    EXPECT_EQ(copy->m_x1, 1500.0f);
    EXPECT_EQ(copy->m_q1, 20.0f);
    EXPECT_EQ(copy->m_int2, 7);
    // Span a: the uniform load and the first part of the trapezoid.
    ASSERT_EQ(lc->CopyLoadsOnMember(a, target), 1);
    ASSERT_EQ(copies->GetCount(), 2);
    EXPECT_STREQ(copies->GetAt(0)->GetRuntimeClass()->m_lpszClassName, "CJevnLastKBRec");
    EXPECT_EQ(copies->GetAt(0)->GetFloat(ENKLAST_Q1), 5.0f);
    auto* first = static_cast<CEnkLastVxRec*>(copies->GetAt(1));
    EXPECT_EQ(first->GetMember(), a);
    EXPECT_EQ(first->m_x1, 5000.0f);
    EXPECT_EQ(first->m_x2, 1000.0f);
    EXPECT_EQ(first->m_q1, 10.0f);
    EXPECT_EQ(first->m_q2, 15.0f);
    // The source case keeps its own loads.
    EXPECT_EQ(lc->GetLoads()->GetCount(), 3);
}

// A load given another kind is replaced by a load of that kind which keeps its span, position
// and values, less what the new kind does not use.
TEST_F(LoadStaticsTest, ALoadGivenAnotherKindKeepsItsSpanAndValues) {
    struct Case {
        const char* name;
        int from, to;
        float x1, x2, q1, q2;  // what the new load holds
    } const cases[] = {
        {"uniform to point", 0, 1, 0, 0, 5, 0},
        {"trapezoidal to point", 3, 1, 1000, 0, 5, 0},
        {"trapezoidal to uniform", 3, 0, 0, 0, 5, 0},
        {"point to trapezoidal", 1, 3, 1000, 0, 5, 0},
    };
    for (const Case& c : cases) {
        LoadModel s;
        s.Span(6000);
        CStavVxElem* span = s.Span(4000);
        CLastKBRec* lc = s.m.AddCase("Q");
        CEnkLastVxRec* load = LoadModel::Load(lc, c.from, span, c.from == 0 ? 0.0f : 1000.0f,
                                              c.from == 3 ? 3000.0f : 0.0f, 5, c.from == 3 ? 2 : 0);
        load->ChangeInt(c.to, 0, nullptr, ENKLAST_TYPE);
        ASSERT_EQ(lc->GetLoads()->GetCount(), 1) << c.name;
        auto* made = static_cast<CEnkLastVxRec*>(lc->GetLoads()->GetAt(0));
        EXPECT_EQ(made->GetInt(ENKLAST_TYPE), c.to) << c.name;
        EXPECT_EQ(made->GetMember(), span) << c.name;
        EXPECT_FLOAT_EQ(made->GetFloat(ENKLAST_X1), c.x1) << c.name;
        EXPECT_FLOAT_EQ(made->GetFloat(ENKLAST_X2), c.x2) << c.name;
        EXPECT_FLOAT_EQ(made->GetFloat(ENKLAST_Q1), c.q1) << c.name;
        EXPECT_FLOAT_EQ(made->GetFloat(ENKLAST_Q2), c.q2) << c.name;
    }
}

TEST_F(LoadStaticsTest, LoadsOfAGoingSpanAreRemovedAfterOneQuestion) {
    LoadModel s;
    CStavVxElem* a = s.Span(6000);
    CStavVxElem* b = s.Span(4000);
    CLastKBRec* one = s.m.AddCase("G");
    CLastKBRec* two = s.m.AddCase("Q");
    LoadModel::Load(one, 0, a, 0, 0, 5, 0);
    LoadModel::Load(one, 1, b, 1000, 0, 5, 0);
    LoadModel::Load(two, 1, b, 2000, 0, 5, 0);
    LoadModel::Load(two, 0, b, 0, 0, 2, 0);

    // Cancel: nothing goes, and the next case is not asked.
    box.QueueAnswer(IDCANCEL);
    int asked = 0, answer = 0;
    EXPECT_EQ(one->RemoveLoadsOnMember(b, &asked, &answer), 0);
    EXPECT_EQ(one->GetLoads()->GetCount(), 2);
    EXPECT_EQ(box.Calls().size(), 1u);

    // No: the loads stay, and so does their span (as with Cancel): no load is left without it.
    box.QueueAnswer(IDNO);
    asked = answer = 0;
    EXPECT_EQ(one->RemoveLoadsOnMember(b, &asked, &answer), 0);
    EXPECT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(one->GetLoads()->GetCount(), 2);
    EXPECT_EQ(two->GetLoads()->GetCount(), 2);

    // Yes: one question serves both cases, and only the loads on span b go.
    box.QueueAnswer(IDYES);
    asked = answer = 0;
    EXPECT_EQ(one->RemoveLoadsOnMember(b, &asked, &answer), 1);
    EXPECT_EQ(two->RemoveLoadsOnMember(b, &asked, &answer), 1);
    EXPECT_EQ(box.Calls().size(), 3u);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(one->GetLoads()->GetCount(), 1);
    EXPECT_EQ(static_cast<CEnkLastVxRec*>(one->GetLoads()->GetAt(0))->GetMember(), a);
    EXPECT_EQ(two->GetLoads()->GetCount(), 0);
}

TEST_F(LoadStaticsTest, GenerationFactorsByCategoryAndDominance) {
    LoadModel s;
    CLastKBRec* selfWeight = s.m.AddCase("G");
    selfWeight->SetInt(1, LASTKB_CATEGORY);
    CLastKBRec* snow = s.m.AddCase("S");
    snow->SetInt(10, LASTKB_CATEGORY);
    CLastKBRec* office = s.m.AddCase("B");
    office->SetInt(3, LASTKB_CATEGORY);
    CLastKBRec* none = s.m.AddCase("X");
    float gmax = -1, gmin = -1, psi = -1;
    int variable = -1;
    // Category 0 takes no part.
    EXPECT_EQ(none->GetGenerationFactors(0, office, &gmax, &gmin, &psi, &variable), 0);
    // EN 1990 (6.10a/b with the annex without national choices, ξ = 0.85): self weight beside a
    // leading variable action 0.85·1.35 = 1.1475 and 1.0; permanent, psi 1.
    ASSERT_EQ(selfWeight->GetGenerationFactors(0, office, &gmax, &gmin, &psi, &variable), 1);
    EXPECT_NEAR(gmax, 1.1475f, 1e-6);
    EXPECT_NEAR(gmin, 1.0f, 1e-6);
    EXPECT_EQ(variable, 0);
    // Without a leading action 1.35.
    ASSERT_EQ(selfWeight->GetGenerationFactors(0, nullptr, &gmax, &gmin, &psi, &variable), 1);
    EXPECT_NEAR(gmax, 1.35f, 1e-6);
    // Snow accompanying: 1.5 / 0 with psi0 0.7; leading: psi 1.0.
    ASSERT_EQ(snow->GetGenerationFactors(0, office, &gmax, &gmin, &psi, &variable), 1);
    EXPECT_NEAR(gmax, 1.5f, 1e-6);
    EXPECT_NEAR(gmin, 0.0f, 1e-6);
    EXPECT_NEAR(psi, 0.7f, 1e-6);
    EXPECT_EQ(variable, 1);
    ASSERT_EQ(snow->GetGenerationFactors(0, snow, &gmax, &gmin, &psi, &variable), 1);
    EXPECT_NEAR(psi, 1.0f, 1e-6);
    // Frequent combination (EN 1990 table A1.1, office): leading psi1 0.5, accompanying psi2 0.3.
    ASSERT_EQ(office->GetGenerationFactors(2, office, &gmax, &gmin, &psi, &variable), 1);
    EXPECT_NEAR(psi, 0.5f, 1e-6);
    ASSERT_EQ(office->GetGenerationFactors(2, snow, &gmax, &gmin, &psi, &variable), 1);
    EXPECT_NEAR(psi, 0.3f, 1e-6);
}

// The same walks on the beam run record, whose spans and sections keep the beam's own records.
TEST_F(LoadStaticsTest, TheBeamsOwnRecordsTakeTheFixedEndAndSectionForces) {
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
    auto* run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
    run->SetProgramType(0);
    run->Geometries()->AddNew(true, 0, nullptr);
    CStavVxElem* span = run->InsertSpan(1, 6000);
    ASSERT_NE(span, nullptr);
    auto* lc = static_cast<CLastKBRec*>(run->LoadCases()->AddNew(true, 0, nullptr));
    lc->AddLoad(0, span)->SetFloat(10, ENKLAST_Q1);  // q = 10 N/mm
    ASSERT_EQ(span->BuildSections(600), 1);
    ASSERT_EQ(lc->ApplyFixedEndForces(), 1);
    auto* ends = dynamic_cast<CVxKEndKreftRec*>(span->GetEndForces(nullptr, nullptr, lc));
    ASSERT_NE(ends, nullptr);
    // Both ends held: qL²/12 = 10·3.6e7/12 = 3e7 N·mm and qL/2 = 30000 N.
    const CVxMatrise* F = ends->GetMatrix(3);
    ASSERT_NE(F, nullptr);
    EXPECT_NEAR(F->Element(0, 0), 3e7, 1);
    EXPECT_NEAR(F->Element(0, 1), 30000, 1e-6);
    ASSERT_EQ(lc->ApplySectionForces(), 1);
    // M(x) = qL²/12 − qL·x/2 + q·x²/2: 3e7 at the start, −qL²/24 = −1.5e7 at midspan; V(x) =
    // qL/2 − q·x.
    auto* start =
        dynamic_cast<CTLastKBSnittRec*>(span->GetSection(0)->GetLoadCaseResult(nullptr, lc));
    auto* mid =
        dynamic_cast<CTLastKBSnittRec*>(span->GetSection(5)->GetLoadCaseResult(nullptr, lc));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(start->GetFloat(TLASTSNITT_MOMENT), 3e7, 4);
    EXPECT_NEAR(start->GetFloat(TLASTSNITT_SHEAR), 30000, 1e-3);
    EXPECT_NEAR(mid->GetFloat(TLASTSNITT_MOMENT), -1.5e7, 4);
    EXPECT_NEAR(mid->GetFloat(TLASTSNITT_SHEAR), 0, 1e-3);
    // A second walk gives the same (the records are cleared first).
    ASSERT_EQ(lc->ApplySectionForces(), 1);
    EXPECT_NEAR(mid->GetFloat(TLASTSNITT_MOMENT), -1.5e7, 4);
}

}  // namespace
