#include "framework/output/SketchFigure.h"

#include "framework/output/VxDrawing.h"

const SketchFigure& FitSketchFigure(int windowWidth, int windowHeight, const SketchFigure& wide,
                                    const SketchFigure& tall) {
    return windowWidth >= windowHeight ? wide : tall;
}

void BeginSketchFigure(CVxDrawing& drawing, const SketchFigure& f) {
    drawing.BeginFigure(f.areaWidth, f.areaHeight, f.marginX, f.marginY, f.offsetX, f.offsetY,
                        f.extentX, f.extentY, f.flags);
}
