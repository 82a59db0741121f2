/*
 * Lets a figure element be measured, hit, tracked, dragged and copied, all in terms of one device
 * rectangle. Draw takes that rectangle from what OnDraw produced, and the handle, hit test and
 * tracker methods read it. A drag goes from DragHandle to ResizeTo, which converts the corners to
 * world coordinates, hands the differences to OnResize and only then stores the new rectangle.
 * Figure and view are reached through m_pFigureObject and may be missing; MoveTopLeftTo and
 * ResizeTo then do nothing.
 */
#include "framework/output/VxDrawObject.h"

#include <algorithm>

#include "framework/data/VxDataCell.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxFigDestination.h"
#include "framework/output/VxFigure.h"
#include "framework/output/VxFigureObject.h"
#include "platform/dc.h"
#include "platform/messagebox.h"

VX_IMPLEMENT_DYNAMIC(CVxDrawObject, CObject)

namespace {

constexpr int b = CVxDrawObject::kBorderWidth;

// Left and top belong to the rectangle, right and bottom do not, so neighbours that share an edge
// never both claim a point, and an empty or inverted rectangle holds none.
bool PointInRect(const RECT& r, const POINT& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Clears the sync guard on every path out of SyncSelection.
class CSyncGuard {
public:
    explicit CSyncGuard(bool& guard) : m_guard(guard) { m_guard = true; }
    ~CSyncGuard() { m_guard = false; }
    CSyncGuard(const CSyncGuard&) = delete;
    CSyncGuard& operator=(const CSyncGuard&) = delete;

private:
    bool& m_guard;
};

}  // namespace

CVxDrawObject::CVxDrawObject(int flags, int snapFlags) : m_nFlags(flags), m_nSnapFlags(snapFlags) {}

CVxDrawObject::~CVxDrawObject() {
    // The figure is looked up through m_pFigureObject, so that pointer must be null or still valid
    // when the object dies.
    if (CVxFigure* figure = GetFigure()) figure->RemoveFromSelection(this);
}

CVxFigure* CVxDrawObject::GetFigure() const {
    return m_pFigureObject != nullptr ? m_pFigureObject->GetFigure() : nullptr;
}

CVxFigureView* CVxDrawObject::GetView() const {
    CVxFigure* figure = GetFigure();
    return figure != nullptr ? figure->GetView() : nullptr;
}

int CVxDrawObject::GetRowIndex() const {
    return m_pFigureObject != nullptr ? m_pFigureObject->IndexOfDrawObject(this) : -1;
}

void CVxDrawObject::Invalidate() {
    if (CVxFigure* figure = GetFigure()) figure->InvalidateObject(this);
}

// ---- handles

void CVxDrawObject::GetHandlePoint(POINT& point, int handle) const {
    const RECT& r = m_DeviceRect;
    // Centres the square on the edge: with left 100, right 200 and a width of 5, midX is 147 and
    // the square covers 147 to 151. Corner squares lie just outside, so handle 0 starts at 95 and
    // handle 2 at 200.
    const int midX = (r.right + r.left - b) / 2, midY = (r.bottom + r.top - b) / 2;
    switch (handle) {
        case 0:
            point = POINT{r.left - b, r.top - b};
            break;
        case 1:
            point = POINT{midX, r.top - b};
            break;
        case 2:
            point = POINT{r.right, r.top - b};
            break;
        case 3:
            point = POINT{r.right, midY};
            break;
        case 4:
            point = POINT{r.right, r.bottom};
            break;
        case 5:
            point = POINT{midX, r.bottom};
            break;
        case 6:
            point = POINT{r.left - b, r.bottom};
            break;
        case 7:
            point = POINT{r.left - b, midY};
            break;
        case VX_BODY_HANDLE:
            point = POINT{midX, midY};
            break;
        default:
            point = POINT{r.left - b, r.top - b};
            break;
    }
}

VxCursor CVxDrawObject::GetHandleCursor(int handle) const {
    switch (handle) {
        case 0:
        case 4:
            return VXCUR_SIZENWSE;
        case 1:
        case 5:
            return VXCUR_SIZENS;
        case 2:
        case 6:
            return VXCUR_SIZENESW;
        case 3:
        case 7:
            return VXCUR_SIZEWE;
        case VX_BODY_HANDLE:
            return VXCUR_MOVE;
        default:
            return VXCUR_ARROW;
    }
}

bool CVxDrawObject::IsHandleEnabled(int handle) const {
    if (handle >= 0 && handle < VX_BODY_HANDLE) return (m_nFlags & (1 << handle)) != 0;
    // One of the four move bits is enough to enable the body; the direction is not looked at here.
    if (handle == VX_BODY_HANDLE) return (m_nFlags & VXDO_MOVE) != 0;
    return false;
}

void CVxDrawObject::GetHandleRect(int handle, RECT& rect) const {
    if (handle == VX_BODY_HANDLE) {
        rect = m_DeviceRect;
        return;
    }
    POINT p;
    GetHandlePoint(p, handle);
    rect = RECT{p.x, p.y, p.x + b, p.y + b};
}

bool CVxDrawObject::SetCursorForHandle(int handle) {
    if (handle == -1) return false;
    if (CVxFigureView* view = GetView()) view->SetCursor(GetHandleCursor(handle));
    return true;
}

bool CVxDrawObject::SetCursorAt(const POINT& point) {
    return SetCursorForHandle(HitTestHandle(point, true));
}

// ---- hit tests

int CVxDrawObject::HitTestHandle(const POINT& point, bool handles) const {
    if (!handles) return ContainsPoint(point) ? VX_BODY_HANDLE : -1;
    // Squares overlap on a small object and the lowest enabled number wins: with left 10 and right
    // 14, handle 0 covers x 5 to 9 and handle 1 covers 9 to 13, so x 9 goes to handle 0.
    for (int handle = 0; handle <= VX_BODY_HANDLE; ++handle) {
        if (!IsHandleEnabled(handle)) continue;
        RECT area;
        GetHandleRect(handle, area);
        if (PointInRect(area, point)) return handle;
    }
    return -1;
}

bool CVxDrawObject::IntersectsRect(const RECT& rect) const {
    // The comparison below needs left before right and top before bottom, which a band dragged
    // backwards may not give. Rectangles that only share an edge do not meet.
    const RECT own = NormalizedRect(m_DeviceRect);
    RECT other = NormalizedRect(rect);
    // A rubber band of no width or height still meets what it crosses.
    if (other.right == other.left) ++other.right;
    if (other.bottom == other.top) ++other.bottom;
    return std::max(own.left, other.left) < std::min(own.right, other.right) &&
           std::max(own.top, other.top) < std::min(own.bottom, other.bottom);
}

bool CVxDrawObject::ContainsPoint(const POINT& point) const {
    return PointInRect(m_DeviceRect, point);
}

// ---- drawing

void CVxDrawObject::Draw(CVxDrawing* drawing) {
    const bool measure = drawing->IsDeviceDrawing() && GetView() != nullptr;
    if (!measure) {
        OnDraw(drawing);
        return;
    }
    // The drawing gathers bounds over several objects, so those gathered so far are set aside,
    // this object is measured alone and the two are joined again. Empty earlier bounds stay out of
    // the union, as they stand for no drawn area.
    const bool hadBounds = !drawing->IsBoundsEmpty();
    RECT saved;
    drawing->GetBounds(saved);
    drawing->ResetBounds();
    OnDraw(drawing);
    drawing->GetBounds(m_DeviceRect);
    if (hadBounds) drawing->UnionBounds(saved);
}

void CVxDrawObject::DrawTracker(CDC& dc) {
    CVxFigure* figure = GetFigure();
    const bool focus = figure != nullptr && figure->GetFocusObject() == this;
    const COLORREF colour = focus ? RGB(0, 0, 128) : RGB(192, 192, 192);
    // The bands lie 2, 3 and 4 pixels outside the device rectangle, within the 5 pixels that the
    // handle squares take up.
    RECT band = InflatedRect(m_DeviceRect, 1, 1);
    for (int i = 0; i < b - 2; ++i) {
        band = InflatedRect(band, 1, 1);
        dc.DrawFocusRect(band);
    }
    const LOGPEN pen = dc.SelectPen(MakePen(PS_SOLID, 1, colour));
    const LOGBRUSH brush = dc.GetCurrentBrush();
    for (int handle = 0; handle < VX_BODY_HANDLE; ++handle) {
        // Only the enabled handles of the focus object are filled with the colour; the others are
        // white inside the same outline.
        dc.SelectBrush(
            MakeSolidBrush(focus && IsHandleEnabled(handle) ? colour : RGB(255, 255, 255)));
        RECT r;
        GetHandleRect(handle, r);
        dc.Rectangle(r.left, r.top, r.right, r.bottom);
    }
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
}

void CVxDrawObject::DrawTrackRect(CDC& dc) {
    // The rectangle is in client pixels, so it is drawn with one unit per pixel and no shifted
    // origin; the caller's mapping is put back afterwards.
    const int mode = dc.SetMapMode(MM_TEXT);
    const POINT origin = dc.SetViewportOrg(0, 0);
    dc.DrawFocusRect(m_TrackRect);
    dc.SetViewportOrg(origin.x, origin.y);
    dc.SetMapMode(mode);
}

void CVxDrawObject::SetTrackRect(const RECT& rect) {
    m_TrackRect = rect;
    CVxFigureView* view = GetView();
    if (CDC* dc = view != nullptr ? view->GetOverlayDC() : nullptr) DrawTrackRect(*dc);
}

// ---- moving and resizing

void CVxDrawObject::MoveTopLeftTo(const POINT& point) {
    CVxFigure* figure = GetFigure();
    if (figure == nullptr) return;
    const CVxPoint oldWorld = figure->DeviceToWorld(POINT{m_DeviceRect.left, m_DeviceRect.top});
    CVxPoint newWorld = figure->DeviceToWorld(point);
    CVxFigureView* view = figure->GetView();
    // The target is snapped, not the distance: if the view snaps 270 to 300, an object at 130 gets
    // a delta of 170 and lands on the grid. A move does not snap y.
    if ((m_nSnapFlags & VXSNAP_MOVE_X) != 0 && view != nullptr)
        newWorld.x = view->SnapValue(newWorld.x);
    Invalidate();
    OnMove(CVxSize(newWorld.x - oldWorld.x, newWorld.y - oldWorld.y));
    const int width = m_DeviceRect.right - m_DeviceRect.left;
    const int height = m_DeviceRect.bottom - m_DeviceRect.top;
    // Follows the point as given, without the snap; the next measuring Draw replaces it with the
    // place where the object was drawn.
    m_DeviceRect = RECT{point.x, point.y, point.x + width, point.y + height};
    Invalidate();
}

void CVxDrawObject::ResizeTo(const RECT& rect) {
    CVxFigure* figure = GetFigure();
    if (figure == nullptr) return;
    const CVxPoint oldFirst = figure->DeviceToWorld(POINT{m_DeviceRect.left, m_DeviceRect.top});
    const CVxPoint oldSecond =
        figure->DeviceToWorld(POINT{m_DeviceRect.right, m_DeviceRect.bottom});
    CVxPoint newFirst = figure->DeviceToWorld(POINT{rect.left, rect.top});
    CVxPoint newSecond = figure->DeviceToWorld(POINT{rect.right, rect.bottom});
    if (CVxFigureView* view = figure->GetView()) {
        // Both corners snap, even one that was not dragged: if the view snaps 130 to 100, a left
        // edge resting at 130 still gives OnResize a first delta of -30.
        if ((m_nSnapFlags & VXSNAP_RESIZE_X) != 0) {
            newFirst.x = view->SnapValue(newFirst.x);
            newSecond.x = view->SnapValue(newSecond.x);
        }
        if ((m_nSnapFlags & VXSNAP_RESIZE_Y) != 0) {
            newFirst.y = view->SnapValue(newFirst.y);
            newSecond.y = view->SnapValue(newSecond.y);
        }
    }
    // Invalidated before and after the rectangle changes, so that both the old and the new place
    // are redrawn.
    Invalidate();
    OnResize(CVxSize(newFirst.x - oldFirst.x, newFirst.y - oldFirst.y),
             CVxSize(newSecond.x - oldSecond.x, newSecond.y - oldSecond.y));
    m_DeviceRect = rect;
    Invalidate();
}

void CVxDrawObject::OffsetWorld(const CVxSize& size) {
    CVxFigure* figure = GetFigure();
    if (figure != nullptr) Offset(figure->WorldSizeToDevice(size));
}

// Shifts only the rectangle; OnMove is not called, so a subclass gets no delta to write into its
// data.
void CVxDrawObject::Offset(const SIZE& delta) {
    Invalidate();
    m_DeviceRect.left += delta.cx;
    m_DeviceRect.right += delta.cx;
    m_DeviceRect.top += delta.cy;
    m_DeviceRect.bottom += delta.cy;
    Invalidate();
}

void CVxDrawObject::DragHandle(int handle, const POINT& point) {
    // The edges each handle drags: left, top, right, bottom; the body drags all four.
    static constexpr bool kEdges[][4] = {
        {true, true, false, false},  {false, true, false, false}, {false, true, true, false},
        {false, false, true, false}, {false, false, true, true},  {false, false, false, true},
        {true, false, false, true},  {true, false, false, false}, {true, true, true, true},
    };
    POINT at;
    // The distance counts from the handle's own point: with handle 4 at (200, 120) and the point
    // at (210, 125), right grows by 10 and bottom by 5. The body counts from its middle and shifts
    // all four edges, so it too ends in OnResize, not in OnMove.
    GetHandlePoint(at, handle);
    const int dx = point.x - at.x, dy = point.y - at.y;
    RECT r = m_DeviceRect;
    if (handle >= 0 && handle <= VX_BODY_HANDLE) {
        const bool* e = kEdges[handle];
        r.left += e[0] ? dx : 0;
        r.top += e[1] ? dy : 0;
        r.right += e[2] ? dx : 0;
        r.bottom += e[3] ? dy : 0;
    }
    SetTrackRectQuietly(r);
    ResizeTo(r);
}

// ---- properties, selection, data

void CVxDrawObject::ShowProperties() {
    VxMessageBox("Kan ikke vise egenskapene til dette objektet.", MB_OK | MB_ICONEXCLAMATION);
}

LRESULT CVxDrawObject::SyncSelection() {
    CVxFigureView* view = GetView();
    if (view == nullptr || m_bSyncGuard) return 0;
    // While the flag is up, a pane that answers by selecting back meets the check above and gets
    // 0, which ends the exchange.
    CSyncGuard guard(m_bSyncGuard);
    LRESULT answer = 0;
    if (!view->SendToOtherPanes(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(GetRecord()),
                                DrawObjectArg::Pack(this), answer))
        return 0;
    return answer;
}

CVxRecord* CVxDrawObject::GetRecord() const {
    CVxFigure* figure = GetFigure();
    CVxSpreadInfo* info = figure != nullptr ? figure->GetSpreadInfo() : nullptr;
    if (info == nullptr) return nullptr;
    // m_pFigureObject needs no check here: finding a spread info took a figure, and that took a
    // figure object.
    return info->GetRecordAt(0, m_pFigureObject->GetRow());
}

void CVxDrawObject::SetColumnValue(float value, int column, bool more) {
    CVxFigure* figure = GetFigure();
    CVxSpreadInfo* info = figure != nullptr ? figure->GetSpreadInfo() : nullptr;
    if (info == nullptr) return;
    const int row = m_pFigureObject->GetRow();
    // The figure's column and the record's column can differ: GetCellRecord fills in recordColumn
    // for the write, while the sender carries the figure's own column.
    int recordColumn = -1;
    CVxRecord* record = info->GetCellRecord(column, row, recordColumn);
    if (record == nullptr) return;
    CVxFigDestination sender(figure, column);
    const std::uint32_t flags =
        VXC_FROM_DRAWOBJECT | VXC_FROM_CONTROL | VXC_AFTER | VXC_VALIDATE | (more ? VXC_MORE : 0u);
    CVxDataCell(record, recordColumn, row).ChangeFloat(value, flags, &sender);
}

CVxDrawObject* CVxDrawObject::Clone(CVxFigureObject* figureObject) {
    CVxFigureObject* target = figureObject != nullptr ? figureObject : m_pFigureObject;
    if (target == nullptr) return nullptr;
    // CreateCopy alone decides the type, so a subclass that does not override it is cloned as a
    // plain CVxDrawObject, whose OnDraw draws nothing. Ownership passes to the figure object and
    // the caller gets a plain pointer.
    std::unique_ptr<CVxDrawObject> copy = CreateCopy();
    copy->m_DeviceRect = m_DeviceRect;
    return target->AddDrawObject(std::move(copy));
}

std::unique_ptr<CVxDrawObject> CVxDrawObject::CreateCopy() const {
    return std::make_unique<CVxDrawObject>(m_nFlags, m_nSnapFlags);
}

void CVxDrawObject::ReportWorldBounds(float xMin, float xMax, float yMin, float yMax, bool flip) {
    if (CVxFigure* figure = GetFigure()) figure->ExtendWorldBounds(xMin, xMax, yMin, yMax, flip);
}

CVxDrawObject* FindSelectableObject(const std::vector<CVxDrawObject*>& objects,
                                    const CVxDrawObject* start, const CVxDrawObject* stop,
                                    bool wrap, bool forward) {
    const int count = static_cast<int>(objects.size());
    if (count == 0) return nullptr;
    const auto found = std::find(objects.begin(), objects.end(), start);
    const int from = found != objects.end() ? static_cast<int>(found - objects.begin()) : -1;
    // The positions after (before) the start, then with wrap from the other end up to it.
    const int step = forward ? 1 : -1;
    const int first = from < 0 ? (forward ? 0 : count - 1) : from + step;
    // With 5 objects and the start at 3, going forward visits 4, 0, 1, 2 with wrap and only 4
    // without. A start that is not in the list has the whole list searched.
    const int total = from < 0 ? count : (wrap ? count - 1 : (forward ? count - 1 - from : from));
    for (int i = 0; i < total; ++i) {
        // The remainder of a negative number is negative or zero in C++, so the count is added:
        // stepping back from 0 among 5 gives -1, which becomes 4.
        const int index = ((first + step * i) % count + count) % count;
        CVxDrawObject* object = objects[static_cast<std::size_t>(index)];
        // Tested before the flag, so the stop object ends the search even when it cannot be
        // selected.
        if (object == stop) return nullptr;
        if ((object->GetFlags() & VXDO_SELECTABLE) != 0) return object;
    }
    return nullptr;
}
