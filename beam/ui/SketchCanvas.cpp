#include "beam/ui/SketchCanvas.h"

#include <algorithm>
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
    m_labels->placer.AddArc(m_x + x1, m_y + y1, m_x + x2, m_y + y2, m_x + xs, m_y + ys, m_x + xe,
                            m_y + ye);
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
        CVxLabelPlacer& labels = m_labels->placer;
        labels.AddLine(m_x + x1, m_y + y1, m_x + x2, m_y + y2);
        labels.AddArrowHead(m_x + x1, m_y + y1, m_x + x2, m_y + y2, m_drawing.GetArrowSize(), 0);
    } else
        m_drawing.DrawArrow(m_x + x1, m_y + y1, m_x + x2, m_y + y2, 0);
}

void CSketchCanvas::LabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                                  int flags) const {
    const float ax = m_x + x1, ay = m_y + y1, bx = m_x + x2, by = m_y + y2;
    if (m_labels == nullptr || (flags & VXLABEL_TIP_BASELINE) != 0) {
        if (!Collecting()) m_drawing.DrawLabelledArrow(ax, ay, bx, by, text, flags);
        return;
    }
    CVxLabelPlacer& labels = m_labels->placer;
    if (m_labels->collecting) {
        if ((flags & VXARROW_NO_SHAFT) == 0) labels.AddLine(ax, ay, bx, by);
        labels.AddArrowHead(ax, ay, bx, by, m_drawing.GetArrowSize(), flags);
        return;
    }
    // The text where the arrow writes it while that is free; else moved by the placer, or left
    // out.
    const bool placed = text != nullptr && labels.PlaceArrowText(text, ax, ay, bx, by, flags);
    if (placed && labels.Last().atPreferred) {
        m_drawing.DrawLabelledArrow(ax, ay, bx, by, text, flags);
        return;
    }
    m_drawing.DrawArrow(ax, ay, bx, by, flags);
    if (placed) CVxLabelPlacer::Write(m_drawing, labels.Last());
}

void CSketchCanvas::SectionLine(float x1, float y1, float x2, float y2, float tipX1, float tipY1,
                                float tipX2, float tipY2) const {
    Line(x1, y1, x2, y2);
    Arrow(x1, y1, tipX1, tipY1);
    Arrow(x2, y2, tipX2, tipY2);
}
