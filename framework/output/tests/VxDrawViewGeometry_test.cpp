// The drawing view's arithmetic without a window: zoom steps and bounds, the largest scroll size,
// snapping, the visible rectangle and the conversions after scrolling and zooming, the stack of
// figures and the active figure, the redraw lock and the per-kind settings.
// Most tests set 254 dpi, so one logical 0.1 mm is one client pixel and the numbers stay exact.
#include "framework/output/VxDrawViewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/output/VxDrawViewData.h"
#include "framework/output/VxFigure.h"

namespace {

TEST(VxDrawViewGeometry, ZoomStepsFromOneStopAtTheBounds) {
    struct Case {
        bool in;
        float expected[4];
    } cases[] = {
        {true, {1.5f, 2.25f, 3.375f, 4.0f}},
        {false, {1.0f / 1.5f, 1.0f / 2.25f, 1.0f / 3.375f, 0.25f}},
    };
    for (const Case& c : cases) {
        CVxDrawViewGeometry g;
        for (float expected : c.expected) {
            g.SetZoom(c.in ? g.ZoomInValue() : g.ZoomOutValue());
            EXPECT_NEAR(g.GetZoom(), expected, 1e-5) << (c.in ? "in" : "out");
        }
        EXPECT_FALSE(c.in ? g.CanZoomIn() : g.CanZoomOut()) << "at the bound";
        EXPECT_TRUE(c.in ? g.CanZoomOut() : g.CanZoomIn());
    }
}

TEST(VxDrawViewGeometry, AStepAcrossOneStopsAtOne) {
    struct Case {
        float from;
        bool in;
    } cases[] = {{0.8f, true}, {1.2f, false}, {0.9f, true}, {1.1f, false}};
    for (const Case& c : cases) {
        CVxDrawViewGeometry g;
        g.SetZoom(c.from);
        EXPECT_EQ(c.in ? g.ZoomInValue() : g.ZoomOutValue(), 1.0f) << c.from;
    }
    CVxDrawViewGeometry g;
    g.SetZoom(0.5f);
    EXPECT_FLOAT_EQ(g.ZoomInValue(), 0.75f);  // below 1 and staying below: a plain step
}

TEST(VxDrawViewGeometry, ZoomInStopsWhereTheScrollSizeWouldPassTheLargest32BitSize) {
    // 1.5 x zoom / scale = 1.5 x 1 / 0.75 = 2; a width of 2^30 would zoom to exactly 2^31, one
    // past the largest 32-bit scroll size.
    CVxDrawViewGeometry g;
    g.SetWorldSize(1073741824.0f, 0.0f, 0.75f, VXMM_LOMETRIC);
    EXPECT_FALSE(g.CanZoomIn());
    g.SetWorldSize(1073741760.0f, 0.0f, 0.75f, VXMM_LOMETRIC);  // 2^30 - 64: just inside
    EXPECT_TRUE(g.CanZoomIn());
}

TEST(VxDrawViewGeometry, AScrollSizeOfExactly2To31IsKeptWithin32Bits) {
    CVxDrawViewGeometry g;
    g.SetWorldSize(2147483648.0f, 1000.0f, 1.0f, VXMM_LOMETRIC);
    EXPECT_EQ(g.GetScrollSize().cx, 2147483647);
    // The factor is lowered for both sides: 1000 x (2^31 - 1) / 2^31 rounds to 1000.
    EXPECT_EQ(g.GetScrollSize().cy, 1000);
    g.SetWorldSize(3000.0f, 0.0f, 2.0f, VXMM_LOMETRIC);  // height 0: as wide as high
    EXPECT_EQ(g.GetScrollSize(), (SIZE{1500, 1500}));    // 3000 x 1 / 2
}

TEST(VxDrawViewGeometry, SnapValueTakesTheNearestMultipleAndTheUpperOneOnATie) {
    struct Case {
        float spacing, value, expected;
    } cases[] = {
        {100, 149, 100}, {100, 150, 200}, {100, -149, -100}, {100, -150, -100}, {100, -151, -200},
        {100, 0, 0},     {25, 37, 25},    {25, 38, 50},      {0, 149, 149},     {-10, 149, 149},
    };
    for (const Case& c : cases) {
        CVxDrawViewGeometry g;
        g.m_fGridSpacing = c.spacing;
        EXPECT_EQ(g.SnapValue(c.value), c.expected) << c.spacing << " " << c.value;
    }
}

TEST(VxDrawViewGeometry, SnapPointSnapsTheAxesTheViewAllows) {
    struct Case {
        int capabilities;
        bool snap;
        CVxPoint expected;
    } cases[] = {
        {0x03, true, {100, 200}},  {0x02, true, {100, 170}}, {0x01, true, {130, 200}},
        {0x03, false, {130, 170}}, {0x00, true, {130, 170}},
    };
    for (const Case& c : cases) {
        CVxDrawViewGeometry g;
        g.m_nCapabilities = c.capabilities;
        g.m_bSnap = c.snap;
        EXPECT_EQ(g.SnapPoint(CVxPoint(130, 170)), c.expected) << c.capabilities << c.snap;
    }
}

// A view of 200 x 100 pixels at 254 dpi over a world of 1000 x 500.
void SetUpView(CVxDrawViewGeometry& g) {
    g.SetDpi(254, 254);
    g.SetClientSize(SIZE{200, 100});
    g.SetWorldSize(1000.0f, 500.0f, 1.0f, VXMM_LOMETRIC);
}

TEST(VxDrawViewGeometry, TheVisibleRectangleFollowsScrollAndZoom) {
    CVxDrawViewGeometry g;
    SetUpView(g);
    // Unscrolled at zoom 1: the top-left 200 x 100 of the world, y down from the world height.
    EXPECT_EQ(g.GetVisibleRect(), CVxRect(0, 500, 200, 400));
    // Zoom 2, scrolled by (50, 30) pixels: k = 1 / 2; left 50 k, right 250 k, top 500 - 30 k,
    // bottom 500 - 130 k.
    g.SetZoom(2.0f);
    EXPECT_EQ(g.GetScrollSize(), (SIZE{2000, 1000}));
    g.SetScrollPosition(POINT{50, 30});
    EXPECT_EQ(g.GetVisibleRect(), CVxRect(25, 485, 125, 435));
    // At 96 dpi 96 pixels are one inch, 254 logical units: at zoom 1 the visible part is 254 wide.
    CVxDrawViewGeometry screen;
    screen.SetClientSize(SIZE{96, 96});
    screen.SetWorldSize(1000.0f, 500.0f, 1.0f, VXMM_LOMETRIC);
    EXPECT_EQ(screen.GetVisibleRect(), CVxRect(0, 500, 254, 246));
    EXPECT_EQ(screen.GetScrollSizePixels(), (SIZE{378, 189}));  // 1000 x 96 / 254, 500 x 96 / 254
    EXPECT_EQ(screen.GetClientSizeLogical(), (SIZE{254, 254}));
}

TEST(VxDrawViewGeometry, DeviceAndViewPointsRoundTripAfterScrollAndZoom) {
    CVxDrawViewGeometry g;
    SetUpView(g);
    g.SetZoom(2.0f);
    g.SetScrollPosition(POINT{50, 30});
    struct Case {
        POINT device;
        CVxPoint view;
    } cases[] = {
        {{0, 0}, {25, 485}},
        {{200, 100}, {125, 435}},
        {{100, 50}, {75, 460}},
        {{13, 77}, {31.5f, 446.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.DeviceToView(c.device), c.view) << c.device.x << "," << c.device.y;
        EXPECT_EQ(g.ViewToDevice(c.view), c.device) << c.view.x << "," << c.view.y;
    }
}

TEST(VxDrawViewGeometry, AFigureScrollPositionBecomesScrollBarPixels) {
    CVxDrawViewGeometry g;
    g.SetDpi(127, 127);  // two logical units per pixel
    EXPECT_EQ(g.LogicalToScrollPixels(POINT{400, -200}), (POINT{200, 100}));
}

std::unique_ptr<CVxFigure> FigureOfHeight(float height) {
    auto figure = std::make_unique<CVxFigure>();
    figure->SetViewSize(CVxSize(800.0f, height));
    return figure;
}

TEST(VxDrawViewGeometry, FiguresStackFromTheBottomInTheOrderAdded) {
    CVxDrawViewGeometry g;
    ASSERT_TRUE(g.AddFigure(FigureOfHeight(300), nullptr));
    ASSERT_TRUE(g.AddFigure(FigureOfHeight(200), nullptr));
    EXPECT_FALSE(g.AddFigure(nullptr, nullptr));
    const auto& figures = g.GetFigures();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0]->GetViewPosition().y, 0.0f);
    EXPECT_EQ(figures[1]->GetViewPosition().y, 300.0f);
    EXPECT_EQ(g.GetWorldSize(), CVxSize(1000, 500));  // the width stays the larger 1000
    EXPECT_EQ(g.GetFirstFigure(), figures[0].get());
    EXPECT_EQ(g.GetActiveFigure(), figures[0].get());
    g.DeleteFigures();
    EXPECT_TRUE(g.GetFigures().empty());
    EXPECT_EQ(g.GetActiveFigure(), nullptr);
    EXPECT_EQ(g.GetWorldSize(), CVxSize(0, 0));
}

