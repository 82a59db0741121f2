// The control manager of a window that holds data-aware controls (a dialog, a form view, the
// toolbar): once the host's template is built it walks the template's controls in tab order,
// classifies each by its widget class and template properties, asks the host to make the
// framework's wrapper for it (WM_VX_CREATECONTROL), keeps the wrappers (grids by id, the others
// in a list), broadcasts the protocol's messages to them, routes edit commands to the focused one,
// shows the status-bar help of the focused control and deletes the wrappers again.
//
// Template conventions for the kinds Qt has no class of its own for: a push button with property
// "vxOwnerDraw" is a bitmap button (its pictures chosen by its caption), an editable combo box
// with property "vxSimple" a simple combo, a plain widget with property "vxBuddy" a spin button.
// The grid (kind 19, a QTableView) and the tree control (kind 21, a QTreeView) get their wrappers
// from the library that implements them (RegisterWrapperKind).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxHost.h"

class QWidget;
class CVxSpreadInfo;
class CVxWnd;
struct CVxCmdUI;

enum : unsigned {
    VX_FORM_ATTACHPENDING = 0x01,
    VX_FORM_GRIDOPTION = 0x08,
    VX_FORM_SINGLEGRID = 0x10,
    VX_FORM_STRETCHWIDTH = 0x80,
    VX_FORM_STRETCHHEIGHT = 0x100,
};

// The window-class kinds of template controls.
enum VxControlKind : int {
    VX_KIND_NONE = 0,
    VX_KIND_PUSHBUTTON = 1,
    VX_KIND_BITMAPBUTTON = 2,
    VX_KIND_CHECKBOX = 3,
    VX_KIND_RADIO = 4,
    VX_KIND_GROUPBOX = 5,
    VX_KIND_EDIT = 8,
    VX_KIND_SIMPLECOMBO = 9,
    VX_KIND_DROPCOMBO = 10,
    VX_KIND_LISTCOMBO = 11,
    VX_KIND_LISTBOX = 13,
    VX_KIND_STATICTEXT = 14,
    VX_KIND_STATICBITMAP = 16,
    VX_KIND_STATICRECT = 17,
    VX_KIND_STATICFRAME = 18,
    VX_KIND_SHEET = 19,
    VX_KIND_SPIN = 20,
    VX_KIND_TREE = 21,
    VX_KIND_RICHEDIT = 22,
    VX_KIND_SLIDER = 23,
};

// How the library of a kind the manager cannot make itself (the grid, the tree control) plugs in.
struct CVxWrapperKind {
    // Makes the wrapper of the host's control `id` (the grid option given to grids); null when
    // none.
    std::function<std::unique_ptr<CVxWnd>(QWidget* host, int id, bool gridOption)> create;
    // Grids only: makes the grid fill its host (the host's only data control).
    std::function<void(CVxWnd& grid)> fillHost;
};

class CVxFormData : public CVxHost {
public:
    // `gridOption`: given to every grid the manager makes.
    explicit CVxFormData(bool gridOption = true);
    ~CVxFormData() override;

    // Plugs in (or, with an empty `create`, removes) the wrapper maker of kind 19 or 21.
    static void RegisterWrapperKind(int kind, CVxWrapperKind wrapper);
    // The kind of a template control by its widget class and properties (VX_KIND_NONE for others).
    static int GetWindowClassKind(const QWidget* window);
    // Puts `made` (a window of the framework's own class) in the place of a template's plain
    // control: same parent, id, name, place in the layout or geometry, and tab order. The plain
    // control loses its id, hides and goes once the attaching is over (its parts may still be
    // on the manager's list).
    static void ReplaceTemplateControl(QWidget* plain, QWidget* made);

    // Drop-down lists of Qt's combo boxes belong to their combo and go with it: nothing to record.
    void RecordDropDownWindows() {}
    // First call after construction or a detach only: wraps the host's template controls; 1.
    int AttachControls(CVxWnd* host);
    // The wrapper of the kind for the host's control `id` (the label kind instead shows the
    // string of its id when one exists); null when the kind has none. The caller owns it.
    CVxWnd* CreateControl(int id, QWidget* window);
    // Deletes every wrapper; the idle text comes back to the status bar.
    void DetachControls();
    bool IsDetaching() const { return m_detaching; }

    CVxWnd* GetHost() const { return m_host; }
    // The listed control of the id whose host is this manager's host; null when none.
    CVxWnd* FindControl(int id) const;
    CVxWnd* FindSpreadControl(int id) const;
    const std::vector<std::unique_ptr<CVxWnd>>& GetControls() const { return m_owned; }
    const std::map<int, std::unique_ptr<CVxWnd>>& GetSpreadControls() const { return m_grids; }

    // Binds the host's control `id` to the binding's column (the host's window becoming the
    // binding's when it has none); the control's answer.
    LRESULT AttachControl(int id, CVxSpreadInfo* info, WPARAM column);
    LRESULT DetachControl(int id);

    // The status-bar help of a focused control (only with the application's flag 4): id 0 the
    // text, 1-7 the standard buttons' texts, others the string of the id, else the idle text.
    void ShowControlHelp(int id, const std::string& text);
    // The focused control of the host (inside a grid: that grid first); 0 when the focus is not
    // in the host.
    LRESULT SendToFocusedControl(unsigned message, WPARAM wParam, LPARAM lParam);
    // The id of the focused control when it is one of the host's own controls, else -1; the edit
    // part of a combo (id 1001) stands for its combo when `comboEdit`.
    int GetFocusedControlId(bool comboEdit) const;
    // Gives each control the string of its id as tool tip, where one exists.
    void SetToolTips() const;
    // A command to the focused control; false when it did not handle it.
    bool CommandToFocusedControl(unsigned id);
    // The command's state as the focused control (inside a grid: that grid first) gives it, with
    // its reason when greyed; false when none of them answers it.
    bool UpdateFocusedControlCommand(CVxCmdUI& ui);
    LRESULT SendToListedControls(unsigned message, WPARAM wParam, LPARAM lParam);
    LRESULT SendToSpreadControls(unsigned message, WPARAM wParam, LPARAM lParam);
    LRESULT SendToAllControls(unsigned message, WPARAM wParam, LPARAM lParam) override;
    // Every control shows its cell again. A control attached while its info had no record yet
    // (the form bound its record later) starts listening to its cell first, so that it follows
    // every later change of the record, an undo given in another window of the document too.
    void RefreshAllControls();
    LRESULT ReattachSources() { return SendToAllControls(WM_VX_REATTACH, 0, 0); }
    void BroadcastDocumentFlags(unsigned flags);

    int GetDataGroupIndex() const { return m_dataGroupIndex; }
    void SetDataGroupIndex(int index) { m_dataGroupIndex = index; }

    // The messages every host of controls answers alike (create, validate, committed, bad key,
    // document flags, cell states, refresh, reattach, queries); WM_VX_FOCUS is the host's own.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    // The framework window of the focused widget below the host, and the grids around it.
    CVxWnd* FocusedControl(std::vector<CVxWnd*>& grids) const;

    CVxWnd* m_host = nullptr;
    bool m_detaching = false;
    std::vector<std::unique_ptr<CVxWnd>> m_owned;
    std::map<int, std::unique_ptr<CVxWnd>> m_grids;
    int m_dataGroupIndex = -1;
};
