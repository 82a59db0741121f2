// The ordered, owning list of records. A list creates new records through its owner record's
// factory, records every insert, removal and replacement for undo, and tells its bindings and the
// document's views about each change. Index lookups go through a cached (index, position) pair;
// a list asked for records far from that pair builds a table of positions by index, kept up to
// date while records are appended or removed near the tail and dropped by other changes.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/data/VxRecord.h"
#include "platform/list.h"

class CVxRecordList : public CVxDataSource {
    VX_DECLARE_SERIAL(CVxRecordList)
public:
    CVxRecordList() = default;
    ~CVxRecordList() override;

    // ---- hooks ----
    virtual void OnInserted(CVxRecord* record, POSITION pos, int kind, std::uint32_t flags,
                            CVxDataDestination* sender);
    virtual void OnRecordReplaced(CVxRecord* record, POSITION pos, std::uint32_t flags,
                                  CVxDataDestination* sender);
    virtual void OnRemoved(int first, int count);
    virtual void OnRemovedRange(int first, int count, std::uint32_t flags,
                                CVxDataDestination* sender);
    // Modified flag and status masking of every insert and removal.
    virtual void OnBeforeChange(CVxRecord* record, bool inserting, std::uint32_t flags,
                                CVxDataDestination* sender);
    virtual void OnOwnerSet(bool opening) { (void)opening; }
    // A new record of the list: the owner record's CreateListRecord; null without owner.
    virtual CVxRecord* CreateRecord(int typeValue = -1, int column = -1);
    // The record classes the list holds (those CreateRecord makes, or their bases): the owner
    // record's GetListRecordClasses; none without owner. A list that makes its records itself
    // declares them itself.
    virtual void GetRecordClasses(CVxRecordClasses& classes) const;
    virtual int GetKeptStatus(int column) const {
        (void)column;
        return 0;
    }

    // ---- data-source answers ----
    bool IsList() const override { return true; }
    CVxRecord* GetAt(int index) const override;
    int GetCount() const override { return static_cast<int>(m_records.GetCount()); }
    int GetMaxCount() const override { return m_maxCount; }
    bool CanInsertAt(int index) const override;
    bool CanRemoveAt(int index) const override;
    // A list's own rule for its records (a span that carries loads, a section in use) holds
    // whether the record is named by its row or by itself.
    bool CanRemoveRecordAt(int index) const override;
    bool CanRemoveRecord(CVxRecord* record) const override;
    POSITION GetPositionAt(int index) const override { return FindIndex(index); }
    CVxRecord* GetNextAt(POSITION& pos) const override;
    CVxRecord* InsertNewAt(int index, bool before, std::uint32_t flags,
                           CVxDataDestination* sender) override;
    CVxRecord* AddNew(bool atTail, std::uint32_t flags, CVxDataDestination* sender) override;
    void RemoveAt(int index, std::uint32_t flags, CVxDataDestination* sender) override;
    void RemoveRange(int index, int count, std::uint32_t flags,
                     CVxDataDestination* sender) override;
    void NotifySelection(int first, int count, std::uint16_t flags, CVxSpreadInfo* sender) override;
    void DisconnectChildren() override;
    void RemoveChild(CVxDataSource* child) override;
    CVxDataSource* GetOwner() const override;

    // ---- settings ----
    void SetMaxCount(int count) { m_maxCount = count; }
    int GetOwnsFlag() const { return m_owns; }
    // Set by the class that makes the list: 1 when the owner record deletes the list with itself
    // (a list made with new), 0 for a list that is a member of its owner. A file's owns flag is
    // kept to be written back, but never decides what is deleted.
    void SetOwnsFlag(int owns) {
        m_owns = owns;
        m_deleteWithOwner = owns != 0;
    }
    bool DeletesWithOwner() const { return m_deleteWithOwner; }
    // Set by the class that makes the list: true for a list whose records nothing links need not
    // be kept (copies kept for the links to them): a document's file holds only the records a
    // link reaches (CVxFileLinks), the others stay in memory as they are.
    void SetWritesLinkedRecordsOnly(bool linkedOnly) { m_writesLinkedRecordsOnly = linkedOnly; }
    bool WritesLinkedRecordsOnly() const { return m_writesLinkedRecordsOnly; }
    CVxRecord* GetOwnerRecord() const { return m_pOwner; }
    void SetOwnerRecord(CVxRecord* owner) { m_pOwner = owner; }
    // Sets owner and document, then OnOwnerSet.
    void AttachToOwner(CVxRecord* owner);
    void AttachTree();

