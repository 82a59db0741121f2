/*
 * Keeps a spreadsheet's state as numbered properties and answers reads and writes by number. A
 * sheet property has one value; a cell property is written over the area that the column, row and
 * block properties name at that moment, so those must be set first. Each write to cells gets a
 * rising stamp, and a read takes the newest write covering the cell, or else a default. Rows in
 * virtual mode carry a loaded flag: scrolling, copying or an explicit request asks the event
 * receiver for the missing rows, and it fills in their texts. User actions reach that receiver
 * through small forwarding methods, and changes of state are passed on through the On... hooks.
 */
#include "framework/ui/SpreadSheet.h"

#include <algorithm>
#include <climits>

#include "platform/clipboard.h"

namespace {

constexpr int kEnd = INT_MAX;  // an area that runs to the last column or row
constexpr double kDefaultColWidth = 8.0;
constexpr double kDefaultRowHeight = 12.0;

// Packs the column into the high 32 bits and the row into the low 32, so column 2, row 5 gives
// 0x0000000200000005. The casts through uint32 stop a negative row from spreading its sign bits
// over the column. WriteArea takes the key apart again and relies on this layout.
std::uint64_t CellKey(int col, int row) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) |
           static_cast<std::uint32_t>(row);
}

// A double loses its fraction towards zero (2.9 reads as 2), and a text reads as 0 without being
// parsed.
std::int32_t ToInt(const CSpreadValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int32_t>(*d);
    return 0;
}

double ToDouble(const CSpreadValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return 0;
}

// Numbers are not turned into text: a property that holds one reads as an empty string here.
std::string ToText(const CSpreadValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

// What a cell reads before anything was written over it.
CSpreadValue DefaultOf(int id) {
    switch (id) {
        case SSP_CELL_TYPE:
            return std::int32_t{SS_CELL_EDIT};
        // The system colours are looked up at each read and not stored, so cells without a colour
        // of their own follow a change of the system colours.
        case SSP_BACK_COLOUR:
            return static_cast<std::int32_t>(GetSysColor(COLOR_WINDOW));
        case SSP_TEXT_COLOUR:
            return static_cast<std::int32_t>(GetSysColor(COLOR_WINDOWTEXT));
        case SSP_TEXT:
        case SSP_ITEMS:
        case SSP_FONT_NAME:
            return std::string{};
        default:
            return std::int32_t{0};
    }
}

}  // namespace

// Empty parts are kept, so "a", TAB, TAB, "b" gives three parts. An empty text gives one empty
// part, not none, which is why callers that count items test for an empty text first.
std::vector<std::string> SplitSheetText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

CSpreadSheet::CSpreadSheet() {
    // A negative count means that no virtual row count is set, and GetRowCount then uses
    // SSP_MAX_ROWS. Without this line the property would read as 0 and the sheet would have no
    // rows, whatever the maximum.
    m_sheet[SSP_VIRTUAL_ROWS] = std::int32_t{-1};
}

CSpreadSheet::~CSpreadSheet() = default;

// Decides which store a property number belongs to: the cells (by area and stamp) or the sheet
// (one value). A new cell property must be listed here, or its writes ignore the current area and
// overwrite a single sheet-wide value.
bool CSpreadSheet::IsCellProperty(int id) {
    switch (id) {
        case SSP_CELL_TYPE:
        case SSP_LOCK:
        case SSP_ITEM_CHOSEN:
        case SSP_TYPEABLE:
        case SSP_ITEMS:
        case SSP_KEPT_168:
        case SSP_FONT_BOLD:
        case SSP_FONT_ITALIC:
        case SSP_FONT_NAME:
        case SSP_FONT_SIZE:
        case SSP_FONT_STRIKE:
        case SSP_FONT_UNDERLINE:
        case SSP_BACK_COLOUR:
        case SSP_TEXT_COLOUR:
        case SSP_TEXT:
            return true;
        default:
            return false;
    }
}

// ---- the store ----

