// The explanatory sketches of the beam's forms, recorded as text and set against checked copies in
// tests/golden (VX_UPDATE_GOLDEN=1 writes them anew): their figures, the layout of the column
// sketches by the window's shape, and which part the focused field highlights. Colours are
// recorded as their colour-table index; the highlight colour is 255.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BetbjTegneInfo.h"
#include "beam/ui/HovedTegneInfo.h"
#include "beam/ui/KrefterTegneInfo.h"
#include "framework/output/ClientDCDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/tests/PlacedLabelChecks.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "platform/dc.h"

namespace {

constexpr COLORREF kHighlight = 255;

// The recording with the figure's frame, and optionally a device of a window's size.
class CSketchRecording : public CRecordingDrawing {
public:
    CSketchRecording() = default;
    CSketchRecording(int width, int height)
        : m_dc(std::make_unique<CRecordDC>(CDeviceCaps::ForPixelsPerMm(width, height, 4.0, 4.0))) {}
    void BeginFigure(int areaWidth, int areaHeight, int marginX, int marginY, float offsetX,
                     float offsetY, float extentX, float extentY, int flags) override {
        lines.push_back("BeginFigure " + std::to_string(areaWidth) + " " +
                        std::to_string(areaHeight) + " " + std::to_string(marginX) + " " +
                        std::to_string(marginY) + " " + FormatNumber(offsetX) + " " +
                        FormatNumber(offsetY) + " " + FormatNumber(extentX) + " " +
                        FormatNumber(extentY) + " " + std::to_string(flags));
    }
    void EndFigure() override { lines.push_back("EndFigure"); }
    CDC* GetDC() override { return m_dc.get(); }

private:
    std::unique_ptr<CRecordDC> m_dc;
};

struct IndexColours {
    IndexColours() {
        SetBeamColourResolver([](int index) { return static_cast<COLORREF>(index); });
    }
    ~IndexColours() { SetBeamColourResolver({}); }
};

// The sketches by name; the column sketches in a wide (300 x 200) or a tall (200 x 300) window.
struct SketchCase {
    const char* golden;
    std::function<std::unique_ptr<CTegneInfo>()> make;
    int width, height;
};

template <class T>
std::unique_ptr<CTegneInfo> Make() {
    return std::make_unique<T>();
}

const std::vector<SketchCase>& Sketches() {
    static const std::vector<SketchCase> cases = {
        {"sketch_geometry.txt", Make<CHovedGeomTegneInfo>, 300, 300},
        {"sketch_loads.txt", Make<CHovedLastTegneInfo>, 300, 300},
        {"sketch_deflections.txt", Make<CForskyvningerTegneInfo>, 300, 300},
        {"sketch_support_forces.txt", Make<COpplKrefterTegneInfo>, 300, 300},
        {"sketch_section_forces.txt", Make<CKrefterTegneInfo>, 300, 300},
        {"sketch_column_rect_wide.txt", Make<CBetbjTegneInfoRSGeom>, 300, 200},
        {"sketch_column_rect_tall.txt", Make<CBetbjTegneInfoRSGeom>, 200, 300},
        {"sketch_column_round_wide.txt", Make<CBetbjTegneInfoSSGeom>, 300, 200},
        {"sketch_column_round_tall.txt", Make<CBetbjTegneInfoSSGeom>, 200, 300},
    };
    return cases;
}

// The sketch drawn as the help pane draws it, into a window of the size.
std::vector<std::string> Drawn(CTegneInfo& sketch, int width, int height) {
    CSketchRecording drawing(width, height);
    sketch.DrawSketch(nullptr, drawing);
    return drawing.lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

int CountOf(const std::vector<std::string>& lines, const std::string& name) {
    int n = 0;
    for (const std::string& line : lines)
        if (line == name || line.rfind(name + " ", 0) == 0) ++n;
    return n;
}

bool IsState(const std::string& line) {
    for (const char* prefix : {"Select", "Restore", "Set", "BeginFigure", "EndFigure"})
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

// The primitives drawn while the highlight pen (width 2 in the highlight colour) and text colour
// were in use. Fails the test when the pen is highlighted without the text colour or back.
std::set<std::string> Highlighted(const std::vector<std::string>& lines) {
    const std::string pen = "SelectPen 0 2 " + std::to_string(kHighlight) + " 1";
    const std::string text = "SetTextColor " + std::to_string(kHighlight) + " 1";
    std::vector<bool> pens, texts;
    std::set<std::string> drawn;
    for (const std::string& line : lines) {
        if (line.rfind("SelectPen ", 0) == 0) pens.push_back(line == pen);
        if (line == "RestorePen" && !pens.empty()) pens.pop_back();
        if (line.rfind("SetTextColor ", 0) == 0) texts.push_back(line == text);
        if (line == "RestoreTextColor" && !texts.empty()) texts.pop_back();
        const bool highlightPen = !pens.empty() && pens.back();
        const bool highlightText = !texts.empty() && texts.back();
        if (IsState(line)) continue;
        EXPECT_EQ(highlightPen, highlightText) << line;
        if (highlightPen) drawn.insert(line);
    }
    return drawn;
}

// Every pen, brush and text colour selected is restored, and the figure ends.
void ExpectRestored(const std::vector<std::string>& lines, const std::string& what) {
    EXPECT_EQ(CountOf(lines, "SelectPen"), CountOf(lines, "RestorePen")) << what;
    EXPECT_EQ(CountOf(lines, "SelectSolidBrush"), CountOf(lines, "RestoreBrush")) << what;
    EXPECT_EQ(CountOf(lines, "SetTextColor"), CountOf(lines, "RestoreTextColor")) << what;
    EXPECT_EQ(CountOf(lines, "BeginFigure"), 1) << what;
    ASSERT_FALSE(lines.empty()) << what;
    EXPECT_EQ(lines.back(), "EndFigure") << what;
}

}  // namespace

// Each sketch's primitives, colours and texts against its checked copy, with nothing focused.
TEST(BeamSketchTest, EachSketchDrawsItsCheckedFigure) {
    IndexColours colours;
    for (const SketchCase& c : Sketches()) {
        std::unique_ptr<CTegneInfo> sketch = c.make();
        const std::vector<std::string> lines = Drawn(*sketch, c.width, c.height);
        EXPECT_EQ(Joined(lines), GoldenText(c.golden, Joined(lines))) << c.golden;
        ExpectRestored(lines, c.golden);
        EXPECT_TRUE(Highlighted(lines).empty()) << c.golden;
        EXPECT_FALSE(sketch->m_bHighlighting) << c.golden;
    }
}

// Highlighting as a table: the focused field (descriptor field id and sub-id, as the form or
// dialog reports them) and the primitives drawn highlighted.
TEST(BeamSketchTest, TheFocusedFieldHighlightsThePartThatExplainsIt) {
    IndexColours colours;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CTegneInfo>()> make;
        int fieldId, subId;
        std::set<std::string> highlighted;
    };
    const std::string xb = "DrawDimension 150 850 350 850 200 \"Xb\" 35";
    const std::set<std::string> beamSection = {"MoveTo 450 300", "LineTo 450 600",
                                               "DrawArrow 450 300 500 300 0",
                                               "DrawArrow 450 600 500 600 0"};
    // The right arrow's text would stand on its own head: it is written beside the tip.
    const std::set<std::string> midMoment = {
        "Arc 300 225 500 25 400 25 400 225", "Arc 500 225 700 25 600 225 600 25",
        "DrawArrow 500 225 600 225 2112", "DrawLabelledArrow 500 225 400 225 \"M\" 2112",
        "DrawLabelledArrow 600 225 671.143 225 \"M\" 18432"};
    // Labels longer than their short lines are written beyond the line's end, inside the part.
    const std::set<std::string> fmax = {"DrawDimension 290 30 290 100 30 \"fmax\" 34",
                                        "DrawLabelledArrow 290 177.611 290 345.769 \"fmax\" 18432"};
    const std::set<std::string> rectHeight = {"DrawDimension -400 -40 -200 -40 200 \"h\" 35",
                                              "DrawDimension 0 -40 200 -40 200 \"h\" 35"};
    const Case cases[] = {
        // The support grid 2000 on its column "Oppleggsbredde": only the "Xb" dimension.
        {"support width in the grid", Make<CHovedGeomTegneInfo>, 2000, 1056, {xb}},
        // The support dialog's field 1056 (its control id and help id).
        {"support width in the dialog", Make<CHovedGeomTegneInfo>, 1056, 1056, {xb}},
        {"support type", Make<CHovedGeomTegneInfo>, 2000, 1040, {"Rectangle 700 350 900 0"}},
        {"span length",
         Make<CHovedGeomTegneInfo>,
         2001,
         1036,
         {"DrawDimension 250 -50 800 -50 550 \"L\" 35"}},
        // Three fields share the beam's section line.
        {"section kind", Make<CHovedGeomTegneInfo>, 2001, 1068, beamSection},
        {"section data", Make<CHovedGeomTegneInfo>, 2001, 1694, beamSection},
        {"column below",
         Make<CHovedGeomTegneInfo>,
         2000,
         1096,
         {"MoveTo 100 150", "LineTo 400 150", "DrawArrow 100 150 100 100 0",
          "DrawArrow 400 150 400 100 0"}},
        // A span field that no part carries, the span group without a field, nothing focused.
        {"span field without part", Make<CHovedGeomTegneInfo>, 2001, 1072, {}},
        {"span group alone", Make<CHovedGeomTegneInfo>, 2001, -1, {}},
        {"nothing focused", Make<CHovedGeomTegneInfo>, 0, -1, {}},
        {"load type",
         Make<CHovedLastTegneInfo>,
         2012,
         1124,
         {"Polygon [300,500 300,300 700,300 700,400]", "DrawArrow 500 800 500 600 0"}},
        {"load position",
         Make<CHovedLastTegneInfo>,
         2012,
         1132,
         {"DrawDimension 200 225 300 225 100 \"x1\" 34",
          "DrawLabelledArrow 39.604 225 122.389 225 \"x1\" 18432",
          "DrawDimension 200 525 500 525 300 \"x1\" 35"}},
        {"load span", Make<CHovedLastTegneInfo>, 2012, 1120, {"Rectangle 200 150 900 100"}},
        {"permanent deflection", Make<CForskyvningerTegneInfo>, 2003, 1260, fmax},
        {"largest deflection", Make<CForskyvningerTegneInfo>, 2003, 1264, fmax},
        {"smallest deflection",
         Make<CForskyvningerTegneInfo>,
         2003,
         1268,
         {"DrawDimension 710 150 710 220 30 \"fmin\" 34",
          "DrawLabelledArrow 710 297.611 710 452.187 \"fmin\" 18432"}},
        {"column moment",
         Make<COpplKrefterTegneInfo>,
         2004,
         1364,
         {"Arc 400 500 600 300 600 400 400 400", "DrawLabelledArrow 400 500 400 400 \"M\" 2080"}},
        {"support force",
         Make<COpplKrefterTegneInfo>,
         2004,
         1356,
         {"DrawLabelledArrow 500 500 500 400 \"N\" 32"}},
        // The section-force table's column "M1": both mid-span moment arcs with their arrows.
        {"grid column M1", Make<CKrefterTegneInfo>, 2006, 1498, midMoment},
        {"grid column M4", Make<CKrefterTegneInfo>, 2006, 1522, midMoment},
        {"largest span moment", Make<CKrefterTegneInfo>, 2005, 1428, midMoment},
        {"grid column x",
         Make<CKrefterTegneInfo>,
         2006,
         1490,
         {"DrawDimension 70 -75 500 -75 -330 \"x\" 35"}},
        {"grid column V3",
         Make<CKrefterTegneInfo>,
         2006,
         1510,
         {"DrawArrow 450 200 450 50 64", "DrawArrow 550 50 550 200 64",
          "DrawLabelledArrow 462.935 -37.959 521.143 -37.959 \"V\" 18432",
          "DrawLabelledArrow 478.856 212.935 537.065 212.935 \"V\" 18432"}},
        {"left-end moment",
         Make<CKrefterTegneInfo>,
         2005,
         1436,
         {"Arc -30 225 170 25 70 25 70 225", "Arc 170 225 370 25 270 225 270 25",
          "DrawArrow 170 225 270 225 2112", "DrawLabelledArrow 170 225 70 225 \"M\" 2112",
          "DrawLabelledArrow 234.428 237.935 305.572 237.935 \"M\" 18432"}},
        {"right-end shear",
         Make<CKrefterTegneInfo>,
         2005,
         1440,
         {"DrawArrow 780 200 780 50 64", "DrawArrow 880 50 880 200 64",
          "DrawLabelledArrow 792.935 -37.959 851.143 -37.959 \"V\" 18432",
          "DrawLabelledArrow 808.857 212.935 867.065 212.935 \"V\" 18432"}},
        {"grid without a column", Make<CKrefterTegneInfo>, 2006, -1, {}},
        // Column sketches tag (field id, -1): any focus on the field highlights its dimensions.
        {"column height", Make<CBetbjTegneInfoRSGeom>, 1718, 1718, rectHeight},
        {"column height, no sub-id", Make<CBetbjTegneInfoRSGeom>, 1718, -1, rectHeight},
        {"column height, other sub-id", Make<CBetbjTegneInfoRSGeom>, 1718, 77, rectHeight},
        {"column width",
         Make<CBetbjTegneInfoRSGeom>,
         1722,
         1722,
         {"DrawDimension -440 50 -440 150 100 \"b\" 35"}},
        {"outer diameter",
         Make<CBetbjTegneInfoSSGeom>,
         1730,
         1730,
         {"DrawDimension -400 -80 -200 -80 200 \"dy\" 35",
          "DrawDimension 0 -40 200 -40 200 \"dy\" 35"}},
        {"inner diameter",
         Make<CBetbjTegneInfoSSGeom>,
         1734,
         1734,
         {"DrawDimension -350 -40 -250 -40 100 \"di\" 35"}},
        {"round column, rectangle's field", Make<CBetbjTegneInfoSSGeom>, 1722, 1722, {}},
        // The end of a part (-1, -1) is no field: a focus reported as -1 highlights nothing.
        {"focus -1", Make<CHovedGeomTegneInfo>, -1, -1, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CTegneInfo> sketch = c.make();
        sketch->m_fieldId = c.fieldId;
        sketch->m_subId = c.subId;
        const std::vector<std::string> lines = Drawn(*sketch, 300, 200);
        EXPECT_EQ(Highlighted(lines), c.highlighted) << c.what;
        ExpectRestored(lines, c.what);
        EXPECT_FALSE(sketch->m_bHighlighting) << c.what;
    }
}

// The highlight does not change what is drawn, only the pen and text colour around the part.
TEST(BeamSketchTest, AHighlightAddsOnlyThePenAndTextColourAroundThePart) {
    IndexColours colours;
    CHovedGeomTegneInfo plain, focused;
    focused.m_fieldId = 2000;
    focused.m_subId = 1056;
    auto primitives = [](const std::vector<std::string>& lines) {
        std::vector<std::string> drawn;
        for (const std::string& line : lines)
            if (!IsState(line)) drawn.push_back(line);
        return drawn;
    };
    const std::vector<std::string> a = Drawn(plain, 300, 300), b = Drawn(focused, 300, 300);
    EXPECT_EQ(primitives(a), primitives(b));
    EXPECT_EQ(b.size(), a.size() + 4);  // pen and text colour selected and restored
}

// Column sketches: a window at least as wide as high puts the section left of the elevation, a
// higher one stacks the section above it.
TEST(BeamSketchTest, TheColumnSketchFollowsTheWindowsShape) {
    IndexColours colours;
    struct Case {
        int width, height;
        const char* figure;
        const char* section;  // the section's outline
    };
    const Case cases[] = {
        {300, 200, "BeginFigure 1000 500 40 40 480 80 800 400 52", "Rectangle -400 150 -200 50"},
        {250, 250, "BeginFigure 1000 500 40 40 480 80 800 400 52", "Rectangle -400 150 -200 50"},
        {200, 300, "BeginFigure 500 1000 40 40 80 80 400 800 52", "Rectangle 0 550 200 450"},
        {10, 600, "BeginFigure 500 1000 40 40 80 80 400 800 52", "Rectangle 0 550 200 450"},
    };
    for (const Case& c : cases) {
        CBetbjTegneInfoRSGeom sketch;
        const std::vector<std::string> lines = Drawn(sketch, c.width, c.height);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], c.figure) << c.width << "x" << c.height;
        EXPECT_EQ(CountOf(lines, c.section), 1) << c.width << "x" << c.height;
        // The elevation stays where it is.
        EXPECT_EQ(CountOf(lines, "Rectangle 0 200 200 0"), 1) << c.width << "x" << c.height;
    }
    // Without a device the sketch is laid out wide.
    CBetbjTegneInfoSSGeom round;
    CSketchRecording drawing;
    round.DrawSketch(nullptr, drawing);
    ASSERT_FALSE(drawing.lines.empty());
    EXPECT_EQ(drawing.lines[0], "BeginFigure 1000 500 40 40 480 80 800 400 52");
    EXPECT_EQ(CountOf(drawing.lines, "Ellipse -400 200 -200 0"), 1);
}

