#include "statics/VxTverrElem.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "statics/EnkKombVxRec.h"
#include "statics/GenForskyRec.h"
#include "statics/KombResultRec.h"
#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/SectionSuperposition.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkTverr.h"
#include "statics/StavVxElem.h"
#include "statics/TExtrBDSnittRec.h"
#include "statics/TKapSnittRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/TLastSnittRec.h"
#include "statics/TRisSnittRec.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CVxTverrElem, CVxElemData, 510 | VERSIONABLE_SCHEMA)

void CVxTverrElem::DeclareColumns(CVxDataExchange& dx) {
    DeclareFloat(dx, m_x, TVERR_X, 0, 0, "%.0f", 0, 0, 0, 0, 0);
    DeclareBool(dx, m_made, TVERR_MADE, VXF_DEFAULT, 0, 0);
    DeclareInt(dx, m_recordType, TVERR_TYPE, VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr, 0, 0, 0, 0,
               0);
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

void CVxTverrElem::GetListRecordClasses(const CVxRecordList* list,
                                        CVxRecordClasses& classes) const {
    if (!TableListRecordClasses(kSubLists, list, classes))
        CVxElemData::GetListRecordClasses(list, classes);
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
            // A record for every load case and calculated combination, as AddLoadCase and
            // AddCombination of each in turn would make them, each list in one run of appends.
            CVxRecordList* combinations = GetRunList(this, kListCombinations);
            const int most = std::max(loadCases->GetCount(),
                                      combinations != nullptr ? combinations->GetCount() : 0);
            std::vector<CVxRecord*> targets;
            targets.reserve(static_cast<std::size_t>(most));
            ForEachRecord(loadCases, [&](CVxRecord* r) { targets.push_back(r); });
            AppendLinked(m_pLoadCases, targets);
            targets.clear();
            std::vector<CVxRecord*> deflected;
            deflected.reserve(targets.capacity());
            ForEachRecord(combinations, [&](CVxRecord* r) {
                auto* combination = static_cast<CKombVxRec*>(r);
                if (!combination->IsCalculated()) return;
                targets.push_back(combination);
                if (IsServiceabilityType(combination->GetInt(KOMB_TYPE)) &&
                    FindLinked(m_pDeflections, combination) == nullptr &&
                    std::find(deflected.begin(), deflected.end(), r) == deflected.end())
                    deflected.push_back(combination);
            });
            AppendLinked(m_pCombinations, targets);
            AppendLinked(m_pDeflections, deflected);
        }
        FillListTo(m_pExtremes, 2);
        int i = 0;
        ForEachRecord(m_pExtremes, [&](CVxRecord* r) { r->SetInt(i++, TEXTRSNITT_KIND); });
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

// ---- a pattern loading's values beside the lists ----

bool CVxTverrElem::KeepBeside(const CVxRecord* target) {
    if (target == nullptr) return false;
    CTekKjoringRec* run = GetTekRun();
    if (run == nullptr || !run->KeepsBesideLists(*this)) return false;
    if (!m_beside) m_beside = std::make_unique<std::vector<Beside>>();
    Beside& kept = m_beside->emplace_back();
    kept.target = target;
    std::fill(std::begin(kept.v), std::end(kept.v), 0.0f);
    return true;
}

bool CVxTverrElem::DropBeside(const CVxRecord* target) {
    if (!m_beside) return false;
    const auto at = std::find_if(m_beside->begin(), m_beside->end(),
                                 [&](const Beside& b) { return b.target == target; });
    if (at == m_beside->end()) return false;
    m_beside->erase(at);
    if (m_beside->empty()) m_beside.reset();
    return true;
}

bool CVxTverrElem::KeepsBeside(const CVxRecord* target) const {
    return m_beside && std::any_of(m_beside->begin(), m_beside->end(),
                                   [&](const Beside& b) { return b.target == target; });
}

float* CVxTverrElem::PatternValues(const CVxRecord* pattern) {
    if (!m_beside) return nullptr;
    for (Beside& b : *m_beside)
        if (b.target == pattern) return b.v;
    return nullptr;
}

bool CVxTverrElem::ResetPatternValues(const CVxRecord* pattern) {
    float* values = PatternValues(pattern);
    if (values == nullptr) return false;
    std::fill(values, values + 16, 0.0f);
    return true;
}

int CVxTverrElem::AddPatternByEntry(CTKombSnittRec* record, CKombVxRec* pattern,
                                    CEnkKombVxRec* entry, int arg) {
    if (const float* values = PatternValues(pattern))
        return record->AddPatternValuesByEntry(values, entry);
    return record->AddCombinationByEntry(CombinationRecord(pattern), entry, arg);
}

// ---- load cases and combinations ----

void CVxTverrElem::AddLoadCase(CLastVxRec* loadCase, int index) {
    if (KeepBeside(loadCase)) return;
    InsertLinked(m_pLoadCases, loadCase, index);
}
void CVxTverrElem::RemoveLoadCase(CLastVxRec* loadCase, int index) {
    if (index < 0 && DropBeside(loadCase)) return;
    RemoveLinkedOrAt(m_pLoadCases, loadCase, index);
}

void CVxTverrElem::ClearLoadCases() {
    if (m_pLoadCases != nullptr) m_pLoadCases->RemoveAll();
    m_beside.reset();
}

void CVxTverrElem::AddCombination(CKombVxRec* combination, int index) {
    if (combination == nullptr || !combination->IsCalculated()) return;
    if (KeepBeside(combination)) return;
    InsertLinked(m_pCombinations, combination, index);
    if (IsServiceabilityType(combination->GetInt(KOMB_TYPE)) &&
        FindLinked(m_pDeflections, combination) == nullptr)
        InsertLinked(m_pDeflections, combination, -1);
}

void CVxTverrElem::OnCombinationTypeChanged(CKombVxRec* combination, int newType, int index) {
    if (combination == nullptr && index >= 0 && m_pCombinations != nullptr) {
        CVxRecord* record = m_pCombinations->GetAt(index);
        combination = record != nullptr
                          ? DynamicDowncast<CKombVxRec>(record->GetLink(KOMBRESULT_COMBINATION))
                          : nullptr;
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
    if (index < 0 && DropBeside(combination)) return;
    if (index >= 0 && m_pCombinations != nullptr) {
        if (CVxRecord* record = m_pCombinations->GetAt(index))
            combination = DynamicDowncast<CKombVxRec>(record->GetLink(KOMBRESULT_COMBINATION));
    }
    RemoveLinkedOrAt(m_pCombinations, combination, index);
    if (combination != nullptr) RemoveLinkedOrAt(m_pDeflections, combination, -1);
}

void CVxTverrElem::ClearCombinations() {
    if (m_pCombinations != nullptr) m_pCombinations->RemoveAll();
    if (m_pDeflections != nullptr) m_pDeflections->RemoveAll();
    m_beside.reset();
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
    return record != nullptr ? AddPatternByEntry(record, source, entry, arg) : 0;
}

int CVxTverrElem::AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                                     int arg) {
    CTKombSnittRec* record = CombinationRecord(target);
    return record != nullptr ? record->AddLoadCaseByEntry(LoadCaseRecord(loadCase), entry, arg) : 0;
}

int CVxTverrElem::SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg) {
    CTKombSnittRec* record = CombinationRecord(target);
    if (record == nullptr) return 0;
    for (const CombinationEntryRef& e : entries) {
        const int taken = e.pattern != nullptr ? AddPatternByEntry(record, e.pattern, e.entry, arg)
                                               : record->AddLoadCaseByEntry(
                                                     LoadCaseRecord(e.loadCase), e.entry, arg);
        if (taken == 0) return 0;
    }
    return 1;
}

