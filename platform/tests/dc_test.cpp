// The device context on the recording back end: state, mapping, shapes, arcs, paths, text
// placement and the overlay of window marks.
#include "platform/dc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

namespace {

struct MulDivCase {
    int a, b, c, expected;
};

TEST(MulDivTest, RoundsHalvesAwayFromZeroAndFlagsOverflow) {
    const MulDivCase cases[] = {
        {4, 3, 2, 6},
        {1, 7, 4, 2},  // 1.75
        {1, 1, 2, 1},  // 0.5 up
        {-1, 1, 2, -1},
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {7, 1, -2, -4},  // -3.5 away from zero
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {-2, 1, 3, -1},
        {8, 254, 72, 28},  // 8 points at 254 dpi
        {INT_MAX / 2, 3, 2, 1610612735},
        {INT_MAX, INT_MAX, 2, -1},  // does not fit
        {1, 2, 0, -1},              // no divisor
        {-5, 5, -5, 5},
    };
    for (const MulDivCase& c : cases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " x " << c.b << " / " << c.c;
    }
}

TEST(GdiTest, RoundingToDeviceUnitsHalvesAndClamps) {
    struct Case {
        double v;
        int halfUp, halfAway;
    } cases[] = {
        {2.5, 3, 3},
        {-2.5, -2, -3},
        {2.4999, 2, 2},
        {-0.5, 0, -1},
        {0.0, 0, 0},
        {7.6, 8, 8},
        {-7.6, -8, -8},
        {1e12, INT_MAX, INT_MAX},
        {-1e12, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestIntHalfUp(c.v), c.halfUp) << c.v;
        EXPECT_EQ(NearestIntHalfAway(c.v), c.halfAway) << c.v;
    }
}

TEST(GdiTest, ColourIsStoredAsBgr) {
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x00563412u);
    EXPECT_EQ(GetRValue(0x00563412u), 0x12);
    EXPECT_EQ(GetGValue(0x00563412u), 0x34);
    EXPECT_EQ(GetBValue(0x00563412u), 0x56);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
}

TEST(DcStateTest, FreshDeviceContextHasTheClassicDefaults) {
    CRecordDC dc;
    const CDCState& s = dc.GetState();
    EXPECT_EQ(s.pen, MakePen(PS_SOLID, 0, RGB(0, 0, 0)));
    EXPECT_EQ(s.brush, MakeSolidBrush(RGB(255, 255, 255)));
    EXPECT_EQ(s.font.lfFaceName, "System");
    EXPECT_EQ(s.textColor, RGB(0, 0, 0));
    EXPECT_EQ(s.bkColor, RGB(255, 255, 255));
    EXPECT_EQ(s.bkMode, OPAQUE);
    EXPECT_EQ(s.textAlign, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    EXPECT_EQ(s.polyFillMode, ALTERNATE);
    EXPECT_EQ(s.rop2, R2_COPYPEN);
    EXPECT_EQ(s.arcDirection, AD_COUNTERCLOCKWISE);
    EXPECT_EQ(s.mapMode, MM_TEXT);
    EXPECT_EQ(s.viewportOrg, (POINT{0, 0}));
    EXPECT_EQ(s.currentPosition, (POINT{0, 0}));
    EXPECT_EQ(s, InitialDCState());
}

TEST(DcStateTest, SettersAnswerThePreviousValueAndRefuseUnknownModes) {
    CRecordDC dc;
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetBkMode(7), 0);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc.SetPolyFillMode(WINDING), ALTERNATE);
    EXPECT_EQ(dc.SetPolyFillMode(0), 0);
    EXPECT_EQ(dc.SetROP2(R2_NOT), R2_COPYPEN);
    EXPECT_EQ(dc.SetROP2(17), 0);
    EXPECT_EQ(dc.SetArcDirection(AD_CLOCKWISE), AD_COUNTERCLOCKWISE);
    EXPECT_EQ(dc.SetArcDirection(3), 0);
    EXPECT_EQ(dc.SetTextColor(RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SelectPen(MakePen(PS_DOT, 1, 5)), MakePen(PS_SOLID, 0, 0));
    EXPECT_EQ(dc.SelectBrush(MakeNullBrush()), MakeSolidBrush(RGB(255, 255, 255)));
    EXPECT_EQ(dc.SetMapMode(MM_LOMETRIC), MM_TEXT);
    EXPECT_EQ(dc.SetMapMode(0), 0);
}

