/*
 * Frames a drawing view with its rulers, tool bars and status bar, either as an MDI child or
 * inside a pane. An inner main window holds the bars, and its central widget stacks the horizontal
 * ruler over a row with the vertical ruler and the view. The bars and rulers are optional, so the
 * methods that use them test their pointers first. Visibility is kept in the widgets themselves:
 * the commands, the options dialog and the stored view settings all read and set it there.
 */
#include "framework/output/qt/DrawMDIChildWnd.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/output/VxDrawViewData.h"
#include "framework/output/qt/GrafikkOpsjonerDialog.h"
#include "framework/output/qt/HorzRuler.h"
#include "framework/output/qt/VxDrawView.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxStatusBar.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/strings.h"

namespace {
constexpr int kDrawingFrame = 2;  // the frame kind FindParentFrameOfKind knows it by
// Why a bar's command is greyed: "Tegningen har ikke noe eget verktøyfelt.", "... ingen
// verktøylinje.", "... ingen statuslinje." in the order of the commands; no rulers.
constexpr unsigned kNoBarReason = 27472;
constexpr unsigned kNoRulersReason = 27475;
}  // namespace

// The inner QMainWindow is handed to the base class as the child's widget, since bars can be
// docked only in a main window. The view row takes all the stretch, so a ruler put above it keeps
// its own height.
CDrawMDIChildWnd::CDrawMDIChildWnd(CVxMDIFrameWnd* mainFrame, CPxtDocument* document,
                                   CVxDrawView* view)
    : CVxMDIChildWnd(mainFrame, document, new QMainWindow) {
    setProperty("vxFrameKind", kDrawingFrame);
    m_pInner = static_cast<QMainWindow*>(widget());
    m_pInner->setObjectName("drawFrameInner");
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pViewRow = new QWidget;
    auto* row = new QHBoxLayout(m_pViewRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    layout->addWidget(m_pViewRow, 1);
    m_pInner->setCentralWidget(centre);
    if (view != nullptr) SetViewWidget(view);
}

// Saving comes before the view is detached, while the view can still reach its frame. Detaching
// then keeps the view from holding a pointer to a destroyed frame.
CDrawMDIChildWnd::~CDrawMDIChildWnd() {
    // A frame in a pane is not closed but replaced: its view keeps its settings now.
    if (!m_bSaved && m_bInPane && m_pDrawView != nullptr) {
        m_bSaved = true;
        m_pDrawView->SaveViewSettings();
    }
    if (m_pDrawView != nullptr) m_pDrawView->SetFrame(nullptr);
}

void CDrawMDIChildWnd::SetViewWidget(CVxDrawView* view) {
    m_pDrawView = view;
    static_cast<QHBoxLayout*>(m_pViewRow->layout())->addWidget(view, 1);
    view->SetFrame(this);
}

QWidget* CDrawMDIChildWnd::GetActiveView() const {
    return m_pDrawView;
}

bool CDrawMDIChildWnd::PlaceInPane(CPxtDocument* document, QWidget* parent, CVxDrawView* view) {
    if (view == nullptr) return false;
    // A plain child window: the MDI title bar and border belong to windows in the main frame.
    setParent(parent, Qt::Widget | Qt::FramelessWindowHint);
    // Tells the destructor to save the view settings. Qt hides a widget when its parent changes,
    // so the caller has to show the frame afterwards.
    m_bInPane = true;
    // A view already given to the constructor is in the row and is not added again.
    if (m_pDrawView != view) SetViewWidget(view);
    view->SetDocument(document);
    return true;
}

bool CDrawMDIChildWnd::CreateStatusBar(CVxStatusBar* bar) {
    if (bar == nullptr) bar = new CVxStatusBar;
    bar->setObjectName("drawStatusBar");
    // The inner window takes ownership of the bar and deletes one set earlier.
    m_pInner->setStatusBar(bar);
    m_pStatusBar = bar;
    return true;
}

bool CDrawMDIChildWnd::CreateHorzRuler(CHorzRuler* ruler) {
    // The ruler needs the view it measures, so the view must be set first; on false a ruler passed
    // in has not been taken over.
    if (m_pDrawView == nullptr) return false;
    if (ruler == nullptr) ruler = new CHorzRuler;
    ruler->SetDrawView(m_pDrawView);
    auto* layout = static_cast<QVBoxLayout*>(m_pInner->centralWidget()->layout());
    layout->insertWidget(0, ruler);
    m_pHorzRuler = ruler;
    return true;
}

// Accepts one vertical ruler for the life of the frame. After a refusal the ruler still belongs to
// the caller.
bool CDrawMDIChildWnd::SetVertRuler(CVxRuler* ruler) {
    if (m_pDrawView == nullptr || ruler == nullptr || m_pVertRuler != nullptr) return false;
    ruler->SetDrawView(m_pDrawView);
    // Index 0 puts the ruler left of the view.
    static_cast<QHBoxLayout*>(m_pViewRow->layout())->insertWidget(0, ruler);
    // A widget added to a parent already on screen stays hidden until it is shown.
    ruler->show();
    m_pVertRuler = ruler;
    // The new ruler moves the view to the right, so the horizontal ruler has to be repainted.
    if (m_pHorzRuler != nullptr) m_pHorzRuler->update();
    return true;
}

void CDrawMDIChildWnd::SetToolBar(QToolBar* bar) {
    m_pToolBar = bar;
    if (bar != nullptr) m_pInner->addToolBar(Qt::TopToolBarArea, bar);
}

void CDrawMDIChildWnd::SetToolLine(QToolBar* bar) {
    m_pToolLine = bar;
    if (bar == nullptr) return;
    // The break puts the tool line on a row of its own below the tool bar.
    m_pInner->addToolBarBreak(Qt::TopToolBarArea);
    m_pInner->addToolBar(Qt::TopToolBarArea, bar);
}

int CDrawMDIChildWnd::CreateInPane(CPxtDocument* document, QWidget* parent) {
    (void)document, (void)parent;
    return 0;
}

void CDrawMDIChildWnd::ShowRulerCursor(unsigned flags, int x, int y) {
    if (m_pHorzRuler != nullptr) m_pHorzRuler->ShowCursorMark(flags, x, y);
    if (m_pVertRuler != nullptr) m_pVertRuler->ShowCursorMark(flags, x, y);
}

void CDrawMDIChildWnd::ScrollHorzRuler(int amount) {
    if (m_pHorzRuler != nullptr) m_pHorzRuler->Redraw(amount);
}

void CDrawMDIChildWnd::ScrollVertRuler(int amount) {
    if (m_pVertRuler != nullptr) m_pVertRuler->ScrollVert(amount);
}

void CDrawMDIChildWnd::RedrawRulers() {
    ScrollHorzRuler(0);
    ScrollVertRuler(0);
}

void CDrawMDIChildWnd::HideCursorMarks() {
    if (m_pDrawView != nullptr) m_pDrawView->EraseCrosshair();
    if (m_pHorzRuler != nullptr) m_pHorzRuler->EraseCursorMark();
    if (m_pVertRuler != nullptr) m_pVertRuler->EraseCursorMark();
}

// Changes the caller's string in place and returns it. Only the exact text "-0" is replaced;
// "-0.0" stays as it is.
std::string& CDrawMDIChildWnd::FixNegativeZero(std::string& text) {
    if (text == "-0") text = "0";
    return text;
}

QToolBar* CDrawMDIChildWnd::MainToolBar() const {
    CVxWinApp* app = CVxWinApp::Get();
    return app != nullptr && app->GetMainFrame() != nullptr ? app->GetMainFrame()->GetToolBar()
                                                            : nullptr;
}

QWidget* CDrawMDIChildWnd::BarOf(unsigned id) const {
    switch (id) {
        case kCmdDrawToolBar:
            return m_pToolBar;
        case kCmdDrawToolLine:
            return m_pToolLine;
        case kCmdDrawStatusBar:
            return m_pStatusBar;
        default:
            return nullptr;
    }
}

// One ruler not hidden is enough, so the rulers command hides both before it shows both again.
// isHidden tells only of explicit hiding, so rulers in a frame not yet on screen still count as
// visible.
bool CDrawMDIChildWnd::RulersVisible() const {
    return (m_pHorzRuler != nullptr && !m_pHorzRuler->isHidden()) ||
           (m_pVertRuler != nullptr && !m_pVertRuler->isHidden());
}

void CDrawMDIChildWnd::ShowRulers(bool show) {
    if (m_pHorzRuler != nullptr) m_pHorzRuler->setVisible(show);
    if (m_pVertRuler != nullptr) m_pVertRuler->setVisible(show);
}

bool CDrawMDIChildWnd::OnCommand(unsigned id) {
    switch (id) {
        case kCmdDrawToolBar:
        case kCmdDrawToolLine:
        case kCmdDrawStatusBar:
            // A bar that does not exist is skipped, but the command still counts as handled.
            if (QWidget* bar = BarOf(id)) bar->setVisible(bar->isHidden());
            return true;
        case kCmdDrawRulers:
            ShowRulers(!RulersVisible());
            return true;
        default:
            return CVxMDIChildWnd::OnCommand(id);
    }
}

bool CDrawMDIChildWnd::OnUpdateCommand(CVxCmdUI& ui) {
    switch (ui.id) {
        case kCmdDrawToolBar:
        case kCmdDrawToolLine:
        case kCmdDrawStatusBar: {
            QWidget* bar = BarOf(ui.id);
            // The reason text is picked by the command's distance from kCmdDrawToolBar, so the
            // three ids must stay consecutive and in the order of the strings: the tool line then
            // gets 27473 and the status bar 27474.
            ui.EnableOr(bar != nullptr, LoadString(kNoBarReason + (ui.id - kCmdDrawToolBar)));
            ui.SetCheck(bar != nullptr && !bar->isHidden());
            return true;
        }
        case kCmdDrawRulers:
            ui.EnableOr(m_pHorzRuler != nullptr || m_pVertRuler != nullptr,
                        LoadString(kNoRulersReason));
            ui.SetCheck(RulersVisible());
            return true;
        default:
            return CVxMDIChildWnd::OnUpdateCommand(ui);
    }
}

void CDrawMDIChildWnd::ApplyBarSettings(const CVxDrawViewData& data) {
    if (m_pToolBar != nullptr) m_pToolBar->setVisible(data.m_bFrameToolBar);
    // This bar belongs to the main frame, so the setting reaches beyond this window.
    if (QToolBar* main = MainToolBar()) main->setVisible(data.m_bMainToolBar);
    if (m_pStatusBar != nullptr) m_pStatusBar->setVisible(data.m_bStatusBar);
    ShowRulers(data.m_bRulers);
}

void CDrawMDIChildWnd::StoreBarSettings(CVxDrawViewData& data) const {
    // A missing bar is stored as not shown.
    data.m_bFrameToolBar = m_pToolBar != nullptr && !m_pToolBar->isHidden();
    QToolBar* main = MainToolBar();
    data.m_bMainToolBar = main != nullptr && !main->isHidden();
    data.m_bStatusBar = m_pStatusBar != nullptr && !m_pStatusBar->isHidden();
    data.m_bRulers = RulersVisible();
}

// The dialog works on a copy of the values, so leaving it with anything but OK changes nothing and
// returns false.
bool CDrawMDIChildWnd::EditOptions() {
    if (m_pDrawView == nullptr) return false;
    CGrafikkOpsjonerDialog dialog(this);
    CVxDrawViewGeometry& g = m_pDrawView->Geometry();
    const int caps = g.m_nCapabilities;
    QToolBar* main = MainToolBar();
    auto& v = dialog.m_Values;
    v.frameToolBar = m_pToolBar != nullptr && !m_pToolBar->isHidden();
    v.mainToolBar = main != nullptr && !main->isHidden();
    v.statusBar = m_pStatusBar != nullptr && !m_pStatusBar->isHidden();
    v.rulers = RulersVisible();
    v.crosshair = g.m_bCrosshair;
    v.grid = g.m_bGridVisible;
    v.snap = g.m_bSnap;
    v.gridSpacing = g.m_fGridSpacing;
    // The dialog takes zoom in percent while the geometry holds a factor: 1.5 is shown as 150 and
    // goes back through SetZoom as 150 * 0.01.
    v.zoomPercent = g.GetZoom() * 100.0f;
    v.minZoomPercent = g.GetMinZoom() * 100.0f;
    v.maxZoomPercent = g.GetMaxZoom() * 100.0f;
    v.mainToolBarEnabled = main != nullptr;
    v.statusBarEnabled = m_pStatusBar != nullptr;
    v.rulersEnabled = m_pHorzRuler != nullptr || m_pVertRuler != nullptr;
    // Either bit of a mask is enough: capabilities 0x12 give 0x10 under 0x30 and 0x02 under 0x03,
    // so both crosshair and grid can be edited.
    v.crosshairEnabled = (caps & 0x30) != 0;
    v.gridEnabled = (caps & 0x03) != 0;
    if (dialog.DoModal() != 1) return false;
    // g refers to the view's own geometry, so these assignments take effect on the view directly.
    g.m_fGridSpacing = v.gridSpacing;
    g.m_bGridVisible = v.grid;
    g.m_bSnap = v.snap;
    g.m_bCrosshair = v.crosshair;
    // A crosshair already drawn would otherwise stay on the view after being switched off.
    if (!v.crosshair) m_pDrawView->EraseCrosshair();
    if (m_pToolBar != nullptr) m_pToolBar->setVisible(v.frameToolBar);
    if (main != nullptr) main->setVisible(v.mainToolBar);
    if (m_pStatusBar != nullptr) m_pStatusBar->setVisible(v.statusBar);
    ShowRulers(v.rulers);
    m_pDrawView->SetZoom(v.zoomPercent * 0.01f);
    return true;
}

void CDrawMDIChildWnd::changeEvent(QEvent* event) {
    CVxMDIChildWnd::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // The marks' places mean nothing in a minimised or newly sized window.
    if ((windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) == 0) return;
    if (m_pDrawView != nullptr) m_pDrawView->ForgetCrosshair();
    if (m_pHorzRuler != nullptr) m_pHorzRuler->ForgetCursorMark();
    if (m_pVertRuler != nullptr) m_pVertRuler->ForgetCursorMark();
}

// The base class decides first, because a refused close must not save. The m_bSaved flag, shared
// with the destructor, keeps the settings from being saved twice.
void CDrawMDIChildWnd::closeEvent(QCloseEvent* event) {
    CVxMDIChildWnd::closeEvent(event);
    if (event->isAccepted() && !m_bSaved && m_pDrawView != nullptr) {
        m_bSaved = true;
        m_pDrawView->SaveViewSettings();
    }
}
