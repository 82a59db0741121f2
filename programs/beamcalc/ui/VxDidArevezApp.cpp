#include "programs/beamcalc/ui/VxDidArevezApp.h"

#include <QApplication>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxIniFile.h"
#include "framework/output/qt/OutputDialogs.h"
#include "framework/ui/VxCommandLine.h"
#include "framework/ui/VxQtIntlSource.h"
#include "platform/clipboard_qt.h"
#include "platform/commondialog_qt.h"
#include "platform/message_qt.h"
#include "platform/messagebox_qt.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/ui/ProgramIcon.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "programs/beamcalc/ui/VxDidArevezMainFrame.h"

namespace {

constexpr int kModule = 27;
constexpr int kStandard = 2;
// Focused controls put their help text into the status bar.
constexpr int kConstructionFlags = 4;
// The resource id of the timber beam document's template.
constexpr int kDocTemplateId = 128;
// The show command of a window shown normally.
constexpr int kShowNormal = 1;
// The drawing colours of the timber layer (their defaults and names come with the beam's windows).
constexpr int kColourCount = 29;

}  // namespace

CVxDidArevezApp::CVxDidArevezApp() : CBjelkeApp(kModule, kStandard, kConstructionFlags) {
    VxApp().documentVersion = VX_DOCUMENT_VERSION;
    m_colourCount = kColourCount;
    m_model.modelType = kProgramTimber;
}

int CVxDidArevezApp::GetMainTemplateId() const {
    return kDocTemplateId;
}

std::unique_ptr<CPxtDocument> CVxDidArevezApp::CreateDocument() {
    return std::make_unique<CVxDidArevezDoc>(&m_model);
}

void CVxDidArevezApp::GetDefaultTitle(int modelType, std::string& name) const {
    const std::string title = CVxDidArevezDoc::GetDefaultTitle(modelType);
    if (!title.empty()) name = title;
}

CVxDidArevezApp::~CVxDidArevezApp() {
    // The windows go before the documents and the services they use.
    if (GetMainFrame() != nullptr) delete GetMainFrame();
}

bool CVxDidArevezApp::Start(const std::string& executable, const std::vector<std::string>& args,
                            bool desktopServices, std::string* usage) {
    const VxCommandLine line = ParseCommandLine(args);
    if (line.usageError) {
        if (usage != nullptr) *usage = UsageText("beamcalc");
        return false;
    }
    if (desktopServices) {
        m_messageBox = std::make_unique<CQtMessageBox>();
        m_clipboard = std::make_unique<CQtClipboard>();
        m_dialogs = std::make_unique<CQtCommonDialogs>();
    }
    SetApplicationProfileKey("Software\\" + LoadString(1866) + "\\beamcalc");
    CountrySettings().ReadIntlSettings(nullptr, CVxQtIntlSource());
    if (!InitInstance(executable)) return false;
    VxInstallOutputDialogs();

    // The formats are numbered by the clipboard in use: the desktop's, when it was installed.
    RegisterClipboardFormats();
    AddDocTemplates();
    // The timber input's forms and panes, named by the timber model's data groups.
    RegisterTimberInputViews();

    // Every window without an icon of its own (main window, document windows, dialogs) shows
    // the program's; the desktop entry of the same name shows it too.
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName("beamcalc");
    auto* frame = new CVxDidArevezMainFrame(this);
    frame->newWindowMaker = [this](CPxtDocument& doc) { return CreateDocumentFrame(doc); };
    frame->resize(1024, 700);
    frame->RestoreBarState();
    frame->RestoreToolBarState();
    frame->RestoreWindowPlacement(kShowNormal);
    SetMainWindowTitle();
    InitInstallationPaths();

    if (line.path) {
        OpenDocumentFile(*line.path);
    } else if (!GetRecentFiles().front().empty()) {
        OpenDocumentFile(GetRecentFiles().front());
    }
    if (frame->isMaximized()) {
        frame->showMaximized();
    } else {
        frame->show();
    }
    m_pump = std::make_unique<CQtMessagePump>([this](int count) { return OnIdle(count); });
    return true;
}

int CVxDidArevezApp::Run() {
    QApplication::exec();
    m_pump.reset();
    return ExitInstance();
}
