/*
 * Draws the beam help sketches in a fixed world square and ties parts of them to input fields. A
 * paint reaches Draw, which opens the figure and runs the class's DrawFigure inside the
 * label-placing pass; DrawFigure puts down supports and beam, then calls DrawLabels itself while
 * its outline pen is still selected. DrawLabels wraps its parts in DrawTaggedPart with (data
 * group, field id) pairs, so the focused field's part can stand out. Pens, brushes and text
 * colours are restored in the reverse order of their selection.
 */
#include "beam/ui/HovedTegneInfo.h"

#include "beam/ui/SketchCanvas.h"

VX_IMPLEMENT_DYNAMIC(CHovedTegneInfo, CTegneInfo)
VX_IMPLEMENT_DYNAMIC(CHovedGeomTegneInfo, CHovedTegneInfo)
VX_IMPLEMENT_DYNAMIC(CHovedLastTegneInfo, CHovedTegneInfo)
VX_IMPLEMENT_DYNAMIC(CForskyvningerTegneInfo, CHovedTegneInfo)
VX_IMPLEMENT_DYNAMIC(COpplKrefterTegneInfo, CHovedTegneInfo)

namespace {

// The figure every beam sketch begins: a square of 50 mm showing the world -100..1000.
constexpr int kArea = 500, kMargin = 10, kLayoutFlags = 52;
// The world starts at -100 and ends at -100 + 1100 = 1000. Visible parts must stay within that;
// the box corners of an arc may lie beyond it.
constexpr float kWorldOffset = 100.0f, kWorldExtent = 1100.0f;

// Colour-table entries of the sketches.
constexpr int kOutline = 8;       // "Streker i tverrsnitts-omriss"
constexpr int kBeam = 9;          // "Felt i dekke/bjelke"
constexpr int kSupport = 10;      // "Opplegg"
constexpr int kDimensionPen = 2;  // dimension lines
constexpr int kDimensionText = 3;
constexpr int kSectionPen = 4;  // section lines
constexpr int kForces = 11;     // force symbols and their texts
constexpr int kLoad = 14;       // the load's area and arrow

// Data groups of the tags.
constexpr int kSupports = 2000, kSpans = 2001, kDeflections = 2003, kSupportForces = 2004,
              kLoads = 2012;

}  // namespace

// ---- CHovedTegneInfo ----

void CHovedTegneInfo::DrawSketch(QWidget* window, CVxDrawing& drawing) {
    (void)window;
    Draw(drawing);
}

void CHovedTegneInfo::Draw(CVxDrawing& drawing, CVxLabelPlacer* placed) {
    // A drawing that ended inside a part (none of ours does) must not keep the next from starting.
    m_bHighlighting = false;
    // BeginFigure and DrawWithLabels get the same area, margins, offsets and extents; change them
    // together, or the labels would be placed for another scale than the figure's.
    drawing.BeginFigure(kArea, kArea, kMargin, kMargin, kWorldOffset, kWorldOffset, kWorldExtent,
                        kWorldExtent, kLayoutFlags);
    CSketchCanvas::DrawWithLabels(
        drawing, kArea, kArea, kMargin, kMargin, kWorldOffset, kWorldOffset, kWorldExtent,
        kWorldExtent, [&](CVxDrawing& d) { DrawFigure(d, 0.0f, 0.0f); }, placed);
    drawing.EndFigure();
}

// Draw calls only this method, not DrawLabels, so a derived sketch has to call DrawLabels from its
// own DrawFigure to show its dimensions and symbols.
void CHovedTegneInfo::DrawFigure(CVxDrawing& drawing, float originX, float originY) {
    (void)drawing, (void)originX, (void)originY;
}

void CHovedTegneInfo::DrawLabels(CVxDrawing& drawing, float originX, float originY) {
    (void)drawing, (void)originX, (void)originY;
}

// ---- CHovedGeomTegneInfo ----

void CHovedGeomTegneInfo::DrawFigure(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    c.Pen(kOutline);
    // The column below the left support and the one below the right support.
    c.Brush(kSupport);
    c.Rectangle(150, 800, 350, 0);
    c.Rectangle(700, 350, 900, 0);
    c.RestoreBrush();
    // The beam, its first span lower than the rest (an offset from the axis).
    c.Brush(kBeam);
    // Both pieces are 200 high and meet at x = 250, the middle of the left column (150 to 350).
    // Their upper edges, 400 and 550, give the step of 150 that "S" measures.
    c.Rectangle(0, 400, 250, 200);
    c.Rectangle(250, 550, 900, 350);
    c.RestoreBrush();
    DrawLabels(drawing, originX, originY);
    c.RestorePen();
}

