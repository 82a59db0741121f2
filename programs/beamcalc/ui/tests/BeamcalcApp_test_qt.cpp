// beamcalc's application object started offscreen with a temporary home, driven as a user would:
// start-up and exit with the settings they keep, opening documents by every road, the document
// commands and the window titles.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <cstdlib>
#include <map>

#include "beam/ui/BjelkeCommands.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/KnuteOpplKBGrafView.h"
#include "beam/ui/qt/StatBjelk3WaySplitter.h"
#include "beam/ui/qt/StatBjelkeTreeControlView.h"
#include "framework/data/AppUserFile.h"
#include "framework/data/VxIniFile.h"
#include "framework/output/qt/HorzRuler.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/AboutDialog.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/HelpAllView.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"
#include "framework/ui/qt/shell/ViewExSplitWnd.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxStatusBar.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/shell/VxWindowListDialog.h"
#include "framework/ui/qt/tests/MenuStates.h"
#include "platform/commondialog.h"
#include "platform/launcher.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/ui/ProgramIcon.h"
#include "programs/beamcalc/ui/VxDidArevezApp.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/StatBjelkVxRec.h"
#include "timber/qt/tests/TableMenuChecks.h"
#include "timber/qt/tests/TableWindowChecks.h"

namespace {

using beamcalctest::BeamcalcAppTest;

// Start is given the program path from the fixture and no file arguments, and must succeed before
// GetMainFrame is asked for a window. The values checked afterwards are the state right after
// start-up, before any command has run.
TEST_F(BeamcalcAppTest, StartsWithMenuBarToolbarAndStatusBar) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    CVxMDIFrameWnd* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    QStringList menus;
    // The texts are compared with their "&" marks, so this one list pins the order of the menus
    // and the key of each. The keys f, r, m, u, d, e, v, i and h are all different.
    for (QAction* a : frame->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Fil", "&Rediger", "&Modell", "E&urocode", "&Data",
                                  "R&esultater", "&Vis", "V&indu", "&Hjelp"}));
    QToolBar* bar = frame->findChild<QToolBar*>("toolBar");
    ASSERT_NE(bar, nullptr);
    // Every button of both bars shows a picture.
    for (QToolBar* b : frame->findChildren<QToolBar*>())
        for (QAction* a : b->actions()) {
            // Separators are also actions in a toolbar but carry no icon, so they are left out.
            // The vxId printed on failure tells which command lacks its picture.
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->icon().isNull()) << a->property("vxId").toUInt();
            }
        }
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Klar");
    EXPECT_EQ(frame->windowTitle(), "K-VERK Trebjelke");
    EXPECT_EQ(app.GetModule(), 27);
    EXPECT_EQ(app.GetStandard(), 2);
    EXPECT_EQ(app.GetFlags(), 4);
    // The folder is expected to follow from the path handed to Start. A bare program name, which
    // holds no folder, makes Start fail in WithoutItsProgramFolderTheProgramStops.
    EXPECT_EQ(app.GetProgramFolder(), Root() + "/bin");
    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_EQ(app.ExitInstance(), 0);
}

// The letter after a single "&" of a menu text, lower case; none without one.
QChar Mnemonic(const QString& text) {
    // The loop ends one character early so that text[i + 1] can be read, and a lone "&" at the end
    // counts as no key. For "A && &B" the pair at 2 and 3 is skipped, and the "&" at 5 gives 'b'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        // Lower case makes "&Lagre" and "a&lle" collide on 'l', as they do for a user pressing the
        // key.
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;  // "&&" is an ampersand shown as itself
    }
    // A default QChar is the null character, which the caller recognises with isNull.
    return {};
}

// The map of used keys is made anew for each top menu, so the same letter may serve in two menus
// but not twice in one. Only the direct entries of a menu are compared, and entries without a key
// are passed over. Each entry of the menu bar must own a menu, since it is dereferenced unchecked.
TEST_F(BeamcalcAppTest, EveryMenuItemHasAKeyOfItsOwnInItsMenu) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    for (QAction* top : app.GetMainFrame()->menuBar()->actions()) {
        std::map<QChar, QString> used;
        for (QAction* item : top->menu()->actions()) {
            const QChar key = Mnemonic(item->text());
            if (key.isNull()) continue;
            // On a key already taken, emplace leaves the map as it was, returns false in fresh and
            // points it at the earlier entry. The failure text can therefore name both clashing
            // items.
            const auto [it, fresh] = used.emplace(key, item->text());
            EXPECT_TRUE(fresh) << top->text().toStdString() << ": " << item->text().toStdString()
                               << " and " << it->second.toStdString();
        }
    }
    app.ExitInstance();
}

// The cross-section tables are worked on from the File menu: every table command is there and
// does what it says; a table window's Save As is the table's own and it has no printout.
TEST_F(BeamcalcAppTest, TheFileMenuCarriesEveryTableCommand) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    tablemenutest::CheckTableMenu(*app.GetMainFrame(), app.Tables(), m_boxes, m_dialogs, Root());
}

// A table opened from the menu comes to the front over the maximised document, the Window menu
// brings forward and marks the window chosen there, and a new window of a table shows its tree.
TEST_F(BeamcalcAppTest, TableWindowsComeForwardAndEachShowsItsTable) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    // The last argument makes a new document on demand and hands back its window. When File New
    // fails it returns null, so that a window that was already active is not mistaken for the new
    // one.
    tablewindowtest::CheckTableWindows(*app.GetMainFrame(), app.Tables(), m_dialogs, Root(),
                                       [&app]() -> CVxMDIChildWnd* {
                                           if (!FileNew(app)) return nullptr;
                                           return app.GetMainFrame()->GetActiveChild();
                                       });
    app.ExitInstance();
}

