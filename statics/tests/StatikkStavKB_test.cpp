// The statics object of a beam span: the span ends at the support faces, the hand-off of L, I and
// E, the validation, the conjugate-beam displacements of the serviceability combinations with the
// cantilever turned about its support, and the span rows of displacements.
#include "statics/StatikkStavKB.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "statics/AppAdmKBStav.h"
#include "statics/AppAdmKBTverr.h"
#include "statics/ForskyFeltKBRec.h"
#include "statics/GenForskyFeltRec.h"
#include "statics/GenForskyRec.h"
#include "statics/KombVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomKBRec.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/TverrForskyKBRec.h"
#include "statics/VxStivhetRec.h"
#include "statics/tests/beam_test_run.h"

namespace {

using SpanStaticsTest = StaticsTest;

// The displacement record of a section for one combination, as the deflection pass uses it: the
// curvature of each pass is given by the test (as the record would form it from its moments),
// the displacements (types 1-3) and end rotations (types -1 to -3) are summed.
class CTestDeflection : public CGenForskyRec {
public:
    int Reset() override {
        w = {};
        rotation = {};
        return 1;
    }
    float SetCurvatures(float modulus, int* message) override {
        seenModulus = modulus;
        if (message != nullptr) *message = refuse;
        return static_cast<float>(curvature[0]);
    }
    int AddByType(double value, int type) override {
        if (type >= 1 && type <= 3)
            w[static_cast<std::size_t>(type - 1)] += value;
        else if (type >= -3 && type <= -1)
            rotation[static_cast<std::size_t>(-type - 1)] += value;
        else
            return 0;
        return 1;
    }
    double GetByType(int type, int swap) override {
        if (type >= 257 && type <= 259) return curvature[static_cast<std::size_t>(type - 257)];
        const int pass = std::abs(type);
        if (pass < 1 || pass > 3) return 0.0;
        const int p = swap != 0 && pass != 2 ? 4 - pass : pass;
        return (type > 0 ? w : rotation)[static_cast<std::size_t>(p - 1)];
    }
    std::array<double, 3> curvature{};
    std::array<double, 3> w{}, rotation{};
    float seenModulus = 0;
    int refuse = 0;
};

// The displacement extremes of a section: the largest pass-1 displacement merged.
class CTestDeflectionExtreme : public CGenForskyRec {
public:
    int Reset() override {
        largest = -1e20;
        return 1;
    }
    int Merge(CGenForskyRec* other) override {
        if (other == nullptr) return 0;
        largest = std::max(largest, other->GetByType(1, 0));
        return 1;
    }
    double largest = 0;
};

// A span row: the largest pass-1 displacement over the sections merged, and how many.
class CTestSpanRow : public CGenForskyFeltRec {
public:
    int Reset() override {
        largest = -1e20;
        merged = 0;
        return 1;
    }
    int Merge(CVxRecord* record, int) override {
        auto* r = DynamicDowncast<CGenForskyRec>(record);
        if (r == nullptr) return 0;
        largest = std::max(largest, r->GetByType(1, 0));
        ++merged;
        return 1;
    }
    double largest = 0;
    int merged = 0;
};

// The flexibility record: what it was handed.
class CTestStiffness : public CVxStivhetRec {
public:
    void SetFlexibility(float length, float inertia, float modulus) override {
        L = length, I = inertia, E = modulus;
    }
    float L = 0, I = 0, E = 0;
};

class CTestSpanAdministrator : public CAppAdmKBStav {
public:
    CVxRecord* CreateListRecord(int listType) override {
        if (listType == kListSpanDeflections) return new CTestSpanRow;
        if (listType == kListStiffness) return new CTestStiffness;
        return CAppAdmKBStav::CreateListRecord(listType);
    }
};

class CTestSectionAdministrator : public CAppAdmKBTverr {
public:
    CVxRecord* CreateListRecord(int listType) override {
        if (listType == kListSectionDeflections) return new CTestDeflection;
        if (listType == kListDeflectionExtremes) return new CTestDeflectionExtreme;
        return CAppAdmKBTverr::CreateListRecord(listType);
    }
};

// A beam on the test run with the beam's span and section administrators.
struct SpanModel {
    SpanModel() {
        CTestStaticsRun::administrators = [](int type) -> std::unique_ptr<CAppAdministrator> {
            if (type == kListMembers) return std::make_unique<CTestSpanAdministrator>();
            if (type == kListSectionPoints) return std::make_unique<CTestSectionAdministrator>();
            return nullptr;
        };
        material = m.AddMaterial(420);
        material->SetFloat(11000, GENMAT_E);
    }
    ~SpanModel() { CTestStaticsRun::administrators = nullptr; }
    // A span between the last node and a new one at its end, with 21 stations (20 intervals).
    CStavVxElem* Span(float length, int endType = kSupportFree) {
        if (nodes.empty()) nodes.push_back(m.AddNode(0, kSupportFree));
        const float x = nodes.back()->GetFloat(KNUTE_X) + length;
        nodes.push_back(m.AddNode(x, endType));
        CStavVxElem* span = m.AddMember(length);
        span->SetLink(nodes[nodes.size() - 2], STAV_START);
        span->SetLink(nodes.back(), STAV_END);
        span->SetLink(material, STAV_MATERIAL);
        return span;
    }
    CKombVxRec* Combination(int type) {
        CTestKomb::attachType = type;
        auto* k = new CTestKomb;
        m.run->m_combinations->AddTail(k);
        return k;
    }
    static CTestDeflection* Record(CStavVxElem* span, int i, CKombVxRec* k) {
        return dynamic_cast<CTestDeflection*>(span->GetSection(i)->GetDeflectionRecord(k));
    }
    // The same curvature of each pass at every section of the span.
    static void Curvature(CStavVxElem* span, CKombVxRec* k, std::array<double, 3> kappa) {
        for (int i = 0; i < span->GetList(kListSectionPoints)->GetCount(); ++i)
            Record(span, i, k)->curvature = kappa;
    }
    static CStatikkStavKB* Statics(CStavVxElem* span) {
        return dynamic_cast<CStatikkStavKB*>(span->GetStatikkObject());
    }
    BeamTestModel m;
    CVxRecord* material = nullptr;
    std::vector<CKnuteOpplKBElem*> nodes;
};

TEST_F(SpanStaticsTest, SpanEndsAtTheSupportFaces) {
    SpanModel s;
    CStavVxElem* span = s.Span(6000);
    // The beam starts at x = 1000 here, so that the absolute flag shows.
    s.nodes[0]->SetFloat(1000, KNUTE_X);
    s.nodes[1]->SetFloat(7000, KNUTE_X);
    s.nodes[0]->SetFloat(300, KNOPP_WIDTH);
    s.nodes[0]->SetFloat(50, KNOPP_OFFSET);
    s.nodes[1]->SetFloat(200, KNOPP_WIDTH);
    s.nodes[1]->SetFloat(-30, KNOPP_OFFSET);
    CStatikkStavKB* statics = SpanModel::Statics(span);
    ASSERT_NE(statics, nullptr);
    struct Row {
        int flags;
        float start, end;
    };
    // Start: 0, the offset (8), minus / plus half the width (0x10 / 0x20); end: the span length
    // x_end − x_start = 6000 plus the same at the end node, or its x with flag 2.
    const Row rows[] = {
        {0, 0, 6000},           {8, 50, 5970},       {0x10, -150, 6100},
        {0x20, 150, 5900},      {0x21, 150, 5900},   {2, 1000, 7000},
        {2 | 0x20, 1150, 6900}, {2 | 8, 1050, 6970}, {8 | 0x20, 50, 5970},
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(statics->GetStartPosition(r.flags), r.start) << r.flags;
        EXPECT_FLOAT_EQ(statics->GetEndPosition(r.flags), r.end) << r.flags;
    }
}

TEST_F(SpanStaticsTest, TheFlexibilityGetsLengthInertiaAndModulus) {
    SpanModel s;
    CVxRecord* geometry = s.m.AddGeometry(180000);
    geometry->SetFloat(5.4e9f, TGEOMKB_INERTIA);
    CStavVxElem* span = s.Span(4500);
    span->SetUniformGeometry(geometry, 0);
    CVxRecordList* stiffness = span->GetList(kListStiffness);
    ASSERT_EQ(stiffness->GetCount(), 1);
    auto* record = dynamic_cast<CTestStiffness*>(stiffness->GetHead());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(SpanModel::Statics(span)->CalcStiffness(span, stiffness, 0), 0);
    EXPECT_EQ(record->L, 0.0f);
    ASSERT_EQ(span->CalcStiffness(1), 1);
    EXPECT_EQ(record->L, 4500.0f);
    EXPECT_EQ(record->I, 5.4e9f);
    EXPECT_EQ(record->E, 11000.0f);
}

TEST_F(SpanStaticsTest, ValidationNamesWhatTheSpanLacks) {
    SpanModel s;
    CVxRecord* geometry = s.m.AddGeometry(180000);
    CStavVxElem* span = s.Span(4500);
    span->SetUniformGeometry(geometry, 0);
    CStatikkStavKB* statics = SpanModel::Statics(span);
    EXPECT_EQ(statics->Validate(span), 0);
    span->SetUniformGeometry(nullptr, 0);
    EXPECT_EQ(statics->Validate(span), 1807);
    // A span without its own material link takes the first material; without any it has none.
    s.m.run->m_materials->RemoveAll();
    EXPECT_EQ(statics->Validate(span), 1806);
    span->SetLink(nullptr, STAV_END);
    EXPECT_EQ(statics->Validate(span), 1805);
}

TEST_F(SpanStaticsTest, UniformCurvatureGivesTheExactParabola) {
    SpanModel s;
    CStavVxElem* span = s.Span(6000);
    CKombVxRec* k = s.Combination(1);
    ASSERT_EQ(span->BuildSections(300), 1);
    const int n = span->GetList(kListSectionPoints)->GetCount();
    ASSERT_EQ(n, 21);
    // Three states with their own curvature (1/mm).
    const std::array<double, 3> kappa{2e-6, 1e-6, -1e-6};
    SpanModel::Curvature(span, k, kappa);
    ASSERT_EQ(span->CalcDeflections(0, 1), 1);
    for (int i = 0; i < n; ++i) {
        const double x = span->GetSection(i)->GetX();
        CTestDeflection* r = SpanModel::Record(span, i, k);
        EXPECT_EQ(r->seenModulus, 11000.0f);
        for (std::size_t p = 0; p < 3; ++p)
            // w = κ·x·(L − x)/2 (at midspan 2e-6·3000·3000/2 = 9 mm for the first state).
            EXPECT_NEAR(r->w[p], kappa[p] * x * (6000 - x) / 2, 1e-9) << i << " pass " << p;
    }
    EXPECT_NEAR(SpanModel::Record(span, 10, k)->w[0], 9.0, 1e-9);
    // End rotations κL/2 at the first and the last section only.
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_NEAR(SpanModel::Record(span, 0, k)->rotation[p], kappa[p] * 3000, 1e-12);
        EXPECT_NEAR(SpanModel::Record(span, n - 1, k)->rotation[p], kappa[p] * 3000, 1e-12);
        EXPECT_EQ(SpanModel::Record(span, 5, k)->rotation[p], 0.0);
    }
    // A second pass starts afresh (the records are reset first).
    ASSERT_EQ(span->CalcDeflections(0, 1), 1);
    EXPECT_NEAR(SpanModel::Record(span, 10, k)->w[0], 9.0, 1e-9);
}

