/*
 * Converts between client pixels, logical units of the mapping mode and view units, for a zoomed
 * and scrolled stack of figures. The setters for world size, zoom, resolution, client area and
 * scroll position end in UpdateVisibleRect, and DeviceToView and ViewToDevice work from the
 * rectangle it leaves. AddFigure and DeleteFigures change the world size without that step, so
 * UpdateExtent or another sizing call has to follow before sizes and conversions are read.
 */
#include "framework/output/VxDrawViewGeometry.h"

#include <algorithm>
#include <cmath>

#include "framework/output/VxDrawViewData.h"
#include "framework/output/VxFigure.h"

VX_IMPLEMENT_DYNAMIC(CVxDrawViewData, CObject)

namespace {

// Clamps before rounding, since a double beyond the int range cannot be cast.
int ClampedRound(double v) {
    return static_cast<int>(std::lround(
        std::clamp(v, -CVxDrawViewGeometry::kMaxScrollSize, CVxDrawViewGeometry::kMaxScrollSize)));
}

}  // namespace

CVxDrawViewGeometry::CVxDrawViewGeometry() = default;
CVxDrawViewGeometry::~CVxDrawViewGeometry() = default;

void CVxDrawViewGeometry::SetDpi(int dpiX, int dpiY) {
    m_dpiX = std::max(dpiX, 1);
    m_dpiY = std::max(dpiY, 1);
    ApplySizes();
}

void CVxDrawViewGeometry::SetClientSize(const SIZE& pixels) {
    m_client = pixels;
    UpdateVisibleRect();
}

void CVxDrawViewGeometry::SetScrollPosition(const POINT& pixels) {
    m_scroll = pixels;
    UpdateVisibleRect();
}

double CVxDrawViewGeometry::LogicalPerPixelX() const {
    // Outside text mode a logical unit is a tenth of a millimetre, 254 to the inch, so 96 dpi
    // gives about 2.65 units per pixel.
    return m_nMapMode == VXMM_TEXT ? 1.0 : 254.0 / m_dpiX;
}

double CVxDrawViewGeometry::LogicalPerPixelY() const {
    return m_nMapMode == VXMM_TEXT ? 1.0 : 254.0 / m_dpiY;
}

void CVxDrawViewGeometry::SetWorldSize(float width, float height, float scale, int mapMode) {
    // A height of 0 makes the world square, and a scale that is not positive becomes 1, as it is a
    // divisor later.
    if (height == 0.0f) height = width;
    m_WorldSize = CVxSize(width, height);
    m_fScale = scale > 0.0f ? scale : 1.0f;
    m_nMapMode = mapMode;
    ApplySizes();
}

void CVxDrawViewGeometry::ApplySizes() {
    const double width = m_WorldSize.cx, height = m_WorldSize.cy;
    // The factor is lowered so that neither side passes the largest 32-bit scroll size.
    double f = double(m_fZoom) / m_fScale;
    const double largest = std::max(std::fabs(width), std::fabs(height));
    // Only the local factor gives way; m_fZoom stays as set. Below the limit, a world width of
    // 1000 at zoom 2 and scale 4 gives 500 logical units.
    if (largest * f > kMaxScrollSize) f = kMaxScrollSize / largest;
    m_scrollSize = SIZE{ClampedRound(width * f), ClampedRound(height * f)};
    UpdateVisibleRect();
}

void CVxDrawViewGeometry::EnsureWorldSize(float width, float height) {
    SetWorldSize(std::max(width, m_WorldSize.cx), std::max(height, m_WorldSize.cy), m_fScale,
                 m_nMapMode);
}

void CVxDrawViewGeometry::UpdateExtent() {
    ApplySizes();
}

SIZE CVxDrawViewGeometry::GetScrollSizePixels() const {
    return SIZE{ClampedRound(m_scrollSize.cx / LogicalPerPixelX()),
                ClampedRound(m_scrollSize.cy / LogicalPerPixelY())};
}

CVxSize CVxDrawViewGeometry::GetUnitsPerPixelAtZoomOne() const {
    return CVxSize(float(LogicalPerPixelX() * m_fScale), float(LogicalPerPixelY() * m_fScale));
}

SIZE CVxDrawViewGeometry::GetClientSizeLogical() const {
    return SIZE{ClampedRound(m_client.cx * LogicalPerPixelX()),
                ClampedRound(m_client.cy * LogicalPerPixelY())};
}

POINT CVxDrawViewGeometry::LogicalToScrollPixels(const POINT& logical) const {
    // In metric mode logical y falls below 0 down the page, while scroll pixels grow in that
    // direction, so the sign is turned.
    const int y = m_nMapMode == VXMM_TEXT ? logical.y : -logical.y;
    return POINT{ClampedRound(logical.x / LogicalPerPixelX()),
                 ClampedRound(y / LogicalPerPixelY())};
}

