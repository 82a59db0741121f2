// The result diagrams: the label rule, the scale and the figure's size as tables, and the
// moment and utilisation diagrams of a calculated beam recorded as drawing calls and set against
// the section-point results.
#include "beam/ui/MinMaxFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/tests/FakeFigureView.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "statics/KombKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkTverr.h"
#include "statics/StavVxElem.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/VxTverrElem.h"

namespace {

// The utilisation curves drawn here take their ratios from the smallest-moment column of the
// combination's section forces, which the tests fill with ratios.
constexpr int kRatioColumn = TKOMBSNITT_MMIN_M;

struct LabelCase {
    const char* name;
    std::vector<CMinMaxPoint> points;  // the last one is the curve's end
    std::vector<CMinMaxPoint> labels;
};

std::vector<CMinMaxPoint> Labels(const std::vector<CMinMaxPoint>& points) {
    CMinMaxLabelRule rule;
    std::vector<CMinMaxPoint> labels;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i + 1 == points.size()) rule.SetEnd();
        rule.Add(points[i].x, points[i].value, labels);
    }
    return labels;
}

TEST(MinMaxLabelRule, LabelsTheOriginThePeaksTheTroughsAndTheEnd) {
    const LabelCase cases[] = {
        {"positive peak",
         {{0, 0}, {1000, 5}, {2000, 8}, {3000, 3}, {4000, 0}},
         {{0, 0}, {2000, 8}, {4000, 0}}},
        {"negative trough",
         {{0, 0}, {1000, -4}, {2000, -6}, {3000, -2}, {4000, 0}},
         {{0, 0}, {2000, -6}, {4000, 0}}},
        // A plateau is labelled at its last point, where the curve leaves it.
        {"plateau",
         {{0, 0}, {1000, 5}, {2000, 5}, {3000, 2}, {4000, 0}},
         {{0, 0}, {2000, 5}, {4000, 0}}},
        // A negative local maximum is no label; both troughs are.
        {"two troughs",
         {{0, 0}, {1000, -4}, {2000, -2}, {3000, -5}, {4000, -1}, {5000, -1}},
         {{0, 0}, {1000, -4}, {3000, -5}, {5000, -1}}},
        // The origin label is (0, 0) even when the first point is not; that first point is then
        // a trough of its own.
        {"cantilever start", {{0, -3}, {1000, -1}, {2000, 0}}, {{0, 0}, {0, -3}, {2000, 0}}},
        // A peak at the point before the last is still a peak.
        {"peak before the end", {{0, 0}, {1000, 8}, {2000, 3}}, {{0, 0}, {1000, 8}, {2000, 3}}},
        {"trough before the end",
         {{0, 0}, {1000, -8}, {2000, -3}},
         {{0, 0}, {1000, -8}, {2000, -3}}},
        {"rising to the end", {{0, 0}, {1000, 2}, {2000, 7}}, {{0, 0}, {2000, 7}}},
    };
    for (const LabelCase& c : cases) EXPECT_EQ(Labels(c.points), c.labels) << c.name;
}

