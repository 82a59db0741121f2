/*
 * Runs a figure inside a drawing view: it owns the figure objects, maps between world, view and
 * device coordinates, and handles selection, dragging, the grid and writes to cells. A paint pass
 * calls PrepareDraw, which notes the drawing and the visible scale, and then Draw. User selection
 * goes through Select or SelectObjects, which change m_selection under a redraw lock and
 * afterwards report the rows to the bound sheet. The conversions rest on the world size, view
 * size, world offset and view position, which UpdateLayout enlarges together when the contents
 * outgrow them.
 */
#include "framework/output/VxFigure.h"

#include <algorithm>
#include <cmath>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxDrawObject.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxFigDestination.h"
#include "framework/output/VxFigureObject.h"
#include "platform/dc.h"
#include "platform/messagebox.h"

VX_IMPLEMENT_DYNAMIC(CVxFigure, CObject)

namespace {

constexpr unsigned kMixedKindsText = 27425;    // "Kan ikke markere objekter av ulik type."
constexpr unsigned kDeleteActionText = 27442;  // "Slett markerte objekter"
// Added to the caller's flags by all three ChangeCell methods.
constexpr std::uint32_t kFigureCellChange =
    VXC_FROM_FIGURE | VXC_FROM_CONTROL | VXC_AFTER | VXC_VALIDATE;  // 0x103800

// One user action on the undo list while it lives, closed on every path.
class CUndoActionScope {
public:
    CUndoActionScope(CPxtDocument* document, unsigned label)
        : m_undo(document != nullptr ? &document->GetUndoList() : nullptr) {
        // EndAction follows only when BeginAction answered true, so each end has its begin;
        // without a document the scope does nothing.
        m_began = m_undo != nullptr && m_undo->BeginAction(label);
    }
    ~CUndoActionScope() {
        if (m_began) m_undo->EndAction();
    }
    CUndoActionScope(const CUndoActionScope&) = delete;
    CUndoActionScope& operator=(const CUndoActionScope&) = delete;

private:
    CVxUndoList* m_undo;
    bool m_began = false;
};

// The bulk-change brackets to the document's other views: 0x802C now, 0x802B on every path out.
class CBulkChangeScope {
public:
    // The skipped target is the figure's own view, which DeleteSelection covers with a redraw lock
    // instead.
    CBulkChangeScope(CPxtDocument* document, CVxMessageTarget* skip)
        : m_document(document), m_skip(skip) {
        if (m_document != nullptr)
            m_document->SendToViews(WM_VX_BEGINUPDATE, 0, VX_UPDATE_DATA, m_skip);
    }
    ~CBulkChangeScope() {
        if (m_document != nullptr)
            m_document->SendToViews(WM_VX_ENDUPDATE, 0, VX_UPDATE_DATA, m_skip);
    }
    CBulkChangeScope(const CBulkChangeScope&) = delete;
    CBulkChangeScope& operator=(const CBulkChangeScope&) = delete;

private:
    CPxtDocument* m_document;
    CVxMessageTarget* m_skip;
};

// Bit 1 means add to the rows already selected, 2 the first call of a series and 4 the last. A
// single call that replaces the selection thus carries 2 + 4 = 6.
std::uint16_t SelectionFlags(bool add, bool first, bool last) {
    return static_cast<std::uint16_t>((add ? 1 : 0) | (first ? 2 : 0) | (last ? 4 : 0));
}

// The direction bits that allow a delta's component.
bool MayMove(int flags, int d, int negative, int positive) {
    return d == 0 || (flags & (d < 0 ? negative : positive)) != 0;
}

}  // namespace

CVxFigure::CVxFigure() = default;

CVxFigure::~CVxFigure() {
    // The flag goes up first: RemoveFromSelection then returns at once, so an object that calls it
    // while dying touches neither the view nor the emptied selection.
    m_bDestroying = true;
    m_selection.clear();
    m_pFocusObject = nullptr;
    DeleteFigureObjects();
}

// ---- overridable operations

void CVxFigure::SetSpreadInfo(std::unique_ptr<CVxSpreadInfo> info) {
    // The previous info is destroyed here, and null just clears it. A window that the new info
    // already has is kept; only a missing one is filled in from the view.
    m_pSpreadInfo = std::move(info);
    if (!m_pSpreadInfo) return;
    m_pSpreadInfo->SetOwner(this);
    if (m_pSpreadInfo->GetWindow() == nullptr && m_pView != nullptr)
        m_pSpreadInfo->SetWindow(m_pView->GetMessageTarget());
}

