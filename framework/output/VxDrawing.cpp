/*
 * Holds what drawing surfaces have in common: neutral answers where there is no device, the
 * running bounds, fillets and quarter-turn rotation. The rotated operations turn their coordinates
 * by m_nRotation and then call the plain operation, so a derived class supplies only unrotated
 * primitives. Shapes and points reported for the bounds end in UnionBounds, which gathers them
 * until ResetBounds.
 */
#include "framework/output/VxDrawing.h"

#include <algorithm>
#include <utility>

VX_IMPLEMENT_DYNAMIC(CVxDrawing, CObject)

CVxDrawing::CVxDrawing() = default;
CVxDrawing::~CVxDrawing() = default;

int CVxDrawing::ToDeviceX(float) const {
    return 0;
}
int CVxDrawing::ToDeviceY(float) const {
    return 0;
}
float CVxDrawing::ToWorldX(int) const {
    return 0.0f;
}
float CVxDrawing::ToWorldY(int) const {
    return 0.0f;
}
CDC* CVxDrawing::GetDC() {
    return nullptr;
}
void CVxDrawing::AttachDC(CDC*, bool) {}
bool CVxDrawing::IsDeviceDrawing() const {
    return false;
}
void CVxDrawing::BeginFigure(int, int, int, int, float, float, float, float, int) {}
void CVxDrawing::EndFigure() {}

bool CVxDrawing::GetWorldOffset(CVxPoint& offset) const {
    offset = CVxPoint(0.0f, 0.0f);
    return false;
}

void CVxDrawing::SetDimensionMarkSize(int size) {
    m_nDimensionMarkSize = size == -1 ? 20 : size;
}
void CVxDrawing::SetArrowSize(int size) {
    m_nArrowSize = size == -1 ? 10 : size;
}

void CVxDrawing::DrawLine(const CVxLine& line, COLORREF colour, int width) {
    DrawColoredLine(line.m_First.x, line.m_First.y, line.m_Second.x, line.m_Second.y, colour,
                    width);
}

// --- Bounds

void CVxDrawing::SetShapeRect(int left, int top, int right, int bottom) {
    m_LastShapeRect = RECT{left, top, right, bottom};
    UnionBounds(m_LastShapeRect);
}

void CVxDrawing::GetBounds(RECT& bounds) const {
    bounds = m_bBoundsEmpty ? RECT{0, 0, 0, 0} : m_Bounds;
}

