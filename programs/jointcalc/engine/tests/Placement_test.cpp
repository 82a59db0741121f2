// Fastener placement: the required distances of both members from EN 1995-1-1 Tables 8.2
// (nails) and 8.4 (bolts) over the load cases, the combined grid spacings, the rectangle of the
// overlap, the grid counts, the user's numbers, the patterns, the 0.1 mm tolerance, parallel
// members and members of zero size. Every expected number is worked by hand in its comment.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "programs/jointcalc/engine/EnkMiddel.h"
#include "programs/jointcalc/engine/ForbLeftOut.h"
#include "programs/jointcalc/engine/ForbPlacement.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"

using namespace jointcalc;

using namespace Forb;

namespace {

// The distances a1, a2, a3, a4 (side 1), a4 (side 2) the placement wrote for each member, mm.
void ExpectDistances(CTreForFellResult* r, const float (&member1)[5], const float (&member2)[5],
                     const std::string& what = "") {
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(r->GetFloat(FELL_M1_A1 + i), member1[i], 1e-4)
            << what << " member 1 column " << i;
        EXPECT_NEAR(r->GetFloat(FELL_M2_A1 + i), member2[i], 1e-4)
            << what << " member 2 column " << i;
    }
}

constexpr double kPi = std::numbers::pi;

// A nailed right-angle joint: member 1 C24 0.21 m wide, member 2 C24 0.15 m wide at 90 degrees,
// both reaching far past each other; nails d = 4, head 10, not predrilled; one force of 5 kN
// along member 1 (phi = 0).
struct RightAngleNails : ForbRecordTest {
    void Build(int pattern) {
        CTreMatEuroRec* c24 = m.AddMaterial(kSolidSoftwood);
        m1 = m.AddMember(0.21, 0.045, 0.5, 0.0, c24);
        m2 = m.AddMember(0.15, 0.045, 0.5, 90.0, c24);
        material = m.AddFastenerMaterial(kNails);
        geometry = m.AddGeometry(kNails);
        geometry->SetFloat(4.0f, FGEOM_DIAMETER);
        geometry->SetFloat(10.0f, FGEOM_NAIL_HEAD);
        geometry->SetInt(pattern, FGEOM_PATTERN);
        force = m.AddForce(5.0, 0.0);
        r = m.Common();
    }
    ForbModel m;
    CForbTestMember* m1 = nullptr;
    CForbTestMember* m2 = nullptr;
    CTreForbMatRec* material = nullptr;
    CTreForbGeomRec* geometry = nullptr;
    CForbKrefterRec* force = nullptr;
    CTreForFellResult* r = nullptr;
};

TEST_F(RightAngleNails, SpacingsRectangleAndGridFromTable82) {
    Build(kPatternRectangular);
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, material, geometry, m.Node()->m_forces, r), 1);
    // Member 1 sees the force at alpha = 180 degrees; rho_k = 350, d < 5 (Table 8.2):
    // a1 = 5 (1 + |cos|) d = 40, a2 = 5d = 20, a3,c = 10d = 40, a4 = 5d = 20 on both sides.
    const float member1[5] = {40, 20, 40, 20, 20};
    // Member 2 at alpha = 270 degrees: a1 = 5d = 20, a2 = 20, a3,t = (10 + 5 cos) d = 40,
    // the loaded edge (side 1) a4,t = (5 + 2 |sin|) d = 28, side 2 a4,c = 20.
    const float member2[5] = {20, 20, 40, 28, 20};
    ExpectDistances(r, member1, member2);
    // Rectangle: x from a4 side 2 of member 2 (20) to h2 - a4 side 1 (150 - 28 = 122), y from
    // a4 side 1 of member 1 (20) to h1 - a4 side 2 (210 - 20 = 190).
    // Spacings at right angles, pattern 0: s_x = max(40, 20) = 40, s_y = max(20, 20) = 20.
    // Columns: trunc(102 / 40) = 2, s_x = 51, 3 columns; rows: trunc(170 / 20) = 8, s_y = 21.25,
    // 9 rows.
    EXPECT_NEAR(r->GetFloat(FELL_X0), 20.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_X1), 122.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_Y0), 20.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_Y1), 190.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_SX), 51.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_SY), 21.25, 1e-3);
    EXPECT_EQ(r->GetInt(FELL_NX), 3);
    EXPECT_EQ(r->GetInt(FELL_NY), 9);
    // Splitting inputs: nothing across member 1; across member 2 |5000 sin(pi + pi/2)| = 5000.
    // The distances he wait for the fasteners to stand.
    CVxRecord* result = force->GetResult();
    EXPECT_NEAR(result->GetFloat(FRES_PERP1), 0.0, 1e-3);
    EXPECT_NEAR(result->GetFloat(FRES_PERP2), 5000.0, 1e-3);

    // The program chooses: all 27 points fit and the geometry gets 3 x 9.
    ASSERT_EQ(PlaceFasteners(m1, m2, geometry, true, r), 27);
    EXPECT_EQ(geometry->GetInt(FGEOM_COLUMNS), 3);
    EXPECT_EQ(geometry->GetInt(FGEOM_ROWS), 9);
    EXPECT_EQ(r->GetInt(FELL_FITTING), 27);
    CVxRecordList* positions = r->GetPositions();
    ASSERT_EQ(positions->GetCount(), 27);
    // Column by column: the second position is column 0, row 1; the last column 2, row 8.
    auto* p1 = static_cast<CEnkMiddel*>(positions->GetAt(1));
    EXPECT_NEAR(p1->GetPosition().x, 0.020, 1e-6);
    EXPECT_NEAR(p1->GetPosition().y, 0.04125, 1e-6);
    auto* last = static_cast<CEnkMiddel*>(positions->GetAt(26));
    EXPECT_NEAR(last->GetPosition().x, 0.122, 1e-6);
    EXPECT_NEAR(last->GetPosition().y, 0.190, 1e-6);
    EXPECT_TRUE(last->Fits());
    EXPECT_FALSE(last->IsUsed());
}

