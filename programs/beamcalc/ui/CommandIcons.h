// The toolbar's icons, drawn by the program itself: simple shapes for the file, edit and help
// commands, the print commands, the data and result commands, the calculation and the zoom of
// the drawings. Null for a command without an icon (the editor's tools have their own).
#pragma once

#include <QIcon>

QIcon CommandIcon(unsigned id);
