#include "tests/user_actions/UserActionDriver.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

#include "framework/data/KjoringRecord.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/data/VxRecord.h"
#include "framework/data/tests/saved_document.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/message.h"
#include "platform/strings.h"
#include "tests/user_actions/DrawingSteps.h"
#include "tests/user_actions/GeometryEditsKeepLoads.h"
#include "tests/user_actions/PrintedTitle.h"
#include "tests/user_actions/RecordBehind.h"
#include "tests/user_actions/RecordedMessageBox.h"
#include "tests/user_actions/ShownReadsAsStored.h"
#include "tests/user_actions/TableEditSteps.h"
#include "tests/user_actions/TableSteps.h"
#include "tests/user_actions/TreeMenuSteps.h"

namespace user_actions {
namespace {

constexpr qint64 kSlowStepMs = 2000;
// "Vil du lagre endringene i %1?"
constexpr unsigned kSaveChangesQuestion = 61699;
// What a document made and changed within one step was made with: unknown, and so other than
// any content it has.
const char* const kMadeUnknown = "(made and changed within one step)";

bool InItemView(const QWidget* widget, const QWidget* root) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr && w != root;
         w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w) != nullptr) return true;
    return false;
}

bool Usable(const QWidget* widget, const QWidget* root) {
    return widget->isVisible() && widget->isEnabled() && !widget->objectName().isEmpty() &&
           !InItemView(widget, root);
}

// The fields a user types into: edits (not a combo's or spin box's own), editable combo boxes
// and spin boxes, in the order the window made them.
std::vector<QWidget*> Fields(const QWidget* root) {
    std::vector<QWidget*> fields;
    if (root == nullptr) return fields;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!Usable(w, root)) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!edit->isReadOnly() && qobject_cast<QComboBox*>(w->parentWidget()) == nullptr &&
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr)
                fields.push_back(w);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->isEditable()) fields.push_back(w);
        } else if (qobject_cast<QAbstractSpinBox*>(w) != nullptr) {
            fields.push_back(w);
        }
    }
    return fields;
}

template <class T>
std::vector<T*> Usables(const QWidget* root) {
    std::vector<T*> found;
    if (root == nullptr) return found;
    for (T* w : root->findChildren<T*>())
        if (Usable(w, root)) found.push_back(w);
    return found;
}

std::vector<QComboBox*> Lists(const QWidget* root) {
    std::vector<QComboBox*> lists;
    for (QComboBox* combo : Usables<QComboBox>(root))
        if (combo->count() > 0) lists.push_back(combo);
    return lists;
}

std::vector<CSpreadSheetView*> Grids(const QWidget* root) {
    std::vector<CSpreadSheetView*> grids;
    if (root == nullptr) return grids;
    for (QTableView* table : root->findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<CSpreadSheetView*>(table))
            if (grid->isVisible()) grids.push_back(grid);
    return grids;
}

template <class T>
T* Named(const std::vector<T*>& widgets, const std::string& name) {
    for (T* w : widgets)
        if (w->objectName().toStdString() == name) return w;
    return nullptr;
}

CSpreadSheetView* GridAt(const QWidget* root, int place) {
    const std::vector<CSpreadSheetView*> grids = Grids(root);
    return place >= 1 && place <= static_cast<int>(grids.size()) ? grids[place - 1] : nullptr;
}

QModelIndex CellIndex(CSpreadSheetView* grid, int row, int column) {
    return grid->GetModel()->index(row - 1, column - 1);
}

std::optional<std::string> CellText(CSpreadSheetView* grid, int row, int column) {
    if (grid == nullptr) return std::nullopt;
    const QModelIndex index = CellIndex(grid, row, column);
    if (!index.isValid()) return std::nullopt;
    return grid->GetModel()->data(index, Qt::DisplayRole).toString().toStdString();
}

// A message box the click brought up has closed: the window manager gives the activation back to
// the window under it (the offscreen platform leaves none active).
void ActivateAfterABox(QWidget* window) {
    if (QApplication::activeWindow() != nullptr || !window->isVisible()) return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

bool ClickCell(CSpreadSheetView* grid, int row, int column) {
    const QModelIndex index = CellIndex(grid, row, column);
    if (!index.isValid()) return false;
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

// The document's source of a data control's widget, or null for a widget bound to none.
const CVxControlSource* SourceOf(const QWidget* widget) {
    auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(widget));
    return control != nullptr ? control->GetSource() : nullptr;
}

// The number the document holds for a field, read as its column's type; none for a text.
std::optional<double> StoredNumber(const CVxControlSource& source) {
    return StoredNumberAt(*source.GetInfo(), source.GetColumn(), source.GetRow());
}

// What became of a text given to a grid's cell: what the record behind the cell holds, or the
// cell's own text where it is bound to none, and what the cell shows.
Entry::Value CellValue(CSpreadSheetView* grid, int row, int column, const std::string& given) {
    Entry::Value value{"cell " + std::to_string(row) + "," + std::to_string(column), given,
                       std::nullopt, std::nullopt, std::nullopt};
    if (grid == nullptr) return value;
    value.shown = CellText(grid, row, column);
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

// What the document holds for the field: its bound cell as the document formats it, else what
// the field shows.
std::string StoredText(const QWidget* widget) {
    if (const CVxControlSource* source = SourceOf(widget)) return source->FormatCell();
    return ShownText(widget).toStdString();
}

// Each field under `root` that shows a number for a result its document holds as valid, other
// than the number the record holds within the decimals it shows: the view does not read back as
// the result (which ResultsAreFresh compares with a fresh calculation).
std::vector<std::string> ResultFieldsShownOtherwise(const QWidget* root) {
    std::vector<std::string> otherwise;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        const CVxControlSource* source = SourceOf(widget);
        int column = -1;
        CVxRecord* record = source != nullptr ? source->GetCellRecord(column) : nullptr;
        if (record == nullptr || record->GetStatusMask(column) == 0 ||
            !record->IsColumnAvailable(column))
            continue;
        const std::string shown = ShownText(widget).toStdString();
        const std::optional<double> number = StoredNumber(*source);
        if (!ReadNumber(shown) || !number) continue;
        // Written as the C locale writes it, whatever the user's settings.
        char held[64] = {};
        std::to_chars(held, held + sizeof held - 1, *number);
        if (!SaysTheSame(held, shown))
            otherwise.push_back(widget->objectName().toStdString() + " shows \"" + shown +
                                "\", the result held is " + held);
    }
    return otherwise;
}

// What must name the document on its printout, as its report settings now stand; nothing for no
// document.
std::vector<std::string> TitleTextsOf(const CPxtDocument* document) {
    const auto* run = document != nullptr
                          ? dynamic_cast<const CKjoringRecord*>(document->GetRunRecord())
                          : nullptr;
    if (run == nullptr) return {};
    return TitleTexts({run->m_reportFlags, run->m_header, run->m_front, document->GetPathName()});
}

// Whether the widget, or a part of it (a combo box's edit, a grid's cell editor), has the focus.
bool HasFocusIn(const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

void Click(QWidget* widget) {
    widget->window()->activateWindow();
    QApplication::setActiveWindow(widget->window());
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    QApplication::processEvents();
    ActivateAfterABox(widget->window());
    LetTheProgramIdle();
}

// Each pasted cell, row by row from the clicked one; the last line break ends the last row.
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

const char* CheckText(bool checked) {
    return checked ? "checked" : "clear";
}

// A click on a check box and Tab on; what reads the entry: the state the click asks for against
// the state the record behind it holds (a box bound to none is not compared).
std::function<Entry()> ClickCheckBox(QCheckBox* box) {
    const std::optional<bool> was = HeldInCheckBox(*box);
    const std::string where = "check box " + box->objectName().toStdString();
    QPointer<QCheckBox> kept(box);
    Click(box);
    if (kept) QTest::keyClick(kept, Qt::Key_Tab);
    QApplication::processEvents();
    return [was, where, kept] {
        if (!was) return Entry{};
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

// Keys typed into whatever has the focus: the first one into the grid opens its editor.
void TypeKeys(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) return;
        QTest::keyClicks(target, QString(c));
    }
    QApplication::processEvents();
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
    const auto found = keys.find(name);
    return found != keys.end() ? found->second : Qt::Key_unknown;
}

// The command of the menu bar's menu `title` as the user chooses it: a click on the title (its
// update pass runs as it shows), the arrow keys to the entry and Return; false, the menus closed
// again, when the menu has no such entry or shows it greyed.
bool ChooseInMenu(CVxMDIFrameWnd& main, const QString& title, unsigned id) {
    QMenuBar* bar = main.menuBar();
    for (QAction* top : bar->actions()) {
        if (top->text() != title || top->menu() == nullptr) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QApplication::processEvents();
        QMenu* menu = top->menu();
        for (QAction* action : menu->actions()) {
            if (action->property("vxId").toUInt() != id || !action->isEnabled()) continue;
            for (int guard = 0; menu->activeAction() != action && guard < 64; ++guard)
                QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() != action) break;
            QTest::keyClick(menu, Qt::Key_Return);
            QApplication::processEvents();
            return true;
        }
        if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
        QApplication::processEvents();
    }
    return false;
}

void Press(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) return;
    QTest::keyClick(target, key);
    QApplication::processEvents();
    LetTheProgramIdle();
}

}  // namespace

