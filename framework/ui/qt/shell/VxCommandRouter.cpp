#include "framework/ui/qt/shell/VxCommandRouter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QWidget>

#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "platform/message.h"
#include "platform/message_hold.h"
#include "platform/strings.h"

namespace {

// The commands that act on the typed text itself (or on the history beside it).
bool ActsOnTypedText(unsigned id) {
    return id == kCmdEditCopy || id == kCmdEditCut || id == kCmdEditPaste || id == kCmdEditUndo ||
           id == kCmdEditRedo;
}

// The field or the grid that has the focus (a grid's cell editor is a child of its sheet); both
// null when the focus is elsewhere.
struct TypedInputTarget {
    CVxEdit* edit = nullptr;
    CSpreadControl* grid = nullptr;
};

TypedInputTarget FocusedInput(const QWidget* within) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || (within != nullptr && !within->isAncestorOf(focus))) return {};
    if (auto* edit = dynamic_cast<CVxEdit*>(CVxWnd::FromWidget(focus))) return {edit, nullptr};
    for (QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
        if (auto* sheet = dynamic_cast<CSpreadSheetView*>(w))
            return {nullptr, dynamic_cast<CSpreadControl*>(sheet->GetEvents())};
    }
    return {};
}

}  // namespace

bool CVxCommandRouter::ReadTypedInput(const QWidget* within) {
    const TypedInputTarget target = FocusedInput(within);
    if (target.edit == nullptr && target.grid == nullptr) return true;
    // The messages of the read are modal boxes: a deferred selection in the model tree run by
    // their loop would replace the form, and the field or grid with it, in the middle of the
    // read.
    CPostedMessageHold hold;
    if (target.edit != nullptr) return target.edit->ReadTypedText();
    return target.grid->ReadTypedText();
}

void CVxCommandRouter::Route(QAction* action, std::function<void()> run) {
    const unsigned id = action->property("vxId").toUInt();
    connect(action, &QAction::triggered, action, [action, id, run = std::move(run)] {
        const QPointer<QAction> alive(action);
        if (!ActsOnTypedText(id) && !ReadTypedInput()) return;
        if (alive != nullptr) run();
    });
}

bool CVxCommandRouter::HasTypedInput() {
    const TypedInputTarget target = FocusedInput(nullptr);
    if (target.edit != nullptr) return target.edit->IsChanged() && !target.edit->IsReadOnly();
    return target.grid != nullptr && target.grid->HasTypedText();
}

std::string CommandPrompt(unsigned id) {
    const std::string& text = LoadString(id);
    const std::size_t cut = text.rfind('\n');
    return cut == std::string::npos ? text : text.substr(0, cut);
}

CVxCommandRouter::CVxCommandRouter(QWidget* scope, Chain chain)
    : QObject(scope), m_scope(scope), m_chain(std::move(chain)) {
    qApp->installEventFilter(this);
}

CVxCommandRouter::~CVxCommandRouter() {
    qApp->removeEventFilter(this);
}

QAction* CVxCommandRouter::AddAction(unsigned id, const QString& text, const QKeySequence& key) {
    if (QAction* known = Action(id)) return known;
    QAction* action = AddMenuEntry(id, text);
    if (!key.isEmpty()) {
        // Shown in the menu; the router, not Qt's shortcut map, carries the key out.
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        m_keys[key] = id;
    }
    m_actions[id] = action;
    return action;
}

QAction* CVxCommandRouter::AddMenuEntry(unsigned id, const QString& text) {
    auto* action = new QAction(text, m_scope);
    action->setProperty("vxId", id);
    const std::string& table = LoadString(id);
    action->setStatusTip(QString::fromStdString(CommandPrompt(id)));
    const std::size_t cut = table.rfind('\n');
    if (cut != std::string::npos) action->setToolTip(QString::fromStdString(table.substr(cut + 1)));
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    return action;
}

QAction* CVxCommandRouter::Action(unsigned id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

bool CVxCommandRouter::Execute(unsigned id) {
    // First what was typed, which may make the document one to save; a refused text stops the
    // command, which would otherwise work on a document the window does not show.
    if (!ActsOnTypedText(id) && !ReadTypedInput()) return false;
    if (!Query(id).enabled) return false;
    for (CVxCmdTarget* target : m_chain()) {
        if (target != nullptr && target->OnCommand(id)) return true;
    }
    return false;
}

CVxCmdUI CVxCommandRouter::Query(unsigned id) {
    CVxCmdUI ui;
    ui.id = id;
    for (CVxCmdTarget* target : m_chain()) {
        if (target != nullptr && target->OnUpdateCommand(ui)) return ui;
    }
    ui.enabled = false;
    return ui;
}

void CVxCommandRouter::Apply(QAction* action) {
    const unsigned id = action->property("vxId").toUInt();
    const CVxCmdUI ui = Query(id);
    action->setEnabled(ui.enabled);
    // A greyed command says in the status bar why, where its prompt would stand.
    action->setStatusTip(
        QString::fromStdString(!ui.enabled && ui.reason ? *ui.reason : CommandPrompt(id)));
    if (ui.checked) action->setCheckable(true);
    // A command that no longer reports a check mark (no target handles it once its document is
    // gone) shows none, or its button would stay pressed.
    if (action->isCheckable()) action->setChecked(ui.checked.value_or(false));
    if (ui.text) action->setText(QString::fromStdString(*ui.text));
    if (ui.visible) action->setVisible(*ui.visible);
}

void CVxCommandRouter::UpdateActions() {
    for (const auto& [id, action] : m_actions) Apply(action);
}

void CVxCommandRouter::UpdateMenu(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->property("vxId").isValid()) Apply(action);
    }
}

void CVxCommandRouter::WatchMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    m_menus.push_back(menu);
}

void CVxCommandRouter::ShowReason(QMenu* menu, const QPoint& at) {
    // The menu shows the prompt of an entry it can choose; of a greyed one, the reason, which the
    // menu itself passes over.
    QAction* action = menu->actionAt(at);
    if (action == nullptr || action->isEnabled() || action->statusTip().isEmpty()) return;
    QStatusTipEvent tip(action->statusTip());
    QApplication::sendEvent(m_scope, &tip);
}

bool CVxCommandRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (const QPointer<QMenu>& menu : m_menus)
            if (menu != nullptr && menu == watched)
                ShowReason(menu, static_cast<QMouseEvent*>(event)->position().toPoint());
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Only keys for the window itself (its focused control, or the window without a focus), not
    // for a dialog or menu above it.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != m_scope)
        return QObject::eventFilter(watched, event);
    const QKeySequence sequence(key->keyCombination());
    auto it = m_keys.find(sequence);
    if (it == m_keys.end()) return QObject::eventFilter(watched, event);
    // A paste the command cannot take goes on to the focused control, which says why nothing
    // was pasted: what the user gives is not dropped without a word.
    if (it->second == kCmdEditPaste && !Query(it->second).enabled)
        return QObject::eventFilter(watched, event);
    Execute(it->second);
    return true;
}
