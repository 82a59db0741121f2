// The spreadsheet grid: a sheet bound column by column to a spread info and run in virtual mode.
// The sheet keeps no data of its own; it asks for the rows it is about to show and the grid
// answers each request from the bound records. The grid sets the columns up from the records
// (edit types, limits, destinations for change notices), shows texts, check boxes, drop-down
// choices, colours and locked cells, follows change and row notices, and writes what the user
// typed: on leaving a cell, on losing the focus, on advancing, on the host's commit. It makes a
// record from the empty append row, inserts and deletes rows, and cuts, copies and pastes cells,
// also many rows at once, each user action one undo action.
//
// Columns and rows are 1-based as the sheet counts them (row 1 is the record at index 0 of the
// main source; row 0 holds the headers) unless a comment says 0-based.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VxDataCell.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/SpreadControlColData.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxHost.h"
#include "platform/message.h"

class CVxDataSource;
class CVxRecord;
class CVxRecordList;
class CVxSpreadInfo;
class CPxtDocument;

class CSpreadControl : public CVxMessageTarget, public CVxCmdTarget, public CSpreadSheetEvents {
public:
    // Options.
    enum : int {
        fillHost = 0x01,       // fill the host on WM_VX_HOSTSIZE
        insertDelete = 0x04,   // rows may be inserted and deleted
        readOnly = 0x08,       // typed keys are swallowed, no cell is written
        formOption = 0x10,     // the creating form's option
        announceRecord = 0x20  // announce the current record to the other panes
    };
    // Change flags of the grid's writes: cell values, and inserted or removed rows.
    static constexpr std::uint32_t kCellWriteFlags = 0x83800;
    static constexpr std::uint32_t kRowWriteFlags = 0x82000;
    // Undo actions.
    static constexpr unsigned kUndoWriteData = 27446;  // "Skrive data": cells and pastes
    static constexpr unsigned kUndoDelete = 27441;     // "Slett"
    static constexpr unsigned kUndoInsert = 27440;     // "Sett inn"

    // The grid on its sheet (not owned; it must outlive the grid), telling `host`.
    CSpreadControl(CSpreadSheet* sheet, CVxMessageTarget* host);
    ~CSpreadControl() override;
    CSpreadControl(const CSpreadControl&) = delete;
    CSpreadControl& operator=(const CSpreadControl&) = delete;

    CSpreadSheet* GetSheet() const { return m_pSheet; }
    CVxMessageTarget* GetHost() const { return m_pHost; }
    void SetHost(CVxMessageTarget* host) { m_pHost = host; }
    int GetDialogId() const { return m_nDialogId; }
    void SetDialogId(int id) { m_nDialogId = id; }

    // ---- set-up by the form ----
    // Keeps the form's option, makes the column data of every sheet column, sets the regional
    // decimal character, then SetupGrid.
    void Initialize(bool formOptionSet);
    // The sheet's set-up values.
    virtual void SetupGrid();
    // Binds the grid (null unbinds): the grid becomes the info's row receiver and, when the info
    // has none, its window. The columns are set up again before the next rows are shown.
    void SetSpreadInfo(CVxSpreadInfo* info);
    CVxSpreadInfo* GetSpreadInfo() const { return m_pInfo; }
    bool IsBound() const;
    // The column data of a 1-based sheet column; null outside the sheet.
    CSpreadControlColData* GetColumnData(int column) const;
    CSpreadControlColData* SetColumnSource(int column, int recordColumn, int spreadColumn);
    void SetColumnBool(int column, bool on);
    void SetColumnUnfiltered(int column, bool on);
    // The column shows and takes a record's name instead of the cell's own value (a link): its
    // edit type stays text; the grid class stores the name.
    void SetColumnByName(int column, bool on);
    void AddColumnListItem(int column, int code, const std::string& text);
    void AddColumnListItemFromResource(int column, int code, unsigned stringId);
    // Property 148 of the whole column: the item texts in the order they were added, TAB-joined.
    void ApplyColumnList(int column);
    void ClearColumnList(int column);
    // The cell type of a whole column; with `restore` property 168 and the current cell keep
    // their values.
    void SetColumnProperty18(int cellType, int column, bool restore);
    void SetCellTextFromResource(unsigned stringId, int column, int row);
    // The two strings joined by a line break (a header and its unit).
    void SetCellTextFromTwoResources(unsigned firstId, unsigned secondId, int column, int row);
    // The font of the whole sheet; "MS Sans Serif" for an empty face.
    void SetFont(const std::string& face, double size, COLORREF colour, bool bold, bool italic,
                 bool strikeOut, bool underline);
    // A width of 0 or more is set as it is; a negative one widens the current width by 20 %.
    // Column -1 is every column.
    void SetColumnWidth(int column, double width);
    void SetRowHeight(int row, double height);
    // Explicitly read-only: the column set-up leaves it so.
    void SetReadOnly(bool on);
    void SetFillHost(bool on) { SetOption(fillHost, on); }
    void SetAllowInsertDelete(bool on) { SetOption(insertDelete, on); }
    void SetNotifyCurrentRecord(bool on) { SetOption(announceRecord, on); }
    int GetOptions() const { return m_options; }
    bool IsReadOnly() const { return (m_options & readOnly) != 0; }

