#include "framework/data/PxtDocument.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "framework/data/AppUserFile.h"
#include "framework/data/CalculationTransaction.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxDeletedRecords.h"
#include "framework/data/VxFileLinks.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxRecordWriteFilter.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

VX_IMPLEMENT_DYNAMIC(CPxtDocument, CVxDocument)

namespace {

// Runs a function when the scope ends, however it ends.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : m_f(std::move(f)) {}
    ~ScopeExit() { m_f(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F m_f;
};

constexpr unsigned kMsgNotADocument = 27490;      // "Filen %1 er ikke et dokument ..."
constexpr unsigned kMsgFileHeldByWindow = 27491;  // "Filen %1 er åpen i vinduet %2. ..."

// A file that could not be read as a document: one that ends too early or whose content is not
// an archive of this program is told as such, naming the file; a file from a newer version and
// a file the system would not read keep their own messages.
void ReportReadFailure(const std::exception& e, const std::string& path) {
    const auto* archive = dynamic_cast<const CArchiveException*>(&e);
    const auto* file = dynamic_cast<const CFileException*>(&e);
    const bool notADocument =
        (archive != nullptr && archive->m_cause != CArchiveException::badSchema) ||
        (file != nullptr && file->m_cause == CFileException::endOfFile);
    if (notADocument)
        VxMessageBox(FormatInsertId(kMsgNotADocument, {path}), MB_OK | MB_ICONSTOP);
    else
        ReportException(e);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save writes: the end of a chain of symbolic links, so that a link stays a link and
// the file behind it is the one brought up to date.
std::string SaveTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) throw CFileException(CFileException::CauseFromErrno(ec.value()), ec.value(), path);
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    throw CFileException(CFileException::badPath, ELOOP, path);
}

// Removes the temporaries that saves of this file left when the program was killed while
// writing: "." + name + "." + six characters, beside the file.
void RemoveStaleTemporaries(const std::string& target, const std::string& prefix) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            fs::is_regular_file(fs::symlink_status(it->path(), ec)))
            fs::remove(it->path(), ec);
    }
}

// The after-open step of a record tree: links resolved, then the tree attached.
void AfterOpen(CVxRecord* run, const std::string& path) {
    if (auto* k = DynamicDowncast<CKjoringRecord>(run)) {
        k->OnOpenDocument(path);
    } else {
        run->ResolveAllLinks();
        run->AttachTree();
    }
}

void CollectTree(CVxRecord* record, std::set<const CVxRecord*>& into) {
    if (!into.insert(record).second) throw CArchiveException(CArchiveException::badIndex);
    for (CVxRecordList* list : record->GetSubLists())
        for (POSITION p = list->GetHeadPosition(); p != nullptr;)
            CollectTree(list->GetNext(p), into);
}

// The writer of a document's records as its file holds them (CVxFileLinks), for a save and for
// the comparison with the file alike: the records of every list (of a list that writes its
// linked records only, those), the empty links their records resolve written resolved. It
// changes nothing.
class FileWriter final : public CVxRecordWriteFilter {
public:
    explicit FileWriter(CVxRecord* run) : m_links(run) {}

    bool LeavesOutRecordsOf(const CVxRecordList&) override { return false; }
    void WriteListRecord(CArchive& ar, CVxRecord& record) override { ar.WriteObject(&record); }
    const std::vector<CVxRecordRef>& BackReferencesToWrite(
        const CVxRecord& record, const std::vector<CVxRecordRef>& all,
        std::vector<CVxRecordRef>& kept) override {
        return m_links.BackReferencesOf(record, all, kept);
    }
    const CVxFileLinks* FileLinks() const override { return &m_links; }

private:
    const CVxFileLinks m_links;
};

}  // namespace

