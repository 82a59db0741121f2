// The label placer: a text keeps the place the figure gives it while that is free, moves along or
// beside its object or is staggered when it is not, is dropped when nothing is free, and no
// placed text covers another or a line or symbol.
#include "framework/output/VxLabelPlacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/output/tests/drawing_bench.h"

namespace {

// No two placed texts overlap, and none covers a line or symbol.
void ExpectClear(const CVxLabelPlacer& p, const std::string& name) {
    const auto& labels = p.Labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(VxLabelBoxesOverlap(labels[i].box, labels[j].box, 1e-9))
                << name << ": \"" << labels[i].text << "\" over \"" << labels[j].text << "\"";
        for (const VxLabelBox& o : p.Obstacles())
            EXPECT_FALSE(VxLabelBoxesOverlap(labels[i].box, o, 1e-9))
                << name << ": \"" << labels[i].text << "\" over a line at " << o.cx << ", " << o.cy;
    }
}

TEST(VxLabelPlacer, BoxesOverlapOnlyWhenTheyShareArea) {
    struct Case {
        const char* name;
        VxLabelBox a, b;
        bool overlap;
    } cases[] = {
        {"apart", {0, 0, 1, 0, 1, 1}, {3, 0, 1, 0, 1, 1}, false},
        {"touching sides", {0, 0, 1, 0, 1, 1}, {2, 0, 1, 0, 1, 1}, false},
        {"a text standing on its line", {0, 0.5, 1, 0, 1, 0.5}, {0, 0, 1, 0, 2, 0}, false},
        {"a line through a text", {0, 0.5, 1, 0, 1, 0.5}, {0, 0.5, 1, 0, 2, 0}, true},
        {"crossing", {0, 0, 1, 0, 1, 1}, {1.5, 0, 1, 0, 1, 1}, true},
        // A box turned by 45 degrees whose corner stays off the other's corner.
        {"turned, apart",
         {0, 0, 1, 0, 1, 1},
         {2.5, 2.5, std::sqrt(0.5), std::sqrt(0.5), 1, 0.2},
         false},
        {"turned, crossing",
         {0, 0, 1, 0, 1, 1},
         {1, 1, std::sqrt(0.5), std::sqrt(0.5), 1, 0.2},
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VxLabelBoxesOverlap(c.a, c.b, 1e-9), c.overlap) << c.name;
        EXPECT_EQ(VxLabelBoxesOverlap(c.b, c.a, 1e-9), c.overlap) << c.name;
    }
}

TEST(VxLabelPlacer, TheScaleOnPaperIsTheFiguresFittedScale) {
    // 150 x 150 mm, margins 4 mm: 1420 (0.1 mm) for a world of 1.42 x 0.71: 0.001 per 0.1 mm,
    // and the 8-point font 28.22 (0.1 mm) high.
    CVxLabelPlacer p(8.0 * 254.0 / 72.0 * 0.001);
    EXPECT_NEAR(p.WorldPerTenthMm(), 0.001, 1e-12);
    EXPECT_NEAR(p.Em(), 0.028222, 1e-6);
    // Digits are 0.56 em wide: "48" with its padding is shorter than "1200".
    EXPECT_LT(p.TextLength("48"), p.TextLength("1200"));
    EXPECT_GT(p.TextLength("48"), 2 * 0.5 * p.Em());
    EXPECT_GT(p.TextHeight(), p.Em());
}

