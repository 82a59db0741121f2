// The displacements of a beam node for one load case (list 139): 1 the rotation (rad, written by
// the analysis), 2 a second value carried along.
#pragma once

#include "statics/KnutLForskyRec.h"

enum KnutLForskyKBColumn {
    KNUTLFORSKY_ROTATION = 1,  // rad, written by the analysis
    KNUTLFORSKY_SECOND = 2,    // the second value, carried along
};

class CKnutLForskyKBRec : public CKnutLForskyRec {
    VX_DECLARE_SERIAL(CKnutLForskyKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void Reset() override;

    float v[3] = {};  // columns 1 and 2 by id
};
