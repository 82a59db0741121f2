/*
 * Builds the context menu of the profile tree and reads text typed elsewhere before a right press
 * can take the focus. The press reaches eventFilter through the top-level window first; if it is
 * let through, mousePressEvent selects the item under it, fills the menu and runs it. The menu's
 * actions belong to the main frame's command router, so without a main frame the menu stays empty.
 */
#include "timber/qt/TreGeomValgTreeCtrl.h"

#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"

CTreGeomValgTreeCtrl::CTreGeomValgTreeCtrl(QWidget* parent) : CTreeCtrlEx(parent) {
    setObjectName("profilValg");
}

void CTreGeomValgTreeCtrl::FillChoiceMenu(QMenu& menu) {
    CVxWinApp* app = CVxWinApp::Get();
    if (app == nullptr || app->GetMainFrame() == nullptr) return;
    CVxCommandRouter& router = app->GetMainFrame()->GetRouter();
    menu.setTitle("Profilvalg");
    menu.addAction(router.AddAction(kCmdNewUserProfil, "Nytt vilkårlig &tverrsnitt"));
    menu.addAction(router.AddAction(kCmdNewTableProfil, "&Nytt tverrsnitt i "));
    menu.addAction(router.AddAction(kCmdEditTableProfil, "&Endre dette tverrsnitt"));
    menu.addAction(router.AddAction(kCmdRemoveTableProfil, "Fjern dette tverrsnitt"));
    menu.addAction(router.AddAction(kCmdOpenExistingProfil, "&Åpne eksisterende tverrsnitt"));
    // Must stay the last action added: FillMenu puts its separator in front of whatever comes
    // last.
    menu.addAction(router.AddAction(kCmdUseObject, "&Velg dette tverrsnitt"));
}

void CTreGeomValgTreeCtrl::FillMenu(QMenu& menu) const {
    FillChoiceMenu(menu);
    CVxWinApp* app = CVxWinApp::Get();
    // An empty menu has no last action to put the separator before, so it is left as it is.
    if (m_extra.empty() || menu.actions().isEmpty() || app == nullptr ||
        app->GetMainFrame() == nullptr)
        return;
    // With one extra command the menu reads: five commands, the separator, 26046, the extra one.
    menu.insertSeparator(menu.actions().last());
    CVxCommandRouter& router = app->GetMainFrame()->GetRouter();
    for (const auto& [id, text] : m_extra) {
        // The router keeps one action per command: it takes the text given now.
        QAction* action = router.AddAction(id, QString::fromStdString(text));
        action->setText(QString::fromStdString(text));
        menu.addAction(action);
    }
}

void CTreGeomValgTreeCtrl::ExecMenu(QMenu& menu, const QPoint& at) {
    CVxWinApp* app = CVxWinApp::Get();
    if (app != nullptr && app->GetMainFrame() != nullptr)
        app->GetMainFrame()->GetRouter().UpdateMenu(&menu);
    menu.exec(at);
}

void CTreGeomValgTreeCtrl::mousePressEvent(QMouseEvent* event) {
    // Without the focus the tree opens no menu; the press gets the ordinary tree handling.
    if (event->button() != Qt::RightButton || !hasFocus()) {
        CTreeCtrlEx::mousePressEvent(event);
        return;
    }
    // The menu's commands act on the item pressed.
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint())) setCurrentItem(item);
    QMenu menu(parentWidget() != nullptr ? parentWidget() : this);
    FillMenu(menu);
    const QPoint at = event->globalPosition().toPoint();
    if (showMenu && showMenu(menu, at)) return;
    ExecMenu(menu, at);
}

void CTreGeomValgTreeCtrl::showEvent(QShowEvent* event) {
    CTreeCtrlEx::showEvent(event);
    // The native window may not exist before the tree is shown, and a reparented tree can come
    // under another one, so the filter is moved here. The unchanged window returns early, and the
    // QPointer is null once the old window is destroyed.
    QWindow* window = this->window()->windowHandle();
    if (window == m_window) return;
    if (m_window != nullptr) m_window->removeEventFilter(this);
    m_window = window;
    if (window != nullptr) window->installEventFilter(this);
}

bool CTreGeomValgTreeCtrl::eventFilter(QObject* watched, QEvent* event) {
    // The window sees a press before the focus moves to the control pressed: leaving the field
    // for the menu would otherwise have read the typed text, and a refused one would have given
    // way to the stored value and to the menu's command.
    if (watched != m_window) return CTreeCtrlEx::eventFilter(watched, event);
    // False lets the press go on. With the focus already in the tree no other field is being left,
    // so there is nothing to read.
    if (event->type() != QEvent::MouseButtonPress || !isVisible() || hasFocus()) return false;
    auto* press = static_cast<QMouseEvent*>(event);
    const QPoint global = press->globalPosition().toPoint();
    QWidget* top = window();
    // childAt gives the deepest widget at the point, so a press on the tree's scroll bars or
    // header does not count.
    if (press->button() != Qt::RightButton ||
        top->childAt(top->mapFromGlobal(global)) != viewport())
        return false;
    return !CVxCommandRouter::ReadTypedInput(top);
}
