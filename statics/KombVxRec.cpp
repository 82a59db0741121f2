/*
 * Keeps a load combination in step with the model and superposes its entries through the run
 * record. Attaching, detaching and changes of type are announced to the run, with
 * m_lastAnnouncedType holding back repeats. A superposition clears the results and then walks the
 * entries in list order, passing on each load case or the solved pattern that replaces it. The Add
 * and hook methods look up the run at each call and answer 0 without one, which the walk takes as
 * a refusal.
 */
#include "statics/KombVxRec.h"

#include <vector>

#include "framework/data/VxGlobals.h"
#include "statics/EnkKombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CKombVxRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CKombVxRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareInt(dx, m_type, KOMB_TYPE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareString(dx, m_name, KOMB_NAME, 0, 0, nullptr);
}

const CVxSubListTable<CKombVxRec> CKombVxRec::kSubLists = {
    {kListEntries, &CKombVxRec::m_pEntries, VxNewRecord<CEnkKombVxRec>},
};

void CKombVxRec::InitRecord() {
    // m_pEntries is null until this has run, which is why the superposition methods test it.
    kSubLists.Create(*this, [this](const auto& slot) { return NewRunSubList(this, slot.type); });
    CVxRecord::InitRecord();
}

CVxRecord* CKombVxRec::CreateListRecord(CVxRecordList* list, int, int) {
    return kSubLists.NewRecord(*this, kSubLists.TypeOf(*this, list));
}

void CKombVxRec::GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const {
    kSubLists.AddRecordClasses(kSubLists.TypeOf(*this, list), classes);
}

CVxRecordList** CKombVxRec::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CVxRecord::GetSubListPtr(listType);
}

int CKombVxRec::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

bool CKombVxRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination*, int column) {
    // The model hears of a new type only when VXC_AFTER comes with VXC_PASTED or VXC_FROM_CONTROL.
    // Code that sets the type with other flags leaves the run untold.
    if (column != KOMB_TYPE || (flags & VXC_AFTER) == 0 ||
        (flags & (VXC_PASTED | VXC_FROM_CONTROL)) == 0)
        return true;
    const int type = *static_cast<std::int32_t*>(value);
    // A repeated notice is dropped: once type 3 is announced, a second notice with 3 does not
    // reach the run.
    if (type != m_lastAnnouncedType) {
        m_lastAnnouncedType = type;
        if (CTekKjoringRec* run = GetTekRun(this)) run->OnCombinationTypeChanged(this, type, -1);
    }
    return true;
}

void CKombVxRec::OnAttached(bool openingOrUndoing) {
    // Read before the base call, so that the choice below rests on the state at entry.
    const bool replacing = HasState(stateReplacing);
    CVxRecord::OnAttached(openingOrUndoing);
    // Opening, undoing and replacing do not add the combination to the model here; the type is
    // only remembered, so that a later change is compared with the right value.
    if (openingOrUndoing || replacing) {
        m_lastAnnouncedType = m_type;
        return;
    }
    m_lastAnnouncedType = m_type;
    if (CTekKjoringRec* run = GetTekRun(this)) run->AddCombination(this, -1);
}

void CKombVxRec::OnDetached(bool closingOrUndoing) {
    // The run is told only when the combination leaves a live list for good, not when it is
    // closed, undone or replaced.
    if (closingOrUndoing || HasState(stateReplacing) || !IsInLiveList(this)) return;
    if (CTekKjoringRec* run = GetTekRun(this)) run->RemoveCombination(this, -1);
}

template <class Add>
int CKombVxRec::ForEachEntry(Add add) {
    // Cleared before the test for entries, so a combination without a list ends with reset results
    // and the answer 1. Without the reset a second superposition would add to the first.
    ResetResults();
    if (m_pEntries == nullptr) return 1;
    for (POSITION pos = m_pEntries->GetHeadPosition(); pos != nullptr;) {
        auto* entry = static_cast<CEnkKombVxRec*>(m_pEntries->GetNext(pos));
        float gammaMax = 0;
        int kind = 0;
        CLastVxRec* loadCase = entry->GetLoadCase(&gammaMax, &kind);
        // Only the span-by-span kind looks for a pattern. If there is none, the entry goes on as
        // an ordinary load case; a null load case is passed on too.
        CKombVxRec* pattern = kind == ENK_VARIABLE_BY_SPAN && loadCase != nullptr
                                  ? loadCase->GetPatternCombination()
                                  : nullptr;
        // With four entries and a refusal at the third, the first two stay added and the fourth is
        // not tried.
        if (add(entry, loadCase, pattern, gammaMax, kind) == 0) return 0;
    }
    return 1;
}

int CKombVxRec::Superpose(int arg) {
    return ForEachEntry(
        [&](CEnkKombVxRec*, CLastVxRec* loadCase, CKombVxRec* pattern, float gammaMax, int kind) {
            if (pattern != nullptr) return AddCombinationScaled(pattern, gammaMax, arg);
            return AddLoadCaseScaled(loadCase, kind, gammaMax, arg);
        });
}

