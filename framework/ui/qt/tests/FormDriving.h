// Driving a program's forms and dialogs as a user does, offscreen: a combo box's item chosen with
// the arrow keys, a value typed into an edit and left with Tab, a check box clicked, the cells of
// a grid clicked, typed into (the empty last row too), chosen from a list cell and their menu's
// commands found, and a dialog
// closed with its OK or Avbryt button. Controls are named by the object names their templates
// give them ("strengthClassCombo"). Each step fails the test, naming the control, when the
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
#include <QHeaderView>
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

// The control of the form with the object name its template gives it, as the class asked for.
// Fails the test, naming the control and the form, when the form has no such control or more
// than one; answers null then.
template <class T = QWidget>
T* Control(const QWidget* form, const char* name) {
    if (form == nullptr) {
        ADD_FAILURE() << "no form to find the control " << name << " in";
        return nullptr;
    }
    QList<T*> found = form->findChildren<T*>(QString::fromUtf8(name));
    // A template control that the form data replaced by its own stays, hidden and without its
    // id, until it is deleted; the replacement carries the name and the id.
    if (found.size() > 1) {
        QList<T*> carrying;
        for (T* control : found)
            if (control->property("vxId").isValid()) carrying.push_back(control);
        if (!carrying.isEmpty()) found = carrying;
    }
    if (found.size() != 1) {
        ADD_FAILURE() << (found.isEmpty() ? "no " : "more than one ")
                      << T::staticMetaObject.className() << " named " << name << " in "
                      << form->metaObject()->className() << " " << form->objectName().toStdString();
        return nullptr;
    }
    return found.front();
}

// The text of the edit of the name; empty (and a failed test) without one.
inline QString EditText(const QWidget* form, const char* name) {
    auto* edit = Control<QLineEdit>(form, name);
    return edit != nullptr ? edit->text() : QString();
}

// The item the combo box of the name shows; empty (and a failed test) without one.
inline QString CurrentText(const QWidget* form, const char* name) {
    auto* combo = Control<QComboBox>(form, name);
    return combo != nullptr ? combo->currentText() : QString();
}

// Whether the check box of the name shows its check; false (and a failed test) without one.
inline bool IsChecked(const QWidget* form, const char* name) {
    auto* box = Control<QCheckBox>(form, name);
    return box != nullptr && box->isChecked();
}

// Sets the check box of the name as the program's own code would, without a click.
inline void SetChecked(const QWidget* form, const char* name, bool on) {
    auto* box = Control<QCheckBox>(form, name);
    ASSERT_NE(box, nullptr) << name;
    box->setChecked(on);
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
inline void Choose(QWidget* view, const char* name, const QString& text) {
    auto* combo = Control<QComboBox>(view, name);
    ASSERT_NE(combo, nullptr) << name;
    const int wanted = combo->findText(text);
    ASSERT_GE(wanted, 0) << name << ": " << text.toStdString();
    combo->setFocus();
    while (combo->currentIndex() != wanted) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, wanted > before ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
        ASSERT_NE(combo->currentIndex(), before) << name;
    }
}

// Clicks into a form's edit, types over its text and leaves it with Tab.
inline void TypeInto(QWidget* view, const char* name, const QString& text) {
    auto* edit = Control<QLineEdit>(view, name);
    ASSERT_NE(edit, nullptr) << name;
    ASSERT_TRUE(edit->isVisible()) << name;
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

// Clicks a check box until it shows `on`, then leaves it with Tab.
inline void SetCheck(QWidget* view, const char* name, bool on) {
    auto* box = Control<QCheckBox>(view, name);
    ASSERT_NE(box, nullptr) << name;
    if (box->isChecked() == on) return;
    box->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(box->isChecked(), on) << name;
}

// The OK (IDOK) or Avbryt (IDCANCEL) button of a dialog: its button box's where it has one,
// else the button that carries the id.
inline QAbstractButton* DialogButton(QWidget* dialog, int id) {
    if (auto* box = dialog->findChild<QDialogButtonBox*>())
        if (QAbstractButton* button =
                box->button(id == IDOK ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel))
            return button;
    return qobject_cast<QAbstractButton*>(CVxWnd::FindChildById(dialog, id));
}

// Clicks the button with the mouse; it must be shown and enabled.
inline void ClickButton(QAbstractButton* button) {
    ASSERT_TRUE(button->isVisible()) << button->text().toStdString() << " is not shown";
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString() << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

// Clicks the dialog's button of the name with the mouse; it must be shown and enabled.
inline void ClickButton(QWidget* dialog, const char* name) {
    ASSERT_NE(dialog, nullptr);
    auto* button = Control<QAbstractButton>(dialog, name);
    ASSERT_NE(button, nullptr) << name;
    ClickButton(button);
}

inline void ClickOk(QWidget* dialog) {
    ASSERT_NE(dialog, nullptr);
    QAbstractButton* button = DialogButton(dialog, IDOK);
    ASSERT_NE(button, nullptr) << "no OK button in " << dialog->objectName().toStdString();
    ClickButton(button);
}

inline void ClickCancel(QWidget* dialog) {
    ASSERT_NE(dialog, nullptr);
    QAbstractButton* button = DialogButton(dialog, IDCANCEL);
    ASSERT_NE(button, nullptr) << "no Avbryt button in " << dialog->objectName().toStdString();
    ClickButton(button);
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

// Clicks the header of a row (1-based): the whole row is chosen, its first cell active.
inline void ClickRowHeader(CSpreadSheetView* grid, int row) {
    QHeaderView* header = grid->verticalHeader();
    ASSERT_LT(row - 1, header->count()) << "row " << row;
    grid->scrollTo(grid->GetModel()->index(row - 1, 0));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->width() / 2, header->sectionViewportPosition(row - 1) +
                                                      header->sectionSize(row - 1) / 2));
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
