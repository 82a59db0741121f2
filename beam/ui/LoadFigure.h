// CLoadFigure: the single loads of one load case above the beam, stacked in rows by kind and
// scaled by the largest intensity of the case, and the report's picture of a load case. Graphical
// load edits become changes of the case's single-load list (118) through the same binding as the
// load grid, with the figure as the sender.
//
// Layout (world mm): rows stacked upwards from y 0 (in the report from the top of the span
// numbers' band) with a gap of 400: uniform loads, then trapezoidal loads, then point and moment
// loads side by side; the largest intensity is drawn 1000 high, a non-zero row at least 150.
// The value texts are placed so that none covers another, a line or symbol of the loads, or the
// beam's span numbers (CVxLabelPlacer).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/output/VxFigure.h"
#include "framework/output/VxLabelPlacer.h"

class CEnkLastKBInfo;
class CLoadDrawObject;
class CLoadFigObj;
class CStatBjelkVxRec;

// The largest intensities of a kind of load.
struct LoadMaxima {
    float overall = 0;
    float point = 0;
    float moment = 0;
    float uniform = 0;
    float trapezoid = 0;
};

class CLoadFigure : public CVxFigure {
    VX_DECLARE_DYNAMIC(CLoadFigure)
public:
    // The editor passes (5000, 50000, 500); world y offset 100, world height 4300 and view
    // height 430 are fixed.
    CLoadFigure(float viewWidth, float worldWidth, float worldOffsetX);
    ~CLoadFigure() override;

