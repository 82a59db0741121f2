/*
 * Runs a list grid of static cells and turns an opened row into the selection of a record. Set-up
 * runs the list grid's own first and then restyles the columns; a row message leads to a recount;
 * opening a row finds the record behind the cell and hands it, with the stored index, to the data
 * group frame found from the sheet.
 */
#include "framework/ui/qt/grid/NodeListControlStatic.h"

#include "framework/data/VxDataCell.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"

namespace {
constexpr int kProperty76 = 76;
constexpr int kProperty76Value = 3;
constexpr double kFontSize = 8;
}  // namespace

CNodeListControlStatic::CNodeListControlStatic(CSpreadSheet* sheet, CVxMessageTarget* host,
                                               int dataGroupIndex)
    : CListSpreadControl(sheet, host), m_nDataGroupIndex(dataGroupIndex) {}

void CNodeListControlStatic::SetupGrid() {
    CListSpreadControl::SetupGrid();
    m_pSheet->SetInt(kProperty76, kProperty76Value);
    SetFont({}, kFontSize, 0x000000, false, false, false, false);
    for (int column = 1; column <= m_pSheet->GetColumnCount(); ++column)
        SetColumnProperty18(SS_CELL_STATIC, column, false);
    if (m_pSheet->GetInt(SSP_MAX_ROWS) > 0) SendToHost(WM_VX_ROWENTERED, 1, SenderArg::Pack(this));
}

LRESULT CNodeListControlStatic::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_VX_ROWSINSERTED && message != WM_VX_ROWSREMOVED)
        return CListSpreadControl::OnMessage(message, wParam, lParam);
    ResetRows();
    return 1;
}

void CNodeListControlStatic::OnRowOpened(int col, int row) {
    if (row <= 0) return;
    // Sheet cells count from 1, info cells from 0: column 3, row 5 is info cell (2, 4). A hit on
    // column 0 looks up the row's first cell.
    CVxRecord* record = GetInfoCell(col > 0 ? col - 1 : 0, row - 1).GetRecord();
    if (record == nullptr) return;
    const auto* window = dynamic_cast<const CSpreadSheetView*>(m_pSheet);
    if (CVxDataGroupFrame* frame = FindDataGroupFrame(window))
        frame->SelectDataGroup(record, m_nDataGroupIndex);
}
