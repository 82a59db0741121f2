#include "programs/jointcalc/ui/ProgramIcon.h"

#include <QPainter>

#include "framework/program/qt/ProgramIconFrame.h"

namespace jointcalc {

namespace {

const QColor kWood(0xd8, 0xa0, 0x58);
const QColor kWoodLight(0xe8, 0xc0, 0x80);
const QColor kWoodEdge(0x6b, 0x45, 0x1e);
const QColor kFastener(0x30, 0x30, 0x30);

void DrawMembers(QPainter& p) {
    p.setPen(QPen(kWoodEdge, 2.5));
    // Part 1 lies across the picture, part 2 crosses it upright on top.
    p.setBrush(kWood);
    p.drawRect(QRectF(2, 20, 60, 24));
    p.setBrush(kWoodLight);
    p.drawRect(QRectF(20, 2, 24, 60));
}

void DrawFasteners(QPainter& p) {
    // Three by three fasteners in the overlap.
    p.setPen(Qt::NoPen);
    p.setBrush(kFastener);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawEllipse(QPointF(26.0 + 6.0 * i, 26.0 + 6.0 * j), 2.0, 2.0);
}

}  // namespace

QImage ProgramIconImage(int size) {
    return DrawProgramIconImage(size, [](QPainter& p) {
        DrawMembers(p);
        DrawFasteners(p);
    });
}

QIcon ProgramIcon() {
    return ProgramIconSizes(ProgramIconImage);
}

}  // namespace jointcalc
