#include "framework/output/VxLabelPlacer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "framework/output/VxDrawing.h"
#include "platform/dc.h"

namespace {

// The default font is 8 points high: 8 / 72 inch, in 0.1 mm.
constexpr double kEmTenthMm = 8.0 * 254.0 / 72.0;
// Arial's cell (ascent and descent) is 1.12 em high; a little more, for every device's rounding.
constexpr double kCellHeight = 1.16;
// Free space kept between a text and what it stands beside, in em.
constexpr double kGap = 0.2;
// Places tried along a line on either side of its middle, at most.
constexpr int kMaxAlongSteps = 64;

// A character's advance in em, Arial rounded up; a character of several bytes counts once.
double Advance(unsigned char c) {
    if (c >= '0' && c <= '9') return 0.56;
    if (c == 'M' || c == 'W' || c == 'm' || c == 'w') return 0.95;
    if (c >= 'A' && c <= 'Z') return 0.75;
    if (c == 'i' || c == 'j' || c == 'l' || c == 'f' || c == 't' || c == 'r' || c == 'I')
        return 0.36;
    if (c >= 'a' && c <= 'z') return 0.57;
    if (c == '.' || c == ',' || c == ':' || c == ';' || c == '\'' || c == ' ') return 0.3;
    if (c == '-' || c == '(' || c == ')') return 0.36;
    return 0.65;
}

struct Axis {
    double x, y;
};

// The box's extent along the axis: centre projection and half width.
void Project(const VxLabelBox& b, const Axis& a, double& centre, double& half) {
    centre = b.cx * a.x + b.cy * a.y;
    const double along = b.ux * a.x + b.uy * a.y;
    const double across = -b.uy * a.x + b.ux * a.y;
    half = b.halfLength * std::fabs(along) + b.halfHeight * std::fabs(across);
}

}  // namespace

bool VxLabelBoxesOverlap(const VxLabelBox& a, const VxLabelBox& b, double tolerance) {
    const Axis axes[4] = {{a.ux, a.uy}, {-a.uy, a.ux}, {b.ux, b.uy}, {-b.uy, b.ux}};
    for (const Axis& axis : axes) {
        double ca = 0.0, ha = 0.0, cb = 0.0, hb = 0.0;
        Project(a, axis, ca, ha);
        Project(b, axis, cb, hb);
        if (std::fabs(ca - cb) >= ha + hb - tolerance) return false;
    }
    return true;
}

CVxLabelPlacer::CVxLabelPlacer(double em) : m_em(em > 0.0 && std::isfinite(em) ? em : 1.0) {}

CVxLabelPlacer CVxLabelPlacer::ForFigure(CVxDrawing& drawing, int areaWidth, int areaHeight,
                                         int marginX, int marginY, float extentX, float extentY) {
    if (drawing.IsDeviceDrawing() && drawing.GetDC() != nullptr) {
        const double pixels = drawing.GetDC()->GetDeviceCaps(LOGPIXELSY) * 8.0 / 72.0;
        const double perPixel = std::max(std::fabs(drawing.ToWorldX(1000) - drawing.ToWorldX(0)),
                                         std::fabs(drawing.ToWorldY(1000) - drawing.ToWorldY(0))) /
                                1000.0;
        return CVxLabelPlacer(pixels * perPixel);
    }
    // The player fits the world into the drawing part keeping its aspect: the longer side sets
    // the scale.
    const double w = std::max(10, areaWidth - 2 * marginX);
    const double h = std::max(10, areaHeight - 2 * marginY);
    const double scale = std::max(std::fabs(extentX) / w, std::fabs(extentY) / h);
    return CVxLabelPlacer(kEmTenthMm * scale);
}

double CVxLabelPlacer::WorldPerTenthMm() const {
    return m_em / kEmTenthMm;
}

double CVxLabelPlacer::TextLength(std::string_view text) const {
    double ems = 0.15;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ems += Advance(c);
    return ems * m_em;
}

