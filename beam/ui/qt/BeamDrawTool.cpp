/*
 * Handles a press as a chain of checks, each able to end it: no editable beam figure, a support
 * under the pointer (only its type changes), a position not right of zero, a place the figure
 * refuses. What is left adds a support at the snapped position.
 */
#include "beam/ui/qt/BeamDrawTool.h"

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/qt/BeamEditorTools.h"
#include "framework/output/qt/VxDrawView.h"
#include "platform/messagebox.h"

namespace {

constexpr unsigned kNotOnPositiveAxis = 5169;

// Type 6 takes 152, between types 1 and 3, so the id is not simply 150 plus the type; a type
// without a cursor, such as 2, gives 0.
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

}  // namespace

void CBeamDrawTool::OnLButtonDown(unsigned flags, const POINT& point) {
    CVxDrawTool::OnLButtonDown(flags, point);
    CBeamFigure* beam = BeamFigureOf(m_pView);
    if (beam == nullptr || !beam->CanEdit()) return;
    const float x = beam->DeviceToWorld(point).x;
    if (CVxDrawObject* hit = beam->HitTest(point)) {
        // Tested before x, so a support standing at x = 0 can still change type, though none can
        // be added there.
        if (auto* support = DynamicDowncast<CSupportFigObj>(hit->GetFigureObject())) {
            beam->SetSupportType(support, m_nType, true);
            return;
        }
        // A click on a span puts the support there, as a click beside the beam bar does.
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
    return ShowToolCursor(m_pView, BeamFigureOf(m_pView) != nullptr, SupportCursor(m_nType));
}
