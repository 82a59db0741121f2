/*
 * Fixes the order in which a beam dialog opens and closes: framework setup, the subclass's
 * bindings, then a refresh that fills the bound controls; OK commits before it closes.
 */
#include "beam/ui/qt/BjelkeDialog.h"

#include "statics/StatBjelkVxRec.h"

CBjelkeDialog::CBjelkeDialog(int templateId, bool gridOption, QWidget* parent)
    : CVxDialog(templateId, gridOption, parent) {}

CStatBjelkVxRec* CBjelkeDialog::GetBeamRun() const {
    return DynamicDowncast<CStatBjelkVxRec>(GetRunRecord());
}

bool CBjelkeDialog::OnInitDialog() {
    if (!CVxDialog::OnInitDialog()) return false;
    BindControls();
    GetFormData().RefreshAllControls();
    return true;
}

void CBjelkeDialog::accept() {
    if (!GetFormData().CommitAllControls(false)) return;
    CVxDialog::accept();
}
