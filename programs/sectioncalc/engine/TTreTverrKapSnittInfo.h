// The binding of the load-set grid: one row per load set; spread columns 0 to 5 are the six
// forces (load-set columns 3 to 8), 6 to 8 the companion's duration class, Leff/L and zg (columns
// 3 to 5 of the member check input reached through link column 9). Its rows are also the
// clipboard body of the load sets.
#pragma once

#include "framework/data/VxSpreadInfo.h"

namespace sectioncalc {

class CTreTverrAnalVxRec;

class CTTreTverrKapSnittInfo : public CVxSpreadInfo {
public:
    // Binds the load sets of the run record's first section point; false when it has none.
    bool BindRecord(CTreTverrAnalVxRec* run);
};

}  // namespace sectioncalc
