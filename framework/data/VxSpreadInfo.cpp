/*
 * Ties the columns of a grid or form to the columns of data sources. A map leads from a view
 * column to its mapping; cell reads and writes resolve row and mapping to a record and a column
 * there, then use that record's own accessors. Changes come back through the bindings registered
 * at the sources and go on to a column's destination or to the row receiver. The living infos
 * stand in one shared list, which the notices over all infos walk. Clipboard rows travel as bare
 * values in column order and are read in full before the first record changes. A column has to be
 * mapped before it can take a destination.
 */
#include "framework/data/VxSpreadInfo.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <variant>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxDataCell.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

// The living infos in the order they were made. The vector is created on the first call, so it
// exists as soon as the first constructor needs it.
std::vector<CVxSpreadInfo*>& Infos() {
    static std::vector<CVxSpreadInfo*> infos;
    return infos;
}

// Compares addresses and never reads through the pointer, so it can be asked about an info that
// has already been deleted.
bool StillAlive(const CVxSpreadInfo* info) {
    const auto& all = Infos();
    return std::find(all.begin(), all.end(), info) != all.end();
}

// The smallest number of bytes a value of a type takes in clipboard rows.
std::uint64_t MinimumWidth(int type) {
    // A lower bound is enough: ReadRows uses it to refuse a row count the data cannot hold. A
    // byte, a double and an int column make 1 + 8 + 4 = 13 bytes, so 1000 such rows need at least
    // 13000 bytes.
    switch (type) {
        case VXCOL_BYTE:
            return 1;
        case VXCOL_DOUBLE:
            return 8;
        case VXCOL_STRING:
            return 1;
        default:
            return 4;
    }
}

}  // namespace

CVxSpreadInfo::CVxSpreadInfo() {
    Infos().push_back(this);
}

CVxSpreadInfo::~CVxSpreadInfo() {
    auto& all = Infos();
    // Out of the list before the bindings go, so StillAlive already denies this info while its
    // sources are being released.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Without a window OnSourceDisconnected returns at once, so a source let go below sends no
    // message on behalf of a half-destroyed info.
    m_pWindow = nullptr;
    ReleaseBindings();
}

// This is the live list, not a copy: creating or deleting an info while walking it invalidates the
// iterators. A loop that can cause either should copy it first, as NotifyListChanged does.
const std::vector<CVxSpreadInfo*>& CVxSpreadInfo::AllInfos() {
    return Infos();
}

// The root source decides alone when there is one; the main source is asked only without it. Null
// when neither is set.
CPxtDocument* CVxSpreadInfo::GetDocument() const {
    if (m_pRootSource != nullptr) return m_pRootSource->GetDocument();
    return m_pMainSource != nullptr ? m_pMainSource->GetDocument() : nullptr;
}

// Bindings move from one source to the next, so columns already bound stay bound. Coming from no
// source there is nothing to move, and no column is registered here: set the main source before
// the column destinations that are to be bound to it. Null detaches the info.
void CVxSpreadInfo::SetMainSource(CVxDataSource* source) {
    if (source == m_pMainSource) return;
    if (m_pMainSource != nullptr)
        m_pMainSource->MoveBindings(this, source);
    else if (source != nullptr)
        source->AddSpreadInfo(this);
    m_pMainSource = source;
}

// Takes ownership and destroys the receiver held before. It hears of rows and selections, and of
// cell changes as long as no column is mapped.
void CVxSpreadInfo::SetRowReceiver(std::unique_ptr<CVxDataDestination> receiver) {
    m_pRowReceiver = std::move(receiver);
}

// ---- mapping ----

CVxSpreadInfoColData* CVxSpreadInfo::Column(int spreadColumn) {
    // The map's keys have 16 bits. Without the check the cast would wrap, and column 65536 would
    // find the entry of column 0.
    if (spreadColumn < 0 || spreadColumn > 0xFFFF) return nullptr;
    auto* entry = m_columns.Find(static_cast<std::uint16_t>(spreadColumn));
    return entry != nullptr ? entry->get() : nullptr;
}

const CVxSpreadInfoColData* CVxSpreadInfo::FindColumn(int spreadColumn) const {
    return const_cast<CVxSpreadInfo*>(this)->Column(spreadColumn);
}

// With `otherColumn` below 0 the cell is `mainColumn` of the row's own record. Otherwise
// `mainColumn` is the link to follow and `otherColumn` is read in the record it reaches, or in
// `otherSource` itself when that is a record. Mapping a column again reuses its entry, so an
// installed destination stays.
void CVxSpreadInfo::MapColumn(int spreadColumn, int mainColumn, int otherColumn,
                              CVxDataSource* otherSource) {
    if (spreadColumn < 0 || spreadColumn > 0xFFFF) return;
    CVxSpreadInfoColData* data = Column(spreadColumn);
    if (data == nullptr) {
        m_columns.SetAt(static_cast<std::uint16_t>(spreadColumn),
                        std::make_unique<CVxSpreadInfoColData>());
        data = Column(spreadColumn);
    }
    // Kept aside because the entry is overwritten before the old source is told; told earlier, it
    // would still find this column using it.
    CVxDataSource* left = data->m_pOtherSource;
    data->m_nMainColumn = mainColumn;
    data->m_nOtherColumn = otherColumn;
    data->m_pOtherSource = otherSource;
    // A source a column reads is told of the binding, so that its end reaches it; one that no
    // column reads any more forgets it.
    if (otherSource != nullptr) otherSource->AddSpreadInfo(this);
    if (left != nullptr && left != otherSource) left->ForgetUnusedSpreadInfo(this);
}

