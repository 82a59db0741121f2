#include "framework/output/qt/DrawCursors.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "framework/output/qt/VxDrawTool.h"

namespace {

constexpr int kSize = 32;

// Strokes the path wide in white, then fills and strokes it in black: an outlined shape.
void DrawOutlined(QPainter& painter, const QPainterPath& path) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(path);
    painter.setBrush(Qt::black);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(path);
}

QImage BlankImage() {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// An arrow with its tip at the hot spot (1, 1) and a dotted frame at its foot.
QCursor MakeToolCursor() {
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        QPainterPath arrow;
        arrow.moveTo(1, 1);
        arrow.lineTo(1, 17);
        arrow.lineTo(5, 13);
        arrow.lineTo(8, 20);
        arrow.lineTo(10, 19);
        arrow.lineTo(7, 12);
        arrow.lineTo(12, 12);
        arrow.closeSubpath();
        DrawOutlined(painter, arrow);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(QRect(16, 20, 13, 9));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(QRect(16, 20, 13, 9));
    }
    return QCursor(QPixmap::fromImage(image), 1, 1);
}

// Four arrow heads around a cross, symmetric about the hot spot (15, 15).
QCursor MakeMoveCursor() {
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        constexpr int c = 15, reach = 13, head = 4, shaft = 1;
        QPainterPath cross;
        // Each arm: a shaft from the centre and a head at its end, turned four times.
        for (int turn = 0; turn < 4; ++turn) {
            QPainterPath arm;
            arm.moveTo(-shaft, 0);
            arm.lineTo(-shaft, -(reach - head));
            arm.lineTo(-head, -(reach - head));
            arm.lineTo(0, -reach);
            arm.lineTo(head, -(reach - head));
            arm.lineTo(shaft, -(reach - head));
            arm.lineTo(shaft, 0);
            arm.closeSubpath();
            QTransform turnAbout;
            turnAbout.translate(c, c);
            turnAbout.rotate(90.0 * turn);
            cross = cross.united(turnAbout.map(arm));
        }
        DrawOutlined(painter, cross);
    }
    return QCursor(QPixmap::fromImage(image), 15, 15);
}

}  // namespace

QCursor VxDrawCursor(int id) {
    switch (id) {
        // Made once and kept to the end of the process, past the application object.
        case VXCURSOR_TOOL: {
            static const QCursor* tool = new QCursor(MakeToolCursor());
            return *tool;
        }
        case VXCURSOR_MOVE: {
            static const QCursor* move = new QCursor(MakeMoveCursor());
            return *move;
        }
        default:
            return QCursor(Qt::ArrowCursor);
    }
}
