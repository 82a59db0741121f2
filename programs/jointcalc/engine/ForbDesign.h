// The design of a fastener group on values: the number of fasteners each load case needs, the
// choice of the fitting positions that carry a fastener and the effective number n_ef of the
// fasteners standing there (EN 1995-1-1 8.3.1.1 (8), 8.5.1.1 (4)), the utilisations of a load
// case, and the splitting check of a member loaded across the grain (8.1.4). Forces in N,
// lengths in mm, angles in radians. The connection node reads its records into these and writes
// the answers back.
#pragma once

#include <functional>
#include <vector>

namespace jointcalc {

namespace Forb {

// Fasteners one load case needs without n_ef: trunc(gamma_M F / kmod / Fv,Rk + 0.995), so that a
// need of 5.004 gives 5 and 5.006 gives 6. F is the magnitude of the force; 0 when Fv,Rk or
// k_mod is not positive.
int RequiredNumberOfCase(double gammaM, double forceN, double kmod, double fvRk);

// One position of the laid-out grid, as the placement wrote it (column by column).
struct ForbGroupPosition {
    double x = 0.0;  // mm, member 1's axes
    double y = 0.0;
    int column = 0;  // grid column i (along member 1)
    int row = 0;     // grid row j (across member 1)
    bool fits = false;
};

// The laid-out grid the group stands in.
struct ForbGroupLayout {
    std::vector<ForbGroupPosition> positions;  // in the placement's order
    int nx = 0;                                // columns of the grid
    int ny = 0;                                // rows of the grid
    int pattern = 0;                           // 0 rectangular, 1 oblique rows, 2 staggered
    double theta = 0.0;                        // member 2's angle
};

// n_ef of n fasteners in a row at the spacing (mm); the angle is that of the rows to the grain
// (0 along member 1).
using ForbEffectiveNumber = std::function<double(double spacing, double n, double angle)>;

// Which of the positions carry one of `used` fasteners: exactly `used` of the fitting ones,
// spread evenly over them in the placement's order (the k-th fastener, k = 1 .. used, on fitting
// position number floor((2k - 1) a / (2 used)) + 1 of a). None when none is used or more are used
// than fit.
std::vector<bool> CarryingPositions(const std::vector<bool>& fits, int used);

// n_ef of the fasteners standing at the carrying positions, from their real rows: along member 1
// each grid row's fasteners at the smallest gap between neighbours; along member 2 each grid
// column's at the smallest gap in y over |sin theta| (the rows of parallel members are those
// along member 1). The smaller of the two sums; 0 without fasteners.
double PlacedEffectiveNumber(const std::vector<ForbGroupPosition>& positions,
                             const std::vector<bool>& carries, double theta,
                             const ForbEffectiveNumber& effectiveNumber);

struct ForbGroupResult {
    int used = 0;               // t: fasteners used (common-result column 19)
    int required = 0;           // b: fasteners needed with n_ef (column 20)
    double nef = 0.0;           // n_ef of the group (column 36); 0 when none was found
    bool nefFound = false;      // an n_ef of at least 0.1 was found in this design
    bool enough = false;        // t >= b
    std::vector<bool> carries;  // the positions of the fasteners used, n_ef's own
};

// How many of the fitting positions the group uses, where they stand and what n_ef they reach,
// for a need of `needed` fasteners without n_ef. With `choose` the program takes as many as the
// need with n_ef asks, up to what fits (22435 once when the need does not fit); otherwise every
// fitting position is used. Each trial number is placed (CarryingPositions) and its n_ef taken
// from that placement, so the fasteners counted are the ones marked. The oblique pattern on a
// grid whose positions do not all fit shows 22445 once.
ForbGroupResult EffectiveGroup(int needed, bool choose, const ForbGroupLayout& layout,
                               const ForbEffectiveNumber& effectiveNumber);

// E / (n_ef kmod Cap) of a load case with the design force E (N, gamma_M included) for a capacity
// Cap: kFmax for a mode that does not apply (Cap > 1e19); 0 without force; kFmax when the force
// meets no capacity (n_ef, kmod or Cap not positive), so a group without n_ef never reads as
// carrying the load.
double CaseUtilisation(double designForce, double nef, double kmod, double capacity);

// Splitting of one member (8.4): F90,Rk for the member of width b and depth h with he (mm),
// F90,Rd = kmod F90,Rk / gamma_M, and the utilisation of the force across the grain.
struct ForbSplitting {
    double f90Rk = 0.0;
    double f90Rd = 0.0;
    double utilisation = 0.0;
};
ForbSplitting SplittingOfMember(double b, double h, double he, double kmod, double gammaM,
                                double forceAcross);

}  // namespace Forb

}  // namespace jointcalc