CVxRect CVxDrawViewGeometry::SetZoom(float zoom) {
    // Returned so the caller knows what was visible; the scroll position keeps its pixels, so a
    // scrolled view shows another part after the zoom.
    const CVxRect before = m_VisibleRect;
    m_fZoom = std::clamp(zoom, m_fMinZoom, m_fMaxZoom);
    ApplySizes();
    return before;
}

float CVxDrawViewGeometry::ZoomInValue() const {
    const float zoom = m_fZoom * 1.5f;
    // A step that would pass 1 stops there: 0.8 would become 1.2 and gives 1. The zoom limits are
    // left to SetZoom.
    return (m_fZoom < 1.0f && zoom > 1.0f) ? 1.0f : zoom;
}

float CVxDrawViewGeometry::ZoomOutValue() const {
    const float zoom = m_fZoom / 1.5f;
    return (m_fZoom > 1.0f && zoom < 1.0f) ? 1.0f : zoom;
}

bool CVxDrawViewGeometry::CanZoomIn() const {
    // Asks whether a full step of 1.5 would stay within the largest scroll size, beyond which
    // ApplySizes lowers its factor.
    const double f = 1.5 * m_fZoom / m_fScale;
    return f * m_WorldSize.cx <= kMaxScrollSize && f * m_WorldSize.cy <= kMaxScrollSize &&
           m_fZoom < m_fMaxZoom;
}

float CVxDrawViewGeometry::FitZoom(float factor, int mode, const SIZE& room) const {
    // At zoom z a world length w covers w x z / scale logical units.
    const SIZE client{ClampedRound(room.cx * LogicalPerPixelX()),
                      ClampedRound(room.cy * LogicalPerPixelY())};
    // Solves that for z: room 1000, scale 2 and world 2000 give zoom 1. A side without length or
    // room gives 0, which stands for no answer.
    const auto fit = [this](double world, double room) {
        return world > 0.0 && room > 0.0 ? room * m_fScale / world : 0.0;
    };
    const double byWidth = fit(m_WorldSize.cx, client.cx);
    const double byHeight = fit(m_WorldSize.cy, client.cy);
    double zoom = 0.0;
    switch (mode) {
        case VXFIT_WIDTH:
            zoom = byWidth;
            break;
        case VXFIT_HEIGHT:
            zoom = byHeight;
            break;
        default:
            zoom = byWidth > 0.0 && byHeight > 0.0 ? std::min(byWidth, byHeight) : 0.0;
            break;
    }
    // When nothing can be fitted the current zoom comes back without the factor; the zoom limits
    // are not applied here.
    return zoom > 0.0 ? float(zoom * factor) : m_fZoom;
}

bool CVxDrawViewGeometry::CanZoomOut() const {
    return m_fZoom > m_fMinZoom;
}

void CVxDrawViewGeometry::UpdateVisibleRect() {
    // The client rectangle moved by the scroll position, in logical units (MM_LOMETRIC's y runs
    // down from 0), then in view units.
    const double lx = LogicalPerPixelX(), ly = LogicalPerPixelY();
    const double left = m_scroll.x * lx, right = (m_scroll.x + m_client.cx) * lx;
    double top = m_scroll.y * ly, bottom = (m_scroll.y + m_client.cy) * ly;
    if (m_nMapMode != VXMM_TEXT) top = -top, bottom = -bottom;
    const double k = double(m_fScale) / m_fZoom;
    // Metric y is 0 at the top of the page and falls; adding the world height puts 0 at the
    // bottom, so an unscrolled world 500 high with no view offset has 500 at its top.
    const double lift = m_nMapMode != VXMM_TEXT ? m_WorldSize.cy : 0.0;
    m_VisibleRect =
        CVxRect(float(k * left - m_ViewOffset.x), float(k * top - m_ViewOffset.y + lift),
                float(k * right - m_ViewOffset.x), float(k * bottom - m_ViewOffset.y + lift));
}

CVxPoint CVxDrawViewGeometry::DeviceToView(const POINT& device) const {
    const CVxRect& r = m_VisibleRect;
    const double cw = std::max(m_client.cx, 1), ch = std::max(m_client.cy, 1);
    return CVxPoint(float(r.m_First.x + std::fabs(r.m_Second.x - r.m_First.x) * device.x / cw),
                    float(r.m_First.y - std::fabs(r.m_Second.y - r.m_First.y) * device.y / ch));
}

POINT CVxDrawViewGeometry::ViewToDevice(const CVxPoint& view) const {
    const CVxRect& r = m_VisibleRect;
    double w = std::fabs(r.m_Second.x - r.m_First.x), h = std::fabs(r.m_Second.y - r.m_First.y);
    // Spans of one view unit or less count as 1, so that an empty visible rectangle does not
    // divide by 0.
    if (w <= 1.0) w = 1.0;
    if (h <= 1.0) h = 1.0;
    return POINT{int(std::lround((view.x - r.m_First.x) / w * m_client.cx)),
                 int(std::lround((r.m_First.y - view.y) / h * m_client.cy))};
}

