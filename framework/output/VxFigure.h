// CVxFigure: one drawn model inside a drawing view: a list of figure objects, each tied to one row
// of the figure's data source and owning the draw objects that show it. The figure owns its world
// window and its placement in the view (what its CFigureDCDrawing reads), converts between its
// world (y up), the view's coordinates and device pixels, keeps the selection (one kind of draw
// object) and the focus object, answers hit tests, carries what the mouse tools call, and writes
// edits back through its binding with itself as the sender, so grids bound to the same data
// follow.
//
// Placement: world to view is (x + ox) vw / ww + px, (y + oy) vh / wh + py with the world offset
// (ox, oy), world size (ww, wh), view size (vw, vh) and view position (px, py); sizes stay above
// zero.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/output/FigureDCDrawing.h"
#include "framework/output/VxFigureView.h"
#include "platform/object.h"

class CDC;
class CPxtDocument;
class CVxDataDestination;
class CVxDrawObject;
class CVxDrawing;
class CVxFigureObject;
class CVxRecord;
class CVxRecordList;
class CVxSpreadInfo;
struct CVxRecordRange;
struct CVxRecordRow;
struct CVxSelectRange;
struct CVxUpdateData;

class CVxFigure : public CObject, public CVxFigurePlacement {
    VX_DECLARE_DYNAMIC(CVxFigure)

public:
    // World and view 1000 x 1000 at (0, 0); subclasses set their own scale.
    CVxFigure();
    // Deletes the figure objects (their draw objects leave the selection quietly).
    ~CVxFigure() override;

