/*
 * Runs the main window around the documents' windows: it adds, numbers, activates and closes them,
 * and answers the menu commands that concern them. Actions go through the router, which asks
 * RoutingChain for its targets, from the focus outwards to the application; OnUpdateCommand gives
 * a command's state and OnCommand carries it out. A document's windows are counted through
 * GetChildren, which leaves out closing ones, so that the last window can be told from the others.
 * Saving is asked before windows are forced shut, and m_closingAll then keeps CanCloseFrame from
 * asking again. The window's placement, the bars' states, the brushes and one reused print view
 * are also kept here.
 */
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "framework/data/AppUserFile.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/output/VxPrintFile.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxQtIntlSource.h"
#include "framework/ui/qt/shell/VxStatusBar.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "framework/ui/qt/shell/VxWindowListDialog.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace {

constexpr unsigned kNoDrawingReason = 27471;  // "Vinduet viser ingen tegning."

// Show commands of a stored placement.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
constexpr int kMinimize = 6;
constexpr int kShowMinNoActive = 7;
constexpr int kRestoreToMaximized = 2;  // placement flag

// Where the bars' state is kept among the user settings.
constexpr const char* kBarSection = "Verktoylinjer";
constexpr const char* kToolBarKey = "Verktoylinje";
constexpr const char* kStatusBarKey = "Statuslinje";

// Below this a stored main window shows too little of its documents to work in.
constexpr QSize kMinMainWindowSize(640, 480);

// The offset of each window from the one before when cascading.
constexpr int kCascadeStep = 24;

}  // namespace

// The lowest byte is red, the next green, the third blue: 0x0000FF gives pure red and 0xFF0000
// pure blue. Bits above the third byte are dropped.
QColor ColourFromRef(unsigned colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

CVxMDIFrameWnd::CVxMDIFrameWnd(CVxWinApp* app)
    : QMainWindow(nullptr),
      CVxWnd(this, VxWndKind::Frame),
      m_app(app),
      m_mdi(new QMdiArea(this)),
      m_toolBar(new CVxToolBar("Standard", 59392, this)),
      m_statusBar(new CVxStatusBar(this)) {
    setObjectName("mainFrame");
    m_mdi->setObjectName("mdiArea");
    setCentralWidget(m_mdi);
    addToolBar(m_toolBar);
    setStatusBar(m_statusBar);
    setAcceptDrops(true);
    // Made before the area's activation signal is connected below, as that handler calls
    // UpdateCommands, which uses the router unchecked. The chain is built anew at each call, so it
    // follows the focus and the active window.
    m_router = std::make_unique<CVxCommandRouter>(this, [this] { return RoutingChain(); });
    // An empty status line shows the idle text.
    connect(m_statusBar, &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (text.isEmpty()) m_statusBar->SetText(LoadString(kIdleTextId));
    });
    m_statusBar->SetText(LoadString(kIdleTextId));
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { UpdateCommands(); });
    if (m_app != nullptr) m_app->SetMainFrame(this);
}

CVxMDIFrameWnd::~CVxMDIFrameWnd() {
    // Set before the windows are deleted: each one's destructor calls OnChildDestroyed, which
    // would otherwise redraw the help pane and update the commands of a half-destroyed main
    // window.
    m_destroying = true;
    DeleteBrushes();
    // The windows go before the documents they show, and while this frame is still itself
    // (closed ones waiting for their deletion too).
    // A window may hold others (a pane's frame): deleting the outer one deletes those too, so
    // each is reached through a guard that knows whether it still exists.
    QList<QPointer<CVxMDIChildWnd>> children;
    if (m_mdi != nullptr)
        for (CVxMDIChildWnd* child : m_mdi->findChildren<CVxMDIChildWnd*>()) children.append(child);
    for (const QPointer<CVxMDIChildWnd>& child : children) delete child.data();
    // Withdraws only its own registration; a frame registered since then stays.
    if (m_app != nullptr && m_app->GetMainFrame() == this) m_app->SetMainFrame(nullptr);
}

QMdiArea* CVxMDIFrameWnd::GetMdiArea() const {
    return m_mdi;
}

// The base has nothing to count and lets printing go on: true with a count of 0.
bool CVxMDIFrameWnd::PreparePrint(int& count) {
    count = 0;
    return true;
}

