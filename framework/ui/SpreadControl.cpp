#include "framework/ui/SpreadControl.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <exception>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxWndDestination.h"
#include "platform/clipboard.h"
#include "platform/format.h"
#include "platform/message_hold.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/text1252.h"

namespace {

constexpr int kKeyF1 = 112;
constexpr int kKeyEscape = 27;
constexpr int kKeyDelete = 46;
constexpr unsigned kMsgNoLimits = 27154;   // "Kan ikke endre grensene for dette feltet."
constexpr unsigned kMsgLimits = 27152;     // "Grensene for gyldige verdier er %s og %s."
constexpr unsigned kMsgNotInList = 27162;  // "\"%s\" finnes ikke i listen."
// "Ingenting er limt inn: rad %s, kolonne \"%s\" kan ikke ta \"%s\"."
constexpr unsigned kMsgPasteRefused = 27163;
constexpr unsigned kMsgCellLocked = 27164;       // "Feltet kan ikke endres."
constexpr unsigned kMsgNoMoreRows = 27165;       // "Det er ikke plass til flere rader her."
constexpr unsigned kMsgNoRowFromColumn = 27481;  // "En ny rad kan ikke lages fra denne kolonnen."
// "Ingenting er limt inn: rad %s går forbi tabellens siste kolonne. Tabellen har %s kolonner."
constexpr unsigned kMsgRowTooWide = 27482;
constexpr unsigned kMsgNothingPasted = 27480;  // "Ingenting er limt inn."
// Why "Lim inn" is greyed, in the status bar.
constexpr unsigned kNoTextReason = 27466;        // "Utklippstavlen inneholder ingen tekst ..."
constexpr unsigned kReadOnlyReason = 27467;      // "Denne tabellen kan ikke endres."
constexpr unsigned kNoActiveCellReason = 27468;  // "Velg cellen der innlimingen skal begynne."
constexpr int kKeyReturn = 13;
constexpr std::uint16_t kSelectAdd = 1;    // not the first block
constexpr std::uint16_t kSelectFirst = 2;  // the first block
constexpr std::uint16_t kSelectLast = 4;   // the last block

bool IsNumericType(int type) {
    return type == VXEDIT_INT || type == VXEDIT_LONG || type == VXEDIT_FLOAT ||
           type == VXEDIT_DOUBLE;
}

bool IsTextCell(int cellType) {
    return cellType >= SS_CELL_EDIT && cellType <= SS_CELL_INTEGER;
}

// Switches the notices of value writes and list changes off while it lives.
class NotificationsOff {
public:
    NotificationsOff() : m_previous(NotificationsEnabled) { NotificationsEnabled = false; }
    ~NotificationsOff() { NotificationsEnabled = m_previous; }
    NotificationsOff(const NotificationsOff&) = delete;
    NotificationsOff& operator=(const NotificationsOff&) = delete;

private:
    bool m_previous;
};

// Sets a busy flag while it lives.
class BusyFlag {
public:
    // With an owner, the flag is cleared only while the owner (a message target) lives: the
    // owner may go while a modal box of its own shows.
    explicit BusyFlag(bool& flag, std::uint64_t owner = 0) : m_flag(flag), m_owner(owner) {
        m_flag = true;
    }
    ~BusyFlag() {
        if (m_owner == 0 || IsMessageTargetAlive(m_owner)) m_flag = false;
    }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& m_flag;
    std::uint64_t m_owner;
};

// The last line of a string-table text (a command's short name after its prompt).
std::string ShortName(unsigned id) {
    const std::string& text = LoadString(id);
    const std::size_t at = text.rfind('\n');
    return at == std::string::npos ? text : text.substr(at + 1);
}

// The sender of a pasted cell's write: it hears whether the record refused the value.
class PastedCellSender : public CVxSpreadDestination {
public:
    using CVxSpreadDestination::CVxSpreadDestination;
    void OnChangeRejected(CVxDataCell& cell) override {
        m_bRejected = true;
        CVxSpreadDestination::OnChangeRejected(cell);
    }
    bool WasRejected() const { return m_bRejected; }

private:
    bool m_bRejected = false;
};

}  // namespace

// Keeps the sheet's current cell (22, 102) and puts it back.
class CSpreadControl::CurrentCellKeeper {
public:
    explicit CurrentCellKeeper(CSpreadSheet* sheet)
        : m_sheet(sheet), m_col(sheet->GetInt(SSP_COL)), m_row(sheet->GetInt(SSP_ROW)) {}
    ~CurrentCellKeeper() { m_sheet->SetCurrentCell(m_col, m_row); }
    CurrentCellKeeper(const CurrentCellKeeper&) = delete;
    CurrentCellKeeper& operator=(const CurrentCellKeeper&) = delete;

private:
    CSpreadSheet* m_sheet;
    int m_col, m_row;
};

// One user action of the grid: the views' bulk bracket of a kind mask around an undo action.
// The action ends however the block is left; an exception rolls it back.
class CSpreadControl::UpdateBracket {
public:
    UpdateBracket(const CSpreadControl& grid, LPARAM mask, unsigned undoLabel)
        : m_grid(grid), m_mask(mask), m_doc(grid.GetDocument()) {
        m_grid.SendToViews(WM_VX_BEGINUPDATE, 0, m_mask);
        if (m_doc != nullptr) m_doc->GetUndoList().BeginAction(undoLabel);
    }
    ~UpdateBracket() {
        if (m_doc != nullptr && !m_bCancelled) {
            if (std::uncaught_exceptions() > m_exceptions)
                m_doc->GetUndoList().CancelAction();
            else
                m_doc->GetUndoList().EndAction();
        }
        m_grid.SendToViews(WM_VX_ENDUPDATE, 0, m_mask);
    }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

    // Rolls back what the action recorded and drops it: the document, its status and its undo
    // history are as they were before the bracket.
    void Cancel() {
        if (m_doc != nullptr && !m_bCancelled) m_doc->GetUndoList().CancelAction();
        m_bCancelled = true;
    }

private:
    const CSpreadControl& m_grid;
    LPARAM m_mask;
    CPxtDocument* m_doc;
    int m_exceptions = std::uncaught_exceptions();
    bool m_bCancelled = false;
};

std::vector<std::vector<std::string>> SplitPastedText(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rows.push_back(SplitSheetText(line, '\t'));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}

// ---- construction ----

CSpreadControl::CSpreadControl(CSpreadSheet* sheet, CVxMessageTarget* host)
    : m_pSheet(sheet), m_pHost(host), m_lockedColour(GetSysColor(COLOR_WINDOW)) {
    m_pSheet->SetEvents(this);
}

CSpreadControl::~CSpreadControl() {
    if (m_pSheet->GetEvents() == this) m_pSheet->SetEvents(nullptr);
    SetSpreadInfo(nullptr);
}

void CSpreadControl::Initialize(bool formOptionSet) {
    SetOption(formOption, formOptionSet);
    m_columns.clear();
    const int columns = m_pSheet->GetInt(SSP_MAX_COLS);
    for (int c = 0; c < columns; ++c)
        m_columns.push_back(std::make_unique<CSpreadControlColData>());
    const std::string& decimal = CountrySettings().m_strDecimalSeparator;
    m_pSheet->SetInt(SSP_DECIMAL, decimal.empty() ? '.' : static_cast<unsigned char>(decimal[0]));
    SetupGrid();
}

void CSpreadControl::SetupGrid() {
    CSpreadSheet& s = *m_pSheet;
    s.SetBool(199, true);
    s.SetInt(SSP_VIRTUAL_ROWS, -1);
    s.SetInt(201, 1);
    s.SetInt(200, 1);
    s.SetBool(202, false);
    s.SetBool(205, false);
    s.SetBool(111, true);
    s.SetBool(108, true);
    s.SetBool(109, true);
    s.SetInt(277, 2);
    s.SetBool(49, true);
    s.SetInt(46, 5);
    s.SetBool(96, true);
    s.SetInt(116, 14);
    s.SetBool(SSP_SETUP_FLAG, true);
    s.SetInt(55, static_cast<std::int32_t>(GetSysColor(COLOR_BTNFACE)));
    s.SetInt(215, 1);
}

void CSpreadControl::SetSpreadInfo(CVxSpreadInfo* info) {
    if (m_pInfo != nullptr && m_pInfo != info) {
        // What this grid installed in the old binding goes with it.
        for (const auto& c : m_columns) {
            const CVxSpreadInfoColData* d =
                c->m_nSpreadColumn >= 0 ? m_pInfo->FindColumn(c->m_nSpreadColumn) : nullptr;
            if (d != nullptr && d->m_pDestination && d->m_pDestination->GetTarget() == this)
                m_pInfo->UnmapColumn(c->m_nSpreadColumn);
        }
        if (m_pInfo->GetRowReceiver() != nullptr &&
            m_pInfo->GetRowReceiver()->GetTarget() == static_cast<const void*>(this))
            m_pInfo->DeleteRowReceiver();
        if (m_pInfo->GetWindow() == this) m_pInfo->SetWindow(nullptr);
    }
    m_pInfo = info;
    m_bSetupNeeded = true;
    if (info == nullptr) return;
    info->SetRowReceiver(std::make_unique<CVxWndDestination>(this, -1));
    if (info->GetWindow() == nullptr) info->SetWindow(this);
}

bool CSpreadControl::IsBound() const {
    return m_pInfo != nullptr && m_pInfo->GetMainSource() != nullptr;
}

CSpreadControlColData* CSpreadControl::GetColumnData(int column) const {
    if (column < 1 || column > static_cast<int>(m_columns.size())) return nullptr;
    return m_columns[static_cast<std::size_t>(column - 1)].get();
}

CSpreadControlColData* CSpreadControl::SetColumnSource(int column, int recordColumn,
                                                       int spreadColumn) {
    CSpreadControlColData* d = GetColumnData(column);
    if (d == nullptr) return nullptr;
    d->m_nRecordColumn = recordColumn;
    d->m_nSpreadColumn = spreadColumn;
    return d;
}

void CSpreadControl::SetColumnBool(int column, bool on) {
    if (CSpreadControlColData* d = GetColumnData(column))
        d->Set(CSpreadControlColData::checkBox, on);
}

void CSpreadControl::SetColumnUnfiltered(int column, bool on) {
    if (CSpreadControlColData* d = GetColumnData(column))
        d->Set(CSpreadControlColData::unfiltered, on);
}

void CSpreadControl::SetColumnByName(int column, bool on) {
    if (CSpreadControlColData* d = GetColumnData(column)) d->Set(CSpreadControlColData::byName, on);
}

void CSpreadControl::AddColumnListItem(int column, int code, const std::string& text) {
    CSpreadControlColData* d = GetColumnData(column);
    if (d == nullptr) return;
    d->Items().Add(code, text);
    d->Set(CSpreadControlColData::hasList, true);
}

void CSpreadControl::AddColumnListItemFromResource(int column, int code, unsigned stringId) {
    AddColumnListItem(column, code, LoadString(stringId));
}