// The name passed to Start has no folder part. The expected outcome is one stop message, a false
// return and no main frame, so there is nothing here for ExitInstance to end.
TEST_F(BeamcalcAppTest, WithoutItsProgramFolderTheProgramStops) {
    CVxDidArevezApp app;
    EXPECT_FALSE(app.Start("beamcalc", {}, false));
    // The count is asserted, not just expected, because the lines after it index the first call.
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, "Finner ikke modul-katalogen.\nProgrammet avbrytes.");
    EXPECT_EQ(m_boxes.Calls()[0].type, unsigned(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(app.GetMainFrame(), nullptr);
}

// The stages run in their own scopes, so each settings object or application is gone before the
// next one starts. What passes from stage to stage is only what was stored: first entries written
// by hand, then a run that changes the window, then the raw entries read back, then a second run.
TEST_F(BeamcalcAppTest, RecentFilesColoursAndPlacementSurviveARestart) {
    const std::string first = MakeDocument("en.vxr");
    const std::string third = MakeDocument("tre.vxr");
    {
        CAppUserFile settings;
        settings.WriteRecentFile(1, first);
        // Slots 2 and 4 name files that were never created. After start-up the list must have
        // closed up: slot 1 keeps en.vxr, tre.vxr moves from slot 3 to slot 2, and the next one is
        // empty.
        settings.WriteRecentFile(2, Path("borte.vxr"));
        settings.WriteRecentFile(3, third);
        settings.WriteRecentFile(4, Path("ogsaa-borte.vxr"));
        settings.WriteColour(2, 0x123456);
    }
    {
        CVxDidArevezApp app;
        ASSERT_TRUE(app.Start(Exe(), {}, false));
        EXPECT_EQ(app.GetRecentFiles()[0], first);
        EXPECT_EQ(app.GetRecentFiles()[1], third);
        EXPECT_EQ(app.GetRecentFiles()[2], "");
        // Asserted before indexing, since reading entry 2 of a shorter table would be out of
        // bounds.
        ASSERT_GT(app.GetColourTable().size(), 3u);
        EXPECT_EQ(app.GetColourTable()[2], 0x123456u);
        // No path: the most recent file is open.
        ASSERT_EQ(Documents(app).size(), 1u);
        EXPECT_EQ(Documents(app)[0]->GetPathName(), first);
        // The window is taken out of any maximised state before it gets its geometry, because the
        // last stage compares normalGeometry and also expects the window not to be maximised.
        app.GetMainFrame()->showNormal();
        app.GetMainFrame()->setGeometry(40, 50, 700, 500);
        // The command toggles, so one run hides a bar that is showing. The last stage finds the
        // status bar hidden and the toolbar visible, which shows that the two states are kept
        // apart.
        ASSERT_TRUE(Run(app, kCmdViewStatusBar));  // the status bar hidden
        ASSERT_TRUE(CloseMainWindow(app));
        app.ExitInstance();
    }
    {
        CAppUserFile settings;
        std::string entry;
        // Slots 3 and 4 must have been blanked in the store itself. If only the first two slots
        // were rewritten, tre.vxr would remain in slot 3 as a duplicate of slot 2.
        settings.GetRecentFile(3, entry);
        EXPECT_EQ(entry, "");
        settings.GetRecentFile(4, entry);
        EXPECT_EQ(entry, "");
        settings.GetRecentFile(2, entry);
        EXPECT_EQ(entry, third);
    }
    {
        // The second run gets no settings from the test. The list, the colour, the geometry and
        // the hidden bar must all come from what the first run left behind.
        CVxDidArevezApp app;
        ASSERT_TRUE(app.Start(Exe(), {}, false));
        EXPECT_EQ(app.GetRecentFiles()[0], first);
        EXPECT_EQ(app.GetRecentFiles()[1], third);
        EXPECT_EQ(app.GetColourTable()[2], 0x123456u);
        EXPECT_EQ(app.GetMainFrame()->normalGeometry(), QRect(40, 50, 700, 500));
        EXPECT_FALSE(app.GetMainFrame()->statusBar()->isVisible());
        EXPECT_TRUE(formdriving::Control<QToolBar>(app.GetMainFrame(), "toolBar")->isVisible());
        EXPECT_FALSE(app.GetMainFrame()->isMaximized());
        app.ExitInstance();
    }
}

// The last document comes back at start-up before the main window shows. A main window stored off
// the screen and a document window stored shrunk to its title bar both open at a size to work in.
TEST_F(BeamcalcAppTest, ADocumentReopenedAtStartUpOpensUsableOnTheScreen) {
    const std::string path = MakeDocument("en.vxr");
    {
        CAppUserFile settings;
        settings.WriteRecentFile(1, path);
        // The last four numbers are left, top, right and bottom. They make a window 1000 wide and
        // 700 high that lies wholly to the left of and above a screen starting at 0, 0.
        settings.WriteWindowPlacement(
            VxWindowPlacement{44, 0, 1, -1, -1, -1, -1, -9000, -7000, -8000, -6300});
        // This rectangle is only 140 wide and 155 high, far below the 600 by 400 required of the
        // opened document window further down.
        settings.WriteWindowPlacement(0, 0,
                                      VxWindowPlacement{44, 0, 1, -1, -1, -1, -1, 0, 0, 140, 155});
    }
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    CVxMDIFrameWnd* main = app.GetMainFrame();
    // Pending layout and resize events are handled first; sizes read before that could be those
    // from before the windows settled.
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On the screen, title bar and all, and no larger than it.
    EXPECT_TRUE(screen.contains(main->frameGeometry().topLeft()));
    // Together with the corner check above, this keeps the window reachable: the corner is taken
    // from the frame, title bar included, while width and height leave the frame out.
    EXPECT_LE(main->width(), screen.width());
    EXPECT_LE(main->height(), screen.height());
    ASSERT_EQ(Documents(app).size(), 1u);
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(main->GetActiveChild());
    ASSERT_NE(frame, nullptr);
    const QSize area = main->GetMdiArea()->viewport()->size();
    // On a small screen the window only has to fill the area. With an area 500 wide the lower
    // bound is 500 and not 600, which could not be met together with the containment check below.
    EXPECT_GE(frame->width(), std::min(600, area.width()));
    EXPECT_GE(frame->height(), std::min(400, area.height()));
    // The rectangle starts at 0, 0 because the window's geometry is relative to the area it sits
    // in, not to the screen.
    EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(frame->geometry()));
    // Tree and form both show, the tree as wide as its texts.
    const QList<int> columns = frame->GetOuterSplitter()->sizes();
    // QList::value gives 0 for a missing index, so a splitter without its panes fails these checks
    // instead of crashing. The ratio is strict: widths of 200 and 401 pass, 200 and 400 do not.
    EXPECT_GE(columns.value(0), 100);
    EXPECT_GT(columns.value(1), 2 * columns.value(0));
    EXPECT_GE(frame->GetInnerSplitter()->sizes().value(0), 100);
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, MinimisedWithRestoreToMaximisedOpensMaximised) {
    // As in Win32, showCmd 1 is normal, 2 minimised and 3 maximised, and flag 2 means that a
    // minimised window restores to maximised. So {2, 2} opens maximised while {2, 0} opens at its
    // normal size.
    struct Case {
        int showCmd;
        int flags;
        bool maximised;
    } const cases[] = {{2, 2, true}, {2, 0, false}, {3, 0, true}, {1, 0, false}};
    for (const Case& c : cases) {
        VxWindowPlacement p;
        p.length = 44;
        p.showCmd = c.showCmd;
        p.flags = c.flags;
        p.left = 10, p.top = 20, p.right = 610, p.bottom = 420;
        // The temporary settings object is destroyed at the end of this statement, before the
        // application is constructed. Each round also overwrites the placement left by the round
        // before it.
        CAppUserFile().WriteWindowPlacement(p);
        CVxDidArevezApp app;
        ASSERT_TRUE(app.Start(Exe(), {}, false));
        EXPECT_EQ(app.GetMainFrame()->isMaximized(), c.maximised) << c.showCmd << "/" << c.flags;
        // This holds for the two cases stored as minimised as well: the program never comes up as
        // an icon.
        EXPECT_FALSE(app.GetMainFrame()->isMinimized());
        app.ExitInstance();
    }
}

