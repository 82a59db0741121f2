#include "programs/beamcalc/ui/CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "framework/program/qt/ShellCommandIcons.h"
#include "framework/ui/VxCommandIds.h"
#include "timber/qt/TimberCommandIcons.h"

namespace {

// A downward arrow of a load.
void LoadArrow(QPainter& p, double x, double top, double bottom) {
    p.drawLine(QPointF(x, top), QPointF(x, bottom - 4));
    p.drawPolygon(
        QPolygonF({QPointF(x, bottom), QPointF(x - 3, bottom - 5), QPointF(x + 3, bottom - 5)}));
}

// A magnifier with a plus, a minus or neither.
void Magnifier(QPainter& p, int sign) {
    p.setBrush(QColor(0xe8, 0xf0, 0xff));
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2));
    if (sign != 0) p.drawLine(QPointF(6, 9.5), QPointF(13, 9.5));
    if (sign > 0) p.drawLine(QPointF(9.5, 6), QPointF(9.5, 13));
}

// Utilisation bars, the last over the limit line.
void Bars(QPainter& p) {
    DrawIconBlock(p, QRectF(3, 13, 4, 8), QColor(0x30, 0x70, 0xb0));
    DrawIconBlock(p, QRectF(10, 8, 4, 13), QColor(0x30, 0x70, 0xb0));
    DrawIconBlock(p, QRectF(17, 3, 4, 18), QColor(0xd0, 0x40, 0x40));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1, Qt::DashLine));
    p.drawLine(QPointF(1, 6), QPointF(23, 6));
}

void Draw(QPainter& p, unsigned id) {
    switch (id) {
        case kCmdMaterial:  // Material data: a block of wood with its grain
            DrawIconBlock(p, QRectF(3, 4, 18, 16), QColor(0xe0, 0xb8, 0x70));
            for (double y : {9.0, 14.0}) p.drawLine(QPointF(6, y), QPointF(18, y));
            break;
        case kCmdMainGeometry:  // Main geometry: the beam on its supports
            DrawIconBeam(p, 8);
            break;
        case kCmdSections:  // Section geometry: a section standing on end
            DrawIconBlock(p, QRectF(8, 2, 8, 20), QColor(0xe0, 0xb8, 0x70));
            break;
        case kCmdLoadCases:  // Load cases: loads onto a line
            p.setPen(QPen(QColor(0x80, 0, 0x80), 1.5));
            p.setBrush(QColor(0x80, 0, 0x80));
            for (double x : {5.0, 12.0, 19.0}) LoadArrow(p, x, 2, 18);
            p.drawLine(QPointF(1, 21), QPointF(23, 21));
            break;
        case kCmdCombinations:  // Load combinations: a sum
            p.setPen(QPen(QColor(0x80, 0, 0x80), 2.5));
            p.drawPolyline(QPolygonF(
                {QPointF(18, 3), QPointF(5, 3), QPointF(12, 12), QPointF(5, 21), QPointF(18, 21)}));
            break;
        case kCmdSectionForceSummary: {  // Section-force summary: a moment curve over an axis
            p.drawLine(QPointF(2, 8), QPointF(22, 8));
            QPainterPath curve;
            curve.moveTo(2, 8);
            curve.quadTo(12, 30, 22, 8);
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(curve);
            break;
        }
        case kCmdDeflections: {  // Deflections: a sagging beam under its straight line
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
            p.drawLine(QPointF(2, 7), QPointF(22, 7));
            QPainterPath line;
            line.moveTo(2, 7);
            line.quadTo(12, 24, 22, 7);
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(line);
            break;
        }
        case kCmdSupportForces:  // Support forces: a reaction up into a support
            p.setBrush(QColor(0xa0, 0xa0, 0xa0));
            p.drawPolygon(QPolygonF({QPointF(12, 2), QPointF(6, 10), QPointF(18, 10)}));
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2));
            p.setBrush(QColor(0x1f, 0x5f, 0xa8));
            p.drawLine(QPointF(12, 22), QPointF(12, 15));
            p.drawPolygon(QPolygonF({QPointF(12, 12), QPointF(9, 16), QPointF(15, 16)}));
            break;
        case kCmdMomentShear:  // Moment and shear: the two curves of a span
            p.drawLine(QPointF(2, 12), QPointF(22, 12));
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(2, 2, 20, 20), 180 * 16, 180 * 16);
            p.setPen(QPen(QColor(0xd0, 0x40, 0x40), 2));
            p.drawLine(QPointF(2, 5), QPointF(22, 19));
            break;
        case kCmdDesignSummary:  // Design summary: utilisation bars
            Bars(p);
            break;
        case kCmdZoomIn:  // Zoom in
            Magnifier(p, 1);
            break;
        case kCmdZoomOut:  // Zoom out
            Magnifier(p, -1);
            break;
        case kCmdDrawOptions:  // Drawing options: a grid of points
            p.setBrush(QColor(0x30, 0x30, 0x30));
            for (int x = 0; x < 4; ++x)
                for (int y = 0; y < 4; ++y) p.drawEllipse(QPointF(4.5 + 5 * x, 4.5 + 5 * y), 1, 1);
            break;
        default:
            break;
    }
}

}  // namespace

QIcon BeamcalcCommandIcon(unsigned id) {
    switch (id) {
        case kCmdMaterial:
        case kCmdMainGeometry:
        case kCmdSections:
        case kCmdLoadCases:
        case kCmdCombinations:
        case kCmdSectionForceSummary:
        case kCmdDeflections:
        case kCmdSupportForces:
        case kCmdMomentShear:
        case kCmdDesignSummary:
        case kCmdZoomIn:
        case kCmdZoomOut:
        case kCmdDrawOptions:
            return DrawnCommandIcon([id](QPainter& p) { Draw(p, id); });
        default:
            return TimberCommandIcon(id);
    }
}
