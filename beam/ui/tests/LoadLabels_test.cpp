// The load figure's value texts in crowded cases, on screen and in the report's printer file:
// read back from what was drawn, no value covers another value, a beam's span number, a line or
// arrow of the loads, or the beam; and each value stands where the load puts it when that place
// is free. Likewise the beam figure's own texts (span numbers, section type texts and names, span
// lengths) against each other, the supports and the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/StaBjeReport.h"
#include "beam/ui/tests/BeamFigureTestSupport.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/VxPrintFileFormat.h"
#include "framework/output/tests/PlacedLabelChecks.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/StaBjeReportContext.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

// The default font: 8 points in 0.1 mm.
constexpr double kEmTenthMm = 8.0 * 254.0 / 72.0;
// The span numbers stand on the bar: in the editor 500 mm below the load figure's y 0 (the beam
// figure's 400 above the bar and the load figure's 100 below its y 0); in the report on y 0.
constexpr double kScreenSpanNumberFoot = -500.0;

struct Load {
    int type, span;
    float x1, x2, q1, q2;
};

struct CrowdedCase {
    const char* what;
    std::vector<float> spans;
    bool cantilever;  // the last support is a cantilever end
    std::vector<Load> loads;
};

const std::vector<CrowdedCase>& Cases() {
    static const std::vector<CrowdedCase> cases = {
        {"short spans, a uniform and a point load in each",
         {600, 600, 600},
         false,
         {{0, 0, 0, 0, 3.5f, 3.5f},
          {0, 1, 0, 0, 0.2f, 0.2f},
          {0, 2, 0, 0, 1.2f, 1.2f},
          {1, 0, 100, 0, 1.2f, 0},
          {1, 1, 300, 0, 3.5f, 0},
          {1, 2, 500, 0, 0.2f, 0}}},
        {"many point and moment loads on a short span",
         {1000, 4000},
         false,
         {{1, 0, 0, 0, 2.5f, 0},
          {1, 0, 150, 0, 2.5f, 0},
          {1, 0, 300, 0, 2.4f, 0},
          {2, 0, 450, 0, 1.5f, 0},
          {2, 0, 600, 0, -1.5f, 0},
          {1, 0, 750, 0, 2.6f, 0},
          {1, 0, 1000, 0, 2.5f, 0},
          {0, 1, 0, 0, 2.0f, 2.0f}}},
        {"point and moment loads close to the supports",
         {3000, 3000},
         false,
         {{1, 0, 50, 0, 10, 0},
          {2, 0, 2950, 0, 5, 0},
          {1, 1, 0, 0, 8, 0},
          {2, 1, 30, 0, -4, 0},
          {1, 1, 2990, 0, 9.5f, 0},
          {0, 0, 0, 0, 3.5f, 3.5f},
          {0, 1, 0, 0, 3.5f, 3.5f}}},
        {"a cantilever end with loads at its tip",
         {4000, 1200},
         true,
         {{0, 0, 0, 0, 2, 2},
          {0, 1, 0, 0, 2, 2},
          {1, 1, 1200, 0, 15, 0},
          {2, 1, 1150, 0, 6, 0},
          {3, 0, 3000, 2200, 1, 4}}},
        {"values of very different size",
         {2500, 2500},
         false,
         {{0, 0, 0, 0, 0.2f, 0.2f},
          {1, 0, 1250, 0, 1234.5f, 0},
          {1, 0, 1400, 0, 0.2f, 0},
          {3, 1, 0, 2500, 0.2f, 1234.5f},
          {2, 1, 2400, 0, 1234.5f, 0}}},
        {"negative loads and a load changing sign",
         {3000, 2000},
         false,
         {{0, 0, 0, 0, -3.5f, -3.5f},
          {1, 0, 1500, 0, -1.2f, 0},
          {3, 1, 0, 2000, 10, -10},
          {2, 1, 1000, 0, -3, 0}}},
    };
    return cases;
}

// A beam with the case's spans and loads in one load case, bound to the load figure.
struct CrowdedBeam {
    explicit CrowdedBeam(const CrowdedCase& c) : f(c.spans) {
        if (c.cantilever) {
            CVxRecordList* nodes = f.Run()->Nodes();
            nodes->GetAt(nodes->GetCount() - 1)->SetInt(kSupportCantilever, KNOPP_TYPE);
            f.Beam().RebuildObjects();
        }
        loadCase = f.AddLoadCase();
        for (const Load& l : c.loads) f.AddLoad(loadCase, l.type, l.span, l.x1, l.x2, l.q1, l.q2);
    }
    BeamFigureFixture f;
    CLastKBRec* loadCase = nullptr;
};

