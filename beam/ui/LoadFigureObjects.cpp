/*
 * Draws the loads of a case as symbols and turns mouse moves and resizes of them into edits. An
 * object keeps copies of its load's values, but asks the figure for its span, by its row index,
 * and for the scale and baseline when it draws. Geometry, Extent and ShapeOf work out places and
 * heights; the OnDraw methods draw from them and hand the numbers to DrawValue. OnMove and
 * OnResize do not set the copied values themselves: they write through the figure, whose data
 * notices bring the new values back.
 */
#include "beam/ui/LoadFigureObjects.h"

#include <algorithm>
#include <cmath>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/LoadFigure.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "platform/dc.h"
#include "statics/EnkLastKBInfo.h"

VX_IMPLEMENT_DYNAMIC(CLoadDrawObject, CVxDrawObject)
VX_IMPLEMENT_DYNAMIC(CPunktLastDrawObject, CLoadDrawObject)
VX_IMPLEMENT_DYNAMIC(CMomentLastDrawObject, CLoadDrawObject)
VX_IMPLEMENT_DYNAMIC(CTrapesLastDrawObject, CLoadDrawObject)
VX_IMPLEMENT_DYNAMIC(CJevnLastDrawObject, CTrapesLastDrawObject)
VX_IMPLEMENT_DYNAMIC(CLoadFigObj, CVxFigureObject)

namespace {

constexpr int kLoadFlags = VXDO_SELECTABLE | VXDO_MOVE_LEFT | VXDO_MOVE_RIGHT | VXDO_MOVES_LIVE;
constexpr int kEdgeHandles = (1 << 7) | (1 << 3);  // 0x88: the left and the right handle
constexpr int kPointColour = 11;
constexpr int kMomentColour = 12;
constexpr int kUniformColour = 13;
constexpr int kTrapezoidColour = 14;
constexpr int kLabelColourIndex = 22;
// This must not exceed the smallest row height in the figure's layout, which is 150 too, or a
// raised symbol would outgrow the height reserved for it.
constexpr float kMinSymbol = 150.0f;
// Beam positions closer than this count as equal (float sums of span lengths).
constexpr float kTolerance = 0.001f;

// The arrows of a distributed load from x over the length, heights stepping from first to last:
// the end arrows where their height is not 0, and `inner` - 1 arrows between them.
struct ArrowRow {
    ArrowRow(const CVxDrawing& drawing, float x, float length, float first, float last)
        : x(x), length(length), first(first), last(last) {
        // There is one step for each 250 mm: a load of 2000 gets 8 steps and so 7 arrows between
        // its ends. Up to 500 there are none and inner is 0. T divides by inner, so X, Height and
        // T may be called only when it is above 0.
        inner = length > 500.0f ? CTrapesLastDrawObject::InnerArrowSteps(drawing, length) : 0;
    }
    // Inner arrow i (1 to inner - 1): its x and height.
    float X(int i) const { return x + length * T(i); }
    float Height(int i) const { return first + (last - first) * T(i); }
    float T(int i) const { return static_cast<float>(i) / static_cast<float>(inner); }

    float x, length, first, last;
    int inner = 0;
};

}  // namespace

// ---- the base ----

CLoadDrawObject::CLoadDrawObject(int type, int colour, float position, float extent, float q1,
                                 float q2)
    : CVxDrawObject(kLoadFlags, 0),
      m_type(type),
      m_colour(colour),
      m_position(position),
      m_extent(extent),
      m_q1(q1),
      m_q2(q2) {}

CLoadFigure* CLoadDrawObject::GetLoadFigure() const {
    return DynamicDowncast<CLoadFigure>(GetFigure());
}

void CLoadDrawObject::Draw(CVxDrawing* drawing) {
    drawing->SelectPen(PS_SOLID, 0, BeamColour(m_colour), true);
    CVxDrawObject::Draw(drawing);
    drawing->RestorePen();
}

