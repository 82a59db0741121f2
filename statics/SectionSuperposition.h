// One pass of the superposition of several combinations over the section points of a run: each
// combination, by its entries, into its record (list 134) at every point. The run record makes
// the pass (CTekKjoringRec::NewSectionSuperposition) and so chooses its kind once for all the
// points; this kind takes every entry through the combination record's own operations. A
// program's records may get a faster kind, derived from this one, that adds the same values in
// the same order.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"

class CTKombSnittRec;
class CVxRecord;
class CVxTverrElem;

class CSectionSuperposition {
public:
    explicit CSectionSuperposition(std::span<const CombinationEntriesOf> combinations);
    CSectionSuperposition(const CSectionSuperposition&) = delete;
    CSectionSuperposition& operator=(const CSectionSuperposition&) = delete;
    virtual ~CSectionSuperposition();

    // Every combination at the point into its record there, one after the other, with the
    // point's load-case records read once for all of them. 0 when one was refused (it has no
    // record there, or its record refused an entry: the rest of that combination is left out,
    // the other combinations are still taken).
    int Superpose(CVxTverrElem& point, int arg);

protected:
    // A load-case record of the point, in list order, with the load case it links.
    struct CaseAt {
        CVxRecord* record;
        const CVxRecord* linked;
    };
    // Told once per point, after m_cases holds its load-case records: a derived kind takes
    // from them what every combination asks.
    virtual void TakeCases(CVxTverrElem& point);
    // Combination k into its record at the point; 0 at the first entry the record refused.
    // Here every entry through AddEntry.
    virtual int SuperposeInto(CVxTverrElem& point, std::size_t k, CTKombSnittRec* record, int arg);
    // One entry by the record's own operations: a pattern as the point adds it
    // (CVxTverrElem::AddPatternByEntry), a load case by the record's AddLoadCaseByEntry with
    // the point's record of the load case.
    int AddEntry(CVxTverrElem& point, CTKombSnittRec* record, const CombinationEntryRef& e,
                 int arg);
    // The place in m_cases of the entry's load-case record: the load case's place in the run's
    // list when the record there links it, else -1 (then it is searched).
    std::ptrdiff_t PlaceOf(const CombinationEntryRef& e) const {
        const auto at = static_cast<std::size_t>(e.loadCaseIndex);
        return e.loadCaseIndex >= 0 && at < m_cases.size() && m_cases[at].linked == e.loadCase
                   ? static_cast<std::ptrdiff_t>(at)
                   : -1;
    }

    std::span<const CombinationEntriesOf> m_combinations;
    std::vector<CaseAt> m_cases;  // the point's, while it is superposed

private:
    std::vector<CKombVxRec*> m_targets;
    std::vector<CVxRecord*> m_found;  // room the points use one after the other
};
