// What the beam and load figures draw, recorded as text and set against checked copies in
// tests/golden (VX_UPDATE_GOLDEN=1 writes them anew), with the key numbers also checked here.
// Colours are recorded as their colour-table index.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/LoadFigureObjects.h"
#include "beam/ui/MinMaxFigure.h"
#include "beam/ui/tests/BeamFigureTestSupport.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "platform/dc.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

// A run record whose spans report the section type of their geometry, as a program layer's do.
class CSectionTypeRun : public CStatBjelkVxRec {
public:
    int GetSectionType(int memberIndex) override {
        auto* span = DynamicDowncast<CStavVxElem>(Members()->GetAt(memberIndex));
        CVxRecord* geometry = span != nullptr ? span->GetSectionGeometry(0.0f, true) : nullptr;
        return geometry != nullptr ? geometry->GetInt(TGEOM_TYPE) : 0;
    }
};

// A geometry that draws its own symbol: the box it is given.
class CBoxSymbolGeometry : public CTGeomKBRec {
public:
    void DrawSectionSymbol(CVxDrawing* drawing, float x, float y, float width,
                           float height) override {
        drawing->Rectangle(x, y, x + width, y - height);
    }
};

// Colours recorded as their index.
struct IndexColours {
    IndexColours() {
        SetBeamColourResolver([](int index) { return static_cast<COLORREF>(index); });
    }
    ~IndexColours() { SetBeamColourResolver({}); }
};

// Every support kind on one beam (fixed at both ends) and every section symbol, spans of the
// lengths; types of sections 0, 3, 5, 6, 7 and one the geometry draws (30).
struct SymbolBeam {
    explicit SymbolBeam(const std::vector<float>& spans)
        : f(spans, [] { return std::make_unique<CSectionTypeRun>(); }) {
        const int types[] = {kSupportFixed,       kSupportFree,       kSupportColumnBelow,
                             kSupportColumnAbove, kSupportColumnBoth, kSupportSpring,
                             kSupportFixed};
        for (int i = 0; i < 7; ++i) f.Run()->Nodes()->GetAt(i)->SetInt(types[i], KNOPP_TYPE);
        const int sections[] = {0, 3, 5, 6, 7, 30};
        for (int i = 0; i < 6; ++i) {
            CVxRecord* geometry = nullptr;
            if (sections[i] == 30) {
                geometry = new CBoxSymbolGeometry;
                f.Run()->Geometries()->AddTail(geometry);
            } else {
                geometry = f.Run()->Geometries()->AddNew(true, 0, nullptr);
            }
            geometry->SetInt(sections[i], TGEOM_TYPE);
            geometry->SetString("G" + std::to_string(sections[i]), TGEOM_NAME);
            static_cast<CStavVxElem*>(f.Run()->Members()->GetAt(i))
                ->SetUniformGeometry(geometry, 0);
        }
        f.Beam().RebuildObjects();
    }
    IndexColours colours;
    BeamFigureFixture f;
};

std::string Recording(CVxFigure& figure) {
    CRecordingDrawing drawing;
    figure.Draw(&drawing);
    return drawing.Text();
}

bool Has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
}

}  // namespace

