#include "framework/output/qt/HorzRuler.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/output/VxFigure.h"
#include "framework/output/qt/VxDrawView.h"
#include "platform/qt/dc_qt.h"

namespace {

constexpr int kBorder = 1;
// The least room between one label's end and the next label's start, in pixels.
constexpr int kLabelGap = 6;

// The ruler's label font: Arial, 8 points.
LOGFONT LabelFont(int dpiY) {
    LOGFONT font;
    font.lfHeight = -(8 * dpiY + 36) / 72;
    font.lfWeight = 400;
    font.lfPitchAndFamily = 0x22;
    font.lfFaceName = "Arial";
    return font;
}

}  // namespace

CHorzRuler::CHorzRuler(QWidget* parent) : CVxRuler(parent) {
    setObjectName("horzRuler");
    MeasureBar();
}

void CHorzRuler::MeasureBar() {
    QImage probe(1, 1, QImage::Format_RGB32);
    CQtDC dc(probe);
    dc.SelectFont(LabelFont(logicalDpiY()));
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    m_nBarHeight = metrics.tmHeight - metrics.tmInternalLeading + 2 * kBorder + 2;
    setFixedHeight(m_nBarHeight);
}

void CHorzRuler::ShowCursorMark(unsigned flags, int x, int y) {
    (void)flags, (void)y;
    if (x == m_nCursorMark) return;
    m_nCursorMark = x;
    update();
}

int CHorzRuler::CursorMarkX() const {
    return m_nCursorMark < 0 ? -1 : m_nCursorMark + kLeftOffset + VertRulerWidth();
}

void CHorzRuler::DrawScale(CDC& dc) {
    if (m_pView == nullptr) return;
    const int height = m_nBarHeight;
    // The scale starts where the view does, right of a vertical ruler, which a line marks off.
    const int vertical = VertRulerWidth();
    const int origin = kLeftOffset + vertical;
    if (vertical > 0) {
        dc.SelectPen(LOGPEN{PS_SOLID, POINT{1, 0}, GetSysColor(COLOR_WINDOWFRAME)});
        dc.MoveTo(origin - 2, 0);
        dc.LineTo(origin - 2, height);
    }
    CVxFigure* figure = m_pView->Geometry().GetFirstFigure();
    if (figure == nullptr) return;
    const CVxRect world = figure->ViewRectToWorld(m_pView->GetVisibleRect());
    const double x0 = world.m_First.x, x1 = world.m_Second.x;
    if (x1 == x0) return;
    const double perUnit = m_pView->GetClientSize().cx / std::fabs(x1 - x0);
    const CVxSize spacing = m_pView->Geometry().m_RulerSpacing;
    const char* format = m_pView->Geometry().m_pszRulerFormat;
    dc.SelectPen(LOGPEN{PS_SOLID, POINT{1, 0}, RGB(0, 0, 0)});
    dc.SelectFont(LabelFont(logicalDpiY()));
    dc.SetTextAlign(TA_TOP | TA_LEFT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    const bool labelled = format != nullptr && format[0] != '\0';
    const auto label = [&](double v) {
        char text[64];
        // Adding 0 turns the -0 of ceil(-0.5) into 0: the first label reads "0", not "-0".
        std::snprintf(text, sizeof text, format, (m_bNegate ? -v : v) + 0.0);
        return std::string(text);
    };
    const auto ticks = [&](double step, int top, double labelEvery) {
        // Ticks closer than two pixels would merge (and over a very long beam be millions).
        if (!(step > 0.0) || step * perUnit < 2.0) return;
        const double last = std::floor(x1 / step) * step + 0.1 * step;
        for (double i = std::ceil(x0 / step); i * step <= last; i += 1.0) {
            const double v = i * step;
            const int x = int((v - x0) * perUnit) + origin;
            dc.MoveTo(x, top);
            dc.LineTo(x, height);
            if (labelEvery > 0.0 && std::fmod(i, labelEvery) == 0.0) dc.TextOut(x + 2, 0, label(v));
        }
    };
    double labelEvery = 0.0;
    if (labelled && spacing.cx > 0.0f) {
        // The widest label stands at one end of the range (the numbers grow away from 0).
        const double first = std::ceil(x0 / spacing.cx) * spacing.cx;
        const double last = std::floor(x1 / spacing.cx) * spacing.cx;
        const int widest =
            std::max(dc.GetTextExtent(label(first)).cx, dc.GetTextExtent(label(last)).cx);
        labelEvery = LabelEvery(spacing.cx * perUnit, widest + kLabelGap);
    }
    ticks(spacing.cx, 0, labelEvery);
    ticks(spacing.cy, height / 2, 0.0);
}

double CHorzRuler::LabelEvery(double tickDistance, int room) {
    // 1, 2, 5, 10, 20, 50 ...: the labels stay on round values.
    for (double every = 1.0;; every *= 10.0) {
        for (double factor : {1.0, 2.0, 5.0}) {
            if (every * factor * tickDistance >= room || every * factor >= 1e9)
                return every * factor;
        }
    }
}
