#include "programs/sectioncalc/engine/TreTverrKraftSketch.h"

#include "framework/output/SketchFigure.h"
#include "framework/output/VxDrawing.h"
#include "platform/strings.h"

namespace sectioncalc {

namespace {

constexpr float kWidth = 200.0f, kHeight = 300.0f;
constexpr float kTorsionRadius = 100.0f;

// Landscape: the section left of the side view; portrait: above it.
constexpr SketchFigure kWide{1000, 500, 40, 40, 505.0f, 80.0f, 850.0f, 425.0f, 52, -425.0f, 0.0f};
constexpr SketchFigure kTall{500, 1000, 40, 40, 80.0f, 80.0f, 425.0f, 850.0f, 52, 0.0f, 425.0f};

// The arrows' flags as the sketch draws them.
constexpr int kLabelled = 0x10;
constexpr int kDoubleLabelled = VXARROW_DOUBLE_HEAD | 0x10;
constexpr int kTipText = VXLABEL_TIP_BASELINE;
constexpr int kDoubleTipText = VXARROW_DOUBLE_HEAD | VXLABEL_TIP_BASELINE;
constexpr int kHeadOnly = VXARROW_NO_SHAFT | VXLABEL_TIP_BASELINE;

// The default colours of the table's entries the sketch uses.
COLORREF DefaultColour(int index) {
    switch (index) {
        case kSketchTimber:
            return RGB(255, 255, 128);
        case kSketchShadow:
            return RGB(192, 192, 192);
        case kSketchForces:
            return RGB(128, 0, 128);
        case kSketchAxis:
            return RGB(128, 128, 128);
        default:
            return RGB(0, 0, 0);
    }
}

}  // namespace

COLORREF CTreTverrKraftSketch::Colour(int index) const {
    return colours ? colours(index) : DefaultColour(index);
}

void CTreTverrKraftSketch::Tag(CVxDrawing& drawing, int gridColumn, int resultField) {
    if (!highlight) return;
    highlight(drawing, kLoadSetGrid, gridColumn, true);
    highlight(drawing, resultField, -1, true);
}

void CTreTverrKraftSketch::Untag(CVxDrawing& drawing) {
    if (highlight) highlight(drawing, -1, -1, false);
}

void CTreTverrKraftSketch::DrawInView(CVxDrawing& drawing, int windowWidth, int windowHeight) {
    const SketchFigure& figure = FitSketchFigure(windowWidth, windowHeight, kWide, kTall);
    BeginSketchFigure(drawing, figure);
    DrawSketch(drawing, figure.cornerX, figure.cornerY);
    drawing.EndFigure();
}

void CTreTverrKraftSketch::DrawSketch(CVxDrawing& drawing, float x0, float y0) {
    drawing.SelectPen(PS_SOLID, 1, Colour(kSketchOutline), true);
    drawing.SelectSolidBrush(Colour(kSketchTimber), true);
    drawing.Rectangle(x0, y0 + kHeight, x0 + kWidth, y0);
    drawing.RestoreBrush();
    // The side view of the member.
    drawing.SelectSolidBrush(Colour(kSketchShadow), true);
    drawing.Rectangle(100.0f, 300.0f, 300.0f, 0.0f);
    drawing.RestoreBrush();
    drawing.RestorePen();
    // The cut through the side view, with short arrows towards the section.
    drawing.SelectPen(PS_SOLID, 1, Colour(kSketchAxis), true);
    drawing.MoveTo(120.0f, -40.0f);
    drawing.LineTo(120.0f, 340.0f);
    drawing.DrawArrow(120.0f, -40.0f, 160.0f, -40.0f, 0);
    drawing.DrawArrow(120.0f, 340.0f, 160.0f, 340.0f, 0);
    drawing.RestorePen();
    DrawForces(drawing, x0, y0);
}

void CTreTverrKraftSketch::DrawForces(CVxDrawing& drawing, float x0, float y0) {
    const float xc = x0 + kWidth / 2, yc = y0 + kHeight / 2;
    drawing.SelectPen(PS_SOLID, 1, Colour(kSketchForces), true);
    drawing.SetTextColor(Colour(kSketchForces), true);
    auto text = [](unsigned id) { return LoadString(id).c_str(); };

    // N: along the member axis in the side view.
    Tag(drawing, 1236, 1388);
    drawing.DrawLabelledArrow(60.0f, 150.0f, -80.0f, 150.0f, text(1238), kLabelled);
    Untag(drawing);

    // My: the moment vector about the horizontal axis, and its arc in the side view.
    Tag(drawing, 1240, 1392);
    drawing.DrawLabelledArrow(xc, yc, x0 - 40.0f, yc, text(1242), kDoubleLabelled);
    drawing.Arc(-40.0f, 260.0f, 200.0f, 40.0f, 80.0f, 260.0f, 80.0f, 40.0f);
    drawing.DrawLabelledArrow(-80.0f, 260.0f, 80.0f, 260.0f, text(1242), kHeadOnly);
    Untag(drawing);

    // Mz: the moment vector about the vertical axis.
    Tag(drawing, 1244, 1396);
    drawing.DrawLabelledArrow(xc, yc, xc, y0 + 340.0f, text(1246), kDoubleTipText);
    Untag(drawing);

    // Vz: vertical shear, on the section and in the side view.
    Tag(drawing, 1252, 1404);
    drawing.DrawLabelledArrow(xc, y0 - 40.0f, xc, yc - 40.0f, text(1254), kTipText);
    drawing.DrawLabelledArrow(60.0f, 150.0f, 60.0f, 300.0f, text(1254), kTipText);
    Untag(drawing);

    // Vy: horizontal shear on the section.
    Tag(drawing, 1248, 1400);
    drawing.DrawLabelledArrow(x0 + kWidth, yc, xc + 40.0f, yc, text(1250), kLabelled);
    Untag(drawing);

    // Mx: the torsion vector in the side view and its arc round the section's centre.
    Tag(drawing, 1256, 1408);
    drawing.DrawLabelledArrow(220.0f, 150.0f, 60.0f, 150.0f, text(1258), kDoubleLabelled);
    drawing.Arc(xc - kTorsionRadius, yc + kTorsionRadius, xc + kTorsionRadius, yc - kTorsionRadius,
                xc, yc + kTorsionRadius, xc + kTorsionRadius, yc);
    drawing.DrawLabelledArrow(xc - 40.0f, yc + kTorsionRadius, xc, yc + kTorsionRadius, text(1258),
                              kHeadOnly);
    Untag(drawing);

    drawing.RestoreTextColor();
    drawing.RestorePen();
}

}  // namespace sectioncalc