TEST(MinMaxScale, ThousandOverTheLargestNegatedForFlippedUtilisation) {
    struct Case {
        float largest;
        bool flip, utilisation;
        float scale;
    } cases[] = {
        {20.0f, false, false, 50.0f},  {20.0f, true, false, 50.0f}, {20.0f, false, true, 50.0f},
        {20.0f, true, true, -50.0f},   {0.0f, false, false, 0.0f},  {1e-21f, true, true, 0.0f},
        {1e-20f, false, false, 1e23f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MinMaxScale(c.largest, c.flip, c.utilisation), c.scale) << c.largest;
}

TEST(MinMaxScale, UtilisationIsHeldToPlusMinusHundredKeepingItsSign) {
    const float cases[][2] = {{-150, -100}, {150, 100}, {-100, -100}, {0.5f, 0.5f}, {-2, -2}};
    for (const auto& c : cases) EXPECT_EQ(LimitUtilisation(c[0]), c[1]) << c[0];
}

TEST(MinMaxFigure, SizeFollowsTheCurveCountAndTheTitle) {
    struct Case {
        int columnB, title;
        float offsetY, viewHeight, worldHeight;
    } cases[] = {
        {TKOMBSNITT_MMAX_M, 0, 1500, 300, 3000},
        {-1, 0, 550, 205, 2050},
        {-1, 1843, 550, 255, 2550},
        {TKOMBSNITT_MMAX_M, 1843, 1500, 350, 3500},
    };
    for (const Case& c : cases) {
        CMinMaxFigure f(5000, 50000, 500, kListSectionCombination, 0, TKOMBSNITT_MMIN_M, c.columnB,
                        true, false, c.title);
        EXPECT_EQ(f.GetWorldOffset().x, 500) << c.columnB << " " << c.title;
        EXPECT_EQ(f.GetWorldOffset().y, c.offsetY) << c.columnB << " " << c.title;
        EXPECT_EQ(f.GetViewSize().cx, 5000);
        EXPECT_EQ(f.GetViewSize().cy, c.viewHeight) << c.columnB << " " << c.title;
        EXPECT_EQ(f.GetWorldSize().cx, 50000);
        EXPECT_EQ(f.GetWorldSize().cy, c.worldHeight) << c.columnB << " " << c.title;
    }
}

TEST(MinMaxFigure, KindsSetTheirColumnsFlagsAndTitles) {
    CMinMaxMomentFigure m(5000, 50000, 500, 141, 0, 7);
    CMinMaxSkjaerFigure s(5000, 50000, 500, 141, 0, 0);
    CMinMaxForskyFigure d(5000, 50000, 500, 147, 0, 0);
    CMinMaxMomentBruksFigure mb(5000, 50000, 500, 141, 1);
    CMinMaxSkjaerBruksFigure sb(5000, 50000, 500, 141, 1);
    struct Row {
        CMinMaxFigure* f;
        int a, b;
        bool flip;
        int title;
    } rows[] = {{&m, 5, 2, true, 7},
                {&s, 11, 8, false, 0},
                {&d, 2, 1, true, 0},
                {&mb, 5, 2, true, 1843},
                {&sb, 11, 8, false, 1844}};
    for (const Row& r : rows) {
        EXPECT_EQ(r.f->GetColumnA(), r.a);
        EXPECT_EQ(r.f->GetColumnB(), r.b);
        EXPECT_EQ(r.f->GetFlip(), r.flip);
        EXPECT_FALSE(r.f->GetUtilisation());
        EXPECT_EQ(r.f->GetTitleId(), r.title);
        EXPECT_EQ(r.f->GetLabelFormat(), "%.1f");
    }
    CMinMaxFigure u(5000, 50000, 500, 134, 0, 5, -1, false, true, 0);
    EXPECT_EQ(u.GetLabelFormat(), "%.2f");
}

// Colours recorded as their colour-table index.
struct IndexColours {
    IndexColours() {
        SetBeamColourResolver([](int index) { return static_cast<COLORREF>(index); });
    }
    ~IndexColours() { SetBeamColourResolver({}); }
};

// Two equal spans L = 6 m under q = 10 kN/m in one ultimate combination (factor 1): the
// hogging moment over the inner support is q L² / 8 = 45 kNm, the largest of the beam, so the
// scale is 1000 / 45; the span moments peak at 9 q L² / 128 = 25.3 kNm near 3 L / 8.
struct CalculatedBeam {
    CalculatedBeam() {
        s.AddSpan("6000");
        s.AddSpan("6000");
        CLastKBRec* g = s.AddUniformCase("G", 10);
        s.AddCombination("K1", 0, g, 1.0f);
        s.Calculate();
    }
    // Every section point of the beam: (beam x, section record).
    std::vector<std::pair<float, CVxTverrElem*>> Sections() {
        std::vector<std::pair<float, CVxTverrElem*>> all;
        float start = 0;
        CVxRecordList* members = s.Run()->Members();
        for (int m = 0; m < members->GetCount(); ++m) {
            auto* member = static_cast<CStavVxElem*>(members->GetAt(m));
            CVxRecordList* list = *member->GetSubListPtr(kListSectionPoints);
            for (int i = 0; i < list->GetCount(); ++i) {
                auto* section = static_cast<CVxTverrElem*>(list->GetAt(i));
                all.emplace_back(start + section->GetX(), section);
            }
            start += member->GetLength();
        }
        return all;
    }
    IndexColours colours;
    BeamScenario s;
};

// The LineTo lines drawn with the pen of the colour, in order.
std::vector<std::string> CurveLines(const CRecordingDrawing& d, int colour) {
    std::vector<std::string> out;
    bool in = false;
    const std::string pen = "SelectPen 0 0 " + std::to_string(colour) + " 1";
    for (const std::string& line : d.lines) {
        if (line == pen)
            in = true;
        else if (line.rfind("RestorePen", 0) == 0)
            in = false;
        else if (in && line.rfind("LineTo", 0) == 0)
            out.push_back(line);
    }
    return out;
}

TEST(MinMaxFigure, MomentCurvesAreTheResultsTimesTheScaleWithLabelsAtTheExtremes) {
    CalculatedBeam b;
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    CMinMaxMomentFigure f(5000, 50000, 500, kListSectionCombination, 0, 0);
    f.SetDocument(&b.s.Doc());
    CRecordingDrawing d;
    f.Draw(&d);
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});

    EXPECT_NEAR(f.GetLargest(), 45.0f, 0.01f);
    const float k = 1000.0f / f.GetLargest();
    EXPECT_FLOAT_EQ(f.GetScale(), k);

    // The axis: support lines at 0, 6000 and 12000, bars of 6000 each.
    EXPECT_EQ(d.Count("Rectangle 0 50 6000 -50"), 1);
    EXPECT_EQ(d.Count("Rectangle 6000 50 12000 -50"), 1);
    EXPECT_EQ(d.Count("SelectPen 2 1 1 1"), 3);
    EXPECT_EQ(d.Count("LineTo 12000 -1500"), 1);

    // Column A (maximum) with colour 20 as the flip flag is set, column B with 21: each section
    // point is a line to (x, k v) and one down to the axis.
    const auto sections = b.Sections();
    ASSERT_GT(sections.size(), 10u);
    for (const auto& [column, colour] : {std::pair{5, 20}, std::pair{2, 21}}) {
        std::vector<std::string> expected;
        for (const auto& [x, section] : sections) {
            const float v = f.GetResultRecord(section)->GetFloat(column);
            expected.push_back("LineTo " + FormatNumber(x) + " " + FormatNumber(k * v));
            expected.push_back("LineTo " + FormatNumber(x) + " 0");
        }
        EXPECT_EQ(CurveLines(d, colour), expected) << column;
    }

    // Labels: the origin, one span peak in each span, the support trough and the end; the text
    // is the stored value negated (flip) with the regional decimal comma.
    const auto& labels = f.GetLabels(0);
    ASSERT_GE(labels.size(), 5u);
    EXPECT_EQ(labels.front(), (CMinMaxPoint{0, 0}));
    EXPECT_EQ(labels.back().x, 12000);
    EXPECT_NEAR(labels.back().value, 0.0f, 0.01f);
    bool support = false;
    int peaks = 0;
    for (const CMinMaxPoint& p : labels) {
        if (p.x == 6000 && std::fabs(std::fabs(p.value) - 45.0f) < 0.01f) support = true;
        if (std::fabs(std::fabs(p.value) - 25.3f) < 0.1f &&
            std::fabs(std::fmod(p.x, 6000.0f) - (p.x < 6000 ? 2250.0f : 3750.0f)) <= 300)
            ++peaks;
        const std::string text = CountrySettings().FormatFloat(-p.value, "%.1f", false, 0);
        std::string shown = text;
        for (char& c : shown)
            if (c == '.') c = ',';
        // Both curves of one combination hold the same values: each label is written once. A
        // peak or trough in a span stands at its point; the zeros at the ends would stand on the
        // bar and the support trough on its support line: they make way, above or below.
        if (std::fmod(p.x, 6000.0f) != 0.0f) {
            EXPECT_EQ(d.Count("TextOut " + FormatNumber(p.x) + " " + FormatNumber(k * p.value) +
                              " \"" + shown + "\""),
                      1)
                << p.x;
        } else {
            int written = 0;
            for (const std::string& line : d.lines) {
                std::istringstream in(line);
                std::string op, text;
                float x = 0, y = 0;
                in >> op >> x >> y >> text;
                if (op == "TextOut" && text == "\"" + shown + "\"" && std::fabs(y) >= 50.0f)
                    ++written;
            }
            EXPECT_GE(written, 1) << p.x;
        }
    }
    EXPECT_TRUE(support);
    EXPECT_EQ(peaks, 2);
    // Pens, brushes, text colour and modes are all restored.
    EXPECT_EQ(d.Count("SelectPen"), d.Count("RestorePen"));
    EXPECT_EQ(d.Count("SelectSolidBrush"), d.Count("RestoreBrush"));
    EXPECT_EQ(d.Count("SetTextColor"), d.Count("RestoreTextColor"));
    EXPECT_EQ(d.Count("SetTextAlign"), d.Count("RestoreTextAlign"));
    EXPECT_EQ(d.Count("SetMapMode"), d.Count("RestoreMapMode"));
}

