#include "statics/VxTverrElem.h"

#include "statics/EnkKombVxRec.h"
#include "statics/GenForskyRec.h"
#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkTverr.h"
#include "statics/StavVxElem.h"
#include "statics/TExtrBDSnittRec.h"
#include "statics/TKapSnittRec.h"
#include "statics/TLastSnittRec.h"
#include "statics/TRisSnittRec.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CVxTverrElem, CVxElemData, 510 | VERSIONABLE_SCHEMA)

void CVxTverrElem::DeclareColumns(CVxDataExchange& dx) {
    DeclareFloat(dx, m_x, TVERR_X, 0, 0, "%.0f", 0, 0, 0, 0, 0);
    DeclareBool(dx, m_made, TVERR_MADE, VXF_DEFAULT, 0, 0);
    DeclareInt(dx, m_recordType, TVERR_TYPE, VXF_NOCOPY, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareLink(dx, m_geometry, TVERR_GEOMETRY, 0);
    DeclareAdministratorColumns(dx);
}

// The lists in the order they are made, registered and filed; the checks and the section
// stiffness come from the run record even when there is an administrator.
const CVxSubListTable<CVxTverrElem> CVxTverrElem::kSubLists = {
    {kListSectionChecks, &CVxTverrElem::m_pChecks, VxNewRecord<CTKapSnittRec>, kSubListFromRun},
    {kListSectionStiffness, &CVxTverrElem::m_pStiffness, VxNewRecord<CTRisSnittRec>,
     kSubListFromRun},
    {kListSectionLoadCase, &CVxTverrElem::m_pLoadCases, VxNewRecord<CTLastSnittRec>},
    {kListSectionCombination, &CVxTverrElem::m_pCombinations, VxNewRecord<CTKombSnittRec>},
    {kListSectionExtremes, &CVxTverrElem::m_pExtremes, VxNewRecord<CTExtrBDSnittRec>},
    {kListSectionDeflections, &CVxTverrElem::m_pDeflections, VxNewRecord<CGenForskyRec>},
    {kListDeflectionExtremes, &CVxTverrElem::m_pDeflExtremes, VxNewRecord<CGenForskyRec>},
    {kListStatikk, &CVxTverrElem::m_pStatikk, VxNewRecord<CStatikkTverr>},
};

void CVxTverrElem::InitRecord() {
    CreateAdministratorFor(kListSectionPoints);
    MakeSubLists(*this, kSubLists);
    CVxElemData::InitRecord();
}

CVxRecord* CVxTverrElem::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = TableListRecord(*this, kSubLists, list)) return record;
    return CVxElemData::CreateListRecord(list, typeValue, column);
}

CVxRecordList** CVxTverrElem::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : GetNoSubListPtr();
}

int CVxTverrElem::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

CVxRecord* CVxTverrElem::ResolveLink(int column, int storedIndex) {
    return column == TVERR_GEOMETRY ? ResolveInRunListOrFirst(this, kListGeometries, storedIndex)
                                    : nullptr;
}

bool CVxTverrElem::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                  int column) {
    const int answer = AdministratorColumnChange(value, flags, sender, column);
    return answer != 0 ? answer == 1 : true;
}

void CVxTverrElem::OnAttached(bool openingOrUndoing) {
    const bool replacing = HasState(stateReplacing);
    if (!openingOrUndoing && !replacing) SetInt(m_nClassType, TVERR_TYPE);
    AttachAdministrator(openingOrUndoing);
    if (!openingOrUndoing && !replacing) {
        if (CVxRecordList* loadCases = GetRunList(this, kListLoadCases)) {
            ForEachRecord(loadCases,
                          [&](CVxRecord* r) { AddLoadCase(static_cast<CLastVxRec*>(r), -1); });
            ForEachRecord(GetRunList(this, kListCombinations),
                          [&](CVxRecord* r) { AddCombination(static_cast<CKombVxRec*>(r), -1); });
        }
        FillListTo(m_pExtremes, 2);
        int i = 0;
        ForEachRecord(m_pExtremes, [&](CVxRecord* r) { r->SetInt(i++, 1); });
        FillListTo(m_pDeflExtremes, 1);
    }
    CVxElemData::OnAttached(openingOrUndoing);
}

void CVxTverrElem::OnDetached(bool closingOrUndoing) {
    DetachAdministrator(closingOrUndoing);
    CVxElemData::OnDetached(closingOrUndoing);
}

void CVxTverrElem::OnReplaced(CVxRecord* replaced) {
    CopyColumnsFrom(replaced, -1, true);
    for (CVxRecordList** member : {&m_pLoadCases, &m_pCombinations, &m_pExtremes, &m_pDeflections,
                                   &m_pDeflExtremes, &m_pStatikk})
        SwapSubList(replaced, member);
}

CStavVxElem* CVxTverrElem::GetMember() {
    return DynamicDowncast<CStavVxElem>(GetOwnerRecord());
}
double CVxTverrElem::GetSectionValue() {
    return 0.0;
}

void CVxTverrElem::AddLoadCase(CLastVxRec* loadCase, int index) {
    InsertLinked(m_pLoadCases, loadCase, index);
}
void CVxTverrElem::RemoveLoadCase(CLastVxRec* loadCase, int index) {
    RemoveLinkedOrAt(m_pLoadCases, loadCase, index);
}

void CVxTverrElem::ClearLoadCases() {
    if (m_pLoadCases != nullptr) m_pLoadCases->RemoveAll();
}

void CVxTverrElem::AddCombination(CKombVxRec* combination, int index) {
    if (combination == nullptr || !combination->IsCalculated()) return;
    InsertLinked(m_pCombinations, combination, index);
    if (IsServiceabilityType(combination->GetInt(KOMB_TYPE)) &&
        FindLinked(m_pDeflections, combination) == nullptr)
        InsertLinked(m_pDeflections, combination, -1);
}

