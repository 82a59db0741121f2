/*
 * Paints the cursors and icons of the beam editor's tools in code, without image files. A cursor
 * or command id is first turned into a symbol number, and DrawSymbol paints that symbol from a few
 * shared shapes, so a tool's cursor and its icon show the same picture. Coordinates go through a
 * Box, which lets one set of numbers serve both sizes. Cursors are kept once made, while an icon
 * is painted anew on each call.
 */
#include "beam/ui/qt/BeamEditorIcons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

#include "framework/ui/VxCommandIds.h"

namespace {

constexpr int kCursorSize = 32;
// Equal to the 24-unit grid, which is why BeamToolIcon draws at scale 1.0; another size needs
// another scale there.
constexpr int kIconSize = 24;

const QColor kSupportColour(0x20, 0x20, 0x20);
const QColor kBeamColour(0x8a, 0x5a, 0x2b);
const QColor kLoadColour(0xc0, 0x20, 0x20);

// The pictures are drawn on a 24 x 24 grid; `s` scales them into their box at `origin`.
struct Box {
    QPointF origin;
    double s;
    // Only positions and sizes are scaled. Pen widths stay in pixels, so a line is as thick in a
    // cursor as in an icon.
    QPointF P(double x, double y) const { return origin + QPointF(x * s, y * s); }
    QRectF R(double x, double y, double w, double h) const {
        return QRectF(P(x, y), QSizeF(w * s, h * s));
    }
};

// `y` is the bar's top edge and the bar is 3 units thick, so a support under it starts at y + 3: a
// bar at 9 has its triangle at 12.
void Bar(QPainter& p, const Box& b, double left, double right, double y) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kBeamColour);
    p.drawRect(b.R(left, y, right - left, 3));
}

// (x, y) is the tip, which touches the bar; the base lies 6 units lower and is 8 wide.
void Triangle(QPainter& p, const Box& b, double x, double y) {
    QPainterPath path;
    path.moveTo(b.P(x, y));
    path.lineTo(b.P(x - 4, y + 6));
    path.lineTo(b.P(x + 4, y + 6));
    path.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kSupportColour);
    p.drawPath(path);
}

void Wall(QPainter& p, const Box& b, double x, double top, double bottom) {
    p.setPen(QPen(kSupportColour, 2));
    p.drawLine(b.P(x, top), b.P(x, bottom));
    p.setPen(QPen(kSupportColour, 1));
    // The hatching falls to the left, away from the bar. From 3 to 19 the strokes start at 4, 7,
    // 10, 13 and 16, and the last ends level with the wall at 19.
    for (double y = top + 1; y < bottom; y += 3) p.drawLine(b.P(x, y), b.P(x - 3, y + 3));
}

void Column(QPainter& p, const Box& b, double x, double top, double height) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xb0, 0xb0, 0xb0));
    p.drawRect(b.R(x - 2.5, top, 5, height));
}

// The tip is at `bottom`. The shaft stops 1 unit short of it so that its thick end does not blunt
// the point. The painter is left without a pen, so a caller that draws lines afterwards must set
// one again.
void Arrow(QPainter& p, const Box& b, double x, double top, double bottom) {
    p.setPen(QPen(kLoadColour, 1.5));
    p.drawLine(b.P(x, top), b.P(x, bottom - 1));
    QPainterPath head;
    head.moveTo(b.P(x, bottom));
    head.lineTo(b.P(x - 2.5, bottom - 4));
    head.lineTo(b.P(x + 2.5, bottom - 4));
    head.closeSubpath();
    p.setBrush(kLoadColour);
    p.setPen(Qt::NoPen);
    p.drawPath(head);
}