// The base only empties the figure; building new objects is left to an override.
void CVxFigure::RebuildObjects() {
    DeleteFigureObjects();
}

void CVxFigure::OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination) {
    // The loop runs over the live vector, so an object must not add or delete figure objects while
    // it handles the change.
    for (auto& object : m_figureObjects) object->OnDataChanged(data, destination);
}

void CVxFigure::Draw(CVxDrawing* drawing) {
    for (auto& object : m_figureObjects) object->Draw(drawing);
    // The drawing is only lent for one pass: PrepareDraw sets the pointer and it is dropped here,
    // so every Draw needs its own PrepareDraw.
    m_pDrawing = nullptr;
}

void CVxFigure::PrepareDraw(CVxDrawing* drawing) {
    m_pDrawing = drawing;
    if (drawing != nullptr && drawing->IsKindOf(RUNTIME_CLASS(CFigureDCDrawing)))
        static_cast<CFigureDCDrawing*>(drawing)->SetFigure(this);
    if (m_pView == nullptr) return;
    const SIZE client = m_pView->GetClientSize();
    // At least one pixel, because a client area of size 0 would make the divisions below fail.
    const float width = static_cast<float>(std::max(1, client.cx));
    const float height = static_cast<float>(std::max(1, client.cy));
    const CVxRect visible = m_pView->GetVisibleRect();
    m_VisibleOrigin = visible.m_First;
    float visibleWidth = std::fabs(visible.m_Second.x - visible.m_First.x);
    float visibleHeight = std::fabs(visible.m_Second.y - visible.m_First.y);
    // Written as a negated comparison so that a NaN also becomes 1.
    if (!(visibleWidth > 1.0f)) visibleWidth = 1.0f;
    if (!(visibleHeight > 1.0f)) visibleHeight = 1.0f;
    // A visible width of 1000 view units over 500 pixels gives 2 units per pixel.
    m_UnitsPerPixel = CVxSize(visibleWidth / width, visibleHeight / height);
    // Drawn before the objects, so the grid lies behind them. A surface that is not a device gets
    // no grid.
    if (drawing != nullptr && drawing->IsDeviceDrawing() && m_pView->IsGridVisible() &&
        drawing->GetDC() != nullptr)
        DrawGrid(*drawing->GetDC());
}

void CVxFigure::OnRowInserted(const CVxRecordRow&) {
    CVxRedrawLock lock(m_pView);
}

void CVxFigure::OnRowsRemoved(const CVxRecordRange&) {
    CVxRedrawLock lock(m_pView);
}

void CVxFigure::OnSourceReset(CVxRecordList*) {
    // The lock spans the deletion and the rebuilding, so the view is not repainted with the
    // objects half built.
    CVxRedrawLock lock(m_pView);
    RebuildObjects();
}

bool CVxFigure::CanInsertAt(int row) const {
    if (m_pSpreadInfo && !m_pSpreadInfo->CanInsertAt(row)) return false;
    // An empty figure takes a first row anywhere the sheet agrees; once it has objects, one must
    // be selected.
    return m_figureObjects.empty() || !m_selection.empty();
}

bool CVxFigure::CanDeleteAt(int row) const {
    if (m_pSpreadInfo && !m_pSpreadInfo->CanRemoveAt(row)) return false;
    return !m_selection.empty();
}

void CVxFigure::DeleteSelection() {
    if (m_selection.empty()) return;
    // The three scopes close in reverse order: the other views get their end notice, the undo
    // action ends, and the redraw lock goes last, when the deletion is complete.
    CVxRedrawLock lock(m_pView);
    CPxtDocument* document = GetDocument();
    CUndoActionScope action(document, kDeleteActionText);
    CBulkChangeScope bracket(document, m_pView != nullptr ? m_pView->GetMessageTarget() : nullptr);
    // The records first: deleting one shifts the rows of those after it, so a row taken later
    // would name another record.
    const CRuntimeClass* kind = m_selection.front()->GetKind();
    std::vector<CVxRecord*> records;
    // Empties the selection before any data goes, so that it holds no pointer to an object that
    // disappears with its record. Two objects of one record add that record once. The loop ends
    // because RemoveFromSelection erases the front object each time.
    while (!m_selection.empty()) {
        CVxDrawObject* object = m_selection.front();
        CVxRecord* record = object->GetRecord();
        if (record != nullptr && std::find(records.begin(), records.end(), record) == records.end())
            records.push_back(record);
        RemoveFromSelection(object);
    }
    DeleteObjectsData(records, kind);
}

