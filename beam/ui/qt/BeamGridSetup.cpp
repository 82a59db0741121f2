/*
 * Sets up grid columns, headers, drop-down lists and properties for the beam's forms. Properties
 * are written to whatever cell or range is current in the sheet, so the functions that move the
 * current cell first put a guard on it that restores it on return.
 */
#include "beam/ui/qt/BeamGridSetup.h"

#include "framework/data/VxRecordList.h"

namespace BeamGrid {

namespace {
// Remembers the sheet's current cell and makes it current again at the end of the scope. The sheet
// must not be null and must outlive the guard. Copying is barred, as a copy would restore the cell
// a second time.
class KeepCell {
public:
    explicit KeepCell(CSpreadSheet* sheet)
        : m_sheet(sheet), m_col(sheet->GetInt(SSP_COL)), m_row(sheet->GetInt(SSP_ROW)) {}
    ~KeepCell() { m_sheet->SetCurrentCell(m_col, m_row); }
    KeepCell(const KeepCell&) = delete;
    KeepCell& operator=(const KeepCell&) = delete;

private:
    CSpreadSheet* m_sheet;
    int m_col, m_row;
};
}  // namespace

void SetupColumns(CSpreadControl& grid, const std::vector<Column>& columns) {
    CSpreadSheet* sheet = grid.GetSheet();
    // SetColumnProperty has a guard of its own inside the loop; this one brings back the cell the
    // caller had.
    KeepCell keep(sheet);
    for (const Column& c : columns) {
        // Binding column 0 is a real column, so only a negative number means unbound.
        if (c.bindingColumn >= 0) grid.SetColumnSource(c.column, c.helpId, c.bindingColumn);
        sheet->SetCellValue(SSP_TEXT, c.column, 0, std::string(c.header));
        grid.SetColumnWidth(c.column, c.width);
        if (c.cellType != 0) grid.SetColumnProperty18(c.cellType, c.column, false);
        if (c.cellType == SS_CELL_EDIT) SetColumnProperty(grid, c.column, kEditProperty, 1);
        if (c.cellType == SS_CELL_LIST) SetColumnProperty(grid, c.column, SSP_TYPEABLE, 0);
    }
}

void FillColumnList(CSpreadControl& grid, int column,
                    const std::vector<std::pair<int, std::string>>& items, bool byCode) {
    grid.SetColumnUnfiltered(column, true);
    // The old items are cleared first, so filling the same column again does not double them.
    grid.ClearColumnList(column);
    for (const auto& [code, text] : items) grid.AddColumnListItem(column, code, text);
    grid.ApplyColumnList(column);
    grid.SetColumnBool(column, byCode);
}

std::vector<std::pair<int, std::string>> NameItems(CVxRecordList* list, int nameColumn) {
    std::vector<std::pair<int, std::string>> items;
    if (list == nullptr) return items;
    // The code is the position plus one: the third record gets 3, and would get 2 once an earlier
    // one is removed.
    for (int i = 0; i < list->GetCount(); ++i)
        items.emplace_back(i + 1, list->GetAt(i)->GetText(nameColumn));
    return items;
}

void SetupHeaderRow(CSpreadControl& grid, double height) {
    grid.SetRowHeight(0, height);
    CSpreadSheet* sheet = grid.GetSheet();
    KeepCell keep(sheet);
    // An index of -1 stands for the whole range: here all columns of row 0.
    sheet->SetCurrentCell(-1, 0);
    sheet->SetInt(kHeaderProperty, 2);
}

void SetSheetProperty(CSpreadControl& grid, int property, int value) {
    CSpreadSheet* sheet = grid.GetSheet();
    KeepCell keep(sheet);
    sheet->SetCurrentCell(-1, -1);
    sheet->SetInt(property, value);
}

void SetColumnProperty(CSpreadControl& grid, int column, int property, int value) {
    CSpreadSheet* sheet = grid.GetSheet();
    KeepCell keep(sheet);
    sheet->SetCurrentCell(column, -1);
    sheet->SetInt(property, value);
}

}  // namespace BeamGrid