// Looks only at the columns' own sources; the main source counts only if a column names it as its
// other source too. Asked with null, it tells whether some column has no source of its own.
bool CVxSpreadInfo::MapsColumnTo(const CVxDataSource* source) const {
    bool maps = false;
    m_columns.ForEach([&](std::uint16_t, const std::unique_ptr<CVxSpreadInfoColData>& d) {
        if (d->m_pOtherSource == source) maps = true;
    });
    return maps;
}

// Binds the columns whose change alters the cell. A mapping with main column 3 and other column 7
// is bound at column 7 of the other source and, unless `once` is set, at link column 3 of a
// different main source. RemoveColumnDestination undoes the same choice, so the two must change
// together.
void CVxSpreadInfo::Register(int spreadColumn, CVxSpreadInfoColData& d, bool once) {
    auto bind = [&](CVxDataSource* source, int column) {
        // A missing source or column is passed over, so an incomplete mapping binds whatever part
        // of it is there.
        if (source == nullptr || column < 0) return;
        if (once)
            source->AddBindingOnce(column, this, spreadColumn);
        else
            source->AddBinding(column, this, spreadColumn);
    };
    if (d.m_nOtherColumn < 0) {
        bind(m_pMainSource, d.m_nMainColumn);
        return;
    }
    if (d.m_pOtherSource == nullptr) return;
    bind(d.m_pOtherSource, d.m_nOtherColumn);
    // Re-pointing the link must reach the column too.
    if (!once && d.m_pOtherSource != m_pMainSource && d.m_nMainColumn >= 0)
        bind(m_pMainSource, d.m_nMainColumn);
}

void CVxSpreadInfo::SetColumnDestination(int spreadColumn,
                                         std::unique_ptr<CVxDataDestination> destination) {
    // For an unmapped column the destination given is destroyed with the parameter and nothing is
    // bound.
    CVxSpreadInfoColData* data = Column(spreadColumn);
    if (data == nullptr) return;
    data->m_pDestination = std::move(destination);
    Register(spreadColumn, *data, false);
}

// Acts only while the destination named is the one installed, so a holder that comes late cannot
// remove its successor's. The pointer is just compared, not used.
void CVxSpreadInfo::RemoveColumnDestination(int spreadColumn, const CVxDataDestination* installed) {
    CVxSpreadInfoColData* d = Column(spreadColumn);
    if (d == nullptr || d->m_pDestination.get() != installed || installed == nullptr) return;
    auto unbind = [&](CVxDataSource* source, int column) {
        if (source != nullptr && column >= 0) source->RemoveBinding(column, this, spreadColumn);
    };
    if (d->m_nOtherColumn < 0) {
        unbind(m_pMainSource, d->m_nMainColumn);
    } else {
        unbind(d->m_pOtherSource, d->m_nOtherColumn);
        // When both sources are the same, Register bound no link column, so there is none to take
        // back.
        if (d->m_pOtherSource != m_pMainSource) unbind(m_pMainSource, d->m_nMainColumn);
    }
    // The destination goes last, when the bindings that lead to it have been taken back.
    d->m_pDestination.reset();
}

// Binds just the cell's own column; the link column that leads to it is left out. Unmapped columns
// are ignored.
void CVxSpreadInfo::RegisterColumnOnce(int spreadColumn) {
    if (CVxSpreadInfoColData* data = Column(spreadColumn)) Register(spreadColumn, *data, true);
}

// Null for a column that names an other column but whose other source is missing or has been
// deleted.
CVxDataSource* CVxSpreadInfo::CellSource(const CVxSpreadInfoColData& d) const {
    return d.m_nOtherColumn >= 0 ? d.m_pOtherSource : m_pMainSource;
}

bool CVxSpreadInfo::UnmapColumn(int spreadColumn) {
    CVxSpreadInfoColData* data = Column(spreadColumn);
    if (data == nullptr) return false;
    // Everything needed later is read now: removing the key destroys the entry, its destination
    // included, and leaves `data` dangling.
    CVxDataSource* source = CellSource(*data);
    CVxDataSource* other = data->m_pOtherSource;
    const int column = GetSourceColumn(spreadColumn);
    // Unmapped first, so that the sources forget the binding when nothing else keeps it.
    m_columns.RemoveKey(static_cast<std::uint16_t>(spreadColumn));
    if (source != nullptr) source->RemoveBinding(column, this);
    // Reached when the column had a source of its own but showed the main source's column, so that
    // the call above went to the main source only.
    if (other != nullptr && other != source) other->ForgetUnusedSpreadInfo(this);
    return true;
}

void CVxSpreadInfo::UnmapAllColumns() {
    for (std::uint16_t column : m_columns.Keys()) UnmapColumn(column);
}

void CVxSpreadInfo::DetachFromMainSource() {
    if (m_pMainSource != nullptr) m_pMainSource->MoveBindings(this, nullptr);
    m_pMainSource = nullptr;
}

// The order matters. The row receiver goes first, so it hears nothing while the sources let go.
// With the main source detached next, unmapping finds no source left for the columns that showed
// it and deals only with the others.
void CVxSpreadInfo::ReleaseBindings() {
    DeleteRowReceiver();
    DetachFromMainSource();
    UnmapAllColumns();
}

// One source can be main, other and root source at once, so each role is checked on its own. The
// mappings stay, with a null source. The hook runs last, when nothing in this info points at the
// source any more.
void CVxSpreadInfo::SourceDeleted(CVxDataSource* source) {
    if (source == m_pMainSource) SetMainSource(nullptr);
    m_columns.ForEach([&](std::uint16_t, const std::unique_ptr<CVxSpreadInfoColData>& d) {
        if (d->m_pOtherSource == source) d->m_pOtherSource = nullptr;
    });
    if (source == m_pRootSource) m_pRootSource = nullptr;
    OnSourceDisconnected(source);
}

// ---- lookups ----

