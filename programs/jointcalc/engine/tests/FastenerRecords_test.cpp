// The fastener geometry and material records: defaults and limits of the input, the geometry
// checks, the kind's length, penetration, yield-moment and withdrawal rules (EN 1995-1-1 8.3.2,
// 8.5.2, 8.7.2) as the records answer them, the bolt grades and the hooks that keep the geometry
// of the material's kind. Every expected number is worked by hand in its comment.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/data/VxColInfo.h"
#include "programs/jointcalc/engine/ForbInputLimits.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"

using namespace jointcalc;

using namespace Forb;

namespace {

constexpr std::uint32_t kUserEdit = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;

using FastenerRecordTest = ForbRecordTest;

CTreForbGeomRec* Nail(ForbModel& m, double d, double length, double head, int profile) {
    CTreForbGeomRec* g = m.AddGeometry(kNails);
    g->SetFloat(static_cast<float>(d), FGEOM_DIAMETER);
    g->SetFloat(static_cast<float>(length), FGEOM_NAIL_LENGTH);
    g->SetInt(profile, FGEOM_NAIL_PROFILE);
    g->SetFloat(static_cast<float>(head), FGEOM_NAIL_HEAD);
    return g;
}

CTreForbGeomRec* Screw(ForbModel& m, double d, double length, double head, double thread,
                       double core, bool twoSided) {
    CTreForbGeomRec* g = m.AddGeometry(kScrews);
    g->SetFloat(static_cast<float>(d), FGEOM_DIAMETER);
    g->SetFloat(static_cast<float>(length), FGEOM_SCREW_LENGTH);
    g->SetFloat(static_cast<float>(head), FGEOM_SCREW_HEAD);
    g->SetBool(twoSided ? 1 : 0, FGEOM_SCREW_TWO_SIDED);
    g->SetFloat(static_cast<float>(thread), FGEOM_SCREW_THREAD);
    g->SetFloat(static_cast<float>(core), FGEOM_SCREW_CORE);
    return g;
}

TEST_F(FastenerRecordTest, FactoryMakesTheClassOfEachKindWithItsKindAndDefaults) {
    ForbModel m;
    EXPECT_NE(dynamic_cast<CTreForbGeomSpikerRec*>(m.AddGeometry(1)), nullptr);
    EXPECT_NE(dynamic_cast<CTreForbGeomBolterRec*>(m.AddGeometry(2)), nullptr);
    EXPECT_NE(dynamic_cast<CTreForbGeomSkruerRec*>(m.AddGeometry(3)), nullptr);
    EXPECT_NE(dynamic_cast<CTreForbGeomDyblerRec*>(m.AddGeometry(4)), nullptr);
    CTreForbGeomRec* staple = m.AddGeometry(5);
    EXPECT_NE(dynamic_cast<CTreForbGeomKramperRec*>(staple), nullptr);
    CTreForbGeomRec* other = m.AddGeometry(9);
    EXPECT_EQ(typeid(*other), typeid(CTreForbGeomRec));
    EXPECT_EQ(other->GetInt(FGEOM_KIND), 0);
    EXPECT_EQ(staple->GetInt(FGEOM_KIND), kStaples);
    // Staples: crown width 6 mm and crown angle 30 degrees by default; distribution "Skrå".
    EXPECT_FLOAT_EQ(staple->GetFloat(FGEOM_STAPLE_CROWN_WIDTH), 6.0f);
    EXPECT_FLOAT_EQ(staple->GetFloat(FGEOM_STAPLE_CROWN_ANGLE), 30.0f);
    EXPECT_EQ(staple->GetInt(FGEOM_PATTERN), kPatternOblique);
    // Nails start square smooth.
    EXPECT_EQ(m.AddGeometry(1)->GetInt(FGEOM_NAIL_PROFILE), kSquareSmooth);

    CTreForbMatRec* nails = m.AddFastenerMaterial(1);
    EXPECT_NE(dynamic_cast<CTreForbMatSpikerRec*>(nails), nullptr);
    EXPECT_EQ(nails->GetInt(FMAT_KIND), kNails);
    EXPECT_FLOAT_EQ(nails->GetFloat(FMAT_FUK), 400.0f);
    EXPECT_FLOAT_EQ(nails->GetFloat(FMAT_GAMMA_M), 1.25f);
    EXPECT_FLOAT_EQ(nails->GetFloat(FMAT_FAX), 1.5f);
    EXPECT_FLOAT_EQ(nails->GetFloat(FMAT_FHEAD), 5.0f);
    EXPECT_EQ(nails->GetInt(FMAT_NAIL_FAX_FROM_DENSITY), 1);
    EXPECT_EQ(nails->GetInt(FMAT_NAIL_FHEAD_FROM_DENSITY), 1);
    EXPECT_FLOAT_EQ(m.AddFastenerMaterial(3)->GetFloat(FMAT_SCREW_RHO_A), 280.0f);
    EXPECT_NE(dynamic_cast<CTreForbMatBolterRec*>(m.AddFastenerMaterial(2)), nullptr);
    EXPECT_NE(dynamic_cast<CTreForbMatDyblerRec*>(m.AddFastenerMaterial(4)), nullptr);
    EXPECT_NE(dynamic_cast<CTreForbMatKramperRec*>(m.AddFastenerMaterial(5)), nullptr);
    EXPECT_EQ(typeid(*m.AddFastenerMaterial(0)), typeid(CTreForbMatRec));
}

TEST_F(FastenerRecordTest, BoltGradeSetsTheStrengthAndGrade129IsAValidInput) {
    ForbModel m;
    CTreForbMatRec* bolts = m.AddFastenerMaterial(kBolts);
    struct Case {
        int grade;
        float fuk;
    } cases[] = {{0, 400}, {1, 400},  {2, 420},  {3, 520}, {4, 830},
                 {5, 900}, {6, 1040}, {7, 1220}, {8, 320}};
    for (const Case& c : cases) {
        bolts->ChangeInt(c.grade, kUserEdit, nullptr, FMAT_GRADE);
        EXPECT_FLOAT_EQ(bolts->GetFloat(FMAT_FUK), c.fuk) << "grade " << c.grade;
    }
    // 12.9 (1220) passes the user's limits (230 to 1220); the fixed maximum is 2000.
    const CVxColInfo* fuk = bolts->GetColInfo(FMAT_FUK);
    ASSERT_NE(fuk, nullptr);
    EXPECT_TRUE(fuk->IsFloatValid(static_cast<float>(BoltGradeStrength(7))));
    EXPECT_TRUE(fuk->IsFloatValid(400.0f));
    EXPECT_FALSE(fuk->IsFloatValid(1300.0f));
    EXPECT_FALSE(fuk->IsFloatValid(225.0f));
    bolts->ChangeFloat(500.0f, kUserEdit, nullptr, FMAT_FUK);
    EXPECT_FLOAT_EQ(bolts->GetFloat(FMAT_FUK), 500.0f);
    // gamma_M of the connection: 1.1 to 1.5 for the user, 1.25 always.
    const CVxColInfo* gamma = bolts->GetColInfo(FMAT_GAMMA_M);
    EXPECT_FALSE(gamma->IsFloatValid(1.6f));
    EXPECT_TRUE(gamma->IsFloatValid(1.25f));
    // Written from code the grade sets nothing; other kinds have no grade table.
    bolts->ChangeInt(4, 0, nullptr, FMAT_GRADE);
    EXPECT_FLOAT_EQ(bolts->GetFloat(FMAT_FUK), 500.0f);
    CTreForbMatRec* nails = m.AddFastenerMaterial(kNails);
    nails->ChangeInt(4, kUserEdit, nullptr, FMAT_GRADE);
    EXPECT_FLOAT_EQ(nails->GetFloat(FMAT_FUK), 400.0f);
}

TEST_F(FastenerRecordTest, ChoosingTheKindInTheMaterialReplacesBothRecordsByThatKind) {
    ForbModel m;
    CTreForbMatRec* material = m.AddFastenerMaterial(0);
    CTreForbGeomRec* geometry = m.AddGeometry(0);
    geometry->SetFloat(5.0f, FGEOM_DIAMETER);
    material->SetFloat(830.0f, FMAT_FUK);
    material->SetInt(4, FMAT_GRADE);

    CVxRecord* now = material->ChangeInt(kNails, kUserEdit, nullptr, FMAT_KIND);
    auto* nails = dynamic_cast<CTreForbMatSpikerRec*>(now);
    ASSERT_NE(nails, nullptr);
    EXPECT_EQ(m.run->m_fastenerMaterial->GetHead(), nails);
    EXPECT_EQ(nails->GetInt(FMAT_KIND), kNails);
    // The copy keeps the columns both classes have, and the grade starts undefined.
    EXPECT_FLOAT_EQ(nails->GetFloat(FMAT_FUK), 830.0f);
    EXPECT_EQ(nails->GetInt(FMAT_GRADE), 0);
    auto* nailGeometry = dynamic_cast<CTreForbGeomSpikerRec*>(m.run->m_geometry->GetHead());
    ASSERT_NE(nailGeometry, nullptr);
    EXPECT_EQ(nailGeometry->GetInt(FGEOM_KIND), kNails);
    EXPECT_FLOAT_EQ(nailGeometry->GetFloat(FGEOM_DIAMETER), 5.0f);

    // Written from code the material alone changes.
    CVxRecord* screws = nails->ChangeInt(kScrews, 0, nullptr, FMAT_KIND);
    EXPECT_NE(dynamic_cast<CTreForbMatSkruerRec*>(screws), nullptr);
    EXPECT_NE(dynamic_cast<CTreForbGeomSpikerRec*>(m.run->m_geometry->GetHead()), nullptr);
    EXPECT_TRUE(box.Calls().empty());
}

TEST_F(FastenerRecordTest, GeometryChecksGiveTheFirstFailedMessage) {
    ForbModel m;
    struct Case {
        const char* name;
        CTreForbGeomRec* g;
        int id;
    } cases[] = {
        {"nail", Nail(m, 4, 90, 10, kRoundSmooth), 0},
        {"nail without length", Nail(m, 4, 0, 10, kRoundSmooth), 22447},
        {"nail without head", Nail(m, 4, 90, 0, kRoundSmooth), 22447},
        {"nail without diameter", Nail(m, 0, 90, 10, kRoundSmooth), 22447},
        {"screw", Screw(m, 8, 120, 14, 60, 5.5, false), 0},
        {"screw core above d", Screw(m, 5, 60, 10, 30, 5.5, false), 22448},
        {"screw thread above length", Screw(m, 5, 60, 10, 70, 3.5, false), 22448},
        {"two-sided screw over 6 mm", Screw(m, 8, 120, 14, 60, 5.5, true), 22449},
        {"two-sided screw of 6 mm", Screw(m, 6, 80, 12, 40, 4, true), 0},
        {"screw without core", Screw(m, 6, 80, 12, 40, 0, false), 22447},
        {"no kind", m.AddGeometry(0), 22447},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.g->Check(), c.id) << c.name;
        EXPECT_EQ(c.g->Validate(), c.id) << c.name;
    }
    CTreForbGeomRec* bolt = m.AddGeometry(kBolts);
    bolt->SetFloat(12.0f, FGEOM_DIAMETER);
    EXPECT_EQ(bolt->Check(), 22447);  // no washer
    bolt->SetFloat(36.0f, FGEOM_BOLT_WASHER);
    EXPECT_EQ(bolt->Check(), 0);
    EXPECT_TRUE(box.Calls().empty());  // the check only answers the id
}

