// The form of one result record of a result list (a load set's or a load case's results):
// choosing another result in the model tree moves the form's binding to that record, the overview
// shows the list of results, and new and delete are not offered (the results follow their inputs).
// Each program gives the list and the binding.
#pragma once

#include "framework/ui/qt/forms/ObjectItemView.h"

class CVxRecord;
class CVxRecordList;

class CTreProgResultItemView : public CObjectItemView {
public:
    using CObjectItemView::CObjectItemView;

    // Binds the fields to `result` (null: the list's first) and shows its values; the fields
    // stay attached. Nothing happens without a result.
    void ShowResult(CVxRecord* result);
    int SetDataGroup(CVxChangeView* group) override;
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void ShowOverview() override;

protected:
    // The list of results; null when there is none.
    virtual CVxRecordList* GetResultList() const = 0;
    // Moves the form's binding to `result`; false when it cannot.
    virtual bool BindResult(CVxRecord* result) = 0;
    // After the binding moved: shows the values (every control refreshed).
    virtual void OnResultShown();
};