void CHovedGeomTegneInfo::DrawLabels(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    c.Pen(kDimensionPen);
    c.TextColour(kDimensionText);
    DrawTaggedPart(*this, c, {{kSupports, 1052}},
                   [&] { c.Dimension(0, -100, 800, -100, 800, "X"); });
    DrawTaggedPart(*this, c, {{kSupports, 1040}}, [&] {
        c.Brush(kSupport);
        // Same corners as the right column in DrawFigure, drawn a second time so that this column
        // alone can be highlighted. Change both places together.
        c.Rectangle(700, 350, 900, 0);
        c.RestoreBrush();
    });
    DrawTaggedPart(*this, c, {{kSupports, 1056}},
                   [&] { c.Dimension(150, 850, 350, 850, 200, "Xb"); });
    DrawTaggedPart(*this, c, {{kSupports, 1060}},
                   [&] { c.Dimension(800, 600, 900, 600, 100, "Avvik"); });
    // L runs between the column middles, 250 and 800, hence 550.
    DrawTaggedPart(*this, c, {{kSpans, 1036}}, [&] { c.Dimension(250, -50, 800, -50, 550, "L"); });
    DrawTaggedPart(*this, c, {{kSpans, 1084}}, [&] { c.Dimension(-50, 550, -50, 400, 150, "S"); });
    // The three section lines: the columns below and above, and the beam's section.
    c.Pen(kSectionPen);
    DrawTaggedPart(*this, c, {{kSupports, 1096}},
                   [&] { c.SectionLine(100, 150, 400, 150, 100, 100, 400, 100); });
    DrawTaggedPart(*this, c, {{kSupports, 1100}},
                   [&] { c.SectionLine(100, 750, 400, 750, 100, 700, 400, 700); });
    DrawTaggedPart(*this, c, {{kSpans, 1080}, {kSpans, 1068}, {kSpans, 1694}},
                   [&] { c.SectionLine(450, 300, 450, 600, 500, 300, 500, 600); });
    c.RestorePen();
    c.RestoreTextColour();
    c.RestorePen();
}

// ---- CHovedLastTegneInfo ----

void CHovedLastTegneInfo::DrawFigure(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    c.Pen(kOutline);
    c.Brush(kSupport);
    c.Triangle(200, 100, 175, 60, 225, 60);
    c.Triangle(900, 100, 875, 60, 925, 60);
    c.RestoreBrush();
    c.Brush(kBeam);
    c.Rectangle(0, 150, 900, 100);
    c.RestoreBrush();
    DrawLabels(drawing, originX, originY);
    c.RestorePen();
}

void CHovedLastTegneInfo::DrawLabels(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    c.Pen(kDimensionPen);
    c.TextColour(kDimensionText);
    // The loaded span, drawn again over the beam.
    DrawTaggedPart(*this, c, {{kLoads, 1120}}, [&] {
        c.Brush(kBeam);
        c.Rectangle(200, 150, 900, 100);
        c.RestoreBrush();
    });
    DrawTaggedPart(*this, c, {{kLoads, 1132}}, [&] {
        // Both loads have an x1 from the left support: 300 - 200 = 100 to the start of the
        // trapezoidal load, 500 - 200 = 300 to the point load.
        c.Dimension(200, 225, 300, 225, 100, "x1");
        c.Dimension(200, 525, 500, 525, 300, "x1");
    });
    DrawTaggedPart(*this, c, {{kLoads, 1136}}, [&] {
        c.Dimension(225, 300, 225, 500, 200, "q1/P/M");
        c.Dimension(425, 600, 425, 800, 200, "q1/P/M");
    });
    DrawTaggedPart(*this, c, {{kLoads, 1144}}, [&] { c.Dimension(300, 225, 700, 225, 400, "x2"); });
    DrawTaggedPart(*this, c, {{kLoads, 1148}}, [&] { c.Dimension(775, 300, 775, 400, 100, "q2"); });
    // The load itself: a trapezoidal load and a point load.
    c.Pen(kLoad);
    c.Brush(kLoad);
    DrawTaggedPart(*this, c, {{kLoads, 1124}}, [&] {
        // The dimensions above follow these corners: 700 - 300 = 400 is x2, the left height 500 -
        // 300 = 200 is q1 and the right height 400 - 300 = 100 is q2.
        c.Polygon({CVxPoint(300, 500), CVxPoint(300, 300), CVxPoint(700, 300), CVxPoint(700, 400)});
        c.Arrow(500, 800, 500, 600);
    });
    c.RestoreBrush();
    c.RestorePen();
    c.RestoreTextColour();
    c.RestorePen();
}