void VerifyRecordTree(CVxRecord* root) {
    std::set<const CVxRecord*> tree;
    CollectTree(root, tree);
    std::map<std::pair<const CVxRecord*, int>, const CVxRecord*> links;
    for (const CVxRecord* r : tree) {
        auto* rec = const_cast<CVxRecord*>(r);
        for (std::uint16_t id : rec->GetRecordInfo()->GetLinkColumns()) {
            const CVxRecord* target = rec->PeekLink(id);
            if (target == nullptr) continue;
            if (tree.count(target) == 0) throw CArchiveException(CArchiveException::badIndex);
            links[{r, id}] = target;
        }
    }
    std::size_t matched = 0;
    for (const CVxRecord* r : tree) {
        for (const CVxRecordRef& ref : r->GetBackReferences()) {
            auto it = links.find({ref.m_pRecord, ref.m_nColumn});
            if (tree.count(ref.m_pRecord) == 0 || it == links.end() || it->second != r)
                throw CArchiveException(CArchiveException::badIndex);
            ++matched;
        }
    }
    if (matched != links.size()) throw CArchiveException(CArchiveException::badIndex);
}

CPxtDocument::CPxtDocument() {
    m_undo.SetDocument(this);
}

CPxtDocument::~CPxtDocument() {
    // The history goes first (it holds removed records), then the records waiting for idle time,
    // then the tree, as a closing document's: nothing of it is recorded for undo, and the records
    // do not keep each other up to date on the way out.
    CVxOperationScope closing(VXOP_CLOSING);
    // With a view left, something may still read the records as they go: every link is then
    // undone one by one, as a record deleted at any other time undoes its links.
    m_tearingDown = !HasViews();
    m_undo.Clear();
    ++m_undo.m_suspendCount;  // for good: the document is going
    CVxDeletedRecords::Instance().DeleteForDocument(this);
    CVxRecord::Delete(m_runRecord.release());
}

int CPxtDocument::GetValidResults() const {
    return GetResultKinds(m_statusFlags);
}

int CPxtDocument::GetStatusBits(int kinds) const {
    int bits = 0;
    for (const EResultKind kind : kResultKinds)
        if ((kinds & kind) != 0) bits |= GetStatusBit(kind);
    return bits;
}

int CPxtDocument::GetResultKinds(int flags) const {
    int kinds = 0;
    for (const EResultKind kind : kResultKinds) {
        const int bit = GetStatusBit(kind);
        if (bit != 0 && (flags & bit) == bit) kinds |= kind;
    }
    return kinds;
}

void CPxtDocument::InvalidateResults(int kinds) {
    MaskStatusFlags(~GetStatusBits(kinds));
}

void CPxtDocument::SetStatusFlags(int flags) {
    if (flags == m_statusFlags) return;
    m_statusFlags = flags;
    SendToViews(WM_VX_DOCFLAGS, static_cast<WPARAM>(flags), 0);
    SendToViews(WM_VX_VALIDITYCHANGED, 1, 0);
}

void CPxtDocument::SetRunRecord(std::unique_ptr<CVxRecord> record) {
    CVxRecord::Delete(m_runRecord.release());
    m_runRecord = std::move(record);
    if (m_runRecord) {
        m_runRecord->SetDocument(this);
        if (m_runRecord->IsInitPending()) m_runRecord->InitRecord();
        m_runRecord->GetRecordInfo();
    }
}

std::unique_ptr<CVxRecord> CPxtDocument::CreateRunRecord() {
    if (!m_runRecord) return nullptr;
    CObject* made = m_runRecord->GetRuntimeClass()->CreateObject();
    return std::unique_ptr<CVxRecord>(static_cast<CVxRecord*>(made));
}

// ---- file ----

bool CPxtDocument::IsModified() const {
    if (m_contentToCompare) {
        m_contentToCompare = false;
        // The content written into its fingerprint, which gives up where it parts from the
        // file's.
        if (!m_fileContent) {
            m_bModified = true;
        } else {
            CFingerprintFile print(*m_fileContent);
            m_bModified = !WriteContent(print) || print.Finish() != *m_fileContent;
        }
        m_verifiedState = m_bModified ? CVxUndoList::kNoState : m_undo.CurrentState();
    }
    return m_bModified;
}

