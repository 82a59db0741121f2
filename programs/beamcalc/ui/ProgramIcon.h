// The program's own icon, drawn by the program itself: a timber beam on two supports under a
// distributed load. The windows show it, and the build writes it as the desktop entry's picture.
#pragma once

#include <QIcon>
#include <QImage>

// The icon drawn at `size` × `size` pixels, transparent around the picture.
QImage ProgramIconImage(int size);
// The icon at the sizes window title bars, task bars and launchers ask for.
QIcon ProgramIcon();