    // ---- inserting (a null record is made by CreateRecord); each returns the new position ----
    POSITION AddHead(CVxRecord* record, std::uint32_t flags = 0,
                     CVxDataDestination* sender = nullptr);
    POSITION AddTail(CVxRecord* record, std::uint32_t flags = 0,
                     CVxDataDestination* sender = nullptr);
    POSITION InsertBefore(POSITION pos, CVxRecord* record, std::uint32_t flags = 0,
                          CVxDataDestination* sender = nullptr);
    POSITION InsertAfter(POSITION pos, CVxRecord* record, std::uint32_t flags = 0,
                         CVxDataDestination* sender = nullptr);
    // Before the record at the index; at or past the end it appends.
    POSITION InsertAt(int index, CVxRecord* record, std::uint32_t flags = 0,
                      CVxDataDestination* sender = nullptr);
    // After the record at the index; at or past the end it appends.
    POSITION InsertAfterAt(int index, CVxRecord* record, std::uint32_t flags = 0,
                           CVxDataDestination* sender = nullptr);
    // Appends `count` new records (CreateRecord), handing each to `made(record, ordinal)` once it
    // is attached, as AddTail of each would. While no undo action is open and no grid shows the
    // list row by row, the views hear of the run once, at its end, instead of once a record.
    // Answers how many were appended (fewer when a record could not be made).
    template <class Made>
    int AppendNew(int count, Made made);
    // The undo of a removal: back at the index (appended at or past the end), values kept.
    POSITION ReinsertAt(int index, CVxRecord* record, std::uint32_t flags,
                        CVxDataDestination* sender);

    // ---- removing ----
    void RemoveAt(POSITION pos, std::uint32_t flags, CVxDataDestination* sender);
    void RemoveAtIndex(int index, std::uint32_t flags, CVxDataDestination* sender);
    // Removes up to `count` records from the position; the notice names those removed.
    void RemoveRange(POSITION pos, int count, std::uint32_t flags, CVxDataDestination* sender);
    void RemoveRangeAtIndex(int index, int count, std::uint32_t flags, CVxDataDestination* sender);
    // Removes every record that lets itself be removed.
    void RemoveAll(std::uint32_t flags = 0, CVxDataDestination* sender = nullptr);
    // Puts `replacing` into the place of `old`; true when an undo item took the old record.
    bool ReplaceRecord(CVxRecord* old, CVxRecord* replacing, int newType, int oldType, int column);

    // ---- finding ----
    int IndexOf(const CVxRecord* record) const;
    int IndexOfPosition(POSITION pos) const;
    POSITION FindIndex(int index) const;
    POSITION GetHeadPosition() const { return m_records.GetHeadPosition(); }
    POSITION GetTailPosition() const { return m_records.GetTailPosition(); }
    CVxRecord* GetHead() const { return m_records.IsEmpty() ? nullptr : m_records.GetHead(); }
    CVxRecord* GetRecordAt(POSITION pos) const { return m_records.GetAt(pos); }
    CVxRecord* GetNext(POSITION& pos) const { return m_records.GetNext(pos); }
    POSITION FindInt(int column, std::int32_t value, POSITION start = nullptr) const;
    POSITION FindText(int column, std::string_view text, POSITION start = nullptr,
                      bool exact = true) const;
    POSITION FindLink(int column, const CVxRecord* target, POSITION start = nullptr) const;
    CVxRecord* FindRecordByInt(int column, std::int32_t value, POSITION& pos) const;
    CVxRecord* FindRecordByText(int column, std::string_view text, POSITION& pos) const;
    CVxRecord* FindRecordByLink(int column, const CVxRecord* target, POSITION& pos) const;
    // The record the predicate accepts, searched from the cached position to the tail and on
    // from the head; the cache is left on the record found. Meant for lists that hold at most
    // one matching record and are asked in their own order (result records that follow the load
    // cases or combinations): each search then starts where the last one ended.
    template <class Match>
    CVxRecord* FindFromCache(Match match) const;
    // The record at the cached position, or the one after it, when the predicate accepts it (the
    // cache then moves on to it); null otherwise. Records asked for in list order are found here
    // at once.
    template <class Match>
    CVxRecord* FindAtOrAfterCache(Match match) const;
    // The record at the cached position (null when none is cached).
    CVxRecord* GetCachedRecord() const {
        return m_cachedPos != nullptr ? m_records.GetAt(m_cachedPos) : nullptr;
    }
    // True when no record but `skip` has the text in the column; otherwise message 27459.
    bool IsTextUnique(const CVxRecord* skip, int column, std::string_view text) const;
    // Sorts by the first key, then every run equal in the earlier keys by the next; stable.
    void Sort(const std::vector<int>& columns, const std::vector<bool>& ascending);
    static int CompareRecords(CVxRecord* a, CVxRecord* b, int column);

