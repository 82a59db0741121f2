// The id of the control that sent a message of the data protocol (its LPARAM: the sender as a
// message target), so that a form can tell which of its controls wrote or committed a value.
#pragma once

#include "framework/ui/qt/shell/VxWnd.h"

// The control's id; -1 when the sender is not a window.
inline int ControlIdOf(LPARAM control) {
    auto* wnd = dynamic_cast<CVxWnd*>(reinterpret_cast<CVxMessageTarget*>(control));
    return wnd != nullptr ? wnd->GetDlgCtrlID() : -1;
}
