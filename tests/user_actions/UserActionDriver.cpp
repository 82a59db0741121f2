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
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>
#include <filesystem>
#include <set>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxMultiDocTemplate.h"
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
#include "platform/clipboard.h"
#include "platform/message.h"
#include "tests/user_actions/RecordedMessageBox.h"

namespace user_actions {
namespace {

constexpr qint64 kSlowStepMs = 2000;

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
    switch (source.GetCellType()) {
        case VXCOL_INT:
        case VXCOL_LONG: {
            std::int32_t v = 0;
            if (source.GetInt(v)) return v;
            break;
        }
        case VXCOL_FLOAT: {
            float v = 0;
            if (source.GetFloat(v)) return v;
            break;
        }
        case VXCOL_DOUBLE: {
            double v = 0;
            if (source.GetDouble(v)) return v;
            break;
        }
        default:
            break;
    }
    return std::nullopt;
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
                                                        {"Backspace", Qt::Key_Backspace}};
    const auto found = keys.find(name);
    return found != keys.end() ? found->second : Qt::Key_unknown;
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
    m_copyPath = m_program.DocumentFolder() + "/copy-for-comparison";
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
    if (child == nullptr) {
        step.kind = StepKind::NewDocument;
        return step;
    }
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
        case StepKind::SwitchWindow: {
            const std::size_t windows = Main().GetListedChildren().size();
            step.row = windows == 0 ? 1 : static_cast<int>(choice.pick % windows) + 1;
            return step;
        }
        default:
            return step;
    }
}

std::string CUserActionDriver::Reference(CPxtDocument* document) {
    const std::string& path = document->GetPathName();
    if (!path.empty() && std::filesystem::exists(path)) return saved_document::SavedContent(path);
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
            state.content = document->SaveCopy(m_copyPath)
                                ? saved_document::SavedContent(m_copyPath)
                                : std::string("(no copy saved)");
            // A document seen for the first time without a file is as it was made.
            if (document->GetPathName().empty() && m_made.find(document) == m_made.end())
                m_made[document] = state.content;
            state.reference = Reference(document);
            state.modified = document->IsModified();
            CVxUndoList& undo = document->GetUndoList();
            state.undo = {undo.GetUndoCount(), undo.GetRedoCount(), undo.PeekUndo(),
                          undo.PeekRedo()};
            seen.documents.push_back(std::move(state));
        }
    }
    // A document closed: its address may come again for another.
    for (auto made = m_made.begin(); made != m_made.end();)
        made = present.count(made->first) != 0 ? std::next(made) : m_made.erase(made);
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
    if (CPxtDocument* document = ActiveDocument())
        seen.staleDerivedInputs = m_program.StaleDerivedInputs(*document);
    return seen;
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
    if (field == nullptr) return entry;
    QPointer<QWidget> kept(field);
    const std::size_t shown = m_shown.size();
    Click(field);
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
    Press(step.option ? Qt::Key_Return : Qt::Key_Tab);
    Entry::Value value{"field " + step.target, step.text, std::nullopt, std::nullopt, std::nullopt};
    if (kept) {
        value.stored = StoredText(kept);
        value.shown = ShownText(kept).toStdString();
        if (const CVxControlSource* source = SourceOf(kept);
            source != nullptr && !value.stored->empty())
            value.storedNumber = StoredNumber(*source);
    }
    entry.values.push_back(value);
    return entry;
}

Entry CUserActionDriver::PlayTypeCell(const UserStep& step) {
    Entry entry;
    CSpreadSheetView* grid = GridAt(ActiveChild(), step.grid);
    const std::size_t shown = m_shown.size();
    if (grid == nullptr || !ClickCell(grid, step.row, step.column)) return entry;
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
    entry.values.push_back({"cell " + std::to_string(step.row) + "," + std::to_string(step.column),
                            step.text, kept ? CellText(kept, step.row, step.column) : std::nullopt,
                            std::nullopt, std::nullopt});
    return entry;
}

