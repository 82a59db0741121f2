// The calculation settings of a connection (the one record of run-record list 1011): column 0
// "Beregne antall middel og plassering" lets the program choose the number and placement of the
// fasteners. The record runs the calculation. Its changes never clear the document's status bits.
#pragma once

#include "framework/data/VxRecord.h"

namespace jointcalc {

enum TreTverrBerColumn { TVERRBER_CHOOSE = 0 };

class CTreTverrBerRec : public CVxRecord {
    VX_DECLARE_SERIAL(CTreTverrBerRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    // Checks the input (its messages shown) and designs the connection of member 0 and member 1
    // through the node; 1 when the design ran through, else 0.
    virtual int Calculate(int ignored);

    std::int32_t m_choose = 0;
};

}  // namespace jointcalc
