// The pictures of the commands every program's shell has, drawn by the program itself on a
// transparent square of kCommandIconSize pixels: the file, clipboard, undo, print, help and about
// commands and the calculation. The drawing helpers serve the programs' pictures of their own
// commands, so that every picture of a toolbar is of one hand.
#pragma once

#include <QIcon>
#include <functional>

class QColor;
class QPainter;
class QRectF;

inline constexpr int kCommandIconSize = 24;

// A picture drawn by `draw` with antialiasing and the outline pen of the set.
QIcon DrawnCommandIcon(const std::function<void(QPainter&)>& draw);
// A rectangle in the colour, outlined with the pen in use.
void DrawIconBlock(QPainter& p, const QRectF& r, const QColor& fill);
// A member on two supports across the picture, its top at `y`.
void DrawIconBeam(QPainter& p, double y);

// The picture of a shell command; null for a command the shell has none for.
QIcon ShellCommandIcon(unsigned id);