// The record is found by row through the binding and not stored, so the object's index has to
// match the row of its load.
CVxRecord* CLoadDrawObject::GetRecord() const {
    CLoadFigure* figure = GetLoadFigure();
    CVxSpreadInfo* info = figure != nullptr ? figure->GetSpreadInfo() : nullptr;
    return info != nullptr ? info->GetRecordAt(0, GetRowIndex()) : nullptr;
}

const CRuntimeClass* CLoadDrawObject::GetKind() const {
    return RUNTIME_CLASS(CLoadDrawObject);
}

int CLoadDrawObject::GetSpan() const {
    CLoadFigure* figure = GetLoadFigure();
    return figure != nullptr ? figure->GetLoadSpan(GetRowIndex()) : -1;
}

void CLoadDrawObject::DrawValue(CVxDrawing* drawing, float value, float x, float y) {
    const std::string text = CountrySettings().FormatFloat(value, nullptr, false, 1);
    CLoadFigure* figure = GetLoadFigure();
    CVxLabelPlacer* labels = figure != nullptr ? figure->GetLabelPlacer() : nullptr;
    // The point is the bottom centre of the text, and minus half the text's length centres it
    // there. When the placer finds no room, the value is not drawn at all.
    if (labels != nullptr && !labels->PlaceNear(text, x, y, -labels->TextLength(text) / 2.0))
        return;
    drawing->SetTextColor(BeamColour(kLabelColourIndex), true);
    if (labels == nullptr || labels->Last().atPreferred) {
        drawing->SetTextAlign(TA_BOTTOM | TA_CENTER, true);
        drawing->SetBkMode(TRANSPARENT, true);
        drawing->TextOut(x, y, text);
        drawing->RestoreBkMode();
        drawing->RestoreTextAlign();
    } else {
        CVxLabelPlacer::Write(*drawing, labels->Last());
    }
    drawing->RestoreTextColor();
}

void CLoadDrawObject::OnMove(const CVxSize& delta) {
    CLoadFigure* figure = GetLoadFigure();
    const int row = GetRowIndex();
    int span = figure != nullptr ? figure->GetLoadSpan(row) : -1;
    if (span < 0) return;
    CVxRedrawLock lock(GetView());
    const float start = figure->GetSpanStart(span);
    // Snapping works on beam positions, so the position is made a beam x, snapped and made local
    // again. With spans of 4000 and 5000, a load at 3800 in the first moved by 500 reaches 4300,
    // which becomes 300 in the second. A position of -200 in the second becomes 3800 in the first.
    float p = BeamSnapX(GetView(), start + m_position + delta.cx) - start;
    const float length = figure->GetSpanLength(span);
    if (p > length && span + 1 < figure->GetSpanCount()) {
        p -= length;
        ++span;
    } else if (p < 0 && span > 0) {
        --span;
        p += figure->GetSpanLength(span);
    }
    // One border per step: a longer step ends inside the span reached.
    p = std::clamp(p, 0.0f, figure->GetSpanLength(span));
    if (span != figure->GetLoadSpan(row)) figure->SetLoadSpan(row, span);
    figure->SetLoadPosition(row, p);
}

// ---- point and moment ----

CPunktLastDrawObject::CPunktLastDrawObject(float position, float intensity)
    : CLoadDrawObject(1, kPointColour, position, 0.0f, intensity, 0.0f) {}

bool CPunktLastDrawObject::Geometry(float& x, float& base, float& top) const {
    const int span = GetSpan();
    if (m_q1 == 0 || span < 0) return false;
    CLoadFigure* figure = GetLoadFigure();
    x = figure->GetSpanStart(span) + m_position;
    base = figure->GetPointBaseline();
    // An intensity of 2 at scale 50 would be 100 high and is raised to 150. At scale 0 the length
    // stays 0.
    float length = std::fabs(m_q1) * figure->GetScale();
    if (length > 0) length = std::max(length, kMinSymbol);
    top = base + length;
    return true;
}

