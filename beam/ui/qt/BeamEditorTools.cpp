#include "beam/ui/qt/BeamEditorTools.h"

#include <algorithm>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/LoadFigureObjects.h"
#include "beam/ui/qt/BeamEditorIcons.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxDrawObject.h"
#include "framework/output/qt/VxDrawView.h"
#include "platform/messagebox.h"
#include "statics/EnkLastKBInfo.h"
#include "statics/StatBjelkVxRec.h"

namespace {

constexpr unsigned kNotOnPositiveAxis = 5169;
constexpr float kDefaultMinimumExtent = 50.0f;

CBeamFigure* BeamFigureOf(const CVxDrawView* view) {
    return view != nullptr ? DynamicDowncast<CBeamFigure>(view->GetActiveFigure()) : nullptr;
}

CLoadFigure* LoadFigureOf(const CVxDrawView* view) {
    return view != nullptr ? DynamicDowncast<CLoadFigure>(view->GetActiveFigure()) : nullptr;
}

// The tool's cursor over its own figure, the shared tool cursor over any other.
bool ShowCursor(CVxDrawView* view, bool ownFigure, int cursorId) {
    if (view == nullptr) return false;
    view->viewport()->setCursor(ownFigure && cursorId != 0 ? BeamToolCursor(cursorId)
                                                           : CVxDrawTool::GetToolCursor());
    return true;
}

int SupportCursor(int type) {
    switch (type) {
        case 0:
            return 150;
        case 1:
            return 151;
        case 6:
            return 152;
        case 3:
            return 153;
        case 4:
            return 154;
        case 5:
            return 155;
        default:
            return 0;
    }
}

int LoadCursor(int type) {
    switch (type) {
        case 0:
            return 163;
        case 1:
            return 161;
        case 2:
            return 162;
        case 3:
            return 164;
        default:
            return 0;
    }
}

int LoadRowCount(const CLoadFigure& figure) {
    CEnkLastKBInfo* binding = figure.GetBinding();
    auto* list =
        binding != nullptr ? DynamicDowncast<CVxRecordList>(binding->GetMainSource()) : nullptr;
    return list != nullptr ? list->GetCount() : 0;
}

}  // namespace

// ---- CBeamSelectTool ----

CBeamFigure* CBeamSelectTool::ActiveBeamFigure() const {
    return BeamFigureOf(m_pView);
}

float CBeamSelectTool::SnappedX(CBeamFigure& figure, const POINT& point) const {
    return BeamSnapX(m_pView, figure.DeviceToWorld(point).x);
}

void CBeamSelectTool::OnLButtonDown(unsigned flags, const POINT& point) {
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
        const auto& selection = beam->GetSelection();
        if (selection.size() == 1) {
            CVxDrawObject* only = selection.front();
            const int handle = only->HitTestHandle(point, true);
            if (handle >= 0 && handle <= 7 && DynamicDowncast<CBeamDrawObject>(only) != nullptr) {
                m_nDragHandle = handle;
                CVxDrawView::SetCurrentDrawView(m_pView);
                m_nDragMode = ModeSpanEnd;
                CVxDrawTool::OnLButtonDown(flags, point);
                return;
            }
            // Only a support moves by its body; a span bar's body does nothing more here.
            if (DynamicDowncast<CSupportDrawObject>(only) != nullptr) m_nDragMode = ModeMoveSupport;
        }
    }
    CSelectDrawTool::OnLButtonDown(flags, point);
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
        CVxDrawTool::OnMouseMove(flags, point);
        return;
    }
    CSelectDrawTool::OnMouseMove(flags, point);
}

void CBeamSelectTool::OnLButtonUp(unsigned flags, const POINT& point) {
    if (CBeamFigure* beam = ActiveBeamFigure()) beam->CommitPendingLengths();
    m_nDragMode = ModeNone;
    m_nDragHandle = -1;
    CSelectDrawTool::OnLButtonUp(flags, point);
}