void CPxtDocument::SetModifiedFlag(bool modified) {
    m_contentToCompare = false;
    m_verifiedState = CVxUndoList::kNoState;
    if (modified) {
        m_undo.LoseSavePoint();
    } else {
        m_undo.MarkSavePoint();
        CFingerprintFile print;
        m_fileContent.reset();
        if (WriteContent(print)) {
            m_fileContent = print.Finish();
            m_verifiedState = m_undo.CurrentState();
        }
    }
    m_bModified = modified;
}

void CPxtDocument::RestoreModifiedState(const ModifiedState& state) {
    SetStatusFlags(state.statusFlags);
    if (state.modified)
        m_undo.LoseSavePoint();
    else
        m_undo.MarkSavePoint();
    m_bModified = state.modified;
    m_contentToCompare = state.modified && state.contentToCompare;
    m_verifiedState = state.modified ? CVxUndoList::kNoState : m_undo.CurrentState();
}

void CPxtDocument::FollowSavePoint() {
    if (m_verifiedState == m_undo.CurrentState()) {
        m_bModified = false;
        m_contentToCompare = false;
        return;
    }
    m_bModified = !m_undo.IsAtSavePoint();
    m_contentToCompare = true;
}

std::vector<std::uint8_t> CPxtDocument::ContentAsWritten() const {
    CMemFile file;
    if (!WriteContent(file)) return {};
    return file.Detach();
}

bool CPxtDocument::WriteContent(CFile& file) const {
    if (!m_runRecord) return false;
    try {
        CVxOperationScope saving(VXOP_SAVING);
        FileWriter writer(m_runRecord.get());
        CArchive ar(&file, writer);
        // The header's comment, as it ends the header: the user edits it, and a document whose
        // comment differs from its file's has something to save.
        ar.WriteString(m_comment);
        WriteRecords(ar);
        ar.Close();
        return true;
    } catch (const CFingerprintFile::CContentDiffers&) {
        return false;
    } catch (const std::exception&) {
        return false;  // what cannot be written is never the file's content
    }
}

void CPxtDocument::WriteRecords(CArchive& ar) const {
    ar.WriteInt32(m_statusFlags);
    if (!m_runRecord) throw CArchiveException(CArchiveException::generic, ar.FileName());
    // The run record is written in place: no class name and no index of its own.
    m_runRecord->Serialize(ar);
}

void CPxtDocument::Serialize(CArchive& ar) {
    CVxDocument::Serialize(ar);
    if (ar.IsStoring()) {
        WriteRecords(ar);
        return;
    }
    int flags = 0;
    if (!CheckFileVersion(flags))
        throw CArchiveException(CArchiveException::badSchema, ar.FileName());
    m_statusFlags = (flags & 1) != 0 ? ar.ReadInt16() : ar.ReadInt32();
    if (m_headerOnly) return;
    if (!m_runRecord) throw CArchiveException(CArchiveException::generic, ar.FileName());
    m_runRecord->Serialize(ar);
}

bool CPxtDocument::OnNewDocument() {
    if (!CVxDocument::OnNewDocument()) return false;
    if (auto* k = DynamicDowncast<CKjoringRecord>(m_runRecord.get())) {
        k->OnNewDocument();
        k->LoadDefaults();
    }
    SetModifiedFlag(false);
    return true;
}

void CPxtDocument::ReadFile(const std::string& path) {
    CDiskFile file(path, CDiskFile::modeRead);
    ReadDocument(file);
}