void CSpreadControl::ApplyColumnList(int column) {
    CSpreadControlColData* d = GetColumnData(column);
    if (d == nullptr) return;
    std::string joined;
    if (const CVxStringMap* items = d->GetItems())
        for (int i = 0; i < items->GetCount(); ++i) {
            if (i > 0) joined += '\t';
            joined += items->TextAt(i);
        }
    CurrentCellKeeper keep(m_pSheet);
    m_pSheet->SetCurrentCell(column, -1);
    m_pSheet->SetText(SSP_ITEMS, joined);
}

void CSpreadControl::ClearColumnList(int column) {
    CSpreadControlColData* d = GetColumnData(column);
    if (d == nullptr) return;
    if (d->GetItems() != nullptr) d->Items().RemoveAll();
    CurrentCellKeeper keep(m_pSheet);
    m_pSheet->SetCurrentCell(column, -1);
    m_pSheet->SetText(SSP_ITEMS, {});
}

void CSpreadControl::SetColumnProperty18(int cellType, int column, bool restore) {
    if (!restore) {
        m_pSheet->SetCurrentCell(column, -1);
        m_pSheet->SetInt(SSP_CELL_TYPE, cellType);
        return;
    }
    CurrentCellKeeper keep(m_pSheet);
    m_pSheet->SetCurrentCell(column, -1);
    const std::int32_t kept = m_pSheet->GetInt(SSP_KEPT_168);
    m_pSheet->SetInt(SSP_CELL_TYPE, cellType);
    m_pSheet->SetInt(SSP_KEPT_168, kept);
}

void CSpreadControl::SetCellTextFromResource(unsigned stringId, int column, int row) {
    CurrentCellKeeper keep(m_pSheet);
    m_pSheet->SetCurrentCell(column, row);
    m_pSheet->SetText(SSP_TEXT, LoadString(stringId));
}

void CSpreadControl::SetCellTextFromTwoResources(unsigned firstId, unsigned secondId, int column,
                                                 int row) {
    CurrentCellKeeper keep(m_pSheet);
    m_pSheet->SetCurrentCell(column, row);
    m_pSheet->SetText(SSP_TEXT, LoadString(firstId) + "\n" + LoadString(secondId));
}

void CSpreadControl::SetFont(const std::string& face, double size, COLORREF colour, bool bold,
                             bool italic, bool strikeOut, bool underline) {
    CSpreadSheet& s = *m_pSheet;
    CurrentCellKeeper keep(m_pSheet);
    s.SetBool(SSP_BLOCK_MODE, true);
    s.SetCurrentCell(-1, -1);
    s.SetInt(SSP_COL2, -1);
    s.SetInt(SSP_ROW2, -1);
    s.SetBool(SSP_FONT_BOLD, bold);
    s.SetBool(SSP_FONT_ITALIC, italic);
    s.SetBool(SSP_FONT_STRIKE, strikeOut);
    s.SetBool(SSP_FONT_UNDERLINE, underline);
    s.SetText(SSP_FONT_NAME, face.empty() ? "MS Sans Serif" : face);
    s.SetDouble(SSP_FONT_SIZE, size);
    s.SetInt(SSP_TEXT_COLOUR, static_cast<std::int32_t>(colour));
    s.SetBool(SSP_BLOCK_MODE, false);
}

void CSpreadControl::SetColumnWidth(int column, double width) {
    // The program knows no operating-system class that widens columns.
    if (width >= 0) {
        m_pSheet->SetColWidth(column, width);
        return;
    }
    if (column != -1) {
        m_pSheet->SetColWidth(column, m_pSheet->GetColWidth(column) * 1.2);
        return;
    }
    for (int c = 1; c <= m_pSheet->GetColumnCount(); ++c)
        m_pSheet->SetColWidth(c, m_pSheet->GetColWidth(c) * 1.2);
}

void CSpreadControl::SetRowHeight(int row, double height) {
    m_pSheet->SetRowHeight(row, height);
}

void CSpreadControl::SetReadOnly(bool on) {
    m_bExplicitReadOnly = on;
    SetOption(readOnly, on);
}

void CSpreadControl::SetOption(int option, bool on) {
    m_options = on ? (m_options | option) : (m_options & ~option);
}

std::string CSpreadControl::GetActiveCellText() const {
    return m_pSheet->GetCellText(SSP_TEXT, m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow());
}

// ---- messages out ----

LRESULT CSpreadControl::SendToHost(unsigned message, WPARAM wParam, LPARAM lParam) const {
    return m_pHost != nullptr ? m_pHost->OnMessage(message, wParam, lParam) : 0;
}

CPxtDocument* CSpreadControl::GetDocument() const {
    return m_pInfo != nullptr ? m_pInfo->GetDocument() : nullptr;
}

LRESULT CSpreadControl::SendToViews(unsigned message, WPARAM wParam, LPARAM lParam) const {
    CPxtDocument* doc = GetDocument();
    return doc != nullptr ? doc->SendToViews(message, wParam, lParam) : 0;
}

// ---- column set-up ----

void CSpreadControl::SetupColumns() {
    if (!IsBound()) return;
    CPxtDocument* doc = GetDocument();
    std::vector<CVxRecord*> made;
    {
        // The records made to type the columns must neither mark the document nor leave undo
        // items or notices, also when the set-up fails half way.
        CVxUndoSuspension suspend(doc != nullptr ? &doc->GetUndoList() : nullptr);
        NotificationsOff quiet;
        struct DeleteMade {
            std::vector<CVxRecord*>& records;
            ~DeleteMade() {
                for (CVxRecord* r : records) CVxRecord::Delete(r);
                records.clear();
            }
        } deleteMade{made};
        CurrentCellKeeper keep(m_pSheet);

        SetOption(readOnly, true);
        const int columns =
            std::min(m_pSheet->GetColumnCount(), static_cast<int>(m_columns.size()));
        for (int c = 1; c <= columns; ++c) {
            CSpreadControlColData& d = *m_columns[static_cast<std::size_t>(c - 1)];
            m_pSheet->SetCurrentCell(c, 1);
            const int type = m_pSheet->GetInt(SSP_CELL_TYPE);
            if (type == SS_CELL_LIST && !m_pSheet->GetBool(SSP_TYPEABLE))
                d.Set(CSpreadControlColData::unfiltered, true);
            if ((IsTextCell(type) || type == SS_CELL_LIST) && !m_bExplicitReadOnly)
                SetOption(readOnly, false);
            const bool typed = IsTextCell(type) || type == SS_CELL_STATIC || type == SS_CELL_LIST;
            const CVxSpreadInfoColData* mapping =
                d.m_nSpreadColumn >= 0 ? m_pInfo->FindColumn(d.m_nSpreadColumn) : nullptr;
            if (!typed || mapping == nullptr) continue;
            if (mapping->m_pDestination &&
                mapping->m_pDestination->GetTarget() == static_cast<const void*>(this))
                m_pInfo->RemoveColumnDestination(d.m_nSpreadColumn, mapping->m_pDestination.get());
            m_pInfo->SetColumnDestination(d.m_nSpreadColumn,
                                          std::make_unique<CVxSpreadDestination>(this, c - 1, -1));
            int column = -1;
            CVxRecord* record = TypingRecord(d.m_nSpreadColumn, column, made);
            if (record == nullptr) continue;
            if (!d.Has(CSpreadControlColData::byName)) d.m_editData.SetFromCell(record, column);
            const std::uint16_t mask = record->GetStatusMask(column);
            if (mask != 0) {
                m_statusMask = static_cast<std::uint16_t>(m_statusMask | mask);
                SendToHost(WM_VX_CELLSTATE, mask, 0);
            }
        }
    }
    m_bSetupNeeded = false;
    ColourColumns();
}

CVxRecord* CSpreadControl::TypingRecord(int spreadColumn, int& column,
                                        std::vector<CVxRecord*>& made) {
    auto keep = [&](CVxRecord* r) {
        if (r != nullptr) made.push_back(r);
        return r;
    };
    auto probe = [&](CVxDataSource* source) -> CVxRecord* {
        // A record of the kind the source holds, never put into it.
        auto* list = dynamic_cast<CVxRecordList*>(source);
        if (list == nullptr)
            return source != nullptr && source->IsRecord() ? static_cast<CVxRecord*>(source)
                                                           : nullptr;
        if (CVxRecord* any = list->GetAt(0)) return any;
        CVxRecord* r = keep(list->CreateRecord(-1, -1));
        if (r != nullptr) {
            r->SetDocument(m_pInfo->GetDocument());
            r->GetRecordInfo();
        }
        return r;
    };
    column = m_pInfo->GetSourceColumn(spreadColumn);
    if (CVxRecord* scratch = keep(m_pInfo->CreateScratchRecord(spreadColumn))) {
        scratch->SetDocument(m_pInfo->GetDocument());
        scratch->GetRecordInfo();
        return scratch;
    }
    int row = 0;
    if (CVxRecord* r = m_pInfo->GetFirstLinkedCell(spreadColumn, row, column)) return r;
    // No row reaches a record: one of the kind the mapping leads to.
    column = m_pInfo->GetSourceColumn(spreadColumn);
    const CVxSpreadInfoColData* d = m_pInfo->FindColumn(spreadColumn);
    if (d == nullptr) return nullptr;
    if (d->m_nOtherColumn < 0) return probe(m_pInfo->GetMainSource());
    return probe(d->m_pOtherSource);
}

void CSpreadControl::ColourColumns() {
    CurrentCellKeeper keep(m_pSheet);
    for (int c = 1; c <= m_pSheet->GetColumnCount(); ++c) {
        m_pSheet->SetCurrentCell(c, -1);
        const bool grey = IsReadOnly() || m_pSheet->GetInt(SSP_CELL_TYPE) == SS_CELL_STATIC;
        m_pSheet->SetInt(
            SSP_BACK_COLOUR,
            static_cast<std::int32_t>(grey ? GetReadOnlyColour() : GetSysColor(COLOR_WINDOW)));
        m_pSheet->SetInt(SSP_TEXT_COLOUR, static_cast<std::int32_t>(GetSysColor(COLOR_WINDOWTEXT)));
    }
}

// ---- rows ----

int CSpreadControl::RecordCount() const {
    return IsBound() ? m_pInfo->GetMainSource()->GetCount() : 0;
}

bool CSpreadControl::HasAppendRow() const {
    if (!IsBound() || !CanInsertAt(-1)) return false;
    return RecordCount() < m_pInfo->GetMainSource()->GetMaxCount();
}

int CSpreadControl::GetRowCount() const {
    if (!IsBound()) return 1;
    return RecordCount() + (HasAppendRow() ? 1 : 0);
}

void CSpreadControl::ResetRows() {
    m_pSheet->SetBool(SSP_DATA_CHANGED, false);
    SetRowsBlankingAppendRow();
    // The active cell moved up when rows went: the lock goes with it (the row request locks the
    // active cell again when it is locked).
    if (m_lockedCol != m_pSheet->GetActiveCol() || m_lockedRow != m_pSheet->GetActiveRow())
        UnlockCell(m_lockedCol, m_lockedRow);
    m_pSheet->DoAction(SSA_REQUEST_ROWS);
}