// One drawing call read back from a recorded line: its name, numbers and text.
struct Call {
    std::string name;
    std::vector<double> numbers;
    std::vector<double> points;  // x, y of a point list
    std::string text;
};

Call Parse(const std::string& line) {
    Call call;
    std::istringstream in(line);
    in >> call.name;
    std::string token;
    while (in >> token) {
        if (!token.empty() && token[0] == '"') {
            if (token.size() > 1 && token.back() == '"') {
                call.text = token.substr(1, token.size() - 2);
            } else {
                std::string rest;
                std::getline(in, rest, '"');
                call.text = token.substr(1) + rest;
            }
            continue;
        }
        // A point list ("[x,y x,y ...]"): its points.
        if (token.find(',') != std::string::npos) {
            std::string xy = token;
            xy.erase(std::remove(xy.begin(), xy.end(), '['), xy.end());
            xy.erase(std::remove(xy.begin(), xy.end(), ']'), xy.end());
            const std::size_t comma = xy.find(',');
            call.points.push_back(std::strtod(xy.substr(0, comma).c_str(), nullptr));
            call.points.push_back(std::strtod(xy.substr(comma + 1).c_str(), nullptr));
            continue;
        }
        char* end = nullptr;
        const double value = std::strtod(token.c_str(), &end);
        if (end != nullptr && *end == '\0') call.numbers.push_back(value);
    }
    return call;
}

struct Drawn {
    std::string text;
    VxLabelBox box;
};

// What a figure drawing shows, read from its calls: the texts as the rectangles their cells take
// (by their alignment), and every line, arrow (shaft and a head of the arrow size) and shape.
// The filled shapes (the beam's support symbols) as their bounding boxes, and the values the
// dimension lines write themselves, standing centred on their lines.
struct Picture {
    std::vector<Drawn> texts;
    std::vector<VxLabelBox> ink;
    std::vector<VxLabelBox> shapes;
    std::vector<Drawn> dimensions;
};

