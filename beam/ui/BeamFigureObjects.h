// The figure objects and draw objects of the beam figure: one CSupportFigObj per node with the
// symbol of its support type, one CBeamFigObj per span with the span bar, the span number, the
// section symbol and name and the dimension line. World coordinates are the beam figure's (mm; x
// along the beam from the first support, the bar between y 0 and y -150); every width is
// multiplied by the figure's symbol scale s, heights are not. Colours are entries of the
// application's colour table.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/output/RectDrawObject.h"
#include "framework/output/VxDrawObject.h"
#include "framework/output/VxFigureObject.h"
#include "framework/output/VxLabelPlacer.h"

class CBeamFigObj;
class CBeamFigure;

// ---- support symbols ----

class CSupportDrawObject : public CVxDrawObject {
    VX_DECLARE_DYNAMIC(CSupportDrawObject)
public:
    // The support point, the symbol's width and height and the fill colour (table index).
    CSupportDrawObject(float x, float y, float width, float height, int fillColour);

    // A solid brush of the fill colour around the symbol.
    void Draw(CVxDrawing* drawing) override;
    void OffsetWorld(const CVxSize& size) override;
    // The node of the support.
    CVxRecord* GetRecord() const override;
    // Every support symbol is one kind for the selection.
    const CRuntimeClass* GetKind() const override;

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    float GetWidth() const { return m_w; }
    float GetHeight() const { return m_h; }
    int GetFillColour() const { return m_fillColour; }

protected:
    // The support figure object this symbol belongs to (null outside one).
    class CSupportFigObj* Support() const;

    float m_x, m_y, m_w, m_h;
    int m_fillColour;
};

// Type 0, cantilever end: an invisible rectangle that gives the end a hit area.
class CNoSupportDrawObject : public CSupportDrawObject {
    VX_DECLARE_DYNAMIC(CNoSupportDrawObject)
public:
    CNoSupportDrawObject(float x, float y, float s);
    void OnDraw(CVxDrawing* drawing) override;
};

// Type 1, free: a filled triangle under the support point.
class CSimpleSupportDrawObject : public CSupportDrawObject {
    VX_DECLARE_DYNAMIC(CSimpleSupportDrawObject)
public:
    CSimpleSupportDrawObject(float x, float y, float s);
    void OnDraw(CVxDrawing* drawing) override;
};

// Type 6, fixed: a wall line with five hatch strokes towards the outside of the beam.
class CFixedSupportDrawObject : public CSupportDrawObject {
    VX_DECLARE_DYNAMIC(CFixedSupportDrawObject)
public:
    CFixedSupportDrawObject(float x, float y, float s);
    void OnDraw(CVxDrawing* drawing) override;
};

// Types 3, 4 and 5: a column or wall below, above, or both.
class CColumnSupportDrawObject : public CSupportDrawObject {
    VX_DECLARE_DYNAMIC(CColumnSupportDrawObject)
public:
    CColumnSupportDrawObject(float x, float y, float s);

protected:
    // The outline below the beam; with `twoSided` the offsets of the two-sided variant.
    void DrawBelow(CVxDrawing* drawing, bool twoSided);
    // The outline above, standing on the top of the bar where the beam continues.
    void DrawAbove(CVxDrawing* drawing, bool twoSided);
    bool HasLeftSpan() const;
    bool HasRightSpan() const;
};

class CColumnUSupportDrawObject : public CColumnSupportDrawObject {
    VX_DECLARE_DYNAMIC(CColumnUSupportDrawObject)
public:
    using CColumnSupportDrawObject::CColumnSupportDrawObject;
    void OnDraw(CVxDrawing* drawing) override;
};

class CColumnOSupportDrawObject : public CColumnSupportDrawObject {
    VX_DECLARE_DYNAMIC(CColumnOSupportDrawObject)
public:
    using CColumnSupportDrawObject::CColumnSupportDrawObject;
    void OnDraw(CVxDrawing* drawing) override;
};

class CColumnOUSupportDrawObject : public CColumnSupportDrawObject {
    VX_DECLARE_DYNAMIC(CColumnOUSupportDrawObject)
public:
    using CColumnSupportDrawObject::CColumnSupportDrawObject;
    void OnDraw(CVxDrawing* drawing) override;
};

// The symbol of a support type at the point with the symbol scale; null for a spring (type 2)
// and unknown types, which have no symbol.
std::unique_ptr<CSupportDrawObject> CreateSupportDrawObject(int type, float x, float y, float s);

// ---- the span bar ----