TEST(DcStateTest, SaveAndRestoreTheWholeState) {
    CRecordDC dc;
    const int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SetTextColor(RGB(9, 9, 9));
    dc.SetMapMode(MM_LOMETRIC);
    dc.MoveTo(5, 5);
    dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextColor(), RGB(9, 9, 9));
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetState(), InitialDCState());
    EXPECT_FALSE(dc.RestoreDC(1));  // nothing saved any more
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(DcMappingTest, MetricModeRunsUpwardsInTenthsOfAMillimetre) {
    CDeviceCaps caps = CDeviceCaps::ForPixelsPerMm(1000, 1000, 5.0, 5.0);  // 0.1 mm = 0.5 px
    CRecordDC dc(caps);
    dc.SetMapMode(MM_LOMETRIC);
    EXPECT_EQ(dc.LPtoDP(POINT{100, -200}), (POINT{50, 100}));
    dc.SetViewportOrg(50, 500);
    EXPECT_EQ(dc.LPtoDP(POINT{100, 100}), (POINT{100, 450}));
    EXPECT_EQ(dc.DPtoLP(POINT{100, 450}), (POINT{100, 100}));
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.LPtoDP(POINT{3, 4}), (POINT{53, 504}));
}

TEST(DcMappingTest, IsotropicKeepsUnitsSquare) {
    CRecordDC dc;
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(400, -200);
    EXPECT_EQ(dc.LPtoDP(POINT{100, 100}), (POINT{200, -200}));
}

TEST(DcShapeTest, LineToDrawsFromTheCurrentPositionAndMovesIt) {
    CRecordDC dc;
    dc.MoveTo(1, 2);
    dc.LineTo(10, 2);
    ASSERT_EQ(dc.Records().size(), 1u);
    const CDcPrimitive& p = dc.Records()[0];
    EXPECT_EQ(p.op, CDcPrimitive::Polyline);
    EXPECT_EQ(p.points, (std::vector<POINT>{{1, 2}, {10, 2}}));
    EXPECT_TRUE(p.stroke);
    EXPECT_FALSE(p.fill);
    EXPECT_EQ(dc.GetCurrentPosition(), (POINT{10, 2}));
}

TEST(DcShapeTest, RectangleIsNormalisedAndItsOutlineRunsThroughTheLastInsidePixel) {
    CRecordDC dc;
    dc.Rectangle(30, 40, 10, 20);
    const CDcPrimitive& p = dc.Records().at(0);
    EXPECT_EQ(p.rect, (RECT{10, 20, 30, 40}));
    ASSERT_EQ(p.path.size(), 5u);
    EXPECT_EQ(p.path[2].x, 29.0);  // right - 1
    EXPECT_EQ(p.path[2].y, 39.0);  // bottom - 1
    EXPECT_TRUE(p.fill);
    EXPECT_TRUE(p.stroke);
    dc.SelectPen(MakePen(PS_NULL, 0, 0));
    dc.SelectBrush(MakeNullBrush());
    dc.Rectangle(0, 0, 5, 5);
    EXPECT_FALSE(dc.Records().back().fill);
    EXPECT_FALSE(dc.Records().back().stroke);
}

TEST(DcShapeTest, WideStyledPensDrawSolid) {
    CRecordDC dc;
    dc.SelectPen(MakePen(PS_DASH, 3, 0));
    dc.LineTo(5, 5);
    EXPECT_EQ(dc.Records().back().pen.lopnStyle, PS_SOLID);
    EXPECT_EQ(dc.Records().back().pen.lopnWidth.x, 3);
    dc.SelectPen(MakePen(PS_DOT, 0, 0));
    dc.LineTo(0, 0);
    EXPECT_EQ(dc.Records().back().pen.lopnStyle, PS_DOT);
    EXPECT_EQ(dc.Records().back().pen.lopnWidth.x, 1);
}