TEST_F(SpanStaticsTest, UniformLoadWithinTheLumpingError) {
    SpanModel s;
    CStavVxElem* span = s.Span(6000);
    CKombVxRec* k = s.Combination(3);
    ASSERT_EQ(span->BuildSections(300), 1);
    const int n = span->GetList(kListSectionPoints)->GetCount();
    ASSERT_EQ(n, 21);
    // q = 10 N/mm, E = 11000 MPa, I = 5.4e9 mm4: κ(x) = q·x·(L − x)/(2EI).
    const double q = 10, L = 6000, EI = 11000 * 5.4e9;
    for (int i = 0; i < n; ++i) {
        const double x = span->GetSection(i)->GetX();
        const double kappa = q * x * (L - x) / (2 * EI);
        SpanModel::Record(span, i, k)->curvature = {kappa, kappa, kappa};
    }
    ASSERT_EQ(span->CalcDeflections(0, 1), 1);
    // 5qL⁴/(384EI) = 5·10·6000⁴/(384·5.94e13) = 2.8409 mm and qL³/(24EI) = 1.5152e-3 rad; the
    // elastic load lumped to the ends of 20 intervals errs by no more than (1/20)² of them.
    const double midspan = 5 * q * std::pow(L, 4) / (384 * EI);
    const double rotation = q * std::pow(L, 3) / (24 * EI);
    EXPECT_NEAR(midspan, 2.8409, 1e-4);
    EXPECT_NEAR(SpanModel::Record(span, 10, k)->w[1], midspan, midspan / 400);
    EXPECT_NE(SpanModel::Record(span, 10, k)->w[1], midspan);
    EXPECT_NEAR(SpanModel::Record(span, 0, k)->rotation[1], rotation, rotation / 400);
    EXPECT_NEAR(SpanModel::Record(span, n - 1, k)->rotation[1], rotation, rotation / 400);
}

