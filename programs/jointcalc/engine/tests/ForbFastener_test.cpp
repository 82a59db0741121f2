// The fastener-kind rules: input checks, usable length, penetration, residual width, shank factor
// of staples (EN 1995-1-1 8.4), rope-effect limits (8.2.2 (2)), bolt grades and the withdrawal
// capacity of nails (8.3.2), bolts (8.5.2) and screws (8.7.2).
#include "programs/jointcalc/engine/ForbFastener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/messagebox.h"
#include "platform/strings.h"

using namespace jointcalc;

using namespace Forb;

namespace {

ForbFastenerGeometry Nail(double d, double length, int profile) {
    ForbFastenerGeometry g;
    g.kind = kNails;
    g.d = d;
    g.length = length;
    g.headDiameter = 2.5 * d;
    g.profile = profile;
    return g;
}

ForbFastenerGeometry Staple(double d, double crownDeg) {
    ForbFastenerGeometry g;
    g.kind = kStaples;
    g.d = d;
    g.length = 50;
    g.crownWidth = 12;
    g.crownAngleDeg = crownDeg;
    return g;
}

ForbFastenerGeometry Bolt(double d, double washer) {
    ForbFastenerGeometry g;
    g.kind = kBolts;
    g.d = d;
    g.headDiameter = washer;
    return g;
}

ForbFastenerGeometry Dowel(double d, double length) {
    ForbFastenerGeometry g;
    g.kind = kDowels;
    g.d = d;
    g.length = length;
    return g;
}

ForbFastenerGeometry Screw(double d, double core, double thread) {
    ForbFastenerGeometry g;
    g.kind = kScrews;
    g.d = d;
    g.length = 100;
    g.headDiameter = 2 * d;
    g.coreDiameter = core;
    g.threadLength = thread;
    return g;
}

// Runs a check; expects success (message 0) or that one stop box with the message's text.
template <typename F>
void ExpectOutcome(F check, unsigned message) {
    CScriptedMessageBox box;
    const int result = check();
    if (message == 0) {
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(box.Calls().empty());
    } else {
        EXPECT_EQ(result, 0);
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_EQ(box.Calls()[0].text, LoadString(message));
    }
}

}  // namespace

TEST(ForbFastener, GeometryChecks) {
    ForbFastenerGeometry noHead = Nail(4, 90, kRoundSmooth);
    noHead.headDiameter = 0;
    ForbFastenerGeometry twoSidedScrew = Screw(8, 5.5, 50);
    twoSidedScrew.twoSided = true;
    ForbFastenerGeometry smallTwoSided = Screw(6, 4, 40);
    smallTwoSided.twoSided = true;
    struct Row {
        const char* name;
        ForbFastenerGeometry g;
        unsigned id;
    };
    const std::vector<Row> rows = {
        {"nail", Nail(4, 90, kRoundSmooth), 0},
        {"nail without head", noHead, 22447},
        {"nail without diameter", Nail(0, 90, kRoundSmooth), 22447},
        {"staple", Staple(2, 30), 0},
        {"bolt", Bolt(12, 36), 0},
        {"bolt without washer", Bolt(12, 0), 22447},
        {"dowel without length", Dowel(12, 0), 22447},
        {"screw", Screw(8, 5.5, 50), 0},
        {"screw without thread", Screw(8, 5.5, 0), 22447},
        {"screw core larger than d", Screw(8, 9, 50), 22448},
        {"screw thread longer than the screw", Screw(8, 5.5, 120), 22448},
        {"two-sided screw over 6 mm", twoSidedScrew, 22449},
        {"two-sided screw of 6 mm", smallTwoSided, 0},
        {"undefined kind without d", ForbFastenerGeometry{}, 22447},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(CheckGeometry(r.g), r.id);
    }
    EXPECT_EQ(LoadString(22448),
              "Kjernediametern kan ikke være større enn dimensjonen, og gjenglengden kan ikke "
              "være større enn lengden.");
}

