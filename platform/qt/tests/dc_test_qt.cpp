// The device context over Qt, on images of known resolution: exclusive edges, last pixels,
// mapping, arcs on their rays, text placement, hatching, mix modes and device capabilities.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <numbers>

#include "platform/qt/dc_qt.h"
#include "platform/qt/tests/image_test_qt.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

TEST(QtDcTest, CapabilitiesOfAnImageComeFromItsResolution) {
    // At 10 pixels per millimetre, 300 by 200 pixels measure 30 by 20 mm, and an inch of 25.4 mm
    // holds 254 pixels.
    QImage image = WhiteImage(300, 200, 10.0);
    CQtDC dc(image);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 300);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 200);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 30);
    EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 20);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 254);
    POINT offset{};
    // An image is no printer, so the escape is answered with 0.
    EXPECT_EQ(dc.Escape(GETPRINTINGOFFSET, &offset), 0);
}

TEST(QtDcTest, CapabilitiesOfAPdfPageAreItsPrintableArea) {
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("caps.pdf"));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    const CDeviceCaps caps = CapsOfPagedDevice(pdf);
    // A4 is 210 by 297 mm; margins of 10 mm on both sides leave 190 by 277.
    EXPECT_EQ(caps.horzSize, 190);
    EXPECT_EQ(caps.vertSize, 277);
    EXPECT_NEAR(caps.horzRes, 190 * 600 / 25.4, 5.0);  // Qt keeps page sizes in points
    EXPECT_EQ(caps.logPixelsX, 600);
    EXPECT_TRUE(caps.printerEscapes);
    EXPECT_FALSE(caps.rasterOps);
    // The offset is the margin in device pixels: 10 mm at 600 dpi is about 236. The physical page
    // below is measured without taking the margins off.
    EXPECT_NEAR(caps.printingOffset.x, 10 * 600 / 25.4, 5.0);
    EXPECT_NEAR(caps.physPageSize.cx, 210 * 600 / 25.4, 5.0);
    EXPECT_NEAR(caps.physPageSize.cy, 297 * 600 / 25.4, 5.0);
}

TEST(QtDcTest, RectangleLeavesOutItsRightAndBottomEdges) {
    QImage image = WhiteImage(40, 30, 10.0);
    {
        // The context lives only in this block, so it is gone before the finished image is probed.
        CQtDC dc(image);
        dc.SelectBrush(MakeSolidBrush(kRed));
        // The default black pen draws the outline on columns 5 and 14 and rows 5 and 11, which
        // leaves 6..13 by 6..10 for the red brush.
        dc.Rectangle(5, 5, 15, 12);
        dc.SelectPen(MakePen(PS_NULL, 0, 0));
        // Without a pen the fill ends one pixel earlier still: columns 20..28 and rows 5..10. That
        // is why (28,10) is probed as red, but (29,5) and (20,11) as white.
        dc.Rectangle(20, 5, 30, 12);
    }
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    const Probe probes[] = {
        {5, 5, kBlack},   {14, 5, kBlack},  {15, 5, kWhite}, {5, 11, kBlack}, {5, 12, kWhite},
        {14, 11, kBlack}, {6, 6, kRed},     {13, 10, kRed},  {20, 5, kRed},   {28, 10, kRed},
        {29, 5, kWhite},  {20, 11, kWhite}, {4, 4, kWhite},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(PixelAt(image, p.x, p.y), p.colour) << "pixel " << p.x << "," << p.y;
    }
    SaveIfFailed(image, "qtdc_rectangle");
}

TEST(QtDcTest, LineToLeavesOutItsLastPixel) {
    QImage image = WhiteImage(30, 30, 10.0);
    {
        CQtDC dc(image);
        dc.MoveTo(2, 20);
        dc.LineTo(10, 20);
        dc.MoveTo(0, 0);
        // The end point is left out on a diagonal as well: the last black pixel is (4,4).
        dc.LineTo(5, 5);
        dc.MoveTo(20, 2);
        dc.LineTo(20, 3);  // one pixel
        dc.MoveTo(25, 2);
        dc.LineTo(25, 2);  // nothing
    }
    for (int x = 2; x < 10; ++x) EXPECT_EQ(PixelAt(image, x, 20), kBlack) << x;
    EXPECT_EQ(PixelAt(image, 10, 20), kWhite);
    EXPECT_EQ(PixelAt(image, 4, 4), kBlack);
    EXPECT_EQ(PixelAt(image, 5, 5), kWhite);
    EXPECT_EQ(PixelAt(image, 20, 2), kBlack);
    EXPECT_EQ(PixelAt(image, 20, 3), kWhite);
    EXPECT_EQ(PixelAt(image, 25, 2), kWhite);
    SaveIfFailed(image, "qtdc_lineto");
}