TEST_F(SpanStaticsTest, OnlyServiceabilityCombinationsAndARefusalStops) {
    SpanModel s;
    CStavVxElem* span = s.Span(6000);
    CKombVxRec* ultimate = s.Combination(0);
    ASSERT_EQ(span->BuildSections(600), 1);
    // No serviceability combination: nothing handled.
    EXPECT_EQ(span->CalcDeflections(0, 1), 0);
    EXPECT_EQ(span->GetSection(0)->GetDeflectionRecord(ultimate), nullptr);
    CKombVxRec* k = s.Combination(2);
    SpanModel::Curvature(span, k, {1e-6, 1e-6, 1e-6});
    ASSERT_EQ(span->CalcDeflections(0, 1), 1);
    // One combination alone (mode 0) is handled the same way.
    EXPECT_EQ(SpanModel::Statics(span)->CalcDeflections(span, k, 0), 1);
    EXPECT_NEAR(SpanModel::Record(span, 5, k)->w[0], 1e-6 * 3000 * 3000 / 2, 1e-9);
    // A section that reports a message while forming its curvatures stops the pass.
    SpanModel::Record(span, 3, k)->refuse = 1850;
    EXPECT_EQ(span->CalcDeflections(0, 1), 0);
}

TEST_F(SpanStaticsTest, TheCantileverTurnsAboutItsSupport) {
    SpanModel s;
    CStavVxElem* main = s.Span(6000);
    CStavVxElem* cantilever = s.Span(2000, kSupportCantilever);
    CKombVxRec* k = s.Combination(1);
    ASSERT_EQ(main->BuildSections(600), 1);
    ASSERT_EQ(cantilever->BuildSections(200), 1);
    // The main span bends with κ = 2e-6 in the first state and 1e-6 in the third; the
    // cantilever is straight in the first and third and bends with 1e-6 in the second.
    SpanModel::Curvature(main, k, {2e-6, 0, 1e-6});
    SpanModel::Curvature(cantilever, k, {0, 1e-6, 0});
    ASSERT_EQ(main->CalcDeflections(0, 1), 1);
    ASSERT_EQ(cantilever->CalcDeflections(0, 1), 1);
    CStatikkStavKB* statics = SpanModel::Statics(cantilever);
    // The start of the cantilever is supported: nothing to turn there.
    EXPECT_EQ(statics->AddCantileverRotation(cantilever, kFreeAtStart, nullptr, 1), 0);
    ASSERT_EQ(statics->AddCantileverRotation(cantilever, kFreeAtEnd, nullptr, 1), 1);
    // θ = −(main span's end rotation, states 1 and 3 exchanged) − (own start rotation):
    // state 1: −1e-6·3000 = −3e-3, state 3: −2e-6·3000 = −6e-3, state 2: −1e-6·2000/2 = −1e-3.
    // w(x) = θ·x plus the own parabola: at the tip x = 2000 −6, −12 and −2 mm.
    const int last = cantilever->GetList(kListSectionPoints)->GetCount() - 1;
    CTestDeflection* tip = SpanModel::Record(cantilever, last, k);
    EXPECT_NEAR(tip->w[0], -6.0, 1e-9);
    EXPECT_NEAR(tip->w[2], -12.0, 1e-9);
    EXPECT_NEAR(tip->w[1], -2.0, 1e-9);
    // Linear in x for the straight states: at x = 1000 half the tip value.
    for (int i = 0; i <= last; ++i) {
        if (cantilever->GetSection(i)->GetX() == 1000.0f) {
            EXPECT_NEAR(SpanModel::Record(cantilever, i, k)->w[0], -3.0, 1e-9);
        }
    }
    // A cantilever to the left turns the other way: θ·(L − x).
    SpanModel left;
    CStavVxElem* arm = left.Span(2000);
    CStavVxElem* inner = left.Span(6000);
    left.nodes[0]->SetInt(kSupportCantilever, KNOPP_TYPE);
    CKombVxRec* k2 = left.Combination(1);
    ASSERT_EQ(arm->BuildSections(200), 1);
    ASSERT_EQ(inner->BuildSections(600), 1);
    SpanModel::Curvature(arm, k2, {0, 0, 0});
    SpanModel::Curvature(inner, k2, {2e-6, 2e-6, 2e-6});
    ASSERT_EQ(arm->CalcDeflections(0, 1), 1);
    ASSERT_EQ(inner->CalcDeflections(0, 1), 1);
    ASSERT_EQ(SpanModel::Statics(arm)->AddCantileverRotation(arm, kFreeAtStart, nullptr, 1), 1);
    // θ = −(inner start rotation 2e-6·3000) = −6e-3; at the free start x = 0: θ·L = −12 mm.
    EXPECT_NEAR(SpanModel::Record(arm, 0, k2)->w[0], -12.0, 1e-9);
    EXPECT_NEAR(SpanModel::Record(arm, 10, k2)->w[0], 0.0, 1e-9);
}

