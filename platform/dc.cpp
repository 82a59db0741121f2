/*
 * Turns drawing calls in logical coordinates into primitives in device coordinates and hands them
 * to the virtual Render. CDC holds the drawing state, maps coordinates, and gives each shape both
 * its parameters and an outline path. Between BeginPath and EndPath the outlines of figures are
 * collected in m_Path instead, until DrawPath sends them off as one primitive. Text is placed with
 * the sizes that MeasureText and MeasureFont return. CRecordDC stores the primitives and measures
 * with a simple font model; COverlayDC builds on it and lets a repeated inverting mark remove the
 * first.
 */
#include "platform/dc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/format.h"

namespace {

// Angles are kept in degrees; multiplying by this gives radians for cos and sin, and dividing
// turns the result of atan2 back into degrees.
constexpr double kDegree = std::numbers::pi / 180.0;

// Zero counts as positive, which does not matter here: SetViewportExt refuses zero before it asks.
int Sign(int v) {
    return v < 0 ? -1 : 1;
}

// A device coordinate held by an int: beyond the int range it stays at the range's end.
int ClampToInt(double v) {
    // The comparison is negated so that a NaN, which compares false with everything, ends up here
    // instead of reaching the cast, where it would be undefined.
    if (!(v > double(INT_MIN))) return INT_MIN;
    if (!(v < double(INT_MAX))) return INT_MAX;
    return static_cast<int>(v);
}

// The four corners of a box shape as the outline runs through its pixels: right and bottom
// exclusive, so the last column is right - 1.
struct PixelBox {
    double left, top, right, bottom;
};

// Expects a box with ordered sides. A box from 10 to 20 gives the edges 10 and 19, and an inset of
// 1 makes them 11 and 18.
PixelBox ToPixelBox(const RECT& box, double inset) {
    // The max keeps an empty box at its own position: 10 to 10 gives 10 and 10, not 10 and 9.
    PixelBox b{double(box.left), double(box.top), double(std::max(box.left, box.right - 1)),
               double(std::max(box.top, box.bottom - 1))};
    if (inset > 0.0) {
        // At most half the size, so that a wide pen on a small box makes the edges meet in the
        // middle and not cross.
        const double ix = std::min(inset, (b.right - b.left) / 2.0);
        const double iy = std::min(inset, (b.bottom - b.top) / 2.0);
        b = PixelBox{b.left + ix, b.top + iy, b.right - ix, b.bottom - iy};
    }
    return b;
}

// For a Close the callers pass the point where the figure began, so a reader of the path need not
// search back for it.
CDcPathElement Element(CDcPathElement::Kind kind, double x, double y) {
    CDcPathElement e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

// Angles are in degrees and grow counter-clockwise as seen on the screen, hence the subtracted
// sine on an axis that runs down. With centre (10, 10), radii 5, start 90 and sweep -90 the arc
// runs from (10, 5) to (15, 10), and x and y hold that end.
CDcPathElement ArcElement(double cx, double cy, double rx, double ry, double start, double sweep) {
    CDcPathElement e;
    e.kind = CDcPathElement::ArcTo;
    e.cx = cx;
    e.cy = cy;
    e.rx = rx;
    e.ry = ry;
    e.startAngle = start;
    e.sweep = sweep;
    e.x = cx + rx * std::cos((start + sweep) * kDegree);
    e.y = cy - ry * std::sin((start + sweep) * kDegree);
    return e;
}

// Three lines are enough, since the Close draws the fourth side.
CDcPath RectFigure(const PixelBox& b) {
    return CDcPath{Element(CDcPathElement::MoveTo, b.left, b.top),
                   Element(CDcPathElement::LineTo, b.right, b.top),
                   Element(CDcPathElement::LineTo, b.right, b.bottom),
                   Element(CDcPathElement::LineTo, b.left, b.bottom),
                   Element(CDcPathElement::Close, b.left, b.top)};
}

// Starts at the rightmost point, angle 0, where the full sweep also ends.
CDcPath EllipseFigure(const PixelBox& b) {
    const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
    const double rx = (b.right - b.left) / 2.0, ry = (b.bottom - b.top) / 2.0;
    return CDcPath{Element(CDcPathElement::MoveTo, cx + rx, cy),
                   ArcElement(cx, cy, rx, ry, 0.0, 360.0),
                   Element(CDcPathElement::Close, cx + rx, cy)};
}

// Clockwise from the top edge, each corner a quarter of the corner ellipse.
CDcPath RoundRectFigure(const PixelBox& b, double cornerWidth, double cornerHeight) {
    // The corner is limited to the box and then halved into a radius: a corner 20 wide on a box 12
    // wide gives radius 6, and the top and bottom sides shrink to nothing.
    const double rx = std::min(cornerWidth, b.right - b.left) / 2.0;
    const double ry = std::min(cornerHeight, b.bottom - b.top) / 2.0;
    // The straight sides have no elements of their own: each lies between the end of one arc and
    // the start of the next, and FlattenPath writes it out by beginning every arc with a line to
    // its start.
    return CDcPath{
        Element(CDcPathElement::MoveTo, b.left + rx, b.top),
        ArcElement(b.right - rx, b.top + ry, rx, ry, 90.0, -90.0),
        ArcElement(b.right - rx, b.bottom - ry, rx, ry, 0.0, -90.0),
        ArcElement(b.left + rx, b.bottom - ry, rx, ry, 270.0, -90.0),
        ArcElement(b.left + rx, b.top + ry, rx, ry, 180.0, -90.0),
        Element(CDcPathElement::Close, b.left + rx, b.top),
    };
}

// Closes every figure that is still open, as filling does.
CDcPath ClosedFigures(const CDcPath& path) {
    CDcPath out;
    bool open = false;
    double startX = 0.0, startY = 0.0;
    for (const CDcPathElement& e : path) {
        if (e.kind == CDcPathElement::MoveTo) {
            // A new MoveTo would otherwise leave the figure before it open.
            if (open) out.push_back(Element(CDcPathElement::Close, startX, startY));
            open = true;
            startX = e.x;
            startY = e.y;
        } else if (e.kind == CDcPathElement::Close) {
            // A Close with no open figure has nothing to end and is dropped.
            if (!open) continue;
            open = false;
        } else {
            open = true;
        }
        out.push_back(e);
    }
    if (open) out.push_back(Element(CDcPathElement::Close, startX, startY));
    return out;
}

// Drawing twice with one of these modes brings the old pixels back, which is what COverlayDC
// builds on.
bool IsInverting(int rop2) {
    return rop2 == R2_NOT || rop2 == R2_XORPEN || rop2 == R2_NOTXORPEN;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so "å", two
        // bytes, counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Text of DrawText after '&' prefixes ("&&" shows one '&', a single '&' nothing) and tabs.
std::string PrepareDrawText(std::string_view text, unsigned format) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&' && (format & DT_NOPREFIX) == 0) {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            // A single '&' is dropped even as the last character of the text.
            continue;
        }
        out += c;
    }
    // Tabs come after the prefixes, so a removed '&' takes up no column.
    if ((format & DT_EXPANDTABS) != 0) {
        std::string expanded;
        std::size_t column = 0;
        for (char c : out) {
            if (c == '\t') {
                // Fills up to the next multiple of 8: at column 3 this is 5 blanks, at column 8 it
                // is 8.
                const std::size_t spaces = 8 - column % 8;
                expanded.append(spaces, ' ');
                column += spaces;
            } else {
                expanded += c;
                column = (c == '\n' || c == '\r') ? 0 : column + 1;
            }
        }
        out = std::move(expanded);
    }
    return out;
}