TEST_F(RightAngleNails, UsersNumbersNarrowTheGridOrAreToldTheyDoNotFit) {
    Build(kPatternRectangular);
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, material, geometry, m.Node()->m_forces, r), 1);
    // 4 x 3 where 3 x 9 fit: told once, 3 columns kept, the 3 rows at y0, the middle and y1.
    geometry->SetInt(4, FGEOM_COLUMNS);
    geometry->SetInt(3, FGEOM_ROWS);
    EXPECT_EQ(PlaceFasteners(m1, m2, geometry, false, r), 9);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22436));
    EXPECT_EQ(r->GetInt(FELL_NX), 3);
    EXPECT_EQ(r->GetInt(FELL_NY), 3);
    EXPECT_NEAR(r->GetFloat(FELL_SY), 85.0, 1e-3);  // (190 - 20) / 2
    EXPECT_EQ(geometry->GetInt(FGEOM_COLUMNS), 4);  // the user's input stays

    // 1 x 1: the fastener stands in the middle, (20 + 122) / 2 = 71 and (20 + 190) / 2 = 105.
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, material, geometry, m.Node()->m_forces, r), 1);
    geometry->SetInt(1, FGEOM_COLUMNS);
    geometry->SetInt(1, FGEOM_ROWS);
    EXPECT_EQ(PlaceFasteners(m1, m2, geometry, false, r), 1);
    EXPECT_NEAR(r->GetFloat(FELL_X0), 71.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_X1), 71.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_SX), 0.0, 1e-6);
    EXPECT_EQ(r->GetInt(FELL_NX), 1);
    auto* only = static_cast<CEnkMiddel*>(r->GetPositions()->GetAt(0));
    EXPECT_NEAR(only->GetPosition().x, 0.071, 1e-6);
    EXPECT_NEAR(only->GetPosition().y, 0.105, 1e-6);

    // No fasteners asked for: nothing placed, nothing fits.
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, material, geometry, m.Node()->m_forces, r), 1);
    geometry->SetInt(0, FGEOM_COLUMNS);
    EXPECT_EQ(PlaceFasteners(m1, m2, geometry, false, r), 0);
    EXPECT_EQ(r->GetPositions()->GetCount(), 0);
    EXPECT_EQ(r->GetInt(FELL_FITTING), 0);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(RightAngleNails, StaggeredRowsLoseThePointThatFallsOutside) {
    Build(kPatternStaggered);
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, material, geometry, m.Node()->m_forces, r), 1);
    // 3 x 3: row 1 starts at 20 + 51 / 2 = 45.5; its last point at 147.5 passes 122.
    geometry->SetInt(3, FGEOM_COLUMNS);
    geometry->SetInt(3, FGEOM_ROWS);
    EXPECT_EQ(PlaceFasteners(m1, m2, geometry, false, r), 8);
    auto* shifted = static_cast<CEnkMiddel*>(r->GetPositions()->GetAt(7));  // column 2, row 1
    EXPECT_NEAR(shifted->GetPosition().x, 0.1475, 1e-6);
    EXPECT_FALSE(shifted->Fits());
}

// The staggered grid's shifted last point, left out of the user's 3 x 3, is named with the
// distance it breaks: member 2's edge at x = 150 mm stands 150 - 147.5 = 2.5 mm from it, where
// a4 side 1 of member 2 (a4.v2) asks 28 mm; 8 of the 9 nails typed are counted.
TEST_F(RightAngleNails, TheStaggeredPointLeftOutIsNamedWithItsDistance) {
    Build(kPatternStaggered);
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, material, geometry, m.Node()->m_forces, r), 1);
    geometry->SetInt(3, FGEOM_COLUMNS);
    geometry->SetInt(3, FGEOM_ROWS);
    ASSERT_EQ(PlaceFasteners(m1, m2, geometry, false, r), 8);
    const ForbLeftOut l = FindLeftOut(m1, m2, geometry, r);
    EXPECT_TRUE(l.Any());
    EXPECT_EQ(l.leftOutPositions, 1);
    EXPECT_EQ(l.counted, 8);
    EXPECT_EQ(l.Typed(), 9);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_EQ(l.runs[0].kind, ForbLeftOutRun::kPositions);
    EXPECT_EQ(l.runs[0].column, 2);
    EXPECT_EQ(l.runs[0].row, 1);
    ASSERT_EQ(l.runs[0].broken.size(), 1u);
    EXPECT_EQ(l.runs[0].broken[0].distance, kDistanceEdge2Side1);
    EXPECT_NEAR(l.runs[0].broken[0].have, 150.0 - 147.5, 1e-3);
    EXPECT_NEAR(l.runs[0].broken[0].required, 28.0, 1e-4);
    EXPECT_EQ(LeftOutLines(l),
              (std::vector<std::string>{"Kolonne 3, rad 2: a4.v2 (avstand til venstre kant av del "
                                        "2) er 2.5 mm, krav 28.0 mm.",
                                        "8 av 9 midler er med i beregningen."}));
}

