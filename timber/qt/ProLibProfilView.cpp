/*
 * Puts the table's permissions in front of the general form pane: an insert or cut, and its menu
 * state, reaches CObjectItemView only when the table run allows it. The run is looked up from the
 * document at each call, so no permission is kept here that could go stale. Document hints arrive
 * as messages and go on to OnUpdate, where UpdateReadOnly lets a subclass adjust its fields.
 */
#include "timber/qt/ProLibProfilView.h"

#include <QLineEdit>

#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/qt/VxProLibProfilDoc.h"

namespace {
constexpr unsigned kHintDataRedraw = 32807;  // 0x8027
constexpr unsigned kHintEditing = 26210;
}  // namespace

void SetFieldReadOnly(QWidget* form, int id, bool readOnly) {
    // An id without a line edit behind it is passed over, since the cast then gives null.
    if (auto* edit = qobject_cast<QLineEdit*>(CVxWnd::FindChildById(form, id)))
        edit->setReadOnly(readOnly);
}

CProLibProfilKjoringRec* CProLibProfilView::GetTableRun() const {
    auto* doc = dynamic_cast<CVxProLibProfilDoc*>(GetDocument());
    return doc != nullptr ? doc->GetTableRun() : nullptr;
}

bool CProLibProfilView::MayModify() const {
    CProLibProfilKjoringRec* run = GetTableRun();
    // Without a table run the answer is no, so such a form neither inserts nor cuts.
    return run != nullptr && run->MayModify() != 0;
}

bool CProLibProfilView::IsEditable() const {
    CProLibProfilKjoringRec* run = GetTableRun();
    return run != nullptr && run->IsEditable() != 0;
}

void CProLibProfilView::ShowOverview() {
    CVxRecord* profil = GetRecord();
    CVxRecordList* table = profil != nullptr ? profil->GetOwnerList() : nullptr;
    // Two steps up: from the profile to its list, then to the record that owns the list. A gap on
    // the way leaves the selection alone.
    if (table != nullptr && table->GetOwnerRecord() != nullptr)
        SelectDataGroupOf(table->GetOwnerRecord());
}

void CProLibProfilView::InsertRecord() {
    if (MayModify()) CObjectItemView::InsertRecord();
}

void CProLibProfilView::CutRecord() {
    if (MayModify()) CObjectItemView::CutRecord();
}

void CProLibProfilView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    if ((ui.id == kCmdInsertRecord || ui.id == kCmdCutRecord) && !MayModify()) {
        ui.Enable(false);
        return;
    }
    CObjectItemView::OnUpdateNavigateCommand(ui);
}

void CProLibProfilView::OnUpdate(unsigned hint, LPARAM object) {
    CObjectItemView::OnUpdate(hint, object);
    if (hint == kHintDataRedraw) viewport()->update();
    if (hint == kHintEditing) UpdateReadOnly();
}

LRESULT CProLibProfilView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The message number doubles as the hint number; with another wParam the same number is left
    // to the base.
    if (wParam == 1 && (message == kHintEditing || message == kHintDataRedraw)) {
        OnUpdate(message, lParam);
        return 0;
    }
    return CObjectItemView::OnMessage(message, wParam, lParam);
}
