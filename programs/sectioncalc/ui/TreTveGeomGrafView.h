// The lower pane of the geometry, load-set and result groups: the timber programs' cross-section
// pane over the profile the first geometry links.
#pragma once

#include "timber/qt/TreTveGeomGrafView.h"

namespace sectioncalc {

// The first geometry of the run record, or null.
CProLibGeomVxRec* FindDrawnGeometry(CVxRecord* run);

// Registers the pane under its class name, drawing the first geometry.
void RegisterTreTveGeomGrafView();

}  // namespace sectioncalc
