// The base of the beam's read-only result lists: a form whose grid (of the id the form gives) lists
// one row per span or support. Previous and next move the grid's active row; edit opens the active
// row; nothing is inserted or deleted.
#pragma once

#include "framework/ui/qt/forms/ObjectListView.h"

class CPxtDocument;

class CTBasKBListAlfaView : public CObjectListView {
public:
    CTBasKBListAlfaView(int templateId, int gridId, CPxtDocument* document,
                        QWidget* parent = nullptr);

    CSpreadControl* GetGrid() const;
    // The grid's rows (the binding's records) and its active row (0-based, 0 when none).
    int GetRowCount() const;
    int GetCurrentRow() const override;

    // With rows: previous while the active row is not the first, edit while it is a row, next
    // while it is not the last; new, delete and the others disabled. Without rows all disabled.
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void GoToPrevious() override;
    void GoToNext() override;
    void InsertRecord() override {}
    void CutRecord() override {}

private:
    void MoveRow(int step);

    int m_gridId;
};
