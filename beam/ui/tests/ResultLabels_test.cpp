// The labels of the result diagrams in crowded beams, printed and on a screen: a table of beams
// (a short span between long ones, cantilever ends, a fixed end beside a short span, values of
// very different size, a span of a thousand kilometres) whose moment, shear and deflection
// curves, envelopes and utilisation graph are drawn, read back from what was drawn and checked:
// no label box covers another, a curve, the bar or the title, no support line runs through the
// title, none leaves the figure, and the largest value of each figure is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "beam/ui/MinMaxFigure.h"
#include "beam/ui/StaBjeReport.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "platform/dc.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkTverr.h"
#include "statics/StavVxElem.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/VxTverrElem.h"

namespace resultlabels {

// The utilisation curves drawn here take their ratios from the smallest-moment column of the
// combination's section forces, which the tests fill with ratios.
constexpr int kRatioColumn = TKOMBSNITT_MMIN_M;

// Colours recorded as their colour-table index, so the curves' pens (20, 21) can be told apart.
struct IndexColours {
    IndexColours() {
        SetBeamColourResolver([](int index) { return static_cast<COLORREF>(index); });
    }
    ~IndexColours() { SetBeamColourResolver({}); }
};

// A recording on a screen: the figure's world window on `width` x `height` pixels of the record
// device (10 pixels per millimetre, so the 8-point labels are 28 pixels high).
class CScreenRecording : public CRecordingDrawing {
public:
    CScreenRecording(const CVxFigure& f, int width, int height)
        : m_width(width),
          m_height(height),
          m_world(f.GetWorldSize()),
          m_offset(f.GetWorldOffset()) {}
    bool IsDeviceDrawing() const override { return true; }
    CDC* GetDC() override { return &m_dc; }
    int ToDeviceX(float x) const override {
        return static_cast<int>(std::lround((double(x) + m_offset.x) * m_width / m_world.cx));
    }
    int ToDeviceY(float y) const override {
        return static_cast<int>(
            std::lround(m_height - (double(y) + m_offset.y) * m_height / m_world.cy));
    }
    float ToWorldX(int x) const override {
        return static_cast<float>(double(x) * m_world.cx / m_width - m_offset.x);
    }
    float ToWorldY(int y) const override {
        return static_cast<float>(double(m_height - y) * m_world.cy / m_height - m_offset.y);
    }

private:
    int m_width, m_height;
    CVxSize m_world;
    CVxPoint m_offset;
    CRecordDC m_dc{CRecordDC::DefaultCaps(), RECT{0, 0, 20000, 20000}};
};

// The boxes of what a figure drew, read from its recording in the placing units of the drawing
// (the figure's label scale): each text's box from its alignment and the 8-point font's width
// and height, the lines of the curves' pens, the bar.
struct DrawnBoxes {
    std::vector<VxLabelBox> labels;
    std::vector<std::string> texts;
    std::vector<VxLabelBox> marks;  // curve lines, the bar and the title
    std::vector<VxLabelBox> titles;
    std::vector<VxLabelBox> supportLines;  // the dotted lines of the support pen (colour 1)
};

DrawnBoxes ReadBoxes(const std::vector<std::string>& lines, const CMinMaxFigure& f) {
    const CVxLabelPlacer* placer = f.GetPlacedLabels();
    const double sx = f.GetLabelScaleX(), sy = f.GetLabelScaleY();
    DrawnBoxes drawn;
    std::vector<unsigned> align{0};
    bool curvePen = false, supportPen = false;
    double cx = 0.0, cy = 0.0;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string op;
        in >> op;
        if (op == "SetTextAlign") {
            unsigned a = 0;
            in >> a;
            align.push_back(a);
        } else if (op == "RestoreTextAlign") {
            if (align.size() > 1) align.pop_back();
        } else if (op == "SelectPen") {
            int style = 0, width = 0, colour = 0;
            in >> style >> width >> colour;
            curvePen = colour == 20 || colour == 21;
            supportPen = colour == 1;
        } else if (op == "RestorePen") {
            curvePen = supportPen = false;
        } else if (op == "MoveTo" || op == "LineTo") {
            double x = 0.0, y = 0.0;
            in >> x >> y;
            if (op == "LineTo" && curvePen)
                drawn.marks.push_back(VxLabelSegment(cx * sx, cy * sy, x * sx, y * sy));
            if (op == "LineTo" && supportPen)
                drawn.supportLines.push_back(VxLabelSegment(cx * sx, cy * sy, x * sx, y * sy));
            cx = x, cy = y;
        } else if (op == "Rectangle") {
            double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
            in >> x1 >> y1 >> x2 >> y2;
            drawn.marks.push_back(VxLabelRectangle(x1 * sx, y1 * sy, x2 * sx, y2 * sy));
        } else if (op == "TextOut") {
            double x = 0.0, y = 0.0;
            in >> x >> y;
            const std::string text =
                line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
            const double tl = placer->TextLength(text), th = placer->TextHeight();
            const unsigned a = align.back();
            const double left = (a & TA_CENTER) == TA_CENTER ? x * sx - tl / 2.0 : x * sx;
            const double bottom = (a & TA_BOTTOM) != 0 ? y * sy : y * sy - th;
            const VxLabelBox box = VxLabelRectangle(left, bottom, left + tl, bottom + th);
            if ((a & TA_CENTER) == TA_CENTER) {
                drawn.labels.push_back(box);
                drawn.texts.push_back(text);
            } else {
                drawn.marks.push_back(box);  // the title, left and top aligned
                drawn.titles.push_back(box);
            }
        }
    }
    return drawn;
}

