// The toolbar's icons, drawn by the program itself: simple shapes for New, Open, Save, Cut, Copy,
// Paste, Undo, Redo and About. Null for a command without an icon.
#pragma once

#include <QIcon>

QIcon CommandIcon(unsigned id);