TEST_F(BeamcalcAppTest, EveryFormOfThePathOpensTheSameFile) {
    // The name begins with a dash, but MakeDocument returns the full path, so the argument itself
    // does not. The bare name "-x.vxr" is refused as an option at the end of this test.
    const std::string path = MakeDocument("-x.vxr");
    struct Case {
        const char* name;
        std::vector<std::string> args;
    } const cases[] = {
        {"plain", {path}},
        {"quoted", {"\"" + path + "\""}},
        {"guarded", {"--", path}},
        {"url", {"file://" + path}},
    };
    for (const Case& c : cases) {
        CVxDidArevezApp app;
        ASSERT_TRUE(app.Start(Exe(), c.args, false)) << c.name;
        ASSERT_EQ(Documents(app).size(), 1u) << c.name;
        EXPECT_EQ(Documents(app)[0]->GetPathName(), path) << c.name;
        EXPECT_EQ(ActiveTitle(app), Titled("-x.vxr")) << c.name;
        app.ExitInstance();
    }
    // A file dropped on the main window opens alike.
    {
        CVxDidArevezApp app;
        ASSERT_TRUE(app.Start(Exe(), {}, false));
        // The drop event keeps only a pointer to the mime data. sendEvent delivers at once and
        // returns when the event is handled, so both objects can live on the stack, the data
        // declared first.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(app.GetMainFrame(), &drop);
        ASSERT_EQ(Documents(app).size(), 1u);
        EXPECT_EQ(Documents(app)[0]->GetPathName(), path);
        app.ExitInstance();
    }
    // An option that is not "--": the usage text, nothing starts.
    std::string usage;
    CVxDidArevezApp bad;
    // The fourth argument receives the text that would be shown to the user. Without a "--" in
    // front, the leading dash makes this argument an option and Start returns false.
    EXPECT_FALSE(bad.Start(Exe(), {"-x.vxr"}, false, &usage));
    EXPECT_NE(usage.find("Bruk: beamcalc"), std::string::npos);
}

// The application is module 27 and the foreign document is made for module 26. Choosing it asks
// first and, on Yes, passes the file to the launcher with its module number; the set of open
// documents stays as it was.
TEST_F(BeamcalcAppTest, AnotherModulesRecentFileAsksAndOpensNothing) {
    const std::string own = MakeDocument("egen.vxr");
    const std::string foreign = MakeDocument("snitt.vxq", 26);
    {
        CAppUserFile settings;
        // The program's own file takes slot 1 because start-up without arguments opens the most
        // recent file. The foreign one in slot 2 is then reached only through the menu command.
        settings.WriteRecentFile(1, own);
        settings.WriteRecentFile(2, foreign);
    }
    // Declared before the application, so it is in place for the launch and is destroyed after it.
    CRecordingLauncher launcher;
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_EQ(Documents(app).size(), 1u);
    // The answer is queued ahead of the command because the question is put and answered while Run
    // is still executing.
    m_boxes.QueueAnswer(IDYES);
    app.GetMainFrame()->GetRouter().UpdateActions();
    // The command offset counts from 0 and the label from 1, so offset 1 carries "&2 ". The text
    // is read after UpdateActions, which brings the entry up to date with the list.
    EXPECT_EQ(app.GetMainFrame()->GetRouter().Action(kCmdFirstRecentFile + 1)->text().toStdString(),
              "&2 " + foreign);
    ASSERT_TRUE(Run(app, kCmdFirstRecentFile + 1));
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    // rfind with position 0 can only match at the start, so a result of 0 means "begins with". The
    // rest of the message is left open and printed on failure.
    EXPECT_EQ(m_boxes.Calls()[0].text.rfind("Denne filen er generert av ", 0), 0u)
        << m_boxes.Calls()[0].text;
    ASSERT_EQ(launcher.Calls().size(), 1u);
    EXPECT_EQ(launcher.Calls()[0].module, 26);
    EXPECT_EQ(launcher.Calls()[0].path, foreign);
    EXPECT_EQ(Documents(app).size(), 1u);
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, OneFileOpenedTwiceActivatesTheFirstDocument) {
    const std::string a = MakeDocument("a.vxr");
    const std::string b = MakeDocument("b.vxr");
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {a}, false));
    CPxtDocument* first = Documents(app)[0];
    // Opening b in between takes the activation away from a; otherwise the later check of the
    // active title would hold even if reopening a did nothing.
    app.OpenDocumentFile(b);
    EXPECT_EQ(ActiveTitle(app), Titled("b.vxr"));
    EXPECT_EQ(app.OpenDocumentFile(a), first);
    // The same file is spelled with an extra "/./", so a plain comparison of path strings would
    // miss it. Both calls must return the very same document object, with neither a third document
    // nor a third window.
    EXPECT_EQ(app.OpenDocumentFile(Root() + "/./a.vxr"), first);
    EXPECT_EQ(Documents(app).size(), 2u);
    EXPECT_EQ(ActiveTitle(app), Titled("a.vxr"));
    EXPECT_EQ(ProjectWindows(app).size(), 2u);
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, NewDocumentsAreNumberedAndTwoWindowsOfOneDocumentToo) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_TRUE(FileNew(app));
    EXPECT_EQ(ActiveTitle(app), Titled("vxdok1"));
    ASSERT_TRUE(FileNew(app));
    EXPECT_EQ(ActiveTitle(app), Titled("vxdok2"));
    // A second window of vxdok2 gives both of its windows a suffix, ":1" and ":2". vxdok1 has a
    // single window and keeps its plain title.
    ASSERT_TRUE(Run(app, kCmdWindowNew));
    std::vector<QString> titles;
    for (CVxMDIChildWnd* child : ProjectWindows(app)) titles.push_back(child->windowTitle());
    EXPECT_EQ(titles,
              (std::vector<QString>{Titled("vxdok1"), Titled("vxdok2:1"), Titled("vxdok2:2")}));
    // Closing one of the two windows takes the number away.
    app.GetMainFrame()->GetActiveChild()->close();
    titles.clear();
    for (CVxMDIChildWnd* child : ProjectWindows(app)) titles.push_back(child->windowTitle());
    EXPECT_EQ(titles, (std::vector<QString>{Titled("vxdok1"), Titled("vxdok2")}));
    // Closing one of two windows must not close the document; it stays open through the other.
    EXPECT_EQ(Documents(app).size(), 2u);
    app.ExitInstance();
}

