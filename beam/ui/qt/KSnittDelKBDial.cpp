/*
 * Lets the user pick a section division in a modal dialog bound to the beam run. BindControls ties
 * the choice control to m_info, and the write block set in the constructor holds the choice back
 * until OK.
 */
#include "beam/ui/qt/KSnittDelKBDial.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxHost.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0212_KSnittDelKBDial.h"

CKSnittDelKBDial::CKSnittDelKBDial(CPxtDocument* document, QWidget* parent)
    : CBjelkeDialog(kTemplateId, false, parent) {
    Ui::KSnittDelKBDial().setupUi(this);
    SetDocument(document);
    // The choice waits for OK: a click alone writes nothing.
    GetFormData().SetFlag(VX_HOST_WRITEBLOCKED, true);
}

CKSnittDelKBDial::~CKSnittDelKBDial() {
    GetFormData().DetachControls();
}

void CKSnittDelKBDial::BindControls() {
    m_info.SetRootSource(GetBeamRun());
    GetFormData().AttachControl(kChoices, &m_info, 0);
}

// The dialog lives on the stack, so its binding ends when this call returns.
void RunSectionDivisionDialog(CPxtDocument& document) {
    CKSnittDelKBDial dialog(&document);
    dialog.DoModal();
}
