// The form view of the engineering programs: its help context is its template id + 0x20000, it
// fills its controls at the initial update and answers the navigation commands' state (disabled
// in the base).
#pragma once

#include "framework/ui/qt/forms/VxFormView.h"

class CVxSpreadInfo;

class CPxtAlfaFormView : public CVxFormView {
public:
    explicit CPxtAlfaFormView(int templateId, QWidget* parent = nullptr);

    // Replaces the help context id.
    void SetHelpId(int id) { SetHelpContextId(id); }
    // Binds and fills the controls; nothing in the base.
    virtual void FillControls() {}
    // The state of a navigation command (26040-26046), asked by the frame; disabled in the base.
    virtual void OnUpdateNavigateCommand(CVxCmdUI& ui) { ui.Enable(false); }
    // The binding of the view; null in the base.
    virtual CVxSpreadInfo* GetSpreadInfo() const { return nullptr; }

    // Then fills the controls and makes every control show its bound value.
    void OnInitialUpdate() override;
    // After an undo or redo that took the shown record out of the document, the frame shows
    // what its tree's selected item shows instead: what the user types then goes where it is
    // stored, or nowhere with the field read-only.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    // Whether the record or list the form is bound to was taken out of the document (it waits
    // in the undo history).
    bool ShowsARecordTakenOut() const;
};
