// The windows of the cross-section tables as a user of any of the three programs finds them in the
// main window: a table opened from File > Tverrsnittstabeller > Åpne comes to the front over a
// maximised document, the Window menu's list brings the window chosen there to the front and marks
// the active one, Vindu > Nytt vindu of a table shows the table's tree again, and every title reads
// whole (the document's title, its window number, then the selected item's caption).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/tests/MenuStates.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "timber/qt/tests/TableMenuChecks.h"

namespace tablewindowtest {

inline const QString kWindow = "V&indu";

// The window the user sees in front: the active one, shown, and the top of the area's stack.
inline bool InFront(CVxMDIFrameWnd& main, CVxMDIChildWnd* child) {
    const QList<QMdiSubWindow*> stack = main.GetMdiArea()->subWindowList(QMdiArea::StackingOrder);
    return child != nullptr && main.GetActiveChild() == child && child->isVisible() &&
           !stack.isEmpty() && stack.back() == child;
}

// A title that reads whole: no bare dash at its end, no dash before a window number, and no
// empty part between dashes.
inline void ExpectWhole(const QString& title) {
    EXPECT_FALSE(title.trimmed().isEmpty());
    EXPECT_FALSE(title.trimmed().endsWith('-')) << title.toStdString();
    EXPECT_FALSE(title.contains("- :")) << title.toStdString();
    EXPECT_FALSE(title.contains(" -  - ")) << title.toStdString();
    EXPECT_FALSE(title.startsWith(':')) << title.toStdString();
}

// The Window menu's list as the user sees it opened: each entry's text and check mark.
inline std::vector<ShownCommand> WindowList(CVxMDIFrameWnd& main) {
    std::vector<ShownCommand> listed;
    QMenuBar* bar = main.menuBar();
    for (QAction* top : bar->actions()) {
        if (top->text() != kWindow || top->menu() == nullptr) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QApplication::processEvents();
        for (QAction* action : top->menu()->actions()) {
            const unsigned id = action->property("vxId").toUInt();
            if (id < kCmdFirstWindowListEntry || id > kCmdLastWindowListEntry) continue;
            if (!action->isVisible()) continue;
            listed.push_back(ShownCommand{action->text(), action->isEnabled(),
                                          action->isCheckable() && action->isChecked()});
        }
    }
    CloseMenus(main);
    return listed;
}

// The entry of the window in the Window menu's list (its place among the listed windows).
inline unsigned ListEntryOf(CVxMDIFrameWnd& main, CVxMDIChildWnd* child) {
    const std::vector<CVxMDIChildWnd*> listed = main.GetListedChildren();
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i] == child) return kCmdFirstWindowListEntry + static_cast<unsigned>(i);
    ADD_FAILURE() << "not listed: " << child->windowTitle().toStdString();
    return 0;
}

// Exactly the active window is marked in the list, and its entry reads "&n " and its title.
inline void ExpectActiveMarked(CVxMDIFrameWnd& main) {
    CVxMDIChildWnd* active = main.GetActiveChild();
    ASSERT_NE(active, nullptr);
    const std::vector<ShownCommand> listed = WindowList(main);
    ASSERT_EQ(listed.size(), main.GetListedChildren().size());
    int marked = 0;
    for (const ShownCommand& entry : listed) {
        ExpectWhole(entry.text);
        if (!entry.checked) continue;
        ++marked;
        EXPECT_TRUE(entry.text.endsWith(" " + active->windowTitle())) << entry.text.toStdString();
    }
    EXPECT_EQ(marked, 1);
}

// Every caption of the tree, depth-first.
inline QStringList TreeCaptions(CTreeViewEx* tree) {
    QStringList captions;
    if (tree == nullptr) return captions;
    tree->expandAll();
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) captions << (*it)->text(0);
    return captions;
}