void CSpreadControl::SetRowsBlankingAppendRow() {
    const int rows = GetRowCount();
    m_pSheet->SetInt(SSP_VIRTUAL_ROWS, rows);
    // The sheet keeps the texts it was given; a row that showed a record before shows none now.
    if (HasAppendRow()) {
        CurrentCellKeeper keep(m_pSheet);
        m_pSheet->SetCurrentCell(-1, rows);
        m_pSheet->SetText(SSP_TEXT, {});
    }
}

void CSpreadControl::RefreshVirtualRows() {
    m_pSheet->DoAction(SSA_REQUEST_ROWS);
}

void CSpreadControl::FullRefresh() {
    if (!IsBound()) {
        m_pSheet->SetInt(SSP_VIRTUAL_ROWS, 1);
        return;
    }
    if (m_bSetupNeeded) SetupColumns();
    // The binding may show another list now (a form showing another record): the append row
    // must not keep the texts of the rows shown before, unless the user is typing there.
    const bool changed = m_pSheet->GetBool(SSP_DATA_CHANGED);
    if (changed && m_pSheet->GetActiveRow() == GetRowCount())
        m_pSheet->SetInt(SSP_VIRTUAL_ROWS, GetRowCount());
    else
        SetRowsBlankingAppendRow();
    m_pSheet->SetBool(SSP_DATA_CHANGED, false);
    m_pSheet->DoAction(SSA_REQUEST_ROWS);
    m_pSheet->SetBool(SSP_DATA_CHANGED, changed && m_pSheet->GetBool(SSP_DATA_CHANGED));
}

CVxDataCell CSpreadControl::GetInfoCell(int column, int row) const {
    const CSpreadControlColData* d = GetColumnData(column + 1);
    int recordColumn = -1;
    CVxRecord* record = d != nullptr && d->m_nSpreadColumn >= 0 && m_pInfo != nullptr
                            ? m_pInfo->GetCellRecord(d->m_nSpreadColumn, row, recordColumn)
                            : nullptr;
    return CVxDataCell(record, recordColumn, row);
}

void CSpreadControl::OnRowRequest(CSheetRowRequest& request) {
    const bool changed = m_pSheet->GetBool(SSP_DATA_CHANGED);
    const bool answer =
        (IsBound() && !changed && !m_lock.IsLocked()) || (changed && m_bUndoRefresh);
    if (!answer) return;
    if (m_bSetupNeeded) SetupColumns();
    request.rowsLoaded = 0;
    request.atTop = request.atBottom = false;
    const int records = RecordCount();
    if (records == 0) return;
    const int end = std::min(records, request.firstRow - 1 + request.rowsNeeded);
    for (int i = std::max(request.firstRow - 1, 0); i < end; ++i) {
        ++request.rowsLoaded;
        if (i == 0) request.atTop = true;
        if (i == records - 1) request.atBottom = true;
        ShowRow(i);
    }
    m_pSheet->SetBool(SSP_DATA_CHANGED, false);
    if (m_lockedCol == -1) LockCellIfReadOnly(m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow());
}

void CSpreadControl::ShowRow(int row) {
    const int columns = std::min(m_pSheet->GetColumnCount(), static_cast<int>(m_columns.size()));
    for (int c = 0; c < columns; ++c) {
        const CVxDataCell cell = GetInfoCell(c, row);
        std::string text;
        const bool over = GetCellText(text, c, row, cell);
        ShowCell(c, row, text, over);
    }
}

bool CSpreadControl::GetCellText(std::string& text, int column, int row, const CVxDataCell& cell) {
    text.clear();
    CVxRecord* record = cell.GetRecord();
    if (record == nullptr) return false;
    const CSpreadControlColData* d = GetColumnData(column + 1);
    if (d != nullptr && d->Has(CSpreadControlColData::checkBox)) {
        const std::int32_t value = record->GetInt(cell.GetColumn());
        CurrentCellKeeper keep(m_pSheet);
        m_pSheet->SetCurrentCell(column + 1, row + 1);
        if (d->Has(CSpreadControlColData::hasList) && d->GetItems() != nullptr) {
            text = d->GetItems()->TextOfCode(value);
            const std::vector<std::string> items = m_pSheet->GetCellItems(column + 1, row + 1);
            for (std::size_t i = 0; i < items.size(); ++i)
                if (EqualsIgnoringCase(items[i], text)) {
                    m_pSheet->SetInt(SSP_ITEM_CHOSEN, static_cast<std::int32_t>(i));
                    break;
                }
        } else {
            m_pSheet->SetInt(SSP_ITEM_CHOSEN, value);
            text = m_pSheet->GetText(SSP_ITEM_TEXT);
        }
    } else {
        text = record->FormatValue(cell.GetColumn(), 0);
    }
    return record->IsOverUtilised(cell.GetColumn());
}

void CSpreadControl::ShowCell(int column, int row, const std::string& text, bool overUtilised) {
    CurrentCellKeeper keep(m_pSheet);
    const int col = column + 1, r = row + 1;
    m_pSheet->SetCurrentCell(col, r);
    COLORREF colour;
    bool chosen = false;
    if (overUtilised) {
        colour = GetMarkColour();
        chosen = true;
    } else if (col == m_lockedCol && r == m_lockedRow) {
        const CSpreadControlColData* d = GetColumnData(col);
        const bool stillLocked = col == m_pSheet->GetActiveCol() && r == m_pSheet->GetActiveRow() &&
                                 IsBound() && d != nullptr &&
                                 m_pInfo->IsCellLocked(d->m_nSpreadColumn, row);
        if (stillLocked) {
            colour = GetSysColor(COLOR_BTNFACE);
            chosen = true;
        } else {
            m_pSheet->SetBool(SSP_LOCK, false);
            m_lockedCol = m_lockedRow = -1;
        }
    }
    if (!chosen)
        colour = IsReadOnly() || m_pSheet->GetInt(SSP_CELL_TYPE) == SS_CELL_STATIC
                     ? GetReadOnlyColour()
                     : GetSysColor(COLOR_WINDOW);
    if (static_cast<COLORREF>(m_pSheet->GetInt(SSP_BACK_COLOUR)) != colour)
        m_pSheet->SetInt(SSP_BACK_COLOUR, static_cast<std::int32_t>(colour));
    m_pSheet->SetText(SSP_TEXT, text);
}

void CSpreadControl::ShowStoredValue(int column, int row) {
    if (row < 1 || column < 1) return;
    const CVxDataCell cell = GetInfoCell(column - 1, row - 1);
    std::string text;
    const bool over = GetCellText(text, column - 1, row - 1, cell);
    ShowCell(column - 1, row - 1, text, over);
}

// ---- locking ----

bool CSpreadControl::LockCellIfReadOnly(int column, int row) {
    const CSpreadControlColData* d = GetColumnData(column);
    if (!IsBound() || d == nullptr || row < 1 ||
        !m_pInfo->IsCellLocked(d->m_nSpreadColumn, row - 1))
        return false;
    CurrentCellKeeper keep(m_pSheet);
    m_pSheet->SetCurrentCell(column, row);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const auto now = static_cast<COLORREF>(m_pSheet->GetInt(SSP_BACK_COLOUR));
    if (now != face) m_lockedColour = now;
    // The lock alone: whether a drop-down list may be typed into stays as the column has it.
    m_pSheet->SetBool(SSP_LOCK, true);
    m_lockedCol = column;
    m_lockedRow = row;
    m_pSheet->SetInt(SSP_BACK_COLOUR, static_cast<std::int32_t>(face));
    return true;
}

void CSpreadControl::UnlockCell(int column, int row) {
    (void)column, (void)row;  // only the locked cell can be unlocked
    if (m_lockedCol == -1) return;
    CurrentCellKeeper keep(m_pSheet);
    m_pSheet->SetCurrentCell(m_lockedCol, m_lockedRow);
    m_pSheet->SetBool(SSP_LOCK, false);
    m_pSheet->SetInt(SSP_BACK_COLOUR, static_cast<std::int32_t>(m_lockedColour));
    m_lockedCol = m_lockedRow = -1;
}

bool CSpreadControl::IsActiveCellLocked() {
    return m_pSheet->GetCellInt(SSP_LOCK, m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow()) != 0;
}

// ---- notices ----

LRESULT CSpreadControl::OnDataChanged(LPARAM lParam) {
    if (SendToHost(WM_VX_ISBUSY) != 0) return 0;
    const CVxUpdateData* update = UpdateDataArg::Unpack(lParam);
    if (update == nullptr || update->cell == nullptr || !IsBound()) return 1;
    CVxRecord* changed = update->cell->GetRecord();
    if (changed != nullptr && changed->GetOwnerList() != nullptr &&
        OfferListChange(changed->GetOwnerList()))
        return 1;
    const int column = update->destination != nullptr ? update->destination->GetId() : -1;
    CVxDataSource* main = m_pInfo->GetMainSource();
    std::vector<int> rows;
    if (changed == main || (changed != nullptr && changed->GetOwnerList() == main)) {
        rows.push_back(main->IsRecord() ? 0 : update->cell->GetRow());
    } else if (main->IsList()) {
        // Every row whose record links to the changed record shows it.
        if (changed != nullptr)
            for (const CVxRecordRef& ref : changed->GetBackReferences())
                if (ref.m_pRecord != nullptr && ref.m_pRecord->GetOwnerList() == main)
                    rows.push_back(ref.m_pRecord->GetIndex());
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    } else {
        rows.push_back(0);
    }
    for (int row : rows) {
        if (row < 0 || column < 0) continue;
        const CVxDataCell cell = GetInfoCell(column, row);
        std::string text;
        const bool over = GetCellText(text, column, row, cell);
        ShowCell(column, row, text, over);
        OnCellUpdated(column + 1, row + 1, cell);
    }
    return 1;
}

void CSpreadControl::OnCellUpdated(int column, int row, const CVxDataCell& cell) {
    (void)column, (void)row, (void)cell;
}

LRESULT CSpreadControl::OnRowsChanged(unsigned message, LPARAM lParam) {
    if (message == WM_VX_ROWSINSERTED && m_bInserting) return 1;
    CVxDataSource* source = nullptr;
    if (message == WM_VX_ROWSINSERTED && lParam != 0) source = RecordRowArg::Unpack(lParam)->list;
    if (message == WM_VX_ROWSREMOVED && lParam != 0) source = RecordRangeArg::Unpack(lParam)->list;
    if (source != nullptr && source->IsList() && OfferListChange(source)) return 1;
    ResetRows();
    if (message == WM_VX_ROWSREMOVED) AnnounceRecord(0, 0);
    return 1;
}

void CSpreadControl::OnHostSize(LPARAM lParam) {
    const int width = static_cast<int>(lParam & 0xFFFF);
    const int height = static_cast<int>((lParam >> 16) & 0xFFFF);
    if ((m_options & fillHost) != 0) {
        m_pSheet->MoveWindow(RECT{0, 0, width, height});
        return;
    }
    RECT r = m_pSheet->GetWindowRect();
    if (width != 0 && width > r.left) r.right = width;
    if (height != 0 && height > r.top) r.bottom = height;
    m_pSheet->MoveWindow(r);
}

