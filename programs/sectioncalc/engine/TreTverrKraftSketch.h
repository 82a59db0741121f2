// The force sketch of the cross-section program: the section (200 x 300 sketch units) beside or
// above a side view of the member, with the six section forces as labelled arrows. Each arrow is
// tagged with the load-set grid's column of its force (grid 2002) and with the result field of
// its utilisation, so that focusing either highlights it. The sketch draws through the drawing
// interface only; the form's help descriptor hands it the drawing, the window's size and its
// highlight step.
#pragma once

#include <functional>

#include "platform/gdi.h"

class CVxDrawing;
class CVxLabelPlacer;
class CVxLabelledDrawing;

namespace sectioncalc {

// Entries of the program's drawing colour table the sketch uses.
enum KraftSketchColour : int {
    kSketchTimber = 1,   // "Tre"
    kSketchShadow = 2,   // "Skygge"
    kSketchForces = 4,   // "Krefter"
    kSketchOutline = 7,  // "Omriss"
    kSketchAxis = 12,    // "Aksekors-streker"
};

// The tags of the sketch: the load-set grid and its force columns, the result fields.
inline constexpr int kLoadSetGrid = 2002;

class CTreTverrKraftSketch {
public:
    // Called before each tagged part (keep true, once per tag) and after it (-1, -1, false).
    using Highlighter = std::function<void(CVxDrawing& drawing, int field, int sub, bool keep)>;
    using Colours = std::function<COLORREF(int index)>;

    // The whole sketch in a window of the size (pixels): a window at least as wide as high gets a
    // wide figure with the section left of the side view, any other a tall one with the section
    // above it.
    // In a window (a device drawing) the names keep their size in pixels: the figure's margins
    // leave a band for them around the sketch and no name is placed beyond the window's edges.
    // With `placed`, that is given the placer of the force names (their boxes and the lines they
    // keep off).
    void DrawInView(CVxDrawing& drawing, int windowWidth, int windowHeight,
                    CVxLabelPlacer* placed = nullptr);
    // The section with its lower-left corner at (x0, y0), the side view, the cut line and the
    // forces, drawn through the labelled drawing that places the names.
    void DrawSketch(CVxLabelledDrawing& drawing, float x0, float y0);
    // The six labelled force arrows of the section at (x0, y0). Each name keeps its place at its
    // arrow while that is free, else moves beside it, off every arrow, arc, outline and name
    // drawn.
    void DrawForces(CVxLabelledDrawing& drawing, float x0, float y0);

    Highlighter highlight;
    // The application's colour table; without one the table's defaults.
    Colours colours;

private:
    COLORREF Colour(int index) const;
    void Tag(CVxDrawing& drawing, int gridColumn, int resultField);
    void Untag(CVxDrawing& drawing);
};

}  // namespace sectioncalc
