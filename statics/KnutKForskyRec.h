// The displacements of a node for one combination (list 140).
#pragma once

#include "statics/KombResultRec.h"

class CKnutKForskyRec : public CKombResultRec {
    VX_DECLARE_SERIAL(CKnutKForskyRec)
public:
    // The displacement of the kind; 0.0 here.
    virtual double GetValue(int kind);
};
