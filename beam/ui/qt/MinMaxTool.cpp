#include "beam/ui/qt/MinMaxTool.h"

#include "beam/ui/MinMaxFigure.h"
#include "framework/output/qt/VxDrawView.h"

void CMinMaxTool::OnLButtonDown(unsigned flags, const POINT& point) {
    // The view has made the figure under the press the active one.
    CVxDrawView* view = GetView();
    auto* figure =
        view != nullptr ? dynamic_cast<CMinMaxFigure*>(view->GetActiveFigure()) : nullptr;
    auto* host = dynamic_cast<CSectionValueHost*>(view);
    if (figure != nullptr && host != nullptr)
        figure->ShowValuesAt(figure->DeviceToWorld(point).x, host);
    CVxDrawTool::OnLButtonDown(flags, point);
}