int CVxTverrElem::SuperposeCombinations(std::span<const CombinationEntriesOf> combinations,
                                        int arg) {
    CTekKjoringRec* run = GetTekRun();
    const std::unique_ptr<CSectionSuperposition> together =
        run != nullptr ? run->NewSectionSuperposition(combinations)
                       : std::make_unique<CSectionSuperposition>(combinations);
    return together->Superpose(*this, arg);
}

CTKombSnittRec* CVxTverrElem::GetExtreme(int extremeIndex) {
    POSITION pos = nullptr;
    return m_pExtremes != nullptr ? static_cast<CTKombSnittRec*>(m_pExtremes->FindRecordByInt(
                                        TEXTRSNITT_KIND, extremeIndex, pos))
                                  : nullptr;
}

int CVxTverrElem::MergeIntoExtreme(int extremeIndex, CKombVxRec* combination) {
    auto* extreme = DynamicDowncast<CTExtrBDSnittRec>(GetExtreme(extremeIndex));
    return extreme != nullptr ? extreme->Merge(CombinationRecord(combination), 0) : 0;
}

int CVxTverrElem::MergeIntoExtremes(std::span<const std::pair<CKombVxRec*, int>> merged,
                                    std::span<CKombVxRec* const> combinations,
                                    std::vector<CVxRecord*>& found) {
    // The extremes are found by their kind (column 1), which merging leaves as it is.
    CTExtrBDSnittRec* extremes[2] = {DynamicDowncast<CTExtrBDSnittRec>(GetExtreme(0)),
                                     DynamicDowncast<CTExtrBDSnittRec>(GetExtreme(1))};
    FindLinkedInOrder(m_pCombinations, combinations, found);
    int ok = 1;
    for (std::size_t k = 0; k < merged.size() && k < found.size(); ++k) {
        const int index = merged[k].second;
        CTExtrBDSnittRec* extreme = index == 0 || index == 1
                                        ? extremes[index]
                                        : DynamicDowncast<CTExtrBDSnittRec>(GetExtreme(index));
        if (extreme == nullptr || extreme->Merge(found[k], 0) == 0) ok = 0;
    }
    return ok;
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

// ---- kept stations ----

namespace {

// True when the record has no sub-list with records, no record linking to it and no link but
// (when `linkColumn0` is set) column 0.
bool IsBareResult(CVxRecord* record, bool linkColumn0) {
    if (record->GetBackReferenceCount() != 0) return false;
    for (CVxRecordList* list : record->GetSubLists())
        if (list->GetCount() != 0) return false;
    for (std::uint16_t id : record->GetRecordInfo()->GetLinkColumns())
        if (!(linkColumn0 && id == 0) && record->PeekLink(id) != nullptr) return false;
    return true;
}

// True when the list's records link (column 0) exactly the targets, in order, and are bare.
bool LinksExactly(CVxRecordList* list, const std::vector<CVxRecord*>& targets) {
    if (list == nullptr) return targets.empty();
    if (list->GetCount() != static_cast<int>(targets.size())) return false;
    std::size_t i = 0;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr; ++i) {
        CVxRecord* r = list->GetNext(pos);
        if (r->PeekLink(RESULT_LINK) != targets[i] || !IsBareResult(r, true)) return false;
    }
    return true;
}

// True when the list holds `count` records without links.
bool HoldsUnlinked(CVxRecordList* list, int count) {
    if (list == nullptr || list->GetCount() != count) return false;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
        if (!IsBareResult(list->GetNext(pos), false)) return false;
    return true;
}

// True when a record the list makes now is of the class of every record it holds.
bool MakesClassOfRecords(CVxRecordList* list) {
    if (list == nullptr || list->GetCount() == 0) return true;
    CVxRecord* probe = list->CreateRecord(-1, -1);
    if (probe == nullptr) return false;
    const CRuntimeClass* made = probe->GetRuntimeClass();
    CVxRecord::Delete(probe);
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
        if (list->GetNext(pos)->GetRuntimeClass() != made) return false;
    return true;
}

// True when the statics object's tree has no links and nothing links into it.
bool IsUnlinkedTree(CVxRecord* record) {
    if (record->GetBackReferenceCount() != 0) return false;
    for (std::uint16_t id : record->GetRecordInfo()->GetLinkColumns())
        if (record->PeekLink(id) != nullptr) return false;
    for (CVxRecordList* list : record->GetSubLists())
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
            if (!IsUnlinkedTree(list->GetNext(pos))) return false;
    return true;
}

void WriteDefaultsOfTree(CVxRecord* record) {
    record->WriteDefaultValues();
    for (CVxRecordList* list : record->GetSubLists())
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
            WriteDefaultsOfTree(list->GetNext(pos));
}

// Moves the back-reference of the record's link column to the end of its target's list, where
// setting the link anew would put it.
}  // namespace

