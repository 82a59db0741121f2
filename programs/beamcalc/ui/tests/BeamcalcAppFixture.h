// The fixture of the tests of beamcalc's application: a temporary home with the program's
// settings key and the standard timber table beside the program, scripted message boxes and file
// dialogs, and helpers that make documents, run commands and read window titles.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/data/VxIniFile.h"
#include "framework/ui/VxCommandRouter.h"
#include "framework/ui/VxMDIChildWnd.h"
#include "framework/ui/VxMDIFrameWnd.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/ui/TreModelDlg.h"
#include "programs/beamcalc/ui/VxDidArevezApp.h"
#include "timber/qt/tests/TableAppFixture.h"

namespace beamcalctest {

class BeamcalcAppTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        // The program's own profile, as the application sets it, so settings can be put there
        // before it starts.
        SetApplicationProfileKey("Software\\" + LoadString(1866) + "\\beamcalc");
        // The standard timber table beside the program, so that the start finds one.
        std::filesystem::create_directories(Root() + "/bin");
        tabletest::WriteTable(Root() + "/bin/tretverrsnitt.tpr", 0,
                              {{tabletest::kSawn, "45x145", 0.145, 0.045},
                               {tabletest::kSawn, "45x170", 0.170, 0.045},
                               {tabletest::kSawn, "45x195", 0.195, 0.045},
                               {tabletest::kSawn, "45x220", 0.220, 0.045}});
    }
    std::string Exe() const { return Root() + "/bin/beamcalc"; }
    std::string Path(const std::string& name) const { return Root() + "/" + name; }

    // A document file of the module (27 beamcalc).
    std::string MakeDocument(const std::string& name, int module = 27) {
        const int own = VxApp().module;
        VxApp().module = module;
        CVxDidArevezDoc doc;
        EXPECT_TRUE(doc.OnNewDocument());
        const std::string path = Path(name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        VxApp().module = own;
        return path;
    }

    static std::vector<CPxtDocument*> Documents(const CVxDidArevezApp& app) {
        std::vector<CPxtDocument*> docs;
        for (const auto& d : app.GetFirstDocTemplate()->GetDocuments()) docs.push_back(d.get());
        return docs;
    }
    // The title of a document window: the document's title and the caption of the model tree's
    // root item (the timber model's title), selected when the window opens.
    static QString Titled(const char* document) {
        return QString(document) + " - Dimensjonering av rodovovie";
    }
    // The windows of the beam documents in the main window (the hidden windows of the table
    // documents left out), in order.
    static std::vector<CVxMDIChildWnd*> ProjectWindows(const CVxDidArevezApp& app) {
        std::vector<CVxMDIChildWnd*> windows;
        for (CVxMDIChildWnd* child : app.GetMainFrame()->GetChildren())
            if (dynamic_cast<CVxDidArevezDoc*>(child->GetDocument()) != nullptr)
                windows.push_back(child);
        return windows;
    }
    static QString ActiveTitle(const CVxDidArevezApp& app) {
        CVxMDIChildWnd* child = app.GetMainFrame()->GetActiveChild();
        return child != nullptr ? child->windowTitle() : QString();
    }
    static bool Run(CVxDidArevezApp& app, unsigned id) {
        return app.GetMainFrame()->GetRouter().Execute(id);
    }
    // File New as the user gives it: the model dialog answered with OK as it comes preset.
    static bool FileNew(CVxDidArevezApp& app) {
        tabletest::OnModal<CTreModelDlg>([](CTreModelDlg* dialog) { dialog->accept(); });
        return Run(app, 57600);
    }
    // Closes the main window as the user would; false when it stayed open.
    static bool CloseMainWindow(CVxDidArevezApp& app) {
        app.GetMainFrame()->close();
        return !app.GetMainFrame()->isVisible();
    }

    CScriptedMessageBox m_boxes;
    CScriptedCommonDialogs m_dialogs;
};

}  // namespace beamcalctest