void LetTheProgramIdle() {
    for (int round = 0; round < 20; ++round) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
        if (PostedMessageCount() == 0) return;
    }
}

CUserActionDriver::CUserActionDriver(CProgramUnderTest& program)
    : m_program(program), m_app(&program.Start()) {
    const char* slow = std::getenv("USER_ACTIONS_SLOW_IS_FINDING");
    m_slowIsFinding = slow != nullptr && *slow != '\0';
    m_answerer.SetSizingChecks(m_program.SizingChecks());
    std::filesystem::create_directories(m_program.DocumentFolder());
    m_answerer.SetFieldTyped([this](QWidget* field, const std::string& typed) {
        // A field of a dialog bound to the document holds what was typed once it is left, or
        // refused it with a message (which the step's own check then sees).
        const bool refused = m_shown.size() != m_shownAtField;
        m_shownAtField = m_shown.size();
        const CVxControlSource* source = SourceOf(field);
        if (refused || source == nullptr) return;
        Entry::Value value{"dialog field " + field->objectName().toStdString(), typed,
                           StoredText(field), std::nullopt, ShownText(field).toStdString()};
        if (!value.stored->empty()) value.storedNumber = StoredNumber(*source);
        m_dialogValues.push_back(value);
    });
    // The program started is shown as it is once its start-up has settled.
    LetTheProgramIdle();
}

CUserActionDriver::~CUserActionDriver() {
    m_program.Stop();
}

CVxMDIFrameWnd& CUserActionDriver::Main() const {
    return *m_app->GetMainFrame();
}

CVxMDIChildWnd* CUserActionDriver::ActiveChild() const {
    return Main().GetActiveChild();
}

CPxtDocument* CUserActionDriver::ActiveDocument() const {
    CVxMDIChildWnd* child = ActiveChild();
    return child != nullptr ? child->GetDocument() : nullptr;
}

CSpreadSheetView* CUserActionDriver::GridShown(int place) const {
    return GridAt(ActiveChild(), place);
}

void CUserActionDriver::Run(unsigned command) {
    // The menu's command, given where the focus is (a menu takes no focus).
    Main().GetRouter().Execute(command);
    QApplication::processEvents();
}

