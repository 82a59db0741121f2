// CBeamFigure: the beam of the graphical editor as a row of support symbols and span bars, and
// the report's picture of the beam. Every graphical edit becomes a change of the node list (115)
// and the member list (111) through the same bindings the input grids use (row insert, cell
// change, row removal) with the figure as the sender, so undo, notifications and the other views
// behave as for grid input; changes made elsewhere come back through the bindings' destinations.
//
// World coordinates in mm: x from the first support, the bar between y 0 and y -150, supports at
// y -150, section symbols and names at y -350, dimension lines at y -1050. Figure objects in
// order: support 0, span 0, support 1, ..., support n; node i is support i, member i span i.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/output/VxFigure.h"
#include "framework/output/VxLabelPlacer.h"

class CBeamFigObj;
class CKnuteOpplVKBInfo;
class CLoadFigure;
class CStatBjelkVxRec;
class CStavKBInfo;
class CSupportFigObj;

class CBeamFigure : public CVxFigure {
    VX_DECLARE_DYNAMIC(CBeamFigure)
public:
    // The editor passes (5000, 50000, 500, false); view height 185, world height 1850 and world
    // y offset 1450 are fixed.
    CBeamFigure(float viewWidth, float worldWidth, float worldOffsetX, bool printMode);
    ~CBeamFigure() override;

    // ---- the figure's operations ----
    // In a view: the view's beam-input flag; without a view (print): true.
    bool CanEdit() const override;
    CVxDrawObject* FindDrawObject(CVxRecord* record) override;
    void RebuildObjects() override;
    void OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination) override;
    void Draw(CVxDrawing* drawing) override;
    void DeleteObjectData(CVxRecord* record, const CRuntimeClass* kind) override;
    // Spans deleted together ask once about the loads of them all, as the span grid does.
    void DeleteObjectsData(const std::vector<CVxRecord*>& records,
                           const CRuntimeClass* kind) override;
    void OnRowInserted(const CVxRecordRow& row) override;
    void OnRowsRemoved(const CVxRecordRange& range) override;
    bool CanDeleteAt(int row) const override;
    void OnZoomChanged(const CVxRect& oldVisible) override;
    // Nothing selected: false; one object: true; several: only when all are supports.
    bool CanShowProperties() const override;
    // With a focus object, the editor's property dialog (the handler); nothing otherwise.
    void ShowProperties() override;
    // A support's selection is told through the node binding at its node's row, a span's
    // through the member binding at its member's row.
    CVxSpreadInfo* GetSelectionBinding(const CVxDrawObject* object) const override;
    int GetSelectionRow(const CVxDrawObject* object) const override;

    // Creates the three bindings over the document's run record and connects them; computes the
    // symbol scale (print mode: the beam length times 0.0001).
    void Bind();

    // ---- geometry and lookups ----
    CStatBjelkVxRec* GetRun() const;
    float GetBeamLength() const;
    float GetSymbolScale() const { return m_symbolScale; }
    bool IsPrintMode() const { return m_printMode; }

    // ---- labels ----
    // The figure area on paper the beam is printed into (0.1 mm, as BeginFigure takes it), so
    // that its texts are measured at their printed size; unset, the view's size is used.
    void SetLabelArea(int width, int height, int marginX, int marginY);
    // The y of the printed span dimension lines for texts of the placer's size: 1050 below the
    // bar's top, or lower when the section texts and the span lengths would not stand apart (a
    // beam so long that the figure is flat on paper).
    static float DimensionLineY(const CVxLabelPlacer& labels);
    // The world the figure needs below and above the bar's top for texts of that size: at least
    // 1450 below and 400 above, more when the figure is flat.
    static float LeastDepth(const CVxLabelPlacer& labels);
    static float LeastRise(const CVxLabelPlacer& labels);
    // After drawing: the texts placed (span numbers, span lengths, section type texts and
    // names), what they were kept off, and the texts left out for want of room.
    const std::vector<VxPlacedLabel>& GetPlacedLabels() const { return m_placedLabels; }
    const std::vector<VxLabelBox>& GetLabelObstacles() const { return m_labelObstacles; }
    const std::vector<std::string>& GetDroppedLabels() const { return m_droppedLabels; }
    // The world x of the device point, snapped by the view; true with the span's local x when a
    // span holds it, else false with x less the beam length (x itself when negative).
    bool GetBeamPosition(const POINT& device, float& beamX, float& spanX) const;
    int GetSpanCount() const;
    int GetSupportCount() const;
    CBeamFigObj* GetSpan(int index) const;
    CSupportFigObj* GetSupport(int index) const;
    int IndexOfSpan(const CVxFigureObject* span) const;
    int IndexOfSupport(const CVxFigureObject* support) const;

    // ---- edits ----
    // Adds a support of the type at x (the tool checked CanAddSupport first): on an empty
    // figure the first node and a span to x; with only the first support a span to x; inside a
    // span a support that splits it; beyond the end a span to x. Spans under 0.01 mm are refused
    // with 5168. False when nothing was added.
    bool AddSupport(float x, int type);
    // 5170 when a span would go behind a cantilever or fixed end, or such a support inside.
    bool CanAddSupport(float x, int type);
    // Types 0 and 6 only at the ends (5171).
    bool CanSetSupportType(CSupportFigObj* support, int type);
    bool SetSupportType(CSupportFigObj* support, int type, bool write);
    // The span's end to x (limited so the span keeps 0.01 mm while not following the data),
    // the supports and spans right of it moved along; writes the length or remembers the span as
    // pending.
    void SetSpanEnd(CBeamFigObj* span, float x, bool write);
    // The support to x, limited so both its spans keep 0.01 mm; remembered as pending.
    void MoveSupport(CSupportFigObj* support, float x);
    // The end of a drag: the lengths the pending object changed are written, in one undo action.
    void CommitPendingLengths();
    // A drag that was cancelled (double click, lost focus or capture): the pending object is
    // dropped and the objects are made again from the unchanged data.
    void CancelPendingDrag();
    bool HasPendingDrag() const {
        return m_pPendingSpan != nullptr || m_pPendingSupport != nullptr;
    }
    void UpdateSpanLength(CBeamFigObj* span);
    void SetSpanSectionType(CBeamFigObj* span, int code, bool write);
    bool CanDeleteSupport(CSupportFigObj* support) const;
    void DeleteSupport(CSupportFigObj* support);
    void DeleteSpan(CBeamFigObj* span);
    bool ChangeMemberInt(std::int32_t value, int column, int row);
    bool ChangeMemberFloat(float value, int column, int row);

    // ---- sections ----
    int GetSectionType(int span) const;
    bool GetSectionName(int span, std::string& name) const;
    // The member's section geometry draws its own symbol into the box of width w and height h
    // with its top-left corner at (x, y).
    void DrawSectionSymbol(int span, CVxDrawing* drawing, float x, float y, float w, float h) const;
    // Column 1 of the geometry linked from the member's first segment, 0 without one.
    int GetSectionCodeFromData(int span) const;

    // ---- companions ----
    void SetLoadFigure(CLoadFigure* figure) { m_pLoadFigure = figure; }
    CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }
    CKnuteOpplVKBInfo* GetNodeInfo() const;
    CStavKBInfo* GetMemberInfo() const { return m_pMemberInfo.get(); }
    int GetLastAddedType() const { return m_lastAddedType; }
    // The editor's property dialog (opened by ShowProperties with a focus object).
    std::function<void(CBeamFigure&)> onShowProperties;