    // ---- state ----
    int GetActiveColumnIndex() const { return m_pSheet->GetActiveCol() - 1; }
    int GetActiveRowIndex() const { return m_pSheet->GetActiveRow() - 1; }
    std::string GetActiveCellText() const;
    bool IsEditPending() const { return m_bCommitPending; }
    bool IsSetupNeeded() const { return m_bSetupNeeded; }
    int GetRefreshLock() const { return m_lock.GetCount(); }
    std::uint16_t GetStatusMask() const { return m_statusMask; }

    // ---- rows ----
    // The records of the main source, and one append row when a record may be added at the end
    // (never beyond the source's maximum); 1 when unbound.
    int GetRowCount() const;
    bool HasAppendRow() const;
    // Sets the row count, clears the append row's texts and asks for the rows showing again.
    void ResetRows();
    void RefreshVirtualRows();
    // The row count and the rows showing again, after setting the columns up when needed; the
    // append row's texts are cleared too, unless the user is typing in it.
    void FullRefresh();

    // ---- overridable operations ----
    virtual bool HasCellRecord(int column, int row);
    virtual void SelectRecord(CVxRecord* record);
    // Answers 1 when stored, 0 when the cell has no record, -1 when the value was refused (after
    // telling the user; nothing written).
    virtual int StoreCellValue(const CVxDataCell& cell, int column, int row, std::uint32_t flags,
                               CVxDataDestination* sender);
    virtual void OnCellUpdated(int column, int row, const CVxDataCell& cell);
    virtual LRESULT AnnounceRecord(int column, int row);
    virtual void UnlockCell(int column, int row);
    virtual bool LockCellIfReadOnly(int column, int row);
    virtual void OnLeaveRow(int row) { (void)row; }
    virtual void OnEnterRow(int row) { (void)row; }
    // The text of a cell (0-based column and row) and whether its value is over-utilised.
    virtual bool GetCellText(std::string& text, int column, int row, const CVxDataCell& cell);
    // Why the text cannot be stored into the cell (1-based column and row), in words for the
    // user; empty when it can. A number is read and held against the column's limits, a list
    // cell chosen from takes only one of its items, a position only one of its list's records.
    // A grid that takes names in a column checks them here.
    virtual std::string CheckCellText(int column, int row, const std::string& text);

    // ---- editing ----
    // The edit data of a column as it reads the cell (1-based column and row): held to the
    // limits of the cell's own record. The rows of one grid may hold records of several classes
    // (a point load beside a uniform load), each class with limits of its own that the user may
    // change for it.
    CVxEditData& CellEditData(CSpreadControlColData& d, int column, int row);
    bool CanInsertAt(int row) const;  // 0-based; -1 at the end
    bool CanRemoveAt(int row) const;  // 0-based
    // Checks the active cell's text; false after telling the user (the focus back to the grid).
    bool ValidateActiveCell(bool rewrite);
    // Stores the cell's text into its record and shows what was stored: StoreCellValue's answer
    // (0 as well for an unbound grid).
    int WriteCell(int column, int row);
    // Reads what was typed into the active cell and not yet written, as leaving the cell reads
    // it (the same messages, the same question of the limits), before a command works on the
    // document: true when it was written (or nothing was typed); false after the message of a
    // text the cell cannot take, or the question answered No, the text kept as typed in the
    // cell (its editor still open where no box closed it), still to be read by the next
    // command or by leaving the cell, and nothing written; false too when the grid went while
    // a box showed.
    bool ReadTypedText();
    // Whether the active cell holds a text typed and not yet written.
    bool HasTypedText();
    // Makes the record of a row (-1: appended); false when none may be made there.
    bool CreateRowRecord(int column, int row);

