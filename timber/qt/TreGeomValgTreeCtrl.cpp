#include "timber/qt/TreGeomValgTreeCtrl.h"

#include <QMenu>
#include <QMouseEvent>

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
    menu.addAction(router.AddAction(kCmdUseObject, "&Velg dette tverrsnitt"));
}

void CTreGeomValgTreeCtrl::FillMenu(QMenu& menu) const {
    FillChoiceMenu(menu);
    CVxWinApp* app = CVxWinApp::Get();
    if (m_extra.empty() || menu.actions().isEmpty() || app == nullptr ||
        app->GetMainFrame() == nullptr)
        return;
    menu.insertSeparator(menu.actions().last());
    CVxCommandRouter& router = app->GetMainFrame()->GetRouter();
    for (const auto& [id, text] : m_extra) {
        // The router keeps one action per command: it takes the text given now.
        QAction* action = router.AddAction(id, QString::fromStdString(text));
        action->setText(QString::fromStdString(text));
        menu.addAction(action);
    }
}

void CTreGeomValgTreeCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton || !hasFocus()) {
        CTreeCtrlEx::mousePressEvent(event);
        return;
    }
    QMenu menu(parentWidget() != nullptr ? parentWidget() : this);
    FillMenu(menu);
    const QPoint at = event->globalPosition().toPoint();
    if (showMenu && showMenu(menu, at)) return;
    menu.exec(at);
}
