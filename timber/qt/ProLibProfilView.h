// The form pane of one profile of a table document (generic part): new and delete only while the
// table may be modified, the overview selecting the profile's table, and the read-only state of
// the fields brought up to date when editing is allowed or forbidden (hint 26210).
#pragma once

#include "framework/ui/qt/forms/ObjectItemView.h"

class CProLibProfilKjoringRec;

class CProLibProfilView : public CObjectItemView {
public:
    using CObjectItemView::CObjectItemView;

    CProLibProfilKjoringRec* GetTableRun() const;
    bool MayModify() const;
    bool IsEditable() const;
    // The fields editable by what the table allows; nothing in this class.
    virtual void UpdateReadOnly() {}

    void ShowOverview() override;
    void InsertRecord() override;
    void CutRecord() override;
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;

    // The document's hints 26210 and 32807 (wParam 1) go to OnUpdate.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Hint 32807 repaints the view; hint 26210 updates the read-only state.
    void OnUpdate(unsigned hint, LPARAM object) override;
};

// Sets the line edit of the id read-only (or not) in the form.
void SetFieldReadOnly(QWidget* form, int id, bool readOnly);
