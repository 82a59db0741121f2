// The grid of the node and support table (bound to a CKnuteOpplVKBInfo). The columns or walls
// below and above a support are shown and typed by their names: grid columns 3 and 4 (1-based).
#pragma once

#include "framework/ui/SpreadControl.h"

class CKnuteOpplVKBInfo;

class CKnuteOpplKBSpreadControl : public CSpreadControl {
public:
    using CSpreadControl::CSpreadControl;

    // The base set-up; the name columns are typed as text.
    void SetupGrid() override;

    // A typed name in grid column 3 (below) or 4 (above) links the column or wall geometry of
    // that name to the row's node. A name no geometry has is refused (-1), so the cell shows the
    // stored name again instead of a name that is not stored.
    int StoreCellValue(const CVxDataCell& cell, int column, int row, std::uint32_t flags,
                       CVxDataDestination* sender) override;
    // 0-based columns 2 and 3 show the names of the linked geometries below and above.
    bool GetCellText(std::string& text, int column, int row, const CVxDataCell& cell) override;

    // The main geometry form lays its two grids out one under the other, each under its title:
    // stretched with the form, the layout gives each grid its share. The grid's own stretch of its
    // bottom edge to the form's height (WM_VX_HOSTSIZE) is left out, or the support grid would
    // cover the span grid's title "Felt" and the span grid itself.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // The span grid of the same form (2001), which keeps its top row in step with this grid's.
    void SetSpanGrid(CSpreadControl* grid) { m_spanGrid = grid; }
    // Scrolled to another top row: the span grid shows the same top row.
    void OnTopLeftChanged(int oldCol, int oldRow, int newCol, int newRow) override;

private:
    CKnuteOpplVKBInfo* GetNodeInfo() const;
    CSpreadControl* m_spanGrid = nullptr;
};