// The symbol of a support type, a load type, the section or the select tool in the box.
void DrawSymbol(QPainter& p, const Box& b, int what) {
    // Numbers 0 to 6 are the support types as CBeamDrawTool uses them; 10 and up exist only in
    // this file and must agree with the two lookup functions below. An unknown number paints
    // nothing.
    switch (what) {
        case 0:  // cantilever end: the bar ends free at the right
            Bar(p, b, 1, 20, 9);
            Triangle(p, b, 5, 12);
            p.setPen(QPen(kSupportColour, 1, Qt::DashLine));
            p.drawLine(b.P(21, 6), b.P(21, 16));
            break;
        case 1:  // free support
            Bar(p, b, 2, 22, 7);
            Triangle(p, b, 12, 10);
            p.setPen(QPen(kSupportColour, 1));
            p.drawLine(b.P(6, 17), b.P(18, 17));
            break;
        case 6:  // fixed support: a hatched wall
            Bar(p, b, 8, 22, 9);
            Wall(p, b, 8, 3, 19);
            break;
        case 3:  // column or wall below
            Bar(p, b, 2, 22, 5);
            Column(p, b, 12, 8, 13);
            break;
        case 4:  // column or wall above
            Bar(p, b, 2, 22, 15);
            Column(p, b, 12, 2, 13);
            break;
        case 5:  // column or wall below and above
            Bar(p, b, 2, 22, 10);
            Column(p, b, 12, 1, 9);
            Column(p, b, 12, 13, 9);
            break;
        case 10:  // point load
            Bar(p, b, 2, 22, 17);
            Arrow(p, b, 12, 2, 16);
            break;
        case 11: {  // moment: a curved arrow around a point of the bar
            Bar(p, b, 2, 22, 15);
            p.setPen(QPen(kLoadColour, 1.5));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock: this runs from 30 to 270 degrees about (12, 10) with radius 7. The arc
            // begins near (18, 6.5), where the head below is placed.
            p.drawArc(b.R(5, 3, 14, 14), 30 * 16, 240 * 16);
            QPainterPath head;
            head.moveTo(b.P(18.5, 7));
            head.lineTo(b.P(14.5, 4.5));
            head.lineTo(b.P(19.5, 2.5));
            head.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(kLoadColour);
            p.drawPath(head);
            break;
        }
        case 12:  // uniform load: equal arrows under a line
            Bar(p, b, 2, 22, 18);
            p.setPen(QPen(kLoadColour, 1.5));
            p.drawLine(b.P(3, 5), b.P(21, 5));
            for (double x : {4.0, 9.0, 14.0, 19.0}) Arrow(p, b, x, 5, 17);
            break;
        case 13: {  // trapezoidal load: arrows growing to the right
            Bar(p, b, 2, 22, 18);
            p.setPen(QPen(kLoadColour, 1.5));
            p.drawLine(b.P(3, 11), b.P(21, 3));
            // The arrow tails follow the sloping line, which falls 8 units over 18: at x = 9 it
            // stands at 11 - 6 * 8 / 18 = 8.3. Moving the line means working these out again.
            const double tops[] = {10.5, 8.3, 6.1, 3.9};
            const double xs[] = {4.0, 9.0, 14.0, 19.0};
            for (int i = 0; i < 4; ++i) Arrow(p, b, xs[i], tops[i], 17);
            break;
        }
        case 14: {  // standard section: a span with a small I-section over it
            Bar(p, b, 2, 22, 17);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(0x3a, 0x6e, 0xb5));
            p.drawRect(b.R(7, 2, 10, 2.5));
            // The web is 2.5 wide from 10.75, so it is centred on x = 12 like the flanges, and it
            // fills the 6 units between them.
            p.drawRect(b.R(10.75, 4.5, 2.5, 6));
            p.drawRect(b.R(7, 10.5, 10, 2.5));
            break;
        }
        case 15: {  // select: an arrow over a span with its handles
            Bar(p, b, 2, 22, 16);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            for (double x : {1.0, 20.0}) p.drawRect(b.R(x, 15, 3, 5));
            QPainterPath arrow;
            arrow.moveTo(b.P(7, 1));
            arrow.lineTo(b.P(7, 14));
            arrow.lineTo(b.P(10, 11));
            arrow.lineTo(b.P(12.5, 16));
            arrow.lineTo(b.P(14, 15.2));
            arrow.lineTo(b.P(11.6, 10.4));
            arrow.lineTo(b.P(15.5, 10.4));
            arrow.closeSubpath();
            p.setBrush(Qt::black);
            // The thin white edge keeps the black arrow apart from the dark outline of the bar it
            // overlaps.
            p.setPen(QPen(Qt::white, 0.8));
            p.drawPath(arrow);
            break;
        }
        default:
            break;
    }
}

