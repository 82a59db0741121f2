/*
 * Implements a figure object as an owning, ordered list of draw objects plus a plain pointer back
 * to the figure that holds it. Drawing, hit testing, moving and searching all walk that list from
 * the front, so its order is both paint order and search order. Row, view and document are asked
 * of the figure on each call, and without a figure they come back as -1 or null. Changes to the
 * list give new objects their back pointer before storing them, and take old ones out of the list
 * before destroying them.
 */
#include "framework/output/VxFigureObject.h"

#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "framework/output/VxDrawObject.h"
#include "framework/output/VxFigure.h"

VX_IMPLEMENT_DYNAMIC(CVxFigureObject, CObject)

CVxFigureObject::CVxFigureObject() = default;

// Empties the list while the members are still alive, so a draw object's destructor can still
// reach its figure object and finds no draw objects there.
CVxFigureObject::~CVxFigureObject() {
    DeleteDrawObjects();
}

int CVxFigureObject::GetRow() const {
    return m_pFigure != nullptr ? m_pFigure->IndexOfFigureObject(this) : -1;
}

void CVxFigureObject::Draw(CVxDrawing* drawing) {
    for (auto& object : m_drawObjects) object->Draw(drawing);
}

void CVxFigureObject::GetUnionRect(RECT& rect) const {
    rect = RECT{};
    // The first rectangle is taken as it stands, so the zeroed start value never enters the union;
    // it remains only as the answer for an empty list.
    for (std::size_t i = 0; i < m_drawObjects.size(); ++i) {
        const RECT& r = m_drawObjects[i]->GetDeviceRect();
        rect = i == 0 ? r : UnionedRect(rect, r);
    }
}

void CVxFigureObject::AfterMove() {
    if (CVxFigureView* view = GetView()) view->InvalidateRect(nullptr, false);
}

void CVxFigureObject::MoveTo(const POINT& point) {
    RECT u;
    GetUnionRect(u);
    // One shift for the whole group keeps the objects' relative positions. With the union's corner
    // at (10, 20) and the point (15, 18) the shift is (5, -2), so an object at (30, 40) goes to
    // (35, 38).
    const int dx = point.x - u.left, dy = point.y - u.top;
    if (dx == 0 && dy == 0) return;
    AfterMove();
    for (auto& object : m_drawObjects) {
        const RECT& r = object->GetDeviceRect();
        object->MoveTopLeftTo(POINT{r.left + dx, r.top + dy});
    }
    AfterMove();
    if (CPxtDocument* document = GetDocument()) document->SetModifiedFlag();
}

void CVxFigureObject::SetRect(const RECT& rect) {
    RECT u;
    GetUnionRect(u);
    // Each edge has its own shift, and every object gets the same four, so objects are not scaled
    // in proportion. Widening the union from 10..50 to 10..70 gives dl 0 and dr 20: an object at
    // 20..30 becomes 20..50.
    const int dl = rect.left - u.left, dt = rect.top - u.top;
    const int dr = rect.right - u.right, db = rect.bottom - u.bottom;
    if (dl == 0 && dt == 0 && dr == 0 && db == 0) return;
    AfterMove();
    for (auto& object : m_drawObjects) {
        const RECT& r = object->GetDeviceRect();
        object->ResizeTo(RECT{r.left + dl, r.top + dt, r.right + dr, r.bottom + db});
    }
    AfterMove();
    if (CPxtDocument* document = GetDocument()) document->SetModifiedFlag();
}

void CVxFigureObject::MoveByWorld(const CVxSize& size) {
    if (m_pFigure != nullptr) MoveBy(m_pFigure->WorldSizeToDevice(size));
}

// Unlike MoveTo and SetRect, this itself neither invalidates the view nor sets the document's
// modified flag.
void CVxFigureObject::MoveBy(const SIZE& delta) {
    if (delta.cx == 0 && delta.cy == 0) return;
    for (auto& object : m_drawObjects) object->Offset(delta);
}

CVxFigureObject* CVxFigureObject::Duplicate() {
    std::unique_ptr<CVxFigureObject> copy = CreateCopy();
    if (!copy) return nullptr;
    // Each clone is given the new figure object as its owner, not this one. Outside a figure the
    // copy is dropped again with whatever it holds, and the caller gets null.
    for (auto& object : m_drawObjects) object->Clone(copy.get());
    if (m_pFigure == nullptr) return nullptr;
    return m_pFigure->AddFigureObject(std::move(copy));
}

// A subclass overrides this to have Duplicate build its own type, or returns null to refuse
// copying.
std::unique_ptr<CVxFigureObject> CVxFigureObject::CreateCopy() const {
    return std::make_unique<CVxFigureObject>();
}

int CVxFigureObject::HitTest(const POINT& point, bool handles) const {
    // The first object in list order that reports a handle wins, even if a later one painted over
    // it; the answer does not tell which object it was.
    for (const auto& object : m_drawObjects) {
        const int handle = object->HitTestHandle(point, handles);
        if (handle >= 0) return handle;
    }
    return -1;
}

