/*
 * Shows and takes a span's section by its name: typed text is handed to the span info and read
 * back to see whether it took. Other columns, and a grid not bound to a span info, are left to the
 * base class.
 */
#include "beam/ui/StavKBSpreadControl.h"

#include "framework/data/VxMessageIds.h"
#include "framework/ui/SpreadSheet.h"
#include "statics/StavKBInfo.h"

namespace {
constexpr int kSectionColumn = 3;  // 1-based grid column of the section name
}  // namespace

void CStavKBSpreadControl::SetupGrid() {
    CSpreadControl::SetupGrid();
    SetColumnByName(kSectionColumn, true);
}

CStavKBInfo* CStavKBSpreadControl::GetSpanInfo() const {
    return dynamic_cast<CStavKBInfo*>(GetSpreadInfo());
}

int CStavKBSpreadControl::StoreCellValue(const CVxDataCell& cell, int column, int row,
                                         std::uint32_t flags, CVxDataDestination* sender) {
    CStavKBInfo* info = GetSpanInfo();
    if (info == nullptr || column != kSectionColumn)
        return CSpreadControl::StoreCellValue(cell, column, row, flags, sender);
    const std::string text = GetSheet()->GetCellText(SSP_TEXT, column, row);
    // Grid rows count from 1 and spans from 0, so row 1 is span 0; GetCellText below gets its row
    // already 0-based.
    info->AssignGeometryByName(text, row - 1);
    // The name read back decides the result; an empty text is refused even where the span's own
    // name is empty.
    return !text.empty() && info->GetSectionName(row - 1) == text ? 1 : -1;
}

bool CStavKBSpreadControl::GetCellText(std::string& text, int column, int row,
                                       const CVxDataCell& cell) {
    CStavKBInfo* info = GetSpanInfo();
    if (info == nullptr || column != kSectionColumn - 1)
        return CSpreadControl::GetCellText(text, column, row, cell);
    text = info->GetSectionName(row);
    return false;
}

LRESULT CStavKBSpreadControl::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_HOSTSIZE) return 0;
    return CSpreadControl::OnMessage(message, wParam, lParam);
}
