// The support reactions of a support node for one load case (list 137).
#pragma once

#include "framework/data/VxRecord.h"

enum OpplLKreftColumn {
    OPPLLKREFT_LOAD_CASE = 0,  // link into the load cases (list 117)
};

class CVxMatrise;

class COpplLKreftRec : public CVxRecord {
    VX_DECLARE_SERIAL(COpplLKreftRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    virtual void Reset();
    // Collects the reactions of the load case; 1 when done.
    virtual int Collect();
    // Collects one end of a member: `row` is the end's row of the member's end-force matrix
    // (moment, reaction, shear; 1 × 3), `factors` a 1 × 3 row whose first element scales it.
    // Answers 1 when taken; nothing is kept here.
    virtual int Collect(const CVxMatrise& row, const CVxMatrise& factors);

    CVxRecordPtr m_link;  // column 0
};
