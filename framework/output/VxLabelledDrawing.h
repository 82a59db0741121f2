// CVxLabelledDrawing: a figure draws through it onto another drawing, and every line, polyline,
// rectangle, ellipse, polygon, arc, marker, dimension line with its end marks and arrow with its
// head it draws becomes what the figure's labels must keep clear of (in the figure's world units,
// in the label placer given). A figure thus describes its lines and symbols once, by drawing
// them; its labels are placed against exactly what it drew.
//
// Drawn onto a drawing, every call reaches it at once and a label is placed against what was drawn
// before it; the bounds of what was drawn are kept as on the drawing itself, so draw objects learn
// their device rectangles through it. Drawn into a CVxRecordedDrawing, the labels are placed when
// the recording plays, against all that was drawn before and after them; a recording not played
// draws nothing, and the figure's drawing is only learned (for a figure whose draw objects must
// draw on the drawing itself, as they measure their device rectangles in its bounds: it learns its
// drawing that way first, then places its labels, then draws).
//
// The labels it places itself:
// - a dimension line's value written centred on the line (VXDIM_TEXT without VXDIM_TEXT_AT_START,
//   VXDIM_TEXT_AT_END or VXDIM_TEXT_BELOW): at that place while it is free (PlaceAlong), else the
//   line drawn without it and the value written where the placer found room, or left out;
// - an arrow's text (DrawLabelledArrow) at the tail, the tip or the middle: where the arrow writes
//   it while that is free (PlaceArrowText), else the arrow drawn alone and its text moved or left
//   out; with VXLABEL_TIP_BASELINE alone, level at the tip (PlaceNear, shifted as the arrow
//   shifts it) or beside it; of such an arrow only the shaft is kept clear of (the head's box
//   would reach past the tip, into the text's place, beside a slanted shaft);
// - a figure's own label (PlaceLabel), asked of the placer and written at that point of the
//   drawing.
// Texts written with TextOut or DrawText are not placed and not kept clear of, nor are lines
// drawn with a null pen (PS_NULL: a hit area that is not seen). A long row of arrows
// drawn one after another (a distributed load's) is kept clear of as strips of the row, at most
// kArrowsKeptOneByOne of them, so that the obstacles stay few however long the row.
#pragma once

#include <vector>

#include "framework/output/VxForwardingDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxRecordedDrawing.h"

class CVxLabelledDrawing : public CVxForwardingDrawing {
public:
    // How a filled shape (rectangle, round rectangle, ellipse, polygon, chord, pie, box symbol)
    // is kept clear of: its whole box, or only its outline (a label may stand on a light fill).
    enum class Shapes { Area, Outline };
    // Consecutive arrows kept clear of one by one; a longer run as this many strips.
    static constexpr int kArrowsKeptOneByOne = 400;
    using PlaceStep = CVxRecordedDrawing::PlaceStep;
    using WriteStep = CVxRecordedDrawing::WriteStep;

    // The drawing drawn on and the placer of the figure's labels (both outlive this drawing);
    // each label is placed when it is asked for.
    CVxLabelledDrawing(CVxDrawing& target, CVxLabelPlacer& labels);
    // Into the recording: each label is placed when the recording plays.
    CVxLabelledDrawing(CVxRecordedDrawing& target, CVxLabelPlacer& labels);
    // Finishes.
    ~CVxLabelledDrawing() override;

    CVxLabelPlacer& Labels() const { return m_labels; }

    // While off, what is drawn is drawn but labels may cover it.
    void SetObstacles(bool on) { m_obstacles = on; }
    void SetShapes(Shapes shapes) { m_shapes = shapes; }
    // For a placer that works in other units than the world (a figure's device pixels): its x is
    // world x times sx, its y world y times sy. Only the figure's own labels (PlaceLabel) can be
    // placed in such units: keep dimension values and arrow texts to a placer of world units.
    void SetScale(double sx, double sy) { m_sx = sx, m_sy = sy; }
    // What is drawn from BeginSymbol to EndSymbol is one symbol (a support, a column): its box
    // is kept clear with a gap (CVxLabelPlacer::AddSymbol), not its single strokes.
    void BeginSymbol();
    void EndSymbol();
    // The priority of the labels that follow (0 at first); a recording places the higher first.
    void SetLabelPriority(double priority) { m_priority = priority; }

