#include "framework/output/DCDrawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "platform/format.h"

VX_IMPLEMENT_DYNAMIC(CDCDrawing, CVxDrawing)

namespace {

constexpr std::size_t kMaxValueText = 40;

// Cut at a character boundary of the UTF-8 text.
std::string Truncated(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

template <class T>
bool PopInto(std::vector<T>& stack, T& value) {
    if (stack.empty()) return false;
    value = stack.back();
    stack.pop_back();
    return true;
}

}  // namespace

bool IsValidValueFormat(const char* format) {
    if (format == nullptr) return false;
    int conversions = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') ++p;
        int digits = 0;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
        if (digits > 2) return false;
        if (*p == '.') {
            ++p;
            digits = 0;
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
            if (digits > 2) return false;
        }
        if (*p == 'l') ++p;
        if (*p == '\0' || std::string_view("fFeEgG").find(*p) == std::string_view::npos)
            return false;
        ++conversions;
    }
    return conversions <= 1;
}

std::string FormatDrawingValue(float value, const char* format) {
    const char* used =
        format != nullptr && *format != '\0' && IsValidValueFormat(format) ? format : "%.0f";
    return Truncated(VxFormat(used, value), kMaxValueText);
}

CDCDrawing::CDCDrawing() = default;

CDCDrawing::CDCDrawing(const CDCDrawing& other, ShareDC)
    : m_pDC(other.m_pDC),
      m_nHorzSize(other.m_nHorzSize),
      m_nHorzRes(other.m_nHorzRes),
      m_nVertSize(other.m_nVertSize),
      m_nVertRes(other.m_nVertRes),
      m_ViewportOrgStack(other.m_ViewportOrgStack),
      m_MapModeStack(other.m_MapModeStack),
      m_TextAlignStack(other.m_TextAlignStack),
      m_BkModeStack(other.m_BkModeStack),
      m_PolyFillModeStack(other.m_PolyFillModeStack),
      m_TextColorStack(other.m_TextColorStack),
      m_BkColorStack(other.m_BkColorStack) {
    m_nArrowSize = other.m_nArrowSize;
    m_nDimensionMarkSize = other.m_nDimensionMarkSize;
    m_nArcDirection = other.m_nArcDirection;
    m_nRotation = other.m_nRotation;
}

CDCDrawing::~CDCDrawing() {
    DetachDC();
}

void CDCDrawing::AttachDC(CDC* dc, bool deleteOnDetach) {
    if (dc == nullptr) {
        DetachDC();
        return;
    }
    if (m_pDC != nullptr && m_pDC != dc) DetachDC();
    if (m_pDC != dc) {
        m_pDC = dc;
        if (deleteOnDetach) m_pOwnedDC.reset(dc);
    } else if (deleteOnDetach && !m_pOwnedDC) {
        m_pOwnedDC.reset(dc);
    }
    m_nHorzSize = dc->GetDeviceCaps(HORZSIZE);
    m_nHorzRes = dc->GetDeviceCaps(HORZRES);
    m_nVertSize = dc->GetDeviceCaps(VERTSIZE);
    m_nVertRes = dc->GetDeviceCaps(VERTRES);
    if (!m_bHasDefaultFont && CreateDefaultFont(m_DefaultFont, 0)) {
        m_FontBeforeDefault = dc->SelectFont(m_DefaultFont);
        m_bHasDefaultFont = true;
    }
}

void CDCDrawing::DetachDC() {
    if (m_pDC == nullptr) return;
    if (m_bHasDefaultFont) {
        m_pDC->SelectFont(m_FontBeforeDefault);
        m_bHasDefaultFont = false;
    }
    m_pDC = nullptr;
    m_pOwnedDC.reset();
}

// --- State with its stacks

void CDCDrawing::SetMapMode(int mode, bool push) {
    if (m_pDC == nullptr) return;
    const int previous = m_pDC->SetMapMode(mode);
    // A refused mode keeps the current one, which the matching restore then brings back.
    if (push) m_MapModeStack.push_back(previous != 0 ? previous : m_pDC->GetMapMode());
}

void CDCDrawing::RestoreMapMode() {
    int mode;
    if (m_pDC != nullptr && PopInto(m_MapModeStack, mode)) m_pDC->SetMapMode(mode);
}

void CDCDrawing::SetViewportOrg(int x, int y, bool push) {
    if (m_pDC == nullptr) return;
    const POINT previous = m_pDC->SetViewportOrg(x, y);
    if (push) m_ViewportOrgStack.push_back(previous);
}