TEST(QtDcTest, MetricMappingLandsOnThePredictedPixels) {
    QImage image = WhiteImage(200, 200, 5.0);  // 0.1 mm = half a pixel
    {
        CQtDC dc(image);
        dc.SetMapMode(MM_LOMETRIC);
        // The mapping mode makes y grow upwards, so with the origin at row 200 a positive logical
        // y lands inside the image.
        dc.SetViewportOrg(0, 200);  // logical origin at the bottom left, y up
        dc.SelectPen(MakePen(PS_NULL, 0, 0));
        dc.SelectBrush(MakeSolidBrush(kBlue));
        // 10 mm to 20 mm right, 20 mm to 30 mm up: device 50..100, 50..100 from the bottom.
        dc.Rectangle(100, 300, 200, 200);
        // Half a pixel per unit: x is 100 / 2 = 50, and y is 200 - 300 / 2 = 50. The way back must
        // give the same point exactly.
        EXPECT_EQ(dc.LPtoDP(POINT{100, 300}), (POINT{50, 50}));
        EXPECT_EQ(dc.DPtoLP(POINT{50, 50}), (POINT{100, 300}));
    }
    EXPECT_EQ(PixelAt(image, 50, 50), kBlue);
    // The corner (200,200) maps to device (100,100). The exclusive edge takes off one pixel and
    // the null pen another, so 98 is the last one filled.
    EXPECT_EQ(PixelAt(image, 98, 98), kBlue);
    EXPECT_EQ(PixelAt(image, 49, 60), kWhite);
    EXPECT_EQ(PixelAt(image, 60, 49), kWhite);
    EXPECT_EQ(PixelAt(image, 99, 60), kWhite);  // null pen: one pixel less
    SaveIfFailed(image, "qtdc_mapping");
}

// Degrees from 0 up to 360, counter-clockwise from the east. Rows grow downwards, so y is
// subtracted from cy; a point straight below the centre gives -90, which becomes 270.
double AngleOf(double x, double y, double cx, double cy) {
    double a = std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
    return a < 0.0 ? a + 360.0 : a;
}

TEST(QtDcTest, ArcsOnAWideBoxStartAndEndOnTheRadialRays) {
    // The ellipse of the box runs through columns 20..220 and rows 20..120: centre (120, 70),
    // radii 100 and 50. The radial points lie on the rays at 30 and 150 degrees.
    const POINT start{120 + 87, 20};
    const POINT end{120 - 87, 20};
    // The expected angles are computed from the rounded points, not taken as 30 and 150: atan(50 /
    // 87) is about 29.9 degrees.
    const double ray30 = AngleOf(start.x, start.y, 120, 70);
    const double ray150 = AngleOf(end.x, end.y, 120, 70);
    // Both directions get the same two points. Counter-clockwise the arc runs from 30 to 150 over
    // the top, clockwise it takes the rest of the ellipse through the bottom.
    for (int direction : {AD_COUNTERCLOCKWISE, AD_CLOCKWISE}) {
        QImage image = WhiteImage(240, 140, 10.0);
        {
            CQtDC dc(image);
            dc.SetArcDirection(direction);
            // The right and bottom edges are exclusive, so 221 and 121 make 220 and 120 the last
            // column and row.
            dc.Arc(20, 20, 221, 121, start.x, start.y, end.x, end.y);
        }
        double lowest = 360.0, highest = 0.0;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (PixelAt(image, x, y) != kBlack) continue;
                ++count;
                double a = AngleOf(x, y, 120, 70);
                // The clockwise arc crosses 0 degrees. Lifting the angles below 90 by a full turn
                // makes its range contiguous; without this the lowest would be near 0 and the
                // highest near 360, wherever the arc ended.
                if (direction == AD_CLOCKWISE && a < 90.0) a += 360.0;  // 150 .. 390
                lowest = std::min(lowest, a);
                highest = std::max(highest, a);
            }
        }
        EXPECT_GT(count, 100);
        if (direction == AD_COUNTERCLOCKWISE) {
            EXPECT_NEAR(lowest, ray30, 2.0);
            EXPECT_NEAR(highest, ray150, 2.0);
            // The copy holds rows 71..139, all below the centre row 70.
            EXPECT_EQ(CountPixels(image.copy(0, 71, 240, 69), kBlack), 0);  // nothing below
        } else {
            EXPECT_NEAR(lowest, ray150, 2.0);
            EXPECT_NEAR(highest, ray30 + 360.0, 2.0);
            // The top of the ellipse, at 90 degrees, lies in the gap the clockwise arc leaves.
            EXPECT_EQ(PixelAt(image, 120, 20), kWhite);
        }
        SaveIfFailed(image, direction == AD_CLOCKWISE ? "qtdc_arc_cw" : "qtdc_arc_ccw");
    }
}