// Beams of the table: spans typed into the grid, then the supports set, one load case of
// 10 kN/m on every span, an ultimate and a characteristic combination taking it; `results` may
// then overwrite the calculated results.
struct CrowdedBeam {
    const char* name;
    std::vector<std::string> spans;
    std::function<void(BeamScenario&)> supports;
    std::function<void(BeamScenario&)> results;
};

void SetSupport(BeamScenario& s, int node, int type) {
    s.Run()->Nodes()->GetAt(node)->SetInt(type, KNOPP_TYPE);
}

// Every section point of the beam, in order.
std::vector<CVxTverrElem*> SectionPoints(BeamScenario& s) {
    std::vector<CVxTverrElem*> all;
    CVxRecordList* members = s.Run()->Members();
    for (int m = 0; m < members->GetCount(); ++m) {
        CVxRecordList* list = *members->GetAt(m)->GetSubListPtr(kListSectionPoints);
        for (int i = 0; i < list->GetCount(); ++i)
            all.push_back(static_cast<CVxTverrElem*>(list->GetAt(i)));
    }
    return all;
}

// Results of very different size: 0.01, 10 000 and -20 by turns along the beam, in every curve
// of the combinations and the extremes, so every point is a peak or a trough.
void Zigzag(BeamScenario& s) {
    const float values[] = {0.01f, 10000.0f, -20.0f};
    int i = 0;
    for (CVxTverrElem* section : SectionPoints(s)) {
        const float v = values[i++ % 3];
        for (int list : {kListSectionCombination, kListSectionExtremes, kListSectionDeflections})
            if (CVxRecordList* results = section->GetList(list))
                for (int r = 0; r < results->GetCount(); ++r)
                    for (int column : {1, 2, 5, 8, 11}) results->GetAt(r)->SetFloat(v, column);
    }
}

const CrowdedBeam kCrowdedBeams[] = {
    {"a short span between long ones", {"6000", "400", "6000"}, {}, {}},
    {"cantilever ends",
     {"1500", "6000", "1500"},
     [](BeamScenario& s) {
         SetSupport(s, 0, kSupportCantilever);
         SetSupport(s, 3, kSupportCantilever);
     },
     {}},
    {"a fixed end beside a short span",
     {"300", "8000"},
     [](BeamScenario& s) { SetSupport(s, 0, kSupportFixed); },
     {}},
    {"values of very different size", {"6000", "6000"}, {}, Zigzag},
    {"a span of a thousand kilometres and a short one", {"1000000000", "6000"}, {}, {}},
};

