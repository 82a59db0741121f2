// The result diagrams along the continuous beam. CBjelkeFigure draws the beam axis with a
// support line at every node and a bar per span, and lets a subclass draw into each span;
// CMinMaxFigure draws the two curves of a pair of result columns (the maximum and the minimum of
// an envelope, say) over the section points of every member, scaled so the largest value is
// 1000 world units high, and labels their local extremes.
//
// World in mm with y up; the bar lies between y 50 and -50. Colours are entries of the
// application's colour table (BeamColour).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/output/VxFigure.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/TverrForskyExtKBRec.h"

class CStatBjelkVxRec;
class CVxLabelPlacer;
class CStavVxElem;
class CVxRecord;
class CVxRecordList;

// A labelled point of a curve: world x (mm along the beam) and the value as stored.
struct CMinMaxPoint {
    float x = 0.0f;
    float value = 0.0f;
    bool operator==(const CMinMaxPoint&) const = default;
};

// Picks the points of one curve that get a label: the origin, every positive local maximum,
// every negative local minimum, and the last point (also when the extreme is the point before
// it).
class CMinMaxLabelRule {
public:
    enum State { kStart, kRising, kFalling, kFlat, kEnd };

    // Takes the next point of the curve; a label it decides on is appended to `labels`.
    void Add(float x, float value, std::vector<CMinMaxPoint>& labels);
    // The next point is the curve's last.
    void SetEnd() {
        m_prevState = m_state;
        m_state = kEnd;
    }
    State GetState() const { return m_state; }

private:
    State m_state = kStart;
    State m_prevState = kStart;  // the direction into the previous point, for the end state
    float m_prevX = 0.0f;
    float m_prevValue = 0.0f;
};

// A utilisation ratio held to -100..100 (in per cent of the capacity, a ratio that large is off
// the scale anyway); the sign stays, so an overloaded negative section is drawn below the axis.
float LimitUtilisation(float value);
// The factor from value to world y: 1000 / largest, 0 when the largest is below 1e-20; negated
// when both the flip and the utilisation flags are set.
float MinMaxScale(float largest, bool flip, bool utilisation);

class CBjelkeFigure : public CVxFigure {
    VX_DECLARE_DYNAMIC(CBjelkeFigure)
public:
    // View height 300, world height 3000, world y offset 1500.
    CBjelkeFigure(float viewWidth, float worldWidth, float worldOffsetX);

    void RebuildObjects() override {}
    // Any change of the members redraws the whole figure.
    void OnDataChanged(CVxUpdateData& data, CVxDataDestination* destination) override;
    void OnRowInserted(const CVxRecordRow& row) override;
    void OnRowsRemoved(const CVxRecordRange& range) override;
    void Draw(CVxDrawing* drawing) override;
    // Keeps the centre of the old visible rectangle in the centre of the view.
    void OnZoomChanged(const CVxRect& oldVisible) override;

    // Binds the member list of the document's run record (rows, and binding column 0, the
    // length), so the figure redraws when the spans change.
    void Bind();
    // The world x of the device point; true with the span's local x when a member holds it,
    // else false with x less the beam length (x itself when negative).
    bool GetBeamPosition(const POINT& device, float& beamX, float& spanX) const;

    // The run record of the document, null without one.
    CStatBjelkVxRec* GetRun() const;
    // The run's member list; null without a run.
    CVxRecordList* GetMembers() const;
    // The sum of the member lengths (mm); 0 without members.
    float GetBeamLength() const;
    // The member whose range [start, start + L] holds x (x >= 0), with its start and index;
    // null (start and index untouched) outside the beam.
    CStavVxElem* FindMember(float x, float& spanStart, int& spanIndex) const;
    // Draws into one span; nothing in the base.
    virtual void DrawSpan(CVxDrawing* drawing, CStavVxElem* member, int spanIndex,
                          const CVxRect& spanRect);

protected:
    // Where the support lines reach (world y); half the world height up and down until set.
    void SetSupportLineRange(float low, float high) { m_supportLines = {low, high}; }
    // The support lines stop at this world y at the latest (below a title); none when unset.
    void SetSupportLineCap(std::optional<float> top) { m_supportLineCap = top; }

private:
    void InvalidateView();

