// The labelled drawing: what a figure draws through it reaches the drawing unchanged and becomes
// what its labels keep clear of, so that a line drawn where a label would stand moves the label.
#include "framework/output/VxLabelledDrawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/output/tests/drawing_bench.h"

namespace {

// Drawn onto the drawing at once, or into a recording played onto it afterwards.
enum class Order { Forward, RecordFirst };

// The figure drawn through a labelled drawing onto the drawing, in the order given.
void DrawLabelled(CVxDrawing& drawing, CVxLabelPlacer& labels, Order order,
                  const std::function<void(CVxLabelledDrawing&)>& figure) {
    if (order == Order::Forward) {
        CVxLabelledDrawing d(drawing, labels);
        figure(d);
        return;
    }
    CVxRecordedDrawing recorded(drawing);
    {
        CVxLabelledDrawing d(recorded, labels);
        figure(d);
    }
    recorded.Play();
}

CVxLabelPlacer PlacerOf(CDrawingBench& bench) {
    return CVxLabelPlacer::ForFigure(bench.drawing, 1000, 1000, 0, 0, 1000, 1000);
}

// The name "Navn" wants to stand with its foot's left end at (500, 500).
bool PlaceName(CVxLabelPlacer& p) {
    return p.PlaceNear("Navn", 500.0, 500.0);
}

}  // namespace

// Every kind of line and shape drawn through the place of a label makes the label move off it;
// drawn elsewhere, it leaves the label where it was.
TEST(VxLabelledDrawing, EveryKindOfDrawnShapeKeepsALabelOffIt) {
    struct Case {
        const char* name;
        std::function<void(CVxDrawing&, float)> draw;  // at height y, across x 400..700
    } cases[] = {
        {"MoveTo and LineTo",
         [](CVxDrawing& d, float y) {
             d.MoveTo(400, y);
             d.LineTo(700, y);
         }},
        {"Polyline",
         [](CVxDrawing& d, float y) {
             const CVxPoint p[] = {CVxPoint(400, y), CVxPoint(550, y), CVxPoint(700, y)};
             d.Polyline(p, 3);
         }},
        {"DrawColoredLine",
         [](CVxDrawing& d, float y) { d.DrawColoredLine(400, y, 700, y, 0, -1); }},
        {"Rectangle", [](CVxDrawing& d, float y) { d.Rectangle(400, y + 2, 700, y - 2); }},
        {"Ellipse", [](CVxDrawing& d, float y) { d.Ellipse(400, y + 4, 700, y - 4); }},
        {"Polygon",
         [](CVxDrawing& d, float y) {
             const CVxPoint p[] = {CVxPoint(400, y - 2), CVxPoint(700, y - 2),
                                   CVxPoint(700, y + 2)};
             d.Polygon(p, 3);
         }},
        {"Arc",
         [](CVxDrawing& d, float y) {
             // The upper half of a flat ellipse whose top runs through the height.
             d.Arc(400, y, 700, y - 20, 700, y - 10, 400, y - 10);
         }},
        {"DrawArrow", [](CVxDrawing& d, float y) { d.DrawArrow(400, y, 700, y, 0); }},
        {"DrawDimension",
         [](CVxDrawing& d, float y) { d.DrawDimension(400, y, 700, y, 300, nullptr, 0); }},
        {"DrawMarker", [](CVxDrawing& d, float y) { d.DrawMarker(520, y, 40, 40); }},
    };
    for (const Case& c : cases) {
        for (const Order order : {Order::Forward, Order::RecordFirst}) {
            SCOPED_TRACE(std::string(c.name) +
                         (order == Order::Forward ? ", forward" : ", recorded first"));
            // Through the text's middle (the text stands 500 up to about 532).
            CDrawingBench crossed;
            CVxLabelPlacer hit = PlacerOf(crossed);
            DrawLabelled(crossed.drawing, hit, order, [&](CVxLabelledDrawing& d) {
                c.draw(d, 515.0f);
                d.PlaceLabel(PlaceName);
            });
            ASSERT_EQ(hit.Labels().size(), 1u);
            EXPECT_FALSE(hit.Labels()[0].atPreferred);
            EXPECT_FALSE(hit.Obstacles().empty());
            // Well below it.
            CDrawingBench apart;
            CVxLabelPlacer free = PlacerOf(apart);
            DrawLabelled(apart.drawing, free, order, [&](CVxLabelledDrawing& d) {
                c.draw(d, 300.0f);
                d.PlaceLabel(PlaceName);
            });
            ASSERT_EQ(free.Labels().size(), 1u);
            EXPECT_TRUE(free.Labels()[0].atPreferred);
        }
    }
}

