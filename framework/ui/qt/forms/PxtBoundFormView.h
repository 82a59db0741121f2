// A form of the engineering programs that follows its bindings: the record of a binding replaced
// by one of another class (a kind chosen, a paste, an undo), a value one of its controls wrote or
// committed, and an undo each reach the form as a call. The replacement comes before the base's
// handling (a form that takes it answers for it); the others after it.
#pragma once

#include "framework/ui/qt/forms/PxtAlfaFormView.h"

class CVxRecord;

class CPxtBoundFormView : public CPxtAlfaFormView {
public:
    using CPxtAlfaFormView::CPxtAlfaFormView;

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The record of the binding `info` is replaced by `replacing`; true when the form took it.
    virtual bool OnSourceReplaced(CVxSpreadInfo* info, CVxRecord* replacing);
    // The control `id` wrote or committed a value; -1 when the sender is not a control.
    virtual void OnControlWritten(int id);
    // An undo changed the document.
    virtual void OnUndone();
};
