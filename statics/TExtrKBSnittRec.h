// The extreme section forces of a section point over all ultimate (kind 0) or all serviceability
// (kind 1) combinations (list 141), in the four groups of CTKombKBSnittRec (columns 2 to 13).
#pragma once

#include "statics/TExtrBDSnittRec.h"

class CTExtrKBSnittRec : public CTExtrBDSnittRec {
    VX_DECLARE_SERIAL(CTExtrKBSnittRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    // Leading values to ∓1e20, companions to 0.
    void Reset() override;
    // Takes each whole group of the combination's record whose leading value goes beyond this
    // record's.
    int Merge(CVxRecord* combinationRecord, int arg) override;

    float v[14] = {};  // columns 2 to 13 by id
};
