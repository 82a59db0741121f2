#include "framework/ui/VxTreeDestination.h"

#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxWndDestination.h"

void CVxTreeDestination::OnCellChanged(CVxDataCell& cell) {
    CVxUpdateData data{&cell, this};
    m_pNode->OnCellChanged(data);
}

void CVxTreeDestination::OnRowInserted(const CVxRecordRow& row) {
    m_pNode->OnRecordsInserted(row);
}

void CVxTreeDestination::OnRowsRemoved(const CVxRecordRange& range) {
    m_pNode->OnRecordsRemoved(range);
}
