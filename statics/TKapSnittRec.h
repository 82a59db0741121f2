// The input of the capacity check of a section point for one combination (list 135): link
// column 0 to the combination and an int column 1, with the accumulation the timber checks fill in.
#pragma once

#include "framework/data/VxRecord.h"

enum TKapSnittColumn {
    TKAPSNITT_COMBINATION = 0,  // link into the combinations (list 119)
    TKAPSNITT_VALUE = 1,
};

class CTKapSnittRec : public CVxRecord {
    VX_DECLARE_SERIAL(CTKapSnittRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // 2 without a combination, 1 for an ultimate-limit-state combination (type 0), else 0.
    int IsUlsCase();
    // The accumulation of the check input; each answers 1 here.
    virtual int Clear();
    virtual int AddValues(float a, float b, float c, float d);

    CVxRecordPtr m_link;       // column 0
    std::int32_t m_value = 0;  // column 1
};
