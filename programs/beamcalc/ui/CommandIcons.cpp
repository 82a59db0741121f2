#include "programs/beamcalc/ui/CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 24;

void Page(QPainter& p, const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 5, r.top());
    path.lineTo(r.right(), r.top() + 5);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void Arrow(QPainter& p, bool left) {
    QPainterPath path;
    const double dir = left ? 1.0 : -1.0;
    const double x0 = left ? 6 : 18;
    path.moveTo(x0, 9);
    path.lineTo(x0 + dir * 6, 3);
    path.lineTo(x0 + dir * 6, 15);
    path.closeSubpath();
    p.setBrush(QColor(0x1f, 0x5f, 0xa8));
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 3));
    QPainterPath arc;
    arc.moveTo(x0 + dir * 6, 9);
    arc.cubicTo(x0 + dir * 16, 9, x0 + dir * 16, 20, x0 + dir * 4, 20);
    p.drawPath(arc);
}

// A block of the brush with an outline.
void Block(QPainter& p, const QRectF& r, const QColor& fill) {
    p.setBrush(fill);
    p.drawRect(r);
}

// A beam on two supports across the picture.
void Beam(QPainter& p, double y) {
    Block(p, QRectF(2, y, 20, 4), QColor(0xe0, 0xb8, 0x70));
    p.setBrush(QColor(0xa0, 0xa0, 0xa0));
    p.drawPolygon(QPolygonF({QPointF(4, y + 4), QPointF(1, y + 9), QPointF(7, y + 9)}));
    p.drawPolygon(QPolygonF({QPointF(20, y + 4), QPointF(17, y + 9), QPointF(23, y + 9)}));
}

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

// A question mark in a circle; with `pointer` an arrow beside it.
void Question(QPainter& p, bool pointer) {
    const QRectF circle = pointer ? QRectF(9, 2, 14, 14) : QRectF(2, 2, 20, 20);
    p.setBrush(QColor(0x1f, 0x5f, 0xa8));
    p.drawEllipse(circle);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(pointer ? 11 : 15);
    p.setFont(font);
    p.drawText(circle, Qt::AlignCenter, "?");
    if (pointer) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(2, 22), QPointF(6, 18), QPointF(9, 23),
                                 QPointF(11, 22), QPointF(8, 17), QPointF(13, 17)}));
    }
}

// Utilisation bars, the last over the limit line.
void Bars(QPainter& p) {
    Block(p, QRectF(3, 13, 4, 8), QColor(0x30, 0x70, 0xb0));
    Block(p, QRectF(10, 8, 4, 13), QColor(0x30, 0x70, 0xb0));
    Block(p, QRectF(17, 3, 4, 18), QColor(0xd0, 0x40, 0x40));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1, Qt::DashLine));
    p.drawLine(QPointF(1, 6), QPointF(23, 6));
}