TEST(VxLabelPlacer, DimensionValuesOfThinPiecesSideBySideStayReadable) {
    // Thicknesses one after the other on one line, as the section of a connection shows them:
    // the wide pieces keep their places, the thin ones move up or aside; never a text over
    // another or over a line or an end mark.
    struct Case {
        const char* name;
        std::vector<double> pieces;  // mm on paper, with 1 world unit = 1 mm
        int keptAtPlace;             // pieces whose value keeps the place over its middle
    } cases[] = {
        {"48 / 2 / 50", {48, 2, 50}, 2},
        {"2 / 48 / 2", {2, 48, 2}, 1},
        {"1 / 1 / 1 / 1", {1, 1, 1, 1}, 0},
        {"wide pieces", {45, 50}, 2},
        {"a row of thin plates", {3, 3, 3, 3, 3, 3}, 6},
    };
    for (const Case& c : cases) {
        CVxLabelPlacer p(8.0 * 254.0 / 72.0 / 10.0);  // 1 world unit per mm
        double x = 0.0;
        for (double t : c.pieces) {
            p.AddLine(x, 0.0, x + t, 0.0);
            p.AddMarks(x, 0.0, x + t, 0.0, 20);
            x += t;
        }
        x = 0.0;
        int kept = 0;
        for (double t : c.pieces) {
            const std::string text = std::to_string(static_cast<int>(t));
            ASSERT_TRUE(p.PlaceAlong(text, x, 0.0, x + t, 0.0)) << c.name << " " << text;
            if (p.Last().atPreferred) {
                ++kept;
                EXPECT_NEAR(p.Last().footX, x + t / 2.0, 1e-9) << c.name;
                EXPECT_NEAR(p.Last().footY, 0.0, 1e-9) << c.name;
            }
            x += t;
        }
        EXPECT_EQ(kept, c.keptAtPlace) << c.name;
        ExpectClear(p, c.name);
    }
}

TEST(VxLabelPlacer, AVerticalValueStandsBesideItsLineReadFromBelow) {
    CVxLabelPlacer p(2.8222);
    p.AddLine(10.0, 0.0, 10.0, 100.0);
    ASSERT_TRUE(p.PlaceAlong("200", 10.0, 0.0, 10.0, 100.0));
    const VxPlacedLabel& l = p.Last();
    EXPECT_TRUE(l.atPreferred);
    // The text runs up the line on its left, standing on it.
    EXPECT_NEAR(l.box.ux, 0.0, 1e-12);
    EXPECT_NEAR(l.box.uy, 1.0, 1e-12);
    EXPECT_NEAR(l.footX, 10.0, 1e-9);
    EXPECT_NEAR(l.footY, 50.0, 1e-9);
    EXPECT_LT(l.box.cx, 10.0);
}

TEST(VxLabelPlacer, NamesBesideCrowdedArrowsMoveOffTheArrowsAndEachOther) {
    // Arrows from one point in several directions, each named at its tip, with the tips close.
    struct Case {
        const char* name;
        int arrows;
        double length;
    } cases[] = {{"two", 2, 40.0}, {"four", 4, 20.0}, {"six short", 6, 8.0}, {"eight", 8, 5.0}};
    for (const Case& c : cases) {
        CVxLabelPlacer p(2.8222);
        std::vector<std::pair<double, double>> tips;
        for (int i = 0; i < c.arrows; ++i) {
            const double a = i * 2.0 * 3.14159265358979 / c.arrows;
            tips.emplace_back(c.length * std::cos(a), c.length * std::sin(a));
            p.AddLine(0.0, 0.0, tips.back().first, tips.back().second);
        }
        for (int i = 0; i < c.arrows; ++i)
            EXPECT_TRUE(p.PlaceNear("My,Ed", tips[i].first, tips[i].second)) << c.name << i;
        ExpectClear(p, c.name);
    }
}

TEST(VxLabelPlacer, ATextWithNoFreePlaceIsDroppedAndSaysSo) {
    CVxLabelPlacer p(1.0);
    // Everything around the point is covered.
    p.AddBox(-100.0, -100.0, 100.0, 100.0);
    EXPECT_FALSE(p.PlaceNear("5", 0.0, 0.0));
    EXPECT_FALSE(p.PlaceAlong("5", -1.0, 0.0, 1.0, 0.0));
    EXPECT_TRUE(p.Labels().empty());
    EXPECT_EQ(p.Dropped(), (std::vector<std::string>{"5", "5"}));
}

}  // namespace

// A text may stand on a line, but not touch a symbol: a name hanging from the foot of a support
// symbol is kept the gap (0.2 em) below it. Em 100: text cells 116 high.
TEST(VxLabelPlacer, ATextKeepsAGapFromASymbolButMayStandOnALine) {
    CVxLabelPlacer line(100.0);
    line.AddLine(0, 0, 1000, 0);
    ASSERT_TRUE(line.PlaceNear("S", 100, -116));
    EXPECT_TRUE(line.Last().atPreferred);

    CVxLabelPlacer symbol(100.0);
    symbol.AddSymbol(50, 0, 250, 200);  // a triangle's box standing on y 0
    ASSERT_TRUE(symbol.PlaceNear("S", 100, -116));
    EXPECT_FALSE(symbol.Last().atPreferred);
    // Moved down, the gap below the symbol's foot.
    const VxLabelBox& b = symbol.Last().box;
    EXPECT_LE(b.cy + b.halfHeight, -20 + 1e-9)
        << "the text at " << b.cx << ", " << b.cy << " is not below the symbol";
    ExpectClear(symbol, "symbol");
}

