/*
 * Lets the load case of a combination's entry be shown, picked and typed by name. The list of
 * names is rebuilt on binding and when the bound info reports a change of the load-case list.
 * CheckCellText tests a typed name without writing and StoreCellValue stores it, both through the
 * info. Other columns, or another kind of info, go to the base class.
 */
#include "beam/ui/KombKBSpreadControl.h"

#include "beam/ui/EnkKombKBInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/SpreadSheet.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace {
constexpr int kLoadCaseColumn = 1;  // 1-based grid column of the load case
constexpr int kLoadCaseName = 2;
constexpr unsigned kMsgNotInList = 27162;  // "\"%s\" finnes ikke i listen."
}  // namespace

CEnkKombKBInfo* CKombKBSpreadControl::GetEntryInfo() const {
    return dynamic_cast<CEnkKombKBInfo*>(GetSpreadInfo());
}

void CKombKBSpreadControl::BindEntries(CEnkKombKBInfo* info) {
    // The old info is detached first, so its list changes no longer reach this grid; it must still
    // exist at this point. The new one is set before the rebuild, which reads the bound info.
    // Binding null leaves an empty list.
    if (CEnkKombKBInfo* old = GetEntryInfo()) old->SetEntryGrid(nullptr);
    SetSpreadInfo(info);
    if (info != nullptr) info->SetEntryGrid(this);
    RebuildLoadCaseList();
}

void CKombKBSpreadControl::SetupGrid() {
    CSpreadControl::SetupGrid();
    SetColumnByName(kLoadCaseColumn, true);
}

void CKombKBSpreadControl::RebuildLoadCaseList() {
    CEnkKombKBInfo* info = GetEntryInfo();
    // Cleared and applied even without load cases, so no names of a former binding stay
    // selectable.
    ClearColumnList(kLoadCaseColumn);
    CVxRecordList* loadCases = info != nullptr ? info->GetLoadCases() : nullptr;
    if (loadCases != nullptr)
        for (int i = 0; i < loadCases->GetCount(); ++i)
            AddColumnListItem(kLoadCaseColumn, i, loadCases->GetAt(i)->GetText(kLoadCaseName));
    ApplyColumnList(kLoadCaseColumn);
    RefreshVirtualRows();
}

int CKombKBSpreadControl::StoreCellValue(const CVxDataCell& cell, int column, int row,
                                         std::uint32_t flags, CVxDataDestination* sender) {
    CEnkKombKBInfo* info = GetEntryInfo();
    if (info == nullptr || column != kLoadCaseColumn)
        return CSpreadControl::StoreCellValue(cell, column, row, flags, sender);
    const std::string text = GetSheet()->GetCellText(SSP_TEXT, column, row);
    return info->StoreLoadCaseByName(text, row - 1, flags, sender) ? 1 : -1;
}

std::string CKombKBSpreadControl::CheckCellText(int column, int row, const std::string& text) {
    CEnkKombKBInfo* info = GetEntryInfo();
    if (info == nullptr || column != kLoadCaseColumn)
        return CSpreadControl::CheckCellText(column, row, text);
    // An empty result means the name is accepted.
    if (info->FindLoadCase(text) != nullptr) return {};
    return VxFormat(LoadString(kMsgNotInList), text);
}

bool CKombKBSpreadControl::GetCellText(std::string& text, int column, int row,
                                       const CVxDataCell& cell) {
    CEnkKombKBInfo* info = GetEntryInfo();
    if (info == nullptr || column != kLoadCaseColumn - 1)
        return CSpreadControl::GetCellText(text, column, row, cell);
    text = info->GetLoadCaseName(row);
    return false;
}

bool CKombKBSpreadControl::HasCellRecord(int column, int row) {
    CEnkKombKBInfo* info = GetEntryInfo();
    // Rows count from 1: with three entries, rows 1 to 3 have the cell, 0 and 4 do not.
    if (info != nullptr && column == kLoadCaseColumn)
        return row >= 1 && row - 1 < info->GetEntryCount();
    return CSpreadControl::HasCellRecord(column, row);
}
