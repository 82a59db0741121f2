// The symbols of the single loads in the load figure: point loads as arrows, moments as arcs,
// uniform and trapezoidal loads as distributed shapes with arrows, each with its value text. They
// are drawn from the load's values and the figure's layout (row baselines and symbol scale) and
// dragged along the beam with the select tool; a drag writes through the load figure's setters
// and the figure's change notice then updates the object. A load's x on the beam is the start x
// of its span plus its position.
#pragma once

#include <memory>

#include "framework/output/VxDrawObject.h"
#include "framework/output/VxFigureObject.h"

class CLoadFigure;
class CVxLabelPlacer;

class CLoadDrawObject : public CVxDrawObject {
    VX_DECLARE_DYNAMIC(CLoadDrawObject)
public:
    CLoadDrawObject(int type, int colour, float position, float extent, float q1, float q2);

    // A pen of the load's colour around the symbol.
    void Draw(CVxDrawing* drawing) override;
    // Along the beam, from span to span (one border per step), written through the figure.
    void OnMove(const CVxSize& delta) override;
    bool CanShowProperties() const override { return true; }
    // The single load of the row.
    CVxRecord* GetRecord() const override;
    // All loads are one kind for the selection.
    const CRuntimeClass* GetKind() const override;

    virtual float GetExtent() const { return m_extent; }
    virtual void BeginResize() {}
    virtual float GetBaseline() const { return 0.0f; }

    int GetType() const { return m_type; }
    int GetColour() const { return m_colour; }
    float GetPosition() const { return m_position; }
    float GetIntensity1() const { return m_q1; }
    float GetIntensity2() const { return m_q2; }
    void SetPosition(float v) { m_position = v; }
    void SetExtent(float v) { m_extent = v; }
    void SetIntensity1(float v) { m_q1 = v; }
    void SetIntensity2(float v) { m_q2 = v; }
    // The load figure and the row of this load (null and -1 outside one).
    CLoadFigure* GetLoadFigure() const;
    int GetRow() const { return GetRowIndex(); }

protected:
    // The value text (one decimal, regional decimal character) standing centred on the point,
    // where it is free of the figure's other values and of everything the figure draws; else
    // moved beside it by the figure's label placer, or left out when no place is free (the value
    // stands in the load table too).
    void DrawValue(CVxDrawing* drawing, float value, float x, float y);
    // The span of the load's row, -1 without one (or outside a load figure).
    int GetSpan() const;

    int m_type;
    int m_colour;
    float m_position;
    float m_extent;
    float m_q1;
    float m_q2;
};

class CPunktLastDrawObject : public CLoadDrawObject {
    VX_DECLARE_DYNAMIC(CPunktLastDrawObject)
public:
    CPunktLastDrawObject(float position, float intensity);
    void OnDraw(CVxDrawing* drawing) override;

private:
    // The arrow's x, base and top; false when nothing is drawn.
    bool Geometry(float& x, float& base, float& top) const;
};

class CMomentLastDrawObject : public CLoadDrawObject {
    VX_DECLARE_DYNAMIC(CMomentLastDrawObject)
public:
    CMomentLastDrawObject(float position, float moment);
    // As the base; then the hit rectangle starts at its centre, where the arc is.
    void Draw(CVxDrawing* drawing) override;
    void OnDraw(CVxDrawing* drawing) override;

private:
    // The arc's x, base, height and half-width; false when nothing is drawn.
    bool Geometry(float& x, float& base, float& h, float& f) const;
    // The upright box around the arrowhead at the arc's end as the drawing draws it (the arrow
    // size back from the tip towards the tail, half of it to either side): left, bottom, right,
    // top. Its corner may stand above a positive moment's top, where its value's foot is.
    void HeadBox(const CVxLabelPlacer& labels, const CVxDrawing& drawing, double box[4]) const;
};

class CTrapesLastDrawObject : public CLoadDrawObject {
    VX_DECLARE_DYNAMIC(CTrapesLastDrawObject)
public:
    CTrapesLastDrawObject(float position, float extent, float q1, float q2);
    void OnDraw(CVxDrawing* drawing) override;
    // As the base, refused when the load would leave the beam; the position may run past its
    // span's length.
    void OnMove(const CVxSize& delta) override;
    // The left edge keeps the right end, the right edge the start; both stay on the beam.
    void OnResize(const CVxSize& first, const CVxSize& second) override;
    float GetBaseline() const override;

    // The number of steps between the inner arrows of a load of that length: floor(length ×
    // 0.004), one every 250 mm, fewer where they would stand closer than two device units.
    static int InnerArrowSteps(const CVxDrawing& drawing, float length);
    // An arrow at x from base + first to base when first is not 0, one at x + length likewise,
    // and above 500 mm InnerArrowSteps - 1 inner arrows whose heights step linearly.
    static void DrawArrows(CVxDrawing* drawing, float x, float base, float length, float first,
                           float last);

protected:
    // A distributed shape as drawn: its ends, the base after the shifts for negative ends, the
    // end heights, and the zero crossing (distance from the start) of a load changing sign.
    struct Shape {
        float start = 0, end = 0, base = 0, b = 0, w = 0, crossing = 0;
        bool changesSign = false;
    };
    // The shape of intensities q1 to q2 from start to end; false when both are 0.
    bool ShapeOf(float start, float end, bool middle, Shape& shape) const;
    // The start and end x of the load on the beam; false without a span.
    virtual bool Extent(float& start, float& end) const;

    CTrapesLastDrawObject(int type, int colour, float position, float extent, float q1, float q2);
    // The shape from start to end of the intensities on the baseline; `middle` writes one value
    // in the middle instead of one at each end.
    void DrawShape(CVxDrawing* drawing, float start, float end, bool middle);
};

class CJevnLastDrawObject : public CTrapesLastDrawObject {
    VX_DECLARE_DYNAMIC(CJevnLastDrawObject)
public:
    explicit CJevnLastDrawObject(float intensity);
    void OnDraw(CVxDrawing* drawing) override;
    // Onto the span under the mouse.
    void OnMove(const CVxSize& delta) override;
    // An edge dragged past the middle of a neighbour span copies the load there.
    void OnResize(const CVxSize& first, const CVxSize& second) override;
    float GetExtent() const override;
    void BeginResize() override;
    float GetBaseline() const override;
    int GetResizeSpan() const { return m_resizeSpan; }

protected:
    bool Extent(float& start, float& end) const override;

private:
    int m_resizeSpan = -1;
};

// The draw object of a load type with its values; null for an unknown type.
std::unique_ptr<CLoadDrawObject> CreateLoadDrawObject(int type, float position, float extent,
                                                      float q1, float q2);

// The one figure object of the load figure: its draw objects in row order.
class CLoadFigObj : public CVxFigureObject {
    VX_DECLARE_DYNAMIC(CLoadFigObj)
public:
    // Intensity 1 (or 2) of the first load of the type; 0 without one.
    float GetIntensity(int type, bool second = false) const;
    CLoadDrawObject* GetLoad(int row) const;
};