void CVxTverrElem::OnCombinationTypeChanged(CKombVxRec* combination, int newType, int index) {
    if (combination == nullptr && index >= 0 && m_pCombinations != nullptr) {
        CVxRecord* record = m_pCombinations->GetAt(index);
        combination = record != nullptr ? DynamicDowncast<CKombVxRec>(record->GetLink(0)) : nullptr;
    }
    if (combination == nullptr) return;
    // One deflection record per serviceability combination, also when it changes between them.
    if (IsServiceabilityType(newType)) {
        if (m_pDeflections != nullptr && FindLinked(m_pDeflections, combination) == nullptr)
            InsertLinked(m_pDeflections, combination, -1);
    } else {
        RemoveLinkedOrAt(m_pDeflections, combination, -1);
    }
}

void CVxTverrElem::RemoveCombination(CKombVxRec* combination, int index) {
    if (index >= 0 && m_pCombinations != nullptr) {
        if (CVxRecord* record = m_pCombinations->GetAt(index))
            combination = DynamicDowncast<CKombVxRec>(record->GetLink(0));
    }
    RemoveLinkedOrAt(m_pCombinations, combination, index);
    if (combination != nullptr) RemoveLinkedOrAt(m_pDeflections, combination, -1);
}

void CVxTverrElem::ClearCombinations() {
    if (m_pCombinations != nullptr) m_pCombinations->RemoveAll();
    if (m_pDeflections != nullptr) m_pDeflections->RemoveAll();
}

CTKombSnittRec* CVxTverrElem::CombinationRecord(CVxRecord* combination) {
    return static_cast<CTKombSnittRec*>(FindLinked(m_pCombinations, combination));
}

CTLastSnittRec* CVxTverrElem::LoadCaseRecord(CVxRecord* loadCase) {
    return static_cast<CTLastSnittRec*>(FindLinked(m_pLoadCases, loadCase));
}

int CVxTverrElem::AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                                       int arg) {
    CTKombSnittRec* record = CombinationRecord(target);
    return record != nullptr ? record->AddCombinationScaled(CombinationRecord(source), factor, arg)
                             : 0;
}

int CVxTverrElem::AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind,
                                    float factor, int arg) {
    CTKombSnittRec* record = CombinationRecord(target);
    return record != nullptr
               ? record->AddLoadCaseScaled(LoadCaseRecord(loadCase), kind, factor, arg)
               : 0;
}

int CVxTverrElem::AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source,
                                        CEnkKombVxRec* entry, int arg) {
    CTKombSnittRec* record = CombinationRecord(target);
    return record != nullptr ? record->AddCombinationByEntry(CombinationRecord(source), entry, arg)
                             : 0;
}

int CVxTverrElem::AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                                     int arg) {
    CTKombSnittRec* record = CombinationRecord(target);
    return record != nullptr ? record->AddLoadCaseByEntry(LoadCaseRecord(loadCase), entry, arg) : 0;
}

CTKombSnittRec* CVxTverrElem::GetExtreme(int extremeIndex) {
    POSITION pos = nullptr;
    return m_pExtremes != nullptr
               ? static_cast<CTKombSnittRec*>(m_pExtremes->FindRecordByInt(1, extremeIndex, pos))
               : nullptr;
}

int CVxTverrElem::MergeIntoExtreme(int extremeIndex, CKombVxRec* combination) {
    auto* extreme = DynamicDowncast<CTExtrBDSnittRec>(GetExtreme(extremeIndex));
    return extreme != nullptr ? extreme->Merge(CombinationRecord(combination), 0) : 0;
}

int CVxTverrElem::ResetCombinationResult(CKombVxRec* combination, int flag) {
    CTKombSnittRec* record = CombinationRecord(combination);
    return record != nullptr ? record->ResetIf(flag) : 0;
}

int CVxTverrElem::AddLoadCaseHook(CKombVxRec* combination, CLastVxRec* loadCase, int a, int b) {
    CTKombSnittRec* record = CombinationRecord(combination);
    return record != nullptr ? record->AddLoadCaseHook(LoadCaseRecord(loadCase), a, b) : 0;
}

int CVxTverrElem::FinishCombination(CKombVxRec* combination) {
    CTKombSnittRec* record = CombinationRecord(combination);
    return record != nullptr ? record->FinishCombination() : 0;
}

CStatikkTverr* CVxTverrElem::GetStatikkObject() const {
    if (m_pStatikk == nullptr || m_pStatikk->GetCount() == 0) return nullptr;
    return DynamicDowncast<CStatikkTverr>(m_pStatikk->GetHead());
}

CTLastSnittRec* CVxTverrElem::GetLoadCaseResult(float* x, CLastVxRec* loadCase) {
    if (x != nullptr) *x = m_x;
    return LoadCaseRecord(loadCase);
}

CTKombSnittRec* CVxTverrElem::GetCombinationResult(float* x, CKombVxRec* combination, int index) {
    if (x != nullptr) *x = m_x;
    return index == -1 ? CombinationRecord(combination) : GetExtreme(index);
}

int CVxTverrElem::GetSpan(float* x, float* nextX) {
    if (x != nullptr) *x = m_x;
    CVxRecordList* list = GetOwnerList();
    if (list == nullptr) return 0;
    CVxRecord* next = list->GetAt(list->IndexOf(this) + 1);
    if (next == nullptr) return 0;
    if (nextX != nullptr) *nextX = next->GetFloat(TVERR_X);
    return 1;
}

CGenForskyRec* CVxTverrElem::GetDeflectionRecord(CVxRecord* combination) {
    return static_cast<CGenForskyRec*>(FindLinked(m_pDeflections, combination));
}
