// The spreadsheet control every grid sits on, addressed as its dispatch interface is: properties
// and methods by number, events to one receiver. It runs in virtual mode: it keeps what it was
// given (texts, cell types, colours, locks, drop-down items, fonts) and asks for the rows it is
// about to show (event 21); it never reads records itself.
//
// Columns and rows are 1-based; row 0 holds the column headers and column 0 the row headers.
// Cell properties address the current cell (22 column, 102 row): -1 in either means the whole row
// or column, -1 in both the whole sheet (the header row and column are addressed only by 0). With
// block mode (12) on they address the block with the corners (22, 102) and (23, 103), where -1 in
// the second corner runs to the last column or row. A cell reads the value written last over it,
// whichever of these addresses it was written at. Every other property is kept as given, so a
// grid reads back what it wrote, also where the sheet gives the number no meaning.
//
// The base keeps the store and does what needs no window (actions, blocks, the copy to the
// clipboard, the row requests); a sheet on a toolkit widget adds the window and shows the store,
// and a test fake fires the events a user would cause.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/ui/SpreadSheetEvents.h"
#include "platform/gdi.h"
#include "platform/message.h"

// Dispatch numbers of the properties.
enum : int {
    SSP_ACTION = 1,       // write: carry out an action (SSA_...)
    SSP_ACTIVE_COL = 2,   // active cell
    SSP_ACTIVE_ROW = 3,   // written: moves the active row
    SSP_SETUP_FLAG = 6,   // set-up flag of the grids: TRUE, list grids FALSE
    SSP_BLOCK_MODE = 12,  // cell properties address the block of the corners
    SSP_CELL_TYPE = 18,   // SS_CELL_...
    SSP_COL = 22,         // current cell
    SSP_COL2 = 23,        // second corner of a block
    SSP_DATA_CHANGED =
        47,            // set when the user changed a cell; no row requests are answered meanwhile
    SSP_DECIMAL = 52,  // decimal separator character
    SSP_SELECTION_KIND = 62,    // 1: the selection is not made of blocks
    SSP_LOCK = 64,              // the current cell is locked
    SSP_MAX_COLS = 67,          // number of columns
    SSP_MAX_ROWS = 68,          // number of rows (reads the virtual row count when that is set)
    SSP_BLOCK_COUNT = 72,       // after action 18: the number of selected blocks
    SSP_BLOCK_INDEX = 73,       // written: the corners of that block go to 22, 102, 23, 103
    SSP_ROW = 102,              // current cell
    SSP_ROW2 = 103,             // second corner of a block
    SSP_EDIT_SEL_LENGTH = 117,  // selection in the text of the cell being edited
    SSP_EDIT_SEL_START = 121,
    SSP_TOP_ROW = 129,       // first row shown below the headers
    SSP_ITEM_COUNT = 144,    // items of the current cell's drop-down list (read only)
    SSP_ITEM_CHOSEN = 145,   // chosen item of a drop-down cell, state of a check-box cell
    SSP_TYPEABLE = 146,      // a drop-down cell may be typed into
    SSP_ITEM_INDEX = 147,    // the item SSP_ITEM_TEXT reads
    SSP_ITEMS = 148,         // the drop-down items, joined by TAB
    SSP_ITEM_TEXT = 149,     // text of item 147; of a check-box cell: "1" checked, "0" not
    SSP_KEPT_168 = 168,      // reset when the cell type changes
    SSP_VIRTUAL_ROWS = 198,  // number of rows the sheet may request (-1: none set)
    SSP_FONT_BOLD = 207,
    SSP_FONT_ITALIC = 208,
    SSP_FONT_NAME = 209,
    SSP_FONT_SIZE = 210,
    SSP_FONT_STRIKE = 211,
    SSP_FONT_UNDERLINE = 212,
    SSP_BACK_COLOUR = -501,
    SSP_TEXT_COLOUR = -513,
    SSP_TEXT = -517,
};

// Actions (written to SSP_ACTION).
enum : int {
    SSA_ACTIVATE = 0,      // the current cell becomes the active cell
    SSA_SELECT_BLOCK = 2,  // select the block of the corners
    SSA_CLEAR_SELECTION = 14,
    SSA_READ_BLOCKS = 18,   // makes 72 and 73 readable
    SSA_COPY = 22,          // the selected block to the clipboard as text
    SSA_REQUEST_ROWS = 30,  // ask for the rows showing again
};