CSpreadSheet::Area CSpreadSheet::CurrentArea() const {
    // Turns the current column, row and block properties into an area. Column 3 with row -1 gives
    // column 3, rows 1 to kEnd; the header row 0 is not part of it. The second corner counts only
    // in block mode, where -1 means up to the end.
    const int col = ToInt(ReadSheet(SSP_COL));
    const int row = ToInt(ReadSheet(SSP_ROW));
    Area a{col, row, col, row, {}};
    if (ToInt(ReadSheet(SSP_BLOCK_MODE)) != 0) {
        const int col2 = ToInt(ReadSheet(SSP_COL2));
        const int row2 = ToInt(ReadSheet(SSP_ROW2));
        a.col2 = col2 == -1 ? kEnd : col2;
        a.row2 = row2 == -1 ? kEnd : row2;
    }
    // Comes after the block corners on purpose: a first column or row of -1 means all of them,
    // whatever the second corner says.
    if (col == -1) a.col1 = 1, a.col2 = kEnd;
    if (row == -1) a.row1 = 1, a.row2 = kEnd;
    // The corners may be given in either order; the comparisons in WriteArea and Freshest need the
    // smaller one first.
    if (a.col2 < a.col1) std::swap(a.col1, a.col2);
    if (a.row2 < a.row1) std::swap(a.row1, a.row2);
    return a;
}

void CSpreadSheet::WriteArea(int id, Area area, CSpreadValue value) {
    CellProperty& p = m_cells[id];
    // The stamp rises with each write, and this order alone decides between overlapping entries.
    const Entry entry{std::move(value), ++m_stamp};
    // A single cell replaces its own entry in the map. A larger area is appended to a list that
    // Freshest searches from end to end, so dropping covered entries also keeps reads quick.
    if (area.col1 == area.col2 && area.row1 == area.row2) {
        p.cells[CellKey(area.col1, area.row1)] = entry;
    } else {
        // What the new area covers can never be read again: drop it, so the store stays small.
        auto inside = [&](int col, int row) {
            return col >= area.col1 && col <= area.col2 && row >= area.row1 && row <= area.row2;
        };
        std::erase_if(p.cells, [&](const auto& kv) {
            return inside(static_cast<int>(kv.first >> 32),
                          static_cast<int>(kv.first & 0xFFFFFFFF));
        });
        // Only areas lying wholly inside the new one go. One that sticks out is still needed for
        // its remaining cells and loses to the newer stamp where the two overlap.
        std::erase_if(p.areas, [&](const Area& a) {
            return a.col1 >= area.col1 && a.col2 <= area.col2 && a.row1 >= area.row1 &&
                   a.row2 <= area.row2;
        });
        area.entry = entry;
        p.areas.push_back(area);
    }
    // Open ends are reported as -1 again, as callers write them: a write to the whole of column 3
    // is announced as (3, -1, 3, -1).
    OnCellPropertyChanged(id, area.col1 == 1 && area.col2 == kEnd ? -1 : area.col1,
                          area.row1 == 1 && area.row2 == kEnd ? -1 : area.row1,
                          area.col2 == kEnd ? -1 : area.col2, area.row2 == kEnd ? -1 : area.row2);
}

// Returns the entry with the highest stamp among the cell's own and the areas that cover it, or
// null when nothing was written there. The pointer leads into the store, so use it before the next
// write.
const CSpreadSheet::Entry* CSpreadSheet::Freshest(int id, int col, int row) const {
    const auto it = m_cells.find(id);
    if (it == m_cells.end()) return nullptr;
    const Entry* best = nullptr;
    const auto cell = it->second.cells.find(CellKey(col, row));
    if (cell != it->second.cells.end()) best = &cell->second;
    for (const Area& a : it->second.areas)
        if (col >= a.col1 && col <= a.col2 && row >= a.row1 && row <= a.row2 &&
            (best == nullptr || a.entry.stamp > best->stamp))
            best = &a.entry;
    return best;
}

CSpreadValue CSpreadSheet::GetCellValue(int id, int col, int row) const {
    const Entry* e = Freshest(id, col, row);
    return e != nullptr ? e->value : DefaultOf(id);
}

std::int32_t CSpreadSheet::GetCellInt(int id, int col, int row) const {
    return ToInt(GetCellValue(id, col, row));
}

std::string CSpreadSheet::GetCellText(int id, int col, int row) const {
    return ToText(GetCellValue(id, col, row));
}

// Writes one cell without touching the current column and row. A -1 is not widened to a whole
// column or row here; that happens only in CurrentArea.
void CSpreadSheet::SetCellValue(int id, int col, int row, CSpreadValue value) {
    WriteArea(id, Area{col, row, col, row, {}}, std::move(value));
}