TEST(DcShapeTest, PolygonsNeedTwoPointsEach) {
    CRecordDC dc;
    const POINT pts[] = {{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}, {30, 30}};
    EXPECT_FALSE(dc.Polygon(pts, 1));
    const int counts[] = {3, 3};
    EXPECT_TRUE(dc.PolyPolygon(pts, counts, 2));
    const CDcPrimitive& p = dc.Records().back();
    EXPECT_EQ(p.counts, (std::vector<int>{3, 3}));
    EXPECT_EQ(p.points.size(), 6u);
    const int bad[] = {3, 1};
    EXPECT_FALSE(dc.PolyPolygon(pts, bad, 2));
}

// Where the ray from the centre in direction (dx, dy) (y up) meets the ellipse.
void RayOnEllipse(double cx, double cy, double rx, double ry, double dx, double dy, double& x,
                  double& y) {
    const double k = 1.0 / std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry));
    x = cx + k * dx;
    y = cy - k * dy;
}

TEST(DcArcTest, ArcEndsLieOnTheRaysThroughTheRadialPoints) {
    // Box 201 x 101 pixels: the ellipse runs through columns 0..200 and rows 0..100.
    const RECT box{0, 0, 201, 101};
    const POINT start{187, 0};  // 30 degrees above the x axis, seen from (100, 50)
    const POINT end{50, -37};   // about 120 degrees
    const CDcEllipseArc a = ArcFromRadials(box, start, end, AD_COUNTERCLOCKWISE);
    EXPECT_DOUBLE_EQ(a.cx, 100.0);
    EXPECT_DOUBLE_EQ(a.cy, 50.0);
    EXPECT_DOUBLE_EQ(a.rx, 100.0);
    EXPECT_DOUBLE_EQ(a.ry, 50.0);
    double x, y;
    RayOnEllipse(100, 50, 100, 50, start.x - 100.0, 50.0 - start.y, x, y);
    EXPECT_NEAR(a.startX, x, 1e-9);
    EXPECT_NEAR(a.startY, y, 1e-9);
    RayOnEllipse(100, 50, 100, 50, end.x - 100.0, 50.0 - end.y, x, y);
    EXPECT_NEAR(a.endX, x, 1e-9);
    EXPECT_NEAR(a.endY, y, 1e-9);
    EXPECT_GT(a.sweep, 0.0);
    EXPECT_LT(a.sweep, 180.0);

    const CDcEllipseArc cw = ArcFromRadials(box, start, end, AD_CLOCKWISE);
    EXPECT_NEAR(cw.sweep, a.sweep - 360.0, 1e-9);
    EXPECT_NEAR(cw.endX, a.endX, 1e-9);
}

TEST(DcArcTest, EqualRaysGiveTheWholeEllipseInBothDirections) {
    const RECT box{0, 0, 101, 51};
    EXPECT_DOUBLE_EQ(ArcFromRadials(box, {80, 10}, {80, 10}, AD_COUNTERCLOCKWISE).sweep, 360.0);
    EXPECT_DOUBLE_EQ(ArcFromRadials(box, {80, 10}, {80, 10}, AD_CLOCKWISE).sweep, -360.0);
    // (110, 0) lies on the ray through (80, 10) seen from the centre (50, 25).
    EXPECT_DOUBLE_EQ(ArcFromRadials(box, {80, 10}, {110, -5}, AD_COUNTERCLOCKWISE).sweep, 360.0);
    // A quarter: east to north counter-clockwise, three quarters clockwise.
    EXPECT_NEAR(ArcFromRadials(box, {200, 25}, {50, -300}, AD_COUNTERCLOCKWISE).sweep, 90.0, 1e-9);
    EXPECT_NEAR(ArcFromRadials(box, {200, 25}, {50, -300}, AD_CLOCKWISE).sweep, -270.0, 1e-9);
}

