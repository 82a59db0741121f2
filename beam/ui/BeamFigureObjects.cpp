/*
 * Draws the supports and spans of a beam in world millimetres and holds their positions while they
 * are edited. A CSupportFigObj gets its symbol from CreateSupportDrawObject by type; a CBeamFigObj
 * holds a bar and itself draws the span's number, section and dimension line. Symbols and bars
 * store no record: they ask the figure for their index and fetch that row from the node or member
 * binding. Moves and resizes here change the drawn objects only, not the data. Texts go to fixed
 * places unless SetLabelsPlaced and the Place methods ran first; then the stored placements decide
 * where, or whether, each text appears.
 */
#include "beam/ui/BeamFigureObjects.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BeamFigure.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplVKBInfo.h"
#include "statics/StavKBInfo.h"

// The second name must be the class's direct base, because DynamicDowncast and RUNTIME_CLASS below
// depend on this chain; the three column symbols therefore go through CColumnSupportDrawObject.
VX_IMPLEMENT_DYNAMIC(CSupportDrawObject, CVxDrawObject)
VX_IMPLEMENT_DYNAMIC(CNoSupportDrawObject, CSupportDrawObject)
VX_IMPLEMENT_DYNAMIC(CSimpleSupportDrawObject, CSupportDrawObject)
VX_IMPLEMENT_DYNAMIC(CFixedSupportDrawObject, CSupportDrawObject)
VX_IMPLEMENT_DYNAMIC(CColumnSupportDrawObject, CSupportDrawObject)
VX_IMPLEMENT_DYNAMIC(CColumnUSupportDrawObject, CColumnSupportDrawObject)
VX_IMPLEMENT_DYNAMIC(CColumnOSupportDrawObject, CColumnSupportDrawObject)
VX_IMPLEMENT_DYNAMIC(CColumnOUSupportDrawObject, CColumnSupportDrawObject)
VX_IMPLEMENT_DYNAMIC(CBeamDrawObject, CRectDrawObject)
VX_IMPLEMENT_DYNAMIC(CSupportFigObj, CVxFigureObject)
VX_IMPLEMENT_DYNAMIC(CBeamFigObj, CVxFigureObject)

namespace {

// Colour-table entries of the beam drawing.
constexpr int kDimensionLineColour = 2;
constexpr int kDimensionTextColour = 3;
constexpr int kCantileverColour = 8;
constexpr int kBarColour = 9;
constexpr int kSupportColour = 10;
constexpr int kLabelColourIndex = 22;

constexpr int kSupportFlags = VXDO_SELECTABLE | VXDO_MOVE_LEFT | VXDO_MOVE_RIGHT;  // 0x1300
constexpr int kBarFlags = VXDO_SELECTABLE | (1 << 3);                              // 0x1008
// Flags for DrawDimension; the span's Draw takes VXDIM_TEXT out of them when the value may not
// stand at its usual place.
constexpr int kDimensionFlags = 35;
constexpr float kBarBottom = -150.0f;
constexpr float kSectionY = -350.0f;
// Used only while no labels have been placed; afterwards the y given to SetLabelsPlaced counts. It
// lies clear of the columns, which reach down to -150 - 400 = -550, and of the section symbols,
// which end at -350 - 250 = -600.
constexpr float kDimensionY = -1050.0f;

}  // namespace

// ---- support symbols ----

CSupportDrawObject::CSupportDrawObject(float x, float y, float width, float height, int fillColour)
    : CVxDrawObject(kSupportFlags, 0),
      m_x(x),
      m_y(y),
      m_w(width),
      m_h(height),
      m_fillColour(fillColour) {}

// The brush is selected around the base class's drawing, so a symbol's OnDraw gives only the shape
// and the constructor's colour index decides the fill.
void CSupportDrawObject::Draw(CVxDrawing* drawing) {
    drawing->SelectSolidBrush(BeamColour(m_fillColour), true);
    CVxDrawObject::Draw(drawing);
    drawing->RestoreBrush();
}

