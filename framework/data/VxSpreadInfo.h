// The binding of one displaying object (a grid, a group of controls, a tree node, a figure) to
// the data model, column by column. It names a main source (a record or a list), maps each of its
// spreadsheet columns to a record column, reads and writes cells by (spreadsheet column, row),
// registers the bindings through which sources tell it of changes, passes those notices on to
// each column's destination or to its row receiver, and copies rows to and from the clipboard.
//
// Mapping modes of a spreadsheet column (main-record column c, other column k, other source s):
//   c, -1, null   column c of the main source's record of the row;
//   -1, k, record column k of that fixed record, for every row;
//   c, k, list    column k of the record the link c of the row's record points to (without a
//                 target, the record CreateSubRecord supplies, else no cell);
//   any, k, null  column k of the record CreateSubRecord supplies for the row's record;
//   c, -2, list   link column c shown and entered as the 1-based position of its target in s.
// A cell without record reads as absent (getters answer false) and ignores writes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VxDataDestination.h"
#include "platform/message.h"
#include "platform/object.h"
#include "platform/wordmap.h"

class CArchive;
class CPxtDocument;
class CVxRecord;

inline constexpr int VX_LIST_INDEX = -2;  // other column of the list-index mode

// One mapped spreadsheet column.
class CVxSpreadInfoColData : public CObject {
public:
    int m_nMainColumn = -1;
    int m_nOtherColumn = -1;
    CVxDataSource* m_pOtherSource = nullptr;
    std::unique_ptr<CVxDataDestination> m_pDestination;
};

class CVxSpreadInfo : public CObject {
public:
    CVxSpreadInfo();
    ~CVxSpreadInfo() override;
    CVxSpreadInfo(const CVxSpreadInfo&) = delete;
    CVxSpreadInfo& operator=(const CVxSpreadInfo&) = delete;

    // ---- what the owner sets ----
    // The window that hears of replaced (0x8024) and disconnected (0x8025) sources.
    void SetWindow(CVxMessageTarget* window) { m_pWindow = window; }
    CVxMessageTarget* GetWindow() const { return m_pWindow; }
    void SetOwner(void* owner) { m_pOwner = owner; }
    void* GetOwner() const { return m_pOwner; }
    virtual void SetRootSource(CVxDataSource* source) { m_pRootSource = source; }
    virtual CVxDataSource* GetRootSource() const { return m_pRootSource; }
    virtual CPxtDocument* GetDocument() const;
    // The record or list shown; the bindings move with it (dropped for null).
    void SetMainSource(CVxDataSource* source);
    CVxDataSource* GetMainSource() const { return m_pMainSource; }
    // Takes the row receiver (owned).
    void SetRowReceiver(std::unique_ptr<CVxDataDestination> receiver);
    CVxDataDestination* GetRowReceiver() const { return m_pRowReceiver.get(); }

    // ---- mapping ----
    void MapColumn(int spreadColumn, int mainColumn, int otherColumn = -1,
                   CVxDataSource* otherSource = nullptr);
    void MapColumnToSource(int spreadColumn, int column, CVxDataSource* otherSource) {
        MapColumn(spreadColumn, -1, column, otherSource);
    }
    // Stores the column's destination (owned) and registers its bindings.
    void SetColumnDestination(int spreadColumn, std::unique_ptr<CVxDataDestination> destination);
    // The first registration of a column alone, at most once.
    void RegisterColumnOnce(int spreadColumn);
    bool UnmapColumn(int spreadColumn);
    // Whether a column is mapped to the source as its own record (not through the main source).
    bool MapsColumnTo(const CVxDataSource* source) const;
    void UnmapAllColumns();
    void DeleteRowReceiver() { m_pRowReceiver.reset(); }
    void DetachFromMainSource();
    void ReleaseBindings();
    // A source this info is registered with goes away.
    void SourceDeleted(CVxDataSource* source);