std::vector<std::string> CSpreadSheet::GetCellItems(int col, int row) const {
    const std::string items = GetCellText(SSP_ITEMS, col, row);
    if (items.empty()) return {};
    return SplitSheetText(items, '\t');
}

CSpreadValue CSpreadSheet::ReadCurrent(int id) const {
    // A whole row or column reads as its first cell.
    const int col = ToInt(ReadSheet(SSP_COL));
    const int row = ToInt(ReadSheet(SSP_ROW));
    return GetCellValue(id, col == -1 ? 1 : col, row == -1 ? 1 : row);
}

// A sheet property that was never written reads as the integer 0.
CSpreadValue CSpreadSheet::ReadSheet(int id) const {
    const auto it = m_sheet.find(id);
    return it != m_sheet.end() ? it->second : CSpreadValue{std::int32_t{0}};
}

void CSpreadSheet::WriteSheet(int id, CSpreadValue value) {
    m_sheet[id] = std::move(value);
}

// ---- properties by number ----

std::int32_t CSpreadSheet::GetInt(int id) {
    switch (id) {
        case SSP_ACTIVE_COL:
            return m_activeCol;
        case SSP_ACTIVE_ROW:
            return m_activeRow;
        // Answers with the count in force, so while a virtual row count is set this differs from
        // the maximum that was written.
        case SSP_MAX_ROWS:
            return GetRowCount();
        case SSP_TOP_ROW:
            return m_topRow;
        case SSP_ITEM_COUNT: {
            const CSpreadValue items = ReadCurrent(SSP_ITEMS);
            return ToText(items).empty()
                       ? 0
                       : static_cast<std::int32_t>(SplitSheetText(ToText(items), '\t').size());
        }
        default:
            return ToInt(IsCellProperty(id) ? ReadCurrent(id) : ReadSheet(id));
    }
}

double CSpreadSheet::GetDouble(int id) {
    return ToDouble(IsCellProperty(id) ? ReadCurrent(id) : ReadSheet(id));
}

std::string CSpreadSheet::GetText(int id) {
    if (id == SSP_ITEM_TEXT) {
        // A check box has no item list; its state is given as the text "1" or "0".
        if (ToInt(ReadCurrent(SSP_CELL_TYPE)) == SS_CELL_CHECK)
            return ToInt(ReadCurrent(SSP_ITEM_CHOSEN)) != 0 ? "1" : "0";
        const std::string items = ToText(ReadCurrent(SSP_ITEMS));
        const std::vector<std::string> parts = SplitSheetText(items, '\t');
        // The item index is 0-based, and an index outside the list gives an empty text.
        const int index = ToInt(ReadSheet(SSP_ITEM_INDEX));
        if (items.empty() || index < 0 || index >= static_cast<int>(parts.size())) return {};
        return parts[static_cast<std::size_t>(index)];
    }
    return ToText(IsCellProperty(id) ? ReadCurrent(id) : ReadSheet(id));
}

// The hook runs after the write has taken full effect, including an action started through
// SSP_ACTION.
void CSpreadSheet::SetInt(int id, std::int32_t value) {
    WriteInt(id, value);
    OnPropertyWritten(id);
}

void CSpreadSheet::WriteInt(int id, std::int32_t value) {
    switch (id) {
        case SSP_ACTION:
            Action(value);
            return;
        case SSP_ACTIVE_COL:
            // Sets the position directly: OnLeaveCell is not raised, so the receiver cannot refuse
            // the move as it can in MoveActiveCell.
            SetActiveCell(value, m_activeRow);
            return;
        case SSP_ACTIVE_ROW:
            SetActiveCell(m_activeCol, value);
            return;
        case SSP_MAX_COLS:
        case SSP_MAX_ROWS:
        case SSP_VIRTUAL_ROWS:
            WriteSheet(id, value);
            // The flags are indexed by the 1-based row, hence one more than the row count, with
            // index 0 for the header. Rows that remain keep their flag and new ones start
            // unloaded: going from 5 to 8 rows leaves rows 6 to 8 to be asked for.
            m_loaded.resize(static_cast<std::size_t>(std::max(GetRowCount(), 0) + 1), 0);
            KeepActiveCellInside();
            OnShapeChanged();
            return;
        case SSP_TOP_ROW:
            SetTopRow(value);
            return;
        case SSP_BLOCK_INDEX:
            WriteSheet(id, value);
            // Choosing a block by its 0-based index copies its corners into the current column and
            // row properties, where the caller reads them. This moves the current cell, so a
            // caller that still needs the old one must save it. An index out of range leaves the
            // corners as they were.
            if (value >= 0 && value < static_cast<int>(m_blocks.size())) {
                const CSheetBlock& b = m_blocks[static_cast<std::size_t>(value)];
                WriteSheet(SSP_COL, b.col);
                WriteSheet(SSP_ROW, b.row);
                WriteSheet(SSP_COL2, b.col2);
                WriteSheet(SSP_ROW2, b.row2);
            }
            return;
        case SSP_CELL_TYPE: {
            // A new cell type starts without the value of 168.
            const Area area = CurrentArea();
            // Because of this reset, a caller that wants to keep 168 must read it before setting
            // the type and write it back afterwards.
            WriteArea(SSP_KEPT_168, area, std::int32_t{0});
            WriteArea(id, area, value);
            return;
        }
        default:
            if (IsCellProperty(id))
                WriteArea(id, CurrentArea(), value);
            else
                WriteSheet(id, value);
    }
}

