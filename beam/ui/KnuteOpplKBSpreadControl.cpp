/*
 * Shows and stores the geometries linked to a node by their names. Both directions go through the
 * bound CKnuteOpplVKBInfo; other columns, or a grid bound to another kind of info, fall back to
 * the base class. Scrolling this grid to another top row also scrolls the span grid it was given.
 */
#include "beam/ui/KnuteOpplKBSpreadControl.h"

#include "framework/data/VxMessageIds.h"
#include "framework/ui/SpreadSheet.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplVKBInfo.h"

namespace {
constexpr int kBelowColumn = 3;  // 1-based grid columns of the linked geometries
constexpr int kAboveColumn = 4;
}  // namespace

void CKnuteOpplKBSpreadControl::SetupGrid() {
    CSpreadControl::SetupGrid();
    for (int column : {kBelowColumn, kAboveColumn}) SetColumnByName(column, true);
}

CKnuteOpplVKBInfo* CKnuteOpplKBSpreadControl::GetNodeInfo() const {
    return dynamic_cast<CKnuteOpplVKBInfo*>(GetSpreadInfo());
}

int CKnuteOpplKBSpreadControl::StoreCellValue(const CVxDataCell& cell, int column, int row,
                                              std::uint32_t flags, CVxDataDestination* sender) {
    CKnuteOpplVKBInfo* info = GetNodeInfo();
    if (info == nullptr || (column != kBelowColumn && column != kAboveColumn))
        return CSpreadControl::StoreCellValue(cell, column, row, flags, sender);
    const std::string text = GetSheet()->GetCellText(SSP_TEXT, column, row);
    const bool below = column == kBelowColumn;
    // Grid columns and rows count from 1, the info's from 0: grid column 3, row 1 becomes column
    // 2, row 0.
    info->AssignByName(below ? 2 : 3, text, row - 1, sender);
    // Success is judged by reading the link back: 1 only when the row now carries the typed name,
    // so an unknown or empty name gives -1.
    const std::string stored = info->GetLinkedName(below ? KNOPP_BELOW : KNOPP_ABOVE, row - 1);
    return !text.empty() && stored == text ? 1 : -1;
}

bool CKnuteOpplKBSpreadControl::GetCellText(std::string& text, int column, int row,
                                            const CVxDataCell& cell) {
    CKnuteOpplVKBInfo* info = GetNodeInfo();
    // Unlike in StoreCellValue, column and row count from 0 here.
    if (info == nullptr || (column != kBelowColumn - 1 && column != kAboveColumn - 1))
        return CSpreadControl::GetCellText(text, column, row, cell);
    text = info->GetLinkedName(column == kBelowColumn - 1 ? KNOPP_BELOW : KNOPP_ABOVE, row);
    return false;
}

void CKnuteOpplKBSpreadControl::OnTopLeftChanged(int oldCol, int oldRow, int newCol, int newRow) {
    CSpreadControl::OnTopLeftChanged(oldCol, oldRow, newCol, newRow);
    // A purely sideways scroll leaves the span grid alone.
    if (oldRow != newRow && m_spanGrid != nullptr && m_spanGrid->GetSheet() != nullptr)
        m_spanGrid->GetSheet()->SetInt(SSP_TOP_ROW, newRow);
}

LRESULT CKnuteOpplKBSpreadControl::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_HOSTSIZE) return 0;
    return CSpreadControl::OnMessage(message, wParam, lParam);
}
