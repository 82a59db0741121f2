// The drawing on a device context, on the recording device: push and restore of every kind of
// state, the default font, physical sizes, and the worked numbers of the composite symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "framework/output/tests/drawing_bench.h"

namespace {

// The state a composite symbol must leave as it found it (drawing moves the current position).
CDCState Settings(const CDC& dc) {
    CDCState s = dc.GetState();
    // Lines and shapes move the current position as they draw, so it is zeroed in each snapshot.
    // Two states then compare equal when pen, font, colours, modes and the rest match.
    s.currentPosition = POINT{};
    return s;
}

// One row of the push and restore table. The bool handed to set is the push flag: true keeps the
// old value for a later restore, false just replaces it. The value must differ from the one after
// attaching, or the check that set changed anything fails.
struct StateKind {
    const char* name;
    std::function<void(CDCDrawing&, bool)> set;  // a value unlike the initial one
    std::function<void(CDCDrawing&)> restore;
};

// Pen and brush appear twice, once for each way of selecting them, and both rows use the same
// restore call. When the whole table is applied at once, these kinds are therefore nested two
// deep.
std::vector<StateKind> EveryKind() {
    return {
        {"map mode", [](CDCDrawing& d, bool p) { d.SetMapMode(MM_LOMETRIC, p); },
         [](CDCDrawing& d) { d.RestoreMapMode(); }},
        {"viewport origin", [](CDCDrawing& d, bool p) { d.SetViewportOrg(12, 34, p); },
         [](CDCDrawing& d) { d.RestoreViewportOrg(); }},
        {"text alignment", [](CDCDrawing& d, bool p) { d.SetTextAlign(TA_RIGHT | TA_BOTTOM, p); },
         [](CDCDrawing& d) { d.RestoreTextAlign(); }},
        {"text colour", [](CDCDrawing& d, bool p) { d.SetTextColor(RGB(1, 2, 3), p); },
         [](CDCDrawing& d) { d.RestoreTextColor(); }},
        {"background colour", [](CDCDrawing& d, bool p) { d.SetBkColor(RGB(4, 5, 6), p); },
         [](CDCDrawing& d) { d.RestoreBkColor(); }},
        {"background mode", [](CDCDrawing& d, bool p) { d.SetBkMode(TRANSPARENT, p); },
         [](CDCDrawing& d) { d.RestoreBkMode(); }},
        {"fill mode", [](CDCDrawing& d, bool p) { d.SetPolyFillMode(WINDING, p); },
         [](CDCDrawing& d) { d.RestorePolyFillMode(); }},
        {"pen", [](CDCDrawing& d, bool p) { d.SelectPen(PS_DASH, 1, RGB(9, 9, 9), p); },
         [](CDCDrawing& d) { d.RestorePen(); }},
        {"pen (indirect)",
         [](CDCDrawing& d, bool p) { d.SelectPenIndirect(MakePen(PS_SOLID, 4, RGB(1, 0, 0)), p); },
         [](CDCDrawing& d) { d.RestorePen(); }},
        {"font",
         [](CDCDrawing& d, bool p) {
             // Attaching has already selected a default font, so this one must differ from that
             // and not just from the system font. Height -40 against -28 and another face name
             // make sure of it.
             d.SelectFont(-40, 0, 900, 0, 700, 1, 0, 0, 0, 0, 0, 2, 0x22, "Times", p);
         },
         [](CDCDrawing& d) { d.RestoreFont(); }},
        {"solid brush", [](CDCDrawing& d, bool p) { d.SelectSolidBrush(RGB(7, 7, 7), p); },
         [](CDCDrawing& d) { d.RestoreBrush(); }},
        {"hatch brush",
         [](CDCDrawing& d, bool p) { d.SelectHatchBrush(HS_DIAGCROSS, RGB(8, 8, 8), p); },
         [](CDCDrawing& d) { d.RestoreBrush(); }},
    };
}

// Two levels are checked: each restore undoes one pushed set, and detaching undoes what attaching
// itself changed.
TEST(DCDrawingTest, PushAndRestoreReturnTheDeviceContextToItsState) {
    for (const StateKind& kind : EveryKind()) {
        // The device context is declared before the drawing so that it outlives it: the drawing's
        // destructor still puts the old font back into the context.
        CRecordDC dc;
        CClientDCDrawing d;
        d.AttachDC(&dc, false);
        // The snapshot is taken after AttachDC because attaching selects the default font.
        // Restores lead back to this state; only DetachDC leads back to InitialDCState.
        const CDCState attached = dc.GetState();
        kind.set(d, true);
        EXPECT_NE(dc.GetState(), attached) << kind.name;
        // The second push keeps a value equal to the current one. It must still be stored:
        // otherwise the first restore would use up the only kept value, and the pairing of pushes
        // and restores would be lost.
        kind.set(d, true);  // twice, restored innermost first
        kind.restore(d);
        kind.restore(d);
        EXPECT_EQ(dc.GetState(), attached) << kind.name;
        d.DetachDC();
        EXPECT_EQ(dc.GetState(), InitialDCState()) << kind.name;
    }
}

// Each kind keeps its old values apart from the others, so restoring the map mode first cannot
// disturb a font or pen that was pushed later. Within one kind the order stays last in, first out.
TEST(DCDrawingTest, EveryKindAtOnceRestoresInAnyOrderOfKinds) {
    CRecordDC dc;
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    const CDCState attached = dc.GetState();
    const std::vector<StateKind> kinds = EveryKind();
    for (const StateKind& kind : kinds) kind.set(d, true);
    // Kinds are independent: restore them in the order they were set.
    for (const StateKind& kind : kinds) kind.restore(d);
    // The pen shows the nesting: the first RestorePen brings back the dashed pen that the indirect
    // one replaced, the second brings back the pen from before both. Either pen row can do either
    // step, as their restore calls are the same.
    EXPECT_EQ(dc.GetState(), attached);
}

// A restore without a matching push must be harmless, both on a device context and on a drawing
// that has none.
TEST(DCDrawingTest, RestoreWithNothingKeptDoesNothing) {
    for (const StateKind& kind : EveryKind()) {
        CRecordDC dc;
        CClientDCDrawing d;
        d.AttachDC(&dc, false);
        kind.set(d, false);  // replaced without push
        const CDCState replaced = dc.GetState();
        // For the font row this also shows that the font replaced by attaching is out of reach of
        // RestoreFont. It comes back on detaching, so a surplus restore cannot remove the default
        // font early.
        kind.restore(d);
        kind.restore(d);
        EXPECT_EQ(dc.GetState(), replaced) << kind.name;
    }
    // With no device context there is no state to read or keep, so both calls have to return
    // without touching anything, even when a push is asked for.
    CClientDCDrawing detached;  // no device at all
    for (const StateKind& kind : EveryKind()) {
        kind.set(detached, true);
        kind.restore(detached);
    }
}

TEST(DCDrawingTest, RefusedModeStillPairsWithItsRestore) {
    CRecordDC dc;
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    d.SetBkMode(TRANSPARENT, true);
    d.SetBkMode(99, true);  // refused, yet kept for its restore
    d.RestoreBkMode();
    // The refused call kept TRANSPARENT, the mode in force at that moment. Had it kept nothing,
    // this first restore would already give OPAQUE and the caller's second restore would have no
    // partner.
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    d.RestoreBkMode();
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

// Neither pen is pushed, so RestorePen finds nothing kept and the last pen, of width 3, stays
// selected.
TEST(DCDrawingTest, PenWithoutPushIsSimplyReplaced) {
    CRecordDC dc;
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    d.SelectPen(PS_SOLID, 2, RGB(1, 1, 1), false);
    d.SelectPen(PS_SOLID, 3, RGB(2, 2, 2), false);
    d.RestorePen();
    EXPECT_EQ(dc.GetCurrentPen(), MakePen(PS_SOLID, 3, RGB(2, 2, 2)));
}

TEST(DCDrawingTest, AttachSelectsTheDefaultFontAndDetachGivesTheOldOneBack) {
    CRecordDC dc;  // 254 dots per inch
    {
        // The inner scope ends the drawing without a DetachDC call, so the check after it covers
        // the destructor giving the old font back.
        CClientDCDrawing d;
        d.AttachDC(&dc, false);
        const LOGFONT& f = dc.GetCurrentFont();
        // Eight points at 254 dots per inch: 8 * 254 / 72 = 28.2, rounded to 28. The minus sign
        // asks for character height rather than cell height, as is usual for LOGFONT.
        EXPECT_EQ(f.lfHeight, -MulDiv(8, 254, 72));
        EXPECT_EQ(f.lfHeight, -28);
        EXPECT_EQ(f.lfFaceName, "Arial");
        EXPECT_EQ(f.lfOutPrecision, 7);
        EXPECT_EQ(f.lfPitchAndFamily, 2);
        EXPECT_EQ(f.lfWeight, 0);
        EXPECT_TRUE(d.IsDeviceDrawing());
        EXPECT_EQ(d.GetDC(), &dc);
        // CreateDefaultFont only fills in the description, here turned by 450 tenths of a degree,
        // that is 45 degrees. It reports success through its result, so the fields are read only
        // after the ASSERT.
        LOGFONT turned;
        ASSERT_TRUE(d.CreateDefaultFont(turned, 450));
        EXPECT_EQ(turned.lfEscapement, 450);
    }
    EXPECT_EQ(dc.GetCurrentFont(), SystemFont());
}

// A LOGFONT face name has room for 32 characters including the terminator, so the 40-character
// name is cut after 31. A null name falls back to Arial.
TEST(DCDrawingTest, FaceNamesKeepThirtyOneCharacters) {
    CRecordDC dc;
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    d.SelectFont(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, false);
    EXPECT_EQ(dc.GetCurrentFont().lfFaceName, "Arial");
    d.SelectFont(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0,
                 "0123456789012345678901234567890123456789", false);
    EXPECT_EQ(dc.GetCurrentFont().lfFaceName, "0123456789012345678901234567890");
}

// Angles are in tenths of a degree, counter-clockwise from the x axis with y pointing up. Oblique
// lines keep their direction, so (1, 1) gives 450 and (-1, -1) gives 2250. Horizontal and vertical
// lines lose it: leftward gives 0 and downward gives 900.
TEST(DCDrawingTest, LineAngles) {
    struct Case {
        CVxLine line;
        int angle;
    };
    const Case cases[] = {
        {CVxLine(0, 0, 5, 0), 0},      {CVxLine(0, 0, 0, -5), 900}, {CVxLine(0, 0, 1, 1), 450},
        {CVxLine(0, 0, 1, -1), 3150},  {CVxLine(5, 0, 0, 0), 0},    {CVxLine(0, 0, -1, 1), 1350},
        {CVxLine(0, 0, -1, -1), 2250}, {CVxLine(0, 0, 2, 1), 266},  // 26.565 degrees
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDCDrawing::GetLineAngle(c.line), c.angle)
            << c.line.m_Second.x << "," << c.line.m_Second.y;
    }
    // With false the y axis points down, as on the device. The same end point (1, 1) then lies
    // below the start, and the angle becomes 3600 - 450 = 3150.
    EXPECT_EQ(CDCDrawing::GetLineAngle(CVxLine(0, 0, 1, 1), false), 3150);  // a device line
}

// Sizes are given in tenths of a millimetre. The two axes have different resolutions, so a
// conversion that used the wrong axis would give a different number.
TEST(DCDrawingTest, PhysicalSizesConvertPerAxis) {
    CRecordDC dc(CDeviceCaps::ForPixelsPerMm(2000, 1000, 10.0, 5.0));
    CClientDCDrawing d;
    d.AttachDC(&dc, false);
    EXPECT_EQ(d.PhysicalToDeviceX(25), 25);  // 2.5 mm at 10 px/mm
    EXPECT_EQ(d.PhysicalToDeviceY(25), 13);  // at 5 px/mm: 12.5 rounds up
}

// The second argument is a length on paper in tenths of a millimetre, and the third picks the
// piece to keep: 0 at the first point, 1 at the second point, 2 in the middle. The length in
// pixels depends on the direction of the line, because the axes differ in resolution.
TEST(DCDrawingTest, CutSegmentMeasuresOnPaper) {
    // 10 px/mm across, 5 px/mm down: a world unit is a pixel.
    CDrawingBench bench(1000, 1000, CDeviceCaps::ForPixelsPerMm(2000, 2000, 10.0, 5.0));
    CClientDCDrawing& d = bench.drawing;
    // Horizontal, 100 px = 10 mm; the last 3 mm are 30 px.
    const CVxLine h(0, 500, 100, 500);
    EXPECT_EQ(d.CutSegment(h, 30, 1), (CDeviceSegment{{70, 499}, {100, 499}}));
    // The middle piece leaves (100 - 30) / 2 = 35 px free at each end. Device y is 499 because
    // world 0 lies on row 999 and y runs upwards: 999 - 500.
    EXPECT_EQ(d.CutSegment(h, 30, 2), (CDeviceSegment{{35, 499}, {65, 499}}));
    EXPECT_EQ(d.CutSegment(h, 30, 0), (CDeviceSegment{{0, 499}, {30, 499}}));
    // Vertical, 100 px = 20 mm; 3 mm are 15 px.
    const CVxLine v(0, 500, 0, 400);
    // World y 500 and 400 are rows 499 and 599. The last 3 mm at 5 px/mm are 15 rows, so the piece
    // runs from 599 - 15 = 584 to 599.
    EXPECT_EQ(d.CutSegment(v, 30, 1), (CDeviceSegment{{0, 584}, {0, 599}}));
    // A segment of length 0 stays where it is.
    const CVxLine dot(10, 10, 10, 10);
    // A point has no direction and no length to divide by, so both ends come back on the point
    // itself, at row 999 - 10 = 989.
    EXPECT_EQ(d.CutSegment(dot, 30, 2), (CDeviceSegment{{10, 989}, {10, 989}}));
}

// Size 50 is 5 mm, or 50 px. Each stroke runs from the tip at 300 back to 250 and 25 px to one
// side, which makes the head 50 long and 50 wide.
TEST(DCDrawingTest, ArrowHeadsAreAsLongAsWide) {
    CDrawingBench bench;  // 1 px = 0.1 mm
    bench.drawing.SetArrowSize(50);
    bench.drawing.DrawArrow(0, 500, 300, 500, 0);
    const auto lines = bench.Of(CDcPrimitive::Polyline);
    ASSERT_EQ(lines.size(), 3u);  // shaft and two strokes
    const int y = bench.Y(500);
    EXPECT_EQ(lines[0].points, (std::vector<POINT>{{0, y}, {300, y}}));
    EXPECT_EQ(lines[1].points, (std::vector<POINT>{{300, y}, {250, y + 25}}));
    EXPECT_EQ(lines[2].points, (std::vector<POINT>{{300, y}, {250, y - 25}}));
}

TEST(DCDrawingTest, ArrowVariants) {
    {
        CDrawingBench bench;
        bench.drawing.SetArrowSize(50);
        // A closed head is drawn as one path in place of the two open strokes, so the shaft is the
        // only polyline left. The filled flag decides whether that path is also filled.
        bench.drawing.DrawArrow(0, 500, 300, 500, VXARROW_CLOSED | VXARROW_FILLED);
        const auto paths = bench.Of(CDcPrimitive::Path);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_TRUE(paths[0].fill);
        EXPECT_TRUE(paths[0].stroke);
        EXPECT_EQ(bench.Of(CDcPrimitive::Polyline).size(), 1u);  // only the shaft
    }
    {
        CDrawingBench bench;
        bench.drawing.SetArrowSize(50);
        bench.drawing.DrawArrow(0, 500, 300, 500, VXARROW_CLOSED);
        ASSERT_EQ(bench.Of(CDcPrimitive::Path).size(), 1u);
        EXPECT_FALSE(bench.Of(CDcPrimitive::Path)[0].fill);
    }
    {
        CDrawingBench bench;
        bench.drawing.SetArrowSize(50);
        // Without a shaft, the four polylines are two strokes for each head. The second head
        // starts where the first one ends: tip at 300 - 50 = 250, base at 200.
        bench.drawing.DrawArrow(0, 500, 300, 500, VXARROW_DOUBLE_HEAD | VXARROW_NO_SHAFT);
        const auto lines = bench.Of(CDcPrimitive::Polyline);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2].points[0], (POINT{250, bench.Y(500)}));  // second tip: first base
        EXPECT_EQ(lines[2].points[1], (POINT{200, bench.Y(500) + 25}));
    }
    {
        CDrawingBench bench;
        bench.drawing.SetArrowSize(50);
        bench.drawing.DrawArrow(0, 500, 300, 500, VXARROW_ROUND_END | VXARROW_NO_SHAFT);
        const auto discs = bench.Of(CDcPrimitive::Ellipse);
        ASSERT_EQ(discs.size(), 1u);
        const int y = bench.Y(500);
        // The disc has the head size of 50 px as its diameter and is centred on x = 250, one head
        // length behind the line's end. Right and bottom edges are exclusive, hence 276 and y + 26
        // rather than 275 and y + 25.
        EXPECT_EQ(discs[0].rect, (RECT{225, y - 25, 276, y + 26}));
    }
    {
        CDrawingBench bench;
        // VXARROW_NO_HEAD wins over the size flag, so only the shaft is drawn. The doubling holds
        // for one call: the stored size must read 10 again afterwards, or the next arrow would
        // grow once more.
        bench.drawing.DrawArrow(0, 500, 300, 500, VXARROW_NO_HEAD | VXARROW_DOUBLE_SIZE);
        EXPECT_EQ(bench.Of(CDcPrimitive::Polyline).size(), 1u);
        EXPECT_EQ(bench.drawing.GetArrowSize(), 10);
        bench.drawing.DrawArrow(0, 500, 300, 500, VXARROW_DOUBLE_SIZE);
        EXPECT_EQ(bench.drawing.GetArrowSize(), 10);
        const auto lines = bench.Of(CDcPrimitive::Polyline);
        // The bench collects the primitives of both arrows, so the last stroke belongs to the
        // second one. Its size of 10 is doubled to 20 tenths of a millimetre, that is 20 px back
        // from 300.
        EXPECT_EQ(lines.back().points[1].x, 280);  // a head of 2 mm
    }
}