void CPxtDocument::ReadDocument(CFile& file) {
    const std::string path = file.GetFilePath();
    std::unique_ptr<CVxRecord> previous = std::move(m_runRecord);
    if (previous) {
        m_runRecord.reset(static_cast<CVxRecord*>(previous->GetRuntimeClass()->CreateObject()));
        m_runRecord->SetDocument(this);
        m_runRecord->InitRecord();
    }
    try {
        CArchive ar(&file, CArchive::load);
        ar.SetDocument(this);
        Serialize(ar);
        // Every object of the file must have exactly one owner in the tree, and every link its
        // back-reference.
        if (ar.HasUnclaimed()) throw CArchiveException(CArchiveException::badIndex, path);
        if (m_runRecord) VerifyRecordTree(m_runRecord.get());
        if (!HasWholeModel()) throw CArchiveException(CArchiveException::badIndex, path);
        ar.Close();
    } catch (...) {
        // The archive has told the records it made to forget each other; the root was read in
        // place, so it is told here. Then the half-read tree goes and the old one comes back.
        if (CVxRecord* broken = m_runRecord.release()) {
            broken->OnLoadAborted();
            CVxRecord::Delete(broken);
        }
        m_runRecord = std::move(previous);
        throw;
    }
    // The old tree's teardown tells the document of every record it removes, which would clear
    // the status word just read from the file.
    const int read = m_statusFlags;
    CVxRecord::Delete(previous.release());
    m_statusFlags = read;
}

bool CPxtDocument::OnOpenDocument(const std::string& path) {
    CVxAppShell& shell = VxShell();
    shell.SetWaitCursor(true);
    ScopeExit cursor([&] { shell.SetWaitCursor(false); });
    CVxOperationScope opening(VXOP_OPENING);
    m_openedPath = path;
    try {
        ReadFile(path);
    } catch (const std::exception& e) {
        ReportReadFailure(e, path);
        return false;
    }
    const int kept = m_statusFlags;
    AfterOpen(m_runRecord.get(), path);
    m_statusFlags = kept;
    UpdateFileTime(path);
    SetModifiedFlag(false);
    return true;
}

void CPxtDocument::WriteFile(const std::string& path) {
    const std::string target = SaveTarget(path);
    // A document file marked read-only is not overwritten.
    struct stat st {};
    if (stat(target.c_str(), &st) == 0 && (st.st_mode & 0222) == 0)
        throw CFileException(CFileException::accessDenied, EACCES, target);
    const std::string prefix = "." + NameOf(target) + ".";
    RemoveStaleTemporaries(target, prefix);
    std::unique_ptr<CDiskFile> file = CDiskFile::CreateTemp(FolderOf(target), prefix);
    {
        // Through the writer the comparison with the file writes through (WriteContent).
        FileWriter writer(m_runRecord.get());
        CArchive ar(file.get(), writer);
        ar.SetDocument(this);
        Serialize(ar);
        ar.Close();
    }
    file->Commit(target);
}

bool CPxtDocument::OnSaveDocument(const std::string& path) {
    CVxAppShell& shell = VxShell();
    shell.SetWaitCursor(true);
    ScopeExit cursor([&] { shell.SetWaitCursor(false); });
    bool ok = false;
    {
        CVxOperationScope saving(VXOP_SAVING);
        try {
            WriteFile(path);
            ok = true;
            if (auto* k = DynamicDowncast<CKjoringRecord>(m_runRecord.get()))
                k->OnSaveDocument(path);
        } catch (const std::exception& e) {
            ReportException(e);
        }
    }
    UpdateFileTime(path);
    return ok;
}

bool CPxtDocument::SaveCopy(const std::string& path) {
    CVxAppShell& shell = VxShell();
    shell.SetWaitCursor(true);
    ScopeExit cursor([&] { shell.SetWaitCursor(false); });
    CVxOperationScope saving(VXOP_SAVING);
    try {
        WriteFile(path);
        return true;
    } catch (const std::exception& e) {
        ReportException(e);
        return false;
    }
}

void CPxtDocument::OnCloseDocument() {
    ForgetCalculationChanges();
    m_lastCalculationChanges.clear();
    CVxOperationScope closing(VXOP_CLOSING);
    if (auto* k = DynamicDowncast<CKjoringRecord>(m_runRecord.get()))
        k->OnCloseDocument();
    else if (m_runRecord)
        m_runRecord->Disconnect();
}

