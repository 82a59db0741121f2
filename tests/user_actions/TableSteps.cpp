#include "tests/user_actions/TableSteps.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "framework/ui/qt/shell/VxMDIFrameWnd.h"

namespace user_actions {
namespace {

const QString kFileMenu = "&Fil";
const QString kTablesMenu = "T&verrsnittstabeller";

QString WithoutKeyMark(QString text) {
    return text.remove('&');
}

void CloseMenus(CVxMDIFrameWnd& main) {
    for (QMenu* open : main.findChildren<QMenu*>())
        if (open->isVisible()) open->close();
    QApplication::processEvents();
}

// The arrow keys down the menu to the action; false when the highlight never gets there (the
// keys pass over a disabled entry).
bool MoveTo(QMenu* menu, QAction* action) {
    for (int i = 0; i <= menu->actions().size() && menu->activeAction() != action; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
        QApplication::processEvents();
    }
    return menu->activeAction() == action;
}

// The submenu opened as the user opens it: a click on the File menu's title, the arrow keys to
// the entry and right into it; null when it does not open.
QMenu* OpenTablesMenu(CVxMDIFrameWnd& main) {
    QMenuBar* bar = main.menuBar();
    QAction* top = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == kFileMenu) top = action;
    if (top == nullptr || top->menu() == nullptr) return nullptr;
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QApplication::processEvents();
    QMenu* menu = top->menu();
    for (QAction* entry : menu->actions()) {
        if (entry->text() != kTablesMenu || entry->menu() == nullptr) continue;
        if (!MoveTo(menu, entry)) return nullptr;
        QTest::keyClick(menu, Qt::Key_Right);
        QApplication::processEvents();
        return entry->menu()->isVisible() ? entry->menu() : nullptr;
    }
    return nullptr;
}

}  // namespace

const std::vector<std::string>& TableCommandEntries() {
    static const std::vector<std::string> entries = {"Tverrsnittstabeller",
                                                     "Tillat editering",
                                                     "Les inn ASCII i denne...",
                                                     "Ny tverrsnittsliste",
                                                     "Nytt egendefinert tverrsnitt",
                                                     "Lagre",
                                                     "Lukk",
                                                     "Ny tverrsnittstabell"};
    return entries;
}

const std::string& ReadTableTextEntry() {
    return TableCommandEntries()[2];
}

bool PlayTableCommand(CVxMDIFrameWnd& main, CProgramUnderTest& program, const UserStep& step) {
    if (step.target == ReadTableTextEntry()) {
        // A file of its own for each read: the program may keep the path of a file it read.
        std::string path;
        for (int n = 1; path.empty() || std::filesystem::exists(path); ++n)
            path = program.DocumentFolder() + "/table-text-" + std::to_string(n) + ".sd";
        std::ofstream(path, std::ios::binary) << step.text;
        program.Dialogs().QueueFile(path);
    }
    QMenu* menu = OpenTablesMenu(main);
    if (menu == nullptr) {
        CloseMenus(main);
        return false;
    }
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || WithoutKeyMark(action->text()).toStdString() != step.target)
            continue;
        if (!action->isEnabled() || !MoveTo(menu, action)) break;
        QTest::keyClick(menu, Qt::Key_Return);
        QApplication::processEvents();
        CloseMenus(main);
        return true;
    }
    CloseMenus(main);
    return false;
}

}  // namespace user_actions