TEST(DCDrawingTest, DimensionMarksStandAcrossAndLeanThreeToFour) {
    CDrawingBench bench;
    bench.drawing.DrawDimension(0, 500, 300, 500, 300, nullptr, 0);
    const auto lines = bench.Of(CDcPrimitive::Polyline);
    ASSERT_EQ(lines.size(), 5u);  // the line, then two strokes at each end
    const int y = bench.Y(500);
    // A mark of 2 mm = 20 px across the line, centred on its end.
    EXPECT_EQ(lines[1].points, (std::vector<POINT>{{0, y + 10}, {0, y - 10}}));
    // The slanted stroke, 20 px long, leaning 3 (along) to 4 (across): half of it is (6, 8).
    EXPECT_EQ(lines[2].points, (std::vector<POINT>{{6, y + 8}, {-6, y - 8}}));
    EXPECT_EQ(lines[3].points, (std::vector<POINT>{{300, y + 10}, {300, y - 10}}));
    // Text appears only when VXDIM_TEXT is set; the value 300 alone does not bring it out.
    EXPECT_TRUE(bench.Of(CDcPrimitive::Text).empty());

    CDrawingBench doubled;
    doubled.drawing.DrawDimension(0, 500, 300, 500, 300, nullptr, VXDIM_DOUBLE_MARKS);
    EXPECT_EQ(doubled.Of(CDcPrimitive::Polyline)[1].points,
              (std::vector<POINT>{{0, y + 20}, {0, y - 20}}));
    // The marks were drawn 40 px long, from y + 20 to y - 20, yet the stored size is back at 20,
    // so the doubling does not leak into later dimensions.
    EXPECT_EQ(doubled.drawing.GetDimensionMarkSize(), 20);
}

