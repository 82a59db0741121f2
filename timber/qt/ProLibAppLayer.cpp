/*
 * Keeps the cross-section tables of a program open beside its projects, and finds, opens, hides
 * and remembers them. Table files are opened by the table template with m_openingTable set, so
 * that an OpenDocumentFile reached meanwhile goes there too; OnTableOpened then tells the project
 * views and gives the table's frames the current hidden state. The settings must be loaded and the
 * template registered before the start steps run, as these read the recent lists and open through
 * the template. At program end the open tables' paths must go into the lists before the lists are
 * saved.
 */
#include "timber/qt/ProLibAppLayer.h"

#include <algorithm>
#include <filesystem>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxUtilities.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/draw/TimberColours.h"
#include "framework/ui/qt/forms/VxEmptyView.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "platform/clipboard.h"
#include "platform/commondialog.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/TreProfilClipboard.h"
#include "timber/TreProfilTree.h"
#include "timber/qt/ProLibGrafView.h"
#include "timber/qt/ProLibProfil3WaySplitter.h"
#include "timber/qt/Profil_Rekt_Tre_ListView.h"
#include "timber/qt/Profil_Rekt_Tre_View.h"
#include "timber/qt/TreTabellDlg.h"
#include "timber/qt/Tre_Rekt_GeometriDialog.h"
#include "timber/qt/Tre_Rekt_InputDialog.h"
#include "timber/qt/VxProLibProfilDoc.h"
#include "timber/qt/VxProfilMDTemplate.h"
#include "timber/qt/VxTreProfilTreeCView.h"

namespace {

// The file name of a path.
std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The folder of a path, as full as the path gives it ("." for a bare name).
std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

constexpr const char* kStandardSection = "SisteProfiler";
constexpr const char* kStandardKey = "Profil";
constexpr const char* kUserSection = "SisteSveisProfiler";
constexpr std::size_t kRecentNameLength = 30;

constexpr unsigned kTableDocName = 22301;       // "Egendef"
constexpr unsigned kAdminTableDocName = 22300;  // "Tverrsn"
constexpr unsigned kTableFilterName = 22302;    // "Tabell med tverrsnitt"
constexpr unsigned kStandardTableFile = 22303;  // "\tretverrsnitt.tpr"
constexpr unsigned kUserTableFile = 22304;      // "Egendef1.tpr"
constexpr unsigned kNoTable = 22401;
constexpr unsigned kTableNotFound = 22419;       // "Finner ikke tverrsnittstabellen %1 ..."
constexpr unsigned kNoStandardTableAsk = 22420;  // "... Den ble lett etter her:\n%1 ..."
constexpr unsigned kProfilesMissingAsk = 22402;
constexpr unsigned kProfilesStillMissing = 22403;
constexpr unsigned kAppTitle = 0xE000;
constexpr unsigned kOpenTitle = 61440;

// Keys count from 1 and m_userRecent from 0: UserKey(1), "SveisProfil1", belongs to
// m_userRecent[0] and UserKey(4) to the last entry.
std::string UserKey(int n) {
    return "SveisProfil" + std::to_string(n);
}

// The path as the file system resolves it, when the file exists.
std::string Resolved(const std::string& path) {
    std::error_code ec;
    // A path that is empty, missing or cannot be resolved comes back as given, so two such paths
    // compare by their exact text, while two spellings of one existing file compare equal.
    if (path.empty() || !std::filesystem::exists(path, ec)) return path;
    const std::filesystem::path full = std::filesystem::canonical(path, ec);
    return ec ? path : full.string();
}

}  // namespace

IProLibTableApp* IProLibTableApp::Get() {
    return dynamic_cast<IProLibTableApp*>(CVxWinApp::Get());
}

void RegisterTimberTableFormats() {
    (void)TreProfilTree::TableFormats();
}

unsigned TimberDefaultColourAt(int index) {
    if (index < 0 || index >= kTimberColourCount) return 0;
    return TimberDefaultColours()[static_cast<std::size_t>(index)];
}

// ---- lists, names and filters ----