// The captions of an item's children, in order.
std::vector<std::string> ChildTexts(const CTreeItemRef& item) {
    std::vector<std::string> texts;
    for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling())
        texts.push_back(child.GetText());
    return texts;
}

TEST_F(BeamcalcAppTest, FileNewOpensTheThreePaneFrameWithTheModelTree) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_TRUE(FileNew(app));
    // The panes get their sizes and places when pending events are handled, and the geometry
    // checks below depend on that.
    QApplication::processEvents();
    ASSERT_EQ(Documents(app).size(), 1u);
    auto* frame = dynamic_cast<CStatBjelk3WaySplitter*>(app.GetMainFrame()->GetActiveChild());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->GetDocument(), Documents(app)[0]);

    // The model tree on the left, the form pane above the graphic pane on the right.
    auto* tree = dynamic_cast<CStatBjelkeTreeControlView*>(frame->GetTreeView());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetDocument(), Documents(app)[0]);
    QWidget* form = frame->GetFormPaneView();
    QWidget* graphic = frame->GetGraphicPane();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(graphic, nullptr);
    for (QWidget* pane : {static_cast<QWidget*>(tree), form, graphic}) {
        EXPECT_TRUE(pane->isVisible()) << pane->objectName().toStdString();
        EXPECT_GT(pane->width(), 0) << pane->objectName().toStdString();
        EXPECT_GT(pane->height(), 0) << pane->objectName().toStdString();
    }
    // The corners are mapped to the frame because a widget's own position is relative to its
    // parent, and the panes need not share one.
    const QPoint treeAt = tree->mapTo(frame, QPoint(0, 0));
    const QPoint formAt = form->mapTo(frame, QPoint(0, 0));
    const QPoint graphicAt = graphic->mapTo(frame, QPoint(0, 0));
    // With whole numbers, "less than x + 1" means "at most x", so panes may touch but not overlap.
    // A tree from 0 with width 200 passes with the form at 200 (200 < 201) and fails with it at
    // 199.
    EXPECT_LT(treeAt.x() + tree->width(), formAt.x() + 1);
    EXPECT_EQ(formAt.x(), graphicAt.x());
    EXPECT_LT(formAt.y() + form->height(), graphicAt.y() + 1);
    // The root's group shows the timber model's main geometry form (its span grid with the
    // lateral length) over the graphical beam editor.
    EXPECT_EQ(CVxViewClass::GetClassName(form), "CKnuteOpplTreBjeAlfaView");
    EXPECT_NE(dynamic_cast<CKnuteOpplKBGrafView*>(graphic), nullptr);

    // The input branch, its root open and selected; no result branch before a calculation.
    const CTreeItemRef root = tree->GetRootItem();
    ASSERT_FALSE(root.IsNull());
    EXPECT_EQ(root.GetText(), "Dimensjonering av rodovovie");
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_EQ(tree->GetSelectedItem(), root);
    // The root has no sibling, so the input branch is the only one at the top level.
    EXPECT_TRUE(root.GetNextSibling().IsNull());
    // Expected children by caption; an empty list states that the item is a leaf.
    struct Branch {
        const char* caption;
        std::vector<std::string> children;
    } const branches[] = {
        {"Dimensjonering av rodovovie", {"Materialdata", "Geometri", "Laster"}},
        {"Materialdata", {}},
        {"Geometri", {"Hovedgeometri", "Tverrsnittsgeometrier", "Søylegeometrier"}},
        {"Laster", {"Lasttilfelle", "Lastkombinasjon"}},
    };
    for (const Branch& b : branches) {
        // The search takes in the item it starts from, as the first row looks up the root by its
        // own caption. A caption that is not found gives a null item, which is asserted before its
        // children are read.
        const CTreeItemRef item =
            root.Find([&](const CTreeItemRef& i) { return i.GetText() == b.caption; });
        ASSERT_FALSE(item.IsNull()) << b.caption;
        EXPECT_EQ(ChildTexts(item), b.children) << b.caption;
    }
    EXPECT_EQ(ActiveTitle(app), Titled("vxdok1"));

    // A menu command of the frame selects its group in the tree, whose panes show its views, and
    // the title names the group.
    ASSERT_TRUE(frame->OnCommand(kCmdMainGeometry));
    QApplication::processEvents();
    EXPECT_EQ(tree->GetSelectedItem().GetText(), "Hovedgeometri");
    EXPECT_EQ(ActiveTitle(app), "vxdok1 - Hovedgeometri");
    // The timber model's main geometry: the span grid with "Vippelengde".
    EXPECT_EQ(CVxViewClass::GetClassName(frame->GetFormPaneView()), "CKnuteOpplTreBjeAlfaView");
    EXPECT_NE(dynamic_cast<CKnuteOpplKBGrafView*>(frame->GetGraphicPane()), nullptr);
    app.ExitInstance();
}