// Numbers typed in a document read from a file may multiply beyond the range of int: the count
// of fasteners typed is told whole.
TEST(ForbLeftOutCount, ATypedCountBeyondTheRangeOfIntIsToldWhole) {
    ForbLeftOut l;
    l.typedColumns = 1702253679;
    l.typedRows = 1920288101;
    EXPECT_EQ(l.Typed(), 3268817484667173579LL);
    EXPECT_NE(
        LeftOutNote(l).find("(N.x = 1702253679, N.y = 1920288101: 3268817484667173579 midler;"),
        std::string::npos)
        << LeftOutNote(l);
}

// What the placement leaves out of a typed layout, on grids laid by hand over a nailed joint at
// right angles (mm): member 1 210 wide with its end 100 past member 2's near edge (overhang
// -0.1 m, the end at x = 100), member 2 300 wide with its edges at x = 0 and x = 300; required
// a3 of member 1 40, its edge distances 20, member 2's edge distances 28 (side 1, x = 300) and 20
// (side 2, x = 0).
struct LeftOutCase {
    const char* what;
    double x0, x1, y0, y1;  // the grid's rectangle
    int nx, ny;             // most columns and rows that fit it
    int typedColumns, typedRows;
    int counted;
    std::vector<std::string> lines;
};

class LeftOutTest : public ForbRecordTest, public ::testing::WithParamInterface<LeftOutCase> {};

TEST_P(LeftOutTest, NamesWhatWentAndWhy) {
    const LeftOutCase& c = GetParam();
    ForbPlacementMember m1{.h = 0.21, .e = -0.1, .obliqueCut = true, .angle = 0.0};
    ForbPlacementMember m2{.h = 0.30, .e = 0.5, .obliqueCut = true, .angle = kPi / 2.0};
    ForbGrid grid;
    grid.member1 = {.a1 = 40, .a2 = 20, .a3 = 40, .a4Side1 = 20, .a4Side2 = 20};
    grid.member2 = {.a1 = 20, .a2 = 20, .a3 = 40, .a4Side1 = 28, .a4Side2 = 20};
    grid.x0 = c.x0;
    grid.x1 = c.x1;
    grid.y0 = c.y0;
    grid.y1 = c.y1;
    grid.nx = c.nx;
    grid.ny = c.ny;
    grid.sx = c.nx > 1 ? (c.x1 - c.x0) / (c.nx - 1) : 0.0;
    grid.sy = c.ny > 1 ? (c.y1 - c.y0) / (c.ny - 1) : 0.0;
    int nx = c.typedColumns, ny = c.typedRows;
    std::vector<ForbPosition> positions;
    const int fitting = PlaceFasteners(m1, m2, kPatternRectangular, false, nx, ny, grid, positions);
    EXPECT_EQ(fitting, c.counted) << c.what;
    const ForbLeftOut l =
        FindLeftOut(m1, m2, grid, kPatternRectangular, c.typedColumns, c.typedRows, positions);
    EXPECT_TRUE(l.Any()) << c.what;
    EXPECT_EQ(l.counted, c.counted) << c.what;
    EXPECT_EQ(LeftOutLines(l), c.lines) << c.what;
}

// 6 x 2 over x 115 .. 265: the columns 30 apart, the first 115 - 100 = 15 from the end where 40
// are required, both rows; the other distances are kept (x - 0 >= 20, 300 - 265 = 35 >= 28,
// y 20 and 210 - 190 = 20). 6 typed where 4 fit over 140 .. 260 (40 apart): 6 would stand
// 120 / 5 = 24 apart, and the top row at y = 200 stands 210 - 200 = 10 from member 1's upper
// edge (a4.h1, 20 required) in all 4 columns.
const LeftOutCase kLeftOutCases[] = {
    {"the first column inside the end distance",
     115,
     265,
     20,
     190,
     6,
     2,
     6,
     2,
     10,
     {"Kolonne 1, alle rader: a3.e1 (avstand til enden av del 1) er 15.0 mm, krav 40.0 mm.",
      "10 av 12 midler er med i beregningen."}},
    {"more columns than fit and the top row at the edge",
     140,
     260,
     20,
     200,
     4,
     10,
     6,
     2,
     4,
     {"N.x = 6 rommes ikke langs del 1: med så mange blir avstanden mellom midlene 24.0 mm, krav "
      "40.0 mm. Rutenettet har 4 kolonner.",
      "Rad 2, alle kolonner: a4.h1 (avstand til høyre kant av del 1) er 10.0 mm, krav 20.0 mm.",
      "4 av 12 midler er med i beregningen."}},
};

INSTANTIATE_TEST_SUITE_P(Placement, LeftOutTest, ::testing::ValuesIn(kLeftOutCases));

