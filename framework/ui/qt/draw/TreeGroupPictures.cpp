/*
 * Paints two small pictures at fixed coordinates, leaving the painter's pen and brush changed.
 */
#include "framework/ui/qt/draw/TreeGroupPictures.h"

#include <QPainter>

void DrawWoodBlock(QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x38, 0x18), 1));
    p.setBrush(QColor(0xe0, 0xb8, 0x70));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    p.drawLine(QPointF(4, 6), QPointF(12, 6));
    p.drawLine(QPointF(4, 10), QPointF(12, 10));
}

void DrawUtilisationBars(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x70, 0xb0));
    // The bars stand on one base line: 8 + 6, 4 + 10 and 2 + 12 all give 14.
    p.drawRect(QRectF(2, 8, 3, 6));
    p.drawRect(QRectF(6.5, 4, 3, 10));
    p.setBrush(QColor(0xd0, 0x40, 0x40));
    p.drawRect(QRectF(11, 2, 3, 12));
}
