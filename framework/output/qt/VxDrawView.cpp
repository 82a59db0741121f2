/*
 * Turns Qt events into calls on figures, a mouse tool and a document, while m_geometry holds the
 * zoom, the scroll position and the update lock. Resizing, scrolling and zooming feed the scroll
 * bar values into m_geometry, and paintEvent then draws figures, overlay and crosshair into an
 * image that is copied to the viewport. A left press opens one undo action, and CloseEdit either
 * keeps or cancels it. BeginUpdate and EndUpdate must come in pairs, since nothing is painted
 * while the geometry is locked. OnCommand carries out the menu commands, and OnUpdateCommand gives
 * their enabled and checked states.
 */
#include "framework/output/qt/VxDrawView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/output/FigureDCDrawing.h"
#include "framework/output/VxDrawObject.h"
#include "framework/output/VxDrawViewData.h"
#include "framework/output/VxFigure.h"
#include "framework/output/qt/DrawCursors.h"
#include "framework/output/qt/DrawMDIChildWnd.h"
#include "framework/output/qt/VxDrawTool.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/qt/dc_qt.h"
#include "platform/strings.h"

namespace {

// Not owned. While it points to a view, that view's mouse moves no longer activate the figure
// under the pointer. The destructor, a cancelled edit and a lost focus clear it, so it cannot
// outlive its view.
CVxDrawView* g_pCurrentDrawView = nullptr;

// Must be the same in the begin and the end broadcast, because receivers test its bits to decide
// whether to lock; see WM_VX_BEGINUPDATE in OnMessage.
constexpr LPARAM kGraphicEdit = 8;  // lParam of the bulk-change broadcasts of a mouse edit
constexpr unsigned kUndoLabel = 27426;
constexpr unsigned kNoCrosshairReason = 27476;  // "Tegningen kan ikke vise trådkors."
constexpr unsigned kNoGridReason = 27477;       // "Tegningen har ikke noe grid."
constexpr unsigned kHelpHitTest = 0x0366;       // the help-context query of a window

// Modifiers and buttons share one flag word, so a caller that wants the modifiers alone passes an
// empty button set.
unsigned KeyFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    unsigned flags = 0;
    if (modifiers & Qt::ShiftModifier) flags |= VXMK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= VXMK_CONTROL;
    if (modifiers & Qt::AltModifier) flags |= VXMK_ALT;
    if (buttons & Qt::LeftButton) flags |= VXMK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= VXMK_RBUTTON;
    return flags;
}

// Rounds down rather than towards zero: x = -0.5 becomes -1, where a plain cast would give 0 and
// put a point left of the view inside it.
POINT ToPoint(const QPointF& p) {
    return POINT{int(std::floor(p.x())), int(std::floor(p.y()))};
}

// 0 stands for a key the tools do not answer; keyPressEvent then leaves the key to the scroll
// area.
unsigned VirtualKey(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VXVK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VXVK_RETURN;
        case Qt::Key_Insert:
            return VXVK_INSERT;
        case Qt::Key_Delete:
            return VXVK_DELETE;
        default:
            return 0;
    }
}

RECT ClientRectOf(const QWidget* widget) {
    return RECT{0, 0, widget->width(), widget->height()};
}

}  // namespace

// The overlay starts with an empty area and gets its real one in resizeEvent. Document, frame and
// tool are all null until they are set, so the handlers test for them.
CVxDrawView::CVxDrawView(QWidget* parent)
    : QAbstractScrollArea(parent),
      CVxWnd(this, VxWndKind::View),
      m_overlay(CRecordDC::DefaultCaps(), RECT{}) {
    setObjectName("drawView");
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down, and the crosshair, ruler
    // marks and tool cursor would not follow a free pointer.
    viewport()->setMouseTracking(true);
    // Qt need not erase the viewport first, because paintEvent covers all of it with the finished
    // image. This avoids flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_geometry.SetDpi(logicalDpiX(), logicalDpiY());
    // The overlay has no window of its own: a change shows when paintEvent draws it again over the
    // figures.
    m_overlay.SetChangedCallback([this] { viewport()->update(); });
    // The chain is built anew on each call, so a main frame that appears later is included. The
    // view comes first, and it is skipped in the frame's chain so that it is not listed twice.
    m_pRouter = std::make_unique<CVxCommandRouter>(this, [this] {
        std::vector<CVxCmdTarget*> chain{this};
        if (CVxWinApp* app = CVxWinApp::Get(); app != nullptr && app->GetMainFrame() != nullptr)
            for (CVxCmdTarget* target : app->GetMainFrame()->RoutingChain())
                if (target != this) chain.push_back(target);
        return chain;
    });
}

