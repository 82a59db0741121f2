// An item form: one record of a list, with navigation: previous and next show the neighbouring
// records' forms, new appends a record to the list and shows its form, delete removes the shown
// record. The overview (the list's form) belongs to the program layers.
#pragma once

#include "framework/ui/qt/forms/ListOrItemView.h"

class CVxRecord;

class CObjectItemView : public CListOrItemView {
public:
    using CListOrItemView::CListOrItemView;

    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void GoToPrevious() override;
    void GoToNext() override;
    void InsertRecord() override;
    void CutRecord() override;

protected:
    // The shown record and its list; null when unbound.
    CVxRecord* GetRecord() const;
    CVxDataSource* GetList() const;
    // The shown record's index in its list; -1 when unbound.
    int GetIndex() const;

private:
    void SelectNeighbour(int step);
};
