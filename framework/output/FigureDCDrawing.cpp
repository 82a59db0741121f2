#include "framework/output/FigureDCDrawing.h"

#include <climits>
#include <cmath>

VX_IMPLEMENT_DYNAMIC(CFigureDCDrawing, CDCDrawing)

CFigureDCDrawing::CFigureDCDrawing() = default;

int CFigureDCDrawing::ToDeviceX(float x) const {
    if (m_pFigure == nullptr) return 0;
    const CVxSize units = m_pFigure->GetUnitsPerPixel(), view = m_pFigure->GetViewSize();
    const CVxSize world = m_pFigure->GetWorldSize();
    const CVxPoint position = m_pFigure->GetViewPosition(), offset = m_pFigure->GetWorldOffset();
    const CVxPoint visible = m_pFigure->GetVisibleOrigin();
    return ClampToDevice(NearestIntHalfUp(
        ((double(x) + offset.x) * view.cx / world.cx + position.x - visible.x) / units.cx));
}

int CFigureDCDrawing::ToDeviceY(float y) const {
    if (m_pFigure == nullptr) return 0;
    const CVxSize units = m_pFigure->GetUnitsPerPixel(), view = m_pFigure->GetViewSize();
    const CVxSize world = m_pFigure->GetWorldSize();
    const CVxPoint position = m_pFigure->GetViewPosition(), offset = m_pFigure->GetWorldOffset();
    const CVxPoint visible = m_pFigure->GetVisibleOrigin();
    return ClampToDevice(NearestIntHalfUp(
        (visible.y - ((double(y) + offset.y) * view.cy / world.cy + position.y)) / units.cy));
}

float CFigureDCDrawing::ToWorldX(int x) const {
    if (m_pFigure == nullptr) return 0.0f;
    const CVxSize units = m_pFigure->GetUnitsPerPixel(), view = m_pFigure->GetViewSize();
    const CVxSize world = m_pFigure->GetWorldSize();
    const CVxPoint position = m_pFigure->GetViewPosition(), offset = m_pFigure->GetWorldOffset();
    const CVxPoint visible = m_pFigure->GetVisibleOrigin();
    return static_cast<float>((double(x) * units.cx + visible.x - position.x) * world.cx / view.cx -
                              offset.x);
}

float CFigureDCDrawing::ToWorldY(int y) const {
    if (m_pFigure == nullptr) return 0.0f;
    const CVxSize units = m_pFigure->GetUnitsPerPixel(), view = m_pFigure->GetViewSize();
    const CVxSize world = m_pFigure->GetWorldSize();
    const CVxPoint position = m_pFigure->GetViewPosition(), offset = m_pFigure->GetWorldOffset();
    const CVxPoint visible = m_pFigure->GetVisibleOrigin();
    return static_cast<float>((visible.y - double(y) * units.cy - position.y) * world.cy / view.cy -
                              offset.y);
}
