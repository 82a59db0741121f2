// The list of the results of a timber program (one read-only row per load set or load case in
// the grid 2066): previous and next move through the rows, edit opens the current row's own
// result form, and new and delete are not offered (the results follow their inputs). Each
// program gives the binding and the grid's columns.
#pragma once

#include "framework/ui/qt/forms/ObjectListView.h"

class CTreProgResultListView : public CObjectListView {
public:
    using CObjectListView::CObjectListView;

    int GetListControlId() const override { return 2066; }
    // Then the grid stands in the form's layout under the navigation bar instead of filling the
    // form over it.
    void OnInitialUpdate() override;
    // A read-only list grid whose opened row shows that row's result form.
    std::unique_ptr<CSpreadControl> MakeListControl(CSpreadSheet* sheet) override;
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
};