// Moves the symbol alone. The owning support keeps its own copy of the point, so moves go through
// CSupportFigObj::MoveByWorld, which changes both.
void CSupportDrawObject::OffsetWorld(const CVxSize& size) {
    m_x += size.cx;
    m_y += size.cy;
}

// Null while the symbol does not belong to a support object; the callers here test for that.
CSupportFigObj* CSupportDrawObject::Support() const {
    return DynamicDowncast<CSupportFigObj>(GetFigureObject());
}

// The support's index in the figure is its row in the node binding. It is looked up at each call,
// so it stays right after rows were inserted or removed. Null without a figure or binding, or when
// the figure does not know the support.
CVxRecord* CSupportDrawObject::GetRecord() const {
    CSupportFigObj* support = Support();
    CBeamFigure* figure = support != nullptr ? support->GetBeamFigure() : nullptr;
    CVxSpreadInfo* nodes = figure != nullptr ? figure->GetSpreadInfo() : nullptr;
    if (nodes == nullptr) return nullptr;
    const int index = figure->IndexOfSupport(support);
    return index >= 0 ? nodes->GetRecordAt(0, index) : nullptr;
}

// Names the common base for every symbol defined here, so a support's kind does not change with
// its type.
const CRuntimeClass* CSupportDrawObject::GetKind() const {
    return RUNTIME_CLASS(CSupportDrawObject);
}

// Only the width takes the scale s, here and in the other symbols; heights stay in plain world
// units. With s = 2 this one is 400 wide and still 200 high.
CNoSupportDrawObject::CNoSupportDrawObject(float x, float y, float s)
    : CSupportDrawObject(x, y, 200.0f * s, 200.0f, kCantileverColour) {}

void CNoSupportDrawObject::OnDraw(CVxDrawing* drawing) {
    const float l = m_x - m_w / 2, r = m_x + m_w / 2;
    const CVxPoint points[] = {{l, m_y}, {r, m_y}, {r, m_y - m_h}, {l, m_y - m_h}};
    drawing->SelectPen(PS_NULL, 0, RGB(255, 255, 255), true);
    drawing->Polyline(points, 4);
    drawing->RestorePen();
}

CSimpleSupportDrawObject::CSimpleSupportDrawObject(float x, float y, float s)
    : CSupportDrawObject(x, y, 200.0f * s, 200.0f, kSupportColour) {}

// The tip touches the bar's underside at the support point. For x = 5000, y = -150 and s = 1 the
// corners are (5000, -150), (5100, -350) and (4900, -350).
void CSimpleSupportDrawObject::OnDraw(CVxDrawing* drawing) {
    const CVxPoint points[] = {{m_x, m_y}, {m_x + m_w / 2, m_y - m_h}, {m_x - m_w / 2, m_y - m_h}};
    drawing->Polygon(points, 3);
}

CFixedSupportDrawObject::CFixedSupportDrawObject(float x, float y, float s)
    : CSupportDrawObject(x, y, 100.0f * s, 150.0f, kSupportColour) {}

void CFixedSupportDrawObject::OnDraw(CVxDrawing* drawing) {
    // The hatch stands on the side away from the beam: left of the first support, right of any
    // other.
    CSupportFigObj* support = Support();
    CBeamFigure* figure = support != nullptr ? support->GetBeamFigure() : nullptr;
    // A symbol without a figure, or whose support is not found (index -1), is drawn like the first
    // support.
    const bool first = figure == nullptr || figure->IndexOfSupport(support) <= 0;
    const float e = first ? m_x - m_w : m_x + m_w;
    const float bottom = m_y - m_h;
    // With y = -150 and a height of 150 the line runs from -300 to 150, so it stands out by 150
    // both below and above the bar.
    const float top = bottom + 150.0f + 2 * m_h;
    drawing->MoveTo(m_x, bottom);
    drawing->LineTo(m_x, top);
    // Six steps of 75 over the 450 high line. The five strokes meet the line at 112.5, 37.5,
    // -37.5, -112.5 and -187.5 and each falls by 75 outwards; the last ends at -262.5, still above
    // the line's lower end at -300.
    const float d = (150.0f + 2 * m_h) / 6;
    for (int k = 1; k <= 5; ++k) {
        const float yk = top - d / 2 - static_cast<float>(k - 1) * d;
        drawing->MoveTo(e, yk - d);
        drawing->LineTo(m_x, yk);
    }
}

