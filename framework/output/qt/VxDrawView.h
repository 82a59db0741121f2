// CVxDrawView: the interactive drawing view. A scroll area showing a stack of figures painted
// through an off-screen image, with zoom, a snapping grid, a crosshair, rulers in its frame, a
// mouse tool, a pop-up menu, and every mouse edit bracketed as one undo action. Its arithmetic is
// CVxDrawViewGeometry's; this class adds the window, the messages, the commands and the mouse.
//
// A mouse edit: the press begins the undo action "Grafisk endring av data" and tells the other
// views of the document (0x802C, lParam 8); the release ends it (0x802B); a double click, a lost
// focus, a deactivated window or a pop-up while the button is down cancel it. The press is handled
// at once (not posted), so its release can never run before it.
#pragma once

#include <QAbstractScrollArea>
#include <memory>

#include "framework/output/VxDrawViewGeometry.h"
#include "framework/output/VxFigureView.h"
#include "framework/ui/qt/shell/VxGraphicPaneView.h"
#include "framework/ui/qt/shell/VxWnd.h"
#include "platform/dc.h"

class CDrawMDIChildWnd;
class CVxChangeView;
class CVxCommandRouter;
class CVxDrawObject;
class CVxDrawTool;
class CVxDrawViewData;
class QMenu;

class CVxDrawView : public QAbstractScrollArea,
                    public CVxWnd,
                    public CVxFigureView,
                    public CVxGraphicPaneView {
public:
    explicit CVxDrawView(QWidget* parent = nullptr);
    ~CVxDrawView() override;

    // --- Set-up by the subclass and the frame.
    CVxDrawViewGeometry& Geometry() { return m_geometry; }
    const CVxDrawViewGeometry& Geometry() const { return m_geometry; }
    void SetCapabilities(int flags) { m_geometry.m_nCapabilities = flags; }
    // Makes the view one of the document's views.
    void SetDocument(CPxtDocument* document);
    void LeaveDocument() override { SetDocument(nullptr); }
    void SetFrame(CDrawMDIChildWnd* frame) { m_pFrame = frame; }
    CDrawMDIChildWnd* GetFrame() const { return m_pFrame; }
    bool AddFigure(std::unique_ptr<CVxFigure> figure);
    void DeleteFigures();
    // After the figures were laid out again: the world and the scroll area follow their sizes.
    void UpdateExtent();
    CVxFigure* GetActiveFigure() const { return m_geometry.GetActiveFigure(); }
    // Deletes an owned tool, keeps the new one and gives it the view.
    void SetTool(CVxDrawTool* tool, bool owns);
    CVxDrawTool* GetTool() const { return m_pTool; }
    void SetWorldSize(float width, float height, float scale, int mapMode);
    void SetZoom(float zoom);
    // The zoom at which the world fills the client area (VXFIT_* mode) times the factor, within
    // the zoom bounds; the view shows the world from its top-left corner.
    void ZoomToFit(float factor, int mode);
    // The drawing settings a view sets before it builds its figures.
    void SetDrawSettings(const CVxDrawViewGeometry::DrawSettings& settings);
    void SetHelpId(int id) { m_nHelpId = id; }
    // Sizes the scroll area and restores the settings of the view's kind.
    virtual void OnInitialUpdate();
    // Keeps the view's settings for the next view of its kind.
    virtual void SaveViewSettings();
    virtual bool HasHorzRuler() const;
    virtual bool HasVertRuler() const { return false; }
    // An object from a tree or list to show; the base can show anything.
    virtual bool ShowObject(void* object) { return (void)object, true; }
    // --- CVxGraphicPaneView: the three-pane frame stores the selected data group's graphic flags
    // in the view, tells it when it became the graphic pane, and hands it the group (the base
    // does nothing and answers 1).
    void SetPaneFlags(std::uint32_t flags) override { m_nPaneFlags = flags; }
    std::uint32_t GetPaneFlags() const { return m_nPaneFlags; }
    // What a subclass does after the view's own handling of the calculation's end.
    virtual void OnCalcEnd() {}
    // The key of the view's kind among the application's saved settings: the resource id of the
    // template with the frame and view classes GetKindNames gives; 0 when none.
    unsigned GetSettingsKey() const;
    // The frame and view class names of the view's template.
    virtual void GetKindNames(std::string& frameClass, std::string& viewClass) const;

    // The first frame of the kind (see FindParentFrameOfKind) from the window's parent frame
    // upward; null when the window is in no frame.
    static QWidget* FindEnclosingFrameOfKind(QWidget* window, int kind);

    // --- Figures, tools and the frame call these.
    CVxDrawObject* HitTest(const POINT& point) const;
    void SelectNextObject();
    void SelectPreviousObject();
    // The crosshair goes (the cursor left the view).
    void EraseCrosshair();
    // Forgets the crosshair without repainting (the frame was minimised).
    void ForgetCrosshair() { m_Crosshair = POINT{-1, -1}; }
    POINT GetCrosshairPosition() const { return m_Crosshair; }
    bool IsEditOpen() const { return m_bEditOpen; }
    // How many times the figures were painted.
    int GetPaintCount() const { return m_nPaints; }
    QMenu* GetPopupMenu() const { return m_pPopup; }
    void ZoomIn() { SetZoom(m_geometry.ZoomInValue()); }
    void ZoomOut() { SetZoom(m_geometry.ZoomOutValue()); }

    // The view whose tool has the mouse during a drag.
    static CVxDrawView* SetCurrentDrawView(CVxDrawView* view);
    static CVxDrawView* GetCurrentDrawView();
    static CVxDrawView* ClearCurrentDrawView();

    // --- CVxWnd.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // --- CVxFigureView.
    SIZE GetClientSize() const override { return m_geometry.GetClientSize(); }
    CVxRect GetVisibleRect() const override { return m_geometry.GetVisibleRect(); }
    void UpdateVisibleRect() override;
    CVxPoint DeviceToView(const POINT& device) const override;
    POINT ViewToDevice(const CVxPoint& view) const override;
    float GetGridSpacing() const override { return m_geometry.m_fGridSpacing; }
    bool IsGridVisible() const override { return m_geometry.m_bGridVisible; }
    int GetCapabilities() const override { return m_geometry.m_nCapabilities; }
    float SnapValue(float value) const override { return m_geometry.SnapValue(value); }
    COLORREF GetGridColour() const override;
    void BeginUpdate() override { m_geometry.Lock(); }
    void EndUpdate() override;
    bool HasWindow() const override { return true; }
    void InvalidateRect(const RECT* rect, bool erase) override;
    bool IsActive() const override { return m_bActive; }
    POINT GetLastMousePoint() const override { return m_LastMouse; }
    void SetCursor(VxCursor cursor) override;
    void EndDrag(const POINT& device) override;
    CDC* GetOverlayDC() override { return &m_overlay; }
    void EnsureWorldSize(const CVxSize& viewSize) override;
    SIZE GetTotalLogicalSize() const override { return m_geometry.GetScrollSize(); }
    SIZE GetClientLogicalSize() const override { return m_geometry.GetClientSizeLogical(); }
    void ScrollTo(const POINT& logical) override;
    CPxtDocument* GetDocument() const override { return m_pDocument; }
    CVxMessageTarget* GetMessageTarget() override { return this; }
    bool SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT& answer) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    // The figures drawn on the device context of the back buffer.
    void DrawFigures(CDC& dc);

