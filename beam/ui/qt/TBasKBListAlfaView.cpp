/*
 * Moves through the rows of a read-only grid and decides which navigation buttons are enabled. The
 * row count comes from the main source of the form's binding, the current row from the grid
 * itself. Rows are 0-based in this class and 1-based in the sheet, and MoveRow converts between
 * them.
 */
#include "beam/ui/qt/TBasKBListAlfaView.h"

#include <algorithm>

#include "framework/data/VxDataSource.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"

CTBasKBListAlfaView::CTBasKBListAlfaView(int templateId, int gridId, CPxtDocument* document,
                                         QWidget* parent)
    : CObjectListView(templateId, parent), m_gridId(gridId) {
    SetDocument(document);
}

CSpreadControl* CTBasKBListAlfaView::GetGrid() const {
    // The const_cast is there to reach the form data from a const method; only a lookup is done.
    return CSpreadControlWnd::GridOf(
        const_cast<CTBasKBListAlfaView*>(this)->GetFormData().FindSpreadControl(m_gridId));
}

int CTBasKBListAlfaView::GetRowCount() const {
    const CVxSpreadInfo* info = GetSpreadInfo();
    const CVxDataSource* rows = info != nullptr ? info->GetMainSource() : nullptr;
    return rows != nullptr ? rows->GetCount() : 0;
}

int CTBasKBListAlfaView::GetCurrentRow() const {
    const CSpreadControl* grid = GetGrid();
    // A negative index, meaning no active row, becomes 0. A result of 0 therefore does not prove
    // that a row exists, and callers check GetRowCount as well.
    return grid != nullptr ? std::max(0, grid->GetActiveRowIndex()) : 0;
}

void CTBasKBListAlfaView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    const int rows = GetRowCount();
    if (rows == 0) {
        ui.Enable(false);
        return;
    }
    const int row = GetCurrentRow();
    switch (ui.id) {
        case kCmdGoToPrevious:
            ui.Enable(row > 0);
            break;
        case kCmdEditRecord:
            ui.Enable(row < rows);
            break;
        case kCmdGoToNext:
            // With 3 rows and row 2 active, 2 < 2 is false and next is disabled; at row 1 it is
            // enabled.
            ui.Enable(row < rows - 1);
            break;
        default:  // new, delete and any other
            ui.Enable(false);
            break;
    }
}

void CTBasKBListAlfaView::MoveRow(int step) {
    CSpreadControl* grid = GetGrid();
    const int row = GetCurrentRow() + step;
    // The target is checked here too, so a step past either end, or in an empty list, leaves the
    // active cell alone.
    if (grid == nullptr || row < 0 || row >= GetRowCount()) return;
    const int column = std::max(1, grid->GetSheet()->GetActiveCol());
    // The active column is kept, but is at least 1. Stepping +1 from row 0 gives row 1, which is
    // sheet row 2.
    grid->GetSheet()->SetActiveCell(column, row + 1);
    // The buttons depend on the active row, so they are refreshed after the move.
    UpdateNavigateButtons();
}

void CTBasKBListAlfaView::GoToPrevious() {
    MoveRow(-1);
}

void CTBasKBListAlfaView::GoToNext() {
    MoveRow(+1);
}
