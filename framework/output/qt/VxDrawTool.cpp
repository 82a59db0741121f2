/*
 * Gives drawing tools their common behaviour: mouse events are recorded as points, while double
 * clicks and plain Enter, Insert and Delete become commands sent to the view.
 */
#include "framework/output/qt/VxDrawTool.h"

#include <QGuiApplication>

#include "framework/output/qt/DrawCursors.h"
#include "framework/output/qt/VxDrawView.h"
#include "framework/ui/VxCommandIds.h"

// Static, so all tools share one press, move and release record, and switching tools keeps it.
unsigned CVxDrawTool::s_nDownFlags = 0;
POINT CVxDrawTool::s_DownPoint;
POINT CVxDrawTool::s_LastPoint;
POINT CVxDrawTool::s_UpPoint;

CVxDrawTool::CVxDrawTool() {
    // Qt cursors need a running QGuiApplication, so a tool constructed before it skips this call.
    if (QGuiApplication::instance() != nullptr) (void)VxDrawCursor(VXCURSOR_TOOL);
}

QCursor CVxDrawTool::GetToolCursor() {
    return VxDrawCursor(VXCURSOR_TOOL);
}

void CVxDrawTool::OnLButtonDown(unsigned flags, const POINT& point) {
    s_nDownFlags = flags;
    s_DownPoint = point;
    // The last point starts at the press, not where an earlier drag ended.
    s_LastPoint = point;
}

void CVxDrawTool::OnLButtonUp(unsigned flags, const POINT& point) {
    (void)flags;
    s_UpPoint = point;
    s_LastPoint = point;
}

void CVxDrawTool::OnLButtonDblClk(unsigned flags, const POINT& point) {
    (void)point;
    if ((flags & (VXMK_SHIFT | VXMK_CONTROL)) == 0) SendCommand(kCmdDrawProperties);
}

void CVxDrawTool::OnMouseMove(unsigned flags, const POINT& point) {
    (void)flags;
    s_LastPoint = point;
}

void CVxDrawTool::OnKeyDown(unsigned key, int repeat, unsigned flags) {
    (void)repeat;
    if (!NoModifiers(flags)) return;
    switch (key) {
        case VXVK_RETURN:
            SendCommand(kCmdDrawProperties);
            break;
        case VXVK_INSERT:
            SendCommand(kCmdInsertRow);
            break;
        case VXVK_DELETE:
            SendCommand(kCmdDeleteRows);
            break;
        default:
            break;
    }
}

void CVxDrawTool::SendCommand(unsigned id) {
    // Without a view the command is dropped.
    if (m_pView != nullptr) m_pView->OnCommand(id);
}
