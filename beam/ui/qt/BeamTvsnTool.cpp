#include "beam/ui/qt/BeamTvsnTool.h"

#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/qt/BeamEditorTools.h"
#include "platform/messagebox.h"
#include "statics/StatBjelkVxRec.h"

namespace {
constexpr unsigned kNoSections = 1801;  // "Det er ikke gitt inn noen tverrsnittsgeometrier."
}  // namespace

void CBeamTvsnTool::OnLButtonDown(unsigned flags, const POINT& point) {
    CVxDrawTool::OnLButtonDown(flags, point);
    CBeamFigure* beam = BeamFigureOf(m_pView);
    if (beam == nullptr || !beam->CanEdit()) return;
    CVxDrawObject* hit = beam->HitTest(point);
    auto* span = hit != nullptr ? DynamicDowncast<CBeamFigObj>(hit->GetFigureObject()) : nullptr;
    CStatBjelkVxRec* run = beam->GetRun();
    if (span == nullptr || run == nullptr) return;
    // Without a section there is none to give: the user is told, not left clicking.
    if (run->GetDefaultGeometry() == nullptr) {
        VxMessageBoxId(kNoSections, MB_OK | MB_ICONSTOP);
        return;
    }
    run->AssignDefaultSection(beam->IndexOfSpan(span));
}

bool CBeamTvsnTool::SetCursor(const POINT& point) {
    (void)point;
    if (m_nMode != 0) return false;
    return ShowToolCursor(m_pView, BeamFigureOf(m_pView) != nullptr, 165);
}
