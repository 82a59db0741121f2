// CVxDrawObject: one selectable element of a figure (a support, a span, a load arrow). It draws
// itself through the drawing interface and learns its device rectangle (client pixels) from what
// it drew; it gives the mouse tools eight resize handles and a move area with their cursors, hit
// tests, a tracking rectangle while dragging, and turns moves and resizes in device pixels into
// world deltas (snapped on request) for the subclass to write into the data.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/output/VxFigureView.h"
#include "platform/gdi.h"
#include "platform/geometry.h"
#include "platform/object.h"

class CDC;
class CVxDrawing;
class CVxFigure;
class CVxFigureObject;
class CVxRecord;

// Flags of a draw object.
enum : int {
    VXDO_HANDLES = 0xFF,       // bit i: handle i (0..7) enabled
    VXDO_MOVE_LEFT = 0x100,    // may move left
    VXDO_MOVE_RIGHT = 0x200,   // may move right
    VXDO_MOVE_UP = 0x400,      // may move up
    VXDO_MOVE_DOWN = 0x800,    // may move down
    VXDO_MOVE = 0xF00,         // the body can be dragged
    VXDO_SELECTABLE = 0x1000,  // found by rubber bands and the Tab search
    VXDO_MOVES_LIVE = 0x2000,  // moves at once, without a tracking rectangle
};

// Snap flags of a draw object.
enum : int {
    VXSNAP_MOVE_X = 0x01,    // the x of a move
    VXSNAP_RESIZE_X = 0x04,  // the x of both corners of a resize
    VXSNAP_RESIZE_Y = 0x08,  // the y of both corners of a resize
};

// The handle that stands for the body (a move).
inline constexpr int VX_BODY_HANDLE = 8;

class CVxDrawObject : public CObject {
    VX_DECLARE_DYNAMIC(CVxDrawObject)

public:
    // The width of the tracker's border and of the handle squares, in pixels.
    static constexpr int kBorderWidth = 5;

    CVxDrawObject(int flags, int snapFlags);
    // Leaves its figure's selection.
    ~CVxDrawObject() override;

    // --- Handles and cursors.
    // The top-left corner of the handle's square (its area for the body).
    virtual void GetHandlePoint(POINT& point, int handle) const;
    virtual VxCursor GetHandleCursor(int handle) const;

    // Writes the float into the object's row and column through the figure's binding, as a
    // draw object's change (with `more` as one of several of the same edit), with the figure as
    // the sender.
    virtual void SetColumnValue(float value, int column, bool more);

    // --- Drawing.
    // Draws with OnDraw; on the device drawing of a figure in a view the device rectangle becomes
    // what was drawn.
    virtual void Draw(CVxDrawing* drawing);
    virtual void OnDraw(CVxDrawing* drawing) { (void)drawing; }
    // The selection look: dotted bands around the device rectangle and the eight handle squares,
    // navy for the focus object, silver otherwise.
    virtual void DrawTracker(CDC& dc);
    // The tracking rectangle as a focus rectangle, which a second drawing takes away.
    virtual void DrawTrackRect(CDC& dc);
    // Stores the tracking rectangle and draws it on the view's overlay.
    virtual void SetTrackRect(const RECT& rect);

    // --- Moving and resizing (device pixels in, world deltas out through OnMove / OnResize).
    virtual void MoveTopLeftTo(const POINT& point);
    virtual void ResizeTo(const RECT& rect);
    virtual void OffsetWorld(const CVxSize& size);
    virtual void Offset(const SIZE& delta);
    virtual void OnMove(const CVxSize& delta) { (void)delta; }
    virtual void OnResize(const CVxSize& firstCorner, const CVxSize& secondCorner) {
        (void)firstCorner, (void)secondCorner;
    }

    // --- Hit tests.
    // Without handles: 8 inside the device rectangle, else -1. With handles: the first enabled
    // handle 0..8 whose area holds the point, else -1.
    virtual int HitTestHandle(const POINT& point, bool handles) const;
    virtual bool IntersectsRect(const RECT& rect) const;
    virtual bool ContainsPoint(const POINT& point) const;
    // Moves the handle's edges by the distance from the handle to the point and resizes to the
    // result, which stays as the tracking rectangle.
    virtual void DragHandle(int handle, const POINT& point);

    // --- Properties, selection, data.
    virtual bool CanShowProperties() const { return false; }
    virtual void ShowProperties();
    // Tells the other panes of the three-pane frame that its record is selected; false when the
    // view is in no such frame or while it is already telling them.
    virtual LRESULT SyncSelection();
    virtual CVxRecord* GetRecord() const;
    // A copy with the same device rectangle, added to the figure object (or else to its own);
    // null when it has neither.
    virtual CVxDrawObject* Clone(CVxFigureObject* figureObject);
    virtual std::unique_ptr<CVxDrawObject> CreateCopy() const;
    // The kind of object: selections hold one kind only.
    virtual const CRuntimeClass* GetKind() const { return GetRuntimeClass(); }

    // --- Non-virtual helpers.
    bool IsHandleEnabled(int handle) const;
    void GetHandleRect(int handle, RECT& rect) const;
    // False for handle -1; otherwise the view shows the handle's cursor.
    bool SetCursorForHandle(int handle);
    bool SetCursorAt(const POINT& point);
    int GetRowIndex() const;
    CVxFigureObject* GetFigureObject() const { return m_pFigureObject; }
    void SetFigureObject(CVxFigureObject* figureObject) { m_pFigureObject = figureObject; }
    CVxFigure* GetFigure() const;
    CVxFigureView* GetView() const;
    void SetTrackRectQuietly(const RECT& rect) { m_TrackRect = rect; }
    const RECT& GetTrackRect() const { return m_TrackRect; }
    const RECT& GetDeviceRect() const { return m_DeviceRect; }
    void SetDeviceRect(const RECT& rect) { m_DeviceRect = rect; }
    void ReportWorldBounds(float xMin, float xMax, float yMin, float yMax, bool flip);
    int GetFlags() const { return m_nFlags; }
    void SetFlags(int flags) { m_nFlags = flags; }
    int GetSnapFlags() const { return m_nSnapFlags; }
    void SetSnapFlags(int flags) { m_nSnapFlags = flags; }
    bool IsSyncing() const { return m_bSyncGuard; }
    // Set while the object's selection came from the other panes, so it is not sent back.
    void SetSyncGuard(bool guard) { m_bSyncGuard = guard; }

protected:
    // Invalidates the object in its figure's view (nothing outside a figure).
    void Invalidate();

    int m_nFlags;
    int m_nSnapFlags;
    RECT m_DeviceRect;
    RECT m_TrackRect;
    CVxFigureObject* m_pFigureObject = nullptr;
    bool m_bSyncGuard = false;
};

// The next (forward) or previous selectable object of the list after the start object (from the
// first or last without one), null on reaching the stop object; with wrap the search goes on from
// the other end up to the start.
CVxDrawObject* FindSelectableObject(const std::vector<CVxDrawObject*>& objects,
                                    const CVxDrawObject* start, const CVxDrawObject* stop,
                                    bool wrap, bool forward);
