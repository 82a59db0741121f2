// The explanatory sketches of the continuous beam's forms and dialogs, drawn in the help pane: the
// beam geometry (spans and supports), single loads, deflections and support forces. Each drawn
// part that explains a field is tagged with (data-group id, field id) through HighlightElement, so
// the focused field's part is drawn with the highlight pen and text colour. Data groups: 2000
// supports, 2001 spans, 2003 deflections, 2004 support forces, 2012 single loads; field ids are
// the string ids of the field texts.
//
// The sketch world runs from -100 to 1000 in both directions; colours are entries of the
// application's colour table (BeamColour). Every sketch restores the pens, brushes and text
// colour it selects. No toolkit is needed: the pane draws through a drawing on its window.
#pragma once

#include "framework/output/TegneInfo.h"

class CVxLabelPlacer;

class CHovedTegneInfo : public CTegneInfo {
    VX_DECLARE_DYNAMIC(CHovedTegneInfo)

public:
    // Draws the sketch (Draw) whenever the pane's window paints.
    void DrawSketch(QWidget* window, CVxDrawing& drawing) override;
    // Begins the figure (area 500 x 500, margins 10, world offset (100, 100), extent 1100 x 1100,
    // layout flags 52), draws the figure at origin (0, 0), its labels kept clear of each other
    // and of the sketch's lines and symbols, and ends the figure. The labels as placed are copied
    // to `placed` when given.
    void Draw(CVxDrawing& drawing, CVxLabelPlacer* placed = nullptr);
    // The beam with its supports, then the labels; nothing in this base.
    virtual void DrawFigure(CVxDrawing& drawing, float originX, float originY);
    // The tagged dimensions and symbols; nothing in this base.
    virtual void DrawLabels(CVxDrawing& drawing, float originX, float originY);
};

// Spans and supports: the beam geometry form and the span and support dialogs.
class CHovedGeomTegneInfo : public CHovedTegneInfo {
    VX_DECLARE_DYNAMIC(CHovedGeomTegneInfo)

public:
    void DrawFigure(CVxDrawing& drawing, float originX, float originY) override;
    void DrawLabels(CVxDrawing& drawing, float originX, float originY) override;
};

// Single loads: the load forms and the load dialog.
class CHovedLastTegneInfo : public CHovedTegneInfo {
    VX_DECLARE_DYNAMIC(CHovedLastTegneInfo)

public:
    void DrawFigure(CVxDrawing& drawing, float originX, float originY) override;
    void DrawLabels(CVxDrawing& drawing, float originX, float originY) override;
};

// The deflection result form: the beam bent down in the left span and up in the right one.
class CForskyvningerTegneInfo : public CHovedTegneInfo {
    VX_DECLARE_DYNAMIC(CForskyvningerTegneInfo)

public:
    void DrawFigure(CVxDrawing& drawing, float originX, float originY) override;
    void DrawLabels(CVxDrawing& drawing, float originX, float originY) override;
};

// The support-force result form: a beam on a column with the support force and column moment.
class COpplKrefterTegneInfo : public CHovedTegneInfo {
    VX_DECLARE_DYNAMIC(COpplKrefterTegneInfo)

public:
    void DrawFigure(CVxDrawing& drawing, float originX, float originY) override;
    void DrawLabels(CVxDrawing& drawing, float originX, float originY) override;
};
