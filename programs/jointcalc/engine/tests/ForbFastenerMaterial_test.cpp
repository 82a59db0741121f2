// The fastener material picks the formula of its kind: spacings with the head or washer rule,
// predrilling, embedment at the formula diameter, the effective number and the rope-effect limit.
#include "programs/jointcalc/engine/ForbFastenerMaterial.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/messagebox.h"
#include "platform/strings.h"

using namespace jointcalc;

using namespace Forb;

namespace {

ForbFastenerGeometry Geometry(int kind, double d, double head) {
    ForbFastenerGeometry g;
    g.kind = kind;
    g.d = d;
    g.headDiameter = head;
    g.profile = kind == kNails ? kRoundSmooth : kProfileUndefined;
    g.coreDiameter = 0.6875 * d;
    g.threadLength = 50;
    return g;
}

ForbFastenerMaterial Material(int kind, bool predrilled = false, bool withdrawal = false) {
    ForbFastenerMaterial m;
    m.kind = kind;
    m.predrilled = predrilled;
    m.withdrawal = withdrawal;
    return m;
}

constexpr int T = kSolidSoftwood;

}  // namespace

TEST(ForbFastenerMaterial, SpacingsByKind) {
    struct Row {
        const char* hand;
        ForbFastenerGeometry g;
        ForbFastenerMaterial m;
        double a1, a2, a3;
    };
    ForbFastenerGeometry staple = Geometry(kStaples, 2, 0);
    staple.crownAngleDeg = 20;
    const std::vector<Row> rows = {
        {"nail d 4, head 25: a1 max(40, 25), a2 max(20, 25), a3 60", Geometry(kNails, 4, 25),
         Material(kNails), 40, 25, 60},
        {"predrilled nail d 4, head 10: (4+1)4 = 20, max(3*4, 10) = 12, (7+5)4",
         Geometry(kNails, 4, 10), Material(kNails, true), 20, 12, 48},
        {"bolt d 12, washer 70: max(60, 70), max(48, 70), 84", Geometry(kBolts, 12, 70),
         Material(kBolts), 70, 70, 84},
        {"staple crown 20 deg: (15+5)2, 15*2, (15+5)2", staple, Material(kStaples), 40, 30, 40},
        {"dowel d 12: (3+2)12, 3*12, 84", Geometry(kDowels, 12, 0), Material(kDowels), 60, 36, 84},
        {"screw d 8 with withdrawal: max(40, 7d), max(32, 5d), max(max(7d, 80), 10d)",
         Geometry(kScrews, 8, 14), Material(kScrews, false, true), 56, 40, 80},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        ForbSpacings s;
        ASSERT_EQ(CalcSpacings(r.g, r.m, 0.0, 350, T, T, s), 1);
        EXPECT_NEAR(s.a1, r.a1, 1e-9);
        EXPECT_NEAR(s.a2, r.a2, 1e-9);
        EXPECT_NEAR(s.a3, r.a3, 1e-9);
    }
    ForbSpacings s;
    EXPECT_EQ(CalcSpacings(Geometry(kUndefinedFastener, 4, 0), Material(0), 0.0, 350, T, T, s), 0);
}

TEST(ForbFastenerMaterial, PredrillingByKind) {
    EXPECT_FALSE(IsPredrilled(Material(kNails)));
    EXPECT_TRUE(IsPredrilled(Material(kNails, true)));
    EXPECT_TRUE(IsPredrilled(Material(kScrews, true)));
    EXPECT_FALSE(IsPredrilled(Material(kStaples, true)));
    EXPECT_TRUE(IsPredrilled(Material(kBolts)));
    EXPECT_TRUE(IsPredrilled(Material(kDowels)));

    CScriptedMessageBox box;
    const ForbMember dense{kHardwood, 530, 60, 8.0};
    const ForbMember c24{T, 350, 60, 2.5};
    EXPECT_EQ(CheckPredrilling(Geometry(kBolts, 12, 36), Material(kBolts), dense, c24), 1);
    EXPECT_EQ(CheckPredrilling(Geometry(kStaples, 2, 0), Material(kStaples), dense, c24), 1);
    EXPECT_EQ(CheckPredrilling(Geometry(kNails, 4, 10), Material(kNails, true), dense, c24), 1);
    EXPECT_TRUE(box.Calls().empty());
    EXPECT_EQ(CheckPredrilling(Geometry(kNails, 4, 10), Material(kNails), dense, c24), 0);
    EXPECT_EQ(CheckPredrilling(Geometry(kScrews, 8, 14), Material(kScrews), c24, c24), 0);
    ASSERT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22426));
    EXPECT_EQ(box.Calls()[1].text, LoadString(22426));
}