TEST(VxDrawViewGeometry, TheActiveFigureIsTheOneUnderThePointsY) {
    CVxDrawViewGeometry g;
    g.SetDpi(254, 254);
    g.SetClientSize(SIZE{1000, 600});
    g.AddFigure(FigureOfHeight(300), nullptr);
    g.AddFigure(FigureOfHeight(200), nullptr);
    g.UpdateExtent();
    g.SetViewOffset(CVxPoint(0, -100));  // the client's top shows view y 600
    g.UpdateVisibleRect();
    CVxFigure* lower = g.GetFigures()[0].get();
    CVxFigure* upper = g.GetFigures()[1].get();
    struct Case {
        int deviceY;  // view y = 600 - device y
        CVxFigure* expected;
    } cases[] = {{550, lower}, {300, lower}, {299, upper}, {100, upper}, {99, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(g.ActivateFigureAt(POINT{10, c.deviceY}), c.expected) << c.deviceY;
}

TEST(VxDrawViewGeometry, WithOneFigureTheActiveFigureStays) {
    CVxDrawViewGeometry g;
    g.AddFigure(FigureOfHeight(300), nullptr);
    EXPECT_EQ(g.ActivateFigureAt(POINT{0, -5000}), g.GetFirstFigure());
}

TEST(VxDrawViewGeometry, TheRedrawLockRepaintsOnceAtZeroAndNeverGoesBelow) {
    CVxDrawViewGeometry g;
    EXPECT_FALSE(g.Unlock());
    EXPECT_EQ(g.GetLockCount(), 0);
    g.Lock();
    g.Lock();
    EXPECT_TRUE(g.IsLocked());
    EXPECT_FALSE(g.Unlock());
    EXPECT_TRUE(g.Unlock());
    EXPECT_FALSE(g.IsLocked());
}

TEST(VxDrawViewGeometry, SettingsOfTheKindComeBackWithTheCrosshairOnlyWhereItCanShow) {
    CVxDrawViewData saved;
    saved.m_fZoom = 1.5f;
    saved.m_fGridSpacing = 25.0f;
    saved.m_bSnap = false;
    saved.m_bGridVisible = true;
    saved.m_bCrosshair = true;
    struct Case {
        int capabilities;
        bool crosshair;
    } cases[] = {{0x30, true}, {0x20, true}, {0x10, true}, {0x03, false}};
    for (const Case& c : cases) {
        CVxDrawViewGeometry g;
        g.m_nCapabilities = c.capabilities;
        g.ApplySettings(saved);
        EXPECT_EQ(g.GetZoom(), 1.5f);
        EXPECT_EQ(g.m_fGridSpacing, 25.0f);
        EXPECT_FALSE(g.m_bSnap);
        EXPECT_TRUE(g.m_bGridVisible);
        EXPECT_EQ(g.m_bCrosshair, c.crosshair) << c.capabilities;
        CVxDrawViewData stored;
        g.StoreSettings(stored);
        EXPECT_EQ(stored.m_fZoom, 1.5f);
        EXPECT_EQ(stored.m_fGridSpacing, 25.0f);
        EXPECT_EQ(stored.m_bCrosshair, c.crosshair);
    }
}

TEST(VxDrawViewGeometry, ZoomToFitFillsTheClientAreaAsTheModeSays) {
    // 254 dpi: the client of 1000 x 600 pixels is 1000 x 600 logical units.
    struct Case {
        float width, height, scale, factor;
        int mode;
        float expected;
    } cases[] = {
        {2000, 1000, 1, 1.0f, VXFIT_WIDTH, 0.5f},    // 1000 / 2000
        {2000, 1000, 1, 1.0f, VXFIT_HEIGHT, 0.6f},   // 600 / 1000
        {2000, 1000, 1, 1.0f, VXFIT_WHOLE, 0.5f},    // the smaller
        {1000, 2000, 1, 1.0f, VXFIT_WHOLE, 0.3f},    // 600 / 2000 below 1000 / 1000
        {2000, 1000, 1, 0.9f, VXFIT_WHOLE, 0.45f},   // times the factor
        {2000, 1000, 2, 1.0f, VXFIT_WHOLE, 1.0f},    // two view units per logical unit
        {500, 250, 1, 1.0f, VXFIT_WHOLE, 2.0f},      // a small world is zoomed in
        {100, 100, 1, 1.0f, VXFIT_WHOLE, 4.0f},      // 6.0, held at the maximum
        {20000, 1000, 1, 1.0f, VXFIT_WHOLE, 0.25f},  // 0.05, held at the minimum
    };
    for (const Case& c : cases) {
        CVxDrawViewGeometry g;
        g.SetDpi(254, 254);
        g.SetClientSize(SIZE{1000, 600});
        g.SetWorldSize(c.width, c.height, c.scale, VXMM_LOMETRIC);
        g.SetZoom(g.FitZoom(c.factor, c.mode));
        EXPECT_NEAR(g.GetZoom(), c.expected, 1e-6)
            << c.width << " x " << c.height << " mode " << c.mode << " factor " << c.factor;
    }
    // Fitted whole, the scroll area lies within the client area and touches one side.
    CVxDrawViewGeometry g;
    g.SetDpi(254, 254);
    g.SetClientSize(SIZE{1000, 600});
    g.SetWorldSize(2000, 1000, 1.0f, VXMM_LOMETRIC);
    g.SetZoom(g.FitZoom(1.0f, VXFIT_WHOLE));
    EXPECT_EQ(g.GetScrollSizePixels(), (SIZE{1000, 500}));
}

TEST(VxDrawViewGeometry, ZoomToFitAtScreenDpiAndOnAnEmptyWorldOrClient) {
    CVxDrawViewGeometry g;
    g.SetDpi(96, 96);
    g.SetClientSize(SIZE{960, 480});  // 2540 x 1270 logical units of 0.1 mm
    g.SetWorldSize(2540, 1270, 1.0f, VXMM_LOMETRIC);
    EXPECT_FLOAT_EQ(g.FitZoom(1.0f, VXFIT_WHOLE), 1.0f);
    g.SetZoom(1.5f);
    g.SetClientSize(SIZE{0, 0});
    EXPECT_EQ(g.FitZoom(1.0f, VXFIT_WHOLE), 1.5f) << "no client area: the zoom stays";
    g.SetClientSize(SIZE{960, 480});
    g.DeleteFigures();  // an empty world
    EXPECT_EQ(g.FitZoom(1.0f, VXFIT_WIDTH), 1.5f);
}

TEST(VxDrawViewGeometry, TheWorldFollowsFiguresLaidOutAgain) {
    CVxDrawViewGeometry g;
    g.SetDpi(254, 254);
    g.DeleteFigures();
    g.AddFigure(FigureOfHeight(300), nullptr);
    g.AddFigure(FigureOfHeight(200), nullptr);
    EXPECT_EQ(g.GetWorldSize(), CVxSize(800, 500));
    // The lower figure grows when it lays itself out.
    g.GetFigures()[0]->SetViewSize(CVxSize(1200.0f, 400.0f));
    g.FitWorldToFigures();
    EXPECT_EQ(g.GetWorldSize(), CVxSize(1200, 600));
    EXPECT_EQ(g.GetFigures()[1]->GetViewPosition().y, 400.0f);
    EXPECT_EQ(g.GetScrollSize(), (SIZE{1200, 600}));
    g.DeleteFigures();
    g.FitWorldToFigures();
    EXPECT_EQ(g.GetWorldSize(), CVxSize(0, 0)) << "nothing to fit";
}

TEST(VxDrawViewGeometry, TheResultCurveDrawingSettings) {
    // Rulers every 1000 (major and minor), crosshair lines both ways and no grid, snapping to 50,
    // grid lines hidden.
    CVxDrawViewGeometry g;
    g.SetDrawSettings({CVxSize(1000.0f, 1000.0f), 48, 50.0f, true, false});
    EXPECT_EQ(g.m_RulerSpacing, CVxSize(1000, 1000));
    EXPECT_EQ(g.m_nCapabilities, VXVIEW_HORZ_CROSSHAIR | VXVIEW_VERT_CROSSHAIR);
    EXPECT_EQ(g.m_fGridSpacing, 50.0f);
    EXPECT_TRUE(g.m_bSnap);
    EXPECT_FALSE(g.m_bGridVisible);
    struct Case {
        float value, snapped;
    } cases[] = {{74.0f, 50.0f}, {75.0f, 100.0f}, {-24.0f, 0.0f}, {-26.0f, -50.0f}};
    for (const Case& c : cases) EXPECT_EQ(g.SnapValue(c.value), c.snapped) << c.value;
    // Without grid capabilities no axis snaps.
    EXPECT_EQ(g.SnapPoint(CVxPoint(74, 74)), CVxPoint(74, 74));
}

}  // namespace
