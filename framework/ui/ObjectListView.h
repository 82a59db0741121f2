// A list form: the records of a list in a grid (child control 23235), with navigation: previous
// and next move the grid's current row, new appends a record and shows its item form, edit shows
// the current row's item form, delete removes the current row's record.
#pragma once

#include "framework/ui/ListOrItemView.h"

class CVxWnd;

class CObjectListView : public CListOrItemView {
public:
    using CListOrItemView::CListOrItemView;

    // The grid of the list; null when the template has none.
    CVxWnd* GetListControl() const;
    // The grid's current row as a record index (0 when it has none).
    virtual int GetCurrentRow() const;

    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void GoToPrevious() override;
    void GoToNext() override;
    void InsertRecord() override;
    void EditRecord() override;
    void CutRecord() override;

private:
    CVxDataSource* GetList() const;
    void PressKey(int key);
};