// True with a null file means that no print file was made and that this is no failure.
bool CVxMDIFrameWnd::CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file) {
    (void)document;
    file = nullptr;
    return true;
}

void CVxMDIFrameWnd::RestoreFocusToActiveChild() {
    // The window is active again (a box or a dialog closed). The widget it would give the focus
    // back to may have gone meanwhile (a pane rebuilt behind a calculation's dialog), or stand in
    // another document's window than the one in front (a new document's window came forward
    // while the focus stayed where it was): the focus goes to the document window the user works
    // in, so that no other one comes forward.
    CVxMDIChildWnd* child = GetActiveChild();
    if (!isActiveWindow() || child == nullptr) return;
    // The main window's own remembered focus child, which can differ from the application's focus
    // widget while another window is active.
    const QWidget* remembered = focusWidget();
    const bool inArea = remembered != nullptr && m_mdi->isAncestorOf(remembered);
    // A visible widget outside the window area, such as one in a tool bar, keeps the focus. Inside
    // the area it keeps it only when it stands in the active document window.
    if (remembered != nullptr && remembered->isVisible() &&
        (!inArea || child->isAncestorOf(remembered)))
        return;
    child->setFocus(Qt::ActiveWindowFocusReason);
}

CVxMDIChildWnd* CVxMDIFrameWnd::GetActiveChild() const {
    auto* child = dynamic_cast<CVxMDIChildWnd*>(m_mdi->activeSubWindow());
    // A hidden window (a cross-section table put away) stays the area's active one when no other
    // is left, but the user does not work in it: Close, Save As or Print must not reach its
    // document.
    return child != nullptr && !child->isHidden() ? child : nullptr;
}

// The windows in the order they were made, hidden ones included. A window whose close was accepted
// is left out although it still exists until its deferred deletion. Frames inside a pane are not
// in the area's list and so do not appear. The result is a copy, so callers may close windows
// while they walk it.
std::vector<CVxMDIChildWnd*> CVxMDIFrameWnd::GetChildren() const {
    std::vector<CVxMDIChildWnd*> children;
    for (QMdiSubWindow* w : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* child = dynamic_cast<CVxMDIChildWnd*>(w); child != nullptr && !child->IsClosing())
            children.push_back(child);
    }
    return children;
}

CVxMDIChildWnd* CVxMDIFrameWnd::AddChild(CPxtDocument* document, QWidget* view) {
    auto* child = new CVxMDIChildWnd(this, document, view);
    AddChildFrame(child);
    return child;
}

// The window enters the area before the counting, or GetChildren would not find it. When a
// document gets its second window, the first one's title gains \":1\" and the new one gets \":2\".
void CVxMDIFrameWnd::AddChildFrame(CVxMDIChildWnd* child) {
    m_mdi->addSubWindow(child);
    UpdateFrameCounts(child->GetDocument());
    child->ActivateFrame(kShowNormal);
}

void CVxMDIFrameWnd::ActivateChild(CVxMDIChildWnd* child) {
    m_mdi->setActiveSubWindow(child);
}

// With several windows of the document the oldest comes forward; without one nothing happens.
void CVxMDIFrameWnd::ActivateDocument(CPxtDocument* document) {
    for (CVxMDIChildWnd* child : GetChildren()) {
        if (child->GetDocument() == document) {
            ActivateChild(child);
            return;
        }
    }
}

// Steps in when the area's active window is missing or hidden. The history lists the most recently
// used window last, hence the walk from the end; hidden and closing windows are passed over, and
// when none is left the area stays as it is.
void CVxMDIFrameWnd::ActivateLastShownChild() {
    const QMdiSubWindow* active = m_mdi->activeSubWindow();
    if (active != nullptr && !active->isHidden()) return;
    const QList<QMdiSubWindow*> used = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = used.rbegin(); it != used.rend(); ++it) {
        auto* child = dynamic_cast<CVxMDIChildWnd*>(*it);
        if (child != nullptr && !child->isHidden() && !child->IsClosing()) {
            ActivateChild(child);
            return;
        }
    }
}