// The document and the frame drop their pointers to the view before the tool goes. The frame's
// pointer is cleared only if it still names this view, as another one may have taken its place.
CVxDrawView::~CVxDrawView() {
    if (g_pCurrentDrawView == this) g_pCurrentDrawView = nullptr;
    if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
    if (m_pFrame != nullptr && m_pFrame->GetDrawView() == this) m_pFrame->SetDrawView(nullptr);
    if (m_bOwnsTool) delete m_pTool;
}

// The old document lets go of the view before the new one takes it. Null just detaches the view.
void CVxDrawView::SetDocument(CPxtDocument* document) {
    if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
    m_pDocument = document;
    if (m_pDocument != nullptr) m_pDocument->AddView(this);
}

bool CVxDrawView::AddFigure(std::unique_ptr<CVxFigure> figure) {
    return m_geometry.AddFigure(std::move(figure), this);
}

void CVxDrawView::DeleteFigures() {
    m_geometry.DeleteFigures();
}

// The world size must be settled first, since the scroll ranges are worked out from it.
void CVxDrawView::UpdateExtent() {
    m_geometry.FitWorldToFigures();
    UpdateScrollBars();
    viewport()->update();
}

// Setting the tool that is already in place does not delete it, but does take over the new
// ownership flag. With `owns` false the caller must keep the tool alive as long as the view uses
// it.
void CVxDrawView::SetTool(CVxDrawTool* tool, bool owns) {
    if (m_bOwnsTool && m_pTool != tool) delete m_pTool;
    m_pTool = tool;
    m_bOwnsTool = owns;
    if (m_pTool != nullptr) m_pTool->SetView(this);
}

void CVxDrawView::SetWorldSize(float width, float height, float scale, int mapMode) {
    m_geometry.SetWorldSize(width, height, scale, mapMode);
    UpdateScrollBars();
}

void CVxDrawView::EnsureWorldSize(const CVxSize& viewSize) {
    m_geometry.EnsureWorldSize(viewSize.cx, viewSize.cy);
    UpdateScrollBars();
}

// The scroll bars and the visible rectangle follow the new zoom before the figures are told, so a
// figure that asks the view in OnZoomChanged gets the new values. The rectangle returned by the
// geometry is passed on to each figure.
void CVxDrawView::SetZoom(float zoom) {
    const CVxRect before = m_geometry.SetZoom(zoom);
    UpdateScrollBars();
    for (const auto& figure : m_geometry.GetFigures()) figure->OnZoomChanged(before);
    viewport()->update();
    if (m_pFrame != nullptr) m_pFrame->RedrawRulers();
}

void CVxDrawView::ZoomToFit(float factor, int mode) {
    // The room is the client area without scroll bars: a fitted world needs none.
    const QSize room = maximumViewportSize();
    SetZoom(m_geometry.FitZoom(factor, mode, SIZE{room.width(), room.height()}));
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // A bar that already stands at 0 causes no scrollContentsBy, so the geometry is brought up to
    // date here in either case.
    UpdateVisibleRect();
}

void CVxDrawView::SetDrawSettings(const CVxDrawViewGeometry::DrawSettings& settings) {
    m_geometry.SetDrawSettings(settings);
    if (!m_geometry.m_bGridVisible) viewport()->update();
    if (m_pFrame != nullptr) m_pFrame->RedrawRulers();
}

// The range is what does not fit: a total width of 1000 in a client of 400 gives 0 to 600, with a
// page of 400 and a single step of 40. A drawing smaller than the client gives 0 to 0, and the
// step stays at least 1 in a client under 10 pixels.
void CVxDrawView::UpdateScrollBars() {
    const SIZE total = m_geometry.GetScrollSizePixels();
    const QSize client = viewport()->size();
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setPageStep(client.height());
    horizontalScrollBar()->setSingleStep(std::max(client.width() / 10, 1));
    verticalScrollBar()->setSingleStep(std::max(client.height() / 10, 1));
    horizontalScrollBar()->setRange(0, std::max(total.cx - client.width(), 0));
    verticalScrollBar()->setRange(0, std::max(total.cy - client.height(), 0));
    UpdateVisibleRect();
}

// Copies the viewport size and the bar positions into the geometry, whose coordinate conversions
// depend on them. Call it after any change to either.
void CVxDrawView::UpdateVisibleRect() {
    m_geometry.SetClientSize(SIZE{viewport()->width(), viewport()->height()});
    m_geometry.SetScrollPosition(
        POINT{horizontalScrollBar()->value(), verticalScrollBar()->value()});
    if (m_pFrame != nullptr) m_pFrame->RedrawRulers();
}