CColumnSupportDrawObject::CColumnSupportDrawObject(float x, float y, float s)
    : CSupportDrawObject(x, y, 150.0f * s, 400.0f, kSupportColour) {}

bool CColumnSupportDrawObject::HasLeftSpan() const {
    CSupportFigObj* support = Support();
    return support != nullptr && support->GetLeftSpan() != nullptr;
}

bool CColumnSupportDrawObject::HasRightSpan() const {
    CSupportFigObj* support = Support();
    return support != nullptr && support->GetRightSpan() != nullptr;
}

// At an end support that also has a column above, the half facing away from the beam has no bar
// between the two columns. It is raised by 75 to the bar's mid-height, where DrawAbove's half
// meets it. With y = -150 at the last support, the right half starts at -75 and the left half at
// the bar's underside.
void CColumnSupportDrawObject::DrawBelow(CVxDrawing* drawing, bool twoSided) {
    float a = 0, b = 0;
    if (twoSided) {
        if (HasLeftSpan())
            a = 75.0f;
        else if (HasRightSpan())
            b = 75.0f;
    }
    const float x = m_x, y = m_y, w = m_w, h = m_h;
    const CVxPoint points[] = {{x, y},
                               {x, y + a},
                               {x + w / 2, y + a},
                               {x + w / 2, y - h},
                               {x - w / 2, y - h},
                               {x - w / 2, y + b},
                               {x, y + b}};
    drawing->Polygon(points, 7);
}

// The column stands on the bar's top, 150 above y, on each side that has a span. A side without
// one takes the other side's height, or half of it when a column below fills the rest. With y =
// -150 at a two-sided last support, c is 150 and d is 75, so the left half starts at 0 and the
// right half at -75.
void CColumnSupportDrawObject::DrawAbove(CVxDrawing* drawing, bool twoSided) {
    const bool left = HasLeftSpan(), right = HasRightSpan();
    float c = left ? 150.0f : 0.0f;
    float d = right ? 150.0f : 0.0f;
    if (!left) c = twoSided ? d / 2 : d;
    if (!right) d = twoSided ? c / 2 : c;
    const float x = m_x, y = m_y, w = m_w;
    // Measured from the higher foot, so a column beside any span rises a full 400 above the bar,
    // to y 400.
    const float top = y + m_h + std::max(c, d);
    const CVxPoint points[] = {{x, y + d},       {x + w / 2, y + d}, {x + w / 2, top},
                               {x - w / 2, top}, {x - w / 2, y + c}, {x, y + c}};
    drawing->Polygon(points, 6);
}

void CColumnUSupportDrawObject::OnDraw(CVxDrawing* drawing) {
    DrawBelow(drawing, false);
}

void CColumnOSupportDrawObject::OnDraw(CVxDrawing* drawing) {
    DrawAbove(drawing, false);
}

void CColumnOUSupportDrawObject::OnDraw(CVxDrawing* drawing) {
    DrawBelow(drawing, true);
    DrawAbove(drawing, true);
}