TEST_F(FastenerRecordTest, UsableLengthOfNailsAndDowels) {
    ForbModel m;
    double usable = 0.0, head = -1.0;
    // A 100 mm nail through 45 + 45 mm sticks out.
    EXPECT_EQ(Nail(m, 4, 100, 10, 1)->GetUsableLength(90.0, usable, head), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22432));
    EXPECT_EQ(Nail(m, 4, 90, 10, 1)->GetUsableLength(90.0, usable, head), 1);
    EXPECT_DOUBLE_EQ(usable, 90.0);
    EXPECT_DOUBLE_EQ(head, 0.0);
    // A dowel in the middle: (90 - 80) / 2 = 5 mm on each side; as long as the joint: refused.
    CTreForbGeomRec* dowel = m.AddGeometry(kDowels);
    dowel->SetFloat(8.0f, FGEOM_DIAMETER);
    dowel->SetFloat(80.0f, FGEOM_DOWEL_LENGTH);
    EXPECT_EQ(dowel->GetUsableLength(90.0, usable, head), 1);
    EXPECT_DOUBLE_EQ(head, 5.0);
    dowel->SetFloat(90.0f, FGEOM_DOWEL_LENGTH);
    EXPECT_EQ(dowel->GetUsableLength(90.0, usable, head), 0);
    EXPECT_EQ(Shown().size(), 2u);
    // A bolt always goes through.
    CTreForbGeomRec* bolt = m.AddGeometry(kBolts);
    EXPECT_EQ(bolt->GetUsableLength(120.0, usable, head), 1);
    EXPECT_DOUBLE_EQ(usable, 120.0);
    // The base record (no kind) fails without a message.
    EXPECT_EQ(m.AddGeometry(0)->GetUsableLength(90.0, usable, head), 0);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(FastenerRecordTest, PenetrationRulesOfTheKinds) {
    ForbModel m;
    struct Case {
        const char* name;
        CTreForbGeomRec* g;
        double x;
        int pointKind;
        int id;  // 0 accepted
    } cases[] = {
        // Smooth nails need 8d = 32 mm, threaded ones 6d = 24 mm (EN 8.3.1.2 (1)).
        {"smooth 30", Nail(m, 4, 90, 10, kRoundSmooth), 30, kSolidSoftwood, 22424},
        {"smooth 32", Nail(m, 4, 90, 10, kRoundSmooth), 32, kSolidSoftwood, 0},
        {"threaded 24", Nail(m, 4, 90, 10, kRoundThreaded), 24, kSolidSoftwood, 0},
        {"point in OSB", Nail(m, 4, 90, 10, kRoundThreaded), 60, kOsb, 22429},
        {"no profile", Nail(m, 4, 90, 10, kProfileUndefined), 60, kSolidSoftwood, 22428},
    };
    for (const Case& c : cases) {
        const std::size_t before = box.Calls().size();
        EXPECT_EQ(c.g->CheckPenetration(c.x, c.pointKind, kSolidSoftwood), c.id == 0 ? 1 : 0)
            << c.name;
        if (c.id != 0) {
            ASSERT_EQ(box.Calls().size(), before + 1) << c.name;
            EXPECT_EQ(box.Calls().back().text, LoadString(static_cast<unsigned>(c.id)));
        } else {
            EXPECT_EQ(box.Calls().size(), before) << c.name;
        }
    }
    // Washers: 3d and d + 2 mm (12 mm bolt: 36 mm; 0.8 mm bolt: 2.8 mm).
    struct Washer {
        double d, washer;
        int ok;
    } washers[] = {{12, 30, 0}, {12, 36, 1}, {0.8, 2.5, 0}, {0.8, 2.81, 1}};
    for (const Washer& w : washers) {
        CTreForbGeomRec* bolt = m.AddGeometry(kBolts);
        bolt->SetFloat(static_cast<float>(w.d), FGEOM_DIAMETER);
        bolt->SetFloat(static_cast<float>(w.washer), FGEOM_BOLT_WASHER);
        EXPECT_EQ(bolt->CheckPenetration(0.0, kSolidSoftwood, kSolidSoftwood), w.ok)
            << w.d << " / " << w.washer;
    }
    EXPECT_EQ(box.Calls().back().text, LoadString(22443));
}