LRESULT CSpreadControl::AnnounceRecord(int column, int row) {
    if ((m_options & announceRecord) == 0 || !IsBound()) return 0;
    CVxRecord* record = nullptr;
    const int records = RecordCount();
    const CSpreadControlColData* d = GetColumnData(column);
    if (d != nullptr && row >= 1 && row <= records)
        record = m_pInfo->GetRecordAt(d->m_nSpreadColumn, row - 1);
    else if (row >= 1 && row <= records)
        record = m_pInfo->GetRecordAt(0, row - 1);
    if (m_bAnnouncing) return 0;
    BusyFlag busy(m_bAnnouncing);
    LRESULT answer = 0;
    if (!SendToOtherPanes(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(record), m_nDialogId, answer))
        return 0;
    return answer;
}

void CSpreadControl::SelectRecord(CVxRecord* record) {
    if (!IsBound()) return;
    const CSpreadControlColData* d = GetColumnData(m_pSheet->GetActiveCol());
    const int row = m_pInfo->GetRowOfRecord(record, d != nullptr ? d->m_nSpreadColumn : 0);
    if (row < 0) return;
    const int col = m_pSheet->GetActiveCol();
    CurrentCellKeeper keep(m_pSheet);
    UnlockCell(col, m_pSheet->GetActiveRow());
    if (col >= 1 && col <= m_pSheet->GetColumnCount() && row < RecordCount()) {
        m_pSheet->SetCurrentCell(col, row + 1);
        m_pSheet->DoAction(SSA_ACTIVATE);
    }
    LockCellIfReadOnly(m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow());
}

// ---- typing ----

void CSpreadControl::OnKeyPress(int& ch) {
    if (IsReadOnly()) {
        ch = 0;
        return;
    }
    if (ch < 32) return;
    const int col = m_pSheet->GetActiveCol(), row = m_pSheet->GetActiveRow();
    const CSpreadControlColData* d = GetColumnData(col);
    // A list that cannot be typed into takes every key: the keys choose the item they begin, and
    // a text that begins none is kept as typed and read whole when the cell is left.
    if (d != nullptr && d->GetItems() != nullptr &&
        m_pSheet->GetCellInt(SSP_CELL_TYPE, col, row) == SS_CELL_LIST &&
        m_pSheet->GetCellInt(SSP_TYPEABLE, col, row) == 0)
        return;
    // The one rule of typing of the edits: a number cell takes every character, its text read
    // whole on leaving the cell.
    if (d == nullptr || d->Has(CSpreadControlColData::unfiltered) ||
        d->m_editData.IsKeyAllowed(static_cast<char32_t>(ch)))
        return;
    ch = 0;
    if (SendToHost(WM_VX_BADKEY) == 0) VxShell().Beep();
}

void CSpreadControl::RevertActiveCell() {
    m_bCommitPending = false;
    m_pSheet->SetBool(SSP_DATA_CHANGED, false);
    ShowStoredValue(m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow());
}

void CSpreadControl::OnKeyDown(int& key, int shift) {
    // Escape on a cell whose typed text was not written: the cell shows the stored value again
    // (the new row, nothing).
    const int activeRow = m_pSheet->GetActiveRow();
    if (key == kKeyEscape && shift == 0 && m_editCol == -1 && m_bCommitPending && IsBound() &&
        (HasCellRecord(m_pSheet->GetActiveCol(), activeRow) ||
         (HasAppendRow() && activeRow == GetRowCount()))) {
        key = 0;
        RevertActiveCell();
        return;
    }
    // Delete on whole rows selected, outside a cell's editing: the rows' records go, as with
    // the delete-rows command.
    if (key == kKeyDelete && shift == 0 && m_editCol == -1 && !IsReadOnly() && IsBound()) {
        const std::vector<CSheetBlock> blocks = ReadBlocks();
        const bool wholeRows = std::any_of(blocks.begin(), blocks.end(), [&](const CSheetBlock& b) {
            return IsWholeSheetBlock(b);
        });
        if (wholeRows && CanDeleteRows()) {
            key = 0;
            DeleteRows();
            return;
        }
    }
    // Return enters what was typed into the cell (its editor closed): it is written as on
    // leaving the cell, so that the append row makes its record as Tab makes it.
    if (key == kKeyReturn && shift == 0 && m_editCol == -1 && m_bCommitPending && !IsReadOnly()) {
        key = 0;
        bool cancel = false;
        OnLeaveCell(m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow(), -1, -1, cancel);
        return;
    }
    // Ctrl+F1, as in the edits: the limits of the active cell.
    if (key == kKeyF1 && (shift & (CSpreadSheet::shiftShift | CSpreadSheet::shiftCtrl |
                                   CSpreadSheet::shiftAlt)) == CSpreadSheet::shiftCtrl) {
        key = 0;
        ChangeLimits();
        return;
    }
    // Ctrl+V that reaches the grid outside a cell's editing: the paste command did not take it
    // (it is greyed), and the paste says why nothing was pasted.
    if (key == 'V' && m_editCol == -1 &&
        (shift & (CSpreadSheet::shiftShift | CSpreadSheet::shiftCtrl | CSpreadSheet::shiftAlt)) ==
            CSpreadSheet::shiftCtrl) {
        key = 0;
        Paste();
    }
}

void CSpreadControl::OnEditMode(int col, int row, int mode, bool changeMade) {
    if (mode != 0) {
        m_editCol = col;
        m_editRow = row;
        return;
    }
    m_editCol = m_editRow = -1;
    if (changeMade && !IsReadOnly()) m_bCommitPending = true;
}

void CSpreadControl::OnCellChanged(int col, int row) {
    (void)col, (void)row;
    m_bCommitPending = true;
}

// ---- validating and writing ----

bool CSpreadControl::ValidateActiveCell(bool rewrite) {
    const int col = m_pSheet->GetActiveCol(), row = m_pSheet->GetActiveRow();
    CSpreadControlColData* d = GetColumnData(col);
    if (d == nullptr || d->Has(CSpreadControlColData::checkBox)) return true;
    const CVxEditData& edit = CellEditData(*d, col, row);
    if (edit.m_type == VXEDIT_TEXT) {
        // A name the column takes must be one the grid knows; an empty one keeps the stored name.
        const std::string text = GetActiveCellText();
        if (!d->Has(CSpreadControlColData::byName) || text.empty()) return true;
        const std::string refusal = CheckCellText(col, row, text);
        if (refusal.empty()) return true;
        VxMessageBox(refusal, MB_OK | MB_ICONSTOP);
        m_pSheet->SetFocus();
        return false;
    }
    // An empty cell of no record (the append row, or a list whose rows are all gone) holds
    // nothing to write: no number to parse.
    if (GetActiveCellText().empty() && !HasCellRecord(col, row)) return true;
    double value = 0;
    const CVxDataCell cell = IsBound() ? GetInfoCell(col - 1, row - 1) : CVxDataCell(nullptr, -1);
    const std::uint64_t self = GetTargetId();
    const CVxEditData::TextVerdict verdict =
        edit.ReadText(GetActiveCellText(), value, cell.GetRecord(), cell.GetColumn());
    // The grid went while the message showed: nothing of it is left to show.
    if (!IsMessageTargetAlive(self)) return false;
    if (verdict == CVxEditData::TextVerdict::valid) {
        if (rewrite || !IsBound()) m_pSheet->SetCellValue(SSP_TEXT, col, row, edit.Format(value));
        return true;
    }
    // A text that is no number (refused with its message, as the edits refuse it), or a number
    // the limits refused with the limits kept: nothing is written and the cell shows the stored
    // value again (the new row, nothing), so that the move goes on and nothing is asked twice.
    if (HasCellRecord(col, row) || (IsBound() && HasAppendRow() && row == GetRowCount())) {
        RevertActiveCell();
        return false;
    }
    m_pSheet->SetFocus();
    return false;
}

bool CSpreadControl::HasCellRecord(int column, int row) {
    return IsBound() && row >= 1 && GetInfoCell(column - 1, row - 1).GetRecord() != nullptr;
}

int CSpreadControl::WriteCell(int column, int row) {
    if (!IsBound()) return 0;
    const CVxDataCell cell = GetInfoCell(column - 1, row - 1);
    CVxSpreadDestination sender(this, column - 1, row - 1);
    const int stored = StoreCellValue(cell, column, row, kCellWriteFlags, &sender);
    // The cell shows what was stored, in its column's format, also when the notice of the change
    // does not come back to the grid that sent it (a value of a record the row's record holds).
    if (stored == 0)
        m_pSheet->SetCellValue(SSP_TEXT, column, row, std::string{});
    else
        ShowStoredValue(column, row);
    return stored;
}

bool CSpreadControl::HasTypedText() {
    if (IsReadOnly()) return false;
    return m_bCommitPending || (m_editCol != -1 && m_pSheet->GetBool(SSP_DATA_CHANGED));
}

bool CSpreadControl::ReadTypedText() {
    if (CVxEditData::IsChangeLimitsOpen() || m_bLeaving || !HasTypedText()) return true;
    const std::uint64_t self = GetTargetId();
    const int col = m_pSheet->GetActiveCol(), row = m_pSheet->GetActiveRow();
    bool readable;
    {
        // Read before the editor closes, so that a refused text stays in it as typed. The
        // messages take the focus from the cell: that is no leaving of it.
        BusyFlag leaving(m_bLeaving, self);
        readable = ReadsTypedText(col, row, GetActiveCellText());
    }
    // The window went while a box showed: nothing of it is left to read or to write.
    if (!IsMessageTargetAlive(self)) return false;
    if (!readable) {
        if (!m_pSheet->HasFocus()) m_pSheet->SetFocus();
        return false;
    }
    m_pSheet->FinishEditing();
    if (!m_bCommitPending) return true;
    bool cancel = false;
    m_bWriteRefused = false;
    OnLeaveCell(col, row, -1, -1, cancel);
    return IsMessageTargetAlive(self) && !cancel && !m_bWriteRefused;
}

bool CSpreadControl::ReadsTypedText(int column, int row, const std::string& text) {
    const CSpreadControlColData* d = GetColumnData(column);
    if (d == nullptr) return true;
    // An empty cell of no record makes none; an empty name or choice keeps the stored one.
    if (text.empty() && (!HasCellRecord(column, row) || d->Has(CSpreadControlColData::byName) ||
                         d->Has(CSpreadControlColData::checkBox)))
        return true;
    const CVxEditData& edit = d->m_editData;
    const bool chosen = m_pSheet->GetCellInt(SSP_CELL_TYPE, column, row) == SS_CELL_LIST &&
                        m_pSheet->GetCellInt(SSP_TYPEABLE, column, row) == 0;
    if (IsNumericType(edit.m_type) && !chosen && !d->Has(CSpreadControlColData::byName) &&
        !d->Has(CSpreadControlColData::checkBox)) {
        // The number as leaving the cell reads it: its conversion message, or the limits with
        // the question whether to change them.
        double value = 0;
        const CVxDataCell cell =
            IsBound() ? GetInfoCell(column - 1, row - 1) : CVxDataCell(nullptr, -1);
        if (edit.ReadText(text, value, cell.GetRecord(), cell.GetColumn()) !=
            CVxEditData::TextVerdict::valid)
            return false;
    }
    const std::string refusal = CheckCellText(column, row, text);
    if (refusal.empty()) return true;
    VxMessageBox(refusal, MB_OK | MB_ICONSTOP);
    return false;
}

