// The frame every program icon is drawn in: a transparent square picture on a 64-unit grid,
// scaled to the asked size and smoothed, the set of sizes the desktop asks for, and the main of
// the build tool that writes the picture for the desktop entry. Each program draws its own
// picture into it. Header only: the icon tools link the toolkit's drawing alone.
#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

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

// The main of a program's icon tool, `tool <file.png> <size>`: writes the picture `image` makes at
// that size as a PNG file. 0 when written, 2 for a bad command line, 1 when the file could not be
// written.
template <class Image>
int WriteProgramIconMain(int argc, char** argv, const char* tool, Image image) {
    if (argc != 3) {
        std::fprintf(stderr, "Bruk: %s <fil.png> <størrelse>\n", tool);
        return 2;
    }
    // Drawing needs no screen: the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = std::atoi(argv[2]);
    if (size <= 0 || !image(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: kan ikke skrive %s\n", tool, argv[1]);
        return 1;
    }
    return 0;
}
