// The engineering document: the common header, then the status-flags word (bit 2 statics valid,
// bit 4 deflections valid, bit 8 timber design valid; input writes clear them) and the run record
// with the whole record tree below it. It owns the undo history, wraps opening, saving and closing
// so the data layer knows which is in progress, and drives the calculation.
//
// Files are outside input: a file that is damaged or made to harm is refused whole, and the
// partly read tree is freed. Saving writes a temporary file beside the target and renames it over,
// so a failed save leaves the last good file as it was.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/CalculationCopy.h"
#include "framework/data/ContentFingerprint.h"
#include "framework/data/ResultKind.h"
#include "framework/data/VxDocument.h"
#include "framework/data/VxUndoList.h"

class CArchive;
class CCalculationTransaction;
class CFile;
class CVxAppShell;
class CVxRecord;
class CVxRecordList;
class CVxSpreadInfo;
class CVxMultiDocTemplate;

// Thrown by a program's Calculate that refuses the calculation for its input (the user has been
// told why), also once it has begun to write: the calculation command then leaves the document as
// it was before the command (see CPxtDocument::RunCalculation).
class CCalculationRefused : public std::exception {
public:
    const char* what() const noexcept override { return "calculation refused for its input"; }
};

class CPxtDocument : public CVxDocument {
    VX_DECLARE_DYNAMIC(CPxtDocument)

public:
    CPxtDocument();
    ~CPxtDocument() override;

    // ---- status and modified ----
    // Whether the document differs from what its file holds (what was last opened or saved; a
    // new document's first content).
    // A move of the history away from the save point is settled here, when first asked: the
    // content is then compared with the file's.
    bool IsModified() const;
    // false: the document now holds what its file holds (the history's state is the save point,
    // and its content is kept to compare with). true: it changed in a way the history cannot
    // take back, so no undo makes it unmodified.
    void SetModifiedFlag(bool modified = true);
    // A record or list of the document changed: modified; a change the history did not record
    // also means no undo leads back to the file's state.
    void OnDataChanged() {
        if (!m_undo.RecordsIntoHistory()) {
            m_undo.LoseSavePoint();
            m_verifiedState = CVxUndoList::kNoState;
        }
        m_bModified = true;
        m_contentToCompare = false;
    }
    // The history moved (an action ended, an undo or redo, a take-back): modified unless its
    // content is what its file holds. Judged by the content (when first asked), unless the
    // history stands where the content was last found to be the file's and nothing changed
    // since: the save point alone does not say it, as a way back that gave other bytes (the
    // order of records or of references) would then be taken for the file.
    void FollowSavePoint();
    // What the document knows of itself against its file: the status word, whether it is
    // modified and whether that waits for a comparison with the file's content.
    struct ModifiedState {
        int statusFlags = 0;
        bool modified = false;
        bool contentToCompare = false;
    };
    ModifiedState GetModifiedState() const {
        return {m_statusFlags, m_bModified, m_contentToCompare};
    }
    // Gives back a state GetModifiedState took, of a document whose content is again what it
    // was then (a calculation taken back from its copy): the status word, told to the views;
    // unmodified at the history's state now, or modified with no way back through it. The
    // file's content it compares with stays, as the file does.
    void RestoreModifiedState(const ModifiedState& state);
    int GetStatusFlags() const { return m_statusFlags; }
    // Stores the word when it differs, then tells the views (0x8016 with the word, 0x802D).
    void SetStatusFlags(int flags);
    // Keeps only the bits of `kept`.
    void MaskStatusFlags(int kept) { SetStatusFlags(m_statusFlags & kept); }
    // ---- which results are valid ----
    // The kinds of result (EResultKind, ORed) whose status bits are all set. Cells, forms,
    // graphs and printouts ask this, or the questions below, and never read the word's bits.
    int GetValidResults() const;
    // Whether every kind in `kinds` is valid (no kind: true).
    bool AreResultsValid(int kinds) const { return (GetValidResults() & kinds) == kinds; }
    bool AreStaticsResultsValid() const { return AreResultsValid(kResultStatics); }
    bool AreDeflectionsValid() const { return AreResultsValid(kResultDeflections); }
    bool AreDesignResultsValid() const { return AreResultsValid(kResultDesign); }
    // The status-word bit that says results of `kind` are valid; 0 when the program gives no
    // such result. This is where a program says which results it gives: the engineering
    // document keeps each kind in the bit of its value (2 statics, 4 deflections, 8 design);
    // the continuous-beam program gives no design; the programs of one member or one joint keep
    // their design in bit 1.
    virtual int GetStatusBit(EResultKind kind) const { return kind; }
    // The status bits of the kinds in `kinds` (EResultKind, ORed).
    int GetStatusBits(int kinds) const;
    // The kinds (EResultKind, ORed) whose status bits are all set in the status word `flags`.
    int GetResultKinds(int flags) const;
    // Clears the status bits of `kinds`: their results are out of date.
    void InvalidateResults(int kinds);
    // The bits the program's calculation gives and a new calculation first clears: those of
    // every kind the program gives (GetStatusBit).
    int GetResultStatusMask() const { return GetStatusBits(kAllResultKinds); }
    // The status word as it was when the running calculation began.
    int GetStatusBeforeCalculation() const { return m_statusBeforeCalculation; }
    // The kinds of result that were valid when the running calculation began.
    int GetValidResultsBeforeCalculation() const {
        return GetResultKinds(m_statusBeforeCalculation);
    }

