// The span grid of the timber beam: the continuous beam's member binding with column 6, the
// lateral-buckling length Llt (mm, member column 13).
#pragma once

#include "statics/StavKBInfo.h"

class CStavTreBjeInfo : public CStavKBInfo {
public:
    static constexpr int kLateralLengthColumn = 6;

    void SetRootSource(CVxDataSource* source) override;
    // A lateral length typed into the new row makes its span, as a length does.
    bool InsertRow(int kind, int row, std::uint32_t flags, CVxDataDestination* sender) override;
};
