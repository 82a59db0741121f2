/*
 * Holds records in order for an owner record and carries out inserting, removing, replacing,
 * searching, sorting and reading or writing them. The public insert and remove calls end in Insert
 * and RemoveOne, which change the linked list first, then bring the cached position and the
 * position table in step, and then deal with undo, notices and validation of owners. Lookups by
 * index or record share that cache, so even const calls move it. Code that changes the linked list
 * directly has to keep both aids right or drop them. The list owns its records until an undo item
 * or a replacement takes them out.
 */
#include "framework/data/VxRecordList.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxFileLinks.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordWriteFilter.h"
#include "framework/data/VxUndoItems.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/messagebox.h"
#include "platform/prefetch.h"

VX_IMPLEMENT_SERIAL(CVxRecordList, CVxDataSource, 510 | VERSIONABLE_SCHEMA)

namespace {
// The records a list being deleted prefetches before it deletes the first: a section point's
// lists hold some tens.
constexpr int kDeletionPrefetch = 64;
}  // namespace

CVxRecordList::~CVxRecordList() {
    // The undo history hears of the end while the list is still whole. With stateNoUndo set next,
    // IsRecordingUndo answers false, so the removals below delete their records instead of storing
    // undo items that would point at a list about to vanish.
    if (m_pDocument != nullptr) m_pDocument->GetUndoList().OnSourceDestroyed(this);
    SetState(stateNoUndo);
    // A closing document's list goes unannounced where nothing shows it: the removals' notices
    // (the document modified, its status, the owners validated) would be about records that
    // all go with it.
    if (CurrentOperationCode != VXOP_CLOSING || !GetSpreadInfos().empty()) RemoveAll(0, nullptr);
    // Records that refused to go are deleted all the same: the list owns them (all of them when
    // a document closes). The first ones' first two cache lines are prefetched before the first
    // goes, as deleting a record reads it before anything else: a list of a long beam's results
    // lies far from the last one deleted, and its records would each be waited for. Closing a
    // 1000-span beam takes about a fifth longer without it (beam_statics_bench 1000).
    POSITION ahead = m_records.GetHeadPosition();
    for (int i = 0; i < kDeletionPrefetch && ahead != nullptr; ++i) {
        const auto* record = reinterpret_cast<const char*>(m_records.GetNext(ahead));
        PrefetchForRead(record);
        PrefetchForRead(record + 64);
    }
    // Each record leaves the list, and the cache and table are cleared, before the record is
    // disconnected and deleted, so a lookup made during its release cannot reach a position that
    // is gone. CanRemove is not asked here.
    while (!m_records.IsEmpty()) {
        CVxRecord* record = m_records.RemoveHead();
        DropIndex();
        SetCache(nullptr, 0);
        record->Disconnect();
        record->SetOwnerList(nullptr);
        CVxRecord::Delete(record);
    }
    UnbindSpreadInfos();
    DeleteColumnBindings();
    m_pOwner = nullptr;
}

// Three things must hold: a document, an undo history that takes changes, and no stateNoUndo on
// this list. Insert, RemoveOne and ReplaceRecord ask this before building an undo item; AddItem
// may still decline the item, so they look at its result too.
bool CVxRecordList::IsRecordingUndo() const {
    return m_pDocument != nullptr && m_pDocument->GetUndoList().TakesChanges() &&
           !HasState(stateNoUndo);
}

// ---- data-source answers ----

CVxRecord* CVxRecordList::GetAt(int index) const {
    POSITION pos = FindIndex(index);
    return pos != nullptr ? m_records.GetAt(pos) : nullptr;
}

// The index plays no part, only the count does. Insert does not test m_maxCount itself, so a
// caller that must respect the limit asks here first.
bool CVxRecordList::CanInsertAt(int) const {
    return GetCount() < m_maxCount && GetCount() < INT_MAX;
}
bool CVxRecordList::CanRemoveAt(int) const {
    return !m_records.IsEmpty();
}
bool CVxRecordList::CanRemoveRecord(CVxRecord*) const {
    return !m_records.IsEmpty();
}
// An index outside the list gives a null record and so the answer false. This asks about the list
// only; the record's own CanRemove is asked later, in RemoveOne, and can still refuse.
bool CVxRecordList::CanRemoveRecordAt(int index) const {
    CVxRecord* record = GetAt(index);
    return record != nullptr && CanRemoveAt(index) && CanRemoveRecord(record);
}

// Returns the record at pos and moves pos on to the next one, which is null after the last. A null
// pos gives null, so a loop may simply run until the result is null.
CVxRecord* CVxRecordList::GetNextAt(POSITION& pos) const {
    return pos != nullptr ? m_records.GetNext(pos) : nullptr;
}

// Passing a null record makes Insert create one through the owner. If the owner supplies none, no
// position comes back and the result is null, with the list unchanged.
CVxRecord* CVxRecordList::InsertNewAt(int index, bool before, std::uint32_t flags,
                                      CVxDataDestination* sender) {
    POSITION pos = before ? InsertAt(index, nullptr, flags, sender)
                          : InsertAfterAt(index, nullptr, flags, sender);
    return pos != nullptr ? m_records.GetAt(pos) : nullptr;
}

CVxRecord* CVxRecordList::AddNew(bool atTail, std::uint32_t flags, CVxDataDestination* sender) {
    POSITION pos = atTail ? AddTail(nullptr, flags, sender) : AddHead(nullptr, flags, sender);
    return pos != nullptr ? m_records.GetAt(pos) : nullptr;
}

