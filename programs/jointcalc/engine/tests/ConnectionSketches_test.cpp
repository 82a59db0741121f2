// The explanatory sketches of the connection's forms recorded as text and set against the checked
// copies in tests/golden (VX_UPDATE_GOLDEN=1 writes them anew): their primitives, colours and
// labels, the figure chosen by the window's shape, and the part the focused field highlights.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/output/ClientDCDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/tests/PlacedLabelChecks.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "platform/dc.h"
#include "programs/jointcalc/engine/ForbDrawColours.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"

using namespace jointcalc;

namespace {

constexpr COLORREF kHighlight = 255;

// The recording with the figure's frame and a device of the window's size.
class CSketchRecording : public CRecordingDrawing {
public:
    CSketchRecording(int width, int height)
        : m_dc(std::make_unique<CRecordDC>(CDeviceCaps::ForPixelsPerMm(width, height, 4.0, 4.0))) {}
    void BeginFigure(int w, int h, int mx, int my, float ox, float oy, float ex, float ey,
                     int flags) override {
        lines.push_back("BeginFigure " + std::to_string(w) + " " + std::to_string(h) + " " +
                        std::to_string(mx) + " " + std::to_string(my) + " " + FormatNumber(ox) +
                        " " + FormatNumber(oy) + " " + FormatNumber(ex) + " " + FormatNumber(ey) +
                        " " + std::to_string(flags));
    }
    void EndFigure() override { lines.push_back("EndFigure"); }
    CDC* GetDC() override { return m_dc.get(); }

private:
    std::unique_ptr<CRecordDC> m_dc;
};

std::vector<std::string> Drawn(CTegneInfo& sketch, int width, int height) {
    CSketchRecording drawing(width, height);
    sketch.DrawSketch(nullptr, drawing);
    return drawing.lines;
}

std::string Text(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += l + "\n";
    return t;
}

bool IsState(const std::string& line) {
    for (const char* prefix : {"Select", "Restore", "Set", "BeginFigure", "EndFigure"})
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

// The primitives drawn while the highlight pen and text colour were on top; fails the test when
// one is on without the other.
std::vector<std::string> Highlighted(const std::vector<std::string>& lines) {
    const std::string pen = "SelectPen 0 2 " + std::to_string(kHighlight) + " 1";
    const std::string text = "SetTextColor " + std::to_string(kHighlight) + " 1";
    std::vector<bool> pens, texts;
    std::vector<std::string> drawn;
    for (const std::string& line : lines) {
        if (line.rfind("SelectPen", 0) == 0 && line.back() == '1') pens.push_back(line == pen);
        if (line == "RestorePen" && !pens.empty()) pens.pop_back();
        if (line.rfind("SetTextColor", 0) == 0 && line.back() == '1') texts.push_back(line == text);
        if (line == "RestoreTextColor" && !texts.empty()) texts.pop_back();
        const bool onPen = !pens.empty() && pens.back();
        const bool onText = !texts.empty() && texts.back();
        if (IsState(line)) continue;
        EXPECT_EQ(onPen, onText) << line;
        if (onPen) drawn.push_back(line);
    }
    return drawn;
}

int Count(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0) ++n;
    return n;
}

// Every Select and Set pushed is given back.
void ExpectBalanced(const std::vector<std::string>& lines) {
    EXPECT_EQ(Count(lines, "SelectPen"), Count(lines, "RestorePen")) << Text(lines);
    EXPECT_EQ(Count(lines, "SelectSolidBrush"), Count(lines, "RestoreBrush"));
    EXPECT_EQ(Count(lines, "SetTextColor"), Count(lines, "RestoreTextColor"));
    EXPECT_EQ(Count(lines, "SetBkMode"), Count(lines, "RestoreBkMode"));
}

struct SketchCase {
    const char* golden;
    std::unique_ptr<CTreForbTegneInfo> (*make)();
    int width, height;
};

template <class T>
std::unique_ptr<CTreForbTegneInfo> Make() {
    return std::make_unique<T>();
}

}  // namespace

