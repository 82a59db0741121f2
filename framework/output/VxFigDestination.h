// CVxFigDestination: the receiver of change notices whose target is a figure. It passes a changed
// cell (with itself as the destination), an inserted row, removed rows, a selected range and a
// reordered list on to the figure; removed rows are held back while a document is being closed.
// A figure writes with a temporary one of these as the sender, so it is not told of its own write
// again through its bindings.
#pragma once

#include "framework/data/VxDataDestination.h"

class CVxFigure;

class CVxFigDestination : public CVxDataDestination {
public:
    CVxFigDestination(CVxFigure* figure, int id) : CVxDataDestination(id), m_pFigure(figure) {}

    const void* GetTarget() const override { return m_pFigure; }
    CVxFigure* GetFigure() const { return m_pFigure; }
    void OnCellChanged(CVxDataCell& cell) override;
    void OnRowInserted(const CVxRecordRow& row) override;
    void OnRowsRemoved(const CVxRecordRange& range) override;
    void OnRangeSelected(const CVxSelectRange& range) override;
    void OnListReordered(CVxRecordList* list) override;

private:
    CVxFigure* m_pFigure;
};