void CVxFigure::BeginRubberBand(bool add) {
    // Select returns early when nothing is selected, so an empty selection causes no notice here.
    if (!add) Select(nullptr, false, true);
}

void CVxFigure::SelectInRect(const RECT& rect) {
    // Always adds: BeginRubberBand has already cleared the old selection when it was to be
    // replaced.
    SelectObjects(rect, true, true);
}

void CVxFigure::BeginMove(CVxDrawObject*, bool) {
    CDC* overlay = m_pView != nullptr ? m_pView->GetOverlayDC() : nullptr;
    // Each frame is drawn twice at the same place, once to show it and once to take it away,
    // across BeginMove, MoveSelection and EndMove. The track rectangle must therefore not change
    // between the two drawings. Objects that move live get no frame.
    for (CVxDrawObject* object : m_selection) {
        object->SetTrackRectQuietly(object->GetDeviceRect());
        if ((object->GetFlags() & VXDO_MOVES_LIVE) == 0 && overlay != nullptr)
            object->DrawTrackRect(*overlay);
    }
}

void CVxFigure::MoveSelection(CVxDrawObject*, const SIZE& delta) {
    // The selection moves as one piece: a direction barred to one object is dropped for all. With
    // a delta of (-5, 3) and one object that may not go left, every object moves by (0, 3).
    SIZE d = delta;
    for (const CVxDrawObject* object : m_selection) {
        const int flags = object->GetFlags();
        if (!MayMove(flags, d.cx, VXDO_MOVE_LEFT, VXDO_MOVE_RIGHT)) d.cx = 0;
        if (!MayMove(flags, d.cy, VXDO_MOVE_UP, VXDO_MOVE_DOWN)) d.cy = 0;
    }
    CDC* overlay = m_pView != nullptr ? m_pView->GetOverlayDC() : nullptr;
    for (CVxDrawObject* object : m_selection) {
        const bool live = (object->GetFlags() & VXDO_MOVES_LIVE) != 0;
        if (!live && overlay != nullptr) object->DrawTrackRect(*overlay);
        // The delta is the step since the last call, since the track rectangle keeps the steps
        // already made. New positions are reckoned from it and not from the object's device
        // rectangle.
        RECT r = object->GetTrackRect();
        r = RECT{r.left + d.cx, r.top + d.cy, r.right + d.cx, r.bottom + d.cy};
        object->SetTrackRectQuietly(r);
        if (live)
            object->MoveTopLeftTo(POINT{r.left, r.top});
        else if (overlay != nullptr)
            object->DrawTrackRect(*overlay);
    }
}

void CVxFigure::EndMove(CVxDrawObject*, const SIZE&) {
    CDC* overlay = m_pView != nullptr ? m_pView->GetOverlayDC() : nullptr;
    // A copy, so that a change of m_selection during a move cannot upset the loop; the objects
    // themselves must stay alive until it ends.
    const std::vector<CVxDrawObject*> selection = m_selection;
    for (CVxDrawObject* object : selection) {
        // Live objects already reached their place in MoveSelection.
        if ((object->GetFlags() & VXDO_MOVES_LIVE) != 0) continue;
        if (overlay != nullptr) object->DrawTrackRect(*overlay);
        const RECT& r = object->GetTrackRect();
        object->MoveTopLeftTo(POINT{r.left, r.top});
    }
}

void CVxFigure::DragHandle(CVxDrawObject* object, int handle, const POINT& point) {
    object->DragHandle(handle, point);
}

bool CVxFigure::CanShowProperties() const {
    return m_pFocusObject != nullptr && m_pFocusObject->CanShowProperties();
}

void CVxFigure::ShowProperties() {
    // Falls back on the object under the last mouse point when none has the focus, whereas
    // CanShowProperties looks at the focus object alone.
    CVxDrawObject* object = m_pFocusObject != nullptr ? m_pFocusObject : GetTargetObject();
    if (object != nullptr) object->ShowProperties();
}

// ---- placement and layout

bool CVxFigure::SetViewSize(const CVxSize& size) {
    // Refuses 0, negative values and NaN, because ViewToWorld divides by the view size and
    // WorldToView by the world size.
    if (!(size.cx > 0.0f) || !(size.cy > 0.0f)) return false;
    m_ViewSize = size;
    return true;
}

