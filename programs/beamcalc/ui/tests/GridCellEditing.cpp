/*
 * Drives a grid cell with simulated mouse and key events: TypeCell lets OpenCellEditor bring up
 * the editor, finds that widget by focus and fills it according to its class.
 */
#include "programs/beamcalc/ui/tests/GridCellEditing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "framework/ui/SpreadControl.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"

namespace beamcalctest {

CSpreadSheetView* OpenCellEditor(CSpreadControl* grid, int column, int row) {
    auto* view = dynamic_cast<CSpreadSheetView*>(grid->GetSheet());
    if (view == nullptr) return nullptr;
    // The model counts from 0: column 1, row 2 is index(1, 0).
    const QModelIndex index = view->GetModel()->index(row - 1, column - 1);
    view->scrollTo(index);
    view->window()->activateWindow();
    // Qt reports no focus widget while the program has no active window, and TypeCell looks for
    // the editor by focus.
    if (!QTest::qWaitForWindowActive(view->window())) {
        ADD_FAILURE() << "the grid's window did not become active";
        return nullptr;
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(index).center());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F2);
    QApplication::processEvents();
    return view;
}

void TypeCell(CSpreadControl* grid, int column, int row, const QString& text) {
    CSpreadSheetView* view = OpenCellEditor(grid, column, row);
    ASSERT_NE(view, nullptr);
    QWidget* editor = QApplication::focusWidget();
    // With the focus nowhere or still on the sheet, the last visible widget found under the
    // viewport is taken.
    if (editor == nullptr || editor == view) {
        for (QWidget* w : view->viewport()->findChildren<QWidget*>())
            if (w->isVisible()) editor = w;
    }
    ASSERT_NE(editor, nullptr);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // Matches the whole text, case included; -1 means no such item.
        const int item = combo->findText(text);
        if (item >= 0) {
            combo->setCurrentIndex(item);
        } else {
            combo->setEditText(text);
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // Typing replaces the selection: 4000 over 3000 gives 4000, not 30004000.
        line->selectAll();
        QTest::keyClicks(line, text);
    } else {
        QTest::keyClicks(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Tab);
    // Runs what the Tab left queued before the caller reads the document.
    QApplication::processEvents();
}

}  // namespace beamcalctest
