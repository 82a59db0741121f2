// The binding of the single-load grid of one load case: the main source is the case's list of
// single loads (118). Grid columns: 0 load type, 1 span (its 1-based position in the span list),
// 2 x1, 3 x2, 4 q1/P/M, 5 q2. Cells that do not apply to the row's load type are locked, and so
// is every cell but the span of the append row.
#pragma once

#include "statics/RecordBindingInfo.h"

class CEnkLastKBInfo : public CRecordBindingInfo {
public:
    bool IsCellLocked(int spreadColumn, int row) override;

protected:
    int GetListType() const override;
    CVxDataSource* SourceOf(CVxRecord* loadCase) override;
    void MapColumns() override;
    bool TakesRoot() const override { return GetRootSource() == nullptr; }
};