    // ---- the protocol and commands ----
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;
    // The cell of the spread info behind a sheet cell (0-based column and row): record null when
    // the cell has none.
    CVxDataCell GetInfoCell(int column, int row) const;

    // ---- sheet events ----
    void OnAdvance(bool next) override;
    void OnBlockSelected(int col, int row, int col2, int row2) override;
    void OnCellChanged(int col, int row) override;
    void OnClick(int col, int row) override;
    void OnEditMode(int col, int row, int mode, bool changeMade) override;
    void OnLeaveCell(int col, int row, int newCol, int newRow, bool& cancel) override;
    void OnRowRequest(CSheetRowRequest& request) override;
    void OnRightClick(int kind, int col, int row, int x, int y) override;
    void OnTooltip(CSheetTooltip& tip) override;
    void OnKeyDown(int& key, int shift) override;
    void OnKeyPress(int& ch) override;
    // A number the user gave is copied as the number its record holds: a float shows some
    // seven digits, and a text that reads as another number would paste that one back.
    void OnCopyCell(int col, int row, std::string& text) override;
    void OnSetFocus() override;
    void OnKillFocus() override;

protected:
    // Colours of the application: over-utilised values (56) and read-only cells (59).
    virtual COLORREF GetMarkColour() const { return 0xFF7FFF; }
    virtual COLORREF GetReadOnlyColour() const { return 0x93FFFF; }
    // Sends a message to the other panes of the three-pane frame that holds the grid's parent;
    // false without such a frame.
    // The sheet's window finds them.
    virtual bool SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT& answer) {
        return m_pSheet->SendToOtherPanes(message, wParam, lParam, answer);
    }
    // A list change offered to the form view that holds the grid; true when it took it.
    virtual bool OfferListChange(CVxDataSource* list) {
        (void)list;
        return false;
    }

    LRESULT SendToHost(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendToViews(unsigned message, WPARAM wParam, LPARAM lParam) const;
    CPxtDocument* GetDocument() const;
    void SetOption(int option, bool on);

    CSpreadSheet* m_pSheet;

private:
    class CurrentCellKeeper;
    class UpdateBracket;

    void SetupColumns();
    // Tells the host that the column (1-based) has the focus: its record column id is the help.
    void SendColumnFocus(int col);
    // Sets the row count and clears the append row's texts.
    void SetRowsBlankingAppendRow();
    // A record that types the column: the record of row 0 through the mapping, or one made for
    // the purpose (returned in `made`, to be deleted by the caller).
    CVxRecord* TypingRecord(int spreadColumn, int& column, std::vector<CVxRecord*>& made);
    void ColourColumns();
    void ShowCell(int column, int row, const std::string& text, bool overUtilised);
    // Shows the stored value of a sheet cell again (1-based).
    void ShowStoredValue(int column, int row);
    // Reads the text typed into a cell (1-based) as leaving the cell reads it, with the same
    // messages and the same question of the limits (and its offer to change them): true when
    // it can be written (also once the limits were changed to take it), or when there is
    // nothing to write; false after a message or the question answered No.
    bool ReadsTypedText(int column, int row, const std::string& text);
    // Drops what was typed into the active cell: nothing is left to write, and the cell shows
    // the stored value again.
    void RevertActiveCell();
    void ShowRow(int row);
    LRESULT OnDataChanged(LPARAM lParam);
    LRESULT OnRowsChanged(unsigned message, LPARAM lParam);
    void OnHostSize(LPARAM lParam);
    bool IsCellTypeEditable(int column, int row) const;
    bool IsActiveCellLocked();
    bool IsWholeSheetBlock(const CSheetBlock& block) const;
    std::vector<CSheetBlock> ReadBlocks();
    int RecordCount() const;

    void DeleteRows();
    void InsertRow();
    void ChangeLimits();
    void Copy();
    void Cut();
    // Makes the cell active as the grid's own move does: the locked cell follows it.
    void ActivateCell(int column, int row);

    // ---- paste ----
    // One cell of pasted text and where it goes (1-based).
    struct PastedCell {
        int col = 0, row = 0;
        std::string text;
    };
    // The cell a paste cannot take and why (empty when the record refused the value and said
    // why itself).
    struct PasteRefusal {
        PasteRefusal(PastedCell c, std::string why, std::string whole = {})
            : cell(std::move(c)), reason(std::move(why)), message(std::move(whole)) {}
        PastedCell cell;
        std::string reason;
        std::string message;  // when not empty, what is said in place of the cell and reason
    };
    // The whole text is checked before anything is written, and then written in one undo action;
    // a cell that cannot be taken refuses all of it, with one message naming the cell.
    void Paste();
    // The cells of the text that write something, in reading order: empty cells keep their place
    // and write nothing, cells beyond the last column are dropped.
    std::vector<PastedCell> PastedCells(const std::string& text, int startCol, int startRow) const;
    // The first cell that cannot be taken as it stands: a text the column cannot read or hold,
    // or a row beyond those the list may still get.
    std::optional<PasteRefusal> CheckPaste(const std::vector<PastedCell>& cells);
    // Whether the cells would write only values the records hold already, into rows that exist:
    // such a paste changes nothing and is left undone (no undo step, results stay valid).
    bool PasteChangesNothing(const std::vector<PastedCell>& cells);
    // Whether the cell's record holds the value the pasted text would write; false where that is
    // not known for certain.
    bool HoldsPastedValue(const PastedCell& p);
    // The texts the cells show now, to put back.
    std::vector<PastedCell> ShownCells(const std::vector<PastedCell>& cells) const;
    // Writes the cells, making their rows; the first cell that the grid or its record will not
    // take ends the writing (the caller rolls back what was written).
    std::optional<PasteRefusal> WritePaste(const std::vector<PastedCell>& cells);
    // Whether a cell that cannot be written already shows the text (as a number, the same value).
    bool ShowsText(int column, int row, const std::string& text);
    void TellPasteRefused(const PasteRefusal& refusal) const;
    bool CanCut();
    bool CanCopy();
    // Why the paste cannot run now, in words for the status bar; empty when it can: whenever the
    // clipboard holds text, the grid may be changed and a cell is active.
    std::string WhyNoPaste() const;
    bool CanDeleteRows();
    bool CanChangeLimits() const;
    void ShowContextMenu(int x, int y);
    LRESULT UndoTyping(bool undo);

    CVxMessageTarget* m_pHost;
    int m_nDialogId = 0;
    int m_options = insertDelete;
    bool m_bExplicitReadOnly = false;
    std::vector<std::unique_ptr<CSpreadControlColData>> m_columns;
    CVxRefreshLock m_lock{VX_UPDATE_GRIDS};
    int m_editCol = -1, m_editRow = -1;
    int m_lockedCol = -1, m_lockedRow = -1;
    COLORREF m_lockedColour;
    std::uint16_t m_statusMask = 0;
    bool m_bCommitPending = false;
    bool m_bSetupNeeded = true;
    bool m_bSelecting = false, m_bInserting = false, m_bLeaving = false, m_bUndoRefresh = false,
         m_bAnnouncing = false;
    // Set when leaving a cell refused what was typed (told, nothing written).
    bool m_bWriteRefused = false;
    CVxSpreadInfo* m_pInfo = nullptr;
};

// Splits pasted text into rows of cells: TAB ends a cell, CR LF or LF alone ends a row, and what
// follows the last line end is a row too when it is not empty. Empty cells are kept.
std::vector<std::vector<std::string>> SplitPastedText(const std::string& text);