// There is at least one line in the result, even for an empty text; DrawText clears the list
// itself in that case.
std::vector<std::string> SplitLines(const std::string& text, bool singleLine) {
    std::vector<std::string> lines;
    if (singleLine) {
        std::string line = text;
        // Each of the two characters becomes a blank, so a CR LF pair leaves two.
        std::replace(line.begin(), line.end(), '\r', ' ');
        std::replace(line.begin(), line.end(), '\n', ' ');
        lines.push_back(std::move(line));
        return lines;
    }
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            // After the move the string's content is unspecified, so it must be cleared before it
            // is filled again.
            line.clear();
            // CR LF is one break, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // What follows the last break is a line too: "a\n" gives "a" and an empty line.
    lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// 2100 by 2970 pixels at 10 pixels per millimetre give 210 by 297 mm and 254 dots per inch. The
// densities are divisors and must be above zero.
CDeviceCaps CDeviceCaps::ForPixelsPerMm(int width, int height, double pxPerMmX, double pxPerMmY) {
    CDeviceCaps caps;
    caps.horzRes = width;
    caps.vertRes = height;
    caps.horzSize = NearestIntHalfAway(width / pxPerMmX);
    caps.vertSize = NearestIntHalfAway(height / pxPerMmY);
    caps.logPixelsX = NearestIntHalfAway(pxPerMmX * 25.4);
    caps.logPixelsY = NearestIntHalfAway(pxPerMmY * 25.4);
    return caps;
}

// Only the x part of the width carries the pen's width.
LOGPEN MakePen(unsigned style, int width, COLORREF colour) {
    LOGPEN pen;
    pen.lopnStyle = style;
    pen.lopnWidth.x = width;
    pen.lopnColor = colour;
    return pen;
}

LOGBRUSH MakeSolidBrush(COLORREF colour) {
    return LOGBRUSH{BS_SOLID, colour, 0};
}
LOGBRUSH MakeHatchBrush(int hatch, COLORREF colour) {
    return LOGBRUSH{BS_HATCHED, colour, hatch};
}
LOGBRUSH MakeNullBrush() {
    return LOGBRUSH{BS_NULL, 0, 0};
}

LOGFONT SystemFont() {
    LOGFONT f;
    // Positive, so it is the height of the whole cell; a negative value would be the character
    // height.
    f.lfHeight = 16;
    f.lfWidth = 7;
    f.lfWeight = FW_BOLD;
    f.lfCharSet = ANSI_CHARSET;
    f.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    f.lfFaceName = "System";
    return f;
}

CDCState InitialDCState() {
    CDCState s;
    // Width 0 stands for a line one device pixel wide in every mapping; see DevicePen.
    s.pen = MakePen(PS_SOLID, 0, RGB(0, 0, 0));
    // Shapes are thus filled with white until another brush is selected; an outline alone needs
    // the null brush.
    s.brush = MakeSolidBrush(RGB(255, 255, 255));
    s.font = SystemFont();
    s.textColor = RGB(0, 0, 0);
    s.bkColor = RGB(255, 255, 255);
    return s;
}

// Works on device coordinates: the box and both points must already be mapped. The points need not
// lie on the ellipse, as only their direction from the centre counts.
CDcEllipseArc ArcFromRadials(const RECT& box, POINT start, POINT end, int direction) {
    const PixelBox b = ToPixelBox(NormalizedRect(box), 0.0);
    CDcEllipseArc a;
    a.cx = (b.left + b.right) / 2.0;
    a.cy = (b.top + b.bottom) / 2.0;
    a.rx = (b.right - b.left) / 2.0;
    a.ry = (b.bottom - b.top) / 2.0;
    // The ray through a point meets the ellipse at the parametric angle of the point's
    // direction scaled by the radii.
    auto parametric = [&](POINT p) {
        double dx = p.x - a.cx;
        double dy = a.cy - p.y;
        // With radii 20 and 10 a point 20 to the right and 10 above the centre has the parametric
        // angle 45, not the geometric 26.6. A flat box has a zero radius and skips the division.
        if (a.rx > 0.0 && a.ry > 0.0) {
            dx /= a.rx;
            dy /= a.ry;
        }
        // The centre itself has no direction and counts as angle 0.
        if (dx == 0.0 && dy == 0.0) return 0.0;
        double t = std::atan2(dy, dx) / kDegree;
        // atan2 answers from -180 to 180; the angles here run from 0 up to 360.
        if (t < 0.0) t += 360.0;
        return t;
    };
    const double ts = parametric(start);
    const double te = parametric(end);
    constexpr double kSame = 1e-9;
    double sweep;
    if (direction == AD_CLOCKWISE) {
        // Adding 360 keeps the value positive for fmod, whose result takes the sign of its first
        // argument. From 10 clockwise to 350 this gives 10 - 350 + 360 = 20, a sweep of -20.
        sweep = -std::fmod(ts - te + 360.0, 360.0);
        // Start and end on the same ray mean the whole ellipse, not an empty arc. The tolerance
        // catches rounding on both sides, near 0 and near 360.
        if (-sweep < kSame || -sweep > 360.0 - kSame) sweep = -360.0;
    } else {
        sweep = std::fmod(te - ts + 360.0, 360.0);
        if (sweep < kSame || sweep > 360.0 - kSame) sweep = 360.0;
    }
    a.startAngle = ts;
    a.sweep = sweep;
    a.startX = a.cx + a.rx * std::cos(ts * kDegree);
    a.startY = a.cy - a.ry * std::sin(ts * kDegree);
    a.endX = a.cx + a.rx * std::cos((ts + sweep) * kDegree);
    a.endY = a.cy - a.ry * std::sin((ts + sweep) * kDegree);
    return a;
}

// --- CDC

CDC::CDC(const CDeviceCaps& caps, const RECT& surface)
    : m_Caps(caps), m_Surface(surface), m_State(InitialDCState()) {}

CDC::~CDC() = default;

int CDC::GetDeviceCaps(int index) const {
    switch (index) {
        case TECHNOLOGY:
            return m_Caps.technology;
        case HORZSIZE:
            return m_Caps.horzSize;
        case VERTSIZE:
            return m_Caps.vertSize;
        case HORZRES:
            return m_Caps.horzRes;
        case VERTRES:
            return m_Caps.vertRes;
        case BITSPIXEL:
            return m_Caps.bitsPixel;
        case PLANES:
            return 1;
        case NUMCOLORS:
            // As in GDI, -1 says that the device has more than 8 bits per pixel and no colour
            // count.
            return -1;
        case RASTERCAPS:
            return m_Caps.rasterOps ? RC_BITBLT : 0;
        case LOGPIXELSX:
            return m_Caps.logPixelsX;
        case LOGPIXELSY:
            return m_Caps.logPixelsY;
        case PHYSICALWIDTH:
            // Paper sizes and offsets exist only on a printer; other devices answer 0.
            return m_Caps.printerEscapes ? m_Caps.physPageSize.cx : 0;
        case PHYSICALHEIGHT:
            return m_Caps.printerEscapes ? m_Caps.physPageSize.cy : 0;
        case PHYSICALOFFSETX:
            return m_Caps.printerEscapes ? m_Caps.printingOffset.x : 0;
        case PHYSICALOFFSETY:
            return m_Caps.printerEscapes ? m_Caps.printingOffset.y : 0;
        default:
            return 0;
    }
}

int CDC::Escape(int escape, POINT* out) const {
    // 0 means not supported, and the output point is left as it was.
    if (!m_Caps.printerEscapes || out == nullptr) return 0;
    if (escape == GETPRINTINGOFFSET) {
        *out = m_Caps.printingOffset;
        return 1;
    }
    if (escape == GETPHYSPAGESIZE) {
        *out = POINT{m_Caps.physPageSize.cx, m_Caps.physPageSize.cy};
        return 1;
    }
    return 0;
}

int CDC::GetClipBox(RECT* rect) const {
    // Normalised, because in mappings whose y axis runs up the top would come out larger than the
    // bottom.
    if (rect != nullptr) *rect = NormalizedRect(DPtoLP(m_Surface));
    return 2;
}

// The old pen is returned by value, as with brush and font below, so the caller can select it back
// later without anything to release.
LOGPEN CDC::SelectPen(const LOGPEN& pen) {
    return std::exchange(m_State.pen, pen);
}
LOGBRUSH CDC::SelectBrush(const LOGBRUSH& brush) {
    return std::exchange(m_State.brush, brush);
}
LOGFONT CDC::SelectFont(const LOGFONT& font) {
    return std::exchange(m_State.font, font);
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    // The top byte is no part of the colour and is cleared, so that equal colours also compare
    // equal.
    return std::exchange(m_State.textColor, colour & 0x00FFFFFFu);
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return std::exchange(m_State.bkColor, colour & 0x00FFFFFFu);
}

int CDC::SetBkMode(int mode) {
    // An unknown mode changes nothing and returns 0, as do the other mode setters below that check
    // their argument.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_State.bkMode, mode);
}

unsigned CDC::SetTextAlign(unsigned align) {
    return std::exchange(m_State.textAlign, align);
}

int CDC::SetPolyFillMode(int mode) {
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return std::exchange(m_State.polyFillMode, mode);
}

int CDC::SetROP2(int mode) {
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return std::exchange(m_State.rop2, mode);
}

int CDC::SetArcDirection(int direction) {
    if (direction != AD_COUNTERCLOCKWISE && direction != AD_CLOCKWISE) return 0;
    return std::exchange(m_State.arcDirection, direction);
}

// --- Mapping

void CDC::ApplyFixedExtents() {
    // Kept at 1 or more, because a zero extent would be a divisor in ScaleX or in DPtoLP.
    const int hs = std::max(1, m_Caps.horzSize), vs = std::max(1, m_Caps.vertSize);
    const int hr = std::max(1, m_Caps.horzRes), vr = std::max(1, m_Caps.vertRes);
    auto set = [&](int winX, int winY) {
        m_State.windowExt = SIZE{std::max(1, winX), std::max(1, winY)};
        // The negative height makes y run up the page, as the metric and English modes do.
        m_State.viewportExt = SIZE{hr, -vr};
    };
    switch (m_State.mapMode) {
        case MM_TEXT:
            m_State.windowExt = SIZE{1, 1};
            m_State.viewportExt = SIZE{1, 1};
            break;
        // The window is the page in tenths of a millimetre and the viewport is the page in pixels:
        // 210 mm on 2100 pixels gives the scale 1.
        case MM_LOMETRIC:
            set(hs * 10, vs * 10);
            break;
        case MM_HIMETRIC:
            set(hs * 100, vs * 100);
            break;
        // 254 mm are ten inches, so they give 1000 units of a hundredth of an inch.
        case MM_LOENGLISH:
            set(MulDiv(hs, 1000, 254), MulDiv(vs, 1000, 254));
            break;
        case MM_HIENGLISH:
            set(MulDiv(hs, 10000, 254), MulDiv(vs, 10000, 254));
            break;
        // 1440 units to the inch: 254 mm give 14400.
        case MM_TWIPS:
            set(MulDiv(hs, 14400, 254), MulDiv(vs, 14400, 254));
            break;
        // The two free modes keep the extents they have.
        default:
            break;
    }
}

// Only the extents follow the mode; the window and viewport origins stay.
int CDC::SetMapMode(int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    const int previous = std::exchange(m_State.mapMode, mode);
    if (mode == MM_ISOTROPIC) {
        if (previous != MM_ISOTROPIC && previous != MM_ANISOTROPIC) {
            // Isotropic mode entered from a fixed mode starts with the extents of MM_LOMETRIC.
            // ApplyFixedExtents looks at m_State.mapMode, so the mode is switched there for the
            // call and then set to its real value.
            m_State.mapMode = MM_LOMETRIC;
            ApplyFixedExtents();
            m_State.mapMode = MM_ISOTROPIC;
        }
    } else if (mode != MM_ANISOTROPIC) {
        // Anisotropic mode is left out, so it starts with the extents of the mode before it.
        ApplyFixedExtents();
    }
    return previous;
}

POINT CDC::SetViewportOrg(int x, int y) {
    return std::exchange(m_State.viewportOrg, POINT{x, y});
}
POINT CDC::SetWindowOrg(int x, int y) {
    return std::exchange(m_State.windowOrg, POINT{x, y});
}

SIZE CDC::SetWindowExt(int cx, int cy) {
    // In the fixed modes the extents belong to the mode: the call changes nothing and returns the
    // current ones.
    if (m_State.mapMode != MM_ISOTROPIC && m_State.mapMode != MM_ANISOTROPIC)
        return m_State.windowExt;
    // Zero is refused, since the window extent is a divisor in the scale; the previous extent is
    // then reported as 0 by 0.
    if (cx == 0 || cy == 0) return SIZE{0, 0};
    const SIZE previous = std::exchange(m_State.windowExt, SIZE{cx, cy});
    // A new window extent changes the length of a logical unit in one or both directions, so the
    // viewport must be fitted again.
    if (m_State.mapMode == MM_ISOTROPIC)
        SetViewportExt(m_State.viewportExt.cx, m_State.viewportExt.cy);
    return previous;
}

SIZE CDC::SetViewportExt(int cx, int cy) {
    if (m_State.mapMode != MM_ISOTROPIC && m_State.mapMode != MM_ANISOTROPIC)
        return m_State.viewportExt;
    if (cx == 0 || cy == 0) return SIZE{0, 0};
    const SIZE previous = std::exchange(m_State.viewportExt, SIZE{cx, cy});
    if (m_State.mapMode == MM_ISOTROPIC) {
        // One logical unit as long on paper in both directions: the longer unit shrinks.
        const double mmPerPxX = m_Caps.horzRes > 0 && m_Caps.horzSize > 0
                                    ? double(m_Caps.horzSize) / m_Caps.horzRes
                                    : 1.0;
        const double mmPerPxY = m_Caps.vertRes > 0 && m_Caps.vertSize > 0
                                    ? double(m_Caps.vertSize) / m_Caps.vertRes
                                    : 1.0;
        // The length of one logical unit in millimetres, across here and down below. The signs are
        // left out because they only give the axis direction.
        const double ux = std::abs(double(cx)) * mmPerPxX / std::abs(double(m_State.windowExt.cx));
        const double uy = std::abs(double(cy)) * mmPerPxY / std::abs(double(m_State.windowExt.cy));
        // With square pixels, a window of 100 by 100 and a viewport of 200 by 100, ux is twice uy,
        // and the viewport's width becomes 200 * 1/2 = 100. At least one pixel is kept, and the
        // sign is put back so that the axis keeps its direction.
        if (ux > uy) {
            m_State.viewportExt.cx =
                Sign(cx) * std::max(1, NearestIntHalfAway(std::abs(cx) * uy / ux));
        } else if (uy > ux) {
            m_State.viewportExt.cy =
                Sign(cy) * std::max(1, NearestIntHalfAway(std::abs(cy) * ux / uy));
        }
    }
    return previous;
}

// Device pixels per logical unit, negative when the axis is reversed. Code that needs a size and
// not a position must take the absolute value.
double CDC::ScaleX() const {
    return double(m_State.viewportExt.cx) / m_State.windowExt.cx;
}
double CDC::ScaleY() const {
    return double(m_State.viewportExt.cy) / m_State.windowExt.cy;
}

// With window origin 100, scale 2 and viewport origin 10, the logical 150 becomes (150 - 100) * 2
// + 10 = 110.
double CDC::ToDeviceX(double x) const {
    return (x - m_State.windowOrg.x) * ScaleX() + m_State.viewportOrg.x;
}

double CDC::ToDeviceY(double y) const {
    return (y - m_State.windowOrg.y) * ScaleY() + m_State.viewportOrg.y;
}

// Rounds to the nearest pixel, halves away from zero.
POINT CDC::ToDevice(int x, int y) const {
    return POINT{NearestIntHalfAway(ToDeviceX(x)), NearestIntHalfAway(ToDeviceY(y))};
}

POINT CDC::LPtoDP(POINT p) const {
    return ToDevice(p.x, p.y);
}

// The inverse of LPtoDP except for rounding: where a logical unit is smaller than a pixel, a point
// sent there and back may move.
POINT CDC::DPtoLP(POINT p) const {
    return POINT{
        NearestIntHalfAway((p.x - m_State.viewportOrg.x) / ScaleX() + m_State.windowOrg.x),
        NearestIntHalfAway((p.y - m_State.viewportOrg.y) / ScaleY() + m_State.windowOrg.y)};
}

// The corners are mapped one by one, so top may end up below bottom when an axis is reversed; the
// shape methods normalise the result.
RECT CDC::LPtoDP(const RECT& r) const {
    const POINT a = LPtoDP(POINT{r.left, r.top});
    const POINT b = LPtoDP(POINT{r.right, r.bottom});
    return RECT{a.x, a.y, b.x, b.y};
}

RECT CDC::DPtoLP(const RECT& r) const {
    const POINT a = DPtoLP(POINT{r.left, r.top});
    const POINT b = DPtoLP(POINT{r.right, r.bottom});
    return RECT{a.x, a.y, b.x, b.y};
}

// The number returned is the level to give to RestoreDC, counted from 1. A path in progress lies
// outside m_State and is not saved.
int CDC::SaveDC() {
    m_Saved.push_back(m_State);
    return static_cast<int>(m_Saved.size());
}

bool CDC::RestoreDC(int saved) {
    const int depth = static_cast<int>(m_Saved.size());
    // Negative values count from the newest state: with three saved, -1 is level 3 and -2 is level
    // 2. 0 is out of range and is refused.
    const int level = saved < 0 ? depth + saved + 1 : saved;
    if (level < 1 || level > depth) return false;
    m_State = m_Saved[static_cast<std::size_t>(level - 1)];
    // The restored level and those above it are gone, so each can be restored once.
    m_Saved.resize(static_cast<std::size_t>(level - 1));
    return true;
}

// --- Primitives

LOGFONT CDC::DeviceFont() const {
    LOGFONT f = m_State.font;
    // In MM_TEXT both scales are 1, so the font can be used unchanged.
    if (m_State.mapMode != MM_TEXT) {
        auto scale = [](int v, double s) {
            // 0 asks for the default size and must stay 0.
            if (v == 0) return 0;
            const int scaled = NearestIntHalfAway(v * std::abs(s));
            // A size that rounds to 0 would suddenly mean the default, so it is kept at one pixel:
            // -3 at scale 0.1 gives -1. The sign stays, because it tells character height from
            // cell height.
            return scaled == 0 ? (v < 0 ? -1 : 1) : scaled;
        };
        f.lfHeight = scale(f.lfHeight, ScaleY());
        f.lfWidth = scale(f.lfWidth, ScaleX());
    }
    return f;
}

LOGPEN CDC::DevicePen() const {
    LOGPEN p = m_State.pen;
    unsigned style = p.lopnStyle & PS_STYLE_MASK;
    // Styles beyond the known ones draw solid.
    if (style > PS_INSIDEFRAME) style = PS_SOLID;
    const int logical = p.lopnWidth.x;
    // A width of 0 or less is one pixel at any scale. Other widths follow the horizontal scale and
    // never get thinner than one pixel: 3 at scale 0.5 gives 2.
    int width = logical <= 0 ? 1 : std::max(1, NearestIntHalfAway(logical * std::abs(ScaleX())));
    // Only thin pens are styled; a wide dashed pen draws solid.
    if (width > 1 && style >= PS_DASH && style <= PS_DASHDOTDOT) style = PS_SOLID;
    p.lopnStyle = style;
    p.lopnWidth = POINT{width, 0};
    return p;
}

// Copies the drawing state into the primitive, pen and font already in device units. Later changes
// to the context therefore do not affect primitives that have been recorded.
CDcPrimitive CDC::Begin(CDcPrimitive::Op op) const {
    CDcPrimitive p;
    p.op = op;
    p.pen = DevicePen();
    p.brush = m_State.brush;
    p.font = DeviceFont();
    p.textColor = m_State.textColor;
    p.bkColor = m_State.bkColor;
    p.bkMode = m_State.bkMode;
    p.textAlign = m_State.textAlign;
    p.polyFillMode = m_State.polyFillMode;
    p.rop2 = m_State.rop2;
    p.arcDirection = m_State.arcDirection;
    return p;
}

void CDC::Emit(CDcPrimitive& p, bool fill, bool stroke) {
    // The caller says whether the shape can be filled or stroked; a null brush or null pen then
    // switches that part off.
    p.fill = fill && p.brush.lbStyle != BS_NULL;
    p.stroke = stroke && p.pen.lopnStyle != PS_NULL;
    // R2_NOP leaves the destination as it is, so there is nothing to render.
    if (p.rop2 == R2_NOP) return;
    Render(p);
}

void CDC::AddToPath(const CDcPath& figure, bool startsFigure) {
    if (!startsFigure && !m_bFigureOpen) {
        const POINT cp = LPtoDP(m_State.currentPosition);
        m_Path.push_back(Element(CDcPathElement::MoveTo, cp.x, cp.y));
    }
    m_Path.insert(m_Path.end(), figure.begin(), figure.end());
    // The figure stays open until a Close ends it, and CloseFigure relies on this flag.
    m_bFigureOpen = !figure.empty() && figure.back().kind != CDcPathElement::Close;
}

POINT CDC::MoveTo(int x, int y) {
    const POINT previous = std::exchange(m_State.currentPosition, POINT{x, y});
    // In an open path each MoveTo begins a new figure.
    if (m_bPathOpen) {
        const POINT d = ToDevice(x, y);
        AddToPath(CDcPath{Element(CDcPathElement::MoveTo, d.x, d.y)}, true);
    }
    return previous;
}

bool CDC::LineTo(int x, int y) {
    // Taken before the current position moves, since the primitive needs both ends.
    const POINT from = LPtoDP(m_State.currentPosition);
    const POINT to = ToDevice(x, y);
    m_State.currentPosition = POINT{x, y};
    if (m_bPathOpen) {
        AddToPath(CDcPath{Element(CDcPathElement::LineTo, to.x, to.y)}, false);
        return true;
    }
    CDcPrimitive p = Begin(CDcPrimitive::Polyline);
    p.points = {from, to};
    p.path = {Element(CDcPathElement::MoveTo, from.x, from.y),
              Element(CDcPathElement::LineTo, to.x, to.y)};
    Emit(p, false, true);
    return true;
}

bool CDC::Polyline(const POINT* points, int count) {
    if (points == nullptr || count < 2) return false;
    CDcPrimitive p = Begin(CDcPrimitive::Polyline);
    for (int i = 0; i < count; ++i) {
        const POINT d = ToDevice(points[i].x, points[i].y);
        p.points.push_back(d);
        p.path.push_back(
            Element(i == 0 ? CDcPathElement::MoveTo : CDcPathElement::LineTo, d.x, d.y));
    }
    if (m_bPathOpen) {
        // The outline brings its own MoveTo, so it starts a new figure. The current position is
        // neither used nor changed.
        AddToPath(p.path, true);
        return true;
    }
    Emit(p, false, true);
    return true;
}

bool CDC::Polygon(const POINT* points, int count) {
    if (points == nullptr || count < 2) return false;
    // One polygon is a list with a single count, so the drawing is done in one place.
    return PolyPolygon(points, &count, 1);
}

bool CDC::PolyPolygon(const POINT* points, const int* counts, int polygons) {
    if (points == nullptr || counts == nullptr || polygons < 1) return false;
    // All counts are checked before the first point is read, so a bad one leaves nothing half
    // drawn.
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 2) return false;
    }
    CDcPrimitive p = Begin(CDcPrimitive::Polygon);
    // Runs on through all polygons, as their points lie one after the other: with the counts 3 and
    // 4 the second polygon begins at point 3.
    int k = 0;
    for (int i = 0; i < polygons; ++i) {
        p.counts.push_back(counts[i]);
        POINT first{};
        for (int j = 0; j < counts[i]; ++j, ++k) {
            const POINT d = ToDevice(points[k].x, points[k].y);
            if (j == 0) first = d;
            p.points.push_back(d);
            p.path.push_back(
                Element(j == 0 ? CDcPathElement::MoveTo : CDcPathElement::LineTo, d.x, d.y));
        }
        // Each polygon is closed on its own, and the fill mode decides how overlapping ones are
        // filled.
        p.path.push_back(Element(CDcPathElement::Close, first.x, first.y));
    }
    if (m_bPathOpen) {
        AddToPath(p.path, true);
        return true;
    }
    Emit(p, true, true);
    return true;
}