TEST(MinMaxFigure, TitleStandsAtTheTopLeftCorner) {
    CalculatedBeam b;
    CMinMaxMomentBruksFigure f(5000, 50000, 500, kListSectionExtremes, 0);
    f.SetDocument(&b.s.Doc());
    CRecordingDrawing d;
    f.Draw(&d);
    // World height 3000 + 500, world y offset 1500: the top edge is at y 2000, the left at -500.
    EXPECT_EQ(d.Count("TextOut -500 2000 \"Moment fra bruksgrensekombinasjoner\""), 1);
    EXPECT_EQ(d.Count("SetTextAlign 0 1"), 1);
}

TEST(MinMaxFigure, AllZeroResultsDrawTheAxisOnly) {
    CalculatedBeam b;
    for (const auto& [x, section] : b.Sections()) {
        CVxRecord* r = section->GetList(kListSectionCombination)->GetAt(0);
        r->SetFloat(0.0f, TKOMBSNITT_MMIN_M);
        r->SetFloat(0.0f, TKOMBSNITT_MMAX_M);
    }
    CMinMaxMomentFigure f(5000, 50000, 500, kListSectionCombination, 0, 0);
    f.SetDocument(&b.s.Doc());
    CRecordingDrawing d;
    f.Draw(&d);
    EXPECT_EQ(f.GetScale(), 0.0f);
    EXPECT_EQ(d.Count("Rectangle"), 2);
    EXPECT_EQ(d.Count("SelectPen 0 0 20"), 0);
    EXPECT_EQ(d.Count("SelectPen 0 0 21"), 0);
    EXPECT_EQ(d.Count("TextOut"), 0);
}