UserStep CUserActionDriver::Resolve(const ActionChoice& choice) {
    UserStep step;
    step.kind = choice.kind;
    step.option = choice.option;
    step.answers = choice.answers;
    CVxMDIChildWnd* child = ActiveChild();
    const auto newDocument = [&] {
        step = UserStep{};
        step.kind = StepKind::NewDocument;
        const std::vector<std::string> choices = m_program.NewDocumentChoices();
        if (!choices.empty()) step.target = choices[choice.pick % choices.size()];
        return step;
    };
    if (child == nullptr || choice.kind == StepKind::NewDocument) return newDocument();
    if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
        frame != nullptr && frame->GetTreeView()->currentItem() != nullptr)
        (ChoiceTreeOf(child) != nullptr ? m_choiceTreeForms : m_formsWithoutChoiceTree)
            .insert(frame->GetTreeView()->currentItem()->text(0).toStdString());
    const auto gridCell = [&](bool anyRow) {
        const std::vector<CSpreadSheetView*> grids = Grids(child);
        if (grids.empty()) return false;
        step.grid = static_cast<int>(choice.pick % grids.size()) + 1;
        QAbstractItemModel* model = grids[step.grid - 1]->GetModel();
        const int rows = model->rowCount();
        const int columns = model->columnCount();
        if (rows == 0 || columns == 0) return false;
        step.row = static_cast<int>(choice.row % (anyRow ? rows : std::min(rows, 8))) + 1;
        step.column = static_cast<int>(choice.column % columns) + 1;
        return true;
    };
    const auto elsewhere = [&] {
        // Nothing of the kind on the screen: the user moves on to another form.
        step = UserStep{};
        step.kind = StepKind::ClickTreeItem;
        step.answers = choice.answers;
        auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
        const std::vector<HTREEITEM> items =
            frame != nullptr ? frame->GetTreeView()->AllItems() : std::vector<HTREEITEM>{};
        if (items.empty()) {
            step.kind = StepKind::Press;
            step.target = "Tab";
            return step;
        }
        step.row = static_cast<int>(choice.pick % items.size()) + 1;
        step.target = frame->GetTreeView()->GetItemText(items[step.row - 1]);
        return step;
    };
    switch (choice.kind) {
        case StepKind::TypeField: {
            const std::vector<QWidget*> fields = Fields(child);
            if (fields.empty()) return elsewhere();
            step.target = fields[choice.pick % fields.size()]->objectName().toStdString();
            step.text = choice.text;
            if (choice.leave == 1) step.leave = "Escape";
            if (choice.leave == 2) step.leave = "Ctrl+Z";
            if (choice.leave == 3 && fields.size() > 1) {
                const std::size_t other =
                    (choice.pick + 1 + choice.column % (fields.size() - 1)) % fields.size();
                step.leave = "click " + fields[other]->objectName().toStdString();
            }
            const std::vector<QComboBox*> lists = Lists(child);
            if (choice.listItemName && !lists.empty()) {
                QComboBox* list = lists[choice.row % lists.size()];
                step.text =
                    list->itemText(static_cast<int>(choice.row % list->count())).toStdString();
            }
            return step;
        }
        case StepKind::TypeCell:
        case StepKind::Paste:
            if (!gridCell(false)) return elsewhere();
            step.text = choice.text;
            return step;
        case StepKind::TypeFieldThen:
        case StepKind::TypeCellThen: {
            const std::vector<QWidget*> fields = Fields(child);
            if (choice.kind == StepKind::TypeFieldThen) {
                if (fields.empty()) return elsewhere();
                step.target = fields[choice.pick % fields.size()]->objectName().toStdString();
            } else if (!gridCell(false)) {
                return elsewhere();
            }
            step.text = choice.text;
            step.command = TypedTextCommands()[choice.command % TypedTextCommands().size()];
            return step;
        }
        case StepKind::Copy:
        case StepKind::InsertRow:
        case StepKind::DeleteRow:
            if (!gridCell(true)) return elsewhere();
            if (choice.kind != StepKind::Copy) step.column = 0;
            return step;
        case StepKind::Choose: {
            const std::vector<QComboBox*> lists = Lists(child);
            if (lists.empty()) return elsewhere();
            QComboBox* list = lists[choice.pick % lists.size()];
            step.target = list->objectName().toStdString();
            step.text = list->itemText(static_cast<int>(choice.row % list->count())).toStdString();
            return step;
        }
        case StepKind::ClickCheck: {
            const std::vector<QCheckBox*> checks = Usables<QCheckBox>(child);
            if (checks.empty()) return elsewhere();
            step.target = checks[choice.pick % checks.size()]->objectName().toStdString();
            return step;
        }
        case StepKind::ClickButton: {
            const std::vector<QPushButton*> buttons = Usables<QPushButton>(child);
            if (buttons.empty()) return elsewhere();
            step.target = buttons[choice.pick % buttons.size()]->objectName().toStdString();
            return step;
        }
        case StepKind::ClickTreeItem:
            return elsewhere();
        case StepKind::Press:
            step.target = choice.text.empty() ? "Tab" : choice.text;
            return step;
        case StepKind::CopyPasteBack: {
            // A block of the rows that hold something: the grid's empty rows below them make
            // rows when pasted onto.
            const std::vector<CSpreadSheetView*> grids = Grids(child);
            if (grids.empty()) return elsewhere();
            step.grid = static_cast<int>(choice.pick % grids.size()) + 1;
            QAbstractItemModel* model = grids[step.grid - 1]->GetModel();
            int filled = 0;
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    if (!model->data(model->index(r, c), Qt::DisplayRole).toString().isEmpty())
                        filled = r + 1;
            const int columns = model->columnCount();
            if (filled == 0 || columns == 0) return elsewhere();
            step.row = static_cast<int>(choice.row % filled) + 1;
            step.column = static_cast<int>(choice.column % columns) + 1;
            step.lastRow = std::min(filled, step.row + static_cast<int>(choice.pick / 4 % 3));
            step.lastColumn =
                std::min(columns, step.column + static_cast<int>(choice.pick / 12 % 4));
            return step;
        }
        case StepKind::ChooseBack: {
            std::vector<QComboBox*> lists;
            for (QComboBox* list : Lists(child))
                if (list->count() > 1) lists.push_back(list);
            if (lists.empty()) return elsewhere();
            QComboBox* list = lists[choice.pick % lists.size()];
            step.target = list->objectName().toStdString();
            // Another item than the one the list has.
            int item = static_cast<int>(choice.row % static_cast<unsigned>(list->count() - 1));
            if (item >= list->currentIndex() && list->currentIndex() >= 0) ++item;
            step.text = list->itemText(item).toStdString();
            return step;
        }
        case StepKind::TableCommand: {
            // Its line keeps no option, nor do those of the tool and the tree's menu.
            step.option = false;
            const std::vector<std::string>& entries = TableCommandEntries();
            step.target = entries[choice.pick % entries.size()];
            if (step.target == ReadTableTextEntry()) step.text = choice.text;
            return step;
        }
        case StepKind::ClickTool: {
            const auto tools = ToolsOf(child);
            if (tools.empty()) return elsewhere();
            const auto& [bar, action] = tools[choice.pick % tools.size()];
            step.option = false;
            step.target = bar->objectName().toStdString();
            step.text = ToolText(action);
            return step;
        }
        case StepKind::TreeMenu: {
            auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
            const std::vector<std::string> entries = frame != nullptr
                                                         ? TreeMenuEntries(*frame->GetTreeView())
                                                         : std::vector<std::string>{};
            if (entries.empty()) return elsewhere();
            step.option = false;
            step.target = entries[choice.pick % entries.size()];
            return step;
        }
        case StepKind::ClickDrawing:
            if (DrawingOf(child) == nullptr) return elsewhere();
            // Thousandths of the drawing's size, off its very edges.
            step.row = 20 + static_cast<int>(choice.row % 64) * 15;
            step.column = 20 + static_cast<int>(choice.column % 64) * 15;
            return step;
        case StepKind::DragDrawing:
            if (DrawingOf(child) == nullptr) return elsewhere();
            // From a place as a click takes it to another: the pick and the command's numbers.
            step.option = false;
            step.row = 20 + static_cast<int>(choice.row % 64) * 15;
            step.column = 20 + static_cast<int>(choice.column % 64) * 15;
            step.lastRow = 20 + static_cast<int>(choice.pick % 64) * 15;
            step.lastColumn = 20 + static_cast<int>(choice.command % 64) * 15;
            return step;
        case StepKind::SwitchWindow: {
            const std::size_t windows = Main().GetListedChildren().size();
            step.row = windows == 0 ? 1 : static_cast<int>(choice.pick % windows) + 1;
            return step;
        }
        case StepKind::Wheel: {
            // Over a list or a field of the form: what it shows may change without a click.
            std::vector<QWidget*> over = Fields(child);
            for (QComboBox* list : Lists(child))
                if (std::find(over.begin(), over.end(), list) == over.end()) over.push_back(list);
            if (over.empty()) return elsewhere();
            step.target = over[choice.pick % over.size()]->objectName().toStdString();
            return step;
        }
        case StepKind::ChooseMenu:
        case StepKind::OpenRecent:
        case StepKind::SaveAs:
        case StepKind::PrintToPdf:
        case StepKind::PrintPreview:
        case StepKind::NewWindow:
            if (std::optional<UserStep> place = ResolvePlace(choice, step)) return *place;
            return elsewhere();
        case StepKind::TableNewProfile:
        case StepKind::TableRemoveProfile:
        case StepKind::TableTypeCell: {
            step.option = false;
            CTreeViewEx* tree = TableTreeOf(child);
            if (tree == nullptr) {
                // The user goes to a table's window first, or shows them.
                step = UserStep{};
                step.answers = choice.answers;
                if (const int place = TableWindowPlace(Main()); place > 0) {
                    step.kind = StepKind::SwitchWindow;
                    step.row = place;
                } else {
                    step.kind = StepKind::TableCommand;
                    step.target = TableCommandEntries().front();
                }
                return step;
            }
            if (choice.kind == StepKind::TableTypeCell) {
                // The window's profile grid, its first.
                CSpreadSheetView* grid = GridAt(child, 1);
                QAbstractItemModel* model = grid != nullptr ? grid->GetModel() : nullptr;
                if (model == nullptr || model->rowCount() == 0 || model->columnCount() == 0)
                    return elsewhere();
                step.row = static_cast<int>(choice.row % std::min(model->rowCount(), 8)) + 1;
                step.column = static_cast<int>(choice.column % model->columnCount()) + 1;
                step.text = choice.text;
                return step;
            }
            const std::vector<int> places = TableItemPlaces(*tree, choice.kind);
            if (places.empty()) return elsewhere();
            step.row = places[choice.pick % places.size()];
            step.target = tree->GetItemText(tree->AllItems()[step.row - 1]);
            return step;
        }
        case StepKind::PickProfile: {
            const std::vector<std::string> profiles = ProfileCaptions(child);
            const std::vector<std::string> tools = ChoiceTools(child);
            if (profiles.empty()) {
                // To a form seen with the choice tree, where the window's tree has one.
                auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
                const std::vector<HTREEITEM> items =
                    frame != nullptr ? frame->GetTreeView()->AllItems() : std::vector<HTREEITEM>{};
                int seen = 0;
                int unseen = 0;
                for (std::size_t i = items.size(); i-- > 0;) {
                    const std::string caption = frame->GetTreeView()->GetItemText(items[i]);
                    if (m_choiceTreeForms.count(caption) != 0) seen = static_cast<int>(i) + 1;
                    if (m_formsWithoutChoiceTree.count(caption) == 0 &&
                        m_choiceTreeForms.count(caption) == 0)
                        unseen = static_cast<int>(i) + 1;
                }
                if (seen == 0 && unseen == 0) return elsewhere();
                step = UserStep{};
                step.kind = StepKind::ClickTreeItem;
                step.answers = choice.answers;
                step.row = seen != 0 ? seen : unseen;
                step.target = frame->GetTreeView()->GetItemText(items[step.row - 1]);
                return step;
            }
            step.row = static_cast<int>(choice.pick % profiles.size()) + 1;
            step.target = profiles[step.row - 1];
            if (!step.option && !tools.empty()) step.text = tools[choice.column % tools.size()];
            step.option = step.option || tools.empty();
            return step;
        }
        default:
            return step;
    }
}

void CUserActionDriver::NoteLeft() {
    if (!m_left) m_left = Observe();
}

void CUserActionDriver::NotFound(const std::string& what) {
    if (m_notFound.empty()) m_notFound = what;
}

CSpreadSheetView* CUserActionDriver::FoundGrid(int place) {
    CSpreadSheetView* grid = GridAt(ActiveChild(), place);
    if (grid == nullptr) NotFound("grid " + std::to_string(place));
    return grid;
}

bool CUserActionDriver::ClickFoundCell(CSpreadSheetView* grid, int row, int column) {
    if (ClickCell(grid, row, column)) return true;
    NotFound("cell " + std::to_string(row) + "," + std::to_string(column));
    return false;
}

std::string CUserActionDriver::Reference(CPxtDocument* document) {
    const std::string& path = document->GetPathName();
    if (!path.empty() && std::filesystem::exists(path))
        return saved_document::CommentAndContent(ReadFileBytes(path));
    return m_made[document];
}