// The index versions bracket the work with begin and end messages to the views, while RemoveAt
// with a POSITION sends none. The pair is sent even if the index is out of range or the record
// refuses, so begin and end stay balanced.
void CVxRecordList::RemoveAt(int index, std::uint32_t flags, CVxDataDestination* sender) {
    if (m_pDocument != nullptr) m_pDocument->SendToViews(WM_VX_BEGINUPDATE, 1, VX_UPDATE_DATA);
    RemoveAtIndex(index, flags, sender);
    if (m_pDocument != nullptr) m_pDocument->SendToViews(WM_VX_ENDUPDATE, 1, VX_UPDATE_DATA);
}

void CVxRecordList::RemoveRange(int index, int count, std::uint32_t flags,
                                CVxDataDestination* sender) {
    if (m_pDocument != nullptr) m_pDocument->SendToViews(WM_VX_BEGINUPDATE, 1, VX_UPDATE_DATA);
    RemoveRangeAtIndex(index, count, flags, sender);
    if (m_pDocument != nullptr) m_pDocument->SendToViews(WM_VX_ENDUPDATE, 1, VX_UPDATE_DATA);
}

void CVxRecordList::NotifySelection(int first, int count, std::uint16_t flags,
                                    CVxSpreadInfo* sender) {
    if (GetSpreadInfos().empty()) return;
    CVxSelectRange range;
    range.list = this;
    range.first = first;
    range.count = count;
    range.flags = flags;
    // The loop runs over a copy, as a notified info may bind or unbind and so change the list's
    // own set. The same is done for the other notices in this file.
    const std::vector<CVxSpreadInfo*> infos = GetSpreadInfos();
    for (CVxSpreadInfo* info : infos)
        if (info != sender) info->NotifyRangeSelected(range);
}

void CVxRecordList::DisconnectChildren() {
    for (CVxRecord* record : m_records) record->Disconnect();
}

void CVxRecordList::RemoveChild(CVxDataSource* child) {
    for (POSITION pos = m_records.GetHeadPosition(); pos != nullptr; m_records.GetNext(pos)) {
        if (static_cast<CVxDataSource*>(m_records.GetAt(pos)) == child) {
            // Removing frees the position the loop stands on, so the search has to stop here. A
            // child that is not in the list is passed over silently.
            RemoveAt(pos, 0, nullptr);
            return;
        }
    }
}

CVxDataSource* CVxRecordList::GetOwner() const {
    return m_pOwner;
}

// The owner decides which class of record the list gets; without an owner there is nothing to ask
// and the answer is null. Insert and AppendQuietly both treat null as nothing to insert.
CVxRecord* CVxRecordList::CreateRecord(int typeValue, int column) {
    return m_pOwner != nullptr ? m_pOwner->CreateListRecord(this, typeValue, column) : nullptr;
}

void CVxRecordList::GetRecordClasses(CVxRecordClasses& classes) const {
    if (m_pOwner != nullptr) m_pOwner->GetListRecordClasses(this, classes);
}

// The document always comes from the owner, so a null owner also clears the document, and with it
// undo recording and the notices to views. Both members are set before OnOwnerSet, which may rely
// on them.
void CVxRecordList::AttachToOwner(CVxRecord* owner) {
    m_pOwner = owner;
    m_pDocument = owner != nullptr ? owner->GetDocument() : nullptr;
    OnOwnerSet(CurrentOperationCode == VXOP_OPENING);
}

void CVxRecordList::AttachTree() {
    OnAttached(CurrentOperationCode == VXOP_OPENING);
    for (CVxRecord* record : m_records) record->AttachTree();
}

// ---- notices ----

void CVxRecordList::BroadcastValidity() {
    if (m_pDocument != nullptr) m_pDocument->SendToViews(WM_VX_VALIDITYCHANGED, 1, 0);
}

// Marks the document changed and masks its status flags by what the record keeps. Records with no
// unmasked column, or flagged VXR_KEEP_STATUS, leave the status alone. RemoveOne calls this while
// the record is still in the list, but for an insert it runs from OnInserted, when the record is
// already in.
void CVxRecordList::OnBeforeChange(CVxRecord* record, bool, std::uint32_t, CVxDataDestination*) {
    if (!NotificationsEnabled || m_pDocument == nullptr) return;
    m_pDocument->OnDataChanged();
    if (record->GetUnmaskedColumnCount() > 0 && (record->GetRecordFlags() & VXR_KEEP_STATUS) == 0)
        m_pDocument->MaskStatusFlags(record->GetKeptStatus(-1));
}

void CVxRecordList::OnInserted(CVxRecord* record, POSITION pos, int kind, std::uint32_t flags,
                               CVxDataDestination* sender) {
    OnBeforeChange(record, true, flags, sender);
    if (NotificationsEnabled) {
        if (!GetSpreadInfos().empty()) {
            // The row index is worked out only if some info is bound, since finding it may mean a
            // walk through the list. Caching the pair makes lookups of this row by the notified
            // infos immediate.
            const int index = IndexOfPosition(pos);
            SetCache(pos, index);
            const CVxRecordRow row{this, pos, index, kind};
            const std::vector<CVxSpreadInfo*> infos = GetSpreadInfos();
            for (CVxSpreadInfo* info : infos) info->NotifyRowsInserted(row);
        }
        if (m_pDocument != nullptr) CVxSpreadInfo::NotifyListChanged(m_pDocument, this, true);
        BroadcastValidity();
    }
    // This stands outside the NotificationsEnabled test: owners are validated for records that ask
    // for it even while notices are switched off.
    if ((record->GetRecordFlags() & VXR_VALIDATE_OWNERS) != 0)
        CVxRecord::ValidateThroughOwners(m_pOwner, nullptr, flags | VXC_SUBLIST_INSERT, sender, -1);
}