TEST(DCDrawingTest, DimensionTextPlacement) {
    struct Case {
        int flags;
        unsigned align;
        int x;  // device x of the reference point
    };
    // When both end flags are set, the start wins. Without either, the text is centred at 150, the
    // middle of the line. It stands on the line unless VXDIM_TEXT_BELOW hangs it beneath.
    const Case cases[] = {
        {VXDIM_TEXT, TA_CENTER | TA_BOTTOM, 150},
        {VXDIM_TEXT | VXDIM_TEXT_AT_START, TA_LEFT | TA_BOTTOM, 0},
        {VXDIM_TEXT | VXDIM_TEXT_AT_END, TA_RIGHT | TA_BOTTOM, 300},
        {VXDIM_TEXT | VXDIM_TEXT_AT_START | VXDIM_TEXT_AT_END, TA_LEFT | TA_BOTTOM, 0},
        {VXDIM_TEXT | VXDIM_TEXT_BELOW, TA_CENTER | TA_TOP, 150},
    };
    for (const Case& c : cases) {
        CDrawingBench bench;
        const CDCState before = Settings(bench.dc);
        bench.drawing.DrawDimension(0, 500, 300, 500, 2.5f, "%.1f", c.flags);
        EXPECT_EQ(Settings(bench.dc), before) << c.flags;
        const auto texts = bench.Of(CDcPrimitive::Text);
        ASSERT_EQ(texts.size(), 1u) << c.flags;
        EXPECT_EQ(texts[0].text, "2.5");
        EXPECT_EQ(texts[0].textAlign, c.align) << c.flags;
        EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
        EXPECT_EQ(texts[0].escapement, 0);
        EXPECT_EQ(texts[0].font.lfHeight, -28);
        // The horizontal bits are masked out and compared as a whole. TA_CENTER contains the bit
        // of TA_RIGHT and TA_LEFT is zero, so testing single bits would confuse the cases.
        const unsigned horizontal = c.align & TA_HORZ_MASK;
        const RECT& b = texts[0].textBounds;
        const double reference = horizontal == TA_CENTER  ? (b.left + b.right) / 2.0
                                 : horizontal == TA_RIGHT ? b.right
                                                          : b.left;
        // The reference point is worked back from the text's box through its alignment. One pixel
        // is allowed because the centre of a box with an odd width falls on a half.
        EXPECT_NEAR(reference, c.x, 1.0) << c.flags;
        if (c.align & TA_BOTTOM)
            EXPECT_EQ(texts[0].textBounds.bottom, bench.Y(500)) << c.flags;
        else
            EXPECT_EQ(texts[0].textBounds.top, bench.Y(500)) << c.flags;
    }
    CDrawingBench slanted;
    // The line rises at 45 degrees, so the text is turned by 450 along with it. With no format the
    // value is written as a whole number.
    slanted.drawing.DrawDimension(0, 0, 100, 100, 141, nullptr, VXDIM_TEXT);
    EXPECT_EQ(slanted.Of(CDcPrimitive::Text)[0].escapement, 450);
    EXPECT_EQ(slanted.Of(CDcPrimitive::Text)[0].text, "141");
}