// The figure kinds: curves of the ultimate combination, the moment envelope, the deflection of
// the characteristic combination, and a utilisation graph of the shear's ratio to 0.9 of its
// largest value (1 over the supports, 0 between them, as a timber shear check runs).
enum Kind { kMoment, kShear, kEnvelope, kDeflection, kUtilisation };
const Kind kKinds[] = {kMoment, kShear, kEnvelope, kDeflection, kUtilisation};
const char* const kKindNames[] = {"moment", "shear", "moment envelope", "deflection",
                                  "utilisation"};

std::unique_ptr<CMinMaxFigure> MakeFigure(Kind kind, float width) {
    switch (kind) {
        case kMoment:
            return std::make_unique<CMinMaxMomentFigure>(width / 10, width, 500,
                                                         kListSectionCombination, 0, 0);
        case kShear:
            return std::make_unique<CMinMaxSkjaerFigure>(width / 10, width, 500,
                                                         kListSectionCombination, 0, 1846);
        case kEnvelope:
            return std::make_unique<CMinMaxMomentBruksFigure>(width / 10, width, 500,
                                                              kListSectionExtremes, 0);
        case kDeflection:
            return std::make_unique<CMinMaxForskyFigure>(width / 10, width, 500,
                                                         kListSectionDeflections, 0, 0);
        case kUtilisation:
            break;
    }
    return std::make_unique<CMinMaxFigure>(width / 10, width, 500, kListSectionCombination, 0,
                                           kRatioColumn, -1, false, true, 3352);
}

// The ratio column of the combination's forces becomes the smallest shear's ratio to its largest.
void ShearRatios(BeamScenario& s) {
    float largest = 0.0f;
    for (CVxTverrElem* section : SectionPoints(s))
        largest = std::max(
            largest,
            std::fabs(
                section->GetList(kListSectionCombination)->GetAt(0)->GetFloat(TKOMBSNITT_VMIN_V)));
    for (CVxTverrElem* section : SectionPoints(s)) {
        CVxRecord* r = section->GetList(kListSectionCombination)->GetAt(0);
        r->SetFloat(
            largest > 0.0f ? std::fabs(r->GetFloat(TKOMBSNITT_VMIN_V)) / largest * 0.9f : 0.0f,
            kRatioColumn);
    }
}

// The text of the figure's largest label, as it is written.
std::string LargestText(const CMinMaxFigure& f) {
    CMinMaxPoint largest;
    for (int curve = 0; curve < 2; ++curve)
        for (const CMinMaxPoint& p : f.GetLabels(curve))
            if (std::fabs(p.value) > std::fabs(largest.value)) largest = p;
    const float shown = f.GetFlip() && !f.GetUtilisation() ? -largest.value : largest.value;
    return CountrySettings().FormatFloat(shown, f.GetLabelFormat().c_str(), false, 0);
}

