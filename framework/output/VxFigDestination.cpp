#include "framework/output/VxFigDestination.h"

#include "framework/data/VxGlobals.h"
#include "framework/output/VxFigure.h"

void CVxFigDestination::OnCellChanged(CVxDataCell& cell) {
    CVxUpdateData data{&cell, this};
    m_pFigure->OnDataChanged(data, this);
}

void CVxFigDestination::OnRowInserted(const CVxRecordRow& row) {
    m_pFigure->OnRowInserted(row);
}

void CVxFigDestination::OnRowsRemoved(const CVxRecordRange& range) {
    // The figure goes with the document; its objects must not be rebuilt from a list that is
    // being torn down.
    if (CurrentOperationCode == VXOP_CLOSING) return;
    m_pFigure->OnRowsRemoved(range);
}

void CVxFigDestination::OnRangeSelected(const CVxSelectRange& range) {
    m_pFigure->OnRangeSelected(range);
}

void CVxFigDestination::OnListReordered(CVxRecordList* list) {
    m_pFigure->OnSourceReset(list);
}
