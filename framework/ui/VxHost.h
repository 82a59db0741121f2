// A host of data-aware controls (a dialog, a form view, a docking bar, a property page): it keeps
// its controls and the flags that answer their queries, and takes part in the bulk brackets.
//
// Host flags: 2 a value was committed, 4 a validation runs, 0x20 writing is blocked, 0x40 all
// controls are being committed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/message.h"

enum : unsigned {
    VX_HOST_COMMITTED = 0x02,
    VX_HOST_VALIDATING = 0x04,
    VX_HOST_WRITEBLOCKED = 0x20,
    VX_HOST_BUSY = 0x40,
};

// A refresh lock of one kind of receiver (VX_UPDATE_GRIDS, _DRAWINGS, _DATA): it counts the
// nested bulk brackets of its kind (a mask of 0 is every kind) and the calculation brackets.
class CVxRefreshLock {
public:
    explicit CVxRefreshLock(unsigned kind) : m_kind(kind) {}
    // Takes a bracket message; true when the count has just come back to 0 (refresh once).
    bool Handle(unsigned message, LPARAM kindMask);
    int GetCount() const { return m_count; }
    bool IsLocked() const { return m_count > 0; }

private:
    unsigned m_kind;
    int m_count = 0;
};

class CVxHost : public CVxMessageTarget {
public:
    unsigned GetFlags() const { return m_flags; }
    void SetFlag(unsigned flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }
    // The OR of the status masks the controls reported.
    std::uint16_t GetStatusMasks() const { return m_statusMasks; }

    void AddControl(CVxMessageTarget* control) { m_controls.push_back(control); }
    void RemoveControl(CVxMessageTarget* control);
    // Sends the message to every control; answers the sum of the answers.
    virtual LRESULT SendToAllControls(unsigned message, WPARAM wParam, LPARAM lParam);
    // Commits every control with the busy flag set to `quiet` meanwhile (restored after); true
    // when all answered 0.
    bool CommitAllControls(bool quiet = true);
    // Asks one control to validate its pending text, under a guard: a request while one runs is
    // answered invalid at once.
    LRESULT ValidateControl(CVxMessageTarget* control);

    // Answers the queries of the protocol; other messages are the subclass's.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    int GetBeeps() const { return m_beeps; }

private:
    unsigned m_flags = 0;
    std::uint16_t m_statusMasks = 0;
    std::vector<CVxMessageTarget*> m_controls;
    int m_beeps = 0;
};
