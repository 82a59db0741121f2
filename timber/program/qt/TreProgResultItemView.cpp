/*
 * Moves a form for one result from record to record. A group chosen in the tree reaches
 * SetDataGroup, which passes its record to ShowResult; that binds it and, only if the binding
 * succeeds, lets OnResultShown refresh the fields.
 */
#include "timber/program/qt/TreProgResultItemView.h"

#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/VxCmdTarget.h"

void CTreProgResultItemView::ShowResult(CVxRecord* result) {
    CVxRecordList* results = GetResultList();
    if (result == nullptr && results != nullptr) result = results->GetHead();
    if (result == nullptr || !BindResult(result)) return;
    OnResultShown();
}

void CTreProgResultItemView::OnResultShown() {
    GetFormData().RefreshAllControls();
}

int CTreProgResultItemView::SetDataGroup(CVxChangeView* group) {
    // A null group, or one whose source is not a record, keeps the present result; the buttons are
    // updated all the same.
    auto* record = group != nullptr ? dynamic_cast<CVxRecord*>(group->GetDataSource()) : nullptr;
    if (record != nullptr) ShowResult(record);
    UpdateNavigateButtons();
    return 1;
}

void CTreProgResultItemView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdInsertRecord || ui.id == kCmdCutRecord) {
        ui.Enable(false);
        return;
    }
    CObjectItemView::OnUpdateNavigateCommand(ui);
}

void CTreProgResultItemView::ShowOverview() {
    if (CVxRecordList* results = GetResultList()) SelectDataGroupOf(results);
}
