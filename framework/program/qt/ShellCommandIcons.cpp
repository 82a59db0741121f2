#include "framework/program/qt/ShellCommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "framework/ui/VxCommandIds.h"

namespace {

const QColor kInk(0x30, 0x30, 0x30);
const QColor kBlue(0x1f, 0x5f, 0xa8);

// A sheet of paper with its upper right corner folded.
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

// The bent arrow of undo (to the left) and redo (to the right).
void Arrow(QPainter& p, bool left) {
    QPainterPath path;
    const double dir = left ? 1.0 : -1.0;
    const double x0 = left ? 6 : 18;
    path.moveTo(x0, 9);
    path.lineTo(x0 + dir * 6, 3);
    path.lineTo(x0 + dir * 6, 15);
    path.closeSubpath();
    p.setBrush(kBlue);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 3));
    QPainterPath arc;
    arc.moveTo(x0 + dir * 6, 9);
    arc.cubicTo(x0 + dir * 16, 9, x0 + dir * 16, 20, x0 + dir * 4, 20);
    p.drawPath(arc);
}

// A question mark in a circle; with `pointer` an arrow beside it.
void Question(QPainter& p, bool pointer) {
    const QRectF circle = pointer ? QRectF(9, 2, 14, 14) : QRectF(2, 2, 20, 20);
    p.setBrush(kBlue);
    p.drawEllipse(circle);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(pointer ? 11 : 15);
    p.setFont(font);
    p.drawText(circle, Qt::AlignCenter, "?");
    if (pointer) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(2, 22), QPointF(6, 18), QPointF(9, 23),
                                 QPointF(11, 22), QPointF(8, 17), QPointF(13, 17)}));
    }
}

// Draws the command's picture; false for a command without one.
bool Draw(QPainter& p, unsigned id) {
    switch (id) {
        case kCmdFileNew:  // New: a blank page
            Page(p, QRectF(5, 2, 14, 19));
            return true;
        case kCmdFileOpen:  // Open: a folder
            p.setBrush(QColor(0xe8, 0xc0, 0x50));
            p.drawRect(QRectF(2, 7, 20, 13));
            p.drawRect(QRectF(2, 4, 8, 3));
            return true;
        case kCmdFileSave:  // Save: a diskette
            p.setBrush(QColor(0x3a, 0x6e, 0xb5));
            p.drawRect(QRectF(3, 3, 18, 18));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 10, 7));
            p.drawRect(QRectF(6, 14, 12, 7));
            return true;
        case kCmdEditCut:  // Cut: scissors
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(3, 14, 7, 7));
            p.drawEllipse(QRectF(14, 14, 7, 7));
            p.drawLine(QPointF(8, 15), QPointF(17, 2));
            p.drawLine(QPointF(16, 15), QPointF(7, 2));
            return true;
        case kCmdEditCopy:  // Copy: two pages
            Page(p, QRectF(3, 2, 11, 14));
            Page(p, QRectF(10, 8, 11, 14));
            return true;
        case kCmdEditPaste:  // Paste: a page on a clipboard
            p.setBrush(QColor(0xb0, 0x80, 0x40));
            p.drawRect(QRectF(3, 4, 14, 18));
            Page(p, QRectF(9, 9, 12, 13));
            return true;
        case kCmdEditUndo:  // Undo
            Arrow(p, true);
            return true;
        case kCmdEditRedo:  // Redo
            Arrow(p, false);
            return true;
        case kCmdPrintContents:  // Print content: a page of ticked lines
            Page(p, QRectF(4, 2, 16, 20));
            p.setPen(QPen(QColor(0, 0x80, 0), 2));
            for (double y : {7.0, 12.0, 17.0}) p.drawLine(QPointF(7, y), QPointF(17, y));
            return true;
        case kCmdFilePrint:
        case kCmdFilePrintDirect:  // Print: a printer
            Page(p, QRectF(6, 2, 12, 8));
            DrawIconBlock(p, QRectF(2, 9, 20, 9), QColor(0xa0, 0xa0, 0xa0));
            Page(p, QRectF(6, 15, 12, 7));
            return true;
        case kCmdFilePrintPreview:  // Preview: a page under a magnifier
            Page(p, QRectF(3, 2, 14, 19));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kBlue, 2));
            p.drawEllipse(QRectF(10, 9, 8, 8));
            p.drawLine(QPointF(17, 16), QPointF(22, 21));
            return true;
        case kCmdCalculate: {  // Calculate: the member with its moment curve
            DrawIconBeam(p, 3);
            QPainterPath curve;
            curve.moveTo(4, 14);
            curve.quadTo(12, 26, 20, 14);
            p.setPen(QPen(kBlue, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(curve);
            return true;
        }
        case kCmdHelp:  // Help
            Question(p, false);
            return true;
        case kCmdContextHelp:  // Context help: a pointer with a question mark
            Question(p, true);
            return true;
        case kCmdAppAbout:  // About: an "i" in a circle
            p.setBrush(kBlue);
            p.drawEllipse(QRectF(2, 2, 20, 20));
            p.setPen(QPen(Qt::white, 3));
            p.drawPoint(QPointF(12, 7));
            p.drawLine(QPointF(12, 11), QPointF(12, 18));
            return true;
        default:
            return false;
    }
}

}  // namespace

QIcon DrawnCommandIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kCommandIconSize, kCommandIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.2));
    draw(p);
    p.end();
    return QIcon(pixmap);
}

void DrawIconBlock(QPainter& p, const QRectF& r, const QColor& fill) {
    p.setBrush(fill);
    p.drawRect(r);
}

void DrawIconBeam(QPainter& p, double y) {
    DrawIconBlock(p, QRectF(2, y, 20, 4), QColor(0xe0, 0xb8, 0x70));
    p.setBrush(QColor(0xa0, 0xa0, 0xa0));
    p.drawPolygon(QPolygonF({QPointF(4, y + 4), QPointF(1, y + 9), QPointF(7, y + 9)}));
    p.drawPolygon(QPolygonF({QPointF(20, y + 4), QPointF(17, y + 9), QPointF(23, y + 9)}));
}

QIcon ShellCommandIcon(unsigned id) {
    bool drawn = false;
    QIcon icon = DrawnCommandIcon([&](QPainter& p) { drawn = Draw(p, id); });
    return drawn ? icon : QIcon();
}
