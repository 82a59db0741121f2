// The beam's superposition of combinations at its section points, chosen by the beam's run
// record for each pass over them. Where a point's records are of the beam's own classes
// (CTLastKBSnittRec for the load cases, CTKombKBSnittRec for the combinations), each load case's
// forces are read once per point and every combination adds them by its entries' factors, as the
// combination record's AddLoadCaseByEntry would read and add them entry by entry; a combination
// whose entries are all load cases at the places the run's list gives them, at a point where
// those places hold its load cases' records, is added in the lanes of CTKombKBSnittRec::Sums.
// Every value takes the same additions in the same order as by the records' own operations;
// everything else takes that general road (CSectionSuperposition).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "statics/SectionSuperposition.h"
#include "statics/TKombKBSnittRec.h"

class CTKombKBSnittSuperposition : public CSectionSuperposition {
public:
    explicit CTKombKBSnittSuperposition(std::span<const CombinationEntriesOf> combinations);

    // Whether the point's load-case and combination records are of the beam's own classes (its
    // first record of each list, the lists not empty): such a point may keep a pattern
    // loading's temporary case and pattern beside its lists, because the pattern loading adds a
    // part's values into a pattern itself and a record of the beam's own class takes a pattern
    // from its values alone (CTKombKBSnittRec::AddPatternValuesByEntry).
    static bool HoldsOwnRecords(CVxTverrElem& point);

protected:
    void TakeCases(CVxTverrElem& point) override;
    int SuperposeInto(CVxTverrElem& point, std::size_t k, CTKombSnittRec* record, int arg) override;

private:
    // An entry of a combination taken from its place alone.
    struct Term {
        std::size_t at;  // the load case's place in the run's list
        CTKombKBSnittRec::Sums::Factors factors;
    };
    // What the point's load-case record at the same place in m_cases holds, when it is of the
    // beam's own class (`own`; else nothing).
    struct CaseForces {
        CTKombKBSnittRec::Forces forces;
        CTKombKBSnittRec::Sums::Case lanes;
        bool own;
    };

    // Combination k's terms are m_terms[m_first[k]] up to m_terms[m_first[k + 1]]; none when not
    // every entry of it is a load case at a known place (m_byPlaces[k] false).
    std::vector<Term> m_terms;
    std::vector<std::size_t> m_first;
    std::vector<char> m_byPlaces;
    // The load case at each place a term names (null at the others).
    std::vector<const CVxRecord*> m_places;
    // The point's, while it is superposed.
    std::vector<CaseForces> m_forces;
    bool m_placesHold = false;
};