void CDCDrawing::RestoreViewportOrg() {
    POINT origin;
    if (m_pDC != nullptr && PopInto(m_ViewportOrgStack, origin))
        m_pDC->SetViewportOrg(origin.x, origin.y);
}

void CDCDrawing::SetTextAlign(unsigned align, bool push) {
    if (m_pDC == nullptr) return;
    const unsigned previous = m_pDC->SetTextAlign(align);
    if (push) m_TextAlignStack.push_back(previous);
}

void CDCDrawing::RestoreTextAlign() {
    unsigned align;
    if (m_pDC != nullptr && PopInto(m_TextAlignStack, align)) m_pDC->SetTextAlign(align);
}

void CDCDrawing::SetTextColor(COLORREF colour, bool push) {
    if (m_pDC == nullptr) return;
    const COLORREF previous = m_pDC->SetTextColor(colour);
    if (push) m_TextColorStack.push_back(previous);
}

void CDCDrawing::RestoreTextColor() {
    COLORREF colour;
    if (m_pDC != nullptr && PopInto(m_TextColorStack, colour)) m_pDC->SetTextColor(colour);
}

void CDCDrawing::SetBkColor(COLORREF colour, bool push) {
    if (m_pDC == nullptr) return;
    const COLORREF previous = m_pDC->SetBkColor(colour);
    if (push) m_BkColorStack.push_back(previous);
}

void CDCDrawing::RestoreBkColor() {
    COLORREF colour;
    if (m_pDC != nullptr && PopInto(m_BkColorStack, colour)) m_pDC->SetBkColor(colour);
}

void CDCDrawing::SetBkMode(int mode, bool push) {
    if (m_pDC == nullptr) return;
    const int previous = m_pDC->SetBkMode(mode);
    if (push) m_BkModeStack.push_back(previous != 0 ? previous : m_pDC->GetBkMode());
}

void CDCDrawing::RestoreBkMode() {
    int mode;
    if (m_pDC != nullptr && PopInto(m_BkModeStack, mode)) m_pDC->SetBkMode(mode);
}

void CDCDrawing::SetPolyFillMode(int mode, bool push) {
    if (m_pDC == nullptr) return;
    const int previous = m_pDC->SetPolyFillMode(mode);
    if (push) m_PolyFillModeStack.push_back(previous != 0 ? previous : m_pDC->GetPolyFillMode());
}

void CDCDrawing::RestorePolyFillMode() {
    int mode;
    if (m_pDC != nullptr && PopInto(m_PolyFillModeStack, mode)) m_pDC->SetPolyFillMode(mode);
}

void CDCDrawing::SelectPenIndirect(const LOGPEN& pen, bool push) {
    if (m_pDC == nullptr) return;
    const LOGPEN previous = m_pDC->SelectPen(pen);
    if (push) m_PenStack.push_back(previous);
}

void CDCDrawing::SelectPen(int style, int width, COLORREF colour, bool push) {
    SelectPenIndirect(MakePen(static_cast<unsigned>(style), width, colour), push);
}

void CDCDrawing::RestorePen() {
    LOGPEN pen;
    if (m_pDC != nullptr && PopInto(m_PenStack, pen)) m_pDC->SelectPen(pen);
}

void CDCDrawing::SelectFontIndirect(const LOGFONT& font, bool push) {
    if (m_pDC == nullptr) return;
    const LOGFONT previous = m_pDC->SelectFont(font);
    if (push) m_FontStack.push_back(previous);
}

void CDCDrawing::SelectFont(int height, int width, int escapement, int orientation, int weight,
                            int italic, int underline, int strikeOut, int charSet, int outPrecision,
                            int clipPrecision, int quality, int pitchAndFamily, const char* face,
                            bool push) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfWidth = width;
    f.lfEscapement = escapement;
    f.lfOrientation = orientation;
    f.lfWeight = weight;
    f.lfItalic = static_cast<std::uint8_t>(italic);
    f.lfUnderline = static_cast<std::uint8_t>(underline);
    f.lfStrikeOut = static_cast<std::uint8_t>(strikeOut);
    f.lfCharSet = static_cast<std::uint8_t>(charSet);
    f.lfOutPrecision = static_cast<std::uint8_t>(outPrecision);
    f.lfClipPrecision = static_cast<std::uint8_t>(clipPrecision);
    f.lfQuality = static_cast<std::uint8_t>(quality);
    f.lfPitchAndFamily = static_cast<std::uint8_t>(pitchAndFamily);
    f.lfFaceName = Truncated(face != nullptr ? face : "Arial", 31);
    SelectFontIndirect(f, push);
}

