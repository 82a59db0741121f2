// The application shell on Qt: command routing and the update pass, keys through the router,
// the status bar's prompts, window arrangement, help commands, recent-file texts, the dialogs of
// the application, printing without a printout, and the toolkit's own dialogs in Norwegian.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <ctime>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/AppUserFile.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/AboutDialog.h"
#include "framework/ui/qt/shell/EmptyView.h"
#include "framework/ui/qt/shell/FirmaDataDialog.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxQtIntlSource.h"
#include "framework/ui/qt/shell/VxSplashWnd.h"
#include "framework/ui/qt/shell/VxStatusBar.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/clipboard.h"
#include "platform/commondialog.h"
#include "platform/paths.h"
#include "platform/qt/commondialog_qt.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"

namespace {

class TestApp : public CPxtWinApp {
public:
    TestApp() : CPxtWinApp(27, 2, 4) {}
    void ShowCreditsDialog() override { ++credits; }
    void SetRecent(int n, std::string path) { m_recent[static_cast<size_t>(n - 1)] = path; }
    int credits = 0;
};

// A target that handles a set of ids and records what it carried out.
class Handler : public CVxCmdTarget {
public:
    Handler(std::vector<unsigned> ids, std::string name, std::vector<std::string>& log)
        : m_ids(std::move(ids)), m_name(std::move(name)), m_log(log) {}
    bool OnCommand(unsigned id) override {
        if (!Handles(id)) return false;
        m_log.push_back(m_name);
        return true;
    }
    bool OnUpdateCommand(CVxCmdUI& ui) override {
        if (!Handles(ui.id)) return false;
        ui.Enable();
        ui.SetText(m_name);
        return true;
    }

private:
    bool Handles(unsigned id) const {
        return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
    }
    std::vector<unsigned> m_ids;
    std::string m_name;
    std::vector<std::string>& m_log;
};

TEST(CommandRouter, FirstTargetOfTheChainWinsAndUnhandledIsDisabled) {
    std::vector<std::string> log;
    Handler control({1, 2}, "control", log);
    Handler view({2, 3}, "view", log);
    Handler document({3, 4}, "document", log);
    Handler child({4, 5}, "child", log);
    Handler frame({5, 6}, "frame", log);
    Handler application({6, 7}, "application", log);
    QWidget scope;
    CVxCommandRouter router(&scope, [&] {
        return std::vector<CVxCmdTarget*>{&control, &view, &document, &child, &frame, &application};
    });
    struct Case {
        unsigned id;
        const char* handler;  // empty: nobody
    } const cases[] = {{1, "control"}, {2, "control"}, {3, "view"},        {4, "document"},
                       {5, "child"},   {6, "frame"},   {7, "application"}, {8, ""}};
    for (const Case& c : cases) {
        QAction* action = router.AddAction(c.id, "x");
        router.UpdateActions();
        const bool handled = c.handler[0] != '\0';
        EXPECT_EQ(action->isEnabled(), handled) << c.id;
        if (handled) {
            EXPECT_EQ(action->text().toStdString(), c.handler) << c.id;
        }
        log.clear();
        EXPECT_EQ(router.Execute(c.id), handled) << c.id;
        EXPECT_EQ(log, handled ? std::vector<std::string>{c.handler} : std::vector<std::string>{})
            << c.id;
    }
}

// An edit of the program: it takes the paste command instead of pasting on its own.
class CommandEdit : public QLineEdit, public CVxCmdTarget {
public:
    using QLineEdit::QLineEdit;
    bool OnCommand(unsigned id) override {
        commands.push_back(id);
        return id == kCmdEditPaste;
    }
    bool OnUpdateCommand(CVxCmdUI& ui) override {
        if (ui.id != kCmdEditPaste) return false;
        ui.Enable(pastes);
        return true;
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Control) keys.push_back(event->keyCombination());
        QLineEdit::keyPressEvent(event);
    }
    bool pastes = true;
    std::vector<unsigned> commands;
    std::vector<QKeyCombination> keys;
};

class ShellTest : public SettingsSandbox {};

class PlacementTest : public ProgramSettingsSandbox {};

