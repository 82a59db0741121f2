// The span grid of the timber beam: the continuous beam's member binding with column 6, the
// lateral-buckling length Llt (mm, member column 13).
#pragma once

#include "statics/StavKBInfo.h"

class CStavTreBjeInfo : public CStavKBInfo {
public:
    static constexpr int kLateralLengthColumn = 6;

    void SetRootSource(CVxDataSource* source) override;
};