    // ---- the figure's operations ----
    bool CanEdit() const override;
    CVxDrawObject* FindDrawObject(CVxRecord* record) override;
    void RebuildObjects() override;
    void OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination) override;
    void Draw(CVxDrawing* drawing) override;
    void DeleteObjectData(CVxRecord* record, const CRuntimeClass* kind) override;
    void OnRowInserted(const CVxRecordRow& row) override;
    void OnRowsRemoved(const CVxRecordRange& range) override;
    void OnZoomChanged(const CVxRect& oldVisible) override;
    void BeginResize(CVxDrawObject* object) override;
    void EndResize(CVxDrawObject* object, int handle, const POINT& point) override;
    bool CanShowProperties() const override { return true; }
    void ShowProperties() override;

    // Gives the binding the document's run record and makes it the figure's spread info.
    void Bind();
    // In a view: the view's flag 0x20000 with a bound load case; without a view: true.
    bool CanShowLoads() const;

    // ---- the load case ----
    // Binds the case's single loads and rebuilds the objects.
    void SetLoadCase(CVxRecord* loadCase);
    bool HasLoadCase() const;
    CEnkLastKBInfo* GetBinding() const;

    // ---- edits ----
    // A new load of the type from x (to end x, or -1 for none), with the intensity the other
    // loads suggest; nothing outside the spans.
    void AddLoad(int type, float x, float endX);
    // Appends the load and writes its values as one whole: when any write is refused nothing of
    // the load stays (5172 without a load case). False when no load was added.
    bool AddLoadInSpan(int span, int type, float position, float extent, float q1, float q2);
    void SetLoadType(CLoadDrawObject* object, int type);
    bool SetLoadSpan(int row, int span);
    bool SetLoadPosition(int row, float value);
    bool SetLoadExtent(int row, float value);
    bool SetLoadIntensity1(int row, float value);
    bool SetLoadIntensity2(int row, float value);
    // The beam figure's span lengths changed.
    void OnSpanLengthChanged();

    // ---- span geometry ----
    int GetSpanCount() const;
    float GetSpanStart(int span) const;
    float GetSpanEnd(int span) const;
    // Member column 2; 1000 when the span does not exist.
    float GetSpanLength(int span) const;
    float GetBeamLength() const;
    // The span of the load in the row, -1 without one.
    int GetLoadSpan(int row) const;
    // The span that holds x and the position in it; -1 outside the beam.
    int FindSpan(float x, float& local) const;

    // ---- layout ----
    // The maxima over the single loads of the bound case.
    LoadMaxima GetCaseMaxima() const;
    // The maxima over every load case of the run record; answers the overall maximum.
    float GetAllCasesMaxima(LoadMaxima& maxima) const;
    // Rows and scale from the maxima; with `ownRows` the row maxima come from the bound case
    // while the scale stays 1000 / the given overall maximum.
    void Layout(const LoadMaxima& maxima, bool ownRows);
    // The layout of the bound case alone.
    void RescaleLoads();
    // The world height fitted to what the rows use, for the report.
    void FitHeight(float height);
    float GetScale() const { return m_scale; }
    float GetUniformBaseline() const { return m_uniformBase; }
    float GetTrapezoidBaseline() const { return m_trapezoidBase; }
    float GetPointBaseline() const { return m_pointBase; }
    float GetMomentBaseline() const { return m_momentBase; }
    float GetUsedHeight() const { return m_usedHeight; }
    // Raises every row by the lift (world mm): the report leaves the band above the beam bar to
    // the span numbers that the beam figure writes there. 0 (the editor's) keeps the rows on y 0.
    void SetRowLift(float lift) { m_rowLift = lift; }
    float GetRowLift() const { return m_rowLift; }
    // The lift that keeps the rows clear of the span numbers at the placer's text size: the top of
    // their band (SpanNumberBand from the span numbers' foot) above y 0, none when the band ends
    // below it. The report lifts its rows so before it lays them out; a window's Draw lifts them
    // so at its zoom, where the text is tall enough to reach them (zoomed far out).
    float SpanNumberLift(const CVxLabelPlacer& labels) const;
    CLoadFigObj* GetLoadObject() const;
    CLoadDrawObject* GetLoad(int row) const;
    CStatBjelkVxRec* GetRun() const;

    // ---- the value texts ----
    // Each value stands where the load's symbol puts it while that is free; else the figure's
    // label placer moves it beside, off the other values, the symbols and the beam's span
    // numbers, or leaves it out (it stands in the load table too).
    // The figure area (0.1 mm) the figure is drawn into on paper, which sets the text's size in
    // world units there; without it (and on a window) the view's size does.
    void SetLabelArea(int areaWidth, int areaHeight, int marginX, int marginY);
    // The y (world) where the beam figure's span numbers stand, in this figure's coordinates:
    // in the editor the beam figure lies below this one, its numbers on the bar 500 mm below
    // y 0; the report draws both figures into one world (y 0).
    void SetSpanNumberFoot(float y) { m_spanNumberFoot = y; }
    // The placer of the Draw in progress; null outside Draw.
    CVxLabelPlacer* GetLabelPlacer() const { return m_labels; }
    // What the last Draw placed, kept off, and left out.
    const std::vector<VxPlacedLabel>& GetPlacedLabels() const { return m_placedLabels; }
    const std::vector<VxLabelBox>& GetLabelObstacles() const { return m_labelObstacles; }
    const std::vector<std::string>& GetDroppedLabels() const { return m_droppedLabels; }
    // The band the report leaves between the bar and the rows for the span numbers: their text
    // height and a gap, at the text size of the placer.
    static float SpanNumberBand(const CVxLabelPlacer& labels);

    // The graphic frame's extent pane while a trapezoidal load is resized (shown, cleared).
    std::function<void(float)> showExtent;
    std::function<void()> clearExtent;
    // The editor's property dialog.
    std::function<void(CLoadFigure&)> onShowProperties;

private:
    // Baselines, used height and scale from the maxima of the last Layout and the row lift.
    void ArrangeRows();
    void ConnectBinding();
    CVxRecordList* Loads() const;
    std::unique_ptr<CLoadDrawObject> CreateObjectForRow(int row) const;
    bool WriteFloat(int column, int row, float value);

    CEnkLastKBInfo* m_pBinding = nullptr;  // owned as the figure's spread info
    bool m_connected = false;
    float m_uniformBase = 0, m_trapezoidBase = 0, m_pointBase = 0, m_momentBase = 0;
    float m_usedHeight = 0;
    float m_scale = 1.0f;
    bool m_updating = false;
    float m_rowLift = 0;
    LoadMaxima m_layoutMaxima;  // what the last Layout was given
    bool m_layoutOwnRows = false;
    int m_labelArea[4] = {0, 0, 0, 0};
    float m_spanNumberFoot = -500.0f;
    CVxLabelPlacer* m_labels = nullptr;
    std::vector<VxPlacedLabel> m_placedLabels;
    std::vector<VxLabelBox> m_labelObstacles;
    std::vector<std::string> m_droppedLabels;
};