// A main window stored shrunk, far off the screen or larger than it opens whole on the screen at
// a size to work in; one that fits comes back as it was.
TEST_F(PlacementTest, TheMainWindowOpensUsableOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(screen.width(), 640);
    ASSERT_GE(screen.height(), 480);
    struct Case {
        const char* name;
        QRect stored;
        std::optional<QRect> expected;
    } const cases[] = {
        {"fits", QRect(40, 50, 700, 500), QRect(40, 50, 700, 500)},
        {"shrunk", QRect(20, 30, 140, 155), std::nullopt},
        {"off the screen", QRect(-9000, -7000, 700, 500), std::nullopt},
        {"beyond the right", QRect(screen.right() - 10, 50, 700, 500), std::nullopt},
        {"larger than the screen", QRect(0, 0, 5000, 4000), screen},
    };
    for (const Case& c : cases) {
        VxWindowPlacement p{44, 0, 1, -1, -1, -1, -1};
        p.left = c.stored.left(), p.top = c.stored.top();
        p.right = c.stored.left() + c.stored.width(), p.bottom = c.stored.top() + c.stored.height();
        CAppUserFile().WriteWindowPlacement(p);
        TestApp app;
        CVxMDIFrameWnd frame(&app);
        frame.RestoreWindowPlacement(1);
        const QRect opened = frame.geometry();
        if (c.expected) {
            EXPECT_EQ(opened, *c.expected) << c.name;
        }
        EXPECT_TRUE(screen.contains(opened)) << c.name;
        EXPECT_GE(opened.width(), 640) << c.name;
        EXPECT_GE(opened.height(), 480) << c.name;
    }
}

TEST_F(ShellTest, CtrlVInAnEditReachesThePasteCommand) {
    TestApp app;
    CVxMDIFrameWnd frame(&app);
    frame.GetRouter().AddAction(kCmdEditPaste, "&Lim inn", QKeySequence("Ctrl+V"));
    auto* edit = new CommandEdit(&frame);
    frame.setCentralWidget(edit);
    frame.show();
    QApplication::setActiveWindow(&frame);
    edit->setFocus();
    Clipboard().SetText("fra utklippstavlen");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->commands, std::vector<unsigned>{kCmdEditPaste});
    EXPECT_EQ(edit->text(), "");  // not Qt's own paste
    EXPECT_TRUE(edit->keys.empty());
    // Greyed, the paste is the focused control's key, for it to say why nothing was pasted.
    edit->pastes = false;
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->commands, std::vector<unsigned>{kCmdEditPaste});
    EXPECT_EQ(edit->keys, std::vector<QKeyCombination>{Qt::ControlModifier | Qt::Key_V});
}

TEST_F(ShellTest, StatusPromptShowsItsFirstLine) {
    TestApp app;
    CVxMDIFrameWnd frame(&app);
    frame.SetStatusText(0, "Ledetekst\nVerktøytips", true);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Ledetekst");
    frame.SetStatusText(kCmdFileNew, {}, true);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Lag et nytt dokument");
    // The same prompt on menu hover: the action's status tip is the prompt.
    QAction* action = frame.GetRouter().AddAction(kCmdFileNew, "&Ny");
    EXPECT_EQ(action->statusTip(), "Lag et nytt dokument");
    EXPECT_EQ(action->toolTip(), "Nytt");
    QMenu menu(&frame);
    menu.addAction(action);
    frame.statusBar()->clearMessage();
    action->showStatusText(&frame);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Lag et nytt dokument");
}

// A document's lasting text stands at the right of the status bar through every passing text
// (the end of a calculation, a menu's prompt, the idle text after it) until the document that
// set it takes it away; another document's taking away leaves it. It never widens the window.
TEST_F(ShellTest, ALastingStatusTextStaysUntilItsDocumentTakesItAway) {
    TestApp app;
    CVxMDIFrameWnd frame(&app);
    frame.resize(640, 480);
    frame.show();
    CPxtDocument calculated, other;
    auto* lasting = frame.statusBar()->findChild<QLabel*>("lastingStatusText");
    ASSERT_NE(lasting, nullptr);
    EXPECT_TRUE(lasting->isHidden());
    const QSize smallest = frame.minimumSizeHint();
    const std::string text =
        "Tverrsnitt endret: Felt 1: 48x198 -> 48x223, Felt 2: 48x148 -> "
        "48x173, Felt 3: 48x173 -> 48x198, Felt 4: 48x98 -> 48x123";
    app.SetLastingStatusText(&calculated, text);
    app.SetStatusText(27457);
    QAction* action = frame.GetRouter().AddAction(kCmdFileNew, "&Ny");
    QMenu menu(&frame);
    menu.addAction(action);
    action->showStatusText(&frame);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Lag et nytt dokument");
    QStatusTipEvent left{QString()};  // the mouse leaves the menu
    QApplication::sendEvent(&frame, &left);
    QApplication::processEvents();
    EXPECT_EQ(frame.statusBar()->currentMessage().toStdString(), LoadString(kIdleTextId));
    EXPECT_FALSE(lasting->isHidden());
    EXPECT_EQ(lasting->text().toStdString(), text);
    EXPECT_EQ(lasting->toolTip().toStdString(), text);
    EXPECT_EQ(frame.minimumSizeHint().width(), smallest.width());

    app.SetLastingStatusText(&other, {});
    EXPECT_EQ(frame.GetStatusBar()->GetLastingText(), text);
    app.SetLastingStatusText(&calculated, {});
    EXPECT_TRUE(lasting->isHidden());
    EXPECT_EQ(frame.GetStatusBar()->GetLastingText(), "");
}