// The symbol number of a cursor or command id; -1 when none.
int SymbolOfCursor(int id) {
    // The reverse of SupportCursor in BeamDrawTool.cpp for 150 to 155, so the two must change
    // together: type 6 gives 152 there, and 152 gives 6 here.
    switch (id) {
        case 150:
            return 0;
        case 151:
            return 1;
        case 152:
            return 6;
        case 153:
            return 3;
        case 154:
            return 4;
        case 155:
            return 5;
        case 161:
            return 10;
        case 162:
            return 11;
        case 163:
            return 12;
        case 164:
            return 13;
        case 165:
            return 14;
        default:
            return -1;
    }
}

int SymbolOfCommand(unsigned id) {
    switch (id) {
        case kCmdToolSelect:
            return 15;
        case kCmdToolSection:
            return 14;
        case kCmdToolPointLoad:
            return 10;
        case kCmdToolMomentLoad:
            return 11;
        case kCmdToolUniformLoad:
            return 12;
        case kCmdToolTrapezoidLoad:
            return 13;
        default:
            // The support commands are mapped by their distance from the first, so their ids must
            // be consecutive and in the order of the cursor ids: the command 3 after the first
            // gives 153, hence symbol 3.
            return id >= kCmdToolCantilever && id <= kCmdToolColumnBelowAndAbove
                       ? SymbolOfCursor(static_cast<int>(id - kCmdToolCantilever) + 150)
                       : -1;
    }
}

// An outlined arrow with its tip at the hot spot (0, 0) and the symbol at its lower right.
QCursor MakeCursor(int symbol) {
    QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is converted.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath arrow;
        arrow.moveTo(0.5, 0.5);
        arrow.lineTo(0.5, 13);
        arrow.lineTo(3.5, 10);
        arrow.lineTo(6, 15);
        arrow.lineTo(7.5, 14.3);
        arrow.lineTo(5.2, 9.5);
        arrow.lineTo(9.5, 9.5);
        arrow.closeSubpath();
        // The wide white stroke goes first and the black arrow over it, leaving a light rim that
        // shows on dark ground.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrow);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::black);
        p.drawPath(arrow);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(10, 12, 21, 19), 2, 2);
        // 24 units shrink to 21 pixels from (10, 12). A symbol reaching down to 22 ends at 12 + 22
        // * 0.875 = 31.25, just inside the 32 pixels; anything below about 22.8 would be cut off.
        DrawSymbol(p, Box{QPointF(10, 12), 21.0 / 24.0}, symbol);
    }
    return QCursor(QPixmap::fromImage(image), 0, 0);
}

}  // namespace

QCursor BeamToolCursor(int id) {
    // Filled on demand, since a pixmap can only be made once the Qt application exists. Ids
    // without a symbol get the plain arrow and are not stored.
    static std::map<int, QCursor> made;
    const int symbol = SymbolOfCursor(id);
    if (symbol < 0) return QCursor(Qt::ArrowCursor);
    auto found = made.find(id);
    if (found == made.end()) found = made.emplace(id, MakeCursor(symbol)).first;
    return found->second;
}

QIcon BeamToolIcon(unsigned commandId) {
    const int symbol = SymbolOfCommand(commandId);
    if (symbol < 0) return QIcon();
    QPixmap pixmap(kIconSize, kIconSize);
    // A new pixmap holds undefined pixels, so it is cleared before the symbol is painted.
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        DrawSymbol(p, Box{QPointF(0, 0), 1.0}, symbol);
    }
    return QIcon(pixmap);
}
