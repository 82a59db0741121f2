/*
 * Lets an item form move within the list that owns its record. Everything is derived from the
 * binding at each call: GetRecord takes the main source, GetList asks that record for its owner,
 * and GetIndex searches the owner, so no position is stored that could go stale. Moving and
 * inserting end by asking the frame for another record's data group, while inserting and cutting
 * change the list inside an undo action.
 */
#include "framework/ui/qt/forms/ObjectItemView.h"

#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"

namespace {
constexpr unsigned kUndoInsert = 27440;  // "Sett inn"
constexpr unsigned kUndoCut = 27458;     // "Klipp ut"
constexpr std::uint32_t kChangeFlags = 0x12000;
}  // namespace

CVxRecord* CObjectItemView::GetRecord() const {
    const CVxSpreadInfo* info = GetSpreadInfo();
    CVxDataSource* source = info != nullptr ? info->GetMainSource() : nullptr;
    // The static cast is valid only after IsRecord has agreed; a main source of another kind
    // counts as unbound.
    return source != nullptr && source->IsRecord() ? static_cast<CVxRecord*>(source) : nullptr;
}

CVxDataSource* CObjectItemView::GetList() const {
    const CVxRecord* record = GetRecord();
    return record != nullptr ? record->GetOwner() : nullptr;
}

int CObjectItemView::GetIndex() const {
    const CVxRecord* record = GetRecord();
    const CVxDataSource* list = GetList();
    if (list == nullptr) return -1;
    // Found by identity, not by content, so records with equal values are told apart.
    for (int i = 0; i < list->GetCount(); ++i) {
        if (list->GetAt(i) == record) return i;
    }
    return -1;
}

void CObjectItemView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    const CVxDataSource* list = GetList();
    if (!IsUsable() || list == nullptr) {
        ui.Enable(false);
        return;
    }
    const int i = GetIndex();
    const int n = list->GetCount();
    switch (ui.id) {
        case kCmdGoToPrevious:
            ui.Enable(i > 0);
            break;
        case kCmdShowOverview:
            ui.Enable(true);
            break;
        case kCmdInsertRecord:
            ui.Enable(list->CanInsertAt(i));
            break;
        case kCmdCutRecord:
            ui.Enable(i < n && list->CanDeleteAt(i));
            break;
        case kCmdGoToNext:
            // In a list of three the last index is 2, and 2 < 2 turns the button off.
            ui.Enable(i < n - 1);
            break;
        default:  // edit, and any other
            ui.Enable(false);
            break;
    }
}

void CObjectItemView::SelectNeighbour(int step) {
    CVxDataSource* list = GetList();
    const int i = GetIndex() + step;
    // The ends do not wrap: from index 0 a step of -1 gives -1, which is refused here.
    if (list != nullptr && i >= 0 && i < list->GetCount()) SelectDataGroupOf(list->GetAt(i));
}

void CObjectItemView::GoToPrevious() {
    SelectNeighbour(-1);
}

void CObjectItemView::GoToNext() {
    SelectNeighbour(+1);
}

void CObjectItemView::InsertRecord() {
    CVxDataSource* list = GetList();
    if (list == nullptr) return;
    // The focus is taken before the undo action begins, so anything a control writes on losing it
    // stays outside this action.
    TakeFocus();
    CVxRecord* made = nullptr;
    InUndoAction(kUndoInsert, [&] { made = list->AddNew(true, kChangeFlags, nullptr); });
    // Selected only after the action has ended; made is still null if the list gave no record, and
    // then nothing is selected.
    SelectDataGroupOf(made);
}

void CObjectItemView::CutRecord() {
    CVxRecord* record = GetRecord();
    CVxDataSource* list = GetList();
    if (list == nullptr) return;
    TakeFocus();
    // Read after TakeFocus, so the index matches the list as the focus change left it.
    const int i = GetIndex();
    InUndoAction(kUndoCut, [&] {
        if (list->CanRemoveRecord(record)) list->RemoveAt(i, kChangeFlags, nullptr);
    });
}