// What the figure draws reaches the drawing as if drawn on it directly, in its order; a placed
// label's text is written where its call stood.
TEST(VxLabelledDrawing, TheDrawingGetsTheCallsAsGivenInTheirOrder) {
    auto figure = [](CVxDrawing& d) {
        d.SelectPen(PS_SOLID, 1, RGB(10, 20, 30), true);
        d.SelectSolidBrush(RGB(200, 200, 200), true);
        d.Rectangle(100, 800, 300, 600);
        d.MoveTo(100, 100);
        d.LineTo(900, 100);
        const CVxPoint p[] = {CVxPoint(400, 400), CVxPoint(500, 450), CVxPoint(600, 400)};
        d.Polygon(p, 3);
        d.Arc(600, 900, 900, 700, 900, 800, 600, 800);
        d.DrawArrow(100, 300, 400, 300, VXARROW_CLOSED | VXARROW_FILLED);
        d.SetTextColor(RGB(1, 2, 3), true);
        d.TextOut(700, 300, "fritt");
        d.DrawDimension(100, 200, 900, 200, 800.0f, "%.0f", VXDIM_TEXT);
        d.RestoreTextColor();
        d.RestoreBrush();
        d.RestorePen();
    };
    CDrawingBench direct;
    figure(direct.drawing);
    for (const Order order : {Order::Forward, Order::RecordFirst}) {
        SCOPED_TRACE(order == Order::Forward ? "forward" : "recorded first");
        CDrawingBench through;
        CVxLabelPlacer labels = PlacerOf(through);
        DrawLabelled(through.drawing, labels, order, [&](CVxLabelledDrawing& d) {
            figure(d);
            if (order == Order::RecordFirst) {
                EXPECT_TRUE(through.dc.Records().empty());
            }
        });
        ASSERT_EQ(through.dc.Records().size(), direct.dc.Records().size());
        for (std::size_t i = 0; i < direct.dc.Records().size(); ++i)
            EXPECT_TRUE(direct.dc.Records()[i] == through.dc.Records()[i]) << "record " << i;
        // The dimension's value stood free at its place: the only label, kept there.
        ASSERT_EQ(labels.Labels().size(), 1u);
        EXPECT_EQ(labels.Labels()[0].text, "800");
        EXPECT_TRUE(labels.Labels()[0].atPreferred);
    }
}

// Recorded first, a line drawn after a label's call still keeps the label off it (the labels are
// placed against all that is drawn); drawn forward, only what came before counts.
TEST(VxLabelledDrawing, RecordedFirstTheLabelsKeepOffWhatIsDrawnAfterThem) {
    for (const Order order : {Order::Forward, Order::RecordFirst}) {
        CDrawingBench bench;
        CVxLabelPlacer labels = PlacerOf(bench);
        DrawLabelled(bench.drawing, labels, order, [](CVxLabelledDrawing& d) {
            d.PlaceLabel(PlaceName);
            d.MoveTo(400, 515);
            d.LineTo(700, 515);
        });
        ASSERT_EQ(labels.Labels().size(), 1u);
        EXPECT_EQ(labels.Labels()[0].atPreferred, order == Order::Forward);
    }
}

// A dimension's value and an arrow's text keep their places while free; with a line drawn over
// that place the line or arrow is drawn without its text and the text is written where the placer
// moved it.
TEST(VxLabelledDrawing, AValueOverALineIsMovedAndWrittenApart) {
    struct Case {
        const char* name;
        std::function<void(CVxDrawing&)> draw;
    } cases[] = {
        {"dimension",
         [](CVxDrawing& d) { d.DrawDimension(300, 500, 700, 500, 400.0f, "%.0f", VXDIM_TEXT); }},
        {"arrow at its middle",
         [](CVxDrawing& d) { d.DrawLabelledArrow(300, 500, 700, 500, "400", 0); }},
        {"arrow with its text at the tip",
         [](CVxDrawing& d) {
             d.DrawLabelledArrow(300, 300, 500, 500, "400", VXLABEL_TIP_BASELINE);
         }},
    };
    for (const Case& c : cases) {
        for (const bool crossed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (crossed ? ", crossed" : ", free"));
            CDrawingBench bench;
            CVxLabelPlacer labels = PlacerOf(bench);
            DrawLabelled(bench.drawing, labels, Order::RecordFirst, [&](CVxLabelledDrawing& d) {
                c.draw(d);
                if (crossed) d.DrawColoredLine(400, 512, 600, 512, 0, -1);
            });
            ASSERT_EQ(labels.Labels().size(), 1u);
            EXPECT_EQ(labels.Labels()[0].text, "400");
            EXPECT_EQ(labels.Labels()[0].atPreferred, !crossed);
            // Written once either way.
            EXPECT_EQ(bench.Of(CDcPrimitive::Text).size(), 1u);
        }
    }
}

// Recorded first, the labels of the higher priority are placed first: of two values that want one
// place the later one gets it when it counts for more.
TEST(VxLabelledDrawing, TheHigherPriorityIsPlacedFirst) {
    for (const double second : {0.0, 1.0}) {
        CDrawingBench bench;
        CVxLabelPlacer labels = PlacerOf(bench);
        DrawLabelled(bench.drawing, labels, Order::RecordFirst, [&](CVxLabelledDrawing& d) {
            d.PlaceLabel([](CVxLabelPlacer& p) { return p.PlaceNear("first", 500, 500); });
            d.SetLabelPriority(second);
            d.PlaceLabel([](CVxLabelPlacer& p) { return p.PlaceNear("second", 500, 500); });
        });
        ASSERT_EQ(labels.Labels().size(), 2u);
        const VxPlacedLabel& atPlace =
            labels.Labels()[0].atPreferred ? labels.Labels()[0] : labels.Labels()[1];
        EXPECT_EQ(atPlace.text, second > 0.0 ? "second" : "first");
    }
}

