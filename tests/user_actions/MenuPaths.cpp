#include "tests/user_actions/MenuPaths.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/MenuStates.h"

namespace user_actions {
namespace {

constexpr const char* kBetween = " > ";

// The text as the menu shows it: "&&" is an ampersand, a single one marks the underlined letter,
// and what follows a tab is the shortcut.
std::string Shown(const QAction* action) {
    QString text = action->text().section('\t', 0, 0);
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown.trimmed().toStdString();
}

bool Usable(const QAction* action) {
    return action->isVisible() && action->isEnabled() && !action->isSeparator() &&
           !Shown(action).empty();
}

// Walks the opened menu's commands (each submenu opened with the arrow keys, as a user does):
// `each` hears every usable command with its path; true from it stops the walk, with the menus
// left open at that command.
using Visit = std::function<bool(QMenu* menu, QAction* action, const std::string& path)>;

bool Walk(QMenu* menu, const std::string& path, const Visit& each) {
    for (QAction* action : menu->actions()) {
        if (!Usable(action)) continue;
        const std::string here = path + kBetween + Shown(action);
        if (action->menu() == nullptr) {
            if (each(menu, action, here)) return true;
            continue;
        }
        if (!MoveTo(menu, action)) continue;
        QTest::keyClick(menu, Qt::Key_Right);
        QApplication::processEvents();
        QMenu* sub = action->menu();
        if (sub->isVisible() && Walk(sub, here, each)) return true;
        if (sub->isVisible()) QTest::keyClick(sub, Qt::Key_Escape);
        QApplication::processEvents();
    }
    return false;
}

// Each menu of the bar opened with a click on its title and walked; the menus closed after a
// walk that did not stop.
bool WalkMenus(CVxMDIFrameWnd& main, const Visit& each) {
    QMenuBar* bar = main.menuBar();
    for (QAction* top : bar->actions()) {
        if (top->menu() == nullptr || !top->isVisible() || !top->isEnabled()) continue;
        CloseMenus(main);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QApplication::processEvents();
        if (!top->menu()->isVisible()) continue;
        if (Walk(top->menu(), Shown(top), each)) return true;
    }
    CloseMenus(main);
    return false;
}

bool Take(QMenu* menu, QAction* action, CVxMDIFrameWnd& main) {
    if (!MoveTo(menu, action)) return false;
    // Return runs the command; a dialog it opens runs its own loop inside the key's handling.
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
    CloseMenus(main);
    return true;
}

}  // namespace

std::vector<std::string> EnabledMenuPaths(CVxMDIFrameWnd& main, const std::set<unsigned>& leftOut) {
    std::vector<std::string> paths;
    WalkMenus(main, [&](QMenu*, QAction* action, const std::string& path) {
        if (leftOut.count(action->property("vxId").toUInt()) == 0) paths.push_back(path);
        return false;
    });
    return paths;
}

bool ChooseMenuPath(CVxMDIFrameWnd& main, const std::string& path) {
    bool taken = false;
    WalkMenus(main, [&](QMenu* menu, QAction* action, const std::string& here) {
        if (here != path) return false;
        taken = Take(menu, action, main);
        return true;
    });
    CloseMenus(main);
    return taken;
}

std::string MenuPathOf(CVxMDIFrameWnd& main, unsigned id) {
    std::string found;
    WalkMenus(main, [&](QMenu*, QAction* action, const std::string& path) {
        if (action->property("vxId").toUInt() != id) return false;
        found = path;
        return true;
    });
    CloseMenus(main);
    return found;
}

std::vector<std::string> RecentFilePaths(CVxMDIFrameWnd& main) {
    std::vector<std::string> paths;
    WalkMenus(main, [&](QMenu*, QAction* action, const std::string& path) {
        const unsigned id = action->property("vxId").toUInt();
        if (id >= kCmdFirstRecentFile && id <= kCmdLastRecentFile) paths.push_back(path);
        return false;
    });
    return paths;
}

}  // namespace user_actions
