// The node-displacement extremes of a beam node (list 143): the eight columns of
// CKnutKForskyKBRec, each group taken whole from the combination whose leading value goes
// furthest.
#pragma once

#include "statics/KnutExtForskyRec.h"

class CKnutExtForskyKBRec : public CKnutExtForskyRec {
    VX_DECLARE_SERIAL(CKnutExtForskyKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    // Columns 1 and 5 := -1e20, 3 and 7 := +1e20, 2, 4, 6, 8 := 0.
    void Reset() override;
    int Merge(CVxRecord* combinationRecord, int arg) override;

    float v[9] = {};  // columns 1 to 8 by id
};
