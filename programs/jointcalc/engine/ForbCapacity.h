// Characteristic load-carrying capacity of one dowel-type fastener per shear plane by the
// failure modes of EN 1995-1-1 8.2.2 (timber and panels, 8.6 and 8.7) and 8.2.3 (steel plates,
// 8.9 to 8.13), each with its rope-effect part (8.2.2 (2)). N, mm, N/mm2, N*mm.
//
// Every mode is a triple (formula number, capacity, rope part); the formula's caption is string
// 22570 + number ("Formel (a) i kapittel 8.2.2" ...), 0 for a triple that holds no mode. Modes
// that do not apply show kFmax as capacity and rope part. Double shear answers the capacity of
// one shear plane, which the design uses as the capacity of the fastener (on the safe side).
#pragma once

#include <array>

namespace jointcalc {

namespace Forb {

struct ForbCapacityInput {
    double fh1 = 0.0;   // fh,1,k, member 1 (the steel plate's member when member 1 is steel)
    double fh2 = 0.0;   // fh,2,k
    double my = 0.0;    // My,Rk
    double beta = 0.0;  // fh,2,k / fh,1,k
    double fax = 0.0;   // Fax,Rk; 0 leaves out the rope effect
    double t1 = 0.0;    // thickness or penetration in member 1 (plate thickness for steel)
    double t2 = 0.0;    // thickness or penetration in member 2
    double d = 0.0;     // diameter
    double v = 1.0;     // shank factor (staples 2.0 or 1.4, else 1.0)
    double r = 0.0;     // rope-effect limit as a fraction of the part without rope effect
};

struct ForbFailureMode {
    int formula = 0;  // formula number 0-22; the caption is string 22570 + formula
    double capacity = 0.0;
    double rope = 0.0;
};

struct ForbCapacityResult {
    std::array<ForbFailureMode, 6> modes{};
    double fvRk = 0.0;      // the fastener's capacity per shear plane
    double rope = 0.0;      // the rope part reported with it
    int governing = 0;      // formula number of the weakest mode (of the thick plate when between)
    int governingThin = 0;  // between thin and thick plates: the weakest thin-plate mode, else 0
};

// Every function answers a capacity of 0 in all six triples (formula 0) when a diameter,
// thickness or embedment strength it needs is not positive: the design must then stop.

// The caption id of a formula number.
constexpr int FormulaStringId(int formula) {
    return 22570 + formula;
}

// Single shear, timber or panel members (8.6, formulas 1-6).
ForbCapacityResult CapacitySingleShear(const ForbCapacityInput& in);
// Double shear, timber or panel members (8.7, formulas 7-10).
ForbCapacityResult CapacityDoubleShear(const ForbCapacityInput& in);
// Single shear with member 1 a steel plate of thickness t1 (8.9, 8.10, formulas 11-15): thin for
// t1 <= 0.5 d, thick for t1 >= d, linear between.
ForbCapacityResult CalcCapacitySteelSingle(const ForbCapacityInput& in);
// Double shear with the steel plate in the middle (8.13, formulas 16-18); the timber is member 1.
ForbCapacityResult CalcCapacitySteelCentre(const ForbCapacityInput& in);
// Double shear with steel plates of thickness t1 outside (8.11, 8.12, formulas 19-22).
ForbCapacityResult CalcCapacitySteelOuter(const ForbCapacityInput& in);

}  // namespace Forb

}  // namespace jointcalc
