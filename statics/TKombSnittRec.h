// The section forces of a section point for one combination (list 134): the accumulation interface
// the section point drives while a combination is superposed. The base accepts everything and
// keeps no values; the program layers derive their force records from it.
#pragma once

#include "statics/KombResultRec.h"

class CTKombSnittRec : public CKombResultRec {
    VX_DECLARE_SERIAL(CTKombSnittRec)
public:
    // With a nonzero flag resets the record; answers 1.
    virtual int ResetIf(int flag);
    virtual int AddLoadCaseHook(CVxRecord* loadCaseRecord, int a, int b);
    virtual int FinishCombination();
};
