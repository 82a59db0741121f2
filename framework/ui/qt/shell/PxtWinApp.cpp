/*
 * Runs the program-level commands and opens document files. OnCommand leads a chosen or recent
 * path to OpenDocumentFile, which first looks for a document already open on that file, then
 * checks the header with a throwaway document, and only then lets the first template load it. A
 * new document goes straight to the template. The graphics colours are loaded into m_colours at
 * start, and after an edit the frame and the views are told to refresh. Commands not handled here
 * go on to CVxWinApp.
 */
#include "framework/ui/qt/shell/PxtWinApp.h"

#include <filesystem>

#include "framework/data/AppUserFile.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxDeletedRecords.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/draw/GrafikkFargerDialog.h"
#include "framework/ui/qt/shell/FirmaDataDialog.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "platform/commondialog.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace {

// Two spellings of one file must compare equal, so links and dot parts are resolved: /a/b/../c
// becomes /a/c when b is a plain folder. weakly_canonical also accepts a path that does not exist;
// on an error the path is used as given.
std::string CanonicalPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : canonical.string();
}

}  // namespace

CPxtWinApp::CPxtWinApp(int module, int standard, int flags) : CVxWinApp(module, standard, flags) {}

void CPxtWinApp::UpdateMainWindowTitle() {
    SetMainWindowTitle();
}

void CPxtWinApp::SetMainWindowTitle() {
    if (GetMainFrame() != nullptr)
        GetMainFrame()->setWindowTitle(QString::fromStdString(LoadString(57344)));
}

bool CPxtWinApp::InitInstance(const std::string& executable) {
    SetWaitCursor(true);
    const bool ok = CVxWinApp::InitInstance(executable);
    if (ok) LoadColours();
    SetWaitCursor(false);
    return ok;
}

int CPxtWinApp::ExitInstance() {
    UpdateMainWindowTitle();
    return CVxWinApp::ExitInstance();
}

bool CPxtWinApp::OnIdle(int count) {
    (void)count;
    if (GetMainFrame() != nullptr) GetMainFrame()->UpdateCommands();
    CVxDeletedRecords::Instance().DeleteAll();
    return false;
}

CPxtDocument* CPxtWinApp::FindOpenDocument(const std::string& path) const {
    const std::string wanted = CanonicalPath(path);
    for (const auto& t : GetDocTemplates()) {
        for (const auto& doc : t->GetDocuments()) {
            // A document without a file has an empty path and is passed over, so an empty request
            // cannot match it.
            if (!doc->GetPathName().empty() && CanonicalPath(doc->GetPathName()) == wanted)
                return doc.get();
        }
    }
    return nullptr;
}

CPxtDocument* CPxtWinApp::OpenDocumentFile(std::string path) {
    // A quoted path loses its quotes; a closing quote is removed only if there was an opening one.
    if (!path.empty() && path.front() == '"') {
        path.erase(0, 1);
        if (!path.empty() && path.back() == '"') path.pop_back();
    }
    // One file is one document: opening it again shows the open one (two documents on one file
    // would overwrite each other's changes when saved).
    if (CPxtDocument* open = FindOpenDocument(path)) {
        if (GetMainFrame() != nullptr) GetMainFrame()->ActivateDocument(open);
        return open;
    }
    // The header is checked before the template is asked, so a refused file never gets a document
    // there.
    if (!CheckDocumentFile(path)) return nullptr;
    CVxMultiDocTemplate* first = GetFirstDocTemplate();
    if (first == nullptr) return nullptr;
    SetWaitCursor(true);
    CPxtDocument* doc = first->OpenDocumentFile(&path, true);
    SetWaitCursor(false);
    return doc;
}

bool CPxtWinApp::CheckDocumentFile(const std::string& path) {
    CVxMultiDocTemplate* first = GetFirstDocTemplate();
    if (first == nullptr) return false;
    // A document of the program's own class reads the header only (module and standard checks
    // on); it never joins the template.
    CPxtDocument probe;
    return probe.CheckFileHeader(path, true);
}

