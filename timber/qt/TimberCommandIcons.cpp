/*
 * Draws the picture of the new-user-section command here, as an ochre upright block beside a green
 * plus, and hands every other command id on to the shell's own icons.
 */
#include "timber/qt/TimberCommandIcons.h"

#include <QPainter>

#include "framework/program/qt/ShellCommandIcons.h"
#include "framework/ui/VxCommandIds.h"

namespace {}  // namespace

QIcon TimberCommandIcon(unsigned id) {
    if (id != kCmdNewUserProfil) return ShellCommandIcon(id);
    // A section standing on end with a plus.
    return DrawnCommandIcon([](QPainter& p) {
        DrawIconBlock(p, QRectF(4, 4, 7, 18), QColor(0xe0, 0xb8, 0x70));
        p.setPen(QPen(QColor(0, 0x80, 0), 3));
        p.drawLine(QPointF(17, 3), QPointF(17, 13));
        p.drawLine(QPointF(12, 8), QPointF(22, 8));
    });
}