TEST_F(ShellTest, CascadeMovesWindowsWithoutResizingThem) {
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    doc.SetTitle("vxdok1");
    CVxMDIFrameWnd frame(&app);
    frame.resize(900, 700);
    frame.show();
    const QSize sizes[] = {{300, 200}, {260, 240}, {400, 150}};
    std::vector<CVxMDIChildWnd*> children;
    for (const QSize& size : sizes) {
        children.push_back(frame.AddChild(&doc, new CEmptyView(&doc)));
        children.back()->resize(size);
        children.back()->move(200, 200);
    }
    EXPECT_EQ(children[0]->windowTitle(), "vxdok1:1");
    QWidget* view = children[0]->widget();
    EXPECT_EQ(FindParentFrameOfKind(view, 0), view);
    EXPECT_EQ(FindParentFrameOfKind(view, 4), children[0]);
    EXPECT_EQ(FindParentFrameOfKind(view, 5), &frame);
    EXPECT_EQ(FindParentFrameOfKind(view, 1), &frame);
    EXPECT_EQ(FindParentFrameOfKind(view, 3), nullptr);
    EXPECT_EQ(children[2]->windowTitle(), "vxdok1:3");
    ASSERT_TRUE(frame.GetRouter().Execute(kCmdWindowCascade));
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->size(), sizes[i]) << i;
    }
    EXPECT_NE(children[0]->pos(), children[1]->pos());
    EXPECT_NE(children[1]->pos(), children[2]->pos());
}

// Two document windows, the first holding a frame in its pane as a drawing's graphic pane does.
// The user types into a field of the second, goes to another program (or a dialog) and comes
// back: the second window is still the one in front with the field focused, and the keys typed
// next go on into that field. The frame in the pane neither takes the focus nor brings its
// window forward when the main window becomes active again.
TEST_F(ShellTest, TheWindowWorkedInKeepsTheKeysWhenTheMainWindowComesBack) {
    TestApp app;
    CPxtDocument drawing, other;  // outlive their windows
    drawing.SetTitle("tegning");
    other.SetTitle("notat");
    CVxMDIFrameWnd frame(&app);
    frame.resize(900, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    auto* pane = new QWidget;
    auto* paneFrame = new CVxMDIChildWnd(&frame, &drawing, new QLineEdit);
    paneFrame->setParent(pane, Qt::Widget | Qt::FramelessWindowHint);
    (new QVBoxLayout(pane))->addWidget(paneFrame);
    frame.AddChild(&drawing, pane);
    ASSERT_TRUE(paneFrame->IsInPane());
    auto* field = new QLineEdit;
    CVxMDIChildWnd* worked = frame.AddChild(&other, field);
    ASSERT_FALSE(worked->IsInPane());
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "Snø");
    ASSERT_EQ(frame.GetActiveChild(), worked);
    ASSERT_EQ(QApplication::focusWidget(), field);

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    EXPECT_EQ(frame.GetActiveChild(), worked);
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(QApplication::focusWidget(), "last");
    EXPECT_EQ(field->text(), "Snølast");
}

// The user works in a field of the second of two document windows and a dialog comes in front
// (a calculation's); behind it the field goes (the form is rebuilt). When the dialog closes, the
// second window stays the one in front and holds the focus: the focus does not pass to the first
// window of the area, which would bring another document forward.
TEST_F(ShellTest, TheWindowWorkedInStaysInFrontWhenItsFocusedFieldWentBehindADialog) {
    TestApp app;
    CPxtDocument first, second;  // outlive their windows
    first.SetTitle("tabell");
    second.SetTitle("snitt");
    CVxMDIFrameWnd frame(&app);
    frame.resize(900, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.AddChild(&first, new QLineEdit);
    auto* view = new QWidget;
    auto* kept = new QLineEdit(view);
    auto* field = new QLineEdit(view);
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(kept);
    layout->addWidget(field);
    CVxMDIChildWnd* worked = frame.AddChild(&second, view);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(frame.GetActiveChild(), worked);
    ASSERT_EQ(QApplication::focusWidget(), field);

    QDialog dialog(&frame);
    QTimer::singleShot(0, &dialog, [&] {
        delete field;
        dialog.accept();
    });
    dialog.exec();
    // The platform gives the main window back its activation.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &frame; }));

    EXPECT_EQ(frame.GetActiveChild(), worked);
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus != nullptr && (focus == worked || worked->isAncestorOf(focus)))
        << (focus != nullptr ? focus->metaObject()->className() : "no focus");
}