// The caller owns the returned symbol and must allow for null, as CreateSymbol does.
std::unique_ptr<CSupportDrawObject> CreateSupportDrawObject(int type, float x, float y, float s) {
    switch (type) {
        case kSupportCantilever:
            return std::make_unique<CNoSupportDrawObject>(x, y, s);
        case kSupportFree:
            return std::make_unique<CSimpleSupportDrawObject>(x, y, s);
        case kSupportColumnBelow:
            return std::make_unique<CColumnUSupportDrawObject>(x, y, s);
        case kSupportColumnAbove:
            return std::make_unique<CColumnOSupportDrawObject>(x, y, s);
        case kSupportColumnBoth:
            return std::make_unique<CColumnOUSupportDrawObject>(x, y, s);
        case kSupportFixed:
            return std::make_unique<CFixedSupportDrawObject>(x, y, s);
        default:
            return nullptr;  // a spring has no symbol
    }
}

// ---- the span bar ----

CBeamDrawObject::CBeamDrawObject(float x0, float x1)
    : CRectDrawObject(CVxRect(x0, 0.0f, x1, kBarBottom), 0) {
    SetFlags(kBarFlags);
}

// Works like the support's lookup, but with the span's index as the row in the member binding.
CVxRecord* CBeamDrawObject::GetRecord() const {
    auto* span = DynamicDowncast<CBeamFigObj>(GetFigureObject());
    auto* figure = span != nullptr ? DynamicDowncast<CBeamFigure>(span->GetFigure()) : nullptr;
    CStavKBInfo* members = figure != nullptr ? figure->GetMemberInfo() : nullptr;
    if (members == nullptr) return nullptr;
    const int index = figure->IndexOfSpan(span);
    return index >= 0 ? members->GetRecordAt(0, index) : nullptr;
}

const CRuntimeClass* CBeamDrawObject::GetKind() const {
    return RUNTIME_CLASS(CBeamDrawObject);
}

// ---- figure objects ----

CSupportFigObj::CSupportFigObj(CBeamFigure* figure, float x, float y, int type)
    : m_pOwner(figure), m_type(type), m_x(x), m_y(y) {
    SetFigure(figure);
    CreateSymbol();
}

// A type without a symbol leaves the support with no draw object; its point and type are still
// kept, so a later SetType can draw it at the right place.
void CSupportFigObj::CreateSymbol() {
    const float s = m_pOwner != nullptr ? m_pOwner->GetSymbolScale() : 1.0f;
    if (auto symbol = CreateSupportDrawObject(m_type, m_x, m_y, s))
        AddDrawObject(std::move(symbol));
}

// Changes the picture only and writes nothing to the node's record. The old symbol must go before
// the new one is made, or both would be drawn. The new symbol is built at m_x, m_y, which is why
// every move has to keep these up to date.
void CSupportFigObj::SetType(int type) {
    if (type == m_type) return;
    m_type = type;
    DeleteDrawObjects();
    CreateSymbol();
    if (CVxFigureView* view = GetView()) view->InvalidateRect(nullptr, false);
}

void CSupportFigObj::Draw(CVxDrawing* drawing) {
    // Both settings hold for this support only and are restored in reverse order, so the objects
    // drawn next find the drawing as it was.
    drawing->SetMapMode(MM_TEXT, true);
    drawing->SetViewportOrg(0, 0, true);
    CVxFigureObject::Draw(drawing);
    drawing->RestoreViewportOrg();
    drawing->RestoreMapMode();
}

void CSupportFigObj::MoveByWorld(const CVxSize& size) {
    m_x += size.cx;
    m_y += size.cy;
    for (int i = 0; i < GetDrawObjectCount(); ++i) GetDrawObjectAt(i)->OffsetWorld(size);
}

void CSupportFigObj::MoveAlongBeam(float x) {
    // Through 0: the point and its symbol reach x exactly, where one move by the difference
    // would round it far from 0.
    MoveByWorld(CVxSize(-m_x, 0));
    // The support's m_x is exactly 0 here, so adding x gives x without rounding. The symbol gets
    // the same result because it was created at the support's point and is shifted by the same
    // amounts.
    MoveByWorld(CVxSize(x, 0));
}