    CVxUndoList& GetUndoList() { return m_undo; }

    // ---- the record tree ----
    CVxRecord* GetRunRecord() const { return m_runRecord.get(); }
    // Takes the run record (deleting one it had); its tree belongs to this document.
    void SetRunRecord(std::unique_ptr<CVxRecord> record);
    // A new, empty run record of the program's class (what an open reads into).
    virtual std::unique_ptr<CVxRecord> CreateRunRecord();
    // Whether the run record read from a file holds every record the program works on (a file
    // without them is refused, as a damaged one). Default: any run record will do.
    virtual bool HasWholeModel() const { return m_runRecord != nullptr; }

    // ---- file ----
    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;
    // Reads the file; false (after telling the user) when it cannot be used.
    virtual bool OnOpenDocument(const std::string& path);
    // Writes the file atomically; false (after telling the user) when it failed.
    virtual bool OnSaveDocument(const std::string& path);
    // Writes the document into another file, a copy to hand on; its own path, modified flag and
    // file time stay as they were. False (after telling the user) when it failed.
    bool SaveCopy(const std::string& path);
    // The content as its file holds it: the header's comment, the status word and the record tree
    // as a save writes them (the rest of the header, whose times each save stamps anew, left
    // out), written in memory as the modified flag compares it; empty when it could not be
    // written.
    std::vector<std::uint8_t> ContentAsWritten() const;
    virtual void OnCloseDocument();
    // Whether the document may close: asks "Vil du lagre endringene i %1?" for a modified document
    // and saves on Yes. The history is cleared only when the close goes ahead.
    virtual bool SaveModified();
    // Saves to the path (empty: asks for one through AskSavePath); false when it failed.
    virtual bool DoSave(const std::string& path);
    // The path to save an untitled document under; empty when the user gave none.
    virtual std::string AskSavePath();

    // The path, and the title it gives (the file's name); the application's windows and recent
    // list follow.
    void SetPathName(const std::string& path) override;
    void SetTitle(const std::string& title) override;

    // The template that made the document (null for one made by hand).
    CVxMultiDocTemplate* GetDocTemplate() const { return m_template; }
    void SetDocTemplate(CVxMultiDocTemplate* docTemplate) { m_template = docTemplate; }
    // Makes the first window of the document through its template: false without a run record,
    // without a template, or when the template made no window (after the low-memory message).
    bool CreateFirstFrame();
    // Reads a whole document from a stream into a new run record, which replaces the old one only
    // when everything was read and checked; throws the archive's and file's exceptions.
    void ReadDocument(CFile& file);
    // Reads only the header of a file; true when it is a document of this program.
    bool CheckFileHeader(const std::string& path, bool check);
    std::int64_t GetFileTime() const { return m_fileTime; }
    bool UpdateFileTime(const std::string& path);

    // ---- calculation ----
    virtual bool CanCalculate() const { return true; }
    // The calculation command: undo suspended and disabled around RunCalculation.
    void OnCalculate();
    // The calculation sequence: the settings asked, the calculation run with its progress, then
    // settled and told. It runs in a CCalculationTransaction: the run record is kept as it was
    // before; a calculation that is cancelled or throws puts it back and leaves the result bits
    // cleared. A calculation refused for its input (CCalculationRefused) leaves the document as
    // it was before the command, but for the calculation settings the user gave for it, which
    // stay: every value and record, the status word and the undo history; it is modified when
    // the settings changed, else as before. A document whose
    // calculation may refuse once it has begun to write (MayRefuseAfterWriting) has its changes
    // taken back in place; any other has its run record given back from a copy, as after a
    // cancel, and the undo history, which referred to the records it replaces, is cleared.
    void RunCalculation();
    // Whether the calculation may refuse its input after it has begun to write (and what it wrote
    // is then taken back in place). Default: no (it refuses before it writes).
    virtual bool MayRefuseAfterWriting() const { return false; }

    // ---- warnings shown once per document ----
    virtual int GetWarningText(unsigned bit, int index) const {
        (void)bit, (void)index;
        return 0;
    }
    void WarnOnce(unsigned bit, bool error, int index);
    void EnableWarnings(bool enable) { m_warningsEnabled = enable; }
    // Forgets which warnings were shown, so a new calculation can show each of them again.
    void ClearShownWarnings() { m_shownWarnings.clear(); }
    bool AreWarningsEnabled() const { return m_warningsEnabled; }

