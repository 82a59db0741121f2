// Program-wide state of the data model: what operation runs now, whether writes notify, and the
// hook through which a running calculation stays responsive and can be cancelled.
#pragma once

// 0 normal, 1 opening a document, 2 saving, 3 closing, 4 applying undo or redo, 5 the Save command.
enum VxOperation {
    VXOP_NORMAL = 0,
    VXOP_OPENING = 1,
    VXOP_SAVING = 2,
    VXOP_CLOSING = 3,
    VXOP_UNDO = 4,
    VXOP_SAVE_COMMAND = 5,
};

extern int CurrentOperationCode;

// Sets CurrentOperationCode for its lifetime and restores the value it found.
class CVxOperationScope {
public:
    explicit CVxOperationScope(int code) : m_previous(CurrentOperationCode) {
        CurrentOperationCode = code;
    }
    ~CVxOperationScope() { CurrentOperationCode = m_previous; }
    CVxOperationScope(const CVxOperationScope&) = delete;
    CVxOperationScope& operator=(const CVxOperationScope&) = delete;

private:
    int m_previous;
};

// On by default. While off, value writes and list changes neither mark the document modified
// nor send notices (a grid turns it off while it sets up its columns).
extern bool NotificationsEnabled;

// What a calculation's progress dialog offers the data model: one pending window message taken
// and dispatched per value write.
class CVxCalculationProgress {
public:
    virtual ~CVxCalculationProgress() = default;
    virtual void PumpOneMessage() = 0;
};

// The progress of the running calculation, or null.
extern CVxCalculationProgress* CalculationProgress;
// Set by the progress dialog when the user cancels; the next value write then throws.
extern bool CalculationCancelled;

// Registers the calculation's progress (null when it ends) and clears the cancel flag.
void SetCalculationProgress(CVxCalculationProgress* progress);

// Holds the progress back for a step that must not stop half way (a record being released):
// a cancel asked for before or during it throws at the first value write after it.
class CVxProgressHold {
public:
    CVxProgressHold() : m_held(CalculationProgress) { CalculationProgress = nullptr; }
    ~CVxProgressHold() { CalculationProgress = m_held; }
    CVxProgressHold(const CVxProgressHold&) = delete;
    CVxProgressHold& operator=(const CVxProgressHold&) = delete;

private:
    CVxCalculationProgress* m_held;
};

// Called after every stored value: with a calculation running, dispatches one pending message and,
// once cancelled, throws CUserException to unwind the calculation.
void PumpCalculationProgressNow();
inline void PumpCalculationProgress() {
    if (CalculationProgress != nullptr) PumpCalculationProgressNow();
}