void CDCDrawing::RestoreFont() {
    LOGFONT font;
    if (m_pDC != nullptr && PopInto(m_FontStack, font)) m_pDC->SelectFont(font);
}

void CDCDrawing::SelectSolidBrush(COLORREF colour, bool push) {
    SelectHatchBrush(-1, colour, push);
}

void CDCDrawing::SelectHatchBrush(int hatch, COLORREF colour, bool push) {
    if (m_pDC == nullptr) return;
    const LOGBRUSH brush = hatch == -1 ? MakeSolidBrush(colour) : MakeHatchBrush(hatch, colour);
    const LOGBRUSH previous = m_pDC->SelectBrush(brush);
    if (push) m_BrushStack.push_back(previous);
}

void CDCDrawing::RestoreBrush() {
    LOGBRUSH brush;
    if (m_pDC != nullptr && PopInto(m_BrushStack, brush)) m_pDC->SelectBrush(brush);
}

void CDCDrawing::SetArcDirection(int direction) {
    m_nArcDirection = direction;
    if (m_pDC != nullptr) m_pDC->SetArcDirection(direction);
}

// --- Conversions

int CDCDrawing::PhysicalToDeviceX(int size) const {
    return MulDiv(size, m_nHorzRes, m_nHorzSize * 10);
}

int CDCDrawing::PhysicalToDeviceY(int size) const {
    return MulDiv(size, m_nVertRes, m_nVertSize * 10);
}

bool CDCDrawing::CreateDefaultFont(LOGFONT& font, int escapement) const {
    if (m_pDC == nullptr) return false;
    font = LOGFONT{};
    font.lfHeight = -MulDiv(8, m_pDC->GetDeviceCaps(LOGPIXELSY), 72);
    font.lfEscapement = escapement;
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfPitchAndFamily = VARIABLE_PITCH;
    font.lfFaceName = "Arial";
    return true;
}

int CDCDrawing::GetLineAngle(const CVxLine& line, bool world) {
    const double dx = double(line.m_Second.x) - line.m_First.x;
    double dy = double(line.m_Second.y) - line.m_First.y;
    if (dy == 0.0) return 0;
    if (dx == 0.0) return 900;
    if (!world) dy = -dy;
    int angle = NearestIntHalfUp(std::atan2(dy, dx) * 1800.0 / std::numbers::pi);
    if (angle < 0) angle += 3600;
    return angle;
}

RECT CDCDrawing::ShapeRect(float x1, float y1, float x2, float y2) const {
    return RECT{ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2) + 1, ToDeviceY(y2) + 1};
}

CDeviceSegment CDCDrawing::CutSegment(const CVxLine& line, int length, int part) const {
    const double x1 = ToDeviceX(line.m_First.x), y1 = ToDeviceY(line.m_First.y);
    const double x2 = ToDeviceX(line.m_Second.x), y2 = ToDeviceY(line.m_Second.y);
    const double dx = x2 - x1, dy = y2 - y1;
    const double pixels = std::hypot(dx, dy);
    // The segment's length on paper, each axis with its own resolution.
    const double mmx = m_nHorzRes > 0 ? dx * m_nHorzSize * 10.0 / m_nHorzRes : 0.0;
    const double mmy = m_nVertRes > 0 ? dy * m_nVertSize * 10.0 / m_nVertRes : 0.0;
    const double paper = std::hypot(mmx, mmy);
    const double perUnit = paper > 0.0 ? pixels / paper : 0.0;
    const double ux = pixels > 0.0 ? dx / pixels : 0.0, uy = pixels > 0.0 ? dy / pixels : 0.0;
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (part == 1) {
        const double d = (paper - length) * perUnit;
        ax = x1 + ux * d;
        ay = y1 + uy * d;
    } else if (part == 2) {
        const double d = (paper - length) / 2.0 * perUnit;
        ax = x1 + ux * d;
        ay = y1 + uy * d;
        bx = x2 - ux * d;
        by = y2 - uy * d;
    } else {
        const double d = (paper - length) * perUnit;
        bx = x2 - ux * d;
        by = y2 - uy * d;
    }
    return CDeviceSegment{POINT{NearestIntHalfUp(ax), NearestIntHalfUp(ay)},
                          POINT{NearestIntHalfUp(bx), NearestIntHalfUp(by)}};
}

