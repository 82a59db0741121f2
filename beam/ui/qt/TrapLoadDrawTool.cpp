/*
 * Turns a press, drag and release into a load of type 3 on the active load figure. A press on an
 * existing load only changes its type; a press elsewhere arms the tool. The first real sideways
 * move adds the load and fixes the drag direction, later moves rewrite its row through WriteDrag,
 * and the release writes it once more with snapped ends. State and row travel together: a drag
 * writes only while the row is valid and this view is the current draw view.
 */
#include "beam/ui/qt/TrapLoadDrawTool.h"

#include <algorithm>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/LoadFigureObjects.h"
#include "beam/ui/qt/BeamEditorTools.h"
#include "framework/output/qt/VxDrawView.h"
#include "statics/EnkLastKBInfo.h"
#include "statics/StatBjelkVxRec.h"

namespace {

constexpr float kDefaultMinimumExtent = 50.0f;

// Answers 0 when the figure has no binding or its source is not a record list, so comparing counts
// around an add then shows no new row.
int LoadRowCount(const CLoadFigure& figure) {
    CEnkLastKBInfo* binding = figure.GetBinding();
    auto* list =
        binding != nullptr ? DynamicDowncast<CVxRecordList>(binding->GetMainSource()) : nullptr;
    return list != nullptr ? list->GetCount() : 0;
}

}  // namespace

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
    // Dragging right leaves the start alone and changes only the extent, which never falls below
    // the minimum.
    if (m_nState == DraggingRight) {
        if (to - from > minimum) extent = to - from;
    } else {
        // The start stops at the beginning of the beam: left of it there is no span.
        to = std::max(to, 0.0f);
        // Dragging left moves the start too. From 3000 to 1200 with a first span of 5000, the load
        // starts at 1200 in span 0 with extent 1800. From 400 to -200 the end is held at 0, giving
        // extent 400.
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
    if (CLoadDrawObject* load = LoadAt(*figure, point)) {
        CVxDrawTool::OnLButtonDown(flags, point);
        figure->SetLoadType(load, 3);
        return;
    }
    CVxDrawTool::OnLButtonDown(flags, point);
    m_nState = Armed;
}

void CTrapLoadDrawTool::OnMouseMove(unsigned flags, const POINT& point) {
    CLoadFigure* figure = LoadFigureAt(m_pView);
    if (figure != nullptr && m_nState == Armed) {
        const int dx = point.x - s_DownPoint.x;
        // A pixel of jitter still counts as a click: pressed at 100, the pointer at 101 stays
        // armed and at 102 starts a drag to the right. The direction is not chosen again if the
        // pointer later crosses the press point.
        if (dx < -1 || dx > 1) {
            m_nState = dx < 0 ? DraggingLeft : DraggingRight;
            const int before = LoadRowCount(*figure);
            figure->AddLoad(3, figure->DeviceToWorld(s_DownPoint).x,
                            figure->DeviceToWorld(point).x);
            const int after = LoadRowCount(*figure);
            // The new load is taken to be the last row: counts of 2 before and 3 after give row 2.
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
    CLoadFigure* figure = LoadFigureAt(m_pView);
    if (figure != nullptr && m_nState == Armed) {
        // Still armed means no drag began, so the load is added here, from two points at most a
        // pixel apart sideways.
        figure->AddLoad(3, figure->DeviceToWorld(s_DownPoint).x, figure->DeviceToWorld(point).x);
    } else if (figure != nullptr && (m_nState == DraggingLeft || m_nState == DraggingRight) &&
               CVxDrawView::GetCurrentDrawView() == m_pView && m_nRow >= 0) {
        // Moves write the raw pointer position; both ends pass through BeamSnapX only here, so the
        // final extent can differ from the last one shown.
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
    // With the state idle and no row, later moves and the release write nothing more to the load.
    m_nState = Idle;
    m_nRow = -1;
}
