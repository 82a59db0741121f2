// The explanatory sketches of the table forms and dialogs, drawn in the help pane: a timber
// profile's figure, and the rectangular section with its h and b dimension lines, the line of the
// focused field highlighted.
#pragma once

#include "framework/output/TegneInfo.h"

class CTreProfilTegneinfo : public CTegneInfo {
    VX_DECLARE_DYNAMIC(CTreProfilTegneinfo)

public:
    // A landscape window gets a wide figure, any other a tall one; the shape is drawn in it.
    void DrawSketch(QWidget* window, CVxDrawing& drawing) override;
    // Chooses the figure for a window of the size (pixels) and draws the shape.
    void DrawFigure(CVxDrawing& drawing, int windowWidth, int windowHeight);
    // The profile's own shape with its origin at (x, y); nothing for a profile of no known shape.
    virtual void DrawShape(CVxDrawing& drawing, float x, float y);
};

class CTreProfil_Rekt_Tegneinfo : public CTreProfilTegneinfo {
    VX_DECLARE_DYNAMIC(CTreProfil_Rekt_Tegneinfo)

public:
    static constexpr float kWidth = 200.0f, kHeight = 300.0f, kDimensionGap = 80.0f, kStrip = 25.0f;
    void DrawShape(CVxDrawing& drawing, float x, float y) override;
};