TEST(DCDrawingTest, ValueFormatsAreCheckedAndBounded) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // A format may hold at most one floating-point conversion, with a modest width and precision.
    // Other conversions, a second one, a star or an unfinished one would make printf read or write
    // wrong arguments, so they fall back to the whole number. The value 2.5 shows how halves go:
    // to 3, not to the even 2.
    const Case cases[] = {
        {"%.2f", "2.50"},
        {"L=%.1f m", "L=2.5 m"},
        {"%8.3e", "2.500e+00"},
        {"%%%.0f", "%3"},
        {"%lf", "2.500000"},
        {"%+g", "+2.5"},
        {nullptr, "3"},
        {"", "3"},
        {"%d", "3"},
        {"%s", "3"},
        {"%f %f", "3"},
        {"tekst", "tekst"},  // a label in place of the number
        {"50%%", "50%"},
        {"%n", "3"},
        {"%*f", "3"},
        {"%123f", "3"},
        {"%.100f", "3"},
        {"%Lf", "3"},
        {"%", "3"},
        {"%5", "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDrawingValue(2.5f, c.format), c.expected)
            << (c.format != nullptr ? c.format : "(null)");
    }
    // Written in full this would take 31 digits, a point and 30 decimals, 62 characters in all;
    // the result is cut at 40. The 31 digits alone fit and stay complete.
    EXPECT_EQ(FormatDrawingValue(1e30f, "%.30f").size(), 40u);
    EXPECT_EQ(FormatDrawingValue(1e30f, "%.0f").size(), 31u);
}