void ExpectClear(const std::vector<std::string>& lines, const CMinMaxFigure& f) {
    ASSERT_NE(f.GetPlacedLabels(), nullptr);
    const DrawnBoxes drawn = ReadBoxes(lines, f);
    const double tolerance = 0.01 * f.GetPlacedLabels()->Em();
    ASSERT_FALSE(drawn.labels.empty());
    const CVxSize world = f.GetWorldSize();
    const CVxPoint offset = f.GetWorldOffset();
    const double sx = f.GetLabelScaleX(), sy = f.GetLabelScaleY();
    float low = 0.0f, high = 0.0f;
    f.GetCurveRange(low, high);
    const double reach = 1.2 * f.GetPlacedLabels()->TextHeight();
    for (std::size_t i = 0; i < drawn.labels.size(); ++i) {
        const VxLabelBox& a = drawn.labels[i];
        for (std::size_t j = i + 1; j < drawn.labels.size(); ++j)
            EXPECT_FALSE(VxLabelBoxesOverlap(a, drawn.labels[j], tolerance))
                << drawn.texts[i] << " over " << drawn.texts[j];
        for (const VxLabelBox& m : drawn.marks)
            EXPECT_FALSE(VxLabelBoxesOverlap(a, m, tolerance))
                << drawn.texts[i] << " over a line, the bar or the title at " << m.cx << ", "
                << m.cy;
        // Inside the figure's world window, or where the curves reach out of it, within a
        // label's height and a fifth beyond them.
        EXPECT_GE(a.cx - a.halfLength, -offset.x * sx - tolerance) << drawn.texts[i];
        EXPECT_LE(a.cx + a.halfLength, (world.cx - offset.x) * sx + tolerance) << drawn.texts[i];
        EXPECT_GE(a.cy - a.halfHeight, std::min(-offset.y * sy, low * sy - reach) - tolerance)
            << drawn.texts[i];
        EXPECT_LE(a.cy + a.halfHeight,
                  std::max((world.cy - offset.y) * sy, high * sy + reach) + tolerance)
            << drawn.texts[i];
    }
    // No support line runs through the title: the first one, at the beam's start, would cross
    // it where it hangs from the figure's top-left corner.
    for (const VxLabelBox& title : drawn.titles)
        for (const VxLabelBox& line : drawn.supportLines)
            EXPECT_FALSE(VxLabelBoxesOverlap(title, line, tolerance))
                << "a support line at x " << line.cx << " through the title";
    // The largest value stands; what was left out is listed, and each text is written once.
    EXPECT_NE(std::find(drawn.texts.begin(), drawn.texts.end(), LargestText(f)), drawn.texts.end())
        << LargestText(f);
    EXPECT_EQ(drawn.texts.size(), f.GetPlacedLabels()->Labels().size());
}

// On paper: the figure printed as the report prints it, read back from the printer file.
std::vector<std::string> Printed(BeamScenario& s, CMinMaxFigure& f) {
    CVxPrintFile pf;
    EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY | VXPF_TEMPORARY));
    CStaBjeFigureWriter writer;
    writer.DrawCurveFigure(pf, s.Run(), f);
    pf.Close();
    EXPECT_EQ(writer.GetFiguresDrawn(), 1);
    return DecodePrintFileDrawing(pf.GetMemoryBytes());
}

// On a screen: fitted as the curve view fits its figures (a room 1 m wide, text 4 mm high) and
// drawn at zoom 1, a pixel of the record device for each view unit (0.1 mm).
std::vector<std::string> OnScreen(CMinMaxFigure& f) {
    const float height = f.FitToView(10000, 3000, 40, 120);
    EXPECT_GT(height, 0.0f);
    CScreenRecording d(f, 10000, static_cast<int>(height));
    f.Draw(&d);
    return d.lines;
}

TEST(ResultLabels, CrowdedDiagramsKeepEveryLabelClearOnPaperAndOnScreen) {
    IndexColours colours;
    for (const CrowdedBeam& beam : kCrowdedBeams) {
        SCOPED_TRACE(beam.name);
        BeamScenario s;
        for (const std::string& span : beam.spans) s.AddSpan(span);
        if (beam.supports) beam.supports(s);
        CLastKBRec* g = s.AddUniformCase("G", 10);
        s.AddCombination("K1", 0, g, 1.0f);
        s.AddCombination("B1", 1, g, 1.0f);
        s.Calculate();
        if (beam.results) beam.results(s);
        float length = 0.0f;
        for (int m = 0; m < s.Run()->Members()->GetCount(); ++m)
            length += static_cast<CStavVxElem*>(s.Run()->Members()->GetAt(m))->GetLength();
        for (Kind kind : kKinds) {
            SCOPED_TRACE(kKindNames[kind]);
            if (kind == kUtilisation) ShearRatios(s);
            {
                SCOPED_TRACE("on paper");
                std::unique_ptr<CMinMaxFigure> f = MakeFigure(kind, length + 1000);
                f->SetDocument(&s.Doc());
                const std::vector<std::string> lines = Printed(s, *f);
                ExpectClear(lines, *f);
            }
            {
                SCOPED_TRACE("on screen");
                std::unique_ptr<CMinMaxFigure> f = MakeFigure(kind, length + 1000);
                f->SetDocument(&s.Doc());
                const std::vector<std::string> lines = OnScreen(*f);
                ExpectClear(lines, *f);
            }
        }
    }
}

