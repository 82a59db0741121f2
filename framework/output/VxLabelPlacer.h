// CVxLabelPlacer: places the texts of one figure so that none covers another text or a line or
// symbol of the figure, on screen and on paper alike (it works in the figure's world units and
// writes through the drawing interface).
//
// Texts are written in the drawings' default font (Arial of 8 points, the report's smallest
// figure text); the placer never makes them smaller. Their boxes are estimated from that font's
// widths (a little generously, so that a box holds its text on every device): a box is a
// rectangle along the text's direction, from its baseline's foot (the bottom of the text cell)
// up by the cell height.
//
// Use, for a figure whose labels must stay readable:
//   d.BeginFigure(area..., extent..., flags);
//   CVxLabelPlacer labels = CVxLabelPlacer::ForFigure(d, areaW, areaH, mx, my, extentX, extentY);
//   CVxLabelledDrawing drawn(d, labels, order);       // every line and symbol drawn through it
//                                                      // is kept clear of (VxLabelledDrawing.h)
//   if (labels.PlaceAlong(text, x1, y1, x2, y2)) ...   // a value written along its line
//   if (labels.PlaceNear(text, x, y, ...)) ...         // a horizontal name beside a point
//   labels.Write(d, labels.Last());                    // or draw the text where the figure puts it
//                                                      // when Last().atPreferred
// The first candidate of each placing is the place the drawing would have used anyway; it is
// kept when it is free. Otherwise the text moves along or beside its object, then is staggered
// away from its neighbours; a text with no free place is dropped (false), so place the more
// important values first (a dropped value must be one that is also printed in a table).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CVxDrawing;

// A rectangle turned to a direction: centre, unit direction along its length, half sizes.
struct VxLabelBox {
    double cx = 0.0, cy = 0.0;
    double ux = 1.0, uy = 0.0;
    double halfLength = 0.0, halfHeight = 0.0;
};

// The box of an upright rectangle between two corners, and of a line segment (no height).
VxLabelBox VxLabelRectangle(double x1, double y1, double x2, double y2);
VxLabelBox VxLabelSegment(double x1, double y1, double x2, double y2);

// The direction in which a drawing writes a text along the line from (x1, y1) to (x2, y2) (its
// unit vector): the line's own, but a level line's text reads from left to right and an upright
// line's from below, whichever way the line was drawn.
void VxTextDirection(double x1, double y1, double x2, double y2, double& ux, double& uy);

// Whether two boxes overlap by more than `tolerance` (world units) across every axis: boxes that
// only touch, as a text standing on its line, do not.
bool VxLabelBoxesOverlap(const VxLabelBox& a, const VxLabelBox& b, double tolerance);

struct VxPlacedLabel {
    std::string text;
    VxLabelBox box;
    // Where the text is written from: the middle of its cell's bottom edge, and its direction.
    double footX = 0.0, footY = 0.0;
    bool atPreferred = false;  // at the first candidate, the place the figure gives it
};

class CVxLabelPlacer {
public:
    // `em`: the height of the text font in world units.
    explicit CVxLabelPlacer(double em);
    // For a figure begun on the drawing with these BeginFigure values: on a device drawing the
    // font's size on that device and the drawing's mapping; otherwise (the printer file, a
    // recording) the size on paper of the figure area, fitted to the world's aspect as the
    // player fits it.
    static CVxLabelPlacer ForFigure(CVxDrawing& drawing, int areaWidth, int areaHeight, int marginX,
                                    int marginY, float extentX, float extentY);

    double Em() const { return m_em; }
    // World units per 0.1 mm on paper (the figure's scale).
    double WorldPerTenthMm() const;
    double TextLength(std::string_view text) const;
    double TextHeight() const;

