// The user-action driver's view of a timber program of one member or one joint: the program's
// application fixture started afresh for each sequence of steps, with a new document in its
// active main window.
#pragma once

#include <QApplication>
#include <QTest>
#include <string>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "tests/user_actions/ProgramUnderTest.h"
#include "timber/program/qt/tests/TreProgAppFixture.h"

namespace treprogtest {

// `Fixture`: the program's TreProgAppTest.
template <class Fixture>
class TreProgUserActions : public Fixture, public user_actions::CProgramUnderTest {
protected:
    TreProgUserActions(std::string name) : m_name(std::move(name)) {}

    std::string Name() const override { return m_name; }
    CVxWinApp& Start() override {
        Stop();
        C3WaySplitterFrame::ResetShownCount();
        auto& app = Fixture::Start();
        CVxMDIFrameWnd* main = app.GetMainFrame();
        main->resize(1100, 800);
        main->show();
        Fixture::NewDocument();
        main->activateWindow();
        QApplication::setActiveWindow(main);
        (void)QTest::qWaitForWindowActive(main);
        QApplication::processEvents();
        return app;
    }
    void Stop() override { CloseApplication(this->m_app); }
    CScriptedMessageBox& Boxes() override { return this->m_boxes; }
    CScriptedCommonDialogs& Dialogs() override { return this->m_dialogs; }
    std::string DocumentFolder() const override { return this->Root() + "/documents"; }

private:
    std::string m_name;
};

}  // namespace treprogtest
