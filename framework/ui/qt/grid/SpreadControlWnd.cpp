/*
 * Joins a sheet widget on a form with the grid object that runs it. Attach finds the control, puts
 * a sheet in its place where it is not one yet, then makes and initialises the grid before
 * wrapping both. Messages and commands afterwards go straight to the grid, which this window owns;
 * the sheet it only points to.
 */
#include "framework/ui/qt/grid/SpreadControlWnd.h"

#include <QVariant>

#include "framework/ui/SpreadControl.h"
#include "framework/ui/qt/forms/VxFormData.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"

namespace {
constexpr int kFillHostProperty = 110;  // the sheet's auto-size to its window
constexpr int kFillHostValue = 3;
}  // namespace

CSpreadControlWnd::CSpreadControlWnd(CSpreadSheetView* sheet, std::unique_ptr<CSpreadControl> grid)
    : CVxWnd(sheet, VxWndKind::Control), m_sheet(sheet), m_grid(std::move(grid)) {}

CSpreadControlWnd::~CSpreadControlWnd() {
    // The sheet must still be alive here: the grid goes first, while its sheet exists, and the
    // property is then cleared on that sheet.
    m_grid.reset();
    // The sheet belongs to its form and outlives the grid when the form detaches its controls.
    m_sheet->setProperty("vxWnd", QVariant());
}

std::unique_ptr<CSpreadControlWnd> CSpreadControlWnd::Attach(QWidget* host, int id, bool gridOption,
                                                             const GridMaker& make) {
    QWidget* control = FindChildById(host, id);
    if (control == nullptr || CVxFormData::GetWindowClassKind(control) != VX_KIND_SHEET)
        return nullptr;
    auto* sheet = dynamic_cast<CSpreadSheetView*>(control);
    if (sheet == nullptr) {
        const QVariant columns = control->property("vxMaxCols");
        sheet = new CSpreadSheetView(nullptr, columns.isValid() ? columns.toInt() : 1);
        CVxFormData::ReplaceTemplateControl(control, sheet);
    }
    CVxMessageTarget* target = CVxWnd::FromWidget(host);
    std::unique_ptr<CSpreadControl> grid =
        make ? make(sheet, target) : std::make_unique<CSpreadControl>(sheet, target);
    // A maker may give no grid; a plain table has already been replaced by the sheet by then.
    if (!grid) return nullptr;
    // The id is set before Initialize, so it is in place while the grid sets itself up.
    grid->SetDialogId(id);
    grid->Initialize(gridOption);
    return std::make_unique<CSpreadControlWnd>(sheet, std::move(grid));
}

void CSpreadControlWnd::FillHost(CVxWnd& wnd) {
    CSpreadControl* grid = GridOf(&wnd);
    if (grid == nullptr) return;
    grid->SetFillHost(true);
    grid->GetSheet()->SetInt(kFillHostProperty, kFillHostValue);
}

CSpreadControl* CSpreadControlWnd::GridOf(const CVxWnd* wnd) {
    // The cast yields null for a null pointer as well as for another kind of window.
    const auto* own = dynamic_cast<const CSpreadControlWnd*>(wnd);
    return own != nullptr ? own->GetGrid() : nullptr;
}

LRESULT CSpreadControlWnd::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    return m_grid->OnMessage(message, wParam, lParam);
}

bool CSpreadControlWnd::OnCommand(unsigned id) {
    return m_grid->OnCommand(id);
}

bool CSpreadControlWnd::OnUpdateCommand(CVxCmdUI& ui) {
    return m_grid->OnUpdateCommand(ui);
}