Picture Read(const std::vector<std::string>& lines, double em, double arrowSize) {
    const CVxLabelPlacer font(em);
    Picture p;
    unsigned align = 0;
    double penX = 0, penY = 0;
    for (const std::string& line : lines) {
        const Call c = Parse(line);
        const auto& n = c.numbers;
        if (c.name == "SetTextAlign") {
            align = static_cast<unsigned>(n[0]);
        } else if (c.name == "TextOut") {
            const double length = font.TextLength(c.text), height = font.TextHeight();
            double left = n[0];
            if ((align & 6) == 6)
                left -= length / 2;
            else if ((align & 6) == 2)
                left -= length;
            const double bottom = (align & 8) != 0 ? n[1] : n[1] - height;
            p.texts.push_back(
                {c.text, VxLabelRectangle(left, bottom, left + length, bottom + height)});
        } else if (c.name == "DrawLabelledArrow") {
            // Written horizontally from the foot's left end to its right end.
            p.texts.push_back(
                {c.text, VxLabelRectangle(n[0], n[1], n[2], n[1] + font.TextHeight())});
        } else if (c.name == "MoveTo") {
            penX = n[0];
            penY = n[1];
        } else if (c.name == "LineTo") {
            p.ink.push_back(VxLabelSegment(penX, penY, n[0], n[1]));
            penX = n[0];
            penY = n[1];
        } else if (c.name == "DrawArrow") {
            const bool shaft = (static_cast<int>(n[4]) & VXARROW_NO_SHAFT) == 0;
            const double length = std::hypot(n[0] - n[2], n[1] - n[3]);
            if (length <= 0) continue;
            const double ux = (n[0] - n[2]) / length, uy = (n[1] - n[3]) / length;
            if (shaft) p.ink.push_back(VxLabelSegment(n[0], n[1], n[2], n[3]));
            if (!shaft) {
                // A moment's head at the end of its arc: its two strokes from the tip to the
                // corners, the arrow size back towards the tail and half of it to either side.
                const double bx = n[2] + ux * arrowSize, by = n[3] + uy * arrowSize;
                for (const double side : {-arrowSize / 2, arrowSize / 2})
                    p.ink.push_back(VxLabelSegment(n[2], n[3], bx - uy * side, by + ux * side));
                continue;
            }
            // The head along its axis from the tip, half the arrow size to either side.
            const double along = std::min(arrowSize, length);
            VxLabelBox head = VxLabelSegment(n[2], n[3], n[2] + ux * along, n[3] + uy * along);
            head.halfHeight = arrowSize / 2;
            p.ink.push_back(head);
        } else if (c.name == "Arc") {
            // The right half of the ellipse from the bottom to the top.
            p.ink.push_back(VxLabelRectangle((n[0] + n[2]) / 2, n[1], n[2], n[3]));
        } else if (c.name == "Rectangle") {
            p.ink.push_back(VxLabelRectangle(n[0], n[1], n[2], n[3]));
        } else if (c.name == "Polygon" && c.points.size() >= 2) {
            double x1 = c.points[0], x2 = x1, y1 = c.points[1], y2 = y1;
            for (std::size_t k = 0; k + 1 < c.points.size(); k += 2) {
                x1 = std::min(x1, c.points[k]);
                x2 = std::max(x2, c.points[k]);
                y1 = std::min(y1, c.points[k + 1]);
                y2 = std::max(y2, c.points[k + 1]);
            }
            p.shapes.push_back(VxLabelRectangle(x1, y1, x2, y2));
        } else if (c.name == "DrawDimension" && n.size() >= 6) {
            if ((static_cast<int>(n[5]) & VXDIM_TEXT) == 0) continue;
            char value[64];
            std::snprintf(value, sizeof value, "%.0f", n[4]);
            const double half = font.TextLength(value) / 2, m = (n[0] + n[2]) / 2;
            p.dimensions.push_back(
                {value, VxLabelRectangle(m - half, n[1], m + half, n[1] + font.TextHeight())});
        }
    }
    return p;
}

bool IsSpanNumber(const std::string& text) {
    return !text.empty() && text.front() == '(';
}

bool IsLoadValue(const std::string& text) {
    return !text.empty() &&
           (std::isdigit(static_cast<unsigned char>(text.front())) != 0 || text.front() == '-');
}

// Every load value against every other text and every line: none overlaps (touching, as a text
// standing on its line, is allowed). Answers the number of values checked.
int ExpectClear(const Picture& p, const std::vector<VxLabelBox>& more, double em) {
    const double tolerance = 1e-3 * em;
    int values = 0;
    for (std::size_t i = 0; i < p.texts.size(); ++i) {
        if (!IsLoadValue(p.texts[i].text)) continue;
        ++values;
        const VxLabelBox& box = p.texts[i].box;
        for (std::size_t j = 0; j < p.texts.size(); ++j) {
            if (j == i) continue;
            EXPECT_FALSE(VxLabelBoxesOverlap(box, p.texts[j].box, tolerance))
                << "\"" << p.texts[i].text << "\" over \"" << p.texts[j].text << "\"";
        }
        for (const VxLabelBox& ink : p.ink)
            EXPECT_FALSE(VxLabelBoxesOverlap(box, ink, tolerance))
                << "\"" << p.texts[i].text << "\" over a line at " << ink.cx << ", " << ink.cy;
        for (const VxLabelBox& other : more)
            EXPECT_FALSE(VxLabelBoxesOverlap(box, other, tolerance))
                << "\"" << p.texts[i].text << "\" over the beam at " << other.cx;
    }
    return values;
}

int ValueCount(const CrowdedCase& c) {
    int n = 0;
    for (const Load& l : c.loads) n += l.type == 3 ? 2 : 1;
    return n;
}

// The screens the load figure is drawn on: the editor's view at its own size (0.1 mm view units,
// 10 mm of world each, so the text is 8 pt x 10 world units high) and zoomed far out (the figure
// shown at a fifth of that size: 50 world units each, the text's cell 1.16 x 28.2 x 50 = 1636 mm
// high, far more than the 500 mm between the span numbers' foot and the load rows).
struct Screen {
    const char* what;
    float viewWidth;          // the figure's view size across its 50 000 mm of world
    double worldPerUnit;      // world units per 0.1 mm of view
    std::size_t mostDropped;  // values with no free place near their loads
};