bool CVxFigure::SetWorldSize(const CVxSize& size) {
    if (!(size.cx > 0.0f) || !(size.cy > 0.0f)) return false;
    m_WorldSize = size;
    return true;
}

void CVxFigure::ExtendWorldBounds(float xMin, float xMax, float yMin, float yMax, bool flip) {
    // Without a view the new bounds are not recorded at all.
    if (m_pView == nullptr) return;
    bool grew = false;
    const auto lower = [&](float& bound, float v) {
        if (v < bound) bound = v, grew = true;
    };
    const auto raise = [&](float& bound, float v) {
        if (v > bound) bound = v, grew = true;
    };
    CVxRect& b = m_ContentBounds;
    lower(b.m_First.x, xMin);
    raise(b.m_Second.x, xMax);
    // Negating y exchanges the ends of the range: yMin 0 and yMax 50 become -50 to 0.
    if (flip) {
        raise(b.m_Second.y, -yMin);
        lower(b.m_First.y, -yMax);
    } else {
        lower(b.m_First.y, yMin);
        raise(b.m_Second.y, yMax);
    }
    if (!grew) return;
    const CVxRect visible = m_pView->GetVisibleRect();
    // While nothing is visible yet, the grown bounds are only kept; a later UpdateLayout takes
    // them up.
    if (std::fabs(visible.m_Second.x - visible.m_First.x) > 0.0f) {
        UpdateLayout();
        m_pView->InvalidateRect(nullptr, true);
    }
}

void CVxFigure::UpdateLayout() {
    const CVxRect& b = m_ContentBounds;
    float& ox = m_WorldOffset.x;
    float& oy = m_WorldOffset.y;
    const float ww = m_WorldSize.cx, wh = m_WorldSize.cy;
    // The window in the figure's own convention: x from -ox to ww - ox; y, negated, from
    // oy - wh to oy.
    const float left = std::min(-ox, 1.1f * b.m_First.x);
    // The contents get a tenth more room than they need: with offset 0, world width 1000 and
    // contents up to 1200, the right edge moves to 1320. The window never gets smaller than it
    // was.
    const float right = std::max(ww - ox, 1.1f * b.m_Second.x);
    const float bottom = std::min(oy - wh, -1.1f * b.m_Second.y);
    const float top = std::max(oy, -1.1f * b.m_First.y);
    const float width = right - left, height = top - bottom;

    bool shows = false;
    CVxPoint topLeft;
    if (m_pView != nullptr) {
        const CVxRect visible = m_pView->GetVisibleRect();
        shows = std::fabs(visible.m_Second.x - visible.m_First.x) > 0.0f;
        // The corner is taken in world coordinates while the old sizes and offset still hold, so
        // that the scroll at the end can bring the same world point back to it.
        if (shows) topLeft = ViewToWorld(visible.m_First);
    }
    bool changed = false;
    if (width > ww) {
        // The view size grows in the same proportion as the world, so what is drawn keeps its
        // scale: a view width of 500 for a world of 1000 becomes 660 for 1320.
        m_ViewSize.cx = m_ViewSize.cx * width / ww;
        m_WorldSize.cx = width;
        changed = true;
    }
    if (height > wh) {
        m_ViewSize.cy = m_ViewSize.cy * height / wh;
        m_WorldSize.cy = height;
        changed = true;
    }
    // Offsets only rise. When the left edge moves to -110, the offset becomes 110 and that edge
    // lies at the start of the figure's view area.
    if (-left > ox) ox = -left, changed = true;
    if (top > oy) oy = top, changed = true;
    if (!changed || m_pView == nullptr) return;
    m_pView->EnsureWorldSize(m_ViewSize);
    if (shows) ScrollToPoint(topLeft, 0);
}

