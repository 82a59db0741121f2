// The id of the control that sent a message of the data protocol (its LPARAM: the sender as a
// message target, VxMessageArgs.h), so that a form can tell which of its controls wrote or
// committed a value.
#pragma once

#include "framework/data/VxMessageArgs.h"
#include "framework/ui/qt/shell/VxWnd.h"

// The control's id; -1 when the sender is not a window.
inline int ControlIdOf(LPARAM control) {
    const auto* wnd = dynamic_cast<const CVxWnd*>(SenderArg::Unpack(control));
    return wnd != nullptr ? wnd->GetDlgCtrlID() : -1;
}
