// The framework's main window: a QMainWindow with the documents' windows in a QMdiArea, a toolbar
// and a status bar; command routing and the update pass; window arrangement; help commands (only
// where a help file exists); the saved window placement; the three coloured brushes of read-only,
// marked and help-pane areas; the hidden print view; dropped files.
#pragma once

#include <QBrush>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/AppUserFile.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxPrintViewBase.h"
#include "framework/ui/qt/shell/VxWnd.h"

class QMdiArea;
class QMenu;
class CPxtDocument;
class CVxCommandRouter;
class CVxDocument;
class CVxMDIChildWnd;
class CVxPrintFile;
class CVxStatusBar;
class CVxToolBar;
class CVxWinApp;

// The status bar's text while the program waits for the user ("Klar").
inline constexpr unsigned kIdleTextId = 57345;
// The child id of the hidden print view.
inline constexpr int kPrintViewId = 0xE9FF;
// The Window menu's list of document windows: how many entries it has at most; beyond them the
// entry "&Flere vinduer..." lists every window.
inline constexpr unsigned kWindowListEntries =
    kCmdLastWindowListEntry - kCmdFirstWindowListEntry + 1;

class CVxMDIFrameWnd : public QMainWindow, public CVxWnd {
public:
    explicit CVxMDIFrameWnd(CVxWinApp* app);
    ~CVxMDIFrameWnd() override;