Entry CUserActionDriver::PlayChoose(const UserStep& step) {
    Entry entry;
    QComboBox* list = Named(Lists(ActiveChild()), step.target);
    if (list == nullptr) return entry;
    const int wanted = list->findText(QString::fromStdString(step.text));
    if (wanted < 0) return entry;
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
    entry.values.push_back({"list " + step.target, step.text,
                            kept ? std::optional<std::string>(kept->currentText().toStdString())
                                 : std::optional<std::string>(),
                            std::nullopt, std::nullopt});
    return entry;
}

Entry CUserActionDriver::PlayPaste(const UserStep& step) {
    Entry entry;
    CSpreadSheetView* grid = GridAt(ActiveChild(), step.grid);
    const std::size_t shown = m_shown.size();
    if (grid == nullptr || !ClickCell(grid, step.row, step.column)) return entry;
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
    // Each pasted cell, row by row from the clicked one; the last line break ends the last row.
    int row = step.row;
    std::size_t start = 0;
    while (start < step.text.size()) {
        std::size_t end = step.text.find('\n', start);
        if (end == std::string::npos) end = step.text.size();
        const std::string line = step.text.substr(start, end - start);
        int column = step.column;
        std::size_t cellStart = 0;
        while (true) {
            const std::size_t tab = line.find('\t', cellStart);
            const std::string cell = line.substr(cellStart, tab - cellStart);
            // An empty cell gives nothing: the grid leaves its cell as it is, and a row the paste
            // makes keeps its defaults there (a blank line makes a row, so that the rows after
            // it land where they were pasted).
            if (!cell.empty())
                entry.values.push_back(
                    {"cell " + std::to_string(row) + "," + std::to_string(column), cell,
                     kept ? CellText(kept, row, column) : std::nullopt, std::nullopt,
                     std::nullopt});
            if (tab == std::string::npos) break;
            cellStart = tab + 1;
            ++column;
        }
        start = end + 1;
        ++row;
    }
    return entry;
}

void CUserActionDriver::PlayGridRow(const UserStep& step) {
    CSpreadSheetView* grid = GridAt(ActiveChild(), step.grid);
    if (grid == nullptr) return;
    if (step.kind == StepKind::DeleteRow) {
        // The row header clicked, then Delete.
        QHeaderView* header = grid->verticalHeader();
        if (step.row > header->count()) return;
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->width() / 2, header->sectionViewportPosition(step.row - 1) +
                                            header->sectionSize(step.row - 1) / 2));
        QApplication::processEvents();
        Press(Qt::Key_Delete);
        return;
    }
    // The grid's menu on a cell of the row, and its "insert row".
    if (!ClickCell(grid, step.row, 1)) return;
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

void CUserActionDriver::PlayTreeItem(int place) {
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild());
    if (frame == nullptr) return;
    CTreeViewEx* tree = frame->GetTreeView();
    const std::vector<HTREEITEM> items = tree->AllItems();
    if (place < 1 || place > static_cast<int>(items.size())) return;
    QTreeWidgetItem* item = CVxTreeWidget::ItemOf(items[place - 1]);
    tree->scrollToItem(item);
    QApplication::processEvents();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QApplication::processEvents();
    LetTheProgramIdle();
}

