/*
 * Shows a list's records in a grid and drives navigation from the grid's current row. The view
 * answers the request to create its list control with a grid that reports back to it. Previous and
 * next send arrow keys to that grid, whereas insert and edit ask the frame to select a record's
 * data group. The row number is used directly as the index into the list, so rows and records must
 * stay in the same order.
 */
#include "framework/ui/qt/forms/ObjectListView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/ListSpreadControl.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"

namespace {
constexpr unsigned kUndoInsert = 27440;  // "Sett inn"
constexpr unsigned kUndoCut = 27458;     // "Klipp ut"
constexpr std::uint32_t kInsertFlags = 0x12000, kRemoveFlags = 0x82000;
}  // namespace

CVxWnd* CObjectListView::GetListControl() const {
    // The cast reaches the form data through a non-const view, which keeps this getter usable from
    // const methods such as GetCurrentRow.
    return const_cast<CObjectListView*>(this)->GetFormData().FindSpreadControl(GetListControlId());
}

std::unique_ptr<CSpreadControl> CObjectListView::MakeListControl(CSpreadSheet* sheet) {
    return std::make_unique<CListSpreadControl>(sheet, this);
}

LRESULT CObjectListView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // Only the request to create this list's own control is answered here; the rest goes to the
    // base, which also refreshes the buttons.
    if (message != WM_VX_CREATECONTROL || static_cast<int>(wParam) != GetListControlId())
        return CListOrItemView::OnMessage(message, wParam, lParam);
    const bool gridOption = (GetFormData().GetFlags() & VX_FORM_GRIDOPTION) != 0;
    // The answer carries the wrapper as a plain pointer. release gives up ownership, so whoever
    // unpacks the answer must take it over. The factory calls the virtual MakeListControl, letting
    // a derived view supply another grid, and ignores the offered target because MakeListControl
    // passes the view itself.
    return CreatedControlArg::Pack(
        CSpreadControlWnd::Attach(
            this, GetListControlId(), gridOption,
            [this](CSpreadSheet* sheet, CVxMessageTarget*) { return MakeListControl(sheet); })
            .release());
}

// Asks the spreadsheet grid first and falls back to a Qt item view. Both may report -1 for no
// current row, which becomes 0, so a result of 0 does not prove that a record exists: callers
// compare it with the list's count.
int CObjectListView::GetCurrentRow() const {
    if (const CSpreadControl* list = CSpreadControlWnd::GridOf(GetListControl()))
        return std::max(0, list->GetActiveRowIndex());
    const CVxWnd* grid = GetListControl();
    const auto* view =
        grid != nullptr ? qobject_cast<QAbstractItemView*>(grid->GetWidget()) : nullptr;
    return view != nullptr ? std::max(0, view->currentIndex().row()) : 0;
}

CVxDataSource* CObjectListView::GetList() const {
    const CVxSpreadInfo* info = GetSpreadInfo();
    return info != nullptr ? info->GetMainSource() : nullptr;
}

void CObjectListView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    if (!IsUsable()) {
        ui.Enable(false);
        return;
    }
    // Not null here, because IsUsable has already required a main source.
    const CVxDataSource* list = GetList();
    const int r = GetCurrentRow();
    const int n = list->GetCount();
    switch (ui.id) {
        case kCmdGoToPrevious:
            ui.Enable(r > 0);
            break;
        case kCmdInsertRecord:
            ui.Enable(list->CanInsertAt(r));
            break;
        case kCmdEditRecord:
            // For an empty list the row is 0 and the count 0, so 0 < 0 keeps edit off.
            ui.Enable(r < n);
            break;
        case kCmdCutRecord:
            ui.Enable(r < n && list->CanDeleteAt(r));
            break;
        case kCmdGoToNext:
            ui.Enable(r < n - 1);
            break;
        default:  // the overview, and any other
            ui.Enable(false);
            break;
    }
}

void CObjectListView::PressKey(int key) {
    CVxWnd* grid = GetListControl();
    if (grid == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, which is why the event can live on
    // the stack. The grid handles the key as if it were typed, so it decides what happens at the
    // first and last row, and the row has been moved by the time the buttons are updated.
    QApplication::sendEvent(grid->GetWidget(), &press);
}

void CObjectListView::GoToPrevious() {
    PressKey(Qt::Key_Up);
}

void CObjectListView::GoToNext() {
    PressKey(Qt::Key_Down);
}

void CObjectListView::InsertRecord() {
    CVxDataSource* list = GetList();
    if (list == nullptr) return;
    InUndoAction(kUndoInsert, [&] { list->AddNew(true, kInsertFlags, nullptr); });
    // Counted after the insertion, since the new record is at the end: a list of three becomes
    // four, and index 3 is selected.
    const int n = list->GetCount();
    if (n > 0) SelectDataGroupOf(list->GetAt(n - 1));
}

void CObjectListView::EditRecord() {
    CVxDataSource* list = GetList();
    const int r = GetCurrentRow();
    // The row is checked against the count because GetCurrentRow answers 0 for an empty list too.
    if (list != nullptr && r < list->GetCount()) SelectDataGroupOf(list->GetAt(r));
}

void CObjectListView::CutRecord() {
    CVxDataSource* list = GetList();
    if (list == nullptr) return;
    // The row is fixed before the undo action starts, so the check and the removal inside it
    // concern the same record.
    const int r = GetCurrentRow();
    InUndoAction(kUndoCut, [&] {
        if (list->CanRemoveRecordAt(r)) list->RemoveAt(r, kRemoveFlags, nullptr);
    });
}