    // Writes or reads the list body: maximum count, owns flag, count, one reference per record.
    void Serialize(CArchive& ar) override;
    virtual bool GetLoadFlags(CArchive& ar, int& flags);

    // Whether undo items would be recorded for this list now.
    bool IsRecordingUndo() const;

private:
    // Links the record in by insertion kind (CVxRecordRow::Kind), records undo, attaches it and
    // tells everybody; `hint` is the index of `at` when known.
    POSITION Insert(POSITION at, int kind, CVxRecord* record, std::uint32_t flags,
                    CVxDataDestination* sender, int hint);
    // AppendNew's quiet run: possible for a list of this class (whose OnInserted only tells the
    // document and the views) while no undo action is open and no grid binds it; one record
    // appended (null when none could be made), then the views told of the run.
    bool AppendsQuietly() const;
    // `told`: the class of the records the document was last told of in this run (the notice
    // of a change, which only clears its status bits, is the same for every record of a class);
    // a record not exactly of its run-time class's type is told on its own.
    CVxRecord* AppendQuietly(bool first, const CRuntimeClass*& told);
    void EndQuietAppends();
    // Removes one record; false when it refused.
    bool RemoveOne(POSITION pos, int index, std::uint32_t flags, CVxDataDestination* sender);
    void SetCache(POSITION pos, int index) const {
        m_cachedPos = pos;
        m_cachedIndex = index;
    }
    // Keeps the position table in step with an insert at the index (-1: unknown) or a removal.
    void IndexInserted(POSITION pos, int index);
    void IndexRemoved(int index);
    void DropIndex() const {
        if (m_index) m_index->clear();
        m_indexValid = false;
    }
    void BroadcastValidity();
    void SortRun(int column, bool ascending, POSITION first, int count);

    int m_maxCount = INT_MAX;
    mutable int m_cachedIndex = 0;
    mutable bool m_indexValid = false;
    mutable POSITION m_cachedPos = nullptr;
    // Position of every record by index; valid only while m_indexValid. Made when first needed
    // (most lists never need one).
    mutable std::unique_ptr<std::vector<POSITION>> m_index;
    CVxRecord* m_pOwner = nullptr;
    CList<CVxRecord*> m_records;
    int m_owns = 0;
    bool m_deleteWithOwner = false;
    bool m_writesLinkedRecordsOnly = false;
};

template <class Made>
int CVxRecordList::AppendNew(int count, Made made) {
    int appended = 0;
    if (!AppendsQuietly()) {
        for (; appended < count; ++appended) {
            const POSITION pos = AddTail(nullptr);
            if (pos == nullptr) break;
            made(m_records.GetAt(pos), appended);
        }
        return appended;
    }
    const int before = GetCount();
    const CVxRecord::DefaultsRun defaults;
    const CRuntimeClass* told = nullptr;
    try {
        for (; appended < count; ++appended) {
            CVxRecord* record = AppendQuietly(appended == 0, told);
            if (record == nullptr) break;
            made(record, appended);
        }
    } catch (...) {
        // A cancelled calculation unwinds from here: the views still hear of what came in.
        if (GetCount() != before) EndQuietAppends();
        throw;
    }
    if (appended > 0) EndQuietAppends();
    return appended;
}

template <class Match>
CVxRecord* CVxRecordList::FindAtOrAfterCache(Match match) const {
    POSITION pos = m_cachedPos;
    if (pos == nullptr) return nullptr;
    CVxRecord* record = m_records.GetNext(pos);
    if (record != nullptr && match(record)) return record;
    if (pos == nullptr) return nullptr;
    const POSITION next = pos;
    record = m_records.GetNext(pos);
    if (record == nullptr || !match(record)) return nullptr;
    SetCache(next, m_cachedIndex + 1);
    return record;
}

template <class Match>
CVxRecord* CVxRecordList::FindFromCache(Match match) const {
    const int count = GetCount();
    if (count == 0) return nullptr;
    if (m_cachedPos == nullptr) SetCache(m_records.GetHeadPosition(), 0);
    POSITION pos = m_cachedPos;
    int index = m_cachedIndex;
    for (int seen = 0; seen < count; ++seen) {
        POSITION here = pos;
        CVxRecord* record = m_records.GetNext(pos);
        if (record != nullptr && match(record)) {
            SetCache(here, index);
            return record;
        }
        ++index;
        if (pos == nullptr) {
            pos = m_records.GetHeadPosition();
            index = 0;
        }
    }
    return nullptr;
}
