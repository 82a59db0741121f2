#include "statics/StaticsRun.h"

#include <algorithm>
#include <cstdint>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecordInfo.h"
#include "platform/archive.h"
#include "statics/TekKjoringRec.h"

CTekKjoringRec* GetTekRun(const CVxRecord* record) {
    if (record == nullptr) return nullptr;
    if (CVxRecord* run = record->GetRunRecord()) return DynamicDowncast<CTekKjoringRec>(run);
    const CVxRecord* root = record;
    while (root->GetOwnerRecord() != nullptr) root = root->GetOwnerRecord();
    return DynamicDowncast<CTekKjoringRec>(const_cast<CVxRecord*>(root));
}

CVxRecordList* GetRunList(const CVxRecord* record, int listType) {
    CTekKjoringRec* run = GetTekRun(record);
    if (run == nullptr) return nullptr;
    CVxRecordList** list = run->GetSubListPtr(listType);
    return list != nullptr ? *list : nullptr;
}

CVxRecord* ResolveInRunList(const CVxRecord* record, int listType, int storedIndex) {
    CVxRecordList* list = GetRunList(record, listType);
    if (list == nullptr || storedIndex < 0 || storedIndex >= list->GetCount()) return nullptr;
    return list->GetAt(storedIndex);
}

CVxRecord* ResolveInRunListOrFirst(const CVxRecord* record, int listType, int storedIndex) {
    if (storedIndex == -1) {
        CVxRecordList* list = GetRunList(record, listType);
        return list != nullptr ? list->GetHead() : nullptr;
    }
    return ResolveInRunList(record, listType, storedIndex);
}

bool IsInLiveList(const CVxRecord* record) {
    CVxRecordList* list = record != nullptr ? record->GetOwnerList() : nullptr;
    CVxRecord* owner = list != nullptr ? list->GetOwnerRecord() : nullptr;
    if (owner == nullptr) return false;
    const std::vector<CVxRecordList*>& lists = owner->GetSubLists();
    return std::find(lists.begin(), lists.end(), list) != lists.end();
}

int ArchiveFileVersion(CArchive& ar) {
    auto* doc = DynamicDowncast<CVxDocument>(ar.GetDocument());
    return doc != nullptr ? doc->GetFileVersion() : VxApp().documentVersion;
}

bool IsNewerThanProgram(CArchive& ar) {
    return ArchiveFileVersion(ar) > VxApp().documentVersion;
}

CVxRecordList* NewRunSubList(const CVxRecord* record, int listType) {
    CTekKjoringRec* run = GetTekRun(record);
    return run != nullptr ? run->CreateSubList(listType) : nullptr;
}

CVxRecordList* NewRunSubListOrPlain(const CVxRecord* record, int listType) {
    CVxRecordList* list = NewRunSubList(record, listType);
    return list != nullptr ? list : new CVxRecordList;
}

void FillListTo(CVxRecordList* list, int count) {
    if (list == nullptr) return;
    while (list->GetCount() < count) {
        const int before = list->GetCount();
        list->AddTail(nullptr);
        if (list->GetCount() == before) return;  // the factory made nothing
    }
}

namespace {

// The target of a record's link column 0; a link not resolved since the file was read is
// resolved by the record itself.
inline const CVxRecord* LinkedBy(CVxRecord* r) {
    const CVxRecord* held = r->PeekLink(RESULT_LINK);
    return held != nullptr ? held : r->GetLink(RESULT_LINK);
}

// Where the record linking a target was found last, by the target's address and the count of the
// list: the index in it. The result lists of one kind (a load case's records at every station,
// a combination's at every node) hold their records in the same order, so a target's record sits
// at the same index in each of them: the next search looks there first. Lists of other kinds
// (a station's combinations and its deflections, say) mostly differ in count, so the count is
// part of the key and lookups that alternate between them keep their own hints. Only a hint,
// checked before use, and the target is never read (it may just have been deleted).
struct FoundAt {
    const CVxRecord* target = nullptr;
    int count = 0;
    int index = 0;
};
constexpr int kFoundAtBits = 12;

FoundAt& FoundAtSlot(const CVxRecord* target, int count) {
    thread_local FoundAt slots[std::size_t{1} << kFoundAtBits];
    const std::uint64_t key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target)) ^
                              (static_cast<std::uint64_t>(static_cast<std::uint32_t>(count)) << 48);
    const std::uint64_t mixed = key * 0x9E3779B97F4A7C15u;
    return slots[mixed >> (64 - kFoundAtBits)];
}

}  // namespace

CVxRecord* FindLinkedSearch(CVxRecordList* list, const CVxRecord* target) {
    const auto links = [&](CVxRecord* r) { return LinkedBy(r) == target; };
    // Asked in list order (a station's records for the cases or combinations in turn), the
    // record is the one the last search found or the next.
    if (CVxRecord* near = list->FindAtOrAfterCache(links)) return near;
    const int count = list->GetCount();
    FoundAt& at = FoundAtSlot(target, count);
    if (at.target == target && at.count == count) {
        CVxRecord* r = list->GetAt(at.index);
        if (r != nullptr && LinkedBy(r) == target) return r;
    }
    // Otherwise the search starts where the last one in the same list ended (the analysis asks
    // for every section and case in the order of the cases).
    CVxRecord* found = list->FindFromCache(links);
    if (found != nullptr) at = {target, count, list->IndexOf(found)};
    return found;
}

LinkedRecords::LinkedRecords(CVxRecordList* list) : m_hasList(list != nullptr) {
    if (list == nullptr) return;
    const auto count = static_cast<std::size_t>(list->GetCount());
    m_targets.reserve(count);
    m_records.reserve(count);
    ForEachRecord(list, [&](CVxRecord* r) {
        m_targets.push_back(LinkedBy(r));
        m_records.push_back(r);
    });
}

CVxRecord* LinkedRecords::Find(const CVxRecord* target, int hint) const {
    if (target == nullptr) return nullptr;
    const auto at = static_cast<std::size_t>(hint);
    if (hint >= 0 && at < m_targets.size() && m_targets[at] == target) return m_records[at];
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        if (m_targets[i] == target) return m_records[i];
    return nullptr;
}

bool RemoveLinkedOrAt(CVxRecordList* list, const CVxRecord* target, int index) {
    if (list == nullptr) return false;
    if (index < 0) {
        CVxRecord* found = FindLinked(list, target);
        if (found == nullptr) return false;
        index = list->IndexOf(found);
    }
    if (index < 0 || index >= list->GetCount()) return false;
    list->RemoveAtIndex(index, 0, nullptr);
    return true;
}

CVxRecord* InsertLinked(CVxRecordList* list, CVxRecord* target, int index) {
    if (list == nullptr) return nullptr;
    POSITION pos = index < 0 ? list->AddTail(nullptr) : list->InsertAt(index, nullptr);
    if (pos == nullptr) return nullptr;
    CVxRecord* record = list->GetRecordAt(pos);
    record->SetLink(target, RESULT_LINK);
    return record;
}

void AppendLinked(CVxRecordList* list, std::span<CVxRecord* const> targets) {
    if (list == nullptr) return;
    list->AppendNew(static_cast<int>(targets.size()), [&](CVxRecord* record, int i) {
        record->SetLink(targets[static_cast<std::size_t>(i)], RESULT_LINK);
    });
}

void DeclareResultLink(CVxDataExchange& dx, CVxRecordPtr& link) {
    CVxRecord::DeclareLink(dx, link, RESULT_LINK, 0);
}