// Stores the number only. Actions, the active cell, the top row and the row counts take effect
// through SetInt alone.
void CSpreadSheet::SetDouble(int id, double value) {
    if (IsCellProperty(id))
        WriteArea(id, CurrentArea(), value);
    else
        WriteSheet(id, value);
    OnPropertyWritten(id);
}

void CSpreadSheet::SetText(int id, const std::string& value) {
    if (IsCellProperty(id))
        WriteArea(id, CurrentArea(), value);
    else
        WriteSheet(id, value);
    OnPropertyWritten(id);
}

void CSpreadSheet::Action(int action) {
    switch (action) {
        case SSA_ACTIVATE: {
            const int col = ToInt(ReadSheet(SSP_COL));
            const int row = ToInt(ReadSheet(SSP_ROW));
            // A current column or row of -1 stands for a whole column or row and cannot become
            // active, so the active cell stays.
            if (col >= 0 && row >= 0) SetActiveCell(col, row);
            return;
        }
        case SSA_SELECT_BLOCK:
            // Replaces the whole selection with one block. Unlike SelectBlocks, it does not raise
            // OnBlockSelected.
            m_blocks = {CSheetBlock{ToInt(ReadSheet(SSP_COL)), ToInt(ReadSheet(SSP_ROW)),
                                    ToInt(ReadSheet(SSP_COL2)), ToInt(ReadSheet(SSP_ROW2))}};
            OnSelectionChanged();
            return;
        case SSA_CLEAR_SELECTION:
            m_blocks.clear();
            OnSelectionChanged();
            return;
        case SSA_READ_BLOCKS:
            WriteSheet(SSP_BLOCK_COUNT, static_cast<std::int32_t>(m_blocks.size()));
            return;
        case SSA_COPY: {
            // Only the first selected block is copied; without a selection it is the active cell.
            const CSheetBlock block =
                m_blocks.empty() ? CSheetBlock{m_activeCol, m_activeRow, m_activeCol, m_activeRow}
                                 : m_blocks.front();
            // Rows no one scrolled to since the grid last asked for its rows have no texts yet.
            const int first = block.row <= 0 ? 1 : block.row;
            // An open end or whole columns reach to the last row: a block from row 3 to -1 in a
            // sheet of 40 rows loads 38 rows, 3 to 40.
            const int last = block.row2 == -1 || block.row <= 0 ? GetRowCount() : block.row2;
            EnsureRowsLoaded(first, last - first + 1);
            Clipboard().SetText(BlockText(block));
            return;
        }
        case SSA_REQUEST_ROWS:
            RequestVisibleRows();
            return;
        default:
            return;
    }
}

// ---- methods ----

void CSpreadSheet::SetColWidth(int col, double width) {
    // A width for all columns removes the single ones, which would otherwise win in GetColWidth.
    // Widths set for one column afterwards override it again.
    if (col == -1) m_colWidths.clear();
    m_colWidths[col] = width;
    OnColWidthChanged(col);
}

double CSpreadSheet::GetColWidth(int col) const {
    auto it = m_colWidths.find(col);
    if (it == m_colWidths.end()) it = m_colWidths.find(-1);
    return it != m_colWidths.end() ? it->second : kDefaultColWidth;
}