// Numbers the document's windows from 1 in the order they were made, or gives 0 to a single one,
// which drops the suffix. When the first of two windows closes, the one numbered 2 becomes 0 and
// its title loses \":2\". It must run after every change in the number of windows.
void CVxMDIFrameWnd::UpdateFrameCounts(CVxDocument* document) {
    std::vector<CVxMDIChildWnd*> frames;
    for (CVxMDIChildWnd* child : GetChildren()) {
        if (child->GetDocument() == document) frames.push_back(child);
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i]->SetWindowNumber(frames.size() == 1 ? 0 : static_cast<int>(i + 1));
        frames[i]->UpdateTitle();
    }
}

// The save question belongs to the last window: as long as another window shows the same document,
// even a hidden one, this one may close unasked. While m_closingAll is set the documents have been
// asked already.
bool CVxMDIFrameWnd::CanCloseFrame(CVxMDIChildWnd* child) {
    if (m_closingAll) return true;
    for (CVxMDIChildWnd* other : GetChildren()) {
        if (other != child && other->GetDocument() == child->GetDocument()) return true;
    }
    return child->GetDocument()->SaveModified();
}

// Called from the window's closeEvent after it marked itself as closing, so GetChildren no longer
// returns it and any match below is another window of the document.
void CVxMDIFrameWnd::OnChildClosed(CVxMDIChildWnd* child) {
    CPxtDocument* document = child->GetDocument();
    // The view goes now: it must not outlive the document.
    QWidget* view = child->widget();
    // The focus must leave the view while it is still inside the window; afterwards the widgets
    // around it could remember a deleted child.
    if (view != nullptr) CVxMDIChildWnd::ReleaseFocusWithin(view);
    // Detached first, so that the window, which lives on until its deferred deletion, holds no
    // pointer to the deleted view.
    child->setWidget(nullptr);
    delete view;
    for (CVxMDIChildWnd* other : GetChildren()) {
        if (other->GetDocument() == document) {
            UpdateFrameCounts(document);
            return;
        }
    }
    // Reached only when no other window shows the document, which then leaves its template.
    if (CVxMultiDocTemplate* docTemplate = document->GetDocTemplate())
        docTemplate->RemoveDocument(document);
}

void CVxMDIFrameWnd::OnChildDestroyed(CVxMDIChildWnd* child) {
    (void)child;
    if (m_destroying) return;
    // The window's forms are gone, and the help they showed with them: the pane and the commands
    // show what is left.
    if (auto* pane = dynamic_cast<CHelpDockingWnd*>(GetHelpPane())) pane->RedrawRows();
    UpdateCommands();
}

// Asks once and then closes all the document's windows by force; a refused save leaves all of them
// open. The flag gets its former value back rather than false, so that a call made during a larger
// closing does not end that one's protection.
bool CVxMDIFrameWnd::CloseDocument(CPxtDocument* document) {
    if (!document->SaveModified()) return false;
    const bool wasClosingAll = m_closingAll;
    m_closingAll = true;
    for (CVxMDIChildWnd* child : GetChildren()) {
        if (child->GetDocument() == document) child->ForceClose();
    }
    m_closingAll = wasClosingAll;
    return true;
}

// Works in two passes so that a refusal closes nothing. With documents A, B and C, cancelling at C
// returns false with all three still open, though A and B may have been saved by then. A document
// with several windows is collected, and so asked about, just once.
bool CVxMDIFrameWnd::CloseAllDocuments() {
    std::vector<CPxtDocument*> documents;
    for (CVxMDIChildWnd* child : GetChildren()) {
        if (std::find(documents.begin(), documents.end(), child->GetDocument()) == documents.end())
            documents.push_back(child->GetDocument());
    }
    for (CPxtDocument* document : documents) {
        if (!document->SaveModified()) return false;
    }
    m_closingAll = true;
    for (CVxMDIChildWnd* child : GetChildren()) child->ForceClose();
    m_closingAll = false;
    return true;
}

// The entries are made without text; UpdateWindowListEntry fills in or hides them when their state
// is asked for. Their ids run on from kCmdFirstWindowListEntry, and the distance from it is the
// index into GetListedChildren.
void CVxMDIFrameWnd::AddWindowList(QMenu* menu) {
    m_windowListSeparator = menu->addSeparator();
    for (unsigned i = 0; i < kWindowListEntries; ++i)
        menu->addAction(m_router->AddAction(kCmdFirstWindowListEntry + i, QString()));
    menu->addAction(m_router->AddAction(kCmdMoreWindows, "&Flere vinduer..."));
    connect(menu, &QMenu::aboutToShow, this,
            [this] { m_windowListSeparator->setVisible(!GetListedChildren().empty()); });
}

