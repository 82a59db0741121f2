/*
 * Finds the widgets a user could work with below a root, plays clicks and keys on them, and reads
 * back what they show and what the document holds. The finders choose by what is visible at the
 * moment of the call, so their results go stale once an input changes the window. Input goes
 * through QTest, and pending events are then run so that the program has reacted before anything
 * is read. The readers fill Entry values, which set the text given beside the text stored and the
 * text shown.
 */
#include "tests/user_actions/DriverWidgets.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <map>

#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "tests/user_actions/RecordBehind.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {

// Climbs from the parent, so an item view is not counted as lying in itself, and stops before the
// root, so a root that is an item view does not count either. With a null root the climb goes on
// to the top of the parents.
bool InItemView(const QWidget* widget, const QWidget* root) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr && w != root;
         w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w) != nullptr) return true;
    return false;
}

// The object name is how a step refers to a widget, so one without a name cannot be used. Widgets
// inside an item view, such as a cell's editor, belong to the view and are not offered on their
// own.
bool Usable(const QWidget* widget, const QWidget* root) {
    return widget->isVisible() && widget->isEnabled() && !widget->objectName().isEmpty() &&
           !InItemView(widget, root);
}

std::vector<QWidget*> Fields(const QWidget* root) {
    std::vector<QWidget*> fields;
    if (root == nullptr) return fields;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!Usable(w, root)) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // The line edit inside a combo box or spin box is part of that box, which is listed
            // itself; taking both would offer the same field twice.
            if (!edit->isReadOnly() && qobject_cast<QComboBox*>(w->parentWidget()) == nullptr &&
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr)
                fields.push_back(w);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // A combo box that is not editable takes no typing, so it is no field.
            if (combo->isEditable()) fields.push_back(w);
        } else if (qobject_cast<QAbstractSpinBox*>(w) != nullptr) {
            fields.push_back(w);
        }
    }
    return fields;
}

std::vector<QComboBox*> Lists(const QWidget* root) {
    std::vector<QComboBox*> lists;
    // A list without items offers nothing to pick and is left out.
    for (QComboBox* combo : Usables<QComboBox>(root))
        if (combo->count() > 0) lists.push_back(combo);
    return lists;
}

std::map<std::string, std::string> NotesShown(const QWidget* root) {
    std::map<std::string, std::string> notes;
    if (root == nullptr) return notes;
    // The notes are keyed by object name, so of two visible labels with the same name the later
    // one found replaces the earlier.
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->objectName().endsWith("Note") && label->isVisible() && !label->text().isEmpty())
            notes[label->objectName().toStdString()] = label->text().toStdString();
    return notes;
}

std::vector<CSpreadSheetView*> Grids(const QWidget* root) {
    std::vector<CSpreadSheetView*> grids;
    if (root == nullptr) return grids;
    // Unlike the fields, grids need neither a name nor to be enabled: they are told apart by their
    // place in this list.
    for (QTableView* table : root->findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<CSpreadSheetView*>(table))
            if (grid->isVisible()) grids.push_back(grid);
    return grids;
}

// Places count from 1 among the grids visible now: place 2 is the second element. Hiding an
// earlier grid therefore shifts the numbers of those after it. Zero, negative and too large places
// give null.
CSpreadSheetView* GridAt(const QWidget* root, int place) {
    const std::vector<CSpreadSheetView*> grids = Grids(root);
    return place >= 1 && place <= static_cast<int>(grids.size()) ? grids[place - 1] : nullptr;
}

