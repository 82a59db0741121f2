#include "framework/data/VxUndoList.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxRecord.h"
#include "platform/messagebox.h"

namespace {
constexpr const char* kCannotUndoAction = "Kan ikke angre denne handlingen";
constexpr const char* kCannotUndoPart = "Kan ikke angre denne delhandlingen";
}  // namespace

// ---- action ----

CVxUndoAction::CVxUndoAction(CPxtDocument* document, unsigned label) : m_label(label) {
    if (document != nullptr) m_statusFlags = document->GetStatusFlags();
}

CVxUndoAction::~CVxUndoAction() {
    // Newest first, as they were recorded on top of each other.
    while (!m_items.empty()) m_items.pop_back();
}

void CVxUndoAction::AddItem(std::unique_ptr<CVxUndoItem> item) {
    m_items.push_back(std::move(item));
}

void CVxUndoAction::Apply(CPxtDocument* document, const bool* stop) {
    ApplyItemsFrom(0, stop);
    if (stop != nullptr && *stop) return;
    if (document != nullptr) document->SetStatusFlags(m_statusFlags);
}

void CVxUndoAction::ApplyItemsFrom(std::size_t first, const bool* stop) {
    for (std::size_t i = m_items.size(); i > first; --i) {
        if (stop != nullptr && *stop) return;
        CVxOperationScope undoing(VXOP_UNDO);
        m_items[i - 1]->Apply();
    }
}

// ---- list ----

CVxUndoList::~CVxUndoList() {
    Clear();
}

void CVxUndoList::RestartAtCurrentState() {
    // Changes recorded by an open action are in the document but in no state of the history.
    const bool atSavePoint = IsAtSavePoint() && (!m_current || m_current->GetItemCount() == 0);
    m_base = NewState();
    m_savePoint = atSavePoint ? m_base : kNoState;
}

bool CVxUndoList::Changed(const CVxUndoAction& action) const {
    return action.GetItemCount() > 0 ||
           (m_pDocument != nullptr && action.GetStatusFlags() != m_pDocument->GetStatusFlags());
}

void CVxUndoList::TellDocumentWhetherModified() {
    if (m_pDocument != nullptr) m_pDocument->FollowSavePoint();
}

void CVxUndoList::Register(const CVxUndoItem& item) {
    std::vector<const CVxDataSource*> refs = item.Referents();
    for (const CVxDataSource* s : refs)
        if (s != nullptr) ++m_refs[s];
    m_itemRefs[&item] = std::move(refs);
}

void CVxUndoList::Unregister(const CVxUndoItem& item) {
    auto entry = m_itemRefs.find(&item);
    if (entry == m_itemRefs.end()) return;
    for (const CVxDataSource* s : entry->second) {
        if (s == nullptr) continue;
        auto it = m_refs.find(s);
        if (it != m_refs.end() && --it->second == 0) m_refs.erase(it);
    }
    m_itemRefs.erase(entry);
}

void CVxUndoList::Delete(std::vector<std::unique_ptr<CVxUndoAction>> actions) {
    ++m_deleting;
    ++m_suspendCount;
    for (const auto& action : actions)
        if (action)
            for (const auto& item : action->Items()) Unregister(*item);
    // Newest first, as they were recorded on top of each other.
    while (!actions.empty()) actions.pop_back();
    --m_suspendCount;
    --m_deleting;
    if (m_deleting == 0 && m_lost) {
        m_lost = false;
        ClearBecauseOf();
    }
}

void CVxUndoList::Delete(std::unique_ptr<CVxUndoAction> action) {
    std::vector<std::unique_ptr<CVxUndoAction>> one;
    one.push_back(std::move(action));
    Delete(std::move(one));
}

void CVxUndoList::ClearBecauseOf() {
    m_aborted = true;
    // Something the history refers to changed without it: the file's state cannot come back.
    LoseSavePoint();
    m_base = NewState();
    std::vector<std::unique_ptr<CVxUndoAction>> all = std::move(m_undo);
    m_undo.clear();
    for (auto& a : m_redo) all.push_back(std::move(a));
    m_redo.clear();
    // The open action loses what it recorded; it stays open and is dropped when it ends.
    if (m_current) {
        const unsigned label = m_current->GetLabel();
        all.push_back(std::move(m_current));
        m_current = std::make_unique<CVxUndoAction>(m_pDocument, label);
    }
    // So does an open journal, which can then take nothing back.
    if (m_journal) {
        all.push_back(std::move(m_journal));
        m_journal = std::make_unique<CVxUndoAction>(m_pDocument, 0);
        m_journalLost = true;
    }
    Delete(std::move(all));
}

