// The binding of the single-load grid of one load case: the main source is the case's list of
// single loads (118), one row a load. Cells that do not apply to the row's load type are locked,
// and so is every cell but the span of the append row.
#pragma once

#include "statics/RecordBindingInfo.h"

// The grid's columns.
enum EnkLastKBGridColumn {
    ENKLASTGRID_TYPE = 0,  // load type
    ENKLASTGRID_SPAN = 1,  // the span, its 1-based position in the span list
    ENKLASTGRID_X1 = 2,
    ENKLASTGRID_X2 = 3,
    ENKLASTGRID_Q1 = 4,  // q1, P or M
    ENKLASTGRID_Q2 = 5,
};

class CEnkLastKBInfo : public CRecordBindingInfo {
public:
    bool IsCellLocked(int spreadColumn, int row) override;

protected:
    int GetListType() const override;
    CVxDataSource* SourceOf(CVxRecord* loadCase) override;
    void MapColumns() override;
    bool TakesRoot() const override { return GetRootSource() == nullptr; }
};
