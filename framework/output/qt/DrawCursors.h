// The drawing views' own cursors, drawn by the program: the tool cursor (997), an arrow with a
// dotted selection frame at its foot, and the move cursor (999), four arrow heads around a cross.
// Each is 32 x 32 pixels, black with a white outline so that it shows on any background, made once
// and shared.
#pragma once

#include <QCursor>

// The cursor of the id (VXCURSOR_TOOL or VXCURSOR_MOVE); the arrow cursor for another id.
QCursor VxDrawCursor(int id);