CVxDataSource* CVxSpreadInfo::GetColumnSource(int spreadColumn) const {
    const CVxSpreadInfoColData* d = FindColumn(spreadColumn);
    return d != nullptr ? d->m_pOtherSource : nullptr;
}

// The column number within the record that holds the cell: main 4 and other -1 give 4, main 4 and
// other 9 give 9. An unmapped column gives -1.
int CVxSpreadInfo::GetSourceColumn(int spreadColumn) const {
    const CVxSpreadInfoColData* d = FindColumn(spreadColumn);
    if (d == nullptr) return -1;
    return d->m_nOtherColumn >= 0 ? d->m_nOtherColumn : d->m_nMainColumn;
}

// Such a column shows a link as the target's 1-based place in the other source's list; GetInt and
// SetInt translate it.
bool CVxSpreadInfo::IsListIndexColumn(int spreadColumn) const {
    const CVxSpreadInfoColData* d = FindColumn(spreadColumn);
    return d != nullptr && d->m_nOtherColumn == VX_LIST_INDEX;
}

// Finds the record behind a cell, and in `column` the column to use there. The row's record must
// exist even when the cell lies elsewhere. With main column 4 and other column 9, row 2 is
// answered by following link 4 of its record, and 9 is the column. `column` is left alone when
// there is no mapping or no row record, but is already set when only the linked record is missing.
CVxRecord* CVxSpreadInfo::GetCellRecord(int spreadColumn, int row, int& column) {
    const CVxSpreadInfoColData* d = FindColumn(spreadColumn);
    if (m_pMainSource == nullptr || d == nullptr) return nullptr;
    CVxRecord* main = m_pMainSource->GetAt(row);
    if (main == nullptr) return nullptr;
    column = d->m_nOtherColumn >= 0 ? d->m_nOtherColumn : d->m_nMainColumn;
    if (d->m_nOtherColumn < 0) return main;
    // A record as other source serves whichever row is asked for; the link is not followed.
    if (d->m_pOtherSource != nullptr && d->m_pOtherSource->IsRecord())
        return static_cast<CVxRecord*>(d->m_pOtherSource);
    if (d->m_nMainColumn >= 0) {
        if (CVxRecord* linked = main->GetLink(d->m_nMainColumn)) return linked;
    }
    // An empty link can be filled on demand, so even reading a cell may create a record. The flag
    // remembers that this happened.
    CVxRecord* made = CreateSubRecord(spreadColumn, main);
    if (made != nullptr) m_bSubRecordCreated = true;
    return made;
}

CVxRecord* CVxSpreadInfo::GetRecordAt(int spreadColumn, int row) {
    int column = -1;
    return GetCellRecord(spreadColumn, row, column);
}

// The row's own record, without following the link. Unlike GetCellRecord it cannot create a
// sub-record.
CVxRecord* CVxSpreadInfo::GetMainRecord(int spreadColumn, int row) const {
    const CVxSpreadInfoColData* d = FindColumn(spreadColumn);
    if (m_pMainSource == nullptr || d == nullptr || d->m_nMainColumn < 0) return nullptr;
    return m_pMainSource->GetAt(row);
}

// Row 0 is tried first. Failing that, the owner list of row 0's record is searched for a record
// whose link is set, and `row` is then an index in that list. Null with `row` 0 when none has one.
CVxRecord* CVxSpreadInfo::GetFirstLinkedCell(int spreadColumn, int& row, int& column) {
    row = 0;
    if (CVxRecord* r = GetCellRecord(spreadColumn, 0, column)) return r;
    const CVxSpreadInfoColData* d = FindColumn(spreadColumn);
    if (d == nullptr || d->m_nMainColumn < 0 || m_pMainSource == nullptr) return nullptr;
    CVxRecord* first = m_pMainSource->GetAt(0);
    CVxRecordList* list = first != nullptr ? first->GetOwnerList() : nullptr;
    if (list == nullptr) return nullptr;
    for (int i = 0; i < list->GetCount(); ++i) {
        CVxRecord* r = list->GetAt(i);
        if (r->PeekLink(d->m_nMainColumn) != nullptr || r->GetLink(d->m_nMainColumn) != nullptr) {
            row = i;
            column = GetSourceColumn(spreadColumn);
            return r->GetLink(d->m_nMainColumn);
        }
    }
    return nullptr;
}

// True for a linked cell with neither a link column nor a source, or whose link column is flagged
// as an owned link. Columns of the main source itself and unmapped ones answer false. Asking
// through GetMainRecord avoids creating the linked record.
bool CVxSpreadInfo::IsCellWithoutDestination(int spreadColumn, int row) {
    const CVxSpreadInfoColData* d = FindColumn(spreadColumn);
    if (d == nullptr || d->m_nOtherColumn < 0) return false;
    if (d->m_nMainColumn == -1 && d->m_pOtherSource == nullptr) return true;
    CVxRecord* main = GetMainRecord(spreadColumn, row);
    return main != nullptr && (main->GetColumnFlags(d->m_nMainColumn) & VXF_OWNEDLINK) != 0;
}

std::string CVxSpreadInfo::FormatCell(int spreadColumn, int row, int formatFlags, int idBase) {
    int column = -1;
    CVxRecord* r = GetCellRecord(spreadColumn, row, column);
    return r != nullptr ? r->FormatValue(column, formatFlags, idBase) : std::string();
}

// ---- hooks ----

void CVxSpreadInfo::ReplaceMainSource(CVxRecord* replacing, int) {
    // By default the new record is shown under the same column mapping, although its class differs
    // from the old one's.
    SetMainSource(replacing);
}

void CVxSpreadInfo::OnSourceDisconnected(CVxDataSource* source) {
    if (m_pWindow == nullptr) return;
    // The data lives on the stack for the length of the call, so the window must not keep the
    // pointer.
    CVxDisconnectSourceData data{this, source};
    m_pWindow->OnMessage(WM_VX_DISCONNECTSOURCE, 0, DisconnectSourceArg::Pack(&data));
}

