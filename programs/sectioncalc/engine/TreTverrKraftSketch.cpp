#include "programs/sectioncalc/engine/TreTverrKraftSketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/output/SketchFigure.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxLabelledDrawing.h"
#include "platform/dc.h"
#include "platform/strings.h"

namespace sectioncalc {

namespace {

constexpr float kWidth = 200.0f, kHeight = 300.0f;
constexpr float kTorsionRadius = 100.0f;
// The texts of the forces' names: N, My, Mz, Vz, Vy, Mx.
constexpr unsigned kForceNames[] = {1238, 1242, 1246, 1254, 1250, 1258};

// Landscape: the section left of the side view; portrait: above it.
constexpr SketchFigure kWide{1000, 500, 40, 40, 505.0f, 80.0f, 850.0f, 425.0f, 52, -425.0f, 0.0f};
constexpr SketchFigure kTall{500, 1000, 40, 40, 80.0f, 80.0f, 425.0f, 850.0f, 52, 0.0f, 425.0f};

// The arrows' flags as the sketch draws them.
constexpr int kLabelled = 0x10;
constexpr int kDoubleLabelled = VXARROW_DOUBLE_HEAD | 0x10;
constexpr int kTipText = VXLABEL_TIP_BASELINE;
constexpr int kDoubleTipText = VXARROW_DOUBLE_HEAD | VXLABEL_TIP_BASELINE;
constexpr int kHeadOnly = VXARROW_NO_SHAFT | VXLABEL_TIP_BASELINE;
// The bits of those flags that shape the arrow itself.
constexpr int kArrowBits = VXARROW_CLOSED | VXARROW_FILLED | VXARROW_NO_SHAFT |
                           VXARROW_DOUBLE_SIZE | VXARROW_DOUBLE_HEAD | VXARROW_NO_HEAD |
                           VXARROW_ROUND_END;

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

void CTreTverrKraftSketch::DrawInView(CVxDrawing& drawing, int windowWidth, int windowHeight,
                                      CVxLabelPlacer* placed) {
    SketchFigure figure = FitSketchFigure(windowWidth, windowHeight, kWide, kTall);
    CDC* dc = drawing.IsDeviceDrawing() ? drawing.GetDC() : nullptr;
    if (dc != nullptr) {
        // In a window the names keep their size in pixels however small the sketch becomes: the
        // margins leave a band as wide as the longest name beside the sketch and a line high
        // above and below it, so that a name moved off its arrows still has room in the window.
        const int dpiX = std::max(1, dc->GetDeviceCaps(LOGPIXELSX));
        const int dpiY = std::max(1, dc->GetDeviceCaps(LOGPIXELSY));
        const CVxLabelPlacer pixels(dpiY * 8.0 / 72.0);
        double longest = 0.0;
        for (unsigned id : kForceNames)
            longest = std::max(longest, pixels.TextLength(LoadString(id)));
        // In pixels, the sketch keeping at least a third of the window each way.
        const double marginX = std::min(figure.marginX * dpiX / 254.0 + longest, windowWidth / 3.0);
        const double marginY =
            std::min(figure.marginY * dpiY / 254.0 + pixels.TextHeight(), windowHeight / 3.0);
        figure.marginX = std::max(figure.marginX, static_cast<int>(marginX * 254.0 / dpiX));
        figure.marginY = std::max(figure.marginY, static_cast<int>(marginY * 254.0 / dpiY));
    }
    BeginSketchFigure(drawing, figure);
    CVxLabelPlacer labels =
        CVxLabelPlacer::ForFigure(drawing, figure.areaWidth, figure.areaHeight, figure.marginX,
                                  figure.marginY, figure.extentX, figure.extentY);
    // What lies beyond the window cannot be read: the names keep off it.
    if (dc != nullptr)
        labels.KeepWithin(drawing.ToWorldX(0), drawing.ToWorldY(windowHeight),
                          drawing.ToWorldX(windowWidth), drawing.ToWorldY(0));
    CVxRecordedDrawing recorded(drawing);
    {
        // The names may stand on the section's and the side view's light fill, not on an outline.
        CVxLabelledDrawing labelled(recorded, labels);
        labelled.SetShapes(CVxLabelledDrawing::Shapes::Outline);
        DrawSketch(labelled, figure.cornerX, figure.cornerY);
    }
    recorded.Play();
    drawing.EndFigure();
    if (placed != nullptr) *placed = labels;
}

void CTreTverrKraftSketch::DrawSketch(CVxLabelledDrawing& drawing, float x0, float y0) {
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

namespace {

// Where a force's name is first put, as the arrow's flags would write it: centred on the middle
// of the arrow, or at its tip (moved down by half the text's height beside a horizontal arrow,
// left by half its width beside a vertical one).
enum class NameAt { Middle, Tip };

struct ForceArrow {
    float x1, y1, x2, y2;
    int flags;
    NameAt at;
};

}  // namespace

void CTreTverrKraftSketch::DrawForces(CVxLabelledDrawing& drawing, float x0, float y0) {
    const float xc = x0 + kWidth / 2, yc = y0 + kHeight / 2;

    // The arrows of the six forces, in the order of the table: N, My (vector, arc head), Mz,
    // Vz (section, side view), Vy, Mx (side view, arc head).
    const ForceArrow arrows[] = {
        {60.0f, 150.0f, -80.0f, 150.0f, kLabelled, NameAt::Middle},
        {xc, yc, x0 - 40.0f, yc, kDoubleLabelled, NameAt::Middle},
        {-80.0f, 260.0f, 80.0f, 260.0f, kHeadOnly, NameAt::Tip},
        {xc, yc, xc, y0 + 340.0f, kDoubleTipText, NameAt::Tip},
        {xc, y0 - 40.0f, xc, yc - 40.0f, kTipText, NameAt::Tip},
        {60.0f, 150.0f, 60.0f, 300.0f, kTipText, NameAt::Tip},
        {x0 + kWidth, yc, xc + 40.0f, yc, kLabelled, NameAt::Middle},
        {220.0f, 150.0f, 60.0f, 150.0f, kDoubleLabelled, NameAt::Middle},
        {xc - 40.0f, yc + kTorsionRadius, xc, yc + kTorsionRadius, kHeadOnly, NameAt::Tip},
    };
    drawing.SelectPen(PS_SOLID, 1, Colour(kSketchForces), true);
    drawing.SetTextColor(Colour(kSketchForces), true);
    // The arrow, then its name where the placer finds room, clear of everything the sketch
    // draws.
    auto force = [&](const ForceArrow& a, unsigned id) {
        drawing.DrawArrow(a.x1, a.y1, a.x2, a.y2, a.flags & kArrowBits);
        drawing.PlaceLabel([a, text = LoadString(id)](CVxLabelPlacer& labels) {
            const double tl = labels.TextLength(text), th = labels.TextHeight();
            if (a.at == NameAt::Middle)
                return labels.PlaceNear(text, (a.x1 + a.x2) / 2.0, (a.y1 + a.y2) / 2.0, -tl / 2.0,
                                        0.0);
            const bool vertical = a.x1 == a.x2;
            return labels.PlaceNear(text, a.x2, a.y2, vertical ? -tl / 2.0 : 0.0,
                                    vertical ? 0.0 : -th / 2.0);
        });
    };

    Tag(drawing, 1236, 1388);
    force(arrows[0], 1238);
    Untag(drawing);

    // My: the moment vector about the horizontal axis, and its arc in the side view.
    Tag(drawing, 1240, 1392);
    force(arrows[1], 1242);
    drawing.Arc(-40.0f, 260.0f, 200.0f, 40.0f, 80.0f, 260.0f, 80.0f, 40.0f);
    force(arrows[2], 1242);
    Untag(drawing);

    Tag(drawing, 1244, 1396);
    force(arrows[3], 1246);
    Untag(drawing);

    // Vz: vertical shear, on the section and in the side view.
    Tag(drawing, 1252, 1404);
    force(arrows[4], 1254);
    force(arrows[5], 1254);
    Untag(drawing);

    Tag(drawing, 1248, 1400);
    force(arrows[6], 1250);
    Untag(drawing);

    // Mx: the torsion vector in the side view and its arc round the section's centre.
    Tag(drawing, 1256, 1408);
    force(arrows[7], 1258);
    drawing.Arc(xc - kTorsionRadius, yc + kTorsionRadius, xc + kTorsionRadius, yc - kTorsionRadius,
                xc, yc + kTorsionRadius, xc + kTorsionRadius, yc);
    force(arrows[8], 1258);
    Untag(drawing);

    drawing.RestoreTextColor();
    drawing.RestorePen();
}

}  // namespace sectioncalc