const Screen kScreens[] = {
    {"the editor at its own size", 5000.0f, 10.0, 1},
    {"zoomed out: the text taller than 500 mm of beam", 1000.0f, 50.0, 99},
};

}  // namespace

// In the editor: the load figure drawn into its view; the beam figure's span numbers stand below
// it, on the bar. No value covers another text, a line or the beam, and no line of the loads runs
// through a span number: zoomed far out the rows stand above the span numbers' band.
TEST(LoadLabels, CrowdedLoadsOnScreenKeepTheirValuesClear) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        for (const CrowdedCase& c : Cases()) {
            SCOPED_TRACE(c.what);
            CrowdedBeam b(c);
            CLoadFigure& figure = b.f.Loads();
            figure.SetViewSize(CVxSize(screen.viewWidth, 4300.0f / screen.worldPerUnit));
            CRecordingDrawing drawing;
            figure.Draw(&drawing);
            const double em = kEmTenthMm * screen.worldPerUnit;
            // The rows stand on y 0 unless the span numbers' band (the font's cell of 1.16 em and
            // a gap of 0.3 em from their foot) reaches above it: then on the band's top.
            EXPECT_NEAR(figure.GetUniformBaseline(),
                        std::max(0.0, kScreenSpanNumberFoot + 1.46 * em), 1.0);
            const Picture p = Read(drawing.lines, em, drawing.GetArrowSize() * screen.worldPerUnit);
            // The span numbers and the beam below them.
            const CVxLabelPlacer font(em);
            std::vector<VxLabelBox> numbers, beam;
            double x = 0;
            for (std::size_t i = 0; i < c.spans.size(); ++i) {
                const double half = font.TextLength("(" + std::to_string(i + 1) + ")") / 2;
                const double m = x + c.spans[i] / 2;
                numbers.push_back(VxLabelRectangle(m - half, kScreenSpanNumberFoot, m + half,
                                                   kScreenSpanNumberFoot + font.TextHeight()));
                x += c.spans[i];
            }
            beam = numbers;
            beam.push_back(
                VxLabelRectangle(0, kScreenSpanNumberFoot, x, kScreenSpanNumberFoot - 150));
            const int shown = ExpectClear(p, beam, em);
            EXPECT_EQ(shown + static_cast<int>(figure.GetDroppedLabels().size()), ValueCount(c));
            // A value left out is one that has no free place near its load: few of them.
            EXPECT_LE(figure.GetDroppedLabels().size(), screen.mostDropped);
            for (const VxLabelBox& number : numbers)
                for (const VxLabelBox& ink : p.ink)
                    EXPECT_FALSE(VxLabelBoxesOverlap(number, ink, 1e-3 * em))
                        << "a span number under a line at " << ink.cx << ", " << ink.cy;
        }
    }
}

// In the report: the beam and the loads of the case drawn by the report's figure writer into the
// printer file, read back from it; the span numbers are written by the beam figure on its bar.
TEST(LoadLabels, CrowdedLoadsInThePrinterFileKeepTheirValuesClear) {
    for (const CrowdedCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        CrowdedBeam b(c);
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY | VXPF_TEMPORARY));
        CStaBjeFigureWriter writer;
        CStaBjeFigure figure;
        figure.kind = CStaBjeFigure::kLoadCase;
        figure.loadCase = b.loadCase;
        writer.DrawFigure(pf, b.f.Run(), figure);
        pf.Close();
        ASSERT_EQ(writer.GetFiguresDrawn(), 1);
        const std::vector<std::uint8_t> bytes = pf.GetMemoryBytes();
        // The figure's text size on paper: the player fits the world into the figure area.
        const CVxPrintFileContents contents = CVxPrintFileDecoder::Decode(bytes);
        double scale = 0;
        for (const CVxPrintFileRecord& r : contents.records) {
            if (r.code != VXPR_BEGIN_FIGURE) continue;
            const double w = r.Int(0) - 2.0 * r.Int(2), h = r.Int(1) - 2.0 * r.Int(3);
            scale = std::max(std::get<float>(r.fields[6]) / w, std::get<float>(r.fields[7]) / h);
        }
        ASSERT_GT(scale, 0);
        const double em = kEmTenthMm * scale;
        const Picture p = Read(DecodePrintFileDrawing(bytes), em, pf.GetArrowSize() * scale);
        int numbers = 0;
        for (const Drawn& t : p.texts) numbers += IsSpanNumber(t.text) ? 1 : 0;
        EXPECT_EQ(numbers, static_cast<int>(c.spans.size()));
        // The span numbers stand clear of every line of the loads too.
        for (const Drawn& t : p.texts) {
            if (!IsSpanNumber(t.text)) continue;
            for (const VxLabelBox& ink : p.ink)
                EXPECT_FALSE(VxLabelBoxesOverlap(t.box, ink, 1e-3 * em))
                    << t.text << " under a line at " << ink.cx << ", " << ink.cy;
        }
        const int shown = ExpectClear(p, {}, em);
        EXPECT_GE(shown, ValueCount(c) - 1);
    }
}

