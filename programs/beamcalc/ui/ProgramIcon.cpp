/*
 * Draws the program's icon from plain shapes and offers it as one image or as a multi-size icon.
 * The three helpers share one coordinate system and meet vertically: the arrow tips end at y = 26,
 * the beam spans 28 to 40 and the supports begin at 40. Moving one part therefore means moving its
 * neighbours.
 */
#include "programs/beamcalc/ui/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>

#include "framework/program/qt/ProgramIconFrame.h"

namespace {

const QColor kLoad(0x1f, 0x5f, 0xa8);
const QColor kWood(0xd8, 0xa0, 0x58);
const QColor kWoodEdge(0x6b, 0x45, 0x1e);
const QColor kSupport(0x40, 0x40, 0x40);

void DrawLoad(QPainter& p) {
    p.setPen(QPen(kLoad, 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, 8), QPointF(56, 8));
    p.setBrush(kLoad);
    // For x = 10 the shaft runs from y = 8 to 18 and the head from its base at 17 to its tip at
    // 26; the overlap of 1 leaves no gap between them. The pen is set anew in each pass because
    // the head is filled without an outline.
    for (double x : {10.0, 24.0, 40.0, 54.0}) {
        p.setPen(QPen(kLoad, 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, 8), QPointF(x, 18));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(x - 5, 17), QPointF(x + 5, 17), QPointF(x, 26)}));
    }
}

void DrawBeam(QPainter& p) {
    p.setPen(QPen(kWoodEdge, 2.5));
    p.setBrush(kWood);
    p.drawRect(QRectF(3, 28, 58, 12));
    // The grain.
    p.setPen(QPen(kWoodEdge, 1.2));
    p.drawLine(QPointF(10, 32), QPointF(30, 32));
    p.drawLine(QPointF(34, 36), QPointF(54, 36));
}

void DrawSupports(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kSupport);
    for (double x : {12.0, 52.0})
        p.drawPolygon(QPolygonF({QPointF(x, 40), QPointF(x - 8, 54), QPointF(x + 8, 54)}));
    p.drawRect(QRectF(2, 56, 60, 3));
}

}  // namespace

QImage ProgramIconImage(int size) {
    return DrawProgramIconImage(size, [](QPainter& p) {
        DrawLoad(p);
        DrawBeam(p);
        DrawSupports(p);
    });
}

QIcon ProgramIcon() {
    return ProgramIconSizes(ProgramIconImage);
}