// Cell types.
enum : int {
    SS_CELL_EDIT = 1,  // 1 to 3: editable text
    SS_CELL_FLOAT = 2,
    SS_CELL_INTEGER = 3,
    SS_CELL_STATIC = 5,
    SS_CELL_LIST = 8,  // drop-down list, typeable per SSP_TYPEABLE
    SS_CELL_CHECK = 10,
};

// One selected block; -1 in a column or row runs over the whole sheet in that direction.
struct CSheetBlock {
    int col = 0, row = 0, col2 = 0, row2 = 0;
    bool operator==(const CSheetBlock&) const = default;
};

// An entry of a pop-up menu: a command id and its text.
struct CSheetMenuItem {
    unsigned id = 0;
    std::string text;
};

// A property value: empty, a number or a text.
using CSpreadValue = std::variant<std::monostate, std::int32_t, double, std::string>;

class CSpreadSheet {
public:
    // Shift states of the key-down event.
    enum : int { shiftShift = 1, shiftCtrl = 2, shiftAlt = 4 };

    CSpreadSheet();
    virtual ~CSpreadSheet();
    CSpreadSheet(const CSpreadSheet&) = delete;
    CSpreadSheet& operator=(const CSpreadSheet&) = delete;

    void SetEvents(CSpreadSheetEvents* receiver) { m_pEvents = receiver; }
    CSpreadSheetEvents* GetEvents() const { return m_pEvents; }

    // ---- properties by number ----
    std::int32_t GetInt(int id);
    void SetInt(int id, std::int32_t value);
    bool GetBool(int id) { return GetInt(id) != 0; }
    void SetBool(int id, bool value) { SetInt(id, value ? 1 : 0); }
    double GetDouble(int id);
    void SetDouble(int id, double value);
    std::string GetText(int id);
    void SetText(int id, const std::string& value);
    void DoAction(int action) { SetInt(SSP_ACTION, action); }
    // The cell properties address this cell next (22 and 102).
    void SetCurrentCell(int col, int row) {
        SetInt(SSP_COL, col);
        SetInt(SSP_ROW, row);
    }

    // ---- methods ----
    // 217: the width of a column (-1: every column) in characters of the sheet's font.
    void SetColWidth(int col, double width);
    // 218
    double GetColWidth(int col) const;
    // 220: the height of a row in points (row 0 the header row; -1 every row below it).
    void SetRowHeight(int row, double height);
    double GetRowHeight(int row) const;
    // The heights given by method 220, by row (-1: the height of rows without their own).
    const std::map<int, double>& GetRowHeights() const { return m_rowHeights; }

    // ---- the window ----
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual RECT GetWindowRect() const = 0;
    virtual void MoveWindow(const RECT& rect) = 0;
    // A pop-up menu of commands at a point of the sheet; the commands go to the sheet's owner.
    virtual void TrackPopupMenu(const std::vector<CSheetMenuItem>& items, int x, int y) = 0;
    // Sends a message to the other panes of the three-pane frame that holds the sheet, skipping
    // the pane the sheet is in; false when no such frame holds it.
    virtual bool SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT& answer) {
        (void)message, (void)wParam, (void)lParam, (void)answer;
        return false;
    }
    // Ends the editing of the cell whose editor is open: the editor's text becomes the cell's
    // and edit mode ends (event 15, then event 4 when the text changed). Nothing without one.
    virtual void FinishEditing() {}

    // ---- direct reads and writes, not moving the current cell (views and tests) ----
    CSpreadValue GetCellValue(int id, int col, int row) const;
    std::int32_t GetCellInt(int id, int col, int row) const;
    std::string GetCellText(int id, int col, int row) const;
    void SetCellValue(int id, int col, int row, CSpreadValue value);
    // The items of a cell's drop-down list.
    std::vector<std::string> GetCellItems(int col, int row) const;
    // Whether the number addresses a cell (else it is a property of the sheet).
    static bool IsCellProperty(int id);

    // ---- state the window sets ----
    int GetColumnCount() const;
    // The rows the sheet shows: the virtual row count when set, else property 68.
    int GetRowCount() const;
    int GetActiveCol() const { return m_activeCol; }
    int GetActiveRow() const { return m_activeRow; }
    // Makes a cell active without events (the grid's action 0, row 3).
    void SetActiveCell(int col, int row);
    // The user moves the active cell: event 17, and unless cancelled the move; true when moved.
    bool MoveActiveCell(int col, int row);
    const std::vector<CSheetBlock>& GetSelectedBlocks() const { return m_blocks; }
    // The user's selection; event 2 for each block.
    void SelectBlocks(const std::vector<CSheetBlock>& blocks);
    int GetTopRow() const { return m_topRow; }
    // Scrolls: event 25 when the top row changes, then the rows now showing that were not asked
    // for yet.
    void SetTopRow(int row);
    // The cell in edit mode (0, 0 when none).
    int GetEditCol() const { return m_editCol; }
    int GetEditRow() const { return m_editRow; }

    // ---- virtual rows ----
    // Asks for the rows in the range that were not asked for since the last full request.
    void EnsureRowsLoaded(int firstRow, int count);
    // Event 21 for the rows showing, all of them asked for again (action 30).
    void RequestVisibleRows();
    // Every request made, as (first row, rows needed), for tests and diagnostics.
    const std::vector<std::pair<int, int>>& GetRowRequests() const { return m_requests; }
    void ClearRowRequestLog() { m_requests.clear(); }

    // ---- events the window fires ----
    void FireAdvance(bool next);
    void FireCellChanged(int col, int row);
    void FireClick(int col, int row);
    void FireRowOpened(int col, int row);
    void FireEditMode(int col, int row, int mode, bool changeMade);
    void FireRightClick(int kind, int col, int row, int x, int y);
    CSheetTooltip FireTooltip(int col, int row);
    // Answers the key after the receiver had it (0: swallowed).
    int FireKeyDown(int key, int shift);
    int FireKeyPress(int ch);
    void FireSetFocus();
    void FireKillFocus();

    // The text of the selected block as the clipboard gets it: cells split by TAB, CR LF after
    // every row, each cell's text as the receiver's OnCopyCell leaves it.
    std::string BlockText(const CSheetBlock& block) const;