TEST_F(FastenerRecordTest, KindAnswersOfTheGeometry) {
    ForbModel m;
    CTreForbGeomRec* nail = Nail(m, 4, 90, 10, kRoundThreaded);
    nail->SetBool(1, FGEOM_NAIL_TWO_SIDED);
    EXPECT_DOUBLE_EQ(nail->GetLength(), 90.0);
    EXPECT_DOUBLE_EQ(nail->GetHeadDiameter(), 10.0);
    EXPECT_EQ(nail->IsTwoSided(), 1);
    EXPECT_EQ(nail->GetProfile(), kRoundThreaded);
    EXPECT_DOUBLE_EQ(nail->GetRopeEffectLimit(), 0.15);
    nail->SetInt(kProfiled, FGEOM_NAIL_PROFILE);
    EXPECT_DOUBLE_EQ(nail->GetRopeEffectLimit(), 0.5);

    CTreForbGeomRec* staple = m.AddGeometry(kStaples);
    EXPECT_DOUBLE_EQ(staple->GetCrownAngle(), 30.0);
    EXPECT_DOUBLE_EQ(staple->GetShankFactor(), 2.0);  // |sin 30| = 0.5
    staple->SetFloat(20.0f, FGEOM_STAPLE_CROWN_ANGLE);
    EXPECT_DOUBLE_EQ(staple->GetShankFactor(), 1.4);
    EXPECT_EQ(staple->GetProfile(), 1);
    EXPECT_DOUBLE_EQ(staple->GetRopeEffectLimit(), 0.0);

    CTreForbGeomRec* bolt = m.AddGeometry(kBolts);
    bolt->SetFloat(36.0f, FGEOM_BOLT_WASHER);
    EXPECT_DOUBLE_EQ(bolt->GetHeadDiameter(), 36.0);  // the washer
    EXPECT_DOUBLE_EQ(bolt->GetLength(), 0.0);
    EXPECT_DOUBLE_EQ(bolt->GetRopeEffectLimit(), 0.25);

    CTreForbGeomRec* screw = Screw(m, 8, 120, 14, 60, 5.5, false);
    EXPECT_EQ(screw->GetProfile(), 2);
    EXPECT_DOUBLE_EQ(screw->GetRopeEffectLimit(), 1.0);
    EXPECT_DOUBLE_EQ(screw->GetHeadDiameter(), 14.0);

    // Two-sided fastening leaves at least 4d of the middle member (16 mm for d = 4).
    EXPECT_EQ(nail->CheckResidualWidth(16.0), 1);
    EXPECT_EQ(nail->CheckResidualWidth(15.0), 0);
    EXPECT_EQ(box.Calls().back().text, LoadString(22425));
}