// Gives the device x of the vertical strokes of exactly this length, in drawing order. The length
// tells major from minor ticks, and a horizontal scale's base line drops out because its ends
// differ in x.
std::vector<int> TickColumns(const CDrawingBench& bench, int length) {
    std::vector<int> xs;
    for (const CDcPrimitive& p : bench.Of(CDcPrimitive::Polyline)) {
        if (p.points[0].x == p.points[1].x && std::abs(p.points[1].y - p.points[0].y) == length)
            xs.push_back(p.points[0].x);
    }
    return xs;
}

// The step is the power of ten at or below the range: 100 for 0 to 500, 1 for 3 to 7, and 100 for
// 25 to 275. Ticks stand at multiples of the step, not at steps counted from the start.
TEST(DCDrawingTest, ScaleTicksFollowTheDecadeOfTheRange) {
    {
        CDrawingBench bench;
        bench.drawing.DrawScale(0, 500, 500, 500, 0, 500, nullptr, VXSCALE_MAJOR_TICKS);
        EXPECT_EQ(TickColumns(bench, 20), (std::vector<int>{0, 100, 200, 300, 400, 500}));
    }
    {
        CDrawingBench bench;  // 3 to 7 along 400 units: a tick every 100
        bench.drawing.DrawScale(0, 500, 400, 500, 3, 7, nullptr, VXSCALE_MAJOR_TICKS);
        EXPECT_EQ(TickColumns(bench, 20), (std::vector<int>{0, 100, 200, 300, 400}));
    }
    {
        CDrawingBench bench;  // minor ticks every 10, half as long
        bench.drawing.DrawScale(0, 500, 500, 500, 0, 500, nullptr, VXSCALE_MINOR_TICKS);
        const std::vector<int> xs = TickColumns(bench, 10);
        // Minor steps are a tenth of the major one: 500 / 10 gives 50 intervals and 51 ticks with
        // both ends. Their marks are 10 px long, while the stored mark size stays at 20.
        EXPECT_EQ(xs.size(), 51u);
        EXPECT_EQ(xs[1], 10);
        EXPECT_EQ(bench.drawing.GetDimensionMarkSize(), 20);
    }
    {
        CDrawingBench bench;  // 25 to 275: ticks at 100 and 200 only
        bench.drawing.DrawScale(0, 500, 250, 500, 25, 275, nullptr,
                                VXSCALE_MAJOR_TICKS | VXSCALE_START_TICK | VXSCALE_END_TICK);
        // One unit is one pixel here, so 100 and 200 fall at 100 - 25 = 75 and 200 - 25 = 175.
        // Columns 0 and 250 come from the start and end tick flags, as 25 and 275 are no multiples
        // of 100.
        EXPECT_EQ(TickColumns(bench, 20), (std::vector<int>{0, 75, 175, 250}));
    }
}

