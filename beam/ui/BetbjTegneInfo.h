// The explanatory sketches of the column and wall form: a column's section beside (in a wide help
// pane) or above (in a tall one) its elevation, with the dimensions of the section's fields. The
// rectangular and the circular section have a figure each; the Geom classes add the dimensions.
// The dimensions are tagged (field id, -1): the field's string id stands as the group, so any
// focus on that field highlights them.
//
// Colours are entries of the application's colour table (BeamColour); every sketch restores the
// pens, brushes and text colour it selects. No toolkit is needed: the pane draws through a
// drawing on its window, whose resolution is the window's size.
#pragma once

#include "framework/output/TegneInfo.h"

class CVxLabelPlacer;

class CBetbjTegneInfo : public CTegneInfo {
    VX_DECLARE_DYNAMIC(CBetbjTegneInfo)

public:
    // Draws the sketch laid out for the window's shape, read from the drawing's device (a drawing
    // without a device counts as wide).
    void DrawSketch(QWidget* window, CVxDrawing& drawing) override;
    // A window at least as wide as high: area 1000 x 500, world offset (480, 80), extent 800 x
    // 400, the section at origin (-400, 0) left of the elevation; otherwise area 500 x 1000, world
    // offset (80, 80), extent 400 x 800, the section at origin (0, 400) above it. Margins 40,
    // layout flags 52. The labels keep clear of each other and of the sketch's lines and symbols;
    // as placed they are copied to `placed` when given.
    void Draw(CVxDrawing& drawing, int windowWidth, int windowHeight,
              CVxLabelPlacer* placed = nullptr);
    // The section at the origin, the elevation and the section line, then the labels.
    virtual void DrawFigure(CVxDrawing& drawing, float originX, float originY);
    // The tagged dimensions.
    virtual void DrawLabels(CVxDrawing& drawing, float originX, float originY);
};

// The part of the column sketches both sections share: the elevation, its foot line and the
// section line above it.
class CBetbjTegneInfoS : public CBetbjTegneInfo {
    VX_DECLARE_DYNAMIC(CBetbjTegneInfoS)

protected:
    void DrawElevation(CVxDrawing& drawing);
};

// A rectangular column: the section 200 x 100.
class CBetbjTegneInfoRS : public CBetbjTegneInfoS {
    VX_DECLARE_DYNAMIC(CBetbjTegneInfoRS)

public:
    void DrawFigure(CVxDrawing& drawing, float originX, float originY) override;
};

// A circular (hollow) column: outer diameter 200, inner 100.
class CBetbjTegneInfoSS : public CBetbjTegneInfoS {
    VX_DECLARE_DYNAMIC(CBetbjTegneInfoSS)

public:
    void DrawFigure(CVxDrawing& drawing, float originX, float originY) override;
};

// The rectangular column's dimensions: "b" (1722 "Søylebredde") and "h" (1718
// "Søylehøyde/veggtykkelse").
class CBetbjTegneInfoRSGeom : public CBetbjTegneInfoRS {
    VX_DECLARE_DYNAMIC(CBetbjTegneInfoRSGeom)

public:
    void DrawLabels(CVxDrawing& drawing, float originX, float originY) override;
};

// The circular column's dimensions: "dy" (1730 "Ytre søylediameter") and "di" (1734 "Indre
// søylediameter").
class CBetbjTegneInfoSSGeom : public CBetbjTegneInfoSS {
    VX_DECLARE_DYNAMIC(CBetbjTegneInfoSSGeom)

public:
    void DrawLabels(CVxDrawing& drawing, float originX, float originY) override;
};
