// The member materials beyond timber (k_mod and service classes, EN 1995-1-1 Table 3.1), the
// connected members with their outlines, the force sets with their directions and results, and
// the common results with their positions, formulas and validity.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/data/VxColInfo.h"
#include "programs/jointcalc/engine/EnkMiddel.h"
#include "programs/jointcalc/engine/ForbOutline.h"
#include "programs/jointcalc/engine/ForbRecordFactory.h"
#include "programs/jointcalc/engine/ForbRecordTypes.h"
#include "programs/jointcalc/engine/TreMatEUPanelRec.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"
#include "timber/TreMatEUHardRec.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"

using namespace jointcalc;

using namespace Forb;

namespace {

using MemberRecordTest = ForbRecordTest;
constexpr double kPi = std::numbers::pi;

CTreMatEUPanelRec* Panel(ForbModel& m, int kind, int type, int serviceIndex) {
    auto* p = dynamic_cast<CTreMatEUPanelRec*>(m.AddMaterial(kind));
    EXPECT_NE(p, nullptr) << "kind " << kind;
    if (p == nullptr) return nullptr;
    p->SetInt(type, TREMAT_CLASS);
    p->SetInt(serviceIndex, TREMAT_SERVICE);
    return p;
}

TEST_F(MemberRecordTest, MemberMaterialFactoryGivesEveryKindItsClass) {
    ForbModel m;
    EXPECT_NE(dynamic_cast<CTreMatEUKonstrRec*>(m.AddMaterial(0)), nullptr);
    EXPECT_NE(dynamic_cast<CTreMatEUHardRec*>(m.AddMaterial(1)), nullptr);
    EXPECT_NE(dynamic_cast<CTreMatEULimtreRec*>(m.AddMaterial(2)), nullptr);
    EXPECT_NE(dynamic_cast<CTreMatEUParalFRec*>(m.AddMaterial(3)), nullptr);
    EXPECT_NE(dynamic_cast<CTreMatEUKryssFRec*>(m.AddMaterial(4)), nullptr);
    EXPECT_NE(dynamic_cast<CTreMatEUHaPlatRec*>(m.AddMaterial(5)), nullptr);
    EXPECT_NE(dynamic_cast<CTreMatEUSponPlRec*>(m.AddMaterial(6)), nullptr);
    EXPECT_NE(dynamic_cast<CTreMatEUOSB_PlRec*>(m.AddMaterial(7)), nullptr);
    EXPECT_NE(dynamic_cast<CTreMatEUStalPlRec*>(m.AddMaterial(8)), nullptr);
    EXPECT_NE(dynamic_cast<CTreMatEUKonstrRec*>(m.AddMaterial(9)), nullptr);
    for (int kind = 3; kind <= 8; ++kind) {
        auto* p = dynamic_cast<CTreMatEUPanelRec*>(m.AddMaterial(kind));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetKind(), kind);
        EXPECT_EQ(p->GetInt(TREMAT_KIND), kind);
        EXPECT_EQ(p->IsPanel(), 1);
        EXPECT_EQ(p->IsSteel(), kind == 8 ? 1 : 0);
    }
}

TEST_F(MemberRecordTest, PanelKmodAndServiceClasses) {
    ForbModel m;
    struct Case {
        const char* name;
        int kind, type, serviceIndex, duration;
        int refused;  // 22431 or 0
        double kmod;  // EN 1995-1-1 Table 3.1 (-1: not checked)
    } cases[] = {
        {"OSB/2 in service class 2", kOsb, 0, 1, 3, 22431, -1},
        {"OSB/3 in service class 2, short-term", kOsb, 1, 1, 3, 0, 0.70},
        {"P5 in service class 2, permanent", kParticleboard, 1, 1, 0, 0, 0.20},
        {"P6 in service class 2", kParticleboard, 2, 1, 0, 22431, -1},
        {"P4 in service class 1, instantaneous", kParticleboard, 0, 0, 4, 0, 1.10},
        {"plywood 636-2 in service class 2", kPlywood, 1, 1, 2, 0, 0.80},
        {"plywood 636-2 in service class 3", kPlywood, 1, 2, 2, 22431, -1},
        {"plywood 636-3 in service class 3, medium-term", kPlywood, 2, 2, 2, 0, 0.65},
        {"hardboard HB.LA in service class 2", kHardboard, 0, 1, 0, 22431, -1},
        {"hardboard in service class 1, long-term", kHardboard, 0, 0, 1, 0, 0.45},
        {"LVL in service class 3, permanent", kLvl, 0, 2, 0, 0, 0.50},
        {"steel plate in service class 3", kSteelPlate, 0, 2, 3, 0, -1},
    };
    for (const Case& c : cases) {
        CTreMatEUPanelRec* p = Panel(m, c.kind, c.type, c.serviceIndex);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->CheckServiceClass(-1), c.refused) << c.name;
        EXPECT_EQ(p->CheckSectionKind(-1), c.refused) << c.name;
        if (c.kmod >= 0.0) {
            EXPECT_NEAR(p->GetKmod(c.duration), c.kmod, 1e-12) << c.name;
        }
    }
}