TEST_F(SpanStaticsTest, SpanRowsOfEveryServiceabilityCombinationAndTheirExtremes) {
    SpanModel s;
    CStavVxElem* span = s.Span(6000);
    CKombVxRec* a = s.Combination(1);
    s.Combination(0);  // ultimate: no row
    CKombVxRec* b = s.Combination(3);
    ASSERT_EQ(span->BuildSections(600), 1);
    const int n = span->GetList(kListSectionPoints)->GetCount();
    ASSERT_EQ(n, 11);
    SpanModel::Curvature(span, a, {2e-6, 2e-6, 2e-6});
    SpanModel::Curvature(span, b, {1e-6, 1e-6, 1e-6});
    ASSERT_EQ(span->CalcDeflections(0, 1), 1);
    ASSERT_EQ(span->FillSpanDeflections(0, 1), 1);
    CVxRecordList* rows = span->GetList(kListSpanDeflections);
    ASSERT_EQ(rows->GetCount(), 3);
    auto* extremes = dynamic_cast<CTestSpanRow*>(rows->GetAt(0));
    auto* rowA = dynamic_cast<CTestSpanRow*>(FindLinked(rows, a));
    auto* rowB = dynamic_cast<CTestSpanRow*>(FindLinked(rows, b));
    ASSERT_NE(extremes, nullptr);
    ASSERT_NE(rowA, nullptr);
    ASSERT_NE(rowB, nullptr);
    EXPECT_EQ(extremes->GetLink(RESULT_LINK), nullptr);
    // Midspan: 2e-6·3000²/2 = 9 mm and 1e-6·3000²/2 = 4.5 mm.
    EXPECT_NEAR(rowA->largest, 9.0, 1e-9);
    EXPECT_NEAR(rowB->largest, 4.5, 1e-9);
    EXPECT_NEAR(extremes->largest, 9.0, 1e-9);
    EXPECT_EQ(rowA->merged, n);
    EXPECT_EQ(extremes->merged, 2 * n);
    // Each section's extreme record took both combinations: at midspan 9 mm.
    auto* mid = dynamic_cast<CTestDeflectionExtreme*>(
        span->GetSection(5)->GetList(kListDeflectionExtremes)->GetHead());
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->largest, 9.0, 1e-9);
    // A second fill starts again from an emptied list.
    ASSERT_EQ(span->FillSpanDeflections(0, 1), 1);
    EXPECT_EQ(rows->GetCount(), 3);
    EXPECT_EQ(dynamic_cast<CTestSpanRow*>(rows->GetAt(0))->merged, 2 * n);
}

