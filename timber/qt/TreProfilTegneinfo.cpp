#include "timber/qt/TreProfilTegneinfo.h"

#include <QWidget>

#include "framework/output/VxDrawing.h"
#include "platform/strings.h"
#include "timber/ProLibDrawColours.h"

VX_IMPLEMENT_DYNAMIC(CTreProfilTegneinfo, CTegneInfo)
VX_IMPLEMENT_DYNAMIC(CTreProfil_Rekt_Tegneinfo, CTreProfilTegneinfo)

namespace {

constexpr int kFigureMargin = 40, kFigureFlags = 52, kDimensionStyle = 35;
constexpr int kHeightField = 21700, kWidthField = 21704;
constexpr float kLetterGap = 15.0f;
constexpr unsigned kHeightText = 21702, kWidthText = 21706;

// The world window of the sketch (0.1 mm): the section of 200 x 300 with its dimension lines
// 80 outside the left and the top edges and room for their texts.
constexpr float kWorldLeft = -160.0f, kWorldBottom = -40.0f, kWorldWidth = 440.0f,
                kWorldHeight = 460.0f;

}  // namespace

void CTreProfilTegneinfo::DrawSketch(QWidget* window, CVxDrawing& drawing) {
    if (window == nullptr) return;
    DrawFigure(drawing, window->width(), window->height());
}

void CTreProfilTegneinfo::DrawFigure(CVxDrawing& drawing, int windowWidth, int windowHeight) {
    const bool wide = windowWidth > windowHeight;
    drawing.BeginFigure(wide ? 1000 : 500, wide ? 500 : 1000, kFigureMargin, kFigureMargin,
                        -kWorldLeft, -kWorldBottom, kWorldWidth, kWorldHeight, kFigureFlags);
    DrawShape(drawing, 0.0f, 0.0f);
    drawing.EndFigure();
}

void CTreProfilTegneinfo::DrawShape(CVxDrawing& drawing, float x, float y) {
    (void)drawing, (void)x, (void)y;
}

void CTreProfil_Rekt_Tegneinfo::DrawShape(CVxDrawing& drawing, float x, float y) {
    const float right = x + kWidth, top = y + kHeight;
    drawing.SelectPen(PS_SOLID, 1, ProLibDrawColour(kColourSectionLines), true);
    drawing.SelectSolidBrush(ProLibDrawColour(kColourTimber), true);
    drawing.Rectangle(x, y, right, top);
    drawing.RestoreBrush();
    // The shaded side strip: the section seen a little from the side.
    drawing.SelectSolidBrush(ProLibDrawColour(kColourShadow), true);
    drawing.Rectangle(right, y + kStrip, right + kStrip, top + kStrip);
    drawing.RestoreBrush();
    drawing.RestorePen();

    drawing.SelectPen(PS_SOLID, 0, ProLibDrawColour(kColourDimensionLines), true);
    drawing.SetTextColor(ProLibDrawColour(kColourDimensionText), true);
    // The dimension lines carry the letters, not the sketch's own sizes: the line in style 35
    // without its value text, and the letter written beside the line's middle.
    HighlightElement(drawing, kHeightField, -1, true);
    drawing.DrawDimension(x - kDimensionGap, y, x - kDimensionGap, top, kHeight, nullptr,
                          kDimensionStyle & ~VXDIM_TEXT);
    drawing.SetTextAlign(TA_RIGHT | TA_BASELINE, true);
    drawing.TextOut(x - kDimensionGap - kLetterGap, y + kHeight / 2, LoadString(kHeightText));
    drawing.RestoreTextAlign();
    HighlightElement(drawing, kHeightField, -1, false);
    HighlightElement(drawing, kWidthField, -1, true);
    drawing.DrawDimension(x, top + kDimensionGap, right, top + kDimensionGap, kWidth, nullptr,
                          kDimensionStyle & ~VXDIM_TEXT);
    drawing.SetTextAlign(TA_CENTER | TA_BOTTOM, true);
    drawing.TextOut(x + kWidth / 2, top + kDimensionGap + kLetterGap, LoadString(kWidthText));
    drawing.RestoreTextAlign();
    HighlightElement(drawing, kWidthField, -1, false);
    drawing.RestoreTextColor();
    drawing.RestorePen();
}
