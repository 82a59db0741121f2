#include "beam/ui/qt/LoadDrawTool.h"

#include "beam/ui/LoadFigure.h"
#include "beam/ui/LoadFigureObjects.h"
#include "beam/ui/qt/BeamEditorTools.h"

namespace {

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

}  // namespace

CLoadFigure* CLoadDrawTool::ActiveLoadFigure() const {
    CLoadFigure* figure = LoadFigureAt(m_pView);
    return figure != nullptr && figure->CanEdit() ? figure : nullptr;
}

float CLoadDrawTool::BeamX(const POINT& point) const {
    // The x along the beam of the figure under the mouse: the loads and the beam below them
    // may be laid out to different widths.
    const CVxFigure* under = m_pView != nullptr ? m_pView->GetActiveFigure() : nullptr;
    return under != nullptr ? under->DeviceToWorld(point).x : 0.0f;
}

CLoadDrawObject* CLoadDrawTool::LoadAt(CLoadFigure& figure, const POINT& point) const {
    if (LoadFigureOf(m_pView) != &figure) return nullptr;
    return DynamicDowncast<CLoadDrawObject>(figure.HitTest(point));
}

void CLoadDrawTool::OnLButtonDown(unsigned flags, const POINT& point) {
    CVxDrawTool::OnLButtonDown(flags, point);
    CLoadFigure* figure = ActiveLoadFigure();
    if (figure == nullptr) return;
    if (CLoadDrawObject* load = LoadAt(*figure, point)) {
        figure->SetLoadType(load, m_nType);
        return;
    }
    figure->AddLoad(m_nType, BeamX(point), -1.0f);
}

bool CLoadDrawTool::SetCursor(const POINT& point) {
    (void)point;
    return ShowToolCursor(m_pView, LoadFigureAt(m_pView) != nullptr, LoadCursor(m_nType));
}