TEST_F(MemberRecordTest, MemberAnswersFromItsMaterial) {
    ForbModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(kSolidSoftwood);
    CTreMatEuroRec* osb = m.AddMaterial(kOsb);
    CTreMatEuroRec* steel = m.AddMaterial(kSteelPlate);
    CForbTestMember* timber = m.AddMember(0.2, 0.045, 0, 0, c24);
    CForbTestMember* panel = m.AddMember(0.2, 0.012, 0, 90, osb);
    CForbTestMember* plate = m.AddMember(0.2, 0.006, 0, 90, steel);
    // An empty material link falls back to the first material of the list; a document without
    // materials leaves the member without one.
    ForbModel empty;
    CForbTestMember* bare = empty.AddMember(0.2, 0.045, 0, 90, nullptr);
    EXPECT_EQ(timber->GetMaterialKind(), kSolidSoftwood);
    EXPECT_DOUBLE_EQ(timber->GetDensity(), 350.0);  // C24 rho_k
    EXPECT_DOUBLE_EQ(timber->GetFc90(), 2.5);
    EXPECT_EQ(timber->IsPanel(), 0);
    EXPECT_EQ(panel->IsPanel(), 1);
    EXPECT_DOUBLE_EQ(panel->GetDensity(), 0.0);  // OSB takes no density
    EXPECT_EQ(plate->IsSteel(), 1);
    EXPECT_EQ(bare->GetMaterialKind(), -1);
    EXPECT_EQ(bare->IsPanel(), 0);
    EXPECT_DOUBLE_EQ(bare->GetDensity(), 0.0);
    EXPECT_DOUBLE_EQ(bare->GetKmod(2), 1.0);
    // C24 in service class 1, medium-term: 0.80.
    EXPECT_DOUBLE_EQ(timber->GetKmod(2), 0.8);
    EXPECT_NEAR(panel->GetAngle(), kPi / 2.0, 1e-7);
    const ForbMember f = timber->ToFormulas();
    EXPECT_EQ(f.kind, kSolidSoftwood);
    EXPECT_DOUBLE_EQ(f.t, 45.0);
    // The base member class has no cross-section.
    CTreForStavElem plain;
    EXPECT_DOUBLE_EQ(plain.GetWidth(), 0.0);
    EXPECT_DOUBLE_EQ(plain.GetThickness(), 0.0);
}

