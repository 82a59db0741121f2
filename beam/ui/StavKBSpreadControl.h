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

    // The main geometry form lays its two grids out one under the other, each under its title:
    // stretched with the form, the layout gives each grid its share. The grid's own stretch of its
    // bottom edge to the form's height (WM_VX_HOSTSIZE) is left out, or the support grid would
    // cover the span grid's title "Felt" and the span grid itself.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    CStavKBInfo* GetSpanInfo() const;
};
