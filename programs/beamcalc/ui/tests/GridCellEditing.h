// Typing into a cell of a grid as a user does, shared by the beamcalc form tests and the
// benchmarks of the real main window: the cell scrolled into view, clicked in its activated
// window, F2 for its editor, the text typed (or its item picked) and the cell left with Tab.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>

#include "framework/ui/SpreadControl.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"

namespace beamcalctest {

// Opens the editor of the cell (1-based column and row) of the grid. The grid's sheet view;
// nullptr, with nothing done, when the grid shows no sheet view.
CSpreadSheetView* OpenCellEditor(CSpreadControl* grid, int column, int row);

// Types the text into a cell of the grid (1-based column and row) and leaves it with Tab;
// a drop-down cell takes the item of that text.
void TypeCell(CSpreadControl* grid, int column, int row, const QString& text);

}  // namespace beamcalctest