TEST_F(FastenerRecordTest, YieldMomentIntoTheCommonResults) {
    ForbModel m;
    CTreForFellResult* r = m.Common();
    // Square nail d = 4, fu,k = 600: 0.45 x 600 x 4^2.6 (EN 8.14).
    CTreForbGeomRec* nail = Nail(m, 4, 90, 10, kSquareSmooth);
    ASSERT_EQ(nail->CalcYieldMoment(600.0, r), 1);
    EXPECT_NEAR(r->GetFloat(FELL_MY), 0.45 * 600.0 * std::pow(4.0, 2.6), 0.05);
    // Bolt d = 12, fu,k = 400: 0.3 x 400 x 12^2.6 (EN 8.30).
    CTreForbGeomRec* bolt = m.AddGeometry(kBolts);
    bolt->SetFloat(12.0f, FGEOM_DIAMETER);
    ASSERT_EQ(bolt->CalcYieldMoment(400.0, r), 1);
    EXPECT_NEAR(r->GetFloat(FELL_MY), 0.3 * 400.0 * std::pow(12.0, 2.6), 1.0);
    // A screw d = 8 with the smooth shank short of 4d in the point member: d_ef = 1.1 x core
    // = 6.05 mm, still the bolt rule by d (EN 8.7.1 (3), (4)).
    CTreForbGeomRec* screw = Screw(m, 8, 120, 14, 60, 5.5, false);
    r->SetFloat(70.0f, FELL_TPEN);  // smooth shank in the point member: 70 - 60 = 10 < 32
    ASSERT_EQ(screw->CalcYieldMoment(400.0, r), 1);
    EXPECT_NEAR(r->GetFloat(FELL_MY), 0.3 * 400.0 * std::pow(6.05, 2.6), 0.5);
    // No kind: fails and writes nothing.
    r->SetFloat(-1.0f, FELL_MY);
    EXPECT_EQ(m.AddGeometry(0)->CalcYieldMoment(400.0, r), 0);
    EXPECT_FLOAT_EQ(r->GetFloat(FELL_MY), -1.0f);
}

