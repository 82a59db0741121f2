// The print options of the cross-section report (the one record of list 1012): which of the seven
// blocks are printed (material, geometry, section constants, load sets, result summary, details,
// design strengths). Its changes never clear the document's status bits.
#pragma once

#include "framework/data/VxRecord.h"

class CTreTverrUtsRec : public CVxRecord {
    VX_DECLARE_SERIAL(CTreTverrUtsRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    std::int32_t m_blocks[7] = {1, 1, 1, 1, 1, 1, 1};
};
