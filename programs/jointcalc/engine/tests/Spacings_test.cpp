// Minimum spacings and edge and end distances: EN 1995-1-1 Tables 8.2 (nails, with 8.3.1.3 for
// panels and 8.3.1.4 for steel), 8.3 (staples), 8.4 (bolts), 8.5 (dowels) and 8.6 (axially
// loaded screws). Expected rows: a1, a2, a3, a4 side 1, a4 side 2 (mm).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/CFormlerTreForbMat.h"
#include "programs/jointcalc/engine/ForbFastener.h"

using namespace jointcalc;

using namespace Forb;

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

struct Expected {
    double a1, a2, a3, side1, side2;
};

void ExpectSpacings(const ForbSpacings& s, const Expected& e) {
    EXPECT_NEAR(s.a1, e.a1, 1e-3) << "a1";
    EXPECT_NEAR(s.a2, e.a2, 1e-3) << "a2";
    EXPECT_NEAR(s.a3, e.a3, 1e-3) << "a3";
    EXPECT_NEAR(s.a4Side1, e.side1, 1e-3) << "a4 side 1";
    EXPECT_NEAR(s.a4Side2, e.side2, 1e-3) << "a4 side 2";
}

}  // namespace

TEST(Spacings, NailsTable82) {
    const CFormlerTreForbMat f;
    struct Row {
        const char* hand;
        double alphaDeg, d, rho;
        bool predrilled;
        int own, other;
        Expected e;
    };
    const int T = kSolidSoftwood;
    const std::vector<Row> rows = {
        {"d 4, rho 350, 0 deg: 5(1+1)4, 5*4, (10+5)4, 5*4 loaded side 2, 5*4",
         0,
         4,
         350,
         false,
         T,
         T,
         {40, 20, 60, 20, 20}},
        {"d 5: a1 (5+7)5, a2 25, a3 (10+5)5, a4 (5+5*0)5",
         0,
         5,
         350,
         false,
         T,
         T,
         {60, 25, 75, 25, 25}},
        {"90 deg: a1 5*4, a3 10*4 (loaded end, cos 0), side 2 loaded (5+2)4",
         90,
         4,
         350,
         false,
         T,
         T,
         {20, 20, 40, 20, 28}},
        {"-90 deg: side 1 loaded (5+2)4", -90, 4, 350, false, T, T, {20, 20, 40, 28, 20}},
        {"180 deg: unloaded end 10*4", 180, 4, 350, false, T, T, {40, 20, 40, 20, 20}},
        {"rho 450: (7+8)4, 7*4, (15+5)4, 7*4, 7*4", 0, 4, 450, false, T, T, {60, 28, 80, 28, 28}},
        {"rho 450, d 6, 90 deg: 7*6, 7*6, 15*6, 7*6, (7+5)6",
         90,
         6,
         450,
         false,
         T,
         T,
         {42, 42, 90, 42, 72}},
        {"predrilled d 4, 0 deg: (4+1)4, 3*4, (7+5)4, 3*4, 3*4",
         0,
         4,
         350,
         true,
         T,
         T,
         {20, 12, 48, 12, 12}},
        {"predrilled d 6, 90 deg: 4*6, (3+1)6, 7*6, 3*6, (3+4)6",
         90,
         6,
         350,
         true,
         T,
         T,
         {24, 24, 42, 18, 42}},
        {"predrilled d 4, 90 deg: side 2 (3+2)4", 90, 4, 350, true, T, T, {16, 16, 28, 12, 20}},
        {"against a steel plate: a1, a2 x 0.7: 28, 14",
         0,
         4,
         350,
         false,
         T,
         kSteelPlate,
         {28, 14, 60, 20, 20}},
        {"the steel plate itself: 2d", 0, 4, 350, false, kSteelPlate, T, {8, 8, 8, 8, 8}},
        {"plywood: a1 0.85*30, a2 0.85*15, a3 (3+4)3, edges 3*3",
         0,
         3,
         350,
         false,
         kPlywood,
         T,
         {25.5, 12.75, 21, 9, 9}},
        {"plywood 90 deg: a1 0.85*5*3, a3 (3+0)3, side 2 (3+4)3",
         90,
         3,
         350,
         false,
         kPlywood,
         T,
         {12.75, 12.75, 9, 9, 21}},
        {"timber against plywood: a1, a2 x 0.85, distances as timber",
         0,
         3,
         350,
         false,
         T,
         kPlywood,
         {25.5, 12.75, 45, 15, 15}},
        {"OSB own member: x 0.85", 0, 4, 0, false, kOsb, T, {34, 17, 60, 20, 20}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        ForbSpacings s;
        ASSERT_EQ(f.SpacingsNails(r.alphaDeg * kDeg, r.d, r.rho, r.predrilled, r.own, r.other, s),
                  1);
        ExpectSpacings(s, r.e);
    }
}

TEST(Spacings, StaplesTable83) {
    const CFormlerTreForbMat f;
    struct Row {
        const char* hand;
        double alphaDeg, crownDeg;
        Expected e;
    };
    // d = 2 mm.
    const std::vector<Row> rows = {
        {"crown exactly 30 deg: (10+5)2, 15*2, (15+5)2, 10*2, (15+0)2",
         0,
         30,
         {30, 30, 40, 20, 30}},
        {"crown 20 deg: (15+5)2", 0, 20, {40, 30, 40, 20, 30}},
        {"crown 150 deg is 30 deg to the grain", 0, 150, {30, 30, 40, 20, 30}},
        {"crown 90 deg, force 90 deg: (10+0)2, a3 15*2, side 2 (15+5)2",
         90,
         90,
         {20, 30, 30, 20, 40}},
        {"force 180 deg: unloaded end 15*2", 180, 45, {30, 30, 30, 20, 30}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        ForbSpacings s;
        ASSERT_EQ(f.SpacingsStaples(r.alphaDeg * kDeg, 2, r.crownDeg * kDeg, kOsb, s), 1);
        ExpectSpacings(s, r.e);
    }
    // sin 30 deg in binary lies below one half; the crown still counts as 30 degrees.
    EXPECT_LT(std::sin(30 * kDeg), 0.5);
    EXPECT_TRUE(CrownAtLeast30Degrees(30 * kDeg));
    EXPECT_FALSE(CrownAtLeast30Degrees(29.9 * kDeg));
}

TEST(Spacings, StaplesIntoSteelStop) {
    CScriptedMessageBox box;
    const CFormlerTreForbMat f;
    ForbSpacings s;
    EXPECT_EQ(f.SpacingsStaples(0, 2, 0, kSteelPlate, s), 0);
    ExpectSpacings(s, {4, 4, 4, 4, 4});
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22430));
}

