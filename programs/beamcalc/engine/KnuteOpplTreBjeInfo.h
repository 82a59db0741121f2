// The main-geometry grid of the timber beam: the continuous beam's node binding with column 14,
// the lateral-buckling length Llt (mm, member column 13) of the span the node row links.
#pragma once

#include "statics/KnuteOpplKBInfo.h"

class CKnuteOpplTreBjeInfo : public CKnuteOpplKBInfo {
public:
    static constexpr int kLateralLengthColumn = 14;

    void SetRootSource(CVxDataSource* source) override;
    // A new span from the run record's factory for column 14; else the base's.
    CVxRecord* CreateScratchRecord(int spreadColumn) override;
};