bool CDC::Rectangle(int left, int top, int right, int bottom) {
    CDcPrimitive p = Begin(CDcPrimitive::Rectangle);
    p.rect = NormalizedRect(LPtoDP(RECT{left, top, right, bottom}));
    // A pen 5 pixels wide moves the outline in by 2, so that the stroke, 2 pixels to each side of
    // its middle, stays inside the box. A pen of one pixel needs no inset.
    const double inset =
        m_State.pen.lopnStyle == PS_INSIDEFRAME ? (p.pen.lopnWidth.x - 1) / 2.0 : 0.0;
    p.path = RectFigure(ToPixelBox(p.rect, inset));
    if (m_bPathOpen) {
        AddToPath(p.path, true);
        return true;
    }
    Emit(p, true, true);
    return true;
}

bool CDC::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    CDcPrimitive p = Begin(CDcPrimitive::RoundRect);
    p.rect = NormalizedRect(LPtoDP(RECT{left, top, right, bottom}));
    // The scale may be negative where y runs up, but a corner has only a size.
    p.corner = SIZE{std::abs(NearestIntHalfAway(cornerWidth * ScaleX())),
                    std::abs(NearestIntHalfAway(cornerHeight * ScaleY()))};
    const double inset =
        m_State.pen.lopnStyle == PS_INSIDEFRAME ? (p.pen.lopnWidth.x - 1) / 2.0 : 0.0;
    p.path = RoundRectFigure(ToPixelBox(p.rect, inset), p.corner.cx, p.corner.cy);
    if (m_bPathOpen) {
        AddToPath(p.path, true);
        return true;
    }
    Emit(p, true, true);
    return true;
}