void CProLibAppLayer::LoadRecentTables() {
    CAppUserFile settings;
    m_standardRemembered = settings.GetString(kStandardSection, kStandardKey, "");
    m_standardRecent = m_standardRemembered;
    if (!m_standardRecent.empty() && !PathExists(m_standardRecent)) m_standardRecent.clear();
    int next = 0;
    for (auto& entry : m_userRecent) entry.clear();
    m_userRecentGone.clear();
    // With entries 1 and 3 gone, 2 = A and 4 = B, the list becomes A, B and two blanks. Only a
    // missing first entry is kept in m_userRecentGone, for OpenStartTables to report; the others
    // go silently.
    for (int n = 1; n <= kUserRecentCount; ++n) {
        const std::string path = settings.GetString(kUserSection, UserKey(n), "");
        // Entries whose file is gone are dropped; the rest move up.
        if (!path.empty() && PathExists(path))
            m_userRecent[static_cast<std::size_t>(next++)] = path;
        else if (n == 1)
            m_userRecentGone = path;
    }
    m_loaded = true;
}

void CProLibAppLayer::SaveRecentTables() {
    // Without a load or an added table the members are just blank, and writing them would wipe the
    // stored lists. Past this test blank places are written as well, so that an entry dropped from
    // the list also leaves the settings.
    if (!m_loaded) return;
    CAppUserFile settings;
    settings.WriteString(kStandardSection, kStandardKey, m_standardRecent);
    for (int n = 1; n <= kUserRecentCount; ++n)
        settings.WriteString(kUserSection, UserKey(n),
                             m_userRecent[static_cast<std::size_t>(n - 1)]);
}

void CProLibAppLayer::AddRecentTable(const std::string& path, bool userTable) {
    if (path.empty()) return;
    m_loaded = true;
    if (!userTable) {
        m_standardRecent = path;
        return;
    }
    // The newest path goes first. With A, B, C, D, adding C gives C, A, B, D; adding E rotates the
    // last entry D to the front and overwrites it, giving E, A, B, C. Paths are compared by their
    // text here, not resolved.
    auto it = std::find(m_userRecent.begin(), m_userRecent.end(), path);
    if (it == m_userRecent.end()) it = m_userRecent.end() - 1;
    std::rotate(m_userRecent.begin(), it, it + 1);
    m_userRecent.front() = path;
}

std::string CProLibAppLayer::GetTableDocName() const {
    return LoadString(CProLibProfilKjoringRec::tableAdministration ? kAdminTableDocName
                                                                   : kTableDocName);
}

std::string CProLibAppLayer::GetTableFilterName() const {
    return LoadString(kTableFilterName);
}

std::string CProLibAppLayer::GetBinaryFilter() const {
    return GetTableFilterName() + " (*.tpr)";
}

std::string CProLibAppLayer::GetTextFilter() const {
    return GetTableFilterName() + " (*.sd)";
}

std::string CProLibAppLayer::GetTableFileTypeName() const {
    return LoadString(kAppTitle) + " " + GetTableFilterName();
}

// ---- documents ----

CVxProfilMDTemplate* CProLibAppLayer::RegisterTableTemplate() {
    // A second call changes nothing. The first must come after the program's own templates are
    // added, since GetProjectTemplate takes the application's first template for that of the
    // projects.
    if (m_template != nullptr) return m_template;
    auto docTemplate = std::make_unique<CVxProfilMDTemplate>(GetTableDocName());
    docTemplate->SetWindows(CVxProfilMDTemplate::kResourceId, "CProLibProfil3WaySplitter",
                            "CVxTreProfilTreeCView", [this](CPxtDocument& doc) {
                                return CProLibProfil3WaySplitter::Open(m_app.GetMainFrame(),
                                                                       &doc) != nullptr;
                            });
    // The template is handed over to the application and m_template only borrows it. The window
    // maker above captures this layer, so it must not run once the layer is gone.
    m_template = static_cast<CVxProfilMDTemplate*>(m_app.AddDocTemplate(std::move(docTemplate)));
    InstallTableTreeNodes();
    CTre_Rekt_InputDialog::Install();
    CTre_Rekt_GeometriDialog::Install();
    CVxTreProfilDoc::chooseTableKind = &CTreTabellDlg::Choose;
    CVxEmptyView::RegisterViewClass();
    RegisterProLibGrafViews();
    CVxViewClass::Register(TreProfilTree::kProfilForm, [](CPxtDocument* doc) -> QWidget* {
        return new CProfil_Rekt_Tre_View(doc);
    });
    CVxViewClass::Register(TreProfilTree::kListForm, [](CPxtDocument* doc) -> QWidget* {
        return new CProfil_Rekt_Tre_ListView(doc);
    });
    return m_template;
}

CVxMultiDocTemplate* CProLibAppLayer::GetProjectTemplate() const {
    CVxMultiDocTemplate* first = m_app.GetFirstDocTemplate();
    return first != m_template ? first : nullptr;
}