// Where nothing crowds them, the values stand where the loads put them (bottom-centred on the
// arrow's tail, the middle of a uniform load's top line), in the editor and in the report.
TEST(LoadLabels, FreeValuesKeepTheirPlace) {
    CrowdedCase c{"two spans, one load each",
                  {4000, 4000},
                  false,
                  {{0, 0, 0, 0, 5, 5}, {1, 1, 2000, 0, 10, 0}}};
    CrowdedBeam b(c);
    CRecordingDrawing drawing;
    b.f.Loads().Draw(&drawing);
    // Scale 1000 / 10 = 100: uniform 500 high on y 0; the point row from 500 + 400 = 900,
    // its arrow 1000 long.
    const std::string text = drawing.Text();
    EXPECT_NE(text.find("TextOut 2000 500 \"5.0\""), std::string::npos);
    EXPECT_NE(text.find("TextOut 6000 1900 \"10.0\""), std::string::npos);
    for (const VxPlacedLabel& l : b.f.Loads().GetPlacedLabels()) EXPECT_TRUE(l.atPreferred);
}

namespace {

// A figure object that draws one line more into the load figure, after the loads.
class CPlantedLine : public CVxFigureObject {
public:
    CPlantedLine(float x1, float y1, float x2, float y2) : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}
    void Draw(CVxDrawing* drawing) override {
        drawing->MoveTo(m_x1, m_y1);
        drawing->LineTo(m_x2, m_y2);
    }

private:
    float m_x1, m_y1, m_x2, m_y2;
};

}  // namespace

// The values keep clear of what the figure draws, whatever draws it and whenever: a line drawn
// after the loads through the place of the point load's value (bottom-centred on its arrow's
// tail at (6000, 1900)) moves the value off it; the other value keeps its place.
TEST(LoadLabels, ALineDrawnThroughAValuesPlaceMovesTheValueOffIt) {
    for (const bool planted : {false, true}) {
        SCOPED_TRACE(planted ? "with the line" : "without it");
        CrowdedCase c{"two spans, one load each",
                      {4000, 4000},
                      false,
                      {{0, 0, 0, 0, 5, 5}, {1, 1, 2000, 0, 10, 0}}};
        CrowdedBeam b(c);
        CLoadFigure& figure = b.f.Loads();
        if (planted) figure.AddFigureObject(std::make_unique<CPlantedLine>(5000, 1901, 7000, 1901));
        CRecordingDrawing drawing;
        figure.Draw(&drawing);
        EXPECT_EQ(drawing.Text().find("LineTo 7000 1901") != std::string::npos, planted);
        const std::vector<VxPlacedLabel>& placed = figure.GetPlacedLabels();
        const auto value = std::find_if(placed.begin(), placed.end(),
                                        [](const VxPlacedLabel& l) { return l.text == "10.0"; });
        ASSERT_NE(value, placed.end());
        EXPECT_EQ(value->atPreferred, !planted);
        EXPECT_EQ(drawing.Text().find("TextOut 6000 1900 \"10.0\"") != std::string::npos, !planted);
        EXPECT_NE(drawing.Text().find("TextOut 2000 500 \"5.0\""), std::string::npos);
        EXPECT_EQ(PlacedLabelClashes(placed, figure.GetLabelObstacles(), 1e-9), "");
    }
}

