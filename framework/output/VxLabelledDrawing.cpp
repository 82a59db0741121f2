#include "framework/output/VxLabelledDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/output/DCDrawing.h"

namespace {

// The upright box around the boxes.
void BoxAround(const std::vector<VxLabelBox>& boxes, double& x1, double& y1, double& x2,
               double& y2) {
    x1 = y1 = 0.0, x2 = y2 = 0.0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const VxLabelBox& b = boxes[i];
        const double ex = b.halfLength * std::fabs(b.ux) + b.halfHeight * std::fabs(b.uy);
        const double ey = b.halfLength * std::fabs(b.uy) + b.halfHeight * std::fabs(b.ux);
        if (i == 0) x1 = x2 = b.cx, y1 = y2 = b.cy;
        x1 = std::min(x1, b.cx - ex), x2 = std::max(x2, b.cx + ex);
        y1 = std::min(y1, b.cy - ey), y2 = std::max(y2, b.cy + ey);
    }
}

// The bits of an arrow's flags that place its text at the tip on its baseline.
constexpr int kTipTextBits = VXLABEL_TIP_BASELINE | VXLABEL_ALONG_LINE | VXLABEL_ACROSS_LINE;
// A dimension's value written elsewhere than centred on its line.
constexpr int kDimensionTextElsewhere = VXDIM_TEXT_AT_START | VXDIM_TEXT_AT_END | VXDIM_TEXT_BELOW;

}  // namespace

CVxLabelledDrawing::CVxLabelledDrawing(CVxDrawing& target, CVxLabelPlacer& labels)
    : CVxForwardingDrawing(target), m_labels(labels) {}

CVxLabelledDrawing::CVxLabelledDrawing(CVxRecordedDrawing& target, CVxLabelPlacer& labels)
    : CVxForwardingDrawing(static_cast<CVxDrawing&>(target)),
      m_labels(labels),
      m_recording(&target) {}

CVxLabelledDrawing::~CVxLabelledDrawing() {
    Finish();
}

void CVxLabelledDrawing::Label(PlaceStep place, WriteStep write) {
    if (m_recording != nullptr) {
        m_recording->Label(m_labels, std::move(place), std::move(write), m_priority);
        return;
    }
    FlushArrows();
    const bool placed = place(m_labels);
    const VxPlacedLabel* label = placed ? &m_labels.Last() : nullptr;
    Pass([&](CVxDrawing& d) { write(d, label); });
}

void CVxLabelledDrawing::PlaceLabel(PlaceStep place, WriteStep write) {
    if (!write)
        write = [](CVxDrawing& d, const VxPlacedLabel* label) {
            if (label != nullptr) CVxLabelPlacer::Write(d, *label);
        };
    Label(std::move(place), std::move(write));
}

void CVxLabelledDrawing::Finish() {
    FlushArrows();
}

// --- What the labels keep clear of

void CVxLabelledDrawing::BeginSymbol() {
    FlushArrows();
    m_inSymbol = true;
    m_symbol = CVxLabelPlacer(m_labels.Em());
}

void CVxLabelledDrawing::EndSymbol() {
    FlushArrows();
    m_inSymbol = false;
    if (m_symbol.Obstacles().empty()) return;
    double x1, y1, x2, y2;
    BoxAround(m_symbol.Obstacles(), x1, y1, x2, y2);
    m_labels.AddSymbol(x1, y1, x2, y2);
}

CVxLabelPlacer& CVxLabelledDrawing::Obstacles() {
    return m_inSymbol ? m_symbol : m_labels;
}

void CVxLabelledDrawing::ObstacleLine(double x1, double y1, double x2, double y2) {
    if (!m_obstacles) return;
    FlushArrows();
    Obstacles().AddLine(x1 * m_sx, y1 * m_sy, x2 * m_sx, y2 * m_sy);
}

void CVxLabelledDrawing::FlushArrows() {
    std::vector<DrawnArrow> run;
    run.swap(m_arrows);
    const std::size_t n = run.size();
    if (n <= static_cast<std::size_t>(kArrowsKeptOneByOne)) {
        for (const DrawnArrow& a : run) {
            if ((a.flags & VXARROW_NO_SHAFT) == 0) Obstacles().AddLine(a.x1, a.y1, a.x2, a.y2);
            Obstacles().AddArrowHead(a.x1, a.y1, a.x2, a.y2, a.size, a.flags);
        }
        return;
    }
    // Strips of consecutive arrows: the box of their shafts and heads.
    for (std::size_t k = 0; k < static_cast<std::size_t>(kArrowsKeptOneByOne); ++k) {
        const std::size_t from = k * n / kArrowsKeptOneByOne,
                          to = (k + 1) * n / kArrowsKeptOneByOne;
        if (from >= to) continue;
        CVxLabelPlacer strip(m_labels.Em());
        for (std::size_t i = from; i < to; ++i) {
            const DrawnArrow& a = run[i];
            strip.AddLine(a.x1, a.y1, a.x2, a.y2);
            strip.AddArrowHead(a.x1, a.y1, a.x2, a.y2, a.size, a.flags);
        }
        double x1, y1, x2, y2;
        BoxAround(strip.Obstacles(), x1, y1, x2, y2);
        Obstacles().AddBox(x1, y1, x2, y2);
    }
}