TEST_F(ForbRecordTest, BoltedRightAngleJointFromTable84) {
    ForbModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(kSolidSoftwood);
    CForbTestMember* m1 = m.AddMember(0.2, 0.045, 0.5, 0.0, c24);
    CForbTestMember* m2 = m.AddMember(0.2, 0.045, 0.5, 90.0, c24);
    CTreForbMatRec* material = m.AddFastenerMaterial(kBolts);
    CTreForbGeomRec* geometry = m.AddGeometry(kBolts);
    geometry->SetFloat(12.0f, FGEOM_DIAMETER);
    geometry->SetFloat(36.0f, FGEOM_BOLT_WASHER);
    geometry->SetInt(kPatternRectangular, FGEOM_PATTERN);
    m.AddForce(10.0, 0.0);
    CTreForFellResult* r = m.Common();
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, material, geometry, m.Node()->m_forces, r), 1);
    // Member 1 at alpha = 180: a1 = (4 + 1) d = 60, a2 = 4d = 48, a3,c = 4d = 48,
    // a4 = 3d = 36 both sides. Member 2 at 270: a1 = 4d = 48, a2 = 48, a3,t = max(7d, 80) = 84,
    // loaded edge a4,t = max((2 + 2 |sin|) d, 3d) = 48, the other 3d = 36 (Table 8.4).
    const float member1[5] = {60, 48, 48, 36, 36};
    const float member2[5] = {48, 48, 84, 48, 36};
    ExpectDistances(r, member1, member2);
    // x 36 .. 200 - 48 = 152: trunc(116 / 60) = 1, s_x = 116, 2 columns;
    // y 36 .. 200 - 36 = 164: trunc(128 / 48) = 2, s_y = 64, 3 rows.
    EXPECT_NEAR(r->GetFloat(FELL_X0), 36.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_X1), 152.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_SX), 116.0, 1e-3);
    EXPECT_NEAR(r->GetFloat(FELL_SY), 64.0, 1e-3);
    EXPECT_EQ(r->GetInt(FELL_NX), 2);
    EXPECT_EQ(r->GetInt(FELL_NY), 3);
    EXPECT_EQ(PlaceFasteners(m1, m2, geometry, true, r), 6);
    // The largest of the load cases counts: a second force across member 1 (phi = 90) makes
    // member 1 see alpha = 90: a1 = 4d = 48, a2 = 48, a3 = max(7d, 80) = 84 (cos 90 counts as
    // loaded end), a4,t = 4d = 48 on side 2; member 2 sees alpha = 0: a1 = 5d = 60, a3 = 84.
    m.AddForce(10.0, 90.0);
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, material, geometry, m.Node()->m_forces, r), 1);
    const float both1[5] = {60, 48, 84, 36, 48};
    const float both2[5] = {60, 48, 84, 48, 36};
    ExpectDistances(r, both1, both2);
}

TEST_F(ForbRecordTest, NoSpacingsStopThePlacement) {
    ForbModel m;
    CTreMatEuroRec* c24 = m.AddMaterial(kSolidSoftwood);
    CTreMatEuroRec* steel = m.AddMaterial(kSteelPlate);
    CForbTestMember* m1 = m.AddMember(0.2, 0.006, 0.5, 0.0, steel);
    CForbTestMember* m2 = m.AddMember(0.2, 0.045, 0.5, 90.0, c24);
    m.AddForce(10.0, 0.0);
    // The plain material has no spacings; staples into a steel plate are refused with 22430.
    EXPECT_EQ(CalcSpacingsAndArea(m1, m2, m.AddFastenerMaterial(0), m.AddGeometry(0),
                                  m.Node()->m_forces, m.Common()),
              0);
    EXPECT_TRUE(Shown().empty());
    CTreForbGeomRec* staple = m.AddGeometry(kStaples);
    staple->SetFloat(1.5f, FGEOM_DIAMETER);
    EXPECT_EQ(CalcSpacingsAndArea(m1, m2, m.AddFastenerMaterial(kStaples), staple,
                                  m.Node()->m_forces, m.Common()),
              0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22430));
}

// Constant distances for the plain-value tests: a1 30, a2 15, a3 40, a4 10 (side 1), 12 (side 2).
int Constant(double, double, int, int, ForbSpacings& s) {
    s = {30.0, 15.0, 40.0, 10.0, 12.0};
    return 1;
}

TEST(ForbPlacement, ParallelMembersPointingTheSameWayRunToTenWidths) {
    ForbPlacementMember m1{0.2, 0.1, true, 0.0, kSolidSoftwood, 350};
    ForbPlacementMember m2{0.15, 0.1, true, 0.0, kSolidSoftwood, 350};
    const ForbPlacementForce f[] = {{0.0, 1000.0}};
    ForbGrid g;
    std::vector<ForbLoadCaseSplitting> split;
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, f, kPatternRectangular, Constant, g, split), 1);
    // x0 = 40 - 100 = -60, x1 = 10 x 200 = 2000; y0 = max(10, 10) = 10,
    // y1 = min(200 - 12, 150 - 12) = 138. s_x = 30: trunc(2060 / 30) = 68, s_x = 30.294;
    // s_y = 15: trunc(128 / 15) = 8, s_y = 16.
    EXPECT_NEAR(g.x0, -60.0, 1e-3);
    EXPECT_NEAR(g.x1, 2000.0, 1e-3);
    EXPECT_NEAR(g.y0, 10.0, 1e-3);
    EXPECT_NEAR(g.y1, 138.0, 1e-3);
    EXPECT_NEAR(g.sx, 2060.0 / 68.0, 1e-3);
    EXPECT_NEAR(g.sy, 16.0, 1e-3);
    EXPECT_EQ(g.nx, 69);
    EXPECT_EQ(g.ny, 9);
    int nx = 0, ny = 0;
    std::vector<ForbPosition> positions;
    EXPECT_EQ(PlaceFasteners(m1, m2, kPatternRectangular, true, nx, ny, g, positions), 69 * 9);
}

