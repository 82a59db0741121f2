// The grid of a record list, one row per record: it tells its host which row the user enters and
// leaves (WM_VX_ROWENTERED, WM_VX_ROWLEFT) and which cell a change notice updated
// (WM_VX_LISTEVENT).
#pragma once

#include "framework/ui/SpreadControl.h"

class CListSpreadControl : public CSpreadControl {
public:
    using CSpreadControl::CSpreadControl;

    void SetupGrid() override;
    void OnCellUpdated(int column, int row, const CVxDataCell& cell) override;
    void OnRowEntered(int row) override;
    void OnRowLeft(int row) override;
    void OnLeaveCell(int col, int row, int newCol, int newRow, bool& cancel) override;
};
