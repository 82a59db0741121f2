/*
 * Adapts the general list form to results, with its own list control, a grid that does not fill
 * its host, and insert and cut switched off.
 */
#include "timber/program/qt/TreProgResultListView.h"

#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/qt/grid/NodeListControlStatic.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"

std::unique_ptr<CSpreadControl> CTreProgResultListView::MakeListControl(CSpreadSheet* sheet) {
    return std::make_unique<CNodeListControlStatic>(sheet, this);
}

void CTreProgResultListView::OnInitialUpdate() {
    CObjectListView::OnInitialUpdate();
    if (CSpreadControl* grid = CSpreadControlWnd::GridOf(GetListControl()))
        grid->SetFillHost(false);
}

void CTreProgResultListView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    // Returns before the base handler, which could otherwise enable these two again.
    if (ui.id == kCmdInsertRecord || ui.id == kCmdCutRecord) {
        ui.Enable(false);
        return;
    }
    CObjectListView::OnUpdateNavigateCommand(ui);
}