// "Vis" > "Grafikk": the bars and aids of the drawing in the graphic pane, with their states, for
// the drawing that has the focus.
TEST_F(BeamcalcAppTest, TheViewMenusGraphicEntriesActOnTheFocusedDrawing) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_TRUE(FileNew(app));
    QApplication::processEvents();
    auto* frame = dynamic_cast<CStatBjelk3WaySplitter*>(app.GetMainFrame()->GetActiveChild());
    ASSERT_NE(frame, nullptr);
    CKnuteOpplKBGrafFrame* editor = frame->GetEditorFrame();
    auto* drawing = dynamic_cast<CKnuteOpplKBGrafView*>(frame->GetGraphicPane());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(drawing, nullptr);
    QMenu* graphics = nullptr;
    for (QAction* top : app.GetMainFrame()->menuBar()->actions())
        if (top->text() == "&Vis")
            for (QAction* item : top->menu()->actions())
                if (item->text() == "&Grafikk") graphics = item->menu();
    ASSERT_NE(graphics, nullptr);
    // Entries are found by command id and not by text, so the checks of state do not depend on the
    // wording verified just below. An id not in the menu gives null.
    const auto entry = [&](unsigned id) -> QAction* {
        for (QAction* a : graphics->actions())
            if (a->property("vxId").toUInt() == id) return a;
        return nullptr;
    };
    QStringList texts;
    for (QAction* a : graphics->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Vis verktøy&felt", "Vis verktøy&linje", "Vis &statuslinje",
                                  "Vis l&injaler", "Vis &trådkors", "Vis &grid", "&Bruk grid"}));
    // Opened while the drawing has the focus: its ruler shows, the grid does not, the editor
    // snaps; each bar's entry is there when the frame has the bar.
    QWidget* main = app.GetMainFrame();
    // A widget only gets the keyboard focus while its window is active, so the test waits for
    // activation before setFocus. The entries act on the focused drawing and would otherwise have
    // none to act on.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    drawing->setFocus();
    QApplication::processEvents();
    // Qt emits aboutToShow just before a menu opens. Emitting it by hand refreshes the entries
    // without popping up a menu, so the drawing keeps its focus.
    const auto open = [&] {
        emit graphics->aboutToShow();
        QApplication::processEvents();
    };
    open();
    ASSERT_NE(entry(kCmdDrawRulers), nullptr);
    EXPECT_TRUE(entry(kCmdDrawRulers)->isEnabled());
    EXPECT_TRUE(entry(kCmdDrawRulers)->isChecked());
    // A bar may be null here. The loop then requires its entry to be disabled and unchecked; for a
    // bar that exists, the entry is enabled and its mark follows the bar.
    const std::pair<unsigned, QWidget*> bars[] = {{kCmdDrawToolBar, editor->GetToolBar()},
                                                  {kCmdDrawToolLine, editor->GetToolLine()},
                                                  {kCmdDrawStatusBar, editor->GetStatusBar()}};
    for (const auto& [id, bar] : bars) {
        EXPECT_EQ(entry(id)->isEnabled(), bar != nullptr) << id;
        // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false
        // when some parent is not showing.
        EXPECT_EQ(entry(id)->isChecked(), bar != nullptr && !bar->isHidden()) << id;
    }
    // The loop accepts missing bars, so this separately requires at least the status bar to be
    // there.
    EXPECT_NE(editor->GetStatusBar(), nullptr);
    EXPECT_TRUE(entry(kCmdDrawGrid)->isEnabled());
    EXPECT_FALSE(entry(kCmdDrawGrid)->isChecked());
    // Snapping is on while the grid is off, so the two entries carry independent states.
    EXPECT_TRUE(entry(kCmdDrawSnapToGrid)->isChecked());
    EXPECT_TRUE(entry(kCmdDrawCrosshair)->isEnabled());
    // Chosen: the rulers hide, the grid shows.
    entry(kCmdDrawRulers)->trigger();
    entry(kCmdDrawGrid)->trigger();
    QApplication::processEvents();
    ASSERT_NE(editor->GetHorzRuler(), nullptr);
    EXPECT_TRUE(editor->GetHorzRuler()->isHidden());
    EXPECT_TRUE(drawing->IsGridVisible());
    // The marks are read again only after the menu has been refreshed, so they reflect the drawing
    // and not just the toggling done by trigger.
    open();
    EXPECT_FALSE(entry(kCmdDrawRulers)->isChecked());
    EXPECT_TRUE(entry(kCmdDrawGrid)->isChecked());
    app.ExitInstance();
}

// The Window menu as the user opens it: its visible entries after the window commands.
struct WindowMenuEntries {
    // After the scan this holds the visibility of the last separator in the menu.
    bool separatorShown = false;
    std::vector<QAction*> windows;
};

// popup returns at once, unlike exec, and leaves the menu open. Callers can then click an entry by
// its geometry, and must hide the menu themselves if they click nothing.
WindowMenuEntries OpenWindowMenu(QMenu* menu) {
    menu->popup(QPoint(0, 0));
    WindowMenuEntries entries;
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->isSeparator()) {
            // Entries before the first separator are the window commands and are ignored, since
            // the flag starts false. A hidden separator turns collecting off, so without windows
            // the list stays empty even if entries follow it.
            entries.separatorShown = actions[i]->isVisible();
        } else if (actions[i]->isVisible() && entries.separatorShown) {
            entries.windows.push_back(actions[i]);
        }
    }
    return entries;
}