void CPxtWinApp::LoadColours() {
    // A list already filled is kept, so a second call cannot replace the colours in use with the
    // stored ones.
    if (m_colourCount <= 0 || !m_colours.empty()) return;
    CAppUserFile settings;
    m_colours.resize(static_cast<std::size_t>(m_colourCount));
    for (int i = 0; i < m_colourCount; ++i)
        m_colours[static_cast<std::size_t>(i)] =
            static_cast<unsigned>(settings.GetColour(i, static_cast<long>(GetDefaultColour(i))));
}

void CPxtWinApp::SaveColours() {
    CAppUserFile settings;
    for (std::size_t i = 0; i < m_colours.size(); ++i)
        settings.WriteColour(static_cast<int>(i), static_cast<long>(m_colours[i]));
}

bool CPxtWinApp::EditGraphicsColours() {
    CGrafikkFargerDialog dialog(*this, GetMainFrame());
    return dialog.DoModal() == 1;
}

void CPxtWinApp::OnFileNew() {
    CVxMultiDocTemplate* first = GetFirstDocTemplate();
    if (first == nullptr) return;
    CPxtDocument* doc = first->OpenDocumentFile(nullptr, true);
    // If the first window cannot be made, the document is taken out of the template again, so that
    // it does not stay listed without a window.
    if (doc != nullptr && first->HasWindows() && !doc->CreateFirstFrame())
        first->RemoveDocument(doc);
}

void CPxtWinApp::OnFileOpen() {
    m_fileOpenRunning = true;
    VxFileRequest request;
    request.open = true;
    // The filter holds pairs of text and pattern split by | and ended by ||; an extension of .abc
    // would give the pattern *.abc.
    request.filter = GetFileFilter(0) + "|*" + GetDocExtension(0) + "|Alle filer (*.*)|*.*||";
    request.defaultExt = GetDocExtension(1);
    request.initialPath = GetFileDialogFolder();
    const std::optional<std::string> path = CommonDialogs().ChooseFile(request);
    m_fileOpenRunning = false;
    if (path) OpenDocumentFile(*path);
}

bool CPxtWinApp::OnCommand(unsigned id) {
    switch (id) {
        case kCmdFileNew:
            OnFileNew();
            return true;
        case kCmdFileOpen:
            OnFileOpen();
            return true;
        case kCmdFirstRecentFile:
        case kCmdFirstRecentFile + 1:
        case kCmdFirstRecentFile + 2:
        case kCmdLastRecentFile: {
            // The index is the distance from the first id, so kCmdFirstRecentFile + 2 takes
            // m_recent[2]. An empty slot or a refusal still counts as handled.
            const std::string path = m_recent[id - kCmdFirstRecentFile];
            if (!path.empty() && MayOpenRecentFile()) OpenDocumentFile(path);
            return true;
        }
        case kCmdCompanyData: {
            // The firm settings are written by the dialog's destructor, which runs as this block
            // is left, after DoModal has returned.
            CFirmaDataDialog dialog(GetMainFrame());
            dialog.DoModal();
            return true;
        }
        case kCmdGraphicsColours:
            if (EditGraphicsColours()) {
                if (GetMainFrame() != nullptr) GetMainFrame()->RefreshColours();
                // Every view repaints in the new colours.
                for (const auto& docTemplate : GetDocTemplates())
                    for (const auto& document : docTemplate->GetDocuments())
                        document->SendToViews(WM_VX_REPAINT, 0, 0);
            }
            return true;
        default:
            return CVxWinApp::OnCommand(id);
    }
}

bool CPxtWinApp::OnUpdateCommand(CVxCmdUI& ui) {
    switch (ui.id) {
        case kCmdFileNew:
        case kCmdFileOpen:
        case kCmdCompanyData:
        case kCmdGraphicsColours:
            ui.Enable();
            return true;
        // The recent-file ids end up here, so the base class is asked about their state although
        // OnCommand above runs them.
        default:
            return CVxWinApp::OnUpdateCommand(ui);
    }
}