TEST(Spacings, BoltsTable84) {
    const CFormlerTreForbMat f;
    struct Row {
        const char* hand;
        double alphaDeg, d;
        int own;
        Expected e;
    };
    const std::vector<Row> rows = {
        {"d 12, 0 deg: (4+1)12, 4*12, max(84, 80), max(2, 3)12, 3*12",
         0,
         12,
         kGlulam,
         {60, 48, 84, 36, 36}},
        {"d 10: a3 max(70, 80) = 80", 0, 10, kGlulam, {50, 40, 80, 30, 30}},
        {"180 deg: unloaded end, |sin| < 0.5: 4*12", 180, 12, kGlulam, {60, 48, 48, 36, 36}},
        {"120 deg: (4+0.5)12, (1 + 6 sin 120)12, side 2 max(2 + 2 sin 120, 3)12",
         120,
         12,
         kGlulam,
         {54, 48, 74.3538, 36, 44.7846}},
        {"150 deg: (1 + 6 * 0.5)12 = 4d either side of the bound",
         150,
         12,
         kGlulam,
         {4 * 12 + 0.866025 * 12, 48, 48, 36, 36}},
        {"90 deg: 4*12, loaded end 84, side 2 max(4, 3)12", 90, 12, kGlulam, {48, 48, 84, 36, 48}},
        {"steel plate: 2d", 0, 12, kSteelPlate, {24, 24, 24, 24, 24}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        ForbSpacings s;
        ASSERT_EQ(f.SpacingsBolts(r.alphaDeg * kDeg, r.d, r.own, s), 1);
        ExpectSpacings(s, r.e);
    }
}

TEST(Spacings, DowelsTable85) {
    const CFormlerTreForbMat f;
    struct Row {
        const char* hand;
        double alphaDeg, d;
        Expected e;
    };
    const std::vector<Row> rows = {
        {"d 12, 0 deg: (3+2)12, 3*12, max(84, 80), 3*12, 3*12", 0, 12, {60, 36, 84, 36, 36}},
        {"d 8: a3 80", 0, 8, {40, 24, 80, 24, 24}},
        {"120 deg: (3+1)12, max(sin 120 * 84, 36), side 2 max(2 + 1.732, 3)12",
         120,
         12,
         {48, 36, 72.7461, 36, 44.7846}},
        {"180 deg: 3*12", 180, 12, {60, 36, 36, 36, 36}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        ForbSpacings s;
        ASSERT_EQ(f.SpacingsDowels(r.alphaDeg * kDeg, r.d, kSolidSoftwood, s), 1);
        ExpectSpacings(s, r.e);
    }
}

TEST(Spacings, AxiallyLoadedScrewsTable86) {
    const CFormlerTreForbMat f;
    ForbSpacings s;
    // d = 8: 7d, 5d, 10d, 4d, 4d.
    ASSERT_EQ(f.SpacingsAxialScrews(8, kSolidSoftwood, s), 1);
    ExpectSpacings(s, {56, 40, 80, 32, 32});
    ASSERT_EQ(f.SpacingsAxialScrews(8, kSteelPlate, s), 1);
    ExpectSpacings(s, {16, 16, 16, 16, 16});

    ForbFastenerGeometry screw;
    screw.kind = kScrews;
    screw.d = 8;
    screw.headDiameter = 14;
    // d > 6: bolt table (40, 32, 80, 24, 24); with the axial capacity the larger of each and
    // Table 8.6: 56, 40, 80, 32, 32.
    ASSERT_EQ(SpacingsScrews(screw, 0, 350, false, kSolidSoftwood, kSolidSoftwood, false, s), 1);
    ExpectSpacings(s, {40, 32, 80, 24, 24});
    ASSERT_EQ(SpacingsScrews(screw, 0, 350, false, kSolidSoftwood, kSolidSoftwood, true, s), 1);
    ExpectSpacings(s, {56, 40, 80, 32, 32});
    // d = 4: nail table (40, 20, 60, 20, 20); a head of 25 mm widens a2; Table 8.6 (28, 20, 40,
    // 16, 16) changes nothing.
    screw.d = 4;
    screw.headDiameter = 25;
    ASSERT_EQ(SpacingsScrews(screw, 0, 350, false, kSolidSoftwood, kSolidSoftwood, true, s), 1);
    ExpectSpacings(s, {40, 25, 60, 20, 20});
}
