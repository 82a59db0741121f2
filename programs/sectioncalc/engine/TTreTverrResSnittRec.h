// The section check result of one load set (list 792 of the section point, record types 794 and
// 792): column 0 links the load set; the stresses and section utilisations of the timber
// library's EN 1995 section check.
#pragma once

#include "timber/TreKapTverrResult.h"

namespace sectioncalc {

class CTTreTverrResSnittRec : public CTreEuroTverrResult {
    VX_DECLARE_SERIAL(CTTreTverrResSnittRec)
public:
    // When made by this call: the form of the load set's results over the section drawing.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
};

}  // namespace sectioncalc
