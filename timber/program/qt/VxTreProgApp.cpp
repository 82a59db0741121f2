#include "timber/program/qt/VxTreProgApp.h"

#include <QIcon>

#include "framework/data/VxUndoList.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/VxEmptyView.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "platform/clipboard.h"
#include "platform/strings.h"
#include "timber/TreProgKjorVxRec.h"
#include "timber/program/qt/TreProgColours.h"

namespace {

// The registry key of the program's settings.
constexpr unsigned kSettingsKey = 1900;
// The write of the annex: checked, written, told to the run record after the write (user edit).
constexpr std::uint32_t kAnnexWriteFlags = 0x13800;

}  // namespace

CVxTreProgApp::CVxTreProgApp(int module) : CVxTreWinApp(module, kStandard, kFrameworkFlags) {
    VxApp().documentVersion = VX_DOCUMENT_VERSION;
    m_colourCount = kTreProgColourCount;
    m_firstColourName = kTreProgFirstColourName;
}

CVxTreProgApp::~CVxTreProgApp() {
    // The windows go before the documents and the services they use.
    if (GetMainFrame() != nullptr) delete GetMainFrame();
}

QIcon CVxTreProgApp::GetProgramIcon() const {
    return {};
}

unsigned CVxTreProgApp::GetDefaultColour(int index) const {
    return TreProgDefaultColourAt(index);
}

void CVxTreProgApp::RegisterClipboardFormats() {
    m_formats.clear();
    for (const std::string& name : GetClipboardFormatNames())
        m_formats.push_back(Clipboard().RegisterFormat(name));
}

void CVxTreProgApp::AddDocTemplates() {
    auto main =
        std::make_unique<CVxMultiDocTemplate>([this] { return CreateDocument(); }, GetDocTypeTag());
    main->SetWindows(kMainTemplateId, GetFrameClass(), GetViewClass(),
                     [this](CPxtDocument& doc) { return CreateDocumentFrame(doc); });
    m_mainTemplate = AddDocTemplate(std::move(main));
    // The panes show the empty view until a data group names a view of its own.
    CVxEmptyView::RegisterViewClass();
    Tables().RegisterTableTemplate();
}

bool CVxTreProgApp::Start(const std::string& executable, const std::vector<std::string>& args,
                          bool desktopServices, std::string* usage) {
    CVxProgramStart::Steps steps;
    steps.programName = GetProgramName();
    steps.settingsKey = "Software\\" + LoadString(kSettingsKey);
    // The formats are numbered by the clipboard in use: the desktop's, when it was installed.
    steps.registerAll = [this] {
        RegisterClipboardFormats();
        RegisterTimberTableFormats();
        AddDocTemplates();
    };
    steps.icon = GetProgramIcon();
    steps.createMainFrame = [this] { return CreateMainFrame(); };
    Tables().AddStartSteps(steps);
    return m_start.Start(steps, executable, args, desktopServices, usage);
}

int CVxTreProgApp::Run() {
    m_start.Run();
    return ExitInstance();
}

int CVxTreProgApp::ExitInstance() {
    UpdateMainWindowTitle();
    return CVxTreWinApp::ExitInstance();
}

void CVxTreProgApp::SetAnnex(int annex) {
    m_annex = annex;
    CPxtDocument* document = GetCommandDocument();
    CTreProgKjorVxRec* run =
        document != nullptr ? AsTreProgKjorVxRec(document->GetRunRecord()) : nullptr;
    if (run == nullptr) return;
    {
        CVxUndoActionScope action(&document->GetUndoList(), kAnnexAction);
        run->ChangeNationalAnnex(annex, kAnnexWriteFlags);
    }
    // The annex gives every material its gamma_M and stiffness behind the forms' backs (a
    // material put in the place of another by a kind pick has no field listening to it): the
    // windows show what the document now holds.
    document->SendToViews(WM_VX_REFRESH, 0, 0);
}

void CVxTreProgApp::NewDocument() {
    CPxtWinApp::OnFileNew();
}

bool CVxTreProgApp::OnCommand(unsigned id) {
    switch (id) {
        case kCmdFileNew:
            NewDocument();
            return true;
        case kCmdTreProgAnnexDefault:
            SetAnnex(0);
            return true;
        case kCmdTreProgAnnexNorwegian:
            SetAnnex(1);
            return true;
        default:
            return CVxTreWinApp::OnCommand(id);
    }
}

bool CVxTreProgApp::OnUpdateCommand(CVxCmdUI& ui) {
    switch (ui.id) {
        case kCmdFileNew:
            ui.Enable(true);
            return true;
        case kCmdTreProgAnnexDefault:
        case kCmdTreProgAnnexNorwegian: {
            CPxtDocument* document = GetCommandDocument();
            CTreProgKjorVxRec* run =
                document != nullptr ? AsTreProgKjorVxRec(document->GetRunRecord()) : nullptr;
            const int annex = run != nullptr ? run->GetNationalAnnex() : m_annex;
            ui.Enable(true);
            ui.SetCheck(annex == (ui.id == kCmdTreProgAnnexDefault ? 0 : 1));
            return true;
        }
        default:
            return CVxTreWinApp::OnUpdateCommand(ui);
    }
}
