#include "programs/jointcalc/engine/TreForbTegneInfo.h"

#include <array>
#include <cmath>
#include <numbers>

#include "framework/output/SketchFigure.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxLabelledDrawing.h"
#include "platform/dc.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/ForbDrawColours.h"

namespace jointcalc {

VX_IMPLEMENT_DYNAMIC(CTreForbTegneInfo, CTegneInfo)
VX_IMPLEMENT_DYNAMIC(CTreForbTegneInfoGeom, CTreForbTegneInfo)
VX_IMPLEMENT_DYNAMIC(CTreForbTegneInfoKraft, CTreForbTegneInfo)

namespace {

// Part 1: 350 x 80 from the origin. Part 2: a strip of 80 at 45 degrees whose upper-left edge
// crosses part 1's lower edge at x = 120; its end stands 40 past that edge, it is drawn 260 long.
constexpr float kLength1 = 350.0f, kWidth1 = 80.0f;
constexpr float kCrossing = 120.0f, kWidth2 = 80.0f, kOverhang2 = 40.0f, kLength2 = 260.0f;
const float kCos = static_cast<float>(std::sqrt(0.5)), kSin = kCos;
constexpr float kFastenerRadius = 8.0f;

// The picture spans x -10..360 and y -95..165; both figures centre it.
constexpr SketchFigure kLandscape{1000,   500,    40, 40,   105.0f, 105.0f,
                                  560.0f, 280.0f, 52, 0.0f, 0.0f};
constexpr SketchFigure kPortrait{500, 1000, 40, 40, 20.0f, 355.0f, 390.0f, 780.0f, 52, 0.0f, 0.0f};

// Dimension lines with the label as their text, the value not shown.
constexpr int kDimensionFlags = 35;

constexpr int kPenSolid = 0, kPenDashed = 2;

COLORREF Colour(int index) {
    return ForbDrawColours().GetColour(index);
}

// A name written with TextOut hanging below and right of the point (the sketches' own text
// alignment) while that place is free, else where the placer finds room beside the point.
void WriteHanging(CVxLabelledDrawing& d, float x, float y, const std::string& text) {
    d.PlaceLabel(
        [=](CVxLabelPlacer& labels) {
            return labels.PlaceNear(text, x, y, 0.0, -labels.TextHeight());
        },
        [=](CVxDrawing& drawing, const VxPlacedLabel* label) {
            if (label == nullptr) return;
            if (label->atPreferred)
                drawing.TextOut(x, y, text);
            else
                CVxLabelPlacer::Write(drawing, *label);
        });
}

CVxPoint At(float x0, float y0, float x, float y) {
    return CVxPoint(x0 + x, y0 + y);
}

// Part 2's corners: end on the edge, end on the far side, far side drawn end, edge drawn end.
std::array<CVxPoint, 5> Part2(float x0, float y0) {
    const float ex = kCrossing - kOverhang2 * kCos, ey = -kOverhang2 * kSin;
    const float fx = ex + kWidth2 * kSin, fy = ey - kWidth2 * kCos;
    return {At(x0, y0, ex, ey), At(x0, y0, fx, fy),
            At(x0, y0, fx + kLength2 * kCos, fy + kLength2 * kSin),
            At(x0, y0, ex + kLength2 * kCos, ey + kLength2 * kSin), At(x0, y0, ex, ey)};
}

// Where part 2's far edge crosses part 1's lower edge.
float FarCrossing() {
    return kCrossing + kWidth2 / kSin;
}

// The centre of the joint area, where the fastener and the force stand.
CVxPoint JointCentre(float x0, float y0) {
    return At(x0, y0, (kCrossing + FarCrossing()) / 2.0f + kWidth1 / 2.0f, kWidth1 / 2.0f);
}

// An arc of radius r about c from angle a to b (degrees) as a polyline.
void ArcLine(CVxDrawing& d, CVxPoint c, float r, float a, float b) {
    constexpr int kSteps = 12;
    std::array<CVxPoint, kSteps + 1> points{};
    for (int i = 0; i <= kSteps; ++i) {
        const double t = (a + (b - a) * i / kSteps) * std::numbers::pi / 180.0;
        points[i] = CVxPoint(c.x + r * static_cast<float>(std::cos(t)),
                             c.y + r * static_cast<float>(std::sin(t)));
    }
    d.Polyline(points.data(), static_cast<int>(points.size()));
}

}  // namespace

// ---- CTreForbTegneInfo ----

void CTreForbTegneInfo::DrawSketch(QWidget* window, CVxDrawing& drawing) {
    (void)window;
    const CDC* dc = drawing.GetDC();
    const int width = dc != nullptr ? dc->GetDeviceCaps(HORZRES) : 0;
    const int height = dc != nullptr ? dc->GetDeviceCaps(VERTRES) : 0;
    if (width > 0 && height > 0)
        Draw(drawing, width, height);
    else
        Draw(drawing, 2, 1);
}

void CTreForbTegneInfo::Draw(CVxDrawing& drawing, int windowWidth, int windowHeight,
                             CVxLabelPlacer* placed) {
    // A drawing that ended inside a part must not keep the next from starting its highlight.
    m_bHighlighting = false;
    const SketchFigure& figure = FitSketchFigure(windowWidth, windowHeight, kLandscape, kPortrait);
    BeginSketchFigure(drawing, figure);
    CVxLabelPlacer labels =
        CVxLabelPlacer::ForFigure(drawing, figure.areaWidth, figure.areaHeight, figure.marginX,
                                  figure.marginY, figure.extentX, figure.extentY);
    CVxRecordedDrawing recorded(drawing);
    {
        CVxLabelledDrawing labelled(recorded, labels);
        DrawBase(labelled, figure.cornerX, figure.cornerY);
        DrawMarks(labelled, figure.cornerX, figure.cornerY);
    }
    recorded.Play();
    drawing.EndFigure();
    if (placed != nullptr) *placed = labels;
}

void CTreForbTegneInfo::DrawBase(CVxLabelledDrawing& d, float x0, float y0) {
    d.SetObstacles(false);
    d.SelectSolidBrush(Colour(kColourTimber), true);
    // Part 2 under part 1, as the connection drawing puts them.
    const std::array<CVxPoint, 5> part2 = Part2(x0, y0);
    d.SelectPen(kPenSolid, 1, Colour(kColourShadow), true);
    d.Polygon(part2.data(), 4);
    d.RestorePen();
    const std::array<CVxPoint, 4> part1{At(x0, y0, 0.0f, 0.0f), At(x0, y0, kLength1, 0.0f),
                                        At(x0, y0, kLength1, kWidth1), At(x0, y0, 0.0f, kWidth1)};
    d.SelectPen(kPenSolid, 1, Colour(kColourOutline), true);
    d.Polygon(part1.data(), 4);
    d.RestorePen();
    d.RestoreBrush();

    // The joint area: part 2's strip between part 1's edges.
    const float far = FarCrossing();
    const std::array<CVxPoint, 4> joint{At(x0, y0, kCrossing, 0.0f), At(x0, y0, far, 0.0f),
                                        At(x0, y0, far + kWidth1, kWidth1),
                                        At(x0, y0, kCrossing + kWidth1, kWidth1)};
    d.SelectPen(kPenSolid, 1, Colour(kColourShadow), true);
    d.SelectSolidBrush(Colour(kColourShadow), true);
    d.Polygon(joint.data(), 4);
    d.RestoreBrush();
    d.RestorePen();

    // The fastener in its middle.
    d.SetObstacles(true);
    const CVxPoint c = JointCentre(x0, y0);
    d.SelectPen(kPenSolid, 1, Colour(kColourFasteners), true);
    d.SelectSolidBrush(Colour(kColourFasteners), true);
    d.Ellipse(c.x - kFastenerRadius, c.y - kFastenerRadius, c.x + kFastenerRadius,
              c.y + kFastenerRadius);
    d.RestoreBrush();
    d.RestorePen();
}

void CTreForbTegneInfo::DrawMarks(CVxLabelledDrawing& drawing, float x0, float y0) {
    (void)drawing, (void)x0, (void)y0;
}

void CTreForbTegneInfo::Tag(CVxDrawing& drawing,
                            std::initializer_list<std::pair<int, int>> fields) {
    for (const auto& [field, sub] : fields) HighlightElement(drawing, field, sub, true);
}

void CTreForbTegneInfo::Untag(CVxDrawing& drawing) {
    HighlightElement(drawing, -1, -1, false);
}

// ---- CTreForbTegneInfoGeom ----

void CTreForbTegneInfoGeom::DrawMarks(CVxLabelledDrawing& d, float x0, float y0) {
    d.SelectPen(kPenSolid, 1, Colour(kColourDimensionLines), true);
    d.SetTextColor(Colour(kColourDimensionText), true);
    d.SetBkMode(TRANSPARENT, true);
    const std::string overhang = LoadString(1210), angle = LoadString(1162),
                      length = LoadString(1198);
    // Either overhang field explains both "U": the overhang of a part is measured from the edge
    // of the crossing part in the same way for both.
    const std::initializer_list<std::pair<int, int>> overhangs = {{kFieldOverhangPart1, -1},
                                                                  {kFieldOverhangPart2, -1}};
    // Part 1's overhang above part 1, part 2's along its edge 20 beside the strip, the angle
    // where part 2's edge meets part 1's upper edge, and the fastener seen from the side below
    // the joint with its length.
    const std::array<CVxPoint, 5> part2 = Part2(x0, y0);
    const float ox = -20.0f * kSin, oy = 20.0f * kCos;
    const CVxLine u1(x0, y0 + kWidth1 + 30.0f, x0 + kCrossing, y0 + kWidth1 + 30.0f);
    const CVxLine u2(part2[0].x + ox, part2[0].y + oy, x0 + kCrossing + ox, y0 + oy);
    const CVxPoint corner = At(x0, y0, kCrossing + kWidth1, kWidth1);
    const float fx = x0 + 260.0f, fy = y0 - 50.0f, fl = 80.0f;
    const CVxLine l(fx, fy - 22.0f, fx + fl, fy - 22.0f);

    // A dimension with its name over the middle while that is free, else the name beside it.
    auto dimension = [&](const CVxLine& line, const std::string& name) {
        d.DrawDimension(line.m_First.x, line.m_First.y, line.m_Second.x, line.m_Second.y, 0.0f,
                        name.c_str(), kDimensionFlags);
    };

    Tag(d, overhangs);
    dimension(u1, overhang);
    Untag(d);
    Tag(d, overhangs);
    dimension(u2, overhang);
    Untag(d);

    Tag(d, {{kFieldAnglePart2, -1}});
    ArcLine(d, corner, 60.0f, 0.0f, 45.0f);
    WriteHanging(d, corner.x + 66.0f, corner.y + 12.0f, angle);
    Untag(d);

    d.SelectPen(kPenSolid, 1, Colour(kColourFasteners), true);
    const std::array<CVxPoint, 4> shank{CVxPoint(fx, fy - 3.0f), CVxPoint(fx + fl, fy - 3.0f),
                                        CVxPoint(fx + fl, fy + 3.0f), CVxPoint(fx, fy + 3.0f)};
    d.Polygon(shank.data(), 4);
    d.RestorePen();
    d.SelectPen(kPenSolid, 3, Colour(kColourFasteners), true);
    d.MoveTo(fx, fy - 9.0f);
    d.LineTo(fx, fy + 9.0f);
    d.RestorePen();
    Tag(d, {{kFieldFastenerLength, -1}});
    dimension(l, length);
    Untag(d);

    d.RestoreBkMode();
    d.RestoreTextColor();
    d.RestorePen();
}

// ---- CTreForbTegneInfoKraft ----

void CTreForbTegneInfoKraft::DrawMarks(CVxLabelledDrawing& d, float x0, float y0) {
    d.SelectPen(kPenSolid, 1, Colour(kColourForces), true);
    d.SetTextColor(Colour(kColourForces), true);
    d.SetBkMode(TRANSPARENT, true);
    const std::string force = LoadString(1238), direction = LoadString(1242);
    const CVxPoint c = JointCentre(x0, y0);
    constexpr double kAlpha = -30.0 * std::numbers::pi / 180.0;
    constexpr float kArrow = 120.0f;
    const float tipX = c.x + kArrow * static_cast<float>(std::cos(kAlpha));
    const float tipY = c.y + kArrow * static_cast<float>(std::sin(kAlpha));

    // The force, its name at the tip while that is free, else beside it.
    Tag(d, {{kForceSetGrid, kGridColumnForce}});
    d.DrawLabelledArrow(c.x, c.y, tipX, tipY, force.c_str(), VXLABEL_TIP_BASELINE);
    Untag(d);

    // The direction, measured from part 1's axis, drawn dashed through the crossing.
    d.SelectPen(kPenDashed, 1, Colour(kColourForces), true);
    d.MoveTo(c.x, c.y);
    d.LineTo(c.x + 130.0f, c.y);
    d.RestorePen();
    Tag(d, {{kForceSetGrid, kGridColumnDirection}});
    ArcLine(d, c, 70.0f, 0.0f, -30.0f);
    WriteHanging(d, c.x + 78.0f, c.y - 16.0f, direction);
    Untag(d);

    d.RestoreBkMode();
    d.RestoreTextColor();
    d.RestorePen();
}

}  // namespace jointcalc