// Drives the table windows of a program just started with its table windows hidden.
// `newProject` makes a project document the way the program's user does and answers its window;
// `folder` takes the test's table file.
inline void CheckTableWindows(CVxMDIFrameWnd& main, CProLibAppLayer& tables,
                              CScriptedCommonDialogs& dialogs, const std::string& folder,
                              const std::function<CVxMDIChildWnd*()>& newProject) {
    ASSERT_TRUE(tables.AreTableWindowsHidden());
    CVxMDIChildWnd* project = newProject();
    ASSERT_NE(project, nullptr);
    project->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(InFront(main, project));

    // A user table opened with "Åpne...": the table windows are shown and its window is in
    // front, maximised as the document was.
    const std::string own = folder + "/vinduer.tpr";
    tabletest::WriteTable(own, 1,
                          {{"//OPS/NOR/TIM/R/EGENK0", "60x200", 0.200, 0.060},
                           {"//OPS/NOR/TIM/R/EGENK0", "60x240", 0.240, 0.060}});
    dialogs.QueueFile(own);
    tablemenutest::Click(main, "&Åpne...");
    CVxTreProfilDoc* table = tablemenutest::TableOf(tables, own);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(tables.AreTableWindowsHidden());
    CVxMDIChildWnd* tableWindow = main.GetActiveChild();
    ASSERT_NE(tableWindow, nullptr);
    EXPECT_EQ(tableWindow->GetDocument(), table);
    EXPECT_TRUE(InFront(main, tableWindow));
    EXPECT_TRUE(tableWindow->isMaximized());
    for (CVxMDIChildWnd* child : main.GetListedChildren()) ExpectWhole(child->windowTitle());
    ExpectActiveMarked(main);

    // The Window menu's list brings the chosen window to the front, and marks it.
    ClickInMenu(main, kWindow, ListEntryOf(main, project));
    EXPECT_TRUE(InFront(main, project));
    ExpectActiveMarked(main);
    ClickInMenu(main, kWindow, ListEntryOf(main, tableWindow));
    EXPECT_TRUE(InFront(main, tableWindow));
    ExpectActiveMarked(main);

    auto* first = dynamic_cast<C3WaySplitterFrame*>(tableWindow);
    ASSERT_NE(first, nullptr);
    const std::string name = table->GetTitle();

    // Vindu > Nytt vindu of the table: a second window of the table with the table's tree and
    // the same panes; both titles numbered and whole.
    const QStringList captions = TreeCaptions(first->GetTreeView());
    ASSERT_GE(captions.size(), 4) << captions.join("|").toStdString();  // root, group, table, ...
    EXPECT_TRUE(captions.contains("60x240"));
    ClickInMenu(main, kWindow, kCmdWindowNew);
    auto* second = dynamic_cast<C3WaySplitterFrame*>(main.GetActiveChild());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GetDocument(), table);
    EXPECT_EQ(typeid(*second), typeid(*first));
    EXPECT_TRUE(InFront(main, second));
    EXPECT_EQ(TreeCaptions(second->GetTreeView()), captions);
    EXPECT_EQ(CVxViewClass::GetClassName(second->GetFormPaneView()),
              CVxViewClass::GetClassName(first->GetFormPaneView()));
    EXPECT_TRUE(first->windowTitle().startsWith(QString::fromStdString(name) + ":1"))
        << first->windowTitle().toStdString();
    EXPECT_TRUE(second->windowTitle().startsWith(QString::fromStdString(name) + ":2"))
        << second->windowTitle().toStdString();
    for (CVxMDIChildWnd* child : main.GetListedChildren()) ExpectWhole(child->windowTitle());
    ExpectActiveMarked(main);

    // Choosing a profile in the new window's tree shows it in that window's form, and the title
    // ends with its caption.
    for (QTreeWidgetItemIterator it(second->GetTreeView()); *it != nullptr; ++it) {
        if ((*it)->text(0) != "60x240") continue;
        second->GetTreeView()->setCurrentItem(*it);
        break;
    }
    QApplication::processEvents();
    EXPECT_EQ(second->windowTitle().toStdString(), name + ":2 - 60x240");
    EXPECT_NE(CVxViewClass::GetClassName(second->GetFormPaneView()), "CEmptyView");

    // The second window closed: the first is the table's only window again, unnumbered.
    second->close();
    QApplication::processEvents();
    EXPECT_TRUE(first->windowTitle().startsWith(QString::fromStdString(name)))
        << first->windowTitle().toStdString();
    EXPECT_FALSE(first->windowTitle().startsWith(QString::fromStdString(name) + ":"))
        << first->windowTitle().toStdString();
    ExpectWhole(first->windowTitle());
}

}  // namespace tablewindowtest