// The rows are already gone when this runs, and first is the index the block had before it went.
// The record itself may be deleted by now, so only numbers are passed on.
void CVxRecordList::OnRemoved(int first, int count) {
    if (!NotificationsEnabled) return;
    const CVxRecordRange range{this, first, count};
    const std::vector<CVxSpreadInfo*> infos = GetSpreadInfos();
    for (CVxSpreadInfo* info : infos) info->NotifyRowsRemoved(range);
    if (m_pDocument != nullptr) CVxSpreadInfo::NotifyListChanged(m_pDocument, this, false);
    BroadcastValidity();
}

void CVxRecordList::OnRemovedRange(int first, int count, std::uint32_t, CVxDataDestination*) {
    OnRemoved(first, count);
}

// A replaced record can differ from the old one in any column, so the change is announced column
// by column, with the row the record stands in.
void CVxRecordList::OnRecordReplaced(CVxRecord* record, POSITION pos, std::uint32_t flags,
                                     CVxDataDestination* sender) {
    const int row = IndexOfPosition(pos);
    // Every declared column, whatever its id.
    const std::vector<std::uint16_t> columns = record->GetRecordInfo()->GetDeclarationOrder();
    for (std::uint16_t id : columns) record->ColumnChanged(record, flags, sender, id, row, false);
}

// ---- inserting ----

POSITION CVxRecordList::Insert(POSITION at, int kind, CVxRecord* record, std::uint32_t flags,
                               CVxDataDestination* sender, int hint) {
    if (record == nullptr) record = CreateRecord(-1, -1);
    if (record == nullptr) return nullptr;
    POSITION pos;
    switch (kind) {
        case CVxRecordRow::atHead:
            pos = m_records.AddHead(record);
            SetCache(pos, 0);
            break;
        case CVxRecordRow::atTail:
            pos = m_records.AddTail(record);
            SetCache(pos, GetCount() - 1);
            break;
        case CVxRecordRow::before:
            pos = m_records.InsertBefore(at, record);
            // Without a hint the new index is unknown, and the old cached index may be one too low
            // if the insert fell in front of it. The head with index 0 is a pair that is certainly
            // right, so the cache restarts there.
            if (hint >= 0)
                SetCache(pos, hint);
            else
                SetCache(m_records.GetHeadPosition(), 0);
            break;
        default:
            pos = m_records.InsertAfter(at, record);
            if (hint >= 0)
                SetCache(pos, hint + 1);
            else
                SetCache(m_records.GetHeadPosition(), 0);
            break;
    }
    // The position table is brought in step before IndexOfPosition or any notice below can ask for
    // an index. An unknown index is passed as -1, which makes IndexInserted drop the table.
    switch (kind) {
        case CVxRecordRow::atHead:
            IndexInserted(pos, 0);
            break;
        case CVxRecordRow::atTail:
            IndexInserted(pos, GetCount() - 1);
            break;
        case CVxRecordRow::before:
            IndexInserted(pos, hint);
            break;
        default:
            IndexInserted(pos, hint >= 0 ? hint + 1 : -1);
            break;
    }
    bool kept = false;
    // The insert is recorded before AttachToList, so anything attaching records comes after it in
    // the history. Undo items name the row by index, not by position.
    if (IsRecordingUndo())
        kept = m_pDocument->GetUndoList().AddItem(
            std::make_unique<CVxUndoInsertRecord>(this, IndexOfPosition(pos)));
    // Reached both if undo was not recording and if the history declined the item. Either way the
    // history has to be told, as what it holds about this list no longer matches the rows.
    if (!kept && m_pDocument != nullptr) m_pDocument->GetUndoList().OnUnrecordedChange(this);
    record->AttachToList(this);
    OnInserted(record, pos, kind, flags, sender);
    return pos;
}

// Tells whether AppendQuietly may stand in for AddTail. The class must be exactly this one, since
// a derived list may override notices the quiet path skips; there must be no undo item to keep,
// and no bound info that would need to hear of each row.
bool CVxRecordList::AppendsQuietly() const {
    // Undo keeps an item of an insert only inside an open action.
    const bool keepsUndo = IsRecordingUndo() && m_pDocument->GetUndoList().KeepsChanges();
    return IsExactly(RUNTIME_CLASS(CVxRecordList)) && !keepsUndo && GetSpreadInfos().empty();
}