void CVxFigure::ScrollToPoint(const CVxPoint& world, int mode) {
    if (m_pView == nullptr) return;
    const CVxPoint view = WorldToView(world);
    const SIZE total = m_pView->GetTotalLogicalSize();
    const SIZE client = m_pView->GetClientLogicalSize();
    // The share of the figure's view size becomes the same share of the scroll size. View y runs
    // up and logical y down from 0, hence the subtraction: 750 of 1000 in a scroll height of 2000
    // gives 1500 - 2000 = -500, which is 500 below the top.
    int x = NearestIntHalfUp(double(view.x) * total.cx / m_ViewSize.cx);
    int y = NearestIntHalfUp(double(view.y) * total.cy / m_ViewSize.cy) - total.cy;
    // The mode says where the point ends up: 0 top left, 1 top right, 2 bottom left, 3 bottom
    // right, 4 the middle.
    switch (mode) {
        case 1:
            x -= client.cx;
            break;
        case 2:
            y += client.cy;
            break;
        case 3:
            x -= client.cx;
            y += client.cy;
            break;
        case 4:
            x -= client.cx / 2;
            y += client.cy / 2;
            break;
        default:
            break;
    }
    m_pView->ScrollTo(POINT{x, y});
    // Taken again at once, because the conversions that follow depend on the new scroll position.
    m_pView->UpdateVisibleRect();
}

// Gives the first step whose lines stand at least 5 pixels apart: a spacing of 10 at 0.2 pixels
// per unit tries 2 and 4 pixels, then returns 50 with 10.
double CVxFigure::GridStep(double spacing, double pixelsPerUnit) {
    constexpr double kMinGridPixels = 5.0;
    // 1, 2, 5, 10, 20, 50 ... times the spacing: the lines stay on round multiples of it.
    for (double every = 1.0; every < 1e30; every *= 10.0)
        for (double factor : {1.0, 2.0, 5.0})
            if (spacing * every * factor * pixelsPerUnit >= kMinGridPixels)
                return spacing * every * factor;
    // Ends the search when the scale is so small, or 0, that no step is wide enough.
    return spacing * 1e30;
}

void CVxFigure::DrawGrid(CDC& dc) {
    if (m_pView == nullptr) return;
    const SIZE client = m_pView->GetClientSize();
    if (client.cx <= 0 || client.cy <= 0) return;
    m_pView->UpdateVisibleRect();
    const CVxRect world = ViewRectToWorld(m_pView->GetVisibleRect());
    const double x0 = world.m_First.x, x1 = world.m_Second.x;
    const double y0 = world.m_First.y, y1 = world.m_Second.y;
    const double spacing = m_pView->GetGridSpacing();
    // Stepping by a spacing of 0 or less would never end.
    if (!(spacing > 0.0)) return;
    const double width = std::fabs(x1 - x0), height = std::fabs(y1 - y0);
    const bool vertical = width > 0.0;
    const bool horizontal = height > 0.0;
    // Lines of the spacing closer than a few pixels would only grey the view, and over a long
    // enough beam they would be millions: the grid then stands on every so many of the snap
    // points, as many as keep its lines apart.
    const double s = GridStep(spacing, std::min(vertical ? client.cx / width : 1e300,
                                                horizontal ? client.cy / height : 1e300));
    // Lines are set in client pixels from the top left corner, so the map mode and origin are put
    // aside and restored at the end together with the pen.
    const int mode = dc.SetMapMode(MM_TEXT);
    const POINT origin = dc.SetViewportOrg(0, 0);
    const LOGPEN pen = dc.SelectPen(MakePen(PS_DOT, 1, m_pView->GetGridColour()));
    const int capabilities = m_pView->GetCapabilities();
    if ((capabilities & VXVIEW_VERT_GRID) != 0 && vertical) {
        // The extra tenth of a step keeps the last line when repeated addition drifts a little.
        // From 30 to 410 with step 100, the limit is 410 and the lines stand at 100, 200, 300 and
        // 400; in a client 760 pixels wide the first falls on pixel 140.
        const double end = std::floor(x1 / s) * s + 0.1 * s;
        for (double v = std::ceil(x0 / s) * s; v <= end; v += s) {
            const int x = NearestIntHalfUp((v - x0) * client.cx / width);
            dc.MoveTo(x, 0);
            dc.LineTo(x, client.cy);
        }
    }
    if ((capabilities & VXVIEW_HORZ_GRID) != 0 && horizontal) {
        // Here y0 is the upper edge, so the loop runs downwards, from the line at or above the top
        // to the one at or below the bottom. Lines beyond the edges fall outside the client area.
        const double end = std::floor(y1 / s) * s - 0.1 * s;
        for (double v = std::ceil(y0 / s) * s; v >= end; v -= s) {
            const int y = NearestIntHalfUp((y0 - v) * client.cy / height);
            dc.MoveTo(0, y);
            dc.LineTo(client.cx, y);
        }
    }
    dc.SelectPen(pen);
    dc.SetViewportOrg(origin.x, origin.y);
    dc.SetMapMode(mode);
}

