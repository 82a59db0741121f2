// The selection tool with support moving and span-end dragging on the beam figure.
#pragma once

#include "framework/output/qt/SelectDrawTool.h"

class CBeamFigure;

class CBeamSelectTool : public CSelectDrawTool {
public:
    enum { ModeNone = 0, ModeMoveSupport = 2, ModeSpanEnd = 3 };

    void OnLButtonDown(unsigned flags, const POINT& point) override;
    void OnLButtonUp(unsigned flags, const POINT& point) override;
    void OnMouseMove(unsigned flags, const POINT& point) override;
    // The pending lengths of a drag are dropped and the picture made again from the data.
    void CancelDrag() override;

    int GetDragMode() const { return m_nDragMode; }
    // The next press only keeps its point (the plain tool's press).
    void PassNextPress() { m_bPassNext = true; }

private:
    CBeamFigure* ActiveBeamFigure() const;
    // The world x of the device point, on the view's grid when it snaps x.
    float SnappedX(CBeamFigure& figure, const POINT& point) const;

    int m_nDragMode = ModeNone;
    int m_nDragHandle = -1;
    bool m_bPassNext = false;
};