// The figure of the beam sketches does not depend on the window: a square world -100..1000.
TEST(BeamSketchTest, TheBeamSketchesBeginTheSameFigureInAnyWindow) {
    IndexColours colours;
    for (const auto& [width, height] : {std::pair{300, 200}, std::pair{200, 300}}) {
        CHovedLastTegneInfo sketch;
        const std::vector<std::string> lines = Drawn(sketch, width, height);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "BeginFigure 500 500 10 10 100 100 1100 1100 52");
    }
}

// A drawing left inside a highlighted part does not keep the next drawing from highlighting.
TEST(BeamSketchTest, ADrawingStartsWithoutARunningHighlight) {
    IndexColours colours;
    CKrefterTegneInfo sketch;
    sketch.m_fieldId = 2006;
    sketch.m_subId = 1498;
    sketch.m_bHighlighting = true;
    const std::vector<std::string> lines = Drawn(sketch, 300, 300);
    EXPECT_EQ(Highlighted(lines).size(), 5u);
    ExpectRestored(lines, "after a running highlight");
}

namespace {

// The sketches' kinds, each in the help pane's narrow size, a wide pane and a small one.
struct LabelCase {
    const char* what;
    std::function<std::unique_ptr<CTegneInfo>()> make;
};

const LabelCase kLabelSketches[] = {
    {"geometry", Make<CHovedGeomTegneInfo>},
    {"loads", Make<CHovedLastTegneInfo>},
    {"deflections", Make<CForskyvningerTegneInfo>},
    {"support forces", Make<COpplKrefterTegneInfo>},
    {"section forces", Make<CKrefterTegneInfo>},
    {"rectangular column", Make<CBetbjTegneInfoRSGeom>},
    {"round column", Make<CBetbjTegneInfoSSGeom>},
};

struct PaneSize {
    int width, height;
};
const PaneSize kPaneSizes[] = {{160, 300}, {600, 400}, {120, 120}};

std::vector<double> Numbers(const std::string& line) {
    std::vector<double> numbers;
    std::string token;
    for (char ch : line + " ") {
        if ((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == 'e') {
            token += ch;
        } else {
            if (!token.empty() && token != "-" && token != "e") numbers.push_back(std::stod(token));
            token.clear();
        }
    }
    return numbers;
}

std::string Quoted(const std::string& line) {
    const std::size_t a = line.find('"'), b = line.rfind('"');
    return a != std::string::npos && b > a ? line.substr(a + 1, b - a - 1) : std::string();
}

bool Starts(const std::string& line, const char* name) {
    return line.rfind(name, 0) == 0;
}

// An arrow's shaft and head, read from its record's numbers: the points first, the flags last.
void AddArrow(double em, CVxDrawing& paper, const std::vector<double>& n,
              std::vector<VxLabelBox>& shapes) {
    const int flags = static_cast<int>(n.back());
    CVxLabelPlacer arrow(em);
    if ((flags & VXARROW_NO_SHAFT) == 0) arrow.AddLine(n[0], n[1], n[2], n[3]);
    arrow.AddArrowHead(n[0], n[1], n[2], n[3], paper.GetArrowSize(), flags);
    shapes.insert(shapes.end(), arrow.Obstacles().begin(), arrow.Obstacles().end());
}

// The label boxes and the lines and shapes of a recorded sketch, read back from its records in
// the figure's text size: a dimension's label centred on its line and standing on it, a label
// written on its own from its foot along its direction, an arrow's text where the arrow writes it.
void ReadBack(const std::vector<std::string>& lines, std::vector<VxPlacedLabel>& labels,
              std::vector<VxLabelBox>& shapes) {
    CRecordingDrawing paper;
    double em = 1.0;
    double penX = 0.0, penY = 0.0;
    for (const std::string& line : lines) {
        if (Starts(line, "BeginFigure")) {
            const std::vector<double> n = Numbers(line);
            em = CVxLabelPlacer::ForFigure(paper, static_cast<int>(n[0]), static_cast<int>(n[1]),
                                           static_cast<int>(n[2]), static_cast<int>(n[3]),
                                           static_cast<float>(n[6]), static_cast<float>(n[7]))
                     .Em();
            continue;
        }
        const CVxLabelPlacer metrics(em);
        const std::vector<double> n = Numbers(line);
        if (Starts(line, "MoveTo")) {
            penX = n[0], penY = n[1];
        } else if (Starts(line, "LineTo")) {
            shapes.push_back(VxLabelSegment(penX, penY, n[0], n[1]));
            penX = n[0], penY = n[1];
        } else if (Starts(line, "Arc")) {
            CVxLabelPlacer arc(em);
            arc.AddArc(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
            shapes.insert(shapes.end(), arc.Obstacles().begin(), arc.Obstacles().end());
        } else if (Starts(line, "Rectangle") || Starts(line, "Ellipse")) {
            shapes.push_back(VxLabelRectangle(n[0], n[1], n[2], n[3]));
        } else if (Starts(line, "Polygon")) {
            double x1 = n[0], x2 = n[0], y1 = n[1], y2 = n[1];
            for (std::size_t i = 0; i + 1 < n.size(); i += 2) {
                x1 = std::min(x1, n[i]), x2 = std::max(x2, n[i]);
                y1 = std::min(y1, n[i + 1]), y2 = std::max(y2, n[i + 1]);
            }
            shapes.push_back(VxLabelRectangle(x1, y1, x2, y2));
        } else if (Starts(line, "DrawArrow")) {
            AddArrow(em, paper, n, shapes);
        } else if (Starts(line, "DrawDimension")) {
            shapes.push_back(VxLabelSegment(n[0], n[1], n[2], n[3]));
            if ((static_cast<int>(n.back()) & VXDIM_TEXT) != 0) {
                // Where the dimension writes it: the first place an empty figure offers.
                CVxLabelPlacer alone(em);
                alone.PlaceAlong(Quoted(line), n[0], n[1], n[2], n[3]);
                labels.push_back({Quoted(line), alone.Last().box});
            }
        } else if (Starts(line, "DrawLabelledArrow") &&
                   static_cast<int>(n.back()) == (VXARROW_NO_SHAFT | VXARROW_NO_HEAD)) {
            const double dx = n[2] - n[0], dy = n[3] - n[1], length = std::hypot(dx, dy);
            VxLabelBox b;
            b.ux = dx / length, b.uy = dy / length;
            b.halfLength = length / 2.0, b.halfHeight = metrics.TextHeight() / 2.0;
            b.cx = (n[0] + n[2]) / 2.0 - b.uy * b.halfHeight;
            b.cy = (n[1] + n[3]) / 2.0 + b.ux * b.halfHeight;
            labels.push_back({Quoted(line), b});
        } else if (Starts(line, "DrawLabelledArrow")) {
            // An arrow with its text where the arrow writes it.
            AddArrow(em, paper, n, shapes);
            const int flags = static_cast<int>(n.back());
            labels.push_back(
                {Quoted(line), metrics.ArrowTextBox(Quoted(line), n[0], n[1], n[2], n[3], flags)});
        }
    }
}

}  // namespace

namespace {

// Runs the check on a new sketch of every kind in every pane size, the case named in failures.
void ForEachSketchAndPane(const std::function<void(CTegneInfo&, const PaneSize&)>& check) {
    for (const LabelCase& c : kLabelSketches) {
        for (const PaneSize& size : kPaneSizes) {
            SCOPED_TRACE(std::string(c.what) + " in " + std::to_string(size.width) + " x " +
                         std::to_string(size.height));
            std::unique_ptr<CTegneInfo> sketch = c.make();
            check(*sketch, size);
        }
    }
}

}  // namespace

// Every sketch in every pane size: no dimension label or arrow text, as drawn, covers another
// label or any line, arc, arrow head or shape of the sketch (the labels written on their lines
// stand on them, which is no overlap).
TEST(BeamSketchTest, DrawnLabelsCoverNoOtherLabelNorAnyLine) {
    IndexColours colours;
    ForEachSketchAndPane([](CTegneInfo& sketch, const PaneSize& size) {
        std::vector<VxPlacedLabel> labels;
        std::vector<VxLabelBox> shapes;
        ReadBack(Drawn(sketch, size.width, size.height), labels, shapes);
        EXPECT_EQ(PlacedLabelClashes(labels, shapes, 1e-6), "");
    });
}

// The same on the screen, in the pane's own text size: the labels as placed keep clear of each
// other and of every line, dimension mark, arrow and filled shape; in the wide pane all are
// written.
TEST(BeamSketchTest, OnScreenTheLabelsKeepClearOfEachOtherAndOfTheirLines) {
    IndexColours colours;
    ForEachSketchAndPane([](CTegneInfo& sketch, const PaneSize& size) {
        CClientDCDrawing d(std::make_unique<CRecordDC>(CRecordDC::DefaultCaps(),
                                                       RECT{0, 0, size.width, size.height}));
        CVxLabelPlacer labels(1.0);
        if (auto* beam = dynamic_cast<CHovedTegneInfo*>(&sketch))
            beam->Draw(d, &labels);
        else
            dynamic_cast<CBetbjTegneInfo&>(sketch).Draw(d, size.width, size.height, &labels);
        if (size.width >= 600) {
            EXPECT_TRUE(labels.Dropped().empty()) << labels.Dropped().front();
        }
        EXPECT_EQ(PlacedLabelClashes(labels.Labels(), labels.Obstacles(), 1e-9), "");
    });
}

namespace {

// The geometry sketch with one line more, drawn as the sketch draws its labels (from (x1, y) to
// (x2, y)).
class CPlantedLineGeomTegneInfo : public CHovedGeomTegneInfo {
public:
    CPlantedLineGeomTegneInfo(float x1, float x2, float y) : m_x1(x1), m_x2(x2), m_y(y) {}
    void DrawLabels(CVxDrawing& drawing, float originX, float originY) override {
        drawing.MoveTo(originX + m_x1, originY + m_y);
        drawing.LineTo(originX + m_x2, originY + m_y);
        CHovedGeomTegneInfo::DrawLabels(drawing, originX, originY);
    }

private:
    float m_x1, m_x2, m_y;
};

const VxPlacedLabel* FindLabel(const CVxLabelPlacer& labels, const std::string& text) {
    for (const VxPlacedLabel& l : labels.Labels())
        if (l.text == text) return &l;
    return nullptr;
}

}  // namespace

// The labels keep clear of what the sketch draws, not of a list written beside it: a line the
// sketch draws through the place of the span's label "L" (centred on its dimension line from
// (250, -50) to (800, -50), standing on it) moves the label off it.
TEST(BeamSketchTest, ALineTheSketchDrawsThroughALabelMovesTheLabelOffIt) {
    IndexColours colours;
    CHovedGeomTegneInfo plain;
    CRecordingDrawing paper;
    CVxLabelPlacer free(1.0);
    plain.Draw(paper, &free);
    const VxPlacedLabel* atPlace = FindLabel(free, "L");
    ASSERT_NE(atPlace, nullptr);
    ASSERT_TRUE(atPlace->atPreferred);
    EXPECT_NEAR(atPlace->box.cx, 525.0, 1e-3);

    // Across the middle of its box, a little beyond either end.
    const VxLabelBox& b = atPlace->box;
    const double reach = 1.25 * b.halfLength;
    CPlantedLineGeomTegneInfo planted(static_cast<float>(b.cx - reach),
                                      static_cast<float>(b.cx + reach), static_cast<float>(b.cy));
    CRecordingDrawing crossed;
    CVxLabelPlacer labels(1.0);
    planted.Draw(crossed, &labels);
    EXPECT_EQ(crossed.Count("LineTo"), paper.Count("LineTo") + 1);
    const VxPlacedLabel* moved = FindLabel(labels, "L");
    ASSERT_NE(moved, nullptr);
    EXPECT_FALSE(moved->atPreferred);
    EXPECT_FALSE(VxLabelBoxesOverlap(moved->box,
                                     VxLabelSegment(b.cx - reach, b.cy, b.cx + reach, b.cy), 1e-9));
    EXPECT_EQ(PlacedLabelClashes(labels.Labels(), labels.Obstacles(), 1e-9), "");
}
