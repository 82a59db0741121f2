#include "timber/qt/Profil_Rekt_Tre_ListView.h"

#include <QToolBar>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/qt/ProLibProfilView.h"
#include "timber/qt/TreProfilTegneinfo.h"
#include "timber/qt/VxProLibProfilDoc.h"
#include "ui_0425_Profil_Rekt_Tre_ListView.h"

namespace {

constexpr unsigned kHintDataRedraw = 32807;
constexpr unsigned kHintEditing = 26210;
constexpr int kTableKey = 21752, kTableName = 21756;

// The table the form shows for what the tree picked: the table itself, or a group's first table.
CProLibProfilTabellHolder* TableShownFor(CVxDataSource* source) {
    if (auto* table = dynamic_cast<CProLibProfilTabellHolder*>(source)) return table;
    auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(source);
    CVxRecordList* tables = group != nullptr ? group->GetTables() : nullptr;
    if (tables == nullptr || tables->GetCount() == 0) return nullptr;
    return dynamic_cast<CProLibProfilTabellHolder*>(tables->GetAt(0));
}

}  // namespace

CProfil_Rekt_Tre_ListView::CProfil_Rekt_Tre_ListView(CPxtDocument* document, QWidget* parent)
    : CObjectListView(kTemplateId, parent), m_ui(std::make_unique<Ui::Profil_Rekt_Tre_ListView>()) {
    setObjectName("profilListView");
    m_ui->setupUi(GetForm());
    SetHelpDescriptor(std::make_unique<CTreProfilTegneinfo>());
    SetDocument(document);
}

CProfil_Rekt_Tre_ListView::~CProfil_Rekt_Tre_ListView() {
    GetFormData().DetachControls();
}

CProLibProfilKjoringRec* CProfil_Rekt_Tre_ListView::GetTableRun() const {
    auto* doc = dynamic_cast<CVxProLibProfilDoc*>(GetDocument());
    return doc != nullptr ? doc->GetTableRun() : nullptr;
}

bool CProfil_Rekt_Tre_ListView::MayModify() const {
    CProLibProfilKjoringRec* run = GetTableRun();
    return run != nullptr && run->MayModify() != 0;
}

void CProfil_Rekt_Tre_ListView::FillControls() {
    CVxRecord* run = GetDocument() != nullptr ? GetDocument()->GetRunRecord() : nullptr;
    m_holder.SetRootSource(run);
    m_list.SetRootSource(run);
    GetFormData().AttachControl(kTableKey, &m_holder, 1);
    GetFormData().AttachControl(kTableName, &m_holder, 2);
    if (CSpreadControl* grid = CSpreadControlWnd::GridOf(GetListControl())) {
        grid->SetColumnSource(1, 0, 0);
        grid->SetColumnSource(2, 3, 1);
        grid->SetColumnSource(3, 4, 2);
        grid->SetSpreadInfo(&m_list);
        grid->SetFont("MS Sans Serif", 8, 0, false, false, false, false);
        for (int column = 1; column <= 3; ++column) grid->SetColumnWidth(column, 6.54);
        grid->SetColumnWidth(1, 13.08);
        grid->SetRowHeight(0, 12.5);
        grid->SetCellTextFromResource(21734, 1, 0);  // "Navn"
        // "h" and "b" over their unit: the table holds metres, and a height typed as 198 is
        // 198 m.
        grid->SetCellTextFromTwoResources(21702, 21703, 2, 0);  // "h", "m"
        grid->SetCellTextFromTwoResources(21706, 21707, 3, 0);  // "b", "m""
    }
    UpdateReadOnly();
}

int CProfil_Rekt_Tre_ListView::SetDataGroup(CVxChangeView* group) {
    // The form shows the table picked in the tree, a group's first table, or nothing: after an
    // undo took the shown table away, a name typed into the form would go to a record no longer
    // in the document.
    if (group != nullptr && group->GetDataSource() != nullptr) {
        CProLibProfilTabellHolder* holder = TableShownFor(group->GetDataSource());
        m_holder.SetMainSource(holder);
        m_list.SetMainSource(holder != nullptr ? holder->GetProfiles() : nullptr);
    }
    GetFormData().RefreshAllControls();
    UpdateReadOnly();
    UpdateNavigateButtons();
    return 1;
}

void CProfil_Rekt_Tre_ListView::UpdateReadOnly() {
    CProLibProfilKjoringRec* run = GetTableRun();
    // No table shown (a group without any): nothing to type into.
    const bool shown = m_holder.GetMainSource() != nullptr;
    const bool keyEditable =
        shown && run != nullptr && run->IsEditable() != 0 && run->GetStatus() <= 0;
    SetFieldReadOnly(GetForm(), kTableKey, !keyEditable);
    SetFieldReadOnly(GetForm(), kTableName, !shown || !MayModify());
    // The grid holds the profiles' name, h and b, which change only where the profile form lets
    // them change: a table that may not be modified takes no typing it could never save.
    // Its cells are locked by the binding as well, so that no cell editor opens; the active
    // cell's lock follows a change of what the table allows at once.
    if (CSpreadControl* grid = CSpreadControlWnd::GridOf(GetListControl())) {
        grid->SetReadOnly(!shown || !MayModify());
        grid->UnlockCell(-1, -1);
        grid->LockCellIfReadOnly(grid->GetActiveColumnIndex() + 1, grid->GetActiveRowIndex() + 1);
    }
}

void CProfil_Rekt_Tre_ListView::InsertRecord() {
    if (MayModify()) CObjectListView::InsertRecord();
}

void CProfil_Rekt_Tre_ListView::CutRecord() {
    if (MayModify()) CObjectListView::CutRecord();
}

void CProfil_Rekt_Tre_ListView::OnUpdateNavigateCommand(CVxCmdUI& ui) {
    if ((ui.id == kCmdInsertRecord || ui.id == kCmdCutRecord) && !MayModify()) {
        ui.Enable(false);
        return;
    }
    CObjectListView::OnUpdateNavigateCommand(ui);
}

void CProfil_Rekt_Tre_ListView::OnUpdate(unsigned hint, LPARAM object) {
    CObjectListView::OnUpdate(hint, object);
    if (hint == kHintDataRedraw) viewport()->update();
    if (hint == kHintEditing) UpdateReadOnly();
}

LRESULT CProfil_Rekt_Tre_ListView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (wParam == 1 && (message == kHintEditing || message == kHintDataRedraw)) {
        OnUpdate(message, lParam);
        return 0;
    }
    return CObjectListView::OnMessage(message, wParam, lParam);
}
