// A list form: the records of a list in a grid (child control 23235), with navigation: previous
// and next move the grid's current row, new appends a record and shows its item form, edit shows
// the current row's item form, delete removes the current row's record.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/ListOrItemView.h"

class CSpreadControl;
class CSpreadSheet;
class CVxWnd;

class CObjectListView : public CListOrItemView {
public:
    using CListOrItemView::CListOrItemView;

    // The grid of the list; null when the template has none.
    CVxWnd* GetListControl() const;
    // The control id of the list's grid (23235 unless the form's template names another).
    virtual int GetListControlId() const { return 23235; }
    // The grid's current row as a record index: the list grid's active row (0 when it has none).
    virtual int GetCurrentRow() const;
    // The grid of the list control on its sheet, telling the view; a list grid in the base.
    virtual std::unique_ptr<CSpreadControl> MakeListControl(CSpreadSheet* sheet);

    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void GoToPrevious() override;
    void GoToNext() override;
    void InsertRecord() override;
    void EditRecord() override;
    void CutRecord() override;
    // The list control's wrapper is the view's own list grid.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    CVxDataSource* GetList() const;
    void PressKey(int key);
};