bool CDC::Ellipse(int left, int top, int right, int bottom) {
    CDcPrimitive p = Begin(CDcPrimitive::Ellipse);
    p.rect = NormalizedRect(LPtoDP(RECT{left, top, right, bottom}));
    const double inset =
        m_State.pen.lopnStyle == PS_INSIDEFRAME ? (p.pen.lopnWidth.x - 1) / 2.0 : 0.0;
    // The inset shrinks the outline only; p.rect keeps the full box.
    p.path = EllipseFigure(ToPixelBox(p.rect, inset));
    if (m_bPathOpen) {
        AddToPath(p.path, true);
        return true;
    }
    Emit(p, true, true);
    return true;
}

// Arc, ArcTo, Chord and Pie share the calculation of the arc and differ in the lines joined to it.
// Box and points are mapped first, so the arc direction is the one seen on the device.
bool CDC::ShapeFromBox(CDcPrimitive::Op op, int left, int top, int right, int bottom, int xStart,
                       int yStart, int xEnd, int yEnd) {
    CDcPrimitive p = Begin(op);
    p.rect = NormalizedRect(LPtoDP(RECT{left, top, right, bottom}));
    p.start = ToDevice(xStart, yStart);
    p.end = ToDevice(xEnd, yEnd);
    const CDcEllipseArc a = ArcFromRadials(p.rect, p.start, p.end, m_State.arcDirection);
    const CDcPathElement arc = ArcElement(a.cx, a.cy, a.rx, a.ry, a.startAngle, a.sweep);
    switch (op) {
        case CDcPrimitive::Arc:
            p.path = {Element(CDcPathElement::MoveTo, a.startX, a.startY), arc};
            break;
        case CDcPrimitive::ArcTo: {
            const POINT cp = LPtoDP(m_State.currentPosition);
            // The start of the joining line, which the box and the two points alone do not give.
            p.points = {cp};
            p.path = {Element(CDcPathElement::MoveTo, cp.x, cp.y), arc};
            m_State.currentPosition =
                DPtoLP(POINT{NearestIntHalfAway(a.endX), NearestIntHalfAway(a.endY)});
            if (m_bPathOpen) {
                // The figure goes on from the current point.
                AddToPath(CDcPath{arc}, false);
                return true;
            }
            break;
        }
        case CDcPrimitive::Chord:
            p.path = {Element(CDcPathElement::MoveTo, a.startX, a.startY), arc,
                      Element(CDcPathElement::Close, a.startX, a.startY)};
            break;
        default:  // Pie
            // Runs from the centre to the arc's start, along the arc, and back to the centre by
            // the Close.
            p.path = {Element(CDcPathElement::MoveTo, a.cx, a.cy),
                      Element(CDcPathElement::LineTo, a.startX, a.startY), arc,
                      Element(CDcPathElement::Close, a.cx, a.cy)};
            break;
    }
    if (m_bPathOpen) {
        AddToPath(p.path, true);
        return true;
    }
    // Chord and Pie enclose an area and are filled; the other two are only lines.
    const bool closed = op == CDcPrimitive::Chord || op == CDcPrimitive::Pie;
    Emit(p, closed, true);
    return true;
}