// Given the view column and the row's record; what it returns becomes the cell's record. None is
// made here, so a cell behind an empty link has no record.
CVxRecord* CVxSpreadInfo::CreateSubRecord(int, CVxRecord*) {
    return nullptr;
}
// A record returned here must be new and owned by nobody: ColumnType deletes it once it has read
// the type.
CVxRecord* CVxSpreadInfo::CreateScratchRecord(int) {
    return nullptr;
}

bool CVxSpreadInfo::CanInsertAt(int index) const {
    return m_pMainSource != nullptr && m_pMainSource->CanInsertAt(index);
}

bool CVxSpreadInfo::CanRemoveAt(int index) const {
    return m_pMainSource != nullptr && m_pMainSource->CanRemoveAt(index);
}

int CVxSpreadInfo::GetRowOfRecord(CVxRecord* record, int spreadColumn) {
    if (record == nullptr) return -1;
    // The index is the record's place in its own list, which is a row of this view only if the
    // cell there leads back to the same record. A linked record at index 5 whose row 5 shows
    // another record gives -1.
    const int row = record->GetIndex();
    return GetRecordAt(spreadColumn, row) == record ? row : -1;
}

bool CVxSpreadInfo::InsertRow(int, int row, std::uint32_t flags, CVxDataDestination* sender) {
    if (m_pMainSource == nullptr) return false;
    // With 3 rows, row 1 inserts before the second and row 3 or more appends. The result says only
    // that there was a main source to ask.
    if (row < m_pMainSource->GetCount())
        m_pMainSource->InsertNewAt(row, true, flags, sender);
    else
        m_pMainSource->AddNew(true, flags, sender);
    return true;
}

void CVxSpreadInfo::OnListReordered(CVxRecordList* list) {
    if (m_pRowReceiver) m_pRowReceiver->OnListReordered(list);
}

// ---- cells ----

#define VX_SPREAD_GET(Name, T, Read)                                   \
    bool CVxSpreadInfo::Get##Name(T& out, int spreadColumn, int row) { \
        int column = -1;                                               \
        CVxRecord* r = GetCellRecord(spreadColumn, row, column);       \
        if (r == nullptr) return false;                                \
        out = r->Read(column);                                         \
        return true;                                                   \
    }
// When a cell has no record these answer false and leave `out` untouched. Bool and Long both read
// through the record's GetInt. The Int reader is written out below because list index columns need
// their own treatment.
VX_SPREAD_GET(Byte, std::uint8_t, GetByte)
VX_SPREAD_GET(Bool, std::int32_t, GetInt)
VX_SPREAD_GET(Long, std::int32_t, GetInt)
VX_SPREAD_GET(Float, float, GetFloat)
VX_SPREAD_GET(Double, double, GetDouble)
VX_SPREAD_GET(Text, std::string, GetText)
VX_SPREAD_GET(Time, std::int64_t, GetTime)
VX_SPREAD_GET(Link, CVxRecord*, GetLink)
#undef VX_SPREAD_GET

bool CVxSpreadInfo::IsOverUtilised(bool& out, int spreadColumn, int row) {
    int column = -1;
    CVxRecord* r = GetCellRecord(spreadColumn, row, column);
    if (r == nullptr) return false;
    out = r->IsOverUtilised(column);
    return true;
}

bool CVxSpreadInfo::GetInt(std::int32_t& out, int spreadColumn, int row) {
    int column = -1;
    CVxRecord* r = GetCellRecord(spreadColumn, row, column);
    if (r == nullptr) return false;
    if (IsListIndexColumn(spreadColumn)) {
        auto* list = dynamic_cast<CVxRecordList*>(GetColumnSource(spreadColumn));
        CVxRecord* target = r->GetLink(column);
        // Places count from 1, so the list's third record reads as 3; 0 stands for an empty link
        // or a source that is not a list.
        out = list != nullptr && target != nullptr ? list->IndexOf(target) + 1 : 0;
        return true;
    }
    out = r->GetInt(column);
    return true;
}

// The setters hand flags and sender on to the record's Change methods. False means that the cell
// has no record and nothing was changed.
#define VX_SPREAD_SET(Name, T, Change)                                                  \
    bool CVxSpreadInfo::Set##Name(T v, std::uint32_t flags, CVxDataDestination* sender, \
                                  int spreadColumn, int row) {                          \
        int column = -1;                                                                \
        CVxRecord* r = GetCellRecord(spreadColumn, row, column);                        \
        if (r == nullptr) return false;                                                 \
        r->Change(v, flags, sender, column);                                            \
        return true;                                                                    \
    }
VX_SPREAD_SET(Byte, std::uint8_t, ChangeByte)
VX_SPREAD_SET(Bool, std::int32_t, ChangeInt)
VX_SPREAD_SET(Long, std::int32_t, ChangeLong)
VX_SPREAD_SET(Float, float, ChangeFloat)
VX_SPREAD_SET(Double, double, ChangeDouble)
VX_SPREAD_SET(String, const std::string&, ChangeString)
VX_SPREAD_SET(Time, std::int64_t, ChangeTime)
VX_SPREAD_SET(Link, CVxRecord*, ChangeLink)
#undef VX_SPREAD_SET

