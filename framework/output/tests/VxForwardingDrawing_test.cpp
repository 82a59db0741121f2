// The drawings that stand between a figure and the drawing it draws on pass every operation on
// unchanged: at once (CVxForwardingDrawing), or kept until played (CVxRecordedDrawing), with the
// texts and points they were given even when the caller's copies are gone.
#include "framework/output/VxForwardingDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/output/VxRecordedDrawing.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "framework/output/tests/drawing_bench.h"

namespace {

// Every operation of a drawing once, with its texts and points in storage that is overwritten
// right after the call.
void EveryOperation(CVxDrawing& d) {
    // Both buffers are locals that later calls reuse, so a pointer handed to `d` is good only for
    // that one call; after this function returns the storage itself is gone.
    std::string text;
    std::vector<CVxPoint> points;
    // Copies the literal into `text` and hands out the pointer into that buffer, so the drawing
    // never sees the literal's own lasting storage.
    auto kept = [&](const char* value) {
        text = value;
        return text.c_str();
    };
    // Overwrites in place at the same length: after "Arial" a drawing that kept the pointer reads
    // "#####", and one that kept the points reads (-1, -1), so its output differs from a direct
    // run.
    auto gone = [&] {
        text.assign(text.size(), '#');
        for (CVxPoint& p : points) p = CVxPoint(-1, -1);
    };
    d.SetMapMode(1, true);
    d.SetViewportOrg(3, 4, true);
    d.SetTextAlign(TA_LEFT | TA_TOP, true);
    d.SetTextColor(RGB(1, 2, 3), true);
    d.SetBkColor(RGB(4, 5, 6), true);
    d.SetBkMode(TRANSPARENT, true);
    d.SetPolyFillMode(2, true);
    d.SetDimensionMarkSize(30);
    d.SetArrowSize(15);
    LOGPEN pen{};
    pen.lopnStyle = PS_DASH;
    pen.lopnColor = RGB(7, 8, 9);
    // Two pens are selected with a last argument of true, and two RestorePen calls at the end
    // answer them; brushes are paired the same way.
    d.SelectPenIndirect(pen, true);
    d.SelectPen(PS_SOLID, 2, RGB(10, 11, 12), true);
    LOGFONT font{};
    font.lfHeight = 40;
    font.lfFaceName = "Courier";
    d.SelectFontIndirect(font, true);
    d.SelectFont(30, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, kept("Arial"), true);
    gone();
    // The third font is selected with false and has no restore of its own: three font selections,
    // two RestoreFont calls. The null face name also has to get through, which a plain copy into a
    // std::string would not allow.
    d.SelectFont(20, 0, 900, 900, 400, 1, 0, 0, 0, 0, 0, 0, 0, nullptr, false);
    d.SelectSolidBrush(RGB(13, 14, 15), true);
    d.SelectHatchBrush(HS_CROSS, RGB(16, 17, 18), true);
    d.TextOut(10, 20, kept("ut"));
    gone();
    d.DrawText(kept("tekst"), 10, 90, 200, 60, DT_LEFT);
    gone();
    d.MoveTo(1, 2);
    d.LineTo(30, 40);
    d.Rectangle(10, 90, 60, 50);
    d.RoundRect(10, 90, 60, 50, 5, 6);
    d.Ellipse(100, 200, 160, 150);
    d.DrawMarker(50, 60, 20, 30);
    d.Arc(100, 200, 200, 100, 200, 150, 100, 150);
    d.Chord(100, 200, 200, 100, 200, 150, 100, 150);
    d.Pie(100, 200, 200, 100, 200, 150, 100, 150);
    points = {CVxPoint(1, 1), CVxPoint(50, 80), CVxPoint(90, 10)};
    d.Polyline(points.data(), 3);
    gone();
    points = {CVxPoint(2, 2), CVxPoint(60, 70), CVxPoint(80, 20)};
    d.Polygon(points.data(), 3);
    gone();
    points = {CVxPoint(0, 0),   CVxPoint(10, 0),  CVxPoint(10, 10), CVxPoint(20, 20),
              CVxPoint(30, 20), CVxPoint(30, 30), CVxPoint(20, 30)};
    // The counts split the seven points into a triangle (points 0 to 2) and a four-sided figure
    // (points 3 to 6), so a drawing that copies the points must add up the counts to know how many
    // there are.
    const int counts[] = {3, 4};
    d.PolyPolygon(points.data(), counts, 2);
    gone();
    d.DrawColoredLine(0, 0, 100, 100, RGB(19, 20, 21), 5);
    d.DrawDimension(0, 300, 400, 300, 400.0f, kept("%.1f"), VXDIM_TEXT);
    gone();
    // Null texts are passed as well as real ones, here and in the labelled arrow below, so that
    // null reaches the target as null.
    d.DrawDimension(0, 320, 400, 320, 400.0f, nullptr, VXDIM_TEXT | VXDIM_TEXT_AT_START);
    d.DrawArrow(0, 0, 100, 0, VXARROW_CLOSED);
    d.DrawLabelledArrow(0, 10, 100, 10, kept("pil"), VXLABEL_AT_TIP);
    gone();
    d.DrawLabelledArrow(0, 20, 100, 20, nullptr, 0);
    d.DrawScale(0, 400, 500, 400, 0.0f, 5.0f, kept("%.2f"), VXSCALE_MAJOR_TICKS);
    gone();
    d.DrawBoxSymbol(10, 30, 40, 10);
    d.DrawNumberedCircle(200, 200, RGB(22, 23, 24), RGB(25, 26, 27), 30, 7, VXCIRCLE_NUMBER);
    d.BeginPath();
    d.MoveTo(0, 0);
    // Nothing sets the direction back afterwards, so the caller can still read AD_CLOCKWISE from
    // the drawing once this function is done; the arrow and mark sizes stay set in the same way.
    d.SetArcDirection(AD_CLOCKWISE);
    d.ArcTo(0, 100, 100, 0, 100, 50, 50, 100);
    d.EndPath();
    d.FlattenPath();
    d.FillPath();
    d.StrokePath();
    d.StrokeAndFillPath();
    // The restores run in the exact reverse of the selections, from the brush back to the map
    // mode, so each kind of state is unwound as a stack.
    d.RestoreBrush();
    d.RestoreBrush();
    d.RestoreFont();
    d.RestoreFont();
    d.RestorePen();
    d.RestorePen();
    d.RestorePolyFillMode();
    d.RestoreBkMode();
    d.RestoreBkColor();
    d.RestoreTextColor();
    d.RestoreTextAlign();
    d.RestoreViewportOrg();
    d.RestoreMapMode();
}

}  // namespace