TEST_F(FastenerRecordTest, NailWithdrawalTakesItsStrengthsFromTheTwoDensities) {
    ForbModel m;
    CTreForFellResult* r = m.Common();
    CTreForbGeomRec* nail = Nail(m, 4, 90, 10, kRoundSmooth);
    CTreForbMatRec* material = m.AddFastenerMaterial(kNails);
    ForbPenetration p;
    p.pointPenetration = 40.0;  // 10d
    p.headThickness = 35.0;
    p.rhoPoint = 350.0;
    p.rhoHead = 420.0;
    r->SetPenetration(p);
    ASSERT_EQ(nail->CalcWithdrawal(material, r, false), 1);
    // fax,k = 20e-6 x 350^2 = 2.45 (8.25), fhead,k = 70e-6 x 420^2 = 12.348 (8.26), written
    // into the material.
    EXPECT_NEAR(material->GetFloat(FMAT_FAX), 2.45, 1e-5);
    EXPECT_NEAR(material->GetFloat(FMAT_FHEAD), 12.348, 1e-4);
    // F = min(2.45 x 4 x 40, 12.348 x 10^2 + 2.45 x 4 x 35) = min(392, 1577.8) = 392;
    // tpen = 10d lies between 8d and 12d: x (40 / 16 - 2) = 0.5 (8.3.2 (7)).
    EXPECT_NEAR(r->GetFloat(FELL_FAX), 196.0, 0.01);

    // The user's own values stand when the density switches are off.
    material->SetBool(0, FMAT_NAIL_FAX_FROM_DENSITY);
    material->SetBool(0, FMAT_NAIL_FHEAD_FROM_DENSITY);
    material->SetFloat(3.0f, FMAT_FAX);
    ASSERT_EQ(nail->CalcWithdrawal(material, r, false), 1);
    EXPECT_FLOAT_EQ(material->GetFloat(FMAT_FAX), 3.0f);
    EXPECT_NEAR(r->GetFloat(FELL_FAX), 0.5 * 3.0 * 4.0 * 40.0, 0.01);
}

