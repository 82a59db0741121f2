#include "beam/ui/SketchCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "beam/ui/BeamEditorView.h"

CSketchCanvas CSketchCanvas::Shifted(float dx, float dy) const {
    return CSketchCanvas(m_drawing, m_x + dx, m_y + dy, m_labels);
}

void CSketchCanvas::DrawWithLabels(CVxDrawing& drawing, int areaWidth, int areaHeight, int marginX,
                                   int marginY, float offsetX, float offsetY, float extentX,
                                   float extentY, CSketchLabels*& current,
                                   const std::function<void()>& draw, CVxLabelPlacer* placed) {
    CSketchLabels labels(CVxLabelPlacer::ForFigure(drawing, areaWidth, areaHeight, marginX, marginY,
                                                   extentX, extentY));
    // The world shown runs from minus the offset over the extent; the space around it is kept
    // clear so that a moved label is not cut off at the figure's edge.
    const double left = -offsetX, bottom = -offsetY, right = left + extentX, top = bottom + extentY;
    labels.placer.AddBox(left - extentX, bottom - extentY, left, top + extentY);
    labels.placer.AddBox(right, bottom - extentY, right + extentX, top + extentY);
    labels.placer.AddBox(left, bottom - extentY, right, bottom);
    labels.placer.AddBox(left, top, right, top + extentY);
    current = &labels;
    draw();
    labels.collecting = false;
    draw();
    current = nullptr;
    if (placed != nullptr) *placed = labels.placer;
}

void CSketchCanvas::Pen(int colourIndex, int style) const {
    if (!Collecting()) m_drawing.SelectPen(style, 0, BeamColour(colourIndex), true);
}

void CSketchCanvas::Brush(int colourIndex) const {
    if (!Collecting()) m_drawing.SelectSolidBrush(BeamColour(colourIndex), true);
}

void CSketchCanvas::TextColour(int colourIndex) const {
    if (!Collecting()) m_drawing.SetTextColor(BeamColour(colourIndex), true);
}

void CSketchCanvas::RestorePen() const {
    if (!Collecting()) m_drawing.RestorePen();
}

void CSketchCanvas::RestoreBrush() const {
    if (!Collecting()) m_drawing.RestoreBrush();
}

void CSketchCanvas::RestoreTextColour() const {
    if (!Collecting()) m_drawing.RestoreTextColor();
}

void CSketchCanvas::AddBounds(std::initializer_list<CVxPoint> points) const {
    float x1 = points.begin()->x, x2 = x1, y1 = points.begin()->y, y2 = y1;
    for (const CVxPoint& p : points) {
        x1 = std::min(x1, p.x), x2 = std::max(x2, p.x);
        y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
    }
    m_labels->placer.AddBox(m_x + x1, m_y + y1, m_x + x2, m_y + y2);
}

void CSketchCanvas::Rectangle(float x1, float y1, float x2, float y2) const {
    if (Collecting())
        AddBounds({CVxPoint(x1, y1), CVxPoint(x2, y2)});
    else
        m_drawing.Rectangle(m_x + x1, m_y + y1, m_x + x2, m_y + y2);
}

void CSketchCanvas::Ellipse(float x1, float y1, float x2, float y2) const {
    if (Collecting())
        AddBounds({CVxPoint(x1, y1), CVxPoint(x2, y2)});
    else
        m_drawing.Ellipse(m_x + x1, m_y + y1, m_x + x2, m_y + y2);
}

void CSketchCanvas::Triangle(float x1, float y1, float x2, float y2, float x3, float y3) const {
    Polygon({CVxPoint(x1, y1), CVxPoint(x2, y2), CVxPoint(x3, y3)});
}

void CSketchCanvas::Polygon(std::initializer_list<CVxPoint> points) const {
    if (Collecting()) {
        AddBounds(points);
        return;
    }
    std::vector<CVxPoint> shifted;
    shifted.reserve(points.size());
    for (const CVxPoint& p : points) shifted.emplace_back(m_x + p.x, m_y + p.y);
    m_drawing.Polygon(shifted.data(), static_cast<int>(shifted.size()));
}