int CSpreadControl::StoreCellValue(const CVxDataCell& cell, int column, int row,
                                   std::uint32_t flags, CVxDataDestination* sender) {
    if (cell.GetRecord() == nullptr) return 0;
    CSpreadControlColData* d = GetColumnData(column);
    if (d == nullptr) return 0;
    const int sc = d->m_nSpreadColumn;
    // A record the row's record holds tells no view of its change (no binding reaches it): the
    // views show this grid again after the commit, so that another window shows what is stored.
    if (m_pInfo->IsCellWithoutDestination(sc, row - 1)) m_pInfo->SetRefreshFlag(true);
    const std::string text = m_pSheet->GetCellText(SSP_TEXT, column, row);
    if (d->Has(CSpreadControlColData::checkBox)) {
        std::int32_t value;
        if (d->Has(CSpreadControlColData::hasList) && d->GetItems() != nullptr) {
            value = d->GetItems()->CodeOfText(text);
            if (value == CVxStringMap::kNoCode) {
                // A text that names no item has no code to write; an empty one keeps the item.
                if (!text.empty())
                    VxMessageBox(VxFormat(LoadString(kMsgNotInList), text), MB_OK | MB_ICONSTOP);
                return -1;
            }
        } else {
            value = m_pSheet->GetCellInt(SSP_ITEM_CHOSEN, column, row);
        }
        m_pInfo->SetInt(value, flags, sender, sc, row - 1);
        return 1;
    }
    const CVxEditData& edit = CellEditData(*d, column, row);
    double v = 0;
    switch (edit.m_type) {
        case VXEDIT_TEXT:
            m_pInfo->SetString(text, flags, sender, sc, row - 1);
            return 1;
        case VXEDIT_INT: {
            if (!edit.Parse(text, v)) return 1;
            const auto value = static_cast<std::int32_t>(std::lround(v));
            if (m_pInfo->IsListIndexColumn(sc)) {
                const CVxDataSource* list = m_pInfo->GetColumnSource(sc);
                const int count = list != nullptr ? list->GetCount() : 0;
                if (value < 1 || value > count) {
                    // A position beyond the list names no record.
                    VxMessageBox(VxFormat(LoadString(kMsgLimits), "1", std::to_string(count)),
                                 MB_OK | MB_ICONSTOP);
                    return -1;
                }
            }
            m_pInfo->SetInt(value, flags, sender, sc, row - 1);
            return 1;
        }
        case VXEDIT_LONG:
            if (edit.Parse(text, v))
                m_pInfo->SetLong(static_cast<std::int32_t>(std::lround(v)), flags, sender, sc,
                                 row - 1);
            return 1;
        case VXEDIT_FLOAT:
            if (edit.Parse(text, v))
                m_pInfo->SetFloat(static_cast<float>(v), flags, sender, sc, row - 1);
            return 1;
        case VXEDIT_DOUBLE:
            if (edit.Parse(text, v)) m_pInfo->SetDouble(v, flags, sender, sc, row - 1);
            return 1;
        default:  // dates and times are shown, never entered
            return 1;
    }
}

std::string CSpreadControl::CheckCellText(int column, int row, const std::string& text) {
    CSpreadControlColData* d = GetColumnData(column);
    if (d == nullptr) return {};
    if (m_pSheet->GetCellInt(SSP_CELL_TYPE, column, row) == SS_CELL_LIST &&
        m_pSheet->GetCellInt(SSP_TYPEABLE, column, row) == 0) {
        // Chosen from the list: the text must be one of its items, in either case.
        const std::vector<std::string> items = m_pSheet->GetCellItems(column, row);
        const bool found = std::any_of(items.begin(), items.end(), [&](const std::string& i) {
            return EqualsIgnoringCase(i, text);
        });
        return found ? std::string() : VxFormat(LoadString(kMsgNotInList), text);
    }
    if (d->Has(CSpreadControlColData::checkBox)) {
        const CVxStringMap* items = d->GetItems();
        if (d->Has(CSpreadControlColData::hasList) && items != nullptr &&
            items->CodeOfText(text) == CVxStringMap::kNoCode)
            return VxFormat(LoadString(kMsgNotInList), text);
        return {};
    }
    const CVxEditData& edit = CellEditData(*d, column, row);
    if (d->Has(CSpreadControlColData::byName) || !IsNumericType(edit.m_type)) return {};
    double value = 0;
    const int code = edit.ParseCode(text, value);
    if (code != VXPARSE_OK) return edit.ConversionMessage(text, code);
    if (!edit.IsInRange(value)) return edit.LimitsText();
    if (edit.m_type == VXEDIT_INT && IsBound() && m_pInfo->IsListIndexColumn(d->m_nSpreadColumn)) {
        // A position names a record of the column's list.
        const CVxDataSource* list = m_pInfo->GetColumnSource(d->m_nSpreadColumn);
        const int count = list != nullptr ? list->GetCount() : 0;
        const long position = std::lround(value);
        if (position < 1 || position > count)
            return VxFormat(LoadString(kMsgLimits), "1", std::to_string(count));
    }
    return {};
}

CVxEditData& CSpreadControl::CellEditData(CSpreadControlColData& d, int column, int row) {
    if (!IsBound() || row < 1 || d.Has(CSpreadControlColData::byName)) return d.m_editData;
    const CVxDataCell cell = GetInfoCell(column - 1, row - 1);
    CVxRecord* record = cell.GetRecord();
    if (record != nullptr && record->GetColInfo(cell.GetColumn()) != nullptr)
        d.m_editData.SetFromCell(record, cell.GetColumn());
    return d.m_editData;
}

bool CSpreadControl::CreateRowRecord(int column, int row) {
    const int index = row == -1 ? RecordCount() : row - 1;
    if (!CanInsertAt(row == -1 ? -1 : row - 1)) return false;
    const CSpreadControlColData* d = GetColumnData(column);
    bool made;
    {
        BusyFlag inserting(m_bInserting);
        CVxWndDestination sender(this, -1);
        made = m_pInfo->InsertRow(d != nullptr ? d->m_nSpreadColumn : -1, index, kRowWriteFlags,
                                  &sender);
    }
    ResetRows();
    return made;
}

bool CSpreadControl::CanInsertAt(int row) const {
    if ((m_options & insertDelete) == 0 || IsReadOnly()) return false;
    if (!IsBound()) return true;
    return m_pInfo->CanInsertAt(row);
}

bool CSpreadControl::CanRemoveAt(int row) const {
    if ((m_options & insertDelete) == 0 || IsReadOnly()) return false;
    if (!IsBound()) return true;
    return m_pInfo->CanRemoveAt(row);
}

void CSpreadControl::OnLeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
    if (m_bLeaving) return;
    // The validation's messages are modal boxes: the program's deferred work waits until they
    // are answered, or it could take the grid's form away meanwhile.
    CPostedMessageHold hold;
    const std::uint64_t self = GetTargetId();
    BusyFlag leaving(m_bLeaving, self);
    if (!IsReadOnly() && m_bCommitPending && !CVxEditData::IsChangeLimitsOpen()) {
        const LRESULT invalid = m_pHost != nullptr
                                    ? SendToHost(WM_VX_VALIDATE, 0, SenderArg::Pack(this))
                                    : (ValidateActiveCell(false) ? 0 : 1);
        // The grid went while the validation's box showed: nothing is left to leave.
        if (!IsMessageTargetAlive(self)) {
            cancel = true;
            return;
        }
        if (invalid != 0) m_bWriteRefused = true;
        const bool blocked = SendToHost(WM_VX_ISWRITEBLOCKED) != 0;
        if (invalid != 0 && m_bCommitPending) {
            cancel = true;
            if (m_pSheet->GetCellText(SSP_TEXT, col, row).empty()) {
                // Nothing to write: the cell shows what the record holds again.
                RevertActiveCell();
            }
            return;
        }
        // A refused value that the cell no longer shows leaves nothing to write: the move goes
        // on.
        if (invalid == 0 && !blocked) {
            UpdateBracket action(*this, VX_UPDATE_DATA, kUndoWriteData);
            bool hasRecord = HasCellRecord(col, row);
            // The new row makes its record from what the user put into the cell, and from nothing
            // else: a cell left empty makes none.
            const std::string typed = m_pSheet->GetCellText(SSP_TEXT, col, row);
            const bool input =
                !typed.empty() || m_pSheet->GetCellInt(SSP_CELL_TYPE, col, row) == SS_CELL_CHECK;
            if (!hasRecord && IsBound() && input) {
                hasRecord = CreateRowRecord(col, row);
                if (hasRecord)
                    m_pSheet->SetCellValue(SSP_TEXT, col, row, typed);
                else  // what was typed is not dropped without a word
                    VxMessageBox(LoadString(kMsgNoRowFromColumn), MB_OK | MB_ICONSTOP);
                m_bWriteRefused = !hasRecord;
            }
            if (hasRecord && WriteCell(col, row) < 0) {
                m_bWriteRefused = true;
                // Refused with its message: the row the cell made goes again, and the document
                // and its undo history are as they were; the cell shows what is stored (the new
                // row, nothing), and the move goes on.
                action.Cancel();
                ResetRows();
                RevertActiveCell();
            } else if (hasRecord) {
                if (CPxtDocument* doc = GetDocument()) {
                    if (m_pInfo->GetRefreshFlag()) {
                        doc->UpdateAllViews(nullptr, WM_VX_REFRESH, this);
                        m_pInfo->SetRefreshFlag(false);
                    }
                    doc->UpdateAllViews(nullptr, WM_VX_COMMITTED, this);
                }
            }
            m_bCommitPending = false;
            // Nothing typed is left to keep: the rows may be asked for again.
            m_pSheet->SetBool(SSP_DATA_CHANGED, false);
        }
    }
    const bool rowChanges = newRow != row && newRow != -1;
    const bool colChanges = newCol != col && newCol != -1;
    if (!rowChanges && !colChanges) return;
    UnlockCell(col, row);
    if (rowChanges) {
        OnLeaveRow(row);
        OnEnterRow(newRow);
    }
    LockCellIfReadOnly(newCol == -1 ? col : newCol, newRow == -1 ? row : newRow);
    // The help and the status text are those of the column the user moves to: the focus message
    // alone would keep showing the column the grid was entered at.
    if (colChanges && m_pSheet->HasFocus()) SendColumnFocus(newCol);
}