TEST(FigureDrawing, EverySupportAndSectionSymbolOnScreen) {
    SymbolBeam b({2000, 3000, 2500, 3500, 3000, 2000});
    const std::string text = Recording(b.f.Beam());
    EXPECT_EQ(text, GoldenText("beam_screen.txt", text));
    // Hand-checked, s = 1. Supports at 0, 2000, 5000, 7500, 11000, 14000 and 16000, y -150.
    // Fixed at 0 hatches left (e = -100): wall from y -300 to 150, strokes of d = 75.
    EXPECT_TRUE(Has(text, "MoveTo 0 -300"));
    EXPECT_TRUE(Has(text, "LineTo 0 150"));
    EXPECT_TRUE(Has(text, "MoveTo -100 37.5")) << "first stroke to (0, 112.5)";
    EXPECT_TRUE(Has(text, "LineTo 0 112.5"));
    // ... and at 16000 right (e = 16100).
    EXPECT_TRUE(Has(text, "MoveTo 16100 -262.5")) << "last stroke to (16000, -187.5)";
    // Free at 2000: triangle of width 200 and height 200.
    EXPECT_TRUE(Has(text, "Polygon [2000,-150 2100,-350 1900,-350]"));
    // Column below at 5000: width 150, height 400.
    EXPECT_TRUE(Has(text,
                    "Polygon [5000,-150 5000,-150 5075,-150 5075,-550 4925,-550 "
                    "4925,-150 5000,-150]"));
    // Column above at 7500, spans on both sides: c = d = 150, top -150 + 400 + 150.
    EXPECT_TRUE(Has(text, "Polygon [7500,0 7575,0 7575,400 7425,400 7425,0 7500,0]"));
    // Both at 11000: below with a = 75 (a left span), above as before.
    EXPECT_TRUE(Has(text,
                    "Polygon [11000,-150 11000,-75 11075,-75 11075,-550 10925,-550 "
                    "10925,-150 11000,-150]"));
    EXPECT_TRUE(Has(text, "Polygon [11000,0 11075,0 11075,400 10925,400 10925,0 11000,0]"));
    // Span 1 (2000 to 5000, m 3500, f 3250): a rectangle 250 x 125; the name at f + 125.
    EXPECT_TRUE(Has(text, "Rectangle 3125 -350 3375 -475"));
    EXPECT_TRUE(Has(text, "TextOut 3375 -350 \"G3\""));
    // Span 0 (m 1000): "AI" at f = 750 and the name at m.
    EXPECT_TRUE(Has(text, "TextOut 750 -350 \"AI\""));
    EXPECT_TRUE(Has(text, "TextOut 1000 -350 \"G0\""));
    // Span 4 (11000 to 14000, f 12250): type 7.
    EXPECT_TRUE(Has(text, "Polygon [12375,-350 12375,-412.5 12125,-600 12125,-412.5]"));
    // Span 5 (14000 to 16000, f 14750): the geometry's box from f - 250, 250 x 250.
    EXPECT_TRUE(Has(text, "Rectangle 14500 -350 14750 -600"));
    // The spring at 14000 has no symbol.
    EXPECT_EQ(text.find("[14000,"), std::string::npos);
    // Dimension lines and span numbers.
    EXPECT_TRUE(Has(text, "DrawDimension 5000 -1050 7500 -1050 2500 \"%.0f\" 35"));
    EXPECT_TRUE(Has(text, "TextOut 6250 0 \"(3)\""));
}

TEST(FigureDrawing, InPrintATwentyMetreBeamDoublesWidthsButNotHeights) {
    SymbolBeam b({4000, 4000, 4000, 4000, 2000, 2000});
    CBeamFigure print(5000, 50000, 500, true);
    print.SetDocument(&b.f.Doc());
    print.Bind();
    print.RebuildObjects();
    EXPECT_FLOAT_EQ(print.GetSymbolScale(), 2.0f);
    const std::string text = Recording(print);
    EXPECT_EQ(text, GoldenText("beam_print.txt", text));
    // Free at 4000: 400 wide, still 200 high.
    EXPECT_TRUE(Has(text, "Polygon [4000,-150 4200,-350 3800,-350]"));
    // Fixed at 0: e = -200, heights as on screen.
    EXPECT_TRUE(Has(text, "MoveTo -200 37.5"));
    // Column below at 8000: 300 wide, 400 high.
    EXPECT_TRUE(Has(text,
                    "Polygon [8000,-150 8000,-150 8150,-150 8150,-550 7850,-550 "
                    "7850,-150 8000,-150]"));
    // Span 1 (4000 to 8000, m 6000, f = 6000 - 500 = 5500): 500 x 125.
    EXPECT_TRUE(Has(text, "Rectangle 5250 -350 5750 -475"));
    // Span 4 (16000 to 18000, f = 16500): type 7 keeps its heights.
    EXPECT_TRUE(Has(text, "Polygon [16750,-350 16750,-412.5 16250,-600 16250,-412.5]"));
    // Span 5 (18000 to 20000, f = 18500): the box 500 wide, 250 high.
    EXPECT_TRUE(Has(text, "Rectangle 18000 -350 18500 -600"));
}

TEST(FigureDrawing, CantileverEndsGiveAnInvisibleHitArea) {
    IndexColours colours;
    BeamFigureFixture f({3000, 4000});
    f.Run()->Nodes()->GetAt(0)->SetInt(kSupportCantilever, KNOPP_TYPE);
    f.Run()->Nodes()->GetAt(2)->SetInt(kSupportCantilever, KNOPP_TYPE);
    f.Beam().RebuildObjects();
    const std::string text = Recording(f.Beam());
    EXPECT_EQ(text, GoldenText("beam_cantilever.txt", text));
    // Null pen, white; 200 x 200 under the point.
    EXPECT_TRUE(Has(text, "SelectPen 5 0 16777215 1"));
    EXPECT_TRUE(Has(text, "Polyline [6900,-150 7100,-150 7100,-350 6900,-350]"));
    EXPECT_TRUE(Has(text, "SelectSolidBrush 8 1"));
}