// Moved off its place, a text bound to a stretch stays within it, or is dropped; its first place
// is kept while free wherever it lies.
TEST(VxLabelPlacer, ATextBoundToAStretchStaysWithinItOrIsDropped) {
    CVxLabelPlacer free(100.0);
    ASSERT_TRUE(free.PlaceNearWithin("Navn", 900, 0, 0, 0, 0, 1000));
    EXPECT_TRUE(free.Last().atPreferred);  // reaches beyond 1000, but free

    CVxLabelPlacer moved(100.0);
    moved.AddBox(900, 0, 1300, 116);
    ASSERT_TRUE(moved.PlaceNearWithin("Navn", 900, 0, 0, 0, 0, 1000));
    const VxLabelBox& b = moved.Last().box;
    EXPECT_GE(b.cx - b.halfLength, 0.0);
    EXPECT_LE(b.cx + b.halfLength, 1000.0);
    ExpectClear(moved, "moved");

    CVxLabelPlacer none(100.0);
    none.AddBox(-10000, -10000, 10000, 10000);
    EXPECT_FALSE(none.PlaceNearWithin("Navn", 900, 0, 0, 0, 0, 1000));
    EXPECT_EQ(none.Dropped(), std::vector<std::string>{"Navn"});
}

namespace {

// The world rectangle of a text as the recording device wrote it (the bench's world is its
// pixels, y up from the bottom row).
VxLabelBox WrittenBox(const CDrawingBench& bench, const CDcPrimitive& text) {
    const RECT& r = text.textBounds;
    return VxLabelRectangle(r.left, bench.height - 1 - r.bottom, r.right, bench.height - 1 - r.top);
}

// Whether the written text lies inside the box the placer counted for it, within a pixel of
// rounding and 0.1 em (the recording device's font cell is that much taller than Arial's): a
// text on the other side of its line or at the other end lies a whole cell or text outside.
bool Holds(const VxLabelBox& box, const VxLabelBox& written, double em) {
    const double xs = box.halfLength * std::fabs(box.ux) + box.halfHeight * std::fabs(box.uy);
    const double ys = box.halfLength * std::fabs(box.uy) + box.halfHeight * std::fabs(box.ux);
    const double slack = 1.0 + 0.1 * em;
    return written.cx - written.halfLength >= box.cx - xs - slack &&
           written.cx + written.halfLength <= box.cx + xs + slack &&
           written.cy - written.halfHeight >= box.cy - ys - slack &&
           written.cy + written.halfHeight <= box.cy + ys + slack;
}

}  // namespace