// Hidden windows are left out, as the user cannot see what would be activated. The menu's texts
// and the command behind them both index this list, so its order must be the same for the two.
std::vector<CVxMDIChildWnd*> CVxMDIFrameWnd::GetListedChildren() const {
    std::vector<CVxMDIChildWnd*> listed;
    for (CVxMDIChildWnd* child : GetChildren())
        if (!child->isHidden()) listed.push_back(child);
    return listed;
}

// OnCommand has checked the range, so the subtraction cannot wrap. An entry past the last window
// does nothing but still counts as handled.
bool CVxMDIFrameWnd::OnWindowListCommand(unsigned id) {
    const std::vector<CVxMDIChildWnd*> children = GetListedChildren();
    const std::size_t index = id - kCmdFirstWindowListEntry;
    if (index < children.size()) ShowListedChild(children[index]);
    return true;
}

// Activation alone would leave a minimized window an icon, so it is restored first.
void CVxMDIFrameWnd::ShowListedChild(CVxMDIChildWnd* child) {
    if (child->isMinimized()) child->showNormal();
    ActivateChild(child);
}

void CVxMDIFrameWnd::ChooseFromAllWindows() {
    const std::vector<CVxMDIChildWnd*> children = GetListedChildren();
    QStringList titles;
    // Stays -1 when no window is active. Titles and children run in parallel, so the dialog's
    // index picks the window directly.
    int current = -1;
    for (CVxMDIChildWnd* child : children) {
        if (child == GetActiveChild()) current = static_cast<int>(titles.size());
        titles.push_back(child->windowTitle());
    }
    CVxWindowListDialog dialog(titles, current, this);
    if (dialog.DoModal() != IDOK || dialog.GetChosen() < 0) return;
    // Only a window that is still listed: one may have closed while the dialog was open.
    CVxMDIChildWnd* chosen = children[static_cast<std::size_t>(dialog.GetChosen())];
    // The pointer is only compared until it is found in the fresh list; it may point to a deleted
    // window, so nothing may be called on it before that.
    const std::vector<CVxMDIChildWnd*> now = GetListedChildren();
    if (std::find(now.begin(), now.end(), chosen) != now.end()) ShowListedChild(chosen);
}

void CVxMDIFrameWnd::UpdateWindowListEntry(CVxCmdUI& ui) const {
    const std::vector<CVxMDIChildWnd*> children = GetListedChildren();
    const std::size_t index = ui.id - kCmdFirstWindowListEntry;
    // Set for both cases: the same action may have been hidden at an earlier update and must show
    // again once there are enough windows.
    ui.visible = index < children.size();
    if (index >= children.size()) return;
    ui.Enable();
    // An ampersand of the title is shown as itself, not as a mnemonic.
    const QString title = children[index]->windowTitle().replace('&', "&&");
    // The third window, titled A&B, becomes \"&3 A&&B\": the digit is the mnemonic and the title's
    // ampersand is shown.
    ui.SetText("&" + std::to_string(index + 1) + " " + title.toStdString());
    ui.SetCheck(children[index] == GetActiveChild());
}

// A text id other than 0 wins over the text given with it, and its string is cut to 255
// characters. With updateNow the bar paints at once, so a message shows even when long work
// follows before the event loop runs again.
void CVxMDIFrameWnd::SetStatusText(unsigned textId, const std::string& text, bool updateNow) {
    if (textId == 0) {
        m_statusBar->SetText(text);
    } else {
        m_statusBar->SetText(LoadString(textId).substr(0, 255));
    }
    if (updateNow) m_statusBar->repaint();
}