TEST(ForbPlacement, ParallelMembersPointingOppositeWaysEndBeforeMember2sEnd) {
    ForbPlacementMember m1{0.2, 0.1, true, 0.0, kSolidSoftwood, 350};
    ForbPlacementMember m2{0.15, 0.3, true, kPi, kSolidSoftwood, 350};
    const ForbPlacementForce f[] = {{0.0, 1000.0}};
    ForbGrid g;
    std::vector<ForbLoadCaseSplitting> split;
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, f, kPatternRectangular, Constant, g, split), 1);
    // x0 = 40 - 100 = -60, x1 = 300 - 40 = 260: trunc(320 / 30) = 10, s_x = 32, 11 columns;
    // y0 = max(10, 12) = 12, y1 = min(200 - 12, 150 - 10) = 140: trunc(128 / 15) = 8, 9 rows.
    EXPECT_NEAR(g.x0, -60.0, 1e-3);
    EXPECT_NEAR(g.x1, 260.0, 1e-3);
    EXPECT_NEAR(g.y0, 12.0, 1e-3);
    EXPECT_NEAR(g.y1, 140.0, 1e-3);
    EXPECT_EQ(g.nx, 11);
    EXPECT_EQ(g.ny, 9);
    int nx = 0, ny = 0;
    std::vector<ForbPosition> positions;
    EXPECT_EQ(PlaceFasteners(m1, m2, kPatternRectangular, true, nx, ny, g, positions), 99);
    EXPECT_EQ(nx, 11);
    EXPECT_EQ(ny, 9);
}

TEST(ForbPlacement, APointWithinATenthOfAMillimetreStillFits) {
    // Right angle, both members far past each other: member 2's left edge needs 12 mm (side 2).
    ForbPlacementMember m1{0.2, 1.0, true, 0.0, kSolidSoftwood, 350};
    ForbPlacementMember m2{0.15, 1.0, true, kPi / 2, kSolidSoftwood, 350};
    ForbGrid g;
    g.member1 = {30.0, 15.0, 40.0, 10.0, 12.0};
    g.member2 = g.member1;
    g.nx = g.ny = 1;
    g.y0 = g.y1 = 100.0;
    struct Case {
        double x;
        bool fits;
    } cases[] = {{12.0, true}, {11.95, true}, {11.85, false}};
    for (const Case& c : cases) {
        g.x0 = g.x1 = c.x;
        int nx = 1, ny = 1;
        std::vector<ForbPosition> positions;
        EXPECT_EQ(PlaceFasteners(m1, m2, kPatternRectangular, false, nx, ny, g, positions),
                  c.fits ? 1 : 0)
            << c.x;
    }
}

TEST(ForbPlacement, RectangleShorterThanOneSpacingGivesOneColumnInItsMiddle) {
    // Member 2 of 0.05 m at right angles: x from 12 to 50 - 10 = 40; 28 mm is less than
    // s_x = max(30, 15) = 30, so one column at 26 and the spacing stays 30.
    ForbPlacementMember m1{0.2, 1.0, true, 0.0, kSolidSoftwood, 350};
    ForbPlacementMember m2{0.05, 1.0, true, kPi / 2, kSolidSoftwood, 350};
    const ForbPlacementForce f[] = {{0.0, 1000.0}};
    ForbGrid g;
    std::vector<ForbLoadCaseSplitting> split;
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, f, kPatternRectangular, Constant, g, split), 1);
    EXPECT_EQ(g.nx, 1);
    EXPECT_NEAR(g.x0, 26.0, 1e-3);
    EXPECT_NEAR(g.x1, 26.0, 1e-3);
    EXPECT_NEAR(g.sx, 30.0, 1e-9);
}