void ActivateAfterABox(QWidget* window) {
    // Acts only when no window at all is active, as may happen after a message box closes. A
    // dialog that is still open and active keeps its activation.
    if (QApplication::activeWindow() != nullptr || !window->isVisible()) return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

void Click(QWidget* widget) {
    widget->window()->activateWindow();
    QApplication::setActiveWindow(widget->window());
    // Clicks near the left edge at half height, since a check box can be much wider than its mark
    // and text.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    QApplication::processEvents();
    ActivateAfterABox(widget->window());
    LetTheProgramIdle();
}

namespace {

const char* CheckText(bool checked) {
    return checked ? "checked" : "clear";
}

}  // namespace

// Clicks the box, leaves it with Tab and returns a function that reads the outcome when called, so
// the caller decides when the document is compared. The held state has to be read before the
// click, as the expected result is its opposite.
std::function<Entry()> ClickCheckBox(QCheckBox* box) {
    const std::optional<bool> was = HeldInCheckBox(*box);
    const std::string where = "check box " + box->objectName().toStdString();
    // The click may make the program destroy the box; the guarded pointer then turns null, and
    // both the Tab and the later reading are skipped.
    QPointer<QCheckBox> kept(box);
    Click(box);
    if (kept) QTest::keyClick(kept, Qt::Key_Tab);
    QApplication::processEvents();
    return [was, where, kept] {
        // With no held state known before the click there is nothing to expect, so the entry stays
        // empty.
        if (!was) return Entry{};
        // A box held as checked is expected to end as "clear", and the other way round. If the box
        // is gone by the time of reading, the stored and shown texts stay unset.
        Entry::Value value{where, CheckText(!*was), std::nullopt, std::nullopt, std::nullopt};
        if (kept) {
            if (const std::optional<bool> held = HeldInCheckBox(*kept))
                value.stored = CheckText(*held);
            value.shown = CheckText(kept->isChecked());
            value.showsStoredText = true;
        }
        return Entry{{value}};
    };
}

Qt::Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Qt::Key> keys = {{"Tab", Qt::Key_Tab},
                                                        {"Backtab", Qt::Key_Backtab},
                                                        {"Return", Qt::Key_Return},
                                                        {"Escape", Qt::Key_Escape},
                                                        {"Up", Qt::Key_Up},
                                                        {"Down", Qt::Key_Down},
                                                        {"Left", Qt::Key_Left},
                                                        {"Right", Qt::Key_Right},
                                                        {"F2", Qt::Key_F2},
                                                        {"Delete", Qt::Key_Delete},
                                                        {"Backspace", Qt::Key_Backspace},
                                                        {"Z", Qt::Key_Z},
                                                        {"F1", Qt::Key_F1}};
    // Names are matched exactly, including case. A name not in the table gives Qt::Key_unknown,
    // which callers have to expect.
    const auto found = keys.find(name);
    return found != keys.end() ? found->second : Qt::Key_unknown;
}

// Walks to the wanted row one arrow key at a time, in the open popup if there is one, else in the
// closed box. From row 2 to row 5 that is three times Down.
void PickWithArrowKeys(const QPointer<QComboBox>& list, int wanted) {
    QPointer<QAbstractItemView> popup(list && list->view()->isVisible() ? list->view() : nullptr);
    const auto current = [&] {
        // The popup's highlighted row runs ahead of the box's own index until Return takes it, so
        // an open popup is asked first. With both widgets gone the answer is -1.
        return popup ? popup->currentIndex().row() : list ? list->currentIndex() : -1;
    };
    // The limit ends a walk that would swing back and forth around a row the arrow keys jump over;
    // it also means that a row more than 200 presses away is not reached.
    for (int guard = 0; list && current() != wanted && guard < 200; ++guard) {
        const int before = current();
        QWidget* keys = popup ? static_cast<QWidget*>(popup) : static_cast<QWidget*>(list);
        QTest::keyClick(keys, wanted > before ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
        // A key that moved nothing means the end of the list or a widget that takes no keys, and
        // more presses would not help.
        if (current() == before) break;
    }
    // In the popup the arrows only highlight; Return makes the choice and closes it.
    if (popup && popup->isVisible()) QTest::keyClick(popup, Qt::Key_Return);
    QApplication::processEvents();
}

void Press(Qt::Key key) {
    // The key goes where the keyboard focus is, else to the active window; with neither, nothing
    // is pressed.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) return;
    QTest::keyClick(target, key);
    QApplication::processEvents();
    LetTheProgramIdle();
}

QModelIndex CellIndex(CSpreadSheetView* grid, int row, int column) {
    // Steps count rows and columns from 1 and the model from 0, so cell 1,1 is index 0,0. Callers
    // must test the index for validity before using it.
    return grid->GetModel()->index(row - 1, column - 1);
}

std::optional<std::string> CellText(CSpreadSheetView* grid, int row, int column) {
    // No value means there is no such grid or cell; an empty cell gives an empty string instead.
    if (grid == nullptr) return std::nullopt;
    const QModelIndex index = CellIndex(grid, row, column);
    if (!index.isValid()) return std::nullopt;
    return grid->GetModel()->data(index, Qt::DisplayRole).toString().toStdString();
}

bool ClickCell(CSpreadSheetView* grid, int row, int column) {
    const QModelIndex index = CellIndex(grid, row, column);
    if (!index.isValid()) return false;
    // This must come before visualRect, which gives the cell's place at the current scroll
    // position; a cell out of view would otherwise be clicked outside the viewport.
    grid->scrollTo(index);
    // The window comes forward as the window manager brings it; the click itself gives the
    // focus where the window system gives it.
    grid->window()->activateWindow();
    QApplication::setActiveWindow(grid->window());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    QApplication::processEvents();
    ActivateAfterABox(grid->window());
    LetTheProgramIdle();
    return true;
}

const CVxControlSource* SourceOf(const QWidget* widget) {
    // A widget that is not a data control fails the cast and gives null, which StoredText takes as
    // the sign to fall back on the shown text.
    auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(widget));
    return control != nullptr ? control->GetSource() : nullptr;
}