// --- Plain shapes

void CDCDrawing::TextOut(float x, float y, std::string_view text) {
    if (m_pDC == nullptr) return;
    m_pDC->TextOut(ToDeviceX(x), ToDeviceY(y), text);
}

int CDCDrawing::DrawText(std::string_view text, float x1, float y1, float x2, float y2,
                         unsigned format) {
    if (m_pDC == nullptr) return 0;
    RECT r = ShapeRect(x1, y1, x2, y2);
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    return m_pDC->DrawText(text, &r, format);
}

void CDCDrawing::MoveTo(float x, float y) {
    if (m_pDC == nullptr) return;
    const int dx = ToDeviceX(x), dy = ToDeviceY(y);
    ExtendBounds(dx, dy);
    m_pDC->MoveTo(dx, dy);
}

void CDCDrawing::LineTo(float x, float y) {
    if (m_pDC == nullptr) return;
    const int dx = ToDeviceX(x), dy = ToDeviceY(y);
    ExtendBounds(dx, dy);
    m_pDC->LineTo(dx, dy);
}

void CDCDrawing::Rectangle(float x1, float y1, float x2, float y2) {
    if (m_pDC == nullptr) return;
    const RECT r = ShapeRect(x1, y1, x2, y2);
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    m_pDC->Rectangle(r.left, r.top, r.right, r.bottom);
}

void CDCDrawing::RoundRect(float x1, float y1, float x2, float y2, float cornerX, float cornerY) {
    if (m_pDC == nullptr) return;
    const RECT r = ShapeRect(x1, y1, x2, y2);
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    // The corner goes through the coordinate conversion as if it were a point.
    m_pDC->RoundRect(r.left, r.top, r.right, r.bottom, ToDeviceX(cornerX), ToDeviceY(cornerY));
}

void CDCDrawing::Ellipse(float x1, float y1, float x2, float y2) {
    if (m_pDC == nullptr) return;
    const RECT r = ShapeRect(x1, y1, x2, y2);
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    m_pDC->Ellipse(r.left, r.top, r.right, r.bottom);
}

void CDCDrawing::DrawMarker(float x, float y, int width, int height) {
    if (m_pDC == nullptr) return;
    const int w = PhysicalToDeviceX(width), h = PhysicalToDeviceY(height);
    const int cx = ToDeviceX(x), cy = ToDeviceY(y);
    const RECT r{cx - w / 2, cy - h / 2, cx + w / 2 + 1, cy + h / 2 + 1};
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    m_pDC->Ellipse(r.left, r.top, r.right, r.bottom);
}

void CDCDrawing::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                     float ye) {
    if (m_pDC == nullptr) return;
    const RECT r = ShapeRect(x1, y1, x2, y2);
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    m_pDC->Arc(r.left, r.top, r.right, r.bottom, ToDeviceX(xs), ToDeviceY(ys), ToDeviceX(xe),
               ToDeviceY(ye));
}

void CDCDrawing::Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                       float ye) {
    if (m_pDC == nullptr) return;
    const RECT r = ShapeRect(x1, y1, x2, y2);
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    m_pDC->Chord(r.left, r.top, r.right, r.bottom, ToDeviceX(xs), ToDeviceY(ys), ToDeviceX(xe),
                 ToDeviceY(ye));
}

void CDCDrawing::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                     float ye) {
    if (m_pDC == nullptr) return;
    const RECT r = ShapeRect(x1, y1, x2, y2);
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    m_pDC->Pie(r.left, r.top, r.right, r.bottom, ToDeviceX(xs), ToDeviceY(ys), ToDeviceX(xe),
               ToDeviceY(ye));
}

void CDCDrawing::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                       float ye) {
    if (m_pDC == nullptr) return;
    const RECT r = ShapeRect(x1, y1, x2, y2);
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    m_pDC->ArcTo(r.left, r.top, r.right, r.bottom, ToDeviceX(xs), ToDeviceY(ys), ToDeviceX(xe),
                 ToDeviceY(ye));
}

namespace {

// The device points and their extent, right and bottom exclusive.
std::vector<POINT> DevicePoints(const CVxDrawing& d, const CVxPoint* points, int count,
                                RECT& extent) {
    std::vector<POINT> out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    extent = RECT{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int i = 0; i < count; ++i) {
        const POINT p{d.ToDeviceX(points[i].x), d.ToDeviceY(points[i].y)};
        extent.left = std::min(extent.left, p.x);
        extent.top = std::min(extent.top, p.y);
        extent.right = std::max(extent.right, p.x + 1);
        extent.bottom = std::max(extent.bottom, p.y + 1);
        out.push_back(p);
    }
    return out;
}

}  // namespace