void CVxFigure::DrawSelectionTrackers(CVxDrawing* drawing) {
    CDC* dc = drawing != nullptr ? drawing->GetDC() : nullptr;
    if (dc == nullptr) return;
    for (CVxDrawObject* object : m_selection) object->DrawTracker(*dc);
}

// ---- conversions

CVxPoint CVxFigure::WorldToView(const CVxPoint& world) const {
    // With offset 100, view width 500, world width 1000 and position 0, world x 200 becomes (200 +
    // 100) * 500 / 1000 = 150. ViewToWorld undoes these steps in reverse and must be changed along
    // with this.
    return CVxPoint(
        (world.x + m_WorldOffset.x) * m_ViewSize.cx / m_WorldSize.cx + m_ViewPosition.x,
        (world.y + m_WorldOffset.y) * m_ViewSize.cy / m_WorldSize.cy + m_ViewPosition.y);
}

CVxPoint CVxFigure::ViewToWorld(const CVxPoint& view) const {
    return CVxPoint((view.x - m_ViewPosition.x) * m_WorldSize.cx / m_ViewSize.cx - m_WorldOffset.x,
                    (view.y - m_ViewPosition.y) * m_WorldSize.cy / m_ViewSize.cy - m_WorldOffset.y);
}

CVxPoint CVxFigure::DeviceToWorld(const POINT& device) const {
    // Without a view, a pixel counts as one view unit; WorldToDevice does the same the other way.
    const CVxPoint view =
        m_pView != nullptr ? m_pView->DeviceToView(device)
                           : CVxPoint(static_cast<float>(device.x), static_cast<float>(device.y));
    return ViewToWorld(view);
}

POINT CVxFigure::WorldToDevice(const CVxPoint& world) const {
    const CVxPoint view = WorldToView(world);
    if (m_pView != nullptr) return m_pView->ViewToDevice(view);
    return POINT{NearestIntHalfUp(view.x), NearestIntHalfUp(view.y)};
}

RECT CVxFigure::WorldRectToDevice(const CVxRect& world) const {
    // The corners are converted as they stand and not put in order, so top may come out greater
    // than bottom.
    const POINT a = WorldToDevice(world.m_First), b = WorldToDevice(world.m_Second);
    return RECT{a.x, a.y, b.x, b.y};
}

SIZE CVxFigure::WorldSizeToDevice(const CVxSize& size) const {
    // The difference of two converted corners, so it has a sign: where device y runs down, a
    // positive world height gives a negative cy.
    const RECT r = WorldRectToDevice(CVxRect(0.0f, 0.0f, size.cx, size.cy));
    return SIZE{r.right - r.left, r.bottom - r.top};
}

CVxRect CVxFigure::ViewRectToWorld(const CVxRect& view) const {
    return CVxRect(ViewToWorld(view.m_First), ViewToWorld(view.m_Second));
}

// ---- figure objects

CVxFigureObject* CVxFigure::AddFigureObject(std::unique_ptr<CVxFigureObject> object) {
    // The figure takes ownership; the returned pointer stays valid until the figure objects are
    // deleted, even if the vector grows.
    object->SetFigure(this);
    m_figureObjects.push_back(std::move(object));
    return m_figureObjects.back().get();
}

void CVxFigure::DeleteFigureObjects() {
    // The vector is emptied before the objects die, so anything they call on the figure finds no
    // half-deleted list.
    std::vector<std::unique_ptr<CVxFigureObject>> old;
    old.swap(m_figureObjects);
    old.clear();
}

int CVxFigure::IndexOfFigureObject(const CVxFigureObject* object) const {
    for (std::size_t i = 0; i < m_figureObjects.size(); ++i)
        if (m_figureObjects[i].get() == object) return static_cast<int>(i);
    return -1;
}

CVxFigureObject* CVxFigure::GetFigureObjectAt(int index) const {
    if (index < 0 || index >= GetFigureObjectCount()) return nullptr;
    return m_figureObjects[static_cast<std::size_t>(index)].get();
}

std::vector<CVxDrawObject*> CVxFigure::AllDrawObjects() const {
    std::vector<CVxDrawObject*> all;
    for (const auto& figureObject : m_figureObjects)
        for (int i = 0; i < figureObject->GetDrawObjectCount(); ++i)
            all.push_back(figureObject->GetDrawObjectAt(i));
    return all;
}