bool CDC::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ShapeFromBox(CDcPrimitive::Arc, l, t, r, b, xs, ys, xe, ye);
}
bool CDC::ArcTo(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ShapeFromBox(CDcPrimitive::ArcTo, l, t, r, b, xs, ys, xe, ye);
}
bool CDC::Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ShapeFromBox(CDcPrimitive::Chord, l, t, r, b, xs, ys, xe, ye);
}
bool CDC::Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ShapeFromBox(CDcPrimitive::Pie, l, t, r, b, xs, ys, xe, ye);
}

void CDC::FillRect(const RECT& rect, const LOGBRUSH& brush) {
    // Not a figure, so an open path neither takes it up nor lets it through.
    if (m_bPathOpen) return;
    CDcPrimitive p = Begin(CDcPrimitive::FillRect);
    p.rect = NormalizedRect(LPtoDP(rect));
    p.brush = brush;
    // The rectangle is painted with the brush given here, and the selected brush and raster mode
    // have no say.
    p.rop2 = R2_COPYPEN;
    p.fill = brush.lbStyle != BS_NULL;
    Render(p);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour) {
    FillRect(rect, MakeSolidBrush(colour));
}

void CDC::InvertRect(const RECT& rect) {
    if (m_bPathOpen) return;
    CDcPrimitive p = Begin(CDcPrimitive::InvertRect);
    p.rect = NormalizedRect(LPtoDP(rect));
    // Goes to Render without Emit, as no pen or brush is involved and the selected raster mode
    // must not suppress it.
    Render(p);
}

