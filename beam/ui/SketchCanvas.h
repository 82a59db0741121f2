// What the beam's explanatory sketches draw with: the primitives shifted by the sketch's origin,
// pens and brushes in colours of the application's colour table, dimension lines whose label
// stands in place of the number, and the tagged part that HighlightElement draws highlighted when
// it explains the focused field.
#pragma once

#include <initializer_list>
#include <utility>

#include "framework/output/VxDrawing.h"
#include "framework/ui/TegneInfo.h"

class CSketchCanvas {
public:
    // The style of every sketch dimension line: the label written centred, with end marks.
    static constexpr int kDimensionFlags = 35;

    CSketchCanvas(CVxDrawing& drawing, float originX, float originY)
        : m_drawing(drawing), m_x(originX), m_y(originY) {}
    CVxDrawing& Drawing() const { return m_drawing; }

    // Pushes a pen or a solid brush in the colour of the entry; the caller restores it.
    void Pen(int colourIndex, int style = PS_SOLID) const;
    void Brush(int colourIndex) const;
    // Pushes the text colour of the entry; the caller restores it.
    void TextColour(int colourIndex) const;

    void Rectangle(float x1, float y1, float x2, float y2) const;
    void Ellipse(float x1, float y1, float x2, float y2) const;
    void Triangle(float x1, float y1, float x2, float y2, float x3, float y3) const;
    void Polygon(std::initializer_list<CVxPoint> points) const;
    void Line(float x1, float y1, float x2, float y2) const;
    void Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) const;
    // A dimension line of the value, the label written in place of the number.
    void Dimension(float x1, float y1, float x2, float y2, float value, const char* label) const;
    void Arrow(float x1, float y1, float x2, float y2) const;
    void LabelledArrow(float x1, float y1, float x2, float y2, const char* text, int flags) const;
    // A section line from the first point to the second with an arrow from each end to its tip.
    void SectionLine(float x1, float y1, float x2, float y2, float tipX1, float tipY1, float tipX2,
                     float tipY2) const;

private:
    CVxDrawing& m_drawing;
    float m_x, m_y;
};

// One tagged part: HighlightElement for each (group, field) tag, keeping a highlight once one
// started, then the part, then the end of the part (-1, -1).
template <class Draw>
void DrawTaggedPart(CTegneInfo& info, CVxDrawing& drawing,
                    std::initializer_list<std::pair<int, int>> tags, Draw draw) {
    for (const auto& [group, field] : tags) info.HighlightElement(drawing, group, field, true);
    draw();
    info.HighlightElement(drawing, -1, -1, false);
}
