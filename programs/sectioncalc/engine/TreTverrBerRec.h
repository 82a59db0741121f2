// The calculation option of the cross-section program (the one record of list 1011): column 0
// "increase the cross-section when needed" makes the calculation size the section instead of
// only checking it. The record runs the calculation. Its changes never clear the document's
// status bits.
#pragma once

#include "framework/data/VxRecord.h"

namespace sectioncalc {

enum TreTverrBerColumn { TVERRBER_INCREASE = 0 };

class CTreTverrBerRec : public CVxRecord {
    VX_DECLARE_SERIAL(CTreTverrBerRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    // Checks (or sizes) the first member for every load set; 1 when every case could be
    // computed, 0 otherwise (no member counts as a failure), when the user has been told why
    // (a stop box naming the section or the case).
    virtual int Calculate(int ignored);

    std::int32_t m_increase = 0;
};

}  // namespace sectioncalc
