#include "beam/ui/qt/BeamTreeImages.h"

#include <QPainter>
#include <QPainterPath>

#include "framework/ui/qt/draw/TreeGroupPictures.h"
#include "framework/ui/qt/tree/TreeImageStrip.h"

namespace {

const QColor kWood(0xe0, 0xb8, 0x70);
const QColor kGrain(0x50, 0x38, 0x18);
const QColor kLoad(0x80, 0x00, 0x80);
const QColor kResult(0x30, 0x70, 0xb0);

// The kinds of the beam's groups in the order of the strip: kind k has the images 3k (done),
// 3k + 1 (normal) and 3k + 2 (selected), so the model's items name 1 and 2, the materials' 10
// and 11, the load cases' 28 and 29, a timber section of type t the image 3t - 37.
enum class Kind {
    Model,          // 0-2
    Folder,         // 3-5: geometry, loads, results
    Unused,         // 6-8
    Material,       // 9-11
    Supports,       // 12-14: the main geometry
    Sections,       // 15-17
    Section,        // 18-20: one section
    Columns,        // 21-23
    Column,         // 24-26
    LoadCases,      // 27-29
    LoadCase,       // 30-32
    Combinations,   // 33-35
    Combination,    // 36-38
    SectionForces,  // 39-41
    Deflection,     // 42-44
    SupportForces,  // 45-47
    Sawn,           // 48-50: timber sections by type
    Glulam,         // 51-53
    Veneer,         // 54-56
    Count,
};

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
        case Kind::Folder:
            p.setPen(QPen(QColor(0x80, 0x60, 0x10), 1));
            p.setBrush(QColor(0xf0, 0xd0, 0x60));
            p.drawRect(QRectF(1.5, 4.5, 13, 9));
            p.drawRect(QRectF(1.5, 2.5, 5, 2));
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
        case Kind::Sections:
        case Kind::Section:
        case Kind::Sawn:
        case Kind::Glulam:
        case Kind::Veneer:  // a rectangle standing on end
            p.setPen(outline);
            p.setBrush(kWood);
            p.drawRect(QRectF(5.5, 1.5, 5, 13));
            // Glulam shows its laminations across, veneer its plies along the height.
            if (kind == Kind::Glulam) {
                for (double y = 4.5; y < 14; y += 3) p.drawLine(QPointF(6, y), QPointF(10, y));
            } else if (kind == Kind::Veneer) {
                p.drawLine(QPointF(8, 2), QPointF(8, 14));
            }
            break;
        case Kind::Columns:
        case Kind::Column:  // a post on a foot
            p.setPen(outline);
            p.setBrush(kWood.darker(115));
            p.drawRect(QRectF(6.5, 1.5, 3, 11));
            p.drawRect(QRectF(3.5, 12.5, 9, 2));
            break;
        case Kind::LoadCases:
        case Kind::LoadCase:  // loads onto a line
            p.setPen(QPen(kLoad, 1.5));
            DrawArrowDown(p, 4, 2, 12);
            DrawArrowDown(p, 8, 2, 12);
            DrawArrowDown(p, 12, 2, 12);
            p.drawLine(QPointF(1, 14), QPointF(15, 14));
            break;
        case Kind::Combinations:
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
        case Kind::Unused:
        case Kind::Count:
            p.setPen(outline);
            p.setBrush(QColor(0xc8, 0xc8, 0xc8));
            p.drawRect(QRectF(2.5, 2.5, 11, 11));
            break;
    }
}

}  // namespace

std::vector<QPixmap> BeamTreeImages() {
    std::vector<QPixmap> kinds;
    for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
        QPixmap pixmap(kBeamTreeImageSize, kBeamTreeImageSize);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        DrawKind(p, static_cast<Kind>(k));
        kinds.push_back(pixmap);
    }
    return MakeTreeImageStrip(kinds);
}
