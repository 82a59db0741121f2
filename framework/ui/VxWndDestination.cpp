#include "framework/ui/VxWndDestination.h"

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"

void CVxWndDestination::OnCellChanged(CVxDataCell& cell) {
    CVxUpdateData data{&cell, this};
    m_pWindow->OnMessage(WM_VX_DATACHANGED, 0, UpdateDataArg::Pack(&data));
}

void CVxWndDestination::OnRowInserted(const CVxRecordRow& row) {
    m_pWindow->OnMessage(WM_VX_ROWSINSERTED, 0, RecordRowArg::Pack(&row));
}

void CVxWndDestination::OnRowsRemoved(const CVxRecordRange& range) {
    m_pWindow->OnMessage(WM_VX_ROWSREMOVED, 0, RecordRangeArg::Pack(&range));
}

void CVxWndDestination::OnRangeSelected(const CVxSelectRange& range) {
    m_pWindow->OnMessage(WM_VX_SOURCEEVENT7, 0, SelectRangeArg::Pack(&range));
}

void CVxWndDestination::OnListReordered(CVxRecordList* list) {
    m_pWindow->OnMessage(WM_VX_SOURCERESET, 0, ReorderedListArg::Pack(list));
}

void CVxSpreadDestination::OnCellChanged(CVxDataCell& cell) {
    cell.SetRow(m_nRow);
    CVxWndDestination::OnCellChanged(cell);
}