void CPunktLastDrawObject::OnDraw(CVxDrawing* drawing) {
    float x = 0, base = 0, top = 0;
    if (!Geometry(x, base, top)) return;
    // A positive load points down to the base, a negative one up from it. The value stands at the
    // upper end in both cases.
    if (m_q1 > 0)
        drawing->DrawArrow(x, top, x, base, 0);
    else
        drawing->DrawArrow(x, base, x, top, 0);
    DrawValue(drawing, m_q1, x, top);
}

CMomentLastDrawObject::CMomentLastDrawObject(float position, float moment)
    : CLoadDrawObject(2, kMomentColour, position, 0.0f, moment, 0.0f) {}

void CMomentLastDrawObject::Draw(CVxDrawing* drawing) {
    CLoadDrawObject::Draw(drawing);
    // Only the right half of the arc's circle is drawn, so the left edge of the object's rectangle
    // is moved to its middle. This works on the finished rectangle and has to follow the drawing.
    m_DeviceRect.left = (m_DeviceRect.left + m_DeviceRect.right) / 2;
}

bool CMomentLastDrawObject::Geometry(float& x, float& base, float& h, float& f) const {
    const int span = GetSpan();
    if (m_q1 == 0 || span < 0) return false;
    CLoadFigure* figure = GetLoadFigure();
    x = figure->GetSpanStart(span) + m_position;
    base = figure->GetMomentBaseline();
    const float k = std::fabs(m_q1) * figure->GetScale();
    // Only the height is raised to the minimum: an intensity of 2 at scale 50 gives h 150 but f
    // 50, so a small moment becomes a narrow arc.
    h = k > 0 ? std::max(k, kMinSymbol) : k;
    f = k / 2;
    return true;
}

void CMomentLastDrawObject::HeadBox(const CVxLabelPlacer& labels, const CVxDrawing& drawing,
                                    double box[4]) const {
    float x = 0, base = 0, h = 0, f = 0;
    box[0] = box[2] = 0;
    box[1] = box[3] = 0;
    if (!Geometry(x, base, h, f)) return;
    // The head is taken as a triangle: the tip, and two corners one arrow size back towards the
    // tail and half a size to either side. For a positive moment with base 0, h 1000, f 500 and
    // size 100, the tip is at y 1000 and the tail 500 to the right at 875. The upper corner then
    // lies at about 1024, and OnDraw puts the value there instead of at 1000.
    const double tipY = m_q1 > 0 ? base + h : base;
    const double tailX = x + f, tailY = m_q1 > 0 ? base + 0.875 * h : base + 0.125 * h;
    const double size = drawing.GetArrowSize() * labels.WorldPerTenthMm();
    const double dx = tailX - x, dy = tailY - tipY, length = std::hypot(dx, dy);
    box[0] = box[2] = x;
    box[1] = box[3] = tipY;
    // At scale 0 the tip and the tail coincide. The box then stays a point at the tip, and the
    // division below is not reached.
    if (!(length > 0.0)) return;
    const double ux = dx / length, uy = dy / length;
    const double bx = x + ux * size, by = tipY + uy * size, half = size / 2.0;
    for (const double side : {-half, half}) {
        box[0] = std::min(box[0], bx - uy * side);
        box[2] = std::max(box[2], bx - uy * side);
        box[1] = std::min(box[1], by + ux * side);
        box[3] = std::max(box[3], by + ux * side);
    }
}

