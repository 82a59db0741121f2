// CVxDrawTool: the mouse tool of a drawing view. The view hands it every button, move and key
// event; the base keeps the press, last and release points (shared by all tools, client pixels)
// and turns Enter, Insert, Delete and a double click into the view's commands. Editors derive their
// own tools from it or from the selection tool.
#pragma once

#include <QCursor>

#include "platform/gdi.h"

class CVxDrawView;

// Key-state flags of a mouse event, and the modifier flags of a key event.
enum : unsigned {
    VXMK_LBUTTON = 0x0001,
    VXMK_RBUTTON = 0x0002,
    VXMK_SHIFT = 0x0004,
    VXMK_CONTROL = 0x0008,
    VXMK_ALT = 0x0020,
};

// The keys a tool answers.
enum : unsigned {
    VXVK_TAB = 0x09,
    VXVK_RETURN = 0x0D,
    VXVK_INSERT = 0x2D,
    VXVK_DELETE = 0x2E,
};

// The cursors a tool shows: its own and the move cursor, both drawn by the program.
enum : int {
    VXCURSOR_TOOL = 997,
    VXCURSOR_MOVE = 999,
};

class CVxDrawTool {
public:
    // The first tool loads the tool cursor.
    CVxDrawTool();
    virtual ~CVxDrawTool() = default;
    CVxDrawTool(const CVxDrawTool&) = delete;
    CVxDrawTool& operator=(const CVxDrawTool&) = delete;

    // Keeps the flags, the press point and the last point.
    virtual void OnLButtonDown(unsigned flags, const POINT& point);
    virtual void OnLButtonUp(unsigned flags, const POINT& point);
    // The properties (26019) unless Shift or Ctrl is held.
    virtual void OnLButtonDblClk(unsigned flags, const POINT& point);
    virtual void OnMouseMove(unsigned flags, const POINT& point);
    // With no modifier: Enter opens the properties (26019), Insert inserts (26017), Delete deletes
    // (26016). `flags` holds the modifiers (VXMK_SHIFT, VXMK_CONTROL, VXMK_ALT).
    virtual void OnKeyDown(unsigned key, int repeat, unsigned flags);
    // Sets the cursor for the point; false lets the view show its default.
    virtual bool SetCursor(const POINT& point) { return (void)point, false; }
    // The view cancelled the edit (a double click, a lost focus or capture): the tool's marks go
    // and it waits for the next press.
    virtual void CancelDrag() {}

    // The tools' own cursor (997), drawn by the program; editors' tools show it.
    static QCursor GetToolCursor();

    CVxDrawView* GetView() const { return m_pView; }
    void SetView(CVxDrawView* view) { m_pView = view; }

    static bool NoModifiers(unsigned flags) {
        return (flags & (VXMK_SHIFT | VXMK_CONTROL | VXMK_ALT)) == 0;
    }
    static bool ShiftOnly(unsigned flags) {
        return (flags & (VXMK_SHIFT | VXMK_CONTROL | VXMK_ALT)) == VXMK_SHIFT;
    }

    // Shared by all tools.
    static unsigned s_nDownFlags;
    static POINT s_DownPoint;
    static POINT s_LastPoint;
    static POINT s_UpPoint;

protected:
    // Sends the command to the view.
    void SendCommand(unsigned id);

    CVxDrawView* m_pView = nullptr;
};
