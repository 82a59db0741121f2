/*
 * Keeps a table of profiles as a document of its own and carries it between the binary and the
 * text file format. Opening, creating and closing keep the run record's entry in CProLibOpenTables
 * in step with the document, so the entry is removed before a record is replaced and added after
 * the new one is in place. m_textMode picks the file format, and m_pathFromText remembers that the
 * path was derived and not chosen. Profile edits go through the undo list, either in the input
 * dialog or in the table's tree. The timber document adds its own run record, module number, tree
 * and table kinds.
 */
#include "timber/qt/VxProLibProfilDoc.h"

#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/data/VxApp.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUtilities.h"
#include "framework/ui/PxtListNode.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/commondialog.h"
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibTextFile.h"
#include "timber/ProLibTextLine.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/qt/CloseProLibProfileDlg.h"
#include "timber/qt/ProLibTableApp.h"

namespace {

// The file name of a path.
std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

constexpr unsigned kInsertLabel = 27440;       // "Sett inn"
constexpr unsigned kDeleteLabel = 27441;       // "Slett"
constexpr unsigned kReplaceTableFile = 22405;  // "%1 finnes allerede. ..."
constexpr unsigned kOpenFailed = 61697;
constexpr unsigned kWriteFailed = 22406;  // "Kunne ikke skrive filen %1."

// Every window of the document in the main frame.
std::vector<CVxMDIChildWnd*> FramesOf(CPxtDocument* doc) {
    std::vector<CVxMDIChildWnd*> frames;
    CVxWinApp* app = CVxWinApp::Get();
    // Without an application or main frame the list is empty, so the loops of the callers do
    // nothing.
    if (app == nullptr || app->GetMainFrame() == nullptr) return frames;
    for (CVxMDIChildWnd* child : app->GetMainFrame()->GetChildren())
        if (child->GetDocument() == doc) frames.push_back(child);
    return frames;
}

}  // namespace

CVxProLibProfilDoc::~CVxProLibProfilDoc() {
    // The base part still exists here, so the run record can still be reached.
    CProLibOpenTables::Remove(GetTableRun());
}

CProLibProfilKjoringRec* CVxProLibProfilDoc::GetTableRun() const {
    return dynamic_cast<CProLibProfilKjoringRec*>(GetRunRecord());
}

bool CVxProLibProfilDoc::OnNewDocument() {
    if (!CPxtDocument::OnNewDocument()) return false;
    CProLibOpenTables::Add(GetTableRun());
    return true;
}

