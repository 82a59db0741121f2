// The undo history of a document: at most 100 user actions, each a list of items that put back
// one column value, one inserted, removed or replaced record, or one replaced sub-list.
//
// The data model records the items itself (set functions and list operations); the user
// interface only brackets a user action with BeginAction and EndAction. Undoing replays the items
// through the same functions, which record the inverse action for redo.
//
// The history never touches a freed record or list: it knows every record and list its items
// refer to, and when one of them is destroyed outside the history, or a list its items address by
// index changes without being recorded, the history is cleared and the open action is dropped.
//
// The history also knows which of its states the file holds (the save point): the document is
// modified exactly when the state it is in is not that one, whichever way it got there (undo,
// redo, an action, a change no action recorded).
//
// A journal (CVxUndoJournal) records the changes of a calculation apart from the history, so that
// a calculation refused or interrupted once it has begun to write can take them back in place,
// the same records and lists as before, while the user's history stays as it was. Taking back
// records nothing: it costs what the writes cost, one step for each change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/data/VxRecordPtr.h"
#include "platform/object.h"

class CPxtDocument;
class CVxDataSource;
class CVxRecord;
class CVxRecordList;

// Kind codes passed to OnUndoApplied.
enum VxUndoKind {
    VXU_BOOL = 0,
    VXU_BYTE = 1,
    VXU_DOUBLE = 2,
    VXU_FLOAT = 3,
    VXU_INT = 4,
    VXU_LONG = 5,
    VXU_PTR = 6,
    VXU_STRING = 7,
    VXU_TIME = 8,
    VXU_INSERT = 9,
    VXU_REMOVE = 10,
    VXU_REPLACE = 11,
    VXU_REPLACE_LIST = 12,
};

class CVxUndoItem : public CObject {
public:
    // Puts back what the item recorded.
    virtual void Apply() = 0;
    virtual int GetKind() const = 0;
    // Forgets a held record or list without deleting it.
    virtual void Release() {}
    virtual int GetColumn() const { return -1; }
    virtual CVxRecord* GetRecord() const { return nullptr; }
    // The records and lists the item refers to.
    virtual std::vector<const CVxDataSource*> Referents() const = 0;
};

class CVxUndoAction : public CObject {
public:
    CVxUndoAction(CPxtDocument* document, unsigned label);
    ~CVxUndoAction() override;

    // Puts the item first (items apply newest first).
    void AddItem(std::unique_ptr<CVxUndoItem> item);
    // Applies every item, newest first, then restores the document's status word of the moment
    // the action began (whether the document is then modified is the history's to say).
    // `stop` is checked before each item: the history sets it when it lost what items refer to.
    void Apply(CPxtDocument* document, const bool* stop = nullptr);
    // Applies the items from the `first` oldest on, newest first; the status word stays.
    void ApplyItemsFrom(std::size_t first, const bool* stop);
    unsigned GetLabel() const { return m_label; }
    // Names the state of the document the action leads to; an undo's inverse keeps the name of
    // the action it takes back, so that redo comes back to the same state.
    std::uint64_t GetState() const { return m_state; }
    void SetState(std::uint64_t state) { m_state = state; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // The document's status word of the moment the action began, which Apply gives back.
    int GetStatusFlags() const { return m_statusFlags; }
    const std::vector<std::unique_ptr<CVxUndoItem>>& Items() const { return m_items; }

private:
    std::vector<std::unique_ptr<CVxUndoItem>> m_items;  // oldest first
    unsigned m_label;
    std::uint64_t m_state = 0;
    int m_statusFlags = 0;
};

class CVxUndoList : public CObject {
public:
    enum State { idle = 0, recording = 1, redoing = 2, undoing = 3 };

    CVxUndoList() = default;
    ~CVxUndoList() override;

    void SetDocument(CPxtDocument* document) { m_pDocument = document; }
    void SetDepth(int depth) { m_depth = depth; }

