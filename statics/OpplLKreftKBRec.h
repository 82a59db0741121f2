// The support forces of a beam node for one load case (list 137), N·mm and N: 1 node moment,
// 2 support force, 3 the moment taken by the node's own spring, 4 the moment into the column
// below, 5 the moment into the column above.
#pragma once

#include "statics/OpplLKreftRec.h"

enum OpplLKreftKBColumn {
    OPPLLKREFT_MOMENT = 1,        // node moment, N·mm
    OPPLLKREFT_FORCE = 2,         // support force, N
    OPPLLKREFT_OWN_SPRING = 3,    // moment taken by the node's own spring, N·mm
    OPPLLKREFT_COLUMN_BELOW = 4,  // moment into the column below, N·mm
    OPPLLKREFT_COLUMN_ABOVE = 5,  // moment into the column above, N·mm
};

class COpplLKreftKBRec : public COpplLKreftRec {
    VX_DECLARE_SERIAL(COpplLKreftKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void Reset() override;
    // With s the first factor: m = s·row(0) into column 1, s·row(1) into column 2, and m split by
    // the node's spring shares (own, below, above) into columns 3, 4, 5.
    int Collect(const CVxMatrise& row, const CVxMatrise& factors) override;
    using COpplLKreftRec::Collect;

    float v[6] = {};  // columns 1 to 5 by id
};