VxLabelBox VxLabelRectangle(double x1, double y1, double x2, double y2) {
    VxLabelBox b;
    b.cx = (x1 + x2) / 2.0;
    b.cy = (y1 + y2) / 2.0;
    b.halfLength = std::fabs(x2 - x1) / 2.0;
    b.halfHeight = std::fabs(y2 - y1) / 2.0;
    return b;
}

VxLabelBox VxLabelSegment(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    VxLabelBox b;
    b.cx = (x1 + x2) / 2.0;
    b.cy = (y1 + y2) / 2.0;
    if (length > 0.0) {
        b.ux = dx / length;
        b.uy = dy / length;
    }
    b.halfLength = length / 2.0;
    return b;
}

double CVxLabelPlacer::TextHeight() const {
    return kCellHeight * m_em;
}

void CVxLabelPlacer::AddLine(double x1, double y1, double x2, double y2) {
    m_obstacles.push_back(VxLabelSegment(x1, y1, x2, y2));
}

void CVxLabelPlacer::AddBox(double x1, double y1, double x2, double y2) {
    m_obstacles.push_back(VxLabelRectangle(x1, y1, x2, y2));
}

void CVxLabelPlacer::AddArc(double x1, double y1, double x2, double y2, double xs, double ys,
                            double xe, double ye) {
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = std::fabs(x2 - x1) / 2.0, ry = std::fabs(y2 - y1) / 2.0;
    if (rx <= 0.0 || ry <= 0.0) return;
    const double a = std::atan2((ys - cy) / ry, (xs - cx) / rx);
    double b = std::atan2((ye - cy) / ry, (xe - cx) / rx);
    if (b <= a) b += 2.0 * std::numbers::pi;
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        const double t0 = a + (b - a) * i / kSteps, t1 = a + (b - a) * (i + 1) / kSteps;
        AddLine(cx + rx * std::cos(t0), cy + ry * std::sin(t0), cx + rx * std::cos(t1),
                cy + ry * std::sin(t1));
    }
}

void CVxLabelPlacer::AddSymbol(double x1, double y1, double x2, double y2) {
    const double gap = kGap * m_em;
    AddBox(std::min(x1, x2) - gap, std::min(y1, y2) - gap, std::max(x1, x2) + gap,
           std::max(y1, y2) + gap);
}

void CVxLabelPlacer::AddArrowHead(double x1, double y1, double x2, double y2, int arrowSize,
                                  int flags) {
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if ((flags & VXARROW_NO_HEAD) != 0 || length <= 0.0) return;
    const double size =
        arrowSize * WorldPerTenthMm() * ((flags & VXARROW_DOUBLE_SIZE) != 0 ? 2 : 1);
    const double back = (flags & VXARROW_DOUBLE_HEAD) != 0 ? 2.0 * size : size;
    VxLabelBox b;
    b.ux = dx / length;
    b.uy = dy / length;
    b.cx = x2 - b.ux * back / 2.0;
    b.cy = y2 - b.uy * back / 2.0;
    b.halfLength = back / 2.0;
    b.halfHeight = size / 2.0;
    m_obstacles.push_back(b);
}

void CVxLabelPlacer::AddMarks(double x1, double y1, double x2, double y2, int markSize) {
    // Each mark is a tick across the line and a stroke leaning 3 to 8 against it (75 world units
    // along for 200 across): together within 0.18 of the mark size along the line and half of
    // it to either side.
    const double size = markSize * WorldPerTenthMm();
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    VxLabelBox b;
    if (length > 0.0) {
        b.ux = dx / length;
        b.uy = dy / length;
    }
    b.halfLength = 0.18 * size;
    b.halfHeight = 0.5 * size;
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        b.cx = x;
        b.cy = y;
        m_obstacles.push_back(b);
    }
}

void CVxLabelPlacer::KeepWithin(double left, double bottom, double right, double top) {
    const double far = 10.0 * (std::fabs(right - left) + std::fabs(top - bottom)) + 100.0 * m_em;
    AddBox(left - far, bottom - far, left, top + far);
    AddBox(right, bottom - far, right + far, top + far);
    AddBox(left - far, top, right + far, top + far);
    AddBox(left - far, bottom - far, right + far, bottom);
}