TEST(VxForwardingDrawing, EveryOperationReachesTheTargetUnchangedInItsOrder) {
    CRecordingDrawing direct;
    EveryOperation(direct);
    // Guards the comparisons below, which would also hold between two empty lists; EveryOperation
    // makes 61 calls.
    ASSERT_GT(direct.lines.size(), 50u);

    CRecordingDrawing through;
    {
        // The inner scope ends the forwarding drawing before the lists are compared, so a call
        // added by its destruction would show up too.
        CVxForwardingDrawing forwarding(through);
        EveryOperation(forwarding);
        EXPECT_EQ(forwarding.GetArrowSize(), 15);
        EXPECT_EQ(forwarding.GetDimensionMarkSize(), 30);
        EXPECT_EQ(forwarding.GetArcDirection(), AD_CLOCKWISE);
    }
    EXPECT_EQ(through.lines, direct.lines);
    EXPECT_EQ(through.GetArrowSize(), 15);
    EXPECT_EQ(through.GetDimensionMarkSize(), 30);

    CRecordingDrawing played;
    CVxRecordedDrawing recorded(played);
    // When this returns, the texts and points are not only overwritten but destroyed, so Play can
    // match the direct run only from copies the recording made itself.
    EveryOperation(recorded);
    EXPECT_TRUE(played.lines.empty());
    recorded.Play();
    EXPECT_EQ(played.lines, direct.lines);
    // Played once: a second Play has nothing left.
    recorded.Play();
    // The contents were compared above, so the size is enough here: a repeated playback would
    // double it.
    EXPECT_EQ(played.lines.size(), direct.lines.size());
}

