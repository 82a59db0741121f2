// The pictures of the graphical beam editor, drawn by the program: the cursors of its tools
// (150-155 the support types, 161-164 the load types, 165 the standard section), an arrow with
// the symbol at its foot, and the icons of its twelve tool buttons. Made once and shared.
#pragma once

#include <QCursor>
#include <QIcon>

// The cursor of the id; the arrow cursor for an unknown id.
QCursor BeamToolCursor(int id);
// The button icon of a tool command (2016-2023, 2028-2031); an empty icon for another id.
QIcon BeamToolIcon(unsigned commandId);
