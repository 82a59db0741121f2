// The design of a fastener group on values: the number of fasteners each load case needs, the
// effective number n_ef of the group laid in the grid of the placement (EN 1995-1-1 8.3.1.1 (8),
// 8.5.1.1 (4)), the utilisations of a load case, the choice of the fitting positions that carry
// a fastener, and the splitting check of a member loaded across the grain (8.1.4). Forces in N,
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

// The grid the group stands in, as the placement left it.
struct ForbGroupGrid {
    int fitting = 0;          // positions that fit (r)
    double length = 0.0;      // x1 - x0, mm
    double width = 0.0;       // y1 - y0, mm
    int nx = 0;               // columns of the grid
    int ny = 0;               // rows of the grid
    int pattern = 0;          // 0 rectangular, 1 oblique rows, 2 staggered
    double theta = 0.0;       // member 2's angle
    bool obliqueCut = false;  // either member's end cut parallel to the other
};

// n_ef of n fasteners in a row at the spacing (mm); the angle is that of the rows to the grain
// (0 along member 1).
using ForbEffectiveNumber = std::function<double(double spacing, double n, double angle)>;

struct ForbGroupResult {
    int used = 0;           // t: fasteners used (common-result column 19)
    int required = 0;       // b: fasteners needed with n_ef (column 20)
    double nef = 0.0;       // n_ef of the group (column 36); 0 when none was found
    bool nefFound = false;  // an n_ef of at least 0.1 was found in this design
    bool enough = false;    // t >= b
};

// How many of the fitting positions the group uses and what n_ef it reaches, for a need of
// `needed` fasteners without n_ef. With `choose` the program takes as many as the need with n_ef
// asks, up to what fits (22435 once when the need does not fit); otherwise every fitting position
// is used. The oblique pattern with an uneven grid shows 22445.
ForbGroupResult EffectiveGroup(int needed, bool choose, const ForbGroupGrid& grid,
                               const ForbEffectiveNumber& effectiveNumber);

// E / (n_ef kmod Cap) of a load case with the design force E (N, gamma_M included) for a capacity
// Cap: kFmax for a mode that does not apply (Cap > 1e19); 0 without force; kFmax when the force
// meets no capacity (n_ef, kmod or Cap not positive), so a group without n_ef never reads as
// carrying the load.
double CaseUtilisation(double designForce, double nef, double kmod, double capacity);

// Marks which of the fitting positions carry one of `used` fasteners, spread evenly over them in
// list order; `fits` holds every position of the grid. Nothing is marked when none is used.
std::vector<bool> CarryingPositions(const std::vector<bool>& fits, int used);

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
