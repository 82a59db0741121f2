// Where the fasteners of a joint may stand. The required spacings and edge and end distances of
// both members over all load cases are combined into the spacings of one grid, which is laid in
// the rectangle of the overlap that keeps those distances; each grid point that keeps every
// required distance fits. Geometry in member 1's axes (x along member 1, y across it, member 1
// between y = 0 and y = h1 with its end at x = -e1): member sizes and overhangs in m, spacings,
// distances and the finished grid in mm, positions in m, angles in radians.
//
// The plain functions work on values; the record functions read the members, the fastener
// records and the force sets and write the common results, the per-load-case results, the
// fastener geometry's numbers and the position list, as the connection node's design needs.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "CFormlerTreForbMat.h"

class CVxRecordList;

namespace jointcalc {

class CTreForbGeomRec;
class CTreForbMatRec;
class CTreForFellResult;
class CTreForStavElem;

namespace Forb {

struct ForbPlacementMember {
    double h = 0.0;  // width in the plane of the joint, m
    double e = 0.0;  // overhang past the other member, m
    bool obliqueCut = true;
    double angle = 0.0;  // rad; member 1 at 0
    int kind = kSolidSoftwood;
    double rho = 0.0;
};

struct ForbPlacementForce {
    double phi = 0.0;     // direction, rad
    double forceN = 0.0;  // signed, N
};

// What one load case gives its splitting check: the force across each member's grain (N). The
// distance he of each member comes from where the fasteners stand (SplittingDistance).
struct ForbLoadCaseSplitting {
    double perp1 = 0.0;
    double perp2 = 0.0;
};

// The placement grid as the common results hold it (mm).
struct ForbGrid {
    ForbSpacings member1;  // largest over the load cases
    ForbSpacings member2;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    double sx = 0.0;  // along member 1
    double sy = 0.0;  // across member 1
    int nx = 0;       // most columns that fit
    int ny = 0;       // most rows that fit
};

struct ForbPosition {
    double x = 0.0;  // m
    double y = 0.0;
    bool fits = false;
};

// The six distances a grid position keeps from the members' ends and edges, in the order the
// placement checks them; each names a required distance of the common results.
enum ForbDistance : int {
    kDistanceEnd1 = 0,    // a3 from member 1's end (a3.e1)
    kDistanceEdge1Side1,  // a4 side 1 from member 1's lower edge, y = 0 (a4.v1)
    kDistanceEdge1Side2,  // a4 side 2 from member 1's upper edge, y = h1 (a4.h1)
    kDistanceEnd2,        // a3 from member 2's end (a3.e2)
    kDistanceEdge2Side1,  // a4 side 1 from member 2's right-hand edge (a4.v2)
    kDistanceEdge2Side2,  // a4 side 2 from member 2's left-hand edge (a4.h2)
};

// A required distance a position does not keep: the one it has and the one required (mm).
struct ForbBrokenDistance {
    int distance = kDistanceEnd1;
    double have = 0.0;
    double required = 0.0;
};

// The spacings of one member: (alpha, rho, own kind, other kind, out) -> 0 when none.
using ForbSpacingFunction = std::function<int(double, double, int, int, ForbSpacings&)>;

// The required distances over all force sets, the combined grid spacings and the rectangle with
// the grid counts. 0 when a load case gets no spacings or the grid cannot be laid out (a bound or
// spacing not finite, a spacing below 0, or more points than any real connection has: 22444),
// and the design stops; else 1. `splitting` receives one entry per force set.
int CalcSpacingsAndArea(const ForbPlacementMember& m1, const ForbPlacementMember& m2,
                        std::span<const ForbPlacementForce> forces, int pattern,
                        const ForbSpacingFunction& spacings, ForbGrid& grid,
                        std::vector<ForbLoadCaseSplitting>& splitting);

// Lays out the grid. With `choose` the grid takes the most that fit and nx, ny receive them;
// otherwise nx, ny are the user's numbers: more than fit gives 22436 and the most that fit, fewer
// narrow the grid (one in a direction stands in the middle). `grid` is updated to the grid laid
// out; answers the number of positions that fit. A grid of more points than CalcSpacingsAndArea
// accepts is not laid out (0, no positions).
int PlaceFasteners(const ForbPlacementMember& m1, const ForbPlacementMember& m2, int pattern,
                   bool choose, int& nx, int& ny, ForbGrid& grid,
                   std::vector<ForbPosition>& positions);

// The distances the point (m) does not keep, as the placement judges them (0.1 mm short still
// keeps), in ForbDistance order: empty for a point that fits. The grid gives the required
// distances of both members.
std::vector<ForbBrokenDistance> BrokenDistances(const ForbPlacementMember& m1,
                                                const ForbPlacementMember& m2, const ForbGrid& grid,
                                                double x, double y);

// The angle (rad) between a force in direction phi and the grain of member 1 or member 2, as the
// spacing rules take it: pi - phi for member 1, phi - theta for member 2 (theta = member 2's
// angle), brought into [0, 2 pi) by one step.
double MemberForceAngle(bool member2, double phi, double theta);

// he of member 1 or member 2 for a force in direction phi (rad), EN 1995-1-1 8.1.4: the distance
// (mm) from the member's loaded edge to the centre of the farthest of the fasteners (positions
// in m). The loaded edge is the long edge the spacing rules keep the loaded-edge distance a4,t
// from for that force (IsSide2Loaded of MemberForceAngle): member 1's upper edge (y = h1) for a
// force with an upward component, its lower edge for a downward one; member 2's left-hand edge
// (seen along theta) for a force pointing to its left, its right-hand edge otherwise. 0 without
// fasteners.
double SplittingDistance(const ForbPlacementMember& m1, const ForbPlacementMember& m2, bool member2,
                         double phi, std::span<const ForbPosition> fasteners);

// The spacings the grid requires along (sx) and across (sy) member 1 (mm), combined from both
// members' a1 and a2 for the pattern and member 2's angle, before the placement spreads the
// columns and rows over the rectangle.
void GridSpacings(const ForbGrid& grid, int pattern, double theta, double& sx, double& sy);

// ---- on the records ----

ForbPlacementMember PlacementMember(CTreForStavElem* member);

// The required distances of both members, the rectangle, the spacings and the counts of the grid
// as the common results (columns 0-17) hold them.
ForbGrid ReadGrid(CTreForFellResult* results);

// Reads the members, the fastener records and the force sets (list 811); writes common-result
// columns 0-17 and columns 4 and 5 of each force set's result (the forces across the grain; he,
// columns 6 and 7, waits for the fasteners to stand). 0 when the design must stop.
int CalcSpacingsAndArea(CTreForStavElem* member1, CTreForStavElem* member2,
                        CTreForbMatRec* material, CTreForbGeomRec* geometry,
                        CVxRecordList* forceSets, CTreForFellResult* results);

// Lays out the grid of the common results (columns 0-17) with the geometry's numbers (columns 12
// and 13, written when the program chooses), refills the position list and writes columns 10-18.
// Answers the number of positions that fit.
int PlaceFasteners(CTreForStavElem* member1, CTreForStavElem* member2, CTreForbGeomRec* geometry,
                   bool choose, CTreForFellResult* results);

}  // namespace Forb

}  // namespace jointcalc
