// Commands' states as the user finds them in a menu of the main window: the menu is opened with a
// click on its title (its update pass runs as it shows), read, and closed with Escape.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <vector>

#include "framework/ui/VxMDIFrameWnd.h"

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
inline const std::vector<unsigned> kDocumentFileCommands{57602, 57603, 57604, 57607, 57609};

// Their states with or without a document: all need one, Save also a change to save.
inline std::map<unsigned, bool> DocumentFileCommandStates(bool document, bool modified) {
    std::map<unsigned, bool> states;
    for (unsigned id : kDocumentFileCommands) states[id] = document && (id != 57603 || modified);
    return states;
}
