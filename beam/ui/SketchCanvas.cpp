/*
 * Draws sketch primitives on a CVxDrawing, adding the canvas's own offset to each position so that
 * a sketch can be written in local coordinates. Pens, brushes and text colours go straight to the
 * drawing, so a selection also applies to canvases made by Shifted and should be paired with its
 * Restore call. DrawWithLabels stands apart: it runs a caller's drawing function against a
 * recording, with a label placer in between, and then plays the result onto the real drawing.
 */
#include "beam/ui/SketchCanvas.h"

#include <vector>

#include "beam/ui/BeamEditorView.h"
#include "framework/output/VxLabelledDrawing.h"

// Offsets add up: a canvas at (100, 50) shifted by (20, -10) puts its local origin at (120, 40),
// while this canvas keeps its own offset.
CSketchCanvas CSketchCanvas::Shifted(float dx, float dy) const {
    return CSketchCanvas(m_drawing, m_x + dx, m_y + dy);
}

void CSketchCanvas::DrawWithLabels(CVxDrawing& drawing, int areaWidth, int areaHeight, int marginX,
                                   int marginY, float offsetX, float offsetY, float extentX,
                                   float extentY, const std::function<void(CVxDrawing&)>& draw,
                                   CVxLabelPlacer* placed) {
    CVxLabelPlacer labels = CVxLabelPlacer::ForFigure(drawing, areaWidth, areaHeight, marginX,
                                                      marginY, extentX, extentY);
    // The world shown runs from minus the offset over the extent; the space around it is kept
    // clear so that a moved label is not cut off at the figure's edge.
    const double left = -offsetX, bottom = -offsetY;
    // With offsetX 200 and extentX 3000, labels are held between x -200 and 2800.
    labels.KeepWithin(left, bottom, left + extentX, bottom + extentY);
    CVxRecordedDrawing recorded(drawing);
    {
        // The block ends the labelled drawing's life before Play, so anything it passes on at
        // destruction is still in the recording.
        CVxLabelledDrawing labelled(recorded, labels);
        draw(labelled);
    }
    recorded.Play();
    // Copied last, so the caller gets the placer as it stands after drawing; null skips the copy.
    if (placed != nullptr) *placed = labels;
}

void CSketchCanvas::Pen(int colourIndex, int style) const {
    m_drawing.SelectPen(style, 0, BeamColour(colourIndex), true);
}

void CSketchCanvas::Brush(int colourIndex) const {
    m_drawing.SelectSolidBrush(BeamColour(colourIndex), true);
}

void CSketchCanvas::TextColour(int colourIndex) const {
    m_drawing.SetTextColor(BeamColour(colourIndex), true);
}

void CSketchCanvas::RestorePen() const {
    m_drawing.RestorePen();
}

void CSketchCanvas::RestoreBrush() const {
    m_drawing.RestoreBrush();
}

void CSketchCanvas::RestoreTextColour() const {
    m_drawing.RestoreTextColor();
}

void CSketchCanvas::Rectangle(float x1, float y1, float x2, float y2) const {
    m_drawing.Rectangle(m_x + x1, m_y + y1, m_x + x2, m_y + y2);
}

void CSketchCanvas::Ellipse(float x1, float y1, float x2, float y2) const {
    m_drawing.Ellipse(m_x + x1, m_y + y1, m_x + x2, m_y + y2);
}

void CSketchCanvas::Triangle(float x1, float y1, float x2, float y2, float x3, float y3) const {
    // The corners stay local because Polygon adds the offset; adding it here too would shift them
    // twice.
    Polygon({CVxPoint(x1, y1), CVxPoint(x2, y2), CVxPoint(x3, y3)});
}

void CSketchCanvas::Polygon(std::initializer_list<CVxPoint> points) const {
    std::vector<CVxPoint> shifted;
    shifted.reserve(points.size());
    for (const CVxPoint& p : points) shifted.emplace_back(m_x + p.x, m_y + p.y);
    m_drawing.Polygon(shifted.data(), static_cast<int>(shifted.size()));
}

void CSketchCanvas::Line(float x1, float y1, float x2, float y2) const {
    m_drawing.MoveTo(m_x + x1, m_y + y1);
    m_drawing.LineTo(m_x + x2, m_y + y2);
}

void CSketchCanvas::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                        float ye) const {
    m_drawing.Arc(m_x + x1, m_y + y1, m_x + x2, m_y + y2, m_x + xs, m_y + ys, m_x + xe, m_y + ye);
}

void CSketchCanvas::Dimension(float x1, float y1, float x2, float y2, float value,
                              const char* label) const {
    // The value is passed unshifted: it is not a position, so moving the canvas must not change
    // it.
    m_drawing.DrawDimension(m_x + x1, m_y + y1, m_x + x2, m_y + y2, value, label, kDimensionFlags);
}

void CSketchCanvas::Arrow(float x1, float y1, float x2, float y2) const {
    m_drawing.DrawArrow(m_x + x1, m_y + y1, m_x + x2, m_y + y2, 0);
}

void CSketchCanvas::LabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                                  int flags) const {
    m_drawing.DrawLabelledArrow(m_x + x1, m_y + y1, m_x + x2, m_y + y2, text, flags);
}

void CSketchCanvas::SectionLine(float x1, float y1, float x2, float y2, float tipX1, float tipY1,
                                float tipX2, float tipY2) const {
    // Line and Arrow each add the offset themselves, so local coordinates go in; each arrow starts
    // at one end of the line.
    Line(x1, y1, x2, y2);
    Arrow(x1, y1, tipX1, tipY1);
    Arrow(x2, y2, tipX2, tipY2);
}