CVxPoint CVxDrawView::DeviceToView(const POINT& device) const {
    return m_geometry.DeviceToView(device);
}

POINT CVxDrawView::ViewToDevice(const CVxPoint& view) const {
    return m_geometry.ViewToDevice(view);
}

// Without an application object the colour is 0, which is black.
COLORREF CVxDrawView::GetGridColour() const {
    CVxWinApp* app = CVxWinApp::Get();
    return app != nullptr ? app->GetGridColour() : 0;
}

// Saved settings are applied over the starting world size, and nothing is created when none are
// stored. The closing SetZoom uses whatever zoom the geometry then has, so that bars, figures and
// rulers all follow it.
void CVxDrawView::OnInitialUpdate() {
    m_geometry.SetWorldSize(m_geometry.GetWorldSize().cx, m_geometry.GetWorldSize().cy, 1.0f,
                            VXMM_LOMETRIC);
    if (CVxDrawViewData* data = ViewData(false)) {
        m_geometry.ApplySettings(*data);
        if (m_pFrame != nullptr) m_pFrame->ApplyBarSettings(*data);
    }
    SetZoom(m_geometry.GetZoom());
}

// The figures save their own settings even when the view has no entry to store into, which happens
// without an application or a matching template.
void CVxDrawView::SaveViewSettings() {
    for (const auto& figure : m_geometry.GetFigures()) figure->SaveSettings();
    CVxDrawViewData* data = ViewData(true);
    if (data == nullptr) return;
    m_geometry.StoreSettings(*data);
    if (m_pFrame != nullptr) m_pFrame->StoreBarSettings(*data);
}

void CVxDrawView::GetKindNames(std::string& frameClass, std::string& viewClass) const {
    frameClass = "CDrawMDIChildWnd";
    viewClass = "CVxDrawView";
}

// Goes through the virtual GetKindNames, so a subclass with its own template gets its own key.
// Views of the same kind share one key and so one set of settings.
unsigned CVxDrawView::GetSettingsKey() const {
    CVxWinApp* app = CVxWinApp::Get();
    if (app == nullptr) return 0;
    std::string frameClass, viewClass;
    GetKindNames(frameClass, viewClass);
    const CVxMultiDocTemplate* found = app->FindDocTemplate(frameClass, viewClass);
    return found != nullptr ? unsigned(found->GetResourceId()) : 0;
}

CVxDrawViewData* CVxDrawView::ViewData(bool create) const {
    CVxWinApp* app = CVxWinApp::Get();
    const unsigned key = GetSettingsKey();
    if (app == nullptr || key == 0) return nullptr;
    // An entry of another type counts as missing, and with `create` it is replaced.
    auto* data = dynamic_cast<CVxDrawViewData*>(app->LookupDrawViewData(key));
    if (data == nullptr && create) {
        auto made = std::make_unique<CVxDrawViewData>();
        // The plain pointer is taken before ownership moves to the application; the caller must
        // not delete it.
        data = made.get();
        app->SetDrawViewData(key, std::move(made));
    }
    return data;
}

