// The binding of the calculation settings: spread column 0 is column 0 ("increase the
// cross-section when needed") of the one calculation-option record.
#pragma once

#include "framework/data/VxSpreadInfo.h"

namespace sectioncalc {

class CTreTverrAnalVxRec;

class CTreTverrBerInfo : public CVxSpreadInfo {
public:
    bool BindRecord(CTreTverrAnalVxRec* run);
};

}  // namespace sectioncalc
