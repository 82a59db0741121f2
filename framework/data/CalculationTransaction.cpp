#include "framework/data/CalculationTransaction.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/data/CalculationCopy.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxUndoList.h"

// Taken back in place from a journal of every change, the settings dialog's among them; a
// take-back keeps what the dialog wrote (the settings stay as the user gave them).
class CJournalTransaction final : public CCalculationTransaction {
public:
    explicit CJournalTransaction(CPxtDocument& document)
        : m_document(document), m_journal(std::in_place, document.GetUndoList()) {}
    void Start() override {
        m_status = m_document.GetStatusFlags();
        m_journal->Mark();
    }
    void Commit() override { m_journal.reset(); }
    // What the calculation wrote, and the status word of its start. A journal that lost what its
    // changes refer to (memory ran out while it recorded) leaves the document modified, its
    // history cleared.
    void TakeBackRefused() override {
        m_journal->TakeBackToMark();
        m_journal.reset();
        m_document.SetStatusFlags(m_status);
        // Modified when the settings the dialog kept made it so: judged by the content.
        m_document.FollowSavePoint();
    }
    void TakeBackFailed() override {
        m_journal->TakeBackToMark();
        m_journal.reset();
    }

private:
    CPxtDocument& m_document;
    std::optional<CVxUndoJournal> m_journal;
    int m_status = 0;
};

// Given back from a copy of the run record taken when the calculation starts, into new records.
class CCopyTransaction final : public CCalculationTransaction {
public:
    explicit CCopyTransaction(CPxtDocument& document) : m_document(document) {}
    // The copy's room is kept for the next calculation's copy.
    ~CCopyTransaction() override { m_document.GetCalculationCopy().KeepRoom(std::move(m_copy)); }
    void Start() override {
        m_state = m_document.GetModifiedState();
        if (CVxRecord* run = m_document.GetRunRecord())
            m_copy = m_document.GetCalculationCopy().Take(m_document, *run);
    }
    void Commit() override {}
    // The status word and the modified state of the moment the copy was taken; the settings the
    // dialog wrote before stay.
    void TakeBackRefused() override {
        TakeBackFailed();
        m_document.RestoreModifiedState(m_state);
    }
    void TakeBackFailed() override {
        if (!m_copy.empty()) m_document.RestoreRunRecord(m_copy);
    }

private:
    CPxtDocument& m_document;
    std::vector<std::uint8_t> m_copy;
    CPxtDocument::ModifiedState m_state;
};

std::unique_ptr<CCalculationTransaction> CCalculationTransaction::Begin(CPxtDocument& document) {
    if (document.MayRefuseAfterWriting()) return std::make_unique<CJournalTransaction>(document);
    return std::make_unique<CCopyTransaction>(document);
}