TEST(ForbFastener, UsableLength) {
    double usable = -1, head = -1;
    ExpectOutcome([&] { return GetUsableLength(Nail(4, 100, kRoundSmooth), 90, usable, head); },
                  22432);
    ExpectOutcome([&] { return GetUsableLength(Nail(4, 90, kRoundSmooth), 90, usable, head); }, 0);
    EXPECT_EQ(usable, 90.0);
    EXPECT_EQ(head, 0.0);
    // A dowel sits in the middle: hd = (90 - 80) / 2 = 5.
    ExpectOutcome([&] { return GetUsableLength(Dowel(12, 80), 90, usable, head); }, 0);
    EXPECT_EQ(usable, 80.0);
    EXPECT_EQ(head, 5.0);
    ExpectOutcome([&] { return GetUsableLength(Dowel(12, 90), 90, usable, head); }, 22432);
    // A bolt always goes through.
    ExpectOutcome([&] { return GetUsableLength(Bolt(12, 36), 135, usable, head); }, 0);
    EXPECT_EQ(usable, 135.0);
    CScriptedMessageBox box;
    EXPECT_EQ(GetUsableLength(Bolt(12, 36), 0, usable, head), 0);
    EXPECT_TRUE(box.Calls().empty());
}

TEST(ForbFastener, Penetration) {
    struct Row {
        const char* name;
        ForbFastenerGeometry g;
        double x;
        int pointKind, otherKind;
        unsigned id;
    };
    ForbFastenerGeometry narrowCrown = Staple(2, 30);
    narrowCrown.crownWidth = 11;
    const int T = kSolidSoftwood;
    const std::vector<Row> rows = {
        {"smooth nail d 4 at 30 < 8d = 32", Nail(4, 90, kRoundSmooth), 30, T, T, 22424},
        {"smooth nail d 4 at 32", Nail(4, 90, kRoundSmooth), 32, T, T, 0},
        {"threaded nail at 24 = 6d", Nail(4, 90, kRoundThreaded), 24, T, T, 0},
        {"square smooth nail at 31", Nail(4, 90, kSquareSmooth), 31, T, T, 22424},
        {"nail point in OSB", Nail(4, 90, kRoundSmooth), 100, kOsb, T, 22429},
        {"nail without profile", Nail(4, 90, kProfileUndefined), 100, T, T, 22428},
        {"staple d 2 at 27 < 14d = 28", Staple(2, 30), 27, T, kOsb, 22441},
        {"staple at 28", Staple(2, 30), 28, T, kOsb, 0},
        {"staple crown 11 < 6d = 12", narrowCrown, 28, T, kOsb, 22442},
        {"bolt d 12, washer 30 < 36", Bolt(12, 30), 0, T, T, 22443},
        {"bolt d 12, washer 36", Bolt(12, 36), 0, T, T, 0},
        {"bolt d 0.8, washer 2.5 < 0.8 + 2", Bolt(0.8, 2.5), 0, T, T, 22443},
        {"dowel with LVL as the other member", Dowel(12, 80), 40, T, kLvl, 22429},
        {"dowel at 24 = 2d", Dowel(12, 80), 24, T, T, 0},
        {"screw d 6 with thread 30 < 36", Screw(6, 4, 30), 60, T, T, 22424},
        {"screw d 6 with thread 40 at 36", Screw(6, 4, 40), 36, T, T, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ExpectOutcome([&] { return CheckPenetration(r.g, r.x, r.pointKind, r.otherKind); }, r.id);
    }
    ExpectOutcome([] { return CheckResidualWidth(Nail(4, 90, kRoundSmooth), 15); }, 22425);
    ExpectOutcome([] { return CheckResidualWidth(Nail(4, 90, kRoundSmooth), 16); }, 0);
}

TEST(ForbFastener, ShankFactorAndRopeLimit) {
    // 8.4: a staple counts as two nails; crown under 30 degrees to the grain: x 0.7, so 1.4.
    EXPECT_EQ(GetShankFactor(Staple(2, 30)), 2.0);
    EXPECT_EQ(GetShankFactor(Staple(2, 20)), 1.4);
    EXPECT_EQ(GetShankFactor(Staple(2, 150)), 2.0);
    EXPECT_EQ(GetShankFactor(Staple(2, -30)), 2.0);
    EXPECT_EQ(GetShankFactor(Nail(4, 90, kRoundSmooth)), 1.0);

    struct Row {
        ForbFastenerGeometry g;
        double limit;
    };
    const std::vector<Row> rows = {
        {Nail(4, 90, kProfileUndefined), 0.0},
        {Nail(4, 90, kRoundSmooth), 0.15},
        {Nail(4, 90, kRoundThreaded), 0.15},
        {Nail(4, 90, kSquareSmooth), 0.25},
        {Nail(4, 90, kSquareThreaded), 0.25},
        {Nail(4, 90, kProfiled), 0.5},
        {Staple(2, 30), 0.0},
        {Bolt(12, 36), 0.25},
        {Dowel(12, 80), 0.0},
        {Screw(8, 5.5, 50), 1.0},
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(GetRopeEffectLimit(rows[i].g), rows[i].limit) << "row " << i;
}

TEST(ForbFastener, BoltGrades) {
    const double expected[] = {400, 400, 420, 520, 830, 900, 1040, 1220, 320};
    for (int grade = 0; grade <= 8; ++grade)
        EXPECT_EQ(BoltGradeStrength(grade), expected[grade]) << "grade " << grade;
    EXPECT_EQ(BoltGradeStrength(-1), 320.0);
}

TEST(ForbFastener, WithdrawalOfNails) {
    // rho 350: fax = 20e-6 * 350^2 = 2.45, fhead = 70e-6 * 350^2 = 8.575 (8.25, 8.26).
    EXPECT_NEAR(NailWithdrawalStrength(350), 2.45, 1e-12);
    EXPECT_NEAR(NailHeadPullThroughStrength(350), 8.575, 1e-12);
    ForbFastenerGeometry smooth = Nail(4, 90, kRoundSmooth);
    smooth.headDiameter = 10;
    ForbFastenerGeometry threaded = Nail(4, 90, kRoundThreaded);
    threaded.headDiameter = 10;
    struct Row {
        const char* hand;
        const ForbFastenerGeometry* g;
        double tpen, expected;
    };
    const std::vector<Row> rows = {
        {"smooth, 10d: min(2.45*4*40, 8.575*100 + 2.45*4*38) * (40/16 - 2)", &smooth, 40, 196.0},
        {"smooth, 13d: min(509.6, 1229.9)", &smooth, 52, 509.6},
        {"smooth, under 8d", &smooth, 30, 0.0},
        {"threaded, 7d: min(2.45*4*28, 857.5) * (28/8 - 3)", &threaded, 28, 137.2},
        {"threaded, 10d: min(392, 857.5)", &threaded, 40, 392.0},
        {"threaded, under 6d", &threaded, 20, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        EXPECT_NEAR(WithdrawalNails(*r.g, 2.45, 8.575, r.tpen, 38), r.expected, 1e-9);
    }
    // The head on a 2 mm steel plate: no pull-through and nothing withdrawn on the head side,
    // the point side alone with its reductions (the plate's fhead from rho 0 would give 0).
    const std::vector<Row> throughSteel = {
        {"smooth, 12d: 2.45*4*48", &smooth, 48, 470.4},
        {"smooth, 10d: 2.45*4*40 * (40/16 - 2)", &smooth, 40, 196.0},
        {"smooth, under 8d", &smooth, 30, 0.0},
        {"threaded, 7d: 2.45*4*28 * (28/8 - 3)", &threaded, 28, 137.2},
        {"threaded, 10d: 2.45*4*40", &threaded, 40, 392.0},
    };
    for (const Row& r : throughSteel) {
        SCOPED_TRACE(r.hand);
        EXPECT_NEAR(WithdrawalNails(*r.g, 2.45, 0.0, r.tpen, 2, true), r.expected, 1e-9);
    }
    // Reckoned as if the plate were timber it was min(470.4, 0 + 2.45*4*2) = 19.6.
    EXPECT_NEAR(WithdrawalNails(smooth, 2.45, 0.0, 48, 2), 19.6, 1e-9);
}

TEST(ForbFastener, WithdrawalOfBoltsAndScrews) {
    // Bolt d = 12, washer 36, fu 400: tension 0.9 x 400 x 84.3 = 30348 (stress area of M12);
    // bearing 3 fc90 pi (18^2 - 6.5^2) with the hole 13 mm: fc90 2.5 -> 6638.58,
    // fc90 2.7 -> 7169.66.
    EXPECT_NEAR(WithdrawalBolts(Bolt(12, 36), 400, 2.5, 2.7), 6638.578, 1e-2);
    EXPECT_NEAR(WithdrawalBolts(Bolt(12, 36), 400, 2.7, 2.5), 6638.578, 1e-2);
    // With fu 1 the tension governs: 0.9 x 84.3 = 75.87 (the gross area would give 113.1).
    EXPECT_NEAR(WithdrawalBolts(Bolt(12, 36), 1.0, 2.5, 2.5), 75.87, 1e-9);
    // M20 grade 8.8, washer 60 on C24 (fc90 2.5): tension 0.9 x 830 x 245 = 183015;
    // bearing 3 x 2.5 x pi/4 (60^2 - 21^2) = 18608.0 governs.
    EXPECT_NEAR(WithdrawalBolts(Bolt(20, 60), 830, 2.5, 2.5),
                7.5 * std::numbers::pi / 4.0 * (3600.0 - 441.0), 1e-6);

    // Screw d 8, core 5.5 (0.69 d), thread 60 mm in the point member, rho 350 (8.39, 8.40a):
    // W = 0.52 * 8^-0.5 * 60^-0.1 * 350^0.8 * min(8/8, 1) * 8 * 60 = 6355.34.
    ForbFastenerGeometry screw = Screw(8, 5.5, 60);
    screw.headDiameter = 16;
    // Head pull-through (8.40b) in the head member of rho 420 with fhead 30 at rho_a 350:
    // 30 * 16^2 * (420/350)^0.8 = 8887.0 > W.
    EXPECT_NEAR(WithdrawalScrews(screw, 0, 30, 350, 80, 350, 420), 6355.3416, 1e-3);
    // fhead 20: 20 * 256 * 1.2^0.8 = 5924.0 governs; the point member's density does not enter.
    EXPECT_NEAR(WithdrawalScrews(screw, 0, 20, 350, 80, 350, 420), 5923.9987, 1e-3);
    EXPECT_NEAR(WithdrawalScrews(screw, 0, 20, 350, 80, 500, 420), 5923.9987, 1e-3);
    // Without rho_a the head value stands as given: 20 * 256 = 5120.
    EXPECT_NEAR(WithdrawalScrews(screw, 0, 20, 0, 80, 350, 420), 5120.0, 1e-9);
    // Outside 6 <= d <= 12 the user's fax needs its rho_a: d 5, fax 12, lef 40, rho 350 = rho_a:
    // W = 12 * 5 * 40 = 2400; head 30 * 10^2 = 3000.
    ForbFastenerGeometry small = Screw(5, 3.5, 40);
    EXPECT_NEAR(WithdrawalScrews(small, 12, 30, 350, 50, 350, 350), 2400.0, 1e-9);
    EXPECT_EQ(WithdrawalScrews(small, 12, 30, 0, 50, 350, 350), 0.0);
    // The head on a steel plate (head member density 0) does not pull through: W alone.
    EXPECT_NEAR(WithdrawalScrews(screw, 0, 20, 350, 80, 350, 0, true), 6355.3416, 1e-3);
    EXPECT_NEAR(WithdrawalScrews(small, 12, 30, 350, 50, 350, 0, true), 2400.0, 1e-9);
    EXPECT_EQ(WithdrawalScrews(small, 12, 30, 350, 50, 350, 0), 0.0);
}

TEST(ForbFastener, BoltStressAreaOfTheMetricCoarseThread) {
    // The tabulated stress areas of M6-M30 (ISO 898-1); others from pi/4 (d - 0.9382 p)^2 with
    // the coarse pitch: M5 (p 0.8): pi/4 x 4.24944^2 = 14.1825; M36 (p 4.0): pi/4 x 32.2472^2 =
    // 816.721; d 11 takes the pitch of M12 (1.75): pi/4 x 9.35815^2 = 68.7812; d 40 (beyond the
    // pitches) 0.75 x pi/4 x 40^2 = 942.48.
    struct Row {
        double d;
        double area;
    } rows[] = {{6, 20.1},    {8, 36.6},     {10, 58.0},    {12, 84.3},   {14, 115}, {16, 157},
                {18, 192},    {20, 245},     {22, 303},     {24, 353},    {27, 459}, {30, 561},
                {5, 14.1825}, {36, 816.721}, {11, 68.7812}, {40, 942.478}};
    for (const Row& r : rows) EXPECT_NEAR(BoltStressArea(r.d), r.area, 1e-3) << r.d;
    // The thread leaves about 71-79 % of the gross area: below the gross area at every size.
    for (double d = 6.0; d <= 30.0; d += 0.5)
        EXPECT_LT(BoltStressArea(d), std::numbers::pi / 4.0 * d * d) << d;
    EXPECT_EQ(BoltStressArea(0.0), 0.0);
}
