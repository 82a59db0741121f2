#include "framework/ui/qt/shell/VxMDIChildWnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>

#include "framework/data/PxtDocument.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"

CVxMDIChildWnd::CVxMDIChildWnd(CVxMDIFrameWnd* mainFrame, CPxtDocument* document, QWidget* view)
    : QMdiSubWindow(nullptr),
      CVxWnd(this, VxWndKind::Frame),
      m_mainFrame(mainFrame),
      m_document(document),
      m_commands(document, mainFrame) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    resize(480, 320);
}

CVxMDIChildWnd::~CVxMDIChildWnd() {
    if (m_mainFrame != nullptr) m_mainFrame->OnChildDestroyed(this);
}

CVxMDIFrameWnd* CVxMDIChildWnd::GetMainFrame() const {
    return m_mainFrame.data();
}

void CVxMDIChildWnd::UpdateTitle() {
    std::string title = m_document->GetTitle();
    if (m_number > 0) title += ":" + std::to_string(m_number);
    setWindowTitle(QString::fromStdString(title));
}

void CVxMDIChildWnd::ForceClose() {
    m_forced = true;
    close();
}

void CVxMDIChildWnd::ActivateFrame(int showCmd) {
    if (CVxWinApp* app = CVxWinApp::Get()) app->OnActivateChildFrame(this, showCmd);
    if (showCmd == 3) {
        showMaximized();
    } else {
        show();
    }
    m_mainFrame->ActivateChild(this);
}

void CVxMDIChildWnd::ReleaseFocusWithin(QWidget* part) {
    const auto inside = [part](QWidget* widget) {
        return widget != nullptr && (widget == part || part->isAncestorOf(widget));
    };
    if (QWidget* focus = QApplication::focusWidget(); inside(focus)) focus->clearFocus();
    for (QWidget* widget = part; widget != nullptr; widget = widget->parentWidget())
        if (QWidget* remembered = widget->focusWidget(); inside(remembered))
            remembered->clearFocus();
}

bool CVxMDIChildWnd::IsInPane() const {
    return parentWidget() != nullptr && mdiArea() == nullptr;
}

bool CVxMDIChildWnd::event(QEvent* event) {
    // The main window's activation passes a pane's frame by: the window around it is the one
    // the area activates (or leaves as it is).
    const bool activation =
        event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    if (activation && IsInPane()) return QWidget::event(event);
    return QMdiSubWindow::event(event);
}

bool CVxMDIChildWnd::eventFilter(QObject* watched, QEvent* event) {
    // Its view shown makes an MDI window active; in a pane it stays as it is.
    if (event->type() == QEvent::Show && watched == widget() && IsInPane()) return false;
    return QMdiSubWindow::eventFilter(watched, event);
}

void CVxMDIChildWnd::showEvent(QShowEvent* event) {
    if (IsInPane()) {
        QWidget::showEvent(event);
        return;
    }
    QMdiSubWindow::showEvent(event);
}

void CVxMDIChildWnd::closeEvent(QCloseEvent* event) {
    // The last window of a document closes the document: it asks to save it first, after what
    // was typed into the window is read (a refused text keeps the window open).
    if (!m_forced &&
        (!CVxCommandRouter::ReadTypedInput(this) || !m_mainFrame->CanCloseFrame(this))) {
        event->ignore();
        return;
    }
    m_closing = true;
    ReleaseFocusWithin(this);
    QMdiSubWindow::closeEvent(event);
    m_mainFrame->OnChildClosed(this);
}
