// CRectDrawObject: the simplest draw object, a world rectangle of two corners with an id. It is
// selectable with its right handle enabled, and moves by changing its corners in world units.
#pragma once

#include "framework/output/VxDrawObject.h"

class CRectDrawObject : public CVxDrawObject {
    VX_DECLARE_DYNAMIC(CRectDrawObject)

public:
    CRectDrawObject();
    CRectDrawObject(const CVxRect& rect, int id);

    void SetRect(const CVxRect& rect) { m_Rect = rect; }
    const CVxRect& GetRect() const { return m_Rect; }
    void SetSecondCorner(const CVxPoint& point) { m_Rect.m_Second = point; }
    int GetId() const { return m_nId; }
    // Adds the world size to one corner.
    void MoveFirstCorner(const CVxSize& size);
    void MoveSecondCorner(const CVxSize& size);

    // The rectangle of the two corners; on a device drawing in a view its device rectangle is
    // the rectangle drawn.
    void Draw(CVxDrawing* drawing) override;
    // Each corner goes to device pixels, moves by the delta and comes back to world units.
    void Offset(const SIZE& delta) override;
    void OffsetWorld(const CVxSize& size) override;
    // A plain rectangle is not dragged by its handles or body.
    void MoveTopLeftTo(const POINT& point) override { (void)point; }
    void ResizeTo(const RECT& rect) override { (void)rect; }
    std::unique_ptr<CVxDrawObject> CreateCopy() const override;

private:
    CVxRect m_Rect;
    int m_nId = 0;
};