// A new document's window made while a dialog is in front (the focus of the main window still in
// the window worked in before) stays the one in front when the dialog closes.
TEST_F(ShellTest, ANewWindowMadeBehindADialogStaysInFrontWhenTheDialogCloses) {
    TestApp app;
    CPxtDocument first, second;  // outlive their windows
    first.SetTitle("lager");
    second.SetTitle("ny");
    CVxMDIFrameWnd frame(&app);
    frame.resize(900, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    auto* field = new QLineEdit;
    CVxMDIChildWnd* before = frame.AddChild(&first, field);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(frame.GetActiveChild(), before);

    CVxMDIChildWnd* made = nullptr;
    QDialog dialog(&frame);
    QTimer::singleShot(0, &dialog, [&] {
        made = frame.AddChild(&second, new QLineEdit);
        dialog.reject();
    });
    dialog.exec();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(frame.GetActiveChild(), made);
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &frame; }));

    EXPECT_EQ(frame.GetActiveChild(), made);
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus != nullptr && (focus == made || made->isAncestorOf(focus)))
        << (focus != nullptr ? focus->metaObject()->className() : "no focus");
}

TEST_F(ShellTest, HelpCommandsNeedTheirHelpFiles) {
    TestApp app;
    CVxMDIFrameWnd frame(&app);
    for (unsigned id :
         {kCmdHelpIndex, kCmdHelpUsing, kCmdHelp, kCmdHelpFamilyOverview, kCmdViewHelpPane}) {
        frame.GetRouter().AddAction(id, "hjelp");
        EXPECT_FALSE(frame.GetRouter().Query(id).enabled) << id;
    }
    // The family help file in the installation folder enables the overview.
    setenv("KVERKDIR", Root().c_str(), 1);
    WriteFileBytes(Root() + "/KVERK.HLP", "help");
    app.InitInstallationPaths();
    unsetenv("KVERKDIR");
    EXPECT_TRUE(frame.GetRouter().Query(kCmdHelpFamilyOverview).enabled);
    EXPECT_FALSE(frame.GetRouter().Query(kCmdHelpIndex).enabled);
}

TEST_F(ShellTest, RecentFileTextsNumberTheEntriesAndDropTheCurrentFolder) {
    TestApp app;
    const std::string here = std::filesystem::current_path().string();
    app.SetRecent(1, here + "/bjelke.vxr");
    app.SetRecent(2, "/annet/sted/tak.vxr");
    app.SetRecent(3, here + "/under/mappe.vxr");
    EXPECT_EQ(app.GetRecentFileMenuText(1), "&1 bjelke.vxr");
    EXPECT_EQ(app.GetRecentFileMenuText(2), "&2 /annet/sted/tak.vxr");
    EXPECT_EQ(app.GetRecentFileMenuText(3), "&3 " + here + "/under/mappe.vxr");
    CVxCmdUI fourth;
    fourth.id = kCmdLastRecentFile;
    ASSERT_TRUE(app.OnUpdateCommand(fourth));
    EXPECT_EQ(fourth.visible, false);
    // Opening a file puts it first; the others move down.
    app.AddToRecentFileList("/annet/sted/tak.vxr");
    EXPECT_EQ(app.GetRecentFiles()[0], "/annet/sted/tak.vxr");
    EXPECT_EQ(app.GetRecentFiles()[1], here + "/bjelke.vxr");
    EXPECT_EQ(app.GetRecentFiles()[2], here + "/under/mappe.vxr");
}

TEST_F(ShellTest, EmptyRecentListLeavesOneDisabledItem) {
    TestApp app;
    CVxCmdUI first;
    first.id = kCmdFirstRecentFile;
    ASSERT_TRUE(app.OnUpdateCommand(first));
    EXPECT_FALSE(first.enabled);
    EXPECT_EQ(first.visible, true);
}