// Chooses between load case and pattern by the same test as ForEachEntry; the two must stay alike,
// or the joint and the single superposition would use different sources. The references hold plain
// pointers, so use them before the entries change.
std::vector<CombinationEntryRef> CKombVxRec::GetEntryRefs() {
    std::vector<CombinationEntryRef> entries;
    if (m_pEntries == nullptr) return entries;
    entries.reserve(static_cast<std::size_t>(m_pEntries->GetCount()));
    CVxRecordList* loadCases = GetRunList(this, kListLoadCases);
    for (POSITION pos = m_pEntries->GetHeadPosition(); pos != nullptr;) {
        auto* entry = static_cast<CEnkKombVxRec*>(m_pEntries->GetNext(pos));
        int kind = 0;
        CLastVxRec* loadCase = entry->GetLoadCase(nullptr, &kind);
        CKombVxRec* pattern = kind == ENK_VARIABLE_BY_SPAN && loadCase != nullptr
                                  ? loadCase->GetPatternCombination()
                                  : nullptr;
        const int index =
            loadCases != nullptr && loadCase != nullptr ? loadCases->IndexOf(loadCase) : -1;
        entries.push_back({entry, loadCase, pattern, index});
    }
    return entries;
}

bool CKombVxRec::HasEntriesBySpan() {
    bool bySpan = false;
    ForEachRecord(m_pEntries, [&](CVxRecord* e) {
        // Looks at the kind alone, so an entry counts even if its pattern is not solved yet.
        if (e->GetInt(ENK_KIND) == ENK_VARIABLE_BY_SPAN) bySpan = true;
    });
    return bySpan;
}

int CKombVxRec::SuperposeByEntry(int arg) {
    CTekKjoringRec* run = GetTekRun(this);
    if (run != nullptr && m_pEntries != nullptr) {
        const std::vector<CombinationEntryRef> entries = GetEntryRefs();
        // This path does not pass through ForEachEntry, so it needs its own reset. After a refusal
        // ForEachEntry resets again and drops what the joint attempt had added.
        ResetResults();
        if (run->SuperposeEntries(this, entries, arg) != 0) return 1;
    }
    return ForEachEntry(
        [&](CEnkKombVxRec* entry, CLastVxRec* loadCase, CKombVxRec* pattern, float, int) {
            if (pattern != nullptr) return AddCombinationByEntry(pattern, entry, arg);
            return AddLoadCaseByEntry(loadCase, entry, arg);
        });
}

void CKombVxRec::ResetResults() {
    if (CTekKjoringRec* run = GetTekRun(this)) run->ResetCombinationResults(this, -1);
}

int CKombVxRec::AddCombinationScaled(CKombVxRec* source, float factor, int arg) {
    CTekKjoringRec* run = GetTekRun(this);
    return run != nullptr ? run->AddCombinationScaled(this, source, factor, arg) : 0;
}

int CKombVxRec::AddLoadCaseScaled(CLastVxRec* loadCase, int kind, float factor, int arg) {
    CTekKjoringRec* run = GetTekRun(this);
    return run != nullptr ? run->AddLoadCaseScaled(this, loadCase, kind, factor, arg) : 0;
}

int CKombVxRec::AddCombinationByEntry(CKombVxRec* source, CEnkKombVxRec* entry, int arg) {
    CTekKjoringRec* run = GetTekRun(this);
    return run != nullptr ? run->AddCombinationByEntry(this, source, entry, arg) : 0;
}

int CKombVxRec::AddLoadCaseByEntry(CLastVxRec* loadCase, CEnkKombVxRec* entry, int arg) {
    CTekKjoringRec* run = GetTekRun(this);
    return run != nullptr ? run->AddLoadCaseByEntry(this, loadCase, entry, arg) : 0;
}

int CKombVxRec::CombinationHookA(int value) {
    CTekKjoringRec* run = GetTekRun(this);
    return run != nullptr ? run->RunCombinationHookA(this, value) : 0;
}

int CKombVxRec::CombinationHookB(int a, int b, int c) {
    CTekKjoringRec* run = GetTekRun(this);
    return run != nullptr ? run->RunCombinationHookB(this, a, b, c) : 0;
}

int CKombVxRec::CombinationHookC() {
    CTekKjoringRec* run = GetTekRun(this);
    return run != nullptr ? run->RunCombinationHookC(this) : 0;
}

int CKombVxRec::Validate() {
    int code = 0;
    ForEachRecord(m_pEntries, [&](CVxRecord* r) {
        // Once a code is found the later entries are not validated: of the codes 0, 7, 9 the
        // result is 7.
        if (code == 0) code = static_cast<CEnkKombVxRec*>(r)->Validate();
    });
    return code;
}