    // Starts recording a user action; false while disabled, and while an undo, redo or roll-back
    // is applied (what is written meanwhile joins its inverse). An action still open is rolled
    // back.
    bool BeginAction(unsigned label);
    // Closes the action: kept when it has items or changed the document's status word (a value
    // written again as it was still makes the results it feeds invalid: the content then differs,
    // and an undo gives the results back); then the oldest beyond the depth goes, redo is
    // cleared, the document hears of the user's change. Dropped when it changed nothing. Nothing
    // while an undo, redo or roll-back is applied.
    void EndAction();
    // Rolls the open action back and drops it.
    void CancelAction();
    bool Undo();
    bool Redo();
    // Takes an item into the open action; without one (or while suspended) the item is released
    // and deleted and the answer is false.
    bool AddItem(std::unique_ptr<CVxUndoItem> item);
    void Clear();

    // The newest action of each stack, or null.
    const CVxUndoAction* PeekUndo() const { return m_undo.empty() ? nullptr : m_undo.back().get(); }
    const CVxUndoAction* PeekRedo() const { return m_redo.empty() ? nullptr : m_redo.back().get(); }
    unsigned GetUndoLabel() const { return m_undo.empty() ? 0 : m_undo.back()->GetLabel(); }
    unsigned GetRedoLabel() const { return m_redo.empty() ? 0 : m_redo.back()->GetLabel(); }
    int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
    int GetRedoCount() const { return static_cast<int>(m_redo.size()); }
    int GetState() const { return m_state; }
    bool IsSuspended() const { return m_suspendCount > 0; }
    bool IsDisabled() const { return m_disableCount > 0; }
    bool HasOpenAction() const { return m_current != nullptr; }
    // Whether a change made now is recorded: into an open journal, whatever pauses the history,
    // or else into the history unless it is suspended. Nothing is while a journal takes back.
    bool TakesChanges() const {
        return !m_takingBack && (m_journal != nullptr || m_suspendCount == 0);
    }
    // Whether a change made now is kept: by an open journal, or by the open action of a history
    // that is not suspended.
    bool KeepsChanges() const {
        return TakesChanges() && (m_journal != nullptr || m_current != nullptr);
    }
    // Whether a journal is taking its changes back (they are recorded nowhere).
    bool IsTakingBack() const { return m_takingBack; }
    bool HasJournal() const { return m_journal != nullptr; }
    // Whether a change made now goes into an action of the history (a user action being
    // recorded, or an undo or redo being applied): the history can then find its way back.
    bool RecordsIntoHistory() const {
        return m_journal == nullptr && m_suspendCount == 0 && m_current != nullptr;
    }

    // ---- the save point ----
    // A state the history is never in.
    static constexpr std::uint64_t kNoState = ~std::uint64_t{0};
    // The document's content is what its file holds (opened, saved, or new): the state the
    // history is in now is the save point.
    void MarkSavePoint() { m_savePoint = CurrentState(); }
    // The content changed in a way no action of the history can take back: no state of the
    // history is what the file holds any more.
    void LoseSavePoint() { m_savePoint = kNoState; }
    bool IsAtSavePoint() const { return m_savePoint == CurrentState(); }
    // The record's back-references are about to change: an open journal keeps their order of
    // before its first change, to give it back with the rest (undo items put a link back at the
    // end of its target's list).
    void NoteBackReferences(CVxRecord* target) {
        if (m_noting) NoteBackReferencesOf(target);
    }

    // ---- safety of the history ----
    // Whether an item of the history refers to the record or list.
    bool Refers(const CVxDataSource* source) const {
        return !m_refs.empty() && m_refs.count(source) != 0;
    }
    // A record or list is being destroyed; when the history refers to it, it is cleared.
    void OnSourceDestroyed(const CVxDataSource* source);
    // A list changed without an undo item; when items address it by index, the history is cleared.
    void OnUnrecordedChange(const CVxRecordList* list);

private:
    friend class CVxUndoPause;
    friend class CVxUndoSuspension;
    friend class CVxUndoDisable;
    friend class CVxUndoJournal;
    friend class CPxtDocument;

    // Raised and lowered only by the guards below (and the closing document): while suspended
    // items are dropped; while disabled BeginAction refuses and EndAction does nothing.
    int m_suspendCount = 0;
    int m_disableCount = 0;