TEST_F(BeamcalcAppTest, WindowMenuListsTheWindowsAndActivatesTheChosenOne) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    QMenu* menu = nullptr;
    for (QAction* a : app.GetMainFrame()->menuBar()->actions()) {
        if (a->text() == "V&indu") menu = a->menu();
    }
    ASSERT_NE(menu, nullptr);
    // With no window open, the separator is hidden too, so the menu does not end in a stray line.
    WindowMenuEntries entries = OpenWindowMenu(menu);
    EXPECT_FALSE(entries.separatorShown);
    EXPECT_TRUE(entries.windows.empty());
    menu->hide();

    ASSERT_TRUE(FileNew(app));
    ASSERT_TRUE(FileNew(app));
    ASSERT_EQ(ActiveTitle(app), Titled("vxdok2"));
    entries = OpenWindowMenu(menu);
    EXPECT_TRUE(entries.separatorShown);
    ASSERT_EQ(entries.windows.size(), 2u);
    EXPECT_EQ(entries.windows[0]->text(), "&1 " + Titled("vxdok1"));
    EXPECT_EQ(entries.windows[1]->text(), "&2 " + Titled("vxdok2"));
    EXPECT_FALSE(entries.windows[0]->isChecked());
    EXPECT_TRUE(entries.windows[1]->isChecked());
    EXPECT_TRUE(entries.windows[0]->isEnabled());

    // Choosing the first entry activates its window, and the check mark moves there.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entries.windows[0]).center());
    EXPECT_EQ(ActiveTitle(app), Titled("vxdok1"));
    // The menu is opened again because the entries and check marks gathered earlier describe it
    // before the click.
    entries = OpenWindowMenu(menu);
    ASSERT_EQ(entries.windows.size(), 2u);
    EXPECT_TRUE(entries.windows[0]->isChecked());
    EXPECT_FALSE(entries.windows[1]->isChecked());
    menu->hide();
    app.ExitInstance();
}

// Beyond nine windows the Window menu numbers the first nine and offers "&Flere vinduer...",
// whose list of every window activates the one the user picks.
TEST_F(BeamcalcAppTest, WindowMenuBeyondNineWindowsListsThemAllInADialog) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    QMenuBar* bar = app.GetMainFrame()->menuBar();
    QAction* windowMenu = nullptr;
    for (QAction* a : bar->actions()) {
        if (a->text() == "V&indu") windowMenu = a;
    }
    ASSERT_NE(windowMenu, nullptr);
    QMenu* menu = windowMenu->menu();
    // Here the menu is opened by a click on the menu bar, so the bar's own handling is part of the
    // test.
    const auto openMenu = [&] {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(windowMenu).center());
        EXPECT_TRUE(menu->isVisible());
    };
    const auto moreEntry = [&]() -> QAction* {
        for (QAction* a : menu->actions()) {
            if (a->text() == "&Flere vinduer...") return a;
        }
        return nullptr;
    };
    // Nine is the limit that still fits: the entry for more windows already exists then but is
    // hidden. The tenth document crosses the limit.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(FileNew(app));
    openMenu();
    ASSERT_NE(moreEntry(), nullptr);
    EXPECT_FALSE(moreEntry()->isVisible()) << "nine windows fit the menu";
    menu->hide();

    ASSERT_TRUE(FileNew(app));
    ASSERT_EQ(ActiveTitle(app), Titled("vxdok10"));
    openMenu();
    const WindowMenuEntries entries = OpenWindowMenu(menu);
    // The helper collects every visible entry after the separator, so indexes 0 to 8 are the
    // numbered windows and index 9 is the entry for more.
    ASSERT_EQ(entries.windows.size(), 10u) << "nine numbered windows and the entry for more";
    EXPECT_EQ(entries.windows[8]->text(), "&9 " + Titled("vxdok9"));
    ASSERT_EQ(entries.windows[9], moreEntry());
    EXPECT_TRUE(moreEntry()->isEnabled());

    // The list shows every window, the active one current; the user clicks the third and OK.
    QStringList listed;
    int current = -1;
    // The handler is registered before the click that opens the dialog, because a modal dialog
    // keeps that click from returning until it is closed. Everything after the click therefore
    // sees listed and current already filled.
    tabletest::OnModal<CVxWindowListDialog>([&](CVxWindowListDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>("windowsList");
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) listed.push_back(list->item(i)->text());
        current = list->currentRow();
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list. Item 2 is the third row, vxdok3, which is the title expected once OK is
        // pressed.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        // With VX_SCREENSHOT_DIR set, the dialog's picture is saved there for a look.
        if (const char* dir = std::getenv("VX_SCREENSHOT_DIR"))
            dialog->grab().save(QString(dir) + "/window_list.png");
        QTest::mouseClick(tabletest::Control(dialog, "okButton"), Qt::LeftButton);
    });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(moreEntry()).center());
    ASSERT_EQ(listed.size(), 10);
    EXPECT_EQ(listed.front(), Titled("vxdok1"));
    EXPECT_EQ(listed.back(), Titled("vxdok10"));
    // Rows count from 0, so 9 is vxdok10, the window that was active when the dialog opened.
    EXPECT_EQ(current, 9);
    EXPECT_EQ(ActiveTitle(app), Titled("vxdok3"));

    // "Avbryt" leaves the active window as it is.
    openMenu();
    // A different row is picked before cancelling. If picking alone activated a window, vxdok1
    // would come forward and the title check would fail.
    tabletest::OnModal<CVxWindowListDialog>([](CVxWindowListDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>("windowsList");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(tabletest::Control(dialog, "cancelButton"), Qt::LeftButton);
    });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(moreEntry()).center());
    EXPECT_EQ(ActiveTitle(app), Titled("vxdok3"));
    app.ExitInstance();
}

// The picture of an icon at one size, to compare icons by what they show.
QImage IconPicture(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(BeamcalcAppTest, MainWindowAndDocumentWindowsShowTheProgramIcon) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_TRUE(FileNew(app));
    const QImage own = ProgramIconImage(32);
    EXPECT_EQ(IconPicture(app.GetMainFrame()->windowIcon(), 32), own);
    EXPECT_EQ(IconPicture(app.GetMainFrame()->GetActiveChild()->windowIcon(), 32), own);
    app.ExitInstance();
}

TEST(ProgramIcon, DrawsAPictureAtEverySizeWithClearCorners) {
    // Allowed coverage follows the area. At size 16 there are 256 pixels, and 256 / 6 = 42 and
    // 1024 / 5 = 204 in whole numbers, so between 43 and 203 of them must be opaque.
    for (int size : {16, 32, 256}) {
        const QImage image = ProgramIconImage(size);
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            // Smoothed edges are partly transparent, so a pixel counts as opaque only from alpha
            // 128 up.
            for (int x = 0; x < size; ++x) opaque += qAlpha(image.pixel(x, y)) > 127 ? 1 : 0;
        }
        // The beam, its load and supports cover a good part of the square, not all of it.
        EXPECT_GT(opaque, size * size / 6) << size;
        EXPECT_LT(opaque, size * size * 4 / 5) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(image.pixel(size - 1, 0)), 0) << size;
    }
}

