// Figures and draw objects painted with Qt on an image: a draw object's device rectangle is what
// it drew, the selection tracker's bands and handle squares, and grid lines at the columns and
// rows the grid steps give. The figure's world is its view: one unit per pixel, y up.
#include <gtest/gtest.h>

#include <set>

#include "framework/output/FigureDCDrawing.h"
#include "framework/output/RectDrawObject.h"
#include "framework/output/VxFigure.h"
#include "framework/output/VxFigureObject.h"
#include "framework/output/tests/FakeFigureView.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/tests/image_test_qt.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Two rectangles drawn as one object.
class CPairObject : public CVxDrawObject {
public:
    CPairObject() : CVxDrawObject(VXDO_SELECTABLE, 0) {}
    void OnDraw(CVxDrawing* drawing) override {
        drawing->Rectangle(10, 90, 30, 70);
        drawing->Rectangle(50, 40, 90, 20);
    }
};

QRect AsQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// A figure in a 200 x 100 pixel view showing view (world) x 0..200 and y 100..0.
struct Scene {
    Scene() : image(WhiteImage(200, 100, 4.0)) { figure.SetView(&view); }
    QImage image;
    CFakeFigureView view{200, 100, 1.0f, CVxPoint(0, 100)};
    CVxFigure figure;
};

TEST(FigureRenderTest, ADrawObjectLearnsItsDeviceRectangleFromWhatItDrew) {
    Scene s;
    CVxFigureObject* row = s.figure.AddFigureObject(std::make_unique<CVxFigureObject>());
    CVxDrawObject* rect =
        row->AddDrawObject(std::make_unique<CRectDrawObject>(CVxRect(20, 80, 60, 50), 1));
    CVxDrawObject* pair = row->AddDrawObject(std::make_unique<CPairObject>());
    QImage rectImage = WhiteImage(200, 100, 4.0), pairImage = WhiteImage(200, 100, 4.0);
    for (auto [object, image] : {std::pair{rect, &rectImage}, std::pair{pair, &pairImage}}) {
        CFigureDCDrawing drawing;
        CQtDC dc(*image);
        drawing.AttachDC(&dc, false);
        s.figure.PrepareDraw(&drawing);
        object->Draw(&drawing);
        drawing.AttachDC(nullptr, false);
    }
    // The outline of world (20, 80)-(60, 50) takes in both corners: pixels x 20..60, y 20..50.
    EXPECT_EQ(PixelAt(rectImage, 20, 20), kBlack);
    EXPECT_EQ(PixelAt(rectImage, 60, 50), kBlack);
    EXPECT_EQ(AsQRect(rect->GetDeviceRect()), InkBounds(rectImage));
    EXPECT_EQ(AsQRect(rect->GetDeviceRect()), QRect(20, 20, 41, 31));
    // Of several shapes, the union of what was drawn.
    EXPECT_EQ(AsQRect(pair->GetDeviceRect()), InkBounds(pairImage));
    EXPECT_EQ(AsQRect(pair->GetDeviceRect()), QRect(10, 10, 81, 71));
    SaveIfFailed(rectImage, "figure_rect");
    SaveIfFailed(pairImage, "figure_pair");
}

TEST(FigureRenderTest, TrackerBandsAndHandleSquares) {
    const RECT r{40, 30, 120, 70};
    const int b = CVxDrawObject::kBorderWidth;
    for (bool focus : {true, false}) {
        Scene s;
        CVxFigureObject* row = s.figure.AddFigureObject(std::make_unique<CVxFigureObject>());
        CVxDrawObject* object =
            row->AddDrawObject(std::make_unique<CVxDrawObject>(0x0F | VXDO_SELECTABLE, 0));
        object->SetDeviceRect(r);
        if (focus) s.figure.Select(object, false, false);
        {
            CQtDC dc(s.image);
            object->DrawTracker(dc);
        }
        // Three dotted bands 2, 3 and 4 pixels out; the ring at 1 and 5 stays white. On the left
        // between the corner handle (rows 25..29) and the side handle (rows 47..51).
        for (int out = 1; out <= b; ++out) {
            const int x = r.left - out;
            int dots = 0, even = 0;
            for (int y = r.top; y < 47; ++y) {
                dots += PixelAt(s.image, x, y) == kBlack;
                even += (x + y) % 2 == 0;  // every other pixel of a band is inverted
            }
            const bool band = out >= 2 && out <= b - 1;
            EXPECT_EQ(dots, band ? even : 0) << "focus " << focus << " out " << out;
        }
        // Handle squares: outlined in the colour, filled with it for the focus object's enabled
        // handles (0..3), white otherwise.
        const COLORREF colour = focus ? kNavy : kSilver;
        for (int handle = 0; handle < 8; ++handle) {
            RECT square;
            object->GetHandleRect(handle, square);
            const bool filled = focus && handle < 4;
            EXPECT_EQ(PixelAt(s.image, square.left, square.top), colour) << handle;
            EXPECT_EQ(PixelAt(s.image, square.right - 1, square.bottom - 1), colour) << handle;
            EXPECT_EQ(PixelAt(s.image, square.left + 2, square.top + 2), filled ? colour : kWhite)
                << "focus " << focus << " handle " << handle;
        }
        SaveIfFailed(s.image, focus ? "figure_tracker_focus" : "figure_tracker");
    }
}

TEST(FigureRenderTest, GridLinesAtTheComputedColumnsAndRows) {
    Scene s;
    s.view.visibleOrigin = CVxPoint(30, 170);
    s.view.gridSpacing = 50;
    s.view.gridVisible = true;
    s.view.gridColour = kRed;
    CFigureDCDrawing drawing;
    {
        CQtDC dc(s.image);
        drawing.AttachDC(&dc, false);
        s.figure.PrepareDraw(&drawing);  // draws the grid
        drawing.AttachDC(nullptr, false);
    }
    // World x 30..230 and y 170..70: lines at x = 50, 100, 150, 200 and y = 150, 100 (inside),
    // that is columns x - 30 and rows 170 - y.
    const std::set<int> columns{20, 70, 120, 170}, rows{20, 70};
    for (int x = 0; x < 200; ++x) {
        int red = 0;
        for (int y = 0; y < 100; ++y)
            if (rows.count(y) == 0) red += PixelAt(s.image, x, y) == kRed;
        EXPECT_EQ(red > 0, columns.count(x) == 1) << "column " << x;
    }
    for (int y = 0; y < 100; ++y) {
        int red = 0;
        for (int x = 0; x < 200; ++x)
            if (columns.count(x) == 0) red += PixelAt(s.image, x, y) == kRed;
        EXPECT_EQ(red > 0, rows.count(y) == 1) << "row " << y;
    }
    SaveIfFailed(s.image, "figure_grid");
}

}  // namespace
