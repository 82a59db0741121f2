// The explanatory sketches of the connection's forms, drawn in the help pane: part 1 as a
// horizontal piece (350 x 80 sketch units, lower-left corner at the origin), part 2 as a strip of
// 80 crossing it at 45 degrees, the joint area where they overlap and a fastener in it. The
// geometry form's sketch adds the dimensions "U" (overhang of each part), "Alfa" (the angle of
// part 2) and "l" (the length of the fastener); the force-set form's and the result views' adds
// the force "Fd" at the crossing with its direction "Alfa".
//
// Each labelled part is tagged with the form fields it explains (HighlightElement), so that the
// focused field's part is drawn with the highlight pen and text colour. Colours are entries of the
// program's drawing-colour table (ForbDrawColours). The sketch needs no toolkit: it takes the
// window's size from the device of the drawing it is given, which is the pane's window.
#pragma once

#include <initializer_list>
#include <utility>

#include "framework/output/TegneInfo.h"

class CVxLabelPlacer;
class CVxLabelledDrawing;

namespace jointcalc {

// Fields the sketches explain: the geometry form's controls and the force-set grid's columns.
enum ForbSketchField : int {
    kFieldOverhangPart1 = 1208,
    kFieldOverhangPart2 = 1224,
    kFieldAnglePart2 = 1160,
    kFieldFastenerLength = 1196,
    kForceSetGrid = 2002,
    kGridColumnForce = 1238,      // "Fd"
    kGridColumnDirection = 1242,  // "Alfa"
};

class CTreForbTegneInfo : public CTegneInfo {
    VX_DECLARE_DYNAMIC(CTreForbTegneInfo)

public:
    // Draws the sketch fitted to the drawing's device (the pane's window); a drawing without a
    // device is drawn as a wide window.
    void DrawSketch(QWidget* window, CVxDrawing& drawing) override;
    // The sketch in a window of the size (pixels): a window at least as wide as high gets a
    // landscape figure, any other a portrait one, the picture centred in either.
    // With `placed`, that is given the placer of the labels (their boxes and the lines they keep
    // off).
    void Draw(CVxDrawing& drawing, int windowWidth, int windowHeight,
              CVxLabelPlacer* placed = nullptr);
    // Both parts, the joint area and the fastener, part 1's lower-left corner at the origin; the
    // labels may run over the parts, not over the fastener.
    virtual void DrawBase(CVxLabelledDrawing& drawing, float x0, float y0);
    // The labelled marks of the form; none in this base. Each label keeps its place while that
    // is free in the figure's scale on its device, else it moves beside its mark, clear of what
    // the sketch draws.
    virtual void DrawMarks(CVxLabelledDrawing& drawing, float x0, float y0);

protected:
    // Tags the next part with the fields (each a (field, sub-id) pair; sub-id -1 for a plain
    // field) and ends the tag.
    void Tag(CVxDrawing& drawing, std::initializer_list<std::pair<int, int>> fields);
    void Untag(CVxDrawing& drawing);
};

// The geometry form's sketch: overhangs, angle and fastener length.
class CTreForbTegneInfoGeom : public CTreForbTegneInfo {
    VX_DECLARE_DYNAMIC(CTreForbTegneInfoGeom)

public:
    void DrawMarks(CVxLabelledDrawing& drawing, float x0, float y0) override;
};

// The force-set form's and the result views' sketch: the force and its direction.
class CTreForbTegneInfoKraft : public CTreForbTegneInfo {
    VX_DECLARE_DYNAMIC(CTreForbTegneInfoKraft)

public:
    void DrawMarks(CVxLabelledDrawing& drawing, float x0, float y0) override;
};

}  // namespace jointcalc