    // A label of the figure's own: `place` asks the placer for a place (true when it gave one,
    // then the placer's last label); `write` writes it at this point of the drawing, given the
    // placed label or null when none was free. Without `write` a placed label is written with
    // CVxLabelPlacer::Write.
    void PlaceLabel(PlaceStep place, WriteStep write = {});

    // Adds what is drawn and not yet in the placer's obstacles (the last run of arrows): every
    // drawn shape is in them afterwards. Finish before the recording drawn into plays.
    void Finish();

    // --- Drawn, and kept clear of.
    void SelectPenIndirect(const LOGPEN& pen, bool push) override;
    void SelectPen(int style, int width, COLORREF colour, bool push) override;
    void RestorePen() override;
    void LineTo(float x, float y) override;
    void MoveTo(float x, float y) override;
    void Rectangle(float x1, float y1, float x2, float y2) override;
    void RoundRect(float x1, float y1, float x2, float y2, float cornerX, float cornerY) override;
    void Ellipse(float x1, float y1, float x2, float y2) override;
    void DrawMarker(float x, float y, int width, int height) override;
    void Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
             float ye) override;
    void Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
               float ye) override;
    void Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
             float ye) override;
    void Polyline(const CVxPoint* points, int count) override;
    void Polygon(const CVxPoint* points, int count) override;
    void PolyPolygon(const CVxPoint* points, const int* counts, int polygons) override;
    void DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF colour,
                         int width) override;
    void DrawDimension(float x1, float y1, float x2, float y2, float value, const char* format,
                       int flags) override;
    void DrawArrow(float x1, float y1, float x2, float y2, int flags) override;
    void DrawLabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                           int flags) override;
    void DrawScale(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                   int flags) override;
    void DrawBoxSymbol(float x1, float y1, float x2, float y2) override;
    void DrawNumberedCircle(float x, float y, COLORREF colour, COLORREF textColour, int diameter,
                            int number, int flags) override;
    void ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
               float ye) override;

private:
    // Places the label now and writes it, or leaves both to the recording drawn into.
    void Label(PlaceStep place, WriteStep write);

    // What the labels keep clear of.
    void ObstacleLine(double x1, double y1, double x2, double y2);
    void ObstacleShape(const CVxPoint* points, int count);
    void ObstacleBox(double x1, double y1, double x2, double y2);
    void ObstacleArc(double x1, double y1, double x2, double y2, double xs, double ys, double xe,
                     double ye);
    void ObstacleArrow(double x1, double y1, double x2, double y2, int flags);
    // Where obstacles go: the placer's, or the symbol's being drawn.
    CVxLabelPlacer& Obstacles();
    // Adds the arrows drawn one after another so far: one by one, or a long run as strips.
    void FlushArrows();

    CVxLabelPlacer& m_labels;
    CVxRecordedDrawing* m_recording = nullptr;  // the recording drawn into, if any
    Shapes m_shapes = Shapes::Area;
    bool m_obstacles = true;
    double m_priority = 0.0;
    double m_sx = 1.0, m_sy = 1.0;
    double m_x = 0.0, m_y = 0.0;  // the current point
    // The style of the pen selected through this drawing, and those it replaced with push.
    int m_penStyle = PS_SOLID;
    std::vector<int> m_penStyles;
    // Whether lines drawn now are seen.
    bool Stroked() const { return m_penStyle != PS_NULL; }
    void SelectPenStyle(int style, bool push);
    struct DrawnArrow {
        double x1, y1, x2, y2;
        int size, flags;
    };
    std::vector<DrawnArrow> m_arrows;  // the run of arrows not yet added
    // Between BeginSymbol and EndSymbol: the symbol's strokes, gathered into their box.
    bool m_inSymbol = false;
    CVxLabelPlacer m_symbol{1.0};
};