CBeamFigObj::CBeamFigObj(float x, float length, int sectionCode)
    : m_sectionCode(sectionCode), m_length(length) {
    // The bar must stay draw object 0, since GetBar fetches it by that index and casts it without
    // a check.
    AddDrawObject(std::make_unique<CBeamDrawObject>(x, x + length));
}

CBeamDrawObject* CBeamFigObj::GetBar() const {
    return static_cast<CBeamDrawObject*>(GetDrawObjectAt(0));
}

float CBeamFigObj::GetStart() const {
    return GetBar()->GetRect().m_First.x;
}

float CBeamFigObj::GetEnd() const {
    return GetBar()->GetRect().m_Second.x;
}

// The end stays and the length follows as the plain difference, so x has to lie left of the end.
// SetEnd does the same from the other side.
void CBeamFigObj::SetStart(float x) {
    CVxRect r = GetBar()->GetRect();
    r.m_First.x = x;
    GetBar()->SetRect(r);
    m_length = r.m_Second.x - r.m_First.x;
}

// Both ends move by the same amount and m_length is left alone, so repeated shifts do not let
// rounding creep into the length.
void CBeamFigObj::Shift(float dx) {
    CVxRect r = GetBar()->GetRect();
    r.m_First.x += dx;
    r.m_Second.x += dx;
    GetBar()->SetRect(r);
}

void CBeamFigObj::SetEnd(float x) {
    CVxRect r = GetBar()->GetRect();
    r.m_Second.x = x;
    GetBar()->SetRect(r);
    m_length = r.m_Second.x - r.m_First.x;
}

// The length is stored as given, not taken back from the rounded ends. With start 100000 and
// length 0.01 the float end lies only 0.0078125 further on, but GetLength still gives 0.01.
void CBeamFigObj::Place(float start, float length) {
    CVxRect r = GetBar()->GetRect();
    r.m_First.x = start;
    r.m_Second.x = static_cast<float>(double(start) + double(length));
    GetBar()->SetRect(r);
    m_length = length;
}

void CBeamFigObj::Draw(CVxDrawing* drawing) {
    auto* figure = DynamicDowncast<CBeamFigure>(GetFigure());
    const int span = figure != nullptr ? figure->IndexOfSpan(this) : -1;
    const float x0 = GetStart(), x1 = GetEnd(), m = (x0 + x1) / 2;

    // The bar.
    drawing->SelectSolidBrush(BeamColour(kBarColour), true);
    CVxRect bar = GetBar()->GetRect();
    bar.m_First.x = x0;
    bar.m_Second.x = x1;
    GetBar()->SetRect(bar);
    GetBar()->Draw(drawing);
    drawing->RestoreBrush();

    // The span number on top of the bar.
    drawing->SetTextColor(BeamColour(kLabelColourIndex), true);
    DrawLabel(drawing, m_labels.number, [&] {
        drawing->SetTextAlign(TA_BOTTOM | TA_CENTER, true);
        drawing->SetBkMode(TRANSPARENT, true);
        drawing->TextOut(m, 0.0f, "(" + std::to_string(span + 1) + ")");
        drawing->RestoreBkMode();
        drawing->RestoreTextAlign();
    });
    drawing->RestoreTextColor();

    // The section's type, name and symbol all come from the figure, so a span without one shows
    // only its bar, number and dimension line.
    if (figure != nullptr) DrawSection(drawing, figure, span, m);

    // The dimension line, with its value over the middle while that place is free.
    const float y = m_labels.placed ? m_labels.dimensionY : kDimensionY;
    // The dimension writes its own value when no placement was made or the value got its preferred
    // place. A value that was moved is written by the placer below, and one that found no room is
    // left out while its line is still drawn.
    const bool kept = !m_labels.placed || (m_labels.length && m_labels.length->atPreferred);
    drawing->SelectPen(PS_SOLID, 0, BeamColour(kDimensionLineColour), true);
    drawing->SetTextColor(BeamColour(kDimensionTextColour), true);
    drawing->DrawDimension(x0, y, x1, y, GetLength(), nullptr,
                           kept ? kDimensionFlags : kDimensionFlags & ~VXDIM_TEXT);
    if (!kept && m_labels.length) CVxLabelPlacer::Write(*drawing, *m_labels.length);
    drawing->RestoreTextColor();
    drawing->RestorePen();
}

