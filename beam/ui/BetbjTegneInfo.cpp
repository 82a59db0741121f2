/*
 * Draws a column's cross-section and its elevation in one figure, arranged by the shape of the
 * window. DrawSketch reads the size from the device and calls Draw, which sets up the figure's
 * area and passes the section's origin to the virtual DrawFigure. The section classes draw their
 * own shape, then the shared elevation, then DrawLabels, which is empty until a Geom class
 * overrides it. Pens, brushes and text colour are selected on the shared drawing, so each
 * selection has to be paired with its restore.
 */
#include "beam/ui/BetbjTegneInfo.h"

#include "beam/ui/SketchCanvas.h"
#include "platform/dc.h"

VX_IMPLEMENT_DYNAMIC(CBetbjTegneInfo, CTegneInfo)
VX_IMPLEMENT_DYNAMIC(CBetbjTegneInfoS, CBetbjTegneInfo)
VX_IMPLEMENT_DYNAMIC(CBetbjTegneInfoRS, CBetbjTegneInfoS)
VX_IMPLEMENT_DYNAMIC(CBetbjTegneInfoSS, CBetbjTegneInfoS)
VX_IMPLEMENT_DYNAMIC(CBetbjTegneInfoRSGeom, CBetbjTegneInfoRS)
VX_IMPLEMENT_DYNAMIC(CBetbjTegneInfoSSGeom, CBetbjTegneInfoSS)

namespace {

constexpr int kLong = 1000, kShort = 500, kMargin = 40, kLayoutFlags = 52;
constexpr float kWorldLong = 800.0f, kWorldShort = 400.0f;

// Colour-table entries of the sketches.
constexpr int kOutline = 8, kInner = 9, kSection = 10, kSectionLine = 4;
constexpr int kDimensionPen = 2, kDimensionText = 3;

// The fields the dimensions explain.
constexpr int kColumnHeight = 1718, kColumnWidth = 1722, kOuterDiameter = 1730,
              kInnerDiameter = 1734;

}  // namespace

// ---- CBetbjTegneInfo ----

void CBetbjTegneInfo::DrawSketch(QWidget* window, CVxDrawing& drawing) {
    (void)window;
    const CDC* dc = drawing.GetDC();
    // Without a device the size becomes 1 by 0, which passes the width >= height test in Draw and
    // so selects the wide layout.
    const int width = dc != nullptr ? dc->GetDeviceCaps(HORZRES) : 1;
    const int height = dc != nullptr ? dc->GetDeviceCaps(VERTRES) : 0;
    Draw(drawing, width, height);
}

void CBetbjTegneInfo::Draw(CVxDrawing& drawing, int windowWidth, int windowHeight,
                           CVxLabelPlacer* placed) {
    // A drawing that ended inside a part (none of ours does) must not keep the next from starting.
    m_bHighlighting = false;
    const bool wide = windowWidth >= windowHeight;
    // The area and the extent keep the same 1.25 ratio both ways (1000/800 and 500/400), so
    // swapping them turns the layout without distorting the sketch.
    const int areaWidth = wide ? kLong : kShort, areaHeight = wide ? kShort : kLong;
    const float extentX = wide ? kWorldLong : kWorldShort,
                extentY = wide ? kWorldShort : kWorldLong;
    if (wide)
        drawing.BeginFigure(kLong, kShort, kMargin, kMargin, 480.0f, 80.0f, kWorldLong, kWorldShort,
                            kLayoutFlags);
    else
        drawing.BeginFigure(kShort, kLong, kMargin, kMargin, 80.0f, 80.0f, kWorldShort, kWorldLong,
                            kLayoutFlags);
    // The elevation stays at world zero and the section moves. In a wide window the 200 wide
    // section covers x -400 to -200, clear of the elevation's lines, which begin at -40. In a tall
    // one it starts at y 400, above the elevation's top at 200.
    const float originX = wide ? -400.0f : 0.0f, originY = wide ? 0.0f : 400.0f;
    CSketchCanvas::DrawWithLabels(
        drawing, areaWidth, areaHeight, kMargin, kMargin, wide ? 480.0f : 80.0f, 80.0f, extentX,
        extentY, [&](CVxDrawing& d) { DrawFigure(d, originX, originY); }, placed);
    drawing.EndFigure();
}