TEST(DcArcTest, ArcToMovesTheCurrentPositionToTheArcsEnd) {
    CRecordDC dc;
    dc.MoveTo(0, 0);
    dc.ArcTo(0, 0, 101, 101, 200, 50, 50, -300);  // east to north
    EXPECT_EQ(dc.GetCurrentPosition(), (POINT{50, 0}));
    EXPECT_EQ(dc.Records().back().op, CDcPrimitive::ArcTo);
    EXPECT_EQ(dc.Records().back().points, (std::vector<POINT>{{0, 0}}));
}

TEST(DcPathTest, ShapesInsideThePathBracketOnlyBuildThePath) {
    CRecordDC dc;
    dc.BeginPath();
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    dc.LineTo(10, 10);
    dc.Rectangle(20, 20, 30, 30);
    dc.Ellipse(0, 0, 11, 11);
    dc.TextOut(0, 0, "ignored");
    EXPECT_TRUE(dc.EndPath());
    EXPECT_TRUE(dc.Records().empty());
    EXPECT_FALSE(dc.GetPath().empty());

    dc.SetPolyFillMode(WINDING);
    EXPECT_TRUE(dc.FillPath());
    ASSERT_EQ(dc.Records().size(), 1u);
    const CDcPrimitive& p = dc.Records()[0];
    EXPECT_EQ(p.op, CDcPrimitive::Path);
    EXPECT_TRUE(p.fill);
    EXPECT_FALSE(p.stroke);
    EXPECT_EQ(p.polyFillMode, WINDING);
    // The open triangle figure was closed for filling.
    EXPECT_EQ(p.path[3].kind, CDcPathElement::Close);
    EXPECT_FALSE(dc.FillPath());  // the path is gone
}

TEST(DcPathTest, StrokeAndFillAndFlatten) {
    CRecordDC dc;
    dc.BeginPath();
    dc.Arc(0, 0, 101, 101, 200, 50, 50, -300);
    dc.EndPath();
    EXPECT_TRUE(dc.FlattenPath());
    for (const CDcPathElement& e : dc.GetPath()) EXPECT_NE(e.kind, CDcPathElement::ArcTo);
    EXPECT_GE(dc.GetPath().size(), 9u);  // a quarter of radius 50 in chords of a quarter pixel
    EXPECT_TRUE(dc.StrokeAndFillPath());
    EXPECT_TRUE(dc.Records().back().fill);
    EXPECT_TRUE(dc.Records().back().stroke);
    EXPECT_FALSE(dc.StrokePath());
    EXPECT_FALSE(dc.EndPath());
}

LOGFONT Font(int height, int escapement = 0) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfEscapement = escapement;
    f.lfFaceName = "Arial";
    return f;
}

struct AlignCase {
    const char* name;
    unsigned align;
    int escapement;
    RECT bounds;
};

TEST(DcTextTest, AlignmentPlacesTheTextAroundTheReferencePoint) {
    // Character height 20: cell 25, ascent 20, descent 5, characters 10 wide; "abcd" is 40.
    const AlignCase cases[] = {
        {"left top", TA_LEFT | TA_TOP, 0, {100, 100, 140, 125}},
        {"right bottom", TA_RIGHT | TA_BOTTOM, 0, {60, 75, 100, 100}},
        {"centre baseline", TA_CENTER | TA_BASELINE, 0, {80, 80, 120, 105}},
        {"escapement 900, left baseline", TA_LEFT | TA_BASELINE, 900, {80, 60, 105, 100}},
        {"escapement 1800, left top", TA_LEFT | TA_TOP, 1800, {60, 75, 100, 100}},
    };
    for (const AlignCase& c : cases) {
        CRecordDC dc;
        dc.SelectFont(Font(-20, c.escapement));
        dc.SetTextAlign(c.align);
        dc.TextOut(100, 100, "abcd");
        ASSERT_EQ(dc.Records().size(), 1u) << c.name;
        EXPECT_EQ(dc.Records()[0].textBounds, c.bounds)
            << c.name << ": " << DescribePrimitive(dc.Records()[0]);
        EXPECT_EQ(dc.Records()[0].escapement, c.escapement) << c.name;
    }
}