TEST(ConnectionSketchTest, SketchesAsRecorded) {
    const SketchCase cases[] = {
        {"sketch_base_wide.txt", Make<CTreForbTegneInfo>, 300, 200},
        {"sketch_geometry_wide.txt", Make<CTreForbTegneInfoGeom>, 300, 200},
        {"sketch_geometry_tall.txt", Make<CTreForbTegneInfoGeom>, 200, 300},
        {"sketch_force_wide.txt", Make<CTreForbTegneInfoKraft>, 300, 300},
    };
    for (const SketchCase& c : cases) {
        SCOPED_TRACE(c.golden);
        auto sketch = c.make();
        const auto lines = Drawn(*sketch, c.width, c.height);
        EXPECT_EQ(Text(lines), GoldenText(c.golden, Text(lines)));
        ExpectBalanced(lines);
        // Nothing is highlighted while no field has the focus.
        EXPECT_TRUE(Highlighted(lines).empty());
        EXPECT_FALSE(sketch->m_bHighlighting);
    }
}

// The base picture: part 2 under part 1, both filled "Tre", part 1 outlined "Omriss" and part 2
// "Skygge", the joint area filled "Skygge" and the fastener a filled circle in "Forbindere".
TEST(ConnectionSketchTest, TheBasePictureShowsBothPartsTheJointAndTheFastener) {
    CTreForbTegneInfo sketch;
    const auto lines = Drawn(sketch, 300, 200);
    const auto colour = [](int index) {
        return std::to_string(ForbDrawColours().GetColour(index));
    };
    // Part 2: its end 40 past part 1's edge along (cos 45, sin 45) from (120, 0), 80 wide, 260
    // long: (120 - 28.284, -28.284), then + 80 (0.7071, -0.7071) = (148.284, -84.853) ...
    const std::vector<std::string> expected = {
        "SelectSolidBrush " + colour(kColourTimber) + " 1",
        "SelectPen 0 1 " + colour(kColourShadow) + " 1",
        "Polygon [91.716,-28.284 148.284,-84.853 332.132,98.995 275.563,155.563]",
        "RestorePen",
        "SelectPen 0 1 " + colour(kColourOutline) + " 1",
        "Polygon [0,0 350,0 350,80 0,80]",
        "RestorePen",
        "RestoreBrush",
        "SelectPen 0 1 " + colour(kColourShadow) + " 1",
        "SelectSolidBrush " + colour(kColourShadow) + " 1",
        // The joint: part 2's edges cross y = 0 at 120 and 120 + 80 / sin 45 = 233.137.
        "Polygon [120,0 233.137,0 313.137,80 200,80]",
        "RestoreBrush",
        "RestorePen",
        "SelectPen 0 1 " + colour(kColourFasteners) + " 1",
        "SelectSolidBrush " + colour(kColourFasteners) + " 1",
        // In the joint's middle ((120 + 233.137) / 2 + 40, 40), radius 8.
        "Ellipse 208.569 32 224.569 48",
    };
    ASSERT_GT(lines.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i + 1], expected[i]) << i;
}

// A window at least as wide as high gets the landscape figure, a taller one the portrait figure;
// either centres the picture (x -10..360, y -95..165).
TEST(ConnectionSketchTest, TheFigureFollowsTheWindowsShape) {
    struct Case {
        int width, height;
        const char* figure;
    } cases[] = {
        {300, 200, "BeginFigure 1000 500 40 40 105 105 560 280 52"},
        {200, 200, "BeginFigure 1000 500 40 40 105 105 560 280 52"},
        {199, 200, "BeginFigure 500 1000 40 40 20 355 390 780 52"},
        {100, 400, "BeginFigure 500 1000 40 40 20 355 390 780 52"},
    };
    for (const Case& c : cases) {
        CTreForbTegneInfoGeom sketch;
        const auto lines = Drawn(sketch, c.width, c.height);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.figure) << c.width << " x " << c.height;
        EXPECT_EQ(lines.back(), "EndFigure");
    }
    // Landscape: the centred picture leaves (560 - 370) / 2 = 95 on either side in x, and
    // (280 - 260) / 2 = 10 in y: offsets 10 + 95 and 95 + 10. Portrait: (390 - 370) / 2 = 10 and
    // (780 - 260) / 2 = 260: offsets 10 + 10 and 95 + 260.
}