void CSpreadControl::OnKillFocus() {
    if (IsReadOnly() || CVxEditData::IsChangeLimitsOpen() || m_bLeaving) return;
    // Whatever was typed is written as on leaving the cell, wherever the focus went.
    if (m_editCol != -1) m_bCommitPending = true;
    if (!m_bCommitPending) return;
    bool cancel = false;
    OnLeaveCell(m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow(), -1, -1, cancel);
}

void CSpreadControl::OnSetFocus() {
    SendColumnFocus(m_pSheet->GetActiveCol());
}

void CSpreadControl::SendColumnFocus(int col) {
    const CSpreadControlColData* d = GetColumnData(col);
    SendToHost(WM_VX_FOCUS, static_cast<WPARAM>(d != nullptr ? d->m_nRecordColumn : -1), 1);
}

void CSpreadControl::OnAdvance(bool next) {
    const int col = m_pSheet->GetActiveCol(), row = m_pSheet->GetActiveRow();
    bool cancel = false;
    if (!next || !CanInsertAt(-1) || row != m_pSheet->GetRowCount() ||
        m_pSheet->GetColumnCount() != 1) {
        // Tab or Shift+Tab past the sheet's last or first cell closes the cell's editor without
        // moving on: what was typed is written here, as on leaving the cell, or the cell would
        // show a value the record does not hold.
        if (m_bCommitPending) OnLeaveCell(col, row, -1, -1, cancel);
        return;
    }
    OnLeaveCell(col, row, col, row + 1, cancel);
    if (!cancel && m_pSheet->GetRowCount() >= row + 1) m_pSheet->SetInt(SSP_ACTIVE_ROW, row + 1);
}

void CSpreadControl::OnBlockSelected(int col, int row, int col2, int row2) {
    (void)col, (void)row, (void)col2, (void)row2;
    if (!IsBound() || m_bSelecting) return;
    BusyFlag selecting(m_bSelecting);
    const std::vector<CSheetBlock> blocks = ReadBlocks();
    const int records = RecordCount();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const CSheetBlock& b = blocks[i];
        if (b.col > 0 || b.col2 != -1) continue;
        const int first = b.row > 0 ? b.row : 1;
        const int last = b.row2 == -1 ? records : b.row2;
        std::uint16_t flags = 0;
        if (i > 0) flags |= kSelectAdd;
        if (i == 0) flags |= kSelectFirst;
        if (i + 1 == blocks.size()) flags |= kSelectLast;
        m_pInfo->SelectRows(first - 1, last - first + 1, flags);
    }
}

void CSpreadControl::OnClick(int col, int row) {
    AnnounceRecord(col, row);
}

void CSpreadControl::OnRightClick(int kind, int col, int row, int x, int y) {
    (void)kind, (void)col, (void)row;
    if (m_pSheet->HasFocus()) ShowContextMenu(x, y);
}

void CSpreadControl::OnTooltip(CSheetTooltip& tip) {
    const CSpreadControlColData* d = tip.col > 0 ? GetColumnData(tip.col) : nullptr;
    if (d == nullptr || d->m_nRecordColumn < 0) return;
    tip.text = LoadString(static_cast<unsigned>(d->m_nRecordColumn));
    tip.show = !tip.text.empty();
}

// ---- blocks ----

std::vector<CSheetBlock> CSpreadControl::ReadBlocks() {
    CurrentCellKeeper keep(m_pSheet);
    m_pSheet->DoAction(SSA_READ_BLOCKS);
    std::vector<CSheetBlock> blocks;
    const int count = m_pSheet->GetInt(SSP_BLOCK_COUNT);
    for (int i = 0; i < count; ++i) {
        m_pSheet->SetInt(SSP_BLOCK_INDEX, i);
        blocks.push_back({m_pSheet->GetInt(SSP_COL), m_pSheet->GetInt(SSP_ROW),
                          m_pSheet->GetInt(SSP_COL2), m_pSheet->GetInt(SSP_ROW2)});
    }
    return blocks;
}

bool CSpreadControl::IsWholeSheetBlock(const CSheetBlock& b) const {
    return (b.col <= 0 && b.col2 == -1) || (b.col == 1 && b.col2 == m_pSheet->GetColumnCount());
}

bool CSpreadControl::IsCellTypeEditable(int column, int row) const {
    const int type = m_pSheet->GetCellInt(SSP_CELL_TYPE, column, row);
    return IsTextCell(type) || type == SS_CELL_LIST;
}

// ---- commands ----

void CSpreadControl::DeleteRows() {
    if (!IsBound() || !CanRemoveAt(m_pSheet->GetActiveRow() - 1)) return;
    const std::vector<CSheetBlock> blocks = ReadBlocks();
    const bool notBlocks = m_pSheet->GetInt(SSP_SELECTION_KIND) == 1;
    UpdateBracket action(*this, VX_UPDATE_DRAWINGS | VX_UPDATE_DATA, kUndoDelete);
    CVxDataSource* main = m_pInfo->GetMainSource();
    CVxWndDestination sender(this, -1);
    if (!blocks.empty() || notBlocks) {
        // The rows of every whole-row block, in any order and overlapping, asked for together
        // (one question for what goes with them) and removed from the bottom up, so the indices
        // of those still to go stay right.
        const int records = main->GetCount();
        std::vector<char> chosen(static_cast<std::size_t>(records), 0);
        for (const CSheetBlock& b : blocks) {
            if (!IsWholeSheetBlock(b)) continue;
            const int first = b.row > 0 ? b.row : 1;
            const int last = std::min(b.row2 == -1 ? records : b.row2, records);
            for (int r = first; r <= last; ++r) chosen[static_cast<std::size_t>(r - 1)] = 1;
        }
        std::vector<int> asked;
        for (int i = 0; i < records; ++i)
            if (chosen[static_cast<std::size_t>(i)] != 0) asked.push_back(i);
        const std::vector<int> going = main->RemovableRecordsAt(asked);
        for (std::size_t n = going.size(); n > 0;) {
            const int last = going[--n];
            int first = last;
            while (n > 0 && going[n - 1] == first - 1) first = going[--n];
            main->RemoveRange(first, last - first + 1, kRowWriteFlags, &sender);
        }
        return;
    }
    const int index = m_pSheet->GetActiveRow() - 1;
    if (index >= 0 && index < main->GetCount() && main->CanRemoveRecordAt(index))
        main->RemoveAt(index, kRowWriteFlags, &sender);
}

void CSpreadControl::InsertRow() {
    const int row = m_pSheet->GetActiveRow();
    if (!IsBound() || !CanInsertAt(row - 1)) return;
    UpdateBracket action(*this, VX_UPDATE_DRAWINGS | VX_UPDATE_DATA, kUndoInsert);
    CreateRowRecord(-1, row - 1 < RecordCount() ? row : -1);
}

void CSpreadControl::ChangeLimits() {
    if (!IsBound()) return;
    const int col = m_pSheet->GetActiveCol(), row = m_pSheet->GetActiveRow();
    const CSpreadControlColData* d = GetColumnData(col);
    if (d == nullptr || !IsNumericType(d->m_editData.m_type)) {
        VxMessageBoxId(kMsgNoLimits, MB_OK | MB_ICONSTOP);
        return;
    }
    const CVxDataCell cell = GetInfoCell(col - 1, row - 1);
    CVxEditData::ChangeLimits(cell.GetRecord(), cell.GetColumn());
}

void CSpreadControl::Copy() {
    CSpreadSheet& s = *m_pSheet;
    const std::vector<CSheetBlock> blocks = ReadBlocks();
    CSheetBlock b = blocks.empty() ? CSheetBlock{s.GetActiveCol(), s.GetActiveRow(),
                                                 s.GetActiveCol(), s.GetActiveRow()}
                                   : blocks.front();
    // A second corner before the first is taken as the first.
    if (b.col2 != -1 && b.col2 < b.col) b.col2 = b.col;
    if (b.row2 != -1 && b.row2 < b.row) b.row2 = b.row;
    s.SetCurrentCell(b.col, b.row);
    s.SetInt(SSP_COL2, b.col2);
    s.SetInt(SSP_ROW2, b.row2);
    s.DoAction(SSA_SELECT_BLOCK);
    s.DoAction(SSA_COPY);
    s.DoAction(SSA_CLEAR_SELECTION);
    s.SetInt(SSP_COL2, -1);
    s.SetInt(SSP_ROW2, -1);
}

void CSpreadControl::OnCopyCell(int col, int row, std::string& text) {
    if (!HasCellRecord(col, row)) return;
    // A text typed and not written yet is copied as typed.
    if (col == m_pSheet->GetActiveCol() && row == m_pSheet->GetActiveRow() && HasTypedText())
        return;
    const CSpreadControlColData* d = GetColumnData(col);
    if (d == nullptr || d->Has(CSpreadControlColData::checkBox) ||
        d->Has(CSpreadControlColData::byName))
        return;
    const CVxDataCell cell = GetInfoCell(col - 1, row - 1);
    CVxRecord* record = cell.GetRecord();
    const CVxColInfo* c = record->GetColInfo(cell.GetColumn());
    // Only a value the user gave: a result is copied as its column shows it.
    if (c == nullptr || c->m_statusMask != 0 || c->HasFlag(VXF_UTILISATION)) return;
    const bool isFloat = c->m_type == VXCOL_FLOAT && d->m_editData.m_type == VXEDIT_FLOAT;
    if (!isFloat && !(c->m_type == VXCOL_DOUBLE && d->m_editData.m_type == VXEDIT_DOUBLE)) return;
    double held = record->GetDouble(cell.GetColumn());
    if (std::fabs(held) == (isFloat ? FLT_MAX : DBL_MAX)) return;  // "****": no value
    if (c->HasFlag(VXF_NEGATED)) held = -held;
    // Read as a paste reads it, a text gives the number held.
    const auto readsBack = [&](const std::string& t) {
        double v = 0;
        return d->m_editData.ParseCode(t, v) == VXPARSE_OK &&
               (isFloat ? static_cast<float>(v) == static_cast<float>(held) : v == held);
    };
    if (readsBack(text)) return;
    // The fewest decimals that do, in the user's separators (a float needs at most nine
    // significant digits, a double seventeen).
    constexpr int kMostDecimals = 40;
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        std::string exact = CountrySettings().FormatDouble(held, nullptr, false, decimals);
        if (readsBack(exact)) {
            text = std::move(exact);
            return;
        }
    }
}

void CSpreadControl::Cut() {
    if (IsReadOnly() || IsActiveCellLocked()) return;
    CSpreadSheet& s = *m_pSheet;
    const std::vector<CSheetBlock> blocks = ReadBlocks();
    CSheetBlock b = blocks.empty() ? CSheetBlock{s.GetActiveCol(), s.GetActiveRow(),
                                                 s.GetActiveCol(), s.GetActiveRow()}
                                   : blocks.back();
    const int col = std::max(b.col, 1), row = std::max(b.row, 1);
    const int type = s.GetCellInt(SSP_CELL_TYPE, col, row);
    if (!IsTextCell(type) && !(type == SS_CELL_LIST && s.GetCellInt(SSP_TYPEABLE, col, row) != 0))
        return;
    s.SetCurrentCell(b.col, b.row);
    s.SetInt(SSP_COL2, b.col2);
    s.SetInt(SSP_ROW2, b.row2);
    s.DoAction(SSA_SELECT_BLOCK);
    s.DoAction(SSA_COPY);
    DeleteRows();
    s.DoAction(SSA_CLEAR_SELECTION);
}