void CSpreadSheet::SetRowHeight(int row, double height) {
    // A height for all rows leaves the header row alone: the entry for row 0 is kept, and
    // GetRowHeight does not fall back to -1 for it.
    if (row == -1) std::erase_if(m_rowHeights, [](const auto& entry) { return entry.first > 0; });
    m_rowHeights[row] = height;
    OnRowHeightChanged(row);
}

double CSpreadSheet::GetRowHeight(int row) const {
    auto it = m_rowHeights.find(row);
    if (it == m_rowHeights.end() && row > 0) it = m_rowHeights.find(-1);
    return it != m_rowHeights.end() ? it->second : kDefaultRowHeight;
}

// ---- state ----

int CSpreadSheet::GetColumnCount() const {
    return ToInt(ReadSheet(SSP_MAX_COLS));
}

// The virtual count wins as soon as it is 0 or more, so a virtual count of 0 means an empty sheet,
// not the maximum.
int CSpreadSheet::GetRowCount() const {
    const int virtualRows = ToInt(ReadSheet(SSP_VIRTUAL_ROWS));
    return virtualRows >= 0 ? virtualRows : ToInt(ReadSheet(SSP_MAX_ROWS));
}

void CSpreadSheet::SetActiveCell(int col, int row) {
    // Setting the same cell again does nothing, so the hook runs only for a real move.
    if (col == m_activeCol && row == m_activeRow) return;
    m_activeCol = col;
    m_activeRow = row;
    OnActiveCellChanged();
}

// Pulls the active cell back to the last column or row after the sheet shrank. With no columns or
// rows there is nothing to hold it to, and that part of the position stays as it is.
void CSpreadSheet::KeepActiveCellInside() {
    const int cols = GetColumnCount(), rows = GetRowCount();
    const int col = cols >= 1 ? std::min(m_activeCol, cols) : m_activeCol;
    const int row = rows >= 1 ? std::min(m_activeRow, rows) : m_activeRow;
    SetActiveCell(col, row);
}

// The move that the receiver may refuse: OnLeaveCell runs while the old cell is still active, and
// setting cancel keeps it there. Returns false when refused.
bool CSpreadSheet::MoveActiveCell(int col, int row) {
    bool cancel = false;
    if (m_pEvents != nullptr) m_pEvents->OnLeaveCell(m_activeCol, m_activeRow, col, row, cancel);
    if (cancel) return false;
    SetActiveCell(col, row);
    return true;
}

void CSpreadSheet::SelectBlocks(const std::vector<CSheetBlock>& blocks) {
    // Stored before the events, so a handler that reads the selection finds the new blocks.
    m_blocks = blocks;
    OnSelectionChanged();
    if (m_pEvents == nullptr) return;
    for (const CSheetBlock& b : blocks) m_pEvents->OnBlockSelected(b.col, b.row, b.col2, b.row2);
}

void CSpreadSheet::SetTopRow(int row) {
    row = std::max(row, 1);
    if (row == m_topRow) return;
    const int old = m_topRow;
    // Must be set before the rows are loaded, since EnsureRowsLoaded compares against the top row
    // to find the direction.
    m_topRow = row;
    OnTopRowChanged();
    if (m_pEvents != nullptr) m_pEvents->OnTopLeftChanged(1, old, 1, row);
    int first = 0, count = 0;
    GetVisibleRows(first, count);
    EnsureRowsLoaded(first, count);
}

// ---- virtual rows ----

void CSpreadSheet::RequestRows(int first, int count, int direction) {
    if (count <= 0) return;
    // Marked before the event, so a handler that comes back to EnsureRowsLoaded does not ask for
    // the same rows again. The rows must lie within m_loaded; EnsureRowsLoaded clips them.
    for (int r = first; r < first + count; ++r) m_loaded[static_cast<std::size_t>(r)] = 1;
    m_requests.emplace_back(first, count);
    CSheetRowRequest request{first, count, direction};
    if (m_pEvents != nullptr) m_pEvents->OnRowRequest(request);
}