int CVxFigure::RowOf(const CVxDrawObject* object) const {
    // The row is the position among the figure objects, so these must stand in the order of the
    // rows; -1 when the object's owner is not in the list.
    return IndexOfFigureObject(object->GetFigureObject());
}

// ---- hit tests and selection

CVxDrawObject* CVxFigure::HitTest(const POINT& point) const {
    std::vector<CVxDrawObject*> hits;
    for (const auto& figureObject : m_figureObjects) figureObject->CollectHits(point, hits);
    // Among overlapping objects the one whose centre is nearest wins, and on a tie the one
    // collected first. A centre 3 pixels across and 4 down counts as 5 away.
    CVxDrawObject* nearest = nullptr;
    double best = 0.0;
    for (CVxDrawObject* object : hits) {
        const RECT& r = object->GetDeviceRect();
        const double dx = (r.left + r.right) / 2.0 - point.x;
        const double dy = (r.top + r.bottom) / 2.0 - point.y;
        const double distance = std::hypot(dx, dy);
        if (nearest == nullptr || distance < best) nearest = object, best = distance;
    }
    return nearest;
}

CVxDrawObject* CVxFigure::GetHitObject(const POINT& point) const {
    // Handles of the focus object come first, so they can be grabbed even where another object
    // lies under the point.
    if (m_pFocusObject != nullptr && m_pFocusObject->HitTestHandle(point, true) >= 0)
        return m_pFocusObject;
    return HitTest(point);
}

CVxDrawObject* CVxFigure::GetTargetObject() const {
    return m_pView != nullptr ? GetHitObject(m_pView->GetLastMousePoint()) : nullptr;
}

bool CVxFigure::CanJoinSelection(const CVxDrawObject* object) const {
    // Comparing with the front is enough as long as the selection holds one kind.
    return m_selection.empty() || m_selection.front()->GetKind() == object->GetKind();
}

bool CVxFigure::IsSelected(const CVxDrawObject* object) const {
    return std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end();
}

void CVxFigure::AddToSelection(CVxDrawObject* object) {
    // Skips the kind check, focus, repaint and notice that Select provides; those are left to the
    // caller.
    if (object != nullptr && !IsSelected(object)) m_selection.push_back(object);
}

void CVxFigure::Select(CVxDrawObject* object, bool add, bool notify) {
    // Only adding can mix kinds, since a replaced selection is cleared first. The drag is ended
    // before the message box opens, because the box runs its own message loop and takes the mouse.
    if (object != nullptr && add && !CanJoinSelection(object)) {
        if (m_pView != nullptr) {
            const RECT& r = object->GetDeviceRect();
            m_pView->EndDrag(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        }
        VxMessageBoxId(kMixedKindsText, MB_OK | MB_ICONSTOP);
        return;
    }
    if (object == nullptr && (add || m_selection.empty())) return;
    {
        // The block ends the lock before the notice goes out below.
        CVxRedrawLock lock(m_pView);
        if (!add) Deselect(nullptr);
        if (object != nullptr) {
            m_pFocusObject = object;
            // An object already selected only takes the focus and is repainted.
            if (!IsSelected(object)) {
                m_selection.push_back(object);
                object->SyncSelection();
            }
            InvalidateObject(object);
        }
    }
    if (notify) NotifySelection(add);
}

void CVxFigure::SelectObjects(const RECT& rect, bool add, bool notify) {
    {
        CVxRedrawLock lock(m_pView);
        if (!add) Deselect(nullptr);
        for (auto& figureObject : m_figureObjects) figureObject->SelectIntersecting(rect, add);
    }
    if (notify) NotifySelection(add);
}

void CVxFigure::Deselect(CVxDrawObject* object) {
    if (object != nullptr) {
        RemoveFromSelection(object);
        return;
    }
    // Repainted before the list is cleared, because InvalidateObject adds room for the tracker
    // only while the object is selected.
    const std::vector<CVxDrawObject*> selection = m_selection;
    for (CVxDrawObject* selected : selection) InvalidateObject(selected);
    m_selection.clear();
    m_pFocusObject = nullptr;
}

void CVxFigure::RemoveFromSelection(CVxDrawObject* object) {
    if (m_bDestroying) return;
    // Repainted while still selected, so the tracker goes with it.
    InvalidateObject(object);
    // Taken out even without a view: the object may be on its way to deletion.
    m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), object),
                      m_selection.end());
    if (m_pFocusObject == object) m_pFocusObject = nullptr;
}

