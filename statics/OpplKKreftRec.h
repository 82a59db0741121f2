// The support reactions of a support node for one combination (list 138).
#pragma once

#include "statics/KombResultRec.h"

class COpplKKreftRec : public CKombResultRec {
    VX_DECLARE_SERIAL(COpplKKreftRec)
};