void CVxLabelledDrawing::ObstacleBox(double x1, double y1, double x2, double y2) {
    if (!m_obstacles) return;
    FlushArrows();
    x1 *= m_sx, x2 *= m_sx, y1 *= m_sy, y2 *= m_sy;
    if (m_shapes == Shapes::Area) {
        Obstacles().AddBox(x1, y1, x2, y2);
        return;
    }
    Obstacles().AddLine(x1, y1, x2, y1);
    Obstacles().AddLine(x2, y1, x2, y2);
    Obstacles().AddLine(x2, y2, x1, y2);
    Obstacles().AddLine(x1, y2, x1, y1);
}

void CVxLabelledDrawing::ObstacleShape(const CVxPoint* points, int count) {
    if (!m_obstacles || points == nullptr || count <= 0) return;
    FlushArrows();
    if (m_shapes == Shapes::Area) {
        double x1 = points[0].x, x2 = x1, y1 = points[0].y, y2 = y1;
        for (int i = 1; i < count; ++i) {
            x1 = std::min<double>(x1, points[i].x), x2 = std::max<double>(x2, points[i].x);
            y1 = std::min<double>(y1, points[i].y), y2 = std::max<double>(y2, points[i].y);
        }
        Obstacles().AddBox(x1 * m_sx, y1 * m_sy, x2 * m_sx, y2 * m_sy);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const CVxPoint& a = points[i];
        const CVxPoint& b = points[(i + 1) % count];
        Obstacles().AddLine(a.x * m_sx, a.y * m_sy, b.x * m_sx, b.y * m_sy);
    }
}

void CVxLabelledDrawing::ObstacleArc(double x1, double y1, double x2, double y2, double xs,
                                     double ys, double xe, double ye) {
    if (!m_obstacles) return;
    FlushArrows();
    // The placer runs an arc counter-clockwise (y up); a clockwise one the other way round.
    x1 *= m_sx, x2 *= m_sx, xs *= m_sx, xe *= m_sx;
    y1 *= m_sy, y2 *= m_sy, ys *= m_sy, ye *= m_sy;
    if (m_nArcDirection == AD_CLOCKWISE)
        Obstacles().AddArc(x1, y1, x2, y2, xe, ye, xs, ys);
    else
        Obstacles().AddArc(x1, y1, x2, y2, xs, ys, xe, ye);
}

void CVxLabelledDrawing::ObstacleArrow(double x1, double y1, double x2, double y2, int flags) {
    if (m_obstacles)
        m_arrows.push_back(
            DrawnArrow{x1 * m_sx, y1 * m_sy, x2 * m_sx, y2 * m_sy, m_nArrowSize, flags});
}

// --- Drawn, and kept clear of