// The report lifts the load rows by the span numbers' band: the text height and a gap at the
// figure's scale on paper (an 8 m beam with 500 mm either side on 160 mm of page: 9000 / 1600
// world units per 0.1 mm), so a uniform load's base line stands above the numbers.
TEST(LoadLabels, TheReportLiftsTheLoadRowsAboveTheSpanNumbers) {
    CrowdedCase c{"two spans, a uniform load", {4000, 4000}, false, {{0, 0, 0, 0, 5, 5}}};
    CrowdedBeam b(c);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY | VXPF_TEMPORARY));
    CStaBjeFigureWriter writer;
    CStaBjeFigure figure;
    figure.kind = CStaBjeFigure::kLoadCase;
    figure.loadCase = b.loadCase;
    writer.DrawFigure(pf, b.f.Run(), figure);
    pf.Close();
    const double em = kEmTenthMm * 9000.0 / 1600.0;
    const double band = 1.16 * em + 0.3 * em;  // the font's cell and a gap
    bool baseLine = false;
    for (const std::string& line : DecodePrintFileDrawing(pf.GetMemoryBytes())) {
        const Call call = Parse(line);
        if (call.name == "MoveTo" && call.numbers[0] == 0 && call.numbers[1] > 0) {
            EXPECT_NEAR(call.numbers[1], band, 1.0);
            baseLine = true;
            break;
        }
    }
    EXPECT_TRUE(baseLine);
}

// A load of a kilometre has 4000 arrows (one every 250 mm): its values keep off them as strips
// of its shape, so the obstacles stay few however long the load, and the value still stands in
// the middle of the top line.
TEST(LoadLabels, ALongLoadIsKeptOffAsStripsOfItsShape) {
    CrowdedCase c{"one span of a kilometre", {1.0e6f}, false, {{0, 0, 0, 0, 5, 5}}};
    CrowdedBeam b(c);
    CRecordingDrawing drawing;
    b.f.Loads().Draw(&drawing);
    EXPECT_EQ(drawing.Count("DrawArrow"), 4001);
    EXPECT_LT(b.f.Loads().GetLabelObstacles().size(), 1000u);
    EXPECT_NE(drawing.Text().find("TextOut 500000 1000 \"5.0\""), std::string::npos);
}

namespace {

// Crowded beams whose own texts compete for room: short spans, a span of a thousand kilometres
// beside one of 6 m, cantilever ends, many spans with columns, and a section name longer than
// its span.
struct CrowdedBeamCase {
    const char* what;
    std::vector<float> spans;
    std::vector<int> supports;  // a type per node
    const char* sectionName;
};

const std::vector<CrowdedBeamCase>& BeamCases() {
    static const std::vector<CrowdedBeamCase> cases = {
        {"a 1500 mm cantilever before spans of 5 m and 4 m and a fixed end, a long name",
         {1500, 5000, 4000},
         {kSupportCantilever, kSupportFree, kSupportFree, kSupportFixed},
         "Navn på tverrsnittsgeometri"},
        {"short spans",
         {600, 600, 600},
         {kSupportFree, kSupportFree, kSupportFree, kSupportFree},
         "S"},
        {"a thousand kilometres beside 6 m",
         {1.0e9f, 6000},
         {kSupportFree, kSupportFree, kSupportFree},
         "S"},
        {"cantilever ends on short spans",
         {1200, 5000, 1000},
         {kSupportCantilever, kSupportFree, kSupportFree, kSupportCantilever},
         "Navn på tverrsnittsgeometri"},
        {"columns below, above and on both sides between short spans",
         {4000, 900, 900, 900, 4000},
         {kSupportFixed, kSupportColumnBelow, kSupportColumnBoth, kSupportColumnAbove,
          kSupportColumnBelow, kSupportFixed},
         "Limtre 140x405"},
        {"many spans",
         {3000, 800, 3000, 800, 3000, 800, 3000, 800, 3000, 800, 3000, 800},
         std::vector<int>(13, kSupportFree),
         "S"},
    };
    return cases;
}

// A beam of the case: its supports and the first section's name.
struct CrowdedBeamFixture {
    explicit CrowdedBeamFixture(const CrowdedBeamCase& c) : f(c.spans) {
        for (std::size_t i = 0; i < c.supports.size(); ++i)
            f.Run()->Nodes()->GetAt(static_cast<int>(i))->SetInt(c.supports[i], KNOPP_TYPE);
        f.Run()->Geometries()->GetAt(0)->SetString(c.sectionName, TGEOM_NAME);
        f.Beam().RebuildObjects();
    }
    BeamFigureFixture f;
};

// Every text of the beam figure against every other text, the bar and the lines (touching
// allowed: a span number stands on its bar, a length on its line), and against every support
// symbol, from which it must keep clear by a tenth of the text height: a text touching a
// symbol is printed into its outline. Answers the texts checked.
int ExpectBeamLabelsClear(const Picture& p, double em) {
    const double tolerance = 1e-3 * em;
    const double clearance = -0.1 * em;
    std::vector<Drawn> labels = p.texts;
    labels.insert(labels.end(), p.dimensions.begin(), p.dimensions.end());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(VxLabelBoxesOverlap(labels[i].box, labels[j].box, tolerance))
                << "\"" << labels[i].text << "\" over \"" << labels[j].text << "\"";
        for (const VxLabelBox& ink : p.ink)
            EXPECT_FALSE(VxLabelBoxesOverlap(labels[i].box, ink, tolerance))
                << "\"" << labels[i].text << "\" over a line or bar at " << ink.cx << ", "
                << ink.cy;
        for (const VxLabelBox& symbol : p.shapes)
            EXPECT_FALSE(VxLabelBoxesOverlap(labels[i].box, symbol, clearance))
                << "\"" << labels[i].text << "\" on a support at " << symbol.cx << ", "
                << symbol.cy;
    }
    return static_cast<int>(labels.size());
}