TEST(DCDrawingTest, ScaleWithoutARangeDrawsNothing) {
    const int all = 0xFF;
    struct Case {
        float from, to;
    };
    // A range must be finite and rising. NaN needs care, since it compares false with every number
    // and would slip past a plain check for to <= from. When a range is refused, even the base
    // line is left out.
    const Case cases[] = {{5, 2},
                          {5, 5},
                          {0, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 1},
                          {0, std::numeric_limits<float>::infinity()}};
    for (const Case& c : cases) {
        CDrawingBench bench;
        bench.drawing.DrawScale(0, 500, 500, 500, c.from, c.to, nullptr, all);
        EXPECT_TRUE(bench.dc.Records().empty()) << c.from << " to " << c.to;
    }
}

TEST(DCDrawingTest, ScaleLabels) {
    CDrawingBench bench;
    const CDCState before = Settings(bench.dc);
    bench.drawing.DrawScale(0, 500, 500, 500, 0, 500, "%.0f",
                            VXSCALE_MAJOR_TICKS | VXSCALE_MAJOR_LABELS);
    EXPECT_EQ(Settings(bench.dc), before);
    const auto texts = bench.Of(CDcPrimitive::Text);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].text, "100");
    // Scale labels paint their background, unlike dimension and arrow texts, which are
    // transparent. The mode is put back afterwards, as the comparison of settings above shows.
    EXPECT_EQ(texts[1].bkMode, OPAQUE);
    EXPECT_EQ(texts[1].textAlign, TA_CENTER | TA_TOP);
    // Centred below the lower end of the vertical tick.
    EXPECT_NEAR((texts[1].textBounds.left + texts[1].textBounds.right) / 2.0, 100, 1.0);
    EXPECT_EQ(texts[1].textBounds.top, bench.Y(500) + 10);

    CDrawingBench vertical;  // horizontal ticks: labels right-aligned at their left end
    vertical.drawing.DrawScale(500, 0, 500, 500, 0, 500, nullptr,
                               VXSCALE_START_TICK | VXSCALE_START_LABEL);
    const auto label = vertical.Of(CDcPrimitive::Text).at(0);
    EXPECT_EQ(label.textAlign, TA_RIGHT | TA_TOP);
    // The tick is 20 px long and centred on x = 500, so its left end is at 490. The alignment is
    // to the top, so centring on the tick means placing the reference point half a text height
    // above it.
    EXPECT_EQ(label.textBounds.right, 490);
    EXPECT_NEAR((label.textBounds.top + label.textBounds.bottom) / 2.0, vertical.Y(0), 1.0);
}

