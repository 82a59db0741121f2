// Drawings painted with Qt: symbol sizes measured in millimetres on images of two resolutions,
// world points on the predicted pixels, and one sketch drawn on a widget, an image and a PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "framework/output/ClientDCDrawing.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/tests/image_test_qt.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A drawing whose world is millimetres on the whole image.
std::unique_ptr<CClientDCDrawing> MillimetreDrawing(QImage& image, int widthMm, int heightMm) {
    auto d = std::make_unique<CClientDCDrawing>(std::make_unique<CQtDC>(image));
    d->BeginFigure(0, 0, 0, 0, 0.0f, 0.0f, float(widthMm), float(heightMm), 0);
    return d;
}

TEST(DrawingRenderTest, ArrowHeadsAndDimensionMarksMeasureTheSameOnPaper) {
    for (double pxPerMm : {10.0, 4.0}) {
        QImage image = WhiteImage(int(120 * pxPerMm), int(60 * pxPerMm), pxPerMm);
        int markColumn = 0, markRow = 0;
        {
            auto d = MillimetreDrawing(image, 120, 60);
            d->SetArrowSize(50);          // 5 mm
            d->SetDimensionMarkSize(40);  // 4 mm
            d->DrawArrow(10, 40, 60, 40, VXARROW_CLOSED | VXARROW_FILLED | VXARROW_NO_SHAFT);
            d->DrawDimension(10, 15, 100, 15, 90, nullptr, 0);
            markColumn = d->ToDeviceX(100);
            markRow = d->ToDeviceY(15);
        }
        const double mm = pxPerMm;
        // The head: 5 mm long and 5 mm wide at its base.
        const QRect head = InkBounds(image.copy(0, 0, image.width(), int(30 * mm)));
        EXPECT_NEAR(head.width(), 5 * mm, 2.0) << pxPerMm;
        EXPECT_NEAR(head.height(), 5 * mm, 2.0) << pxPerMm;
        EXPECT_NEAR(head.right(), 60 * mm, 1.0) << pxPerMm;
        // The end mark across the dimension line: 4 mm.
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (PixelAt(image, markColumn, y) != kWhite) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        EXPECT_NEAR(bottom - top + 1, 4 * mm, 2.0) << pxPerMm;
        EXPECT_NEAR((top + bottom) / 2.0, markRow, 1.0) << pxPerMm;
        SaveIfFailed(image, "render_sizes_" + std::to_string(int(pxPerMm)));
    }
}

TEST(DrawingRenderTest, WorldRectangleLandsOnThePredictedPixels) {
    QImage image = WhiteImage(200, 100, 10.0);
    {
        CClientDCDrawing d(std::make_unique<CQtDC>(image));  // a world unit per pixel, y up
        d.SelectSolidBrush(kRed, true);
        d.Rectangle(10, 30, 20, 10);  // left, top, right, bottom
        d.RestoreBrush();
        EXPECT_EQ(d.ToWorldX(d.ToDeviceX(15)), 15);
        EXPECT_EQ(d.ToWorldY(d.ToDeviceY(20)), 20);
    }
    // Device: x 10..20, y 99 - 30 = 69 .. 99 - 10 = 89, outline on the edges.
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    const Probe probes[] = {
        {10, 69, kBlack}, {20, 69, kBlack}, {10, 89, kBlack}, {20, 89, kBlack},
        {15, 80, kRed},   {11, 70, kRed},   {19, 88, kRed},   {21, 80, kWhite},
        {9, 80, kWhite},  {15, 68, kWhite}, {15, 90, kWhite},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(PixelAt(image, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
    SaveIfFailed(image, "render_rectangle");
}

// One sketch of every kind of symbol, drawn once for every target.
void DrawSketch(CVxDrawing& d) {
    d.BeginFigure(1000, 600, 50, 50, 0.0f, 0.0f, 200.0f, 120.0f, 0);
    d.SelectPen(PS_SOLID, 2, RGB(0, 0, 128), true);
    d.SelectHatchBrush(HS_BDIAGONAL, RGB(160, 82, 45), true);
    d.Rectangle(20, 80, 180, 60);  // a timber beam, 160 x 20
    d.RestoreBrush();
    d.RestorePen();
    d.DrawDimension(20, 45, 180, 45, 4800.0f, "%.0f", VXDIM_TEXT);
    d.DrawLabelledArrow(100, 115, 100, 82, "q = 2.5 kN/m", VXARROW_CLOSED | VXARROW_FILLED);
    d.DrawScale(20, 20, 180, 20, 0.0f, 4.8f, "%.1f",
                VXSCALE_MAJOR_TICKS | VXSCALE_MINOR_TICKS | VXSCALE_MAJOR_LABELS);
    d.DrawNumberedCircle(20, 70, RGB(255, 255, 0), RGB(0, 0, 0), 40, 1,
                         VXCIRCLE_NUMBER | VXCIRCLE_FILLED | VXCIRCLE_DEFAULT_FONT);
    d.DrawFillet(180, 60, 8, 3, true);
    d.DrawBoxSymbol(185, 100, 195, 115);
    d.SetTextAlign(TA_LEFT | TA_BOTTOM, true);
    d.TextOutRelative(5, 5, "Bjelke B1");
    d.RestoreTextAlign();
    d.EndFigure();
}

class CSketchWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        CClientDCDrawing d(CreateWidgetDC(*this, painter));
        DrawSketch(d);
    }
};

TEST(DrawingRenderTest, OneSketchOnAWidgetAnImageAndAPdf) {
    // The widget, painted in its paint event on the offscreen platform.
    CSketchWidget widget;
    widget.resize(600, 400);
    const QImage onWidget = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onWidget.size(), QSize(600, 400));

    // The image, with the widget's device capabilities so that both come out alike.
    QImage onImage = WhiteImage(600, 400, widget.logicalDpiX() / 25.4);
    {
        CClientDCDrawing d(std::make_unique<CQtDC>(onImage, CapsOfWidget(widget)));
        DrawSketch(d);
    }
    const int ink = 600 * 400 - CountPixels(onImage, kWhite);
    EXPECT_GT(ink, 5000);
    EXPECT_EQ(InkBounds(onWidget), InkBounds(onImage));
    int differing = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x)
            differing += PixelAt(onWidget, x, y) != PixelAt(onImage, x, y);
    }
    EXPECT_LT(differing, ink / 100);
    SaveIfFailed(onWidget, "render_sketch_widget");
    SaveIfFailed(onImage, "render_sketch_image");

    // The PDF, a figure of 100 x 60 mm on an A4 page.
    QTemporaryDir dir;
    const QString path = dir.filePath("sketch.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter(&pdf);
        CClientDCDrawing d;
        d.AttachDC(CreatePagedDC(pdf, painter).release(), true);
        d.SetAreaOrigin(100, 100, true);
        d.SetAreaSize(1000, 600, true);
        DrawSketch(d);
        EXPECT_NEAR(d.GetAreaWidth(), 100 * 600 / 25.4, 3.0);  // 100 mm at 600 dpi
        d.DetachDC();
        painter.end();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(page), 1);
    EXPECT_GT(bytes.size(), 1000);
}

}  // namespace
