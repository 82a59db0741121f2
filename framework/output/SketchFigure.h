// The figure an explanatory sketch is drawn in, chosen by the shape of the window that shows it:
// one layout for a window at least as wide as high, another for a taller one. Each layout gives
// the figure area and margins (0.1 mm), the world window and the layout flags of BeginFigure, and
// where the sketch puts its main part in world units.
#pragma once

class CVxDrawing;

struct SketchFigure {
    int areaWidth = 0, areaHeight = 0, marginX = 0, marginY = 0;
    float offsetX = 0, offsetY = 0, extentX = 0, extentY = 0;
    int flags = 0;
    float cornerX = 0, cornerY = 0;  // where the sketch's main part stands
};

// `wide` for a window at least as wide as high, else `tall`.
const SketchFigure& FitSketchFigure(int windowWidth, int windowHeight, const SketchFigure& wide,
                                    const SketchFigure& tall);
// Begins the layout's figure on the drawing.
void BeginSketchFigure(CVxDrawing& drawing, const SketchFigure& figure);
