/*
 * Holds what the whole program shares: its document templates, main frame, recent files, status
 * text, wait cursor and application strings. The constructor makes the object reachable through
 * Get and VxApp().shell; InitInstance then prepares the toolkit, the folders and the user's
 * settings before it hands over to the derived class's hook, and ExitInstance saves the settings
 * and takes the main frame down. Menu commands, document strings and file dialogs are answered
 * from this state in between. Many calls work without a main frame, in which case they do nothing
 * or return null.
 */
#include "framework/ui/qt/shell/VxWinApp.h"

#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLibraryInfo>
#include <QPixmap>
#include <QPointer>
#include <QTranslator>
#include <filesystem>

#include "framework/data/AppUserFile.h"
#include "framework/data/KverkCfgFile.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxUtilities.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/shell/AboutDialog.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxSplashWnd.h"
#include "framework/ui/qt/shell/VxStatusBar.h"
#include "framework/ui/qt/shell/VxToolkitTranslator.h"
#include "platform/clipboard.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace {

// The object constructed last; its destructor clears this only if no later object has taken the
// place.
CVxWinApp* g_app = nullptr;

std::string LineOf(const std::string& text, int line) {
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return text.substr(start, text.find('\n', start) - start);
}

std::string CurrentFolder() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

}  // namespace

CVxWinApp::CVxWinApp(int module, int standard, int flags)
    : m_standard(standard), m_flags(flags), m_module(module) {
    g_app = this;
    VxApp().module = module;
    VxApp().standard = standard;
    // The destructor puts this shell back, so objects whose lives overlap must end in the reverse
    // order of their making.
    m_previousShell = VxApp().shell;
    VxApp().shell = this;
}

CVxWinApp::~CVxWinApp() {
    // Documents go before the templates' owner and the services they call.
    m_templates.clear();
    VxApp().shell = m_previousShell;
    if (g_app == this) g_app = nullptr;
}

CVxWinApp* CVxWinApp::Get() {
    return g_app;
}

// Tries the Bokmål catalogue of Qt, then the Nynorsk one; false when there is no application
// object or neither catalogue loads. A repeated call finds the first one still installed and does
// nothing.
bool CVxWinApp::InstallToolkitTranslations() {
    // Owned by Qt's application object: a new one (a test's) gets the catalogue again.
    static QPointer<QTranslator> installed;
    if (!installed.isNull()) return true;
    QCoreApplication* qt = QCoreApplication::instance();
    if (qt == nullptr) return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The unique_ptr deletes the translator if no catalogue loads. After a success it is released,
    // and the application object, its parent, owns it.
    auto catalogue = std::make_unique<QTranslator>(qt);
    const bool bokmal = catalogue->load(QStringLiteral("qtbase_nb"), folder);
    if (!bokmal && !catalogue->load(QStringLiteral("qtbase_nn"), folder)) return false;
    QCoreApplication::installTranslator(catalogue.get());
    installed = catalogue.release();
    // Debian 12's Qt has no Bokmål catalogue, only the Nynorsk one: the texts the user meets are
    // laid over it in Bokmål (the translator installed last is asked first).
    if (!bokmal) QCoreApplication::installTranslator(new CVxToolkitTranslator(installed));
    return true;
}

// Needs the QApplication to exist, as the splash window is a widget. False means that the program
// must not go on; the hook of the derived class runs last, when the folders and the user's
// settings are in place.
bool CVxWinApp::InitInstance(const std::string& executable) {
    // Before any window or message: the toolkit's buttons and dialogs speak the program's language.
    InstallToolkitTranslations();
    // The splash window first, shown at once; it closes itself after its time.
    if (const int splash = GetSplashBitmapId(); splash != 0 && m_splashShown) {
        const QPixmap bitmap = MakeSplashBitmap(splash);
        if (!bitmap.isNull()) CVxSplashWnd::Show(bitmap);
    }
    SetWaitCursor(true);
    // Takes the wait cursor off on every way out of the function, the early failures included.
    struct CursorOff {
        CVxWinApp* app;
        ~CursorOff() { app->SetWaitCursor(false); }
    } cursorOff{this};
    m_dataGroupFormat = Clipboard().RegisterFormat("CF_VX_DATAGROUP");
    m_drawViewFormat = Clipboard().RegisterFormat("PXTW DrawView");
    RegisterFormWrapperKinds();
    // Loaded at the start so that ShowOutOfMemory has its text at hand when memory is short. If it
    // is missing, the start ends without a message.
    m_lowMemoryText = LoadString(61706);
    if (m_lowMemoryText.empty()) return false;
    m_startFolder = CurrentFolder();
    if (m_startFolder.empty()) {
        VxMessageBoxId(27104, MB_OK | MB_ICONSTOP);
        return false;
    }
    const std::size_t slash = executable.rfind('/');
    // The path must have a folder other than the root: "/opt/x/app" gives "/opt/x", while "app"
    // and "/app" are refused.
    if (slash == std::string::npos || slash == 0) {
        VxMessageBoxId(27105, MB_OK | MB_ICONSTOP);
        return false;
    }
    m_programFolder = executable.substr(0, slash);
    if (!LoadUserSettings()) return false;
    return InitInstanceHook();
}

