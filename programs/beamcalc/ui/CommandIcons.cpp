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
