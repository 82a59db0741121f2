/*
 * Finds the geometry the lower pane draws and hands that lookup to the shared pane as a function
 * pointer; a record the cast rejects gives null.
 */
#include "programs/sectioncalc/ui/TreTveGeomGrafView.h"

#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

namespace sectioncalc {

CProLibGeomVxRec* FindDrawnGeometry(CVxRecord* run) {
    CTreTverrAnalVxRec* section = AsTreTverrAnalVxRec(run);
    return section != nullptr ? section->GetFirstGeometry() : nullptr;
}

void RegisterTreTveGeomGrafView() {
    CTreTveGeomGrafView::Register(&FindDrawnGeometry);
}

}  // namespace sectioncalc