namespace {

struct LoadBeam {
    LoadBeam() : f({4000, 5000, 3000}) {
        loadCase = f.AddLoadCase();
        f.AddLoad(loadCase, 0, 0, 0, 0, 5, 5);
        f.AddLoad(loadCase, 1, 1, 1000, 0, 20, 0);
        f.AddLoad(loadCase, 2, 1, 3000, 0, -8, 0);
        f.AddLoad(loadCase, 3, 2, 0, 3000, 10, -10);
    }
    IndexColours colours;
    BeamFigureFixture f;
    CLastKBRec* loadCase;
};

}  // namespace

TEST(FigureDrawing, OneLoadOfEachKind) {
    LoadBeam b;
    CLoadFigure& lf = b.f.Loads();
    // Largest 20 (point and trapezoid |q1 - q2|): s = 50; uniform row 250 -> 650, trapezoid
    // row 1000 + 400 = 1400 from 650, point and moment from 2050.
    EXPECT_FLOAT_EQ(lf.GetScale(), 50);
    EXPECT_FLOAT_EQ(lf.GetTrapezoidBaseline(), 650);
    EXPECT_FLOAT_EQ(lf.GetPointBaseline(), 2050);
    const std::string text = Recording(lf);
    EXPECT_EQ(text, GoldenText("loads.txt", text));
    // Uniform 5 on span 0: 250 high, arrows at 0, 4000 and n = 16 - 1 = 15 inner ones.
    EXPECT_TRUE(Has(text, "MoveTo 0 250"));
    EXPECT_TRUE(Has(text, "LineTo 4000 250"));
    EXPECT_TRUE(Has(text, "TextOut 2000 250 \"5.0\""));
    // Point 20 at 5000: an arrow 1000 long onto the point baseline.
    EXPECT_TRUE(Has(text, "DrawArrow 5000 3050 5000 2050 0"));
    EXPECT_TRUE(Has(text, "TextOut 5000 3050 \"20.0\""));
    // Moment -8 at 7000: k = 400, arc 400 wide, arrowhead at the base end.
    EXPECT_TRUE(Has(text, "Arc 6800 2450 7200 2050 7000 2050 7000 2450"));
    EXPECT_TRUE(Has(text, "DrawArrow 7200 2100 7000 2050 2048"));
    // +10 to -10 on span 2 (9000 to 12000): B = 500, W = -500, the base raised by 500 to 1150;
    // two triangles meeting at 10500.
    EXPECT_TRUE(Has(text, "MoveTo 9000 1150"));
    EXPECT_TRUE(Has(text, "LineTo 12000 1150"));
    EXPECT_TRUE(Has(text, "MoveTo 9000 1650"));
    EXPECT_TRUE(Has(text, "LineTo 12000 650"));
    EXPECT_TRUE(Has(text, "DrawArrow 9000 1650 9000 1150 0"));   // down onto the base
    EXPECT_TRUE(Has(text, "DrawArrow 12000 650 12000 1150 0"));  // up onto the base
    EXPECT_TRUE(Has(text, "TextOut 9000 1650 \"10.0\""));
    // -10 at the low end would stand over its own end arrow (650 up to the base at 1150) and
    // the sloped top line: it is written beside the end instead, clear of both.
    EXPECT_FALSE(Has(text, "TextOut 12000 650 \"-10.0\""));
    EXPECT_NE(text.find("\"-10.0\" " + std::to_string(VXARROW_NO_SHAFT | VXARROW_NO_HEAD)),
              std::string::npos);
    const std::vector<VxPlacedLabel>& placed = lf.GetPlacedLabels();
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_FALSE(placed[4].atPreferred);
    EXPECT_GT(placed[4].box.cx - placed[4].box.halfLength, 12000.0);
}

