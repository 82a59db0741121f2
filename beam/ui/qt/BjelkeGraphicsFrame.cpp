#include "beam/ui/qt/BjelkeGraphicsFrame.h"

#include "framework/output/qt/VxDrawTool.h"
#include "framework/output/qt/VxDrawView.h"

void CBjelkeGraphicsFrame::SetTool(CVxDrawTool* tool, int id) {
    CVxDrawView* view = GetDrawView();
    if (view == nullptr) {
        delete tool;
        return;
    }
    view->SetTool(tool, true);
    m_nToolId = id;
}