void CMomentLastDrawObject::OnDraw(CVxDrawing* drawing) {
    float x = 0, base = 0, h = 0, f = 0;
    if (!Geometry(x, base, h, f)) return;
    const float top = base + h;
    drawing->Arc(x - f, top, x + f, base, x, base, x, top);
    if (m_q1 > 0)
        drawing->DrawArrow(x + f, base + 0.875f * h, x, top, VXARROW_NO_SHAFT);
    else
        drawing->DrawArrow(x + f, base + 0.125f * h, x, base, VXARROW_NO_SHAFT);
    // The value stands on the top; a positive moment's head reaches up beside the top, and the
    // value stands on the head instead.
    float y = top;
    CLoadFigure* figure = GetLoadFigure();
    if (m_q1 > 0 && figure != nullptr && figure->GetLabelPlacer() != nullptr) {
        double head[4];
        HeadBox(*figure->GetLabelPlacer(), *drawing, head);
        y = static_cast<float>(std::max<double>(top, head[3]));
    }
    DrawValue(drawing, m_q1, x, y);
}

// ---- distributed loads ----

CTrapesLastDrawObject::CTrapesLastDrawObject(float position, float extent, float q1, float q2)
    : CTrapesLastDrawObject(3, kTrapezoidColour, position, extent, q1, q2) {}

CTrapesLastDrawObject::CTrapesLastDrawObject(int type, int colour, float position, float extent,
                                             float q1, float q2)
    : CLoadDrawObject(type, colour, position, extent, q1, q2) {
    // These loads have edges to drag. The uniform load gets the handles too, since its constructor
    // comes through this one.
    m_nFlags |= kEdgeHandles;
}

float CTrapesLastDrawObject::GetBaseline() const {
    CLoadFigure* figure = GetLoadFigure();
    return figure != nullptr ? figure->GetTrapezoidBaseline() : 0.0f;
}

int CTrapesLastDrawObject::InnerArrowSteps(const CVxDrawing& drawing, float length) {
    const int steps = static_cast<int>(std::floor(length * 0.004f));
    // Arrows closer than two device units would only blacken the load, and over a long enough
    // span they would be millions: then as many as stand two units apart, evenly.
    constexpr float kProbe = 1.0e6f;  // mm; the scale read over a kilometre stays exact enough
    const double perMm =
        std::abs(static_cast<double>(drawing.ToDeviceX(kProbe)) - drawing.ToDeviceX(0.0f)) / kProbe;
    if (!(perMm > 0.0)) return steps;  // a drawing of no device scale keeps them all
    // A load of 10000 mm has 40 steps. When it covers only 50 device units, 25 steps stand two
    // units apart and 25 is the answer. The least answer here, 1, means no inner arrow, as
    // DrawArrows wants at least 2 steps.
    const double fit = std::floor(static_cast<double>(length) * perMm / 2.0);
    return fit < steps ? static_cast<int>(std::max(fit, 1.0)) : steps;
}

void CTrapesLastDrawObject::DrawArrows(CVxDrawing* drawing, float x, float base, float length,
                                       float first, float last) {
    // An end of height 0 gets no arrow. DrawShape relies on this when it splits a load at its
    // zero, where neither part should draw one.
    if (first != 0) drawing->DrawArrow(x, base + first, x, base, 0);
    if (last != 0) drawing->DrawArrow(x + length, base + last, x + length, base, 0);
    const ArrowRow row(*drawing, x, length, first, last);
    if (row.inner < 2) return;
    // Arrows beyond the surface drawn on (and a step more) are left out: a load far longer than
    // the view costs only the arrows that show.
    RECT surface{};
    CDC* dc = drawing->GetDC();
    const bool bounded = dc != nullptr && dc->GetClipBox(&surface) != 0;
    // X(1) divides by the number of steps, so the return above has to come first. With steps of 40
    // device units the margin is 56.
    const int margin = 16 + std::abs(drawing->ToDeviceX(row.X(1)) - drawing->ToDeviceX(x));
    for (int i = 1; i < row.inner; ++i) {
        const float xi = row.X(i);
        if (bounded) {
            const int device = drawing->ToDeviceX(xi);
            if (device < surface.left - margin || device > surface.right + margin) continue;
        }
        drawing->DrawArrow(xi, base + row.Height(i), xi, base, 0);
    }
}