    void Register(const CVxUndoItem& item);
    void Unregister(const CVxUndoItem& item);
    // Deletes actions of the history. All their items stop referring to anything before the
    // first is deleted, so records held by one and named by another of them raise no alarm.
    void Delete(std::vector<std::unique_ptr<CVxUndoAction>> actions);
    void Delete(std::unique_ptr<CVxUndoAction> action);
    // Drops every action and what the open action recorded.
    void ClearBecauseOf();
    // Runs `action` with a new current action in `state`; returns the recorded inverse.
    std::unique_ptr<CVxUndoAction> ApplyRecordingInverse(CVxUndoAction& action, State state);

    // The state the document is in: that of the newest action of the undo stack, else the one
    // below the oldest.
    std::uint64_t CurrentState() const {
        return m_undo.empty() ? m_base : m_undo.back()->GetState();
    }
    // A state no one has seen yet.
    std::uint64_t NewState() { return ++m_lastState; }
    // The history now starts where the document is: the state below the oldest action is new.
    // The save point stays when the document was at it.
    void RestartAtCurrentState();
    // Tells the document whether it now differs from its file.
    void TellDocumentWhetherModified();
    // Whether the action, just recorded or applied, changed the document: it has items, or the
    // document's status word is no longer the one it began with.
    bool Changed(const CVxUndoAction& action) const;

    std::uint64_t m_lastState = 0;
    std::uint64_t m_base = 0;       // the state below the oldest action of the undo stack
    std::uint64_t m_savePoint = 0;  // the state the file holds, or kNoState

    int m_depth = 100;
    std::vector<std::unique_ptr<CVxUndoAction>> m_undo;  // oldest first
    std::vector<std::unique_ptr<CVxUndoAction>> m_redo;  // oldest first
    std::unique_ptr<CVxUndoAction> m_current;
    std::unique_ptr<CVxUndoAction> m_journal;  // open while a CVxUndoJournal lives
    bool m_journalLost = false;  // the journal lost what its changes refer to: no take-back
    bool m_takingBack = false;   // a journal is taking its changes back
    using NotedBackReferences = std::unordered_map<CVxRecord*, std::vector<CVxRecordRef>>;
    // The back-references of the records whose links changed while the journal was open, as
    // they stood before; noted while m_noting is set.
    NotedBackReferences m_notedBackRefs;
    bool m_noting = false;
    void NoteBackReferencesOf(CVxRecord* target);
    // Gives the records their back-references in the order noted; false when one holds others
    // than it held then.
    static bool RestoreBackReferences(NotedBackReferences& noted);
    int m_state = idle;
    CPxtDocument* m_pDocument = nullptr;
    std::unordered_map<const CVxDataSource*, int> m_refs;
    // What each kept item referred to when it was taken (items forget held records later).
    std::unordered_map<const CVxUndoItem*, std::vector<const CVxDataSource*>> m_itemRefs;
    int m_deleting = 0;      // inside the history's own deletions
    bool m_lost = false;     // a deletion freed something a remaining action refers to
    bool m_aborted = false;  // the history was cleared while an action was being applied
};

// Pauses the history while it lives: items are dropped and no action begins, so that what runs
// meanwhile (a settings dialog, a calculation) leaves nothing to undo.
class CVxUndoPause {
public:
    explicit CVxUndoPause(CVxUndoList& undo) : m_undo(undo) {
        ++m_undo.m_suspendCount;
        ++m_undo.m_disableCount;
    }
    ~CVxUndoPause() {
        --m_undo.m_suspendCount;
        --m_undo.m_disableCount;
    }
    CVxUndoPause(const CVxUndoPause&) = delete;
    CVxUndoPause& operator=(const CVxUndoPause&) = delete;

private:
    CVxUndoList& m_undo;
};

// Drops the history's items while it lives (actions still begin and end): for writes that are
// not the user's change, such as a profile copy entered while pasted data is read. A null list
// is allowed and does nothing.
class CVxUndoSuspension {
public:
    explicit CVxUndoSuspension(CVxUndoList* undo) : m_undo(undo) {
        if (m_undo != nullptr) ++m_undo->m_suspendCount;
    }
    ~CVxUndoSuspension() {
        if (m_undo != nullptr) --m_undo->m_suspendCount;
    }
    CVxUndoSuspension(const CVxUndoSuspension&) = delete;
    CVxUndoSuspension& operator=(const CVxUndoSuspension&) = delete;

private:
    CVxUndoList* m_undo;
};

// Records every change made while it lives, apart from the history and whatever pauses it (a
// calculation runs with the history paused), so that the changes can be taken back in place: the
// same records and lists get their values, records and sub-lists back, and the history, which
// refers to them, stays valid. One journal at a time; its changes are forgotten when it ends
// without a take-back (records it held are deleted then).
//
// A take-back records nothing, neither in the history nor in a journal: each change is put back
// once, and the records the changes made are freed as they go.
class CVxUndoJournal {
public:
    explicit CVxUndoJournal(CVxUndoList& undo);
    ~CVxUndoJournal();
    CVxUndoJournal(const CVxUndoJournal&) = delete;
    CVxUndoJournal& operator=(const CVxUndoJournal&) = delete;
    // The changes recorded from now on can be taken back on their own (TakeBackToMark).
    void Mark();
    // Takes back every change recorded, newest first, then puts back the document's status word
    // of the moment the journal opened, and ends the journal; the document is modified as it was
    // then. False when the journal lost what its changes refer to (the history was cleared
    // meanwhile) or the take-back could not finish: the document is then not as it was, and
    // modified.
    bool TakeBack();
    // Takes back the changes recorded since Mark (all without one), newest first, and ends the
    // journal: those made before stay made. The status word is left as it is. False as for
    // TakeBack.
    bool TakeBackToMark();

private:
    // Takes back the changes from the `first` oldest on; `order` is the order of the
    // back-references of the records whose links changed, as they stood before those changes.
    // `whole`: every change, and the status word of the moment the journal opened.
    bool TakeBackFrom(std::size_t first, CVxUndoList::NotedBackReferences order, bool whole);