bool CVxDrawView::HasHorzRuler() const {
    return m_pFrame != nullptr && m_pFrame->GetHorzRuler() != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Painting

void CVxDrawView::paintEvent(QPaintEvent* event) {
    (void)event;
    // While locked, the request is dropped, not remembered here; EndUpdate asks for the repaint
    // when the lock is released.
    if (m_geometry.IsLocked()) return;
    const QSize size = viewport()->size();
    if (size.isEmpty()) return;
    QImage buffer(size, QImage::Format_RGB32);
    CVxWinApp* app = CVxWinApp::Get();
    const COLORREF background = app != nullptr ? app->GetBackgroundColour() : 0xFFFFFF;
    buffer.fill(QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
    {
        // The device context lives only in this block, so drawing on the image has ended before
        // the image is copied to the viewport. The order sets what lies on top: figures, then
        // overlay, then crosshair.
        CQtDC dc(buffer, CapsOfWidget(*viewport()));
        DrawFigures(dc);
        m_overlay.Paint(dc);
        // A negative coordinate means that line is not shown; {-1, -1} hides both.
        if (m_Crosshair.x >= 0 || m_Crosshair.y >= 0) {
            QPainter& p = dc.Painter();
            // The lines invert the pixels beneath them, so the pen's colour does not matter. Pen
            // width 0 gives a line one pixel wide.
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            p.setPen(QPen(Qt::black, 0));
            const int caps = m_geometry.m_nCapabilities;
            // Each line needs its own capability bit, so a view may show just one of the two.
            if ((caps & VXVIEW_VERT_CROSSHAIR) != 0 && m_Crosshair.x >= 0)
                p.drawLine(m_Crosshair.x, 0, m_Crosshair.x, size.height() - 1);
            if ((caps & VXVIEW_HORZ_CROSSHAIR) != 0 && m_Crosshair.y >= 0)
                p.drawLine(0, m_Crosshair.y, size.width() - 1, m_Crosshair.y);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
    // Paints skipped for a lock or an empty viewport are not counted.
    ++m_nPaints;
    QPainter painter(viewport());
    painter.drawImage(0, 0, buffer);
}

void CVxDrawView::DrawFigures(CDC& dc) {
    CFigureDCDrawing drawing;
    drawing.AttachDC(&dc, false);
    // List order is painting order: a later figure covers an earlier one where they overlap. Each
    // figure's trackers come after its own drawing, so they stay visible on its objects.
    for (const auto& figure : m_geometry.GetFigures()) {
        drawing.SetFigure(figure.get());
        figure->PrepareDraw(&drawing);
        figure->Draw(&drawing);
        figure->DrawSelectionTrackers(&drawing);
    }
    // The drawing lets go of the device context, which belongs to the caller.
    drawing.AttachDC(nullptr, false);
}

void CVxDrawView::EndUpdate() {
    // Uses repaint, not update, so the new picture is shown before the call returns, provided
    // Unlock answers true.
    if (m_geometry.Unlock()) viewport()->repaint();
}

void CVxDrawView::InvalidateRect(const RECT* rect, bool erase) {
    (void)erase;  // the back buffer is filled on every paint
    // Null means the whole viewport. RECT's right and bottom lie outside the area, so left 10 and
    // right 30 give a width of 20.
    if (rect == nullptr)
        viewport()->update();
    else
        viewport()->update(
            QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
}

// The cursor is set on the viewport, the widget that is under the mouse. Values not listed give
// the arrow.
void CVxDrawView::SetCursor(VxCursor cursor) {
    switch (cursor) {
        case VXCUR_SIZENWSE:
            viewport()->setCursor(Qt::SizeFDiagCursor);
            break;
        case VXCUR_SIZENS:
            viewport()->setCursor(Qt::SizeVerCursor);
            break;
        case VXCUR_SIZENESW:
            viewport()->setCursor(Qt::SizeBDiagCursor);
            break;
        case VXCUR_SIZEWE:
            viewport()->setCursor(Qt::SizeHorCursor);
            break;
        case VXCUR_MOVE:
            viewport()->setCursor(VxDrawCursor(VXCURSOR_MOVE));
            break;
        default:
            viewport()->setCursor(Qt::ArrowCursor);
            break;
    }
}

// Ends a drag as a kept edit, without waiting for the button. The real release still reaches the
// tool's OnLButtonUp afterwards, but CloseEdit then finds nothing open.
void CVxDrawView::EndDrag(const POINT& device) {
    if (m_pTool != nullptr) m_pTool->OnLButtonUp(0, device);
    CloseEdit(true);
}

// The bars limit the values to their ranges, and UpdateVisibleRect reads them back, so a target
// beyond the edge ends at the edge.
void CVxDrawView::ScrollTo(const POINT& logical) {
    const POINT pixels = m_geometry.LogicalToScrollPixels(logical);
    horizontalScrollBar()->setValue(pixels.x);
    verticalScrollBar()->setValue(pixels.y);
    UpdateVisibleRect();
}

bool CVxDrawView::SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam,
                                   LRESULT& answer) {
    constexpr int kThreePaneFrame = 3;
    auto* frame =
        dynamic_cast<C3WaySplitterFrame*>(FindEnclosingFrameOfKind(this, kThreePaneFrame));
    // Outside a three-pane frame the result is false and `answer` is left untouched.
    if (frame == nullptr) return false;
    // The view is the graphic pane, also inside a drawing frame of its own.
    answer = frame->SendToPanes(message, wParam, lParam, this);
    return true;
}

QWidget* CVxDrawView::FindEnclosingFrameOfKind(QWidget* window, int kind) {
    if (window == nullptr) return nullptr;
    // Starts at the parent, so a frame passed as `window` is not its own answer. The nearest frame
    // is found first, and the search for the kind goes on from there.
    for (QWidget* w = window->parentWidget(); w != nullptr; w = w->parentWidget())
        if (IsFrameWindow(w)) return FindParentFrameOfKind(w, kind);
    return nullptr;
}

// The overlay gets its new area and the ranges are worked out again, since both depend on the
// viewport size.
void CVxDrawView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    m_overlay.SetClientArea(ClientRectOf(viewport()));
    UpdateScrollBars();
}

// Does not call the base class, which would do nothing here, and moves no pixels: the new scroll
// position goes into the geometry and the whole viewport is painted again. Only the horizontal
// ruler is told the distance.
void CVxDrawView::scrollContentsBy(int dx, int dy) {
    UpdateVisibleRect();
    if (dx != 0 || dy != 0) {
        if (m_pFrame != nullptr) m_pFrame->ScrollHorzRuler(dx);
        viewport()->update();
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys

void CVxDrawView::mousePressEvent(QMouseEvent* event) {
    const POINT point = ToPoint(event->position());
    const unsigned flags = KeyFlags(event->modifiers(), event->buttons());
    if (event->button() == Qt::LeftButton)
        OnLeftPress(flags, point);
    else if (event->button() == Qt::RightButton)
        OnRightPress(flags, point);
}

// The order matters: the figure is activated first, because clearing the other selections depends
// on it, and the edit is open before the tool gets the press, so that changes made by the tool
// fall inside the undo action.
void CVxDrawView::OnLeftPress(unsigned flags, const POINT& point) {
    m_LastMouse = point;
    m_bButtonDown = true;
    m_geometry.ActivateFigureAt(point);
    // A press while an edit is still open joins that edit instead of nesting a second action. A
    // view without a document opens no edit.
    if (m_pDocument != nullptr && !m_bEditOpen) {
        m_bEditOpen = true;
        m_pDocument->GetUndoList().BeginAction(kUndoLabel);
        m_pDocument->SendToViews(WM_VX_BEGINUPDATE, 0, kGraphicEdit, this);
    }
    for (const auto& figure : m_geometry.GetFigures())
        if (figure.get() != GetActiveFigure() && !figure->GetSelection().empty())
            figure->Select(nullptr, false, true);
    if (m_pFrame != nullptr) m_pFrame->OnViewMousePress(flags, point.x, point.y);
    if (m_pTool != nullptr) m_pTool->OnLButtonDown(flags, point);
}

void CVxDrawView::mouseMoveEvent(QMouseEvent* event) {
    const POINT point = ToPoint(event->position());
    const unsigned flags = KeyFlags(event->modifiers(), event->buttons());
    m_LastMouse = point;
    // During a drag this view is the current one, and the active figure must stay the one where
    // the drag began even when the pointer passes over another.
    if (CVxDrawView::GetCurrentDrawView() != this) m_geometry.ActivateFigureAt(point);
    if (m_geometry.m_bCrosshair) MoveCrosshair(point);
    if (m_pFrame != nullptr) {
        m_pFrame->ShowRulerCursor(flags, point.x, point.y);
        m_pFrame->ShowMousePosition(this, point);
    }
    if (m_pTool != nullptr) m_pTool->OnMouseMove(flags, point);
    // The tool handles the move first, so the cursor it chooses fits its new state. If it
    // declines, the arrow replaces any cursor left from an earlier point.
    if (m_pTool == nullptr || !m_pTool->SetCursor(point)) viewport()->setCursor(Qt::ArrowCursor);
}

// An empty button set is passed, so the tool sees the modifiers only.
void CVxDrawView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const POINT point = ToPoint(event->position());
    m_bButtonDown = false;
    if (m_pTool != nullptr) m_pTool->OnLButtonUp(KeyFlags(event->modifiers(), {}), point);
    CloseEdit(true);
}

void CVxDrawView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const POINT point = ToPoint(event->position());
    // Qt sends press, release, double click, release. The first release has normally closed its
    // edit already, and CloseEdit then returns at once. The second click arrives here instead of
    // as a press, so it opens no edit.
    CloseEdit(false);
    if (m_pTool != nullptr)
        m_pTool->OnLButtonDblClk(KeyFlags(event->modifiers(), event->buttons()), point);
}

void CVxDrawView::CloseEdit(bool keep) {
    if (!m_bEditOpen) return;
    // Cleared before the broadcast, so that a call that comes back here during it finds no open
    // edit and cannot end the action twice.
    m_bEditOpen = false;
    if (m_pDocument == nullptr) return;
    // Undoes the opening steps in reverse: the views get their end message first, then the undo
    // action is closed.
    m_pDocument->SendToViews(WM_VX_ENDUPDATE, 0, kGraphicEdit, this);
    if (keep)
        m_pDocument->GetUndoList().EndAction();
    else
        m_pDocument->GetUndoList().CancelAction();
    if (!keep) {
        // The drag is over: its marks go and the tool waits for the next press.
        m_overlay.Clear();
        if (m_pTool != nullptr) m_pTool->CancelDrag();
        // The next mouse move may activate figures again. A kept edit leaves the pointer as it is.
        if (g_pCurrentDrawView == this) g_pCurrentDrawView = nullptr;
    }
}

void CVxDrawView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (m_bButtonDown) m_bButtonDown = false;
    CloseEdit(false);
    // Needed besides CloseEdit, which returns early when no edit is open, as in a view without a
    // document.
    if (g_pCurrentDrawView == this) g_pCurrentDrawView = nullptr;
}

void CVxDrawView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Qt sends this event on activation as well, hence the test that the window is no longer
    // active.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        m_bButtonDown = false;
        CloseEdit(false);
    }
}

