// The frame every program icon is drawn in: a transparent square picture on a 64-unit grid,
// scaled to the asked size and smoothed, and the set of sizes the desktop asks for. Each program
// draws its own picture into it. Header only: the icon tools link the toolkit's drawing alone.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

// The grid the pictures are drawn on, in units.
inline constexpr double kProgramIconGrid = 64.0;

// The picture `draw` makes on the grid, at `size` × `size` pixels, transparent around it.
template <class Draw>
QImage DrawProgramIconImage(int size, Draw draw) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kProgramIconGrid, size / kProgramIconGrid);
    draw(p);
    p.end();
    return image;
}

// The icon with the picture `image` makes at each size title bars, task bars and launchers ask for.
template <class Image>
QIcon ProgramIconSizes(Image image) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(image(size)));
    return icon;
}