void CDCDrawing::Polyline(const CVxPoint* points, int count) {
    if (m_pDC == nullptr || points == nullptr || count < 1) return;
    RECT extent;
    const std::vector<POINT> device = DevicePoints(*this, points, count, extent);
    SetShapeRect(extent.left, extent.top, extent.right, extent.bottom);
    m_pDC->Polyline(device.data(), count);
}

void CDCDrawing::Polygon(const CVxPoint* points, int count) {
    if (m_pDC == nullptr || points == nullptr || count < 1) return;
    RECT extent;
    const std::vector<POINT> device = DevicePoints(*this, points, count, extent);
    SetShapeRect(extent.left, extent.top, extent.right, extent.bottom);
    m_pDC->Polygon(device.data(), count);
}

void CDCDrawing::PolyPolygon(const CVxPoint* points, const int* counts, int polygons) {
    if (m_pDC == nullptr || points == nullptr || counts == nullptr || polygons < 1) return;
    int total = 0;
    for (int i = 0; i < polygons; ++i) total += std::max(counts[i], 0);
    if (total < 1) return;
    RECT extent;
    const std::vector<POINT> device = DevicePoints(*this, points, total, extent);
    SetShapeRect(extent.left, extent.top, extent.right, extent.bottom);
    m_pDC->PolyPolygon(device.data(), counts, polygons);
}

void CDCDrawing::BeginPath() {
    if (m_pDC != nullptr) m_pDC->BeginPath();
}
void CDCDrawing::EndPath() {
    if (m_pDC != nullptr) m_pDC->EndPath();
}
void CDCDrawing::FlattenPath() {
    if (m_pDC != nullptr) m_pDC->FlattenPath();
}
void CDCDrawing::FillPath() {
    if (m_pDC != nullptr) m_pDC->FillPath();
}
void CDCDrawing::StrokePath() {
    if (m_pDC != nullptr) m_pDC->StrokePath();
}
void CDCDrawing::StrokeAndFillPath() {
    if (m_pDC != nullptr) m_pDC->StrokeAndFillPath();
}

// --- Composite symbols

void CDCDrawing::DeviceLine(const CDeviceSegment& s) {
    ExtendBounds(s.p1.x, s.p1.y);
    m_pDC->MoveTo(s.p1.x, s.p1.y);
    ExtendBounds(s.p2.x, s.p2.y);
    m_pDC->LineTo(s.p2.x, s.p2.y);
}

void CDCDrawing::DrawFocusRect(const RECT& rect) {
    if (m_pDC == nullptr) return;
    const RECT r = InflatedRect(rect, 2, 2);
    const LOGPEN pen = m_pDC->SelectPen(MakePen(PS_DOT, 1, RGB(0, 0, 0)));
    const LOGBRUSH brush = m_pDC->SelectBrush(MakeNullBrush());
    m_pDC->Rectangle(r.left, r.top, r.right, r.bottom);
    m_pDC->SelectBrush(brush);
    m_pDC->SelectPen(pen);
}

void CDCDrawing::DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF colour,
                                 int width) {
    if (m_pDC == nullptr) return;
    int pixels = 1;
    if (width != -1) {
        // Across the line: a vertical line is as wide as its horizontal pixels.
        const bool vertical = x1 == x2 && y1 != y2;
        pixels = vertical ? PhysicalToDeviceX(width) : PhysicalToDeviceY(width);
    }
    SelectPen(PS_SOLID, pixels, colour, true);
    MoveTo(x1, y1);
    LineTo(x2, y2);
    RestorePen();
}

void CDCDrawing::DeviceText(int x, int y, std::string_view text, int escapement, unsigned align,
                            int bkMode) {
    LOGFONT font;
    if (!CreateDefaultFont(font, escapement)) return;
    SelectFontIndirect(font, true);
    SetBkMode(bkMode, true);
    SetTextAlign(align, true);
    m_pDC->TextOut(x, y, text);
    RestoreTextAlign();
    RestoreBkMode();
    RestoreFont();
}

CDeviceSegment CDCDrawing::Tick(const CVxLine& line, const CVxPoint& point, int size) {
    const CVxLineEquation across = line.GetPerpendicular(point);
    const CVxLine perpendicular(CVxLine::PointAlong(across, point, -100.0f),
                                CVxLine::PointAlong(across, point, 100.0f));
    const CDeviceSegment tick = CutSegment(perpendicular, size, 2);
    DeviceLine(tick);
    return tick;
}