// The mapping is the target's, asked at once, recorded or not; a text's height is the target's
// answer when the call reaches it at once, and 0 while it is recorded.
TEST(VxForwardingDrawing, TheMappingAndTheTextHeightAreTheTargets) {
    CDrawingBench bench;
    CVxForwardingDrawing forwarding(bench.drawing);
    CVxRecordedDrawing recorded(bench.drawing);
    // Both kinds are asked through the base class, so the virtual calls are what is tested; the
    // casts give the list a single element type.
    for (CVxDrawing* d :
         {static_cast<CVxDrawing*>(&forwarding), static_cast<CVxDrawing*>(&recorded)}) {
        EXPECT_EQ(d->ToDeviceX(250), bench.drawing.ToDeviceX(250));
        EXPECT_EQ(d->ToDeviceY(250), bench.drawing.ToDeviceY(250));
        EXPECT_EQ(d->ToWorldX(40), bench.drawing.ToWorldX(40));
        EXPECT_EQ(d->ToWorldY(40), bench.drawing.ToWorldY(40));
        EXPECT_EQ(d->IsDeviceDrawing(), bench.drawing.IsDeviceDrawing());
        EXPECT_EQ(d->GetDC(), bench.drawing.GetDC());
    }
    const int height = bench.drawing.DrawText("tekst", 10, 900, 400, 800, 0);
    // With a height of 0 the forwarded answer could not be told from the recorded one.
    ASSERT_GT(height, 0);
    EXPECT_EQ(forwarding.DrawText("tekst", 10, 900, 400, 800, 0), height);
    EXPECT_EQ(recorded.DrawText("tekst", 10, 900, 400, 800, 0), 0);
}

// Drawn at once, the bounds of what a call draws become the forwarding drawing's, and the target
// keeps its own together with them; recorded, nothing reaches the target's bounds before Play.
TEST(VxForwardingDrawing, TheBoundsOfWhatIsDrawnAreKeptOnBoth) {
    // The reference: the bounds of the rectangle alone, drawn straight on a bench of its own.
    CDrawingBench direct;
    direct.drawing.ResetBounds();
    direct.drawing.Rectangle(100, 400, 300, 200);
    RECT expected;
    direct.drawing.GetBounds(expected);

    CDrawingBench bench;
    bench.drawing.ResetBounds();
    // This line is drawn before the forwarding drawing exists and lies clear of the rectangle, so
    // it belongs to the target's bounds but must not appear in those of `d`.
    bench.drawing.MoveTo(900, 900);
    bench.drawing.LineTo(950, 950);
    CVxForwardingDrawing d(bench.drawing);
    d.Rectangle(100, 400, 300, 200);
    RECT got;
    d.GetBounds(got);
    EXPECT_EQ(got.left, expected.left);
    EXPECT_EQ(got.top, expected.top);
    EXPECT_EQ(got.right, expected.right);
    EXPECT_EQ(got.bottom, expected.bottom);
    RECT all;
    bench.drawing.GetBounds(all);
    // The merged bounds take their left and bottom from the rectangle (x 100, y 200, with y
    // upwards) and their right from the earlier line (x 950 against 300); losing either part fails
    // one of these checks.
    EXPECT_EQ(all.left, expected.left);
    EXPECT_EQ(all.bottom, expected.bottom);
    EXPECT_GE(all.right, bench.drawing.ToDeviceX(950));

    CDrawingBench later;
    later.drawing.ResetBounds();
    CVxRecordedDrawing recorded(later.drawing);
    recorded.Rectangle(100, 400, 300, 200);
    EXPECT_TRUE(later.drawing.IsBoundsEmpty());
    // Recording leaves the recorder's own bounds empty as well, so a caller cannot read the extent
    // from it at this point.
    EXPECT_TRUE(recorded.IsBoundsEmpty());
    recorded.Play();
    RECT played;
    later.drawing.GetBounds(played);
    EXPECT_EQ(played.left, expected.left);
    EXPECT_EQ(played.top, expected.top);
    EXPECT_EQ(played.right, expected.right);
    EXPECT_EQ(played.bottom, expected.bottom);
}