protected:
    // Which rows show now: the first and how many (the window's height in rows).
    virtual void GetVisibleRows(int& first, int& count) const = 0;
    // Hooks for the window: a cell property changed over the area (-1: whole row or column, both
    // -1 the sheet), the row or column count changed, the active cell or selection moved.
    virtual void OnCellPropertyChanged(int id, int col, int row, int col2, int row2) {
        (void)id, (void)col, (void)row, (void)col2, (void)row2;
    }
    virtual void OnShapeChanged() {}
    // Every property written by number, after the write.
    virtual void OnPropertyWritten(int id) { (void)id; }
    virtual void OnActiveCellChanged() {}
    virtual void OnSelectionChanged() {}
    virtual void OnTopRowChanged() {}
    virtual void OnColWidthChanged(int col) { (void)col; }
    virtual void OnRowHeightChanged(int row) { (void)row; }

private:
    struct Entry {
        CSpreadValue value;
        std::uint64_t stamp = 0;
    };
    struct Area {
        int col1, row1, col2, row2;  // inclusive; INT_MAX runs to the end
        Entry entry;
    };
    struct CellProperty {
        std::unordered_map<std::uint64_t, Entry> cells;
        std::vector<Area> areas;
    };

    void WriteInt(int id, std::int32_t value);
    // A sheet that loses rows or columns keeps its active cell on the last of those left, as
    // the user's moves can reach only cells the sheet has.
    void KeepActiveCellInside();
    void Action(int action);
    // The area the current cell (or block) addresses.
    Area CurrentArea() const;
    void WriteArea(int id, Area area, CSpreadValue value);
    const Entry* Freshest(int id, int col, int row) const;
    CSpreadValue ReadCurrent(int id) const;
    CSpreadValue ReadSheet(int id) const;
    void WriteSheet(int id, CSpreadValue value);
    void RequestRows(int first, int count, int direction);

    CSpreadSheetEvents* m_pEvents = nullptr;
    std::map<int, CSpreadValue> m_sheet;
    std::unordered_map<int, CellProperty> m_cells;
    std::uint64_t m_stamp = 0;
    std::map<int, double> m_colWidths;  // -1 holds the width of columns without their own
    std::map<int, double> m_rowHeights;
    int m_activeCol = 1, m_activeRow = 1;
    int m_editCol = 0, m_editRow = 0;
    int m_topRow = 1;
    std::vector<CSheetBlock> m_blocks;
    std::vector<char> m_loaded;  // by row: asked for since the last full request
    std::vector<std::pair<int, int>> m_requests;
};

// Splits a text at a separator character, keeping empty parts.
std::vector<std::string> SplitSheetText(const std::string& text, char separator);
