/*
 * Narrows the static list grid to two fixed-width columns that take no typing, by letting the base
 * set the grid up and then changing the sheet's properties.
 */
#include "beam/ui/qt/NodeListControlGeom.h"

#include "framework/ui/SpreadSheet.h"

namespace {
// Display switches of the sheet set as the list grid of the geometries wants them.
constexpr int kProperty45 = 45;
constexpr int kProperty57 = 57;
constexpr int kProperty58 = 58;
constexpr int kColumns = 2;
constexpr double kFontSize = 8;
}  // namespace

void CNodeListControlGeom::SetupGrid() {
    // The base goes first so that the font, switches and widths set below are the ones that
    // remain.
    CNodeListControlStatic::SetupGrid();
    SetFont({}, kFontSize, 0x000000, false, false, false, false);
    CSpreadSheet* sheet = GetSheet();
    sheet->SetBool(kProperty45, false);
    sheet->SetBool(kProperty58, false);
    sheet->SetBool(kProperty57, true);
    sheet->SetInt(SSP_MAX_COLS, kColumns);
    SetColumnWidth(1, 30);
    SetColumnWidth(2, 12);
    for (int column = 1; column <= sheet->GetColumnCount(); ++column)
        SetColumnProperty18(SS_CELL_STATIC, column, false);
    SetColumnProperty18(SS_CELL_STATIC, 2, false);
    sheet->SetBool(SSP_TYPEABLE, false);
}