TEST_F(FastenerRecordTest, ScrewHeadPullThroughUsesTheHeadMemberDensityAndIsGuarded) {
    ForbModel m;
    CTreForFellResult* r = m.Common();
    CTreForbGeomRec* screw = Screw(m, 8, 120, 14, 60, 5.5, false);
    CTreForbMatRec* material = m.AddFastenerMaterial(kScrews);
    material->SetFloat(10.0f, FMAT_FHEAD);
    material->SetFloat(350.0f, FMAT_SCREW_RHO_A);
    ForbPenetration p;
    p.pointPenetration = 60.0;
    p.rhoPoint = 350.0;
    p.rhoHead = 420.0;
    r->SetPenetration(p);
    ASSERT_EQ(screw->CalcWithdrawal(material, r, false), 1);
    // Thread (8.39, 8.38): core / d = 0.6875, lef = 60: 0.52 x 8^-0.5 x 60^-0.1 x 350^0.8
    // x 8 x 60 = 6356 N. Head: 10 x 14^2 x (420 / 350)^0.8 = 2268 N governs.
    const double thread =
        0.52 * std::pow(8.0, -0.5) * std::pow(60.0, -0.1) * std::pow(350.0, 0.8) * 8.0 * 60.0;
    const double head = 10.0 * 196.0 * std::pow(420.0 / 350.0, 0.8);
    ASSERT_GT(thread, head);
    EXPECT_NEAR(r->GetFloat(FELL_FAX), head, 0.5);
    // Without rho_a the head value stands uncorrected: no division by zero.
    material->SetFloat(0.0f, FMAT_SCREW_RHO_A);
    ASSERT_EQ(screw->CalcWithdrawal(material, r, false), 1);
    EXPECT_NEAR(r->GetFloat(FELL_FAX), 1960.0, 0.01);
}

