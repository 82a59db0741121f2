#include "programs/sectioncalc/engine/TreTveStavElem.h"

#include "framework/data/PxtDocument.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTveStavElem, CTreEuroStavElem, 510 | VERSIONABLE_SCHEMA)

int CTreTveStavElem::Run(bool increase) {
    if (CPxtDocument* doc = GetDocument()) doc->ClearShownWarnings();
    if (increase) return Dimension(nullptr, 0) != 0 ? 1 : 0;
    // A plain check warns about each case that does not hold.
    SetDimensioning(false);
    return CheckMember(nullptr, 0) != 0 ? 1 : 0;
}

}  // namespace sectioncalc