// The beam's main geometry figure as the report writes it into the printer file, read back
// from the file with the text size on paper.
Picture PrintedBeam(CStatBjelkVxRec* run, double& em) {
    CVxPrintFile pf;
    EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY | VXPF_TEMPORARY));
    CStaBjeFigureWriter writer;
    CStaBjeFigure figure;
    figure.kind = CStaBjeFigure::kMainGeometry;
    writer.DrawFigure(pf, run, figure);
    pf.Close();
    EXPECT_EQ(writer.GetFiguresDrawn(), 1);
    const std::vector<std::uint8_t> bytes = pf.GetMemoryBytes();
    double scale = 0;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(bytes).records) {
        if (r.code != VXPR_BEGIN_FIGURE) continue;
        const double w = r.Int(0) - 2.0 * r.Int(2), h = r.Int(1) - 2.0 * r.Int(3);
        scale = std::max(std::get<float>(r.fields[6]) / w, std::get<float>(r.fields[7]) / h);
    }
    EXPECT_GT(scale, 0);
    em = kEmTenthMm * scale;
    return Read(DecodePrintFileDrawing(bytes), em, pf.GetArrowSize() * scale);
}

int Count(const Picture& p, bool (*what)(const std::string&)) {
    int n = 0;
    for (const Drawn& t : p.texts) n += what(t.text) ? 1 : 0;
    return n;
}

}  // namespace

// The beam figure printed by the report: no text over another, over the bar or a line, or on a
// support; every span keeps its number, and at least the longest span its length. A section
// name that would run under the next support moves beside its place within its span or is left
// out (the report's tables name the sections).
TEST(BeamLabels, CrowdedBeamsInThePrinterFileKeepTheirTextsClear) {
    for (const CrowdedBeamCase& c : BeamCases()) {
        SCOPED_TRACE(c.what);
        CrowdedBeamFixture b(c);
        double em = 0;
        const Picture p = PrintedBeam(b.f.Run(), em);
        ASSERT_GT(em, 0);
        EXPECT_EQ(Count(p, IsSpanNumber), static_cast<int>(c.spans.size()));
        const bool longest =
            std::any_of(p.texts.begin(), p.texts.end(),
                        [&](const Drawn& t) {
                            char value[32];
                            std::snprintf(
                                value, sizeof value, "%.0f",
                                double(*std::max_element(c.spans.begin(), c.spans.end())));
                            return t.text == value;
                        }) ||
            std::any_of(p.dimensions.begin(), p.dimensions.end(), [&](const Drawn& t) {
                char value[32];
                std::snprintf(value, sizeof value, "%.0f",
                              double(*std::max_element(c.spans.begin(), c.spans.end())));
                return t.text == value;
            });
        EXPECT_TRUE(longest);
        EXPECT_GE(p.shapes.size(), 1u);
        EXPECT_GT(ExpectBeamLabelsClear(p, em), static_cast<int>(c.spans.size()));
    }
}