TEST_F(FastenerRecordTest, BoltWithdrawalIsTheWeakestOfTensionAndTheTwoWashers) {
    ForbModel m;
    CTreForFellResult* r = m.Common();
    CTreForbGeomRec* bolt = m.AddGeometry(kBolts);
    bolt->SetFloat(12.0f, FGEOM_DIAMETER);
    bolt->SetFloat(36.0f, FGEOM_BOLT_WASHER);
    CTreForbMatRec* material = m.AddFastenerMaterial(kBolts);
    r->SetFloat(2.5f, FELL_FC90);      // under the second washer
    r->SetFloat(0.0f, FELL_FC90 + 1);  // first washer on a member without fc,90,k
    r->SetFloat(3.0f, FELL_FC90 + 2);  // the fallback
    ASSERT_EQ(bolt->CalcWithdrawal(material, r, false), 1);
    // Tension pi 6^2 x 400 = 45239 N; washer area pi/4 (36^2 - 13^2) = 885.1 mm2;
    // bearing 3 x 885.1 x 3.0 = 7966 N and 3 x 885.1 x 2.5 = 6638.6 N (8.5.2 (2)).
    const double area = std::numbers::pi / 4.0 * (36.0 * 36.0 - 13.0 * 13.0);
    EXPECT_NEAR(r->GetFloat(FELL_FAX), 3.0 * area * 2.5, 0.5);
    // Staples and dowels carry no withdrawal.
    CTreForbGeomRec* staple = m.AddGeometry(kStaples);
    ASSERT_EQ(staple->CalcWithdrawal(m.AddFastenerMaterial(kStaples), r, false), 1);
    EXPECT_FLOAT_EQ(r->GetFloat(FELL_FAX), 0.0f);
    EXPECT_EQ(m.AddGeometry(0)->CalcWithdrawal(material, r, false), 0);
}

TEST_F(FastenerRecordTest, MaterialAnswersEffectiveNumberPredrillingAndEmbedment) {
    ForbModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(kSolidSoftwood);
    CForbTestMember* m1 = m.AddMember(0.2, 0.045, 0.1, 0, c24);
    CForbTestMember* m2 = m.AddMember(0.15, 0.045, 0.1, 90, c24);
    CTreForbMatRec* nails = m.AddFastenerMaterial(kNails);
    // Nails at a1 = 10d, not predrilled: k_ef = 0.85 (Table 8.1), n_ef = 5^0.85 (8.17).
    EXPECT_NEAR(nails->CalcEffectiveNumber(40.0, 4.0, 5.0, 0.0), std::pow(5.0, 0.85), 1e-9);
    // Bolts d = 12 at a1 = 60: min(4, 4^0.9 (60 / 156)^0.25) (8.34).
    CTreForbMatRec* bolts = m.AddFastenerMaterial(kBolts);
    EXPECT_NEAR(bolts->CalcEffectiveNumber(60.0, 12.0, 4.0, 0.0),
                std::pow(4.0, 0.9) * std::pow(60.0 / 156.0, 0.25), 1e-9);
    EXPECT_DOUBLE_EQ(m.AddFastenerMaterial(0)->CalcEffectiveNumber(60.0, 12.0, 4.0, 0.0), 4.0);
    EXPECT_EQ(bolts->IsPredrilled(), 1);
    EXPECT_EQ(nails->IsPredrilled(), 0);

    // A 7 mm nail into C24 needs predrilled holes (8.3.1.2 (2)).
    EXPECT_EQ(nails->CheckPredrilling(m1, m2, 7.0), 0);
    EXPECT_EQ(box.Calls().back().text, LoadString(22426));
    nails->SetBool(1, FMAT_NAIL_PREDRILLED);
    EXPECT_EQ(nails->IsPredrilled(), 1);
    EXPECT_EQ(nails->CheckPredrilling(m1, m2, 7.0), 1);
    nails->SetBool(0, FMAT_NAIL_PREDRILLED);

    // fh,k = 0.082 x 350 x 4^-0.3 in both members, beta = 1 (8.15).
    CTreForFellResult* r = m.Common();
    ASSERT_EQ(nails->CalcEmbedment(m1, m2, {}, 4.0, 4.0, r), 1);
    EXPECT_NEAR(r->GetFloat(FELL_FH1), 0.082 * 350.0 * std::pow(4.0, -0.3), 1e-4);
    EXPECT_NEAR(r->GetFloat(FELL_FH2), 0.082 * 350.0 * std::pow(4.0, -0.3), 1e-4);
    EXPECT_FLOAT_EQ(r->GetFloat(FELL_BETA), 1.0f);
    // The base material gives no spacings and no embedment: the design stops there.
    ForbSpacings s;
    EXPECT_EQ(m.AddFastenerMaterial(0)->CalcSpacings(0.0, 4.0, 0.0, 10.0, 350.0, 0, 0, s), 0);
}

}  // namespace

