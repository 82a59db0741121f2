// The binding of one timber section geometry: binding column 0 the name, 2-6 the area, second
// moments of area and section moduli, 8 the standard mark and 13 the rotation (record column 10).
#pragma once

#include "statics/BeamFormInfos.h"

class CTreGeomKBInfo : public CGenGeomInfo {
public:
    static constexpr int kRotationColumn = 13;
    static constexpr int kStandardColumn = 8;

protected:
    void MapColumns() override;
};
