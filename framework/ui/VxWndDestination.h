// Destinations that stand for a window: they turn the data model's notices into the window
// messages of the protocol (0x8004 data changed, 0x8007 rows inserted, 0x8008 rows removed,
// 0x8009 range selected, 0x8026 list reordered), sent synchronously to the window.
#pragma once

#include "framework/data/VxDataCell.h"
#include "framework/data/VxDataDestination.h"
#include "platform/message.h"

class CVxWndDestination : public CVxDataDestination {
public:
    CVxWndDestination(CVxMessageTarget* window, int id)
        : CVxDataDestination(id), m_pWindow(window) {}

    const void* GetTarget() const override { return m_pWindow; }
    CVxMessageTarget* GetWindow() const { return m_pWindow; }
    void OnCellChanged(CVxDataCell& cell) override;
    void OnRowInserted(const CVxRecordRow& row) override;
    void OnRowsRemoved(const CVxRecordRange& range) override;
    void OnRangeSelected(const CVxSelectRange& range) override;
    void OnListReordered(CVxRecordList* list) override;

protected:
    CVxMessageTarget* m_pWindow;
};

// The destination of one grid column (row -1) or one grid cell: the row of every notice becomes
// its own row before the grid hears of it, so -1 makes the cell find its row again.
class CVxSpreadDestination : public CVxWndDestination {
public:
    CVxSpreadDestination(CVxMessageTarget* grid, int column, int row = -1)
        : CVxWndDestination(grid, column), m_nRow(row) {}
    void OnCellChanged(CVxDataCell& cell) override;
    int GetRow() const { return m_nRow; }

private:
    int m_nRow;
};
