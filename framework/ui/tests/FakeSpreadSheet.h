// A spreadsheet without a window for the grid tests: it shows a fixed number of rows from its top
// row, holds the focus when told, records the pop-up menus asked of it, and lets the test act as
// the user (typing into the active cell, leaving it, selecting blocks, scrolling).
#pragma once

#include <string>
#include <vector>

#include "framework/ui/SpreadSheet.h"

class CFakeSpreadSheet : public CSpreadSheet {
public:
    // `columns` columns; `visibleRows` rows fit the window.
    explicit CFakeSpreadSheet(int columns = 3, int visibleRows = 20);

    void SetFocus() override {
        m_focus = true;
        ++m_focusRequests;
    }
    bool HasFocus() const override { return m_focus; }
    RECT GetWindowRect() const override { return m_rect; }
    void MoveWindow(const RECT& rect) override { m_rect = rect; }
    void TrackPopupMenu(const std::vector<CSheetMenuItem>& items, int x, int y) override;

    // The window grows or shrinks to this many rows; the rows that come into view are asked for.
    void SetVisibleRowCount(int rows);
    // The focus goes elsewhere (event "focus lost") or comes back.
    void LoseFocus();
    void TakeFocus();

    // The user types into the active cell: edit mode starts with an empty text when the cell is
    // not in edit mode yet, each character goes through the key-press event, and an accepted one
    // is added to the text; the data-changed flag is set. Answers the number of keys accepted.
    int Type(const std::string& text);
    // The user presses a key (key-down event); answers the key that remains.
    int PressKey(int key, int shift = 0) { return FireKeyDown(key, shift); }
    // Edit mode ends (event 15 with the change made).
    void EndEdit();
    // Ends edit mode and leaves the active cell for another (event 17); true when it moved.
    bool Leave(int col, int row);
    // The text of a cell, as shown.
    std::string Text(int col, int row) const { return GetCellText(SSP_TEXT, col, row); }

    struct Menu {
        std::vector<CSheetMenuItem> items;
        int x, y;
    };
    const std::vector<Menu>& Menus() const { return m_menus; }
    int FocusRequests() const { return m_focusRequests; }
    // The numbers of the properties written, in order (actions included, as 1).
    const std::vector<int>& Written() const { return m_written; }
    void ClearWritten() { m_written.clear(); }

protected:
    void GetVisibleRows(int& first, int& count) const override;
    void OnPropertyWritten(int id) override { m_written.push_back(id); }

private:
    int m_visibleRows;
    bool m_focus = false;
    int m_focusRequests = 0;
    RECT m_rect{0, 0, 400, 300};
    std::vector<Menu> m_menus;
    std::vector<int> m_written;
};