bool CVxSpreadInfo::SetInt(std::int32_t v, std::uint32_t flags, CVxDataDestination* sender,
                           int spreadColumn, int row) {
    int column = -1;
    CVxRecord* r = GetCellRecord(spreadColumn, row, column);
    if (r == nullptr) return false;
    if (IsListIndexColumn(spreadColumn)) {
        CVxDataSource* list = GetColumnSource(spreadColumn);
        const int count = list != nullptr ? list->GetCount() : 0;
        // The reverse of GetInt: in a list of 5, the value 5 links to index 4. A value outside 1
        // to 5 clears the link and answers false.
        if (v >= 1 && v <= count) {
            r->ChangeLink(list->GetAt(v - 1), flags, sender, column);
            return true;
        }
        r->ChangeLink(nullptr, flags, sender, column);
        return false;
    }
    r->ChangeInt(v, flags, sender, column);
    return true;
}

// The clipboard code finds its cells through here, with true when copying and false when pasting;
// this implementation treats both alike.
CVxRecord* CVxSpreadInfo::ResolveCell(bool, int spreadColumn, int row, int& column) {
    return GetCellRecord(spreadColumn, row, column);
}

// ---- limits ----

void CVxSpreadInfo::GetLimitsText(int spreadColumn, std::string& low, std::string& high,
                                  int formatFlags, int idBase) {
    // Cleared first, so that a column without rows or without a single cell record leaves two
    // empty texts.
    low.clear();
    high.clear();
    const int rows = m_pMainSource != nullptr ? m_pMainSource->GetCount() : 0;
    int firstRow = -1, column = -1;
    CVxRecord* first = nullptr;
    // The first row that has a cell record settles type, flags and format for the whole column.
    // The later passes start from it, since the rows before it have nothing to show.
    for (int r = 0; r < rows && first == nullptr; ++r) {
        first = GetCellRecord(spreadColumn, r, column);
        firstRow = r;
    }
    if (first == nullptr) return;
    const int type = first->GetColumnType(column);
    const std::uint16_t flags = first->GetColumnFlags(column);
    if (type == VXCOL_BOOL) {
        low = LoadString(27068);
        high = LoadString(27067);
        return;
    }
    // Byte and int values count as text when they stand for string ids. With bit 0x10 the id is
    // the value plus `idBase`, so 3 with base 100 loads string 103; with the column flag alone the
    // value is the id.
    const bool textual =
        type == VXCOL_STRING || ((type == VXCOL_BYTE || type == VXCOL_INT) &&
                                 ((formatFlags & 0x10) != 0 || (flags & VXF_STRINGID) != 0));
    if (textual) {
        const int base = (formatFlags & 0x10) != 0 ? idBase : 0;
        for (int r = firstRow; r < rows; ++r) {
            int c = -1;
            CVxRecord* rec = GetCellRecord(spreadColumn, r, c);
            if (rec == nullptr) continue;
            const std::string text = type == VXCOL_STRING
                                         ? rec->GetText(c)
                                         : LoadString(static_cast<unsigned>(rec->GetInt(c) + base));
            // For text `high` receives the longest one, measured in bytes, and `low` stays empty.
            // Among equally long texts the first is kept.
            if (text.size() > high.size()) high = text;
        }
        return;
    }
    // Numbers, times and links: the extremes over the rows, skipping the no-value markers.
    auto isMarker = [&](CVxRecord* rec, int c) {
        // The markers differ by type: -INT_MAX is a marker in an int column but an ordinary value
        // in a long column. An empty link counts as one too, which is what lets `key` use the
        // target without checking it.
        switch (type) {
            case VXCOL_INT:
                return rec->GetInt(c) == INT_MAX || rec->GetInt(c) == -INT_MAX;
            case VXCOL_LONG:
                return rec->GetInt(c) == INT_MAX;
            case VXCOL_FLOAT:
                return rec->GetFloat(c) >= FLT_MAX || rec->GetFloat(c) <= -FLT_MAX;
            case VXCOL_DOUBLE:
                return rec->GetDouble(c) >= DBL_MAX || rec->GetDouble(c) <= -DBL_MAX;
            case VXCOL_LINK:
                return rec->GetLink(c) == nullptr;
            default:
                return false;
        }
    };
    // Puts the types on one scale for comparing; links are ordered by their target's index. Call
    // it only for cells that isMarker has let through.
    auto key = [&](CVxRecord* rec, int c) -> double {
        switch (type) {
            case VXCOL_FLOAT:
            case VXCOL_DOUBLE:
                return rec->GetDouble(c);
            case VXCOL_TIME:
                return static_cast<double>(rec->GetTime(c));
            case VXCOL_LINK:
                return rec->GetLink(c)->GetIndex();
            default:
                return rec->GetInt(c);
        }
    };
    CVxRecord *lowRec = nullptr, *highRec = nullptr;
    int lowCol = -1, highCol = -1;
    for (int r = firstRow; r < rows; ++r) {
        int c = -1;
        CVxRecord* rec = GetCellRecord(spreadColumn, r, c);
        if (rec == nullptr || isMarker(rec, c)) continue;
        // Record and column are kept, not the number, because the result is formatted by the
        // record itself. Int rows 5, INT_MAX and 2 end with 2 as low and 5 as high. On a tie the
        // earlier row stays.
        if (lowRec == nullptr || key(rec, c) < key(lowRec, lowCol)) lowRec = rec, lowCol = c;
        if (highRec == nullptr || key(rec, c) > key(highRec, highCol)) highRec = rec, highCol = c;
    }
    if (lowRec == nullptr) {
        // Every row holds the no-value marker: both ends show a formatted 0.
        const std::string zero =
            type == VXCOL_FLOAT || type == VXCOL_DOUBLE
                ? CountrySettings().FormatDouble(
                      0.0,
                      first->GetFormat(column).empty() ? nullptr : first->GetFormat(column).c_str(),
                      false, 2)
                : CountrySettings().FormatInt(0, nullptr, false, 0);
        low = high = zero;
        return;
    }
    // Values that get here are shown as values, so the string id bit is taken off before
    // formatting.
    low = lowRec->FormatValue(lowCol, formatFlags & ~0x10, idBase);
    high = highRec->FormatValue(highCol, formatFlags & ~0x10, idBase);
}