Observation CUserActionDriver::Observe() {
    Observation seen;
    seen.activeDocument = ActiveDocument();
    seen.messages = m_shown.size();
    std::set<const CPxtDocument*> present;
    for (const auto& docTemplate : m_app->GetDocTemplates()) {
        for (const auto& owned : docTemplate->GetDocuments()) {
            CPxtDocument* document = owned.get();
            present.insert(document);
            DocumentState state;
            state.document = document;
            state.title = "\"" + document->GetTitle() + "\"";
            state.path = document->GetPathName();
            // The content as the modified flag compares it, written in memory: seeing saves
            // nothing and leaves the document as the user's work left it.
            state.content = ContentOf(document);
            state.modified = document->IsModified();
            // A document seen for the first time without a file is as it was made, unless it
            // says modified already: one step made it and changed it (a new user profile in a
            // table it made), and what it was made with is known only once it says unmodified.
            if (document->GetPathName().empty()) {
                const auto made = m_made.find(document);
                if (made == m_made.end())
                    m_made[document] = state.modified ? kMadeUnknown : state.content;
                else if (made->second == kMadeUnknown && !state.modified)
                    made->second = state.content;
            }
            state.reference = Reference(document);
            CVxUndoList& undo = document->GetUndoList();
            state.undo = {undo.GetUndoCount(), undo.GetRedoCount(), undo.PeekUndo(),
                          undo.PeekRedo()};
            const auto known = m_fileState.find(document);
            const auto previous = m_lastSeen.find(document);
            const std::optional<FileState> fileState = FollowFileState(
                known != m_fileState.end() ? std::optional<FileState>(known->second) : std::nullopt,
                previous != m_lastSeen.end() ? &previous->second : nullptr, state);
            if (fileState)
                m_fileState[document] = *fileState;
            else
                m_fileState.erase(document);
            m_lastSeen[document] = state;
            seen.documents.push_back(std::move(state));
        }
    }
    // A document closed: its address may come again for another.
    for (auto made = m_made.begin(); made != m_made.end();)
        made = present.count(made->first) != 0 ? std::next(made) : m_made.erase(made);
    for (auto at = m_fileState.begin(); at != m_fileState.end();)
        at = present.count(at->first) != 0 ? std::next(at) : m_fileState.erase(at);
    for (auto at = m_lastSeen.begin(); at != m_lastSeen.end();)
        at = present.count(at->first) != 0 ? std::next(at) : m_lastSeen.erase(at);
    if (CVxMDIChildWnd* child = ActiveChild()) {
        for (QWidget* widget : child->findChildren<QWidget*>()) {
            if (!widget->isVisible()) continue;
            const CVxControlSource* source = SourceOf(widget);
            if (source == nullptr || !source->IsNotCalculated()) continue;
            const std::string shown = ShownText(widget).toStdString();
            if (ReadNumber(shown))
                seen.numbersForResultsNotCalculated.push_back(widget->objectName().toStdString() +
                                                              " shows \"" + shown + "\"");
        }
    }
    if (CPxtDocument* document = ActiveDocument()) {
        seen.staleDerivedInputs = m_program.StaleDerivedInputs(*document);
        seen.staleResults = FreshResultsOf(*document, seen);
        if (CVxMDIChildWnd* child = ActiveChild())
            for (std::string& field : ResultFieldsShownOtherwise(child))
                seen.staleResults.push_back(std::move(field));
        seen.beamLoads = m_program.LoadsOf(*document);
    }
    return seen;
}

std::vector<std::string> CUserActionDriver::FreshResultsOf(CPxtDocument& document,
                                                           const Observation& seen) {
    const DocumentState* state = seen.Find(&document);
    if (state == nullptr) return m_program.StaleResults(document);
    for (auto kept = m_fresh.begin(); kept != m_fresh.end();)
        kept = seen.Find(kept->first) != nullptr ? std::next(kept) : m_fresh.erase(kept);
    auto& [content, stale] = m_fresh[&document];
    if (content != state->content || content.empty()) {
        stale = m_program.StaleResults(document);
        content = state->content;
    }
    return stale;
}

ShownInputs CUserActionDriver::ShownInputsNow() const {
    ShownInputs shown;
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild());
    if (frame == nullptr || frame->GetFormPaneView() == nullptr) return shown;
    QWidget* form = frame->GetFormPaneView();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || InItemView(w, form)) continue;
        if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
            qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QAbstractSpinBox*>(w) != nullptr)
            shown["field " + w->objectName().toStdString()] = ShownText(w).toStdString();
    }
    const std::vector<CSpreadSheetView*> grids = Grids(form);
    for (std::size_t g = 0; g < grids.size(); ++g) {
        QAbstractItemModel* model = grids[g]->GetModel();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString text = model->data(model->index(r, c), Qt::DisplayRole).toString();
                if (!text.isEmpty())
                    shown["grid " + std::to_string(g + 1) + " cell " + std::to_string(r + 1) + "," +
                          std::to_string(c + 1)] = text.toStdString();
            }
    }
    return shown;
}

void CUserActionDriver::QueueSavePath(CPxtDocument* document) {
    if (document == nullptr || !document->GetPathName().empty()) return;
    const std::string extension = std::filesystem::path(document->GetTitle()).extension();
    // A name no file has yet, as a user names a new document: an earlier run's file may be open
    // (the program reopens the last document at its start).
    std::string path;
    do {
        path = m_program.DocumentFolder() + "/saved" + std::to_string(++m_saved) + extension;
    } while (std::filesystem::exists(path));
    m_program.Dialogs().QueueFile(path);
}

Entry CUserActionDriver::PlayTypeField(const UserStep& step) {
    Entry entry;
    QWidget* field = Named(Fields(ActiveChild()), step.target);
    if (field == nullptr) {
        NotFound("field " + step.target);
        return entry;
    }
    QPointer<QWidget> kept(field);
    const std::size_t shown = m_shown.size();
    Click(field);
    NoteLeft();
    if (!kept) return entry;
    // A field left with a text it refused takes the focus back, with its message: the click
    // gave it no other place, and the user starts again.
    if (m_shown.size() != shown) return entry;
    if (!HasFocusIn(kept)) {
        m_unfocused.push_back("field " + step.target);
        return entry;
    }
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr && combo->lineEdit())
        combo->lineEdit()->selectAll();
    // Nothing typed: the selected text deleted.
    if (step.text.empty()) Press(Qt::Key_Delete);
    TypeKeys(QString::fromStdString(step.text));
    QWidget* other = step.leave.rfind("click ", 0) == 0
                         ? Named(Fields(ActiveChild()), step.leave.substr(6))
                         : nullptr;
    if (step.leave == "Escape" || step.leave == "Ctrl+Z") {
        // Escape gives the typing up, or the field keeps it to be read; Ctrl+Z undoes it in the
        // field. Either way what the field shows then is what the user leaves it with.
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, step.leave == "Escape" ? Qt::Key_Escape : Qt::Key_Z,
                            step.leave == "Escape" ? Qt::NoModifier : Qt::ControlModifier);
        QApplication::processEvents();
        LetTheProgramIdle();
        if (!kept) return entry;
        const std::string shown = ShownText(kept).toStdString();
        const QWidget* focus = QApplication::focusWidget();
        if (focus == kept || kept->isAncestorOf(focus)) Press(Qt::Key_Tab);
        if (kept && SourceOf(kept) != nullptr)
            entry.values.push_back(
                {"field " + step.target, shown, StoredText(kept), std::nullopt, std::nullopt});
        return entry;
    }
    if (other != nullptr && other != kept)
        Click(other);
    else
        Press(step.option ? Qt::Key_Return : Qt::Key_Tab);
    m_readEntry = [step, kept] {
        Entry::Value value{"field " + step.target, step.text, std::nullopt, std::nullopt,
                           std::nullopt};
        if (kept) {
            value.stored = StoredText(kept);
            value.shown = ShownText(kept).toStdString();
            if (const CVxControlSource* source = SourceOf(kept);
                source != nullptr && !value.stored->empty())
                value.storedNumber = StoredNumber(*source);
        }
        return Entry{{value}};
    };
    return m_readEntry();
}

Entry CUserActionDriver::PlayWheel(const UserStep& step) {
    Entry entry;
    std::vector<QWidget*> over = Fields(ActiveChild());
    for (QComboBox* list : Lists(ActiveChild())) over.push_back(list);
    QWidget* widget = Named(over, step.target);
    if (widget == nullptr) return entry;
    QPointer<QWidget> kept(widget);
    const QPoint at(widget->width() / 2, widget->height() / 2);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, step.option ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    QApplication::processEvents();
    LetTheProgramIdle();
    // A list shows its pick at once: the pick the wheel made is an entry as a chosen item is; a
    // field's text waits to be read when the field is left, as typed text does.
    auto* list = qobject_cast<QComboBox*>(kept.data());
    if (list != nullptr && !list->isEditable())
        entry.values.push_back({"list " + step.target, list->currentText().toStdString(),
                                list->currentText().toStdString(), std::nullopt, std::nullopt});
    return entry;
}

