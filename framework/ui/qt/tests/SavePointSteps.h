// Plays a user's steps of editing, saving, undoing and redoing on a program's main window and
// reads after each step whether the document shows modified ("Lagre" enabled), and at the end
// whether closing it asks to save. Each program gives only how a value is typed.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/commondialog.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace savepoint {

// Steps played on a new document and what they show (see Player::Play).
struct Case {
    const char* steps;
    const char* seen;
};
inline constexpr Case kFromANewDocument[] = {
    {"3su", "m-m?"},        // the file holds the change the screen no longer shows
    {"3sur", "m-m-."},      // redone: the file's state again
    {"3s4u", "m-m-."},      // a change after the save, undone
    {"3s4ur", "m-m-m?"},    // ... and redone
    {"34suur", "mm-mmm?"},  // two steps back from the save and one forward
    {"3s3", "m--."},        // the same value typed again changes nothing
    {"3s43", "m-m-."},      // a value typed back by hand: the file's content again
    {"3s434u", "m-m-m-."},  // ... and undone to it
};

class Player {
public:
    Player(CVxMDIFrameWnd& main, CScriptedMessageBox& boxes, CScriptedCommonDialogs& dialogs)
        : m_main(main), m_boxes(boxes), m_dialogs(dialogs) {}

    // Steps: a digit types that value (through `type`, into the active document); s saves (File
    // Save, to `path` through the file dialog the first time); u undoes and r redoes from the Edit
    // menu. The answer holds one character a step: m when "Lagre" is enabled after it, - when it
    // is grey; then ? when File Close asks to save, . when it closes unasked. A document that
    // asked is closed unasked after, so that each play ends without it.
    std::string Play(const std::string& steps, const std::string& path,
                     const std::function<void(int value)>& type) {
        std::string seen;
        for (const char step : steps) {
            if (step >= '0' && step <= '9')
                type(step - '0');
            else if (step == 's')
                Save(path);
            else if (step == 'u')
                Run(kCmdEditUndo);
            else if (step == 'r')
                Run(kCmdEditRedo);
            seen += Enabled(kCmdFileSave) ? 'm' : '-';
        }
        seen += CloseAsks(path) ? '?' : '.';
        return seen;
    }

private:
    CPxtDocument* Document() {
        CVxMDIChildWnd* child = m_main.GetActiveChild();
        return child != nullptr ? child->GetDocument() : nullptr;
    }
    void Run(unsigned id) {
        // The menu's command, with the focus out of an edit whose own undo Ctrl+Z would be.
        if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(m_main.GetActiveChild()))
            frame->GetTreeView()->setFocus();
        m_main.GetRouter().Execute(id);
        QApplication::processEvents();
    }
    bool Enabled(unsigned id) {
        CVxCmdUI ui;
        ui.id = id;
        for (CVxCmdTarget* target : m_main.RoutingChain())
            if (target->OnUpdateCommand(ui)) break;
        return ui.enabled;
    }
    void Save(const std::string& path) {
        if (Document()->GetPathName().empty()) m_dialogs.QueueFile(path);
        Run(kCmdFileSave);
    }
    bool CloseAsks(const std::string& path) {
        const std::size_t shown = m_boxes.Calls().size();
        m_boxes.QueueAnswer(IDCANCEL);
        Run(kCmdFileClose);
        m_boxes.ForgetAnswers();
        if (m_boxes.Calls().size() == shown) return false;
        EXPECT_EQ(m_boxes.Calls().back().text, FormatInsert(LoadString(61699), {path}));
        Document()->SetModifiedFlag(false);
        Run(kCmdFileClose);
        return true;
    }

    CVxMDIFrameWnd& m_main;
    CScriptedMessageBox& m_boxes;
    CScriptedCommonDialogs& m_dialogs;
};

}  // namespace savepoint
