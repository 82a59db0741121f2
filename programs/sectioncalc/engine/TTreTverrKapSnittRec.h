// One load set of the cross-section program (list 135 of the section point, record type 790): the
// design section forces N (tension positive), Mz, My (kNm), Vz, Vy (kN) and Mx (kNm) in columns 3
// to 8, and in column 9 the link to its companion member check input (list 791 of the member),
// which holds the load-duration class, Leff/L and zg of the set.
//
// Load set i and companion i stay at the same index: a load set the user inserts inserts its
// companion at its own index, and removing it removes the companion; opening and undo bring the
// companion with them. The result records follow the inputs (the timber library's inputs append
// them).
#pragma once

#include "timber/TreKapTverrRec.h"

class CTreKapStavRec;

namespace sectioncalc {

class CTTreTverrKapSnittRec : public CTreKapTverrRec {
    VX_DECLARE_SERIAL(CTTreTverrKapSnittRec)
public:
    void OnAttached(bool openingOrUndoing) override;
    void OnDetached(bool closingOrUndoing) override;

    CTreKapStavRec* GetCompanion();

private:
    void InsertCompanion();
    void RemoveCompanion();
};

}  // namespace sectioncalc
