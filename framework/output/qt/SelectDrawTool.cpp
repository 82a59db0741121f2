/*
 * Selects, moves and resizes the objects of the view's active figure with the mouse. A press only
 * settles the selection; the first move after it calls BeginDrag, which picks resizing, moving or
 * a rubber band from the press point. Further moves carry that mode on and the release finishes
 * it. The drag goes on only while m_pFigure is set and this view is the current draw view.
 */
#include "framework/output/qt/SelectDrawTool.h"

#include <algorithm>

#include "framework/output/VxDrawObject.h"
#include "framework/output/VxFigure.h"
#include "framework/output/qt/VxDrawView.h"
#include "platform/dc.h"

namespace {

// Puts the corners in order whichever way the mouse went: (30,40) and (10,60) give left 10, top
// 40, right 30, bottom 60.
RECT Normalised(const POINT& a, const POINT& b) {
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

void CSelectDrawTool::OnLButtonDown(unsigned flags, const POINT& point) {
    // Only marks that a drag may follow, so a click without a move never starts one.
    m_bPressed = true;
    CVxFigure* figure = m_pView != nullptr ? m_pView->GetActiveFigure() : nullptr;
    if (figure != nullptr) {
        // A press on a handle of the focus object keeps the selection for a resize.
        CVxDrawObject* focus = figure->GetFocusObject();
        if (focus == nullptr || focus->HitTestHandle(point, true) < 0) {
            CVxDrawObject* hit = m_pView->HitTest(point);
            // An object that cannot be selected counts as empty ground, so Select gets null.
            if (hit != nullptr && (hit->GetFlags() & VXDO_SELECTABLE) == 0) hit = nullptr;
            figure->Select(hit, (flags & VXMK_CONTROL) != 0, true);
        }
    }
    CVxDrawTool::OnLButtonDown(flags, point);
}

// Runs once for each press, from OnMouseMove, which has checked that the view and its active
// figure exist.
void CSelectDrawTool::BeginDrag(unsigned flags) {
    m_bPressed = false;
    CVxDrawView::SetCurrentDrawView(m_pView);
    m_nMode = None;
    m_pFigure = m_pView->GetActiveFigure();
    // Control counts as it was at the press; pressing or releasing it later does not change the
    // drag.
    const bool add = (s_nDownFlags & VXMK_CONTROL) != 0;
    (void)flags;
    const auto& selection = m_pFigure->GetSelection();
    if (selection.size() == 1) {
        CVxDrawObject* only = selection.front();
        const int handle = only->HitTestHandle(s_DownPoint, true);
        // Resizing needs a single selected object and an enabled handle from 0 to 7; otherwise the
        // press is tried as a move.
        if (handle >= 0 && handle <= 7 && only->IsHandleEnabled(handle)) {
            m_nMode = Resizing;
            m_nHandle = handle;
            POINT handlePoint;
            only->GetHandlePoint(handlePoint, handle);
            // Keeps the handle from jumping to the mouse. With the handle at (100,50) and a press
            // at (98,53) the offset is (2,-3), so a mouse at (110,60) drags the handle to
            // (112,57).
            m_HandleOffset = SIZE{handlePoint.x - s_DownPoint.x, handlePoint.y - s_DownPoint.y};
            m_pFigure->BeginResize(only);
            return;
        }
    }
    // Tested at the press point, since the mouse may have left the object by now. An object that
    // is selectable but lacks VXDO_MOVE starts a rubber band instead.
    CVxDrawObject* hit = m_pView->HitTest(s_DownPoint);
    if (hit != nullptr && (hit->GetFlags() & VXDO_SELECTABLE) != 0 &&
        (hit->GetFlags() & VXDO_MOVE) != 0) {
        m_nMode = Moving;
        m_pFigure->BeginMove(hit, add);
        hit->SetCursorAt(s_DownPoint);
        return;
    }
    m_nMode = RubberBand;
    m_pFigure->BeginRubberBand(add);
    // Draws the band at its empty start, so that the first move has one to take away.
    DrawRubberBand(s_DownPoint);
}

void CSelectDrawTool::OnMouseMove(unsigned flags, const POINT& point) {
    if (m_pView != nullptr && m_pView->GetActiveFigure() != nullptr) {
        if (m_bPressed) BeginDrag(flags);
        if (CVxDrawView::GetCurrentDrawView() == m_pView && m_pFigure != nullptr) {
            CVxDrawObject* focus = m_pFigure->GetFocusObject();
            switch (m_nMode) {
                case RubberBand:
                    // The first call removes the old band and the second draws the new one, so
                    // their order matters.
                    DrawRubberBand(s_LastPoint);
                    DrawRubberBand(point);
                    break;
                case Moving:
                    if (focus != nullptr) {
                        // Moves by the step since the last position, while EndMove gets the whole
                        // distance. From a press at (10,10) over (15,10) to (22,12) the steps are
                        // (5,0) and (7,2), the total (12,2).
                        m_pFigure->MoveSelection(
                            focus, SIZE{point.x - s_LastPoint.x, point.y - s_LastPoint.y});
                        focus->SetCursorAt(point);
                    }
                    break;
                case Resizing:
                    if (focus != nullptr) {
                        m_pFigure->DragHandle(
                            focus, m_nHandle,
                            POINT{point.x + m_HandleOffset.cx, point.y + m_HandleOffset.cy});
                        focus->SetCursorForHandle(m_nHandle);
                    }
                    break;
                case None:
                    break;
            }
        }
    }
    // Stays last, because the steps above need s_LastPoint to be the position before this move.
    CVxDrawTool::OnMouseMove(flags, point);
}

void CSelectDrawTool::OnLButtonUp(unsigned flags, const POINT& point) {
    m_bPressed = false;
    if (CVxDrawView::GetCurrentDrawView() == m_pView && m_pFigure != nullptr) {
        CVxDrawObject* focus = m_pFigure->GetFocusObject();
        switch (m_nMode) {
            case RubberBand:
                // Takes the band off the screen, then selects by that same last drawn rectangle
                // rather than by the release point.
                DrawRubberBand(s_LastPoint);
                m_pFigure->SelectInRect(Normalised(s_DownPoint, s_LastPoint));
                break;
            case Moving:
                if (focus != nullptr)
                    m_pFigure->EndMove(focus,
                                       SIZE{point.x - s_DownPoint.x, point.y - s_DownPoint.y});
                break;
            case Resizing:
                if (focus != nullptr)
                    m_pFigure->EndResize(
                        focus, m_nHandle,
                        POINT{point.x + m_HandleOffset.cx, point.y + m_HandleOffset.cy});
                break;
            case None:
                break;
        }
    }
    // m_nMode keeps its old value, but without a figure it has no effect, and the next BeginDrag
    // sets it anew.
    m_pFigure = nullptr;
    CVxDrawView::ClearCurrentDrawView();
    CVxDrawTool::OnLButtonUp(flags, point);
}

void CSelectDrawTool::OnLButtonDblClk(unsigned flags, const POINT& point) {
    // Shift without Control takes the object under the mouse out of the selection.
    if ((flags & VXMK_SHIFT) != 0 && (flags & VXMK_CONTROL) == 0 && m_pView != nullptr) {
        CVxFigure* figure = m_pView->GetActiveFigure();
        CVxDrawObject* hit = m_pView->HitTest(point);
        if (figure != nullptr && hit != nullptr) figure->RemoveFromSelection(hit);
    }
    CVxDrawTool::OnLButtonDblClk(flags, point);
}

void CSelectDrawTool::OnKeyDown(unsigned key, int repeat, unsigned flags) {
    if (key != VXVK_TAB) {
        CVxDrawTool::OnKeyDown(key, repeat, flags);
        return;
    }
    // Tab never reaches the base class; with modifiers other than Shift alone it does nothing.
    if (m_pView == nullptr) return;
    if (NoModifiers(flags))
        m_pView->SelectNextObject();
    else if (ShiftOnly(flags))
        m_pView->SelectPreviousObject();
}

bool CSelectDrawTool::SetCursor(const POINT& point) {
    CVxFigure* figure = m_pView != nullptr ? m_pView->GetActiveFigure() : nullptr;
    // False means no cursor was chosen here, for want of a focus object.
    if (figure == nullptr || figure->GetFocusObject() == nullptr) return false;
    return figure->GetFocusObject()->SetCursorAt(point);
}

// Forgets the drag without ending it in the figure; later moves do nothing to the figure until a
// new press.
void CSelectDrawTool::CancelDrag() {
    m_nMode = None;
    m_nHandle = -1;
    m_bPressed = false;
    m_pFigure = nullptr;
}

void CSelectDrawTool::DrawRubberBand(const POINT& to) {
    // Relies on DrawFocusRect inverting as in GDI, where drawing the same rectangle a second time
    // removes it.
    if (CDC* overlay = m_pView->GetOverlayDC()) overlay->DrawFocusRect(Normalised(s_DownPoint, to));
}