void CBeamSelectTool::CancelDrag() {
    if (m_nDragMode != ModeNone) {
        if (CBeamFigure* beam = ActiveBeamFigure()) beam->CancelPendingDrag();
    }
    m_nDragMode = ModeNone;
    m_nDragHandle = -1;
    CSelectDrawTool::CancelDrag();
}

// ---- CBeamDrawTool ----

void CBeamDrawTool::OnLButtonDown(unsigned flags, const POINT& point) {
    CVxDrawTool::OnLButtonDown(flags, point);
    CBeamFigure* beam = BeamFigureOf(m_pView);
    if (beam == nullptr || !beam->CanEdit()) return;
    const float x = beam->DeviceToWorld(point).x;
    if (CVxDrawObject* hit = beam->HitTest(point)) {
        if (auto* support = DynamicDowncast<CSupportFigObj>(hit->GetFigureObject()))
            beam->SetSupportType(support, m_nType, true);
        return;  // a span takes no support type
    }
    if (x <= 0) {
        // The press is over: no drag may follow the message.
        CVxDrawView::ClearCurrentDrawView();
        VxMessageBoxId(kNotOnPositiveAxis, MB_OK | MB_ICONSTOP);
        return;
    }
    if (!beam->CanAddSupport(x, m_nType)) return;
    CVxRedrawLock lock(m_pView);
    beam->AddSupport(BeamSnapX(m_pView, x), m_nType);
}

bool CBeamDrawTool::SetCursor(const POINT& point) {
    (void)point;
    return ShowCursor(m_pView, BeamFigureOf(m_pView) != nullptr, SupportCursor(m_nType));
}

// ---- CBeamTvsnTool ----

void CBeamTvsnTool::OnLButtonDown(unsigned flags, const POINT& point) {
    CVxDrawTool::OnLButtonDown(flags, point);
    CBeamFigure* beam = BeamFigureOf(m_pView);
    if (beam == nullptr || !beam->CanEdit()) return;
    CVxDrawObject* hit = beam->HitTest(point);
    auto* span = hit != nullptr ? DynamicDowncast<CBeamFigObj>(hit->GetFigureObject()) : nullptr;
    CStatBjelkVxRec* run = beam->GetRun();
    if (span == nullptr || run == nullptr) return;
    run->AssignDefaultSection(beam->IndexOfSpan(span));
}

bool CBeamTvsnTool::SetCursor(const POINT& point) {
    (void)point;
    if (m_nMode != 0) return false;
    return ShowCursor(m_pView, BeamFigureOf(m_pView) != nullptr, 165);
}

// ---- CLoadDrawTool ----

CLoadFigure* CLoadDrawTool::ActiveLoadFigure() const {
    CLoadFigure* figure = LoadFigureOf(m_pView);
    return figure != nullptr && figure->CanEdit() ? figure : nullptr;
}

void CLoadDrawTool::OnLButtonDown(unsigned flags, const POINT& point) {
    CVxDrawTool::OnLButtonDown(flags, point);
    CLoadFigure* figure = ActiveLoadFigure();
    if (figure == nullptr) return;
    if (auto* load = DynamicDowncast<CLoadDrawObject>(figure->HitTest(point))) {
        figure->SetLoadType(load, m_nType);
        return;
    }
    figure->AddLoad(m_nType, figure->DeviceToWorld(point).x, -1.0f);
}

bool CLoadDrawTool::SetCursor(const POINT& point) {
    (void)point;
    return ShowCursor(m_pView, LoadFigureOf(m_pView) != nullptr, LoadCursor(m_nType));
}

// ---- CTrapLoadDrawTool ----

float CTrapLoadDrawTool::MinimumExtent() const {
    const auto* editor = dynamic_cast<const CBeamEditorView*>(m_pView);
    if (m_pView != nullptr && editor != nullptr && editor->IsSnapOn() &&
        m_pView->GetGridSpacing() > 0)
        return m_pView->GetGridSpacing();
    return kDefaultMinimumExtent;
}

