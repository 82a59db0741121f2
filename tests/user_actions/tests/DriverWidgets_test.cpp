// The activation the window manager gives back when a box over the main window closes, which the
// offscreen platform does not give: until it is back, the main window's area names no active
// document window, and a step would seem to have moved the user into none.
#include "tests/user_actions/DriverWidgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

namespace user_actions {
namespace {

TEST(ActivateAfterABox, TheMainWindowAndItsDocumentWindowAreActiveAgain) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "user_actions_tests";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication> own;
    if (QApplication::instance() == nullptr) own = std::make_unique<QApplication>(argc, argv);

    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    QMdiSubWindow* first = area->addSubWindow(new QWidget);
    QMdiSubWindow* second = area->addSubWindow(new QWidget);
    main.resize(600, 400);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    first->show();
    second->show();
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    area->setActiveSubWindow(first);
    QApplication::processEvents();
    ASSERT_EQ(area->activeSubWindow(), first);

    // A box over the main window, answered: it closes and leaves no window active.
    QDialog box(&main);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.activateWindow();
    QApplication::setActiveWindow(&box);
    QApplication::processEvents();
    box.hide();
    QApplication::setActiveWindow(nullptr);
    // What the window system says once the application has no active window, which comes when it
    // comes: the area then names no active document window.
    QEvent inactive(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &inactive);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    ASSERT_EQ(area->activeSubWindow(), nullptr);

    ActivateAfterABox(&main);
    EXPECT_EQ(QApplication::activeWindow(), &main);
    EXPECT_EQ(area->activeSubWindow(), first);
    // With a window active, nothing is moved.
    area->setActiveSubWindow(second);
    ActivateAfterABox(&main);
    EXPECT_EQ(area->activeSubWindow(), second);
}

}  // namespace
}  // namespace user_actions