void CDC::DrawFocusRect(const RECT& rect) {
    if (m_bPathOpen) return;
    CDcPrimitive p = Begin(CDcPrimitive::FocusRect);
    p.rect = NormalizedRect(LPtoDP(rect));
    Render(p);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour) {
    if (m_bPathOpen) return CLR_INVALID;
    CDcPrimitive p = Begin(CDcPrimitive::SetPixel);
    p.start = ToDevice(x, y);
    // The pixel's colour travels in the text colour field.
    p.textColor = colour & 0x00FFFFFFu;
    Render(p);
    return p.textColor;
}

COLORREF CDC::GetPixel(int x, int y) const {
    const POINT d = ToDevice(x, y);
    // Right and bottom are exclusive, so on a surface from 0 to 100 the last readable pixel is 99.
    if (d.x < m_Surface.left || d.x >= m_Surface.right || d.y < m_Surface.top ||
        d.y >= m_Surface.bottom)
        return CLR_INVALID;
    return ReadPixel(d.x, d.y);
}

// The answer of a device whose pixels cannot be read back.
COLORREF CDC::ReadPixel(int, int) const {
    return CLR_INVALID;
}

bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource,
                 std::uint32_t rop) {
    // These four operations use only the destination and the brush, so they work without a source.
    const bool needsSource =
        rop != DSTINVERT && rop != PATCOPY && rop != BLACKNESS && rop != WHITENESS;
    if (needsSource && source == nullptr) return false;
    if (m_bPathOpen) return false;
    CDcPrimitive p = Begin(CDcPrimitive::BitBlt);
    // Position and far corner are mapped separately, so blocks that touch in logical units also
    // touch in pixels.
    p.rect = NormalizedRect(LPtoDP(RECT{x, y, x + width, y + height}));
    p.source = needsSource ? source : nullptr;
    // The source point goes through the source's own mapping, which may differ from the one here.
    p.start = needsSource ? source->LPtoDP(POINT{xSource, ySource}) : POINT{};
    p.rop = rop;
    Render(p);
    return true;
}

// --- Text

void CDC::DrawTextLine(double x, double y, std::string_view text, unsigned align, int escapement,
                       const RECT* clip, double* advance) {
    // The reference point comes in device coordinates, so the text must be measured with the font
    // in device units.
    LOGFONT font = DeviceFont();
    // The angle comes from the caller and not from the selected font, because DrawText writes
    // level text with any font.
    font.lfEscapement = escapement;
    const CTextExtent e = MeasureText(font, text);
    double u = 0.0, v = 0.0;  // from the reference point to the baseline's start, text frame
    switch (align & TA_HORZ_MASK) {
        case TA_RIGHT:
            u = -e.width;
            break;
        case TA_CENTER:
            u = -e.width / 2.0;
            break;
        default:
            break;
    }
    // With ascent 13 and descent 3 the baseline lies 13 below a reference point at the top and 3
    // above one at the bottom.
    switch (align & TA_VERT_MASK) {
        case TA_BOTTOM:
            v = -e.descent;
            break;
        case TA_BASELINE:
            v = 0.0;
            break;
        default:
            v = e.ascent;
            break;
    }
    // The text frame turned counter-clockwise by the escapement, on a device whose y runs down.
    const double angle = escapement / 10.0 * kDegree;
    // The escapement is in tenths of a degree, so 900 is a quarter turn.
    const double c = std::cos(angle), s = std::sin(angle);
    auto toDevice = [&](double fu, double fv, double& dx, double& dy) {
        // At 900 the offset (10, 0) becomes (0, -10): the text runs up the device.
        dx = fu * c + fv * s;
        dy = -fu * s + fv * c;
    };
    double ox, oy;
    toDevice(u, v, ox, oy);
    CDcPrimitive p = Begin(CDcPrimitive::Text);
    p.font = font;
    p.textAlign = align;
    p.text = std::string(text);
    p.x = x + ox;
    p.y = y + oy;
    p.escapement = escapement;
    p.width = e.width;
    p.ascent = e.ascent;
    p.descent = e.descent;
    // The box is the smallest upright one around the four turned corners. The 1e-9 in the rounding
    // below absorbs errors from cos and sin: an edge at 20.0000000001 ends at 20 and not at 21.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    // Relative to the start of the baseline, which is p.x, p.y, with the ascent above it and the
    // descent below.
    const double corners[4][2] = {
        {0.0, -e.ascent}, {e.width, -e.ascent}, {e.width, e.descent}, {0.0, e.descent}};
    for (const auto& corner : corners) {
        double dx, dy;
        toDevice(corner[0], corner[1], dx, dy);
        minX = std::min(minX, p.x + dx);
        maxX = std::max(maxX, p.x + dx);
        minY = std::min(minY, p.y + dy);
        maxY = std::max(maxY, p.y + dy);
    }
    // A text near the end of the int range (a damaged report can place one there) has its box
    // cut at the range's end.
    p.textBounds = RECT{ClampToInt(std::floor(minX + 1e-9)), ClampToInt(std::floor(minY + 1e-9)),
                        ClampToInt(std::ceil(maxX - 1e-9)), ClampToInt(std::ceil(maxY - 1e-9))};
    if (clip != nullptr) {
        p.clip = true;
        p.clipRect = *clip;
    }
    Render(p);
    // Not rounded, so TextOut can round once, after turning it.
    if (advance != nullptr) *advance = e.width;
}

bool CDC::TextOut(int x, int y, std::string_view text) {
    if (m_bPathOpen) return true;
    const unsigned align = m_State.textAlign;
    const bool updateCp = (align & TA_UPDATECP) != 0;
    // With TA_UPDATECP the text starts at the current position, and x and y are ignored.
    const POINT reference = updateCp ? m_State.currentPosition : POINT{x, y};
    const POINT d = LPtoDP(reference);
    double advance = 0.0;
    DrawTextLine(d.x, d.y, text, align, m_State.font.lfEscapement, nullptr, &advance);
    if (updateCp) {
        // Left aligned text moves the position forward by its width and right aligned text moves
        // it back; centred text leaves it in place.
        double along = 0.0;
        if ((align & TA_HORZ_MASK) == TA_LEFT) along = advance;
        if ((align & TA_HORZ_MASK) == TA_RIGHT) along = -advance;
        const double angle = m_State.font.lfEscapement / 10.0 * kDegree;
        // The step follows the baseline: at 900 an advance of 50 moves the position 50 pixels up.
        const POINT next{NearestIntHalfAway(d.x + along * std::cos(angle)),
                         NearestIntHalfAway(d.y - along * std::sin(angle))};
        m_State.currentPosition = DPtoLP(next);
    }
    return true;
}

SIZE CDC::GetTextExtent(std::string_view text) const {
    const LOGFONT font = DeviceFont();
    const CTextExtent e = MeasureText(font, text);
    // The height is the font's and not the text's, so an empty text has width 0 but still the
    // height of a line.
    const TEXTMETRIC tm = MeasureFont(font);
    return SIZE{NearestIntHalfAway(e.width / std::abs(ScaleX())),
                NearestIntHalfAway(tm.tmHeight / std::abs(ScaleY()))};
}

bool CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
    if (metrics == nullptr) return false;
    TEXTMETRIC tm = MeasureFont(DeviceFont());
    // Sizes are divided by the scale to get logical units; in MM_TEXT it is 1.
    if (m_State.mapMode != MM_TEXT) {
        const double sx = std::abs(ScaleX()), sy = std::abs(ScaleY());
        auto y = [&](int v) { return NearestIntHalfAway(v / sy); };
        auto x = [&](int v) { return NearestIntHalfAway(v / sx); };
        tm.tmHeight = y(tm.tmHeight);
        tm.tmAscent = y(tm.tmAscent);
        // Taken as the difference and not rounded on its own, so that ascent and descent still add
        // up to the height.
        tm.tmDescent = tm.tmHeight - tm.tmAscent;
        tm.tmInternalLeading = y(tm.tmInternalLeading);
        tm.tmExternalLeading = y(tm.tmExternalLeading);
        tm.tmAveCharWidth = x(tm.tmAveCharWidth);
        tm.tmMaxCharWidth = x(tm.tmMaxCharWidth);
        tm.tmOverhang = x(tm.tmOverhang);
    }
    *metrics = tm;
    return true;
}

