#include "statics/TekKjoringRec.h"

#include <vector>

#include "framework/data/VxGlobals.h"
#include "platform/messagebox.h"
#include "statics/ElementWindow.h"
#include "statics/KnuteVxElem.h"
#include "statics/SectionSuperposition.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TekNasjonalNorwegian.h"

VX_IMPLEMENT_SERIAL(CTekKjoringRec, CKjoringRecord, 510 | VERSIONABLE_SCHEMA)

CTekKjoringRec::CTekKjoringRec() : m_pAnnex(std::make_unique<CTekNasjonalDefault>(this)) {}

CTekKjoringRec::~CTekKjoringRec() {
    m_pAnnex.reset();
}

void CTekKjoringRec::DeclareTypeColumns(CVxDataExchange&, CVxRecord*, int) {}
CVxRecordList* CTekKjoringRec::CreateSubList(int) {
    return nullptr;
}
std::unique_ptr<CAppAdministrator> CTekKjoringRec::CreateAdministrator(int) {
    return nullptr;
}
CVxRecord* CTekKjoringRec::GetNextMember(CVxRecord*) {
    return nullptr;
}

void CTekKjoringRec::AddLoadCase(CLastVxRec*, int) {}
void CTekKjoringRec::RemoveLoadCase(CLastVxRec*, int) {}
void CTekKjoringRec::ClearLoadCases() {}
void CTekKjoringRec::AddCombination(CKombVxRec*, int) {}
void CTekKjoringRec::OnCombinationTypeChanged(CKombVxRec*, int, int) {}
void CTekKjoringRec::RemoveCombination(CKombVxRec*, int) {}
void CTekKjoringRec::ClearCombinations() {}
void CTekKjoringRec::ApplyEndForcesToSections(CLastVxRec*) {}
void CTekKjoringRec::ResetLoadCaseResults(CLastVxRec*) {}
void CTekKjoringRec::ResetSectionLoadCaseResults(CVxRecord*) {}
void CTekKjoringRec::ResetCombinationResults(CKombVxRec*, int) {}

int CTekKjoringRec::AddCombinationScaled(CKombVxRec*, CKombVxRec*, float, int) {
    return 0;
}
int CTekKjoringRec::AddLoadCaseScaled(CKombVxRec*, CLastVxRec*, int, float, int) {
    return 0;
}
int CTekKjoringRec::AddCombinationByEntry(CKombVxRec*, CKombVxRec*, CEnkKombVxRec*, int) {
    return 0;
}
int CTekKjoringRec::AddLoadCaseByEntry(CKombVxRec*, CLastVxRec*, CEnkKombVxRec*, int) {
    return 0;
}
int CTekKjoringRec::SuperposeCombinations(std::span<const CombinationEntriesOf> combinations,
                                          int arg) {
    for (const CombinationEntriesOf& c : combinations)
        if (SuperposeEntries(c.combination, c.entries, arg) == 0) return 0;
    return 1;
}
int CTekKjoringRec::SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg) {
    return AddEntriesOneByOne(*this, target, entries, arg);
}
std::unique_ptr<CSectionSuperposition> CTekKjoringRec::NewSectionSuperposition(
    std::span<const CombinationEntriesOf> combinations) {
    return std::make_unique<CSectionSuperposition>(combinations);
}
bool CTekKjoringRec::KeepsBesideLists(CVxTverrElem&) {
    return false;
}
int CTekKjoringRec::RunCombinationHookA(CKombVxRec*, int) {
    return 0;
}
int CTekKjoringRec::RunCombinationHookB(CKombVxRec*, int, int, int) {
    return 0;
}
int CTekKjoringRec::RunCombinationHookC(CKombVxRec*) {
    return 0;
}

int CTekKjoringRec::ShowMessage(unsigned textId, unsigned flags) {
    return VxMessageBoxId(textId, flags);
}
int CTekKjoringRec::HasAnalysis() {
    return 0;
}

int CTekKjoringRec::GetPartialFactors(int calculationType, int category, bool leadingVariable,
                                      float* gammaMax, float* gammaMin) {
    if (m_pAnnex == nullptr) return 0;
    return m_pAnnex->GetPartialFactors(calculationType, category, leadingVariable, gammaMax,
                                       gammaMin)
               ? 1
               : 0;
}

int CTekKjoringRec::GetPsi(int calculationType, int category, bool leading, float* psi) {
    if (m_pAnnex == nullptr) return 0;
    return m_pAnnex->GetPsi(calculationType, category, leading, psi) ? 1 : 0;
}

void CTekKjoringRec::SetNationalAnnex(int index) {
    m_pAnnex.reset();
    if (index == 1)
        m_pAnnex = std::make_unique<CTekNasjonalNorwegian>(this);
    else
        m_pAnnex = std::make_unique<CTekNasjonalDefault>(this);
}

void CTekKjoringRec::SetNationalAnnex(int index, int) {
    SetNationalAnnex(index);
    m_pAnnex->SetOwner(this);
}

// ---- relay to members and nodes ----