    std::optional<std::pair<float, float>> m_supportLines;
    std::optional<float> m_supportLineCap;
};

// Where a click on a diagram shows the values of a section: implemented by the view that stacks
// the diagrams (it opens its section-force dialog for the record).
class CSectionValueHost {
public:
    virtual ~CSectionValueHost() = default;
    virtual void ShowSectionValues(CVxRecord* section, int spanIndex) = 0;
};

// The records the section-force dialog shows for a section point. Modes 0 and 1 are the extreme
// sets: the force record at that index of the section's extremes (141), the deflection record the
// first of its deflection extremes (147). Any other mode means "by combination": the force record
// of list 134 at the combination's position among the calculated combinations (type not -2), the
// deflection record of list 144 at its position among the serviceability combinations (types 1
// to 3); another combination gets no deflection record. Missing records are null.
struct CSectionValueRecords {
    CVxRecord* forces = nullptr;
    CVxRecord* deflections = nullptr;
};
CSectionValueRecords FindSectionValueRecords(CVxRecord* section, int mode, CVxRecord* combination,
                                             CVxRecordList* combinations);

class CMinMaxFigure : public CBjelkeFigure {
    VX_DECLARE_DYNAMIC(CMinMaxFigure)
public:
    // listType: 134 forces per combination, 141 force extremes, 144 deflections per
    // combination, 147 deflection extremes; recordIndex the record in that list. columnB -1 for a
    // single curve; titleId 0 for none.
    CMinMaxFigure(float viewWidth, float worldWidth, float worldOffsetX, int listType,
                  int recordIndex, int columnA, int columnB, bool flip, bool utilisation,
                  int titleId);
    ~CMinMaxFigure() override;

    void Draw(CVxDrawing* drawing) override;
    void DrawSpan(CVxDrawing* drawing, CStavVxElem* member, int spanIndex,
                  const CVxRect& spanRect) override;
    virtual std::string GetLabelFormat() const;
    // The section point nearest to x (of equally near ones the later) of the member holding x is
    // shown through the host; nothing outside the beam. Returns the section shown.
    CVxRecord* ShowValuesAt(float x, CSectionValueHost* host);

    // The record of the figure's result list of a section point: the list on the section, else
    // on its statics object; null when missing, empty or too short.
    CVxRecord* GetResultRecord(CVxRecord* section) const;

    float GetLargest() const { return m_largest; }
    float GetScale() const;
    const std::vector<CMinMaxPoint>& GetLabels(int curve) const { return m_labels[curve]; }
    int GetColumnA() const { return m_columnA; }
    int GetColumnB() const { return m_columnB; }
    bool GetFlip() const { return m_flip; }
    bool GetUtilisation() const { return m_utilisation; }
    int GetTitleId() const { return m_titleId; }
    int GetListType() const { return m_listType; }
    int GetRecordIndex() const { return m_recordIndex; }

    // Collects the labels and the largest value over every section point; false (nothing to
    // draw) when a result record is missing.
    bool CollectLabels();
    // The world y the curves reach, scaled as drawn, from the last collection: `low` at most 0 and
    // `high` at least 0 (both 0 without curves).
    void GetCurveRange(float& low, float& high) const;

    // Fits the figure into a share of a view: the beam (with a margin for the end labels) across
    // `viewWidth`, and from the bottom up a band for the labels under the troughs (only when a
    // curve goes below the axis), the curves with the bar, a band for the labels over the peaks
    // and one for the title, each band a text height and a quarter. The heights are view units
    // (0.1 mm at zoom 1), as `textHeight` and `labelWidth` (the widest label). The labels are
    // collected first. The view height is raised when the share has no room for the bands and
    // curves two text heights high; the height used is returned. Nothing changes (0) without a
    // beam.
    float FitToView(float viewWidth, float viewHeight, float textHeight, float labelWidth);

