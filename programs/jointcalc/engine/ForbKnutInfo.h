// The binding of the connection node: the first record of the run record's node list (115),
// with the run record as root. Forms and views that show the node's columns (shear planes,
// results) bind through it.
#pragma once

#include "framework/data/VxSpreadInfo.h"

namespace jointcalc {

class CTreForbindelVxRec;

class CForbKnutInfo : public CVxSpreadInfo {
public:
    // Bound to the run record's node; without a run record or node it has no main source.
    explicit CForbKnutInfo(CTreForbindelVxRec* run);
};

}  // namespace jointcalc