int CTekKjoringRec::ForEachElement(const std::function<int(CStavVxElem*)>& memberFn,
                                   const std::function<int(CKnuteVxElem*)>& nodeFn) {
    int ok = 1;
    // A member's part writes its section points' values straight into their records, past the
    // value writes that look for a cancel: each member ends with a look of its own, so that a
    // Cancel waits for one member's section points, not for the whole beam's.
    if (const ElementWindow* w = m_pWindow) {
        for (int i = w->first; i <= w->last; ++i) {
            if (memberFn((*w->members)[static_cast<std::size_t>(i)]) == 0) ok = 0;
            PumpCalculationProgress();
        }
        for (int i = w->first; i <= w->last + 1; ++i)
            if (nodeFn((*w->nodes)[static_cast<std::size_t>(i)]) == 0) ok = 0;
        return ok;
    }
    ForEachRecord(*GetSubListPtr(kListMembers), [&](CVxRecord* r) {
        if (memberFn(static_cast<CStavVxElem*>(r)) == 0) ok = 0;
        PumpCalculationProgress();
    });
    ForEachRecord(*GetSubListPtr(kListNodes), [&](CVxRecord* r) {
        if (nodeFn(static_cast<CKnuteVxElem*>(r)) == 0) ok = 0;
    });
    return ok;
}

void CTekKjoringRec::ForEachMember(const std::function<void(CStavVxElem*)>& f) {
    if (const ElementWindow* w = m_pWindow) {
        for (int i = w->first; i <= w->last; ++i) f((*w->members)[static_cast<std::size_t>(i)]);
        return;
    }
    ForEachRecord(*GetSubListPtr(kListMembers),
                  [&](CVxRecord* r) { f(static_cast<CStavVxElem*>(r)); });
}

void CTekKjoringRec::RelayAddLoadCase(CLastVxRec* loadCase, int index) {
    ForEachElement(
        [&](CStavVxElem* m) {
            m->AddLoadCase(loadCase, index);
            return 1;
        },
        [&](CKnuteVxElem* n) { return n->AddLoadCase(loadCase, index); });
}

void CTekKjoringRec::RelayRemoveLoadCase(CLastVxRec* loadCase, int index) {
    ForEachElement(
        [&](CStavVxElem* m) {
            m->RemoveLoadCase(loadCase, index);
            return 1;
        },
        [&](CKnuteVxElem* n) { return n->RemoveLoadCase(loadCase, index); });
}

void CTekKjoringRec::RelayAddCombination(CKombVxRec* combination, int index) {
    ForEachElement(
        [&](CStavVxElem* m) {
            m->AddCombination(combination, index);
            return 1;
        },
        [&](CKnuteVxElem* n) { return n->AddCombination(combination, index); });
}

void CTekKjoringRec::RelayRemoveCombination(CKombVxRec* combination, int index) {
    ForEachElement(
        [&](CStavVxElem* m) {
            m->RemoveCombination(combination, index);
            return 1;
        },
        [&](CKnuteVxElem* n) { return n->RemoveCombination(combination, index); });
}

void CTekKjoringRec::RelayCombinationTypeChanged(CKombVxRec* combination, int newType, int index) {
    ForEachMember(
        [&](CStavVxElem* m) { m->OnCombinationTypeChanged(combination, newType, index); });
}

void CTekKjoringRec::RelayResetSectionCombinationResults(CKombVxRec* combination, int index) {
    ForEachMember([&](CStavVxElem* m) { m->ResetSectionCombinationResults(combination, index); });
}

int CTekKjoringRec::RelayAddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                                              int arg) {
    return ForEachElement(
        [&](CStavVxElem* m) { return m->AddCombinationScaled(target, source, factor, arg); },
        [&](CKnuteVxElem* n) { return n->AddCombinationScaled(target, source, factor, arg); });
}

int CTekKjoringRec::RelayAddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind,
                                           float factor, int arg) {
    return ForEachElement(
        [&](CStavVxElem* m) { return m->AddLoadCaseScaled(target, loadCase, kind, factor, arg); },
        [&](CKnuteVxElem* n) { return n->AddLoadCaseScaled(target, loadCase, kind, factor, arg); });
}

int CTekKjoringRec::RelayAddCombinationByEntry(CKombVxRec* target, CKombVxRec* source,
                                               CEnkKombVxRec* entry, int arg) {
    return ForEachElement(
        [&](CStavVxElem* m) { return m->AddCombinationByEntry(target, source, entry, arg); },
        [&](CKnuteVxElem* n) { return n->AddCombinationByEntry(target, source, entry, arg); });
}

int CTekKjoringRec::RelayAddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase,
                                            CEnkKombVxRec* entry, int arg) {
    return ForEachElement(
        [&](CStavVxElem* m) { return m->AddLoadCaseByEntry(target, loadCase, entry, arg); },
        [&](CKnuteVxElem* n) { return n->AddLoadCaseByEntry(target, loadCase, entry, arg); });
}

int CTekKjoringRec::RelaySuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg) {
    return ForEachElement(
        [&](CStavVxElem* m) { return m->SuperposeEntries(target, entries, arg); },
        [&](CKnuteVxElem* n) { return n->SuperposeEntries(target, entries, arg); });
}

int CTekKjoringRec::RelaySuperposeCombinations(std::span<const CombinationEntriesOf> combinations,
                                               int arg) {
    // A member's section points and the nodes take every combination one after the other; the
    // section points all in one pass.
    const std::unique_ptr<CSectionSuperposition> together = NewSectionSuperposition(combinations);
    return ForEachElement(
        [&](CStavVxElem* m) { return m->SuperposeCombinations(*together, arg); },
        [&](CKnuteVxElem* n) { return n->SuperposeCombinations(combinations, arg); });
}