void CSpreadControl::Paste() {
    // Pasted where nothing can take it (a shown-only table; no cell chosen): the user is told
    // why, as the greyed command says it; an empty clipboard has nothing to refuse.
    if (const std::string why = WhyNoPaste(); !why.empty()) {
        if (const std::optional<std::string> text = Clipboard().GetText(); text && !text->empty())
            VxMessageBox(LoadString(kMsgNothingPasted) + "\n" + why, MB_OK | MB_ICONSTOP);
        return;
    }
    const std::optional<std::string> clip = Clipboard().GetText();
    if (IsBound() && m_bSetupNeeded) SetupColumns();
    CSpreadSheet& s = *m_pSheet;
    const int startCol = s.GetActiveCol(), startRow = s.GetActiveRow();
    const std::vector<PastedCell> cells = PastedCells(*clip, startCol, startRow);
    // What the text holds is read and checked before anything is written.
    if (const std::optional<PasteRefusal> refused = CheckPaste(cells)) {
        TellPasteRefused(*refused);
        return;
    }
    if (PasteChangesNothing(cells)) {
        ActivateCell(startCol, startRow);
        return;
    }
    std::optional<PasteRefusal> refused;
    {
        UpdateBracket action(*this, 0, kUndoWriteData);
        // An unbound grid has no undo to take back what it wrote: its cells' texts are kept.
        const std::vector<PastedCell> before =
            IsBound() ? std::vector<PastedCell>{} : ShownCells(cells);
        refused = WritePaste(cells);
        if (refused) {
            for (const PastedCell& c : before)
                m_pSheet->SetCellValue(SSP_TEXT, c.col, c.row, c.text);
            // A cell the binding or its record would not take after all: what was written goes
            // again, and the undo history is as it was.
            action.Cancel();
        } else {
            // Everything pasted is written: nothing is left for leaving the cell to write (which
            // would make a record of the new row after an undo took the pasted rows back).
            m_bCommitPending = false;
            m_pSheet->SetBool(SSP_DATA_CHANGED, false);
            if (CPxtDocument* doc = GetDocument()) {
                if (m_pInfo->GetRefreshFlag()) {
                    doc->UpdateAllViews(nullptr, WM_VX_REFRESH, this);
                    m_pInfo->SetRefreshFlag(false);
                }
                doc->UpdateAllViews(nullptr, WM_VX_COMMITTED, this);
                doc->UpdateAllViews(nullptr, WM_VX_DATAREDRAW, this);
            }
        }
    }
    // The paste's first cell is active again, as before it, so that the paste can be repeated
    // there (also after an undo took the pasted rows back).
    if (refused && IsBound()) ResetRows();  // the cells show what the records hold again
    ActivateCell(startCol, startRow);
    if (refused) TellPasteRefused(*refused);
}

void CSpreadControl::ActivateCell(int column, int row) {
    UnlockCell(m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow());
    m_pSheet->SetCurrentCell(column, row);
    m_pSheet->DoAction(SSA_ACTIVATE);
    LockCellIfReadOnly(m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow());
}

std::vector<CSpreadControl::PastedCell> CSpreadControl::PastedCells(const std::string& text,
                                                                    int startCol,
                                                                    int startRow) const {
    std::vector<PastedCell> cells;
    const std::vector<std::vector<std::string>> rows = SplitPastedText(text);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].empty()) continue;
            cells.push_back(
                {startCol + static_cast<int>(c), startRow + static_cast<int>(r), rows[r][c]});
        }
    }
    return cells;
}

std::vector<CSpreadControl::PastedCell> CSpreadControl::ShownCells(
    const std::vector<PastedCell>& cells) const {
    std::vector<PastedCell> shown;
    for (const PastedCell& c : cells)
        shown.push_back({c.col, c.row, m_pSheet->GetCellText(SSP_TEXT, c.col, c.row)});
    return shown;
}

std::optional<CSpreadControl::PasteRefusal> CSpreadControl::CheckPaste(
    const std::vector<PastedCell>& cells) {
    // The rows below the records become new records, as many as the list may still take.
    // An unbound grid makes no rows: it takes what its own rows can hold.
    int lastRow = m_pSheet->GetRowCount();
    if (IsBound()) {
        const int records = RecordCount();
        const int room =
            CanInsertAt(-1) ? std::max(0, m_pInfo->GetMainSource()->GetMaxCount() - records) : 0;
        lastRow = records + room;
    }
    for (const PastedCell& cell : cells) {
        if (cell.row > lastRow) return PasteRefusal{cell, LoadString(kMsgNoMoreRows)};
        // A text past the last column, or in a column that holds nothing, has no place: the
        // paste is refused rather than left short (a column that shows the same text takes it,
        // as a row copied from the grid pastes back).
        if (cell.col > m_pSheet->GetColumnCount())
            return PasteRefusal{cell,
                                {},
                                VxFormat(LoadString(kMsgRowTooWide), std::to_string(cell.row),
                                         std::to_string(m_pSheet->GetColumnCount()))};
        // A cell no text can be written into takes only the text it shows. A bound grid knows
        // the locks of the rows the paste makes only as it writes them (and takes back what it
        // wrote through the undo action); an unbound grid's cells are all known now.
        if (GetColumnData(cell.col) == nullptr ||
            (!IsBound() && !IsCellTypeEditable(cell.col, cell.row))) {
            if (!ShowsText(cell.col, cell.row, cell.text))
                return PasteRefusal{cell, LoadString(kMsgCellLocked)};
            continue;
        }
        std::string reason = CheckCellText(cell.col, cell.row, cell.text);
        if (!reason.empty()) return PasteRefusal{cell, std::move(reason)};
    }
    return std::nullopt;
}

bool CSpreadControl::PasteChangesNothing(const std::vector<PastedCell>& cells) {
    if (!IsBound() || cells.empty()) return false;
    for (const PastedCell& p : cells) {
        const CSpreadControlColData* d = GetColumnData(p.col);
        if (d == nullptr) continue;  // written nowhere: the column shows the text already
        if (p.row < 1 || p.row > RecordCount()) return false;  // a row to make
        if (m_pInfo->IsCellLocked(d->m_nSpreadColumn, p.row - 1) ||
            !IsCellTypeEditable(p.col, p.row)) {
            if (!ShowsText(p.col, p.row, p.text)) return false;  // the paste refuses it
            continue;
        }
        if (!HoldsPastedValue(p)) return false;
    }
    return true;
}

bool CSpreadControl::HoldsPastedValue(const PastedCell& p) {
    const CSpreadControlColData* d = GetColumnData(p.col);
    const CVxDataCell cell = GetInfoCell(p.col - 1, p.row - 1);
    CVxRecord* record = cell.GetRecord();
    const CVxColInfo* c = record != nullptr ? record->GetColInfo(cell.GetColumn()) : nullptr;
    if (d == nullptr || c == nullptr) return false;
    const int column = cell.GetColumn();
    // The text the cell would be written with: a list that cannot be typed into takes its item.
    std::string text = p.text;
    if (m_pSheet->GetCellInt(SSP_CELL_TYPE, p.col, p.row) == SS_CELL_LIST &&
        m_pSheet->GetCellInt(SSP_TYPEABLE, p.col, p.row) == 0) {
        const std::vector<std::string> items = m_pSheet->GetCellItems(p.col, p.row);
        const auto it = std::find_if(items.begin(), items.end(), [&](const std::string& i) {
            return EqualsIgnoringCase(i, p.text);
        });
        if (it == items.end()) return false;
        text = *it;
    }
    const bool isInt = c->m_type == VXCOL_INT || c->m_type == VXCOL_BOOL || c->m_type == VXCOL_LONG;
    // A value from a control is the shown one: negated where the column shows it negated.
    const double sign = c->HasFlag(VXF_NEGATED) ? -1.0 : 1.0;
    if (d->Has(CSpreadControlColData::checkBox)) {
        if (!d->Has(CSpreadControlColData::hasList) || d->GetItems() == nullptr || !isInt ||
            m_pInfo->IsListIndexColumn(d->m_nSpreadColumn))
            return false;
        const std::int32_t code = d->GetItems()->CodeOfText(text);
        return code != CVxStringMap::kNoCode && record->GetInt(column) == code;
    }
    const CVxEditData& edit = d->m_editData;
    double v = 0;
    switch (edit.m_type) {
        case VXEDIT_TEXT:
            return c->m_type == VXCOL_STRING && record->GetText(column) == text;
        case VXEDIT_INT:
        case VXEDIT_LONG: {
            if (!edit.Parse(text, v)) return false;
            const auto value = static_cast<std::int32_t>(std::lround(v));
            if (m_pInfo->IsListIndexColumn(d->m_nSpreadColumn)) {
                const CVxDataSource* list = m_pInfo->GetColumnSource(d->m_nSpreadColumn);
                return c->m_type == VXCOL_LINK && list != nullptr && value >= 1 &&
                       value <= list->GetCount() &&
                       record->PeekLink(column) == list->GetAt(value - 1);
            }
            return isInt && record->GetInt(column) == static_cast<std::int32_t>(sign * value);
        }
        case VXEDIT_FLOAT:
            return edit.Parse(text, v) && c->m_type == VXCOL_FLOAT &&
                   record->GetFloat(column) == static_cast<float>(sign * v);
        case VXEDIT_DOUBLE:
            return edit.Parse(text, v) && c->m_type == VXCOL_DOUBLE &&
                   record->GetDouble(column) == sign * v;
        default:
            return false;
    }
}