// ---- notices ----

void CVxSpreadInfo::NotifyColumn(int spreadColumn, CVxDataCell& cell, CVxDataDestination* sender) {
    if (m_pMainSource != nullptr && m_pMainSource->IsRecord()) {
        // A binding shared with other records brings their changes too: only the shown record's,
        // and the shown record's link that leads to the cell, concern this one.
        int column = -1;
        CVxRecord* shown = GetCellRecord(spreadColumn, 0, column);
        const bool mainRecord = cell.GetRecord() == m_pMainSource;
        // The filter applies only when a single record is shown; with a list the change always
        // goes on. It also goes on when the cell has no record at present.
        if (shown != nullptr && shown != cell.GetRecord() && !mainRecord) return;
    }
    NotifyCellChanged(spreadColumn, cell, sender);
}

void CVxSpreadInfo::NotifyCellChanged(int spreadColumn, CVxDataCell& cell,
                                      CVxDataDestination* sender) {
    CVxDataDestination* destination = nullptr;
    // Once a column is mapped, changes go to column destinations only, and a column without one
    // drops the notice. The row receiver steps in for an info with no columns at all.
    if (!m_columns.IsEmpty()) {
        const CVxSpreadInfoColData* d = FindColumn(spreadColumn);
        destination = d != nullptr ? d->m_pDestination.get() : nullptr;
    } else {
        destination = m_pRowReceiver.get();
    }
    if (destination == nullptr) return;
    // A sender with the same target made the change itself and already shows it; telling it again
    // would echo its own edit.
    if (sender != nullptr && sender->GetTarget() == destination->GetTarget()) return;
    destination->OnCellChanged(cell);
}

void CVxSpreadInfo::NotifyRowsInserted(const CVxRecordRow& row) {
    if (m_pRowReceiver) m_pRowReceiver->OnRowInserted(row);
}

void CVxSpreadInfo::NotifyRowsRemoved(const CVxRecordRange& range) {
    if (m_pRowReceiver) m_pRowReceiver->OnRowsRemoved(range);
}

void CVxSpreadInfo::NotifyRangeSelected(const CVxSelectRange& range) {
    if (m_pRowReceiver) m_pRowReceiver->OnRangeSelected(range);
}

// Passes itself along as the sender, so that the selection can be told apart from one made in
// another view.
void CVxSpreadInfo::SelectRows(int first, int count, std::uint16_t flags) {
    if (m_pMainSource != nullptr) m_pMainSource->NotifySelection(first, count, flags, this);
}

// ---- over all infos ----

void CVxSpreadInfo::ReplaceMainRecordInAllInfos(CPxtDocument* document, CVxRecord* old,
                                                CVxRecord* replacing, int newType) {
    // Walks a copy, because a window's answer may create or delete infos and so change the shared
    // list. Infos made meanwhile are not visited.
    const std::vector<CVxSpreadInfo*> infos = Infos();
    for (CVxSpreadInfo* info : infos) {
        // StillAlive has to come first: an earlier turn of the loop may have deleted this info,
        // and the other tests read its members.
        if (!StillAlive(info) || info->m_pMainSource != old || info->m_columns.IsEmpty() ||
            info->GetDocument() != document)
            continue;
        // Records of one class have the same columns, so the mapping still fits and the window
        // need not be asked.
        if (old->GetRuntimeClass() == replacing->GetRuntimeClass()) {
            info->SetMainSource(replacing);
            continue;
        }
        LRESULT handled = 0;
        if (info->m_pWindow != nullptr) {
            CVxReplaceMainSourceData data{info, replacing, newType};
            handled =
                info->m_pWindow->OnMessage(WM_VX_REPLACESOURCE, 0, ReplaceSourceArg::Pack(&data));
        }
        // A nonzero answer means the window took care of the change. The info is checked again
        // since handling the message may have deleted it.
        if (handled == 0 && StillAlive(info)) info->ReplaceMainSource(replacing, newType);
    }
}

void CVxSpreadInfo::NotifyListChanged(CPxtDocument* document, CVxRecordList* list, bool inserted) {
    const std::vector<CVxSpreadInfo*> infos = Infos();
    for (CVxSpreadInfo* info : infos) {
        if (!StillAlive(info) || info->m_pMainSource == nullptr || info->m_columns.IsEmpty() ||
            info->GetDocument() != document)
            continue;
        // Infos that show some other source of the document are told as well; it is for the hook
        // to decide whether the list concerns it.
        info->OnListChanged(list, inserted);
    }
}

// ---- clipboard rows ----

// A value of a pasted row, by column type (links as the index they name).
struct CVxSpreadInfo::PastedRows {
    // `type` tells which member holds the value: `single` for floats, `real` for doubles, `text`
    // for strings, `integer` for the rest. The unused numbers stay 0, which the finite check in
    // ReadRows relies on.
    struct Value {
        int type = VXCOL_INT;
        std::int64_t integer = 0;
        double real = 0;
        float single = 0;
        std::string text;
    };
    // `columns` and `types` run in parallel, and a row holds one value for each of them in the
    // same order.
    std::vector<std::uint16_t> columns;
    std::vector<int> types;
    std::vector<std::vector<Value>> rows;
};

