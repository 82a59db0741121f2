#include "beam/ui/qt/BeamTreeImages.h"

#include <QPainter>
#include <QPainterPath>

#include "framework/ui/draw/TreeGroupPictures.h"

namespace {

const QColor kWood(0xe0, 0xb8, 0x70);
const QColor kGrain(0x50, 0x38, 0x18);
const QColor kLoad(0x80, 0x00, 0x80);
const QColor kResult(0x30, 0x70, 0xb0);

// What an image index of the tree shows: the beam's groups take their pictures in pairs or
// threes (normal, selected, done); an index no group uses shows a plain square.
enum class Kind {
    Model,
    FolderClosed,
    FolderOpen,
    Material,
    Supports,
    Section,
    Column,
    LoadCase,
    Combination,
    SectionForces,
    Deflection,
    SupportForces,
    Plain,
};

Kind KindOfImage(int index) {
    if (index <= 3) return Kind::Model;
    if (index == 4 || index == 6 || index == 8) return Kind::FolderClosed;
    if (index <= 9) return Kind::FolderOpen;
    if (index <= 12) return Kind::Material;
    if (index <= 15) return Kind::Supports;
    if (index <= 21) return Kind::Section;
    if (index <= 27) return Kind::Column;
    if (index <= 33) return Kind::LoadCase;
    if (index <= 39) return Kind::Combination;
    if (index <= 42) return Kind::SectionForces;
    if (index <= 45) return Kind::Deflection;
    if (index <= 48) return Kind::SupportForces;
    return Kind::Plain;
}

void DrawArrowDown(QPainter& p, double x, double top, double bottom) {
    p.drawLine(QPointF(x, top), QPointF(x, bottom - 3));
    QPainterPath head;
    head.moveTo(x, bottom);
    head.lineTo(x - 2.5, bottom - 4);
    head.lineTo(x + 2.5, bottom - 4);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

void DrawKind(QPainter& p, Kind kind) {
    const QPen outline(kGrain, 1);
    switch (kind) {
        case Kind::Model:  // a beam on two supports
            p.setPen(outline);
            p.setBrush(kWood);
            p.drawRect(QRectF(1.5, 5.5, 13, 4));
            p.setBrush(QColor(0xa0, 0xa0, 0xa0));
            p.drawPolygon(QPolygonF({QPointF(3, 10), QPointF(1, 14), QPointF(5, 14)}));
            p.drawPolygon(QPolygonF({QPointF(13, 10), QPointF(11, 14), QPointF(15, 14)}));
            break;
        case Kind::FolderClosed:
        case Kind::FolderOpen:
            p.setPen(QPen(QColor(0x80, 0x60, 0x10), 1));
            p.setBrush(QColor(0xf0, 0xd0, 0x60));
            p.drawRect(QRectF(1.5, 4.5, 13, 9));
            p.drawRect(QRectF(1.5, 2.5, 5, 2));
            if (kind == Kind::FolderOpen) {
                p.setBrush(QColor(0xf8, 0xe4, 0x90));
                p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5),
                                         QPointF(1.5, 13.5)}));
            }
            break;
        case Kind::Material:
            DrawWoodBlock(p);
            break;
        case Kind::Supports:  // a support under a line
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(1, 5), QPointF(15, 5));
            p.setPen(outline);
            p.setBrush(QColor(0xa0, 0xa0, 0xa0));
            p.drawPolygon(QPolygonF({QPointF(8, 6), QPointF(4, 13), QPointF(12, 13)}));
            break;
        case Kind::Section:  // a rectangle standing on end
            p.setPen(outline);
            p.setBrush(kWood);
            p.drawRect(QRectF(5.5, 1.5, 5, 13));
            break;
        case Kind::Column:  // a post on a foot
            p.setPen(outline);
            p.setBrush(kWood.darker(115));
            p.drawRect(QRectF(6.5, 1.5, 3, 11));
            p.drawRect(QRectF(3.5, 12.5, 9, 2));
            break;
        case Kind::LoadCase:  // loads onto a line
            p.setPen(QPen(kLoad, 1.5));
            DrawArrowDown(p, 4, 2, 12);
            DrawArrowDown(p, 8, 2, 12);
            DrawArrowDown(p, 12, 2, 12);
            p.drawLine(QPointF(1, 14), QPointF(15, 14));
            break;
        case Kind::Combination:  // a sum of loads
            p.setPen(QPen(kLoad, 1.8));
            p.drawPolyline(QPolygonF(
                {QPointF(12, 2), QPointF(4, 2), QPointF(8.5, 8), QPointF(4, 14), QPointF(12, 14)}));
            break;
        case Kind::SectionForces: {  // a moment curve
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(1, 6), QPointF(15, 6));
            QPainterPath curve;
            curve.moveTo(1, 6);
            curve.quadTo(8, 20, 15, 6);
            p.setPen(QPen(kResult, 1.5));
            p.drawPath(curve);
            break;
        }
        case Kind::Deflection: {  // a sagging beam
            QPainterPath line;
            line.moveTo(1, 5);
            line.quadTo(8, 15, 15, 5);
            p.setPen(QPen(kResult, 1.5));
            p.drawPath(line);
            p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p.drawLine(QPointF(1, 5), QPointF(15, 5));
            break;
        }
        case Kind::SupportForces:  // a reaction up into a support
            p.setPen(outline);
            p.setBrush(QColor(0xa0, 0xa0, 0xa0));
            p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(4, 8), QPointF(12, 8)}));
            p.setPen(QPen(kResult, 1.5));
            p.drawLine(QPointF(8, 15), QPointF(8, 10));
            p.drawLine(QPointF(8, 10), QPointF(6, 12));
            p.drawLine(QPointF(8, 10), QPointF(10, 12));
            break;
        case Kind::Plain:
            p.setPen(outline);
            p.setBrush(QColor(0xc8, 0xc8, 0xc8));
            p.drawRect(QRectF(2.5, 2.5, 11, 11));
            break;
    }
}

}  // namespace

QPixmap BeamTreeImage(int index) {
    QPixmap pixmap(kBeamTreeImageSize, kBeamTreeImageSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawKind(p, KindOfImage(index));
    return pixmap;
}

std::vector<QPixmap> BeamTreeImages() {
    std::vector<QPixmap> images;
    images.reserve(kBeamTreeImageCount);
    for (int i = 0; i < kBeamTreeImageCount; ++i) images.push_back(BeamTreeImage(i));
    return images;
}