void CBetbjTegneInfo::DrawFigure(CVxDrawing& drawing, float originX, float originY) {
    (void)drawing, (void)originX, (void)originY;
}

// Empty rather than pure, so the plain section classes can be used as they are and give a sketch
// without dimensions.
void CBetbjTegneInfo::DrawLabels(CVxDrawing& drawing, float originX, float originY) {
    (void)drawing, (void)originX, (void)originY;
}

// ---- CBetbjTegneInfoS ----

void CBetbjTegneInfoS::DrawElevation(CVxDrawing& drawing) {
    // The canvas has a zero origin in both layouts; the section's origin must not be applied here.
    const CSketchCanvas c(drawing, 0.0f, 0.0f);
    c.Brush(kInner);
    // No pen is selected for this rectangle: its outline uses the one the calling DrawFigure has
    // selected, which is why the callers restore their pen after this call.
    c.Rectangle(0, 200, 200, 0);
    c.RestoreBrush();
    c.Pen(kOutline, PS_DASH);
    // The foot line runs 40 past the 200 wide elevation on both sides.
    c.Line(-40, 0, 240, 0);
    c.RestorePen();
    c.Pen(kSectionLine);
    c.SectionLine(-40, 180, 240, 180, -40, 140, 240, 140);
    c.RestorePen();
}

// ---- CBetbjTegneInfoRS / SS ----

void CBetbjTegneInfoRS::DrawFigure(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas section(drawing, originX, originY);
    section.Pen(kOutline);
    section.Brush(kSection);
    // The section is 100 high and centred on y 100, the same centre height as the circular
    // section.
    section.Rectangle(0, 150, 200, 50);
    section.RestoreBrush();
    DrawElevation(drawing);
    DrawLabels(drawing, originX, originY);
    section.RestorePen();
}

void CBetbjTegneInfoSS::DrawFigure(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas section(drawing, originX, originY);
    section.Pen(kOutline);
    section.Brush(kSection);
    // The outer disc must be drawn before the inner one, which is painted over it to show the
    // hollow. Both are centred at (100, 100), leaving a wall of 50.
    section.Ellipse(0, 200, 200, 0);
    section.RestoreBrush();
    section.Brush(kInner);
    section.Ellipse(50, 150, 150, 50);
    section.RestoreBrush();
    DrawElevation(drawing);
    DrawLabels(drawing, originX, originY);
    section.RestorePen();
}

// ---- the Geom classes ----

void CBetbjTegneInfoRSGeom::DrawLabels(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas section(drawing, originX, originY);
    // Shifting back by the origin gives a canvas at world zero, where DrawElevation draws: an
    // origin of -400 moved by 400 is 0.
    const CSketchCanvas elevation = section.Shifted(-originX, -originY);
    section.Pen(kDimensionPen);
    section.TextColour(kDimensionText);
    DrawTaggedPart(*this, section, {{kColumnWidth, -1}},
                   [&] { section.Dimension(-40, 50, -40, 150, 100, "b"); });
    // "h" is drawn on both the section and the elevation within one tagged part, so focus on the
    // field highlights the two together. "b" appears on the section alone.
    DrawTaggedPart(*this, section, {{kColumnHeight, -1}}, [&] {
        section.Dimension(0, -40, 200, -40, 200, "h");
        elevation.Dimension(0, -40, 200, -40, 200, "h");
    });
    section.RestoreTextColour();
    section.RestorePen();
}

void CBetbjTegneInfoSSGeom::DrawLabels(CVxDrawing& drawing, float originX, float originY) {
    const CSketchCanvas section(drawing, originX, originY);
    const CSketchCanvas elevation = section.Shifted(-originX, -originY);
    section.Pen(kDimensionPen);
    section.TextColour(kDimensionText);
    DrawTaggedPart(*this, section, {{kOuterDiameter, -1}}, [&] {
        // On the section "dy" stands at -80 to leave -40 free for "di". The elevation has just the
        // one dimension, so there it can stand at -40.
        section.Dimension(0, -80, 200, -80, 200, "dy");
        elevation.Dimension(0, -40, 200, -40, 200, "dy");
    });
    DrawTaggedPart(*this, section, {{kInnerDiameter, -1}},
                   [&] { section.Dimension(50, -40, 150, -40, 100, "di"); });
    section.RestoreTextColour();
    section.RestorePen();
}
