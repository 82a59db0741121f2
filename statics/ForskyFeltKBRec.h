// The span displacements of a member per serviceability combination (list 145; the first row
// holds the extremes over all of them), mm, shown negated: 1 the largest of the two load states,
// 2 the smallest of the favourable state (the permanent loads), 3 the smallest of the two load
// states.
#pragma once

#include "statics/GenForskyFeltRec.h"

enum ForskyFeltKBColumn {
    FORSKYFELT_FMIN = 1,  // the largest of the two load states (shown as "fmin")
    FORSKYFELT_FG = 2,    // the smallest of the favourable state
    FORSKYFELT_FMAX = 3,  // the smallest of the two load states (shown as "fmax")
};

class CForskyFeltKBRec : public CGenForskyFeltRec {
    VX_DECLARE_SERIAL(CForskyFeltKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    // Column 1 := -1e20, columns 2 and 3 := +1e20.
    int Reset() override;
    // From a section's displacement record of one combination (its type-1, type-2 and type-3
    // values in columns 1, 7 and 2).
    int Merge(CVxRecord* record, int arg) override;

    float v[4] = {};  // columns 1 to 3 by id
};
