/*
 * Builds the grid of a list form and ties it to the subclass's list binding. The grid is made with
 * a provisional name column; FillControls later gives the binding its run record, sets up the
 * columns and only then hands the binding to the grid.
 */
#include "beam/ui/qt/BeamListView.h"

#include <QPushButton>

#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/grid/NodeListControlStatic.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"

CBeamListView::CBeamListView(int templateId, int helpId, int formTextId, CVxSpreadInfo& info,
                             unsigned nameHelpId, QWidget* parent)
    : CObjectListView(templateId, parent), m_list(info), m_nameHelpId(nameHelpId) {
    // The binding belongs to the subclass and is not yet constructed at this point, so the
    // constructor only keeps the reference.
    SetHelpId(helpId);
    SetFormTextId(formTextId);
    SetHelpDescriptor(std::make_unique<CTegneInfo>());
}

std::unique_ptr<CSpreadControl> CBeamListView::MakeListControl(CSpreadSheet* sheet) {
    auto grid = std::make_unique<CNodeListControlStatic>(sheet, this, GetRowGroupIndex());
    // Until the view fills it, the name column carries the list grid's own help.
    grid->SetColumnSource(1, kListGrid, -1);
    return grid;
}

CSpreadControl* CBeamListView::GetListGrid() const {
    return CSpreadControlWnd::GridOf(GetListControl());
}

void CBeamListView::FillControls() {
    // The root is set before the grid is looked up, so the binding follows the run record even
    // without a grid.
    m_list.SetRootSource(GetRunRecordOfView(this));
    CSpreadControl* grid = GetListGrid();
    if (grid == nullptr) return;
    grid->SetColumnSource(1, static_cast<int>(m_nameHelpId), 0);
    grid->SetCellTextFromResource(m_nameHelpId, 1, 0);
    if (GetNameWidth() > 0) grid->SetColumnWidth(1, GetNameWidth());
    SetupMoreColumns(*grid);
    grid->SetSpreadInfo(&m_list);
}

QPushButton* CBeamListView::FormButton(int id) const {
    return qobject_cast<QPushButton*>(CVxWnd::FindChildById(GetForm(), id));
}