private:
    void ConnectNodeInfo(CKnuteOpplVKBInfo* info);
    void ConnectMemberInfo(CStavKBInfo* info);
    void ConnectSectionListInfo(CVxSpreadInfo* info);
    bool CheckSpanLength(float from, float to);
    bool AppendSpan(int type, float x);
    bool InsertSupportInSpan(int type, float x, float position, int span);
    void RebuildWithLoads();
    void NotifyValueWritten();
    // Every span and support where the data's lengths put them.
    void PlaceFromData();
    // Shifts every figure object after `from` by dx.
    void ShiftAfter(int from, float dx);
    // Places every span's texts among the symbols, lines and each other (Draw).
    void PlaceLabels(CVxLabelPlacer& labels, CVxDrawing& drawing, float dimensionY);

    bool m_printMode;
    float m_symbolScale = 1.0f;
    std::unique_ptr<CStavKBInfo> m_pMemberInfo;
    std::unique_ptr<CVxSpreadInfo> m_pSectionInfo;
    CLoadFigure* m_pLoadFigure = nullptr;
    CBeamFigObj* m_pPendingSpan = nullptr;
    CSupportFigObj* m_pPendingSupport = nullptr;
    bool m_updating = false;
    int m_lastAddedType = 1;
    int m_labelArea[4] = {0, 0, 0, 0};
    std::vector<VxPlacedLabel> m_placedLabels;
    std::vector<VxLabelBox> m_labelObstacles;
    std::vector<std::string> m_droppedLabels;
};