void CVxLabelledDrawing::SelectPenStyle(int style, bool push) {
    if (push) m_penStyles.push_back(m_penStyle);
    m_penStyle = style;
}
void CVxLabelledDrawing::SelectPenIndirect(const LOGPEN& pen, bool push) {
    SelectPenStyle(static_cast<int>(pen.lopnStyle), push);
    CVxForwardingDrawing::SelectPenIndirect(pen, push);
}
void CVxLabelledDrawing::SelectPen(int style, int width, COLORREF colour, bool push) {
    SelectPenStyle(style, push);
    CVxForwardingDrawing::SelectPen(style, width, colour, push);
}
void CVxLabelledDrawing::RestorePen() {
    if (!m_penStyles.empty()) {
        m_penStyle = m_penStyles.back();
        m_penStyles.pop_back();
    }
    CVxForwardingDrawing::RestorePen();
}
void CVxLabelledDrawing::MoveTo(float x, float y) {
    m_x = x, m_y = y;
    CVxForwardingDrawing::MoveTo(x, y);
}
void CVxLabelledDrawing::LineTo(float x, float y) {
    if (Stroked()) ObstacleLine(m_x, m_y, x, y);
    m_x = x, m_y = y;
    CVxForwardingDrawing::LineTo(x, y);
}
void CVxLabelledDrawing::Rectangle(float x1, float y1, float x2, float y2) {
    ObstacleBox(x1, y1, x2, y2);
    CVxForwardingDrawing::Rectangle(x1, y1, x2, y2);
}
void CVxLabelledDrawing::RoundRect(float x1, float y1, float x2, float y2, float cornerX,
                                   float cornerY) {
    ObstacleBox(x1, y1, x2, y2);
    CVxForwardingDrawing::RoundRect(x1, y1, x2, y2, cornerX, cornerY);
}
void CVxLabelledDrawing::Ellipse(float x1, float y1, float x2, float y2) {
    if (m_shapes == Shapes::Outline) {
        // The whole round, from its rightmost point.
        const float cy = (y1 + y2) / 2.0f;
        ObstacleArc(x1, y1, x2, y2, x2, cy, x2, cy);
    } else {
        ObstacleBox(x1, y1, x2, y2);
    }
    CVxForwardingDrawing::Ellipse(x1, y1, x2, y2);
}
void CVxLabelledDrawing::DrawMarker(float x, float y, int width, int height) {
    const double hw = width * m_labels.WorldPerTenthMm() / 2.0;
    const double hh = height * m_labels.WorldPerTenthMm() / 2.0;
    if (m_obstacles) {
        FlushArrows();
        Obstacles().AddBox(x * m_sx - hw, y * m_sy - hh, x * m_sx + hw, y * m_sy + hh);
    }
    CVxForwardingDrawing::DrawMarker(x, y, width, height);
}
void CVxLabelledDrawing::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                             float ye) {
    if (Stroked()) ObstacleArc(x1, y1, x2, y2, xs, ys, xe, ye);
    CVxForwardingDrawing::Arc(x1, y1, x2, y2, xs, ys, xe, ye);
}
void CVxLabelledDrawing::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                               float ye) {
    if (Stroked()) ObstacleArc(x1, y1, x2, y2, xs, ys, xe, ye);
    CVxForwardingDrawing::ArcTo(x1, y1, x2, y2, xs, ys, xe, ye);
}
// A chord and a pie by their outlines: the arc and its chord, or the arc and its two radii.
void CVxLabelledDrawing::Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                               float ye) {
    ObstacleArc(x1, y1, x2, y2, xs, ys, xe, ye);
    ObstacleLine(xs, ys, xe, ye);
    CVxForwardingDrawing::Chord(x1, y1, x2, y2, xs, ys, xe, ye);
}
void CVxLabelledDrawing::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                             float ye) {
    ObstacleArc(x1, y1, x2, y2, xs, ys, xe, ye);
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    ObstacleLine(cx, cy, xs, ys);
    ObstacleLine(cx, cy, xe, ye);
    CVxForwardingDrawing::Pie(x1, y1, x2, y2, xs, ys, xe, ye);
}
void CVxLabelledDrawing::Polyline(const CVxPoint* points, int count) {
    for (int i = 0; Stroked() && points != nullptr && i + 1 < count; ++i)
        ObstacleLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
    CVxForwardingDrawing::Polyline(points, count);
}
void CVxLabelledDrawing::Polygon(const CVxPoint* points, int count) {
    ObstacleShape(points, count);
    CVxForwardingDrawing::Polygon(points, count);
}
void CVxLabelledDrawing::PolyPolygon(const CVxPoint* points, const int* counts, int polygons) {
    int total = 0;
    for (int i = 0; i < polygons; ++i) {
        ObstacleShape(points + total, counts[i]);
        total += std::max(counts[i], 0);
    }
    CVxForwardingDrawing::PolyPolygon(points, counts, polygons);
}
void CVxLabelledDrawing::DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF colour,
                                         int width) {
    ObstacleLine(x1, y1, x2, y2);
    CVxForwardingDrawing::DrawColoredLine(x1, y1, x2, y2, colour, width);
}

