// The base of the continuous-beam dialogs (calculation settings, print contents, section division,
// section-kind choice): a framework dialog on the beam document whose subclasses bind their
// controls in BindControls, after the framework has wrapped the controls; every data control then
// shows its value. OK closes the dialog only when every data control commits without error.
#pragma once

#include "framework/ui/qt/shell/VxDialog.h"

class CStatBjelkVxRec;

class CBjelkeDialog : public CVxDialog {
public:
    CBjelkeDialog(int templateId, bool gridOption, QWidget* parent);

    // The beam run record of the dialog's document; null without one or for another record.
    CStatBjelkVxRec* GetBeamRun() const;
    // Commits every data control; a control that refuses (with its own message) keeps the
    // dialog open.
    void accept() override;

protected:
    bool OnInitDialog() override;
    // Binds the dialog's controls to the run record (nothing in the base).
    virtual void BindControls() {}
};