TEST_F(BeamcalcAppTest, AboutShowsTheProgramsDescriptionOnOneLine) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    {
        // The dialog is a stack object with the main frame as its parent. Its scope ends before
        // the application does, since a Qt parent that is destroyed first would delete the child
        // itself.
        CAboutDialog about(app.GetMainFrame());
        about.OnInitDialog();
        about.show();
        const auto* description = about.findChild<QLabel*>("programDescriptionLabel");
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->text(), "Kontinuerlige trebjelker etter Eurokode 5 (EN 1995-1-1)");
        // The label must be at least as wide as the whole text set on one line, so nothing is cut
        // off. This is measured after show, when the layout has given the label its width.
        EXPECT_GE(description->width(),
                  description->fontMetrics().horizontalAdvance(description->text()));
    }
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, UndoAndRedoTextsFollowTheHistory) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    CVxCommandRouter& router = app.GetMainFrame()->GetRouter();
    // Texts and enabled states are brought up to date by UpdateActions, so it is called after each
    // change and before each reading in this test.
    router.UpdateActions();
    EXPECT_FALSE(router.Action(kCmdEditUndo)->isEnabled());  // no document
    ASSERT_TRUE(FileNew(app));
    auto* doc = static_cast<CVxDidArevezDoc*>(Documents(app)[0]);
    router.UpdateActions();
    // Qt shows what follows the tab as the shortcut column of the menu entry, so the key is part
    // of the expected text.
    EXPECT_EQ(router.Action(kCmdEditUndo)->text(), "Kan ikke Angre\tCtrl+Z");
    EXPECT_FALSE(router.Action(kCmdEditUndo)->isEnabled());
    EXPECT_EQ(router.Action(kCmdEditRedo)->text(), "Kan ikke Gjenopprett\tCtrl+Y");
    EXPECT_FALSE(router.Action(kCmdFileSave)->isEnabled());  // Save: nothing changed
    CVxUndoList& undo = doc->GetUndoList();
    // BeginAction and EndAction enclose the change, so it becomes one step in the history. That is
    // why a single Undo later leaves nothing more to undo.
    ASSERT_TRUE(undo.BeginAction(27446));
    doc->GetRun()->ChangeInt(1, VXC_AFTER, nullptr, STATBJ_RELIABILITY);
    undo.EndAction();
    router.UpdateActions();
    EXPECT_EQ(router.Action(kCmdEditUndo)->text(), "Angre Skrive data\tCtrl+Z");
    EXPECT_TRUE(router.Action(kCmdEditUndo)->isEnabled());
    EXPECT_TRUE(router.Action(kCmdFileSave)->isEnabled());
    ASSERT_TRUE(Run(app, kCmdEditUndo));
    router.UpdateActions();
    EXPECT_EQ(router.Action(kCmdEditRedo)->text(), "Gjenopprett Skrive data\tCtrl+Y");
    EXPECT_FALSE(router.Action(kCmdEditUndo)->isEnabled());
    // The flag is cleared so that the application does not end with a modified document, for which
    // no answer has been queued.
    doc->SetModifiedFlag(false);
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, ClosingWithAModifiedDocumentAsksFirst) {
    const std::string saved = Path("lagret.vxr");
    struct Case {
        const char* name;
        int answer;
        bool closed;
        bool fileWritten;
    } const cases[] = {
        {"Yes saves", IDYES, true, true},
        {"No discards", IDNO, true, false},
        {"Cancel keeps everything open", IDCANCEL, false, false},
    };
    for (const Case& c : cases) {
        // The "Yes" round writes this file, and the rounds after it check that none was written,
        // so it has to be removed before each one.
        std::filesystem::remove(saved);
        CVxDidArevezApp app;
        ASSERT_TRUE(app.Start(Exe(), {}, false)) << c.name;
        ASSERT_TRUE(FileNew(app));
        ASSERT_TRUE(FileNew(app));
        // Only the first of the two documents is changed, so exactly one question is due and it
        // must name vxdok1.
        Documents(app)[0]->SetModifiedFlag(true);
        m_boxes.QueueAnswer(c.answer);
        // The document is new and has no path, so saving it on "Yes" needs a file name from the
        // dialog.
        m_dialogs.QueueFile(saved);
        // The recorded boxes belong to the fixture and add up over the rounds, so the count is
        // compared with the one just before closing: 0 to 1, then 1 to 2, then 2 to 3.
        const std::size_t asked = m_boxes.Calls().size();
        EXPECT_EQ(CloseMainWindow(app), c.closed) << c.name;
        ASSERT_EQ(m_boxes.Calls().size(), asked + 1) << c.name;
        EXPECT_EQ(m_boxes.Calls().back().text, "Vil du lagre endringene i vxdok1?") << c.name;
        EXPECT_EQ(std::filesystem::exists(saved), c.fileWritten) << c.name;
        // Closing is all or nothing: on Cancel the unmodified second document must stay open as
        // well, giving 2 documents and 2 windows.
        EXPECT_EQ(Documents(app).size(), c.closed ? 0u : 2u) << c.name;
        EXPECT_EQ(ProjectWindows(app).size(), c.closed ? 0u : 2u) << c.name;
        if (!c.closed) Documents(app)[0]->SetModifiedFlag(false);
        app.ExitInstance();
    }
}