TEST(DCDrawingTest, BoxSymbolPoints) {
    CDrawingBench bench;
    bench.drawing.DrawBoxSymbol(100, 200, 0, 0);  // normalised to (0, 0)-(100, 200)
    const auto lines = bench.Of(CDcPrimitive::Polyline);
    const float w = 100, h = 200;
    // Fractions of the box, measured down from its top edge. With w = 100 and h = 200 the third
    // point is (100, 90) and the fourth (80, 130). The last point repeats the first, which closes
    // the outline.
    const CVxPoint expected[] = {{0, h},
                                 {w, h},
                                 {w, h - 0.55f * h},
                                 {0.8f * w, h - 0.35f * h},
                                 {0.8f * w, h - 0.2f * h},
                                 {0.5f * w, h - 0.2f * h},
                                 {w, h - 0.7f * h},
                                 {w, 0},
                                 {0, h}};
    // Nine points give eight strokes, each recorded as a polyline of its own. The ASSERT keeps the
    // loop below from reading past the end of the table.
    ASSERT_EQ(lines.size(), std::size(expected) - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CVxPoint& a = expected[i];
        const CVxPoint& b = expected[i + 1];
        EXPECT_EQ(lines[i].points[0], (POINT{int(std::lround(a.x)), bench.Y(a.y)})) << i;
        EXPECT_EQ(lines[i].points[1], (POINT{int(std::lround(b.x)), bench.Y(b.y)})) << i;
    }
}

TEST(DCDrawingTest, LabelledArrowTextPlacement) {
    struct Case {
        const char* name;
        CVxLine line;
        int flags;
        int escapement;
        unsigned align;
    };
    // Text across the line takes the line's angle plus 900: 450 becomes 1350, and 3150 becomes
    // 4050 - 3600 = 450. A falling vertical counts as 900, like a rising one, and so gives 1800.
    // TA_TOP and TA_LEFT are zero, which is why some rows name only one alignment.
    const Case cases[] = {
        {"middle", CVxLine(0, 500, 300, 500), 0, 0, TA_CENTER | TA_BOTTOM},
        {"tail", CVxLine(0, 500, 300, 500), VXLABEL_AT_TAIL, 0, TA_LEFT | TA_BOTTOM},
        {"tip, top", CVxLine(0, 500, 300, 500), VXLABEL_AT_TIP | VXLABEL_TOP_ALIGNED, 0, TA_RIGHT},
        {"along", CVxLine(0, 0, 100, 100), VXLABEL_TIP_BASELINE | VXLABEL_ALONG_LINE, 450,
         TA_BASELINE},
        {"across", CVxLine(0, 0, 100, 100), VXLABEL_TIP_BASELINE | VXLABEL_ACROSS_LINE, 1350,
         TA_BOTTOM | TA_CENTER},
        // Angle 3150 plus a quarter passes a full turn: 450, still across the line.
        {"across, past a turn", CVxLine(0, 100, 100, 0), VXLABEL_TIP_BASELINE | VXLABEL_ACROSS_LINE,
         450, TA_BOTTOM | TA_CENTER},
        {"across a falling vertical", CVxLine(0, 100, 0, 0),
         VXLABEL_TIP_BASELINE | VXLABEL_ACROSS_LINE, 1800, TA_BOTTOM | TA_CENTER},
    };
    for (const Case& c : cases) {
        CDrawingBench bench;
        const CDCState before = Settings(bench.dc);
        bench.drawing.DrawLabelledArrow(c.line.m_First.x, c.line.m_First.y, c.line.m_Second.x,
                                        c.line.m_Second.y, "F", c.flags);
        EXPECT_EQ(Settings(bench.dc), before) << c.name;
        const auto texts = bench.Of(CDcPrimitive::Text);
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].escapement, c.escapement) << c.name;
        EXPECT_EQ(texts[0].textAlign, c.align) << c.name;
        EXPECT_EQ(texts[0].bkMode, TRANSPARENT) << c.name;
    }
    CDrawingBench none;
    // A null label must be accepted and simply gives no text.
    none.drawing.DrawLabelledArrow(0, 500, 300, 500, nullptr, 0);
    EXPECT_TRUE(none.Of(CDcPrimitive::Text).empty());
}

TEST(DCDrawingTest, LabelAtTheTipStepsAsideByHalfTheText) {
    // Default font on 10 px/mm: character height 28, cell 35, "FF" 28 wide.
    CDrawingBench horizontal;
    horizontal.drawing.DrawLabelledArrow(0, 500, 300, 500, "FF", VXLABEL_TIP_BASELINE);
    const CDcPrimitive h = horizontal.Of(CDcPrimitive::Text).at(0);
    EXPECT_EQ(h.textAlign, TA_BOTTOM | TA_LEFT);
    EXPECT_EQ(h.textBounds.left, 300);
    // The text starts at the tip and its bottom is lowered by half the cell height, 35 / 2 = 17 in
    // integer division, so that the line points at its middle.
    EXPECT_EQ(h.textBounds.bottom, horizontal.Y(500) + 35 / 2);
    CDrawingBench vertical;
    vertical.drawing.DrawLabelledArrow(500, 0, 500, 300, "FF", VXLABEL_TIP_BASELINE);
    const CDcPrimitive v = vertical.Of(CDcPrimitive::Text).at(0);
    // For a vertical arrow the shift is sideways instead: half the width of 28 to the left, with
    // the bottom of the text resting on the tip.
    EXPECT_EQ(v.textBounds.left, 500 - 28 / 2);
    EXPECT_EQ(v.textBounds.bottom, vertical.Y(300));
}