// GetBounds and UnionBounds go by the flag, not by the inverted extremes; the last shape rectangle
// is left as it was.
void CVxDrawing::ResetBounds() {
    m_bBoundsEmpty = true;
    m_Bounds = RECT{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
}

void CVxDrawing::UnionBounds(const RECT& rect) {
    const RECT r = NormalizedRect(rect);
    // The first rectangle replaces the start value instead of being united with it.
    if (m_bBoundsEmpty) {
        m_Bounds = r;
        m_bBoundsEmpty = false;
        return;
    }
    m_Bounds = UnionedRect(m_Bounds, r);
}

// A point counts as one pixel, with right and bottom exclusive: (5, 7) adds {5, 7, 6, 8}.
void CVxDrawing::ExtendBounds(int x, int y) {
    UnionBounds(RECT{x, y, x + 1, y + 1});
}

RECT CVxDrawing::ToDeviceRect(const CVxRect& rect) const {
    return RECT{ToDeviceX(rect.m_First.x), ToDeviceY(rect.m_First.y), ToDeviceX(rect.m_Second.x),
                ToDeviceY(rect.m_Second.y)};
}

CVxRect CVxDrawing::ToWorldRect(const RECT& rect) const {
    return CVxRect(ToWorldX(rect.left), ToWorldY(rect.top), ToWorldX(rect.right),
                   ToWorldY(rect.bottom));
}

// --- Fillets and rotation

void CVxDrawing::GetFilletGeometry(float x, float y, float r, int quadrant, CVxRect& box,
                                   CVxPoint& start, CVxPoint& end) const {
    // For centre (10, 20), radius 5 and quadrant 0 the box is (5, 25) to (15, 15), and the arc
    // runs counter-clockwise from (15, 20) to (10, 25).
    box = CVxRect(x - r, y + r, x + r, y - r);
    switch (quadrant) {
        case 0:
            start = CVxPoint(x + r, y);
            end = CVxPoint(x, y + r);
            break;
        case 1:
            start = CVxPoint(x, y + r);
            end = CVxPoint(x - r, y);
            break;
        case 2:
            start = CVxPoint(x - r, y);
            end = CVxPoint(x, y - r);
            break;
        case 3:
            start = CVxPoint(x, y - r);
            end = CVxPoint(x + r, y);
            break;
        default:
            start = CVxPoint(x - r, y + r);
            end = CVxPoint(x + r, y - r);
            break;
    }
    // Pie runs from start to end in the arc direction, so a clockwise surface needs the ends
    // exchanged; otherwise it would fill the other three quarters.
    if (m_nArcDirection == AD_CLOCKWISE) std::swap(start, end);
}

void CVxDrawing::DrawFillet(float x, float y, float r, int quadrant, bool convex) {
    CVxRect box;
    CVxPoint start, end;
    GetFilletGeometry(x, y, r, quadrant, box, start, end);
    auto pie = [&] {
        Pie(box.m_First.x, box.m_First.y, box.m_Second.x, box.m_Second.y, start.x, start.y, end.x,
            end.y);
    };
    if (convex) {
        pie();
        return;
    }
    // The square goes down first, in the current pen and brush, and the window-coloured pie then
    // covers its part around the centre; the reverse order would hide the curve.
    switch (quadrant) {
        case 0:
            Rectangle(x, y + r, x + r, y);
            break;
        case 1:
            Rectangle(x - r, y + r, x, y);
            break;
        case 2:
            Rectangle(x - r, y, x, y - r);
            break;
        case 3:
            Rectangle(x, y, x + r, y - r);
            break;
        default:
            Rectangle(box.m_First.x, box.m_First.y, box.m_Second.x, box.m_Second.y);
            break;
    }
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    SelectPen(PS_SOLID, -1, window, true);
    SelectSolidBrush(window, true);
    pie();
    RestoreBrush();
    RestorePen();
}

void CVxDrawing::DrawFilletRotated(float x, float y, float r, int quadrant, bool convex) {
    // Quadrants count counter-clockwise as the turns do, so they add up: quadrant 3 turned once is
    // (3 + 1) % 4 = 0. A rotation of -1 must not be added, which the answer of RotatePoint
    // prevents.
    if (RotatePoint(x, y)) quadrant = (quadrant + m_nRotation) % 4;
    DrawFillet(x, y, r, quadrant, convex);
}

bool CVxDrawing::RotatePoint(float& x, float& y) const {
    // Copies, since y is worked out after x has been overwritten.
    const float px = x, py = y;
    switch (m_nRotation) {
        case 0:
            return true;
        case 1:
            x = -py;
            y = px;
            return true;
        case 2:
            x = -px;
            y = -py;
            return true;
        case 3:
            x = py;
            y = -px;
            return true;
        default:
            return false;
    }
}

bool CVxDrawing::RotateRect(float& x1, float& y1, float& x2, float& y2) const {
    // The corners change roles so that left stays below right and top above bottom: one
    // counter-clockwise turn makes (0, 2, 5, 0) into (-2, 5, 0, 0).
    const float l = x1, t = y1, r = x2, b = y2;
    switch (m_nRotation) {
        case 0:
            return true;
        case 1:
            x1 = -t;
            y1 = r;
            x2 = -b;
            y2 = l;
            return true;
        case 2:
            x1 = -r;
            y1 = -b;
            x2 = -l;
            y2 = -t;
            return true;
        case 3:
            x1 = b;
            y1 = -l;
            x2 = t;
            y2 = -r;
            return true;
        default:
            return false;
    }
}

void CVxDrawing::RectangleRotated(float x1, float y1, float x2, float y2) {
    RotateRect(x1, y1, x2, y2);
    Rectangle(x1, y1, x2, y2);
}

void CVxDrawing::DrawDimensionRotated(float x1, float y1, float x2, float y2, float value,
                                      const char* format, int flags) {
    RotatePoint(x1, y1);
    RotatePoint(x2, y2);
    DrawDimension(x1, y1, x2, y2, value, format, flags);
}

void CVxDrawing::BeginFigureRotated(int areaWidth, int areaHeight, int marginX, int marginY,
                                    float offsetX, float offsetY, float extentX, float extentY,
                                    int flags) {
    // A quarter turn exchanges width with height in area, margins and extent. An axis that changes
    // sign needs its offset measured from the other end: with offsetY 20 and extentY 100, y runs
    // from -20 to 80, so after one counter-clockwise turn x runs from -80 to 20 and its offset is
    // 100 - 20 = 80.
    switch (m_nRotation) {
        case 1:
            BeginFigure(areaHeight, areaWidth, marginY, marginX, extentY - offsetY, offsetX,
                        extentY, extentX, flags);
            break;
        case 2:
            BeginFigure(areaWidth, areaHeight, marginX, marginY, extentX - offsetX,
                        extentY - offsetY, extentX, extentY, flags);
            break;
        case 3:
            BeginFigure(areaHeight, areaWidth, marginY, marginX, offsetY, extentX - offsetX,
                        extentY, extentX, flags);
            break;
        default:
            BeginFigure(areaWidth, areaHeight, marginX, marginY, offsetX, offsetY, extentX, extentY,
                        flags);
            break;
    }
}

void CVxDrawing::TextOutRelative(float x, float y, std::string_view text) {
    CVxPoint offset;
    // The offset is taken off here because the surface adds it to world coordinates again. The
    // result can be ignored, as the base sets (0, 0) when there is no offset.
    GetWorldOffset(offset);
    TextOut(x - offset.x, y - offset.y, text);
}
