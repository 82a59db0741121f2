// Where the fastener stands in single and double shear joints, the choice of the failure-mode
// set, the splitting capacity (EN 1995-1-1 (8.4)) and the k_mod of a joint (2.3.2.1 (4)).
#include "programs/jointcalc/engine/ForbShear.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/messagebox.h"
#include "platform/strings.h"

using namespace jointcalc;

using namespace Forb;

namespace {

ForbFastenerGeometry Nail(double d, double length) {
    ForbFastenerGeometry g;
    g.kind = kNails;
    g.d = d;
    g.length = length;
    g.headDiameter = 2.5 * d;
    g.profile = kRoundSmooth;
    return g;
}

const ForbMember kTimber45{kSolidSoftwood, 350, 45, 2.5};

}  // namespace

TEST(ForbShear, SingleShearNails) {
    CScriptedMessageBox box;
    ForbPenetration p;
    // 90 mm nail through 45 + 45: t1 = 45, t2 = 45 (>= 8d = 32 for d = 4).
    ASSERT_EQ(CalcPenetrationSingle(Nail(4, 90), kTimber45, kTimber45, p), 1);
    EXPECT_EQ(p.t1, 45.0);
    EXPECT_EQ(p.t2, 45.0);
    EXPECT_EQ(p.pointPenetration, 45.0);
    EXPECT_EQ(p.headThickness, 45.0);
    EXPECT_EQ(p.rhoPoint, 350.0);
    // 80 mm: t2 = 35.
    ASSERT_EQ(CalcPenetrationSingle(Nail(4, 80), kTimber45, kTimber45, p), 1);
    EXPECT_EQ(p.t2, 35.0);
    EXPECT_TRUE(box.Calls().empty());
    // 100 mm sticks out.
    EXPECT_EQ(CalcPenetrationSingle(Nail(4, 100), kTimber45, kTimber45, p), 0);
    EXPECT_EQ(p.t1, 0.0);
    EXPECT_EQ(p.t2, 0.0);
    // Two-sided nailing, a panel as member 2.
    ForbFastenerGeometry twoSided = Nail(4, 90);
    twoSided.twoSided = true;
    EXPECT_EQ(CalcPenetrationSingle(twoSided, kTimber45, kTimber45, p), 0);
    EXPECT_EQ(CalcPenetrationSingle(Nail(4, 60), kTimber45, {kOsb, 0, 15, 0}, p), 0);
    ASSERT_EQ(box.Calls().size(), 3u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22432));
    EXPECT_EQ(box.Calls()[1].text, LoadString(22433));
    EXPECT_EQ(box.Calls()[2].text, LoadString(22439));
}

TEST(ForbShear, DoubleShear) {
    CScriptedMessageBox box;
    ForbPenetration p;
    const ForbMember side{kSolidSoftwood, 350, 38, 2.5};
    const ForbMember middle{kGlulam, 400, 90, 2.7};
    // Two-sided nails of 70 mm, d = 3.1: t1 = 38, penetration 70 - 38 = 32 in the middle member
    // (>= 8d = 24.8), residual width 90 - 32 = 58 >= 4d.
    ForbFastenerGeometry twoSided = Nail(3.1, 70);
    twoSided.twoSided = true;
    ASSERT_EQ(CalcPenetrationDouble(twoSided, side, middle, p), 1);
    EXPECT_NEAR(p.t1, 38.0, 1e-12);
    EXPECT_NEAR(p.t2, 32.0, 1e-12);
    EXPECT_EQ(p.rhoPoint, 400.0);
    EXPECT_EQ(p.rhoHead, 350.0);
    // One-sided 150 mm nail d = 2.5 through 38 + 90 into the far 38 mm member: 22 mm there.
    ASSERT_EQ(CalcPenetrationDouble(Nail(2.5, 150), side, middle, p), 1);
    EXPECT_NEAR(p.t1, 22.0, 1e-12);
    EXPECT_EQ(p.t2, 90.0);
    EXPECT_EQ(p.pointPenetration, 22.0);
    EXPECT_EQ(p.headThickness, 38.0);
    EXPECT_TRUE(box.Calls().empty());
    // d = 3: 22 < 8d = 24.
    EXPECT_EQ(CalcPenetrationDouble(Nail(3, 150), side, middle, p), 0);
    // A bolt always goes through: t1 = 38, t2 = 90, washers on the outer members.
    ForbFastenerGeometry bolt;
    bolt.kind = kBolts;
    bolt.d = 12;
    bolt.headDiameter = 36;
    ASSERT_EQ(CalcPenetrationDouble(bolt, side, middle, p), 1);
    EXPECT_EQ(p.t1, 38.0);
    EXPECT_EQ(p.t2, 90.0);
    EXPECT_EQ(p.fc90[0], 2.5);
    EXPECT_EQ(p.fc90[2], 2.7);
    // Staples from one side.
    ForbFastenerGeometry staple;
    staple.kind = kStaples;
    staple.d = 2;
    staple.length = 60;
    staple.crownWidth = 12;
    EXPECT_EQ(CalcPenetrationDouble(staple, side, middle, p), 0);
    ASSERT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22424));
    EXPECT_EQ(box.Calls()[1].text, LoadString(22440));
}

TEST(ForbShear, ModeSetByMemberKinds) {
    // Thick plate values of the steel test cases do not matter here: the formula numbers tell
    // which set ran.
    const ForbCapacityInput in{26.404, 26.404, 26743.3, 1.0, 0.0, 8, 60, 8, 1.0, 0.25};
    EXPECT_EQ(CalcCapacity(false, kSolidSoftwood, kGlulam, in).modes[0].formula, 1);
    EXPECT_EQ(CalcCapacity(false, kSteelPlate, kGlulam, in).modes[0].formula, 11);
    EXPECT_EQ(CalcCapacity(true, kSolidSoftwood, kGlulam, in).modes[0].formula, 7);
    EXPECT_EQ(CalcCapacity(true, kSteelPlate, kGlulam, in).modes[0].formula, 19);
    EXPECT_EQ(CalcCapacity(true, kGlulam, kSteelPlate, in).modes[0].formula, 16);
}

TEST(ForbShear, SplittingAndJointKmod) {
    // b = 90, h = 200, he = 100: 14 * 90 * sqrt(100 / (1 - 0.5)) = 1260 * 14.1421 = 17819.09.
    EXPECT_NEAR(SplittingCapacity(90, 200, 100), 17819.09, 1e-2);
    // he = 50: 14 * 90 * sqrt(50 / 0.75) = 1260 * 8.16497 = 10287.86.
    EXPECT_NEAR(SplittingCapacity(90, 200, 50), 10287.86, 1e-2);
    EXPECT_EQ(SplittingCapacity(90, 200, 200), kFmax);
    EXPECT_EQ(SplittingCapacity(90, 200, 0), 0.0);
    // Timber 0.8 against OSB/3 0.70: sqrt(0.56) = 0.74833; a steel plate takes the timber's.
    EXPECT_NEAR(JointKmod(0.8, false, 0.7, false), std::sqrt(0.56), 1e-12);
    EXPECT_EQ(JointKmod(0.6, true, 0.8, false), 0.8);
    EXPECT_EQ(JointKmod(0.8, false, 0.6, true), 0.8);
}
