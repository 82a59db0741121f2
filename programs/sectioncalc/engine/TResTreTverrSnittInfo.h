// The bindings of the three result grids (summary "Utnyttelser", details "Detaljer", design
// strengths "Fastheter"): one row per load set in load-set order (the member check inputs of list
// 791); each spread column reads a member check result column through the input's link column 2.
#pragma once

#include <utility>
#include <vector>

#include "framework/data/VxSpreadInfo.h"

namespace sectioncalc {

class CTreTverrAnalVxRec;

// The shared binding: the (spread column, member result column) pairs of one grid.
class CTreTverrMemberResultInfo : public CVxSpreadInfo {
public:
    // Binds the member check inputs of the run record; false when it has none.
    bool BindRecord(CTreTverrAnalVxRec* run);
    // A result grid makes and removes no rows: the inputs come and go with their load sets.
    bool CanInsertAt(int index) const override;
    bool CanRemoveAt(int index) const override;

protected:
    virtual std::vector<std::pair<int, int>> GetColumns() const = 0;
};

// Summary: 0 6.23, 1 6.24, 2 6.35, 3 6.17/6.19, 4 6.18/6.20, 5 shear and torsion.
class CTResTreTverrSnittInfo : public CTreTverrMemberResultInfo {
protected:
    std::vector<std::pair<int, int>> GetColumns() const override;
};

// Details: 1-6 k_c,y, k_c,z, k_crit, slendernesses; 7-9 the buckling utilisations; 10-19 relative
// slendernesses to 6.17/6.18; 20 shear and torsion.
class CTDetTreTverrSnittInfo : public CTreTverrMemberResultInfo {
protected:
    std::vector<std::pair<int, int>> GetColumns() const override;
};

// Design strengths: 1-6 f_m,y,d, f_m,z,d, f_t,0,d, f_c,0,d, f_v,d, E_d.
class CTFasTreTverrSnittInfo : public CTreTverrMemberResultInfo {
protected:
    std::vector<std::pair<int, int>> GetColumns() const override;
};

}  // namespace sectioncalc