// A text at the end of the int range (the printer-file fuzzer met one at 2^31 - 1 with its
// advance beyond it) keeps its box inside the range: the part beyond is cut at the range's end.
TEST(DcTextTest, ATextAtTheEndOfTheIntRangeHasItsBoxCutThere) {
    const struct {
        const char* name;
        int x, y;
        unsigned align;
        RECT bounds;
    } cases[] = {
        {"at the largest x",
         INT_MAX - 10,
         100,
         TA_LEFT | TA_TOP,
         {INT_MAX - 10, 100, INT_MAX, 125}},
        {"right of the smallest x",
         INT_MIN + 10,
         100,
         TA_RIGHT | TA_TOP,
         {INT_MIN, 100, INT_MIN + 10, 125}},
        {"below the largest y",
         100,
         INT_MAX - 3,
         TA_LEFT | TA_TOP,
         {100, INT_MAX - 3, 140, INT_MAX}},
    };
    for (const auto& c : cases) {
        CRecordDC dc;
        dc.SelectFont(Font(-20));
        dc.SetTextAlign(c.align);
        dc.TextOut(c.x, c.y, "abcd");
        ASSERT_EQ(dc.Records().size(), 1u) << c.name;
        EXPECT_EQ(dc.Records()[0].textBounds, c.bounds)
            << c.name << ": " << DescribePrimitive(dc.Records()[0]);
    }
}

TEST(DcTextTest, UpdateCurrentPositionWritesAtAndMovesTheCurrentPosition) {
    CRecordDC dc;
    dc.SelectFont(Font(-20));
    dc.MoveTo(10, 50);
    dc.SetTextAlign(TA_UPDATECP | TA_BASELINE);
    dc.TextOut(0, 0, "ab");
    dc.TextOut(0, 0, "c");
    ASSERT_EQ(dc.Records().size(), 2u);
    EXPECT_DOUBLE_EQ(dc.Records()[0].x, 10.0);
    EXPECT_DOUBLE_EQ(dc.Records()[0].y, 50.0);
    EXPECT_DOUBLE_EQ(dc.Records()[1].x, 30.0);
    EXPECT_EQ(dc.GetCurrentPosition(), (POINT{40, 50}));
}

TEST(DcTextTest, MetricsFollowTheFontDescription) {
    CRecordDC dc;
    dc.SelectFont(Font(-20));
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 25);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);  // negative height: character height
    EXPECT_EQ(dc.GetTextExtent("abc"), (SIZE{30, 25}));
    dc.SelectFont(Font(25));  // positive height: cell height
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 25);
}

