// The input of the capacity check of a member for one combination: link column 0 to the
// combination (list 119) and an int column 1. The timber checks derive their inputs from it.
#pragma once

#include "framework/data/VxRecord.h"

enum TKapStavColumn {
    TKAPSTAV_COMBINATION = 0,  // link into the combinations (list 119)
    TKAPSTAV_VALUE = 1,
};

class CTKapStavRec : public CVxRecord {
    VX_DECLARE_SERIAL(CTKapStavRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // 2 without a combination, 1 for an ultimate-limit-state combination (type 0), else 0.
    int IsUlsCase();

    CVxRecordPtr m_link;       // column 0
    std::int32_t m_value = 0;  // column 1
};

// The IsUlsCase answer of a capacity input whose link column 0 names the combination.
int UlsCaseOf(CVxRecord* input);