int CDC::DrawText(std::string_view text, RECT* rect, unsigned format) {
    if (rect == nullptr || m_bPathOpen) return 0;
    LOGFONT font = DeviceFont();
    // Lines lie level here even when the selected font has an angle.
    font.lfEscapement = 0;
    const TEXTMETRIC tm = MeasureFont(font);
    const int lineHeight =
        tm.tmHeight + ((format & DT_EXTERNALLEADING) != 0 ? tm.tmExternalLeading : 0);
    const RECT box = LPtoDP(*rect);
    const bool singleLine = (format & DT_SINGLELINE) != 0;

    // Lines, broken at words to the box's width when asked.
    std::vector<std::string> lines;
    // Prefixes are removed and tabs expanded before the breaking, so that the widths measured are
    // those of the text as shown.
    for (std::string& line : SplitLines(PrepareDrawText(text, format), singleLine)) {
        if (singleLine || (format & DT_WORDBREAK) == 0) {
            lines.push_back(std::move(line));
            continue;
        }
        const double room = box.right - box.left;
        std::string current;
        std::size_t i = 0;
        // The end is included, so that the last word is also taken and an empty line passes
        // through once.
        while (i <= line.size()) {
            const std::size_t space = std::min(line.find(' ', i), line.size());
            const std::string word = line.substr(i, space - i);
            const std::string candidate = current.empty() ? word : current + " " + word;
            // A word that starts a line is accepted however wide it is, so a single long word may
            // stick out of the box; DT_CALCRECT allows for that below.
            if (!current.empty() && MeasureText(font, candidate).width > room) {
                lines.push_back(current);
                current = word;
            } else {
                current = candidate;
            }
            i = space + 1;
        }
        // The words still waiting when the line runs out form its last part.
        lines.push_back(current);
    }
    // SplitLines returns one empty line for an empty text, which would otherwise count as a line's
    // height.
    if (text.empty()) lines.clear();

    std::vector<double> widths;
    double widest = 0.0;
    for (const std::string& line : lines) {
        widths.push_back(MeasureText(font, line).width);
        widest = std::max(widest, widths.back());
    }
    const int height = static_cast<int>(lines.size()) * lineHeight;
    int top = box.top;
    // Vertical alignment applies to a single line only; several lines start at the top.
    if (singleLine) {
        if ((format & DT_VCENTER) != 0)
            top = box.top + (box.bottom - box.top - lineHeight) / 2;
        else if ((format & DT_BOTTOM) != 0)
            top = box.bottom - lineHeight;
    }
    const double sy = std::abs(ScaleY());
    // Measures without drawing, and only the right and bottom sides are written back.
    if ((format & DT_CALCRECT) != 0) {
        RECT calc = box;
        // Broken text keeps the given width unless a word is wider; in the other cases the box
        // takes the width of the widest line.
        if (singleLine || (format & DT_WORDBREAK) == 0 || widest > box.right - box.left)
            calc.right = box.left + static_cast<int>(std::ceil(widest));
        calc.bottom = box.top + height;
        const RECT logical = DPtoLP(calc);
        rect->right = logical.right;
        rect->bottom = logical.bottom;
        return NearestIntHalfAway(height / sy);
    }
    // The clip needs ordered sides, while the placement below uses the box as it was mapped.
    const RECT clip = NormalizedRect(box);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double x = box.left;
        if ((format & DT_CENTER) != 0)
            x = box.left + std::floor((box.right - box.left - widths[i]) / 2.0);
        else if ((format & DT_RIGHT) != 0)
            x = box.right - widths[i];
        const double y = top + static_cast<double>(i) * lineHeight;
        // Drawn left/top aligned, as DrawText does whatever the text alignment.
        DrawTextLine(x, y, lines[i], TA_LEFT | TA_TOP, 0,
                     (format & DT_NOCLIP) != 0 ? nullptr : &clip, nullptr);
    }
    // The distance from the box's top to the end of the text: a line of 20 centred in a box of 100
    // starts at 40 and gives 60.
    if (singleLine && (format & (DT_VCENTER | DT_BOTTOM)) != 0)
        return NearestIntHalfAway((top + height - box.top) / sy);
    return NearestIntHalfAway(height / sy);
}

// --- Paths

bool CDC::BeginPath() {
    m_Path.clear();
    m_bPathOpen = true;
    m_bPathDone = false;
    m_bFigureOpen = false;
    return true;
}

bool CDC::EndPath() {
    // Only an open path can be ended, and the drawing methods accept it only afterwards.
    if (!m_bPathOpen) return false;
    m_bPathOpen = false;
    m_bPathDone = true;
    return true;
}

// Allowed in any state, and returns to having no path.
bool CDC::AbortPath() {
    m_Path.clear();
    m_bPathOpen = false;
    m_bPathDone = false;
    m_bFigureOpen = false;
    return true;
}

bool CDC::CloseFigure() {
    if (!m_bPathOpen || !m_bFigureOpen) return false;
    for (auto it = m_Path.rbegin(); it != m_Path.rend(); ++it) {
        if (it->kind == CDcPathElement::MoveTo) {
            // The loop must be left right after this, because push_back may invalidate the
            // iterator.
            m_Path.push_back(Element(CDcPathElement::Close, it->x, it->y));
            break;
        }
    }
    m_bFigureOpen = false;
    return true;
}

bool CDC::FlattenPath() {
    // Works on a finished path only, which stays available for drawing afterwards.
    if (!m_bPathDone) return false;
    CDcPath flat;
    for (const CDcPathElement& e : m_Path) {
        if (e.kind != CDcPathElement::ArcTo) {
            flat.push_back(e);
            continue;
        }
        // Chords no further than a quarter pixel from the ellipse.
        const double r = std::max({e.rx, e.ry, 1.0});
        // A chord over the angle a strays from its circle by r * (1 - cos(a/2)), and this solves
        // for a quarter pixel. Radius 100 gives about 8.1 degrees, so a full circle takes 45
        // chords.
        const double step = 2.0 * std::acos(1.0 - std::min(1.0, 0.25 / r)) / kDegree;
        const int n = std::max(1, static_cast<int>(std::ceil(std::abs(e.sweep) / step)));
        // Includes the start of the arc, which draws the line leading to it, such as the side of a
        // rounded rectangle.
        for (int i = 0; i <= n; ++i) {
            const double t = (e.startAngle + e.sweep * i / n) * kDegree;
            flat.push_back(Element(CDcPathElement::LineTo, e.cx + e.rx * std::cos(t),
                                   e.cy - e.ry * std::sin(t)));
        }
    }
    m_Path = std::move(flat);
    return true;
}

bool CDC::DrawPath(bool fill, bool stroke) {
    if (!m_bPathDone) return false;
    // Pen, brush and modes are those selected now, not those in force when the figures were added.
    CDcPrimitive p = Begin(CDcPrimitive::Path);
    // Filling closes open figures, and a stroke in the same call then follows the closing line
    // too; a stroke alone leaves them open.
    p.path = fill ? ClosedFigures(m_Path) : m_Path;
    // Drawing uses the path up: a second call finds none and returns false.
    m_Path.clear();
    m_bPathDone = false;
    Emit(p, fill, stroke);
    return true;
}

bool CDC::FillPath() {
    return DrawPath(true, false);
}
bool CDC::StrokePath() {
    return DrawPath(false, true);
}
bool CDC::StrokeAndFillPath() {
    return DrawPath(true, true);
}