void CVxMDIFrameWnd::RestoreWindowPlacement(int appShowCmd) {
    const std::optional<VxWindowPlacement> saved = CAppUserFile().ReadMainWindowPlacement();
    if (!saved) return;
    // The program never opens minimized: a stored 2 becomes 3 when the flag says the window was
    // maximized before, otherwise 1.
    int showCmd = saved->showCmd;
    if (showCmd == kShowMinimized || showCmd == kMinimize || showCmd == kShowMinNoActive)
        showCmd = (saved->flags & kRestoreToMaximized) != 0 ? kShowMaximized : kShowNormal;
    const QRect rect(saved->left, saved->top, saved->right - saved->left,
                     saved->bottom - saved->top);
    // An empty or inverted rectangle leaves the window's default geometry alone; the show state
    // below is still applied.
    if (rect.width() > 0 && rect.height() > 0) {
        // The screen that shows most of the stored rectangle; none: the primary one.
        QScreen* best = QGuiApplication::primaryScreen();
        // Starting from 0, a screen that shares nothing with the rectangle cannot replace the
        // primary one; of equal shares the first screen wins.
        int shown = 0;
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect common = screen->availableGeometry().intersected(rect);
            if (common.width() * common.height() > shown) {
                shown = common.width() * common.height();
                best = screen;
            }
        }
        setGeometry(best != nullptr
                        ? KeepUsableWithin(rect, best->availableGeometry(), kMinMainWindowSize)
                        : rect);
    }
    // Maximized only when the program itself was started with the normal show command, so another
    // start-up wish is not overruled. The geometry set above becomes the size the window returns
    // to.
    if (appShowCmd == kShowNormal && showCmd == kShowMaximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

VxWindowPlacement GetWindowPlacement(const QWidget* window) {
    VxWindowPlacement p;
    p.length = 44;
    const bool minimized = window->isMinimized();
    p.showCmd = minimized ? kShowMinimized : (window->isMaximized() ? kShowMaximized : kShowNormal);
    // Keeps for the next start that a minimized window was maximized before;
    // RestoreWindowPlacement reads it back.
    p.flags = minimized && (window->windowState() & Qt::WindowMaximized) ? kRestoreToMaximized : 0;
    p.minX = p.minY = p.maxX = p.maxY = -1;
    // A maximized or minimized window stores the rectangle it would return to, not its present
    // one.
    const QRect r =
        window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
    p.left = r.left();
    p.top = r.top();
    // Right and bottom lie one past the last pixel, unlike QRect's own: left 100 and width 800
    // store 900, and the subtraction in RestoreWindowPlacement gives 800 again.
    p.right = r.left() + r.width();
    p.bottom = r.top() + r.height();
    return p;
}

// Raises the size to the minimum, then cuts it to the area, so on a small screen the area wins.
// That order also keeps the upper clamp limits from falling below the lower ones. A 300 by 200
// rectangle at (1900, -50), with minimum 640 by 480 and area 1920 by 1040 at the origin, becomes
// 640 by 480 at (1280, 0).
QRect KeepUsableWithin(const QRect& rect, const QRect& area, const QSize& minimum) {
    const QSize size = rect.size().expandedTo(minimum).boundedTo(area.size());
    const int x = std::clamp(rect.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(rect.y(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(x, y), size);
}

void CVxMDIFrameWnd::SaveWindowPlacement() {
    CAppUserFile().WriteWindowPlacement(GetWindowPlacement(this));
}

void CVxMDIFrameWnd::RestoreBarState() {
    const CAppUserFile settings;
    // Without a stored value the default of 1 shows the bar.
    m_toolBar->setVisible(settings.GetInt(kBarSection, kToolBarKey, 1) != 0);
    m_statusBar->setVisible(settings.GetInt(kBarSection, kStatusBarKey, 1) != 0);
}

void CVxMDIFrameWnd::SaveBarState() {
    CAppUserFile settings;
    // isVisibleTo: the state the bar is set to, also while the window itself is hidden.
    settings.WriteInt(kBarSection, kToolBarKey, m_toolBar->isVisibleTo(this) ? 1 : 0);
    settings.WriteInt(kBarSection, kStatusBarKey, m_statusBar->isVisibleTo(this) ? 1 : 0);
}

// Document windows and the main window are known by their type; other widgets count as frames when
// they carry the property vxFrameKind.
bool IsFrameWindow(const QWidget* window) {
    return dynamic_cast<const CVxMDIChildWnd*>(window) != nullptr ||
           dynamic_cast<const CVxMDIFrameWnd*>(window) != nullptr ||
           window->property("vxFrameKind").isValid();
}

// Searches from the window itself upwards. Kind 0 is the window as given, 1 the outermost frame, 2
// and 3 the nearest frame whose vxFrameKind is that number, 4 the nearest document window and 5
// the main window. For 4, a frame standing in a pane is found before the window around it. Any
// other kind, or no match, gives null.
QWidget* FindParentFrameOfKind(QWidget* window, int kind) {
    if (kind == 0) return window;
    QWidget* found = nullptr;
    for (QWidget* w = window; w != nullptr; w = w->parentWidget()) {
        if (!IsFrameWindow(w)) continue;
        found = w;
        if (kind == 4 && dynamic_cast<CVxMDIChildWnd*>(w) != nullptr) return w;
        if (kind == 5 && dynamic_cast<CVxMDIFrameWnd*>(w) != nullptr) return w;
        if ((kind == 2 || kind == 3) && w->property("vxFrameKind").toInt() == kind) return w;
    }
    return kind == 1 ? found : nullptr;
}

// Reads all three colours from the application, which must be set. The getters call it when their
// brush is missing, and RefreshColours calls it because existing brushes would otherwise keep the
// old colours.
bool CVxMDIFrameWnd::BuildBrushes() {
    DeleteBrushes();
    m_helpBrush = QBrush(ColourFromRef(m_app->GetHelpPaneColour()));
    m_readOnlyBrush = QBrush(ColourFromRef(m_app->GetReadOnlyColour()));
    m_markBrush = QBrush(ColourFromRef(m_app->GetMarkColour()));
    return true;
}

void CVxMDIFrameWnd::DeleteBrushes() {
    m_helpBrush.reset();
    m_readOnlyBrush.reset();
    m_markBrush.reset();
}

// Returned by value, so a caller's brush stays valid when DeleteBrushes clears this one.
QBrush CVxMDIFrameWnd::GetHelpBrush() {
    if (!m_helpBrush) BuildBrushes();
    return *m_helpBrush;
}

QBrush CVxMDIFrameWnd::GetReadOnlyBrush() {
    if (!m_readOnlyBrush) BuildBrushes();
    return *m_readOnlyBrush;
}

QBrush CVxMDIFrameWnd::GetMarkBrush() {
    if (!m_markBrush) BuildBrushes();
    return *m_markBrush;
}

void CVxMDIFrameWnd::RefreshColours() {
    BuildBrushes();
    if (QWidget* pane = GetHelpPane()) pane->update();
}

// Null when no maker is set or the maker gives nothing; m_printView is then left as it was. The
// new view stays hidden and is kept for later prints.
CVxPrintViewBase* CVxMDIFrameWnd::CreatePrintView(CPxtDocument* document) {
    if (!printViewMaker) return nullptr;
    CVxPrintViewBase* view = printViewMaker(*this, document);
    if (view == nullptr) return nullptr;
    view->setProperty("vxId", kPrintViewId);
    view->hide();
    m_printView = view;
    return view;
}

CVxPrintViewBase* CVxMDIFrameWnd::PrintViewFor(CPxtDocument* document) {
    if (m_printView == nullptr && CreatePrintView(document) == nullptr) return nullptr;
    // Set at every call, because the reused view may still hold the document printed before.
    m_printView->SetDocument(document);
    return m_printView;
}

bool CVxMDIFrameWnd::PrintDocument(CPxtDocument* document) {
    CVxPrintViewBase* view = PrintViewFor(document);
    // False covers both cases: no view could be had, or the view's own print answered false.
    return view != nullptr && view->OnFilePrint();
}

bool CVxMDIFrameWnd::PrintDocumentDirect(CPxtDocument* document) {
    CVxPrintViewBase* view = PrintViewFor(document);
    return view != nullptr && view->OnFilePrintDirect();
}

bool CVxMDIFrameWnd::PrintPreviewDocument(CPxtDocument* document) {
    CVxPrintViewBase* view = PrintViewFor(document);
    return view != nullptr && view->OnFilePrintPreview();
}

bool CVxMDIFrameWnd::HelpFileExists(const std::string& path) const {
    return !path.empty() && PathExists(path);
}

bool CVxMDIFrameWnd::NewWindowOf(CPxtDocument& document) {
    // The window the document's own template makes: a table's window shows the table's tree,
    // a project's the project's.
    CVxMultiDocTemplate* docTemplate = document.GetDocTemplate();
    return docTemplate != nullptr && docTemplate->CreateNewFrame(document);
}

// Minimized windows are skipped without using up a step, so the others stand at 0, 24, 48 and so
// on. Raising them in the order they were made leaves the newest on top.
void CVxMDIFrameWnd::Cascade() {
    m_arrangeCommand = kCmdWindowCascade;
    int offset = 0;
    for (CVxMDIChildWnd* child : GetChildren()) {
        if (child->isMinimized()) continue;
        child->move(offset, offset);  // the size stays as it is
        child->raise();
        offset += kCascadeStep;
    }
    m_arrangeCommand = 0;
}

// True stops the router's walk along the chain, also when there was nothing to do, such as a new
// window without an active one. False lets the application, next in the chain, try the command.
bool CVxMDIFrameWnd::OnCommand(unsigned id) {
    if (id >= kCmdFirstWindowListEntry && id < kCmdFirstWindowListEntry + kWindowListEntries)
        return OnWindowListCommand(id);
    switch (id) {
        case kCmdMoreWindows:
            ChooseFromAllWindows();
            return true;
        case kCmdWindowNew:
            if (CVxMDIChildWnd* child = GetActiveChild(); child != nullptr)
                NewWindowOf(*child->GetDocument());
            return true;
        case kCmdWindowArrangeIcons:
        case kCmdWindowTileAcross:
        case kCmdWindowTileDown:
            // Holds the command while the windows are being arranged and goes back to 0
            // afterwards, as in Cascade.
            m_arrangeCommand = static_cast<int>(id);
            if (id == kCmdWindowArrangeIcons) {
                for (CVxMDIChildWnd* child : GetChildren()) {
                    if (child->isMinimized()) child->showMinimized();
                }
            } else {
                m_mdi->tileSubWindows();
            }
            m_arrangeCommand = 0;
            return true;
        case kCmdWindowCascade:
            Cascade();
            return true;
        case kCmdAppExit:
            // Goes through closeEvent, so a refused text or a cancelled save question keeps the
            // program running.
            close();
            return true;
        case kCmdViewToolBar:
            m_toolBar->setVisible(!m_toolBar->isVisible());
            return true;
        case kCmdViewStatusBar:
            m_statusBar->setVisible(!m_statusBar->isVisible());
            return true;
        case kCmdHelpIndex:
        case kCmdHelpUsing:
        case kCmdHelp:
        case kCmdHelpFamilyOverview:
            // Help opens only where a help file exists (the update pass disables it otherwise);
            // no viewer for the family's help files is part of the programs.
            return true;
        case kCmdViewHelpPane:
            if (QWidget* pane = GetHelpPane()) pane->setVisible(!pane->isVisible());
            return true;
        default:
            return false;
    }
}

// True settles the command's state and ends the router's query; a command that falls through to
// false is left to the application and is greyed if that does not answer either.
bool CVxMDIFrameWnd::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id >= kCmdFirstWindowListEntry &&
        ui.id < kCmdFirstWindowListEntry + kWindowListEntries) {
        UpdateWindowListEntry(ui);
        return true;
    }
    switch (ui.id) {
        case kCmdMoreWindows:
            // Shown only when there are more windows than the menu has entries for.
            ui.Enable(GetListedChildren().size() > kWindowListEntries);
            ui.visible = ui.enabled;
            return true;
        case kCmdWindowNew: {
            CVxMDIChildWnd* child = GetActiveChild();
            CVxMultiDocTemplate* docTemplate =
                child != nullptr ? child->GetDocument()->GetDocTemplate() : nullptr;
            ui.Enable(docTemplate != nullptr && docTemplate->HasWindows());
            return true;
        }
        case kCmdWindowArrangeIcons:
        case kCmdWindowTileAcross:
        case kCmdWindowTileDown:
            ui.Enable(!GetChildren().empty());
            return true;
        case kCmdWindowCascade: {
            CVxMDIChildWnd* active = GetActiveChild();
            // Cascading is greyed while the active window is maximized; without an active window
            // any open one is enough.
            ui.Enable(!GetChildren().empty() && (active == nullptr || !active->isMaximized()));
            return true;
        }
        case kCmdAppExit:
            ui.Enable();
            return true;
        case kCmdViewToolBar:
            ui.Enable();
            ui.SetCheck(m_toolBar->isVisible());
            return true;
        case kCmdViewStatusBar:
            ui.Enable();
            ui.SetCheck(m_statusBar->isVisible());
            return true;
        case kCmdHelpIndex:
        case kCmdHelpUsing:
        case kCmdHelp:
            ui.Enable(HelpFileExists(m_app->GetProgramHelpFile()));
            return true;
        case kCmdHelpFamilyOverview:
            ui.Enable(HelpFileExists(m_app->GetHelpFile()));
            return true;
        case kCmdViewHelpPane:
            ui.Enable(GetHelpPane() != nullptr);
            if (GetHelpPane() != nullptr) ui.SetCheck(GetHelpPane()->isVisible());
            return true;
        case kCmdDrawToolBar:
        case kCmdDrawToolLine:
        case kCmdDrawStatusBar:
        case kCmdDrawRulers:
        case kCmdDrawCrosshair:
        case kCmdDrawGrid:
        case kCmdDrawSnapToGrid:
            // No window before this one took the drawing's command: none shows a drawing.
            ui.EnableOr(false, LoadString(kNoDrawingReason));
            return true;
        default:
            return false;
    }
}

void CVxMDIFrameWnd::UpdateCommands() {
    m_router->UpdateActions();
}

// The order decides who handles a command first: focused control, widgets around it, view, the
// document's own commands, the engineering document's, the window, the main window and the
// application.
std::vector<CVxCmdTarget*> CVxMDIFrameWnd::RoutingChain() const {
    std::vector<CVxCmdTarget*> chain;
    // Drops nulls, which the casts give for widgets that take no commands, and repeats: a view
    // already added on the way up from the focus keeps that earlier place and is not asked twice.
    const auto add = [&chain](CVxCmdTarget* target) {
        if (target != nullptr && std::find(chain.begin(), chain.end(), target) == chain.end())
            chain.push_back(target);
    };
    CVxMDIChildWnd* child = GetActiveChild();
    // The focused control and the windows around it, up to the document window.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w->window() == this;
         w = w->parentWidget()) {
        // Stops at the document window, which must come after its document's commands and is added
        // below.
        if (w == child || w == this) break;
        add(dynamic_cast<CVxCmdTarget*>(w));
    }
    if (child != nullptr) {
        add(dynamic_cast<CVxCmdTarget*>(child->GetView()));
        add(child->GetOwnDocumentCommands());
        add(&child->GetDocumentCommands());
        add(child);
    }
    add(const_cast<CVxMDIFrameWnd*>(this));
    add(m_app);
    return chain;
}

