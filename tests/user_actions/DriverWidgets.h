// The controls of a program's window as the driver finds and works them: the fields, lists,
// check boxes, buttons and grids a user reaches (shown, enabled and named, not inside a grid or a
// tree), found by their kind and object name, and clicks and keys given as the user gives them.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/user_actions/Invariants.h"
#include "tests/user_actions/UserStep.h"

class CSpreadSheetView;
class CVxControlSource;
class CVxMDIFrameWnd;

namespace user_actions {

// Whether the widget is inside an item view under `root` (a grid's or a tree's own editors).
bool InItemView(const QWidget* widget, const QWidget* root);
// Whether a user reaches the widget under `root`: shown, enabled, named and not inside an item
// view (a grid's or a tree's own editors).
bool Usable(const QWidget* widget, const QWidget* root);
// The fields a user types into: edits (not a combo's or spin box's own), editable combo boxes
// and spin boxes, in the order the window made them.
std::vector<QWidget*> Fields(const QWidget* root);
template <class T>
std::vector<T*> Usables(const QWidget* root) {
    std::vector<T*> found;
    if (root == nullptr) return found;
    for (T* w : root->findChildren<T*>())
        if (Usable(w, root)) found.push_back(w);
    return found;
}
// The lists with an item to choose.
std::vector<QComboBox*> Lists(const QWidget* root);
// The grids shown, in the order the window made them.
std::vector<CSpreadSheetView*> Grids(const QWidget* root);
// The notes a form shows under its fields (labels named "...Note" with a text), by name: what
// the program says there of a change it made beside the one asked, instead of in a box.
std::map<std::string, std::string> NotesShown(const QWidget* root);
template <class T>
T* Named(const std::vector<T*>& widgets, const std::string& name) {
    for (T* w : widgets)
        if (w->objectName().toStdString() == name) return w;
    return nullptr;
}
// The grid at its place (from 1); null for none.
CSpreadSheetView* GridAt(const QWidget* root, int place);
// A message box the click brought up has closed: the window manager gives the activation back to
// the window under it (the offscreen platform leaves none active).
void ActivateAfterABox(QWidget* window);
// A click near the widget's left edge, its window brought forward first.
void Click(QWidget* widget);
// A list whose popup a click opened: the arrow keys move to item `wanted` (a list that stops
// moving stops them) and Return takes it, which closes the popup (one left open would take the
// keys of the steps that follow).
void PickWithArrowKeys(const QPointer<QComboBox>& list, int wanted);
// A click on a check box and Tab on; what reads the entry: the state the click asks for against
// the state the record behind it holds (a box bound to none is not compared).
std::function<Entry()> ClickCheckBox(QCheckBox* box);
// The key a script names ("Tab", "F2", ...); Qt::Key_unknown for a name it does not know.
Qt::Key KeyNamed(const std::string& name);
// The key pressed where the focus is (else on the active window), the program then left idle.
void Press(Qt::Key key);

// The model index of a grid's cell (row and column from 1).
QModelIndex CellIndex(CSpreadSheetView* grid, int row, int column);
// What the cell shows; none for no grid or no such cell.
std::optional<std::string> CellText(CSpreadSheetView* grid, int row, int column);
// A click on the cell as the user gives it, its window brought forward; false for no such cell.
bool ClickCell(CSpreadSheetView* grid, int row, int column);
// The document's source of a data control's widget, or null for a widget bound to none.
const CVxControlSource* SourceOf(const QWidget* widget);
// The number the document holds for a field, read as its column's type; none for a text.
std::optional<double> StoredNumber(const CVxControlSource& source);
// What became of a text given to a grid's cell: what the record behind the cell holds, or the
// cell's own text where it is bound to none, and what the cell shows.
Entry::Value CellValue(CSpreadSheetView* grid, int row, int column, const std::string& given);
// What the widget shows ("checked" or "clear" for a check box).
QString ShownText(const QWidget* widget);
// What the document holds for the field: its bound cell as the document formats it, else what
// the field shows.
std::string StoredText(const QWidget* widget);
// Whether the widget, or a part of it (a combo box's edit, a grid's cell editor), has the focus.
bool HasFocusIn(const QWidget* widget);
// Whether the user may be typing in the widget: it holds the focus, or held it last in its window
// while no window of the program is active (a message box just closed: a refused text is still
// being edited there).
bool HoldsTheFocus(const QWidget* widget);
// Each pasted cell, row by row from the clicked one; the last line break ends the last row.
Entry PastedEntry(const UserStep& step, CSpreadSheetView* kept);
// Keys typed into whatever has the focus: the first one into the grid opens its editor.
void TypeKeys(const QString& text);
// The command of the menu bar's menu `title` as the user chooses it: a click on the title (its
// update pass runs as it shows), the arrow keys to the entry and Return; false, the menus closed
// again, when the menu has no such entry or shows it greyed.
bool ChooseInMenu(CVxMDIFrameWnd& main, const QString& title, unsigned id);
}  // namespace user_actions