TEST(ForbPlacement, MembersOfZeroSizeNeverDivideByZero) {
    ForbPlacementMember m1{0.0, 0.0, true, 0.0, kSolidSoftwood, 350};
    for (double angle : {0.0, kPi / 4, kPi / 2, kPi}) {
        ForbPlacementMember m2{0.0, 0.0, true, angle, kSolidSoftwood, 350};
        const ForbPlacementForce f[] = {{0.0, 1000.0}};
        // Distances of 0 (a fastener of no size) as well as real ones.
        for (bool zero : {false, true}) {
            const ForbSpacingFunction s = [&](double a, double rho, int k1, int k2,
                                              ForbSpacings& out) {
                if (zero) {
                    out = ForbSpacings{};
                    return 1;
                }
                return Constant(a, rho, k1, k2, out);
            };
            for (int pattern : {0, 1, 2}) {
                ForbGrid g;
                std::vector<ForbLoadCaseSplitting> split;
                ASSERT_EQ(CalcSpacingsAndArea(m1, m2, f, pattern, s, g, split), 1);
                for (double v : {g.x0, g.x1, g.y0, g.y1, g.sx, g.sy})
                    EXPECT_TRUE(std::isfinite(v)) << angle << " " << zero << " " << pattern;
                // A rectangle of no size holds one grid point.
                EXPECT_EQ(g.nx, 1);
                EXPECT_EQ(g.ny, 1);
                int nx = 0, ny = 0;
                std::vector<ForbPosition> positions;
                const int fit = PlaceFasteners(m1, m2, pattern, true, nx, ny, g, positions);
                // Every point of the grid is laid out at a finite place and tested, and the
                // answer counts the points that fit.
                EXPECT_EQ(nx, g.nx);
                EXPECT_EQ(ny, g.ny);
                ASSERT_EQ(positions.size(), static_cast<std::size_t>(g.nx * g.ny))
                    << angle << " " << zero << " " << pattern;
                int fitting = 0;
                for (const ForbPosition& p : positions) {
                    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                    if (p.fits) ++fitting;
                }
                EXPECT_EQ(fit, fitting) << angle << " " << zero << " " << pattern;
                // A member of no width leaves no room for a fastener that must keep real
                // distances from both its edges. With distances of 0 the one point lies on every
                // edge line and fits: a distance divided by zero (NaN) would fail every test
                // and show here as a point that does not fit.
                EXPECT_EQ(fit, zero ? 1 : 0) << angle << " " << zero << " " << pattern;
            }
        }
    }
}

// Parallel members 1 m wide pointing the same way, both ending at x = -e1: the grid runs from
// x0 = -e1 to x1 = 10 h1 = 10000 mm and from y0 = 0 to y1 = 1000 mm (no edge or end distances).
struct BoundCase {
    const char* what;
    double e1;       // m
    double spacing;  // a1 of both members, mm
    double across;   // a2 of both members, mm
    int nx, ny;      // 0: refused
};

// 0.125 mm along: e1 = 2.4999375 m makes 12499.9375 mm, 99999.5 spacings, so 99999 fill it and
// the grid has 100000 columns; e1 = 2.5000625 m makes 100000.5 spacings, 100001 columns. 600 mm
// across fits once in 1000 mm (two rows), 2000 mm not at all (one row).
const BoundCase kBoundCases[] = {
    {"the largest grid, one row", 2.4999375, 0.125, 2000.0, 100000, 1},
    {"one column more", 2.5000625, 0.125, 2000.0, 0, 0},
    // 49999.5 spacings: 50000 columns x 2 rows; 50000.5: 50001 x 2.
    {"the largest grid, two rows", -3.7500625, 0.125, 600.0, 50000, 2},
    {"two rows, one column more", -3.7499375, 0.125, 600.0, 0, 0},
    // The fuzzer's case: a spacing that fits 10^303 times, beyond the largest int.
    {"a spacing of 1e-300 mm", 0.0, 1e-300, 600.0, 0, 0},
    // A spacing whose count is infinite, and one that is infinite itself. (A distance below 0 or
    // not a number never reaches the grid: the maxima over the load cases start at 0.)
    {"a spacing of 5e-324 mm", 0.0, 5e-324, 600.0, 0, 0},
    {"an infinite spacing", 0.0, HUGE_VAL, 600.0, 0, 0},
};

using PlacementBoundTest = ForbRecordTest;

TEST_F(PlacementBoundTest, GridsBeyondAnyRealConnectionStopTheDesign) {
    for (const BoundCase& c : kBoundCases) {
        ForbPlacementMember m1{1.0, c.e1, true, 0.0, kSolidSoftwood, 350};
        ForbPlacementMember m2{1.0, c.e1, true, 0.0, kSolidSoftwood, 350};
        const ForbPlacementForce f[] = {{0.0, 1000.0}};
        const ForbSpacingFunction s = [&](double, double, int, int, ForbSpacings& out) {
            out = {c.spacing, c.across, 0.0, 0.0, 0.0};
            return 1;
        };
        ForbGrid g;
        std::vector<ForbLoadCaseSplitting> split;
        const std::size_t shown = Shown().size();
        const int answer = CalcSpacingsAndArea(m1, m2, f, kPatternRectangular, s, g, split);
        if (c.nx == 0) {
            EXPECT_EQ(answer, 0) << c.what;
            EXPECT_EQ(Shown().size(), shown + 1) << c.what;
            if (Shown().size() > shown) {
                EXPECT_EQ(Shown().back(), LoadString(22444)) << c.what;
            }
            continue;
        }
        ASSERT_EQ(answer, 1) << c.what;
        EXPECT_EQ(Shown().size(), shown) << c.what;
        EXPECT_NEAR(g.x0, -1000.0 * c.e1, 1e-6) << c.what;
        EXPECT_NEAR(g.x1, 10000.0, 1e-6) << c.what;
        EXPECT_EQ(g.nx, c.nx) << c.what;
        EXPECT_EQ(g.ny, c.ny) << c.what;
        // The largest grid is laid out whole, every point inside both members.
        int nx = 0, ny = 0;
        std::vector<ForbPosition> positions;
        EXPECT_EQ(PlaceFasteners(m1, m2, kPatternRectangular, true, nx, ny, g, positions),
                  c.nx * c.ny)
            << c.what;
        EXPECT_EQ(positions.size(), static_cast<std::size_t>(c.nx * c.ny)) << c.what;
    }
}