    // ---- overridable ----
    // Asked before a new printout; `count` out. True to go on.
    virtual bool PreparePrint(int& count);
    // The printout of the document as a closed printer file. True with a file to print; false,
    // or true with no file, means there is nothing to print.
    virtual bool CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file);
    virtual QWidget* GetHelpPane() const { return nullptr; }
    virtual CVxToolBar* GetToolBar() const { return m_toolBar; }

    // ---- windows ----
    QMdiArea* GetMdiArea() const;
    CVxStatusBar* GetStatusBar() const { return m_statusBar; }
    CVxCommandRouter& GetRouter() const { return *m_router; }
    CVxMDIChildWnd* GetActiveChild() const;
    std::vector<CVxMDIChildWnd*> GetChildren() const;
    // The windows the Window menu lists: the children that are not hidden.
    std::vector<CVxMDIChildWnd*> GetListedChildren() const;
    // Makes a window of the document with the view and shows it active.
    CVxMDIChildWnd* AddChild(CPxtDocument* document, QWidget* view);
    // Shows a window of the program's own frame class (made for this main frame) as AddChild
    // does.
    void AddChildFrame(CVxMDIChildWnd* child);
    void ActivateChild(CVxMDIChildWnd* child);
    // Activates the first window of the document.
    void ActivateDocument(CPxtDocument* document);
    // When the active window was hidden (or there is none), activates the shown window the user
    // worked in last: hiding windows takes the user back to where they were, not to the first
    // document.
    void ActivateLastShownChild();
    // A new window of the document as its template makes them (Window > New window); false
    // when the template makes none.
    bool NewWindowOf(CPxtDocument& document);
    // Numbers the document's windows (":1", ":2" when more than one) and sets their titles.
    void UpdateFrameCounts(CVxDocument* document);
    // Whether the frame may close: the last window of a document asks to save it.
    bool CanCloseFrame(CVxMDIChildWnd* child);
    void OnChildClosed(CVxMDIChildWnd* child);
    void OnChildDestroyed(CVxMDIChildWnd* child);
    // Asks to save the document, then closes all its windows and the document; false for Cancel.
    bool CloseDocument(CPxtDocument* document);
    // Asks to save every document (closing them when all agree); false for Cancel.
    bool CloseAllDocuments();
    int GetArrangeCommand() const { return m_arrangeCommand; }
    // Ends the menu with the list of document windows: numbered, the active one checked,
    // choosing one activates it. Its separator shows only while a window is open; with more
    // windows than entries, "&Flere vinduer..." follows them.
    void AddWindowList(QMenu* menu);

    // ---- status bar ----
    // textId 0: the text itself; otherwise the string's text up to its last line break.
    void SetStatusText(unsigned textId, const std::string& text, bool updateNow);

    // ---- placement ----
    void RestoreWindowPlacement(int appShowCmd);
    void SaveWindowPlacement();
    // Which bars show (user settings "Verktoylinjer"/"Verktoylinje" and "Statuslinje").
    void RestoreBarState();
    void SaveBarState();

    // ---- colours ----
    bool BuildBrushes();
    void DeleteBrushes();
    QBrush GetHelpBrush();
    QBrush GetReadOnlyBrush();
    QBrush GetMarkBrush();
    void RefreshColours();

    // ---- printing ----
    // The hidden print view, made on first use and pointed at the document, prints it (false
    // when nothing was printed) or opens its print preview (false when there is none).
    bool PrintDocument(CPxtDocument* document);
    // Prints the document on the current printer without the print dialog.
    bool PrintDocumentDirect(CPxtDocument* document);
    bool PrintPreviewDocument(CPxtDocument* document);
    // The print view (child id 0xE9FF, never shown) made by `printViewMaker`, pointed at the
    // document; null when either step fails.
    CVxPrintViewBase* CreatePrintView(CPxtDocument* document);
    // Makes the print view of this frame for the document; none until the output windows
    // install theirs (the program's main frame does so when it is made).
    std::function<CVxPrintViewBase*(CVxMDIFrameWnd& frame, CPxtDocument* document)> printViewMaker;
    CVxPrintViewBase* GetPrintView() const { return m_printView; }
    // The print view made on first use and pointed at the document; null when there is none.
    CVxPrintViewBase* PrintViewFor(CPxtDocument* document);

    // ---- commands ----
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;
    // The update pass over every command (idle time).
    void UpdateCommands();
    // The routing chain: focused control and its windows, view, document, child frame, main
    // frame, application.
    std::vector<CVxCmdTarget*> RoutingChain() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RestoreFocusToActiveChild();
    void Cascade();
    bool HelpFileExists(const std::string& path) const;
    bool OnWindowListCommand(unsigned id);
    void ShowListedChild(CVxMDIChildWnd* child);
    // The list of every window; the one chosen with OK is activated.
    void ChooseFromAllWindows();
    void UpdateWindowListEntry(CVxCmdUI& ui) const;

    CVxWinApp* m_app;
    // Guarded: a central widget set in its place deletes it.
    QPointer<QMdiArea> m_mdi;
    CVxToolBar* m_toolBar;
    CVxStatusBar* m_statusBar;
    std::unique_ptr<CVxCommandRouter> m_router;
    CVxPrintViewBase* m_printView = nullptr;
    QAction* m_windowListSeparator = nullptr;
    std::optional<QBrush> m_helpBrush, m_readOnlyBrush, m_markBrush;
    int m_arrangeCommand = 0;
    bool m_closingAll = false;
    bool m_destroying = false;
};

// From the window upward, the first framework window of the kind: 0 the window itself, 1 the
// topmost frame, 2 a drawing child frame, 3 a three-pane frame, 4 a document window, 5 the main
// frame; null when there is none.
QWidget* FindParentFrameOfKind(QWidget* window, int kind);
// A framework frame: a document window, the main frame, or a window carrying a frame kind.
bool IsFrameWindow(const QWidget* window);

// The window's placement as it is stored: show command, normal rectangle (no minimised or
// maximised position).
VxWindowPlacement GetWindowPlacement(const QWidget* window);
// The rectangle at least `minimum` large and moved into `area`, as far as the area holds it: a
// placement saved on another screen, or while the window was shrunk to its title bar, opens usable.
QRect KeepUsableWithin(const QRect& rect, const QRect& area, const QSize& minimum);

// A colour 0x00BBGGRR as a QColor.
QColor ColourFromRef(unsigned colour);