private:
    void OnLeftPress(unsigned flags, const POINT& point);
    void OnRightPress(unsigned flags, const POINT& point);
    // The edit begun by the press ends (kept) or is cancelled, with the other views told.
    void CloseEdit(bool keep);
    void MoveCrosshair(const POINT& point);
    void ShowPopupMenu(const QPoint& global);
    void UpdateScrollBars();
    // The figure with a focus object, first in stacking order; null when none.
    CVxFigure* FigureWithFocus() const;
    void SelectAdjacentObject(bool forward);
    // The saved settings of the view's kind, made when missing.
    CVxDrawViewData* ViewData(bool create) const;

    CVxDrawViewGeometry m_geometry;
    COverlayDC m_overlay;
    CPxtDocument* m_pDocument = nullptr;
    CDrawMDIChildWnd* m_pFrame = nullptr;
    std::uint32_t m_nPaneFlags = 0;
    CVxDrawTool* m_pTool = nullptr;
    bool m_bOwnsTool = false;
    bool m_bActive = false;
    bool m_bEditOpen = false;
    bool m_bButtonDown = false;
    POINT m_LastMouse;
    POINT m_Crosshair{-1, -1};
    int m_nHelpId = 0;
    int m_nPaints = 0;
    QMenu* m_pPopup = nullptr;
    std::unique_ptr<CVxCommandRouter> m_pRouter;
};