bool CVxDrawView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        // The cursor left the view: its marks go.
        if (m_pFrame != nullptr)
            m_pFrame->HideCursorMarks();
        else
            EraseCrosshair();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CVxDrawView::MoveCrosshair(const POINT& point) {
    // Avoids a full repaint when the pointer reports the same pixel again. A move needs no
    // separate erasing, since each paint starts from a fresh background.
    if (point == m_Crosshair) return;
    m_Crosshair = point;
    viewport()->update();
}

void CVxDrawView::EraseCrosshair() {
    // Any pair of negative coordinates counts as hidden already, not just {-1, -1}.
    if (m_Crosshair.x < 0 && m_Crosshair.y < 0) return;
    m_Crosshair = POINT{-1, -1};
    viewport()->update();
}

void CVxDrawView::keyPressEvent(QKeyEvent* event) {
    const unsigned key = VirtualKey(event->key());
    // Keys without a tool meaning, such as the arrows, go to the scroll area, which scrolls with
    // them.
    if (m_pTool == nullptr || key == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    unsigned flags = KeyFlags(event->modifiers(), {});
    // Qt turns Shift+Tab into Backtab; the tool sees the Tab with Shift held.
    if (event->key() == Qt::Key_Backtab) flags |= VXMK_SHIFT;
    m_pTool->OnKeyDown(key, event->count(), flags);
}

// Qt asks this before it delivers a Tab; the answer false makes the key go on to keyPressEvent and
// so to the tool.
bool CVxDrawView::focusNextPrevChild(bool next) {
    (void)next;
    return false;  // Tab walks through the objects, not out of the view
}

// The point is stored and the figure activated before the menu is built, because the menu's item
// states depend on both.
void CVxDrawView::OnRightPress(unsigned flags, const POINT& point) {
    m_LastMouse = point;
    m_geometry.ActivateFigureAt(point);
    if (m_pFrame != nullptr) m_pFrame->OnViewRightPress(flags, point.x, point.y);
    ShowPopupMenu(viewport()->mapToGlobal(QPoint(point.x, point.y)));
}

void CVxDrawView::ShowPopupMenu(const QPoint& global) {
    // The menu is rebuilt each time, and the one before it is deleted here, not when it closes:
    // popup() returns while the menu is still showing.
    delete m_pPopup;
    m_pPopup = new QMenu(this);
    m_pPopup->setObjectName("drawViewMenu");
    const auto add = [this](unsigned id, unsigned text) {
        m_pPopup->addAction(m_pRouter->AddAction(id, QString::fromStdString(LoadString(text))));
    };
    add(kCmdDeleteRows, 27442);
    add(kCmdInsertRow, 27440);
    m_pPopup->addSeparator();
    add(kCmdDrawOptions, 27444);
    add(kCmdGraphicsColours, 27445);
    m_pPopup->addSeparator();
    add(kCmdDrawProperties, 27443);
    // The menu's own states: delete and insert need a selection, the properties an object here.
    m_pRouter->UpdateMenu(m_pPopup);
    CVxFigure* active = GetActiveFigure();
    const bool selected = active != nullptr && !active->GetSelection().empty();
    m_pRouter->Action(kCmdDeleteRows)->setEnabled(selected && active->CanDeleteAt(-1));
    m_pRouter->Action(kCmdInsertRow)->setEnabled(selected && active->CanInsert());
    // An object of any figure under the pointer is enough, even if it has no focus, but the active
    // figure decides whether its properties can be shown.
    const bool object = active != nullptr &&
                        (active->GetFocusObject() != nullptr || HitTest(m_LastMouse) != nullptr);
    m_pRouter->Action(kCmdDrawProperties)->setEnabled(object && active->CanShowProperties());
    m_pPopup->popup(global);
}

// ---------------------------------------------------------------------------------------------
// Figures and objects

CVxDrawObject* CVxDrawView::HitTest(const POINT& point) const {
    // Asks the figures in list order and stops at the first hit.
    for (const auto& figure : m_geometry.GetFigures())
        if (CVxDrawObject* hit = figure->HitTest(point)) return hit;
    return nullptr;
}

CVxFigure* CVxDrawView::FigureWithFocus() const {
    for (const auto& figure : m_geometry.GetFigures())
        if (figure->GetFocusObject() != nullptr) return figure.get();
    return nullptr;
}

void CVxDrawView::SelectNextObject() {
    SelectAdjacentObject(true);
}
void CVxDrawView::SelectPreviousObject() {
    SelectAdjacentObject(false);
}

// Looks in the active figure first, then in each other figure once, in the given direction. If no
// figure offers an object, selection and active figure stay as they were.
void CVxDrawView::SelectAdjacentObject(bool forward) {
    const auto& figures = m_geometry.GetFigures();
    CVxFigure* active = GetActiveFigure();
    if (active == nullptr || figures.empty()) return;
    const int count = int(figures.size());
    int start = 0;
    while (start < count && figures[start].get() != active) ++start;
    CVxDrawObject* focus = active->GetFocusObject();
    for (int step = 0; step < count; ++step) {
        // The added count keeps the index from going negative: with 3 figures, start 0 and one
        // step back, -1 % 3 is -1, and (-1 + 3) % 3 is 2, the last figure.
        const int index = ((forward ? start + step : start - step) % count + count) % count;
        CVxFigure* figure = figures[index].get();
        // Only the active figure is searched from its focus object; the others have no starting
        // object. The last argument is true when there is a single figure, so no other to move on
        // to.
        CVxDrawObject* from = figure == active ? focus : nullptr;
        // Within the active figure the search wraps back to its focus object.
        CVxDrawObject* found = forward ? figure->FindNextObject(from, from, count == 1)
                                       : figure->FindPreviousObject(from, from, count == 1);
        if (found == nullptr) continue;
        // The old figure loses its selection before another becomes active, so that two figures do
        // not keep a selection at once.
        if (figure != active) active->Select(nullptr, false, true);
        figure->Select(found, false, true);
        m_geometry.SetActiveFigure(figure);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Messages and commands

LRESULT CVxDrawView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case 0:
            viewport()->update();
            return 0;
        case 1:
            if (CVxDrawObject* object = DrawObjectArg::Unpack(lParam))
                if (CVxFigure* figure = object->GetFigure()) figure->InvalidateObject(object);
            return 0;
        case 2:
            // Locking and unlocking straight away sends the repaint through EndUpdate, so it is
            // immediate when Unlock answers true.
            BeginUpdate();
            EndUpdate();
            return 0;
        case WM_VX_DRAW14:
        case WM_VX_REPAINT:
            viewport()->update();
            return 1;
        case WM_VX_DOCFLAGS:
            for (const auto& figure : m_geometry.GetFigures())
                figure->OnDocumentFlagsChanged(int(wParam));
            return 0;
        case WM_VX_CALCSTART:
            BeginUpdate();
            return 0;
        case WM_VX_CALCEND:
            EndUpdate();
            // Runs after the unlock, so a subclass's hook is no longer inside the lock taken at
            // the start of the calculation.
            OnCalcEnd();
            return 0;
        case WM_VX_BEGINUPDATE:
            // Locks for 0 or when bit 0x04 is set. A mouse edit in another view sends 8, and 8 &
            // 0x04 is 0, so this view keeps painting during it. The end message must use the same
            // test, or locks and unlocks would not balance.
            if (lParam == 0 || (lParam & 0x04) != 0) BeginUpdate();
            return 0;
        case WM_VX_ENDUPDATE:
            if (lParam == 0 || (lParam & 0x04) != 0) EndUpdate();
            return 0;
        case WM_VX_DATAREDRAW:
            for (const auto& figure : m_geometry.GetFigures()) figure->RebuildObjects();
            viewport()->update();
            return 0;
        case WM_VX_REFRESH:
            // Answered here without a repaint, so the base class does not see it.
            return 0;
        case kHelpHitTest:
            return m_nHelpId;
        default:
            return CVxWnd::OnMessage(message, wParam, lParam);
    }
}

// True means the command was dealt with, even if there was no figure or frame to act on; false is
// for commands this view does not know.
bool CVxDrawView::OnCommand(unsigned id) {
    CVxFigure* active = GetActiveFigure();
    switch (id) {
        case kCmdDrawCrosshair:
            m_geometry.m_bCrosshair = !m_geometry.m_bCrosshair;
            // Switching off removes the lines at once; switching on shows them at the next mouse
            // move, which supplies a position.
            if (!m_geometry.m_bCrosshair) EraseCrosshair();
            return true;
        case kCmdDrawGrid:
            m_geometry.m_bGridVisible = !m_geometry.m_bGridVisible;
            viewport()->update();
            return true;
        case kCmdDrawSnapToGrid:
            m_geometry.m_bSnap = !m_geometry.m_bSnap;
            return true;
        case kCmdZoomIn:
            ZoomIn();
            return true;
        case kCmdZoomOut:
            ZoomOut();
            return true;
        case kCmdDrawOptions:
            if (m_pFrame != nullptr) m_pFrame->EditOptions();
            return true;
        case kCmdGraphicsColours:
            if (CVxWinApp* app = CVxWinApp::Get()) app->OnCommand(kCmdGraphicsColours);
            return true;
        case kCmdDrawChosenItem:
            return true;
        case kCmdDeleteRows:
        case kCmdEditCut:
            // Acts on the figure that has a focus object, which need not be the active one.
            // OnUpdateCommand makes the same choice, and the two must stay alike.
            if (CVxFigure* figure = FigureWithFocus()) figure->DeleteSelection();
            return true;
        case kCmdInsertRow:
            if (active != nullptr) active->Insert();
            return true;
        case kCmdDrawProperties:
            if (active != nullptr) active->ShowProperties();
            return true;
        case kCmdEditCopy:
        case kCmdEditPaste:
            return true;
        default:
            return false;
    }
}

bool CVxDrawView::OnUpdateCommand(CVxCmdUI& ui) {
    const int caps = m_geometry.m_nCapabilities;
    CVxFigure* active = GetActiveFigure();
    switch (ui.id) {
        case kCmdDrawCrosshair:
            // Either bit is enough: with only 0x10 set, caps & 0x30 is 0x10 and the command is
            // enabled. The text gives the reason when it is not.
            ui.EnableOr((caps & 0x30) != 0, LoadString(kNoCrosshairReason));
            ui.SetCheck(m_geometry.m_bCrosshair);
            return true;
        case kCmdDrawGrid:
            ui.EnableOr((caps & 0x03) != 0, LoadString(kNoGridReason));
            ui.SetCheck(m_geometry.m_bGridVisible);
            return true;
        case kCmdDrawSnapToGrid:
            ui.EnableOr((caps & 0x03) != 0, LoadString(kNoGridReason));
            ui.SetCheck(m_geometry.m_bSnap);
            return true;
        case kCmdZoomIn:
            ui.Enable(m_geometry.CanZoomIn());
            return true;
        case kCmdZoomOut:
            ui.Enable(m_geometry.CanZoomOut());
            return true;
        case kCmdDrawOptions:
        case kCmdGraphicsColours:
            ui.Enable(true);
            return true;
        case kCmdDrawChosenItem:
            ui.Enable(true);
            ui.SetCheck(true);
            return true;
        case kCmdDeleteRows:
        case kCmdEditCut: {
            CVxFigure* figure = FigureWithFocus();
            ui.Enable(figure != nullptr && figure->CanDeleteAt(-1));
            return true;
        }
        case kCmdInsertRow:
            ui.Enable(active != nullptr && active->CanInsert());
            return true;
        case kCmdDrawProperties:
            ui.Enable(active != nullptr && active->CanShowProperties());
            return true;
        case kCmdEditCopy:
        case kCmdEditPaste:
            // Copy and paste are claimed but kept disabled, in line with OnCommand, which accepts
            // them and does nothing.
            ui.Enable(false);
            return true;
        default:
            return false;
    }
}

// Returns the previous view so that a caller can put it back. No ownership changes hands.
CVxDrawView* CVxDrawView::SetCurrentDrawView(CVxDrawView* view) {
    CVxDrawView* previous = g_pCurrentDrawView;
    g_pCurrentDrawView = view;
    return previous;
}

CVxDrawView* CVxDrawView::GetCurrentDrawView() {
    return g_pCurrentDrawView;
}

CVxDrawView* CVxDrawView::ClearCurrentDrawView() {
    return SetCurrentDrawView(nullptr);
}
