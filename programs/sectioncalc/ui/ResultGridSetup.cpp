/*
 * Prepares the result grids of several views from one table of columns. A view first answers the
 * control-creation message with CreateResultGrid, and later fills the grid with SetupResultGrid.
 * The grid then reads its values through the view's spread info, which is passed by address and so
 * must stay alive while the grid uses it.
 */
#include "programs/sectioncalc/ui/ResultGridSetup.h"

#include "framework/data/VxMessageArgs.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/qt/forms/VxFormView.h"
#include "framework/ui/qt/grid/NodeListControlStatic.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"

namespace sectioncalc {

void SetupResultGrid(CSpreadControl& grid, CVxSpreadInfo& info,
                     std::initializer_list<ResultGridColumn> columns) {
    for (const ResultGridColumn& c : columns)
        if (c.spread >= 0) grid.SetColumnSource(c.column, static_cast<int>(c.text), c.spread);
    grid.SetSpreadInfo(&info);
    grid.SetFont("", 8, 0, false, false, false, false);
    grid.SetColumnWidth(-1, 8.17);
    grid.SetRowHeight(0, 12.5);
    grid.SetCellTextFromResource(1234, 0, 0);  // "Tilf."
    for (const ResultGridColumn& c : columns) {
        // A column with text 1372 and a unit takes its header from strings 1374 and 1375; without
        // a unit only text + 2 is used.
        if (c.unit)
            grid.SetCellTextFromTwoResources(c.text + 2, c.text + 3, c.column, 0);
        else
            grid.SetCellTextFromResource(c.text + 2, c.column, 0);
    }
}

LRESULT CreateResultGrid(CVxFormView& view, int id, WPARAM wParam) {
    if (static_cast<int>(wParam) != id) return 0;
    const bool gridOption = (view.GetFormData().GetFlags() & VX_FORM_GRIDOPTION) != 0;
    // release() hands the new control over to the packed answer, so nothing here deletes it.
    return CreatedControlArg::Pack(
        CSpreadControlWnd::Attach(&view, id, gridOption,
                                  [&view](CSpreadSheet* sheet, CVxMessageTarget*) {
                                      return std::make_unique<CNodeListControlStatic>(sheet, &view);
                                  })
            .release());
}

}  // namespace sectioncalc
