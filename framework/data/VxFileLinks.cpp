/*
 * Walks a record tree once, when constructed, and notes beside it which target each resolvable
 * empty link would get and which back-reference that target would gain. The queries combine these
 * tables with the live state of the tree. The tables are keyed by record address, so the tree must
 * stay unchanged while the object is in use.
 */
#include "framework/data/VxFileLinks.h"

#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"
#include "platform/prefetch.h"

namespace {

constexpr int kPrefetch = 8;

void PrefetchRecord(const CVxRecord* record) {
    const auto* bytes = reinterpret_cast<const char*>(record);
    PrefetchForRead(bytes);
    PrefetchForRead(bytes + 64);
}

}  // namespace

CVxFileLinks::CVxFileLinks(CVxRecord* root) {
    if (root != nullptr) Learn(*root);
}

// A record's own links come before those of its sublists, depth first; this order becomes the
// order of the added back-references.
void CVxFileLinks::Learn(CVxRecord& record) {
    CVxRecordInfo* info = record.GetRecordInfo();
    for (std::uint16_t id : info->GetLinkColumns()) {
        CVxRecord* target = record.FindEmptyLinkTarget(id);
        if (target == nullptr) continue;
        m_targets.emplace(std::pair{&record, info->GetColInfo(id)}, target);
        // Two records without a document do not count as sharing one.
        const bool sameDocument =
            record.GetDocument() != nullptr && record.GetDocument() == target->GetDocument();
        m_added[target].push_back({&record, id, sameDocument});
    }
    for (CVxRecordList* list : record.GetSubLists()) {
        if (list == nullptr) continue;
        // The records of a long beam's lists lie far apart: the one kPrefetch ahead is asked for
        // while this one is read, as each would otherwise be waited for in turn.
        POSITION ahead = list->GetHeadPosition();
        // With 20 records, 0 to 7 are requested here, then 8 while 0 is learnt; a shorter list
        // simply runs out.
        for (int i = 0; i < kPrefetch && ahead != nullptr; ++i)
            PrefetchRecord(list->GetNext(ahead));
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            if (ahead != nullptr) PrefetchRecord(list->GetNext(ahead));
            Learn(*list->GetNext(pos));
        }
    }
}

const std::vector<CVxRecordRef>& CVxFileLinks::BackReferencesOf(
    const CVxRecord& record, const std::vector<CVxRecordRef>& live,
    std::vector<CVxRecordRef>& scratch) const {
    // The result refers to either live or scratch, so both must outlive its use; scratch is
    // untouched when live is returned.
    if (m_added.empty()) return live;
    const auto added = m_added.find(&record);
    if (added == m_added.end()) return live;
    scratch.assign(live.begin(), live.end());
    scratch.insert(scratch.end(), added->second.begin(), added->second.end());
    return scratch;
}

bool CVxFileLinks::Holds(const CVxRecordList& list, const CVxRecord& record) const {
    return !list.WritesLinkedRecordsOnly() || record.GetBackReferenceCount() > 0 ||
           m_added.contains(&record);
}

int CVxFileLinks::IndexOf(const CVxRecord& target) const {
    const CVxRecordList* list = target.GetOwnerList();
    if (list == nullptr) return 0;
    if (!list->WritesLinkedRecordsOnly()) return target.GetIndex();
    // Only held records before the target count: in a list A, B, C where nothing links to B, C
    // gets 1 instead of 2.
    int index = 0;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        const CVxRecord* record = list->GetNext(pos);
        if (record == &target) break;
        if (Holds(*list, *record)) ++index;
    }
    return index;
}