std::pair<ShownInputs, ShownInputs> CUserActionDriver::PlayReopen() {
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
    QueueSavePath(document);
    Run(kCmdFileSave);
    const ShownInputs before = ShownInputsNow();
    const std::string path = document->GetPathName();
    Run(kCmdFileClose);
    if (path.empty()) return {before, {}};
    if (m_whileClosed) m_whileClosed(path);
    m_program.Dialogs().QueueFile(path);
    Run(kCmdFileOpen);
    LetTheProgramIdle();
    if (place > 0) PlayTreeItem(place);
    LetTheProgramIdle();
    return {before, ShownInputsNow()};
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
    m_answerer.SetSizing(step.option);
    switch (step.kind) {
        case StepKind::NewDocument:
            Run(kCmdFileNew);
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
            if (QCheckBox* box = Named(Usables<QCheckBox>(ActiveChild()), step.target)) {
                Click(box);
                QTest::keyClick(box, Qt::Key_Tab);
                QApplication::processEvents();
            }
            break;
        case StepKind::ClickButton:
            if (QPushButton* button = Named(Usables<QPushButton>(ActiveChild()), step.target)) {
                button->window()->activateWindow();
                QTest::mouseClick(button, Qt::LeftButton);
                QApplication::processEvents();
            }
            break;
        case StepKind::Paste:
            played.entry = PlayPaste(step);
            break;
        case StepKind::Copy:
            if (CSpreadSheetView* grid = GridAt(ActiveChild(), step.grid);
                grid != nullptr && ClickCell(grid, step.row, step.column)) {
                QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
                QApplication::processEvents();
            }
            break;
        case StepKind::Press:
            Press(KeyNamed(step.target));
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
            PlayTreeItem(step.row);
            break;
        case StepKind::Calculate:
            Run(kCmdCalculate);
            break;
        case StepKind::Save:
            QueueSavePath(ActiveDocument());
            Run(kCmdFileSave);
            break;
        case StepKind::Reopen:
            played.reopened = PlayReopen();
            break;
        case StepKind::Close:
            // Saved as the user names the file, where the question to save is answered Yes.
            QueueSavePath(ActiveDocument());
            Run(kCmdFileClose);
            break;
        case StepKind::SwitchWindow:
            Run(kCmdFirstWindowListEntry + static_cast<unsigned>(step.row - 1));
            break;
    }
    QApplication::processEvents();
    // What the step set going is done while its answers stand.
    LetTheProgramIdle();
    // An answer the step did not take would answer a later step's question.
    m_program.Dialogs().ForgetFiles();
    m_program.Boxes().ForgetAnswers();
    played.entry.values.insert(played.entry.values.end(), m_dialogValues.begin(),
                               m_dialogValues.end());
    played.unfocused = m_unfocused;
    return played;
}

std::optional<Violation> CUserActionDriver::Check(const UserStep& step, const Played& played,
                                                  const Observation& before,
                                                  const Observation& after) {
    if (auto v = StoredAsGiven(played.entry, before, after)) return v;
    if (auto v = ModifiedExactlyWhenChanged(after)) return v;
    if (played.reopened)
        if (auto v = ReopenShowsSameInputs(played.reopened->first, played.reopened->second))
            return v;
    if (auto v = NoNumberForResultNotCalculated(after)) return v;
    if (auto v = DerivedInputsFollowSources(after)) return v;
    if (auto v = ActsOnItsWindow(step.kind, before, after)) return v;
    if (auto v = ClickGivesFocus(played.unfocused)) return v;
    if (auto v = CancelChangesNothing(ShownBetween(before, after), before, after)) return v;
    return std::nullopt;
}

std::optional<Violation> CUserActionDriver::Take(const UserStep& step) {
    m_steps.push_back(step);
    if (!m_runningScript.empty())
        WriteScript(m_runningScript, {m_program.Name() + ": the steps of a run that stopped"},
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
    return Check(step, played, before, Observe());
}

std::vector<ShownMessage> CUserActionDriver::ShownBetween(const Observation& before,
                                                          const Observation& after) const {
    const std::size_t from = std::min(before.messages, m_shown.size());
    const std::size_t to = std::clamp(after.messages, from, m_shown.size());
    return {m_shown.begin() + static_cast<std::ptrdiff_t>(from),
            m_shown.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::optional<Violation> CUserActionDriver::TakePlanted(const UserStep& step,
                                                        const std::function<void()>& plant) {
    const Observation before = Observe();
    const Played played = Play(step);
    if (plant) plant();
    return Check(step, played, before, Observe());
}

}  // namespace user_actions
