// One position of the fastener grid (list 824 of the common results, record type 824): x and y
// in m in member 1's axes, whether it keeps every required distance, and whether it carries a
// fastener.
#pragma once

#include <cstdint>

#include "framework/data/VxRecord.h"
#include "platform/geometry.h"

namespace jointcalc {

enum EnkMiddelColumn {
    MIDDEL_X = 0,
    MIDDEL_Y = 1,
    MIDDEL_FITS = 2,
    MIDDEL_USED = 3,
};

class CEnkMiddel : public CVxRecord {
    VX_DECLARE_SERIAL(CEnkMiddel)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    CVxPoint GetPosition() { return CVxPoint(GetFloat(MIDDEL_X), GetFloat(MIDDEL_Y)); }
    void SetPosition(const CVxPoint& p) {
        SetFloat(p.x, MIDDEL_X);
        SetFloat(p.y, MIDDEL_Y);
    }
    bool Fits() { return GetInt(MIDDEL_FITS) != 0; }
    bool IsUsed() { return GetInt(MIDDEL_USED) != 0; }

    float m_x = 0;
    float m_y = 0;
    std::int32_t m_fits = 0;
    std::int32_t m_used = 0;
};

}  // namespace jointcalc
