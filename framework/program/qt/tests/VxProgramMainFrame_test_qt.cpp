// The programs' shell: the menus every program has with a key of its own for each entry, the
// toolbar's buttons with their texts and pictures, the context-help button following Help, and
// the printout's answers to a report writer that gives nothing, a file that did not open, an
// exception and a report.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>

#include "framework/data/PxtDocument.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/program/qt/ShellCommandIcons.h"
#include "framework/program/qt/VxProgramMainFrame.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "platform/exceptions.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"

namespace {

class TestApp : public CPxtWinApp {
public:
    TestApp() : CPxtWinApp(27, 2, 4) {}
};

class ProgramMainFrameTest : public SettingsSandbox {};

QMenu* MenuTitled(CVxProgramMainFrame& frame, const QString& title) {
    for (QAction* top : frame.menuBar()->actions())
        if (top->text() == title) return top->menu();
    return nullptr;
}

// Commands of a program of its own, without strings.
constexpr unsigned kOwnDataCommand = 40001, kOwnResultCommand = 40002;

// The letter after a single "&" of a menu text, lower case; none without one.
QChar KeyOf(const QString& text) {
    const int at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

TEST_F(ProgramMainFrameTest, TheCommonMenusHaveTheirEntriesEachWithAKeyOfItsOwn) {
    TestApp app;
    CVxProgramMainFrame frame(&app);
    frame.AddFileMenu([&](QMenu* file) { frame.AddCommand(file, kOwnDataCommand, "Ta&beller"); });
    frame.AddEditMenu();
    frame.AddViewMenu();
    frame.AddWindowMenu();
    frame.AddHelpMenu("&Om programmet...");
    QStringList titles;
    for (QAction* top : frame.menuBar()->actions()) titles << top->text();
    EXPECT_EQ(titles, (QStringList{"&Fil", "&Rediger", "&Vis", "V&indu", "&Hjelp"}));

    for (const QString& title : titles) {
        QMenu* menu = MenuTitled(frame, title);
        ASSERT_NE(menu, nullptr) << title.toStdString();
        QSet<QChar> keys;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            const QChar key = KeyOf(item->text());
            if (key.isNull()) continue;
            EXPECT_FALSE(keys.contains(key)) << item->text().toStdString();
            keys.insert(key);
        }
    }
    // The program's entry stands after "Lagre som..." between separators.
    const QList<QAction*> file = MenuTitled(frame, "&Fil")->actions();
    ASSERT_GE(file.size(), 8);
    EXPECT_EQ(file[4]->text(), "Lagre &som...");
    EXPECT_TRUE(file[5]->isSeparator());
    EXPECT_EQ(file[6]->text(), "Ta&beller");
    EXPECT_TRUE(file[7]->isSeparator());
    // The keys of the file commands.
    EXPECT_EQ(frame.GetRouter().Action(kCmdFileNew)->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(frame.GetRouter().Action(kCmdFilePrint)->shortcut(), QKeySequence("Ctrl+P"));
}

TEST_F(ProgramMainFrameTest, TheToolbarShowsTheButtonsInOrderWithTextsAndPictures) {
    TestApp app;
    CVxProgramMainFrame frame(&app, 1868);
    frame.AddFileMenu();
    frame.AddEditMenu();
    frame.SetMainToolBarButtons({kOwnDataCommand}, {kOwnResultCommand});
    QToolBar* bar = frame.GetToolBar();
    EXPECT_EQ(bar->windowTitle().toStdString(), LoadString(1868));
    std::vector<unsigned> ids;
    for (QAction* a : bar->actions())
        ids.push_back(a->isSeparator() ? 0 : a->property("vxId").toUInt());
    EXPECT_EQ(ids,
              (std::vector<unsigned>{kCmdFileNew, kCmdFileOpen, kCmdFileSave, 0, kCmdPrintContents,
                                     kCmdFilePrintDirect, kCmdFilePrintPreview, 0, kCmdEditUndo,
                                     kCmdEditRedo, 0, kOwnDataCommand, 0, kCmdCalculate, 0,
                                     kOwnResultCommand, 0, kCmdHelp, kCmdContextHelp}));
    // The buttons without a menu entry take the short text of their strings; the shell's
    // commands show the shell's pictures.
    EXPECT_EQ(frame.GetRouter().Action(kCmdFilePrintDirect)->text(), "Skriv ut");
    EXPECT_EQ(frame.GetRouter().Action(kCmdContextHelp)->text(), "Hjelp");
    EXPECT_EQ(frame.GetRouter().Action(kOwnDataCommand)->text(), "40001");
    for (unsigned id : {kCmdFileNew, kCmdFileOpen, kCmdFileSave, kCmdPrintContents,
                        kCmdFilePrintDirect, kCmdFilePrintPreview, kCmdEditUndo, kCmdEditRedo,
                        kCmdCalculate, kCmdHelp, kCmdContextHelp}) {
        EXPECT_FALSE(frame.GetRouter().Action(id)->icon().isNull()) << id;
        EXPECT_FALSE(ShellCommandIcon(id).isNull()) << id;
    }
    EXPECT_TRUE(ShellCommandIcon(kOwnDataCommand).isNull());
    // The status bar's key panes and the help pane.
    for (const char* pane : {"paneCAP", "paneNUM", "paneSCRL"})
        EXPECT_NE(frame.statusBar()->findChild<QWidget*>(pane), nullptr) << pane;
    ASSERT_NE(frame.GetHelpPane(), nullptr);
    EXPECT_EQ(frame.GetHelpPane()->windowTitle(), "Hjelpeinfo");
}

TEST_F(ProgramMainFrameTest, TheContextHelpButtonFollowsHelp) {
    TestApp app;
    CVxProgramMainFrame frame(&app);
    CVxCmdUI help;
    help.id = kCmdHelp;
    frame.OnUpdateCommand(help);
    CVxCmdUI context;
    context.id = kCmdContextHelp;
    context.enabled = !help.enabled;
    EXPECT_TRUE(frame.OnUpdateCommand(context));
    EXPECT_EQ(context.enabled, help.enabled);
}

// A report writer that fails in the way it is told.
struct Writer {
    enum Kind { Nothing, Unopened, Throwing, Report } kind;
    std::string path;
    std::unique_ptr<CPxtPrintFile> operator()(CPxtDocument&) {
        if (kind == Nothing) return nullptr;
        auto file = std::make_unique<CPxtPrintFile>();
        if (kind == Unopened) return file;
        EXPECT_TRUE(file->Open(path.c_str(), VXPF_TEMPORARY));
        if (kind == Throwing) throw CFileException(CFileException::diskFull);
        return file;
    }
};

TEST_F(ProgramMainFrameTest, APrintoutThatFailsIsShownAndLeavesNothingToPrint) {
    TestApp app;
    CVxProgramMainFrame frame(&app);
    CPxtDocument doc;
    CScriptedMessageBox boxes;
    const std::string path =
        (std::filesystem::temp_directory_path() / "program_main_frame_report.prt").string();
    auto print = [&](Writer::Kind kind, CVxPrintFile*& file) {
        frame.reportWriter = Writer{kind, path};
        file = reinterpret_cast<CVxPrintFile*>(1);
        return frame.CreatePrintFile(&doc, file);
    };
    CVxPrintFile* file = nullptr;
    // No report: nothing to print and nothing said.
    EXPECT_FALSE(print(Writer::Nothing, file));
    EXPECT_EQ(file, nullptr);
    EXPECT_TRUE(boxes.Calls().empty());
    // A file that did not open: said, nothing to print.
    EXPECT_FALSE(print(Writer::Unopened, file));
    EXPECT_EQ(file, nullptr);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls().back().text.rfind(LoadString(27347), 0), 0u);
    // An exception: said, and its file is gone.
    EXPECT_FALSE(print(Writer::Throwing, file));
    EXPECT_EQ(file, nullptr);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls().back().text.rfind(LoadString(27347), 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(path));
    // A report: handed on closed.
    EXPECT_TRUE(print(Writer::Report, file));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->IsClosed());
    delete file;
    EXPECT_EQ(boxes.Calls().size(), 2u);
}

}  // namespace