bool CTrapesLastDrawObject::ShapeOf(float start, float end, bool middle, Shape& shape) const {
    CLoadFigure* figure = GetLoadFigure();
    const float q1 = m_q1, q2 = middle ? m_q1 : m_q2;
    if (figure == nullptr || (q1 == 0 && q2 == 0)) return false;
    const float s = figure->GetScale();
    const float length = end - start;
    float base = GetBaseline();
    float b = q1 * s, w = q2 * s;
    const bool crossing = q1 != 0 && q2 != 0 && (q1 < 0) != (q2 < 0);
    float f = 0;
    if (crossing) {
        // The distance from the start to the point where the load is zero: 10 and -5 over a length
        // of 3000 give 10 / 15 * 3000 = 2000.
        f = std::fabs(q1 / (q2 - q1)) * length;
        const float d = std::fabs(b - w);
        // Both ends are stretched by the same factor, so the zero stays where it was computed:
        // heights of 60 and -40 span 100 and become 90 and -60, and the base is then raised by 60.
        const float g = std::max(d, kMinSymbol);
        b *= g / d;
        w *= g / d;
        base -= std::min(b, w);  // the negative end stays inside the row
    } else {
        // Each end is raised on its own and keeps its sign: 100 becomes 150 and -20 becomes -150.
        // A 0 stays 0, so a triangular load keeps its point.
        const auto atLeast = [](float v) {
            if (v > 0 && v < kMinSymbol) return kMinSymbol;
            if (v < 0 && v > -kMinSymbol) return -kMinSymbol;
            return v;
        };
        b = atLeast(b);
        w = atLeast(w);
        if (b < 0 && w < 0) base -= std::min(b, w);
    }
    shape = Shape{start, end, base, b, w, f, crossing};
    return true;
}

void CTrapesLastDrawObject::DrawShape(CVxDrawing* drawing, float start, float end, bool middle) {
    Shape p;
    if (!ShapeOf(start, end, middle, p)) return;
    const float length = end - start;
    drawing->MoveTo(start, p.base);
    drawing->LineTo(end, p.base);
    drawing->MoveTo(start, p.base + p.b);
    drawing->LineTo(end, p.base + p.w);
    if (p.changesSign) {
        // With the zero 2000 into a load of 3000, the first call covers 2000 with heights falling
        // to 0 and the second the last 1000 from 0 on. The arrows thus meet the base from above on
        // one side and from below on the other.
        DrawArrows(drawing, start, p.base, p.crossing, p.b, 0);
        DrawArrows(drawing, start + p.crossing, p.base, length - p.crossing, 0, p.w);
    } else {
        DrawArrows(drawing, start, p.base, length, p.b, p.w);
    }
    if (middle) {
        DrawValue(drawing, m_q1, (start + end) / 2, p.base + p.b);
    } else {
        DrawValue(drawing, m_q1, start, p.base + p.b);
        DrawValue(drawing, m_q2, end, p.base + p.w);
    }
}

bool CTrapesLastDrawObject::Extent(float& start, float& end) const {
    const int span = GetSpan();
    if (span < 0) return false;
    start = GetLoadFigure()->GetSpanStart(span) + m_position;
    // The end is not held to the span: a trapezoidal load may run on over the spans that follow.
    // OnMove and OnResize check it against the end of the beam instead.
    end = start + m_extent;
    return true;
}

void CTrapesLastDrawObject::OnDraw(CVxDrawing* drawing) {
    float start = 0, end = 0;
    if (Extent(start, end)) DrawShape(drawing, start, end, false);
}