TEST(ForbPlacement, AGridOfMorePointsThanAcceptedIsNotLaidOut) {
    // Counts read back from stored results are not trusted to be bounded.
    ForbPlacementMember m1{1.0, 0.1, true, 0.0, kSolidSoftwood, 350};
    ForbPlacementMember m2{1.0, 0.1, true, 0.0, kSolidSoftwood, 350};
    struct Counts {
        int nx, ny, laid;
    };
    // 100000 points are laid out (all at the origin, inside both members, no distances: they fit);
    // 100001 points, counts whose product passes the largest int and a negative count are not.
    for (const Counts c :
         {Counts{100000, 1, 100000}, Counts{100001, 1, 0}, Counts{1, 100001, 0},
          Counts{65536, 65536, 0}, Counts{2147483647, 2147483647, 0}, Counts{-1, 5, 0}}) {
        ForbGrid g;
        g.nx = c.nx;
        g.ny = c.ny;
        int nx = 0, ny = 0;
        std::vector<ForbPosition> positions{ForbPosition{}};
        EXPECT_EQ(PlaceFasteners(m1, m2, kPatternRectangular, true, nx, ny, g, positions), c.laid)
            << c.nx << " x " << c.ny;
        EXPECT_EQ(positions.size(), static_cast<std::size_t>(c.laid)) << c.nx << " x " << c.ny;
    }
}

}  // namespace

namespace {

// The required distances of a right-angle joint (C24 members 0.2 m wide far past each other, one
// force along member 1) for each kind: member 1 sees alpha = 180, member 2 alpha = 270 degrees.
struct KindCase {
    const char* name;
    int kind;
    double d;
    double head;
    float member1[5];  // a1, a2, a3, a4 side 1, a4 side 2
    float member2[5];
};

const KindCase kKindCases[] = {
    // Table 8.5, dowels d = 12: a1 = (3 + 2 |cos|) d, a2 = 3d, a3 at 180 = 3d,
    // a4 = max((2 + 2 sin) d, 3d) = 3d; at 270: a1 = 3d, a3,t = max(7d, 80) = 84,
    // loaded edge max(4d, 3d) = 48.
    {"dowels", kDowels, 12.0, 0.0, {60, 36, 36, 36, 36}, {36, 36, 84, 48, 36}},
    // Table 8.3, staples d = 1.5 with the crown at 30 degrees: a1 = (10 + 5 |cos|) d,
    // a2 = 15d, a3 = 15d at both ends (cos 0 at 270), a4,t = (15 + 5 |sin|) d, a4,c = 10d.
    {"staples", kStaples, 1.5, 0.0, {22.5f, 22.5f, 22.5f, 15, 22.5f}, {15, 22.5f, 22.5f, 30, 15}},
    // Table 8.2, nails d = 6 (d >= 5, not predrilled, rho_k 350): a1 = (5 + 7 |cos|) d = 72,
    // a2 = 5d, a3,c = 10d, a4,t = (5 + 5 |sin|) d; at 270: a1 = 5d = 30, a3,t = 10d,
    // loaded edge 10d = 60. The head of 15 mm does not raise a1 or a2.
    {"nails", kNails, 6.0, 15.0, {72, 30, 60, 30, 30}, {30, 30, 60, 60, 30}},
};

TEST_F(ForbRecordTest, RequiredDistancesOfEachKindFromTheirTables) {
    for (const KindCase& c : kKindCases) {
        ForbModel m;
        CTreMatEuroRec* c24 = m.AddMaterial(kSolidSoftwood);
        CForbTestMember* m1 = m.AddMember(0.2, 0.045, 0.5, 0.0, c24);
        CForbTestMember* m2 = m.AddMember(0.2, 0.045, 0.5, 90.0, c24);
        CTreForbMatRec* material = m.AddFastenerMaterial(c.kind);
        CTreForbGeomRec* geometry = m.AddGeometry(c.kind);
        geometry->SetFloat(static_cast<float>(c.d), FGEOM_DIAMETER);
        if (c.kind == kNails) geometry->SetFloat(static_cast<float>(c.head), FGEOM_NAIL_HEAD);
        m.AddForce(2.0, 0.0);
        CTreForFellResult* r = m.Common();
        ASSERT_EQ(CalcSpacingsAndArea(m1, m2, material, geometry, m.Node()->m_forces, r), 1)
            << c.name;
        ExpectDistances(r, c.member1, c.member2, c.name);
    }
}

}  // namespace