// Asks for the rows not loaded yet, one request for each unbroken run. With rows 4 to 8 wanted and
// 6 already loaded, it requests 2 rows from 4 and 2 rows from 7. Rows outside 1 to the row count
// are left out.
void CSpreadSheet::EnsureRowsLoaded(int firstRow, int count) {
    const int rows = GetRowCount();
    m_loaded.resize(static_cast<std::size_t>(std::max(rows, 0) + 1), 0);
    const int first = std::max(firstRow, 1);
    const int last = std::min(firstRow + count - 1, rows);
    const int direction = firstRow < m_topRow ? 1 : 0;
    int run = 0;
    // Goes one past the last row so that a run reaching the end is closed and requested too.
    for (int r = first; r <= last + 1; ++r) {
        const bool wanted = r <= last && m_loaded[static_cast<std::size_t>(r)] == 0;
        if (wanted && run == 0) run = r;
        if (!wanted && run != 0) {
            RequestRows(run, r - run, direction);
            run = 0;
        }
    }
}

void CSpreadSheet::RequestVisibleRows() {
    // Forgets all loaded rows but asks only for the visible ones now; the others are requested
    // again when they are scrolled to or copied.
    std::fill(m_loaded.begin(), m_loaded.end(), 0);
    int first = 0, count = 0;
    GetVisibleRows(first, count);
    EnsureRowsLoaded(first, count);
}

// ---- events ----

void CSpreadSheet::FireAdvance(bool next) {
    if (m_pEvents != nullptr) m_pEvents->OnAdvance(next);
}

void CSpreadSheet::FireCellChanged(int col, int row) {
    if (m_pEvents != nullptr) m_pEvents->OnCellChanged(col, row);
}

void CSpreadSheet::FireClick(int col, int row) {
    if (m_pEvents != nullptr) m_pEvents->OnClick(col, row);
}

void CSpreadSheet::FireRowOpened(int col, int row) {
    if (m_pEvents != nullptr) m_pEvents->OnRowOpened(col, row);
}

void CSpreadSheet::FireEditMode(int col, int row, int mode, bool changeMade) {
    // Set before the event, so the handler already sees the new state; 0 means that no cell is
    // being edited.
    m_editCol = mode != 0 ? col : 0;
    m_editRow = mode != 0 ? row : 0;
    if (m_pEvents != nullptr) m_pEvents->OnEditMode(col, row, mode, changeMade);
}

void CSpreadSheet::FireRightClick(int kind, int col, int row, int x, int y) {
    if (m_pEvents != nullptr) m_pEvents->OnRightClick(kind, col, row, x, y);
}

CSheetTooltip CSpreadSheet::FireTooltip(int col, int row) {
    CSheetTooltip tip;
    tip.col = col;
    tip.row = row;
    if (m_pEvents != nullptr) m_pEvents->OnTooltip(tip);
    return tip;
}

// The handler may replace the key through the reference, so the caller must act on the returned
// key and not on the one it passed in.
int CSpreadSheet::FireKeyDown(int key, int shift) {
    if (m_pEvents != nullptr) m_pEvents->OnKeyDown(key, shift);
    return key;
}

int CSpreadSheet::FireKeyPress(int ch) {
    if (m_pEvents != nullptr) m_pEvents->OnKeyPress(ch);
    return ch;
}

void CSpreadSheet::FireSetFocus() {
    if (m_pEvents != nullptr) m_pEvents->OnSetFocus();
}

void CSpreadSheet::FireKillFocus() {
    if (m_pEvents != nullptr) m_pEvents->OnKillFocus();
}

// Builds the text with TAB between cells and CR LF after each row, the last one included. A first
// column or row of 0 or less means all of them from 1 on, so headers are left out. Rows not loaded
// yet would give empty cells, so the copy action loads them first.
std::string CSpreadSheet::BlockText(const CSheetBlock& block) const {
    const int col1 = block.col <= 0 ? 1 : block.col;
    const int col2 = block.col2 == -1 || block.col <= 0 ? GetColumnCount() : block.col2;
    const int row1 = block.row <= 0 ? 1 : block.row;
    const int row2 = block.row2 == -1 || block.row <= 0 ? GetRowCount() : block.row2;
    std::string text;
    for (int r = row1; r <= row2; ++r) {
        for (int c = col1; c <= col2; ++c) {
            if (c > col1) text += '\t';
            std::string cell = GetCellText(SSP_TEXT, c, r);
            // The handler changes a copy: what goes to the clipboard may differ from the shown
            // text, which stays as it is.
            if (m_pEvents != nullptr) m_pEvents->OnCopyCell(c, r, cell);
            text += cell;
        }
        text += "\r\n";
    }
    return text;
}