void CDCDrawing::DimensionMark(const CVxLine& line, const CVxPoint& point) {
    const CVxLineEquation across = line.GetPerpendicular(point);
    const CVxPoint a = CVxLine::PointAlong(across, point, -100.0f);
    const CVxPoint b = CVxLine::PointAlong(across, point, 100.0f);
    const CVxLine perpendicular(a, b);
    DeviceLine(CutSegment(perpendicular, m_nDimensionMarkSize, 2));
    // The slanted stroke: the perpendicular's ends moved 75 units along the line, in opposite
    // directions, so it leans 3 to 4 against the perpendicular.
    const CVxPoint from = CVxLine::PointAlong(perpendicular.GetPerpendicular(a), a, 75.0f);
    const CVxPoint to = CVxLine::PointAlong(perpendicular.GetPerpendicular(b), b, -75.0f);
    DeviceLine(CutSegment(CVxLine(from, to), m_nDimensionMarkSize, 2));
}

void CDCDrawing::DrawDimension(float x1, float y1, float x2, float y2, float value,
                               const char* format, int flags) {
    if (m_pDC == nullptr) return;
    const int markSize = m_nDimensionMarkSize;
    if ((flags & VXDIM_DOUBLE_MARKS) != 0) m_nDimensionMarkSize *= 2;
    const CVxLine line(x1, y1, x2, y2);
    MoveTo(x1, y1);
    LineTo(x2, y2);
    DimensionMark(line, line.m_First);
    DimensionMark(line, line.m_Second);
    if ((flags & VXDIM_TEXT) != 0) {
        LOGFONT font;
        if (CreateDefaultFont(font, GetLineAngle(line))) {
            const std::string text = FormatDrawingValue(value, format);
            CVxPoint at;
            unsigned align;
            if ((flags & VXDIM_TEXT_AT_START) != 0) {
                at = line.m_First;
                align = TA_LEFT;
            } else if ((flags & VXDIM_TEXT_AT_END) != 0) {
                at = line.m_Second;
                align = TA_RIGHT;
            } else {
                at = line.PointAt(line.Length() / 2.0f, true);
                align = TA_CENTER;
            }
            if ((flags & VXDIM_TEXT_BELOW) == 0) align |= TA_BOTTOM;
            SelectFontIndirect(font, true);
            SetBkMode(TRANSPARENT, true);
            SetTextAlign(align, true);
            TextOut(at.x, at.y, text);
            RestoreTextAlign();
            RestoreBkMode();
            RestoreFont();
        }
    }
    m_nDimensionMarkSize = markSize;
}

void CDCDrawing::DrawArrow(float x1, float y1, float x2, float y2, int flags) {
    if (m_pDC == nullptr) return;
    const int arrowSize = m_nArrowSize;
    if ((flags & VXARROW_DOUBLE_SIZE) != 0) m_nArrowSize *= 2;
    if ((flags & VXARROW_NO_SHAFT) == 0) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    if ((flags & VXARROW_NO_HEAD) == 0) {
        const CVxPoint tail(x1, y1);
        CVxPoint tip(x2, y2);
        const int heads = (flags & VXARROW_DOUBLE_HEAD) != 0 ? 2 : 1;
        for (int head = 0; head < heads; ++head) {
            const CVxLine shaft(tail, tip);
            const CDeviceSegment piece = CutSegment(shaft, m_nArrowSize, 1);
            const CVxPoint base(ToWorldX(piece.p1.x), ToWorldY(piece.p1.y));
            const CVxPoint end(ToWorldX(piece.p2.x), ToWorldY(piece.p2.y));
            const CVxLineEquation across = shaft.GetPerpendicular(base);
            const CVxLine perpendicular(CVxLine::PointAlong(across, base, -100.0f),
                                        CVxLine::PointAlong(across, base, 100.0f));
            const CDeviceSegment corners = CutSegment(perpendicular, m_nArrowSize, 2);
            const CVxPoint left(ToWorldX(corners.p1.x), ToWorldY(corners.p1.y));
            const CVxPoint right(ToWorldX(corners.p2.x), ToWorldY(corners.p2.y));
            if ((flags & VXARROW_ROUND_END) != 0) {
                const CVxPoint centre = CVxLine(base, end).PointAt(50.0f, false);
                DrawMarker(centre.x, centre.y, m_nArrowSize, m_nArrowSize);
            } else if ((flags & VXARROW_CLOSED) != 0) {
                BeginPath();
                MoveTo(left.x, left.y);
                LineTo(end.x, end.y);
                LineTo(right.x, right.y);
                LineTo(left.x, left.y);
                EndPath();
                if ((flags & VXARROW_FILLED) != 0)
                    StrokeAndFillPath();
                else
                    StrokePath();
            } else {
                MoveTo(end.x, end.y);
                LineTo(left.x, left.y);
                MoveTo(end.x, end.y);
                LineTo(right.x, right.y);
            }
            tip = base;  // the second head stands behind the first
        }
    }
    m_nArrowSize = arrowSize;
}