void CVxLabelledDrawing::DrawDimension(float x1, float y1, float x2, float y2, float value,
                                       const char* format, int flags) {
    if (m_obstacles) {
        FlushArrows();
        Obstacles().AddLine(x1 * m_sx, y1 * m_sy, x2 * m_sx, y2 * m_sy);
        Obstacles().AddMarks(
            x1 * m_sx, y1 * m_sy, x2 * m_sx, y2 * m_sy,
            (flags & VXDIM_DOUBLE_MARKS) != 0 ? 2 * m_nDimensionMarkSize : m_nDimensionMarkSize);
    }
    const bool hasFormat = format != nullptr;
    const std::string f = hasFormat ? std::string(format) : std::string();
    if ((flags & VXDIM_TEXT) == 0 || (flags & kDimensionTextElsewhere) != 0) {
        CVxForwardingDrawing::DrawDimension(x1, y1, x2, y2, value, format, flags);
        return;
    }
    // The value on the middle of its line while that is free; else the line without it and the
    // value where the placer found room, or left out.
    const std::string text = FormatDrawingValue(value, format);
    Label([=](CVxLabelPlacer& p) { return p.PlaceAlong(text, x1, y1, x2, y2); },
          [=](CVxDrawing& d, const VxPlacedLabel* label) {
              const bool kept = label != nullptr && label->atPreferred;
              d.DrawDimension(x1, y1, x2, y2, value, hasFormat ? f.c_str() : nullptr,
                              kept ? flags : flags & ~VXDIM_TEXT);
              if (label != nullptr && !kept) CVxLabelPlacer::Write(d, *label);
          });
}

void CVxLabelledDrawing::DrawArrow(float x1, float y1, float x2, float y2, int flags) {
    ObstacleArrow(x1, y1, x2, y2, flags);
    CVxForwardingDrawing::DrawArrow(x1, y1, x2, y2, flags);
}

void CVxLabelledDrawing::DrawLabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                                           int flags) {
    const bool tipText = (flags & VXLABEL_TIP_BASELINE) != 0;
    const bool turned = (flags & (VXLABEL_ALONG_LINE | VXLABEL_ACROSS_LINE)) != 0;
    // A text level at the tip stands against its own arrow's head, whose box (CVxLabelPlacer::
    // AddArrowHead) reaches past the tip beside a slanted shaft: of such an arrow only the shaft
    // is kept clear of.
    if (text != nullptr && tipText && !turned) {
        if ((flags & VXARROW_NO_SHAFT) == 0) ObstacleLine(x1, y1, x2, y2);
    } else {
        ObstacleArrow(x1, y1, x2, y2, flags);
    }
    if (text == nullptr || (tipText && turned)) {
        CVxForwardingDrawing::DrawLabelledArrow(x1, y1, x2, y2, text, flags);
        return;
    }
    const std::string copy(text);
    PlaceStep place;
    int alone = flags;
    if (tipText) {
        // Level at the tip: moved down by half its height beside a level arrow, left by half its
        // width beside an upright one, as the arrow writes it.
        place = [=](CVxLabelPlacer& p) {
            const double dx = x1 == x2 ? -p.TextLength(copy) / 2.0 : 0.0;
            const double dy = y1 == y2 ? -p.TextHeight() / 2.0 : 0.0;
            return p.PlaceNear(copy, x2, y2, dx, dy);
        };
        alone = flags & ~kTipTextBits;
    } else {
        place = [=](CVxLabelPlacer& p) { return p.PlaceArrowText(copy, x1, y1, x2, y2, flags); };
    }
    Label(std::move(place), [=](CVxDrawing& d, const VxPlacedLabel* label) {
        if (label != nullptr && label->atPreferred) {
            d.DrawLabelledArrow(x1, y1, x2, y2, copy.c_str(), flags);
            return;
        }
        d.DrawArrow(x1, y1, x2, y2, alone);
        if (label != nullptr) CVxLabelPlacer::Write(d, *label);
    });
}

void CVxLabelledDrawing::DrawScale(float x1, float y1, float x2, float y2, float from, float to,
                                   const char* format, int flags) {
    ObstacleLine(x1, y1, x2, y2);
    CVxForwardingDrawing::DrawScale(x1, y1, x2, y2, from, to, format, flags);
}
void CVxLabelledDrawing::DrawBoxSymbol(float x1, float y1, float x2, float y2) {
    ObstacleBox(x1, y1, x2, y2);
    CVxForwardingDrawing::DrawBoxSymbol(x1, y1, x2, y2);
}
void CVxLabelledDrawing::DrawNumberedCircle(float x, float y, COLORREF colour, COLORREF textColour,
                                            int diameter, int number, int flags) {
    const double r = (diameter == -1 ? 20 : diameter) * m_labels.WorldPerTenthMm() / 2.0;
    if (m_obstacles) {
        FlushArrows();
        Obstacles().AddBox(x * m_sx - r, y * m_sy - r, x * m_sx + r, y * m_sy + r);
    }
    CVxForwardingDrawing::DrawNumberedCircle(x, y, colour, textColour, diameter, number, flags);
}
