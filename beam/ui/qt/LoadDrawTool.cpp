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
    return ShowToolCursor(m_pView, LoadFigureOf(m_pView) != nullptr, LoadCursor(m_nType));
}
