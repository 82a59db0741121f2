// The File menu's submenu of the cross-section tables, "T&verrsnittstabeller", one for the three
// programs: the switch that shows the table windows; new, open and open-text of a table; the
// commands of the active table window (close, save, save as, save and read as text, editing
// allowed, new list, new section of the user's), which wait for a table window; and the user
// tables used last (26217-26220).
#pragma once

class CVxMDIFrameWnd;
class QMenu;

class CProLibTableMenu {
public:
    // Adds the submenu at the end of `parent`, its commands routed by the main frame.
    static QMenu* AddTo(CVxMDIFrameWnd& mainFrame, QMenu* parent);
};