void CVxUndoList::OnSourceDestroyed(const CVxDataSource* source) {
    // A record whose back-references a journal keeps, gone outside it: their order cannot come
    // back.
    if (!m_notedBackRefs.empty()) {
        const auto noted =
            m_notedBackRefs.find(static_cast<CVxRecord*>(const_cast<CVxDataSource*>(source)));
        if (noted != m_notedBackRefs.end()) {
            m_notedBackRefs.erase(noted);
            // One a take-back frees was made by the changes it takes back: no order to give back.
            if (!m_takingBack) m_journalLost = true;
        }
    }
    if (!Refers(source)) return;
    if (m_deleting > 0) {
        m_lost = true;  // a held record referred to by an action that stays: clear after
        return;
    }
    ClearBecauseOf();
}

void CVxUndoList::OnUnrecordedChange(const CVxRecordList* list) {
    // A take-back gives a list back what it held, which the history's items address.
    if (m_takingBack) return;
    if (m_deleting == 0 && Refers(reinterpret_cast<const CVxDataSource*>(list))) ClearBecauseOf();
}

bool CVxUndoList::AddItem(std::unique_ptr<CVxUndoItem> item) {
    if (m_takingBack) {
        item->Release();
        return false;
    }
    if (m_journal) {
        if (m_journalLost) {
            item->Release();
            return false;
        }
        try {
            Register(*item);
            m_journal->AddItem(std::move(item));
        } catch (const std::bad_alloc&) {
            if (item) {
                Unregister(*item);
                item->Release();
            }
            m_journalLost = true;
            return false;
        }
        return true;
    }
    if (!m_current || m_suspendCount > 0) {
        item->Release();
        return false;
    }
    try {
        Register(*item);
        m_current->AddItem(std::move(item));
    } catch (const std::bad_alloc&) {
        if (item) {
            Unregister(*item);
            item->Release();
        }
        VxMessageBox(kCannotUndoPart, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool CVxUndoList::BeginAction(unsigned label) {
    if (m_disableCount > 0) return false;
    // An undo, redo or roll-back being applied records its inverse: what a view writes as it
    // hears of the change joins that, instead of rolling it back half-made.
    if (m_state == undoing || m_state == redoing) return false;
    if (m_state != idle) {
        m_state = recording;
        CancelAction();
    }
    m_current = std::make_unique<CVxUndoAction>(m_pDocument, label);
    m_current->SetState(NewState());
    m_state = recording;
    return true;
}

void CVxUndoList::EndAction() {
    if (m_disableCount > 0 || m_state == undoing || m_state == redoing) return;
    if (!m_current && m_state == idle) return;
    std::unique_ptr<CVxUndoAction> action = std::move(m_current);
    m_state = idle;
    if (!action || !Changed(*action)) {
        // Nothing changed: the document is as modified as before the action.
        Delete(std::move(action));
        TellDocumentWhetherModified();
        return;
    }
    while (static_cast<int>(m_undo.size()) >= m_depth && !m_undo.empty()) {
        std::unique_ptr<CVxUndoAction> oldest = std::move(m_undo.front());
        m_undo.erase(m_undo.begin());
        // The state the oldest action led to is now the bottom of the history.
        m_base = oldest->GetState();
        Delete(std::move(oldest));
    }
    try {
        m_undo.push_back(std::move(action));
    } catch (const std::bad_alloc&) {
        VxMessageBox(kCannotUndoAction, MB_OK | MB_ICONEXCLAMATION);
        Delete(std::move(action));
        // The change stays made, and no state of the history holds it.
        RestartAtCurrentState();
        LoseSavePoint();
        TellDocumentWhetherModified();
        return;
    }
    std::vector<std::unique_ptr<CVxUndoAction>> redo = std::move(m_redo);
    m_redo.clear();
    Delete(std::move(redo));
    TellDocumentWhetherModified();
    if (m_pDocument != nullptr) m_pDocument->OnUserChange();
}

std::unique_ptr<CVxUndoAction> CVxUndoList::ApplyRecordingInverse(CVxUndoAction& action,
                                                                  State state) {
    m_current = std::make_unique<CVxUndoAction>(m_pDocument, action.GetLabel());
    // An undo's inverse, redone, leads to the state the action had led to (and a redo's inverse
    // is that action again): undo and redo move between the same named states.
    m_current->SetState(action.GetState());
    m_state = state;
    m_aborted = false;
    action.Apply(m_pDocument, &m_aborted);
    std::unique_ptr<CVxUndoAction> inverse = std::move(m_current);
    m_state = idle;
    return inverse;
}

void CVxUndoList::CancelAction() {
    if (m_state == redoing || m_state == undoing) return;
    std::unique_ptr<CVxUndoAction> open = std::move(m_current);
    if (open && Changed(*open)) {
        std::unique_ptr<CVxUndoAction> inverse = ApplyRecordingInverse(*open, undoing);
        Delete(std::move(open));
        Delete(std::move(inverse));
    } else {
        Delete(std::move(open));
    }
    m_state = idle;
    TellDocumentWhetherModified();
}

bool CVxUndoList::Undo() {
    if (m_undo.empty() || m_state != idle) return false;
    std::unique_ptr<CVxUndoAction> action = std::move(m_undo.back());
    m_undo.pop_back();
    std::unique_ptr<CVxUndoAction> inverse = ApplyRecordingInverse(*action, undoing);
    Delete(std::move(action));
    if (Changed(*inverse) && !m_aborted) {
        try {
            m_redo.push_back(std::move(inverse));
        } catch (const std::bad_alloc&) {
            VxMessageBox(kCannotUndoAction, MB_OK | MB_ICONEXCLAMATION);
        }
    }
    Delete(std::move(inverse));
    TellDocumentWhetherModified();
    return true;
}

bool CVxUndoList::Redo() {
    if (m_redo.empty() || m_state != idle) return false;
    std::unique_ptr<CVxUndoAction> action = std::move(m_redo.back());
    m_redo.pop_back();
    std::unique_ptr<CVxUndoAction> inverse = ApplyRecordingInverse(*action, redoing);
    Delete(std::move(action));
    if (Changed(*inverse) && !m_aborted) {
        try {
            m_undo.push_back(std::move(inverse));
        } catch (const std::bad_alloc&) {
            VxMessageBox(kCannotUndoAction, MB_OK | MB_ICONEXCLAMATION);
            // The redone change stays made, in no state of the history.
            RestartAtCurrentState();
            LoseSavePoint();
        }
    }
    Delete(std::move(inverse));
    TellDocumentWhetherModified();
    return true;
}

void CVxUndoList::Clear() {
    RestartAtCurrentState();
    ++m_suspendCount;
    std::vector<std::unique_ptr<CVxUndoAction>> all = std::move(m_undo);
    m_undo.clear();
    for (auto& a : m_redo) all.push_back(std::move(a));
    m_redo.clear();
    all.push_back(std::move(m_current));
    Delete(std::move(all));
    m_state = idle;
    m_lost = false;
    --m_suspendCount;
}

// ---- journal ----

void CVxUndoList::NoteBackReferencesOf(CVxRecord* target) {
    if (m_notedBackRefs.count(target) != 0) return;
    try {
        m_notedBackRefs.emplace(target, target->HeldBackReferences());
    } catch (const std::bad_alloc&) {
        m_journalLost = true;
    }
}

bool CVxUndoList::RestoreBackReferences(NotedBackReferences& noted) {
    const auto key = [](const CVxRecordRef& ref) {
        return std::pair(ref.m_pRecord, static_cast<std::uint16_t>(ref.m_nColumn));
    };
    bool whole = true;
    for (auto& [target, before] : noted) {
        std::vector<CVxRecordRef> now = target->HeldBackReferences();
        std::vector<std::pair<CVxRecord*, std::uint16_t>> a, b;
        for (const CVxRecordRef& ref : now) a.push_back(key(ref));
        for (const CVxRecordRef& ref : before) b.push_back(key(ref));
        if (a == b) continue;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b) {
            whole = false;  // the links themselves are not as they were
            continue;
        }
        target->SetBackReferences(std::move(before));
    }
    noted.clear();
    return whole;
}

CVxUndoJournal::CVxUndoJournal(CVxUndoList& undo)
    : m_undo(undo), m_stateAtOpen(undo.CurrentState()), m_savePointAtOpen(undo.m_savePoint) {
    if (m_undo.m_journal) throw std::logic_error("a journal is open already");
    m_undo.m_journal = std::make_unique<CVxUndoAction>(m_undo.m_pDocument, 0);
    m_undo.m_journalLost = false;
    m_undo.m_notedBackRefs.clear();
    m_undo.m_noting = true;
}

CVxUndoJournal::~CVxUndoJournal() {
    m_undo.m_noting = false;
    m_undo.m_notedBackRefs.clear();
    std::unique_ptr<CVxUndoAction> journal = std::move(m_undo.m_journal);
    m_undo.m_journalLost = false;
    m_undo.Delete(std::move(journal));
}

void CVxUndoJournal::Mark() {
    if (!m_undo.m_journal) return;
    m_mark = m_undo.m_journal->Items().size();
    // A record whose links changed before the mark is noted no more: its order of now is what
    // taking back to the mark gives it.
    m_orderAtMark.clear();
    for (const auto& noted : m_undo.m_notedBackRefs)
        m_orderAtMark.emplace(noted.first, noted.first->HeldBackReferences());
}

bool CVxUndoJournal::TakeBack() {
    return TakeBackFrom(0, std::move(m_undo.m_notedBackRefs), true);
}

bool CVxUndoJournal::TakeBackToMark() {
    CVxUndoList::NotedBackReferences order = std::move(m_undo.m_notedBackRefs);
    for (auto& [target, refs] : order)
        if (auto atMark = m_orderAtMark.find(target); atMark != m_orderAtMark.end())
            refs = std::move(atMark->second);
    return TakeBackFrom(m_mark, std::move(order), false);
}

bool CVxUndoJournal::TakeBackFrom(std::size_t first, CVxUndoList::NotedBackReferences order,
                                  bool whole) {
    m_undo.m_noting = false;
    // Kept where the records freed meanwhile are forgotten (CVxUndoList::OnSourceDestroyed).
    m_undo.m_notedBackRefs = std::move(order);
    m_orderAtMark.clear();
    std::unique_ptr<CVxUndoAction> journal = std::move(m_undo.m_journal);
    const bool lost = m_undo.m_journalLost;
    m_undo.m_journalLost = false;
    if (!journal || lost) {
        m_undo.m_notedBackRefs.clear();
        m_undo.Delete(std::move(journal));
        m_undo.LoseSavePoint();
        m_undo.TellDocumentWhetherModified();
        return false;
    }
    // The journal's items stop referring to anything first: the records its changes made go as
    // their insertion is taken back, and none of them is the history's.
    for (const auto& item : journal->Items()) m_undo.Unregister(*item);
    const int state = m_undo.m_state;
    m_undo.m_state = CVxUndoList::undoing;
    m_undo.m_takingBack = true;
    m_undo.m_aborted = false;
    if (whole)
        journal->Apply(m_undo.m_pDocument, &m_undo.m_aborted);
    else
        journal->ApplyItemsFrom(first, &m_undo.m_aborted);
    m_undo.m_takingBack = false;
    m_undo.m_state = state;
    // The links are back; their back-references get the order they had.
    bool done = !m_undo.m_aborted;
    if (done) done = CVxUndoList::RestoreBackReferences(m_undo.m_notedBackRefs);
    m_undo.m_notedBackRefs.clear();
    m_undo.Delete(std::move(journal));
    // The document holds what it held when the journal opened (or at the mark, when changes
    // were kept from before it, which no state of the history holds): the file's state, if it
    // was then.
    if (!done || first > 0)
        m_undo.LoseSavePoint();
    else if (m_undo.CurrentState() == m_stateAtOpen)
        m_undo.m_savePoint = m_savePointAtOpen;
    else
        m_undo.m_savePoint =
            m_savePointAtOpen == m_stateAtOpen ? m_undo.CurrentState() : CVxUndoList::kNoState;
    m_undo.TellDocumentWhetherModified();
    return done;
}