std::optional<double> StoredNumber(const CVxControlSource& source) {
    // The source's info is dereferenced without a test, so the source must have one. The column is
    // passed before the row, the reverse of the order used for cells here.
    return StoredNumberAt(*source.GetInfo(), source.GetColumn(), source.GetRow());
}

Entry::Value CellValue(CSpreadSheetView* grid, int row, int column, const std::string& given) {
    Entry::Value value{"cell " + std::to_string(row) + "," + std::to_string(column), given,
                       std::nullopt, std::nullopt, std::nullopt};
    // Without a grid the value still says where and what was given, with nothing stored or shown.
    if (grid == nullptr) return value;
    value.shown = CellText(grid, row, column);
    // The shown text stands in for the stored one until HeldInCell finds what the document itself
    // holds for the cell.
    value.stored = value.shown;
    if (const std::optional<Held> held = HeldInCell(*grid, row, column)) {
        value.stored = held->text;
        value.storedNumber = held->number;
    }
    return value;
}

QString ShownText(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return spin->text();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* check = qobject_cast<const QCheckBox*>(widget))
        return check->isChecked() ? "checked" : "clear";
    return {};
}

std::string StoredText(const QWidget* widget) {
    if (const CVxControlSource* source = SourceOf(widget)) return source->FormatCell();
    // With no source behind the widget, stored and shown text are the same by definition, so
    // comparing them proves nothing about the document.
    return ShownText(widget).toStdString();
}

bool HasFocusIn(const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

bool HoldsTheFocus(const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    // While the application has no focus widget, as when none of its windows is active, the window
    // still remembers which of its children would get the focus, and that one counts. HasFocusIn
    // lacks this fallback.
    if (focus == nullptr) focus = widget->window()->focusWidget();
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

// Splits the pasted text into the cells it should have filled and reads each from the grid, so it
// has to be called after the paste. The text "1\t2\r\n\t3" pasted at row 4, column 2 gives "1" for
// 4,2, "2" for 4,3 and "3" for 5,3, with nothing for the empty 5,2. A line feed at the very end
// adds no further row.
Entry PastedEntry(const UserStep& step, CSpreadSheetView* kept) {
    Entry entry;
    int row = step.row;
    std::size_t start = 0;
    while (start < step.text.size()) {
        std::size_t end = step.text.find('\n', start);
        if (end == std::string::npos) end = step.text.size();
        std::string line = step.text.substr(start, end - start);
        // A CRLF ends the line as a line feed does.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        int column = step.column;
        std::size_t cellStart = 0;
        while (true) {
            const std::size_t tab = line.find('\t', cellStart);
            // On the last cell of a line no tab is found; the count is then far too large, and
            // substr cuts it off at the end of the line.
            const std::string cell = line.substr(cellStart, tab - cellStart);
            // An empty cell gives nothing: the grid leaves its cell as it is, and a row the paste
            // makes keeps its defaults there (a blank line makes a row, so that the rows after
            // it land where they were pasted).
            if (!cell.empty()) entry.values.push_back(CellValue(kept, row, column, cell));
            if (tab == std::string::npos) break;
            cellStart = tab + 1;
            ++column;
        }
        start = end + 1;
        ++row;
    }
    return entry;
}

void TypeKeys(const QString& text) {
    for (const QChar c : text) {
        // The focus is looked up for each character, because a key can move it: the first one
        // typed on a cell may open an editor that has to receive the rest. Once nothing has the
        // focus the remaining characters are dropped.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) return;
        QTest::keyClicks(target, QString(c));
    }
    QApplication::processEvents();
}

// Opens the menu with the mouse and walks to the action with the keyboard. The title has to equal
// the menu's text in full, including any & in it. Only actions directly in the menu are searched,
// not those of submenus. True says that Return was pressed on the action, not that its command
// succeeded.
bool ChooseInMenu(CVxMDIFrameWnd& main, const QString& title, unsigned id) {
    QMenuBar* bar = main.menuBar();
    for (QAction* top : bar->actions()) {
        if (top->text() != title || top->menu() == nullptr) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QApplication::processEvents();
        QMenu* menu = top->menu();
        for (QAction* action : menu->actions()) {
            // An action without the property reads as 0, so the id asked for must not be 0. A
            // disabled action is passed over, as a user could not choose it.
            if (action->property("vxId").toUInt() != id || !action->isEnabled()) continue;
            for (int guard = 0; menu->activeAction() != action && guard < 64; ++guard)
                QTest::keyClick(menu, Qt::Key_Down);
            // The walk ended without reaching the action; Return now would run whichever other
            // command is highlighted.
            if (menu->activeAction() != action) break;
            QTest::keyClick(menu, Qt::Key_Return);
            QApplication::processEvents();
            return true;
        }
        // Closes the menu, so that it does not stay open and take the keys of the next step.
        if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
        QApplication::processEvents();
    }
    return false;
}

}  // namespace user_actions
