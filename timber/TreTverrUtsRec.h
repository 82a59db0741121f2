// The print settings of the cross-section and connection programs (the one record of run-record
// list 1012): which of the seven report blocks are printed. Its changes never clear the
// document's status bits.
#pragma once

#include "framework/data/VxRecord.h"

class CTreTverrUtsRec : public CVxRecord {
    VX_DECLARE_SERIAL(CTreTverrUtsRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    std::int32_t m_blocks[7] = {1, 1, 1, 1, 1, 1, 1};
};