std::string CPxtDocument::AskSavePath() {
    return VxShell().AskSavePath(*this);
}

void CPxtDocument::SetPathName(const std::string& path) {
    CVxDocument::SetPathName(path);
    SetTitle(NameOf(path));
    VxShell().AddToRecentFileList(path);
}

void CPxtDocument::SetTitle(const std::string& title) {
    CVxDocument::SetTitle(title);
    VxShell().OnDocumentTitleChanged(*this);
}

bool CPxtDocument::CreateFirstFrame() {
    if (GetRunRecord() == nullptr || m_template == nullptr) return false;
    if (m_template->CreateNewFrame(*this)) return true;
    VxShell().ShowOutOfMemory(false);
    return false;
}

bool CPxtDocument::DoSave(const std::string& path) {
    const std::string target = path.empty() ? AskSavePath() : path;
    if (target.empty()) return false;
    // Another window's file is not written over: that window would go on showing, and save
    // again, a document that is no longer its file.
    if (target != GetPathName())
        if (CVxDocument* other = VxShell().FindDocumentHolding(target, *this)) {
            VxMessageBox(FormatInsertId(kMsgFileHeldByWindow, {target, other->GetTitle()}),
                         MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    CVxOperationScope command(VXOP_SAVE_COMMAND);
    if (!OnSaveDocument(target)) return false;
    SetPathName(target);
    SetModifiedFlag(false);
    return true;
}

bool CPxtDocument::SaveModified() {
    if (IsModified()) {
        const std::string name = GetPathName().empty() ? GetTitle() : GetPathName();
        const int answer = VxMessageBox(FormatInsert(LoadString(61699), {name}),
                                        MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES && !DoSave(GetPathName())) return false;
    }
    // The close goes ahead: the history is no longer needed.
    m_undo.Clear();
    return true;
}

bool CPxtDocument::UpdateFileTime(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return false;
    m_fileTime = st.st_mtime;
    return true;
}

bool CPxtDocument::CheckFileHeader(const std::string& path, bool check) {
    m_openedPath = path;
    m_check = check;
    m_headerOnly = true;
    ScopeExit reset([&] {
        m_check = true;
        m_headerOnly = false;
    });
    try {
        CDiskFile file(path, CDiskFile::modeRead);
        CArchive ar(&file, CArchive::load);
        ar.SetDocument(this);
        Serialize(ar);
        ar.Close();
        return true;
    } catch (const std::exception& e) {
        ReportReadFailure(e, path);
        return false;
    }
}

// ---- calculation ----

void CPxtDocument::OnCalculate() {
    CVxUndoPause pause(m_undo);
    RunCalculation();
}

void CPxtDocument::RestoreRunRecord(const std::vector<std::uint8_t>& snapshot) {
    std::unique_ptr<CVxRecord> fresh = CreateRunRecord();
    if (!fresh) return;
    fresh->SetDocument(this);
    fresh->InitRecord();
    CVxOperationScope opening(VXOP_OPENING);
    m_calculationCopy.Read(snapshot, *this, *fresh);
    std::swap(fresh, m_runRecord);
    CVxRecord::Delete(fresh.release());
    AfterOpen(m_runRecord.get(), m_openedPath);
}

void CPxtDocument::RunCalculation() {
    // Begun before the settings are asked: a take-back keeps what the dialog wrote, and knows
    // whether it changed the document.
    const std::unique_ptr<CCalculationTransaction> transaction =
        CCalculationTransaction::Begin(*this);
    if (!AskCalculationSettings()) return;
    CVxAppShell& shell = VxShell();
    ShowCalculationStart(shell);
    ScopeExit done([&] {
        shell.SetWaitCursor(false);
        m_calculating = false;
    });
    m_statusBeforeCalculation = m_statusFlags;
    transaction->Start();
    SetStatusFlags(m_statusBeforeCalculation & ~GetResultStatusMask());
    CalculationOutcome outcome = CalculateWithProgress(shell);
    SettleCalculation(outcome, *transaction);
    ShowCalculationEnd(shell, outcome);
    OnCalculated(outcome.result);
}

void CPxtDocument::ShowCalculationStart(CVxAppShell& shell) {
    ForgetCalculationChanges();
    m_lastCalculationChanges.clear();
    m_calculating = true;
    shell.SetWaitCursor(true);
    shell.SetStatusText(27456);
    SendToViews(WM_VX_CALCSTART, 0, 0);
}

CPxtDocument::CalculationOutcome CPxtDocument::CalculateWithProgress(CVxAppShell& shell) {
    CalculationOutcome outcome;
    const long mode = CAppUserFile().GetCancelCalculationMode();
    std::unique_ptr<CVxProgressWindow> progress;
    bool mainDisabled = false;
    ScopeExit endProgress([&] {
        const bool focus = progress && progress->HasFocus();
        SetCalculationProgress(nullptr);
        progress.reset();
        if (mainDisabled) {
            shell.EnableMainWindow(true);
            focus ? shell.FocusMainWindow() : shell.Beep();
        }
    });
    try {
        if (mode >= 1) {
            shell.EnableMainWindow(false);
            mainDisabled = true;
            progress = shell.CreateProgressWindow(mode >= 2);
            if (progress) SetCalculationProgress(progress.get());
        }
        // Nothing changes a column's limits while the results are made.
        const CVxRecord::DefaultsRun defaults;
        outcome.result = Calculate();
    } catch (const CCalculationRefused&) {
        outcome.end = CalculationOutcome::kRefused;  // the user has been told why
    } catch (const CUserException&) {
        outcome.end = CalculationOutcome::kFailed;  // cancelled, or the user has been told
    } catch (const std::exception& e) {
        outcome.end = CalculationOutcome::kFailed;
        // File, archive, memory, not-supported and resource exceptions have their texts; any
        // other failure is told too, with its own text when it has one.
        outcome.report = ExceptionMessage(e);
        if (outcome.report.empty()) {
            outcome.report = LoadString(27461);
            if (*e.what() != '\0') outcome.report += std::string("\n") + e.what();
        }
    } catch (...) {
        outcome.end = CalculationOutcome::kFailed;
        outcome.report = LoadString(27461);
    }
    return outcome;
}

void CPxtDocument::SettleCalculation(CalculationOutcome& outcome,
                                     CCalculationTransaction& transaction) {
    switch (outcome.end) {
        case CalculationOutcome::kRanThrough:
            transaction.Commit();
            if (outcome.result != 0) SetStatusFlags(m_statusFlags | outcome.result);
            // A calculation that gave the results the file holds (of inputs as the file holds
            // them) leaves the document its file's: judged by the content when first asked.
            if (m_bModified) m_contentToCompare = true;
            return;
        case CalculationOutcome::kRefused:
            // As before the command, the results it had still valid.
            transaction.TakeBackRefused();
            break;
        case CalculationOutcome::kFailed:
            // The run record as before; no result is valid.
            transaction.TakeBackFailed();
            SetStatusFlags(m_statusBeforeCalculation & ~GetResultStatusMask());
            break;
    }
    m_calculationChanges.clear();
    outcome.result = 0;
}

void CPxtDocument::ShowCalculationEnd(CVxAppShell& shell, const CalculationOutcome& outcome) {
    SendToViews(WM_VX_CALCEND, 0, 0);
    shell.SetStatusText(outcome.result != 0 ? 27457 : 27461);
    SendToViews(WM_VX_REFRESH, 0, 0);
    if (!outcome.report.empty()) VxMessageBox(outcome.report, MB_OK | MB_ICONSTOP);
    if (outcome.result != 0) m_lastCalculationChanges = GetCalculationChanges();
    // After the end texts, which would otherwise take the place of what the program changed.
    TellCalculationChanges();
}

// ---- what a calculation changes on its own ----

void CPxtDocument::NoteCalculationChange(const void* key, unsigned textId,
                                         const std::string& subject, const std::string& before,
                                         const std::string& after) {
    if (!m_calculating) return;
    for (CalculationChange& change : m_calculationChanges) {
        if (change.key != key || change.textId != textId) continue;
        change.subject = subject;
        change.after = after;
        return;
    }
    m_calculationChanges.push_back({key, textId, subject, before, after});
}

std::vector<std::string> CPxtDocument::GetCalculationChanges() const {
    // The kinds in the order they were first noted, each with its values in that order.
    std::vector<unsigned> kinds;
    std::vector<std::string> values;
    for (const CalculationChange& change : m_calculationChanges) {
        if (change.before == change.after) continue;
        const auto kind = std::find(kinds.begin(), kinds.end(), change.textId);
        const std::size_t i = static_cast<std::size_t>(kind - kinds.begin());
        if (kind == kinds.end()) {
            kinds.push_back(change.textId);
            values.emplace_back();
        }
        std::string& text = values[i];
        if (!text.empty()) text += ", ";
        if (!change.subject.empty()) text += change.subject + ": ";
        text += change.before + " -> " + change.after;
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        lines.push_back(VxFormat(LoadString(kinds[i]), values[i]));
    return lines;
}

void CPxtDocument::OnUserChange() {
    if (!m_calculationChanges.empty()) ForgetCalculationChanges();
}

void CPxtDocument::ForgetCalculationChanges() {
    m_calculationChanges.clear();
    VxShell().SetLastingStatusText(this, {});
}

void CPxtDocument::TellCalculationChanges() {
    const std::vector<std::string> lines = GetCalculationChanges();
    if (lines.empty()) return;
    std::string status, box;
    for (const std::string& line : lines) {
        status += (status.empty() ? "" : "; ") + line;
        box += (box.empty() ? "" : "\n") + line;
    }
    VxShell().SetLastingStatusText(this, status);
    VxMessageBox(box, MB_OK | MB_ICONINFORMATION);
}

// ---- warnings ----

void CPxtDocument::WarnOnce(unsigned bit, bool error, int index) {
    if (!m_warningsEnabled || index < 0) return;
    const std::size_t i = static_cast<std::size_t>(index);
    if (m_shownWarnings.size() <= i) m_shownWarnings.resize(i + 1, 0);
    if ((m_shownWarnings[i] & bit) != 0) return;
    const int id = GetWarningText(bit, index);
    if (id <= 0) return;
    VxMessageBoxId(static_cast<unsigned>(id), MB_OK | (error ? MB_ICONSTOP : MB_ICONINFORMATION));
    m_shownWarnings[i] |= bit;
}

// ---- undo commands ----

void CPxtDocument::OnEditUndo() {
    SendToViews(WM_VX_BEGINUPDATE, 0, 0);
    m_undo.Undo();
    SendToViews(WM_VX_UNDONE, 0, 0);
    SendToViews(WM_VX_VALIDITYCHANGED, 1, 0);
    SendToViews(WM_VX_ENDUPDATE, 0, 0);
}

void CPxtDocument::OnEditRedo() {
    SendToViews(WM_VX_BEGINUPDATE, 0, 0);
    m_undo.Redo();
    SendToViews(WM_VX_UNDONE, 0, 0);
    SendToViews(WM_VX_VALIDITYCHANGED, 1, 0);
    SendToViews(WM_VX_ENDUPDATE, 0, 0);
}

std::string CPxtDocument::GetUndoMenuText() const {
    const unsigned label = m_undo.GetUndoLabel();
    if (label != 0) return LoadString(27449) + " " + LoadString(label) + LoadString(27451);
    return LoadString(27453) + " " + LoadString(27449) + LoadString(27451);
}

std::string CPxtDocument::GetRedoMenuText() const {
    const unsigned label = m_undo.GetRedoLabel();
    if (label != 0) return LoadString(27450) + " " + LoadString(label) + LoadString(27452);
    return LoadString(27453) + " " + LoadString(27450) + LoadString(27452);
}