void CSketchCanvas::Line(float x1, float y1, float x2, float y2) const {
    if (Collecting()) {
        m_labels->placer.AddLine(m_x + x1, m_y + y1, m_x + x2, m_y + y2);
        return;
    }
    m_drawing.MoveTo(m_x + x1, m_y + y1);
    m_drawing.LineTo(m_x + x2, m_y + y2);
}

void CSketchCanvas::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                        float ye) const {
    if (!Collecting()) {
        m_drawing.Arc(m_x + x1, m_y + y1, m_x + x2, m_y + y2, m_x + xs, m_y + ys, m_x + xe,
                      m_y + ye);
        return;
    }
    // The arc runs counter-clockwise from the start's angle to the end's on the ellipse in the
    // rectangle; it is kept clear as a chain of short lines.
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = std::fabs(x2 - x1) / 2.0, ry = std::fabs(y2 - y1) / 2.0;
    if (rx <= 0.0 || ry <= 0.0) return;
    const double a = std::atan2((ys - cy) / ry, (xs - cx) / rx);
    double b = std::atan2((ye - cy) / ry, (xe - cx) / rx);
    if (b <= a) b += 2.0 * std::numbers::pi;
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        const double t0 = a + (b - a) * i / kSteps, t1 = a + (b - a) * (i + 1) / kSteps;
        m_labels->placer.AddLine(m_x + cx + rx * std::cos(t0), m_y + cy + ry * std::sin(t0),
                                 m_x + cx + rx * std::cos(t1), m_y + cy + ry * std::sin(t1));
    }
}

void CSketchCanvas::Dimension(float x1, float y1, float x2, float y2, float value,
                              const char* label) const {
    const float ax = m_x + x1, ay = m_y + y1, bx = m_x + x2, by = m_y + y2;
    if (m_labels == nullptr) {
        m_drawing.DrawDimension(ax, ay, bx, by, value, label, kDimensionFlags);
        return;
    }
    CVxLabelPlacer& labels = m_labels->placer;
    if (m_labels->collecting) {
        labels.AddLine(ax, ay, bx, by);
        labels.AddMarks(ax, ay, bx, by, m_drawing.GetDimensionMarkSize());
        return;
    }
    // The label on the middle of its line, where the dimension writes it, while that is free;
    // else written by the placer along or beside the line, or left out.
    const bool placed = labels.PlaceAlong(label, ax, ay, bx, by);
    const bool kept = placed && labels.Last().atPreferred;
    m_drawing.DrawDimension(ax, ay, bx, by, value, label,
                            kept ? kDimensionFlags : kDimensionFlags & ~VXDIM_TEXT);
    if (placed && !kept) CVxLabelPlacer::Write(m_drawing, labels.Last());
}

void CSketchCanvas::Arrow(float x1, float y1, float x2, float y2) const {
    if (Collecting()) {
        // The shaft and the head at the tip (the arrow size, in 0.1 mm, each way).
        CVxLabelPlacer& labels = m_labels->placer;
        const double head = m_drawing.GetArrowSize() * labels.WorldPerTenthMm();
        labels.AddLine(m_x + x1, m_y + y1, m_x + x2, m_y + y2);
        labels.AddBox(m_x + x2 - head, m_y + y2 - head, m_x + x2 + head, m_y + y2 + head);
    } else
        m_drawing.DrawArrow(m_x + x1, m_y + y1, m_x + x2, m_y + y2, 0);
}

void CSketchCanvas::LabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                                  int flags) const {
    if (Collecting())
        m_labels->placer.AddLine(m_x + x1, m_y + y1, m_x + x2, m_y + y2);
    else
        m_drawing.DrawLabelledArrow(m_x + x1, m_y + y1, m_x + x2, m_y + y2, text, flags);
}

void CSketchCanvas::SectionLine(float x1, float y1, float x2, float y2, float tipX1, float tipY1,
                                float tipX2, float tipY2) const {
    Line(x1, y1, x2, y2);
    Arrow(x1, y1, tipX1, tipY1);
    Arrow(x2, y2, tipX2, tipY2);
}