// ---- CForskyvningerTegneInfo ----

void CForskyvningerTegneInfo::DrawFigure(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    c.Pen(kOutline);
    c.Brush(kSupport);
    c.Triangle(80, 100, 55, 60, 105, 60);
    c.Triangle(920, 100, 895, 60, 945, 60);
    c.RestoreBrush();
    c.Brush(kBeam);
    c.Rectangle(80, 150, 920, 100);
    c.RestoreBrush();
    // The deflected beam: its lower and upper edge sagging in the left half, lifting in the right.
    c.Pen(kOutline, PS_DASH);
    // The first four numbers are the box of the ellipse, the last four the start and end, run
    // counter-clockwise. This box has its middle at (290, 380) and radius 350; (80, 100) lies 210
    // left and 280 below, exactly 350 away, so the arc leaves the left support, sinks to y = 30
    // and ends at (500, 100).
    c.Arc(-60, 730, 640, 30, 80, 100, 500, 100);
    c.Arc(-60, 780, 640, 80, 80, 150, 500, 150);
    // The lifted half names its right end first: counter-clockwise from there leads over the top,
    // y = 180, to (500, 100). The opposite order would take the lower side of the ellipse.
    c.Arc(360, 180, 1060, -520, 920, 100, 500, 100);
    c.Arc(360, 220, 1060, -470, 920, 150, 500, 150);
    c.RestorePen();
    DrawLabels(drawing, originX, originY);
    c.RestorePen();
}

void CForskyvningerTegneInfo::DrawLabels(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    c.Pen(kDimensionPen);
    c.TextColour(kDimensionText);
    // Stands at x = 290, where the lower edge is deepest, and reaches from y = 30 up to 100, the
    // underside of the straight beam.
    DrawTaggedPart(*this, c, {{kDeflections, 1260}, {kDeflections, 1264}},
                   [&] { c.Dimension(290, 30, 290, 100, 30, "fmax"); });
    DrawTaggedPart(*this, c, {{kDeflections, 1268}},
                   [&] { c.Dimension(710, 150, 710, 220, 30, "fmin"); });
    c.RestoreTextColour();
    c.RestorePen();
}

// ---- COpplKrefterTegneInfo ----

void COpplKrefterTegneInfo::DrawFigure(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    c.Pen(kOutline);
    c.Brush(kSupport);
    // The column stops at 400 and the beam starts at 600; the gap holds the force and moment
    // symbols, which reach up to 500.
    c.Rectangle(450, 400, 550, 0);
    c.RestoreBrush();
    c.Brush(kBeam);
    c.Rectangle(100, 700, 900, 600);
    c.RestoreBrush();
    DrawLabels(drawing, originX, originY);
    c.RestorePen();
}

void COpplKrefterTegneInfo::DrawLabels(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas c(drawing, originX, originY);
    c.Pen(kForces);
    c.TextColour(kForces);
    // The column moments of the four support-force records.
    DrawTaggedPart(*this, c,
                   {{kSupportForces, 1336},
                    {kSupportForces, 1340},
                    {kSupportForces, 1348},
                    {kSupportForces, 1352},
                    {kSupportForces, 1360},
                    {kSupportForces, 1364},
                    {kSupportForces, 1372},
                    {kSupportForces, 1376}},
                   [&] {
                       // The upper half of a circle of radius 100 round the column top (500, 400),
                       // from right to left; the shaftless arrow adds only a head at the arc's
                       // end, (400, 400).
                       c.Arc(400, 500, 600, 300, 600, 400, 400, 400);
                       c.LabelledArrow(400, 500, 400, 400, "M", VXARROW_NO_SHAFT | VXLABEL_AT_TAIL);
                   });
    // The support forces.
    DrawTaggedPart(*this, c,
                   {{kSupportForces, 1332},
                    {kSupportForces, 1344},
                    {kSupportForces, 1356},
                    {kSupportForces, 1368}},
                   [&] { c.LabelledArrow(500, 500, 500, 400, "N", VXLABEL_AT_TAIL); });
    c.RestoreTextColour();
    c.RestorePen();
}
