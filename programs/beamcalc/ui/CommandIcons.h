// The pictures of beamcalc's own commands, drawn by the program itself: the data and result
// commands and the zoom and options of the drawings; then those the timber programs share and the
// shell's. Null for a command without one (the editor's tools have their own).
#pragma once

#include <QIcon>

QIcon BeamcalcCommandIcon(unsigned id);