TEST(DCDrawingTest, NumberedCircle) {
    CDrawingBench bench;
    // A size of -1 selects the default of 2 mm. The first colour serves both outline and fill, the
    // second the number.
    bench.drawing.DrawNumberedCircle(100, 100, RGB(0, 0, 255), RGB(255, 0, 0), -1, 7,
                                     VXCIRCLE_NUMBER | VXCIRCLE_OUTLINE | VXCIRCLE_FILLED |
                                         VXCIRCLE_DEFAULT_FONT | VXCIRCLE_FOCUS);
    // The last shape is the circle itself, although the focus frame is drawn too. Callers can rely
    // on this rectangle for the symbol without the 2 px the frame adds on each side.
    const RECT shape = bench.drawing.GetLastShapeRect();
    EXPECT_EQ(shape.right - shape.left, 21);  // 2 mm at 10 px/mm, right edge exclusive
    EXPECT_EQ(shape, (RECT{90, bench.Y(100) - 10, 111, bench.Y(100) + 11}));
    const auto circles = bench.Of(CDcPrimitive::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].pen, MakePen(PS_SOLID, 1, RGB(0, 0, 255)));
    EXPECT_EQ(circles[0].brush, MakeSolidBrush(RGB(0, 0, 255)));
    const auto frames = bench.Of(CDcPrimitive::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect, InflatedRect(shape, 2, 2));
    EXPECT_EQ(frames[0].pen.lopnStyle, PS_DOT);
    EXPECT_FALSE(frames[0].fill);
    const auto texts = bench.Of(CDcPrimitive::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "7");
    EXPECT_EQ(texts[0].textColor, RGB(255, 0, 0));
    // The number's lower left corner sits on the upper right corner of the circle's box, so it
    // stays clear of the circle.
    EXPECT_EQ(texts[0].textBounds.left, shape.right);
    EXPECT_EQ(texts[0].textBounds.bottom, shape.top);
    EXPECT_EQ(bench.dc.GetState().textColor, RGB(0, 0, 0));
}

TEST(DCDrawingTest, ColouredLineWidthsAcrossTheLine) {
    // 10 px/mm across, 5 px/mm down.
    CDrawingBench bench(1000, 1000, CDeviceCaps::ForPixelsPerMm(2000, 1000, 10.0, 5.0));
    // A width of -1 gives a pen of one pixel. Other widths are tenths of a millimetre, converted
    // with the resolution across the line: 0.5 mm is 2.5 rows, rounded to 3, under a horizontal
    // line, and 5 columns beside a vertical one.
    bench.drawing.DrawColoredLine(0, 10, 100, 10, RGB(1, 2, 3), -1);
    bench.drawing.DrawColoredLine(0, 10, 100, 10, RGB(1, 2, 3), 5);  // horizontal: 0.5 mm down
    bench.drawing.DrawColoredLine(10, 0, 10, 100, RGB(1, 2, 3), 5);  // vertical: 0.5 mm across
    bench.drawing.DrawColoredLine(0, 0, 100, 50, RGB(1, 2, 3), 5);   // oblique: as horizontal
    const auto lines = bench.Of(CDcPrimitive::Polyline);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].pen, MakePen(PS_SOLID, 1, RGB(1, 2, 3)));
    EXPECT_EQ(lines[1].pen.lopnWidth.x, 3);  // 2.5 px rounds up
    EXPECT_EQ(lines[2].pen.lopnWidth.x, 5);
    EXPECT_EQ(lines[3].pen.lopnWidth.x, 3);
    // Each coloured line selects its own pen and must put the old one back, or the colour would
    // carry over into whatever is drawn next.
    EXPECT_EQ(bench.dc.GetCurrentPen(), InitialDCState().pen);
}

TEST(DCDrawingTest, ShapesTakeTheirBoxWithExclusiveEdges) {
    CDrawingBench bench;
    bench.drawing.Ellipse(10, 30, 20, 10);
    bench.drawing.RoundRect(10, 30, 20, 10, 4, 996);  // the corner goes through as a point
    bench.drawing.Arc(10, 30, 20, 10, 25, 20, 15, 35);
    const CVxPoint poly[] = {{0, 0}, {50, 20}, {10, 40}};
    bench.drawing.Polygon(poly, 3);
    // The records are fetched after all four shapes are drawn, and their indices follow the order
    // of the calls.
    const auto& r = bench.dc.Records();
    ASSERT_EQ(r.size(), 4u);
    const RECT box{10, bench.Y(30), 21, bench.Y(10) + 1};
    EXPECT_EQ(r[0].rect, box);
    // The corner is mapped like any world point instead of being scaled as a size: x 4 stays 4,
    // and y 996 becomes row 999 - 996 = 3.
    EXPECT_EQ(r[1].corner, (SIZE{4, 3}));
    EXPECT_EQ(r[2].start, (POINT{25, bench.Y(20)}));
    EXPECT_EQ(r[2].end, (POINT{15, bench.Y(35)}));
    // For a polygon the rectangle is the box around its points: x from 0 to 50 and y from 0 to 40,
    // with one pixel added at the right and bottom because those edges are exclusive.
    EXPECT_EQ(bench.drawing.GetLastShapeRect(), (RECT{0, bench.Y(40), 51, bench.Y(0) + 1}));
}

}  // namespace
