#include "statics/TKombKBSnittSuperposition.h"

#include <algorithm>

#include "statics/ResultColumns.h"
#include "statics/StaticsRun.h"
#include "statics/TLastKBSnittRec.h"
#include "statics/VxTverrElem.h"

CTKombKBSnittSuperposition::CTKombKBSnittSuperposition(
    std::span<const CombinationEntriesOf> combinations)
    : CSectionSuperposition(combinations) {
    m_first.reserve(combinations.size() + 1);
    m_byPlaces.reserve(combinations.size());
    for (const CombinationEntriesOf& c : combinations) {
        m_first.push_back(m_terms.size());
        const bool byPlaces = std::all_of(c.entries.begin(), c.entries.end(), [](const auto& e) {
            return e.pattern == nullptr && e.entry != nullptr && e.loadCase != nullptr &&
                   e.loadCaseIndex >= 0;
        });
        m_byPlaces.push_back(byPlaces ? 1 : 0);
        if (!byPlaces) continue;
        for (const CombinationEntryRef& e : c.entries) {
            const auto at = static_cast<std::size_t>(e.loadCaseIndex);
            if (at >= m_places.size()) m_places.resize(at + 1, nullptr);
            m_places[at] = e.loadCase;
            m_terms.push_back(
                {at, CTKombKBSnittRec::Sums::FactorsOf(result_columns::FactorsOf(e.entry, false))});
        }
    }
    m_first.push_back(m_terms.size());
}

bool CTKombKBSnittSuperposition::HoldsOwnRecords(CVxTverrElem& point) {
    CVxRecordList* loadCases = point.GetList(kListSectionLoadCase);
    CVxRecordList* combinations = point.GetList(kListSectionCombination);
    return loadCases != nullptr && combinations != nullptr && loadCases->GetCount() != 0 &&
           combinations->GetCount() != 0 &&
           loadCases->GetHead()->IsExactly(RUNTIME_CLASS(CTLastKBSnittRec)) &&
           combinations->GetHead()->IsExactly(RUNTIME_CLASS(CTKombKBSnittRec));
}

void CTKombKBSnittSuperposition::TakeCases(CVxTverrElem&) {
    // The forces of every load-case record of the beam's own class, read once for every
    // combination (nothing here writes them).
    m_forces.clear();
    for (const CaseAt& c : m_cases) {
        const bool own = c.record->IsExactly(RUNTIME_CLASS(CTLastKBSnittRec));
        const CTKombKBSnittRec::Forces forces =
            own ? CTKombKBSnittRec::ForcesOf(ReadSectionCaseValues(c.record), 1.0f)
                : CTKombKBSnittRec::Forces{0, 0, 0};
        m_forces.push_back({forces, CTKombKBSnittRec::Sums::CaseOf(forces), own});
    }
    // Whether the load case of every place the terms name has its record of the beam's own class
    // at that place here.
    m_placesHold = true;
    for (std::size_t at = 0; at < m_places.size() && m_placesHold; ++at) {
        const CVxRecord* loadCase = m_places[at];
        m_placesHold = loadCase == nullptr ||
                       (at < m_cases.size() && m_cases[at].linked == loadCase && m_forces[at].own);
    }
}

int CTKombKBSnittSuperposition::SuperposeInto(CVxTverrElem& point, std::size_t k,
                                              CTKombSnittRec* record, int arg) {
    if (!record->IsExactly(RUNTIME_CLASS(CTKombKBSnittRec)))
        return CSectionSuperposition::SuperposeInto(point, k, record, arg);
    auto* beams = static_cast<CTKombKBSnittRec*>(record);
    if (m_placesHold && m_byPlaces[k] != 0) {
        // Every entry from its place, the record's sums held apart through them all.
        CTKombKBSnittRec::Sums sums(beams->v);
        for (std::size_t t = m_first[k]; t < m_first[k + 1]; ++t) {
            const Term& term = m_terms[t];
            sums.Add(m_forces[term.at].lanes, term.factors);
        }
        sums.StoreTo(beams->v);
        return 1;
    }
    // Entry by entry: a load case whose record of the beam's own class is at its place by the
    // forces taken above, as the record's AddLoadCaseByEntry would take them from it.
    for (const CombinationEntryRef& e : m_combinations[k].entries) {
        const std::ptrdiff_t at = e.pattern == nullptr ? PlaceOf(e) : -1;
        if (at >= 0 && m_forces[static_cast<std::size_t>(at)].own && e.entry != nullptr) {
            beams->AddCaseForcesByEntry(m_forces[static_cast<std::size_t>(at)].forces, e.entry);
            continue;
        }
        if (AddEntry(point, record, e, arg) == 0) return 0;
    }
    return 1;
}
