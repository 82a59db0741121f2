// The displacement extremes of a section point (list 147): 1 the largest, 2 the smallest
// displacement over the serviceability combinations (mm, shown negated).
#pragma once

#include "statics/GenForskyRec.h"

enum TverrForskyExtKBColumn {
    TVERRFORSKY_LARGEST = 1,   // largest displacement, mm
    TVERRFORSKY_SMALLEST = 2,  // smallest displacement, mm
};

class CTverrForskyExtKBRec : public CGenForskyRec {
    VX_DECLARE_SERIAL(CTverrForskyExtKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    // Column 1 := -1e19, column 2 := +1e19.
    int Reset() override;
    // Column 1 := the largest of itself and the other record's columns 1 and 2; column 2 the
    // smallest of them.
    int Merge(CGenForskyRec* other) override;

    float v[3] = {};  // columns 1 and 2 by id
};