Entry CUserActionDriver::PlayTypeCell(const UserStep& step) {
    Entry entry;
    CSpreadSheetView* grid = FoundGrid(step.grid);
    const std::size_t shown = m_shown.size();
    if (grid == nullptr || !ClickFoundCell(grid, step.row, step.column)) return entry;
    NoteLeft();
    QPointer<CSpreadSheetView> kept(grid);
    if (m_shown.size() != shown) return entry;
    if (!kept || !HasFocusIn(kept)) {
        m_unfocused.push_back("cell " + std::to_string(step.row) + "," +
                              std::to_string(step.column) + " of grid " +
                              std::to_string(step.grid));
        return entry;
    }
    const QString text = QString::fromStdString(step.text);
    if (text.isEmpty()) {
        // Nothing typed: the cell's editor opened and left empty.
        Press(Qt::Key_F2);
        // A cell that opens no text editor (a list's, or a locked one) takes nothing typed.
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit == nullptr || !kept || !kept->isAncestorOf(edit)) {
            Press(Qt::Key_Escape);
            return entry;
        }
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
    } else {
        TypeKeys(text.left(1));
        // A list cell takes no typed text: its editor picks by the key, which is no entry; nor
        // does a cell that opens no editor (the user sees nothing typed).
        QWidget* editor = QApplication::focusWidget();
        if (qobject_cast<QComboBox*>(editor) != nullptr) {
            Press(Qt::Key_Escape);
            return entry;
        }
        if (editor == nullptr || editor == kept) return entry;
        TypeKeys(text.mid(1));
    }
    Press(Qt::Key_Tab);
    m_readEntry = [step, kept] {
        return Entry{{CellValue(kept, step.row, step.column, step.text)}};
    };
    return m_readEntry();
}

Entry CUserActionDriver::PlayChoose(const UserStep& step) {
    Entry entry;
    QComboBox* list = Named(Lists(ActiveChild()), step.target);
    if (list == nullptr) {
        NotFound("list " + step.target);
        return entry;
    }
    const int wanted = list->findText(QString::fromStdString(step.text));
    if (wanted < 0) {
        NotFound("item \"" + step.text + "\" in list " + step.target);
        return entry;
    }
    QPointer<QComboBox> kept(list);
    Click(list);
    // The arrow keys, as a user picks with the keyboard; a list that stops moving stops them. The
    // click opened the list's popup: the keys move in it and Return takes the item, which closes
    // it (a popup left open would take the keys of the steps that follow).
    QPointer<QAbstractItemView> popup(kept && kept->view()->isVisible() ? kept->view() : nullptr);
    const auto current = [&] {
        return popup ? popup->currentIndex().row() : kept ? kept->currentIndex() : -1;
    };
    for (int guard = 0; kept && current() != wanted && guard < 200; ++guard) {
        const int before = current();
        QWidget* keys = popup ? static_cast<QWidget*>(popup) : static_cast<QWidget*>(kept);
        QTest::keyClick(keys, wanted > before ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
        if (current() == before) break;
    }
    if (popup && popup->isVisible()) {
        QTest::keyClick(popup, Qt::Key_Return);
        QApplication::processEvents();
    }
    if (kept) Press(Qt::Key_Tab);
    m_readEntry = [step, kept] {
        Entry::Value value{"list " + step.target, step.text, std::nullopt, std::nullopt,
                           std::nullopt};
        if (kept) {
            // The list's own text where it is bound to no record.
            value.shown = kept->currentText().toStdString();
            value.stored = value.shown;
            if (const std::optional<Held> held = HeldInList(*kept)) {
                value.stored = held->text;
                value.storedNumber = held->number;
            }
            value.showsStoredText = true;
        }
        return Entry{{value}};
    };
    return m_readEntry();
}

Entry CUserActionDriver::PlayPaste(const UserStep& step) {
    Entry entry;
    CSpreadSheetView* grid = FoundGrid(step.grid);
    const std::size_t shown = m_shown.size();
    if (grid == nullptr || !ClickFoundCell(grid, step.row, step.column)) return entry;
    NoteLeft();
    QPointer<CSpreadSheetView> kept(grid);
    if (m_shown.size() != shown) return entry;
    if (!kept || !HasFocusIn(kept)) {
        m_unfocused.push_back("cell " + std::to_string(step.row) + "," +
                              std::to_string(step.column) + " of grid " +
                              std::to_string(step.grid));
        return entry;
    }
    Clipboard().SetText(step.text);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    m_readEntry = [step, kept] { return PastedEntry(step, kept); };
    return m_readEntry();
}

void CUserActionDriver::PlayGridRow(const UserStep& step) {
    CSpreadSheetView* grid = FoundGrid(step.grid);
    if (grid == nullptr) return;
    if (step.kind == StepKind::DeleteRow) {
        // The row header clicked, then Delete.
        QHeaderView* header = grid->verticalHeader();
        if (step.row < 1 || step.row > header->count()) {
            NotFound("row " + std::to_string(step.row) + " of grid " + std::to_string(step.grid));
            return;
        }
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->width() / 2, header->sectionViewportPosition(step.row - 1) +
                                            header->sectionSize(step.row - 1) / 2));
        QApplication::processEvents();
        Press(Qt::Key_Delete);
        return;
    }
    // The grid's menu on a cell of the row, and its "insert row".
    if (!ClickFoundCell(grid, step.row, 1)) return;
    const QPoint at = grid->visualRect(CellIndex(grid, step.row, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    if (QMenu* menu = grid->GetPopupMenu()) {
        for (QAction* action : menu->actions())
            if (action->property("vxId").toUInt() == kCmdInsertRow && action->isEnabled())
                action->trigger();
        menu->hide();
    }
    QApplication::processEvents();
}

void CUserActionDriver::PlayTreeItem(int place, const std::string& caption) {
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild());
    CTreeViewEx* tree = frame != nullptr ? frame->GetTreeView() : nullptr;
    const std::vector<HTREEITEM> items =
        tree != nullptr ? tree->AllItems() : std::vector<HTREEITEM>{};
    if (place < 1 || place > static_cast<int>(items.size()) ||
        (!caption.empty() && tree->GetItemText(items[place - 1]) != caption)) {
        NotFound("tree item " + std::to_string(place) + " \"" + caption + "\"");
        return;
    }
    QTreeWidgetItem* item = CVxTreeWidget::ItemOf(items[place - 1]);
    tree->scrollToItem(item);
    QApplication::processEvents();
    if (CPxtDocument* document = ActiveDocument())
        m_visited[document].insert(tree->GetItemText(items[place - 1]));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QApplication::processEvents();
    LetTheProgramIdle();
}

std::pair<ShownInputs, ShownInputs> CUserActionDriver::PlayReopen(std::vector<RoundTrip>& trips) {
    CPxtDocument* document = ActiveDocument();
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild());
    int place = 0;
    if (frame != nullptr) {
        CTreeViewEx* tree = frame->GetTreeView();
        const std::vector<HTREEITEM> items = tree->AllItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (CVxTreeWidget::ItemOf(items[i]) == tree->currentItem())
                place = static_cast<int>(i) + 1;
    }
    // Every form visited shows its inputs before the save, so that the save holds whatever
    // leaving them wrote.
    ShownInputs before = VisitedInputs();
    const std::set<std::string> visited = m_visited[document];
    QueueSavePath(document);
    Run(kCmdFileSave);
    before.merge(ShownInputsNow());
    RoundTrip printout;
    printout.kind = RoundTrip::Kind::Printout;
    printout.where = "printed before the close and after the reopen";
    printout.from = PrintedText();
    const std::string path = document->GetPathName();
    Run(kCmdFileClose);
    m_visited.erase(document);
    if (path.empty()) return {before, {}};
    if (m_whileClosed) m_whileClosed(path);
    m_program.Dialogs().QueueFile(path);
    Run(kCmdFileOpen);
    LetTheProgramIdle();
    if (ActiveDocument() == nullptr || ActiveDocument()->GetPathName() != path) {
        m_notBack = path;
        return {before, {}};
    }
    if (CPxtDocument* reopened = ActiveDocument()) m_visited[reopened] = visited;
    if (place > 0) PlayTreeItem(place);
    LetTheProgramIdle();
    ShownInputs after = VisitedInputs();
    after.merge(ShownInputsNow());
    printout.back = PrintedText();
    trips.push_back(printout);
    return {before, after};
}