TEST(FigureDrawing, ArrowsOfDistributedLoadsByLength) {
    const struct {
        float extent;
        int arrows;
    } cases[] = {{500, 2}, {750, 4}, {1000, 5}, {499, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extent);
        CRecordingDrawing drawing;
        CTrapesLastDrawObject::DrawArrows(&drawing, 0, 0, c.extent, 100, 100);
        EXPECT_EQ(drawing.Count("DrawArrow"), c.arrows);
    }
    // 750: n = 3, inner arrows at 250 and 500, heights stepping from 100 to 400.
    CRecordingDrawing drawing;
    CTrapesLastDrawObject::DrawArrows(&drawing, 1000, 0, 750, 100, 400);
    EXPECT_EQ(drawing.Text(),
              "DrawArrow 1000 100 1000 0 0\nDrawArrow 1750 400 1750 0 0\n"
              "DrawArrow 1250 200 1250 0 0\nDrawArrow 1500 300 1500 0 0\n");
}

// A recording drawn on a device: world x in mm to device units at a scale, on a surface of
// 0 to 1000 units.
class CScaledRecording : public CRecordingDrawing {
public:
    explicit CScaledRecording(double unitsPerMm, float offset = 0)
        : m_unitsPerMm(unitsPerMm), m_offset(offset) {}
    int ToDeviceX(float x) const override {
        return static_cast<int>(std::lround((double(x) - m_offset) * m_unitsPerMm));
    }
    CDC* GetDC() override { return &m_dc; }

private:
    double m_unitsPerMm;
    float m_offset;
    CRecordDC m_dc{CRecordDC::DefaultCaps(), RECT{0, 0, 1000, 1000}};
};

// A distributed load on a device keeps its arrow every 250 mm where they stand apart, and draws
// no more than the device can show: none closer than two units, none beyond the surface (and a
// step more). A load of a thousand kilometres costs a few hundred arrows, seen whole or close.
TEST(FigureDrawing, ArrowsOfALongLoadAreOnlyThoseTheDeviceCanShow) {
    const struct {
        const char* what;
        double unitsPerMm;
        float offset;
        float length;
        int arrows;
    } cases[] = {
        // 0.1 unit/mm: 25 units apart; 750 mm as without a device.
        {"a short load", 0.1, 0, 750, 4},
        // 1e9 mm on 1000 units: 0.001 unit per 250 mm; 500 steps of two units, 499 inner.
        {"a long load seen whole", 1e-6, 0, 1e9f, 2 + 499},
        // 0.1 unit/mm, the view at 0 to 10 m: the arrows from 250 to 10 250 mm (a step beyond
        // the surface and 16 units more: 10 410 mm), 41 of them; the far end's arrow outside
        // is drawn too, as the end arrows always are.
        {"a long load seen close", 0.1, 0, 1e9f, 2 + 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CScaledRecording drawing(c.unitsPerMm, c.offset);
        CTrapesLastDrawObject::DrawArrows(&drawing, 0, 0, c.length, 100, 100);
        EXPECT_EQ(drawing.Count("DrawArrow"), c.arrows);
    }
}

TEST(FigureDrawing, ValueTextsTakeTheRegionalDecimalCharacter) {
    LoadBeam b;
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    const std::string comma = Recording(b.f.Loads());
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    const std::string point = Recording(b.f.Loads());
    EXPECT_TRUE(Has(comma, "TextOut 5000 3050 \"20,0\""));
    EXPECT_NE(comma.find("\"-10,0\""), std::string::npos);
    EXPECT_TRUE(Has(point, "TextOut 5000 3050 \"20.0\""));
}

TEST(FigureDrawing, ThePrintedBeamAndLoadsDecodeToTheSamePrimitives) {
    LoadBeam b;
    CBeamFigure beam(5000, 50000, 500, true);
    beam.SetDocument(&b.f.Doc());
    beam.Bind();
    beam.RebuildObjects();
    CLoadFigure loads(5000, 50000, 500);
    loads.SetDocument(&b.f.Doc());
    loads.Bind();
    loads.SetLoadCase(b.loadCase);
    CRecordingDrawing recorded;
    beam.Draw(&recorded);
    loads.Draw(&recorded);

    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY | VXPF_TEMPORARY));
    pf.BeginFigure(1600, 600, 0, 0, 500, 1450, 13000, 5000, VXFIG_CENTRED);
    beam.Draw(&pf);
    loads.Draw(&pf);
    pf.EndFigure();
    pf.Close();
    EXPECT_EQ(DecodePrintFileDrawing(pf.GetMemoryBytes()), recorded.lines);
    EXPECT_GT(recorded.lines.size(), 50u);
}
