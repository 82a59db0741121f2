#include "tests/user_actions/DriverWidgets.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <map>

#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "tests/user_actions/RecordBehind.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {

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

CSpreadSheetView* GridAt(const QWidget* root, int place) {
    const std::vector<CSpreadSheetView*> grids = Grids(root);
    return place >= 1 && place <= static_cast<int>(grids.size()) ? grids[place - 1] : nullptr;
}

void ActivateAfterABox(QWidget* window) {
    if (QApplication::activeWindow() != nullptr || !window->isVisible()) return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

void Click(QWidget* widget) {
    widget->window()->activateWindow();
    QApplication::setActiveWindow(widget->window());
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

void Press(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) return;
    QTest::keyClick(target, key);
    QApplication::processEvents();
    LetTheProgramIdle();
}

}  // namespace user_actions