TEST(MinMaxFigure, UtilisationAboveOneIsFilledAndMinus150IsDrawnAtMinus100) {
    CalculatedBeam b;
    auto sections = b.Sections();
    // The first five section points of span 1 get the ratios; the rest 0.
    const float ratios[] = {0.5f, 1.5f, 2.0f, 0.5f, -150.0f};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        CVxRecord* r = sections[i].second->GetList(kListSectionCombination)->GetAt(0);
        r->SetFloat(i < 5 ? ratios[i] : 0.0f, kRatioColumn);
    }
    CMinMaxFigure f(5000, 50000, 500, kListSectionCombination, 0, kRatioColumn, -1, false, true, 0);
    f.SetDocument(&b.s.Doc());
    CRecordingDrawing d;
    f.Draw(&d);
    EXPECT_EQ(f.GetLargest(), 100.0f);
    const float k = 10.0f;  // 1000 / 100
    EXPECT_EQ(f.GetScale(), k);
    std::vector<float> x;
    for (int i = 0; i < 6; ++i) x.push_back(sections[i].first);
    auto at = [&](float v) { return FormatNumber(k * v); };
    auto cross = [&](int i, float from, float to, float level) {
        return FormatNumber(x[i - 1] + (x[i] - x[i - 1]) * (from - level) / (from - to));
    };
    // 0.5 -> 1.5 crosses 1: a triangle; 1.5 -> 2.0 wholly above: a quadrilateral; 2.0 -> 0.5
    // crosses back: a triangle; 0.5 -> -100 crosses -1: a triangle below.
    const std::string polygons[] = {
        "Polygon [" + cross(1, 0.5f, 1.5f, 1.0f) + "," + at(1) + " " + FormatNumber(x[1]) + "," +
            at(1.5f) + " " + FormatNumber(x[1]) + "," + at(1) + "]",
        "Polygon [" + FormatNumber(x[1]) + "," + at(1) + " " + FormatNumber(x[1]) + "," + at(1.5f) +
            " " + FormatNumber(x[2]) + "," + at(2) + " " + FormatNumber(x[2]) + "," + at(1) + "]",
        "Polygon [" + FormatNumber(x[2]) + "," + at(1) + " " + FormatNumber(x[2]) + "," + at(2) +
            " " + cross(3, 2.0f, 0.5f, 1.0f) + "," + at(1) + "]",
        "Polygon [" + cross(4, 0.5f, -100.0f, -1.0f) + "," + at(-1) + " " + FormatNumber(x[4]) +
            "," + at(-100) + " " + FormatNumber(x[4]) + "," + at(-1) + "]",
        // -100 -> 0 comes back over -1: a triangle below.
        "Polygon [" + FormatNumber(x[4]) + "," + at(-1) + " " + FormatNumber(x[4]) + "," +
            at(-100) + " " + cross(5, -100.0f, 0.0f, -1.0f) + "," + at(-1) + "]",
    };
    std::vector<std::string> drawn;
    for (const std::string& line : d.lines)
        if (line.rfind("Polygon", 0) == 0) drawn.push_back(line);
    EXPECT_EQ(drawn, std::vector<std::string>(std::begin(polygons), std::end(polygons)));
    EXPECT_EQ(d.Count("SelectSolidBrush 19"), 5);
    EXPECT_EQ(d.Count("LineTo " + FormatNumber(x[4]) + " -1000"), 1);
    // The trough label stands below the axis with the limited value and two decimals.
    EXPECT_EQ(d.Count("TextOut " + FormatNumber(x[4]) + " -1000 \"-100.00\""), 1);
}

