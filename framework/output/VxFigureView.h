// What figures and draw objects ask of the drawing view they sit in: its client area, the
// visible part of its scroll area and the conversions between device pixels and view units, its
// grid and snapping, repainting under a redraw lock, scrolling, its document, the other panes of
// the enclosing three-pane frame, and the overlay on which tracking rectangles are drawn.
//
// View coordinates are floats with y up and 0 at the bottom of the scroll area; device
// coordinates are client pixels with y down. The drawing view of the user interface implements
// this; the tests use a fake.
#pragma once

#include "platform/gdi.h"
#include "platform/geometry.h"
#include "platform/message.h"

class CDC;
class CPxtDocument;

// Capability flags of a view: which grid lines it draws.
enum : int {
    VXVIEW_HORZ_GRID = 0x01,  // horizontal grid lines
    VXVIEW_VERT_GRID = 0x02,  // vertical grid lines
};

// The cursors a draw object asks for; the view maps them onto the toolkit's.
enum VxCursor : int {
    VXCUR_ARROW = 0,
    VXCUR_SIZENWSE = 1,
    VXCUR_SIZENS = 2,
    VXCUR_SIZENESW = 3,
    VXCUR_SIZEWE = 4,
    VXCUR_MOVE = 999,  // the program's own move cursor
};

class CVxFigureView {
public:
    virtual ~CVxFigureView() = default;

    // --- Client area and visible part, conversions.
    virtual SIZE GetClientSize() const = 0;
    // The visible part in view units: m_First is the top-left, m_Second the bottom-right corner.
    virtual CVxRect GetVisibleRect() const = 0;
    // Takes the visible part again from the scroll position and the zoom.
    virtual void UpdateVisibleRect() = 0;
    virtual CVxPoint DeviceToView(const POINT& device) const = 0;
    virtual POINT ViewToDevice(const CVxPoint& view) const = 0;

    // --- Grid and snapping (world units).
    virtual float GetGridSpacing() const = 0;
    virtual bool IsGridVisible() const = 0;
    virtual int GetCapabilities() const = 0;  // VXVIEW_*
    // The value moved onto the snapping grid.
    virtual float SnapValue(float value) const = 0;
    virtual COLORREF GetGridColour() const = 0;

    // --- Repainting.
    // Raises the redraw lock; EndUpdate lowers it and repaints what was invalidated when it
    // reaches 0.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual bool HasWindow() const = 0;
    // A client rectangle to repaint (null: all of it), with the background erased or not.
    virtual void InvalidateRect(const RECT* rect, bool erase) = 0;
    virtual bool IsActive() const = 0;
    // Where the mouse was last seen, client pixels.
    virtual POINT GetLastMousePoint() const = 0;
    virtual void SetCursor(VxCursor cursor) = 0;
    // Ends a drag as if the left button were released at the client point.
    virtual void EndDrag(const POINT& device) = 0;
    // The live window's overlay, on which tracking rectangles toggle; null without a window.
    virtual CDC* GetOverlayDC() = 0;

    // --- Scrolling.
    // Makes the scroll area at least the figure's view size.
    virtual void EnsureWorldSize(const CVxSize& viewSize) = 0;
    // The whole scroll area and the client area in logical scroll units.
    virtual SIZE GetTotalLogicalSize() const = 0;
    virtual SIZE GetClientLogicalSize() const = 0;
    virtual void ScrollTo(const POINT& logical) = 0;

    // --- Document and frame.
    virtual CPxtDocument* GetDocument() const = 0;
    // The view as the document and the frame know it.
    virtual CVxMessageTarget* GetMessageTarget() = 0;
    // Sends the message to the other panes of the enclosing three-pane frame; false when the
    // view is in no such frame.
    virtual bool SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam,
                                  LRESULT& answer) = 0;
};

// Holds the view's redraw lock while it lives (nothing without a view), so the lock is lowered on
// every path.
class CVxRedrawLock {
public:
    explicit CVxRedrawLock(CVxFigureView* view) : m_pView(view) {
        if (m_pView != nullptr) m_pView->BeginUpdate();
    }
    ~CVxRedrawLock() {
        if (m_pView != nullptr) m_pView->EndUpdate();
    }
    CVxRedrawLock(const CVxRedrawLock&) = delete;
    CVxRedrawLock& operator=(const CVxRedrawLock&) = delete;

private:
    CVxFigureView* m_pView;
};
