// Single and double shear joints: where the fastener stands in the members (thicknesses and
// penetrations, EN 1995-1-1 8.3.1.1 (7), 8.3.1.2, 8.4) and which set of failure modes applies;
// the splitting capacity of a member loaded across the grain (8.1.4) and the k_mod of a joint
// (2.3.2.1 (4)). mm, N, kg/m3, N/mm2.
#pragma once

#include "ForbCapacity.h"
#include "ForbFastener.h"

namespace jointcalc {

namespace Forb {

// What the capacity and withdrawal formulas take of the members once the fastener stands.
struct ForbPenetration {
    double t1 = 0.0;  // in member 1 (the plate thickness when member 1 is steel)
    double t2 = 0.0;  // in member 2
    double pointPenetration = 0.0;
    double headThickness = 0.0;
    double rhoPoint = 0.0;             // density of the member holding the point
    double rhoHead = 0.0;              // density of the member under the head
    bool headOnSteel = false;          // the head bears on a steel plate (member 1)
    double fc90[3] = {0.0, 0.0, 0.0};  // under the first washer, the second, fallback
};

// Single shear: member 1 under the head, the point in member 2. Stops with 22433 for two-sided
// fasteners, 22439 for a panel or steel as member 2, or the fastener's own length and
// penetration messages; t1 and t2 are then 0.
int CalcPenetrationSingle(const ForbFastenerGeometry& g, const ForbMember& m1, const ForbMember& m2,
                          ForbPenetration& out);
// Double shear: member 1 is each outer member, member 2 the middle one. Two-sided fasteners end
// in the middle member; one-sided ones run through it into the far outer member. Stops with
// 22440 for staples from one side.
int CalcPenetrationDouble(const ForbFastenerGeometry& g, const ForbMember& m1, const ForbMember& m2,
                          ForbPenetration& out);

// The failure modes of the joint: timber or panels (8.6, 8.7), or the steel-plate modes when
// member 1 (single shear; outer plates in double shear) or member 2 (double shear, plate in the
// middle) is steel.
ForbCapacityResult CalcCapacity(bool doubleShear, int kind1, int kind2,
                                const ForbCapacityInput& in);

// F90,Rk = 14 b sqrt(he / (1 - he / h)) (8.4) for a member of width b and depth h with the
// farthest fastener at he from the loaded edge; kFmax when he reaches h (nothing left to split),
// 0 for he <= 0.
double SplittingCapacity(double b, double h, double he);

// k_mod of a joint of two members (2.3.2.1 (4)): sqrt(k1 k2), or the timber's own when the other
// member is a steel plate.
double JointKmod(double k1, bool steel1, double k2, bool steel2);

}  // namespace Forb

}  // namespace jointcalc
