// The trapezoidal load drawn by dragging: the press marks one end, the drag the other; a click
// without a drag makes a load from the point to the end of its span.
#pragma once

#include "beam/ui/qt/LoadDrawTool.h"

class CLoadFigure;

class CTrapLoadDrawTool : public CLoadDrawTool {
public:
    enum { Idle = 0, Armed = 1, DraggingLeft = 2, DraggingRight = 3 };

    CTrapLoadDrawTool() : CLoadDrawTool(3) {}
    void OnLButtonDown(unsigned flags, const POINT& point) override;
    void OnLButtonUp(unsigned flags, const POINT& point) override;
    void OnMouseMove(unsigned flags, const POINT& point) override;
    void CancelDrag() override;

    int GetDragState() const { return m_nState; }
    int GetDragRow() const { return m_nRow; }

private:
    // The smallest extent: the view's snap step when it snaps, else 50 mm.
    float MinimumExtent() const;
    // Span, position and extent of the dragged load for the pointer at world x `to`.
    void WriteDrag(CLoadFigure& figure, float from, float to);

    int m_nState = Idle;
    int m_nRow = -1;
};