int CVxSpreadInfo::ColumnType(int spreadColumn) {
    // Copying and pasting both take the type from here, as the clipboard data does not carry it.
    // The two sides must arrive at the same answer for a column, or the values after it are read
    // at the wrong place.
    const int rows = m_pMainSource != nullptr ? m_pMainSource->GetCount() : 0;
    int column = -1;
    for (int r = 0; r < rows; ++r)
        if (CVxRecord* rec = GetCellRecord(spreadColumn, r, column))
            return rec->GetColumnType(column);
    // No row shows the column: ask a record of the kind that would.
    column = GetSourceColumn(spreadColumn);
    // Deletes the record after asking, so it is only for records made for this question. One that
    // belongs to a list or is itself the source must be asked directly, as below.
    auto typeOf = [&](CVxRecord* probe) {
        const int type = probe->GetColumnType(column);
        CVxRecord::Delete(probe);
        return type;
    };
    if (CVxRecord* scratch = CreateScratchRecord(spreadColumn)) return typeOf(scratch);
    const CVxSpreadInfoColData* d = FindColumn(spreadColumn);
    CVxDataSource* holder =
        d != nullptr && d->m_nOtherColumn >= 0 ? d->m_pOtherSource : m_pMainSource;
    if (auto* list = dynamic_cast<CVxRecordList*>(holder)) {
        if (CVxRecord* any = list->GetAt(0)) return any->GetColumnType(column);
        // CreateRecord makes the record without inserting it, so no list owns it and it has to be
        // deleted here.
        if (CVxRecord* probe = list->CreateRecord(-1, -1)) return typeOf(probe);
    }
    if (holder != nullptr && holder->IsRecord())
        return static_cast<CVxRecord*>(holder)->GetColumnType(column);
    return VXCOL_INT;
}

void CVxSpreadInfo::CopyRows(CArchive& ar) {
    // Writes a 32-bit row count, then the values row by row in column order. Neither column
    // numbers nor types are written, so the data can be read back only through a matching set of
    // columns.
    const int rows = m_pMainSource != nullptr ? m_pMainSource->GetCount() : 0;
    ar.WriteInt32(rows);
    const std::vector<std::uint16_t> order = GetColumnOrder();
    std::vector<int> types;
    for (std::uint16_t sc : order) types.push_back(ColumnType(sc));
    for (int row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            int column = -1;
            CVxRecord* rec = ResolveCell(true, order[i], row, column);
            // A cell without record writes the empty value of the column's type, so the row keeps
            // its layout.
            switch (types[i]) {
                case VXCOL_BYTE:
                    ar.WriteByte(rec != nullptr ? rec->GetByte(column) : 0);
                    break;
                case VXCOL_FLOAT:
                    ar.WriteFloat(rec != nullptr ? rec->GetFloat(column) : 0.0f);
                    break;
                case VXCOL_DOUBLE:
                    ar.WriteDouble(rec != nullptr ? rec->GetDouble(column) : 0.0);
                    break;
                case VXCOL_STRING:
                    ar.WriteString(rec != nullptr ? rec->GetText(column) : std::string());
                    break;
                case VXCOL_TIME:
                    ar.WriteTime(rec != nullptr ? rec->GetTime(column) : 0);
                    break;
                case VXCOL_LINK: {
                    CVxRecord* target = rec != nullptr ? rec->GetLink(column) : nullptr;
                    int index = -1;
                    if (target != nullptr) {
                        auto* list = dynamic_cast<CVxRecordList*>(GetColumnSource(order[i]));
                        // A link travels as an index: the place in the column's list, or in the
                        // target's own list when the column has none. -1 stands for an empty link.
                        index = list != nullptr ? list->IndexOf(target) : target->GetIndex();
                    }
                    ar.WriteInt32(index);
                    break;
                }
                default:
                    ar.WriteInt32(rec != nullptr ? rec->GetInt(column) : 0);
                    break;
            }
        }
    }
}

CVxSpreadInfo::PastedRows CVxSpreadInfo::ReadRows(CArchive& ar, int rowsAllowed) {
    PastedRows pasted;
    const std::int32_t count = ar.ReadInt32();
    // Refused before any record is touched; the caller works out how many rows there is room for.
    if (count < 0 || count > rowsAllowed)
        throw CArchiveException(CArchiveException::badIndex, ar.FileName());
    pasted.columns = GetColumnOrder();
    std::uint64_t rowBytes = 0;
    for (std::uint16_t sc : pasted.columns) {
        pasted.types.push_back(ColumnType(sc));
        rowBytes += MinimumWidth(pasted.types.back());
    }
    // The count comes from the data, so it is checked against the bytes left before memory is
    // reserved: 10 rows of at least 13 bytes need 130. At most 65536 columns of 8 bytes times a
    // 31-bit count stays far below the 64-bit limit.
    ar.CheckAvailable(rowBytes * static_cast<std::uint64_t>(count));
    pasted.rows.resize(static_cast<std::size_t>(count));
    for (auto& row : pasted.rows) {
        for (int type : pasted.types) {
            PastedRows::Value v;
            v.type = type;
            switch (type) {
                case VXCOL_BYTE:
                    v.integer = ar.ReadByte();
                    break;
                case VXCOL_FLOAT:
                    v.single = ar.ReadFloat();
                    break;
                case VXCOL_DOUBLE:
                    v.real = ar.ReadDouble();
                    break;
                case VXCOL_STRING:
                    v.text = ar.ReadString();
                    break;
                case VXCOL_TIME:
                    v.integer = ar.ReadTime();
                    break;
                default:
                    v.integer = ar.ReadInt32();
                    break;
            }
            // No program copies NaN or an infinity: such rows are not pasted at all.
            if (!std::isfinite(v.single) || !std::isfinite(v.real)) {
                // Thrown while still reading, so the records are as they were when the user sees
                // the message.
                VxMessageBoxId(27465, MB_OK | MB_ICONSTOP);
                throw CUserException();
            }
            row.push_back(std::move(v));
        }
    }
    return pasted;
}