void CTrapLoadDrawTool::WriteDrag(CLoadFigure& figure, float from, float to) {
    const float minimum = MinimumExtent();
    float extent = minimum;
    if (m_nState == DraggingRight) {
        if (to - from > minimum) extent = to - from;
    } else {
        // The start stops at the beginning of the beam: left of it there is no span.
        to = std::max(to, 0.0f);
        if (from - to >= minimum) {
            float local = 0;
            int span = figure.FindSpan(to, local);
            if (span < 0) {
                span = 0;
                local = 0;
            }
            figure.SetLoadSpan(m_nRow, span);
            figure.SetLoadPosition(m_nRow, local);
            extent = from - to;
        }
    }
    figure.SetLoadExtent(m_nRow, extent);
}

void CTrapLoadDrawTool::OnLButtonDown(unsigned flags, const POINT& point) {
    m_nState = Idle;
    m_nRow = -1;
    CLoadFigure* figure = ActiveLoadFigure();
    if (figure == nullptr) {
        CVxDrawTool::OnLButtonDown(flags, point);
        return;
    }
    if (auto* load = DynamicDowncast<CLoadDrawObject>(figure->HitTest(point))) {
        CVxDrawTool::OnLButtonDown(flags, point);
        figure->SetLoadType(load, 3);
        return;
    }
    CVxDrawTool::OnLButtonDown(flags, point);
    m_nState = Armed;
}

void CTrapLoadDrawTool::OnMouseMove(unsigned flags, const POINT& point) {
    CLoadFigure* figure = LoadFigureOf(m_pView);
    if (figure != nullptr && m_nState == Armed) {
        const int dx = point.x - s_DownPoint.x;
        if (dx < -1 || dx > 1) {
            m_nState = dx < 0 ? DraggingLeft : DraggingRight;
            const int before = LoadRowCount(*figure);
            figure->AddLoad(3, figure->DeviceToWorld(s_DownPoint).x,
                            figure->DeviceToWorld(point).x);
            const int after = LoadRowCount(*figure);
            if (after > before) {
                // The mouse is taken only now: a refused add may have shown a message.
                m_nRow = after - 1;
                CVxDrawView::SetCurrentDrawView(m_pView);
            } else {
                // No load was made (outside the beam, no load case): the last row is another
                // load, which the drag must leave alone.
                m_nState = Idle;
                m_nRow = -1;
            }
        }
    } else if (figure != nullptr && (m_nState == DraggingLeft || m_nState == DraggingRight) &&
               CVxDrawView::GetCurrentDrawView() == m_pView && m_nRow >= 0) {
        WriteDrag(*figure, figure->DeviceToWorld(s_DownPoint).x, figure->DeviceToWorld(point).x);
    }
    CVxDrawTool::OnMouseMove(flags, point);
}

void CTrapLoadDrawTool::OnLButtonUp(unsigned flags, const POINT& point) {
    CLoadFigure* figure = LoadFigureOf(m_pView);
    if (figure != nullptr && m_nState == Armed) {
        figure->AddLoad(3, figure->DeviceToWorld(s_DownPoint).x, figure->DeviceToWorld(point).x);
    } else if (figure != nullptr && (m_nState == DraggingLeft || m_nState == DraggingRight) &&
               CVxDrawView::GetCurrentDrawView() == m_pView && m_nRow >= 0) {
        const float from = BeamSnapX(m_pView, figure->DeviceToWorld(s_DownPoint).x);
        const float to = BeamSnapX(m_pView, figure->DeviceToWorld(point).x);
        WriteDrag(*figure, from, to);
        CVxDrawView::ClearCurrentDrawView();
    }
    m_nState = Idle;
    m_nRow = -1;
    CVxDrawTool::OnLButtonUp(flags, point);
}

void CTrapLoadDrawTool::CancelDrag() {
    m_nState = Idle;
    m_nRow = -1;
}