void CDCDrawing::DrawLabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                                   int flags) {
    if (m_pDC == nullptr) return;
    DrawArrow(x1, y1, x2, y2, flags);
    if (text == nullptr) return;
    const CVxLine line(x1, y1, x2, y2);
    const int lineAngle = GetLineAngle(line);
    int angle;
    unsigned align;
    CVxPoint at;
    bool shift = false;
    if ((flags & VXLABEL_TIP_BASELINE) != 0) {
        at = line.m_Second;
        if ((flags & VXLABEL_ALONG_LINE) != 0) {
            angle = lineAngle;
            align = TA_BASELINE;
        } else if ((flags & VXLABEL_ACROSS_LINE) != 0) {
            // At right angles to the line, kept within 0..3599.
            angle = lineAngle + 900;
            if (angle >= 3600) angle -= 3600;
            align = TA_BOTTOM | TA_CENTER;
        } else {
            angle = 0;
            align = TA_BOTTOM | TA_LEFT;
            shift = true;
        }
    } else {
        angle = lineAngle;
        if ((flags & VXLABEL_AT_TAIL) != 0) {
            at = line.m_First;
            align = TA_LEFT;
        } else if ((flags & VXLABEL_AT_TIP) != 0) {
            at = line.m_Second;
            align = TA_RIGHT;
        } else {
            at = line.PointAt(line.Length() / 2.0f, true);
            align = TA_CENTER;
        }
        if ((flags & VXLABEL_TOP_ALIGNED) == 0) align |= TA_BOTTOM;
    }
    LOGFONT font;
    if (!CreateDefaultFont(font, angle)) return;
    SelectFontIndirect(font, true);
    SetBkMode(TRANSPARENT, true);
    SetTextAlign(align, true);
    int x = ToDeviceX(at.x), y = ToDeviceY(at.y);
    if (shift) {
        const SIZE extent = m_pDC->GetTextExtent(text);
        if (y1 == y2)
            y += extent.cy / 2;
        else if (x1 == x2)
            x -= extent.cx / 2;
    }
    m_pDC->TextOut(x, y, text);
    RestoreTextAlign();
    RestoreBkMode();
    RestoreFont();
}

void CDCDrawing::ScaleLabel(const CVxLine& line, const CDeviceSegment& tick, double value,
                            const char* format) {
    const std::string text = FormatDrawingValue(static_cast<float>(value), format);
    const bool vertical = tick.p1.x == tick.p2.x;
    const bool horizontal = tick.p1.y == tick.p2.y;
    const int angle = vertical || horizontal ? 0 : GetLineAngle(line);
    LOGFONT font;
    if (!CreateDefaultFont(font, angle)) return;
    SelectFontIndirect(font, true);
    const int height = m_pDC->GetTextExtent(text).cy;
    int x, y;
    unsigned align;
    if (vertical) {
        x = tick.p1.x;
        y = std::max(tick.p1.y, tick.p2.y);
        align = TA_CENTER | TA_TOP;
    } else if (horizontal) {
        x = std::min(tick.p1.x, tick.p2.x);
        y = tick.p1.y - height / 2;
        align = TA_RIGHT | TA_TOP;
    } else {
        x = tick.p2.x;
        y = tick.p2.y - height / 2;
        align = TA_LEFT | TA_TOP;
    }
    SetBkMode(OPAQUE, true);
    SetTextAlign(align, true);
    m_pDC->TextOut(x, y, text);
    RestoreTextAlign();
    RestoreBkMode();
    RestoreFont();
}

