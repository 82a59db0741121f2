/*
 * Lists the entries of the tree's right-click menu without showing it, and plays one with mouse
 * and key events. Listing fills a local QMenu from the tree; playing clicks the current item, then
 * lets a timer drive the popup while the right click is still being handled. Both strip the &
 * through EntryText, so a listed text can serve as step.target.
 */
#include "tests/user_actions/TreeMenuSteps.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include "framework/ui/qt/tree/TreeViewEx.h"

namespace user_actions {
namespace {

std::string EntryText(const QAction* action) {
    return action->text().remove('&').toStdString();
}

}  // namespace

std::vector<std::string> TreeMenuEntries(CTreeViewEx& tree) {
    std::vector<std::string> entries;
    // The menu the right click shows: the first entry's submenu of what the tree loads.
    QMenu menu;
    if (!tree.LoadContextMenu(menu) || menu.actions().isEmpty()) return entries;
    const QMenu* popup = menu.actions().front()->menu();
    if (popup == nullptr) return entries;
    for (const QAction* action : popup->actions())
        if (!action->isSeparator() && action->isVisible()) entries.push_back(EntryText(action));
    return entries;
}

bool PlayTreeMenu(CTreeViewEx& tree, const UserStep& step) {
    QTreeWidgetItem* item = tree.currentItem();
    if (item == nullptr) return false;
    tree.scrollToItem(item);
    const QPoint at = tree.visualItemRect(item).center();
    tree.window()->activateWindow();
    QApplication::setActiveWindow(tree.window());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    // The menu runs its own loop: the entry is taken from inside it, once it shows.
    bool taken = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) return;
        look.stop();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || EntryText(action) != step.target) continue;
            // The count bounds the key presses, so an entry the arrows cannot reach ends in Escape
            // and not in an endless loop.
            for (int i = 0; i <= menu->actions().size() && menu->activeAction() != action; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() == action && action->isEnabled()) {
                QTest::keyClick(menu, Qt::Key_Return);
                taken = true;
                return;
            }
        }
        // Without this the menu would stay open and its loop would keep the right click from
        // returning.
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    // Started before the right click, which does not return until the menu closes.
    look.start();
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, at);
    look.stop();
    QApplication::processEvents();
    return taken;
}

}  // namespace user_actions
