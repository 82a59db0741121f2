// The section forces of a section point for one combination (list 134): the accumulation interface
// the section point drives while a combination is superposed. The base accepts everything and
// keeps no values; the program layers derive their force records from it.
#pragma once

#include "statics/KombResultRec.h"
#include "statics/TLastKBSnittRec.h"

class CEnkKombVxRec;

class CTKombSnittRec : public CKombResultRec {
    VX_DECLARE_SERIAL(CTKombSnittRec)
public:
    // What AddLoadCaseByEntry takes from the entry and the load case, the same at every section
    // point of the combination: worked out once where many section points add the same load case
    // by the same entry. Not valid from a record that takes load cases only record by record.
    struct CaseTerms {
        bool valid = false;
        float gmax = 0;  // the entry's factors (gamma · psi) where unfavourable and favourable
        float gmin = 0;
        float factors[3] = {1.0f, 1.0f, 1.0f};  // the load case's own factors, where kept
    };
    // The terms of the load case by the entry for every record of this record's combination.
    virtual CaseTerms PrepareCaseTerms(CVxRecord* loadCase, CEnkKombVxRec* entry);
    // Adds a load case's section values (N·mm, N, N) by the terms, as AddLoadCaseByEntry adds a
    // record of the load case holding them, and answers as it does; 0 (nothing added) from a
    // record whose terms are not valid.
    virtual int AddCaseValues(const SectionCaseValues& values, const CaseTerms& terms);
    // With a nonzero flag resets the record; answers 1.
    virtual int ResetIf(int flag);
    virtual int AddLoadCaseHook(CVxRecord* loadCaseRecord, int a, int b);
    virtual int FinishCombination();
    // Adds by the entry a pattern combination's section forces that a section point keeps beside
    // its lists instead of a record (CVxTverrElem::PatternValues): the values a record of this
    // class would hold, by column id. Answers 1; 0 (nothing added) without an entry or from a
    // class whose additions ask more than such values, as here.
    virtual int AddPatternValuesByEntry(const float* values, const CEnkKombVxRec* entry);
};
