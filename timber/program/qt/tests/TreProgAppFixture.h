// The fixture of the application tests of the timber programs of one member or one joint: the
// program's application `App` started offscreen in a temporary home, with the program's standard
// timber table beside it, scripted message boxes and file dialogs, and the means to drive it as a
// user would: the commands of the main window, their states, File New (a `Document`) and the
// active frame (a `DocFrame`).
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTreeWidgetItem>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/data/VxRecord.h"
#include "framework/data/tests/saved_document.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "framework/ui/qt/tests/MenuStates.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"
#include "timber/program/qt/TreProgUtsDial.h"
#include "timber/qt/tests/TableAppFixture.h"

namespace treprogtest {

// The printer dialog of the next print answers: every page to the PDF file.
inline void QueuePrintToPdf(CScriptedCommonDialogs& dialogs, const std::string& pdf) {
    dialogs.QueuePrinter(VxPrintRequest{
        .fromPage = 1, .toPage = 9999, .allPages = true, .printerName = {}, .outputFile = pdf});
}

// The bytes of a saved document file with its saved time left out: two saves of an unchanged
// document give the same.
inline std::string SavedBytes(const std::string& path) {
    return saved_document::SavedContent(path);
}

// The lines of a timber table: (key, name, h, b).
using TableRows = std::vector<std::tuple<std::string, std::string, double, double>>;

// The boxes of the print-content tree by caption.
inline std::map<std::string, bool> Boxes(CTreProgUtsTree* tree) {
    std::map<std::string, bool> boxes;
    for (HTREEITEM item : tree->AllItems())
        if (CVxTreeWidget::ItemOf(item)->data(0, Qt::CheckStateRole).isValid())
            boxes[tree->GetItemText(item)] = tree->GetItemCheck(item);
    return boxes;
}

// The seven print flags of the print settings record.
inline std::vector<int> Flags(CVxRecord* settings) {
    std::vector<int> values;
    for (int c = 0; c < 7; ++c) values.push_back(settings->GetInt(c));
    return values;
}

// The state of the command as the main window's routing chain answers it.
inline CVxCmdUI CommandState(CVxMDIFrameWnd& main, unsigned id) {
    CVxCmdUI ui;
    ui.id = id;
    for (CVxCmdTarget* target : main.RoutingChain())
        if (target->OnUpdateCommand(ui)) break;
    return ui;
}

// Closes the application's document frames unasked, then the application.
template <class App>
void CloseApplication(std::unique_ptr<App>& app) {
    if (!app) return;
    if (CVxMDIFrameWnd* main = app->GetMainFrame())
        for (CVxMDIChildWnd* child : main->GetChildren()) child->ForceClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.reset();
}

template <class App, class Document, class DocFrame>
class TreProgAppTest : public SettingsSandbox {
protected:
    // `program`: the program's file name, in the home's folder bin; `standard`: the lines of the
    // standard table written beside it, so that the start finds a timber table.
    TreProgAppTest(std::string program, TableRows standard)
        : m_program(std::move(program)), m_standard(std::move(standard)) {}

    void SetUp() override {
        SettingsSandbox::SetUp();
        C3WaySplitterFrame::ResetShownCount();
        std::filesystem::create_directories(Root() + "/bin");
        tabletest::WriteTable(Root() + "/bin/tretverrsnitt.tpr", 0, m_standard);
    }
    void TearDown() override {
        CloseApplication(m_app);
        SettingsSandbox::TearDown();
    }
    App& Start() {
        m_app = std::make_unique<App>();
        EXPECT_TRUE(m_app->Start(Root() + "/bin/" + m_program, {}, false));
        return *m_app;
    }
    bool Run(unsigned id) { return m_app->GetMainFrame()->GetRouter().Execute(id); }
    CVxCmdUI Update(unsigned id) { return CommandState(*m_app->GetMainFrame(), id); }
    Document* NewDocument() {
        Run(kCmdFileNew);
        QApplication::processEvents();
        return dynamic_cast<Document*>(m_app->GetActiveDocument());
    }
    DocFrame* Frame() { return dynamic_cast<DocFrame*>(m_app->GetMainFrame()->GetActiveChild()); }
    // The model tree of the active frame; null without one.
    CTreeViewEx* Tree() {
        DocFrame* frame = Frame();
        return frame != nullptr ? frame->GetTreeView() : nullptr;
    }
    // The File menu's document commands as the user finds them enabled.
    std::map<unsigned, bool> DocumentCommandsShown() {
        return EnabledInMenu(*m_app->GetMainFrame(), "&Fil", kDocumentFileCommands);
    }
    // The titles of the main window's menus.
    QStringList MenuTitles() const {
        QStringList titles;
        for (QAction* action : m_app->GetMainFrame()->menuBar()->actions())
            titles << action->text();
        return titles;
    }
    // The commands of the main window's toolbar in order, 0 for a separator.
    QList<unsigned> ToolBarIds() const {
        QList<unsigned> ids;
        for (QAction* action : m_app->GetMainFrame()->GetToolBar()->actions())
            ids << (action->isSeparator() ? 0u : action->property("vxId").toUInt());
        return ids;
    }
    // The captions of the item and its descendants, indented by depth.
    static QStringList Captions(QTreeWidgetItem* item, int depth = 0) {
        QStringList out{QString(depth * 2, ' ') + item->text(0)};
        for (int i = 0; i < item->childCount(); ++i) out << Captions(item->child(i), depth + 1);
        return out;
    }

    CScriptedMessageBox m_boxes;
    CScriptedCommonDialogs m_dialogs;
    std::unique_ptr<App> m_app;

private:
    std::string m_program;
    TableRows m_standard;
};

}  // namespace treprogtest
