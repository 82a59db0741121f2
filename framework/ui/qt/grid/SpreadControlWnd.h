// The window of a grid on a form (kind 19 of the form data): the sheet of the template with the
// grid that runs it. The form data keeps it among its grids; messages and commands go to the grid.
// A template holds either the sheet itself (a CSpreadSheetView) or a plain table view, which a
// sheet replaces in its place (with the columns of the table's property "vxMaxCols", else one).
#pragma once

#include <functional>
#include <memory>

#include "framework/ui/qt/shell/VxWnd.h"

class CSpreadControl;
class CSpreadSheet;
class CSpreadSheetView;

class CSpreadControlWnd : public CVxWnd {
public:
    // Makes the grid of a sheet telling `host`; the grid window initialises it.
    using GridMaker =
        std::function<std::unique_ptr<CSpreadControl>(CSpreadSheet* sheet, CVxMessageTarget* host)>;

    CSpreadControlWnd(CSpreadSheetView* sheet, std::unique_ptr<CSpreadControl> grid);
    ~CSpreadControlWnd() override;

    // The grid window of the host's control `id`: the grid `make` gives (a plain CSpreadControl
    // without one) telling the host, initialised with the grid option; null when the host has no
    // table of that id.
    static std::unique_ptr<CSpreadControlWnd> Attach(QWidget* host, int id, bool gridOption,
                                                     const GridMaker& make = nullptr);
    // Makes the grid fill its form (the form's only data control).
    static void FillHost(CVxWnd& wnd);
    // The grid of a form's grid window; null for any other window.
    static CSpreadControl* GridOf(const CVxWnd* wnd);

    CSpreadControl* GetGrid() const { return m_grid.get(); }
    CSpreadSheetView* GetSheet() const { return m_sheet; }

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

private:
    CSpreadSheetView* m_sheet;
    std::unique_ptr<CSpreadControl> m_grid;
};