void CBeamFigObj::DrawLabel(CVxDrawing* drawing, const std::optional<VxPlacedLabel>& label,
                            const std::function<void()>& exact) const {
    // Once labels are placed, an empty label means there was no room and nothing is drawn. A label
    // at its preferred place still goes through exact, so it looks just as it does without
    // placement.
    if (!m_labels.placed || (label && label->atPreferred))
        exact();
    else if (label)
        CVxLabelPlacer::Write(*drawing, *label);
}

// Repeats the positions DrawSection computes; a change to one must be made in the other, or texts
// are placed for spots where they are not drawn. For a span from 0 to 5000 with s = 1, f is 2250
// and the name starts at 2375, at 2312.5 for type 5 and at 2500 for type 0.
CBeamFigObj::SectionPlace CBeamFigObj::GetSectionPlace() const {
    auto* figure = DynamicDowncast<CBeamFigure>(GetFigure());
    SectionPlace p;
    if (figure == nullptr) return p;
    const int span = figure->IndexOfSpan(this);
    const float s = figure->GetSymbolScale();
    const float m = (GetStart() + GetEnd()) / 2;
    const float f = m - 250.0f * s;
    p.f = f;
    p.nameX = f + 125.0f * s;
    switch (figure->GetSectionType(span)) {
        case 0:
            p.nameX = m;
            break;
        case 5:
            p.nameX = f + 62.5f * s;
            break;
        default:
            break;
    }
    return p;
}

void CBeamFigObj::PlaceNumber(CVxLabelPlacer& labels) {
    auto* figure = DynamicDowncast<CBeamFigure>(GetFigure());
    const int span = figure != nullptr ? figure->IndexOfSpan(this) : -1;
    // Standing on the bar's top over its middle, as drawn; else along or above it.
    if (labels.PlaceAlong("(" + std::to_string(span + 1) + ")", GetStart(), 0.0, GetEnd(), 0.0))
        m_labels.number = labels.Last();
}

// Reads the y stored by SetLabelsPlaced, so that call has to come first. The value is rounded to
// whole millimetres: 4999.6 becomes "5000".
void CBeamFigObj::PlaceLength(CVxLabelPlacer& labels) {
    char value[64];
    std::snprintf(value, sizeof value, "%.0f", double(GetLength()));
    const double y = m_labels.dimensionY;
    if (labels.PlaceAlong(value, GetStart(), y, GetEnd(), y)) m_labels.length = labels.Last();
}

// Each call handles either the type text or the name, so the caller can place one kind for all
// spans before the other. The y passed on is one text height below the section line, because the
// drawn text hangs down from that line.
void CBeamFigObj::PlaceSectionTexts(CVxLabelPlacer& labels, bool names) {
    auto* figure = DynamicDowncast<CBeamFigure>(GetFigure());
    if (figure == nullptr) return;
    const int span = figure->IndexOfSpan(this);
    const SectionPlace p = GetSectionPlace();
    const double th = labels.TextHeight();
    // Moved off its place a text stays under its own span, so that it is not read as the
    // neighbour's; where it has no room there it is left out (the report's tables name every
    // span's section).
    const double x0 = GetStart(), x1 = GetEnd();
    if (!names) {
        // "AI" top-centred on f.
        const double half = labels.TextLength("AI") / 2;
        if (figure->GetSectionType(span) == 0 &&
            labels.PlaceNearWithin("AI", p.f, kSectionY - th, -half, 0.0, x0, x1))
            m_labels.type = labels.Last();
        return;
    }
    // The name hangs from the section's line right of its symbol.
    std::string name;
    if (figure->GetSectionName(span, name) &&
        labels.PlaceNearWithin(name, p.nameX, kSectionY - th, 0.0, 0.0, x0, x1))
        m_labels.name = labels.Last();
}