QPixmap CVxWinApp::MakeSplashBitmap(int) const {
    return {};
}

// The settings are written first; the hook runs last, when the main frame is gone and its pointer
// is null.
int CVxWinApp::ExitInstance() {
    SaveUserSettings();
    if (m_mainFrame != nullptr) {
        delete m_mainFrame;
        m_mainFrame = nullptr;
    }
    ExitInstanceHook();
    return 0;
}

bool CVxWinApp::LoadUserSettings() {
    CAppUserFile settings;
    int next = 0;
    // Every slot is emptied first, as the loop below fills only as many as there are files left.
    // If the second of three files is gone, the first and third land in slots 0 and 1 and the rest
    // stay empty.
    for (int n = 1; n <= kRecentFiles; ++n) m_recent[n - 1].clear();
    for (int n = 1; n <= kRecentFiles; ++n) {
        std::string path;
        settings.GetRecentFile(n, path);
        // Missing files are dropped and the rest move up.
        if (!path.empty() && PathExists(path)) m_recent[next++] = path;
    }
    m_cancelMode = static_cast<int>(settings.GetCancelCalculationMode());
    // The limits this user gave the record columns.
    CVxRecordInfo::ReadAllUserLimits();
    return true;
}

bool CVxWinApp::SaveUserSettings() {
    CAppUserFile settings;
    bool ok = true;
    // The write stands before "&& ok", so one failure does not keep the later entries from being
    // written. Empty slots are written too, which clears old entries from the file.
    for (int n = 1; n <= kRecentFiles; ++n) ok = settings.WriteRecentFile(n, m_recent[n - 1]) && ok;
    return ok;
}

CPxtDocument* CVxWinApp::GetActiveDocument() const {
    if (m_mainFrame == nullptr) return nullptr;
    CVxMDIChildWnd* child = m_mainFrame->GetActiveChild();
    return child != nullptr ? child->GetDocument() : nullptr;
}

void CVxWinApp::InitInstallationPaths() {
    m_installDir = ResolveInstallDir();
    m_userId = ResolveUserId();
    VxApp().userId = m_userId;
    // The name is joined without a slash, so the folder has to end in one.
    m_helpFile = m_installDir + "KVERK.HLP";
}

std::string CVxWinApp::GetDocTypeName() const {
    return LoadString(27018);
}

std::string CVxWinApp::GetFileFilter(int kind) const {
    return GetDocTypeName() + " (*" + GetDocExtension(kind) + ")";
}

std::string CVxWinApp::GetDocTypeTag() const {
    return LoadString(27017);
}

// Kind 0 gives a pattern that matches the documents of all modules; another kind gives the
// extension of this program's module.
std::string CVxWinApp::GetDocExtension(int kind) const {
    return kind != 0 ? MakeDocExtension(m_module) : std::string(".vx?");
}

std::string CVxWinApp::GetModuleKey() const {
    return "KverkModul" + std::to_string(m_module);
}

std::string CVxWinApp::GetAppDocTitle() const {
    return LoadString(57344) + " " + GetDocTypeName();
}

// One character stands for the module: 7 gives ".vx7", and 12 gives ".vxc", as 'a' stands for 10.
// Outside 0 to 35 the result is empty.
std::string CVxWinApp::MakeDocExtension(int module) {
    if (module >= 0 && module <= 9) return ".vx" + std::string(1, static_cast<char>('0' + module));
    if (module >= 10 && module <= 35)
        return ".vx" + std::string(1, static_cast<char>('a' + module - 10));
    return {};
}

int CVxWinApp::GetLanguageCode() const {
    // The string holds the code on its first line and the name on its second. atoi gives 0 when
    // the line is missing or is not a number.
    return std::atoi(LineOf(LoadString(27012), 0).c_str());
}

std::string CVxWinApp::GetLanguageName() const {
    return LineOf(LoadString(27012), 1);
}

std::string CVxWinApp::GetStandardDescription() const {
    return LineOf(LoadString(27013), 1);
}