TEST(DcTextTest, DrawTextAlignsInItsRectangle) {
    CRecordDC dc;
    dc.SelectFont(Font(-20));
    RECT r{0, 0, 100, 50};
    const int h = dc.DrawText("ab", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ASSERT_EQ(dc.Records().size(), 1u);
    EXPECT_EQ(dc.Records()[0].textBounds, (RECT{40, 12, 60, 37}));
    EXPECT_TRUE(dc.Records()[0].clip);
    EXPECT_EQ(h, 37);  // from the top to the text's bottom

    dc.ClearRecords();
    r = RECT{0, 0, 100, 50};
    EXPECT_EQ(dc.DrawText("ab", &r, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP), 50);
    EXPECT_EQ(dc.Records()[0].textBounds, (RECT{80, 25, 100, 50}));
    EXPECT_FALSE(dc.Records()[0].clip);

    dc.ClearRecords();
    r = RECT{10, 10, 1000, 1000};
    EXPECT_EQ(dc.DrawText("a&&b &Fil", &r, DT_CALCRECT | DT_SINGLELINE), 25);
    EXPECT_TRUE(dc.Records().empty());
    EXPECT_EQ(r, (RECT{10, 10, 10 + 10 * 7, 35}));  // "a&b Fil"

    dc.ClearRecords();
    r = RECT{0, 0, 55, 100};
    EXPECT_EQ(dc.DrawText("ab cd ef", &r, DT_WORDBREAK), 50);
    ASSERT_EQ(dc.Records().size(), 2u);
    EXPECT_EQ(dc.Records()[0].text, "ab cd");
    EXPECT_EQ(dc.Records()[1].text, "ef");
    EXPECT_EQ(dc.Records()[1].textBounds.top, 25);
}

TEST(DcDeviceTest, PrinterEscapesAnswerOnlyOnPrinters) {
    CRecordDC screen;
    POINT p{};
    EXPECT_EQ(screen.Escape(GETPRINTINGOFFSET, &p), 0);
    CDeviceCaps caps = CDeviceCaps::ForPixelsPerMm(1984, 2806, 23.622, 23.622);
    caps.technology = DT_RASPRINTER;
    caps.printerEscapes = true;
    caps.printingOffset = POINT{59, 71};
    caps.physPageSize = SIZE{2100 * 600 / 254, 2970 * 600 / 254};
    CRecordDC printer(caps);
    EXPECT_EQ(printer.Escape(GETPRINTINGOFFSET, &p), 1);
    EXPECT_EQ(p, (POINT{59, 71}));
    EXPECT_EQ(printer.Escape(GETPHYSPAGESIZE, &p), 1);
    EXPECT_EQ(p, (POINT{caps.physPageSize.cx, caps.physPageSize.cy}));
    EXPECT_EQ(printer.GetDeviceCaps(HORZRES), 1984);
    EXPECT_EQ(printer.GetDeviceCaps(HORZSIZE), 84);
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
    EXPECT_EQ(printer.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
}

TEST(DcDeviceTest, BitBltNeedsASourceForSourceOperations) {
    CRecordDC dc;
    auto memory = dc.CreateCompatibleDC(50, 40);
    RECT box{};
    memory->GetClipBox(&box);
    EXPECT_EQ(box, (RECT{0, 0, 50, 40}));
    EXPECT_FALSE(dc.BitBlt(0, 0, 50, 40, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(dc.BitBlt(0, 0, 50, 40, nullptr, 0, 0, DSTINVERT));
    EXPECT_TRUE(dc.BitBlt(5, 5, 50, 40, memory.get(), 0, 0, SRCCOPY));
    EXPECT_EQ(dc.Records().back().rect, (RECT{5, 5, 55, 45}));
    EXPECT_EQ(dc.Records().back().source, memory.get());
}

TEST(DcOverlayTest, InvertingMarksToggleAndTheRestStays) {
    int changes = 0;
    COverlayDC overlay(CRecordDC::DefaultCaps(), RECT{0, 0, 400, 300});
    overlay.SetChangedCallback([&] { ++changes; });
    overlay.SetROP2(R2_NOT);
    overlay.MoveTo(100, 0);
    overlay.LineTo(100, 300);  // crosshair shown
    EXPECT_EQ(overlay.Marks().size(), 1u);
    overlay.MoveTo(100, 0);
    overlay.LineTo(100, 300);  // drawn again: gone
    EXPECT_TRUE(overlay.Marks().empty());
    overlay.DrawFocusRect(RECT{10, 10, 50, 50});
    overlay.DrawFocusRect(RECT{20, 20, 60, 60});
    overlay.DrawFocusRect(RECT{10, 10, 50, 50});
    ASSERT_EQ(overlay.Marks().size(), 1u);
    EXPECT_EQ(overlay.Marks()[0].rect, (RECT{20, 20, 60, 60}));
    overlay.SetROP2(R2_COPYPEN);
    overlay.Rectangle(0, 0, 5, 5);
    overlay.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(overlay.Marks().size(), 3u);
    EXPECT_EQ(changes, 7);

    CRecordDC target;
    overlay.Paint(target);
    EXPECT_EQ(target.Records(), overlay.Marks());
    overlay.Clear();
    EXPECT_TRUE(overlay.Marks().empty());
}

}  // namespace