TEST(ForbFastenerMaterial, EmbedmentAndEffectiveNumberByKind) {
    const ForbMember c24{T, 350, 60, 2.5};
    const double along[] = {0.0};
    ForbEmbedment e;
    // Screw d 8 (bolt rules) at d_ef 6.05: 0.082 * (1 - 0.0605) * 350 = 26.9637 (8.32).
    ASSERT_EQ(
        CalcEmbedment(Geometry(kScrews, 8, 14), Material(kScrews), c24, c24, 6.05, {along, 0.0}, e),
        1);
    EXPECT_NEAR(e.fh1, 26.96365, 1e-4);
    // Screw d 4 (nail rules), not predrilled: 0.082 * 350 * 4^-0.3 = 18.9349 (8.15).
    ASSERT_EQ(
        CalcEmbedment(Geometry(kScrews, 4, 8), Material(kScrews), c24, c24, 4.0, {along, 0.0}, e),
        1);
    EXPECT_NEAR(e.fh1, 18.93494, 1e-4);
    // Predrilled: 0.082 * (1 - 0.04) * 350 = 27.552 (8.16).
    ASSERT_EQ(CalcEmbedment(Geometry(kNails, 4, 10), Material(kNails, true), c24, c24, 4.0,
                            {along, 0.0}, e),
              1);
    EXPECT_NEAR(e.fh1, 27.552, 1e-9);

    // n_ef: screws over 6 mm follow (8.34): 4 at 5d: 4^0.9 (5/13)^0.25 = 2.74227; up to 6 mm
    // Table 8.1: 5 at 12d: 5^0.925 = 4.43146.
    EXPECT_NEAR(CalcEffectiveNumber(Geometry(kScrews, 8, 14), Material(kScrews), 40, 4), 2.74227,
                1e-4);
    EXPECT_NEAR(CalcEffectiveNumber(Geometry(kScrews, 4, 8), Material(kScrews), 48, 5), 4.43146,
                1e-4);
    EXPECT_NEAR(CalcEffectiveNumber(Geometry(kDowels, 12, 0), Material(kDowels), 312, 20), 17.62725,
                1e-4);
    // Staples at 5d count predrilling never: n_ef = 1.
    EXPECT_EQ(CalcEffectiveNumber(Geometry(kStaples, 2, 0), Material(kStaples, true), 10, 5), 1.0);
    EXPECT_EQ(CalcEffectiveNumber(Geometry(kUndefinedFastener, 2, 0), Material(0), 10, 5), 5.0);
}

TEST(ForbFastenerMaterial, RopeEffectOnlyWithWithdrawal) {
    ForbFastenerGeometry square = Geometry(kNails, 4, 10);
    square.profile = kSquareSmooth;
    EXPECT_EQ(RopeEffectLimit(square, Material(kNails)), 0.0);
    EXPECT_EQ(RopeEffectLimit(square, Material(kNails, false, true)), 0.25);
    EXPECT_EQ(RopeEffectLimit(Geometry(kScrews, 8, 14), Material(kScrews, false, true)), 1.0);
}