float CVxDrawViewGeometry::SnapValue(float value) const {
    if (!(m_fGridSpacing > 0.0f)) return value;
    const double below = std::floor(value / m_fGridSpacing) * m_fGridSpacing;
    const double above = std::ceil(value / m_fGridSpacing) * m_fGridSpacing;
    // The middle goes up: on a grid of 100, 149 gives 100 and 150 gives 200. m_bSnap is not asked
    // here but in SnapPoint.
    return float(value - below < above - value ? below : above);
}

CVxPoint CVxDrawViewGeometry::SnapPoint(const CVxPoint& point) const {
    CVxPoint snapped = point;
    if (m_bSnap && (m_nCapabilities & 0x02) != 0) snapped.x = SnapValue(point.x);
    if (m_bSnap && (m_nCapabilities & 0x01) != 0) snapped.y = SnapValue(point.y);
    return snapped;
}

bool CVxDrawViewGeometry::AddFigure(std::unique_ptr<CVxFigure> figure, CVxFigureView* view) {
    if (figure == nullptr) return false;
    CVxFigure* added = figure.get();
    m_figures.push_back(std::move(figure));
    added->SetView(view);
    if (m_pFirstFigure == nullptr) m_pFirstFigure = added;
    if (m_pActiveFigure == nullptr) m_pActiveFigure = added;
    const CVxSize size = added->GetViewSize();
    m_WorldSize.cx = std::max(m_WorldSize.cx, size.cx);
    m_WorldSize.cy += size.cy;
    Restack();
    return true;
}

float CVxDrawViewGeometry::Restack() {
    // From the bottom: each figure stands on the ones added before it.
    float y = 0.0f;
    for (const auto& each : m_figures) {
        each->SetViewPosition(CVxPoint(each->GetViewPosition().x, y));
        y += each->GetViewSize().cy;
    }
    return y;
}

void CVxDrawViewGeometry::FitWorldToFigures() {
    if (m_figures.empty()) return;
    float width = 0.0f;
    for (const auto& each : m_figures) width = std::max(width, each->GetViewSize().cx);
    // Restack returns the summed height; unlike AddFigure, this can also shrink the world.
    m_WorldSize = CVxSize(width, Restack());
    ApplySizes();
}

void CVxDrawViewGeometry::DeleteFigures() {
    m_figures.clear();
    // Both point at figures owned by m_figures and would dangle after the clear.
    m_pFirstFigure = m_pActiveFigure = nullptr;
    m_WorldSize = CVxSize(0.0f, 0.0f);
}

CVxFigure* CVxDrawViewGeometry::ActivateFigureAt(const POINT& device) {
    if (m_figures.size() <= 1) return m_pActiveFigure;
    const float y = DeviceToView(device).y;
    float sum = 0.0f;
    m_pActiveFigure = nullptr;
    for (const auto& figure : m_figures) {
        sum += figure->GetViewSize().cy;
        // With heights 100 and 50, y 120 passes the first sum, 100, and stops at the second, 150.
        // A point above the stack leaves no figure active.
        if (sum >= y) {
            m_pActiveFigure = figure.get();
            break;
        }
    }
    return m_pActiveFigure;
}

bool CVxDrawViewGeometry::Unlock() {
    if (m_nRedrawLock == 0) return false;
    // True only when the last lock goes, so of nested holders only the outermost learns of it; a
    // call without a lock changes nothing.
    return --m_nRedrawLock == 0;
}

void CVxDrawViewGeometry::SetDrawSettings(const DrawSettings& settings) {
    m_RulerSpacing = settings.rulerSpacing;
    m_nCapabilities = settings.capabilities;
    m_fGridSpacing = settings.gridSpacing;
    m_bSnap = settings.snap;
    m_bGridVisible = settings.gridVisible;
}

void CVxDrawViewGeometry::ApplySettings(const CVxDrawViewData& data) {
    m_fGridSpacing = data.m_fGridSpacing;
    m_bSnap = data.m_bSnap;
    m_bGridVisible = data.m_bGridVisible;
    // The capabilities decide whether the crosshair is taken over, so SetDrawSettings has to come
    // first.
    if ((m_nCapabilities & 0x30) != 0) m_bCrosshair = data.m_bCrosshair;
    // Going through SetZoom holds the stored value within the limits and brings the sizes up to
    // date.
    SetZoom(data.m_fZoom);
}

void CVxDrawViewGeometry::StoreSettings(CVxDrawViewData& data) const {
    data.m_fZoom = m_fZoom;
    data.m_fGridSpacing = m_fGridSpacing;
    data.m_bSnap = m_bSnap;
    data.m_bGridVisible = m_bGridVisible;
    data.m_bCrosshair = m_bCrosshair;
}
