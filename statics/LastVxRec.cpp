/*
 * Keeps a load case's links, name and lists of loads, and tells the run record when the case comes
 * or goes. One table ties each list type to its member; making, finding and filling the lists go
 * through it, and what it doesn't know goes to CVxRecord. The links are resolved from stored
 * indices into the run's own lists.
 */
#include "statics/LastVxRec.h"

#include "statics/KnutLastVxRec.h"
#include "statics/KombVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CLastVxRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CLastVxRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareLink(dx, m_pattern, LAST_PATTERN, 0);
    DeclareLink(dx, m_source, LAST_SOURCE, 0);
    DeclareString(dx, m_name, LAST_NAME, 0, 0, nullptr);
}

// The lists in the order they are made, registered and filed; each only when the run record
// gives it (the beam has no node loads).
const CVxSubListTable<CLastVxRec> CLastVxRec::kSubLists = {
    {kListSingleLoads, &CLastVxRec::m_pLoads},
    {kListSplitLoads, &CLastVxRec::m_pSplit},
    {kListNodeLoads, &CLastVxRec::m_pNodeLoads, VxNewRecord<CKnutLastVxRec>},
};

void CLastVxRec::InitRecord() {
    kSubLists.Create(*this, [this](const auto& slot) { return NewRunSubList(this, slot.type); });
    CVxRecord::InitRecord();
}

CVxRecord* CLastVxRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = kSubLists.NewRecord(*this, GetSubListType(list))) return record;
    return CVxRecord::CreateListRecord(list, typeValue, column);
}

void CLastVxRec::GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const {
    // Gathered apart from the caller's collection, which may already hold classes, so that an
    // empty result means the table has none for this list and the base must answer.
    CVxRecordClasses made;
    kSubLists.AddRecordClasses(GetSubListType(list), made);
    if (made.IsEmpty()) return CVxRecord::GetListRecordClasses(list, classes);
    for (const CRuntimeClass* cls : made.Classes()) classes.Add(cls);
}

CVxRecordList** CLastVxRec::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CVxRecord::GetSubListPtr(listType);
}

int CLastVxRec::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

CVxRecord* CLastVxRec::ResolveLink(int column, int storedIndex) {
    if (column == LAST_PATTERN) return ResolveInRunList(this, kListCombinations, storedIndex);
    if (column == LAST_SOURCE) return ResolveInRunList(this, kListLoadCases, storedIndex);
    return nullptr;
}

void CLastVxRec::OnAttached(bool openingOrUndoing) {
    // Read before the base method runs, so the test below goes by the state at entry.
    const bool replacing = HasState(stateReplacing);
    CVxRecord::OnAttached(openingOrUndoing);
    // Opening, undo and replacement leave the links as they are and announce nothing. Any other
    // arrival clears both links, so a link set before the case is attached does not last.
    if (openingOrUndoing || replacing) return;
    if (CTekKjoringRec* run = GetTekRun(this)) run->AddLoadCase(this, -1);
    SetLink(nullptr, LAST_PATTERN);
    SetLink(nullptr, LAST_SOURCE);
}

void CLastVxRec::OnDetached(bool closingOrUndoing) {
    // Mirrors OnAttached, with one condition more: a case outside a live list leaves without
    // notice to the run.
    if (closingOrUndoing || HasState(stateReplacing) || !IsInLiveList(this)) return;
    if (CTekKjoringRec* run = GetTekRun(this)) run->RemoveLoadCase(this, -1);
}

void CLastVxRec::AddSectionPositions(CStavVxElem*, float, int) {}

CKombVxRec* CLastVxRec::GetPatternCombination() {
    return DynamicDowncast<CKombVxRec>(GetLink(LAST_PATTERN));
}