// Writes the rows: mode 0 replaces the main list's records, 1 overwrites from the first row (the
// surplus is dropped), 2 appends.
void CVxSpreadInfo::ApplyRows(const PastedRows& pasted, int mode) {
    CPxtDocument* doc = GetDocument();
    CVxUndoList* undo = doc != nullptr ? &doc->GetUndoList() : nullptr;
    // The whole paste becomes one undo step. When an action is already open the paste joins it,
    // and ending or cancelling is left to whoever opened it.
    const bool began = undo != nullptr && !undo->HasOpenAction() && undo->BeginAction(27455);
    try {
        // Counted before anything is removed; overwriting uses it as the row at which to stop.
        const int existing = m_pMainSource->GetCount();
        if (mode == 0 && m_pMainSource->IsList() && existing > 0)
            m_pMainSource->RemoveRange(0, existing, 0, nullptr);
        // Appending to 4 records puts the first pasted row at row 4; the other modes begin at row
        // 0.
        const int start = mode == 2 ? m_pMainSource->GetCount() : 0;
        for (std::size_t r = 0; r < pasted.rows.size(); ++r) {
            const int row = start + static_cast<int>(r);
            // Replacing and appending make a new record for each pasted row. Overwriting adds
            // none: with 3 records and 5 pasted rows, rows 0 to 2 are written and the last two are
            // dropped.
            if (mode != 1 && m_pMainSource->IsList())
                m_pMainSource->AddNew(true, 0, nullptr);
            else if (mode == 1 && row >= existing)
                break;
            const auto& values = pasted.rows[r];
            for (std::size_t i = 0; i < pasted.columns.size(); ++i) {
                // The cell is found afresh for every column: a pasted record type may have put
                // another record in the row's place.
                int column = -1;
                CVxRecord* rec = ResolveCell(false, pasted.columns[i], row, column);
                if (rec == nullptr) continue;
                // The value was read by the type the column had before. If another record now
                // stands there with a different type, the value no longer fits and is left out.
                if (rec->GetColumnType(column) != values[i].type) continue;
                // The two flag words differ only in bit 0x400000, set for all columns of a row
                // except the last; in a row of three the first two have it.
                const std::uint32_t flags = i + 1 < pasted.columns.size() ? 0x8401800u : 0x8001800u;
                const auto& v = values[i];
                switch (v.type) {
                    case VXCOL_BYTE:
                        rec->ChangeByte(static_cast<std::uint8_t>(v.integer), flags, nullptr,
                                        column);
                        break;
                    case VXCOL_BOOL:
                    case VXCOL_INT:
                        rec->ChangeInt(static_cast<std::int32_t>(v.integer), flags, nullptr,
                                       column);
                        break;
                    case VXCOL_LONG:
                        rec->ChangeLong(static_cast<std::int32_t>(v.integer), flags, nullptr,
                                        column);
                        break;
                    case VXCOL_FLOAT:
                        rec->ChangeFloat(v.single, flags, nullptr, column);
                        break;
                    case VXCOL_DOUBLE:
                        rec->ChangeDouble(v.real, flags, nullptr, column);
                        break;
                    case VXCOL_STRING:
                        rec->ChangeString(v.text, flags, nullptr, column);
                        break;
                    case VXCOL_TIME:
                        rec->ChangeTime(v.integer, flags, nullptr, column);
                        break;
                    case VXCOL_LINK: {
                        const int index = static_cast<int>(v.integer);
                        CVxDataSource* list = GetColumnSource(pasted.columns[i]);
                        CVxRecord* target = nullptr;
                        // The index written by CopyRows is looked up in this view's own source, so
                        // the link lands on the record at that place here. Without a list the
                        // record resolves it itself, and a negative index clears the link.
                        if (list != nullptr && list->IsList())
                            target = list->GetAt(index);
                        else if (index >= 0)
                            target = rec->ResolveLink(column, index);
                        rec->ChangeLink(target, flags, nullptr, column);
                        break;
                    }
                }
            }
        }
    } catch (...) {
        // Takes back the rows written so far, but only as part of an action begun here. The
        // exception goes on to the caller either way.
        if (began) undo->CancelAction();
        throw;
    }
    if (began) undo->EndAction();
}

void CVxSpreadInfo::PasteRowsFrom(CArchive& ar, int mode, bool wholeData) {
    // Without a main source there is nowhere to write, and a single record cannot take appended
    // rows.
    if (m_pMainSource == nullptr || (mode == 2 && !m_pMainSource->IsList()))
        throw CArchiveException(CArchiveException::generic, ar.FileName());
    if (mode == 0 && !m_pMainSource->IsList()) mode = 1;  // a record shows one row: overwrite it
    // Replacing may fill the list to its maximum because the old records go first; appending gets
    // only what is left, 3 rows for a maximum of 10 with 7 present. Overwriting needs no limit, as
    // it drops the surplus.
    int allowed = INT_MAX;
    if (mode == 0) allowed = m_pMainSource->GetMaxCount();
    if (mode == 2) allowed = std::max(0, m_pMainSource->GetMaxCount() - m_pMainSource->GetCount());
    const PastedRows rows = ReadRows(ar, allowed);
    // Bytes left over show that the rows were laid out for other columns. This is checked before
    // ApplyRows, so a mismatch changes nothing.
    if (wholeData && ar.BytesLeft() != 0)
        throw CArchiveException(CArchiveException::badIndex, ar.FileName());
    ApplyRows(rows, mode);
}

void CVxSpreadInfo::PasteRows(CArchive& ar) {
    // Whatever follows the rows in the archive is left unread for the caller; the same holds for
    // the two methods below.
    PasteRowsFrom(ar, 0, false);
}
void CVxSpreadInfo::PasteRowsOver(CArchive& ar) {
    PasteRowsFrom(ar, 1, false);
}
void CVxSpreadInfo::AppendRows(CArchive& ar) {
    PasteRowsFrom(ar, 2, false);
}
