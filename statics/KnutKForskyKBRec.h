// The node displacements of a beam node for one combination (list 140), in four groups of a
// rotation r (rad) and a second value s: (1 r, 2 s) at the largest rotation, (3 r, 4 s) at the
// smallest rotation, (6 r, 5 s) at the largest second value, (8 r, 7 s) at the smallest.
#pragma once

#include "statics/KnutKForskyRec.h"

// The groups by what they hold at their extreme: RMAX the largest rotation, RMIN the smallest,
// SMAX the largest second value, SMIN the smallest; in each R the rotation, S the second value.
enum KnutKForskyKBColumn {
    KNUTKFORSKY_RMAX_R = 1,
    KNUTKFORSKY_RMAX_S = 2,
    KNUTKFORSKY_RMIN_R = 3,
    KNUTKFORSKY_RMIN_S = 4,
    KNUTKFORSKY_SMAX_S = 5,
    KNUTKFORSKY_SMAX_R = 6,
    KNUTKFORSKY_SMIN_S = 7,
    KNUTKFORSKY_SMIN_R = 8,
};

class CKnutKForskyKBRec : public CKnutKForskyRec {
    VX_DECLARE_SERIAL(CKnutKForskyKBRec)
public:
    // Each group with its leading value first.
    static constexpr int kLargestRotation[2] = {KNUTKFORSKY_RMAX_R, KNUTKFORSKY_RMAX_S};
    static constexpr int kSmallestRotation[2] = {KNUTKFORSKY_RMIN_R, KNUTKFORSKY_RMIN_S};
    static constexpr int kLargestSecond[2] = {KNUTKFORSKY_SMAX_S, KNUTKFORSKY_SMAX_R};
    static constexpr int kSmallestSecond[2] = {KNUTKFORSKY_SMIN_S, KNUTKFORSKY_SMIN_R};

    void DeclareColumns(CVxDataExchange& dx) override;
    void Reset() override;
    int AddCombinationScaled(CVxRecord* source, float factor, int arg) override;
    int AddLoadCaseScaled(CVxRecord* loadCaseRecord, int kind, float factor, int arg) override;
    int AddCombinationByEntry(CVxRecord* source, CEnkKombVxRec* entry, int arg) override;
    int AddLoadCaseByEntry(CVxRecord* loadCaseRecord, CEnkKombVxRec* entry, int arg) override;

    static void DeclareNodeColumns(CVxDataExchange& dx, float* v);

    float v[9] = {};  // columns 1 to 8 by id
};
