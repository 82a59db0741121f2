// The capacity the design uses for one fastener, as the results views and the printout show it
// below the failure modes: F_v,Rk per shear plane (column 56: the weakest mode, or between a thin
// and a thick steel plate the value interpolated between the weakest mode of each), the shear
// planes it counts, and for every load case k_mod of the joint and the design capacity
// F_v,Rd = k_mod x planes x F_v,Rk / gamma_M of one fastener. Forces in N.
#pragma once

#include <string>
#include <vector>

namespace jointcalc {

class CTreForbindelVxRec;
class CTreForFellResult;

namespace Forb {

// The modes the design took F_v,Rk from: one governing slot (0-5), or between a thin and a thick
// steel plate the weakest thin-plate slot and the weakest thick-plate slot. -1 where none.
struct ForbGoverning {
    int slot = -1;
    bool interpolated = false;
    int thinSlot = -1, thickSlot = -1;
};

// The governing mode of the common results' six capacity slots.
ForbGoverning FindGoverning(CTreForFellResult& results);

struct ForbCapacityUsed {
    double fvRk = 0.0;  // per shear plane, as the design uses it
    int planes = 1;
    double gammaM = 0.0;
    ForbGoverning governing;
    struct Case {
        double kmod = 0.0;
        double fvRd = 0.0;  // of one fastener: k_mod x planes x F_v,Rk / gamma_M
    };
    std::vector<Case> cases;  // one per force set, in list order
};

// The capacity used by the last design of the run's connection; read only while the design is
// valid.
ForbCapacityUsed FindCapacityUsed(CTreForbindelVxRec& run);

// The governing mode in words: "Formel (c) i kapittel 8.2.3", or interpolated between the thin-
// and the thick-plate formula.
std::string GoverningText(CTreForFellResult& results, const ForbGoverning& governing);

// The lines shown and printed below the modes: F_v,Rk used (with where it comes from), then per
// load case k_mod and F_v,Rd.
std::vector<std::string> CapacityUsedLines(CTreForbindelVxRec& run);

}  // namespace Forb

}  // namespace jointcalc