void CVxFigure::NotifySelection(bool add) {
    if (m_selection.empty()) {
        // An empty selection is still reported, as zero rows in one call that is both first and
        // last.
        if (m_pSpreadInfo) m_pSpreadInfo->SelectRows(0, 0, SelectionFlags(add, true, true));
        return;
    }
    // The selection holds objects of one kind, so of one binding.
    CVxSpreadInfo* info = GetSelectionBinding(m_selection.front());
    if (info == nullptr) return;
    const std::size_t count = m_selection.size();
    for (std::size_t i = 0; i < count; ++i) {
        const bool first = i == 0, last = i + 1 == count;
        // The first call replaces the old rows and the others add to them: three objects without
        // add send the flags 2, 1 and 5. SelectRows must not shrink the selection meanwhile, as
        // the count is fixed beforehand.
        info->SelectRows(GetSelectionRow(m_selection[i]), 1,
                         SelectionFlags(add || !first, first, last));
    }
}

void CVxFigure::SelectRecord(CVxRecord* record) {
    CVxDrawObject* object = FindDrawObject(record);
    if (object == nullptr) {
        Select(nullptr, false, false);
        return;
    }
    // The guard is up while Select calls SyncSelection on the object. Its earlier value is put
    // back, not false, so a caller that had already set it keeps it.
    const bool guard = object->IsSyncing();
    object->SetSyncGuard(true);
    Select(object, false, false);
    object->SetSyncGuard(guard);
}

void CVxFigure::InvalidateObject(CVxDrawObject* object) {
    if (m_pView == nullptr || object == nullptr) return;
    RECT r = object->GetDeviceRect();
    if (m_pView->IsActive() && IsSelected(object)) {
        // The tracker around a selected object.
        r.left -= 4;
        r.top -= 5;
        r.right += 5;
        r.bottom += 4;
    }
    // One more pixel on each side. For a selected object at {10, 10, 20, 20} in an active view the
    // tracker gives {6, 5, 25, 24}, and the area repainted is {5, 4, 26, 25}.
    r = InflatedRect(r, 1, 1);
    if (m_pView->HasWindow()) m_pView->InvalidateRect(&r, false);
}

CVxDrawObject* CVxFigure::Find(CVxDrawObject* start, CVxDrawObject* stop, bool wrap, bool forward) {
    const std::vector<CVxDrawObject*> all = AllDrawObjects();
    CVxDrawObject* found = FindSelectableObject(all, start, stop, wrap, forward);
    // A hit replaces the selection and is reported; without one the selection stays as it is.
    if (found != nullptr) Select(found, false, true);
    return found;
}

CVxDrawObject* CVxFigure::FindNextObject(CVxDrawObject* start, CVxDrawObject* stop, bool wrap) {
    return Find(start, stop, wrap, true);
}

CVxDrawObject* CVxFigure::FindPreviousObject(CVxDrawObject* start, CVxDrawObject* stop, bool wrap) {
    return Find(start, stop, wrap, false);
}

// ---- writing cells

bool CVxFigure::ChangeCellInt(CVxSpreadInfo* info, std::int32_t value, int column, int row,
                              std::uint32_t flags) {
    // The sender lives only for this call and carries the column as its id, so nothing may keep a
    // pointer to it. The same holds in the two methods below.
    CVxFigDestination sender(this, column);
    return info->SetInt(value, flags | kFigureCellChange, &sender, column, row);
}

bool CVxFigure::ChangeCellFloat(CVxSpreadInfo* info, float value, int column, int row,
                                std::uint32_t flags) {
    CVxFigDestination sender(this, column);
    return info->SetFloat(value, flags | kFigureCellChange, &sender, column, row);
}

bool CVxFigure::ChangeCellLink(CVxSpreadInfo* info, CVxRecord* record, int column, int row,
                               std::uint32_t flags) {
    CVxFigDestination sender(this, column);
    return info->SetLink(record, flags | kFigureCellChange, &sender, column, row);
}

CPxtDocument* CVxFigure::GetDocument() const {
    // The view's document takes precedence; the stored pointer counts only for a figure without a
    // view.
    return m_pView != nullptr ? m_pView->GetDocument() : m_pDocument;
}
