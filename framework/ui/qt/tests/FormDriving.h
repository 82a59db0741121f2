// Driving a program's forms and dialogs as a user does, offscreen: a combo box's item chosen with
// the arrow keys, a value typed into an edit and left with Tab, a check box clicked, the cells of
// a grid clicked, typed into (the empty last row too), chosen from a list cell and their menu's
// commands found, and a dialog
// closed with its OK or Avbryt button. Each step fails the test, naming the control, when the
// control is missing or does not move.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxWnd.h"
#include "platform/messagebox.h"

namespace formdriving {

inline QWidget* Control(QWidget* view, int id) {
    return CVxWnd::FindChildById(view, id);
}

inline void Key(int key) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QApplication::processEvents();
}

// Types the text key by key into whatever has the focus (a cell's editor opens on the first).
inline void Type(const QString& text) {
    for (QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, c.toLatin1());
    }
    QApplication::processEvents();
}

// Chooses the item of a form's combo box with the arrow keys.
inline void Choose(QWidget* view, int id, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(Control(view, id));
    ASSERT_NE(combo, nullptr) << id;
    const int wanted = combo->findText(text);
    ASSERT_GE(wanted, 0) << id << ": " << text.toStdString();
    combo->setFocus();
    while (combo->currentIndex() != wanted) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, wanted > before ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
        ASSERT_NE(combo->currentIndex(), before) << id;
    }
}

// Clicks into a form's edit, types over its text and leaves it with Tab.
inline void TypeInto(QWidget* view, int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(Control(view, id));
    ASSERT_NE(edit, nullptr) << id;
    ASSERT_TRUE(edit->isVisible()) << id;
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

// Clicks a check box until it shows `on`, then leaves it with Tab.
inline void SetCheck(QWidget* view, int id, bool on) {
    auto* box = qobject_cast<QCheckBox*>(Control(view, id));
    ASSERT_NE(box, nullptr) << id;
    if (box->isChecked() == on) return;
    box->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(box->isChecked(), on) << id;
}

// The button of the id in a dialog; OK (IDOK) and Avbryt (IDCANCEL) are its button box's where
// it has one.
inline QAbstractButton* DialogButton(QWidget* dialog, int id) {
    if (id == IDOK || id == IDCANCEL)
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            if (QAbstractButton* button =
                    box->button(id == IDOK ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel))
                return button;
    return qobject_cast<QAbstractButton*>(Control(dialog, id));
}

// Clicks the dialog's button of the id with the mouse; it must be shown and enabled.
inline void ClickButton(QWidget* dialog, int id) {
    ASSERT_NE(dialog, nullptr);
    QAbstractButton* button = DialogButton(dialog, id);
    ASSERT_NE(button, nullptr) << "no button " << id << " in "
                               << dialog->objectName().toStdString();
    ASSERT_TRUE(button->isVisible()) << button->text().toStdString() << " is not shown";
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString() << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

inline void ClickOk(QWidget* dialog) {
    ClickButton(dialog, IDOK);
}

inline void ClickCancel(QWidget* dialog) {
    ClickButton(dialog, IDCANCEL);
}

// Closes a dialog still shown with Escape, as the user leaves it without an answer.
inline void Escape(QWidget* dialog) {
    if (dialog == nullptr || !dialog->isVisible()) return;
    QTest::keyClick(dialog, Qt::Key_Escape);
    QApplication::processEvents();
}

inline CSpreadSheetView* Grid(QWidget* view) {
    for (QTableView* table : view->findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<CSpreadSheetView*>(table)) return grid;
    return nullptr;
}

// The shown text of a cell; row and column 1-based as the sheet counts them.
inline QString Cell(CSpreadSheetView* grid, int row, int column) {
    QAbstractItemModel* model = grid->GetModel();
    return model->data(model->index(row - 1, column - 1), Qt::DisplayRole).toString();
}

inline void ClickCell(CSpreadSheetView* grid, int column, int row) {
    const QModelIndex index = grid->GetModel()->index(row - 1, column - 1);
    ASSERT_TRUE(index.isValid()) << "row " << row << " column " << column;
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    QApplication::processEvents();
}

// Right-clicks a cell and answers the action of the command in the grid's menu (null when the
// menu has none); column and row 1-based.
inline QAction* CellMenuAction(CSpreadSheetView* grid, int column, int row, unsigned id) {
    grid->setFocus();
    const QPoint at = grid->visualRect(grid->GetModel()->index(row - 1, column - 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    QMenu* menu = grid->GetPopupMenu();
    if (menu == nullptr) return nullptr;
    for (QAction* a : menu->actions())
        if (a->property("vxId").toUInt() == id) return a;
    return nullptr;
}

// Types into the cells of a row from the column on, each cell left with Tab.
inline void TypeRow(CSpreadSheetView* grid, int row, int column, const QStringList& values) {
    ClickCell(grid, column, row);
    for (const QString& value : values) {
        Type(value);
        Key(Qt::Key_Tab);
    }
}

// Chooses the item of a list cell by its text: the cell clicked, its list opened with F2, the
// item taken with the arrow keys and the cell left with Tab.
inline void ChooseInCell(CSpreadSheetView* grid, int column, int row, const QString& text) {
    ClickCell(grid, column, row);
    Key(Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr) << "row " << row << " column " << column;
    const int wanted = combo->findText(text);
    ASSERT_GE(wanted, 0) << text.toStdString();
    while (combo->currentIndex() != wanted) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, wanted > before ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(combo->currentIndex(), before) << text.toStdString();
    }
    Key(Qt::Key_Tab);
}

}  // namespace formdriving
