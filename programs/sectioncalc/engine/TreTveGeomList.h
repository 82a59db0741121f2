// The list of cross-section geometries of the cross-section program (list 112).
#pragma once

#include "framework/data/VxRecordList.h"

namespace sectioncalc {

class CTreTveGeomList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTreTveGeomList)
};

}  // namespace sectioncalc