bool CVxLabelPlacer::IsFree(const VxLabelBox& box) const {
    // Touching is allowed: a text stands on its line.
    const double tolerance = 1e-6 * m_em;
    for (const VxPlacedLabel& l : m_labels)
        if (VxLabelBoxesOverlap(box, l.box, tolerance)) return false;
    for (const VxLabelBox& o : m_obstacles)
        if (VxLabelBoxesOverlap(box, o, tolerance)) return false;
    return true;
}

bool CVxLabelPlacer::TryPlace(std::string_view text, const std::vector<VxLabelBox>& candidates) {
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!IsFree(candidates[i])) continue;
        VxPlacedLabel label;
        label.text = std::string(text);
        label.box = candidates[i];
        label.footX = label.box.cx + label.box.uy * label.box.halfHeight;
        label.footY = label.box.cy - label.box.ux * label.box.halfHeight;
        label.atPreferred = i == 0;
        m_labels.push_back(std::move(label));
        return true;
    }
    m_dropped.emplace_back(text);
    return false;
}

void VxTextDirection(double x1, double y1, double x2, double y2, double& ux, double& uy) {
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (dy == 0.0 || length <= 0.0) {
        ux = 1.0, uy = 0.0;
    } else if (dx == 0.0) {
        ux = 0.0, uy = 1.0;
    } else {
        ux = dx / length, uy = dy / length;
    }
}

std::vector<VxLabelBox> CVxLabelPlacer::AlongCandidates(std::string_view text, double x1, double y1,
                                                        double x2, double y2) const {
    const double length = std::hypot(x2 - x1, y2 - y1);
    double ux, uy;
    VxTextDirection(x1, y1, x2, y2, ux, uy);
    const double nx = -uy, ny = ux;
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    const double tl = TextLength(text), th = TextHeight(), gap = kGap * m_em;
    std::vector<VxLabelBox> c;
    auto at = [&](double along, double across) {
        c.push_back(VxLabelBox{mx + ux * along + nx * across, my + uy * along + ny * across, ux, uy,
                               tl / 2.0, th / 2.0});
    };
    at(0.0, th / 2.0);
    // Along the line, as long as the text stays over it; on a line thousands of texts long only
    // the places near its middle (every one of them is tried against every obstacle).
    int steps = 0;
    for (double step = tl / 2.0; step + tl / 2.0 <= length / 2.0 && steps < kMaxAlongSteps;
         step += tl / 2.0, ++steps) {
        at(step, th / 2.0);
        at(-step, th / 2.0);
    }
    const double beyond = length / 2.0 + gap + tl / 2.0 + m_em;
    for (int row = 0; row < 4; ++row) {
        const double across = th / 2.0 + row * (th + gap);
        if (row > 0) at(0.0, across);
        at(beyond, across);
        at(-beyond, across);
        at(0.0, -across - gap);
        at(beyond, -across - gap);
        at(-beyond, -across - gap);
    }
    return c;
}

bool CVxLabelPlacer::PlaceAlong(std::string_view text, double x1, double y1, double x2, double y2) {
    return TryPlace(text, AlongCandidates(text, x1, y1, x2, y2));
}

namespace {

// Where an arrow's text is written from: its tail, its tip or the middle of its line.
void ArrowTextAnchor(double x1, double y1, double x2, double y2, int flags, double& ax,
                     double& ay) {
    if ((flags & VXLABEL_AT_TAIL) != 0) {
        ax = x1, ay = y1;
    } else if ((flags & VXLABEL_AT_TIP) != 0) {
        ax = x2, ay = y2;
    } else {
        ax = (x1 + x2) / 2.0, ay = (y1 + y2) / 2.0;
    }
}

}  // namespace

