// What the calculation command holds of a document so that it can take a calculation back: begun
// before the settings are asked, started when the calculation itself begins to write, and then
// either committed (the calculation ran through) or taken back.
//
// Two ways of taking back sit behind it, and Begin chooses between them, once, from what the
// document's calculation may do (CPxtDocument::MayRefuseAfterWriting):
// - A calculation that may refuse its input after it has begun to write (the timber programs size
//   first and refuse then) keeps a journal of every change (CVxUndoJournal) and is taken back in
//   place: the same records and lists, so the user's undo history, which refers to them, stays.
//   Taking back costs what the writes cost.
// - Any other calculation (the beams, which write their results by the hundred thousand and never
//   refuse once they write) gives back a copy of the run record taken when it starts
//   (CCalculationCopy): a failed one gets the run record back from it, and the undo history,
//   which referred to the records it replaces, is cleared.
#pragma once

#include <memory>

class CPxtDocument;

class CCalculationTransaction {
public:
    // Begins the transaction of a calculation of the document: what happens from now on (the
    // settings dialog first) is what a refusal takes back.
    static std::unique_ptr<CCalculationTransaction> Begin(CPxtDocument& document);
    // Without a take-back, what was written stays (a calculation that ran through, or settings
    // the user gave and then calculated nothing with).
    virtual ~CCalculationTransaction() = default;
    CCalculationTransaction(const CCalculationTransaction&) = delete;
    CCalculationTransaction& operator=(const CCalculationTransaction&) = delete;

    // The calculation begins to write: what it writes from now on is what a failure takes back
    // (the settings the user gave for it stay).
    virtual void Start() = 0;
    // The calculation ran through: what it wrote stays.
    virtual void Commit() = 0;
    // The calculation was refused for its input: the document as it was when the calculation
    // started, its status word too; the settings the user gave in the dialog stay (a refusal
    // says nothing against them, and the next calculation starts from them). Taken back in
    // place, every value and record the calculation wrote and the undo history are as they
    // were, and the document is modified exactly when the dialog changed a setting; given back
    // from the copy, the run record is as it was when the calculation started and the history
    // is cleared.
    virtual void TakeBackRefused() = 0;
    // The calculation was cancelled or failed: the run record as it was when the calculation
    // started. The status word is the caller's to settle.
    virtual void TakeBackFailed() = 0;

protected:
    CCalculationTransaction() = default;
};
