// The support forces of a beam node for one combination (list 138), kNm and kN, in four groups
// of five: A (1 M, 2 N, 3 own-spring moment, 4 moment below, 5 moment above) at the largest node
// moment; B (6-10, same order) at the smallest node moment; C (11 N, 12 M, 13, 14, 15) at the
// largest support force; D (16 N, 17 M, 18, 19, 20) at the smallest support force. Moment
// columns are shown negated. Load-case values arrive in N·mm and N.
#pragma once

#include "statics/OpplKKreftRec.h"

class COpplKKreftKBRec : public COpplKKreftRec {
    VX_DECLARE_SERIAL(COpplKKreftKBRec)
public:
    // Each group in column order, its leading value first.
    static constexpr int kGroupA[5] = {1, 2, 3, 4, 5};
    static constexpr int kGroupB[5] = {6, 7, 8, 9, 10};
    static constexpr int kGroupC[5] = {11, 12, 13, 14, 15};
    static constexpr int kGroupD[5] = {16, 17, 18, 19, 20};

    void DeclareColumns(CVxDataExchange& dx) override;
    void Reset() override;
    int AddCombinationScaled(CVxRecord* source, float factor, int arg) override;
    int AddLoadCaseScaled(CVxRecord* loadCaseRecord, int kind, float factor, int arg) override;
    int AddCombinationByEntry(CVxRecord* source, CEnkKombVxRec* entry, int arg) override;
    int AddLoadCaseByEntry(CVxRecord* loadCaseRecord, CEnkKombVxRec* entry, int arg) override;

    // The twenty columns, shared with the extremes record.
    static void DeclareSupportColumns(CVxDataExchange& dx, float* v);

    float v[21] = {};  // columns 1 to 20 by id
};