    // ---- what a calculation changes on its own ----
    // While a calculation runs, the program notes each value of the user's input that it changes
    // itself (sizing steps a section): `key` names the value (its record), `textId` the kind of
    // value ("Tverrsnitt endret: %s"), `subject` which one where there are several ("Felt 2",
    // else empty). Further changes of the same value make one change from its first value to its
    // last. Outside a calculation nothing is noted.
    void NoteCalculationChange(const void* key, unsigned textId, const std::string& subject,
                               const std::string& before, const std::string& after);
    // What the last calculation changed on its own, one line per kind of value ("Tverrsnitt
    // endret: Felt 1: 45x145 -> 45x195, Felt 3: 45x170 -> 45x220"); a value that ended as it
    // began is left out. RunCalculation tells them when the calculation has ended, in a message
    // box and in the status bar, where they stay until the user changes the document. Empty
    // after that change, and after a calculation that changed nothing or failed and was put
    // back.
    std::vector<std::string> GetCalculationChanges() const;
    // The user changed the document (the undo history kept an action): what the last
    // calculation changed is no longer news, and the status bar stops showing it.
    void OnUserChange();
    // The lines GetCalculationChanges gave when the last calculation ended, kept until the next
    // one starts (whatever the user does in between) for what is printed with its results; empty
    // after a calculation that failed or was put back.
    const std::vector<std::string>& GetLastCalculationChanges() const {
        return m_lastCalculationChanges;
    }

    // The copy of the run record a calculation takes before it starts (its writers ask it).
    CCalculationCopy& GetCalculationCopy() { return m_calculationCopy; }
    // While the destructor deletes the records of a document that no view shows any longer: the
    // links between them are let go without either side telling the other (see
    // CVxRecord::ClearOwnLinks).
    bool IsTearingDown() const { return m_tearingDown; }

    // ---- undo commands ----
    void OnEditUndo();
    void OnEditRedo();
    // The Edit menu texts ("Angre <label>\tCtrl+Z" or "Kan ikke Angre\tCtrl+Z") and states.
    std::string GetUndoMenuText() const;
    std::string GetRedoMenuText() const;

    // Puts the run record back from the copy taken before a calculation (into a new run
    // record).
    void RestoreRunRecord(const std::vector<std::uint8_t>& snapshot);

private:
    CVxMultiDocTemplate* m_template = nullptr;
    // Reads the file into a fresh run record; the record tree is checked before it is kept.
    void ReadFile(const std::string& path);
    void WriteFile(const std::string& path);
    // Writes the content as ContentAsWritten gives it into the file; false when it could not be
    // written (or, into a fingerprint that follows the file's, when it parted from it).
    bool WriteContent(CFile& file) const;
    // Writes what follows the header, as the file holds it (a save's and the comparison's alike):
    // the status word and the record tree. The archive is made with the document file's writer.
    void WriteRecords(CArchive& ar) const;
    // How the calculation ended: ran through (with its answer), refused, or failed (with what
    // the user is told of the failure; empty: nothing, as for a cancel).
    struct CalculationOutcome {
        enum End { kRanThrough, kRefused, kFailed } end = kRanThrough;
        int result = 0;
        std::string report;
    };
    // The steps of RunCalculation: the views and the status bar told that it starts; Calculate
    // run with the progress window of the user's cancel mode, what it throws caught here; the
    // transaction committed or taken back and the result bits set; the end told.
    void ShowCalculationStart(CVxAppShell& shell);
    CalculationOutcome CalculateWithProgress(CVxAppShell& shell);
    void SettleCalculation(CalculationOutcome& outcome, CCalculationTransaction& transaction);
    void ShowCalculationEnd(CVxAppShell& shell, const CalculationOutcome& outcome);
    // The changes of the last calculation are forgotten, and taken out of the status bar.
    void ForgetCalculationChanges();
    // Tells the changes of the calculation that has just ended (nothing when there are none).
    void TellCalculationChanges();

    // One value the running or last calculation changed on its own.
    struct CalculationChange {
        const void* key;
        unsigned textId;
        std::string subject;
        std::string before;
        std::string after;
    };

    mutable bool m_bModified = false;
    // The history moved away from the save point: whether the content is again the file's is
    // asked when IsModified() is (a comparison writes the whole document).
    mutable bool m_contentToCompare = false;
    // The state of the history in which the content was last found to be the file's (opened,
    // saved, or compared with it), while nothing the history did not record changed it since;
    // CVxUndoList::kNoState for none.
    mutable std::uint64_t m_verifiedState = CVxUndoList::kNoState;
    // The fingerprint of ContentAsWritten() when it was last opened or saved; none when it could
    // not be written (the document then differs from its file, whatever it holds).
    std::optional<CContentFingerprint> m_fileContent;
    int m_statusFlags = 0;
    int m_statusBeforeCalculation = 0;
    std::int64_t m_fileTime = 0;
    CVxUndoList m_undo;
    std::unique_ptr<CVxRecord> m_runRecord;
    std::vector<unsigned> m_shownWarnings;
    bool m_warningsEnabled = true;
    bool m_tearingDown = false;
    CCalculationCopy m_calculationCopy;
    std::vector<CalculationChange> m_calculationChanges;
    std::vector<std::string> m_lastCalculationChanges;
};

// Checks a record tree read from a file: every link target and every linking record of a
// back-reference is a record of the tree, and links and back-references match one to one.
// Throws CArchiveException(badIndex) when they do not.
void VerifyRecordTree(CVxRecord* root);
