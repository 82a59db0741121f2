// The cross-section drawing of the connection's forms: the timber programs' cross-section pane
// over the profile that part 1's cross-section (cross-section 0) links.
#pragma once

#include "timber/qt/TreTveGeomGrafView.h"

namespace jointcalc {

// Part 1's cross-section of the connection's run record, or null.
CProLibGeomVxRec* FindDrawnSection(CVxRecord* run);

// Registers the pane under its class name, drawing part 1's cross-section.
void RegisterTreTveGeomGrafView();

}  // namespace jointcalc
