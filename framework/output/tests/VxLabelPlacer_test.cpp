// The label placer: a text keeps the place the figure gives it while that is free, moves along or
// beside its object or is staggered when it is not, is dropped when nothing is free, and no
// placed text covers another or a line or symbol.
#include "framework/output/VxLabelPlacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
    const VxLabelBox& b = symbol.Last().box;
    const bool beside = b.cx - b.halfLength >= 250 + 20 - 1e-9 || b.cx + b.halfLength <= 50 - 20;
    EXPECT_TRUE(beside || b.cy + b.halfHeight <= -20 + 1e-9)
        << "the text at " << b.cx << ", " << b.cy << " touches the symbol";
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