std::optional<CSpreadControl::PasteRefusal> CSpreadControl::WritePaste(
    const std::vector<PastedCell>& cells) {
    CSpreadSheet& s = *m_pSheet;
    for (const PastedCell& p : cells) {
        if (GetColumnData(p.col) == nullptr) continue;  // shows the text already
        s.SetCurrentCell(p.col, p.row);
        s.DoAction(SSA_ACTIVATE);
        if (IsBound()) {
            // The rows up to this one are made in order, so that a blank line keeps its row.
            while (RecordCount() < p.row - 1) {
                const int records = RecordCount();
                if (!CreateRowRecord(-1, -1) || RecordCount() == records)
                    return PasteRefusal{p, LoadString(kMsgNoMoreRows)};
            }
            if (!HasCellRecord(p.col, p.row) && !CreateRowRecord(p.col, p.row))
                return PasteRefusal{p, LoadString(kMsgNoMoreRows)};
        }
        const CSpreadControlColData* d = GetColumnData(p.col);
        // A cell the user cannot change takes the text it shows already, and nothing else: what
        // the binding locks is known only once the cells before it are written.
        if ((IsBound() && m_pInfo->IsCellLocked(d->m_nSpreadColumn, p.row - 1)) ||
            !IsCellTypeEditable(p.col, p.row)) {
            if (!ShowsText(p.col, p.row, p.text))
                return PasteRefusal{p, LoadString(kMsgCellLocked)};
            continue;
        }
        if (s.GetCellInt(SSP_CELL_TYPE, p.col, p.row) == SS_CELL_LIST &&
            s.GetCellInt(SSP_TYPEABLE, p.col, p.row) == 0) {
            // A list that cannot be typed into takes the item of that text (checked to exist).
            const std::vector<std::string> items = s.GetCellItems(p.col, p.row);
            const auto it = std::find_if(items.begin(), items.end(), [&](const std::string& i) {
                return EqualsIgnoringCase(i, p.text);
            });
            if (it == items.end())
                return PasteRefusal{p, VxFormat(LoadString(kMsgNotInList), p.text)};
            s.SetCellValue(SSP_ITEM_CHOSEN, p.col, p.row,
                           static_cast<std::int32_t>(it - items.begin()));
            s.SetCellValue(SSP_TEXT, p.col, p.row, *it);
        } else {
            s.SetCellValue(SSP_TEXT, p.col, p.row, p.text);
        }
        if (!IsBound()) {
            ValidateActiveCell(false);  // read already: shown in the column's format
            continue;
        }
        PastedCellSender sender(this, p.col - 1, p.row - 1);
        const CVxDataCell cell = GetInfoCell(p.col - 1, p.row - 1);
        if (StoreCellValue(cell, p.col, p.row, kCellWriteFlags, &sender) <= 0 ||
            sender.WasRejected())
            return PasteRefusal{p, {}};
    }
    return std::nullopt;
}

bool CSpreadControl::ShowsText(int column, int row, const std::string& text) {
    std::string shown;
    if (IsBound())
        GetCellText(shown, column - 1, row - 1, GetInfoCell(column - 1, row - 1));
    else
        shown = m_pSheet->GetCellText(SSP_TEXT, column, row);
    if (EqualsIgnoringCase(shown, text)) return true;
    const CSpreadControlColData* d = GetColumnData(column);
    if (d == nullptr || !IsNumericType(d->m_editData.m_type)) return false;
    double pasted = 0, held = 0;
    return d->m_editData.ParseCode(text, pasted) == VXPARSE_OK &&
           d->m_editData.ParseCode(shown, held) == VXPARSE_OK && pasted == held;
}

void CSpreadControl::TellPasteRefused(const PasteRefusal& refusal) const {
    if (!refusal.message.empty()) {
        VxMessageBox(refusal.message, MB_OK | MB_ICONSTOP);
        return;
    }
    const PastedCell& cell = refusal.cell;
    // The column by its heading as the sheet shows it, on one line.
    std::string heading = m_pSheet->GetCellText(SSP_TEXT, cell.col, 0);
    std::replace(heading.begin(), heading.end(), '\n', ' ');
    if (heading.empty()) heading = std::to_string(cell.col);
    std::string message =
        VxFormat(LoadString(kMsgPasteRefused), std::to_string(cell.row), heading, cell.text);
    if (!refusal.reason.empty()) message += "\n" + refusal.reason;
    VxMessageBox(message, MB_OK | MB_ICONSTOP);
}

void CSpreadControl::ShowContextMenu(int x, int y) {
    const std::vector<CSheetMenuItem> items{
        {kCmdEditCut, ShortName(kCmdEditCut)},     {kCmdEditCopy, ShortName(kCmdEditCopy)},
        {kCmdEditPaste, ShortName(kCmdEditPaste)}, {kCmdDeleteRows, LoadString(kUndoDelete)},
        {kCmdInsertRow, LoadString(kUndoInsert)},
    };
    m_pSheet->TrackPopupMenu(items, x, y);
}

// ---- queries ----

bool CSpreadControl::CanDeleteRows() {
    if (!CanRemoveAt(m_pSheet->GetActiveRow() - 1)) return false;
    const std::vector<CSheetBlock> blocks = ReadBlocks();
    if (blocks.empty()) return m_pSheet->GetInt(SSP_SELECTION_KIND) != 1;
    return std::any_of(blocks.begin(), blocks.end(),
                       [&](const CSheetBlock& b) { return IsWholeSheetBlock(b); });
}

bool CSpreadControl::CanCut() {
    if (IsReadOnly() || IsActiveCellLocked() || !CanDeleteRows()) return false;
    if (ReadBlocks().size() > 1) return false;
    const int col = m_pSheet->GetActiveCol(), row = m_pSheet->GetActiveRow();
    const int type = m_pSheet->GetCellInt(SSP_CELL_TYPE, col, row);
    return IsTextCell(type) ||
           (type == SS_CELL_LIST && m_pSheet->GetCellInt(SSP_TYPEABLE, col, row) != 0);
}

bool CSpreadControl::CanCopy() {
    return ReadBlocks().size() < 2;
}

std::string CSpreadControl::WhyNoPaste() const {
    // Which cells take the text is the paste's to check, cell by cell, with a message naming the
    // one that cannot: a locked or shown-only cell at the start does not grey the command (a row
    // copied from the grid pastes back over its locked cells, and a new row's cells are locked
    // only until the paste makes its record).
    const std::optional<std::string> text = Clipboard().GetText();
    if (!text || text->empty()) return LoadString(kNoTextReason);
    if (IsReadOnly()) return LoadString(kReadOnlyReason);
    const int col = m_pSheet->GetActiveCol(), row = m_pSheet->GetActiveRow();
    if (col < 1 || col > m_pSheet->GetColumnCount() || row < 1 || row > m_pSheet->GetRowCount())
        return LoadString(kNoActiveCellReason);
    return {};
}

bool CSpreadControl::CanChangeLimits() const {
    const int col = m_pSheet->GetActiveCol(), row = m_pSheet->GetActiveRow();
    const CSpreadControlColData* d = GetColumnData(col);
    return IsBound() && row >= 1 && row <= RecordCount() && d != nullptr &&
           !d->Has(CSpreadControlColData::checkBox) && IsNumericType(d->m_editData.m_type) &&
           GetInfoCell(col - 1, row - 1).GetRecord() != nullptr &&
           !CVxEditData::IsChangeLimitsOpen();
}

LRESULT CSpreadControl::UndoTyping(bool undo) {
    if (!m_pSheet->GetBool(SSP_DATA_CHANGED)) return 0;
    {
        // The typed text is dropped: the rows showing are asked for again.
        BusyFlag refreshing(m_bUndoRefresh);
        m_pSheet->DoAction(SSA_REQUEST_ROWS);
    }
    m_bCommitPending = false;
    return undo ? 1 : 0;
}

LRESULT CSpreadControl::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_ATTACH:
            SetSpreadInfo(SpreadInfoArg::Unpack(lParam));
            return 1;
        case WM_VX_DETACH:
            SetSpreadInfo(nullptr);
            return 1;
        case WM_VX_REFRESH:
            FullRefresh();
            return IsBound() ? 1 : 0;
        case WM_VX_DATACHANGED:
            return OnDataChanged(lParam);
        case WM_VX_ROWSINSERTED:
        case WM_VX_ROWSREMOVED:
            return OnRowsChanged(message, lParam);
        case WM_VX_SOURCEEVENT7:
            return 1;
        case WM_VX_CURRENTRECORD:
            // Another pane (a drawing, a tree) made a record current: its row becomes the
            // grid's current row when the grid shows it. Not announced back to the panes.
            if (wParam != 0 && !m_bAnnouncing) {
                BusyFlag busy(m_bAnnouncing);
                SelectRecord(CurrentRecordArg::Unpack(wParam));
            }
            return 1;
        case WM_VX_SOURCERESET:
            RefreshVirtualRows();
            return 1;
        case WM_VX_DOCFLAGS:
            if (m_statusMask != 0) RefreshVirtualRows();
            return 0;
        case WM_VX_BEGINUPDATE:
        case WM_VX_ENDUPDATE:
        case WM_VX_CALCSTART:
        case WM_VX_CALCEND:
            if (m_lock.Handle(message, message == WM_VX_BEGINUPDATE || message == WM_VX_ENDUPDATE
                                           ? lParam
                                           : 0))
                FullRefresh();
            return 0;
        case WM_VX_HOSTSIZE:
            OnHostSize(lParam);
            return (m_options & fillHost) != 0 ? 1 : 0;
        case WM_VX_VALIDATE:
            return ValidateActiveCell(wParam != 0) ? 0 : 1;
        case WM_VX_COMMIT:
            if (!ValidateActiveCell(true)) return 1;
            WriteCell(m_pSheet->GetActiveCol(), m_pSheet->GetActiveRow());
            if (CPxtDocument* doc = GetDocument();
                doc != nullptr && IsBound() && m_pInfo->GetRefreshFlag()) {
                doc->UpdateAllViews(nullptr, WM_VX_REFRESH, this);
                m_pInfo->SetRefreshFlag(false);
            }
            m_bCommitPending = false;
            m_pSheet->SetBool(SSP_DATA_CHANGED, false);
            return 0;
        case WM_VX_UNDO:
            return UndoTyping(true);
        case WM_VX_REDO:
            UndoTyping(false);
            return 0;
        case WM_VX_CANCUT:
            return CanCut() ? 1 : 0;
        case WM_VX_CANCOPY:
            return CanCopy() ? 1 : 0;
        case WM_VX_CANPASTE:
            return WhyNoPaste().empty() ? 1 : 0;
        case WM_VX_CANINSERTROW:
            return CanInsertAt(m_pSheet->GetActiveRow() - 1) ? 1 : 0;
        case WM_VX_CANDELETEROWS:
            return CanDeleteRows() ? 1 : 0;
        case WM_VX_CANCHANGELIMITS:
            return CanChangeLimits() ? 1 : 0;
        default:
            return 0;
    }
}

bool CSpreadControl::OnCommand(unsigned id) {
    switch (id) {
        case kCmdDeleteRows:
            DeleteRows();
            return true;
        case kCmdInsertRow:
            InsertRow();
            return true;
        case kCmdChangeLimits:
            ChangeLimits();
            return true;
        case kCmdEditCopy:
            Copy();
            return true;
        case kCmdEditCut:
            Cut();
            return true;
        case kCmdEditPaste:
            Paste();
            return true;
        default:
            return false;
    }
}

bool CSpreadControl::OnUpdateCommand(CVxCmdUI& ui) {
    unsigned query = 0;
    switch (ui.id) {
        case kCmdDeleteRows:
            query = WM_VX_CANDELETEROWS;
            break;
        case kCmdInsertRow:
            query = WM_VX_CANINSERTROW;
            break;
        case kCmdChangeLimits:
            query = WM_VX_CANCHANGELIMITS;
            break;
        case kCmdEditCopy:
            query = WM_VX_CANCOPY;
            break;
        case kCmdEditCut:
            query = WM_VX_CANCUT;
            break;
        case kCmdEditPaste: {
            const std::string why = WhyNoPaste();
            ui.EnableOr(why.empty(), why);
            return true;
        }
        default:
            return false;
    }
    ui.Enable(OnMessage(query, 0, 0) != 0);
    return true;
}