// Appends one new record of a run without row notices. The caller passes first as true for the
// first record only, starts told at null, and ends the run with EndQuietAppends. OnBeforeChange
// runs only when the class differs from the one before: classes A, A, B give two calls, and A, B,
// A give three.
CVxRecord* CVxRecordList::AppendQuietly(bool first, const CRuntimeClass*& told) {
    CVxRecord* record = CreateRecord(-1, -1);
    if (record == nullptr) return nullptr;
    const POSITION pos = m_records.AddTail(record);
    SetCache(pos, GetCount() - 1);
    IndexInserted(pos, GetCount() - 1);
    // The undo history forgets what it held of the list at the first change, as at each.
    if (first && m_pDocument != nullptr) m_pDocument->GetUndoList().OnUnrecordedChange(this);
    record->AttachToList(this);
    const CRuntimeClass* made = record->GetExactRuntimeClass();
    if (told == nullptr || made != told) {
        OnBeforeChange(record, true, 0, nullptr);
        told = made;
    }
    if ((record->GetRecordFlags() & VXR_VALIDATE_OWNERS) != 0)
        CVxRecord::ValidateThroughOwners(m_pOwner, nullptr, VXC_SUBLIST_INSERT, nullptr, -1);
    return record;
}

// Sends once, for the whole run of quiet appends, the list and validity notices that OnInserted
// would send for each record.
void CVxRecordList::EndQuietAppends() {
    if (!NotificationsEnabled) return;
    if (m_pDocument != nullptr) CVxSpreadInfo::NotifyListChanged(m_pDocument, this, true);
    BroadcastValidity();
}

POSITION CVxRecordList::AddHead(CVxRecord* record, std::uint32_t flags,
                                CVxDataDestination* sender) {
    return Insert(nullptr, CVxRecordRow::atHead, record, flags, sender, -1);
}

POSITION CVxRecordList::AddTail(CVxRecord* record, std::uint32_t flags,
                                CVxDataDestination* sender) {
    return Insert(nullptr, CVxRecordRow::atTail, record, flags, sender, -1);
}

POSITION CVxRecordList::InsertBefore(POSITION pos, CVxRecord* record, std::uint32_t flags,
                                     CVxDataDestination* sender) {
    return Insert(pos, CVxRecordRow::before, record, flags, sender, -1);
}

POSITION CVxRecordList::InsertAfter(POSITION pos, CVxRecord* record, std::uint32_t flags,
                                    CVxDataDestination* sender) {
    return Insert(pos, CVxRecordRow::after, record, flags, sender, -1);
}

// The index goes along as the hint, so the cache and table stay exact. In a list of three, index 1
// inserts before the second record, while index 3 finds no position and appends. A negative index
// appends as well.
POSITION CVxRecordList::InsertAt(int index, CVxRecord* record, std::uint32_t flags,
                                 CVxDataDestination* sender) {
    POSITION at = FindIndex(index);
    // At or past the end the record is appended.
    if (at == nullptr) return Insert(nullptr, CVxRecordRow::atTail, record, flags, sender, -1);
    return Insert(at, CVxRecordRow::before, record, flags, sender, index);
}

// An index with no record, including -1, appends at the tail; it does not mean the head.
POSITION CVxRecordList::InsertAfterAt(int index, CVxRecord* record, std::uint32_t flags,
                                      CVxDataDestination* sender) {
    POSITION at = FindIndex(index);
    if (at == nullptr) return Insert(nullptr, CVxRecordRow::atTail, record, flags, sender, -1);
    return Insert(at, CVxRecordRow::after, record, flags, sender, index);
}

POSITION CVxRecordList::ReinsertAt(int index, CVxRecord* record, std::uint32_t flags,
                                   CVxDataDestination* sender) {
    return InsertAt(index, record, flags, sender);
}

// ---- removing ----

bool CVxRecordList::RemoveOne(POSITION pos, int index, std::uint32_t flags,
                              CVxDataDestination* sender) {
    if (index < 0) index = IndexOfPosition(pos);
    CVxRecord* record = m_records.GetAt(pos);
    if (!record->CanRemove(index, flags, sender)) return false;
    OnBeforeChange(record, false, flags, sender);
    // Read now because the record may be deleted by the time the flag is needed at the end.
    const bool validatesOwners = (record->GetRecordFlags() & VXR_VALIDATE_OWNERS) != 0;
    bool kept = false;
    if (IsRecordingUndo())
        kept = m_pDocument->GetUndoList().AddItem(
            std::make_unique<CVxUndoRemoveRecord>(this, record, index));
    record->Disconnect();
    record->SetOwnerList(nullptr);
    // Out of the list first, so nothing told during the record's release finds it there.
    // A cached record that goes hands the cache to the one before it, where the next search in
    // the list's order starts.
    const bool wasCached = pos == m_cachedPos;
    // The neighbour must be fetched while pos is still valid; once RemoveAt has run, pos may not
    // be followed or compared by content.
    POSITION before = pos;
    m_records.GetPrev(before);
    m_records.RemoveAt(pos);
    IndexRemoved(index);
    // Keeps the cached pair true after the rows close up. With the cache at index 7, removing row
    // 3 leaves the position and lowers the index to 6, removing row 7 moves the cache to the
    // record before it at 6, and removing row 9 changes nothing. If the cached record was the
    // head, the new head takes over with index 0.
    if (m_records.IsEmpty())
        SetCache(nullptr, 0);
    else if (wasCached)
        before != nullptr ? SetCache(before, index - 1) : SetCache(m_records.GetHeadPosition(), 0);
    else if (index < m_cachedIndex)
        --m_cachedIndex;
    // A record kept by an undo item lives on outside the list, so it is not deleted, only freed of
    // its change views and of the links pointing at it. Otherwise the history is told first and
    // the record is deleted here; callers must not touch it after a successful removal.
    if (kept) {
        record->DetachAllChangeViews(true);
        record->ClearIncomingLinks();
    } else {
        if (m_pDocument != nullptr) m_pDocument->GetUndoList().OnUnrecordedChange(this);
        CVxRecord::Delete(record);
    }
    if (validatesOwners)
        CVxRecord::ValidateThroughOwners(m_pOwner, nullptr, flags | VXC_SUBLIST_REMOVE, sender, -1);
    return true;
}

