// Small services every statics record shares: finding the statics run record above a record,
// the run-record lists by list type, stored link indices resolved into those lists, and the file
// version of the document being read.
#pragma once

#include <span>
#include <vector>

#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"

class CArchive;
class CTekKjoringRec;

// The link column of every result record.
enum ResultLinkColumn {
    RESULT_LINK = 0,  // the load case, combination or geometry a result record belongs to
};

// List type ids of the statics model.
enum StaticsListType : int {
    kListMembers = 111,
    kListGeometries = 112,
    kListSectionPoints = 113,
    kListMaterials = 114,
    kListNodes = 115,
    kListLoadCases = 117,
    kListSingleLoads = 118,
    kListCombinations = 119,
    kListEntries = 120,
    kListSegments = 121,
    kListSubdivision = 123,
    kListSpanForces = 124,
    kListNodeLoads = 125,
    kListStiffness = 131,
    kListEndForces = 132,
    kListSectionLoadCase = 133,
    kListSectionCombination = 134,
    kListSectionChecks = 135,
    kListSectionStiffness = 136,
    kListReactionLoadCase = 137,
    kListReactionCombination = 138,
    kListDisplacementLoadCase = 139,
    kListDisplacementCombination = 140,
    kListSectionExtremes = 141,
    kListReactionExtremes = 142,
    kListDisplacementExtremes = 143,
    kListSectionDeflections = 144,
    kListSpanDeflections = 145,
    kListStatikk = 146,
    kListDeflectionExtremes = 147,
    kListSplitLoads = 151,
};

// The statics run record of the document (or, outside a document, at the root of the owner
// chain); null when the record does not hang below one.
CTekKjoringRec* GetTekRun(const CVxRecord* record);

// A new sub-list of the type from the record's run record (its CreateSubList); null without a
// run record or when the run record gives no such list.
CVxRecordList* NewRunSubList(const CVxRecord* record, int listType);
// The same, but a plain record list when the run record gives none.
CVxRecordList* NewRunSubListOrPlain(const CVxRecord* record, int listType);

// The run-record list of the type, or null when the run record has none.
CVxRecordList* GetRunList(const CVxRecord* record, int listType);

// The record at a stored index of a run-record list. Null for an index outside the list, so a
// damaged file never links a record to some other record than the one it named.
CVxRecord* ResolveInRunList(const CVxRecord* record, int listType, int storedIndex);

// The same, but -1 names the first record of the list (the default material or geometry).
CVxRecord* ResolveInRunListOrFirst(const CVxRecord* record, int listType, int storedIndex);

// True while the record's list is still one of its owner's lists. A tree being torn down (a
// closing document, a run record replaced) gives its lists up before it deletes them, so its
// records must not broadcast their removal into half-deleted lists then.
bool IsInLiveList(const CVxRecord* record);

// The file version of the document an archive reads (the program's version outside a document).
int ArchiveFileVersion(CArchive& ar);

// True when the archive's document was written by a newer program than this one.
bool IsNewerThanProgram(CArchive& ar);

// Calls f for every record of a list; a null list has none.
template <class F>
void ForEachRecord(CVxRecordList* list, F f) {
    if (list == nullptr) return;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) f(list->GetNext(pos));
}

// Appends new records of the list's factory until it holds `count`.
void FillListTo(CVxRecordList* list, int count);

// FindLinked past the record the list found last.
CVxRecord* FindLinkedSearch(CVxRecordList* list, const CVxRecord* target);

// The record of the list whose link column 0 points at the target; null when none does. Asked
// by the hundred thousand in a calculation, mostly for the record the list found last: that one
// is looked at here, the rest is FindLinkedSearch.
inline CVxRecord* FindLinked(CVxRecordList* list, const CVxRecord* target) {
    if (list == nullptr || target == nullptr) return nullptr;
    CVxRecord* last = list->GetCachedRecord();
    if (last != nullptr && last->PeekLink(RESULT_LINK) == target) return last;
    return FindLinkedSearch(list, target);
}

// The records of the list linked to each target in turn (FindLinked of each, null where none):
// taken from the list as it is walked while it holds them in the targets' order, with other
// records between them or not (the targets may be some of the list's, as the serviceability
// combinations are some of a station's combinations), else searched.
template <class T>
void FindLinkedInOrder(CVxRecordList* list, std::span<T* const> targets,
                       std::vector<CVxRecord*>& found) {
    found.assign(targets.size(), nullptr);
    if (list == nullptr) return;
    POSITION pos = list->GetHeadPosition();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i] == nullptr) continue;
        for (POSITION ahead = pos; ahead != nullptr;) {
            CVxRecord* at = list->GetNext(ahead);
            if (at->PeekLink(RESULT_LINK) == targets[i]) {
                found[i] = at;
                pos = ahead;
                break;
            }
        }
        if (found[i] == nullptr) found[i] = FindLinked(list, targets[i]);
    }
}

// A list's records with the targets their link column 0 holds, read once in list order, for a
// pass that asks for the records of many targets again and again (a node superposing every
// combination). Find answers as FindLinked would, without walking the list.
class LinkedRecords {
public:
    explicit LinkedRecords(CVxRecordList* list);
    bool HasList() const { return m_hasList; }
    // The record linked to the target (null when none, or for a null target); `hint` is where
    // it is expected, checked before use.
    CVxRecord* Find(const CVxRecord* target, int hint = -1) const;

private:
    std::vector<const CVxRecord*> m_targets;
    std::vector<CVxRecord*> m_records;
    bool m_hasList = false;
};

// Removes the record at the index, or (index -1) the one linked to the target; false when none.
bool RemoveLinkedOrAt(CVxRecordList* list, const CVxRecord* target, int index);

// Inserts a new record linked to the target at the index, or appends it (index -1).
CVxRecord* InsertLinked(CVxRecordList* list, CVxRecord* target, int index);

// Appends one new record linked to each target in turn, as InsertLinked of each at the end
// would, as one run of appends (CVxRecordList::AppendNew).
void AppendLinked(CVxRecordList* list, std::span<CVxRecord* const> targets);

// The link column of the result records (flags 0), one declaration for them all.
void DeclareResultLink(CVxDataExchange& dx, CVxRecordPtr& link);
