// The mouse tools of the graphical beam editor. Each acts only on the figure of its kind under
// the mouse (the view's active figure): the select, support and section tools on the beam figure,
// the load tools on the load figure; over another figure they do nothing but show the tool
// cursor. Every change goes through the figures' bindings, inside the undo action the drawing
// view opens at the press, so one press and drag is one undo step.
#pragma once

#include "framework/output/qt/SelectDrawTool.h"

class CBeamFigure;
class CLoadFigure;

// The selection tool with support moving and span-end dragging on the beam figure.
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

// A support of one type: a click on a support gives it the type, a click elsewhere on the
// positive axis adds a support there.
class CBeamDrawTool : public CVxDrawTool {
public:
    explicit CBeamDrawTool(int supportType) : m_nType(supportType) {}
    void OnLButtonDown(unsigned flags, const POINT& point) override;
    bool SetCursor(const POINT& point) override;
    int GetSupportType() const { return m_nType; }

private:
    int m_nType;
};

// The standard cross-section: a click on a span gives its member the default section.
class CBeamTvsnTool : public CVxDrawTool {
public:
    explicit CBeamTvsnTool(int mode = 0) : m_nMode(mode) {}
    void OnLButtonDown(unsigned flags, const POINT& point) override;
    bool SetCursor(const POINT& point) override;

private:
    int m_nMode;
};

// A load of one type (0 uniform, 1 point, 2 moment): a click on a load gives it the type, a
// click elsewhere adds one at the point.
class CLoadDrawTool : public CVxDrawTool {
public:
    explicit CLoadDrawTool(int loadType) : m_nType(loadType) {}
    void OnLButtonDown(unsigned flags, const POINT& point) override;
    bool SetCursor(const POINT& point) override;
    int GetLoadType() const { return m_nType; }

protected:
    // The load figure under the mouse when it takes edits; null otherwise.
    CLoadFigure* ActiveLoadFigure() const;

    int m_nType;
};

// The trapezoidal load drawn by dragging: the press marks one end, the drag the other; a click
// without a drag makes a load from the point to the end of its span.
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
