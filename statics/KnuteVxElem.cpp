/*
 * Keeps a node's coordinates and its result lists in step with the run. A table of sub-lists
 * drives their creation, lookup and replacement, so the four lists are handled alike. A newly
 * attached node gets its two extremes and a record for each load case and combination the run
 * already has; later changes come through the add, remove and clear methods. Superposition calls
 * are passed on to the displacement records through the routing templates, which find a record by
 * the load case or combination it links to.
 */
#include "statics/KnuteVxElem.h"

#include "statics/KnutExtForskyRec.h"
#include "statics/KnutLForskyRec.h"
#include "statics/KnuteRouting.h"
#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkObject.h"
#include "statics/StavVxElem.h"

VX_IMPLEMENT_SERIAL(CKnuteVxElem, CVxElemData, 510 | VERSIONABLE_SCHEMA)

void CKnuteVxElem::DeclareColumns(CVxDataExchange& dx) {
    // The column number is KNUTE_X + i, so the three enum values must stay consecutive and in the
    // order of this array.
    float* coordinates[] = {&m_x, &m_y, &m_z};
    for (int i = 0; i < 3; ++i)
        DeclareFloat(dx, *coordinates[i], KNUTE_X + i, VXF_DEFAULT, 0, "%.0f", 0, 0, 0, 0, 0);
    DeclareAdministratorColumns(dx);
}

// The lists in the order they are made, registered and filed.
const CVxSubListTable<CKnuteVxElem> CKnuteVxElem::kSubLists = {
    {kListDisplacementLoadCase, &CKnuteVxElem::m_pLoadCases, VxNewRecord<CKnutLForskyRec>},
    {kListDisplacementCombination, &CKnuteVxElem::m_pCombinations, VxNewRecord<CKnutKForskyRec>},
    {kListDisplacementExtremes, &CKnuteVxElem::m_pExtremes, VxNewRecord<CKnutExtForskyRec>},
    {kListStatikk, &CKnuteVxElem::m_pStatikk, VxNewRecord<CStatikkObject>},
};

void CKnuteVxElem::InitRecord() {
    CreateAdministratorFor(kListNodes);
    MakeSubLists(*this, kSubLists);
    CVxElemData::InitRecord();
}

CVxRecord* CKnuteVxElem::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = TableListRecord(*this, kSubLists, list)) return record;
    return CVxElemData::CreateListRecord(list, typeValue, column);
}

void CKnuteVxElem::GetListRecordClasses(const CVxRecordList* list,
                                        CVxRecordClasses& classes) const {
    if (!TableListRecordClasses(kSubLists, list, classes))
        CVxElemData::GetListRecordClasses(list, classes);
}

// An unknown type gives GetNoSubListPtr() rather than null, because GetList dereferences the
// answer without a test.
CVxRecordList** CKnuteVxElem::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : GetNoSubListPtr();
}

int CKnuteVxElem::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

bool CKnuteVxElem::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                  int column) {
    // 0 lets the change go on below; 1 accepts it at once and any other value refuses it.
    const int answer = AdministratorColumnChange(value, flags, sender, column);
    if (answer != 0) return answer == 1;
    // Member lengths follow only in the after step, and only for values pasted or coming from a
    // control; a coordinate set by code without those flags leaves the lengths as they are.
    if ((flags & VXC_AFTER) != 0 && column >= KNUTE_X && column <= KNUTE_Z &&
        (flags & (VXC_PASTED | VXC_FROM_CONTROL)) != 0) {
        // The node holds no list of its members, so the whole member list of the run is searched
        // for links to it.
        ForEachRecord(GetRunList(this, kListMembers), [&](CVxRecord* r) {
            auto* member = DynamicDowncast<CStavVxElem>(r);
            if (member != nullptr &&
                (member->GetLink(STAV_START) == this || member->GetLink(STAV_END) == this))
                member->UpdateLengthFromNodes();
        });
    }
    return true;
}

// The add methods are virtual, so a derived node that overrides them has its further lists filled
// here as well; load cases come before combinations.
void CKnuteVxElem::AddExistingCasesAndCombinations() {
    ForEachRecord(GetRunList(this, kListLoadCases),
                  [&](CVxRecord* r) { AddLoadCase(static_cast<CLastVxRec*>(r), -1); });
    ForEachRecord(GetRunList(this, kListCombinations),
                  [&](CVxRecord* r) { AddCombination(static_cast<CKombVxRec*>(r), -1); });
}

void CKnuteVxElem::OnAttached(bool openingOrUndoing) {
    AttachAdministrator(openingOrUndoing);
    // Only a new node is filled here. One that replaces another takes over that node's lists in
    // OnReplaced, and an opened or restored one is left as it is. The load case list also shows
    // that the node stands in a run.
    if (IsNewAttachment(openingOrUndoing) && GetRunList(this, kListLoadCases) != nullptr) {
        // Positions 0 and 1 must exist before MergeIntoExtreme can address them.
        FillListTo(m_pExtremes, 2);
        AddExistingCasesAndCombinations();
    }
    CVxElemData::OnAttached(openingOrUndoing);
}