TEST(ForbFastenerMaterial, WithdrawalByKind) {
    ForbPenetration p;
    p.pointPenetration = 52;
    p.headThickness = 38;
    p.rhoPoint = 350;
    p.rhoHead = 350;
    // Nails from the densities: fax 2.45, fhead 8.575, head 10: min(509.6, 1229.9) (8.24).
    ForbFastenerMaterial nails = Material(kNails);
    nails.faxFromDensity = nails.fheadFromDensity = true;
    EXPECT_NEAR(CalcWithdrawal(Geometry(kNails, 4, 10), nails, p), 509.6, 1e-9);
    // The user's values: fax 3, fhead 6: min(3 * 4 * 52 = 624, 600 + 3 * 4 * 38 = 1056).
    nails.faxFromDensity = nails.fheadFromDensity = false;
    nails.fax = 3;
    nails.fhead = 6;
    EXPECT_NEAR(CalcWithdrawal(Geometry(kNails, 4, 10), nails, p), 624.0, 1e-9);
    // Staples and dowels carry no axial force.
    EXPECT_EQ(CalcWithdrawal(Geometry(kStaples, 2, 0), Material(kStaples), p), 0.0);
    EXPECT_EQ(CalcWithdrawal(Geometry(kDowels, 12, 0), Material(kDowels), p), 0.0);
    // Bolt d 12, washer 36: the first washer on a member without fc,90 takes the fallback 2.5:
    // 3 * 2.5 * pi (18^2 - 6.5^2) = 6638.58.
    p.fc90[0] = 2.7;
    p.fc90[1] = 0.0;
    p.fc90[2] = 2.5;
    ForbFastenerMaterial bolts = Material(kBolts);
    bolts.fuk = 400;
    EXPECT_NEAR(CalcWithdrawal(Geometry(kBolts, 12, 36), bolts, p), 6638.578, 1e-2);
}

TEST(ForbFastenerMaterial, NailedJointFromInputToCapacity) {
    // Round smooth nail d 4 x 90, head 10, fu 600, through 38 mm into 52 mm of C24 (rho 350),
    // withdrawal taken into account from the densities. By hand (see ForbCapacity_test):
    // fh = 18.9349, My = 6616.50, Fax = 509.6, rope min(127.4, 0.15 x); mode (f) governs with
    // 1.15 sqrt(2 My fh d) + 127.4 = 1151.30 + 127.4 = 1278.70 N.
    ForbFastenerGeometry nail = Geometry(kNails, 4, 10);
    nail.length = 90;
    ForbFastenerMaterial mat = Material(kNails, false, true);
    mat.fuk = 600;
    mat.faxFromDensity = mat.fheadFromDensity = true;
    const ForbMember m1{T, 350, 38, 2.5};
    const ForbMember m2{T, 350, 52, 2.5};

    ForbPenetration p;
    ASSERT_EQ(CalcPenetrationSingle(nail, m1, m2, p), 1);
    ASSERT_EQ(CheckPredrilling(nail, mat, m1, m2), 1);
    ForbEmbedment e;
    const double along[] = {0.0};
    const double dFormula = FormulaDiameter(nail, p.pointPenetration);
    ASSERT_EQ(CalcEmbedment(nail, mat, m1, m2, dFormula, {along, 0.0}, e), 1);
    double my = 0.0;
    ASSERT_EQ(CalcYieldMoment(nail, mat.fuk, dFormula, my), 1);
    const ForbCapacityInput in{e.fh1,
                               e.fh2,
                               my,
                               e.beta,
                               CalcWithdrawal(nail, mat, p),
                               p.t1,
                               p.t2,
                               dFormula,
                               GetShankFactor(nail),
                               RopeEffectLimit(nail, mat)};
    const ForbCapacityResult r = CalcCapacity(false, m1.kind, m2.kind, in);
    EXPECT_NEAR(r.fvRk, 1278.7014, 1e-3);
    EXPECT_EQ(r.governing, 6);
    EXPECT_NEAR(r.rope, 127.4, 1e-9);
}
