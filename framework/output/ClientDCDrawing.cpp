#include "framework/output/ClientDCDrawing.h"

#include <algorithm>
#include <climits>
#include <cmath>

VX_IMPLEMENT_DYNAMIC(CClientDCDrawing, CDCDrawing)

namespace {

double NonZero(double v) {
    return v != 0.0 ? v : 1.0;
}

}  // namespace

CClientDCDrawing::CClientDCDrawing() = default;

CClientDCDrawing::CClientDCDrawing(std::unique_ptr<CDC> windowDC) {
    RECT client{};
    if (windowDC) windowDC->GetClipBox(&client);
    AttachDC(windowDC.release(), true);
    m_nAreaWidth = client.right;
    m_nAreaHeight = client.bottom;
    SetMargins(0, 0, false);
    m_WorldOffset = CVxPoint(0.0f, 0.0f);
    m_WorldExtent = CVxSize(static_cast<float>(client.right), static_cast<float>(client.bottom));
}

CClientDCDrawing::CClientDCDrawing(const CClientDCDrawing& other)
    : CDCDrawing(other, ShareDC{}),
      m_nFigureBegun(other.m_nFigureBegun),
      m_nAreaWidth(other.m_nAreaWidth),
      m_nAreaHeight(other.m_nAreaHeight),
      m_nDrawingWidth(other.m_nDrawingWidth),
      m_nDrawingHeight(other.m_nDrawingHeight),
      m_nAreaOriginX(other.m_nAreaOriginX),
      m_nAreaOriginY(other.m_nAreaOriginY),
      m_nMarginX(other.m_nMarginX),
      m_nMarginY(other.m_nMarginY),
      m_WorldExtent(other.m_WorldExtent),
      m_WorldOffset(other.m_WorldOffset) {}

int CClientDCDrawing::ToDeviceX(float x) const {
    return ClampToDevice(
        std::int64_t{NearestIntHalfUp((double(x) + m_WorldOffset.x) * m_nDrawingWidth /
                                      NonZero(m_WorldExtent.cx))} +
        m_nMarginX + m_nAreaOriginX);
}

int CClientDCDrawing::ToDeviceY(float y) const {
    return ClampToDevice(std::int64_t{m_nMarginY} + m_nAreaOriginY + m_nDrawingHeight -
                         NearestIntHalfUp((double(y) + m_WorldOffset.y) * m_nDrawingHeight /
                                          NonZero(m_WorldExtent.cy)) -
                         1);
}

float CClientDCDrawing::ToWorldX(int x) const {
    return static_cast<float>(double(x - m_nMarginX - m_nAreaOriginX) * m_WorldExtent.cx /
                                  NonZero(m_nDrawingWidth) -
                              m_WorldOffset.x);
}

float CClientDCDrawing::ToWorldY(int y) const {
    return static_cast<float>(double(m_nMarginY + m_nAreaOriginY + m_nDrawingHeight - y - 1) *
                                  m_WorldExtent.cy / NonZero(m_nDrawingHeight) -
                              m_WorldOffset.y);
}

bool CClientDCDrawing::GetWorldOffset(CVxPoint& offset) const {
    offset = m_WorldOffset;
    return true;
}

void CClientDCDrawing::BeginFigure(int, int, int marginX, int marginY, float offsetX, float offsetY,
                                   float extentX, float extentY, int) {
    SetMargins(marginX, marginY, true);
    m_WorldOffset = CVxPoint(offsetX, offsetY);
    m_WorldExtent = CVxSize(extentX != 0.0f ? extentX : 1.0f, extentY != 0.0f ? extentY : 1.0f);
    FitMarginsToAspect();
}

void CClientDCDrawing::EndFigure() {}

void CClientDCDrawing::SetAreaSize(int width, int height, bool inTenthMm) {
    m_nAreaWidth = inTenthMm ? PhysicalToDeviceX(width) : width;
    m_nAreaHeight = inTenthMm ? PhysicalToDeviceY(height) : height;
}

void CClientDCDrawing::SetAreaOrigin(int x, int y, bool inTenthMm) {
    m_nAreaOriginX = inTenthMm ? PhysicalToDeviceX(x) : x;
    m_nAreaOriginY = inTenthMm ? PhysicalToDeviceY(y) : y;
}

void CClientDCDrawing::SetMarginX(int margin, bool inTenthMm) {
    m_nMarginX = inTenthMm ? PhysicalToDeviceX(margin) : margin;
    m_nDrawingWidth =
        ClampToDevice(std::max<std::int64_t>(10, m_nAreaWidth - 2 * std::int64_t{m_nMarginX}));
}

void CClientDCDrawing::SetMarginY(int margin, bool inTenthMm) {
    m_nMarginY = inTenthMm ? PhysicalToDeviceY(margin) : margin;
    m_nDrawingHeight =
        ClampToDevice(std::max<std::int64_t>(10, m_nAreaHeight - 2 * std::int64_t{m_nMarginY}));
}

void CClientDCDrawing::SetMargins(int marginX, int marginY, bool inTenthMm) {
    SetMarginX(marginX, inTenthMm);
    SetMarginY(marginY, inTenthMm);
}

bool CClientDCDrawing::PhysicalDrawingSize(double& width, double& height) const {
    if (m_nHorzRes <= 0 || m_nVertRes <= 0 || m_nHorzSize <= 0 || m_nVertSize <= 0) return false;
    if (!(m_WorldExtent.cx > 0.0f) || !(m_WorldExtent.cy > 0.0f)) return false;
    width = double(m_nDrawingWidth) * m_nHorzSize * 10.0 / m_nHorzRes;
    height = double(m_nDrawingHeight) * m_nVertSize * 10.0 / m_nVertRes;
    return width > 0.0 && height > 0.0;
}

void CClientDCDrawing::FitAreaToAspect() {
    double width, height;
    if (!PhysicalDrawingSize(width, height)) return;
    const double ex = m_WorldExtent.cx, ey = m_WorldExtent.cy;
    if (ex / ey > width / height) {
        m_nDrawingHeight = NearestIntHalfUp(ey * width / ex * m_nVertRes / (m_nVertSize * 10.0));
        m_nAreaHeight = m_nDrawingHeight + 2 * m_nMarginY;
    } else if (ex / ey < width / height) {
        m_nDrawingWidth = NearestIntHalfUp(ex * height / ey * m_nHorzRes / (m_nHorzSize * 10.0));
        m_nAreaWidth = m_nDrawingWidth + 2 * m_nMarginX;
    }
}

void CClientDCDrawing::FitMarginsToAspect() {
    double width, height;
    if (!PhysicalDrawingSize(width, height)) return;
    const double ex = m_WorldExtent.cx, ey = m_WorldExtent.cy;
    if (ex / ey > width / height) {
        const int fitted = NearestIntHalfUp(ey * width / ex * m_nVertRes / (m_nVertSize * 10.0));
        m_nMarginY = (m_nAreaHeight - fitted) / 2;
        m_nDrawingHeight = m_nAreaHeight - 2 * m_nMarginY;
    } else if (ex / ey < width / height) {
        const int fitted = NearestIntHalfUp(ex * height / ey * m_nHorzRes / (m_nHorzSize * 10.0));
        m_nMarginX = (m_nAreaWidth - fitted) / 2;
        m_nDrawingWidth = m_nAreaWidth - 2 * m_nMarginX;
    }
}
