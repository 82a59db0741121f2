#include "statics/KnuteOpplElem.h"

#include "statics/KnutKForskyRec.h"
#include "statics/KnuteRouting.h"
#include "statics/OpplExtKreftRec.h"
#include "statics/OpplLKreftRec.h"

VX_IMPLEMENT_SERIAL(CKnuteOpplElem, CKnuteVxElem, 510 | VERSIONABLE_SCHEMA)

namespace {
int Both(int node, int reactions) {
    return node != 0 && reactions != 0 ? 1 : 0;
}
}  // namespace

// The support's lists, made after the node's, in the order they are made, registered and filed.
const CVxSubListTable<CKnuteOpplElem> CKnuteOpplElem::kSubLists = {
    {kListReactionLoadCase, &CKnuteOpplElem::m_pReactionLoadCases, VxNewRecord<COpplLKreftRec>},
    {kListReactionCombination, &CKnuteOpplElem::m_pReactionCombinations,
     VxNewRecord<COpplKKreftRec>},
    {kListReactionExtremes, &CKnuteOpplElem::m_pReactionExtremes, VxNewRecord<COpplExtKreftRec>},
};

void CKnuteOpplElem::InitRecord() {
    CreateAdministratorFor(kListNodes);
    // The node's lists come first, in the node's order.
    CKnuteVxElem::InitRecord();
    MakeSubLists(*this, kSubLists);
}

CVxRecord* CKnuteOpplElem::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = kSubLists.NewRecord(*this, GetSubListType(list))) return record;
    return CKnuteVxElem::CreateListRecord(list, typeValue, column);
}

void CKnuteOpplElem::GetListRecordClasses(const CVxRecordList* list,
                                          CVxRecordClasses& classes) const {
    CVxRecordClasses made;
    kSubLists.AddRecordClasses(GetSubListType(list), made);
    if (made.IsEmpty()) return CKnuteVxElem::GetListRecordClasses(list, classes);
    for (const CRuntimeClass* cls : made.Classes()) classes.Add(cls);
}

CVxRecordList** CKnuteOpplElem::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CKnuteVxElem::GetSubListPtr(listType);
}

int CKnuteOpplElem::GetSubListType(const CVxRecordList* list) const {
    const int type = kSubLists.TypeOf(*this, list);
    return type != 0 ? type : CKnuteVxElem::GetSubListType(list);
}

void CKnuteOpplElem::OnAttached(bool openingOrUndoing) {
    if (IsNewAttachment(openingOrUndoing) && GetRunList(this, kListLoadCases) != nullptr)
        FillListTo(m_pReactionExtremes, 2);
    CKnuteVxElem::OnAttached(openingOrUndoing);
}

void CKnuteOpplElem::OnReplaced(CVxRecord* replaced) {
    CKnuteVxElem::OnReplaced(replaced);
    kSubLists.ForEachMember(*this, [&](CVxRecordList** member) { SwapSubList(replaced, member); });
}

namespace {
KnuteFamily Reactions(CKnuteOpplElem* node) {
    return {node->GetList(kListReactionCombination), node->GetList(kListReactionLoadCase),
            node->GetList(kListReactionExtremes)};
}
}  // namespace

int CKnuteOpplElem::AddLoadCase(CLastVxRec* loadCase, int index) {
    return Both(CKnuteVxElem::AddLoadCase(loadCase, index),
                AddLinked(m_pReactionLoadCases, loadCase, index));
}

int CKnuteOpplElem::RemoveLoadCase(CLastVxRec* loadCase, int index) {
    return Both(CKnuteVxElem::RemoveLoadCase(loadCase, index),
                RemoveLinked(m_pReactionLoadCases, loadCase, index));
}

int CKnuteOpplElem::ClearLoadCases() {
    return Both(CKnuteVxElem::ClearLoadCases(), Clear(m_pReactionLoadCases));
}

int CKnuteOpplElem::AddCombination(CKombVxRec* combination, int index) {
    return Both(CKnuteVxElem::AddCombination(combination, index),
                AddLinked(m_pReactionCombinations, combination, index));
}

int CKnuteOpplElem::RemoveCombination(CKombVxRec* combination, int index) {
    return Both(CKnuteVxElem::RemoveCombination(combination, index),
                RemoveLinked(m_pReactionCombinations, combination, index));
}

int CKnuteOpplElem::ClearCombinations() {
    return Both(CKnuteVxElem::ClearCombinations(), Clear(m_pReactionCombinations));
}

int CKnuteOpplElem::AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                                         int arg) {
    return Both(
        CKnuteVxElem::AddCombinationScaled(target, source, factor, arg),
        RouteCombinationScaled<COpplKKreftRec>(Reactions(this), target, source, factor, arg));
}

int CKnuteOpplElem::AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind,
                                      float factor, int arg) {
    return Both(
        CKnuteVxElem::AddLoadCaseScaled(target, loadCase, kind, factor, arg),
        RouteLoadCaseScaled<COpplKKreftRec>(Reactions(this), target, loadCase, kind, factor, arg));
}

int CKnuteOpplElem::AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source,
                                          CEnkKombVxRec* entry, int arg) {
    return Both(
        CKnuteVxElem::AddCombinationByEntry(target, source, entry, arg),
        RouteCombinationByEntry<COpplKKreftRec>(Reactions(this), target, source, entry, arg));
}

int CKnuteOpplElem::AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase,
                                       CEnkKombVxRec* entry, int arg) {
    return Both(
        CKnuteVxElem::AddLoadCaseByEntry(target, loadCase, entry, arg),
        RouteLoadCaseByEntry<COpplKKreftRec>(Reactions(this), target, loadCase, entry, arg));
}

int CKnuteOpplElem::SuperposeCombinations(std::span<const CombinationEntriesOf> combinations,
                                          int arg) {
    return SuperposeIntoFamilies(combinations, arg, FamilyRecords<CKnutKForskyRec>(Displacements()),
                                 FamilyRecords<COpplKKreftRec>(Reactions(this)));
}

int CKnuteOpplElem::MergeIntoExtreme(int extremeIndex, CKombVxRec* combination) {
    return Both(CKnuteVxElem::MergeIntoExtreme(extremeIndex, combination),
                RouteMerge<COpplExtKreftRec>(Reactions(this), extremeIndex, combination));
}

int CKnuteOpplElem::GetCombinationResult(CKombVxRec* combination, int index) {
    const int node = CKnuteVxElem::GetCombinationResult(combination, index);
    CVxRecord* found = index == -1 ? FindLinked(m_pReactionCombinations, combination)
                       : m_pReactionExtremes != nullptr ? m_pReactionExtremes->GetAt(index)
                                                        : nullptr;
    auto* record = DynamicDowncast<COpplKKreftRec>(found);
    if (record == nullptr) return 0;
    record->Reset();
    return node;
}

int CKnuteOpplElem::CalcLoadCaseReaction(CLastVxRec* loadCase) {
    auto* record = DynamicDowncast<COpplLKreftRec>(FindLinked(m_pReactionLoadCases, loadCase));
    if (record == nullptr) return 0;
    record->Reset();
    return 1;
}