bool CVxTverrElem::CanRenew(const FreshLayout& layout, bool probeClasses) {
    if (GetBackReferenceCount() != 0) return false;
    for (std::uint16_t id : GetRecordInfo()->GetLinkColumns())
        if (id != TVERR_GEOMETRY && PeekLink(id) != nullptr) return false;
    if (!LinksExactly(m_pLoadCases, layout.loadCases) ||
        !LinksExactly(m_pCombinations, layout.combinations))
        return false;
    // Without the list a new station gets no deflection records either.
    if (m_pDeflections != nullptr && !LinksExactly(m_pDeflections, layout.deflections))
        return false;
    if (!HoldsUnlinked(m_pExtremes, 2) || !HoldsUnlinked(m_pDeflExtremes, 1)) return false;
    if (m_pStatikk != nullptr && m_pStatikk->GetCount() > 0) {
        if (m_pStatikk->GetCount() != 1 || !IsUnlinkedTree(m_pStatikk->GetHead())) return false;
    }
    if (probeClasses) {
        for (CVxRecordList* list : {m_pLoadCases, m_pCombinations, m_pExtremes, m_pDeflections,
                                    m_pDeflExtremes, m_pStatikk})
            if (!MakesClassOfRecords(list)) return false;
    }
    return true;
}