std::string CUserActionDriver::PrintedText() {
    const std::string pdf = m_program.DocumentFolder() + "/printout.pdf";
    std::filesystem::remove(pdf);
    const std::int64_t started = std::time(nullptr);
    m_program.Dialogs().QueuePrinter(VxPrintRequest{
        .fromPage = 1, .toPage = 9999, .allPages = true, .printerName = {}, .outputFile = pdf});
    Run(kCmdFilePrint);
    LetTheProgramIdle();
    const std::int64_t ended = std::time(nullptr);
    if (!std::filesystem::exists(pdf)) return "(no printout)";
    QProcess process;
    process.start("pdftotext", {QString::fromStdString(pdf), "-"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return "(no text read)";
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The printout stamps its date and time, some second while it printed: each of them, as the
    // country settings write it, stands for none.
    const CVxCountrySettings& country = CountrySettings();
    for (std::int64_t second = started; second <= ended; ++second)
        for (const std::string& stamp :
             {country.FormatTime(second), country.FormatDate(second, country.m_ShortDatePicture),
              country.FormatDate(second, country.m_LongDatePicture)})
            if (!stamp.empty()) text.replace(QString::fromStdString(stamp), "<date or time>");
    return text.toStdString();
}

std::string CUserActionDriver::ContentOf(CPxtDocument* document) {
    if (document == nullptr) return "(no document)";
    // The comment as the file's header holds it, then the content, as the file ends.
    const std::vector<std::uint8_t> written = document->ContentAsWritten();
    if (written.empty()) return "(not written)";
    return std::string(written.begin(), written.end());
}

ShownInputs CUserActionDriver::VisitedInputs() {
    ShownInputs shown;
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild());
    CPxtDocument* document = ActiveDocument();
    if (frame == nullptr || document == nullptr) return shown;
    CTreeViewEx* tree = frame->GetTreeView();
    const auto placeOf = [&](const std::function<bool(HTREEITEM)>& is) {
        const std::vector<HTREEITEM> items = tree->AllItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (is(items[i])) return static_cast<int>(i) + 1;
        return 0;
    };
    const int place =
        placeOf([&](HTREEITEM item) { return CVxTreeWidget::ItemOf(item) == tree->currentItem(); });
    const std::set<std::string> captions = m_visited[document];
    for (const std::string& caption : captions) {
        const int at = placeOf([&](HTREEITEM item) { return tree->GetItemText(item) == caption; });
        if (at == 0) continue;
        PlayTreeItem(at);
        // A click that closed or replaced the window leaves nothing more to read.
        if (ActiveChild() != frame) return shown;
        for (const auto& [where, text] : ShownInputsNow())
            shown["form \"" + caption + "\" " + where] = text;
    }
    if (place > 0) PlayTreeItem(place);
    return shown;
}

std::vector<RoundTrip> CUserActionDriver::PlayCopyPasteBack(const UserStep& step) {
    CPxtDocument* document = ActiveDocument();
    CSpreadSheetView* grid = GridAt(ActiveChild(), step.grid);
    if (document == nullptr || grid == nullptr) return {};
    const QModelIndex last = CellIndex(grid, step.lastRow, step.lastColumn);
    if (!CellIndex(grid, step.row, step.column).isValid() || !last.isValid()) return {};
    RoundTrip trip;
    trip.kind = RoundTrip::Kind::CopyPasteBack;
    trip.where = "cells " + std::to_string(step.row) + "," + std::to_string(step.column) + " to " +
                 std::to_string(step.lastRow) + "," + std::to_string(step.lastColumn) +
                 " of grid " + std::to_string(step.grid);
    trip.from = ContentOf(document);
    const CVxUndoList& undo = document->GetUndoList();
    const int count = undo.GetUndoCount();
    const void* newest = undo.PeekUndo();
    QPointer<CSpreadSheetView> kept(grid);
    // The block: its first cell clicked, its last one clicked with Shift held.
    if (!ClickCell(grid, step.row, step.column) || !kept) return {};
    grid->scrollTo(last);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid->visualRect(last).center());
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    if (!kept || !ClickCell(kept, step.row, step.column) || !kept) return {};
    QTest::keyClick(kept, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    LetTheProgramIdle();
    trip.back = ContentOf(document);
    // A history at its depth drops its oldest action for the new one: the newest tells then.
    trip.newActions = std::max(undo.GetUndoCount() - count, undo.PeekUndo() != newest ? 1 : 0);
    return {trip};
}

std::vector<RoundTrip> CUserActionDriver::PlayChooseBack(const UserStep& step) {
    CPxtDocument* document = ActiveDocument();
    QComboBox* list = Named(Lists(ActiveChild()), step.target);
    if (document == nullptr || list == nullptr) return {};
    UserStep back = step;
    back.kind = StepKind::Choose;
    back.text = list->currentText().toStdString();
    RoundTrip trip;
    trip.kind = RoundTrip::Kind::ChooseBack;
    trip.where =
        "list " + step.target + ": \"" + step.text + "\" and back to \"" + back.text + "\"";
    trip.from = ContentOf(document);
    const std::size_t told = m_shown.size();
    UserStep there = step;
    there.kind = StepKind::Choose;
    PlayChoose(there);
    // The pick may close the form, or the document (a message answered): no way back then.
    if (ActiveDocument() != document) return {};
    PlayChoose(back);
    LetTheProgramIdle();
    if (ActiveDocument() != document) return {};
    trip.back = ContentOf(document);
    for (std::size_t i = told; i < m_shown.size(); ++i) trip.told.push_back(m_shown[i].text);
    return {trip};
}

std::vector<RoundTrip> CUserActionDriver::PlayUndoRedoAll() {
    CPxtDocument* document = ActiveDocument();
    if (document == nullptr) return {};
    // The document's history, not a field's own: the user first clicks the tree's current item,
    // which takes the focus out of any field.
    if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild()))
        if (CTreeViewEx* tree = frame->GetTreeView(); tree->currentItem() != nullptr) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(tree->currentItem()).center());
            QApplication::processEvents();
            LetTheProgramIdle();
        }
    const CVxUndoList& undo = document->GetUndoList();
    const int count = undo.GetUndoCount();
    std::vector<RoundTrip> trips;
    RoundTrip redo;
    redo.kind = RoundTrip::Kind::RedoAll;
    redo.where = std::to_string(count) + " actions";
    redo.from = ContentOf(document);
    const std::string file = Reference(document);
    // As many undos as the history lists, each through the menu's command; where the history
    // stands as it stood when the content was last its file's, the content must be the file's.
    const auto fileState = m_fileState.find(document);
    int undone = 0;
    for (; undone < count && undo.GetUndoCount() > 0; ++undone) {
        Run(kCmdEditUndo);
        LetTheProgramIdle();
        if (ActiveDocument() != document) return trips;
        if (fileState != m_fileState.end() && trips.empty() &&
            fileState->second ==
                std::pair<int, const void*>(undo.GetUndoCount(), undo.PeekUndo())) {
            RoundTrip savePoint;
            savePoint.kind = RoundTrip::Kind::UndoToSavePoint;
            savePoint.where =
                std::to_string(undone + 1) + " of " + std::to_string(count) + " actions undone";
            savePoint.from = file;
            savePoint.back = ContentOf(document);
            trips.push_back(savePoint);
        }
    }
    for (int redone = 0; redone < undone && undo.GetRedoCount() > 0; ++redone) {
        Run(kCmdEditRedo);
        LetTheProgramIdle();
        if (ActiveDocument() != document) return trips;
    }
    redo.back = ContentOf(document);
    trips.push_back(redo);
    return trips;
}

bool CUserActionDriver::GiveCommand(const std::string& command) {
    if (command == "Ctrl+S") {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) return false;
        QueueSavePath(ActiveDocument());
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
        return true;
    }
    if (command == "Fil > Lagre") {
        QueueSavePath(ActiveDocument());
        return ChooseInMenu(Main(), "&Fil", kCmdFileSave);
    }
    if (ClosesTheDocument(command)) {
        // The save question answered on the screen as the command says.
        m_answerer.SetAnswers({Answer{{}, command == "Fil > Lukk answered No" ? "No" : "Cancel"}});
        return ChooseInMenu(Main(), "&Fil", kCmdFileClose);
    }
    if (command == "Beregn") {
        // As the toolbar's button gives it (the program may refuse to calculate: a message).
        Main().GetRouter().Execute(kCmdCalculate);
        return true;
    }
    if (command == "Fil > Skriv ut") {
        m_program.Dialogs().QueuePrinter(
            VxPrintRequest{.fromPage = 1,
                           .toPage = 9999,
                           .allPages = true,
                           .printerName = {},
                           .outputFile = m_program.DocumentFolder() + "/printed.pdf"});
        return ChooseInMenu(Main(), "&Fil", kCmdFilePrint);
    }
    return false;
}

