// jointcalc's application started offscreen in a temporary home, with a timber table of the
// profiles 45x210 and 45x150 beside the program, and the means to drive it as a user would: the
// commands of the main window, their states, File New and the active frame.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidgetItem>
#include <filesystem>
#include <functional>
#include <memory>

#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/VxCommandRouter.h"
#include "framework/ui/VxMDIChildWnd.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForb3WaySplitter.h"
#include "programs/jointcalc/ui/VxTreForbiApp.h"
#include "timber/qt/tests/TableAppFixture.h"

namespace jointcalc {

template <class T>
void OnModal(std::function<void(T*)> act) {
    tabletest::OnModal<T>(std::move(act));
}

class JointcalcAppTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        C3WaySplitterFrame::ResetShownCount();
        std::filesystem::create_directories(Root() + "/bin");
        tabletest::WriteTable(Root() + "/bin/tretverrsnitt.tpr", 0,
                              {{tabletest::kSawn, "45x210", 0.210, 0.045},
                               {tabletest::kSawn, "45x150", 0.150, 0.045}});
    }
    void TearDown() override {
        if (m_app) {
            if (CVxMDIFrameWnd* main = m_app->GetMainFrame())
                for (CVxMDIChildWnd* child : main->GetChildren()) child->ForceClose();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_app.reset();
        }
        SettingsSandbox::TearDown();
    }
    CVxTreForbiApp& Start() {
        m_app = std::make_unique<CVxTreForbiApp>();
        EXPECT_TRUE(m_app->Start(Root() + "/bin/jointcalc", {}, false));
        return *m_app;
    }
    bool Run(unsigned id) { return m_app->GetMainFrame()->GetRouter().Execute(id); }
    CVxCmdUI Update(unsigned id) {
        CVxCmdUI ui;
        ui.id = id;
        for (CVxCmdTarget* target : m_app->GetMainFrame()->RoutingChain())
            if (target->OnUpdateCommand(ui)) break;
        return ui;
    }
    CVxTreForbiDoc* NewDocument() {
        Run(57600);
        QApplication::processEvents();
        return dynamic_cast<CVxTreForbiDoc*>(m_app->GetActiveDocument());
    }
    CTreForb3WaySplitter* Frame() {
        return dynamic_cast<CTreForb3WaySplitter*>(m_app->GetMainFrame()->GetActiveChild());
    }
    static QStringList Captions(QTreeWidgetItem* item, int depth = 0) {
        QStringList out{QString(depth * 2, ' ') + item->text(0)};
        for (int i = 0; i < item->childCount(); ++i) out << Captions(item->child(i), depth + 1);
        return out;
    }

    CScriptedMessageBox m_boxes;
    CScriptedCommonDialogs m_dialogs;
    std::unique_ptr<CVxTreForbiApp> m_app;
};

}  // namespace jointcalc
