// The window drawing: world window to device area, margins, aspect fitting, round trips and the
// copy that shares the device context.
#include "framework/output/ClientDCDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/dc.h"

namespace {

// A window's device context that says when it is deleted.
class CWindowDC : public CRecordDC {
public:
    CWindowDC(int width, int height, bool* deleted)
        : CRecordDC(CRecordDC::DefaultCaps(), RECT{0, 0, width, height}), m_pDeleted(deleted) {}
    ~CWindowDC() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

TEST(ClientDCDrawingTest, WindowDrawingMapsOneUnitToAPixelUpFromTheBottom) {
    bool deleted = false;
    {
        CClientDCDrawing d(std::make_unique<CWindowDC>(200, 100, &deleted));
        EXPECT_EQ(d.GetAreaWidth(), 200);
        EXPECT_EQ(d.GetDrawingHeight(), 100);
        EXPECT_EQ(d.ToDeviceX(0), 0);
        EXPECT_EQ(d.ToDeviceY(0), 99);
        EXPECT_EQ(d.ToDeviceX(200), 200);
        EXPECT_EQ(d.ToDeviceY(100), -1);
        CVxPoint offset(5, 5);
        EXPECT_TRUE(d.GetWorldOffset(offset));
        EXPECT_EQ(offset, CVxPoint(0, 0));
        EXPECT_FALSE(deleted);
    }
    EXPECT_TRUE(deleted);  // the drawing owned the window's device context
}

TEST(ClientDCDrawingTest, DetachedDrawingStartsAtZero) {
    CClientDCDrawing d;
    EXPECT_EQ(d.GetDC(), nullptr);
    EXPECT_EQ(d.GetAreaWidth(), 0);
    EXPECT_EQ(d.GetMarginX(), 0);
    EXPECT_EQ(d.GetWorldExtent(), CVxSize(0, 0));
    EXPECT_EQ(d.ToDeviceX(123), 0);  // nothing to divide by yet
    EXPECT_EQ(d.m_nFigureBegun, -1);
    d.Rectangle(0, 0, 10, 10);  // no device: nothing happens
}

TEST(ClientDCDrawingTest, BeginFigureTakesMarginsInTenthsAndZeroExtentAsOne) {
    CRecordDC dc;  // 10 px/mm
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    d.SetAreaSize(400, 400, false);
    d.BeginFigure(0, 0, 50, 100, 0, 0, 0, 0, 0);
    EXPECT_EQ(d.GetWorldExtent(), CVxSize(1.0f, 1.0f));
    // Margins 5 mm and 10 mm: 50 and 100 px; the square world then centres in 300 x 200.
    EXPECT_EQ(d.GetMarginY(), 100);
    EXPECT_EQ(d.GetDrawingHeight(), 200);
    EXPECT_EQ(d.GetMarginX(), 100);
    EXPECT_EQ(d.GetDrawingWidth(), 200);
}

TEST(ClientDCDrawingTest, MarginsLeaveAtLeastTenPixels) {
    CClientDCDrawing d;
    d.SetAreaSize(100, 50, false);
    d.SetMarginX(60, false);
    EXPECT_EQ(d.GetDrawingWidth(), 10);
    d.SetMarginY(10, false);
    EXPECT_EQ(d.GetDrawingHeight(), 30);
}

// World coordinates far beyond the page (a damaged printer file gave a circle at y = 1e30, whose
// device y overflowed the int) map to the ends of the device range, +-2^29 pixels, and the shapes
// drawn there keep their sums within an int. Coordinates on the page map as before.
TEST(ClientDCDrawingTest, WorldCoordinatesBeyondAnyPageStayWithinTheDeviceRange) {
    CRecordDC dc;
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    d.SetAreaSize(400, 400, false);
    d.BeginFigure(0, 0, 0, 0, 0, 0, 100, 100, 0);
    constexpr int kEnd = 1 << 29;
    const float inf = INFINITY;
    const struct {
        float world;
        int x, y;  // ToDeviceX, ToDeviceY
    } cases[] = {
        {50.0f, 200, 199},  {1e30f, kEnd, -kEnd}, {-1e30f, -kEnd, kEnd},
        {inf, kEnd, -kEnd}, {-inf, -kEnd, kEnd},  {3e9f, kEnd, -kEnd},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d.ToDeviceX(c.world), c.x) << c.world;
        EXPECT_EQ(d.ToDeviceY(c.world), c.y) << c.world;
    }
    d.DrawNumberedCircle(-1e30f, 1e30f, 0, 0, 20, 7, 0);
    d.Rectangle(-1e30f, -1e30f, 1e30f, 1e30f);
    d.MoveTo(0.0f, 0.0f);
    d.LineTo(1e30f, -1e30f);
    EXPECT_FALSE(dc.Records().empty());
}

TEST(ClientDCDrawingTest, AreaInTenthsOfAMillimetre) {
    CRecordDC dc(CDeviceCaps::ForPixelsPerMm(2000, 1000, 10.0, 5.0));
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    d.SetAreaSize(1000, 1000, true);  // 100 mm square
    EXPECT_EQ(d.GetAreaWidth(), 1000);
    EXPECT_EQ(d.GetAreaHeight(), 500);
    d.SetAreaOrigin(100, 100, true);
    EXPECT_EQ(d.GetAreaOriginX(), 100);
    EXPECT_EQ(d.GetAreaOriginY(), 50);
}

TEST(ClientDCDrawingTest, FitMarginsToAspectCentresTheWorld) {
    CRecordDC dc;  // square pixels
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    d.SetAreaSize(300, 100, false);
    d.BeginFigure(0, 0, 0, 0, 0, 0, 100, 100, 0);
    EXPECT_EQ(d.GetMarginX(), 100);
    EXPECT_EQ(d.GetDrawingWidth(), 100);
    EXPECT_EQ(d.GetMarginY(), 0);
    EXPECT_EQ(d.GetDrawingHeight(), 100);
    EXPECT_EQ(d.GetAreaWidth(), 300);
    // Equal aspects change nothing.
    d.SetMargins(0, 0, false);
    d.BeginFigure(0, 0, 0, 0, 0, 0, 600, 200, 0);
    EXPECT_EQ(d.GetDrawingWidth(), 300);
    EXPECT_EQ(d.GetDrawingHeight(), 100);
}

TEST(ClientDCDrawingTest, FitAreaToAspectShrinksOneSide) {
    CRecordDC dc;
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    d.SetAreaSize(300, 100, false);
    d.SetMargins(10, 10, false);                     // drawing part 280 x 80
    d.BeginFigure(0, 0, 10, 10, 0, 0, 100, 100, 0);  // margins 1 mm = 10 px
    d.SetMargins(10, 10, false);
    d.FitAreaToAspect();
    EXPECT_EQ(d.GetDrawingWidth(), 80);
    EXPECT_EQ(d.GetAreaWidth(), 100);
    EXPECT_EQ(d.GetAreaHeight(), 100);
    // On a device with pixels twice as tall as wide the square world needs half the rows.
    CRecordDC tall(CDeviceCaps::ForPixelsPerMm(2000, 1000, 10.0, 5.0));
    CClientDCDrawing t;
    t.AttachDC(&tall, false);
    t.SetAreaSize(200, 200, false);  // 20 mm wide, 40 mm tall
    t.BeginFigure(0, 0, 0, 0, 0, 0, 10, 10, 0);
    t.SetMargins(0, 0, false);
    t.FitAreaToAspect();
    EXPECT_EQ(t.GetDrawingHeight(), 100);
    EXPECT_EQ(t.GetAreaHeight(), 100);
}

TEST(ClientDCDrawingTest, DeviceAndWorldRoundTripWithinAPixel) {
    CRecordDC dc;
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    d.SetAreaSize(640, 480, false);
    d.SetAreaOrigin(30, 40, false);
    d.BeginFigure(0, 0, 50, 70, 1234.5f, -200.0f, 5000.0f, 3000.0f, 0);
    const float unitX = d.GetWorldExtent().cx / d.GetDrawingWidth();
    const float unitY = d.GetWorldExtent().cy / d.GetDrawingHeight();
    for (float x : {-1234.5f, -1000.0f, 0.0f, 17.3f, 2500.0f, 3765.4f}) {
        EXPECT_NEAR(d.ToWorldX(d.ToDeviceX(x)), x, unitX) << x;
    }
    for (float y : {200.0f, 0.0f, 999.9f, 2800.0f}) {
        EXPECT_NEAR(d.ToWorldY(d.ToDeviceY(y)), y, unitY) << y;
    }
    // The world's corners land on the drawing part's corner pixels.
    const int left = d.GetAreaOriginX() + d.GetMarginX();
    const int bottom = d.GetAreaOriginY() + d.GetMarginY() + d.GetDrawingHeight() - 1;
    EXPECT_EQ(d.ToDeviceX(-1234.5f), left);
    EXPECT_EQ(d.ToDeviceY(200.0f), bottom);
}

TEST(ClientDCDrawingTest, CopySharesTheDeviceContextAndItsSavedStates) {
    bool deleted = false;
    CClientDCDrawing original(std::make_unique<CWindowDC>(200, 100, &deleted));
    original.SetTextAlign(TA_RIGHT, true);
    original.SetBkMode(TRANSPARENT, true);
    original.SelectPen(PS_DOT, 1, RGB(1, 1, 1), true);
    original.BeginFigure(0, 0, 0, 0, 10, 20, 400, 200, 0);
    {
        CClientDCDrawing copy(original);
        EXPECT_EQ(copy.GetDC(), original.GetDC());
        EXPECT_EQ(copy.ToDeviceX(55), original.ToDeviceX(55));
        EXPECT_EQ(copy.ToDeviceY(55), original.ToDeviceY(55));
        copy.RestoreTextAlign();  // the copy holds the saved alignment
        EXPECT_EQ(original.GetDC()->GetTextAlign(), TA_LEFT | TA_TOP);
        copy.RestorePen();  // pens start fresh in the copy: nothing to restore
        EXPECT_EQ(original.GetDC()->GetCurrentPen().lopnStyle, PS_DOT);
    }
    EXPECT_FALSE(deleted);  // the copy did not own it
    original.RestoreBkMode();
    original.RestorePen();
    EXPECT_EQ(original.GetDC()->GetBkMode(), OPAQUE);
}

}  // namespace
