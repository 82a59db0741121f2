/*
 * Passes the grid's cell updates and row changes on to its host as messages, each with this
 * control as sender; OnLeaveCell works out the row changes from the cell moves.
 */
#include "framework/ui/ListSpreadControl.h"

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"

void CListSpreadControl::SetupGrid() {
    CSpreadControl::SetupGrid();
    m_pSheet->SetInt(116, 0);
    m_pSheet->SetBool(SSP_SETUP_FLAG, false);
}

void CListSpreadControl::OnCellUpdated(int column, int row, const CVxDataCell& cell) {
    (void)column, (void)row;
    SendToHost(WM_VX_LISTEVENT, DataCellArg::Pack(&cell), SenderArg::Pack(this));
}

void CListSpreadControl::OnRowEntered(int row) {
    SendToHost(WM_VX_ROWENTERED, static_cast<WPARAM>(row), SenderArg::Pack(this));
}

void CListSpreadControl::OnRowLeft(int row) {
    SendToHost(WM_VX_ROWLEFT, static_cast<WPARAM>(row), SenderArg::Pack(this));
}

void CListSpreadControl::OnLeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
    // Here -1 means no row: a move from -1 to 2 only enters, one from 2 to 3 leaves 2 first, and
    // one within a row sends neither.
    if (newRow != row) {
        if (row != -1) OnRowLeft(row);
        if (newRow != -1) OnRowEntered(newRow);
    }
    CSpreadControl::OnLeaveCell(col, row, newCol, newRow, cancel);
}