void CDCDrawing::DrawScale(float x1, float y1, float x2, float y2, float from, float to,
                           const char* format, int flags) {
    if (m_pDC == nullptr) return;
    // A scale needs a range: from equal to or above to (or not a number) draws nothing.
    const double range = double(to) - double(from);
    if (!(range > 0.0) || !std::isfinite(range)) return;
    const CVxLine line(x1, y1, x2, y2);
    const double length = line.Length();
    auto tickAt = [&](double v, int size) {
        const float distance = static_cast<float>((v - from) * length / range);
        return Tick(line, line.PointAt(distance, true), size);
    };
    if ((flags & VXSCALE_START_TICK) != 0) {
        const CDeviceSegment tick = Tick(line, line.m_First, m_nDimensionMarkSize);
        if ((flags & VXSCALE_START_LABEL) != 0) ScaleLabel(line, tick, from, format);
    }
    auto ticks = [&](double decade, int size, bool labels) {
        const double n = std::max(0.0, std::floor(std::log10(decade)));
        const double step = std::pow(10.0, n);
        if (!(step >= 1.0) || !std::isfinite(step)) return;
        // Never more ticks than a scale can show.
        if (range / step > 10000.0) return;
        for (double v = std::floor(std::ceil(from / step) * step); v - from <= range; v += step) {
            const CDeviceSegment tick = tickAt(v, size);
            if (labels) ScaleLabel(line, tick, v, format);
        }
    };
    if ((flags & VXSCALE_MAJOR_TICKS) != 0)
        ticks(range, m_nDimensionMarkSize, (flags & VXSCALE_MAJOR_LABELS) != 0);
    if ((flags & VXSCALE_MINOR_TICKS) != 0) {
        const int markSize = m_nDimensionMarkSize;
        m_nDimensionMarkSize /= 2;
        ticks(range * 0.1, m_nDimensionMarkSize, (flags & VXSCALE_MINOR_LABELS) != 0);
        m_nDimensionMarkSize = markSize;
    }
    if ((flags & VXSCALE_END_TICK) != 0) {
        const CDeviceSegment tick = Tick(line, line.m_Second, m_nDimensionMarkSize);
        if ((flags & VXSCALE_END_LABEL) != 0) ScaleLabel(line, tick, to, format);
    }
}

void CDCDrawing::DrawBoxSymbol(float x1, float y1, float x2, float y2) {
    if (m_pDC == nullptr) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const float w = x2 - x1, h = y2 - y1;
    const CVxPoint points[] = {
        {x1, y2},
        {x2, y2},
        {x2, y2 - 0.55f * h},
        {x1 + 0.8f * w, y2 - 0.35f * h},
        {x1 + 0.8f * w, y2 - 0.2f * h},
        {x1 + 0.5f * w, y2 - 0.2f * h},
        {x2, y2 - 0.7f * h},
        {x2, y1},
        {x1, y2},
    };
    MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < std::size(points); ++i) LineTo(points[i].x, points[i].y);
}

void CDCDrawing::DrawNumberedCircle(float x, float y, COLORREF colour, COLORREF textColour,
                                    int diameter, int number, int flags) {
    if (m_pDC == nullptr) return;
    if (diameter == -1) diameter = 20;
    const int w = PhysicalToDeviceX(diameter), h = PhysicalToDeviceY(diameter);
    const int cx = ToDeviceX(x), cy = ToDeviceY(y);
    const RECT r{cx - w / 2, cy - h / 2, cx + w / 2 + 1, cy + h / 2 + 1};
    SetShapeRect(r.left, r.top, r.right, r.bottom);
    if ((flags & VXCIRCLE_OUTLINE) != 0) SelectPen(PS_SOLID, 1, colour, true);
    if ((flags & VXCIRCLE_FILLED) != 0) SelectSolidBrush(colour, true);
    m_pDC->Ellipse(r.left, r.top, r.right, r.bottom);
    if ((flags & VXCIRCLE_FILLED) != 0) RestoreBrush();
    if ((flags & VXCIRCLE_OUTLINE) != 0) RestorePen();
    if ((flags & VXCIRCLE_FOCUS) != 0) DrawFocusRect(r);
    if ((flags & VXCIRCLE_NUMBER) != 0) {
        const std::string text = VxFormat("%d", number);
        if ((flags & VXCIRCLE_DEFAULT_FONT) != 0) {
            SetTextColor(textColour, true);
            DeviceText(r.right, r.top, text, 0, TA_BOTTOM | TA_LEFT, TRANSPARENT);
            RestoreTextColor();
        } else {
            m_pDC->TextOut(r.right, r.top, text);
        }
    }
}