    // What texts must not cover.
    void AddLine(double x1, double y1, double x2, double y2);
    void AddBox(double x1, double y1, double x2, double y2);
    // An arc of the ellipse in the rectangle (x1, y1)-(x2, y2), running counter-clockwise from
    // the angle of (xs, ys) to that of (xe, ye), as a chain of short lines.
    void AddArc(double x1, double y1, double x2, double y2, double xs, double ys, double xe,
                double ye);
    // A filled or hatched symbol (a support, a column): no text may even touch it. A text may
    // stand on its line, but a symbol's outline is drawn with a pen that reaches beyond it and
    // a text's cell is put on whole device pixels, so on paper a text touching a symbol is
    // printed into it; it is kept the free space of a gap clear.
    void AddSymbol(double x1, double y1, double x2, double y2);
    // The head of an arrow from (x1, y1) to (x2, y2) drawn with these VXARROW_* flags and arrow
    // size (0.1 mm): as long as wide, back from the tip along the shaft (nothing without a head).
    void AddArrowHead(double x1, double y1, double x2, double y2, int arrowSize, int flags);
    // The end marks of a dimension line (`markSize` in 0.1 mm): its ticks and strokes.
    void AddMarks(double x1, double y1, double x2, double y2, int markSize);
    // Keeps the texts inside the rectangle (what lies beyond the figure's world or its window
    // cannot be read): everything around it, far out, is taken.
    void KeepWithin(double left, double bottom, double right, double top);

    // A text written along the line from (x1, y1) to (x2, y2) (at its angle): first centred on
    // its middle, standing on it; then moved along it, staggered away from it, beyond its ends,
    // and hanging below it. False when no place is free: the text is dropped.
    bool PlaceAlong(std::string_view text, double x1, double y1, double x2, double y2);
    // The text of an arrow from (x1, y1) to (x2, y2) drawn with these VXLABEL_* flags (not
    // VXLABEL_TIP_BASELINE): first where DrawLabelledArrow writes it (at the tail, the tip or the
    // middle, along the line, standing on or hanging from it), then on the line's other side,
    // then level beside that end (as PlaceNear), then where PlaceAlong moves a text. False when
    // no place is free.
    bool PlaceArrowText(std::string_view text, double x1, double y1, double x2, double y2,
                        int flags);
    // The box of that first place.
    VxLabelBox ArrowTextBox(std::string_view text, double x1, double y1, double x2, double y2,
                            int flags) const;

    // A horizontal text beside the point: first with its foot's left end at the point shifted by
    // (dx, dy) (the place the figure gives it), then right, above, left and below the point and
    // their corners at growing distances. False when no place is free.
    bool PlaceNear(std::string_view text, double x, double y, double dx = 0.0, double dy = 0.0);
    // The same, but a text moved off its first place stays between `left` and `right` (world
    // x), so that it is not read as the label of a neighbour; without such a place it is
    // dropped.
    bool PlaceNearWithin(std::string_view text, double x, double y, double dx, double dy,
                         double left, double right);

    // Writes a placed text with the drawing's default font, transparent, in the current text
    // colour (an arrow without shaft and head that carries only its text).
    static void Write(CVxDrawing& drawing, const VxPlacedLabel& label);

    const VxPlacedLabel& Last() const { return m_labels.back(); }
    const std::vector<VxPlacedLabel>& Labels() const { return m_labels; }
    const std::vector<VxLabelBox>& Obstacles() const { return m_obstacles; }
    const std::vector<std::string>& Dropped() const { return m_dropped; }
    // Whether the box overlaps no placed text and no line or symbol.
    bool IsFree(const VxLabelBox& box) const;

private:
    bool TryPlace(std::string_view text, const std::vector<VxLabelBox>& candidates);
    // PlaceAlong's places for the text, in their order.
    std::vector<VxLabelBox> AlongCandidates(std::string_view text, double x1, double y1, double x2,
                                            double y2) const;
    std::vector<VxLabelBox> NearCandidates(std::string_view text, double x, double y, double dx,
                                           double dy) const;

    double m_em;
    std::vector<VxPlacedLabel> m_labels;
    std::vector<VxLabelBox> m_obstacles;
    std::vector<std::string> m_dropped;
};
