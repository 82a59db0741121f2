// One span's choice in the statics report (lists 1213 of the print settings and of every
// combination choice, one record per span in span order): whether the section forces of the span
// are printed (column 0).
#pragma once

#include "framework/data/VxRecord.h"

enum FeltValgColumn {
    FELTVALG_PRINT = 0,  // the span's section forces are printed
};

// List type of the span choices.
inline constexpr int kListSpanChoices = 1213;

class CFeltValgRec : public CVxRecord {
    VX_DECLARE_SERIAL(CFeltValgRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    std::int32_t m_print = 0;  // column 0
};