// Where the placer counts a text is where the drawing writes it: an arrow's text at its tail, tip
// or middle, standing on or hanging from the line, and a dimension's value on the middle of its
// line, whichever way the line is drawn (a level line's text reads from the left and an upright
// one's from below, also on a line drawn leftwards or downwards).
TEST(VxLabelPlacer, TheBoxHoldsTheTextWhereTheDrawingWritesIt) {
    struct Line {
        const char* name;
        float x1, y1, x2, y2;
    };
    const Line lines[] = {{"right", 300, 500, 600, 500},
                          {"left", 600, 500, 300, 500},
                          {"up", 500, 300, 500, 600},
                          {"down", 500, 600, 500, 300},
                          {"rising", 300, 300, 600, 500}};
    struct Flags {
        const char* name;
        int flags;
    };
    const Flags arrows[] = {{"middle", 0},
                            {"tail", VXLABEL_AT_TAIL},
                            {"tip", VXLABEL_AT_TIP},
                            {"tail, hanging", VXLABEL_AT_TAIL | VXLABEL_TOP_ALIGNED},
                            {"tip, hanging", VXLABEL_AT_TIP | VXLABEL_TOP_ALIGNED}};
    for (const Line& l : lines) {
        for (const Flags& f : arrows) {
            SCOPED_TRACE(std::string(l.name) + ", " + f.name);
            CDrawingBench bench;
            const CVxLabelPlacer placer =
                CVxLabelPlacer::ForFigure(bench.drawing, 1000, 1000, 0, 0, 1000, 1000);
            bench.drawing.DrawLabelledArrow(l.x1, l.y1, l.x2, l.y2, "Mx,Ed", f.flags);
            const auto texts = bench.Of(CDcPrimitive::Text);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_TRUE(Holds(placer.ArrowTextBox("Mx,Ed", l.x1, l.y1, l.x2, l.y2, f.flags),
                              WrittenBox(bench, texts[0]), placer.Em()));
        }
        SCOPED_TRACE(std::string(l.name) + ", dimension");
        CDrawingBench bench;
        CVxLabelPlacer placer =
            CVxLabelPlacer::ForFigure(bench.drawing, 1000, 1000, 0, 0, 1000, 1000);
        ASSERT_TRUE(placer.PlaceAlong("Avvik", l.x1, l.y1, l.x2, l.y2));
        bench.drawing.DrawDimension(l.x1, l.y1, l.x2, l.y2, 0.0f, "Avvik", VXDIM_TEXT);
        const auto texts = bench.Of(CDcPrimitive::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(Holds(placer.Last().box, WrittenBox(bench, texts[0]), placer.Em()));
        // Written on its own by the placer, the text lands in the same box.
        CDrawingBench moved;
        CVxLabelPlacer::Write(moved.drawing, placer.Last());
        const auto written = moved.Of(CDcPrimitive::Text);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_TRUE(Holds(placer.Last().box, WrittenBox(moved, written[0]), placer.Em()));
    }
}

// An arrow's head, as the placer keeps it clear, holds the strokes the drawing draws for it: back
// from the tip by the arrow size (twice that for a double head or a double size), half of it to
// either side (twice for a double size), whichever way the arrow points.
TEST(VxLabelPlacer, TheArrowHeadsBoxHoldsItsStrokes) {
    struct Arrow {
        float x1, y1, x2, y2;
    };
    const Arrow arrows[] = {
        {300, 500, 600, 500}, {600, 500, 300, 500}, {500, 300, 500, 600}, {300, 300, 600, 500}};
    for (const Arrow& a : arrows) {
        for (const int flags : {0, int(VXARROW_DOUBLE_SIZE), int(VXARROW_DOUBLE_HEAD)}) {
            SCOPED_TRACE(std::to_string(a.x1) + ", " + std::to_string(a.y1) + " to " +
                         std::to_string(a.x2) + ", " + std::to_string(a.y2) + ", flags " +
                         std::to_string(flags));
            CDrawingBench bench;  // 1 px = 0.1 mm
            bench.drawing.SetArrowSize(50);
            bench.drawing.DrawArrow(a.x1, a.y1, a.x2, a.y2, flags | VXARROW_NO_SHAFT);
            CVxLabelPlacer placer =
                CVxLabelPlacer::ForFigure(bench.drawing, 1000, 1000, 0, 0, 1000, 1000);
            placer.AddArrowHead(a.x1, a.y1, a.x2, a.y2, 50, flags);
            ASSERT_EQ(placer.Obstacles().size(), 1u);
            const VxLabelBox& head = placer.Obstacles()[0];
            const auto strokes = bench.Of(CDcPrimitive::Polyline);
            ASSERT_FALSE(strokes.empty());
            double reach = 0.0;
            for (const CDcPrimitive& stroke : strokes) {
                for (const POINT& p : stroke.points) {
                    const double x = p.x - head.cx, y = bench.height - 1 - p.y - head.cy;
                    const double along = x * head.ux + y * head.uy;
                    const double across = -x * head.uy + y * head.ux;
                    EXPECT_LE(std::fabs(along), head.halfLength + 1.5);
                    EXPECT_LE(std::fabs(across), head.halfHeight + 1.5);
                    reach = std::max(reach, std::fabs(across));
                }
            }
            // And it is no wider than they are.
            EXPECT_NEAR(reach, head.halfHeight, 1.5);
        }
    }
    CVxLabelPlacer none(1.0);
    none.AddArrowHead(0, 0, 100, 0, 50, VXARROW_NO_HEAD);
    EXPECT_TRUE(none.Obstacles().empty());
}
