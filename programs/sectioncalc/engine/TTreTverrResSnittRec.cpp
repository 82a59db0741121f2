/*
 * Gives a single load set's result its own tree group, showing the result form over the section
 * drawing.
 */
#include "programs/sectioncalc/engine/TTreTverrResSnittRec.h"

#include "framework/data/VxChangeView.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTTreTverrResSnittRec, CTreEuroTverrResult, 510 | VERSIONABLE_SCHEMA)

CVxChangeView* CTTreTverrResSnittRec::GetChangeView(int number, bool existingOnly) {
    // Tested before the group may be created, so the views are set once and later calls return the
    // group unchanged.
    const bool existed = CTreEuroTverrResult::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTreEuroTverrResult::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed) SetGroupViews(group, kViewOneResult, 0, kViewGeometryGraphic);
    return group;
}

}  // namespace sectioncalc