    CVxUndoList& m_undo;
    // Where the history stood when the journal opened.
    std::uint64_t m_stateAtOpen;
    std::uint64_t m_savePointAtOpen;
    // The changes recorded before the mark, and the order of the back-references noted by then,
    // as they stood at the mark.
    std::size_t m_mark = 0;
    CVxUndoList::NotedBackReferences m_orderAtMark;
};

// Refuses new actions while it lives (BeginAction answers false, EndAction does nothing), so
// that every change made meanwhile joins the action already open; items are still recorded. A
// null list is allowed and does nothing.
class CVxUndoDisable {
public:
    explicit CVxUndoDisable(CVxUndoList* undo) : m_undo(undo) {
        if (m_undo != nullptr) ++m_undo->m_disableCount;
    }
    ~CVxUndoDisable() {
        if (m_undo != nullptr) --m_undo->m_disableCount;
    }
    CVxUndoDisable(const CVxUndoDisable&) = delete;
    CVxUndoDisable& operator=(const CVxUndoDisable&) = delete;

private:
    CVxUndoList* m_undo;
};

// One user action around a change made in several steps: opens the action unless one is open
// already (the open one then holds the changes), and closes it on every way out. Cancel, or
// leaving through an exception, rolls back what was recorded. A null list is allowed.
class CVxUndoActionScope {
public:
    CVxUndoActionScope(CVxUndoList* undo, unsigned label)
        : m_undo(undo),
          m_own(undo != nullptr && !undo->HasOpenAction() && undo->BeginAction(label)),
          m_exceptions(std::uncaught_exceptions()) {}
    ~CVxUndoActionScope() {
        if (!m_own) return;
        if (std::uncaught_exceptions() > m_exceptions)
            m_undo->CancelAction();
        else
            m_undo->EndAction();
    }
    CVxUndoActionScope(const CVxUndoActionScope&) = delete;
    CVxUndoActionScope& operator=(const CVxUndoActionScope&) = delete;
    // Rolls back what the action recorded and drops it.
    void Cancel() {
        if (m_own) m_undo->CancelAction();
        m_own = false;
    }

private:
    CVxUndoList* m_undo;
    bool m_own;
    int m_exceptions;
};