VxLabelBox CVxLabelPlacer::ArrowTextBox(std::string_view text, double x1, double y1, double x2,
                                        double y2, int flags) const {
    double ux, uy;
    VxTextDirection(x1, y1, x2, y2, ux, uy);
    const double nx = -uy, ny = ux;
    const double tl = TextLength(text), th = TextHeight();
    // How far the text's middle lies from its anchor along the line: a text at the tail starts
    // there, one at the tip ends there, any other is centred on the line's middle.
    double ax, ay;
    ArrowTextAnchor(x1, y1, x2, y2, flags, ax, ay);
    const double along = (flags & VXLABEL_AT_TAIL) != 0  ? tl / 2.0
                         : (flags & VXLABEL_AT_TIP) != 0 ? -tl / 2.0
                                                         : 0.0;
    // Bottom-aligned texts stand on the anchor, top-aligned ones hang from it.
    const double across = (flags & VXLABEL_TOP_ALIGNED) != 0 ? -th / 2.0 : th / 2.0;
    return VxLabelBox{
        ax + ux * along + nx * across, ay + uy * along + ny * across, ux, uy, tl / 2.0, th / 2.0};
}

bool CVxLabelPlacer::PlaceArrowText(std::string_view text, double x1, double y1, double x2,
                                    double y2, int flags) {
    std::vector<VxLabelBox> c{ArrowTextBox(text, x1, y1, x2, y2, flags),
                              ArrowTextBox(text, x1, y1, x2, y2, flags ^ VXLABEL_TOP_ALIGNED)};
    // Then level beside the end it belongs to, before anywhere along the line.
    double ax, ay;
    ArrowTextAnchor(x1, y1, x2, y2, flags, ax, ay);
    const std::vector<VxLabelBox> near = NearCandidates(text, ax, ay, 0.0, 0.0);
    const std::vector<VxLabelBox> along = AlongCandidates(text, x1, y1, x2, y2);
    c.insert(c.end(), near.begin(), near.end());
    c.insert(c.end(), along.begin(), along.end());
    return TryPlace(text, c);
}

bool CVxLabelPlacer::PlaceNear(std::string_view text, double x, double y, double dx, double dy) {
    return TryPlace(text, NearCandidates(text, x, y, dx, dy));
}

bool CVxLabelPlacer::PlaceNearWithin(std::string_view text, double x, double y, double dx,
                                     double dy, double left, double right) {
    std::vector<VxLabelBox> c = NearCandidates(text, x, y, dx, dy);
    const double tolerance = 1e-6 * m_em;
    c.erase(std::remove_if(c.begin() + 1, c.end(),
                           [&](const VxLabelBox& b) {
                               return b.cx - b.halfLength < left - tolerance ||
                                      b.cx + b.halfLength > right + tolerance;
                           }),
            c.end());
    return TryPlace(text, c);
}

std::vector<VxLabelBox> CVxLabelPlacer::NearCandidates(std::string_view text, double x, double y,
                                                       double dx, double dy) const {
    const double tl = TextLength(text), th = TextHeight();
    std::vector<VxLabelBox> c;
    auto at = [&](double cx, double cy) {
        c.push_back(VxLabelBox{cx, cy, 1.0, 0.0, tl / 2.0, th / 2.0});
    };
    at(x + dx + tl / 2.0, y + dy + th / 2.0);
    for (double r : {kGap * m_em, m_em, 2.0 * m_em, 3.5 * m_em, 5.0 * m_em}) {
        at(x + r + tl / 2.0, y);
        at(x, y + r + th / 2.0);
        at(x - r - tl / 2.0, y);
        at(x, y - r - th / 2.0);
        at(x + r + tl / 2.0, y + r + th / 2.0);
        at(x - r - tl / 2.0, y + r + th / 2.0);
        at(x - r - tl / 2.0, y - r - th / 2.0);
        at(x + r + tl / 2.0, y - r - th / 2.0);
    }
    return c;
}

void CVxLabelPlacer::Write(CVxDrawing& drawing, const VxPlacedLabel& label) {
    const VxLabelBox& b = label.box;
    const double hl = b.halfLength;
    drawing.DrawLabelledArrow(
        static_cast<float>(label.footX - b.ux * hl), static_cast<float>(label.footY - b.uy * hl),
        static_cast<float>(label.footX + b.ux * hl), static_cast<float>(label.footY + b.uy * hl),
        label.text.c_str(), VXARROW_NO_SHAFT | VXARROW_NO_HEAD);
}
