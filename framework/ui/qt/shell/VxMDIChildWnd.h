// The framework's document window: an MDI child frame holding one view of one document. Its title
// is the document's, with ":n" when the document has more than one window. Closing the last
// window of a document closes the document (after asking to save it).
//
// A frame may also stand inside a pane of another document window (a drawing's frame in the
// graphic pane): there it is a plain child of that window and takes no part in the activation of
// the main frame's windows. Shown, or told that the main window became active, it would otherwise
// make itself active and take the focus, and with it bring its document's window to the front
// while the user works in another.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

#include "framework/ui/qt/shell/PxtDocumentCommands.h"
#include "framework/ui/qt/shell/VxWnd.h"

class CPxtDocument;
class CVxMDIFrameWnd;

class CVxMDIChildWnd : public QMdiSubWindow, public CVxWnd {
public:
    // A frame of `document` in the main frame, showing `view` (the frame takes it).
    CVxMDIChildWnd(CVxMDIFrameWnd* mainFrame, CPxtDocument* document, QWidget* view);
    ~CVxMDIChildWnd() override;

    CPxtDocument* GetDocument() const { return m_document; }
    CVxMDIFrameWnd* GetMainFrame() const;
    QWidget* GetView() const { return widget(); }
    CPxtDocumentCommands& GetDocumentCommands() { return m_commands; }
    // The commands of the document's own kind, routed before the engineering document's (the
    // own kind's Save may refuse what the engineering document would save); none here.
    virtual CVxCmdTarget* GetOwnDocumentCommands() { return nullptr; }
    // The window number among the document's windows (0: the only one).
    int GetWindowNumber() const { return m_number; }
    void SetWindowNumber(int number) { m_number = number; }
    virtual void UpdateTitle();
    // Closes without asking (the document has been asked already).
    void ForceClose();
    bool IsClosing() const { return m_closing; }

    // Activates the frame; the application may change the show command first.
    void ActivateFrame(int showCmd);
    // Whether the frame stands inside another window (a pane) rather than in the main frame's
    // window area.
    bool IsInPane() const;
    // The focus leaves a part of a window before the part is taken out of it (a pane replaced,
    // a view taken from its closing window): the keyboard focus, and the child each widget from
    // the part up remembers as focused last, which Qt would otherwise read after the part is
    // deleted or, moving it on as the part hides, pass between the area's windows without end.
    static void ReleaseFocusWithin(QWidget* part);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Whether the window closes without asking (ForceClose, or a frame that asked already).
    bool IsForced() const { return m_forced; }
    void SetForced() { m_forced = true; }

private:
    // Guarded: a frame inside another window's pane may be deleted after the main window.
    QPointer<CVxMDIFrameWnd> m_mainFrame;
    CPxtDocument* m_document;
    CPxtDocumentCommands m_commands;
    int m_number = 0;
    bool m_closing = false;
    bool m_forced = false;
};