void CBeamFigObj::SetLabelsPlaced(float dimensionY) {
    m_labels.placed = true;
    m_labels.dimensionY = dimensionY;
}

// The symbol is centred on f, 250 (scaled) left of the span's middle, for the shapes drawn here,
// and the name starts at the right edge of a 250 wide symbol. Cases with another width, or with
// text instead of a symbol, set nameX themselves. The brush chosen before the switch serves every
// shape and is restored at the end.
void CBeamFigObj::DrawSection(CVxDrawing* drawing, CBeamFigure* figure, int span, float m) {
    const float s = figure->GetSymbolScale();
    const float f = m - 250.0f * s;
    const float y = kSectionY;
    float nameX = f + 125.0f * s;
    drawing->SelectSolidBrush(BeamColour(kBarColour), true);
    switch (figure->GetSectionType(span)) {
        case 0:
            drawing->SetTextColor(BeamColour(kLabelColourIndex), true);
            DrawLabel(drawing, m_labels.type, [&] {
                drawing->SetTextAlign(TA_TOP | TA_CENTER, true);
                drawing->SetBkMode(TRANSPARENT, true);
                drawing->TextOut(f, y, "AI");
                drawing->RestoreBkMode();
                drawing->RestoreTextAlign();
            });
            drawing->RestoreTextColor();
            nameX = m;
            break;
        case 3:
            drawing->Rectangle(f - 125.0f * s, y, f + 125.0f * s, y - 125.0f);
            break;
        case 5:
            drawing->Rectangle(f - 62.5f * s, y, f + 62.5f * s, y - 250.0f);
            // This symbol is only 125 wide, so the name moves in to its edge.
            nameX = f + 62.5f * s;
            break;
        case 6: {
            // A top strip 250 wide and 62.5 deep over a stem 125 wide that ends 250 below the
            // section line.
            const CVxPoint t[] = {{f - 125.0f * s, y},         {f + 125.0f * s, y},
                                  {f + 125.0f * s, y - 62.5f}, {f + 62.5f * s, y - 62.5f},
                                  {f + 62.5f * s, y - 250.0f}, {f - 62.5f * s, y - 250.0f},
                                  {f - 62.5f * s, y - 62.5f},  {f - 125.0f * s, y - 62.5f}};
            drawing->Polygon(t, 8);
            break;
        }
        case 7: {
            // Widths scale with s and heights do not, as for the other symbols, so the shape
            // keeps its form in print.
            const CVxPoint q[] = {{f + 125.0f * s, y},
                                  {f + 125.0f * s, y - 62.5f},
                                  {f - 125.0f * s, y - 250.0f},
                                  {f - 125.0f * s, y - 62.5f}};
            drawing->Polygon(q, 4);
            break;
        }
        default:
            // The geometry draws its own symbol; its box is 250 wide (scaled) and 250 high.
            figure->DrawSectionSymbol(span, drawing, f - 250.0f * s, y, 250.0f * s, 250.0f);
            break;
    }
    std::string name;
    if (figure->GetSectionName(span, name)) {
        drawing->SetTextColor(BeamColour(kLabelColourIndex), true);
        DrawLabel(drawing, m_labels.name, [&] {
            drawing->SetTextAlign(TA_LEFT | TA_TOP, true);
            drawing->SetBkMode(TRANSPARENT, true);
            drawing->TextOut(nameX, y, name);
            drawing->RestoreBkMode();
            drawing->RestoreTextAlign();
        });
        drawing->RestoreTextColor();
    }
    drawing->RestoreBrush();
}
