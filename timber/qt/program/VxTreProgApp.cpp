/*
 * Starts, runs and ends a timber program and handles its commands for a new document and the
 * national annex. Start goes from the command line through services and templates to the main
 * window, then opens the tables and the first document; Run holds the event loop and ends with
 * ExitInstance. The chosen annex is kept in the application and also written to the current
 * document's run record, whose own value is the one shown when there is one.
 */
#include "timber/qt/program/VxTreProgApp.h"

#include <QApplication>
#include <QIcon>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxIniFile.h"
#include "framework/data/VxUndoList.h"
#include "framework/output/qt/OutputDialogs.h"
#include "framework/ui/VxCommandLine.h"
#include "framework/ui/VxEmptyView.h"
#include "framework/ui/VxMDIFrameWnd.h"
#include "framework/ui/VxQtIntlSource.h"
#include "platform/clipboard_qt.h"
#include "platform/commondialog_qt.h"
#include "platform/message_qt.h"
#include "platform/messagebox_qt.h"
#include "platform/strings.h"
#include "timber/TreProgKjorVxRec.h"
#include "timber/qt/program/TreProgColours.h"

namespace {

// The registry key of the program's settings.
constexpr unsigned kSettingsKey = 1900;
// The show command of a window shown normally.
constexpr int kShowNormal = 1;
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
    // A null icon makes Start leave the application's window icon as it is.
    return {};
}

unsigned CVxTreProgApp::GetDefaultColour(int index) const {
    return TreProgDefaultColourAt(index);
}

void CVxTreProgApp::RegisterClipboardFormats() {
    // Emptied first so that a repeated call does not add the formats twice. The numbers stand in
    // the order of GetClipboardFormatNames.
    m_formats.clear();
    for (const std::string& name : GetClipboardFormatNames())
        m_formats.push_back(Clipboard().RegisterFormat(name));
}

void CVxTreProgApp::AddDocTemplates() {
    auto main =
        std::make_unique<CVxMultiDocTemplate>([this] { return CreateDocument(); }, GetDocTypeTag());
    main->SetWindows(kMainTemplateId, GetFrameClass(), GetViewClass(),
                     [this](CPxtDocument& doc) { return CreateDocumentFrame(doc); });
    // The move leaves `main` empty, so the template is reached from now on through the pointer
    // AddDocTemplate returns.
    m_mainTemplate = AddDocTemplate(std::move(main));
    // The panes show the empty view until a data group names a view of its own.
    CVxEmptyView::RegisterViewClass();
    Tables().RegisterTableTemplate();
}

bool CVxTreProgApp::Start(const std::string& executable, const std::vector<std::string>& args,
                          bool desktopServices, std::string* usage) {
    // Parsed before anything is installed or opened, so a usage error ends the start without side
    // effects beyond the usage text, which is written when the caller passed a string for it.
    const VxCommandLine line = ParseCommandLine(args);
    if (line.usageError) {
        if (usage != nullptr) *usage = UsageText(GetProgramName());
        return false;
    }
    // Without desktop services none are made here, and the code below works with whatever is
    // already in place.
    if (desktopServices) {
        m_messageBox = std::make_unique<CQtMessageBox>();
        m_clipboard = std::make_unique<CQtClipboard>();
        m_dialogs = std::make_unique<CQtCommonDialogs>();
    }
    SetApplicationProfileKey("Software\\" + LoadString(kSettingsKey));
    CountrySettings().ReadIntlSettings(nullptr, CVxQtIntlSource());
    if (!InitInstance(executable)) return false;
    VxInstallOutputDialogs();
    // The formats are numbered by the clipboard in use: the desktop's, when it was installed.
    RegisterClipboardFormats();
    RegisterTimberTableFormats();
    AddDocTemplates();

    const QIcon icon = GetProgramIcon();
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QString::fromStdString(GetProgramName()));
    CVxMDIFrameWnd* frame = CreateMainFrame();
    if (frame == nullptr) return false;
    frame->newWindowMaker = [this](CPxtDocument& doc) { return CreateDocumentFrame(doc); };
    // The size comes before the two restores, so that a restored placement overrides it and not
    // the other way round.
    frame->resize(1024, 700);
    frame->RestoreBarState();
    frame->RestoreWindowPlacement(kShowNormal);
    SetMainWindowTitle();
    InitInstallationPaths();

    Tables().ReopenLastUserTable();
    // A path on the command line wins over the most recent file. The recent list must have a first
    // entry, whose empty text means there is no file to reopen.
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
    Tables().OpenStandardTable();
    // Called after both the user table and the standard table have been opened, so that it comes
    // too late for neither.
    Tables().SetTableWindowsHidden(true);
    // Made last, so idle work does not begin through the pump until the start is complete.
    m_pump = std::make_unique<CQtMessagePump>([this](int count) { return OnIdle(count); });
    return true;
}

int CVxTreProgApp::Run() {
    QApplication::exec();
    // The pump calls OnIdle on this object, so it is dropped before the exit work begins.
    m_pump.reset();
    return ExitInstance();
}

int CVxTreProgApp::ExitInstance() {
    UpdateMainWindowTitle();
    return CVxTreWinApp::ExitInstance();
}

void CVxTreProgApp::SetAnnex(int annex) {
    // Kept even when no document is open; OnUpdateCommand then ticks the menu from this value.
    m_annex = annex;
    CPxtDocument* document = GetCommandDocument();
    CTreProgKjorVxRec* run =
        document != nullptr ? AsTreProgKjorVxRec(document->GetRunRecord()) : nullptr;
    if (run == nullptr) return;
    // The scope must exist before the change and lasts to the end of the method, so the change
    // falls inside one undo action. A run record implies a document, so the pointer is not null
    // here.
    CVxUndoActionScope action(&document->GetUndoList(), kAnnexAction);
    run->ChangeNationalAnnex(annex, kAnnexWriteFlags);
}

void CVxTreProgApp::NewDocument() {
    // The qualified name calls that class's version directly, past an override in a class between.
    CPxtWinApp::OnFileNew();
}

bool CVxTreProgApp::OnCommand(unsigned id) {
    switch (id) {
        case kCmdTreProgFileNew:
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
        case kCmdTreProgFileNew:
            ui.Enable(true);
            return true;
        case kCmdTreProgAnnexDefault:
        case kCmdTreProgAnnexNorwegian: {
            CPxtDocument* document = GetCommandDocument();
            CTreProgKjorVxRec* run =
                document != nullptr ? AsTreProgKjorVxRec(document->GetRunRecord()) : nullptr;
            // The document's annex goes before the application's, so the tick follows the active
            // document.
            const int annex = run != nullptr ? run->GetNationalAnnex() : m_annex;
            ui.Enable(true);
            // With annex 1 the Norwegian entry compares 1 with 1 and is ticked, while the default
            // entry compares 1 with 0 and is not. A value other than 0 or 1 would tick neither.
            ui.SetCheck(annex == (ui.id == kCmdTreProgAnnexDefault ? 0 : 1));
            return true;
        }
        default:
            return CVxTreWinApp::OnUpdateCommand(ui);
    }
}
