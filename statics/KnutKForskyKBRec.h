// The node displacements of a beam node for one combination (list 140), in four groups of a
// rotation r (rad) and a second value s: (1 r, 2 s) at the largest rotation, (3 r, 4 s) at the
// smallest rotation, (6 r, 5 s) at the largest second value, (8 r, 7 s) at the smallest.
#pragma once

#include "statics/KnutKForskyRec.h"

class CKnutKForskyKBRec : public CKnutKForskyRec {
    VX_DECLARE_SERIAL(CKnutKForskyKBRec)
public:
    // Each group with its leading value first.
    static constexpr int kLargestRotation[2] = {1, 2};
    static constexpr int kSmallestRotation[2] = {3, 4};
    static constexpr int kLargestSecond[2] = {5, 6};
    static constexpr int kSmallestSecond[2] = {7, 8};

    void DeclareColumns(CVxDataExchange& dx) override;
    void Reset() override;
    int AddCombinationScaled(CVxRecord* source, float factor, int arg) override;
    int AddLoadCaseScaled(CVxRecord* loadCaseRecord, int kind, float factor, int arg) override;
    int AddCombinationByEntry(CVxRecord* source, CEnkKombVxRec* entry, int arg) override;
    int AddLoadCaseByEntry(CVxRecord* loadCaseRecord, CEnkKombVxRec* entry, int arg) override;

    static void DeclareNodeColumns(CVxDataExchange& dx, float* v);

    float v[9] = {};  // columns 1 to 8 by id
};
