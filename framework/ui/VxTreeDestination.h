// The receiver through which a record's or list's notices reach a tree node: cell changes, rows
// inserted and rows removed (selections and reorders mean nothing to a tree).
#pragma once

#include "framework/data/VxDataDestination.h"

class CPxtTreeNode;

class CVxTreeDestination : public CVxDataDestination {
public:
    CVxTreeDestination(CPxtTreeNode* node, int column, int row)
        : CVxDataDestination(column), m_pNode(node), m_nRow(row) {}

    const void* GetTarget() const override { return m_pNode; }
    CPxtTreeNode* GetNode() const { return m_pNode; }
    int GetRow() const { return m_nRow; }
    void OnCellChanged(CVxDataCell& cell) override;
    void OnRowInserted(const CVxRecordRow& row) override;
    void OnRowsRemoved(const CVxRecordRange& range) override;
    void OnRangeSelected(const CVxSelectRange& range) override { (void)range; }
    void OnListReordered(CVxRecordList* list) override { (void)list; }

private:
    CPxtTreeNode* m_pNode;
    int m_nRow;
};