void CVxTverrElem::RenewAsNew(const FreshLayout& layout) {
    const float x = m_x;
    const std::int32_t made = m_made;
    WriteDefaultValues();
    m_x = x;
    m_made = made;
    SetInt(m_nClassType, TVERR_TYPE);
    // The lists a new station has empty (the checks and what hangs on them).
    for (CVxRecordList* list : GetSubLists()) {
        if (list == m_pLoadCases || list == m_pCombinations || list == m_pExtremes ||
            list == m_pDeflections || list == m_pDeflExtremes || list == m_pStatikk)
            continue;
        if (list->GetCount() > 0) list->RemoveAll(0, nullptr);
    }
    for (CVxRecordList* list :
         {m_pLoadCases, m_pCombinations, m_pExtremes, m_pDeflections, m_pDeflExtremes})
        ForEachRecord(list, [](CVxRecord* r) { r->WriteDefaultValues(); });
    if (m_pStatikk != nullptr && m_pStatikk->GetCount() > 0)
        WriteDefaultsOfTree(m_pStatikk->GetHead());
    int kind = 0;
    ForEachRecord(m_pExtremes, [&](CVxRecord* r) { r->SetInt(kind++, TEXTRSNITT_KIND); });
    // A new station links the load cases, then each calculated combination with (for the
    // serviceability ones) its deflection record, then its geometry.
    ForEachRecord(m_pLoadCases,
                  [](CVxRecord* r) { CVxRecord::MoveBackReferenceToEnd(r, RESULT_LINK); });
    POSITION deflection = m_pDeflections != nullptr ? m_pDeflections->GetHeadPosition() : nullptr;
    std::size_t nextDeflection = 0;
    ForEachRecord(m_pCombinations, [&](CVxRecord* r) {
        CVxRecord::MoveBackReferenceToEnd(r, RESULT_LINK);
        if (deflection != nullptr && nextDeflection < layout.deflections.size() &&
            layout.deflections[nextDeflection] == r->PeekLink(RESULT_LINK)) {
            CVxRecord::MoveBackReferenceToEnd(m_pDeflections->GetNext(deflection), RESULT_LINK);
            ++nextDeflection;
        }
    });
    CVxRecord::MoveBackReferenceToEnd(this, TVERR_GEOMETRY);
}