std::optional<TypedCommand> CUserActionDriver::PlayTypedThen(const UserStep& step) {
    TypedCommand played;
    played.command = step.command;
    played.value.given = step.text;
    const QString text = QString::fromStdString(step.text);
    QPointer<QWidget> field;
    QPointer<CSpreadSheetView> grid;
    QPointer<QWidget> editor;
    if (step.kind == StepKind::TypeFieldThen) {
        QWidget* found = Named(Fields(ActiveChild()), step.target);
        if (found == nullptr) return std::nullopt;
        field = found;
        played.value.where = "field " + step.target;
        played.storedBefore = StoredText(found);
        Click(found);
        if (!field) return std::nullopt;
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (auto* combo = qobject_cast<QComboBox*>(field.data()); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        if (text.isEmpty()) Press(Qt::Key_Delete);
        TypeKeys(text);
        if (!field || QApplication::focusWidget() == nullptr) return std::nullopt;
    } else {
        grid = GridAt(ActiveChild(), step.grid);
        if (grid == nullptr) return std::nullopt;
        played.value.where = "cell " + std::to_string(step.row) + "," +
                             std::to_string(step.column) + " of grid " + std::to_string(step.grid);
        played.storedBefore = CellText(grid, step.row, step.column).value_or("");
        if (!ClickCell(grid, step.row, step.column)) return std::nullopt;
        // The editor opens with the first key typed (F2 for nothing typed); a cell that opens
        // none, or a list's, takes no text.
        if (text.isEmpty())
            Press(Qt::Key_F2);
        else
            TypeKeys(text.left(1));
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit == nullptr || !grid || !grid->isAncestorOf(edit)) {
            Press(Qt::Key_Escape);
            return std::nullopt;
        }
        editor = edit;
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            TypeKeys(text.mid(1));
        }
    }
    const std::size_t shownBefore = m_shown.size();
    const int dialogsBefore = m_answerer.Answered();
    if (!GiveCommand(step.command)) return std::nullopt;
    QApplication::processEvents();
    LetTheProgramIdle();
    played.typed = true;
    // The save question by its text ("Vil du lagre endringene i %1?"): a refusal may ask too
    // (whether to change the limits).
    const std::string& question = LoadString(kSaveChangesQuestion);
    const std::string asks = question.substr(0, question.find("%1"));
    for (std::size_t i = shownBefore; i < m_shown.size(); ++i)
        (m_shown[i].text.rfind(asks, 0) == 0 ? played.questions : played.otherMessages)++;
    // A table window's close asks in a dialog of its own, which offers the save.
    if (ClosesTheDocument(step.command)) played.questions += m_answerer.Answered() - dialogsBefore;
    if (field) {
        played.value.stored = StoredText(field);
        played.value.shown = ShownText(field).toStdString();
        if (const CVxControlSource* source = SourceOf(field);
            source != nullptr && !played.value.stored->empty())
            played.value.storedNumber = StoredNumber(*source);
    } else if (grid) {
        played.value.stored = CellText(grid, step.row, step.column);
        played.value.shown = editor && editor->isVisible()
                                 ? qobject_cast<QLineEdit*>(editor.data())->text().toStdString()
                                 : played.value.stored.value_or("");
    }
    return played;
}

Played CUserActionDriver::Play(const UserStep& step) {
    // The program's own message boxes, answered on the screen as the step says; the driver's
    // close asks to save, which a step that names no answer answers No.
    CRecordedMessageBox boxes(m_shown);
    const bool closes = step.kind == StepKind::Close || step.kind == StepKind::Reopen;
    m_answerer.SetAnswers(step.answers, closes ? "No" : "");
    m_dialogValues.clear();
    m_shownAtField = m_shown.size();
    m_unfocused.clear();
    // The user acts on what the program shows once it has done what it had to.
    LetTheProgramIdle();
    // A dialog closed gives the activation back to the main window, as the window manager does
    // (the offscreen platform leaves no window active, and keys would reach nothing).
    if (QApplication::activeWindow() == nullptr && Main().isVisible()) {
        Main().activateWindow();
        QApplication::processEvents();
    }
    Played played;
    m_notFound.clear();
    m_notBack.clear();
    m_left.reset();
    m_readEntry = {};
    m_answerer.SetSizing(step.option);
    m_answerer.SetChoice(step.kind == StepKind::NewDocument ? step.target : std::string());
    switch (step.kind) {
        case StepKind::NewDocument:
            Run(kCmdFileNew);
            break;
        case StepKind::TableCommand:
            PlayTableCommand(Main(), m_program, step);
            LetTheProgramIdle();
            break;
        case StepKind::ClickTool:
            PlayClickTool(ActiveChild(), step);
            LetTheProgramIdle();
            break;
        case StepKind::TreeMenu:
            if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild()))
                PlayTreeMenu(*frame->GetTreeView(), step);
            LetTheProgramIdle();
            break;
        case StepKind::ClickDrawing:
            PlayClickDrawing(ActiveChild(), step);
            LetTheProgramIdle();
            break;
        case StepKind::DragDrawing:
            if (!PlayDragDrawing(ActiveChild(), step)) NotFound("drawing");
            LetTheProgramIdle();
            break;
        case StepKind::TypeField:
            played.entry = PlayTypeField(step);
            break;
        case StepKind::TypeCell:
            played.entry = PlayTypeCell(step);
            break;
        case StepKind::Choose:
            played.entry = PlayChoose(step);
            break;
        case StepKind::ClickCheck:
            if (QCheckBox* box = Named(Usables<QCheckBox>(ActiveChild()), step.target);
                box == nullptr) {
                NotFound("check box " + step.target);
            } else {
                m_readEntry = ClickCheckBox(box);
                played.entry = m_readEntry();
            }
            break;
        case StepKind::ClickButton:
            if (QPushButton* button = Named(Usables<QPushButton>(ActiveChild()), step.target);
                button == nullptr) {
                NotFound("button " + step.target);
            } else {
                button->window()->activateWindow();
                QTest::mouseClick(button, Qt::LeftButton);
                QApplication::processEvents();
            }
            break;
        case StepKind::Paste:
            played.entry = PlayPaste(step);
            break;
        case StepKind::Copy:
            if (CSpreadSheetView* grid = FoundGrid(step.grid);
                grid != nullptr && ClickFoundCell(grid, step.row, step.column)) {
                QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
                QApplication::processEvents();
            }
            break;
        case StepKind::Press:
            // "Ctrl+Z" in a field undoes its typing; "Ctrl+F1" opens its limits.
            if (step.target.rfind("Ctrl+", 0) == 0) {
                if (QWidget* focus = QApplication::focusWidget()) {
                    QTest::keyClick(focus, KeyNamed(step.target.substr(5)), Qt::ControlModifier);
                    QApplication::processEvents();
                    LetTheProgramIdle();
                }
            } else {
                Press(KeyNamed(step.target));
            }
            break;
        case StepKind::InsertRow:
        case StepKind::DeleteRow:
            PlayGridRow(step);
            break;
        case StepKind::Undo:
            Run(kCmdEditUndo);
            break;
        case StepKind::Redo:
            Run(kCmdEditRedo);
            break;
        case StepKind::ClickTreeItem:
            PlayTreeItem(step.row, step.target);
            break;
        case StepKind::Calculate:
            Run(kCmdCalculate);
            break;
        case StepKind::Save:
            QueueSavePath(ActiveDocument());
            Run(kCmdFileSave);
            break;
        case StepKind::Reopen:
            played.reopened = PlayReopen(played.roundTrips);
            break;
        case StepKind::Close:
            // Saved as the user names the file, where the question to save is answered Yes.
            QueueSavePath(ActiveDocument());
            Run(kCmdFileClose);
            break;
        case StepKind::SwitchWindow:
            if (step.row < 1 || step.row > static_cast<int>(Main().GetListedChildren().size())) {
                NotFound("window " + std::to_string(step.row));
                break;
            }
            Run(kCmdFirstWindowListEntry + static_cast<unsigned>(step.row - 1));
            break;
        case StepKind::TypeFieldThen:
        case StepKind::TypeCellThen:
            played.typedCommand = PlayTypedThen(step);
            break;
        case StepKind::CopyPasteBack:
            played.roundTrips = PlayCopyPasteBack(step);
            break;
        case StepKind::ChooseBack:
            played.roundTrips = PlayChooseBack(step);
            break;
        case StepKind::UndoRedoAll:
            played.roundTrips = PlayUndoRedoAll();
            break;
        case StepKind::Wheel:
            played.entry = PlayWheel(step);
            break;
        case StepKind::PickProfile:
            PlayPickProfile(step, played);
            break;
        case StepKind::TableNewProfile:
        case StepKind::TableRemoveProfile:
            if (TableTreeOf(ActiveChild()) == nullptr) {
                NotFound("the table window");
                break;
            }
            PlayTreeItem(step.row, step.target);
            if (CTreeViewEx* tree = TableTreeOf(ActiveChild());
                tree != nullptr && m_notFound.empty()) {
                UserStep entry;
                entry.kind = StepKind::TreeMenu;
                entry.target = TableMenuEntry(step.kind);
                PlayTreeMenu(*tree, entry);
            }
            LetTheProgramIdle();
            break;
        case StepKind::TableTypeCell:
            if (TableTreeOf(ActiveChild()) == nullptr) {
                NotFound("the table window");
            } else {
                // The table window's profile grid is its first.
                UserStep typed = step;
                typed.kind = StepKind::TypeCell;
                typed.grid = 1;
                played.entry = PlayTypeCell(typed);
            }
            break;
        case StepKind::ChooseMenu:
        case StepKind::PrintToPdf:
        case StepKind::PrintPreview:
        case StepKind::SaveAs:
        case StepKind::OpenRecent:
        case StepKind::NewWindow:
            PlayPlace(step, played);
            break;
    }
    QApplication::processEvents();
    // What the step set going is done while its answers stand.
    LetTheProgramIdle();
    // An answer the step did not take would answer a later step's question.
    m_program.Dialogs().ForgetFiles();
    m_program.Dialogs().ForgetPrinters();
    m_program.Boxes().ForgetAnswers();
    if (!m_notBack.empty())
        played.unplayable = Violation{Invariant::ReopenShowsSameInputs,
                                      "the document did not come back from its file " + m_notBack};
    if (played.missing.empty()) played.missing = m_notFound;
    played.left = std::move(m_left);
    played.entry.values.insert(played.entry.values.end(), m_dialogValues.begin(),
                               m_dialogValues.end());
    played.unfocused = m_unfocused;
    return played;
}