namespace {

// The columns only nails have come back when nails are chosen again, through "Udefinert" or
// another kind; the columns every kind has go on as the last kind left them.
TEST_F(FastenerRecordTest, AKindChosenBackGivesBackTheValuesItsOwnColumnsHeld) {
    ForbModel m;
    CTreForbMatRec* material = m.AddFastenerMaterial(0);
    m.AddGeometry(0);
    auto* nails = material->ChangeInt(kNails, kUserEdit, nullptr, FMAT_KIND);
    auto* geometry = m.run->m_geometry->GetHead();
    geometry->SetFloat(3.1f, FGEOM_DIAMETER);
    geometry->SetFloat(90.0f, FGEOM_NAIL_LENGTH);
    geometry->SetInt(0, FGEOM_NAIL_PROFILE);  // "Udefinert", not the new nail's "Firkant glatt"
    geometry->SetFloat(7.0f, FGEOM_NAIL_HEAD);
    for (int through : {0, static_cast<int>(kBolts)}) {
        SCOPED_TRACE(through);
        CVxRecord* other = nails->ChangeInt(through, kUserEdit, nullptr, FMAT_KIND);
        m.run->m_geometry->GetHead()->SetFloat(4.0f, FGEOM_DIAMETER);
        nails = other->ChangeInt(kNails, kUserEdit, nullptr, FMAT_KIND);
        geometry = m.run->m_geometry->GetHead();
        ASSERT_NE(dynamic_cast<CTreForbGeomSpikerRec*>(geometry), nullptr);
        EXPECT_FLOAT_EQ(geometry->GetFloat(FGEOM_NAIL_LENGTH), 90.0f);
        EXPECT_EQ(geometry->GetInt(FGEOM_NAIL_PROFILE), 0);
        EXPECT_FLOAT_EQ(geometry->GetFloat(FGEOM_NAIL_HEAD), 7.0f);
        EXPECT_FLOAT_EQ(geometry->GetFloat(FGEOM_DIAMETER), 4.0f);
        geometry->SetFloat(3.1f, FGEOM_DIAMETER);
    }
    // A kind never chosen before starts its own columns empty.
    material =
        dynamic_cast<CTreForbMatRec*>(nails->ChangeInt(kScrews, kUserEdit, nullptr, FMAT_KIND));
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(m.run->m_geometry->GetHead()->GetFloat(FGEOM_SCREW_LENGTH), 0.0f);
}

TEST_F(ForbRecordTest, UndoingAKindChangeBringsBothRecordsBack) {
    ForbModel m;
    CTreForbMatRec* material = m.AddFastenerMaterial(0);
    CTreForbGeomRec* geometry = m.AddGeometry(0);
    CVxUndoList& undo = m.doc.GetUndoList();
    undo.BeginAction(27446);
    material->ChangeInt(kBolts, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, FMAT_KIND);
    undo.EndAction();
    EXPECT_NE(dynamic_cast<CTreForbMatBolterRec*>(m.run->m_fastenerMaterial->GetHead()), nullptr);
    EXPECT_NE(dynamic_cast<CTreForbGeomBolterRec*>(m.run->m_geometry->GetHead()), nullptr);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(m.run->m_fastenerMaterial->GetHead(), material);
    EXPECT_EQ(m.run->m_geometry->GetHead(), geometry);
    EXPECT_EQ(material->GetInt(FMAT_KIND), 0);
    EXPECT_EQ(geometry->GetInt(FGEOM_KIND), 0);
}

}  // namespace
