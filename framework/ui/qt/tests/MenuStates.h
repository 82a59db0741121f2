// Commands' states as the user finds them in a menu of the main window: the menu is opened with a
// click on its title (its update pass runs as it shows), read, and closed with Escape. A submenu
// is opened as the user does: the arrow keys down to its entry and right into it.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"

// Whether each command of the menu titled `title` shows enabled; a command the menu lacks is
// left out.
inline std::map<unsigned, bool> EnabledInMenu(CVxMDIFrameWnd& main, const QString& title,
                                              const std::vector<unsigned>& ids) {
    std::map<unsigned, bool> enabled;
    QMenuBar* bar = main.menuBar();
    QMenu* menu = nullptr;
    QAction* entry = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == title) {
            menu = action->menu();
            entry = action;
        }
    }
    EXPECT_NE(menu, nullptr) << title.toStdString();
    if (menu == nullptr) return enabled;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible()) << title.toStdString();
    for (QAction* action : menu->actions()) {
        const unsigned id = action->property("vxId").toUInt();
        for (unsigned wanted : ids)
            if (id == wanted) enabled[id] = action->isEnabled();
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    if (menu->isVisible()) menu->close();
    return enabled;
}

// The File menu's commands that work on the active document: Close, Save, Save As, Print and
// Print preview.
inline const std::vector<unsigned> kDocumentFileCommands{
    kCmdFileClose, kCmdFileSave, kCmdFileSaveAs, kCmdFilePrint, kCmdFilePrintPreview};

// Their states with or without a document: all need one, Save also a change to save.
inline std::map<unsigned, bool> DocumentFileCommandStates(bool document, bool modified) {
    std::map<unsigned, bool> states;
    for (unsigned id : kDocumentFileCommands)
        states[id] = document && (id != kCmdFileSave || modified);
    return states;
}

// Moves the menu's highlight with the arrow keys to the action; false when it never gets there.
inline bool MoveTo(QMenu* menu, QAction* action) {
    for (int i = 0; i <= menu->actions().size() && menu->activeAction() != action; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
        QApplication::processEvents();
    }
    return menu->activeAction() == action;
}

// The submenu `sub` of the menu bar's menu `title` as the user opens it: a click on the title, the
// arrow keys down to the entry and right into it; null when it does not open.
inline QMenu* OpenSubmenu(CVxMDIFrameWnd& main, const QString& title, const QString& sub) {
    QMenuBar* bar = main.menuBar();
    QAction* top = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == title) top = action;
    if (top == nullptr) return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QApplication::processEvents();
    QMenu* menu = top->menu();
    for (QAction* entry : menu->actions()) {
        if (entry->text() != sub || entry->menu() == nullptr) continue;
        if (!MoveTo(menu, entry)) return nullptr;
        QTest::keyClick(menu, Qt::Key_Right);
        QApplication::processEvents();
        return entry->menu()->isVisible() ? entry->menu() : nullptr;
    }
    return nullptr;
}

// Closes every open menu of the main window.
inline void CloseMenus(CVxMDIFrameWnd& main) {
    for (QMenu* open : main.findChildren<QMenu*>())
        if (open->isVisible()) open->close();
    QApplication::processEvents();
}

// A command as the user finds it in a menu ("-" for a separator).
struct ShownCommand {
    QString text;
    bool enabled = false, checked = false;
    bool operator==(const ShownCommand&) const = default;
};

inline void PrintTo(const ShownCommand& shown, std::ostream* out) {
    *out << "{" << shown.text.toStdString() << (shown.enabled ? ", enabled" : "")
         << (shown.checked ? ", checked" : "") << "}";
}

// The submenu's commands the user sees, in order; the menus are closed again.
inline std::vector<ShownCommand> SubmenuCommands(CVxMDIFrameWnd& main, const QString& title,
                                                 const QString& sub) {
    std::vector<ShownCommand> shown;
    QMenu* menu = OpenSubmenu(main, title, sub);
    EXPECT_NE(menu, nullptr) << sub.toStdString();
    if (menu == nullptr) return shown;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        shown.push_back(action->isSeparator()
                            ? ShownCommand{"-"}
                            : ShownCommand{action->text(), action->isEnabled(),
                                           action->isCheckable() && action->isChecked()});
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    CloseMenus(main);
    return shown;
}

// Clicks the submenu's command with the text: the arrow keys to it and Return.
inline void ClickInSubmenu(CVxMDIFrameWnd& main, const QString& title, const QString& sub,
                           const QString& text) {
    QMenu* menu = OpenSubmenu(main, title, sub);
    ASSERT_NE(menu, nullptr) << sub.toStdString();
    for (QAction* action : menu->actions()) {
        if (action->text() != text || !action->isVisible()) continue;
        ASSERT_TRUE(MoveTo(menu, action)) << text.toStdString();
        QTest::keyClick(menu, Qt::Key_Return);
        QApplication::processEvents();
        CloseMenus(main);
        return;
    }
    CloseMenus(main);
    ADD_FAILURE() << "no command " << text.toStdString();
}

// Clicks the command of the menu bar's menu `title`: a click on the title, the arrow keys to the
// command and Return.
inline void ClickInMenu(CVxMDIFrameWnd& main, const QString& title, unsigned id) {
    QMenuBar* bar = main.menuBar();
    for (QAction* top : bar->actions()) {
        if (top->text() != title || top->menu() == nullptr) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QApplication::processEvents();
        for (QAction* action : top->menu()->actions()) {
            if (action->property("vxId").toUInt() != id) continue;
            ASSERT_TRUE(action->isEnabled()) << id;
            ASSERT_TRUE(MoveTo(top->menu(), action)) << id;
            QTest::keyClick(top->menu(), Qt::Key_Return);
            QApplication::processEvents();
            CloseMenus(main);
            return;
        }
    }
    CloseMenus(main);
    ADD_FAILURE() << "no command " << id << " in " << title.toStdString();
}