TEST(MinMaxFigure, ShowValuesAtTakesTheNearestSectionTheLaterOnATie) {
    CalculatedBeam b;
    CMinMaxMomentFigure f(5000, 50000, 500, kListSectionCombination, 0, 0);
    f.SetDocument(&b.s.Doc());
    struct Host : CSectionValueHost {
        void ShowSectionValues(CVxRecord* section, int spanIndex) override {
            shown = section;
            span = spanIndex;
        }
        CVxRecord* shown = nullptr;
        int span = -1;
    };
    auto sections = b.Sections();
    // Two neighbours in span 2 and the points around their middle.
    std::size_t i = 0;
    while (sections[i].first <= 6000 || sections[i + 1].first == sections[i].first) ++i;
    const float a = sections[i].first, c = sections[i + 1].first, mid = (a + c) / 2;
    struct Case {
        float x;
        CVxRecord* section;
        int span;
    } cases[] = {
        {mid - 1, sections[i].second, 1},
        {mid, sections[i + 1].second, 1},
        {mid + 1, sections[i + 1].second, 1},
        {0, sections[0].second, 0},
        {12000, sections.back().second, 1},
        {12001, nullptr, -1},
        {-1, nullptr, -1},
    };
    for (const Case& k : cases) {
        Host host;
        EXPECT_EQ(f.ShowValuesAt(k.x, &host), k.section) << k.x;
        EXPECT_EQ(host.shown, k.section) << k.x;
        EXPECT_EQ(host.span, k.span) << k.x;
    }
}

// The list of the type on the section, else on its statics object.
CVxRecordList* ListOf(CVxTverrElem* section, int type) {
    CVxRecordList* list = section->GetList(type);
    if ((list == nullptr || list->GetCount() == 0) && section->GetStatikkObject() != nullptr)
        list = *section->GetStatikkObject()->GetSubListPtr(type);
    return list;
}