    // ---- lookups ----
    const CVxSpreadInfoColData* FindColumn(int spreadColumn) const;
    int GetMappedColumnCount() const { return static_cast<int>(m_columns.GetCount()); }
    // Spreadsheet columns in the map's order (the clipboard's order).
    std::vector<std::uint16_t> GetColumnOrder() const { return m_columns.Keys(); }
    CVxDataSource* GetColumnSource(int spreadColumn) const;
    int GetSourceColumn(int spreadColumn) const;
    bool IsListIndexColumn(int spreadColumn) const;
    // The record holding the cell and its column; null when the cell has none.
    CVxRecord* GetCellRecord(int spreadColumn, int row, int& column);
    CVxRecord* GetRecordAt(int spreadColumn, int row);
    CVxRecord* GetMainRecord(int spreadColumn, int row) const;
    // The cell of row 0, or of the first row whose main record has the link set.
    CVxRecord* GetFirstLinkedCell(int spreadColumn, int& row, int& column);
    bool IsCellWithoutDestination(int spreadColumn, int row);
    std::string FormatCell(int spreadColumn, int row, int formatFlags = 0, int idBase = 0);
    bool WasSubRecordCreated() const { return m_bSubRecordCreated; }
    // Set when views must show everything again after the next commit through this binding.
    void SetRefreshFlag(bool refresh) { m_bRefresh = refresh; }
    bool GetRefreshFlag() const { return m_bRefresh; }
    // Takes back the destination of a column if it is still `installed`, with its registrations;
    // the column stays mapped (other controls may show it).
    void RemoveColumnDestination(int spreadColumn, const CVxDataDestination* installed);

    // ---- hooks ----
    virtual void ReplaceMainSource(CVxRecord* replacing, int newType);
    virtual void OnSourceDisconnected(CVxDataSource* source);
    virtual CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* mainRecord);
    virtual CVxRecord* CreateScratchRecord(int spreadColumn);
    virtual bool CanInsertAt(int index) const;
    virtual bool CanRemoveAt(int index) const;
    virtual int GetRowOfRecord(CVxRecord* record, int spreadColumn);
    // The lowest and highest value of a column over all rows, as display texts.
    virtual void GetLimitsText(int spreadColumn, std::string& low, std::string& high,
                               int formatFlags, int idBase);
    virtual void OnListChanged(CVxRecordList* list, bool inserted) { (void)list, (void)inserted; }
    virtual bool IsCellLocked(int spreadColumn, int row) {
        (void)spreadColumn, (void)row;
        return false;
    }
    // A new row before `row`, or appended at or past the end.
    virtual bool InsertRow(int kind, int row, std::uint32_t flags, CVxDataDestination* sender);
    virtual void OnListReordered(CVxRecordList* list);

    // ---- cells ----
    virtual bool GetByte(std::uint8_t& out, int spreadColumn, int row);
    virtual bool GetBool(std::int32_t& out, int spreadColumn, int row);
    virtual bool GetInt(std::int32_t& out, int spreadColumn, int row);
    virtual bool GetLong(std::int32_t& out, int spreadColumn, int row);
    virtual bool GetFloat(float& out, int spreadColumn, int row);
    virtual bool GetDouble(double& out, int spreadColumn, int row);
    virtual bool GetText(std::string& out, int spreadColumn, int row);
    virtual bool GetTime(std::int64_t& out, int spreadColumn, int row);
    virtual bool GetLink(CVxRecord*& out, int spreadColumn, int row);
    virtual bool IsOverUtilised(bool& out, int spreadColumn, int row);
    virtual bool SetByte(std::uint8_t v, std::uint32_t flags, CVxDataDestination* sender,
                         int spreadColumn, int row);
    virtual bool SetBool(std::int32_t v, std::uint32_t flags, CVxDataDestination* sender,
                         int spreadColumn, int row);
    // In list-index mode the value is a 1-based position in the other source: a position within
    // the list links that record (true); any other empties the link (false).
    virtual bool SetInt(std::int32_t v, std::uint32_t flags, CVxDataDestination* sender,
                        int spreadColumn, int row);
    virtual bool SetLong(std::int32_t v, std::uint32_t flags, CVxDataDestination* sender,
                         int spreadColumn, int row);
    virtual bool SetFloat(float v, std::uint32_t flags, CVxDataDestination* sender,
                          int spreadColumn, int row);
    virtual bool SetDouble(double v, std::uint32_t flags, CVxDataDestination* sender,
                           int spreadColumn, int row);
    virtual bool SetString(const std::string& v, std::uint32_t flags, CVxDataDestination* sender,
                           int spreadColumn, int row);
    virtual bool SetTime(std::int64_t v, std::uint32_t flags, CVxDataDestination* sender,
                         int spreadColumn, int row);
    virtual bool SetLink(CVxRecord* v, std::uint32_t flags, CVxDataDestination* sender,
                         int spreadColumn, int row);
    // The cell's record and column; `copying` says whether for a copy (else a paste).
    virtual CVxRecord* ResolveCell(bool copying, int spreadColumn, int row, int& column);

    // ---- clipboard rows ----
    // int32 row count, then per row every mapped column's value in the map's order.
    virtual void CopyRows(CArchive& ar);
    // Replaces the rows of a main list by the rows read. The data is read and checked whole
    // before anything changes; the change is one undo action "Lim inn" (27455), rolled back when
    // anything fails. Throws CArchiveException for data that does not fit.
    virtual void PasteRows(CArchive& ar);
    // Overwrites the existing rows from the first; surplus rows are read into scratch records
    // and dropped.
    virtual void PasteRowsOver(CArchive& ar);
    // Appends the rows read to the main list (the clipboard form of single records).
    void AppendRows(CArchive& ar);
    // Mode 0 replaces the main list's rows, 1 overwrites from the first row, 2 appends. With
    // `wholeData` the rows must be everything the archive holds, else nothing is changed.
    void PasteRowsFrom(CArchive& ar, int mode, bool wholeData);

    // ---- notices ----
    // From a source's binding of this spreadsheet column.
    void NotifyColumn(int spreadColumn, CVxDataCell& cell, CVxDataDestination* sender);
    virtual void NotifyCellChanged(int spreadColumn, CVxDataCell& cell, CVxDataDestination* sender);
    virtual void NotifyRowsInserted(const CVxRecordRow& row);
    virtual void NotifyRowsRemoved(const CVxRecordRange& range);
    virtual void NotifyRangeSelected(const CVxSelectRange& range);
    void SelectRows(int first, int count, std::uint16_t flags);

    // ---- over all infos ----
    static void ReplaceMainRecordInAllInfos(CPxtDocument* document, CVxRecord* old,
                                            CVxRecord* replacing, int newType);
    static void NotifyListChanged(CPxtDocument* document, CVxRecordList* list, bool inserted);
    static const std::vector<CVxSpreadInfo*>& AllInfos();