void CVxMDIFrameWnd::closeEvent(QCloseEvent* event) {
    // What was typed and not yet read is read first: the save question then asks about it. A
    // refused text keeps the window open.
    if (!CVxCommandRouter::ReadTypedInput()) {
        event->ignore();
        return;
    }
    if (m_app != nullptr) m_app->OnClosingMainWindow();
    // The save questions come after the typed text was read and the application was told. A
    // cancelled one keeps the main window open, and neither bars nor placement are stored.
    if (!CloseAllDocuments()) {
        event->ignore();
        return;
    }
    SaveBarState();
    SaveWindowPlacement();
    event->accept();
}

void CVxMDIFrameWnd::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers the drop only if the entering drag was accepted; data without URLs is turned
    // away here.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CVxMDIFrameWnd::dropEvent(QDropEvent* event) {
    auto* app = dynamic_cast<CPxtWinApp*>(m_app);
    if (app == nullptr) return;
    for (const QUrl& url : event->mimeData()->urls()) {
        // Goes the same way as File Open, so the header is checked and a document already open is
        // just activated. URLs that are not local files are skipped.
        if (url.isLocalFile()) app->OpenDocumentFile(url.toLocalFile().toStdString());
    }
    event->acceptProposedAction();
}

void CVxMDIFrameWnd::changeEvent(QEvent* event) {
    // The base class handles the change first, so the focus is corrected after Qt's own handling.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        RestoreFocusToActiveChild();
        return;
    }
    if (event->type() != QEvent::LocaleChange) return;
    // The regional settings changed: numbers and dates are shown anew.
    if (CountrySettings().ReadIntlSettings(nullptr, CVxQtIntlSource())) {
        if (CPxtDocument* doc = m_app->GetActiveDocument())
            doc->UpdateAllViews(nullptr, 0, nullptr);
    }
}
