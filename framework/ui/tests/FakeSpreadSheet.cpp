/*
 * Drives the base sheet through its own events and property setters, so what a test does as the
 * user reaches the grid's handlers. Type does not end edit mode itself; EndEdit and Leave do.
 */
#include "framework/ui/tests/FakeSpreadSheet.h"

#include "framework/ui/VxEditData.h"

CFakeSpreadSheet::CFakeSpreadSheet(int columns, int visibleRows) : m_visibleRows(visibleRows) {
    SetInt(SSP_MAX_COLS, columns);
}

void CFakeSpreadSheet::TrackPopupMenu(const std::vector<CSheetMenuItem>& items, int x, int y) {
    m_menus.push_back({items, x, y});
}

void CFakeSpreadSheet::GetVisibleRows(int& first, int& count) const {
    first = GetTopRow();
    count = m_visibleRows;
}

void CFakeSpreadSheet::SetVisibleRowCount(int rows) {
    m_visibleRows = rows;
    EnsureRowsLoaded(GetTopRow(), rows);
}

void CFakeSpreadSheet::LoseFocus() {
    // Set before the event, so a handler that calls HasFocus sees the new state.
    m_focus = false;
    FireKillFocus();
}

void CFakeSpreadSheet::TakeFocus() {
    m_focus = true;
    FireSetFocus();
}

int CFakeSpreadSheet::Type(const std::string& text) {
    const int col = GetActiveCol(), row = GetActiveRow();
    // An empty text still gets this far: Type("") erases the cell and returns 0.
    if (GetEditCol() != col || GetEditRow() != row) {
        SetCellValue(SSP_TEXT, col, row, std::string{});
        FireEditMode(col, row, 1, false);
    }
    int accepted = 0;
    for (std::size_t i = 0; i < text.size();) {
        // One character: its lead byte and the continuation bytes after it.
        std::size_t next = i + 1;
        // UTF-8 continuation bytes have the form 10xxxxxx, so "å" (C3 A5) goes through as one key.
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        const std::string character = text.substr(i, next - i);
        i = next;
        const std::string before = GetCellText(SSP_TEXT, col, row);
        // The caret counts code points: after "å1" it is 2, though the text has 3 bytes.
        SetInt(SSP_EDIT_SEL_START, static_cast<std::int32_t>(ToCodePoints(before).size()));
        SetInt(SSP_EDIT_SEL_LENGTH, 0);
        if (FireKeyPress(static_cast<int>(ToCodePoints(character)[0])) == 0) continue;
        SetCellValue(SSP_TEXT, col, row, before + character);
        SetBool(SSP_DATA_CHANGED, true);
        ++accepted;
    }
    return accepted;
}

void CFakeSpreadSheet::EndEdit() {
    if (GetEditCol() == 0) return;
    FireEditMode(GetEditCol(), GetEditRow(), 0, true);
}

bool CFakeSpreadSheet::Leave(int col, int row) {
    // Ends the edit while the old cell is still active.
    EndEdit();
    return MoveActiveCell(col, row);
}