void CKnuteVxElem::OnDetached(bool closingOrUndoing) {
    DetachAdministrator(closingOrUndoing);
    CVxElemData::OnDetached(closingOrUndoing);
}

// The lists are swapped with those of the replaced node, so its results move over along with the
// column values.
void CKnuteVxElem::OnReplaced(CVxRecord* replaced) {
    CopyColumnsFrom(replaced, -1, true);
    kSubLists.ForEachMember(*this, [&](CVxRecordList** member) { SwapSubList(replaced, member); });
}

int CKnuteVxElem::GetSupportCode() {
    return 0;
}

// Collects the pointers anew for each call, as a replacement can change the members; the struct
// owns nothing.
KnuteFamily CKnuteVxElem::Displacements() {
    return {m_pCombinations, m_pLoadCases, m_pExtremes};
}

int CKnuteVxElem::AddLinked(CVxRecordList* list, CVxRecord* target, int index) {
    return InsertLinked(list, target, index) != nullptr ? 1 : 0;
}

int CKnuteVxElem::RemoveLinked(CVxRecordList* list, CVxRecord* target, int index) {
    return RemoveLinkedOrAt(list, target, index) ? 1 : 0;
}

int CKnuteVxElem::Clear(CVxRecordList* list) {
    if (list == nullptr) return 0;
    list->RemoveAll();
    return 1;
}

int CKnuteVxElem::AddLoadCase(CLastVxRec* loadCase, int index) {
    return AddLinked(m_pLoadCases, loadCase, index);
}
int CKnuteVxElem::RemoveLoadCase(CLastVxRec* loadCase, int index) {
    return RemoveLinked(m_pLoadCases, loadCase, index);
}
int CKnuteVxElem::ClearLoadCases() {
    return Clear(m_pLoadCases);
}
int CKnuteVxElem::AddCombination(CKombVxRec* combination, int index) {
    return AddLinked(m_pCombinations, combination, index);
}
int CKnuteVxElem::RemoveCombination(CKombVxRec* combination, int index) {
    return RemoveLinked(m_pCombinations, combination, index);
}
int CKnuteVxElem::ClearCombinations() {
    return Clear(m_pCombinations);
}

int CKnuteVxElem::AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                                       int arg) {
    return RouteCombinationScaled<CKnutKForskyRec>(Displacements(), target, source, factor, arg);
}

int CKnuteVxElem::AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind,
                                    float factor, int arg) {
    return RouteLoadCaseScaled<CKnutKForskyRec>(Displacements(), target, loadCase, kind, factor,
                                                arg);
}

int CKnuteVxElem::AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source,
                                        CEnkKombVxRec* entry, int arg) {
    return RouteCombinationByEntry<CKnutKForskyRec>(Displacements(), target, source, entry, arg);
}

int CKnuteVxElem::AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                                     int arg) {
    return RouteLoadCaseByEntry<CKnutKForskyRec>(Displacements(), target, loadCase, entry, arg);
}

int CKnuteVxElem::SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg) {
    // One combination: its records are looked up entry by entry where the lists found the last
    // (reading the lists whole pays for many combinations, not for one; on a long beam every
    // node is asked once for each run of a span-by-span combination's entries).
    return AddEntriesOneByOne(*this, target, entries, arg);
}

// The lists are read once when FamilyRecords is built, so no record may be added or removed during
// the call. A refusal ends only its own combination: if the second of three refuses an entry, its
// earlier entries stay added, the third is still superposed and the answer is 0.
int CKnuteVxElem::SuperposeCombinations(std::span<const CombinationEntriesOf> combinations,
                                        int arg) {
    return SuperposeIntoFamilies(combinations, arg,
                                 FamilyRecords<CKnutKForskyRec>(Displacements()));
}

int CKnuteVxElem::MergeIntoExtreme(int extremeIndex, CKombVxRec* combination) {
    return RouteMerge<CKnutExtForskyRec>(Displacements(), extremeIndex, combination);
}

int CKnuteVxElem::GetLoadCaseDisplacement(CLastVxRec* loadCase) {
    auto* record = DynamicDowncast<CKnutLForskyRec>(FindLinked(m_pLoadCases, loadCase));
    if (record == nullptr) return 0;
    record->Reset();
    return 1;
}

int CKnuteVxElem::GetCombinationResult(CKombVxRec* combination, int index) {
    // An index other than -1 selects an extreme, and the combination is then ignored.
    CVxRecord* found = index == -1              ? FindLinked(m_pCombinations, combination)
                       : m_pExtremes != nullptr ? m_pExtremes->GetAt(index)
                                                : nullptr;
    auto* record = DynamicDowncast<CKnutKForskyRec>(found);
    if (record == nullptr) return 0;
    record->Reset();
    return 1;
}
