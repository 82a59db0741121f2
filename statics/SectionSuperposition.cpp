#include "statics/SectionSuperposition.h"

#include "statics/StaticsRun.h"
#include "statics/TKombSnittRec.h"
#include "statics/TLastSnittRec.h"
#include "statics/VxTverrElem.h"

CSectionSuperposition::CSectionSuperposition(std::span<const CombinationEntriesOf> combinations)
    : m_combinations(combinations) {
    m_targets.reserve(combinations.size());
    for (const CombinationEntriesOf& c : combinations) m_targets.push_back(c.combination);
}

CSectionSuperposition::~CSectionSuperposition() = default;

int CSectionSuperposition::Superpose(CVxTverrElem& point, int arg) {
    m_cases.clear();
    if (CVxRecordList* loadCases = point.GetList(kListSectionLoadCase))
        ForEachRecord(loadCases, [&](CVxRecord* r) {
            m_cases.push_back({r, r->PeekLink(TLASTSNITT_LOAD_CASE)});
        });
    TakeCases(point);
    // The combinations' records, walked in list order once.
    FindLinkedInOrder<CKombVxRec>(point.GetList(kListSectionCombination), m_targets, m_found);
    int ok = 1;
    for (std::size_t k = 0; k < m_combinations.size(); ++k) {
        auto* record = static_cast<CTKombSnittRec*>(m_found[k]);
        if (record == nullptr || SuperposeInto(point, k, record, arg) == 0) ok = 0;
    }
    return ok;
}

void CSectionSuperposition::TakeCases(CVxTverrElem&) {}

int CSectionSuperposition::SuperposeInto(CVxTverrElem& point, std::size_t k, CTKombSnittRec* record,
                                         int arg) {
    for (const CombinationEntryRef& e : m_combinations[k].entries)
        if (AddEntry(point, record, e, arg) == 0) return 0;
    return 1;
}

int CSectionSuperposition::AddEntry(CVxTverrElem& point, CTKombSnittRec* record,
                                    const CombinationEntryRef& e, int arg) {
    if (e.pattern != nullptr) return point.AddPatternByEntry(record, e.pattern, e.entry, arg);
    const std::ptrdiff_t at = PlaceOf(e);
    CVxRecord* caseRecord = at >= 0 ? m_cases[static_cast<std::size_t>(at)].record
                                    : point.GetLoadCaseResult(nullptr, e.loadCase);
    return record->AddLoadCaseByEntry(caseRecord, e.entry, arg);
}