    // The labels of the last drawing as placed (CVxLabelPlacer): texts, the lines and symbols
    // they keep clear of and the texts left out, in the placing units of that drawing (device
    // pixels on screen, 0.1 mm on paper) with the world x and y scaled by GetLabelScaleX/Y.
    const CVxLabelPlacer* GetPlacedLabels() const { return m_placed.get(); }
    double GetLabelScaleX() const { return m_labelScaleX; }
    double GetLabelScaleY() const { return m_labelScaleY; }

private:
    float ValueOf(CVxRecord* record, int column) const;
    void DrawCurve(CVxDrawing* drawing, CStavVxElem* member, float spanStart, int column,
                   float scale);
    // Starts the placing of the labels for the drawing: its units, the figure's edges and the
    // title as what no label may cover; the bar, the support lines and the curves are added as
    // they are drawn.
    void BeginLabels(CVxDrawing* drawing);
    // Places and writes the labels of both curves and the title with one rule on screen and on
    // paper: each label where the figure puts it while free, else beside its point; none over
    // another, over a curve, the bar or the title, nor outside the figure. The larger values are
    // placed first, so of two that cannot both stand the lesser is left out (the tables hold it).
    void DrawLabels(CVxDrawing* drawing);

    int m_listType;
    int m_recordIndex;
    int m_columnA;
    int m_columnB;
    bool m_flip;
    bool m_utilisation;
    int m_titleId;
    float m_largest = 0.0f;
    float m_lowest = 0.0f;   // the smallest value collected (at most 0)
    float m_highest = 0.0f;  // the largest value collected (at least 0)
    std::vector<CMinMaxPoint> m_labels[2];
    std::unique_ptr<CVxLabelPlacer> m_placed;
    double m_labelScaleX = 1.0;
    double m_labelScaleY = 1.0;
};

// The room a curve view gives its stacked figures, in view units (0.1 mm at zoom 1): the part of
// the client area they fill, and the height of a text line and the width of the widest label.
struct CCurveRoom {
    float width = 0.0f;
    float height = 0.0f;
    float textHeight = 0.0f;
    float labelWidth = 0.0f;
};

// Fits each figure to the beam and to an equal share of the room's height (CMinMaxFigure::
// FitToView); returns the height of them all, more than the room's when a share was too small.
float FitCurveFigures(const std::vector<CMinMaxFigure*>& figures, const CCurveRoom& room);

// The five kinds: each only fixes the columns, flags and title.
class CMinMaxMomentFigure : public CMinMaxFigure {
public:
    CMinMaxMomentFigure(float vw, float ww, float ox, int listType, int index, int titleId)
        : CMinMaxFigure(vw, ww, ox, listType, index, TKOMBSNITT_MMIN_M, TKOMBSNITT_MMAX_M, true,
                        false, titleId) {}
};
class CMinMaxSkjaerFigure : public CMinMaxFigure {
public:
    CMinMaxSkjaerFigure(float vw, float ww, float ox, int listType, int index, int titleId)
        : CMinMaxFigure(vw, ww, ox, listType, index, TKOMBSNITT_VMIN_V, TKOMBSNITT_VMAX_V, false,
                        false, titleId) {}
};
class CMinMaxForskyFigure : public CMinMaxFigure {
public:
    CMinMaxForskyFigure(float vw, float ww, float ox, int listType, int index, int titleId)
        : CMinMaxFigure(vw, ww, ox, listType, index, TVERRFORSKY_SMALLEST, TVERRFORSKY_LARGEST,
                        true, false, titleId) {}
};
class CMinMaxMomentBruksFigure : public CMinMaxFigure {
public:
    CMinMaxMomentBruksFigure(float vw, float ww, float ox, int listType, int index)
        : CMinMaxFigure(vw, ww, ox, listType, index, TKOMBSNITT_MMIN_M, TKOMBSNITT_MMAX_M, true,
                        false, 1843) {}
};
class CMinMaxSkjaerBruksFigure : public CMinMaxFigure {
public:
    CMinMaxSkjaerBruksFigure(float vw, float ww, float ox, int listType, int index)
        : CMinMaxFigure(vw, ww, ox, listType, index, TKOMBSNITT_VMIN_V, TKOMBSNITT_VMAX_V, false,
                        false, 1844) {}
};