TEST(ShellNames, ExtensionsAndFilters) {
    struct Case {
        int module;
        const char* extension;
    } const cases[] = {{27, ".vxr"}, {26, ".vxq"}, {28, ".vxs"}, {9, ".vx9"}, {36, ""}, {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(CVxWinApp::MakeDocExtension(c.module), c.extension);
    TestApp app;
    EXPECT_EQ(app.GetFileFilter(1), "Dokument (*.vxr)");
    EXPECT_EQ(app.GetFileFilter(0), "Dokument (*.vx?)");
    EXPECT_EQ(app.GetModuleKey(), "KverkModul27");
    EXPECT_EQ(app.GetLanguageCode(), 1043);
    EXPECT_EQ(app.GetLanguageName(), "Norsk");
    EXPECT_EQ(app.GetOsClass(), 0);
}

TEST_F(ShellTest, AboutShowsTheProgramAndCreditsNeedTheCtrlLeftDoubleClickFirst) {
    TestApp app;
    CAboutDialog about;
    about.OnInitDialog();
    EXPECT_EQ(about.windowTitle(), QString::fromStdString("Om " + LoadString(57344)));
    EXPECT_EQ(about.GetDlgItemText(23156), "Modul nummer 27");
    EXPECT_EQ(about.GetDlgItemText(23157), "Norsk");
    EXPECT_EQ(about.GetDlgItemText(23158).toStdString(),
              LoadString(27013).substr(LoadString(27013).find('\n') + 1));
    about.show();
    QTest::mouseDClick(&about, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(app.credits, 0);
    QTest::mouseDClick(&about, Qt::LeftButton, Qt::NoModifier);
    QTest::mouseDClick(&about, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(app.credits, 0);
    QTest::mouseDClick(&about, Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseDClick(&about, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(app.credits, 1);
}

TEST_F(ShellTest, FirmDataCancelWritesNothingAndOkWritesAllFive) {
    const std::string registry = Folder() + "/registry.ini";
    WriteFileBytes(registry,
                   "[Software\\KMR\\KVERK\\Bruker]\nNavn=\"Tre AS\"\nTelefon=\"12345678\"\n");
    const std::string before = ReadFileBytes(registry);
    {
        CFirmaDataDialog dialog;
        dialog.OnInitDialog();
        dialog.show();
        EXPECT_EQ(dialog.GetDlgItemText(23138), "Tre AS");
        EXPECT_EQ(dialog.GetDlgItemText(23141), "12345678");
        dialog.SetDlgItemText(23139, "Skogveien 1");
        formdriving::ClickCancel(&dialog);
    }
    EXPECT_EQ(ReadFileBytes(registry), before);
    {
        CFirmaDataDialog dialog;
        dialog.OnInitDialog();
        dialog.show();
        dialog.SetDlgItemText(23139, "Skogveien 1");
        dialog.SetDlgItemText(23140, "1234 Treby");
        dialog.SetDlgItemText(23142, "87654321");
        formdriving::ClickOk(&dialog);
    }
    const std::string after = ReadFileBytes(registry);
    for (const char* pair :
         {"Navn=\"Tre AS\"", "Adresse1=\"Skogveien 1\"", "Poststed=\"1234 Treby\"",
          "Telefon=\"12345678\"", "Telefaks=\"87654321\""})
        EXPECT_NE(after.find(pair), std::string::npos) << pair << "\n" << after;
}

// A print view that notes what the main frame asked of it.
class NotingPrintView : public CVxPrintViewBase {
public:
    using CVxPrintViewBase::CVxPrintViewBase;
    void SetDocument(CPxtDocument* document) override { documents.push_back(document); }
    bool OnFilePrint() override { return Note("print"); }
    bool OnFilePrintDirect() override { return Note("direct"); }
    bool OnFilePrintPreview() override { return Note("preview"); }

    std::vector<CPxtDocument*> documents;
    std::vector<std::string> commands;
    bool answer = true;

private:
    bool Note(const char* command) {
        commands.push_back(command);
        return answer;
    }
};

TEST_F(ShellTest, TheFramePrintsThroughThePrintViewItMadeOnFirstUse) {
    TestApp app;
    CVxMDIFrameWnd frame(&app);
    CPxtDocument first, second;
    // A frame without a print view has nothing to print with.
    EXPECT_FALSE(frame.PrintDocument(&first));
    EXPECT_FALSE(frame.PrintPreviewDocument(&first));
    EXPECT_EQ(frame.GetPrintView(), nullptr);

    int viewsMade = 0;
    NotingPrintView* made = nullptr;
    frame.printViewMaker = [&](CVxMDIFrameWnd& owner, CPxtDocument*) -> CVxPrintViewBase* {
        ++viewsMade;
        return made = new NotingPrintView(&owner);
    };
    EXPECT_TRUE(frame.PrintDocument(&first));
    EXPECT_TRUE(frame.PrintDocumentDirect(&second));
    made->answer = false;
    EXPECT_FALSE(frame.PrintPreviewDocument(&first));
    // The print view is made on first use and serves every command, pointed at each document.
    EXPECT_EQ(viewsMade, 1);
    EXPECT_EQ(frame.GetPrintView(), made);
    EXPECT_EQ(made->commands, (std::vector<std::string>{"print", "direct", "preview"}));
    EXPECT_EQ(made->documents, (std::vector<CPxtDocument*>{&first, &second, &first}));
    // It is made hidden, with its child id.
    EXPECT_EQ(made->property("vxId").toInt(), kPrintViewId);
    EXPECT_FALSE(made->isVisible());
}

TEST(ShellWindows, KindsIdsAndFindingControls) {
    CFirmaDataDialog dialog;
    EXPECT_TRUE(dialog.IsDialog());
    EXPECT_EQ(dialog.GetDlgCtrlID(), 920);
    for (int id = 23138; id <= 23142; ++id) {
        QWidget* edit = dialog.GetDlgItem(id);
        ASSERT_NE(edit, nullptr) << id;
        CVxWnd* self = CVxWnd::FromWidget(&dialog);
        EXPECT_EQ(self, &dialog);
    }
    EXPECT_EQ(dialog.GetDlgItem(1)->property("vxId").toInt(), 1);
    EXPECT_EQ(dialog.GetDlgItem(99999), nullptr);
}

// The thousands separator is a no-break space or none: the C settings have none, and a comma or
// a point between the thousands would be read as the decimal sign in these Norwegian texts.
TEST(QtIntlSource, RegionalSettingsComeFromTheLocale) {
    struct Case {
        QLocale locale;
        const char* decimal;
        const char* list;
        const char* measure;
        const char* grouped;  // 1234567.5 with thousands grouping and one decimal
    } const cases[] = {
        {QLocale(QLocale::NorwegianBokmal, QLocale::Norway), ",", ";", "0",
         "1\u00A0234\u00A0567,5"},
        {QLocale(QLocale::French, QLocale::France), ",", ";", "0", "1\u00A0234\u00A0567,5"},
        {QLocale(QLocale::English, QLocale::UnitedStates), ".", ",", "1", "1234567.5"},
        {QLocale(QLocale::German, QLocale::Germany), ",", ";", "0", "1234567,5"},
        {QLocale::c(), ".", ",", "0", "1234567.5"},
    };
    for (const Case& c : cases) {
        const CVxQtIntlSource source(c.locale);
        EXPECT_EQ(source.Get("sDecimal"), c.decimal) << c.locale.name().toStdString();
        EXPECT_EQ(source.Get("sList"), c.list) << c.locale.name().toStdString();
        EXPECT_EQ(source.Get("iMeasure"), c.measure) << c.locale.name().toStdString();
        EXPECT_EQ(source.Get("sNoSuchKey"), std::nullopt);
        CVxCountrySettings settings;
        ASSERT_TRUE(settings.ReadIntlSettings(nullptr, source));
        EXPECT_EQ(settings.m_strDecimalSeparator, c.decimal);
        EXPECT_EQ(settings.FormatDouble(1234567.5, "%.1f", true, 1), c.grouped)
            << c.locale.name().toStdString();
    }
}

// The locale variables of the environment, set for one case and put back afterwards.
class LocaleEnvironment {
public:
    LocaleEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"}) {
            m_saved.emplace_back(name, qEnvironmentVariableIsSet(name)
                                           ? std::optional<QByteArray>(qgetenv(name))
                                           : std::nullopt);
            qunsetenv(name);
        }
        for (const auto& [name, value] : values) qputenv(name, value);
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

// Numbers follow LC_NUMERIC and times LC_TIME (LC_ALL over both, LANG under both); the C locale's
// times are the Norwegian 24-hour clock without a suffix, its numbers keep the point.
TEST(QtIntlSource, NumbersAndTimesFollowTheirCategoriesWithA24HourClockUnderC) {
    std::tm afternoon{};
    afternoon.tm_year = 2026 - 1900;
    afternoon.tm_mon = 11;
    afternoon.tm_mday = 15;
    afternoon.tm_hour = 15;
    afternoon.tm_min = 4;
    afternoon.tm_sec = 5;
    afternoon.tm_isdst = -1;
    const std::int64_t stamp = std::mktime(&afternoon);
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> environment;
        const char* time;
        const char* shortDate;
        const char* decimal;
    } const cases[] = {
        {"LC_TIME nb_NO", {{"LC_TIME", "nb_NO.UTF-8"}}, "15:04:05", "15.12.2026", "."},
        {"LC_ALL C", {{"LC_ALL", "C"}}, "15:04:05", "15.12.2026", "."},
        {"LC_ALL C.UTF-8 over LANG",
         {{"LC_ALL", "C.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         "15:04:05",
         "15.12.2026",
         "."},
        {"nothing set", {}, "15:04:05", "15.12.2026", "."},
        {"LANG nb_NO", {{"LANG", "nb_NO.UTF-8"}}, "15:04:05", "15.12.2026", ","},
        {"LC_NUMERIC nb_NO, LC_TIME C",
         {{"LC_NUMERIC", "nb_NO.UTF-8"}, {"LC_TIME", "C"}},
         "15:04:05",
         "15.12.2026",
         ","},
        {"LC_TIME en_US", {{"LC_TIME", "en_US.UTF-8"}}, "03:04:05PM", "12/15/26", "."},
    };
    for (const Case& c : cases) {
        LocaleEnvironment environment(c.environment);
        CVxCountrySettings settings;
        ASSERT_TRUE(settings.ReadIntlSettings(nullptr, CVxQtIntlSource()));
        EXPECT_EQ(settings.FormatTime(stamp), c.time) << c.name;
        EXPECT_EQ(settings.FormatDate(stamp, settings.m_ShortDatePicture), c.shortDate) << c.name;
        EXPECT_EQ(settings.m_strDecimalSeparator, c.decimal) << c.name;
        // 13681 N with grouping: no thousands separator under C, a no-break space under nb_NO.
        const std::string grouped = settings.FormatDouble(13681.0, "%.0f", true, 0);
        EXPECT_EQ(grouped, std::string(c.decimal) == "," ? "13\u00A0681" : "13681") << c.name;
    }
}

// A program with splash bitmap 7: a red picture of 300 x 200.
class SplashApp : public TestApp {
public:
    int GetSplashBitmapId() const override { return 7; }
    QPixmap MakeSplashBitmap(int id) const override {
        asked.push_back(id);
        QPixmap picture(300, 200);
        picture.fill(Qt::red);
        return picture;
    }
    mutable std::vector<int> asked;
};

std::vector<CVxSplashWnd*> SplashWindows() {
    std::vector<CVxSplashWnd*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = dynamic_cast<CVxSplashWnd*>(w)) found.push_back(splash);
    return found;
}

// The start-up shows the program's splash bitmap at once, for 2500 ms or until clicked; a
// program without one, or a start that asks for none, shows no splash window.
TEST_F(ShellTest, TheStartUpShowsTheSplashBitmapUntilItsTimeIsUpOrItIsClicked) {
    {
        TestApp plain;
        ASSERT_TRUE(plain.InitInstance(Root() + "/bin/program"));
        EXPECT_TRUE(SplashWindows().empty());
    }
    {
        SplashApp quiet;
        quiet.SetSplashShown(false);
        ASSERT_TRUE(quiet.InitInstance(Root() + "/bin/program"));
        EXPECT_TRUE(SplashWindows().empty());
        EXPECT_TRUE(quiet.asked.empty());
    }
    SplashApp app;
    ASSERT_TRUE(app.InitInstance(Root() + "/bin/program"));
    EXPECT_EQ(app.asked, std::vector<int>{7});
    const std::vector<CVxSplashWnd*> shown = SplashWindows();
    ASSERT_EQ(shown.size(), 1u);
    QPointer<CVxSplashWnd> splash = shown[0];
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(300, 200));
    EXPECT_EQ(splash->GetDuration(), 2500);
    EXPECT_EQ(splash->grab().toImage().pixelColor(150, 100), QColor(Qt::red));
    QTest::mouseClick(splash, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

// The drawn splash picture: the program's picture on the left over the background, the title
// and text to its right.
TEST(SplashBitmap, PictureOnTheLeftTextOnTheRight) {
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QImage bitmap = CVxSplashWnd::DrawSplashBitmap(picture, "Program", "Tekst").toImage();
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_GT(bitmap.width(), bitmap.height());
    EXPECT_EQ(bitmap.pixelColor(bitmap.width() / 6, bitmap.height() / 2), QColor(Qt::blue));
    // Inside the frame: some dark pixels (the words) in the right half, none of the picture's
    // blue there.
    int dark = 0, blue = 0;
    for (int y = 4; y < bitmap.height() - 4; ++y)
        for (int x = bitmap.width() / 2; x < bitmap.width() - 4; ++x) {
            const QColor c = bitmap.pixelColor(x, y);
            if (c.lightness() < 100) ++dark;
            if (c == QColor(Qt::blue)) ++blue;
        }
    EXPECT_GT(dark, 50);
    EXPECT_EQ(blue, 0);
}

TEST_F(ShellTest, WaitCursorNests) {
    TestApp app;
    app.SetWaitCursor(true);
    app.SetWaitCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    app.SetWaitCursor(false);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);  // the outer caller still waits
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    app.SetWaitCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ShellTest, AfterStartUpTheToolkitsButtonsAndFileDialogSpeakNorwegian) {
    TestApp app;
    ASSERT_TRUE(app.InitInstance(Root() + "/bin/program"));
    ASSERT_TRUE(CVxWinApp::InstallToolkitTranslations())
        << "Qt's Norwegian translations are missing: install qt6-translations-l10n (setup.sh)";
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), "OK");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Avbryt");

    // The program's file dialog (Qt's own, not the desktop's), read and cancelled as the user
    // would once it shows.
    struct Seen {
        QString cancel, accept, fileName, lookIn;
    } seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* box = dialog != nullptr ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        if (box == nullptr || !dialog->isVisible()) return;
        poll.stop();
        QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
        if (QPushButton* accept = box->button(QDialogButtonBox::Open)) seen.accept = accept->text();
        if (auto* label = dialog->findChild<QLabel*>("fileNameLabel"))
            seen.fileName = label->text();
        if (auto* label = dialog->findChild<QLabel*>("lookInLabel")) seen.lookIn = label->text();
        if (cancel == nullptr) {
            formdriving::Escape(dialog);
            return;
        }
        seen.cancel = cancel->text();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    poll.start();
    CQtCommonDialogs dialogs;
    VxFileRequest request;
    request.open = true;
    request.filter = app.GetFileFilter(1) + "|*" + app.GetDocExtension(1) + "||";
    request.initialPath = Root();
    EXPECT_EQ(dialogs.ChooseFile(request), std::nullopt);
    struct Text {
        QString shown;
        const char* norwegian;
    } const texts[] = {{seen.cancel, "Avbryt"},
                       {seen.accept, "&Åpne"},
                       {seen.fileName, "Fil&navn:"},
                       {seen.lookIn, "Søk i:"},
                       {QFileDialog::tr("%1 already exists.\nDo you want to replace it?"),
                        "%1 finnes allerede.\nVil du erstatte den?"}};
    for (const Text& t : texts) EXPECT_EQ(t.shown.toStdString(), t.norwegian);
}

// The list of the file dialog as the user reads it: a document of the program by the name its
// filter gives, another file by its extension in Bokmål, sizes with the decimal comma and the
// time of a change in the regional date and time format (not the C library's "5 Mar").
TEST_F(ShellTest, FileDialogListShowsTypesSizesAndTimesTheProgramsWay) {
    TestApp app;
    ASSERT_TRUE(app.InitInstance(Root() + "/bin/program"));
    CountrySettings().ReadIntlSettings(
        nullptr, CVxQtIntlSource(QLocale(QLocale::NorwegianBokmal, QLocale::Norway)));
    const QString folder = QString::fromStdString(Root() + "/filer");
    ASSERT_TRUE(QDir().mkpath(folder + "/mappe"));
    WriteFileBytes(Root() + "/filer/bjelke.vxr", std::string(10, 'x'));
    WriteFileBytes(Root() + "/filer/rapport.pdf", std::string(2560, 'x'));
    WriteFileBytes(Root() + "/filer/egne.sd", "x");
    {
        QFile beam(folder + "/bjelke.vxr");
        ASSERT_TRUE(beam.open(QIODevice::ReadWrite));
        ASSERT_TRUE(beam.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)),
                                     QFileDevice::FileModificationTime));
    }

    std::map<QString, QStringList> rows;  // name: size, type, time
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* list = dialog != nullptr ? dialog->findChild<QTreeView*>("treeView") : nullptr;
        if (list == nullptr || !dialog->isVisible()) return;
        if (dialog->selectedNameFilter() != "Alle filer (*.*)")
            dialog->selectNameFilter("Alle filer (*.*)");
        const QAbstractItemModel* model = list->model();
        if (model->rowCount(list->rootIndex()) < 4) return;  // still being read
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            auto cell = [&](int column) {
                return model->index(row, column, list->rootIndex()).data().toString();
            };
            rows[cell(0)] = QStringList{cell(1), cell(2), cell(3)};
        }
        poll.stop();
        dialog->reject();
    });
    poll.start();
    CQtCommonDialogs dialogs;
    dialogs.SetFileListFormat(RegionalFileListFormat());
    VxFileRequest request;
    request.filter =
        "Bjelkeberegning (*.vxr)|*.vxr|Tabeller (*.tpr;*.sd)|*.tpr;*.sd|Alle filer (*.*)|*.*||";
    request.initialPath = folder.toStdString();
    EXPECT_EQ(dialogs.ChooseFile(request), std::nullopt);
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{});  // the defaults again

    const std::map<QString, QStringList> expected{
        {"bjelke.vxr", {"10 byte", "Bjelkeberegning", "05.03.2026 14:07:09"}},
        {"rapport.pdf", {"2,5 kB", "PDF-fil"}},  // 2560 / 1024 = 2.5
        {"egne.sd", {"1 byte", "Tabeller"}},
        {"mappe", {"", "Mappe"}},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (const auto& [name, cells] : expected) {
        ASSERT_EQ(rows.count(name), 1u) << name.toStdString();
        for (int c = 0; c < cells.size(); ++c)
            EXPECT_EQ(rows[name][c].toStdString(), cells[c].toStdString()) << name.toStdString();
    }
}

// The print dialog in Bokmål, not in the Nynorsk of the only Norwegian catalogue Qt has here.
TEST_F(ShellTest, PrintDialogSpeaksBokmal) {
    TestApp app;
    ASSERT_TRUE(app.InitInstance(Root() + "/bin/program"));
    ASSERT_TRUE(CVxWinApp::InstallToolkitTranslations());
    QStringList shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll.stop();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) shown << label->text();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            shown << button->text();
        for (const QGroupBox* group : dialog->findChildren<QGroupBox*>()) shown << group->title();
        dialog->reject();
    });
    poll.start();
    CQtCommonDialogs dialogs;
    VxPrintRequest request;
    EXPECT_FALSE(dialogs.ChoosePrinter(request));
    for (const char* bokmal : {"Skriver", "&Navn:", "&Egenskaper", "&Valg >>", "Kopier:"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(bokmal))) << bokmal;
    for (const char* nynorsk : {"Skrivar", "&Namn:", "&Eigenskapar", "&Val >>", "Eksemplar:"})
        EXPECT_FALSE(shown.contains(QString::fromUtf8(nynorsk))) << nynorsk;
}

}  // namespace