TEST(QtDcTest, EllipseAndPieKeepInsideTheirBox) {
    QImage image = WhiteImage(60, 40, 10.0);
    {
        CQtDC dc(image);
        dc.SelectBrush(MakeSolidBrush(kRed));
        dc.Ellipse(5, 5, 26, 16);
        // The box covers 30..50 by 5..25 with its centre at (40,15), so (60,15) lies due east of
        // it and (40,0) due north.
        dc.Pie(30, 5, 51, 26, 60, 15, 40, 0);  // east to north: upper right quarter
    }
    // Cutting at column 28 keeps the pie, which starts at column 30, out of the bounds.
    const QRect ellipse = InkBounds(image.copy(0, 0, 28, 40));
    // Columns 5..25 and rows 5..15: the ink has to reach all four sides of the box, not merely
    // stay within them.
    EXPECT_EQ(ellipse, QRect(5, 5, 21, 11));
    EXPECT_EQ(PixelAt(image, 15, 10), kRed);
    EXPECT_EQ(PixelAt(image, 45, 10), kRed);  // inside the quarter
    // Inside the pie's box but in its lower left quarter, where nothing may be painted.
    EXPECT_EQ(PixelAt(image, 35, 20), kWhite);
    SaveIfFailed(image, "qtdc_ellipse_pie");
}

// A negative height asks for the size of the characters without internal leading, a positive one
// for the height of the whole cell. Escapement counts tenths of a degree, so 900 is a quarter
// turn.
LOGFONT Arial(int height, int escapement = 0) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfEscapement = escapement;
    f.lfWeight = FW_NORMAL;
    f.lfFaceName = "Arial";
    return f;
}

struct TextCase {
    const char* name;
    unsigned align;
    int escapement;
};

TEST(QtDcTest, TextStandsOnTheSideOfTheReferencePointItsAlignmentSays) {
    const TextCase cases[] = {
        {"left top", TA_LEFT | TA_TOP, 0},
        {"right bottom", TA_RIGHT | TA_BOTTOM, 0},
        {"centre baseline", TA_CENTER | TA_BASELINE, 0},
        {"left baseline, escapement 900", TA_LEFT | TA_BASELINE, 900},
    };
    for (const TextCase& c : cases) {
        QImage image = WhiteImage(300, 300, 10.0);
        {
            CQtDC dc(image);
            dc.SelectFont(Arial(-40, c.escapement));
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextAlign(c.align);
            // Capital H has a flat top and foot and no descender, so the lowest ink marks the
            // baseline. Four of them are clearly wider than high, which lets the shape of the ink
            // show whether the text was turned.
            dc.TextOut(150, 150, "HHHH");
        }
        const QRect ink = InkBounds(image);
        ASSERT_FALSE(ink.isEmpty()) << c.name;
        // The alignment alone selects the checks, so each case needs its own; TA_LEFT |
        // TA_BASELINE, the turned text, reaches the default branch.
        switch (c.align) {
            case TA_LEFT | TA_TOP:
                EXPECT_GE(ink.left(), 149) << c.name;
                EXPECT_GE(ink.top(), 150) << c.name;
                EXPECT_GT(ink.width(), ink.height()) << c.name;
                break;
            case TA_RIGHT | TA_BOTTOM:
                EXPECT_LE(ink.right(), 151) << c.name;
                EXPECT_LE(ink.bottom(), 150) << c.name;
                break;
            case TA_CENTER | TA_BASELINE:
                EXPECT_NEAR(ink.bottom(), 149, 1) << c.name;  // H stands on the baseline
                EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 150, 3) << c.name;
                break;
            default:  // turned a quarter counter-clockwise: reads upwards, left of the point
                EXPECT_LE(ink.bottom(), 151) << c.name;
                EXPECT_LE(ink.right(), 150) << c.name;
                EXPECT_GT(ink.height(), 2 * ink.width()) << c.name;
                break;
        }
        SaveIfFailed(image, std::string("qtdc_text_") + std::to_string(c.align));
    }
}

