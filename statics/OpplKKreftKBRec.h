// The support forces of a beam node for one combination (list 138), kNm and kN, in four groups
// of five: A (1 M, 2 N, 3 own-spring moment, 4 moment below, 5 moment above) at the largest node
// moment; B (6-10, same order) at the smallest node moment; C (11 N, 12 M, 13, 14, 15) at the
// largest support force; D (16 N, 17 M, 18, 19, 20) at the smallest support force. Moment
// columns are shown negated. Load-case values arrive in N·mm and N.
#pragma once

#include "statics/OpplKKreftRec.h"

// The groups by what they hold at their extreme: MMAX the largest node moment, MMIN the smallest,
// NMAX the largest support force, NMIN the smallest; in each M the node moment, N the support
// force, OWN, BELOW and ABOVE the moments of the node's own spring and of the columns.
enum OpplKKreftKBColumn {
    OPPLKKREFT_MMAX_M = 1,
    OPPLKKREFT_MMAX_N = 2,
    OPPLKKREFT_MMAX_OWN = 3,
    OPPLKKREFT_MMAX_BELOW = 4,
    OPPLKKREFT_MMAX_ABOVE = 5,
    OPPLKKREFT_MMIN_M = 6,
    OPPLKKREFT_MMIN_N = 7,
    OPPLKKREFT_MMIN_OWN = 8,
    OPPLKKREFT_MMIN_BELOW = 9,
    OPPLKKREFT_MMIN_ABOVE = 10,
    OPPLKKREFT_NMAX_N = 11,
    OPPLKKREFT_NMAX_M = 12,
    OPPLKKREFT_NMAX_OWN = 13,
    OPPLKKREFT_NMAX_BELOW = 14,
    OPPLKKREFT_NMAX_ABOVE = 15,
    OPPLKKREFT_NMIN_N = 16,
    OPPLKKREFT_NMIN_M = 17,
    OPPLKKREFT_NMIN_OWN = 18,
    OPPLKKREFT_NMIN_BELOW = 19,
    OPPLKKREFT_NMIN_ABOVE = 20,
};

class COpplKKreftKBRec : public COpplKKreftRec {
    VX_DECLARE_SERIAL(COpplKKreftKBRec)
public:
    // Each group in column order, its leading value first.
    static constexpr int kGroupA[5] = {OPPLKKREFT_MMAX_M, OPPLKKREFT_MMAX_N, OPPLKKREFT_MMAX_OWN,
                                       OPPLKKREFT_MMAX_BELOW, OPPLKKREFT_MMAX_ABOVE};
    static constexpr int kGroupB[5] = {OPPLKKREFT_MMIN_M, OPPLKKREFT_MMIN_N, OPPLKKREFT_MMIN_OWN,
                                       OPPLKKREFT_MMIN_BELOW, OPPLKKREFT_MMIN_ABOVE};
    static constexpr int kGroupC[5] = {OPPLKKREFT_NMAX_N, OPPLKKREFT_NMAX_M, OPPLKKREFT_NMAX_OWN,
                                       OPPLKKREFT_NMAX_BELOW, OPPLKKREFT_NMAX_ABOVE};
    static constexpr int kGroupD[5] = {OPPLKKREFT_NMIN_N, OPPLKKREFT_NMIN_M, OPPLKKREFT_NMIN_OWN,
                                       OPPLKKREFT_NMIN_BELOW, OPPLKKREFT_NMIN_ABOVE};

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