// In the editor the same: the beam figure drawn into its view (10 mm of world per 0.1 mm, the
// text 8 pt), every text placed or listed as left out.
TEST(BeamLabels, CrowdedBeamsOnScreenKeepTheirTextsClear) {
    for (const CrowdedBeamCase& c : BeamCases()) {
        SCOPED_TRACE(c.what);
        CrowdedBeamFixture b(c);
        CRecordingDrawing drawing;
        b.f.Beam().Draw(&drawing);
        const double em = kEmTenthMm * 10.0;
        const Picture p = Read(drawing.lines, em, drawing.GetArrowSize() * 10.0);
        EXPECT_EQ(Count(p, IsSpanNumber), static_cast<int>(c.spans.size()));
        const int shown = ExpectBeamLabelsClear(p, em);
        // Number, length, type text and name of each span: drawn or left out.
        EXPECT_EQ(shown + static_cast<int>(b.f.Beam().GetDroppedLabels().size()),
                  4 * static_cast<int>(c.spans.size()));
        for (const VxPlacedLabel& l : b.f.Beam().GetPlacedLabels())
            for (const VxLabelBox& o : b.f.Beam().GetLabelObstacles())
                EXPECT_FALSE(VxLabelBoxesOverlap(l.box, o, 1e-3 * em)) << l.text;
    }
}

// A span so long that the printed figure is flat: the span numbers above the bar, the section
// texts below it and the lengths below them stand in bands apart on paper, each a text height
// high at least.
TEST(BeamLabels, AFlatPrintedFigureKeepsItsBandsApart) {
    CrowdedBeamFixture b(BeamCases()[2]);
    double em = 0;
    const Picture p = PrintedBeam(b.f.Run(), em);
    const double th = 1.16 * em;
    double numbersFoot = 1e30, sectionTop = -1e30, sectionFoot = 1e30, lengthsTop = -1e30;
    std::vector<Drawn> all = p.texts;
    all.insert(all.end(), p.dimensions.begin(), p.dimensions.end());
    for (const Drawn& t : all) {
        const double top = t.box.cy + t.box.halfHeight, foot = t.box.cy - t.box.halfHeight;
        if (IsSpanNumber(t.text)) {
            numbersFoot = std::min(numbersFoot, foot);
        } else if (t.text == "1000000000" || t.text == "6000") {
            lengthsTop = std::max(lengthsTop, top);
        } else {
            sectionTop = std::max(sectionTop, top);
            sectionFoot = std::min(sectionFoot, foot);
        }
    }
    EXPECT_GE(numbersFoot, 0.0);
    EXPECT_LE(sectionTop, -350.0 + 1e-3 * em);
    EXPECT_LE(lengthsTop, sectionFoot + 1e-3 * em);
    EXPECT_LE(lengthsTop, -th);
    for (const char* value : {"1000000000", "6000"})
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Drawn& t) {
            return t.text == value;
        })) << value;
}

// Where there is room every text keeps the place the figure gives it: the name hanging from the
// section's line at the middle of the span, right of the type text.
TEST(BeamLabels, FreeTextsKeepTheirPlace) {
    BeamFigureFixture f({8000, 8000});
    f.Run()->Geometries()->GetAt(0)->SetString("S1", TGEOM_NAME);
    f.Beam().RebuildObjects();
    CRecordingDrawing drawing;
    f.Beam().Draw(&drawing);
    const std::string text = drawing.Text();
    EXPECT_NE(text.find("TextOut 4000 -350 \"S1\""), std::string::npos);
    EXPECT_NE(text.find("TextOut 12000 -350 \"S1\""), std::string::npos);
    EXPECT_NE(text.find("TextOut 4000 0 \"(1)\""), std::string::npos);
    EXPECT_NE(text.find("DrawDimension 0 -1050 8000 -1050 8000"), std::string::npos);
    EXPECT_TRUE(f.Beam().GetDroppedLabels().empty());
    EXPECT_EQ(f.Beam().GetPlacedLabels().size(), 8u);
    for (const VxPlacedLabel& l : f.Beam().GetPlacedLabels()) EXPECT_TRUE(l.atPreferred) << l.text;
}