void CVxRecordList::RemoveAt(POSITION pos, std::uint32_t flags, CVxDataDestination* sender) {
    if (pos == nullptr) return;
    const int index = IndexOfPosition(pos);
    // The index was taken before the removal, as pos can no longer be looked up afterwards. If the
    // record refused, no notice goes out.
    if (RemoveOne(pos, index, flags, sender)) OnRemovedRange(index, 1, flags, sender);
}

void CVxRecordList::RemoveAtIndex(int index, std::uint32_t flags, CVxDataDestination* sender) {
    POSITION pos = FindIndex(index);
    if (pos == nullptr) return;
    if (RemoveOne(pos, index, flags, sender)) OnRemovedRange(index, 1, flags, sender);
}

void CVxRecordList::RemoveRange(POSITION pos, int count, std::uint32_t flags,
                                CVxDataDestination* sender) {
    if (pos == nullptr || count <= 0) return;
    // From here index is the row a record has now, while original is the row it had before the
    // call. They part as soon as one record goes: a removal leaves index where it is because the
    // next record moves up into it, and a refusal steps it on.
    int index = IndexOfPosition(pos);
    // Up to `count` records from the position, as far as the list goes; 0x400000 on all but the
    // last. Records that refuse stay; their rows are skipped.
    const int n = std::min(count, GetCount() - index);
    std::vector<int> removed;  // indices as they were before the removal
    int original = index;
    for (int i = 0; i < n && pos != nullptr; ++i, ++original) {
        // The successor is taken first, because RemoveOne invalidates pos.
        POSITION next = pos;
        m_records.GetNext(next);
        const std::uint32_t f = i < n - 1 ? flags | VXC_MORE : flags & ~VXC_MORE;
        if (RemoveOne(pos, index, f, sender))
            removed.push_back(original);
        else
            ++index;
        pos = next;
    }
    if (removed.empty()) return;
    // Indices are collected in rising order, so they form one block exactly when their span equals
    // their number. Removing rows 1 to 3 where row 2 refuses gives 1 and 3: the span is 3, the
    // number 2, so row 3 is announced first and then row 1.
    if (removed.back() - removed.front() + 1 == static_cast<int>(removed.size())) {
        OnRemovedRange(removed.front(), static_cast<int>(removed.size()), flags, sender);
    } else {
        // Not one block: each removed row, from the last up, so every notice fits the rows the
        // receiver still shows.
        for (auto it = removed.rbegin(); it != removed.rend(); ++it)
            OnRemovedRange(*it, 1, flags, sender);
    }
}

void CVxRecordList::RemoveRangeAtIndex(int index, int count, std::uint32_t flags,
                                       CVxDataDestination* sender) {
    RemoveRange(FindIndex(index), count, flags, sender);
}

// On an empty list the head position is null and RemoveRange returns at once. Records that refuse
// to go are still in the list afterwards.
void CVxRecordList::RemoveAll(std::uint32_t flags, CVxDataDestination* sender) {
    RemoveRange(m_records.GetHeadPosition(), GetCount(), flags, sender);
}

// Puts one record in the place of another and moves over what hung on the old one. The result says
// whether the undo history kept the change, and is false too if nothing was replaced. The old
// record is not deleted here, so if the result is false it is left to the caller.
bool CVxRecordList::ReplaceRecord(CVxRecord* old, CVxRecord* replacing, int newType, int oldType,
                                  int column) {
    POSITION pos = m_records.Find(old);
    if (pos == nullptr || replacing == nullptr) return false;
    old->SetState(stateReplacing);
    replacing->SetState(stateReplacing);
    // Only the content of the position changes. Position and index stay as they were, so neither
    // the cache nor the table needs touching.
    m_records.SetAt(pos, replacing);
    replacing->AttachToList(this);
    // The replacement is recorded after what the new record wrote into itself on attaching (its
    // defaults, its type): a redo puts those back first and brings the record in whole, so that
    // what hears of the replacement (a form binding the type's own columns) reads it as the
    // change left it, and an undo takes the record out before it takes them back.
    bool kept = false;
    if (IsRecordingUndo())
        kept = m_pDocument->GetUndoList().AddItem(
            std::make_unique<CVxUndoReplaceRecord>(this, old, replacing, newType, oldType, column));
    if (m_pDocument != nullptr)
        CVxSpreadInfo::ReplaceMainRecordInAllInfos(m_pDocument, old, replacing, newType);
    std::uint32_t flags = 0;
    // During an undo the incoming links are not moved and OnReplaced is not called; the column
    // notices carry VXC_UNDO instead. Change views move to the new record in both cases.
    if (CurrentOperationCode != VXOP_UNDO) {
        replacing->TakeIncomingLinksFrom(old);
        replacing->OnReplaced(old);
    } else {
        flags = VXC_UNDO;
    }
    old->MoveChangeViewsTo(replacing);
    // The old record lets go of its list, infos, column bindings and references before the column
    // notices go out, so those reach only what is bound to the new record.
    old->SetOwnerList(nullptr);
    old->UnbindSpreadInfos();
    old->DeleteColumnBindings();
    old->ReleaseReferences();
    old->ClearState(stateReplacing);
    replacing->ClearState(stateReplacing);
    OnRecordReplaced(replacing, pos, flags, nullptr);
    return kept;
}

