// A read-only list grid of the list forms: one row per record of the bound list, every cell
// static text. Opening a row (a double click) makes the model tree select the record's data
// group of the grid's index, so that the frame shows the record's own form.
#pragma once

#include "framework/ui/ListSpreadControl.h"

class CNodeListControlStatic : public CListSpreadControl {
public:
    // `dataGroupIndex`: the record's data group the tree selects for an opened row.
    CNodeListControlStatic(CSpreadSheet* sheet, CVxMessageTarget* host, int dataGroupIndex = 0);

    int GetDataGroupIndex() const { return m_nDataGroupIndex; }

    // After the list grid's set-up: the default font at 8 points, every column static text, and
    // the host told that row 1 is entered when the grid has rows.
    void SetupGrid() override;
    // Inserted or removed records: the rows are counted again; 1.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnRowOpened(int col, int row) override;

private:
    int m_nDataGroupIndex;
};
