#include "beam/ui/KrefterTegneInfo.h"

#include <string>

#include "beam/ui/SketchCanvas.h"
#include "platform/strings.h"

VX_IMPLEMENT_DYNAMIC(CKrefterTegneInfo, CHovedTegneInfo)

namespace {

// Colour-table entries of the sketch.
constexpr int kOutline = 8, kBeam = 9, kSupport = 10, kForces = 11;

// The grids the sketch explains: the span-force list and the section-force table.
constexpr int kSpanForces = 2005, kSectionForces = 2006;

// Texts of the symbols.
constexpr unsigned kPositionText = 1426, kMomentText = 1451, kShearText = 1452;

// The three cuts: the left end, the middle and the right end of the span.
constexpr float kLeftCut = 170.0f, kMidCut = 500.0f, kRightCut = 830.0f;

// The moment at a cut: a half ellipse around each cut end, ")(" (arcs run counter-clockwise on
// the screen from their start to their end), each ending at the top in an arrow head labelled at
// its tip: turning one way on the left piece and the other way on the right one.
void DrawMoment(const CSketchCanvas& sketch, float centreX, const char* text) {
    const CSketchCanvas c = sketch.Shifted(centreX - kMidCut, 0.0f);
    c.Arc(300, 225, 500, 25, 400, 25, 400, 225);
    c.Arc(500, 225, 700, 25, 600, 225, 600, 25);
    c.LabelledArrow(500, 225, 400, 225, text, VXARROW_NO_SHAFT | VXLABEL_AT_TIP);
    c.LabelledArrow(500, 225, 600, 225, text, VXARROW_NO_SHAFT | VXLABEL_AT_TIP);
}

// The shear at a cut: down on its left, up on its right, labelled at the tips.
void DrawShear(const CSketchCanvas& sketch, float centreX, const char* text) {
    const CSketchCanvas c = sketch.Shifted(centreX - kMidCut, 0.0f);
    c.LabelledArrow(450, 200, 450, 50, text, VXLABEL_AT_TIP);
    c.LabelledArrow(550, 50, 550, 200, text, VXLABEL_AT_TIP);
}

}  // namespace

void CKrefterTegneInfo::DrawFigure(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    c.Pen(kOutline);
    c.Brush(kSupport);
    c.Triangle(100, 100, 75, 60, 125, 60);
    c.Triangle(900, 100, 875, 60, 925, 60);
    c.RestoreBrush();
    // The beam in four pieces, cut where the symbols stand.
    c.Brush(kBeam);
    c.Rectangle(0, 150, 100, 100);
    c.Rectangle(240, 150, 430, 100);
    c.Rectangle(570, 150, 760, 100);
    c.Rectangle(900, 150, 1000, 100);
    c.RestoreBrush();
    DrawLabels(drawing, originX, originY);
    c.RestorePen();
}

void CKrefterTegneInfo::DrawLabels(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    const std::string x = LoadString(kPositionText), moment = LoadString(kMomentText),
                      shear = LoadString(kShearText);
    c.Pen(kForces);
    c.TextColour(kForces);
    DrawTaggedPart(*this, c, {{kSpanForces, 1424}, {kSectionForces, 1490}},
                   [&] { c.Dimension(70, -75, 500, -75, -330, x.c_str()); });
    DrawTaggedPart(*this, c,
                   {{kSpanForces, 1428},
                    {kSectionForces, 1498},
                    {kSectionForces, 1506},
                    {kSectionForces, 1514},
                    {kSectionForces, 1522}},
                   [&] { DrawMoment(c, kMidCut, moment.c_str()); });
    DrawTaggedPart(*this, c,
                   {{kSectionForces, 1494},
                    {kSectionForces, 1502},
                    {kSectionForces, 1510},
                    {kSectionForces, 1518}},
                   [&] { DrawShear(c, kMidCut, shear.c_str()); });
    DrawTaggedPart(*this, c, {{kSpanForces, 1436}},
                   [&] { DrawMoment(c, kLeftCut, moment.c_str()); });
    DrawTaggedPart(*this, c, {{kSpanForces, 1432}}, [&] { DrawShear(c, kLeftCut, shear.c_str()); });
    DrawTaggedPart(*this, c, {{kSpanForces, 1444}},
                   [&] { DrawMoment(c, kRightCut, moment.c_str()); });
    DrawTaggedPart(*this, c, {{kSpanForces, 1440}},
                   [&] { DrawShear(c, kRightCut, shear.c_str()); });
    c.RestoreTextColour();
    c.RestorePen();
}