class CBeamDrawObject : public CRectDrawObject {
    VX_DECLARE_DYNAMIC(CBeamDrawObject)
public:
    CBeamDrawObject(float x0, float x1);
    // The member of the span.
    CVxRecord* GetRecord() const override;
    const CRuntimeClass* GetKind() const override;
};

// ---- figure objects ----

class CSupportFigObj : public CVxFigureObject {
    VX_DECLARE_DYNAMIC(CSupportFigObj)
public:
    // Creates the symbol of the type at the point (x, y); the scale comes from the figure.
    CSupportFigObj(CBeamFigure* figure, float x, float y, int type);

    int GetType() const { return m_type; }
    // A different type replaces the symbol, at the same point.
    void SetType(int type);
    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    CBeamFigObj* GetLeftSpan() const { return m_pLeft; }
    CBeamFigObj* GetRightSpan() const { return m_pRight; }
    void SetLeftSpan(CBeamFigObj* span) { m_pLeft = span; }
    void SetRightSpan(CBeamFigObj* span) { m_pRight = span; }
    CBeamFigure* GetBeamFigure() const { return m_pOwner; }

    // Map mode 1 and viewport origin (0, 0) around the symbol.
    void Draw(CVxDrawing* drawing) override;
    // Moves the point, and the symbol with it. The point moves also without a symbol (a
    // spring), so a later type change puts the new symbol where the support is.
    void MoveByWorld(const CVxSize& size) override;
    // Moves the point and its symbol to x along the beam.
    void MoveAlongBeam(float x);

private:
    void CreateSymbol();

    CBeamFigure* m_pOwner;
    int m_type;
    float m_x, m_y;
    CBeamFigObj* m_pLeft = nullptr;
    CBeamFigObj* m_pRight = nullptr;
};

class CBeamFigObj : public CVxFigureObject {
    VX_DECLARE_DYNAMIC(CBeamFigObj)
public:
    // The bar from (x, 0) to (x + length, -150) and the section code.
    CBeamFigObj(float x, float length, int sectionCode);

    float GetStart() const;
    float GetEnd() const;
    // The length the span shows: the data's while the bar stands where the data puts it, the
    // bar's own while a drag moves one of its ends. Far from 0 the bar's ends are rounded to
    // the floats there, so their difference is not the length the data holds.
    float GetLength() const { return m_length; }
    void SetStart(float x);
    void SetEnd(float x);
    // Both ends moved by dx; the length stays.
    void Shift(float dx);
    // The bar from `start` over the length the data holds.
    void Place(float start, float length);
    int GetSectionCode() const { return m_sectionCode; }
    void SetSectionCode(int code) { m_sectionCode = code; }
    CSupportFigObj* GetLeftSupport() const { return m_pLeft; }
    CSupportFigObj* GetRightSupport() const { return m_pRight; }
    void SetLeftSupport(CSupportFigObj* support) { m_pLeft = support; }
    void SetRightSupport(CSupportFigObj* support) { m_pRight = support; }
    CBeamDrawObject* GetBar() const;

    // The bar, the span number, the section symbol and name, the dimension line.
    void Draw(CVxDrawing* drawing) override;

    // Where the span's texts go while the figure draws: each placed, or absent when left out.
    // Not placed (a span drawn on its own), every text goes where the figure gives it.
    struct Labels {
        bool placed = false;
        float dimensionY = -1050.0f;
        std::optional<VxPlacedLabel> number, length, type, name;
    };
    // The span number, the length, the section type text and name in their turn (the figure
    // places the numbers of every span first, then the lengths, ...).
    void PlaceNumber(CVxLabelPlacer& labels);
    void PlaceLength(CVxLabelPlacer& labels);
    void PlaceSectionTexts(CVxLabelPlacer& labels, bool names);
    void SetLabelsPlaced(float dimensionY);
    void ClearLabels() { m_labels = Labels(); }

private:
    void DrawSection(CVxDrawing* drawing, CBeamFigure* figure, int span, float m);
    // A text where the figure gives it (`exact` draws it so), moved (written by the placer) or
    // left out.
    void DrawLabel(CVxDrawing* drawing, const std::optional<VxPlacedLabel>& label,
                   const std::function<void()>& exact) const;
    // The section type text's x and its name's x (by the section type).
    struct SectionPlace {
        float f = 0.0f, nameX = 0.0f;
    };
    SectionPlace GetSectionPlace() const;

    int m_sectionCode;
    float m_length;
    CSupportFigObj* m_pLeft = nullptr;
    CSupportFigObj* m_pRight = nullptr;
    Labels m_labels;
};
