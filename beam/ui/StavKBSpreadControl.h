// The grid of the span table (bound to a CStavKBInfo): the section of a span is shown and typed
// by its name, grid column 3 (1-based).
#pragma once

#include "framework/ui/SpreadControl.h"

class CStavKBInfo;

class CStavKBSpreadControl : public CSpreadControl {
public:
    using CSpreadControl::CSpreadControl;

    // The base set-up; the name columns are typed as text.
    void SetupGrid() override;

    // A typed name in grid column 3 gives the row's span the section of that name. A name no
    // section has is refused (-1), so the cell shows the stored name again.
    int StoreCellValue(const CVxDataCell& cell, int column, int row, std::uint32_t flags,
                       CVxDataDestination* sender) override;
    // 0-based column 2 shows the name of the section at the span's start.
    bool GetCellText(std::string& text, int column, int row, const CVxDataCell& cell) override;

private:
    CStavKBInfo* GetSpanInfo() const;
};