private:
    CVxSpreadInfoColData* Column(int spreadColumn);
    void Register(int spreadColumn, CVxSpreadInfoColData& data, bool once);
    CVxDataSource* CellSource(const CVxSpreadInfoColData& data) const;
    CVxRecord* CellFor(int spreadColumn, int row, int& column, bool copying);
    // The value type of a column, for cells without record.
    int ColumnType(int spreadColumn);
    struct PastedRows;
    PastedRows ReadRows(CArchive& ar, int rowsInTarget);
    void ApplyRows(const PastedRows& rows, int mode);

    CVxMessageTarget* m_pWindow = nullptr;
    void* m_pOwner = nullptr;
    CVxDataSource* m_pMainSource = nullptr;
    CVxDataSource* m_pRootSource = nullptr;
    std::unique_ptr<CVxDataDestination> m_pRowReceiver;
    CMapWordTo<std::unique_ptr<CVxSpreadInfoColData>> m_columns;
    bool m_bSubRecordCreated = false;
    bool m_bRefresh = false;
};

// One entry of a source's column bindings: that spread info shows the column in this spreadsheet
// column.
struct CVxSpreadInfoCol {
    CVxSpreadInfo* m_pInfo = nullptr;
    int m_nSpreadColumn = 0;

    void Notify(CVxDataCell& cell, CVxDataDestination* skip) const {
        m_pInfo->NotifyColumn(m_nSpreadColumn, cell, skip);
    }
};