bool CVxFigureObject::IntersectsRect(const RECT& rect) const {
    return std::any_of(m_drawObjects.begin(), m_drawObjects.end(),
                       [&](const auto& object) { return object->IntersectsRect(rect); });
}

// ---- draw objects

CVxDrawObject* CVxFigureObject::AddDrawObject(std::unique_ptr<CVxDrawObject> object) {
    return InsertDrawObject(GetDrawObjectCount(), std::move(object));
}

CVxDrawObject* CVxFigureObject::InsertDrawObject(int index, std::unique_ptr<CVxDrawObject> object) {
    object->SetFigureObject(this);
    // Out-of-range positions are clamped: with 4 objects, -3 inserts at the front and 99 appends.
    // The object must not be null, as it is used before it is stored. The list keeps ownership and
    // the caller gets a plain pointer.
    const int at = std::clamp(index, 0, GetDrawObjectCount());
    return m_drawObjects.insert(m_drawObjects.begin() + at, std::move(object))->get();
}

CVxDrawObject* CVxFigureObject::ReplaceDrawObject(int index,
                                                  std::unique_ptr<CVxDrawObject> object) {
    if (index < 0 || index >= GetDrawObjectCount()) return AddDrawObject(std::move(object));
    object->SetFigureObject(this);
    // The old one leaves the selection while it is still in place.
    std::unique_ptr<CVxDrawObject> old = std::move(m_drawObjects[static_cast<std::size_t>(index)]);
    // The new object fills the slot before the old one is destroyed, so code run by the old one's
    // destructor meets no null entry in the list.
    m_drawObjects[static_cast<std::size_t>(index)] = std::move(object);
    old.reset();
    return m_drawObjects[static_cast<std::size_t>(index)].get();
}

void CVxFigureObject::DeleteDrawObject(int index) {
    if (index < 0 || index >= GetDrawObjectCount()) return;
    // Held until the function returns, so the object dies after its slot has been erased and the
    // indexes have closed up.
    std::unique_ptr<CVxDrawObject> old = std::move(m_drawObjects[static_cast<std::size_t>(index)]);
    m_drawObjects.erase(m_drawObjects.begin() + index);
}

void CVxFigureObject::DeleteDrawObjects() {
    // The swap leaves the member list empty before the first object is destroyed; the objects then
    // die with the local vector.
    std::vector<std::unique_ptr<CVxDrawObject>> old;
    old.swap(m_drawObjects);
}

CVxDrawObject* CVxFigureObject::GetDrawObjectAt(int index) const {
    if (index < 0 || index >= GetDrawObjectCount()) return nullptr;
    return m_drawObjects[static_cast<std::size_t>(index)].get();
}

int CVxFigureObject::IndexOfDrawObject(const CVxDrawObject* object) const {
    for (int i = 0; i < GetDrawObjectCount(); ++i)
        if (m_drawObjects[static_cast<std::size_t>(i)].get() == object) return i;
    return -1;
}

// Hits are added behind what the vector already holds, in paint order, so the topmost hit of this
// object comes last. The pointers stay owned by the list.
void CVxFigureObject::CollectHits(const POINT& point, std::vector<CVxDrawObject*>& hits) const {
    for (const auto& object : m_drawObjects)
        if (object->ContainsPoint(point)) hits.push_back(object.get());
}

void CVxFigureObject::SelectIntersecting(const RECT& rect, bool add) {
    if (m_pFigure == nullptr) return;
    for (const auto& object : m_drawObjects) {
        if ((object->GetFlags() & VXDO_SELECTABLE) != 0 && object->IntersectsRect(rect) &&
            m_pFigure->CanJoinSelection(object.get()))
            m_pFigure->Select(object.get(), add, false);
    }
}

CVxDrawObject* CVxFigureObject::Find(CVxDrawObject* start, CVxDrawObject* stop, bool wrap,
                                     bool forward) {
    std::vector<CVxDrawObject*> objects;
    for (const auto& object : m_drawObjects) objects.push_back(object.get());
    CVxDrawObject* found = FindSelectableObject(objects, start, stop, wrap, forward);
    // Outside a figure the object found is still returned, but nothing is selected.
    if (found != nullptr && m_pFigure != nullptr) m_pFigure->Select(found, false, true);
    return found;
}

CVxDrawObject* CVxFigureObject::FindNextObject(CVxDrawObject* start, CVxDrawObject* stop,
                                               bool wrap) {
    return Find(start, stop, wrap, true);
}

CVxDrawObject* CVxFigureObject::FindPreviousObject(CVxDrawObject* start, CVxDrawObject* stop,
                                                   bool wrap) {
    return Find(start, stop, wrap, false);
}

CVxFigureView* CVxFigureObject::GetView() const {
    return m_pFigure != nullptr ? m_pFigure->GetView() : nullptr;
}

CPxtDocument* CVxFigureObject::GetDocument() const {
    return m_pFigure != nullptr ? m_pFigure->GetDocument() : nullptr;
}