TEST_F(MemberRecordTest, OutlinesOfTheMembers) {
    // Member 1 (h1 = 0.2, e1 = 0.05) against member 2 at 90 degrees (h2 = 0.15, e2 = 0.03):
    // drawn length 0.05 + 4 x 0.2 = 0.85, so x runs from -0.05 to 0.8.
    const ForbMemberOutline o1 = CalcMemberOutline(0.2, 0.05, true, 0.0, 0.15, 0.03, kPi / 2);
    EXPECT_NEAR(o1.points[0].x, -0.05, 1e-6);
    EXPECT_NEAR(o1.points[1].x, 0.8, 1e-6);
    EXPECT_NEAR(o1.points[2].y, 0.2, 1e-6);
    EXPECT_NEAR(o1.points[3].x, -0.05, 1e-6);
    EXPECT_EQ(o1.cutIndex, 1);
    // Member 2 from y = -0.03 upward between x = 0 and x = 0.15.
    const ForbMemberOutline o2 = CalcMemberOutline(0.15, 0.03, true, kPi / 2, 0.2, 0.05, 0.0);
    EXPECT_NEAR(o2.points[0].x, 0.0, 1e-6);
    EXPECT_NEAR(o2.points[0].y, -0.03, 1e-6);
    EXPECT_NEAR(o2.points[1].x, 0.15, 1e-6);
    EXPECT_NEAR(o2.points[1].y, -0.03, 1e-6);
    EXPECT_NEAR(o2.points[3].y, -0.03 + 0.05 + 4 * 0.2, 1e-6);
    EXPECT_EQ(o2.cutIndex, 2);
    // Member 2 at 30 degrees: g = 0.5 gives u = 4; at 10 degrees g = 0.1736, u = 2 / g = 11.52.
    const ForbMemberOutline a30 = CalcMemberOutline(0.15, 0.0, false, kPi / 6, 0.2, 0.0, 0.0);
    EXPECT_NEAR(a30.points[3].x, 4 * 0.2 * std::cos(kPi / 6), 1e-5);
    const ForbMemberOutline a10 =
        CalcMemberOutline(0.15, 0.0, false, 10 * kPi / 180, 0.2, 0.0, 0.0);
    const double u = 2.0 / std::sin(10 * kPi / 180);
    EXPECT_NEAR(a10.points[3].x, u * 0.2 * std::cos(10 * kPi / 180), 1e-5);
    // Oblique cut at 60 degrees: member 2's end runs along x to 0.15 / sin 60.
    const ForbMemberOutline cut = CalcMemberOutline(0.15, 0.0, true, kPi / 3, 0.2, 0.0, 0.0);
    EXPECT_NEAR(cut.points[1].x, 0.15 / std::sin(kPi / 3), 1e-6);
    EXPECT_NEAR(cut.points[1].y, 0.0, 1e-6);
    // Member 2 at 180 degrees: u = 8, running back from x = e2.
    const ForbMemberOutline back = CalcMemberOutline(0.15, 0.3, true, kPi, 0.2, 0.1, 0.0);
    EXPECT_NEAR(back.points[0].x, 0.3, 1e-6);
    EXPECT_NEAR(back.points[2].x, 0.3 - (0.3 + 8 * 0.2), 1e-6);
    EXPECT_EQ(back.cutIndex, 2);
    // Every edge has the member on its left: the centre of the drawn stretch is inside.
    for (const ForbMemberOutline* o : {&o1, &o2, &a30, &back}) {
        double area = 0.0;
        for (int k = 0; k < 4; ++k)
            area += o->points[k].x * o->points[k + 1].y - o->points[k + 1].x * o->points[k].y;
        EXPECT_GT(area, 0.0);
    }
    // Members of zero size give a flat outline of finite points.
    const ForbMemberOutline flat = CalcMemberOutline(0.0, 0.0, true, kPi / 2, 0.0, 0.0, 0.0);
    for (const CVxPoint& p : flat.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(MemberRecordTest, MemberOutlineThroughTheRecord) {
    ForbModel m;
    CForbTestMember* m1 = m.AddMember(0.2, 0.045, 0.05, 0, nullptr);
    CVxPoint points[5];
    int cut = -1;
    EXPECT_EQ(m1->CalcOutline(0.15, 0.03, kPi / 2, points, 5, cut), 1);
    EXPECT_EQ(cut, 1);
    EXPECT_NEAR(points[1].x, 0.8, 1e-6);
    EXPECT_EQ(m1->GetOutline().points[1], points[1]);
}

TEST_F(MemberRecordTest, ForceDirectionTurnsWithANegativeForce) {
    ForbModel m;
    CForbKrefterRec* negative = m.AddForce(-5.0, 30.0);
    CForbKrefterRec* positive = m.AddForce(5.0, 210.0);
    EXPECT_NEAR(negative->GetDirection(), 210.0 * kPi / 180.0, 1e-6);
    EXPECT_NEAR(positive->GetDirection(), 210.0 * kPi / 180.0, 1e-6);
    EXPECT_DOUBLE_EQ(positive->GetForceN(), 5000.0);
    // 300 degrees turned by pi passes 2 pi and comes back to 120.
    EXPECT_NEAR(m.AddForce(-1.0, 300.0)->GetDirection(), 120.0 * kPi / 180.0, 1e-6);
    // The limits are those of the input table.
    EXPECT_FALSE(negative->GetColInfo(FKRAFT_DIRECTION)->IsFloatValid(400.0f));
    EXPECT_TRUE(negative->GetColInfo(FKRAFT_FORCE)->IsFloatValid(-1000.0f));
    EXPECT_FALSE(negative->GetColInfo(FKRAFT_FORCE)->IsFloatValid(-1000.5f));
}

TEST_F(MemberRecordTest, EveryForceSetHasItsResultAtTheSameIndex) {
    ForbModel m;
    CForbTestNode* node = m.Node();
    CForbKrefterRec* first = m.AddForce(5.0, 0.0);
    CForbKrefterRec* second = m.AddForce(3.0, 90.0);
    ASSERT_EQ(node->m_results->GetCount(), 2);
    EXPECT_EQ(first->GetResult(), node->m_results->GetAt(0));
    EXPECT_EQ(second->GetResult(), node->m_results->GetAt(1));
    EXPECT_EQ(second->GetResult()->GetLink(FRES_FORCE_SET), second);
    EXPECT_NE(dynamic_cast<CTreForbindTverrResult*>(first->GetResult()), nullptr);
    // Inserted at the head, its result goes to the head too.
    auto* head = static_cast<CForbKrefterRec*>(node->m_forces->InsertNewAt(0, true, 0, nullptr));
    ASSERT_EQ(node->m_results->GetCount(), 3);
    EXPECT_EQ(head->GetResult(), node->m_results->GetAt(0));
    EXPECT_EQ(first->GetResult(), node->m_results->GetAt(1));
    // Removing a force set removes its result.
    CVxRecord* secondResult = second->GetResult();
    node->m_forces->RemoveAtIndex(2, 0, nullptr);
    ASSERT_EQ(node->m_results->GetCount(), 2);
    EXPECT_EQ(node->m_results->IndexOf(secondResult), -1);
    EXPECT_EQ(head->GetResult(), node->m_results->GetAt(0));
    EXPECT_EQ(first->GetResult(), node->m_results->GetAt(1));
}

TEST_F(MemberRecordTest, CommonResultsHoldPositionsFormulasAndShowOnlyWhenValid) {
    ForbModel m;
    CTreForFellResult* r = m.Common();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->GetPositions(), nullptr);
    auto* p = dynamic_cast<CEnkMiddel*>(r->GetPositions()->AddNew(true, 0, nullptr));
    ASSERT_NE(p, nullptr);
    p->SetPosition(CVxPoint(0.1f, 0.05f));
    EXPECT_EQ(p->GetPosition(), CVxPoint(0.1f, 0.05f));
    EXPECT_EQ(r->GetSubListType(r->GetPositions()), kListPositions);

    ForbCapacityResult c;
    for (int k = 0; k < 6; ++k) c.modes[static_cast<std::size_t>(k)] = {k + 1, 100.0 * (k + 1), 0};
    c.modes[5] = {0, kFmax, kFmax};
    c.fvRk = 100.0;
    r->SetCapacity(c);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r->GetInt(CTreForFellResult::TripleFormula(k)), 22571 + k);
    EXPECT_EQ(r->GetInt(CTreForFellResult::TripleFormula(5)), 22570);
    EXPECT_FLOAT_EQ(r->GetFloat(CTreForFellResult::TripleCapacity(5)), static_cast<float>(kFmax));
    EXPECT_FLOAT_EQ(r->GetFloat(FELL_FVRK), 100.0f);
    // The formula columns hold string ids; every result waits for the design-valid bit.
    EXPECT_NE(r->GetColumnFlags(38) & VXF_STRINGID, 0);
    EXPECT_EQ(r->GetStatusMask(FELL_FVRK), kResultDesign);
    EXPECT_EQ(r->GetFormat(FELL_T1), "%.0f");
    m.doc.SetStatusFlags(0);
    EXPECT_FALSE(r->IsColumnAvailable(FELL_FVRK));
    m.doc.SetStatusFlags(1);
    EXPECT_TRUE(r->IsColumnAvailable(FELL_FVRK));
    // Per-load-case results: utilisations are marked as such.
    CForbKrefterRec* f = m.AddForce(5.0, 0.0);
    CVxRecord* result = f->GetResult();
    EXPECT_NE(result->GetColumnFlags(FRES_UTILISATION) & VXF_UTILISATION, 0);
    EXPECT_EQ(result->GetFormat(FRES_HE1), "%.0f");
}

}  // namespace

namespace {

TEST_F(ForbRecordTest, InputWritesClearTheDesignWhileResultWritesKeepIt) {
    ForbModel m;
    CTreForbGeomRec* geometry = m.AddGeometry(kNails);
    CTreForFellResult* r = m.Common();
    CForbKrefterRec* force = m.AddForce(5.0, 0.0);
    m.doc.SetStatusFlags(1);
    r->SetFloat(12.0f, FELL_FVRK);
    force->GetResult()->SetFloat(0.5f, FRES_UTILISATION);
    EXPECT_EQ(m.doc.GetStatusFlags(), 1);
    geometry->ChangeFloat(4.0f, VXC_AFTER | VXC_FROM_CONTROL, nullptr, FGEOM_DIAMETER);
    EXPECT_EQ(m.doc.GetStatusFlags(), 0);
    m.doc.SetStatusFlags(1);
    force->ChangeFloat(6.0f, VXC_AFTER | VXC_FROM_CONTROL, nullptr, FKRAFT_FORCE);
    EXPECT_EQ(m.doc.GetStatusFlags(), 0);
}

}  // namespace