TEST(ForbPlacement, ObliqueRowsRunParallelToMember2) {
    // Member 2 of 0.1 m at 45 degrees on member 1 of 0.2 m, both far past each other; pattern 1
    // with the constant distances. S = C = 0.7071:
    // s_x = max(30, 15 S + 30 C) = 31.82, s_y = max(15, 15 C, 30 S) = 21.21.
    // Member 2's left edge shifted 12 mm: x - y = 12 / 0.7071 = 16.97 mm; its right edge shifted
    // 10 mm: x - y = 90 / 0.7071 = 127.28 mm. With y from 10 to 200 - 12 = 188:
    // x0 = 10 + 16.97 = 26.97; x1 = 188 + 127.28 - (188 - 10) cot 45 = 137.28.
    // Columns: trunc(110.31 / 31.82) = 3, 4 columns; rows: trunc(178 / 21.21) = 8, s_y = 22.25,
    // 9 rows; row j shifted by j s_y cot 45, so every row keeps both edges of member 2.
    const double s = std::sqrt(0.5);
    ForbPlacementMember m1{0.2, 1.0, true, 0.0, kSolidSoftwood, 350};
    ForbPlacementMember m2{0.1, 1.0, true, kPi / 4, kSolidSoftwood, 350};
    const ForbPlacementForce f[] = {{0.0, 1000.0}};
    ForbGrid g;
    std::vector<ForbLoadCaseSplitting> split;
    ASSERT_EQ(CalcSpacingsAndArea(m1, m2, f, kPatternOblique, Constant, g, split), 1);
    const double x0 = 10.0 + 12.0 / s;
    const double x1 = 188.0 + 90.0 / s - 178.0;
    EXPECT_NEAR(g.x0, x0, 1e-3);
    EXPECT_NEAR(g.x1, x1, 1e-3);
    EXPECT_NEAR(g.y0, 10.0, 1e-3);
    EXPECT_NEAR(g.y1, 188.0, 1e-3);
    EXPECT_EQ(g.nx, 4);
    EXPECT_EQ(g.ny, 9);
    EXPECT_NEAR(g.sx, (x1 - x0) / 3.0, 1e-3);
    EXPECT_NEAR(g.sy, 178.0 / 8.0, 1e-3);
    int nx = 0, ny = 0;
    std::vector<ForbPosition> positions;
    EXPECT_EQ(PlaceFasteners(m1, m2, kPatternOblique, true, nx, ny, g, positions), 36);
    // The last point: column 3 of row 8, at x1 + 8 x 22.25 = x1 + 178, y = 188.
    EXPECT_NEAR(positions.back().x, (x1 + 178.0) / 1000.0, 1e-6);
    EXPECT_NEAR(positions.back().y, 0.188, 1e-6);
}

// he of each member (8.1.4) from fasteners as they stand: the distance from the loaded edge, the
// long edge the spacing rules keep a4,t from for the force, to the centre of the farthest
// fastener. Two members 198 mm wide crossing at 90 or 270 degrees (or lying parallel,
// opposite), far past each other; two fasteners at (48, 60) and (134, 150) mm in member 1's axes.
// Member 2 at 90 degrees lies between x = 0 and x = 198 running up (its left-hand edge at x = 0);
// at 270 degrees between the same lines running down (its left-hand edge at x = 198).
TEST(SplittingDistance, FromTheLoadedEdgeToTheFarthestFastener) {
    const std::vector<ForbPosition> fasteners = {{0.048, 0.060, true}, {0.134, 0.150, true}};
    const struct {
        const char* hand;
        double theta;  // member 2's angle, degrees
        double phi;    // force direction, degrees
        bool member2;
        double he;
    } cases[] = {
        // Member 1 (upper edge y = 198, lower y = 0).
        {"up: upper edge loaded, farthest y 60: 198 - 60", 90, 90, false, 138},
        {"down: lower edge loaded, farthest y 150", 90, 270, false, 150},
        {"up and to the right at 30 degrees: upper edge", 90, 30, false, 138},
        {"down and to the left at 210 degrees: lower edge", 90, 210, false, 150},
        {"along member 1 (0): sin 0 takes side 2, the upper edge", 90, 0, false, 138},
        {"along member 1 (180): sin 180 is side 2 within the noise: upper edge", 90, 180, false,
         138},
        // Member 2 at 90 degrees: x = 198 is its right-hand edge (side 1).
        {"towards +x: edge x = 198 loaded, farthest x 48: 198 - 48", 90, 0, true, 150},
        {"towards -x: edge x = 0 loaded, farthest x 134", 90, 180, true, 134},
        {"towards +x and up (60 degrees): edge x = 198", 90, 60, true, 150},
        {"towards -x and down (240 degrees): edge x = 0", 90, 240, true, 134},
        // Member 2 at 270 degrees: the same edges, seen the other way along the member.
        {"270: towards +x: edge x = 198", 270, 0, true, 150},
        {"270: towards -x: edge x = 0", 270, 180, true, 134},
        // Member 2 parallel, opposite (180): its upper edge y = 198 for a force up.
        {"parallel: up: upper edge, farthest y 60", 180, 90, true, 138},
        {"parallel: down: lower edge, farthest y 150", 180, 270, true, 150},
    };
    for (const auto& c : cases) {
        ForbPlacementMember m1;
        m1.h = 0.198;
        m1.e = 0.5;
        ForbPlacementMember m2 = m1;
        m2.angle = c.theta * kPi / 180.0;
        EXPECT_NEAR(SplittingDistance(m1, m2, c.member2, c.phi * kPi / 180.0, fasteners), c.he,
                    1e-3)
            << c.hand;
    }
    // Without fasteners there is no distance.
    EXPECT_EQ(
        SplittingDistance(ForbPlacementMember{0.198}, ForbPlacementMember{0.198}, true, 0.0, {}),
        0.0);
}
