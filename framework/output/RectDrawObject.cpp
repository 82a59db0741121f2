#include "framework/output/RectDrawObject.h"

#include "framework/output/VxDrawing.h"
#include "framework/output/VxFigure.h"

VX_IMPLEMENT_DYNAMIC(CRectDrawObject, CVxDrawObject)

namespace {
constexpr int kRectFlags = VXDO_SELECTABLE | (1 << 3);  // selectable, right handle
}

CRectDrawObject::CRectDrawObject() : CVxDrawObject(kRectFlags, 0) {}

CRectDrawObject::CRectDrawObject(const CVxRect& rect, int id)
    : CVxDrawObject(kRectFlags, 0), m_Rect(rect), m_nId(id) {}

void CRectDrawObject::MoveFirstCorner(const CVxSize& size) {
    m_Rect.m_First.x += size.cx;
    m_Rect.m_First.y += size.cy;
}

void CRectDrawObject::MoveSecondCorner(const CVxSize& size) {
    m_Rect.m_Second.x += size.cx;
    m_Rect.m_Second.y += size.cy;
}

void CRectDrawObject::Draw(CVxDrawing* drawing) {
    drawing->Rectangle(m_Rect.m_First.x, m_Rect.m_First.y, m_Rect.m_Second.x, m_Rect.m_Second.y);
    if (drawing->IsDeviceDrawing() && GetView() != nullptr)
        m_DeviceRect = drawing->GetLastShapeRect();
}

void CRectDrawObject::Offset(const SIZE& delta) {
    CVxDrawObject::Offset(delta);
    CVxFigure* figure = GetFigure();
    if (figure == nullptr) return;
    for (CVxPoint* corner : {&m_Rect.m_First, &m_Rect.m_Second}) {
        POINT p = figure->WorldToDevice(*corner);
        p.x += delta.cx;
        p.y += delta.cy;
        *corner = figure->DeviceToWorld(p);
    }
}

void CRectDrawObject::OffsetWorld(const CVxSize& size) {
    MoveFirstCorner(size);
    MoveSecondCorner(size);
}

std::unique_ptr<CVxDrawObject> CRectDrawObject::CreateCopy() const {
    auto copy = std::make_unique<CRectDrawObject>(m_Rect, m_nId);
    copy->SetFlags(m_nFlags);
    copy->SetSnapFlags(m_nSnapFlags);
    return copy;
}
