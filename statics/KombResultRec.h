// A result record kept per combination (link column 0 into list 119): the accumulation interface
// the superposition drives while a combination is formed. This base accepts every call and keeps
// no values; the records of node displacements (list 140), support reactions (138) and section
// forces (134) derive from it, and the program layers derive theirs from those.
#pragma once

#include "framework/data/VxRecord.h"

enum KombResultColumn {
    KOMBRESULT_COMBINATION = 0,  // link into the combinations (list 119)
};

class CEnkKombVxRec;

class CKombResultRec : public CVxRecord {
    VX_DECLARE_SERIAL(CKombResultRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    virtual void Reset();
    // The accumulation interface of the superposition: each answers 1 when it accepted the values.
    virtual int AddCombinationScaled(CVxRecord* source, float factor, int arg);
    virtual int AddLoadCaseScaled(CVxRecord* loadCaseRecord, int kind, float factor, int arg);
    virtual int AddCombinationByEntry(CVxRecord* source, CEnkKombVxRec* entry, int arg);
    virtual int AddLoadCaseByEntry(CVxRecord* loadCaseRecord, CEnkKombVxRec* entry, int arg);

    CVxRecordPtr m_link;  // column 0
};