// The pass on the beam run record with the beam's own records: a uniform moment of 10 kNm in
// every state of a characteristic combination.
TEST_F(SpanStaticsTest, TheBeamsOwnRecordsCarryTheDeflectionPass) {
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
    auto* run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
    run->SetProgramType(0);
    run->Materials()->GetAt(0)->SetFloat(11000, GENMAT_E);
    run->Geometries()->AddNew(true, 0, nullptr)->SetFloat(5.4e9f, TGEOMKB_INERTIA);
    CStavVxElem* span = run->InsertSpan(1, 6000);
    ASSERT_NE(span, nullptr);
    auto* k = static_cast<CKombVxRec*>(run->Combinations()->AddNew(true, 0, nullptr));
    k->SetInt(1, KOMB_TYPE);
    ASSERT_EQ(span->BuildSections(600), 1);
    for (int i = 0; i < 11; ++i) {
        CTKombSnittRec* forces = span->GetSection(i)->GetCombinationResult(nullptr, k, -1);
        ASSERT_NE(forces, nullptr);
        for (int column : {TKOMBSNITT_MMAX_M, TKOMBSNITT_MMIN_M, TKOMBSNITT_FAV_M})
            forces->SetFloat(10, column);
    }
    ASSERT_EQ(span->CalcDeflections(0, 1), 1);
    ASSERT_EQ(span->FillSpanDeflections(0, 1), 1);
    // κ = 10·1e6/(11000·5.4e9) = 1.6835e-7 1/mm; w(3000) = κ·3000²/2 = 0.75758 mm.
    const double kappa = 1e7 / (11000.0 * 5.4e9);
    auto* mid = dynamic_cast<CTverrForskyKBRec*>(span->GetSection(5)->GetDeflectionRecord(k));
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->GetByType(1, 0), kappa * 4.5e6, 1e-6);
    EXPECT_NEAR(mid->GetByType(3, 0), kappa * 4.5e6, 1e-6);
    // The span row of the combination and the row of the extremes take the midspan value.
    CVxRecordList* rows = span->GetList(kListSpanDeflections);
    ASSERT_EQ(rows->GetCount(), 2);
    auto* row = dynamic_cast<CForskyFeltKBRec*>(FindLinked(rows, k));
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->GetFloat(FORSKYFELT_FMIN), kappa * 4.5e6, 1e-6);
    EXPECT_NEAR(rows->GetAt(0)->GetFloat(FORSKYFELT_FMIN), kappa * 4.5e6, 1e-6);
}

}  // namespace