TEST(QtDcTest, OpaqueTextFillsItsCellAndMetricsMatchTheHeight) {
    QImage image = WhiteImage(200, 100, 10.0);
    {
        CQtDC dc(image);
        dc.SelectFont(Arial(-40));
        // InkBounds counts whatever is not white, so a green background makes it measure the whole
        // text cell instead of the glyphs.
        dc.SetBkColor(kGreen);
        dc.TextOut(10, 10, "Ag");
        TEXTMETRIC tm;
        ASSERT_TRUE(dc.GetTextMetrics(&tm));
        // The font was asked for with height -40, so 40 must remain once the internal leading is
        // taken off the cell height.
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 40);
        const SIZE extent = dc.GetTextExtent("Ag");
        EXPECT_EQ(extent.cy, tm.tmHeight);
        // Measured while the context is still open, because the extent and metrics it is compared
        // with belong to the font selected now; another is selected below.
        const QRect cell = InkBounds(image);
        EXPECT_EQ(cell.top(), 10);
        EXPECT_EQ(cell.left(), 10);
        EXPECT_NEAR(cell.height(), tm.tmHeight, 1);
        EXPECT_NEAR(cell.width(), extent.cx, 1);
        dc.SelectFont(Arial(50));  // a cell of 50
        ASSERT_TRUE(dc.GetTextMetrics(&tm));
        EXPECT_NEAR(tm.tmHeight, 50, 1);
    }
    EXPECT_GT(CountPixels(image, kGreen), 100);
    SaveIfFailed(image, "qtdc_opaque_text");
}

TEST(QtDcTest, HatchBrushFillsItsGapsOnlyWhenOpaque) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        QImage image(40, 40, QImage::Format_RGB32);
        // A green ground tells the three sources apart: black is the hatch, blue the background
        // colour, and green what was there before.
        image.fill(QColor(0, 255, 0));
        {
            CQtDC dc(image);
            dc.SelectPen(MakePen(PS_NULL, 0, 0));
            dc.SelectBrush(MakeHatchBrush(HS_CROSS, kBlack));
            dc.SetBkColor(kBlue);
            dc.SetBkMode(mode);
            dc.Rectangle(0, 0, 40, 40);
        }
        // With a null pen the fill stops at column and row 38. The copy leaves out the last ones,
        // whose green would fail the opaque case.
        const QImage inside = image.copy(0, 0, 39, 39);
        EXPECT_GT(CountPixels(inside, kBlack), 100) << mode;
        if (mode == OPAQUE) {
            EXPECT_EQ(CountPixels(inside, kGreen), 0);
            EXPECT_GT(CountPixels(inside, kBlue), 100);
        } else {
            EXPECT_EQ(CountPixels(inside, kBlue), 0);
            EXPECT_GT(CountPixels(inside, kGreen), 100);
        }
        SaveIfFailed(image, mode == OPAQUE ? "qtdc_hatch_opaque" : "qtdc_hatch_transparent");
    }
}