std::optional<Violation> CUserActionDriver::Check(const UserStep& step, const Played& played,
                                                  const Observation& before,
                                                  const Observation& after) {
    if (played.unplayable) return played.unplayable;
    if (auto v = StepFindsItsTarget(played.missing)) return v;
    // Judged from where the click that began the typing left the document: leaving another
    // field or cell with a text in it stored that text, which is no part of this entry.
    if (auto v = StoredAsGiven(played.entry, played.left ? *played.left : before, after)) return v;
    if (auto v = ShownReadsAsStored(played.entry, UserSeparators(), before, after)) return v;
    if (auto v = ModifiedExactlyWhenChanged(after)) return v;
    if (played.reopened)
        if (auto v = ReopenShowsSameInputs(played.reopened->first, played.reopened->second))
            return v;
    if (auto v = NoNumberForResultNotCalculated(after)) return v;
    if (auto v = DerivedInputsFollowSources(after)) return v;
    if (auto v = ActsOnItsWindow(step.kind, before, after)) return v;
    if (auto v = ResultsAreFresh(after)) return v;
    if (auto v = GeometryEditsKeepLoads(before, after)) return v;
    if (auto v = CommandsFollowTypedText(played.typedCommand, before, after)) return v;
    if (auto v = RoundTripsComeBack(played.roundTrips)) return v;
    if (played.profilePick) {
        // What the records hold now, whatever came between the pick and this look.
        ProfilePick pick = *played.profilePick;
        if (played.pickedIn != nullptr && after.Find(played.pickedIn) != nullptr)
            pick.after = m_program.ProfilesHeldIn(*played.pickedIn);
        pick.messaged = after.messages != before.messages;
        if (auto v = ProfilePickedIsHeld(pick)) return v;
    }
    std::optional<Output> output = played.output;
    if (output) {
        // What the files hold now, and the document's name, whatever the step's command did.
        output->refused = after.messages != before.messages;
        const DocumentState* document = after.Find(before.activeDocument);
        output->documentPath = document != nullptr ? document->path : std::string();
        if (output->kind == Output::Kind::PrintToPdf)
            output->titles = TitleTextsOf(ActiveDocument());
        LookAtOutput(*output);
    }
    if (auto v = OutputAsAsked(output)) return v;
    if (auto v = ClickGivesFocus(played.unfocused)) return v;
    if (auto v = WindowsOfOneDocumentAgree(WindowsShown())) return v;
    // A command given with a typed text waiting reads the text (a change of its own) before it
    // asks: whether its Cancel kept the rest is the typed-command check's.
    if (step.kind != StepKind::TypeFieldThen && step.kind != StepKind::TypeCellThen)
        if (auto v = CancelChangesNothing(ShownBetween(before, after), before, after)) return v;
    return std::nullopt;
}

std::optional<Violation> CUserActionDriver::Take(const UserStep& step) {
    m_steps.push_back(step);
    if (!m_runningScript.empty())
        WriteScript(m_runningScript,
                    {m_program.Name() + ": the steps of a run that stopped", SettingsComment()},
                    m_steps);
    const Observation before = Observe();
    QElapsedTimer clock;
    clock.start();
    const Played played = Play(step);
    LetTheProgramIdle();
    // The script keeps the answers as the windows took them, so that it replays the same.
    if (!step.answers.empty()) m_steps.back().answers = m_answerer.Taken();
    const qint64 took = clock.elapsed();
    if (took > kSlowStepMs) m_slow.push_back(ToLine(step) + ": " + std::to_string(took) + " ms");
    if (auto v = Check(step, played, before, Observe())) return v;
    // In the optimised build's long runs a step that keeps the user waiting is a finding; in
    // the test runs it is only told, since a loaded machine makes any step slow.
    if (took > kSlowStepMs && m_slowIsFinding)
        return Violation{Invariant::AnswersInTime, "the step took " + std::to_string(took) + " ms",
                         "slow"};
    return std::nullopt;
}

std::vector<WindowInputs> CUserActionDriver::WindowsShown() const {
    std::map<const CPxtDocument*, std::vector<C3WaySplitterFrame*>> byDocument;
    for (CVxMDIChildWnd* child : Main().GetListedChildren())
        if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
            frame != nullptr && frame->isVisible() && frame->GetDocument() != nullptr)
            byDocument[frame->GetDocument()].push_back(frame);
    std::vector<WindowInputs> windows;
    for (const auto& [document, frames] : byDocument) {
        if (frames.size() < 2) continue;
        for (C3WaySplitterFrame* frame : frames) {
            WindowInputs window;
            window.window = "\"" + frame->windowTitle().toStdString() + "\"";
            window.document = document;
            CTreeViewEx* tree = frame->GetTreeView();
            const std::vector<HTREEITEM> items = tree->AllItems();
            for (std::size_t i = 0; i < items.size(); ++i)
                if (CVxTreeWidget::ItemOf(items[i]) == tree->currentItem())
                    window.form =
                        std::to_string(i + 1) + " \"" + tree->GetItemText(items[i]) + "\"";
            ReadBoundInputs(frame->GetFormPaneView(), window);
            windows.push_back(std::move(window));
        }
    }
    return windows;
}

std::vector<ShownMessage> CUserActionDriver::ShownBetween(const Observation& before,
                                                          const Observation& after) const {
    const std::size_t from = std::min(before.messages, m_shown.size());
    const std::size_t to = std::clamp(after.messages, from, m_shown.size());
    return {m_shown.begin() + static_cast<std::ptrdiff_t>(from),
            m_shown.begin() + static_cast<std::ptrdiff_t>(to)};
}

void CUserActionDriver::PlayPickProfile(const UserStep& step, Played& played) {
    CPxtDocument* document = ActiveDocument();
    ProfilePick pick;
    if (document != nullptr) pick.before = m_program.ProfilesHeldIn(*document);
    ProfilePlace place;
    const std::string missing = PlayProfilePick(ActiveChild(), step, place, pick.offered);
    if (!missing.empty()) {
        NotFound(missing);
        return;
    }
    LetTheProgramIdle();
    pick.picked = m_program.ProfileAt(place);
    played.profilePick = pick;
    played.pickedIn = document;
}

std::optional<Violation> CUserActionDriver::TakePlanted(const UserStep& step,
                                                        const std::function<void()>& plant) {
    const Observation before = Observe();
    Played played = Play(step);
    if (plant) plant();
    // What the step's controls show and their records hold, read again after the fault.
    if (m_readEntry) played.entry = m_readEntry();
    return Check(step, played, before, Observe());
}

}  // namespace user_actions
