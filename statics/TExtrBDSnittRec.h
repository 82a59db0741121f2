// The extreme section forces of a section point (list 141): at least two records, told apart by
// their int column 1 (0 ultimate limit state, 1 serviceability).
#pragma once

#include "statics/TKombSnittRec.h"

enum TExtrBDSnittColumn {
    TEXTRSNITT_KIND = 1,  // 0 ultimate limit state, 1 serviceability
};

class CTExtrBDSnittRec : public CTKombSnittRec {
    VX_DECLARE_SERIAL(CTExtrBDSnittRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    // Merges a combination's record into the extremes; 1 when accepted.
    virtual int Merge(CVxRecord* combinationRecord, int arg);

    std::int32_t m_extremeIndex = 0;  // column 1
};
