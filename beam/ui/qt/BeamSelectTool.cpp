/*
 * Turns mouse drags on the beam figure into moved supports and moved span ends. The press picks
 * the drag mode, the moves change the figure while this view is the current draw view, and the
 * release commits the pending lengths, or CancelDrag drops them. Whatever is no such drag goes to
 * the general selection tool.
 */
#include "beam/ui/qt/BeamSelectTool.h"

#include <algorithm>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/qt/BeamEditorTools.h"
#include "framework/output/qt/VxDrawView.h"

CBeamFigure* CBeamSelectTool::ActiveBeamFigure() const {
    return BeamFigureOf(m_pView);
}

float CBeamSelectTool::SnappedX(CBeamFigure& figure, const POINT& point) const {
    return BeamSnapX(m_pView, figure.DeviceToWorld(point).x);
}

void CBeamSelectTool::OnLButtonDown(unsigned flags, const POINT& point) {
    // The flag serves one press only. That press goes past the selection code, so neither the
    // selection nor the drag mode changes.
    if (m_bPassNext) {
        m_bPassNext = false;
        CVxDrawTool::OnLButtonDown(flags, point);
        return;
    }
    CVxFigure* figure = m_pView != nullptr ? m_pView->GetActiveFigure() : nullptr;
    if (figure == nullptr || !figure->CanEdit()) return;
    CBeamFigure* beam = DynamicDowncast<CBeamFigure>(figure);
    if (beam != nullptr) {
        m_nDragMode = ModeNone;
        m_nDragHandle = -1;
        // This is the selection as it stood before the press, since the base class handles the
        // press only further down. A span end can therefore be dragged only when its span was
        // already the single selected object.
        const auto& selection = beam->GetSelection();
        if (selection.size() == 1) {
            CVxDrawObject* only = selection.front();
            const int handle = only->HitTestHandle(point, true);
            if (handle >= 0 && handle <= 7 && DynamicDowncast<CBeamDrawObject>(only) != nullptr) {
                m_nDragHandle = handle;
                CVxDrawView::SetCurrentDrawView(m_pView);
                m_nDragMode = ModeSpanEnd;
                // Goes to the plain tool and not to CSelectDrawTool, so the selection tool does
                // not treat the press on a handle as one of its own.
                CVxDrawTool::OnLButtonDown(flags, point);
                return;
            }
            // Only a support moves by its body; a span bar's body does nothing more here.
            if (DynamicDowncast<CSupportDrawObject>(only) != nullptr) m_nDragMode = ModeMoveSupport;
        }
    }
    CSelectDrawTool::OnLButtonDown(flags, point);
    // OnMouseMove drags only while this view is the current one; without this line the support
    // would stay put.
    if (m_nDragMode == ModeMoveSupport) CVxDrawView::SetCurrentDrawView(m_pView);
}

void CBeamSelectTool::OnMouseMove(unsigned flags, const POINT& point) {
    CBeamFigure* beam = ActiveBeamFigure();
    const bool held = CVxDrawView::GetCurrentDrawView() == m_pView;
    if (beam != nullptr && held && !beam->GetSelection().empty() && m_nDragMode != ModeNone) {
        CVxDrawObject* focus = beam->GetFocusObject();
        if (m_nDragMode == ModeSpanEnd) {
            auto* span =
                focus != nullptr ? DynamicDowncast<CBeamFigObj>(focus->GetFigureObject()) : nullptr;
            if (span != nullptr) {
                focus->SetCursorForHandle(m_nDragHandle);
                CVxRedrawLock lock(m_pView);
                beam->SetSpanEnd(span, SnappedX(*beam, point), false);
            }
        } else if (focus != nullptr && DynamicDowncast<CSupportDrawObject>(focus) != nullptr) {
            auto* support = DynamicDowncast<CSupportFigObj>(focus->GetFigureObject());
            // The first support stays where the beam starts.
            if (support != nullptr && beam->IndexOfSupport(support) > 0) {
                focus->SetCursorAt(point);
                CVxRedrawLock lock(m_pView);
                beam->MoveSupport(support, SnappedX(*beam, point));
            }
        }
        // Skips the selection tool's own move handling for as long as a beam drag is on, even when
        // the move changed nothing, as with the first support.
        CVxDrawTool::OnMouseMove(flags, point);
        return;
    }
    CSelectDrawTool::OnMouseMove(flags, point);
}

void CBeamSelectTool::OnLButtonUp(unsigned flags, const POINT& point) {
    // Runs on every release over a beam figure, whether or not a drag was on.
    if (CBeamFigure* beam = ActiveBeamFigure()) beam->CommitPendingLengths();
    m_nDragMode = ModeNone;
    m_nDragHandle = -1;
    CSelectDrawTool::OnLButtonUp(flags, point);
}

void CBeamSelectTool::CancelDrag() {
    // The mode must be read before it is reset below, as it tells whether the figure has a drag to
    // drop.
    if (m_nDragMode != ModeNone) {
        if (CBeamFigure* beam = ActiveBeamFigure()) beam->CancelPendingDrag();
    }
    m_nDragMode = ModeNone;
    m_nDragHandle = -1;
    CSelectDrawTool::CancelDrag();
}