TEST_F(BeamcalcAppTest, NewSaveCloseAndOpen) {
    const std::string path = Path("bjelke.vxr");
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_TRUE(FileNew(app));
    // The dialog's answer must be waiting before the command runs, since the command asks for the
    // file while it is executing.
    m_dialogs.QueueFile(path);
    ASSERT_TRUE(Run(app, kCmdFileSaveAs));  // Save As
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(ActiveTitle(app), Titled("bjelke.vxr"));
    EXPECT_EQ(app.GetRecentFiles()[0], path);
    ASSERT_TRUE(Run(app, kCmdFileClose));  // Close
    EXPECT_TRUE(Documents(app).empty());
    EXPECT_TRUE(ProjectWindows(app).empty());
    m_dialogs.QueueFile(path);
    ASSERT_TRUE(Run(app, kCmdFileOpen));  // Open
    ASSERT_EQ(Documents(app).size(), 1u);
    EXPECT_EQ(Documents(app)[0]->GetPathName(), path);
    // The open dialog offered every module's documents.
    EXPECT_EQ(m_dialogs.FileRequests().back().filter.rfind("Dokument (*.vx?)", 0), 0u);
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, TheNewDocumentDialogAnswersWithNorwegianButtons) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    QStringList buttons;
    // The test drives the dialog itself to read its buttons. The handler is set before the command
    // because Run does not return until the dialog has closed.
    tabletest::OnModal<CTreModelDlg>([&buttons](CTreModelDlg* dialog) {
        auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        // The button is found by its standard role, so the click works whatever its text is.
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ASSERT_TRUE(Run(app, kCmdFileNew));
    // The order of buttons in a QDialogButtonBox depends on the platform's style, so the texts are
    // sorted before they are compared.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Avbryt", "OK"}))
        << "Qt's Norwegian translations are missing: install qt6-translations-l10n (setup.sh)";
    EXPECT_EQ(Documents(app).size(), 1u);
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, TheFileMenusDocumentCommandsWaitForADocument) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    CVxMDIFrameWnd& main = *app.GetMainFrame();
    EXPECT_EQ(EnabledInMenu(main, "&Fil", kDocumentFileCommands),
              DocumentFileCommandStates(false, false));
    ASSERT_TRUE(FileNew(app));
    ASSERT_EQ(Documents(app).size(), 1u);
    // The expected states use the document's own modified flag and not a fixed value, so the check
    // holds whether or not a new document counts as changed.
    EXPECT_EQ(EnabledInMenu(main, "&Fil", kDocumentFileCommands),
              DocumentFileCommandStates(true, Documents(app)[0]->IsModified()));
    ASSERT_TRUE(Run(app, kCmdFileClose));
    // Objects released with deleteLater live until their DeferredDelete event is delivered, which
    // processEvents may leave undone. Sending those events here makes sure the menu is read after
    // the closed window is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EnabledInMenu(main, "&Fil", kDocumentFileCommands),
              DocumentFileCommandStates(false, false));
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, ClosingTheLastDocumentLeavesNoButtonPressedAndNoHelpShown) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    CVxMDIFrameWnd& main = *app.GetMainFrame();
    auto* pane = dynamic_cast<CHelpDockingWnd*>(main.GetHelpPane());
    ASSERT_NE(pane, nullptr);
    // Gathers the ids of the checked actions in every toolbar under the main window, so an empty
    // list means that no button is pressed.
    const auto pressed = [&main] {
        QList<unsigned> ids;
        for (QToolBar* bar : main.findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->isChecked()) ids << action->property("vxId").toUInt();
        return ids;
    };
    const auto helpShown = [pane] {
        QStringList rows;
        for (int row = 0; row < 3; ++row) rows << pane->GetRow(row)->GetStatic()->text();
        return rows;
    };
    ASSERT_TRUE(FileNew(app));
    Run(app, kCmdMaterial);
    QApplication::processEvents();
    // A field of the form clicked: its help shows.
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(main.GetActiveChild());
    ASSERT_NE(frame, nullptr);
    QWidget* form = frame->GetFormPaneView();
    ASSERT_NE(form, nullptr);
    QWidget* field = nullptr;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (field == nullptr && w->property("vxId").toInt() > 0 && w->isVisible() &&
            w->isEnabled() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
            field = w;
    ASSERT_NE(field, nullptr) << form->metaObject()->className();
    QTest::mouseClick(field, Qt::LeftButton);
    QApplication::processEvents();
    main.UpdateCommands();
    // A pressed button and some help text must be there first; otherwise the empty results after
    // closing would prove nothing.
    EXPECT_FALSE(pressed().isEmpty());
    EXPECT_NE(helpShown(), (QStringList{"", "", ""}));
    ASSERT_TRUE(Run(app, kCmdFileClose));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_TRUE(Documents(app).empty());
    // No UpdateCommands is called between closing and this check, so closing the document and
    // handling its events must release the buttons on their own.
    EXPECT_EQ(pressed(), QList<unsigned>{});
    EXPECT_EQ(helpShown(), (QStringList{"", "", ""}));
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, TemplateAnswersTheDocumentStringsAndMakesTheWindows) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    const CVxMultiDocTemplate* first = app.GetFirstDocTemplate();
    // A template is found by its frame and view names together. A plain child window or another
    // frame name with "CEmptyView" matches none and gives null.
    EXPECT_EQ(app.FindDocTemplate("CDidArevez3WaySplitter", "CVxDidArevezTreeCView"), first);
    EXPECT_EQ(app.FindDocTemplate("CVxMDIChildWnd", "CEmptyView"), nullptr);
    EXPECT_EQ(app.FindDocTemplate("CStatBjelk3WaySplitter", "CEmptyView"), nullptr);
    struct Case {
        int index;
        const char* answer;
    } const cases[] = {{1, "vxdok"},
                       {3, "Dokument (*.vxr)"},
                       {4, ".vxr"},
                       {5, "KverkModul27"},
                       {6, "K-VERK Trebjelke Dokument"}};
    for (const Case& c : cases) {
        std::string text;
        ASSERT_TRUE(app.GetDocString(first, c.index, text)) << c.index;
        EXPECT_EQ(text, c.answer) << c.index;
    }
    std::string text;
    // Index 2 has no string, which is reported by a false return and not by an empty answer with
    // true.
    EXPECT_FALSE(app.GetDocString(first, 2, text));
    // A template that cannot make a window opens nothing and says so.
    const std::string path = MakeDocument("uten-vindu.vxr");
    CVxMultiDocTemplate windowless([] { return std::make_unique<CVxDidArevezDoc>(); }, "vxdok");
    // The document factory works, but the window maker returns false. The document made for it
    // must then not stay in the template's list, as it would be open without a window.
    windowless.SetWindows(129, "CVxMDIChildWnd", "CEmptyView", [](CPxtDocument&) { return false; });
    EXPECT_EQ(windowless.OpenDocumentFile(&path, true), nullptr);
    EXPECT_TRUE(windowless.GetDocuments().empty());
    ASSERT_FALSE(m_boxes.Calls().empty());
    EXPECT_EQ(m_boxes.Calls().back().text, LoadString(61706));
    app.ExitInstance();
}

}  // namespace