void CTrapesLastDrawObject::OnMove(const CVxSize& delta) {
    CLoadFigure* figure = GetLoadFigure();
    const int row = GetRowIndex();
    int span = figure != nullptr ? figure->GetLoadSpan(row) : -1;
    if (span < 0) return;
    CVxRedrawLock lock(GetView());
    const float spanStart = figure->GetSpanStart(span);
    // A move past either end of the beam is dropped, not shortened: on a beam of 9000 a load of
    // 3000 can start at 6000 at most.
    const float startX = BeamSnapX(GetView(), spanStart + m_position + delta.cx);
    // The whole load stays on the beam.
    if (startX < -kTolerance || startX + m_extent > figure->GetBeamLength() + kTolerance) return;
    float p = startX - spanStart;
    const float length = figure->GetSpanLength(span);
    if (p > length && span + 1 < figure->GetSpanCount()) {
        p -= length;
        ++span;
    } else if (p < 0 && span > 0) {
        --span;
        p += figure->GetSpanLength(span);
    }
    // The tolerance lets a start such as -0.0005 through, which is written as 0.
    p = std::max(p, 0.0f);
    if (span != figure->GetLoadSpan(row)) figure->SetLoadSpan(row, span);
    figure->SetLoadPosition(row, p);
}

void CTrapesLastDrawObject::OnResize(const CVxSize& first, const CVxSize& second) {
    CLoadFigure* figure = GetLoadFigure();
    const int row = GetRowIndex();
    const int span = figure != nullptr ? figure->GetLoadSpan(row) : -1;
    if (span < 0) return;
    CVxRedrawLock lock(GetView());
    const float spanStart = figure->GetSpanStart(span);
    const float oldStart = spanStart + m_position;
    // Both edges are taken before the first write, because SetLoadPosition changes m_position
    // through the figure's data notice. Dragging the left edge of a load from 1000 to 4000 by 500
    // gives a start of 1500 and an extent of 2500, so the right edge stays.
    const float oldEnd = oldStart + m_extent;
    float extent = -1;
    if (first.cx != 0) {
        const float newStart = BeamSnapX(GetView(), oldStart + first.cx);
        float local = 0;
        const int newSpan = figure->FindSpan(newStart, local);
        if (newSpan < 0 || !(newStart < oldEnd)) return;
        if (newSpan != span) figure->SetLoadSpan(row, newSpan);
        figure->SetLoadPosition(row, local);
        extent = std::max(oldEnd - newStart, 0.0f);
    } else if (second.cx != 0) {
        const float newEnd = BeamSnapX(GetView(), oldEnd + second.cx);
        if (!(newEnd > oldStart)) return;
        extent = std::max(std::min(newEnd, figure->GetBeamLength()) - oldStart, 0.0f);
    }
    if (extent < 0) return;
    figure->SetLoadExtent(row, extent);
    if (figure->showExtent) figure->showExtent(extent);
}

// Position and extent stay 0 here: GetExtent and Extent take the whole span from the figure, so
// the load follows a change of the span's length.
CJevnLastDrawObject::CJevnLastDrawObject(float intensity)
    : CTrapesLastDrawObject(0, kUniformColour, 0.0f, 0.0f, intensity, intensity) {}

float CJevnLastDrawObject::GetBaseline() const {
    CLoadFigure* figure = GetLoadFigure();
    return figure != nullptr ? figure->GetUniformBaseline() : 0.0f;
}

float CJevnLastDrawObject::GetExtent() const {
    CLoadFigure* figure = GetLoadFigure();
    const int span = figure != nullptr ? figure->GetLoadSpan(GetRowIndex()) : -1;
    return span >= 0 ? figure->GetSpanLength(span) : 0.0f;
}

bool CJevnLastDrawObject::Extent(float& start, float& end) const {
    const int span = GetSpan();
    if (span < 0) return false;
    CLoadFigure* figure = GetLoadFigure();
    start = figure->GetSpanStart(span);
    end = start + figure->GetSpanLength(span);
    return true;
}

void CJevnLastDrawObject::OnDraw(CVxDrawing* drawing) {
    float start = 0, end = 0;
    if (Extent(start, end)) DrawShape(drawing, start, end, true);
}