// ---- finding ----

int CVxRecordList::IndexOf(const CVxRecord* record) const {
    if (m_records.IsEmpty()) return -1;
    if (m_cachedPos == nullptr) SetCache(m_records.GetHeadPosition(), 0);
    if (m_records.GetAt(m_cachedPos) == record) return m_cachedIndex;
    // A record is in one list at most, once: it is looked for outwards from the last position
    // asked for, as the records asked for one after the other mostly lie side by side (a member
    // and its nodes, the members of a beam in turn), and the position found is kept. The record
    // is only compared, never read: it may have been deleted.
    POSITION ahead = m_cachedPos, behind = m_cachedPos;
    m_records.GetNext(ahead);
    m_records.GetPrev(behind);
    // Each step looks one further ahead and one further back. With the cache at 10 and the record
    // at 8, step 1 compares rows 11 and 9, step 2 rows 12 and 8, and the index is 10 - 2 = 8. A
    // side that runs out is skipped; a miss goes through the whole list and leaves the cache
    // alone.
    for (int step = 1; ahead != nullptr || behind != nullptr; ++step) {
        if (ahead != nullptr) {
            const POSITION here = ahead;
            if (m_records.GetNext(ahead) == record) {
                SetCache(here, m_cachedIndex + step);
                return m_cachedIndex;
            }
        }
        if (behind != nullptr) {
            const POSITION here = behind;
            if (m_records.GetPrev(behind) == record) {
                SetCache(here, m_cachedIndex - step);
                return m_cachedIndex;
            }
        }
    }
    return -1;
}

// Positions carry no index, so apart from the cached one the position is resolved through its
// record. This needs a live position of this list, and relies on a record standing in the list
// only once.
int CVxRecordList::IndexOfPosition(POSITION pos) const {
    if (pos == nullptr) return -1;
    if (pos == m_cachedPos) return m_cachedIndex;
    return IndexOf(m_records.GetAt(pos));
}

namespace {

// Walks up to this long (or a 64th of the list, so that building the table never costs much more
// than the walk it saves) go through the cached pair; longer ones build the position table. A
// walk hops from record to record across memory; the table is one read.
constexpr int kIndexWalk = 4;
// Table entries moved by one insert or removal before the table is dropped instead.
constexpr int kIndexShift = 256;

}  // namespace

// Called after the linked list has grown, so count includes the new record while the table is
// still one short. Positions themselves do not move, only their places in the table. In a list now
// of 1000, an insert at 900 shifts 99 entries, while one at 100 would shift 899, over the limit,
// and drops the table.
void CVxRecordList::IndexInserted(POSITION pos, int index) {
    if (!m_indexValid) return;
    const int count = GetCount();
    if (index < 0 || index >= count || count - 1 - index > kIndexShift) {
        DropIndex();
        return;
    }
    m_index->insert(m_index->begin() + index, pos);
}

// Here the table still has its old size and holds the removed position, which must not be handed
// out again: the entry is erased or the whole table dropped.
void CVxRecordList::IndexRemoved(int index) {
    if (!m_indexValid) return;
    const int size = static_cast<int>(m_index->size());
    if (index < 0 || index >= size || size - 1 - index > kIndexShift) {
        DropIndex();
        return;
    }
    m_index->erase(m_index->begin() + index);
}

// Returns the position of row n, or null outside the list, and leaves the cache on it. The cached
// pair answers first, then the table if valid, and otherwise a walk from the nearest known
// position, or a new table if that walk would be long.
POSITION CVxRecordList::FindIndex(int n) const {
    const int count = GetCount();
    if (m_cachedPos == nullptr && count > 0) SetCache(m_records.GetHeadPosition(), 0);
    if (n < 0 || n >= count) return nullptr;
    if (n == m_cachedIndex && m_cachedPos != nullptr) return m_cachedPos;
    if (m_indexValid) {
        SetCache((*m_index)[static_cast<std::size_t>(n)], n);
        return m_cachedPos;
    }
    POSITION pos;
    int at;
    // Picks the shorter way: from the cache or the tail for a row behind the cache, from the cache
    // or the head for one before it. With 1000 records and the cache at 100, row 900 is 800 away
    // from the cache but 99 from the tail, so the tail is taken.
    if (n > m_cachedIndex) {
        if (n - m_cachedIndex < count - n - 1) {
            pos = m_cachedPos, at = m_cachedIndex;
        } else {
            pos = m_records.GetTailPosition(), at = count - 1;
        }
    } else {
        if (m_cachedIndex - n < n) {
            pos = m_cachedPos, at = m_cachedIndex;
        } else {
            pos = m_records.GetHeadPosition(), at = 0;
        }
    }
    const int walkLimit = std::max(kIndexWalk, count / 64);
    // One of the two differences is negative or both are zero, so this tests the distance. For
    // 1000 records the limit is 15: the 99 steps in the case above build the table, while row 110
    // is walked to from the cache at 100.
    if (at - n > walkLimit || n - at > walkLimit) {
        if (!m_index) m_index = std::make_unique<std::vector<POSITION>>();
        m_index->clear();
        m_index->reserve(static_cast<std::size_t>(count));
        for (POSITION p = m_records.GetHeadPosition(); p != nullptr; m_records.GetNext(p))
            m_index->push_back(p);
        m_indexValid = true;
        SetCache((*m_index)[static_cast<std::size_t>(n)], n);
        return m_cachedPos;
    }
    while (at < n) {
        m_records.GetNext(pos);
        ++at;
    }
    while (at > n) {
        m_records.GetPrev(pos);
        --at;
    }
    SetCache(pos, n);
    return pos;
}

