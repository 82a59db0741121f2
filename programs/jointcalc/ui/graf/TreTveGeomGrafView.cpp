/*
 * Registers the shared cross-section pane with a lookup from run record to cross-section 0, which
 * gives null for a record that is not a connection.
 */
#include "programs/jointcalc/ui/graf/TreTveGeomGrafView.h"

#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"

namespace jointcalc {

CProLibGeomVxRec* FindDrawnSection(CVxRecord* run) {
    CTreForbindelVxRec* connection = AsTreForbindelVxRec(run);
    return connection != nullptr ? connection->GetSection(0) : nullptr;
}

void RegisterTreTveGeomGrafView() {
    CTreTveGeomGrafView::Register(&FindDrawnSection);
}

}  // namespace jointcalc