// Only the first template gets its strings from here. For another template or an index not listed,
// the result is false and out is left as it was.
bool CVxWinApp::GetDocString(const CVxMultiDocTemplate* docTemplate, int index,
                             std::string& out) const {
    if (docTemplate == nullptr || docTemplate != GetFirstDocTemplate()) return false;
    const int kind = GetFilterKind();
    switch (index) {
        case 1:
            out = GetDocTypeTag();
            return true;
        case 3:
            out = GetFileFilter(kind);
            return true;
        case 4:
            out = GetDocExtension(kind);
            return true;
        case 5:
            out = GetModuleKey();
            return true;
        case 6:
            out = GetAppDocTitle();
            return true;
        default:
            return false;
    }
}

void CVxWinApp::AddToRecentFileList(const std::string& path) {
    if (path.empty()) return;
    auto it = std::find(m_recent.begin(), m_recent.end(), path);
    // A new path takes the place of the last entry, which is thereby dropped. With A, B, C, D and
    // a new E, the rotation gives D, A, B, C, and E then overwrites D. If C is added instead, it
    // is found and the result is C, A, B, D.
    if (it == m_recent.end()) it = m_recent.end() - 1;
    // The path moves to the front; the entries before its old place move down one.
    std::rotate(m_recent.begin(), it, it + 1);
    m_recent.front() = path;
}

// n counts from 1 and must not exceed kRecentFiles, as it is not checked. A file directly in the
// current folder shows by its name alone; one in a subfolder keeps its full path.
std::string CVxWinApp::GetRecentFileMenuText(int n) const {
    std::string path = m_recent[static_cast<std::size_t>(n - 1)];
    const std::string folder = CurrentFolder() + "/";
    if (path.compare(0, folder.size(), folder) == 0 &&
        path.find('/', folder.size()) == std::string::npos)
        path = path.substr(folder.size());
    return "&" + std::to_string(n) + " " + path;
}

CVxMultiDocTemplate* CVxWinApp::AddDocTemplate(std::unique_ptr<CVxMultiDocTemplate> docTemplate) {
    m_templates.push_back(std::move(docTemplate));
    // The pointer stays good when the vector grows, as the vector moves only the unique_ptr and
    // not the template.
    return m_templates.back().get();
}