// --- CRecordDC

CDeviceCaps CRecordDC::DefaultCaps() {
    // A page of 210 by 297 mm at 10 pixels per millimetre, so one pixel is one unit of
    // MM_LOMETRIC.
    return CDeviceCaps::ForPixelsPerMm(2100, 2970, 10.0, 10.0);
}

CRecordDC::CRecordDC() : CRecordDC(DefaultCaps()) {}

CRecordDC::CRecordDC(const CDeviceCaps& caps) : CDC(caps, RECT{0, 0, caps.horzRes, caps.vertRes}) {}

CRecordDC::CRecordDC(const CDeviceCaps& caps, const RECT& surface) : CDC(caps, surface) {}

// The new context shares the device's measures but has its own surface and starts with the initial
// state, not with the one selected here.
std::unique_ptr<CDC> CRecordDC::CreateCompatibleDC(int width, int height) const {
    return std::make_unique<CRecordDC>(Caps(), RECT{0, 0, width, height});
}

void CRecordDC::Render(const CDcPrimitive& primitive) {
    m_Records.push_back(primitive);
}

namespace {

// Sizes in pixels: the full line cell, the part of it above the baseline, the character height
// without internal leading, and the width shared by all characters.
struct FontModel {
    int cell, ascent, charHeight, charWidth;
};

// Computes the sizes from the font's numbers alone, so the results do not depend on installed
// fonts. A height of -16 gives cell 20, ascent 16 and width 8.
FontModel ModelOf(const LOGFONT& f) {
    FontModel m{};
    if (f.lfHeight < 0) {
        m.charHeight = -f.lfHeight;
        m.cell = NearestIntHalfAway(m.charHeight * 1.25);
    } else {
        // A height of 0 takes a default cell of 20.
        m.cell = f.lfHeight > 0 ? f.lfHeight : 20;
        m.charHeight = NearestIntHalfAway(m.cell / 1.25);
    }
    m.ascent = NearestIntHalfAway(m.cell * 0.8);
    m.charWidth = f.lfWidth > 0 ? f.lfWidth : std::max(1, NearestIntHalfAway(m.charHeight * 0.5));
    return m;
}

}  // namespace

CTextExtent CRecordDC::MeasureText(const LOGFONT& font, std::string_view text) const {
    const FontModel m = ModelOf(font);
    // Counts characters and not bytes, each equally wide: "Å" is as wide as "A".
    return CTextExtent{double(CountCodePoints(text) * static_cast<std::size_t>(m.charWidth)),
                       double(m.ascent), double(m.cell - m.ascent)};
}

TEXTMETRIC CRecordDC::MeasureFont(const LOGFONT& font) const {
    const FontModel m = ModelOf(font);
    TEXTMETRIC tm;
    tm.tmHeight = m.cell;
    tm.tmAscent = m.ascent;
    // The rest of the cell, so that ascent and descent add up to the height.
    tm.tmDescent = m.cell - m.ascent;
    tm.tmInternalLeading = m.cell - m.charHeight;
    tm.tmAveCharWidth = m.charWidth;
    tm.tmMaxCharWidth = m.charWidth;
    // A weight of 0 means no preference and is reported as normal.
    tm.tmWeight = font.lfWeight == 0 ? FW_NORMAL : font.lfWeight;
    tm.tmItalic = font.lfItalic;
    tm.tmUnderlined = font.lfUnderline;
    tm.tmStruckOut = font.lfStrikeOut;
    tm.tmCharSet = font.lfCharSet;
    tm.tmPitchAndFamily = static_cast<std::uint8_t>((font.lfPitchAndFamily & 0xF0) | 0x01);
    tm.tmDigitizedAspectX = Caps().logPixelsX;
    tm.tmDigitizedAspectY = Caps().logPixelsY;
    return tm;
}

// --- COverlayDC

COverlayDC::COverlayDC(const CDeviceCaps& caps, const RECT& clientArea)
    : CRecordDC(caps, clientArea) {}

void COverlayDC::SetClientArea(const RECT& clientArea) {
    SetSurface(clientArea);
}

void COverlayDC::Clear() {
    // Without marks nothing changes on the screen, so the callback is not called.
    if (m_Records.empty()) return;
    m_Records.clear();
    if (m_Changed) m_Changed();
}

void COverlayDC::Render(const CDcPrimitive& primitive) {
    const bool toggles = IsInverting(primitive.rop2) || primitive.op == CDcPrimitive::FocusRect ||
                         primitive.op == CDcPrimitive::InvertRect;
    if (toggles) {
        // The whole primitive must be equal, pen, colours and modes included. To remove a mark
        // such as a rubber band, draw it again with the same state: the second drawing takes the
        // first out, as inverting twice would on a screen.
        const auto same = std::find(m_Records.begin(), m_Records.end(), primitive);
        if (same != m_Records.end()) {
            m_Records.erase(same);
            if (m_Changed) m_Changed();
            return;
        }
    }
    m_Records.push_back(primitive);
    // Called after the list has changed, so the callback sees the new marks.
    if (m_Changed) m_Changed();
}

void COverlayDC::Paint(CDC& target) const {
    // In the order of drawing, so later marks lie over earlier ones.
    for (const CDcPrimitive& mark : m_Records) target.Replay(mark);
}

// --- Description

std::string DescribePrimitive(const CDcPrimitive& p) {
    // Indexed by p.op, so the names must stand in the order of CDcPrimitive::Op and grow with it.
    static const char* const names[] = {"Polyline",   "Polygon",   "Rectangle", "RoundRect",
                                        "Ellipse",    "Arc",       "ArcTo",     "Chord",
                                        "Pie",        "Path",      "Text",      "FillRect",
                                        "InvertRect", "FocusRect", "SetPixel",  "BitBlt"};
    std::string s = names[p.op];
    auto num = [&](int v) { s += std::to_string(v); };
    auto pt = [&](POINT q) {
        s += ' ';
        num(q.x);
        s += ',';
        num(q.y);
    };
    auto rect = [&](const RECT& r) {
        pt(POINT{r.left, r.top});
        pt(POINT{r.right, r.bottom});
    };
    switch (p.op) {
        case CDcPrimitive::Polyline:
        case CDcPrimitive::Polygon:
            for (POINT q : p.points) pt(q);
            break;
        case CDcPrimitive::Text:
            s += " \"" + p.text + "\" at ";
            s += std::to_string(NearestIntHalfAway(p.x)) + "," +
                 std::to_string(NearestIntHalfAway(p.y));
            s += " esc " + std::to_string(p.escapement) + " box";
            rect(p.textBounds);
            break;
        case CDcPrimitive::Path:
            // Only the number of elements is given, so paths of equal length but different shape
            // read the same here.
            s += " elements " + std::to_string(p.path.size());
            break;
        case CDcPrimitive::SetPixel:
            pt(p.start);
            break;
        default:
            rect(p.rect);
            // Relies on Arc, ArcTo, Chord and Pie following each other in the enumeration; they
            // also show their two radial points.
            if (p.op >= CDcPrimitive::Arc && p.op <= CDcPrimitive::Pie) {
                pt(p.start);
                pt(p.end);
            }
            break;
    }
    // Style, width and colour, the colour in hex with blue first: a solid red pen of one pixel
    // reads "pen 0/1/0000FF".
    s += VxFormat(" pen %u/%d/%06X brush %u/%06X", p.pen.lopnStyle, p.pen.lopnWidth.x,
                  p.pen.lopnColor, p.brush.lbStyle, p.brush.lbColor);
    // Named only when it differs from plain copying.
    if (p.rop2 != R2_COPYPEN) s += " rop2 " + std::to_string(p.rop2);
    return s;
}
