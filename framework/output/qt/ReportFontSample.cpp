/*
 * Paints onto a pixmap of its own, so no widget is needed.
 */
#include "framework/output/qt/ReportFontSample.h"

#include <QPainter>

#include "platform/qt/dc_qt.h"

QPixmap DrawReportFontSample(const VxReportFont& font, QSize size) {
    // An empty size becomes 1 by 1, because QPainter cannot paint on a null pixmap.
    QPixmap sample(size.expandedTo(QSize(1, 1)));
    sample.fill(Qt::white);
    QPainter painter(&sample);
    painter.setFont(QFontFromLogFont(font.font));
    // Red is the lowest byte: 0x0000FF gives pure red.
    const auto bgr = static_cast<unsigned long>(font.colour);
    painter.setPen(QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                          static_cast<int>((bgr >> 16) & 0xFF)));
    painter.drawText(sample.rect(), Qt::AlignCenter | Qt::TextSingleLine, "AaBbCc123");
    return sample;
}