namespace {

// The search begins after start, or at the head if start is null. A caller can therefore pass the
// last hit back in to get the next one.
template <class Match>
POSITION FindFrom(const CList<CVxRecord*>& records, POSITION start, Match match) {
    POSITION pos = start;
    if (pos != nullptr)
        records.GetNext(pos);
    else
        pos = records.GetHeadPosition();
    while (pos != nullptr) {
        // GetNext returns the record and moves pos on in one go, so the position of the record
        // being tested has to be saved beforehand.
        POSITION here = pos;
        if (match(records.GetNext(pos))) return here;
    }
    return nullptr;
}

}  // namespace

POSITION CVxRecordList::FindInt(int column, std::int32_t value, POSITION start) const {
    return FindFrom(m_records, start, [&](CVxRecord* r) { return r->GetInt(column) == value; });
}

POSITION CVxRecordList::FindText(int column, std::string_view text, POSITION start, bool) const {
    // Byte comparison; the collation of the inexact search has no other use here than equality.
    return FindFrom(m_records, start, [&](CVxRecord* r) { return r->GetText(column) == text; });
}

POSITION CVxRecordList::FindLink(int column, const CVxRecord* target, POSITION start) const {
    return FindFrom(m_records, start, [&](CVxRecord* r) { return r->GetLink(column) == target; });
}

// The position goes in as the last hit and comes out as the new one. After a miss it is null, so
// calling again with it would start over from the head.
CVxRecord* CVxRecordList::FindRecordByInt(int column, std::int32_t value, POSITION& pos) const {
    pos = FindInt(column, value, pos);
    return pos != nullptr ? m_records.GetAt(pos) : nullptr;
}

CVxRecord* CVxRecordList::FindRecordByText(int column, std::string_view text, POSITION& pos) const {
    pos = FindText(column, text, pos, true);
    return pos != nullptr ? m_records.GetAt(pos) : nullptr;
}

CVxRecord* CVxRecordList::FindRecordByLink(int column, const CVxRecord* target,
                                           POSITION& pos) const {
    pos = FindLink(column, target, pos);
    return pos != nullptr ? m_records.GetAt(pos) : nullptr;
}

// Shows a message box at the first duplicate, so it belongs where a user is entering text. The
// skip record is left out of the comparison, so that a record does not clash with its own text.
bool CVxRecordList::IsTextUnique(const CVxRecord* skip, int column, std::string_view text) const {
    for (CVxRecord* r : m_records) {
        if (r != skip && r->GetText(column) == text) {
            VxMessageBoxId(27459, MB_OK);
            return false;
        }
    }
    return true;
}

// Returns -1, 0 or 1. The column type is taken from the first record, so both must have the same
// type in that column. Types not handled compare as equal, which leaves their order as it was.
int CVxRecordList::CompareRecords(CVxRecord* a, CVxRecord* b, int column) {
    auto cmp = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (a->GetColumnType(column)) {
        case VXCOL_BYTE:
        case VXCOL_BOOL:
        case VXCOL_INT:
        case VXCOL_LONG:
            return cmp(a->GetInt(column), b->GetInt(column));
        case VXCOL_FLOAT:
        case VXCOL_DOUBLE:
            return cmp(a->GetDouble(column), b->GetDouble(column));
        case VXCOL_STRING:
            return cmp(a->GetText(column), b->GetText(column));
        case VXCOL_TIME:
            return cmp(a->GetTime(column), b->GetTime(column));
        case VXCOL_LINK: {
            CVxRecord* ta = a->GetLink(column);
            CVxRecord* tb = b->GetLink(column);
            // Links sort by the index of the record they point to, with empty links first. Equal
            // targets are settled before the null tests, so two empty links count as equal.
            if (ta == tb) return 0;
            if (ta == nullptr) return -1;
            if (tb == nullptr) return 1;
            return cmp(ta->GetIndex(), tb->GetIndex());
        }
        default:
            return 0;
    }
}

// Reorders the records among the existing positions instead of moving positions. The cache and the
// position table map indices to positions, so both stay right.
void CVxRecordList::SortRun(int column, bool ascending, POSITION first, int count) {
    std::vector<CVxRecord*> run;
    POSITION pos = first;
    for (int i = 0; i < count && pos != nullptr; ++i) run.push_back(m_records.GetNext(pos));
    std::stable_sort(run.begin(), run.end(), [&](CVxRecord* a, CVxRecord* b) {
        const int c = CompareRecords(a, b, column);
        // Descending order uses a reversed test, not a reversed result, so records that compare
        // equal keep their order either way.
        return ascending ? c < 0 : c > 0;
    });
    pos = first;
    for (CVxRecord* r : run) {
        m_records.SetAt(pos, r);
        m_records.GetNext(pos);
    }
}

