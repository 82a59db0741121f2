/*
 * Passes messages between a host and its controls and keeps the flags they ask about.
 * CommitAllControls and ValidateControl set a flag, send to the controls and then reset it, so a
 * control can query the host through OnMessage in the middle of that call. The refresh lock is a
 * separate counter that uses none of the host's state.
 */
#include "framework/ui/VxHost.h"

#include <algorithm>

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"

// Begin, calculation start, end, calculation end count 1, 2, 1, 0, and only the last answers true.
// An end without a start is ignored, so the count never drops below 0.
bool CVxRefreshLock::Handle(unsigned message, LPARAM kindMask) {
    const bool mine = kindMask == 0 || (static_cast<unsigned>(kindMask) & m_kind) != 0;
    switch (message) {
        case WM_VX_BEGINUPDATE:
            if (mine) ++m_count;
            return false;
        case WM_VX_CALCSTART:
            ++m_count;
            return false;
        case WM_VX_ENDUPDATE:
            if (!mine || m_count == 0) return false;
            return --m_count == 0;
        case WM_VX_CALCEND:
            if (m_count == 0) return false;
            return --m_count == 0;
        default:
            return false;
    }
}

void CVxHost::RemoveControl(CVxMessageTarget* control) {
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), control), m_controls.end());
}

LRESULT CVxHost::SendToAllControls(unsigned message, WPARAM wParam, LPARAM lParam) {
    LRESULT sum = 0;
    // The copy keeps the loop valid when a control adds or removes controls while handling the
    // message. One removed meanwhile is still called, so it must live until the loop ends.
    const std::vector<CVxMessageTarget*> controls = m_controls;
    for (CVxMessageTarget* c : controls) sum += c->OnMessage(message, wParam, lParam);
    return sum;
}

bool CVxHost::CommitAllControls(bool quiet) {
    const bool wasBusy = (m_flags & VX_HOST_BUSY) != 0;
    SetFlag(VX_HOST_BUSY, quiet);
    const LRESULT invalid = SendToAllControls(WM_VX_COMMIT, 0, 0);
    SetFlag(VX_HOST_BUSY, wasBusy);
    return invalid == 0;
}

LRESULT CVxHost::ValidateControl(CVxMessageTarget* control) {
    // Without this guard a control that causes another validation while answering would recurse.
    if ((m_flags & VX_HOST_VALIDATING) != 0) return 1;
    SetFlag(VX_HOST_VALIDATING, true);
    const LRESULT answer =
        control->OnMessage(WM_VX_VALIDATE, (m_flags & VX_HOST_WRITEBLOCKED) != 0 ? 1 : 0, 0);
    SetFlag(VX_HOST_VALIDATING, false);
    return answer;
}

LRESULT CVxHost::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_ISCOMMITTED:
            return (m_flags & VX_HOST_COMMITTED) != 0;
        case WM_VX_ISVALIDATING:
            return (m_flags & VX_HOST_VALIDATING) != 0;
        case WM_VX_ISWRITEBLOCKED:
            return (m_flags & VX_HOST_WRITEBLOCKED) != 0;
        case WM_VX_ISBUSY:
            return (m_flags & VX_HOST_BUSY) != 0;
        case WM_VX_COMMITTED:
            SetFlag(VX_HOST_COMMITTED, wParam != 0);
            return 0;
        case WM_VX_CELLSTATE:
            // Bits are only added, so a later report with fewer bits clears nothing.
            m_statusMasks = static_cast<std::uint16_t>(m_statusMasks | wParam);
            return 0;
        case WM_VX_VALIDATE:
            return lParam != 0 ? ValidateControl(SenderArg::Unpack(lParam)) : 0;
        case WM_VX_BADKEY:
            ++m_beeps;
            return 1;
        case WM_VX_REATTACH:
        case WM_VX_REFRESH:
            return SendToAllControls(message, wParam, lParam);
        default:
            return 0;
    }
}
