// The support-force extremes of a beam node (list 142): the twenty columns of COpplKKreftKBRec,
// each group taken whole from the combination whose leading value goes furthest.
#pragma once

#include "statics/OpplExtKreftRec.h"

class COpplExtKreftKBRec : public COpplExtKreftRec {
    VX_DECLARE_SERIAL(COpplExtKreftKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    // Columns 1 and 11 := -1e20, 6 and 16 := +1e20, all others 0.
    void Reset() override;
    int Merge(CVxRecord* combinationRecord, int arg) override;

    float v[21] = {};  // columns 1 to 20 by id
};
