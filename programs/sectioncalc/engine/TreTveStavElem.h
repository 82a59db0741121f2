// The checked member of the cross-section program (record type 752, list 111): the EN 1995-1-1
// member of the timber library with one section point at x = 0. Every member check input (list
// 791) is one case, with the forces of its load set; Run checks them all or sizes the section.
#pragma once

#include "timber/TreStavVxElem.h"

namespace sectioncalc {

class CTreTveStavElem : public CTreEuroStavElem {
    VX_DECLARE_SERIAL(CTreTveStavElem)
public:
    // Checks every case, or (increase) steps the section through its table until all hold. The
    // document's memory of shown warnings is emptied first, so every run can warn again. 1 when
    // every case could be computed, else 0.
    int Run(bool increase);
};

}  // namespace sectioncalc