// The labels of the marks, and the field whose focus highlights each (the form's control, or
// the force grid with the string id of its column).
TEST(ConnectionSketchTest, TheFocusedFieldHighlightsThePartThatExplainsIt) {
    struct Case {
        const char* name;
        bool force;  // the force sketch, else the geometry sketch
        int field, sub;
        std::vector<std::string> highlighted;
    };
    // Part 1's overhang from its end (0) to part 2's edge (120), 30 above part 1; part 2's along
    // its edge from its end (120 - 40 cos 45, -40 sin 45) to part 1's edge, 20 to its left.
    const std::string u1 = "DrawDimension 0 110 120 110 0 \"U\" 35";
    const std::string u2 = "DrawDimension 77.574 -14.142 105.858 14.142 0 \"U\" 35";
    // The angle: an arc of 60 about (200, 80) from 0 to 45 degrees, ending at 200 + 42.426.
    const std::string angleArc =
        "Polyline [260,80 259.872,83.924 259.487,87.832 258.847,91.705 257.956,95.529 "
        "256.816,99.286 255.433,102.961 253.812,106.537 251.962,110 249.888,113.334 "
        "247.601,116.526 245.11,119.561 242.426,122.426]";
    const std::string angleText = "TextOut 266 92 \"Alfa\"";
    // The length's name, 8 points high on paper, would reach into the nail drawn 13 above its
    // line: the line is drawn without it and the name stands beyond the line's right end.
    const std::string length = "DrawDimension 260 -72 340 -72 0 \"l\" 34";
    const std::string lengthText = "DrawLabelledArrow 362.578 -72 372.173 -72 \"l\" 18432";
    // The force from the joint's middle (216.569, 40), 120 long at -30 degrees.
    const std::string force = "DrawLabelledArrow 216.569 40 320.492 -20 \"Fd\" 256";
    // Its direction: an arc of 70 from 0 to -30 degrees, ending at (216.569 + 60.622, 40 - 35).
    const std::string directionArc =
        "Polyline [286.569,40 286.502,36.947 286.302,33.899 285.97,30.863 285.505,27.845 "
        "284.909,24.849 284.183,21.883 283.329,18.951 282.347,16.059 281.24,13.212 "
        "280.01,10.417 278.659,7.678 277.19,5]";
    const std::string directionText = "TextOut 294.569 24 \"Alfa\"";
    const Case cases[] = {
        {"overhang of part 1", false, kFieldOverhangPart1, -1, {u1, u2}},
        {"overhang of part 2", false, kFieldOverhangPart2, -1, {u1, u2}},
        {"angle of part 2", false, kFieldAnglePart2, -1, {angleArc, angleText}},
        {"fastener length", false, kFieldFastenerLength, -1, {length, lengthText}},
        {"a field the sketch does not explain", false, 1184, -1, {}},
        {"the force column", true, kForceSetGrid, kGridColumnForce, {force}},
        {"the direction column",
         true,
         kForceSetGrid,
         kGridColumnDirection,
         {directionArc, directionText}},
        {"the load-duration column", true, kForceSetGrid, 1262, {}},
        {"a geometry field in the force sketch", true, kFieldOverhangPart1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CTreForbTegneInfo> sketch;
        if (c.force)
            sketch = std::make_unique<CTreForbTegneInfoKraft>();
        else
            sketch = std::make_unique<CTreForbTegneInfoGeom>();
        sketch->m_fieldId = c.field;
        sketch->m_subId = c.sub;
        const auto lines = Drawn(*sketch, 300, 200);
        EXPECT_EQ(Highlighted(lines), c.highlighted);
        EXPECT_FALSE(sketch->m_bHighlighting);
        ExpectBalanced(lines);
    }
}

// The sketches in the help pane at sizes down to a narrow dock: the labels in the 8-point font of
// the screen stand clear of each other and of the lines and marks they name; in a pane of a
// reasonable size every label is written.
TEST(ConnectionSketchTest, LabelsInSmallPanesStandClearOfEachOtherAndOfTheirMarks) {
    struct Case {
        int width, height;
        bool all;  // every label written
    } cases[] = {
        {600, 400, true}, {400, 600, true}, {300, 200, true}, {160, 120, false}, {120, 160, false}};
    for (const Case& c : cases) {
        for (bool force : {false, true}) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) +
                         (force ? " force" : " geometry"));
            std::unique_ptr<CTreForbTegneInfo> sketch;
            if (force)
                sketch = std::make_unique<CTreForbTegneInfoKraft>();
            else
                sketch = std::make_unique<CTreForbTegneInfoGeom>();
            CClientDCDrawing d(std::make_unique<CRecordDC>(CRecordDC::DefaultCaps(),
                                                           RECT{0, 0, c.width, c.height}));
            CVxLabelPlacer labels(1.0);
            sketch->Draw(d, c.width, c.height, &labels);
            if (c.all) {
                EXPECT_TRUE(labels.Dropped().empty()) << labels.Dropped().front();
                EXPECT_EQ(labels.Labels().size(), force ? 2u : 4u);
            }
            const auto& placed = labels.Labels();
            EXPECT_EQ(PlacedLabelClashes(placed, labels.Obstacles(), 1e-9), "");
        }
    }
}