// Drawn with the obstacles off, a shape is drawn but may be covered; with outlines only, a label
// may stand inside a filled shape but not on its edge.
TEST(VxLabelledDrawing, ShapesThatLabelsMayCover) {
    struct Case {
        const char* name;
        bool obstacles;
        CVxLabelledDrawing::Shapes shapes;
        float top;  // of a rectangle from x 450 to 650, y 450 up
        bool kept;
    } cases[] = {
        {"area", true, CVxLabelledDrawing::Shapes::Area, 600, false},
        {"outline, label inside", true, CVxLabelledDrawing::Shapes::Outline, 600, true},
        {"outline, edge through the label", true, CVxLabelledDrawing::Shapes::Outline, 515, false},
        {"no obstacles", false, CVxLabelledDrawing::Shapes::Area, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrawingBench bench;
        CVxLabelPlacer labels = PlacerOf(bench);
        DrawLabelled(bench.drawing, labels, Order::RecordFirst, [&](CVxLabelledDrawing& d) {
            d.SetObstacles(c.obstacles);
            d.SetShapes(c.shapes);
            d.Rectangle(450, c.top, 650, 450);
            d.PlaceLabel(PlaceName);
        });
        EXPECT_EQ(bench.Of(CDcPrimitive::Rectangle).size(), 1u);
        ASSERT_EQ(labels.Labels().size(), 1u);
        EXPECT_EQ(labels.Labels()[0].atPreferred, c.kept);
    }
}

// Drawn forward, the bounds of what was drawn grow on the labelled drawing as on the drawing
// itself (a draw object learns its device rectangle so), and the drawing keeps its own.
TEST(VxLabelledDrawing, ForwardTheBoundsOfWhatIsDrawnAreKept) {
    CDrawingBench direct;
    direct.drawing.ResetBounds();
    direct.drawing.Rectangle(100, 400, 300, 200);
    RECT expected;
    direct.drawing.GetBounds(expected);

    CDrawingBench bench;
    bench.drawing.ResetBounds();
    bench.drawing.MoveTo(900, 900);
    bench.drawing.LineTo(950, 950);
    CVxLabelPlacer labels = PlacerOf(bench);
    CVxLabelledDrawing d(bench.drawing, labels);
    d.ResetBounds();
    d.Rectangle(100, 400, 300, 200);
    RECT got;
    d.GetBounds(got);
    EXPECT_EQ(got.left, expected.left);
    EXPECT_EQ(got.top, expected.top);
    EXPECT_EQ(got.right, expected.right);
    EXPECT_EQ(got.bottom, expected.bottom);
    RECT all;
    bench.drawing.GetBounds(all);
    EXPECT_EQ(all.left, expected.left);
    EXPECT_EQ(all.bottom, expected.bottom);
    EXPECT_GE(all.right, bench.drawing.ToDeviceX(950));
    EXPECT_LE(all.top, bench.drawing.ToDeviceY(950));
}

// Drawn into a recording that is never played, the figure's drawing is only learned: nothing
// reaches the drawing, no label is placed, a text's height is not known (0), and every shape drawn
// is in the placer's obstacles.
TEST(VxLabelledDrawing, IntoARecordingNotPlayedTheDrawingIsOnlyLearned) {
    CDrawingBench bench;
    bench.drawing.ResetBounds();
    CVxLabelPlacer labels = PlacerOf(bench);
    {
        CVxRecordedDrawing notDrawn(bench.drawing);
        CVxLabelledDrawing learned(notDrawn, labels);
        learned.Rectangle(100, 400, 300, 200);
        learned.DrawArrow(500, 100, 500, 300, 0);
        learned.DrawDimension(100, 600, 900, 600, 800.0f, "%.0f", VXDIM_TEXT);
        EXPECT_EQ(learned.DrawText("tekst", 100, 900, 400, 800, 0), 0);
        learned.PlaceLabel(PlaceName);
        learned.Finish();
    }
    // The box, the arrow's shaft and head (10 tenths of a millimetre), the dimension line and its
    // end marks (20).
    CVxLabelPlacer expected = PlacerOf(bench);
    expected.AddBox(100, 200, 300, 400);
    expected.AddLine(500, 100, 500, 300);
    expected.AddArrowHead(500, 100, 500, 300, 10, 0);
    expected.AddLine(100, 600, 900, 600);
    expected.AddMarks(100, 600, 900, 600, 20);
    EXPECT_EQ(labels.Obstacles().size(), expected.Obstacles().size());
    EXPECT_TRUE(bench.dc.Records().empty());
    EXPECT_TRUE(labels.Labels().empty());
    EXPECT_TRUE(bench.drawing.IsBoundsEmpty());
}
