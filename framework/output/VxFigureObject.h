// CVxFigureObject: one row of a figure's data source and the draw objects that show it (a
// support, a span, a load). Figures keep their figure objects in row order, so the position of a
// figure object in its figure is the row that selections and edits use. It owns its draw objects.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi.h"
#include "platform/geometry.h"
#include "platform/object.h"

class CPxtDocument;
class CVxDataDestination;
class CVxDrawObject;
class CVxDrawing;
class CVxFigure;
class CVxFigureView;
struct CVxUpdateData;

class CVxFigureObject : public CObject {
    VX_DECLARE_DYNAMIC(CVxFigureObject)

public:
    CVxFigureObject();
    ~CVxFigureObject() override;

    // The index in its figure (-1 outside a figure).
    virtual int GetRow() const;
    // A changed cell of the data; subclasses update their draw objects from it.
    virtual void OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination) {
        (void)data, (void)destination;
    }
    virtual void Draw(CVxDrawing* drawing);
    // Moves the draw objects so that their union's top-left corner lands on the device point.
    virtual void MoveTo(const POINT& point);
    // Moves each edge of the draw objects by the distance of the union's edge to the rectangle's.
    virtual void SetRect(const RECT& rect);
    virtual void MoveByWorld(const CVxSize& size);
    // Offsets every draw object by the device delta; nothing for (0, 0).
    virtual void MoveBy(const SIZE& delta);
    // A copy with clones of every draw object, appended to the figure; null when the class makes
    // no copies.
    virtual CVxFigureObject* Duplicate();
    virtual std::unique_ptr<CVxFigureObject> CreateCopy() const;
    // The first handle (0..8) of a draw object under the point, else -1.
    virtual int HitTest(const POINT& point, bool handles) const;
    virtual bool IntersectsRect(const RECT& rect) const;

    // --- Draw objects.
    CVxDrawObject* AddDrawObject(std::unique_ptr<CVxDrawObject> object);
    // Before the object at the index (appended past the end).
    CVxDrawObject* InsertDrawObject(int index, std::unique_ptr<CVxDrawObject> object);
    // Deletes the object at the index and puts the new one there; appends past the end.
    CVxDrawObject* ReplaceDrawObject(int index, std::unique_ptr<CVxDrawObject> object);
    void DeleteDrawObject(int index);
    void DeleteDrawObjects();
    CVxDrawObject* GetDrawObjectAt(int index) const;
    int IndexOfDrawObject(const CVxDrawObject* object) const;
    int GetDrawObjectCount() const { return static_cast<int>(m_drawObjects.size()); }

    // The union of the draw objects' device rectangles (empty without any).
    void GetUnionRect(RECT& rect) const;
    // Appends every draw object that contains the point.
    void CollectHits(const POINT& point, std::vector<CVxDrawObject*>& hits) const;
    // Selects every selectable draw object that meets the rectangle and may join the selection.
    void SelectIntersecting(const RECT& rect, bool add);
    // The next (previous) selectable draw object after (before) the start, null on reaching the
    // stop object; the one found is selected alone. With wrap the search goes on from the first
    // (last) object up to the start.
    CVxDrawObject* FindNextObject(CVxDrawObject* start, CVxDrawObject* stop, bool wrap);
    CVxDrawObject* FindPreviousObject(CVxDrawObject* start, CVxDrawObject* stop, bool wrap);

    CVxFigure* GetFigure() const { return m_pFigure; }
    void SetFigure(CVxFigure* figure) { m_pFigure = figure; }
    CVxFigureView* GetView() const;
    CPxtDocument* GetDocument() const;

private:
    // Invalidates the figure's view and marks the document modified around a move or resize.
    void AfterMove();
    CVxDrawObject* Find(CVxDrawObject* start, CVxDrawObject* stop, bool wrap, bool forward);

    CVxFigure* m_pFigure = nullptr;
    std::vector<std::unique_ptr<CVxDrawObject>> m_drawObjects;
};