TEST(QtDcTest, DottedPenFillsItsGapsOnlyWhenOpaque) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        QImage image = WhiteImage(40, 10, 10.0);
        {
            CQtDC dc(image);
            dc.SelectPen(MakePen(PS_DOT, 1, kBlack));
            dc.SetBkColor(kRed);
            dc.SetBkMode(mode);
            dc.MoveTo(0, 5);
            dc.LineTo(36, 5);
        }
        // The line covers columns 0..35 of row 5, and just these are cut out, so any white left in
        // the row is a gap in the pen.
        const QImage row = image.copy(0, 5, 36, 1);
        EXPECT_GT(CountPixels(row, kBlack), 10) << mode;
        // Opaque gaps are painted red, so no white may remain; transparent gaps stay white, so no
        // red may appear.
        EXPECT_EQ(CountPixels(row, mode == OPAQUE ? kWhite : kRed), 0) << mode;
        SaveIfFailed(image, mode == OPAQUE ? "qtdc_dot_opaque" : "qtdc_dot_transparent");
    }
}

TEST(QtDcTest, InvertingMixModesUndoThemselves) {
    QImage image = WhiteImage(50, 50, 10.0);
    // The reference for the final comparison: each inverting mark below is drawn twice, so the
    // image must end up equal to it.
    const QImage before = image.copy();
    {
        CQtDC dc(image);
        dc.SetROP2(R2_NOT);
        dc.MoveTo(10, 0);
        dc.LineTo(10, 50);
        EXPECT_EQ(PixelAt(image, 10, 20), kBlack);
        dc.MoveTo(10, 0);
        dc.LineTo(10, 50);
        dc.DrawFocusRect(RECT{5, 5, 30, 30});
        // The dots sit where x + y is even: (5,5) gives 10 and is inverted, (6,5) gives 11 and is
        // not.
        EXPECT_EQ(PixelAt(image, 6, 5), kWhite);  // dots on every other pixel
        EXPECT_EQ(PixelAt(image, 5, 5), kBlack);
        dc.DrawFocusRect(RECT{5, 5, 30, 30});
        dc.SetROP2(R2_XORPEN);
        dc.SelectPen(MakePen(PS_SOLID, 0, kRed));
        dc.MoveTo(0, 40);
        dc.LineTo(20, 40);
        // White XOR red is (255^255, 255^0, 255^0), which is (0,255,255). The second pass XORs red
        // again and brings white back.
        EXPECT_EQ(PixelAt(image, 5, 40), RGB(0, 255, 255));
        dc.MoveTo(0, 40);
        dc.LineTo(20, 40);
    }
    EXPECT_EQ(image, before);
    SaveIfFailed(image, "qtdc_invert");
}

// A focus frame around an object far wider than the image (a span of a thousand kilometres,
// selected) dots the image's pixels of its edges as a frame would that the image cuts: every
// other pixel by position, the top and bottom rows inside, the left and right edges outside.
TEST(QtDcTest, AFocusFrameFarBeyondTheImageDotsOnlyWhatTheImageShows) {
    QImage image = WhiteImage(40, 30, 10.0);
    {
        CQtDC dc(image);
        // The frame is 4,000,000,000 wide, more than a signed 32-bit integer holds, so neither its
        // width nor a walk along the whole edge is practical.
        dc.DrawFocusRect(RECT{-2000000000, 10, 2000000000, 20});
    }
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // The bottom edge is exclusive, which puts the lower row of dots at 19 and not at 20.
            const bool edge = y == 10 || y == 19;
            // The pattern hangs on the pixel's position, not on its distance from the frame's
            // corner: row 10 starts with a dot at x = 0, row 19 at x = 1.
            const bool dotted = edge && (x + y) % 2 == 0;
            EXPECT_EQ(PixelAt(image, x, y), dotted ? kBlack : kWhite) << x << " " << y;
        }
    SaveIfFailed(image, "qtdc_focus_far");
}

TEST(QtDcTest, BitBltCopiesFromAMemoryDeviceContext) {
    QImage image = WhiteImage(100, 100, 10.0);
    {
        CQtDC dc(image);
        std::unique_ptr<CDC> memory = dc.CreateCompatibleDC(20, 20);
        memory->SelectPen(MakePen(PS_NULL, 0, 0));
        memory->SelectBrush(MakeSolidBrush(kRed));
        // One more than the bitmap's 20 pixels each way, because the null pen makes the fill end a
        // pixel early: columns and rows 0..19 turn red.
        memory->Rectangle(0, 0, 21, 21);
        EXPECT_EQ(memory->GetPixel(10, 10), kRed);
        dc.BitBlt(50, 50, 20, 20, memory.get(), 0, 0, SRCCOPY);
        EXPECT_EQ(dc.GetPixel(55, 55), kRed);
        // Column 200 lies outside the 100 pixel wide image, which is answered with CLR_INVALID and
        // not with a colour.
        EXPECT_EQ(dc.GetPixel(200, 55), CLR_INVALID);
    }
    EXPECT_EQ(PixelAt(image, 50, 50), kRed);
    EXPECT_EQ(PixelAt(image, 69, 69), kRed);
    // The copy of 20 pixels from 50 ends at 69, so column 70 keeps its white.
    EXPECT_EQ(PixelAt(image, 70, 69), kWhite);
    SaveIfFailed(image, "qtdc_bitblt");
}

