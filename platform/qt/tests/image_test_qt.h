// Helpers of the tests that draw on images: white images of a known resolution, colours of
// pixels, the extent of what was drawn, and the image kept as name.out.png when a test failed.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <string>

#include "platform/gdi.h"

inline QImage WhiteImage(int width, int height, double pxPerMm) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(pxPerMm * 1000.0 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(pxPerMm * 1000.0 + 0.5));
    image.fill(Qt::white);
    return image;
}

inline COLORREF PixelAt(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// The smallest rectangle holding every pixel that is not the background colour.
inline QRect InkBounds(const QImage& image, COLORREF background = RGB(255, 255, 255)) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelAt(image, x, y) != background) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

inline int CountPixels(const QImage& image, COLORREF colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += PixelAt(image, x, y) == colour ? 1 : 0;
    }
    return n;
}

// Keeps the image beside the tests as <name>.out.png when the running test has failed.
inline void SaveIfFailed(const QImage& image, const std::string& name) {
    if (::testing::Test::HasFailure()) image.save(QString::fromStdString(name + ".out.png"));
}