void Draw(QPainter& p, unsigned id) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    switch (id) {
        case 57600:  // New: a blank page
            Page(p, QRectF(5, 2, 14, 19));
            break;
        case 57601:  // Open: a folder
            p.setBrush(QColor(0xe8, 0xc0, 0x50));
            p.drawRect(QRectF(2, 7, 20, 13));
            p.drawRect(QRectF(2, 4, 8, 3));
            break;
        case 57603:  // Save: a diskette
            p.setBrush(QColor(0x3a, 0x6e, 0xb5));
            p.drawRect(QRectF(3, 3, 18, 18));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 10, 7));
            p.drawRect(QRectF(6, 14, 12, 7));
            break;
        case 57635:  // Cut: scissors
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(3, 14, 7, 7));
            p.drawEllipse(QRectF(14, 14, 7, 7));
            p.drawLine(QPointF(8, 15), QPointF(17, 2));
            p.drawLine(QPointF(16, 15), QPointF(7, 2));
            break;
        case 57634:  // Copy: two pages
            Page(p, QRectF(3, 2, 11, 14));
            Page(p, QRectF(10, 8, 11, 14));
            break;
        case 57637:  // Paste: a page on a clipboard
            p.setBrush(QColor(0xb0, 0x80, 0x40));
            p.drawRect(QRectF(3, 4, 14, 18));
            Page(p, QRectF(9, 9, 12, 13));
            break;
        case 57643:  // Undo
            Arrow(p, true);
            break;
        case 57644:  // Redo
            Arrow(p, false);
            break;
        case 26001:  // Print content: a page of ticked lines
            Page(p, QRectF(4, 2, 16, 20));
            p.setPen(QPen(QColor(0, 0x80, 0), 2));
            for (double y : {7.0, 12.0, 17.0}) p.drawLine(QPointF(7, y), QPointF(17, y));
            break;
        case 57608:  // Print: a printer
            Page(p, QRectF(6, 2, 12, 8));
            Block(p, QRectF(2, 9, 20, 9), QColor(0xa0, 0xa0, 0xa0));
            Page(p, QRectF(6, 15, 12, 7));
            break;
        case 57609:  // Preview: a page under a magnifier
            Page(p, QRectF(3, 2, 14, 19));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2));
            p.drawEllipse(QRectF(10, 9, 8, 8));
            p.drawLine(QPointF(17, 16), QPointF(22, 21));
            break;
        case 32800:  // Material data: a block of wood with its grain
            Block(p, QRectF(3, 4, 18, 16), QColor(0xe0, 0xb8, 0x70));
            for (double y : {9.0, 14.0}) p.drawLine(QPointF(6, y), QPointF(18, y));
            break;
        case 32801:  // Main geometry: the beam on its supports
            Beam(p, 8);
            break;
        case 32802:  // Section geometry: a section standing on end
            Block(p, QRectF(8, 2, 8, 20), QColor(0xe0, 0xb8, 0x70));
            break;
        case 26216:  // A new section: a section with a plus
            Block(p, QRectF(4, 4, 7, 18), QColor(0xe0, 0xb8, 0x70));
            p.setPen(QPen(QColor(0, 0x80, 0), 3));
            p.drawLine(QPointF(17, 3), QPointF(17, 13));
            p.drawLine(QPointF(12, 8), QPointF(22, 8));
            break;
        case 32805:  // Load cases: loads onto a line
            p.setPen(QPen(QColor(0x80, 0, 0x80), 1.5));
            p.setBrush(QColor(0x80, 0, 0x80));
            for (double x : {5.0, 12.0, 19.0}) LoadArrow(p, x, 2, 18);
            p.drawLine(QPointF(1, 21), QPointF(23, 21));
            break;
        case 32806:  // Load combinations: a sum
            p.setPen(QPen(QColor(0x80, 0, 0x80), 2.5));
            p.drawPolyline(QPolygonF(
                {QPointF(18, 3), QPointF(5, 3), QPointF(12, 12), QPointF(5, 21), QPointF(18, 21)}));
            break;
        case 26080: {  // Calculate: the beam with its moment curve
            Beam(p, 3);
            QPainterPath curve;
            curve.moveTo(4, 14);
            curve.quadTo(12, 26, 20, 14);
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(curve);
            break;
        }
        case 32824: {  // Section-force summary: a moment curve over an axis
            p.drawLine(QPointF(2, 8), QPointF(22, 8));
            QPainterPath curve;
            curve.moveTo(2, 8);
            curve.quadTo(12, 30, 22, 8);
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(curve);
            break;
        }
        case 32828: {  // Deflections: a sagging beam under its straight line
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
        case 32829:  // Support forces: a reaction up into a support
            p.setBrush(QColor(0xa0, 0xa0, 0xa0));
            p.drawPolygon(QPolygonF({QPointF(12, 2), QPointF(6, 10), QPointF(18, 10)}));
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2));
            p.setBrush(QColor(0x1f, 0x5f, 0xa8));
            p.drawLine(QPointF(12, 22), QPointF(12, 15));
            p.drawPolygon(QPolygonF({QPointF(12, 12), QPointF(9, 16), QPointF(15, 16)}));
            break;
        case 32830:  // Moment and shear: the two curves of a span
            p.drawLine(QPointF(2, 12), QPointF(22, 12));
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(2, 2, 20, 20), 180 * 16, 180 * 16);
            p.setPen(QPen(QColor(0xd0, 0x40, 0x40), 2));
            p.drawLine(QPointF(2, 5), QPointF(22, 19));
            break;
        case 31003:  // Design summary: utilisation bars
            Bars(p);
            break;
        case 57666:  // Help
            Question(p, false);
            break;
        case 57669:  // Context help: a pointer with a question mark
            Question(p, true);
            break;
        case 26071:  // Zoom in
            Magnifier(p, 1);
            break;
        case 26072:  // Zoom out
            Magnifier(p, -1);
            break;
        case 26073:  // Drawing options: a grid of points
            p.setBrush(QColor(0x30, 0x30, 0x30));
            for (int x = 0; x < 4; ++x)
                for (int y = 0; y < 4; ++y) p.drawEllipse(QPointF(4.5 + 5 * x, 4.5 + 5 * y), 1, 1);
            break;
        case 57664:  // About: an "i" in a circle
            p.setBrush(QColor(0x1f, 0x5f, 0xa8));
            p.drawEllipse(QRectF(2, 2, 20, 20));
            p.setPen(QPen(Qt::white, 3));
            p.drawPoint(QPointF(12, 7));
            p.drawLine(QPointF(12, 11), QPointF(12, 18));
            break;
        default:
            break;
    }
}

}  // namespace

QIcon CommandIcon(unsigned id) {
    switch (id) {
        case 57600:
        case 57601:
        case 57603:
        case 57634:
        case 57635:
        case 57637:
        case 57643:
        case 57644:
        case 57664:
        case 26001:
        case 57608:
        case 57609:
        case 32800:
        case 32801:
        case 32802:
        case 26216:
        case 32805:
        case 32806:
        case 26080:
        case 32824:
        case 32828:
        case 32829:
        case 32830:
        case 31003:
        case 57666:
        case 57669:
        case 26071:
        case 26072:
        case 26073:
            break;
        default:
            return {};
    }
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, id);
    p.end();
    return QIcon(pixmap);
}
