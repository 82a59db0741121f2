/*
 * Draws the icon from three layers, axes, section and moment, through one paint function that
 * serves each requested size. The icon is then built by handing that image function to
 * ProgramIconSizes.
 */
#include "programs/sectioncalc/ui/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>

#include "framework/program/qt/ProgramIconFrame.h"

namespace sectioncalc {

namespace {

const QColor kWood(0xd8, 0xa0, 0x58);
const QColor kWoodEdge(0x6b, 0x45, 0x1e);
const QColor kAxis(0x40, 0x40, 0x40);
const QColor kForce(0x80, 0x00, 0x80);

void DrawSection(QPainter& p) {
    p.setPen(QPen(kWoodEdge, 2.5));
    p.setBrush(kWood);
    p.drawRect(QRectF(22, 6, 20, 52));
    // The growth rings at the end grain.
    p.setPen(QPen(kWoodEdge, 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0
    // and 180 * 16 give the upper half of the ring.
    p.drawArc(QRectF(26, 40, 12, 12), 0, 180 * 16);
    p.drawArc(QRectF(29, 43, 6, 6), 0, 180 * 16);
}

void DrawAxes(QPainter& p) {
    p.setPen(QPen(kAxis, 1.5, Qt::DashLine));
    p.drawLine(QPointF(12, 32), QPointF(52, 32));
    p.drawLine(QPointF(32, 2), QPointF(32, 62));
}

void DrawMoment(QPainter& p) {
    p.setPen(QPen(kForce, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at 200 degrees and sweeps 140, ending at 340: the arc passes below the centre and
    // stops at the right, where the arrowhead is.
    p.drawArc(QRectF(4, 14, 56, 36), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kForce);
    p.drawPolygon(QPolygonF({QPointF(55, 36), QPointF(62, 44), QPointF(50, 45)}));
}

}  // namespace

QImage ProgramIconImage(int size) {
    return DrawProgramIconImage(size, [](QPainter& p) {
        // The axes come first so that the filled section covers their middle; the moment comes
        // last and lies on top.
        DrawAxes(p);
        DrawSection(p);
        DrawMoment(p);
    });
}

QIcon ProgramIcon() {
    return ProgramIconSizes(ProgramIconImage);
}

}  // namespace sectioncalc
