// The list of cross-section geometries of the cross-section program (list 112).
#pragma once

#include "framework/data/VxRecordList.h"

namespace sectioncalc {

class CTreTveGeomList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTreTveGeomList)
public:
    // Group 0, when made by this call: the geometry form over the section drawing, the geometry
    // clipboard format, the image of the first geometry's section type.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    // The run record's geometry validation: 1 when a timber section is chosen.
    int GetStatusFlags() const override;
};

}  // namespace sectioncalc