TEST(QtDcTest, OverlayMarksArePaintedOverTheContent) {
    QImage image = WhiteImage(60, 60, 10.0);
    COverlayDC overlay(CapsOfImage(image), RECT{0, 0, 60, 60});
    // The marks are recorded before any content exists and take effect in Paint. Inverting acts on
    // what is there by then, so blue turns to (255,255,0); applied to the white image, the marks
    // would be covered by the rectangle.
    overlay.SetROP2(R2_NOT);
    overlay.MoveTo(30, 0);
    overlay.LineTo(30, 60);
    overlay.DrawFocusRect(RECT{5, 5, 20, 20});
    {
        CQtDC dc(image);
        dc.SelectBrush(MakeSolidBrush(kBlue));
        dc.Rectangle(0, 0, 60, 60);  // the content
        overlay.Paint(dc);
    }
    EXPECT_EQ(PixelAt(image, 30, 30), RGB(255, 255, 0));  // blue inverted
    EXPECT_EQ(PixelAt(image, 5, 5), RGB(255, 255, 0));
    EXPECT_EQ(PixelAt(image, 40, 40), kBlue);
    SaveIfFailed(image, "qtdc_overlay");
}

// A view that keeps its window marks as an overlay and paints them after its content.
class CMarkedWidget : public QWidget {
public:
    CMarkedWidget() : overlay(CRecordDC::DefaultCaps(), RECT{0, 0, 80, 60}) {
        resize(80, 60);
        // update() only schedules a paint event, so several changes may end in one repaint. The
        // counter therefore counts the requests, not the repaints.
        overlay.SetChangedCallback([this] {
            ++repaintsAsked;
            update();
        });
    }
    COverlayDC overlay;
    int repaintsAsked = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The painter is declared first and so outlives the context that draws through it.
        std::unique_ptr<CDC> dc = CreateWidgetDC(*this, painter);
        dc->SelectPen(MakePen(PS_NULL, 0, 0));
        dc->SelectBrush(MakeSolidBrush(kBlue));
        dc->Rectangle(0, 0, 81, 61);  // the content
        // This has to follow the content: the marks invert the pixels they find, and a later fill
        // would hide them.
        overlay.Paint(*dc);
    }
};

TEST(QtDcTest, WindowMarksArePaintedInThePaintEvent) {
    CMarkedWidget widget;
    // The crosshair as a view moves it: the old line drawn again takes it away.
    widget.overlay.SetROP2(R2_NOT);
    widget.overlay.MoveTo(20, 0);
    widget.overlay.LineTo(20, 60);
    // grab() renders the widget through paintEvent without the widget being shown.
    QImage shown = widget.grab().toImage();
    EXPECT_EQ(PixelAt(shown, 20, 30), RGB(255, 255, 0));
    // The line at 20 is drawn a second time and so cancels itself; only the new one at 40 is left
    // to see.
    widget.overlay.MoveTo(20, 0);
    widget.overlay.LineTo(20, 60);
    widget.overlay.MoveTo(40, 0);
    widget.overlay.LineTo(40, 60);
    shown = widget.grab().toImage();
    EXPECT_EQ(PixelAt(shown, 20, 30), kBlue);
    EXPECT_EQ(PixelAt(shown, 40, 30), RGB(255, 255, 0));
    // One request for each of the three LineTo calls: the line at 20, the same line again, and the
    // one at 40. MoveTo and SetROP2 change nothing visible and ask for none.
    EXPECT_EQ(widget.repaintsAsked, 3);
    SaveIfFailed(shown, "qtdc_widget_marks");
}

}  // namespace