    // --- Overridable operations.
    virtual bool CanEdit() const { return true; }
    // The draw object that shows the record; null in the base.
    virtual CVxDrawObject* FindDrawObject(CVxRecord* record) {
        (void)record;
        return nullptr;
    }
    // Takes the binding, becomes its owner and gives it the view as its window when it has none.
    virtual void SetSpreadInfo(std::unique_ptr<CVxSpreadInfo> info);
    // Deletes all figure objects; subclasses then make them from the data.
    virtual void RebuildObjects();
    // A changed cell, passed to every figure object. The figure hears its own writes here once
    // (from the sending destination), so this must stay a redraw.
    virtual void OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination);
    virtual void Draw(CVxDrawing* drawing);
    // Keeps the drawing, takes the zoom and the scroll position from the view and draws the grid
    // on a device drawing when the view shows one.
    virtual void PrepareDraw(CVxDrawing* drawing);
    // Deletes the data of a deleted draw object, given its record (taken before any record of
    // the selection was deleted) and its kind; nothing in the base.
    virtual void DeleteObjectData(CVxRecord* record, const CRuntimeClass* kind) {
        (void)record, (void)kind;
    }
    // Deletes the data of every deleted draw object of one Delete, in the order chosen; by
    // default each through DeleteObjectData. A figure whose objects ask before they go asks
    // once here for all of them.
    virtual void DeleteObjectsData(const std::vector<CVxRecord*>& records,
                                   const CRuntimeClass* kind) {
        for (CVxRecord* record : records) DeleteObjectData(record, kind);
    }
    virtual void OnRowInserted(const CVxRecordRow& row);
    virtual void OnRowsRemoved(const CVxRecordRange& range);
    virtual void OnRangeSelected(const CVxSelectRange& range) { (void)range; }
    virtual void OnSourceReset(CVxRecordList* list);
    virtual void SaveSettings() {}
    virtual void OnDocumentFlagsChanged(int flags) { (void)flags; }
    virtual bool CanInsertAt(int row) const;
    virtual bool CanInsert() const { return false; }
    // Row -1: the selection.
    virtual bool CanDeleteAt(int row) const;
    virtual void Insert() {}
    // Deletes the records of the selected objects as one undo action "Slett markerte objekter",
    // bracketed by the bulk-change broadcasts to the document's other views.
    virtual void DeleteSelection();
    virtual void OnZoomChanged(const CVxRect& oldVisible) { (void)oldVisible; }
    virtual void BeginRubberBand(bool add);
    virtual void SelectInRect(const RECT& rect);
    virtual void BeginMove(CVxDrawObject* object, bool add);
    // Moves the selection by the device delta, reduced first to the directions every selected
    // object may move in, so the selection moves as one.
    virtual void MoveSelection(CVxDrawObject* object, const SIZE& delta);
    virtual void EndMove(CVxDrawObject* object, const SIZE& delta);
    virtual void BeginResize(CVxDrawObject* object) { (void)object; }
    virtual void DragHandle(CVxDrawObject* object, int handle, const POINT& point);
    virtual void EndResize(CVxDrawObject* object, int handle, const POINT& point) {
        (void)object, (void)handle, (void)point;
    }
    virtual bool CanShowProperties() const;
    virtual void ShowProperties();

    // --- Placement (what the figure's drawing reads).
    CVxSize GetUnitsPerPixel() const override { return m_UnitsPerPixel; }
    CVxSize GetViewSize() const override { return m_ViewSize; }
    CVxPoint GetViewPosition() const override { return m_ViewPosition; }
    CVxSize GetWorldSize() const override { return m_WorldSize; }
    CVxPoint GetWorldOffset() const override { return m_WorldOffset; }
    CVxPoint GetVisibleOrigin() const override { return m_VisibleOrigin; }
    // Sizes at or below zero are refused (false, nothing changed).
    bool SetViewSize(const CVxSize& size);
    bool SetWorldSize(const CVxSize& size);
    void SetViewPosition(const CVxPoint& position) { m_ViewPosition = position; }
    void SetWorldOffset(const CVxPoint& offset) { m_WorldOffset = offset; }
    // Smallest and largest x and y of what the figure holds: m_First (x min, y min), m_Second
    // (x max, y max).
    const CVxRect& GetContentBounds() const { return m_ContentBounds; }

    // --- Layout.
    // Grows the content bounds (with flip the y values negated first); when they grew and the
    // view shows something, lays the figure out again and repaints the view.
    void ExtendWorldBounds(float xMin, float xMax, float yMin, float yMax, bool flip);
    // Widens the world window to the content bounds and a tenth more, the view size in
    // proportion, keeping the visible world point at the top-left of the view.
    void UpdateLayout();
    // Scrolls the view to the world point: mode 0 at the top-left, 1 at the right edge, 2 at the
    // bottom edge, 3 at the bottom-right, 4 in the middle.
    void ScrollToPoint(const CVxPoint& world, int mode);
    // Grid lines over the client area at the view's grid spacing, or at the multiple of it that
    // GridStep gives when the lines would stand too close; none for a spacing of 0 or less.
    void DrawGrid(CDC& dc);
    // The distance of the grid's lines: the spacing times the least of 1, 2, 5, 10, 20 ... that
    // puts them at least 5 pixels apart at that many pixels per world unit.
    static double GridStep(double spacing, double pixelsPerUnit);
    void DrawSelectionTrackers(CVxDrawing* drawing);

    // --- Conversions.
    CVxPoint WorldToView(const CVxPoint& world) const;
    CVxPoint ViewToWorld(const CVxPoint& view) const;
    // Without a view, device points are taken as view points.
    CVxPoint DeviceToWorld(const POINT& device) const;
    POINT WorldToDevice(const CVxPoint& world) const;
    RECT WorldRectToDevice(const CVxRect& world) const;
    // The device width and height of the rectangle from (0, 0) to the size (y down).
    SIZE WorldSizeToDevice(const CVxSize& size) const;
    CVxRect ViewRectToWorld(const CVxRect& view) const;

    // --- Figure objects.
    CVxFigureObject* AddFigureObject(std::unique_ptr<CVxFigureObject> object);
    void DeleteFigureObjects();
    int IndexOfFigureObject(const CVxFigureObject* object) const;
    CVxFigureObject* GetFigureObjectAt(int index) const;
    int GetFigureObjectCount() const { return static_cast<int>(m_figureObjects.size()); }

    // --- Hit tests and selection.
    // The draw object under the point; of several the one whose rectangle's centre is nearest.
    CVxDrawObject* HitTest(const POINT& point) const;
    // The focus object when the point is on it or its handles, else HitTest.
    CVxDrawObject* GetHitObject(const POINT& point) const;
    CVxDrawObject* GetTargetObject() const;
    // Selects the object (null: clears unless adding). Adding an object of another kind is
    // refused with "Kan ikke markere objekter av ulik type.".
    void Select(CVxDrawObject* object, bool add, bool notify);
    void SelectObjects(const RECT& rect, bool add, bool notify);
    // The object, or all with null.
    void Deselect(CVxDrawObject* object);
    void AddToSelection(CVxDrawObject* object);
    bool IsSelected(const CVxDrawObject* object) const;
    void RemoveFromSelection(CVxDrawObject* object);
    bool CanJoinSelection(const CVxDrawObject* object) const;
    // Tells the binding's other views which rows are selected.
    void NotifySelection(bool add);
    // The binding and row through which the selection of the object is told: the figure's
    // binding and the object's figure-object index in the base; a figure whose objects stand
    // for the rows of several lists, or not one object per row, answers its own.
    virtual CVxSpreadInfo* GetSelectionBinding(const CVxDrawObject* object) const {
        (void)object;
        return m_pSpreadInfo.get();
    }
    virtual int GetSelectionRow(const CVxDrawObject* object) const { return RowOf(object); }
    // The answer to another pane's current record: its object selected alone, not sent back.
    void SelectRecord(CVxRecord* record);
    void InvalidateObject(CVxDrawObject* object);
    CVxDrawObject* FindNextObject(CVxDrawObject* start, CVxDrawObject* stop, bool wrap);
    CVxDrawObject* FindPreviousObject(CVxDrawObject* start, CVxDrawObject* stop, bool wrap);
    const std::vector<CVxDrawObject*>& GetSelection() const { return m_selection; }
    CVxDrawObject* GetFocusObject() const { return m_pFocusObject; }

    // --- Writing cells (flags or-ed with 0x103800, the figure as the sender).
    bool ChangeCellInt(CVxSpreadInfo* info, std::int32_t value, int column, int row,
                       std::uint32_t flags);
    bool ChangeCellFloat(CVxSpreadInfo* info, float value, int column, int row,
                         std::uint32_t flags);
    bool ChangeCellLink(CVxSpreadInfo* info, CVxRecord* record, int column, int row,
                        std::uint32_t flags);

    // --- Owners.
    CVxFigureView* GetView() const { return m_pView; }
    void SetView(CVxFigureView* view) { m_pView = view; }
    CVxSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo.get(); }
    CVxDrawing* GetDrawing() const { return m_pDrawing; }
    // The view's document, or the figure's own without a view.
    CPxtDocument* GetDocument() const;
    void SetDocument(CPxtDocument* document) { m_pDocument = document; }
    bool IsDestroying() const { return m_bDestroying; }

protected:
    CVxSize m_UnitsPerPixel{1.0f, 1.0f};
    bool m_bDestroying = false;
    CVxFigureView* m_pView = nullptr;
    CVxDrawing* m_pDrawing = nullptr;
    CVxDrawObject* m_pFocusObject = nullptr;
    std::unique_ptr<CVxSpreadInfo> m_pSpreadInfo;
    std::vector<std::unique_ptr<CVxFigureObject>> m_figureObjects;
    std::vector<CVxDrawObject*> m_selection;
    CVxSize m_ViewSize{1000.0f, 1000.0f};
    CVxPoint m_ViewPosition;
    CVxSize m_WorldSize{1000.0f, 1000.0f};
    CVxPoint m_WorldOffset;
    CVxPoint m_VisibleOrigin;
    CVxRect m_ContentBounds;
    CPxtDocument* m_pDocument = nullptr;

private:
    // Every draw object of every figure object, in order.
    std::vector<CVxDrawObject*> AllDrawObjects() const;
    CVxDrawObject* Find(CVxDrawObject* start, CVxDrawObject* stop, bool wrap, bool forward);
    // The row of the object's figure object, -1 outside this figure.
    int RowOf(const CVxDrawObject* object) const;
};