bool CVxProLibProfilDoc::OnOpenDocument(const std::string& path) {
    if (m_textMode) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            VxMessageBoxId(kOpenFailed, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // The header is filled as for a new document; the status rises to the highest tag read.
        std::unique_ptr<CVxRecord> fresh = CreateRunRecord();
        // The new record is made before the old one is given up, so a failure here leaves the
        // present table and its entry untouched.
        if (!fresh) return false;
        CProLibOpenTables::Remove(GetTableRun());
        fresh->SetDocument(this);
        fresh->InitRecord();
        SetRunRecord(std::move(fresh));
        // Goes straight to CVxDocument, past the overrides in between: the run record is already
        // set above, and the table must not enter the open tables before it has been read.
        CVxDocument::OnNewDocument();
        CProLibProfilKjoringRec* run = GetTableRun();
        if (run == nullptr) return false;
        run->LoadDefaults();
        int read = 0;
        {
            CVxOperationScope opening(VXOP_OPENING);
            // Loading is not an edit, so nothing of it may land in the undo history.
            CVxUndoPause pause(GetUndoList());
            read = ProLibTextFile::Read(*run, bytes);
        }
        // A file without a single profile line is no table file, and one whose profile has no
        // section's size is a damaged one: refused, not shown as a table.
        if (read <= 0) {
            // This return comes before Add, so a refused file does not become one of the open
            // tables.
            ReportException(CArchiveException(CArchiveException::badIndex, path));
            return false;
        }
        // The load-time check of an edited table; the header is the program's own, so the
        // version checks find nothing.
        if (run->GetStatus() == 2) VxMessageBoxId(22404, MB_OK | MB_ICONEXCLAMATION);
        SetModifiedFlag(false);
        CProLibOpenTables::Add(run);
        return true;
    }
    // A table file names module 72: the header is checked here, not as a project's.
    {
        // A throwaway document reads the header first, so a wrong file is turned down while this
        // document still holds its present table.
        CPxtDocument probe;
        if (!probe.CheckFileHeader(path, false)) {
            VxMessageBoxId(kOpenFailed, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        if (probe.m_module != CVxTreProfilDoc::kModule) {
            // Called for a module other than 72; whatever it answers, the file is not opened.
            probe.CheckModule();
            return false;
        }
        if (!probe.CheckStandard()) return false;
    }
    CProLibOpenTables::Remove(GetTableRun());
    // The probe has made the checks already. The flag is off for this one call and set again after
    // it.
    m_check = false;
    const bool ok = CPxtDocument::OnOpenDocument(path);
    m_check = true;
    // The run record is asked for anew, as the one removed above need not be the one held after
    // the open.
    CProLibOpenTables::Add(GetTableRun());
    return ok;
}

void CVxProLibProfilDoc::OnCloseDocument() {
    // The program is told while the table is still among the open tables and its record still
    // exists.
    if (IProLibTableApp* app = IProLibTableApp::Get()) app->OnTableClosing(this);
    CProLibOpenTables::Remove(GetTableRun());
    CPxtDocument::OnCloseDocument();
}

void CVxProLibProfilDoc::SetTablePath(const std::string& path, bool addToRecent) {
    // During the text save the path stays the binary one.
    if (m_textMode && CurrentOperationCode == VXOP_SAVE_COMMAND) return;
    std::string target = path;
    if (m_textMode) {
        target = BinaryPathForTextFile(path);
        // Opening "x.sd" gives "x.tpr" and sets the flag; a path the conversion leaves alone
        // clears it.
        m_pathFromText = target != path;
    } else if (target != GetPathName()) {
        // A different path was chosen by someone, so the question in DoSave no longer applies.
        // Setting the same path again keeps the flag.
        m_pathFromText = false;
    }
    CVxDocument::SetPathName(target);
    SetTitle(NameOf(target));
    if (!addToRecent) return;
    if (IProLibTableApp* app = IProLibTableApp::Get()) {
        CProLibProfilKjoringRec* run = GetTableRun();
        app->AddRecentTable(target, run != nullptr && run->IsUserTable());
    }
}

bool CVxProLibProfilDoc::DoSave(const std::string& path) {
    std::string target = path;
    // Asks only when the save would go to the derived path itself and a file is there. With
    // "x.tpr" made from "x.sd", Yes replaces x.tpr, No goes on with an empty path, and Cancel
    // saves nothing.
    if (m_pathFromText && !target.empty() && target == GetPathName() && FileExists(target)) {
        // The path was made from the text file's name: the file there is another table.
        const int answer = VxMessageBox(FormatInsertId(kReplaceTableFile, {target}),
                                        MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (answer == IDCANCEL) return false;
        if (answer == IDNO) target.clear();  // a new path is asked for
    }
    if (!CPxtDocument::DoSave(target)) return false;
    // Cleared only after a save that succeeded; after a failed one the next save asks again.
    m_pathFromText = false;
    return true;
}

std::string CVxProLibProfilDoc::AskSavePath() {
    IProLibTableApp* app = IProLibTableApp::Get();
    VxFileRequest request;
    request.open = false;
    const std::string ext = m_textMode ? ".sd" : ".tpr";
    const std::string filter =
        app != nullptr ? (m_textMode ? app->GetTextFilter() : app->GetBinaryFilter()) : ext;
    // With no table application the extension serves as its own label, for example ".tpr|*.tpr||".
    request.filter = filter + "|*" + ext + "||";
    request.defaultExt = ext;
    // A table without a file is offered under its title in the folder the dialogs start in.
    const std::string folder = VxShell().GetFileDialogFolder();
    if (!GetPathName().empty())
        request.initialPath = CutExtension(GetPathName());
    else
        request.initialPath = folder.empty() ? GetTitle() : folder + "/" + GetTitle();
    const std::optional<std::string> chosen = CommonDialogs().ChooseFile(request);
    // An empty path stands for Cancel.
    return chosen ? *chosen : std::string();
}

bool CVxProLibProfilDoc::SaveAsText(const std::string& path) {
    CProLibProfilKjoringRec* run = GetTableRun();
    if (run == nullptr) return false;
    const std::string bytes = ProLibTextFile::Write(*run);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test after it catches a failed open, write or flush
    // alike.
    out.close();
    if (!out) {
        VxMessageBox(FormatInsertId(kWriteFailed, {path}), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

int CVxProLibProfilDoc::ReadTextInto(const std::string& path) {
    CProLibProfilKjoringRec* run = GetTableRun();
    std::ifstream in(path, std::ios::binary);
    if (run == nullptr || !in) {
        VxMessageBoxId(kOpenFailed, MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int read = 0;
    {
        CVxOperationScope opening(VXOP_OPENING);
        // Reads into the record the document already has, unlike a text-mode open, which fills a
        // fresh one.
        read = ProLibTextFile::Read(*run, bytes);
    }
    if (read <= 0) {
        // Nothing of the file was a profile line, or a profile had no section's size: the table
        // is left as it was.
        ReportException(CArchiveException(CArchiveException::badIndex, path));
        return 0;
    }
    // The earlier undo steps belong to the contents before the read, so they are dropped. The
    // document counts as modified because its own file does not hold the read profiles yet.
    GetUndoList().Clear();
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, 0, nullptr);
    return read;
}

bool CVxProLibProfilDoc::CanCloseFrame() {
    CProLibProfilKjoringRec* run = GetTableRun();
    CCloseProLibProfileDlg dialog(nullptr);
    // Saving is offered only for a table that may be modified.
    dialog.m_saveAllowed = run != nullptr && run->MayModify() != 0;
    const int result = dialog.DoModal();
    if (result == kSaveAndCloseTable || result == kHideAndSaveTable) {
        // A failed or cancelled save keeps the frame open and also skips the hiding below.
        if (!DoSave(GetPathName())) return false;
    }
    // SaveModified has the last word on closing, so plain Close can still be stopped there when
    // changes are unsaved.
    if (result == kCloseTable || result == kSaveAndCloseTable) return SaveModified();
    if (result == kHideTable || result == kHideAndSaveTable) {
        if (IProLibTableApp* app = IProLibTableApp::Get()) app->SetTableWindowsHidden(true);
    }
    // Hiding ends here too: the windows stay in existence, so the frame must not close. A
    // dismissed dialog also keeps it open.
    return false;
}

CProLibProfil* CVxProLibProfilDoc::AddNewProfil(CProLibProfilTabell* list) {
    if (list == nullptr) return nullptr;
    CProLibProfil* profil = nullptr;
    {
        CVxUndoActionScope action(&GetUndoList(), kInsertLabel);
        profil = dynamic_cast<CProLibProfil*>(list->AddNew(true, 0x82000, nullptr));
    }
    if (profil == nullptr) return nullptr;
    // Only the input dialog can answer something other than 1 here. When the profile is shown in
    // the tree instead, it stays in the list at once.
    if (EditProfil(profil) == 1) return profil;
    const int index = list->IndexOf(profil);
    if (index >= 0) {
        // The insertion's action has ended by now, so the removal is an action of its own.
        CVxUndoActionScope action(&GetUndoList(), kDeleteLabel);
        list->RemoveAt(index, 0x82000, nullptr);
    }
    return nullptr;
}

bool CVxProLibProfilDoc::DeleteProfil(CProLibProfilTabell* list, CProLibProfil* profil) {
    // The owner is compared first, so a profile of another table is never removed through this
    // list.
    if (list == nullptr || profil == nullptr || profil->GetOwnerList() != list) return false;
    const int index = list->IndexOf(profil);
    if (index < 0) return false;
    CVxUndoActionScope action(&GetUndoList(), kDeleteLabel);
    list->RemoveAt(index, 0x82000, nullptr);
    return true;
}

int CVxProLibProfilDoc::EditProfil(CProLibProfil* profil) {
    if (profil == nullptr) return 0;
    IProLibTableApp* app = IProLibTableApp::Get();
    // With the windows hidden there is no tree to edit in, so the profile's own dialog is used. A
    // profile that supplies no dialog brings the windows back and is shown in the tree like any
    // other.
    if (app != nullptr && app->AreTableWindowsHidden()) {
        if (std::unique_ptr<IProLibProfilDialog> dialog = profil->CreateInputDialog(this))
            return dialog->DoModal() == IDOK ? 1 : 0;
        app->SetTableWindowsHidden(false);
    }
    // The first splitter window found shows the profile; further windows of the same table are
    // left as they are.
    for (CVxMDIChildWnd* frame : FramesOf(this)) {
        if (auto* split = dynamic_cast<C3WaySplitterFrame*>(frame)) {
            split->ActivateFrame(1);
            split->SelectDataGroup(profil, 0);
            break;
        }
    }
    // The answer is 1 even when no window could show the profile, so AddNewProfil keeps it.
    return 1;
}

CProLibProfil* CVxProLibProfilDoc::AddUserProfil() {
    CProLibProfilKjoringRec* run = GetTableRun();
    if (run == nullptr) return nullptr;
    if (!run->MayModify()) VxMessageBox("Systemversjonen gjør ikke dette direkte", MB_OK);
    CProLibProfilTabell* list = NewTableList(true);
    // The new table and its first profile are separate undo actions. Cancelling the profile's
    // dialog takes out the profile and leaves the table.
    return list != nullptr ? AddNewProfil(list) : nullptr;
}

void CVxProLibProfilDoc::ShowFrames(bool hide) {
    for (CVxMDIChildWnd* frame : FramesOf(this)) {
        // Frames already in the wanted state are skipped. isHidden tells the frame's own state,
        // not whether its parent is on screen.
        if (hide == frame->isHidden()) continue;
        frame->setEnabled(!hide);
        frame->setVisible(!hide);
    }
}

void CVxProLibProfilDoc::ToggleEditing() {
    auto* run = dynamic_cast<CTreProfilKjoringRec*>(GetRunRecord());
    if (run == nullptr) return;
    bool changed = false;
    {
        // Switching the editing state is not a step the user can undo, so recording is paused
        // around it.
        CVxUndoPause pause(GetUndoList());
        changed = run->SetEditing(!run->IsEditable());
    }
    // A question answered Cancel leaves the table and its undo history as they were.
    if (!changed) return;
    GetUndoList().Clear();
    UpdateAllViews(nullptr, 26210, nullptr);
}

// ---- the timber table document ----

bool (*CVxTreProfilDoc::chooseTableKind)(int& groupKind, int& tableKind) = nullptr;

// The run record exists from construction on, so GetTableRun and GetTreRun have an answer before
// any file is opened. The document is set before InitRecord, as in the text-mode open.
CVxTreProfilDoc::CVxTreProfilDoc() {
    auto run = std::make_unique<CTreProfilKjoringRec>();
    run->SetDocument(this);
    run->InitRecord();
    SetRunRecord(std::move(run));
}

CTreProfilKjoringRec* CVxTreProfilDoc::GetTreRun() const {
    return dynamic_cast<CTreProfilKjoringRec*>(GetRunRecord());
}

bool CVxTreProfilDoc::OnNewDocument() {
    if (!CVxProLibProfilDoc::OnNewDocument()) return false;
    // Set after the base has succeeded and before the first frame is created, so the window meets
    // a document with its module number.
    m_module = kModule;
    // A new table made through a template with windows is shown at once.
    if (GetDocTemplate() != nullptr && GetDocTemplate()->HasWindows()) return CreateFirstFrame();
    return true;
}

bool CVxTreProfilDoc::OnOpenDocument(const std::string& path) {
    const bool ok = CVxProLibProfilDoc::OnOpenDocument(path);
    // The text branch of the base open sets no module number itself, so it is given here. The
    // binary branch has already compared the file's own with kModule.
    if (ok && IsTextMode()) m_module = kModule;
    return ok;
}

void CVxTreProfilDoc::BuildModelTree(CTreeViewEx* tree) {
    CTreProfilKjoringRec* run = GetTreRun();
    if (tree == nullptr || run == nullptr) return;
    constexpr unsigned kRootCaption = 21670;
    // Keeps the caption within the three strings 21670 to 21672; a status of 5 would use 21672.
    const int status = std::clamp(run->GetStatus(), 0, 2);
    CVxChangeView* rootGroup = run->GetChangeView(0, false);
    auto* rootNode = new CPxtListNode;
    const CTreeItemRef root(tree->CVxTree::InsertItem(LoadString(kRootCaption + status), 1, 2,
                                                      rootGroup, 0, TVI_LAST, rootNode),
                            tree);
    if (root.IsNull()) return;
    rootNode->BindList(run, run->GetGroups());
    rootNode->SetTextColumn(2, 0);
    rootNode->FillChildItems(2, !m_treeBuilt, 0, 3);
    // Reached only when the root was inserted, so a build that failed earlier still counts as not
    // done and the next one makes the data groups.
    m_treeBuilt = true;
}

CProLibProfilTabell* CVxTreProfilDoc::NewTableList(bool fixedNumber) {
    CTreProfilKjoringRec* run = GetTreRun();
    if (run == nullptr || !run->MayModify()) return nullptr;
    int groupKind = 0;
    int tableKind = 5;
    // Asked before the undo action opens, so Cancel, or a program without the hook, leaves no
    // trace in the history.
    if (chooseTableKind == nullptr || !chooseTableKind(groupKind, tableKind)) return nullptr;
    CVxUndoActionScope action(&GetUndoList(), kInsertLabel);
    return run->NewTable(groupKind, tableKind, fixedNumber);
}