std::vector<CVxTreProfilDoc*> CProLibAppLayer::GetTableDocuments() const {
    std::vector<CVxTreProfilDoc*> tables;
    if (m_template == nullptr) return tables;
    for (const auto& doc : m_template->GetDocuments())
        if (auto* table = dynamic_cast<CVxTreProfilDoc*>(doc.get())) tables.push_back(table);
    return tables;
}

CPxtDocument* CProLibAppLayer::OpenDocumentFile(const std::string& path) {
    if (m_openingTable) return OpenWithTableTemplate(path);
    // The base is reached through OpenBaseDocumentFile, since OpenDocumentFile of the application
    // is the override that leads back here and would call itself without end.
    auto* base = dynamic_cast<IProLibTableApp*>(&m_app);
    CPxtDocument* doc = base != nullptr ? base->OpenBaseDocumentFile(path) : nullptr;
    if (doc != nullptr && dynamic_cast<CVxProLibProfilDoc*>(doc) == nullptr) CheckTables(doc);
    return doc;
}

// The table returned may be one that was open already, and OnTableOpened is left to the caller. In
// text mode neither the search for an open table nor the missing-file message applies.
CVxTreProfilDoc* CProLibAppLayer::OpenWithTableTemplate(const std::string& path) {
    if (m_template == nullptr) return nullptr;
    // The open table of the path is shown instead of a second document on the same file.
    if (!m_template->IsTextMode() && IsTableOpen(path)) {
        for (CVxTreProfilDoc* doc : GetTableDocuments())
            if (Resolved(doc->GetPathName()) == Resolved(path)) return doc;
    }
    if (!m_template->IsTextMode() && !FileExists(path)) {
        VxMessageBox(FormatInsertId(kTableNotFound, {NameOf(path), FolderOf(path)}),
                     MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    m_app.SetWaitCursor(true);
    CVxTreProfilDoc* doc = m_template->OpenTable(&path, true);
    m_app.SetWaitCursor(false);
    return doc;
}

CVxTreProfilDoc* CProLibAppLayer::NewTable() {
    if (m_template == nullptr) return nullptr;
    // The earlier value is put back rather than false, so that an opening inside another leaves
    // the outer one's flag set. OnTableOpened is left to the caller.
    const bool was = m_openingTable;
    m_openingTable = true;
    CVxTreProfilDoc* doc = m_template->OpenTable(nullptr, true);
    m_openingTable = was;
    return doc;
}

int CProLibAppLayer::OnTableOpened(CVxProLibProfilDoc* table) {
    // An opening that failed or was cancelled gives null, which is ignored here, so callers pass
    // their result on untested.
    if (table == nullptr) return 0;
    if (CVxMultiDocTemplate* projects = GetProjectTemplate())
        for (const auto& doc : projects->GetDocuments())
            doc->UpdateAllViews(nullptr, WM_VX_TABLECHANGED, table);
    // ShowFrames is handed the hidden state, as in SetTableWindowsHidden. A table opened while the
    // tables are hidden is thus hidden at once, and the main window is asked to activate the child
    // shown last instead.
    table->ShowFrames(m_hidden);
    CVxMDIFrameWnd* main = m_app.GetMainFrame();
    if (main != nullptr && m_hidden) main->ActivateLastShownChild();
    return 1;
}

void CProLibAppLayer::OnTableClosing(CVxProLibProfilDoc* table) {
    if (CVxMultiDocTemplate* projects = GetProjectTemplate())
        for (const auto& doc : projects->GetDocuments())
            doc->UpdateAllViews(nullptr, WM_VX_TABLECLOSING, table);
}

void CProLibAppLayer::SetTableWindowsHidden(bool hide) {
    m_hidden = hide;
    for (CVxTreProfilDoc* doc : GetTableDocuments()) doc->ShowFrames(hide);
    CVxMDIFrameWnd* main = m_app.GetMainFrame();
    if (main != nullptr && hide) main->ActivateLastShownChild();
}

bool CProLibAppLayer::IsTableOpen(const std::string& path) const {
    const std::string wanted = Resolved(path);
    // Untitled tables are left out, as an empty wanted path stays empty in Resolved and would
    // match them.
    for (CVxTreProfilDoc* doc : GetTableDocuments())
        if (!doc->GetPathName().empty() && Resolved(doc->GetPathName()) == wanted) return true;
    return false;
}

void CProLibAppLayer::ReopenLastUserTable() {
    const std::string path = m_userRecent.front();
    if (path.empty()) return;
    const bool was = m_openingTable;
    m_openingTable = true;
    CVxTreProfilDoc* doc = OpenWithTableTemplate(path);
    m_openingTable = was;
    OnTableOpened(doc);
}

void CProLibAppLayer::OpenStartTables() {
    // The standard table first: a user table open alone would stand in for it everywhere a
    // project looks for a table.
    for (const std::string& path : GetStandardTablePlaces()) {
        // Tested anew before each place, as the file of the first may turn out to be a user table;
        // the next place is then tried too. Existence is tested as well, since
        // OpenWithTableTemplate would put up a message for a place with no file.
        if (IsStandardTableOpen()) break;
        if (FileExists(path)) OpenCandidate(path);
    }
    if (!m_userRecentGone.empty()) {
        VxMessageBox(
            FormatInsertId(kTableNotFound, {NameOf(m_userRecentGone), FolderOf(m_userRecentGone)}),
            MB_OK | MB_ICONEXCLAMATION);
        m_userRecentGone.clear();
    }
    // When the first stored entry was gone, the front of m_userRecent is by now the next one whose
    // file exists, and that one opens.
    ReopenLastUserTable();
}

void CProLibAppLayer::AddStartSteps(CVxProgramStart::Steps& steps) {
    steps.beforeDocuments = [this] { OpenStartTables(); };
    steps.afterShow = [this] { OnMainWindowShown(); };
}

void CProLibAppLayer::OnMainWindowShown() {
    // A project opened at the start was checked against the tables open then; only a standard
    // table that came later can change its answer.
    const bool hadStandard = IsStandardTableOpen();
    // OpenStandardTable also gives 1 when only user tables are open, and the projects are then
    // checked as well. Null stands for all open projects.
    if (OpenStandardTable() == 1 && !hadStandard) CheckTables(nullptr);
    SetTableWindowsHidden(true);
}

std::vector<std::string> CProLibAppLayer::GetStandardTablePlaces() const {
    // The file beside the program, its name in exact case; the folder joined with "/".
    std::string name = LoadString(kStandardTableFile);
    while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.erase(0, 1);
    const std::string beside = m_app.GetProgramFolder() + "/" + name;
    std::vector<std::string> places;
    // m_standardRemembered is used because m_standardRecent is blanked when its file is gone,
    // while the question in OpenStandardTable is still to name that place. When it is the same
    // file as the one beside the program, the place is listed once.
    if (!m_standardRemembered.empty() && Resolved(m_standardRemembered) != Resolved(beside))
        places.push_back(m_standardRemembered);
    places.push_back(beside);
    return places;
}

bool CProLibAppLayer::IsStandardTableOpen() const {
    for (CVxTreProfilDoc* doc : GetTableDocuments())
        if (doc->GetTableRun() != nullptr && !doc->GetTableRun()->IsUserTable()) return true;
    return false;
}

int CProLibAppLayer::OpenStandardTable() {
    if (IsStandardTableOpen()) return 1;
    const std::vector<std::string> places = GetStandardTablePlaces();
    for (const std::string& path : places)
        if (FileExists(path) && OpenCandidate(path) != nullptr) return 1;
    std::string where;
    for (const std::string& path : places) where += (where.empty() ? "" : "\n") + path;
    if (VxMessageBox(FormatInsertId(kNoStandardTableAsk, {where}), MB_YESNO | MB_ICONQUESTION) ==
            IDYES &&
        OnOpenTable(false) != nullptr)
        return 1;
    // The user's own tables stay usable without the standard one.
    if (!GetTableDocuments().empty()) return 1;
    VxMessageBoxId(kNoTable, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

// Callers test that the file exists first, which keeps the missing-file message of
// OpenWithTableTemplate from appearing during a search.
CVxTreProfilDoc* CProLibAppLayer::OpenCandidate(const std::string& path) {
    const bool was = m_openingTable;
    m_openingTable = true;
    CVxTreProfilDoc* doc = OpenWithTableTemplate(path);
    m_openingTable = was;
    OnTableOpened(doc);
    return doc;
}

int CProLibAppLayer::CheckTables(CPxtDocument* project) {
    // An answer of 1 means found. Without the hook it is always 1; for a null project, one open
    // project that lacks its profiles is enough to give 0.
    auto available = [&]() -> int {
        if (!areProfilesAvailable) return 1;
        if (project != nullptr) return areProfilesAvailable(project);
        if (CVxMultiDocTemplate* projects = GetProjectTemplate())
            for (const auto& doc : projects->GetDocuments())
                if (!areProfilesAvailable(doc.get())) return 0;
        return 1;
    };
    int r = available();
    // With m_skipSearch the bare answer goes back: no file is opened, and no question or message
    // is shown.
    if (m_skipSearch || r == 1) return r;
    const std::string recent = m_userRecent.front();
    // Just one of the two files is tried. The user's last table is opened when it exists and is
    // not open yet; "Egendef1.tpr" has its turn only when that table is unset, open already or
    // gone. If the answer is still 0 after that, the question below follows.
    if (!recent.empty() && !IsTableOpen(recent) && FileExists(recent)) {
        OpenCandidate(recent);
        r = available();
    } else {
        const std::string own = LoadString(kUserTableFile);
        const std::string path =
            m_app.GetStartFolder().empty() ? own : m_app.GetStartFolder() + "/" + own;
        if (!IsTableOpen(path) && FileExists(path)) {
            OpenCandidate(path);
            r = available();
        }
    }
    if (r == 0 && VxMessageBoxId(kProfilesMissingAsk, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        OnOpenTable(false);
        r = available();
    }
    if (r == 0) VxMessageBoxId(kProfilesStillMissing, MB_OK | MB_ICONEXCLAMATION);
    return r;
}

CProLibProfil* CProLibAppLayer::NewUserProfil() {
    for (CVxTreProfilDoc* doc : GetTableDocuments()) {
        CProLibProfilKjoringRec* run = doc->GetTableRun();
        if (run != nullptr && run->IsUserTable()) return doc->AddUserProfil();
    }
    // "Egendef1.tpr" is the choice only when the user has no last table. A last table whose file
    // is gone leads to a new untitled table instead, with no message, as existence is tested
    // before opening.
    std::string path = m_userRecent.front();
    if (path.empty()) {
        const std::string own = LoadString(kUserTableFile);
        path = m_app.GetStartFolder().empty() ? own : m_app.GetStartFolder() + "/" + own;
    }
    CVxTreProfilDoc* doc = nullptr;
    if (FileExists(path)) {
        const bool was = m_openingTable;
        m_openingTable = true;
        doc = OpenWithTableTemplate(path);
        m_openingTable = was;
    }
    // Also reached when the file exists but does not open, so that the new profile still gets a
    // table.
    if (doc == nullptr) doc = NewTable();
    OnTableOpened(doc);
    return doc != nullptr ? doc->AddUserProfil() : nullptr;
}

CVxTreProfilDoc* CProLibAppLayer::OnOpenTable(bool textMode) {
    if (m_template == nullptr) return nullptr;
    VxFileRequest request;
    request.open = true;
    request.title = LoadString(kOpenTitle);
    const std::string ext = textMode ? ".sd" : ".tpr";
    // With the filter name "Tabell med tverrsnitt" a binary table gets "Tabell med tverrsnitt
    // (*.tpr)|*.tpr||": the text shown, a bar, the pattern and two closing bars.
    request.filter = (textMode ? GetTextFilter() : GetBinaryFilter()) + "|*" + ext + "||";
    request.defaultExt = ext;
    request.initialPath = m_app.GetFileDialogFolder();
    const std::optional<std::string> path = CommonDialogs().ChooseFile(request);
    if (!path || !FileExists(*path)) return nullptr;
    // Text mode is a state of the one shared template, so it is put back to binary straight after
    // the opening. Left on, it would make OpenWithTableTemplate skip its checks for the next
    // binary table. A return added in between must restore both this and the opening flag.
    m_template->SetTextMode(textMode);
    const bool was = m_openingTable;
    m_openingTable = true;
    CVxTreProfilDoc* doc = OpenWithTableTemplate(*path);
    m_openingTable = was;
    m_template->SetTextMode(false);
    OnTableOpened(doc);
    return doc;
}

void CProLibAppLayer::BringForward(CVxTreProfilDoc* table) {
    // Tested first, so that a cancelled or failed opening leaves hidden tables hidden. The windows
    // are then shown before one is activated, as a hidden window cannot be the one the user works
    // in.
    if (table == nullptr) return;
    SetTableWindowsHidden(false);
    if (CVxMDIFrameWnd* main = m_app.GetMainFrame()) main->ActivateDocument(table);
}

void CProLibAppLayer::RememberOpenTables() {
    // The first standard table is the standard list's one entry. Every other table with a file
    // (the user's own, and a standard table besides it: one read from a text file and saved
    // under a name of the user's, say) goes to the list of the user's tables, whose first entry
    // the next start opens, so that the documents made with it find their sections again.
    bool standardTaken = false;
    for (CVxTreProfilDoc* doc : GetTableDocuments()) {
        if (doc->GetPathName().empty()) continue;
        CProLibProfilKjoringRec* run = doc->GetTableRun();
        const bool user = run != nullptr && run->IsUserTable();
        const bool standard = !user && !standardTaken;
        // Each user path is put at the front, so the table opened last ends up first: with S
        // standard and then U1 and U2 open, the standard list gets S and the user's list starts
        // U2, U1. An untitled table has no path to keep and is passed over.
        AddRecentTable(doc->GetPathName(), !standard);
        if (standard) standardTaken = true;
    }
}

// ---- commands ----

bool CProLibAppLayer::OnCommand(unsigned id) {
    switch (id) {
        case kCmdNewTable: {
            // NewTable does not announce the table, whereas OnOpenTable does so itself; hence the
            // call of OnTableOpened in this case only.
            CVxTreProfilDoc* made = NewTable();
            OnTableOpened(made);
            BringForward(made);
            return true;
        }
        case kCmdOpenTable:
            BringForward(OnOpenTable(false));
            return true;
        case kCmdOpenTableText:
            BringForward(OnOpenTable(true));
            return true;
        case kCmdShowTables:
            SetTableWindowsHidden(!m_hidden);
            return true;
        case kCmdNewUserProfil:
            NewUserProfil();
            return true;
        case kCmdOpenExistingProfil:
            ReopenLastUserTable();
            return true;
        default:
            break;
    }
    if (id >= kCmdFirstRecentTable && id < kCmdFirstRecentTable + kUserRecentCount) {
        const std::size_t n = id - kCmdFirstRecentTable;
        const std::string path = m_userRecent[n];
        if (path.empty()) return true;
        // Shown before the opening, since OnTableOpened would otherwise first hide the frames of
        // the new table.
        SetTableWindowsHidden(false);
        const bool was = m_openingTable;
        m_openingTable = true;
        CVxTreProfilDoc* doc = OpenWithTableTemplate(path);
        m_openingTable = was;
        // With A, B, C, D and n = 1 the rotation gives A, C, D, B, and clearing the last place
        // leaves A, C, D and a blank. The blanks thus stay at the end and the first entry remains
        // the user's last table.
        if (doc == nullptr) {
            // An entry that does not open is taken off the list.
            std::rotate(m_userRecent.begin() + static_cast<long>(n),
                        m_userRecent.begin() + static_cast<long>(n) + 1, m_userRecent.end());
            m_userRecent.back().clear();
        }
        OnTableOpened(doc);
        BringForward(doc);
        return true;
    }
    return false;
}

bool CProLibAppLayer::OnUpdateCommand(CVxCmdUI& ui) {
    switch (ui.id) {
        case kCmdNewTable:
            ui.Enable(!m_hidden);
            return true;
        case kCmdOpenTable:
        case kCmdOpenTableText:
        case kCmdNewUserProfil:
            ui.Enable();
            return true;
        case kCmdShowTables:
            ui.Enable(!GetTableDocuments().empty());
            ui.SetCheck(!m_hidden);
            return true;
        case kCmdOpenExistingProfil: {
            bool userOpen = false;
            for (CVxTreProfilDoc* doc : GetTableDocuments())
                if (doc->GetTableRun() != nullptr && doc->GetTableRun()->IsUserTable())
                    userOpen = true;
            ui.Enable(!m_userRecent.front().empty() && !userOpen);
            return true;
        }
        default:
            break;
    }
    if (ui.id >= kCmdFirstRecentTable && ui.id < kCmdFirstRecentTable + kUserRecentCount) {
        const std::string& path = m_userRecent[ui.id - kCmdFirstRecentTable];
        // An empty first entry stays visible but disabled, with a general text for its name, so
        // that the menu keeps a place for the recent tables; the other empty entries are hidden.
        ui.visible = !path.empty() || ui.id == kCmdFirstRecentTable;
        ui.Enable(!path.empty());
        std::string name = path.empty() ? std::string("Siste tverrsnitt") : NameOf(path);
        if (name.size() > kRecentNameLength) name = name.substr(0, kRecentNameLength);
        // The name is cut before the number is added, so the limit covers the name alone. The
        // ampersand makes the digit the access key: the second entry reads "&2 " and its file
        // name.
        ui.SetText("&" + std::to_string(ui.id - kCmdFirstRecentTable + 1) + " " + name);
        return true;
    }
    return false;
}
