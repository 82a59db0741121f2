// The small table application of the table window tests: an application over the engineering
// application with a project template and the table template, its main window on the offscreen
// platform, scripted message boxes and file dialogs, and helpers that write table files and
// answer modal dialogs.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <tuple>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/commondialog.h"
#include "platform/message.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/qt/CloseProLibProfileDlg.h"
#include "timber/qt/ProLibAppLayer.h"
#include "timber/qt/ProLibProfil3WaySplitter.h"
#include "timber/qt/TreTabellDlg.h"
#include "timber/qt/Tre_Rekt_InputDialog.h"
#include "timber/qt/VxProLibProfilDoc.h"
#include "timber/qt/VxProfilMDTemplate.h"
#include "timber/qt/VxTreProfilTreeCView.h"

namespace tabletest {

// The application of the tests: projects are plain engineering documents.
class TableApp : public CVxTreWinApp {
public:
    TableApp() : CVxTreWinApp(27, 2, 4) {}
};

// A view of a project that logs the update hints it gets.
class HintLog : public CVxMessageTarget {
public:
    LRESULT OnMessage(unsigned message, WPARAM, LPARAM lParam) override {
        hints.push_back({message, HintObjectArg::Unpack(lParam)});
        return 0;
    }
    std::vector<std::pair<unsigned, const void*>> hints;
};

inline const char* const kSawn = "//STD/NOR/TIM/R/KSAW";
inline const char* const kGlue = "//STD/NOR/TIM/R/GLUE";

// Writes a table file of the status with the lines (key, name, h, b).
inline void WriteTable(
    const std::string& path, int status,
    const std::vector<std::tuple<std::string, std::string, double, double>>& rows) {
    CVxTreProfilDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    auto* run = doc.GetTreRun();
    run->SetInt(status, PROLIB_STATUS);
    for (const auto& [key, name, h, b] : rows)
        ASSERT_GT(run->ReadTextLine(key + ";0;'" + name + "';'';'';'';0;" + std::to_string(h) +
                                    ";" + std::to_string(b)),
                  0);
    ASSERT_TRUE(doc.OnSaveDocument(path));
}

// Runs `act` once on the next modal dialog of the class T that shows.
template <class T>
void OnModal(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

using formdriving::ClickCancel;
using formdriving::ClickOk;
using formdriving::Control;

// Clicks the dialog's button of the name.
inline void Click(QWidget* dialog, const char* name) {
    auto* button = Control<QAbstractButton>(dialog, name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

class TableAppTest : public ProgramSettingsSandbox {
protected:
    void SetUp() override {
        ProgramSettingsSandbox::SetUp();
        C3WaySplitterFrame::ResetShownCount();
        // Numbers are typed with the decimal comma.
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        m_oldFolder = std::filesystem::current_path();
        std::filesystem::create_directories(Root() + "/work");
        std::filesystem::create_directories(Root() + "/prog");
        std::filesystem::current_path(Root() + "/work");
    }
    void TearDown() override {
        if (m_app) {
            if (CVxMDIFrameWnd* main = m_app->GetMainFrame()) {
                for (CVxMDIChildWnd* child : main->GetChildren()) child->ForceClose();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                m_app->SetMainFrame(nullptr);
                delete main;
            }
            m_app.reset();
        }
        std::filesystem::current_path(m_oldFolder);
        ProgramSettingsSandbox::TearDown();
    }
    // The application started with its main window, a project template and the table template.
    TableApp& Start() {
        m_app = std::make_unique<TableApp>();
        EXPECT_TRUE(m_app->InitInstance(Root() + "/prog/tabellprogram"));
        auto projects = std::make_unique<CVxMultiDocTemplate>(
            [] { return std::make_unique<CPxtDocument>(); }, "Prosjekt");
        m_app->AddDocTemplate(std::move(projects));
        auto* main = new CVxMDIFrameWnd(m_app.get());
        main->resize(1000, 700);
        main->show();
        m_app->Tables().RegisterTableTemplate();
        return *m_app;
    }
    CProLibAppLayer& Tables() { return m_app->Tables(); }
    CVxMDIFrameWnd* Main() { return m_app->GetMainFrame(); }
    CVxTreProfilDoc* OpenTable(const std::string& path) {
        Tables().m_openingTable = true;
        auto* doc = dynamic_cast<CVxTreProfilDoc*>(m_app->OpenDocumentFile(path));
        Tables().m_openingTable = false;
        Tables().OnTableOpened(doc);
        QApplication::processEvents();
        return doc;
    }
    CProLibProfil3WaySplitter* FrameOf(CPxtDocument* doc) {
        for (CVxMDIChildWnd* child : Main()->GetChildren())
            if (child->GetDocument() == doc) return dynamic_cast<CProLibProfil3WaySplitter*>(child);
        return nullptr;
    }
    std::string Standard() const { return Root() + "/prog/tretverrsnitt.tpr"; }
    void WriteStandard() {
        WriteTable(Standard(), 0,
                   {{kSawn, "48x98", 0.098, 0.048},
                    {kSawn, "48x148", 0.148, 0.048},
                    {kGlue, "90x225", 0.225, 0.090}});
    }
    CPxtDocument* NewProject() {
        CVxMultiDocTemplate* projects = m_app->GetFirstDocTemplate();
        return projects->OpenDocumentFile(nullptr, true);
    }

    CScriptedMessageBox box;
    CScriptedCommonDialogs dialogs;
    std::unique_ptr<TableApp> m_app;

private:
    std::filesystem::path m_oldFolder;
};

}  // namespace tabletest