CVxMultiDocTemplate* CVxWinApp::GetFirstDocTemplate() const {
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

CVxMultiDocTemplate* CVxWinApp::FindDocTemplate(const std::string& frameClass,
                                                const std::string& viewClass) const {
    for (const auto& t : m_templates) {
        if (t->GetFrameClass() == frameClass && t->GetViewClass() == viewClass) return t.get();
    }
    return nullptr;
}

CObject* CVxWinApp::LookupDrawViewData(unsigned key) const {
    auto it = m_drawViewData.find(key);
    return it == m_drawViewData.end() ? nullptr : it->second.get();
}

void CVxWinApp::SetDrawViewData(unsigned key, std::unique_ptr<CObject> data) {
    // Replacing an entry destroys the old object, so a pointer got earlier from LookupDrawViewData
    // for this key must no longer be used.
    m_drawViewData[key] = std::move(data);
}

void CVxWinApp::SetStatusText(unsigned textId, const std::string& text, bool updateNow) {
    if (m_mainFrame != nullptr) m_mainFrame->SetStatusText(textId, text, updateNow);
}

void CVxWinApp::SetLastingStatusText(const CVxDocument* owner, const std::string& text) {
    // Any document may put up a text and so become its owner, but only the owner can take it away.
    // If A sets a text, B sets another and A then clears, B's text stays. The owner is only
    // compared here, never called.
    if (text.empty() && owner != m_lastingOwner) return;
    m_lastingOwner = text.empty() ? nullptr : owner;
    if (m_mainFrame != nullptr) m_mainFrame->GetStatusBar()->SetLastingText(text);
}

// Each call with true needs one with false; a surplus false is ignored, so the count does not go
// below zero.
void CVxWinApp::SetWaitCursor(bool on) {
    if (QApplication::instance() == nullptr) return;
    // Nested: the cursor comes back only when the outermost caller is done.
    if (on) {
        if (m_waitCursor++ == 0) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (m_waitCursor > 0 && --m_waitCursor == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void CVxWinApp::EnableMainWindow(bool enable) {
    if (m_mainFrame != nullptr) m_mainFrame->setEnabled(enable);
}

void CVxWinApp::FocusMainWindow() {
    if (m_mainFrame != nullptr) m_mainFrame->setFocus();
}

void CVxWinApp::Beep() {
    QApplication::beep();
}

void CVxWinApp::OnDocumentTitleChanged(CVxDocument& document) {
    if (m_mainFrame != nullptr) m_mainFrame->UpdateFrameCounts(&document);
}

std::string CVxWinApp::AskSavePath(CVxDocument& document) {
    VxFileRequest request;
    request.open = false;
    // The filter is a label and a pattern, each closed by a bar, with one more bar at the end: for
    // module 7 the label ends in "(*.vx7)" and "|*.vx7||" follows.
    request.filter = GetFileFilter(1) + "|*" + GetDocExtension(1) + "||";
    request.defaultExt = GetDocExtension(1);
    request.initialPath = GetFileDialogFolder() + "/" + document.GetTitle() + GetDocExtension(1);
    // A cancelled dialog gives an empty path.
    return CommonDialogs().ChooseFile(request).value_or(std::string());
}

std::string CVxWinApp::GetFileDialogFolder() {
    // The newest entry of the recent-file list is the file last opened or saved, also from an
    // earlier run.
    namespace fs = std::filesystem;
    // With an error code the folder test does not throw. An empty list gives an empty folder and
    // so the home folder, as does a folder that no longer exists.
    std::error_code ec;
    const fs::path folder = fs::path(m_recent.front()).parent_path();
    if (!folder.empty() && fs::is_directory(folder, ec)) return folder.string();
    return QDir::homePath().toStdString();
}

// Finds another open document that already stands for the same file, even if the path is spelled
// differently.
CVxDocument* CVxWinApp::FindDocumentHolding(const std::string& path, const CVxDocument& document) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Links and ".." are resolved as far as the path exists, so a file not yet written can be
    // compared too. A path that fails to resolve matches nothing.
    const fs::path wanted = fs::weakly_canonical(path, ec);
    for (const auto& t : m_templates)
        for (const auto& other : t->GetDocuments()) {
            // The document itself is no conflict, and one without a path has no file yet.
            if (other.get() == &document || other->GetPathName().empty()) continue;
            std::error_code otherEc;
            if (fs::weakly_canonical(other->GetPathName(), otherEc) == wanted && !otherEc && !ec)
                return other.get();
        }
    return nullptr;
}

void CVxWinApp::ShowOutOfMemory(bool allowCancel) {
    const int answer = VxMessageBox(m_lowMemoryText.empty() ? LoadString(61706) : m_lowMemoryText,
                                    (allowCancel ? MB_OKCANCEL : MB_OK) | MB_ICONSTOP);
    // Cancel ends the process on the spot: no destructors run and ExitInstance does not save the
    // settings.
    if (allowCancel && answer == IDCANCEL) std::abort();
}

bool CVxWinApp::OnCommand(unsigned id) {
    switch (id) {
        case kCmdAppAbout: {
            CAboutDialog about(m_mainFrame);
            about.DoModal();
            return true;
        }
        default:
            return false;
    }
}

// Sets the state of a menu item before it is shown; false means that the command is not one of
// this object's.
bool CVxWinApp::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id >= kCmdFirstRecentFile && ui.id < kCmdFirstRecentFile + kRecentFiles) {
        // The recent-file entries: one item per entry that is not empty; with none, the first
        // item stays, disabled.
        const int n = static_cast<int>(ui.id - kCmdFirstRecentFile + 1);
        // The list has no gaps, as loading and adding both keep it packed from the front, so an
        // empty first entry means an empty list.
        if (m_recent.front().empty()) {
            ui.visible = n == 1;
            ui.SetText("Siste filer");
            ui.Enable(false);
            return true;
        }
        const bool used = !m_recent[static_cast<std::size_t>(n - 1)].empty();
        ui.visible = used;
        if (used) ui.SetText(GetRecentFileMenuText(n));
        ui.Enable(used);
        return true;
    }
    if (ui.id != kCmdAppAbout) return false;
    ui.Enable();
    return true;
}

namespace {
// Shared by the whole program and built at its first use, so a maker can be set before any
// application object exists.
CVxWinApp::ProgressWindowMaker& ProgressMaker() {
    static CVxWinApp::ProgressWindowMaker maker;
    return maker;
}
}  // namespace

// Null as long as no maker is set, so the caller must be ready to work without a window.
std::unique_ptr<CVxProgressWindow> CVxWinApp::CreateProgressWindow(bool cancelAtOnce) {
    return ProgressMaker() ? ProgressMaker()(cancelAtOnce) : nullptr;
}

void CVxWinApp::SetProgressWindowMaker(ProgressWindowMaker maker) {
    ProgressMaker() = std::move(maker);
}