// The timber utilisation graph of a beam whose ratio is 0.43 at its start and 0 a little later:
// the start's "0.00" (the origin label) and the "0.43" above it would stand over each other and
// over the support line; the larger value is placed first and stands beside the line, the lesser
// moves clear of it too or is left out.
TEST(ResultLabels, TheUtilisationAtTheStartStandsAndTheOriginLabelMakesWay) {
    IndexColours colours;
    BeamScenario s;
    s.AddSpan("4000");
    CLastKBRec* g = s.AddUniformCase("G", 10);
    s.AddCombination("K1", 0, g, 1.0f);
    s.Calculate();
    const std::vector<CVxTverrElem*> sections = SectionPoints(s);
    ASSERT_GE(sections.size(), 3u);
    for (std::size_t i = 0; i < sections.size(); ++i)
        sections[i]
            ->GetList(kListSectionCombination)
            ->GetAt(0)
            ->SetFloat(i == 0 ? 0.43f : 0.0f, kRatioColumn);
    CMinMaxFigure f(500, 5000, 500, kListSectionCombination, 0, kRatioColumn, -1, false, true,
                    3352);
    f.SetDocument(&s.Doc());
    const std::vector<std::string> lines = Printed(s, f);
    ExpectClear(lines, f);
    // 0.43 is the largest (1000 world units high at x = 0): it is written, beside the support
    // line it would stand on, and "0.00" not where the figure puts it, over the bar.
    const auto written = [&](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind("TextOut ", 0) == 0 && l.size() > text.size() + 2 &&
                   l.compare(l.size() - text.size() - 2, std::string::npos, "\"" + text + "\"") ==
                       0;
        });
    };
    EXPECT_EQ(written("0.43"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TextOut 0 1000 \"0.43\""), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TextOut 0 0 \"0.00\""), 0);
}

// The values at the ends of a 6 m span after one of 1e9 mm, twelve digits each, seen whole on a
// screen of 1000 pixels: they stand on one pixel, and of the two that would cover each other the
// larger keeps its place while the lesser moves clear or is left out (the tables hold it).
TEST(ResultLabels, TwelveDigitValuesOfALongSpanStandClearOrAreLeftOut) {
    IndexColours colours;
    BeamScenario s;
    s.AddSpan("6000");
    s.AddSpan("6000");
    s.Run()->Members()->GetAt(0)->SetFloat(1e9f, STAV_LENGTH);
    CLastKBRec* g = s.AddUniformCase("G", 10);
    s.AddCombination("K1", 0, g, 1.0f);
    s.Calculate();
    CMinMaxMomentFigure f(1000, 1e9f + 1000, 500, kListSectionCombination, 0, 0);
    f.SetDocument(&s.Doc());
    // The largest moment, the 1e6 m span's: about q L^2 / 8 = 10 kN/m * (1e6 m)^2 / 8 =
    // 1.25e12 kNm, thirteen digits with the decimal.
    const std::vector<std::string> lines = OnScreen(f);
    EXPECT_NEAR(f.GetLargest(), 1.25e12f, 0.01e12f);
    ExpectClear(lines, f);
    const CVxLabelPlacer* placed = f.GetPlacedLabels();
    int twelveDigits = 0;
    for (const VxPlacedLabel& l : placed->Labels())
        if (l.text.size() >= 12) ++twelveDigits;
    for (const std::string& t : placed->Dropped())
        if (t.size() >= 12) ++twelveDigits;
    EXPECT_GE(twelveDigits, 2);
}

}  // namespace resultlabels
