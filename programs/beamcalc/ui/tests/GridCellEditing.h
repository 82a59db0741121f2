// The first steps of typing into a cell of a grid as a user does, shared by the beamcalc form
// tests: the cell scrolled into view, clicked in its activated window, then F2 for its editor.
#pragma once

#include <QApplication>
#include <QTest>

#include "framework/ui/SpreadControl.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"

namespace beamcalctest {

// Opens the editor of the cell (1-based column and row) of the grid. The grid's sheet view;
// nullptr, with nothing done, when the grid shows no sheet view.
inline CSpreadSheetView* OpenCellEditor(CSpreadControl* grid, int column, int row) {
    auto* view = dynamic_cast<CSpreadSheetView*>(grid->GetSheet());
    if (view == nullptr) return nullptr;
    const QModelIndex index = view->GetModel()->index(row - 1, column - 1);
    view->scrollTo(index);
    view->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(view->window());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(index).center());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F2);
    QApplication::processEvents();
    return view;
}

}  // namespace beamcalctest
