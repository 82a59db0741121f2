// What the beam's explanatory sketches draw with: the primitives shifted by the sketch's origin,
// pens and brushes in colours of the application's colour table, dimension lines whose label
// stands in place of the number, and the tagged part that HighlightElement draws highlighted when
// it explains the focused field.
//
// A sketch drawn with labels (DrawWithLabels) draws through a labelled drawing that records it
// first: every line, dimension line with its marks, arrow and filled shape it draws is what the
// labels must not cover; then each dimension's label stands at its place on the middle of the
// line and each arrow's text where the arrow writes it while that is free, else along or beside
// its line, else it is dropped (the placer's Dropped()).
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "framework/output/TegneInfo.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxLabelPlacer.h"

class CSketchCanvas {
public:
    // The style of every sketch dimension line: the label written centred, with end marks.
    static constexpr int kDimensionFlags = 35;

    // On a labelled drawing (DrawWithLabels) the labels are placed clear of what is drawn; on
    // any other they stand where the sketch puts them.
    CSketchCanvas(CVxDrawing& drawing, float originX, float originY)
        : m_drawing(drawing), m_x(originX), m_y(originY) {}
    CVxDrawing& Drawing() const { return m_drawing; }
    // The same canvas with its origin moved by (dx, dy).
    CSketchCanvas Shifted(float dx, float dy) const;

    // Runs `draw` (the sketch's figure, drawing through canvases on the drawing it is given) on a
    // labelled drawing that records it first, in a figure already begun on the drawing with these
    // BeginFigure values, and plays it with its labels placed; no label leaves the figure's
    // world. The labels as placed are copied to `placed` when given.
    static void DrawWithLabels(CVxDrawing& drawing, int areaWidth, int areaHeight, int marginX,
                               int marginY, float offsetX, float offsetY, float extentX,
                               float extentY, const std::function<void(CVxDrawing&)>& draw,
                               CVxLabelPlacer* placed);

    // Pushes a pen or a solid brush in the colour of the entry; the caller restores it.
    void Pen(int colourIndex, int style = PS_SOLID) const;
    void Brush(int colourIndex) const;
    // Pushes the text colour of the entry; the caller restores it.
    void TextColour(int colourIndex) const;
    void RestorePen() const;
    void RestoreBrush() const;
    void RestoreTextColour() const;

    void Rectangle(float x1, float y1, float x2, float y2) const;
    void Ellipse(float x1, float y1, float x2, float y2) const;
    void Triangle(float x1, float y1, float x2, float y2, float x3, float y3) const;
    void Polygon(std::initializer_list<CVxPoint> points) const;
    void Line(float x1, float y1, float x2, float y2) const;
    void Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) const;
    // A dimension line of the value, the label written in place of the number.
    void Dimension(float x1, float y1, float x2, float y2, float value, const char* label) const;
    void Arrow(float x1, float y1, float x2, float y2) const;
    // An arrow with its text (VXARROW_* and VXLABEL_* flags), the text placed like a dimension's
    // label.
    void LabelledArrow(float x1, float y1, float x2, float y2, const char* text, int flags) const;
    // A section line from the first point to the second with an arrow from each end to its tip.
    void SectionLine(float x1, float y1, float x2, float y2, float tipX1, float tipY1, float tipX2,
                     float tipY2) const;

private:
    CVxDrawing& m_drawing;
    float m_x, m_y;
};

// One tagged part: HighlightElement for each (group, field) tag, keeping a highlight once one
// started, then the part (its labels included), then the end of the part (-1, -1).
template <class Draw>
void DrawTaggedPart(CTegneInfo& info, const CSketchCanvas& canvas,
                    std::initializer_list<std::pair<int, int>> tags, Draw draw) {
    CVxDrawing& drawing = canvas.Drawing();
    for (const auto& [group, field] : tags) info.HighlightElement(drawing, group, field, true);
    draw();
    info.HighlightElement(drawing, -1, -1, false);
}
