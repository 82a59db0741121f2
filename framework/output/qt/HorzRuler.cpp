#include "framework/output/qt/HorzRuler.h"

#include <QImage>
#include <cmath>
#include <cstdio>

#include "framework/output/VxFigure.h"
#include "framework/output/qt/VxDrawView.h"
#include "platform/dc_qt.h"

namespace {

constexpr int kBorder = 1;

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
    const auto ticks = [&](double step, int top, bool labels) {
        // Ticks closer than two pixels would merge (and over a very long beam be millions).
        if (!(step > 0.0) || step * perUnit < 2.0) return;
        const double last = std::floor(x1 / step) * step + 0.1 * step;
        for (double i = std::ceil(x0 / step); i * step <= last; i += 1.0) {
            // Adding 0 turns the -0 of ceil(-0.5) into 0: the first label reads "0", not "-0".
            const double v = i * step + 0.0;
            const int x = int((v - x0) * perUnit) + origin;
            dc.MoveTo(x, top);
            dc.LineTo(x, height);
            if (labels && format != nullptr && format[0] != '\0') {
                char text[64];
                std::snprintf(text, sizeof text, format, m_bNegate ? -v : v);
                dc.TextOut(x + 2, 0, text);
            }
        }
    };
    ticks(spacing.cx, 0, true);
    ticks(spacing.cy, height / 2, false);
}