void CJevnLastDrawObject::BeginResize() {
    CLoadFigure* figure = GetLoadFigure();
    // Remembers where the drag began. OnResize moves this on to each span it fills, so that
    // resting in one span does not fill it again.
    m_resizeSpan = figure != nullptr ? figure->GetLoadSpan(GetRowIndex()) : -1;
}

void CJevnLastDrawObject::OnMove(const CVxSize&) {
    CLoadFigure* figure = GetLoadFigure();
    CVxFigureView* view = GetView();
    const int row = GetRowIndex();
    if (figure == nullptr || view == nullptr) return;
    float local = 0;
    // The size of the move is not used: the span under the mouse decides, so the load jumps a span
    // at a time. Outside the beam it stays where it is.
    const int span = figure->FindSpan(figure->DeviceToWorld(view->GetLastMousePoint()).x, local);
    if (span >= 0 && span != figure->GetLoadSpan(row)) {
        CVxRedrawLock lock(view);
        figure->SetLoadSpan(row, span);
    }
}

void CJevnLastDrawObject::OnResize(const CVxSize& first, const CVxSize& second) {
    // Only a stretch: the left edge goes left or stays, the right edge goes right or stays.
    if (first.cx > 0 || second.cx < 0) return;
    CLoadFigure* figure = GetLoadFigure();
    CVxFigureView* view = GetView();
    const int row = GetRowIndex();
    const int own = figure != nullptr ? figure->GetLoadSpan(row) : -1;
    if (view == nullptr || own < 0) return;
    const float x = figure->DeviceToWorld(view->GetLastMousePoint()).x;
    float local = 0;
    const int span = figure->FindSpan(x, local);
    if (span < 0 || span == m_resizeSpan || span == own) return;
    // The mouse has to pass the middle of the other span, seen from the load: for a span from 4000
    // to 9000 to its right, 6600 makes a copy and 6400 does not.
    const float middle = (figure->GetSpanStart(span) + figure->GetSpanEnd(span)) / 2;
    const bool copy =
        span < own ? own > 0 && x < middle : own + 1 < figure->GetSpanCount() && x > middle;
    if (!copy) return;
    CVxRedrawLock lock(view);
    // A refused add can end in RebuildObjects, which deletes this object as well, so members may
    // be touched only after a true answer.
    if (figure->AddLoadInSpan(span, 0, 0.0f, 0.0f, m_q1, 0.0f)) m_resizeSpan = span;
}

std::unique_ptr<CLoadDrawObject> CreateLoadDrawObject(int type, float position, float extent,
                                                      float q1, float q2) {
    // A uniform load takes only q1, since its place comes from its span. Other types than these
    // four give null, which the caller has to test for.
    switch (type) {
        case 0:
            return std::make_unique<CJevnLastDrawObject>(q1);
        case 1:
            return std::make_unique<CPunktLastDrawObject>(position, q1);
        case 2:
            return std::make_unique<CMomentLastDrawObject>(position, q1);
        case 3:
            return std::make_unique<CTrapesLastDrawObject>(position, extent, q1, q2);
        default:
            return nullptr;
    }
}

// ---- the figure object ----

float CLoadFigObj::GetIntensity(int type, bool second) const {
    // The first load of the type in row order decides. An answer of 0 can mean no such load or one
    // of intensity 0; AddLoad treats both alike and looks further.
    for (int i = 0; i < GetDrawObjectCount(); ++i) {
        const CLoadDrawObject* load = GetLoad(i);
        if (load != nullptr && load->GetType() == type)
            return second ? load->GetIntensity2() : load->GetIntensity1();
    }
    return 0.0f;
}

CLoadDrawObject* CLoadFigObj::GetLoad(int row) const {
    return DynamicDowncast<CLoadDrawObject>(GetDrawObjectAt(row));
}
