// The status bar of a program's main window as the user reads it: the passing message and the
// lasting text at its right (what a calculation changed on its own); and the prompts of a menu
// passing over it, as the user opens the menu bar's first menu and moves down its commands with
// the arrow keys.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

namespace statusbarreading {

// The lasting text as it shows; empty while none is shown.
inline QString LastingText(QMainWindow& main) {
    auto* label = main.statusBar()->findChild<QLabel*>("lastingStatusText");
    EXPECT_NE(label, nullptr);
    return label != nullptr && !label->isHidden() ? label->text() : QString();
}

// The menu bar's first menu opened with a click on its title, its highlight moved down with the
// arrow keys to the first command that has a prompt, the menu closed with Escape: the prompt the
// status bar showed meanwhile (empty when none showed).
inline QString PassOverFirstMenu(QMainWindow& main) {
    QMenuBar* bar = main.menuBar();
    QAction* title = bar->actions().isEmpty() ? nullptr : bar->actions().front();
    EXPECT_NE(title, nullptr);
    if (title == nullptr || title->menu() == nullptr) return {};
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QApplication::processEvents();
    QMenu* menu = title->menu();
    EXPECT_TRUE(menu->isVisible());
    QString prompt;
    for (int i = 0; i < menu->actions().size() && prompt.isEmpty(); ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
        QApplication::processEvents();
        QAction* active = menu->activeAction();
        if (active != nullptr && !active->statusTip().isEmpty())
            prompt = main.statusBar()->currentMessage();
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    if (menu->isVisible()) menu->close();
    QApplication::processEvents();
    return prompt;
}

}  // namespace statusbarreading
