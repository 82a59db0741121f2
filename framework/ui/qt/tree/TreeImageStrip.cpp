#include "framework/ui/qt/tree/TreeImageStrip.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The normal picture with a green tick in its lower right quarter.
QPixmap DonePicture(const QPixmap& normal) {
    QPixmap done = normal.copy();
    QPainter p(&done);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = done.width(), h = done.height();
    QPainterPath tick;
    tick.moveTo(w * 0.55, h * 0.75);
    tick.lineTo(w * 0.7, h * 0.9);
    tick.lineTo(w * 0.95, h * 0.55);
    p.setPen(QPen(QColor(0, 150, 0), std::max(1.5, w / 8), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tick);
    return done;
}

// The normal picture under a veil of the highlight colour, where it is not transparent.
QPixmap SelectedPicture(const QPixmap& normal) {
    QPixmap selected = normal.copy();
    QPainter p(&selected);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(selected.rect(), QColor(0, 90, 200, 110));
    return selected;
}

}  // namespace

std::vector<QPixmap> MakeTreeImageStrip(const std::vector<QPixmap>& kinds) {
    std::vector<QPixmap> strip;
    strip.reserve(kinds.size() * 3);
    for (const QPixmap& normal : kinds) {
        strip.push_back(DonePicture(normal));
        strip.push_back(normal);
        strip.push_back(SelectedPicture(normal));
    }
    return strip;
}
