// CSelectDrawTool: the selection tool of every editor. A click selects (Ctrl+click adds), a drag
// from empty space draws a rubber band (Ctrl adds what it encloses), a drag on a selectable object
// moves the selection, a drag on an enabled handle of the only selected object resizes it, a
// double click opens the properties (Shift+double click deselects instead), Tab and Shift+Tab walk
// through the objects.
#pragma once

#include "framework/output/qt/VxDrawTool.h"

class CVxFigure;

class CSelectDrawTool : public CVxDrawTool {
public:
    enum Mode { None = 0, RubberBand = 1, Moving = 2, Resizing = 3 };

    void OnLButtonDown(unsigned flags, const POINT& point) override;
    void OnLButtonUp(unsigned flags, const POINT& point) override;
    void OnLButtonDblClk(unsigned flags, const POINT& point) override;
    void OnMouseMove(unsigned flags, const POINT& point) override;
    void OnKeyDown(unsigned key, int repeat, unsigned flags) override;
    bool SetCursor(const POINT& point) override;
    void CancelDrag() override;

    Mode GetMode() const { return m_nMode; }
    int GetHandle() const { return m_nHandle; }

private:
    // The rectangle from the press point to the point, normalised, as a focus rectangle on the
    // view's overlay (a second drawing takes it away).
    void DrawRubberBand(const POINT& to);
    // Chooses what the drag does, on its first move.
    void BeginDrag(unsigned flags);

    Mode m_nMode = None;
    int m_nHandle = -1;
    bool m_bPressed = false;
    SIZE m_HandleOffset;
    CVxFigure* m_pFigure = nullptr;
};