// Sorts by the first column, then orders each run of records equal in the earlier columns by the
// next one. Rows (2,b), (1,z), (1,a) become (1,z), (1,a), (2,b), and the second pass turns the run
// of ones into (1,a), (1,z). Columns with no entry in ascending sort upwards.
void CVxRecordList::Sort(const std::vector<int>& columns, const std::vector<bool>& ascending) {
    if (columns.empty()) return;
    SortRun(columns[0], ascending.empty() || ascending[0], m_records.GetHeadPosition(), GetCount());
    for (std::size_t k = 1; k < columns.size(); ++k) {
        POSITION runStart = m_records.GetHeadPosition();
        while (runStart != nullptr) {
            int length = 1;
            POSITION pos = runStart;
            CVxRecord* head = m_records.GetNext(pos);
            while (pos != nullptr) {
                CVxRecord* r = m_records.GetAt(pos);
                bool equal = true;
                for (std::size_t e = 0; e < k && equal; ++e)
                    equal = CompareRecords(head, r, columns[e]) == 0;
                if (!equal) break;
                ++length;
                m_records.GetNext(pos);
            }
            if (length > 1)
                SortRun(columns[k], k >= ascending.size() || ascending[k], runStart, length);
            // The position at which the run broke off starts the next run; it is null when the run
            // reached the end. It remains valid after SortRun, which only exchanges the contents
            // of positions.
            runStart = pos;
        }
    }
    const std::vector<CVxSpreadInfo*> infos = GetSpreadInfos();
    for (CVxSpreadInfo* info : infos) info->OnListReordered(this);
}

// ---- file ----

bool CVxRecordList::GetLoadFlags(CArchive& ar, int& flags) {
    auto* doc = DynamicDowncast<CVxDocument>(ar.GetDocument());
    return doc == nullptr || doc->CheckFileVersion(flags);
}

// The layout is the maximum count, the owns value, the number of records, then the records.
// Storing uses 32 bits for the first two; loading also accepts the 16-bit form, chosen by the
// lowest bit of the load flags.
void CVxRecordList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteInt32(m_maxCount);
        ar.WriteInt32(m_owns);
        // A writer with a filter (the copy before a calculation) may leave the records out or
        // write them its own way.
        CVxRecordWriteFilter* filter = CVxRecordWriteFilter::Of(ar);
        if (filter != nullptr && filter->LeavesOutRecordsOf(*this)) {
            // A count of zero is still written, so that the reader finds a complete, empty list.
            ar.WriteCount(0);
            return;
        }
        // A document file holds the records a link reaches of a list that writes those only.
        const CVxFileLinks* fileLinks = filter != nullptr ? filter->FileLinks() : nullptr;
        if (fileLinks != nullptr && m_writesLinkedRecordsOnly) {
            // The count precedes the records in the file, so the ones to be written are gathered
            // first.
            std::vector<CVxRecord*> written;
            for (CVxRecord* record : m_records)
                if (fileLinks->Holds(*this, *record)) written.push_back(record);
            ar.WriteCount(static_cast<std::uint32_t>(written.size()));
            for (CVxRecord* record : written) filter->WriteListRecord(ar, *record);
            return;
        }
        ar.WriteCount(static_cast<std::uint32_t>(GetCount()));
        if (filter != nullptr) {
            for (CVxRecord* record : m_records) filter->WriteListRecord(ar, *record);
            return;
        }
        for (CVxRecord* record : m_records) ar.WriteObject(record);
        return;
    }
    int flags = 0;
    if (!GetLoadFlags(ar, flags)) CVxRecord::RefuseFile(ar, true);
    if ((flags & 1) != 0) {
        m_maxCount = ar.ReadInt16();
        m_owns = ar.ReadInt16();
    } else {
        m_maxCount = ar.ReadInt32();
        m_owns = ar.ReadInt32();
    }
    if (auto* doc = DynamicDowncast<CPxtDocument>(ar.GetDocument())) m_pDocument = doc;
    const std::uint32_t count = ar.ReadCount();
    // Asks for at least two bytes per record before reading the first, so a count the file cannot
    // hold is caught early: 10 records need 20 bytes. The product is formed in 64 bits, since a
    // count of 0x80000000 doubled would wrap to 0 in 32.
    ar.CheckAvailable(2ull * count);
    CVxRecordClasses held;
    // The permitted classes come from the owner, so the list needs its owner before it is read;
    // without one, nothing is added to held.
    GetRecordClasses(held);
    for (std::uint32_t i = 0; i < count; ++i) {
        CVxRecord* record = ar.ReadObjectOf<CVxRecord>();
        // A list holds records, each in one list only, each of a class the list holds.
        if (record == nullptr) throw CArchiveException(CArchiveException::badIndex, ar.FileName());
        if (!held.Holds(record->GetRuntimeClass()))
            throw CArchiveException(CArchiveException::badIndex, ar.FileName());
        ar.Claim(record);
        m_records.AddTail(record);
        // The record is added straight to the linked list, past IndexInserted, so the table has to
        // go. Loading makes no undo item, sends no notice and does not call AttachToList; only the
        // owner list is set. If a later record throws, those already added stay in the list and
        // are deleted with it.
        DropIndex();
        record->SetOwnerList(this);
    }
}