TEST(SectionValueRecords, ExtremesByModeAndCombinationsByTheirPositions) {
    IndexColours colours;
    BeamScenario s;
    s.AddSpan("6000");
    CLastKBRec* g = s.AddUniformCase("G", 10);
    CKombKBRec* uls = s.AddCombination("K1", 0, g, 1.35f);
    CKombKBRec* off = s.AddCombination("K0", 0, g, 1.0f);
    CKombKBRec* sls = s.AddCombination("K2", 1, g, 1.0f);
    off->SetInt(-2, KOMB_TYPE);  // not calculated: counts in neither list
    ASSERT_EQ(s.Calculate() & kResultStatics, kResultStatics);
    CVxRecordList* combinations = s.Run()->Combinations();
    auto* member = static_cast<CStavVxElem*>(s.Run()->Members()->GetAt(0));
    auto* section =
        static_cast<CVxTverrElem*>((*member->GetSubListPtr(kListSectionPoints))->GetAt(3));
    CVxRecordList* extremes = ListOf(section, kListSectionExtremes);
    CVxRecordList* deflExtremes = ListOf(section, kListDeflectionExtremes);
    CVxRecordList* forces = ListOf(section, kListSectionCombination);
    CVxRecordList* deflections = ListOf(section, kListSectionDeflections);
    ASSERT_TRUE(extremes && deflExtremes && forces && deflections);
    ASSERT_GE(extremes->GetCount(), 2);
    ASSERT_EQ(forces->GetCount(), 2);
    ASSERT_EQ(deflections->GetCount(), 1);
    struct Case {
        const char* name;
        int mode;
        CVxRecord* combination;
        CVxRecord* forces;
        CVxRecord* deflections;
    } cases[] = {
        {"ultimate extremes", 0, nullptr, extremes->GetAt(0), deflExtremes->GetAt(0)},
        {"serviceability extremes", 1, nullptr, extremes->GetAt(1), deflExtremes->GetAt(0)},
        {"ultimate combination", -1, uls, forces->GetAt(0), nullptr},
        {"characteristic combination", -1, sls, forces->GetAt(1), deflections->GetAt(0)},
        {"mode 255 is by combination too", 255, sls, forces->GetAt(1), deflections->GetAt(0)},
        {"not calculated", -1, off, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const CSectionValueRecords r =
            FindSectionValueRecords(section, c.mode, c.combination, combinations);
        EXPECT_EQ(r.forces, c.forces) << c.name;
        EXPECT_EQ(r.deflections, c.deflections) << c.name;
    }
    // The ultimate combination's maximum moment is 1.35 times the characteristic one.
    EXPECT_NEAR(forces->GetAt(0)->GetFloat(TKOMBSNITT_MMIN_M),
                1.35f * forces->GetAt(1)->GetFloat(TKOMBSNITT_MMIN_M), 0.01f);
}

// A figure bound in a view of 1000 x 200 pixels at 5 view units per pixel: device x px lies at
// world x 50 px - 500.
// One 4 m span under q = 10 kN/m in one ultimate combination (factor 1): the shear runs from
// q L / 2 = 20 kN to -20 kN, so the shear curves reach 1000 and -1000 drawn.
struct FourMetreBeam {
    FourMetreBeam() {
        s.AddSpan("4000");
        CLastKBRec* g = s.AddUniformCase("G", 10);
        s.AddCombination("K1", 0, g, 1.0f);
        s.Calculate();
    }
    BeamScenario s;
};

// The world y of every point a figure's drawing reaches, and the boxes of its texts: a label
// box stands above its point (bottom aligned) or below it (top aligned), the title hangs from
// its point (top aligned); boxes are `textHeight` world units high.
struct DrawnExtent {
    std::vector<float> curveY;                        // lines and polygons
    std::vector<std::pair<float, float>> labelBoxes;  // (bottom, top)
    std::vector<std::pair<float, float>> titleBoxes;
};

DrawnExtent Extent(const CRecordingDrawing& d, float textHeight) {
    DrawnExtent e;
    unsigned align = 0;
    for (const std::string& line : d.lines) {
        std::istringstream in(line);
        std::string op;
        in >> op;
        if (op == "SetTextAlign") {
            in >> align;
        } else if (op == "LineTo" || op == "MoveTo") {
            float x = 0, y = 0;
            in >> x >> y;
            e.curveY.push_back(y);
        } else if (op == "TextOut") {
            float x = 0, y = 0;
            in >> x >> y;
            if ((align & TA_BOTTOM) != 0)
                e.labelBoxes.emplace_back(y, y + textHeight);
            else if ((align & TA_CENTER) != 0)
                e.labelBoxes.emplace_back(y - textHeight, y);
            else
                e.titleBoxes.emplace_back(y - textHeight, y);
        }
    }
    return e;
}

TEST(MinMaxFigure, FittedToAFourMetreBeamAndItsShareOfTheView) {
    FourMetreBeam b;
    // A utilisation curve that peaks at 0.97 and never goes below the axis, with a title.
    for (CVxRecordList* sections :
         {*b.s.Run()->Members()->GetAt(0)->GetSubListPtr(kListSectionPoints)}) {
        const int n = sections->GetCount();
        for (int i = 0; i < n; ++i) {
            auto* section = static_cast<CVxTverrElem*>(sections->GetAt(i));
            const float ratio = 0.97f * 4.0f * section->GetX() * (4000 - section->GetX()) / 16e6f;
            section->GetList(kListSectionCombination)->GetAt(0)->SetFloat(ratio, kRatioColumn);
        }
    }
    CMinMaxFigure u(5000, 50000, 500, kListSectionCombination, 0, 5, -1, false, true, 3352);
    CMinMaxSkjaerFigure v(5000, 50000, 500, kListSectionCombination, 0, 1846);
    u.SetDocument(&b.s.Doc());
    v.SetDocument(&b.s.Doc());
    // A room 10000 wide and 4000 high (1 m by 0.4 m at zoom 1), text 40 high, labels 120 wide.
    const CCurveRoom room{10000, 4000, 40, 120};
    const std::vector<CMinMaxFigure*> both = {&u, &v};
    EXPECT_FLOAT_EQ(FitCurveFigures(both, room), 4000);

    // Across (both): half a label and a pad is 70 of 10000, 0.7 %, less than the 11 % margin of
    // the beam: x from -440 to 4440 over the whole width.
    for (CMinMaxFigure* f : both) {
        EXPECT_FLOAT_EQ(f->GetViewSize().cx, 10000);
        EXPECT_FLOAT_EQ(f->GetWorldSize().cx, 4880);
        EXPECT_FLOAT_EQ(f->GetWorldOffset().x, 440);
        EXPECT_FLOAT_EQ(f->GetViewSize().cy, 2000);
    }
    // Up, the utilisation: the curve from 0 to 1000 (0.97 scaled), the bar down to -50; a pad of
    // 10 below, 50 for the labels and 50 for the title above: 1050 world over 1890 view units,
    // 5/9 world per view unit. World height 2000 * 5/9, the foot at -50 - 10 * 5/9.
    EXPECT_NEAR(u.GetLargest(), 0.97f, 0.005f);
    EXPECT_NEAR(u.GetWorldSize().cy, 1111.111f, 0.01f);
    EXPECT_NEAR(u.GetWorldOffset().y, 55.556f, 0.01f);
    // The shear: -1000 to 1000, labels below too: 2000 world over 2000 - 150 view units.
    EXPECT_NEAR(v.GetLargest(), 20.0f, 0.01f);
    EXPECT_NEAR(v.GetWorldSize().cy, 2000 * 2000 / 1850.0f, 0.1f);
    EXPECT_NEAR(v.GetWorldOffset().y, 1000 + 50 * 2000 / 1850.0f, 0.1f);

    // Drawn in a view, the fitted world stays as it is; the curves and labels keep inside the
    // figure and below the title, which stands at the top-left corner.
    CFakeFigureView view(1000, 400, 10.0f, CVxPoint(0, 4000));
    view.document = &b.s.Doc();
    for (CMinMaxFigure* f : both) {
        const CVxSize world = f->GetWorldSize(), size = f->GetViewSize();
        f->SetView(&view);
        CRecordingDrawing d;
        f->Draw(&d);
        f->SetView(nullptr);
        EXPECT_EQ(f->GetWorldSize(), world) << f->GetTitleId();
        EXPECT_EQ(f->GetViewSize(), size) << f->GetTitleId();
        const float perView = world.cy / size.cy;
        const DrawnExtent e = Extent(d, 40 * perView);
        const float bottom = -f->GetWorldOffset().y, top = world.cy - f->GetWorldOffset().y;
        ASSERT_EQ(e.titleBoxes.size(), 1u) << f->GetTitleId();
        EXPECT_EQ(d.Count("TextOut -440 " + FormatNumber(top)), 1) << f->GetTitleId();
        const float titleFoot = e.titleBoxes.front().first;
        ASSERT_FALSE(e.labelBoxes.empty());
        for (const auto& [low, high] : e.labelBoxes) {
            EXPECT_GE(low, bottom - 0.01f) << f->GetTitleId();
            EXPECT_LE(high, titleFoot + 0.01f) << f->GetTitleId();
        }
        // The support lines too reach from the foot of the figure to the foot of the title.
        for (float y : e.curveY) {
            EXPECT_GE(y, bottom - 0.01f) << f->GetTitleId();
            EXPECT_LE(y, titleFoot + 0.01f) << f->GetTitleId();
        }
        EXPECT_NEAR(*std::min_element(e.curveY.begin(), e.curveY.end()), bottom, 0.01f);
        // The highest: the support lines, a label band over the curves' top at 1000.
        EXPECT_NEAR(*std::max_element(e.curveY.begin(), e.curveY.end()), 1000 + 50 * perView,
                    0.01f);
    }
}

TEST(MinMaxFigure, AShareTooLowForTheBandsIsRaisedAndNoBeamFitsNothing) {
    FourMetreBeam b;
    CMinMaxSkjaerFigure v(5000, 50000, 500, kListSectionCombination, 0, 1846);
    CMinMaxSkjaerFigure plain(5000, 50000, 500, kListSectionCombination, 0, 0);
    v.SetDocument(&b.s.Doc());
    plain.SetDocument(&b.s.Doc());
    // Labels below and above, a title: 50 + 50 + 50 and two text heights of curves, 230; no
    // title: 180.
    EXPECT_FLOAT_EQ(FitCurveFigures({&v, &plain}, CCurveRoom{2000, 100, 40, 120}), 410);
    EXPECT_FLOAT_EQ(v.GetViewSize().cy, 230);
    EXPECT_FLOAT_EQ(plain.GetViewSize().cy, 180);
    // The narrow room: 70 of 2000 (3.5 %) is still less than the 11 % margin.
    EXPECT_FLOAT_EQ(v.GetWorldOffset().x, 440);
    // A room so narrow that half a label takes a quarter of it: the margin m keeps a quarter of
    // the width each side, m = (4000 + 2 m) / 4, m = 2000.
    EXPECT_FLOAT_EQ(v.FitToView(280, 1000, 40, 120), 1000);
    EXPECT_FLOAT_EQ(v.GetWorldOffset().x, 2000);
    EXPECT_FLOAT_EQ(v.GetWorldSize().cx, 8000);

    CMinMaxSkjaerFigure alone(5000, 50000, 500, kListSectionCombination, 0, 0);
    EXPECT_EQ(alone.FitToView(2000, 1000, 40, 120), 0.0f);  // no document: no beam
    EXPECT_EQ(alone.GetWorldSize(), CVxSize(50000, 3000));
}

TEST(BjelkeFigure, BoundFigureRedrawsOnSpanChangesAndFindsBeamPositions) {
    CalculatedBeam b;
    CFakeFigureView view(1000, 200, 5.0f, CVxPoint(0, 1000));
    view.document = &b.s.Doc();
    CMinMaxMomentFigure f(5000, 50000, 500, kListSectionCombination, 0, 0);
    f.SetView(&view);
    f.Bind();
    ASSERT_NE(f.GetSpreadInfo(), nullptr);

    const std::size_t before = view.invalidations.size();
    b.s.TypeSpanCell(1, 1, "5000");
    EXPECT_GT(view.invalidations.size(), before);
    b.s.TypeSpanCell(1, 1, "6000");

    struct Case {
        int px;
        bool inside;
        float beamX, spanX;
    } cases[] = {
        {40, true, 1500, 1500},   {130, true, 6000, 6000},   {200, true, 9500, 3500},
        {250, true, 12000, 6000}, {300, false, 14500, 2500}, {5, false, -250, -250},
    };
    for (const Case& c : cases) {
        float beamX = 0, spanX = 0;
        EXPECT_EQ(f.GetBeamPosition(POINT{c.px, 50}, beamX, spanX), c.inside) << c.px;
        EXPECT_FLOAT_EQ(beamX, c.beamX) << c.px;
        EXPECT_FLOAT_EQ(spanX, c.spanX) << c.px;
    }
    f.SetView(nullptr);
}

}  // namespace
