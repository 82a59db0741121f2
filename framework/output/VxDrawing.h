// CVxDrawing: the one drawing surface of the system. Every sketch, figure, diagram and report
// drawing is written once against it and drawn unchanged on a device (CDCDrawing and its window
// and figure drawings) or recorded into the printer file.
//
// Units: world coordinates are 32-bit floats with y up; device coordinates are integer pixels;
// physical sizes (arrow and dimension-mark sizes, marker sizes, circle diameters, figure areas
// and margins, widths of coloured lines) are integers in 0.1 mm; angles are integers in 0.1
// degree, counter-clockwise. Colours, pen and hatch styles, text alignment, background and fill
// modes, map modes, arc directions and DrawText formats are the graphics interface's values.
//
// Every Set or Select with push keeps the value it replaces on a stack of its own kind; the
// matching Restore brings it back. A Restore with nothing kept does nothing.
#pragma once

#include <climits>
#include <string_view>

#include "platform/gdi.h"
#include "platform/geometry.h"
#include "platform/logfont.h"
#include "platform/object.h"

class CDC;

// Flags of DrawDimension.
enum : int {
    VXDIM_TEXT = 0x01,           // write the value
    VXDIM_TEXT_AT_START = 0x04,  // at the first point, left-aligned (wins over the next)
    VXDIM_TEXT_AT_END = 0x08,    // at the second point, right-aligned; neither: centred
    VXDIM_TEXT_BELOW = 0x10,     // hangs below the point; without it stands on it
    VXDIM_DOUBLE_MARKS = 0x80,   // end marks of twice the dimension-mark size
};

// Flags of DrawArrow, and of DrawLabelledArrow, whose one flags word holds the arrow's and the
// text's (one enumeration, so that the two kinds combine without a conversion).
enum : int {
    VXARROW_CLOSED = 0x0001,       // triangle head; without it or a round end: two strokes
    VXARROW_FILLED = 0x0002,       // with VXARROW_CLOSED: filled
    VXARROW_NO_SHAFT = 0x0800,     // only the head
    VXARROW_DOUBLE_SIZE = 0x1000,  // head of twice the arrow size
    VXARROW_DOUBLE_HEAD = 0x2000,  // a second head behind the first
    VXARROW_NO_HEAD = 0x4000,
    VXARROW_ROUND_END = 0x8000,  // a disc of the arrow size instead of a head
    // DrawLabelledArrow's text:
    VXLABEL_AT_TAIL = 0x0020,
    VXLABEL_AT_TIP = 0x0040,        // neither: at the middle
    VXLABEL_TOP_ALIGNED = 0x0080,   // without it bottom-aligned
    VXLABEL_TIP_BASELINE = 0x0100,  // at the tip on its baseline; the three above do not count
    VXLABEL_ALONG_LINE = 0x0200,    // with VXLABEL_TIP_BASELINE: at the line's angle
    VXLABEL_ACROSS_LINE = 0x0400,   // with VXLABEL_TIP_BASELINE alone: at right angles, centred
};

// Flags of DrawScale.
enum : int {
    VXSCALE_START_TICK = 0x01,
    VXSCALE_END_TICK = 0x02,
    VXSCALE_MAJOR_TICKS = 0x04,
    VXSCALE_MINOR_TICKS = 0x08,  // of half the dimension-mark size
    VXSCALE_START_LABEL = 0x10,
    VXSCALE_END_LABEL = 0x20,
    VXSCALE_MAJOR_LABELS = 0x40,
    VXSCALE_MINOR_LABELS = 0x80,
};

// Flags of DrawNumberedCircle.
enum : int {
    VXCIRCLE_NUMBER = 0x01,
    VXCIRCLE_FOCUS = 0x02,         // dotted frame around the circle
    VXCIRCLE_OUTLINE = 0x04,       // 1-pixel outline in the colour; without it the current pen
    VXCIRCLE_FILLED = 0x08,        // filled with the colour; without it the current brush
    VXCIRCLE_DEFAULT_FONT = 0x10,  // the number in the default font and the text colour
};

// Layout flags of BeginFigure, read where figures are placed on paper.
enum : int {
    VXFIG_CENTRED = 0x02,    // centred between the page margins
    VXFIG_LEFT = 0x04,       // at the left margin; neither: at the right margin
    VXFIG_KEEP_AREA = 0x40,  // the area as given, not shrunk to the world's aspect
};

class CVxDrawing : public CObject {
    VX_DECLARE_DYNAMIC(CVxDrawing)

public:
    CVxDrawing();
    ~CVxDrawing() override;

    // --- The operations in their slot order.

    // World to device and back; the base answers 0.
    virtual int ToDeviceX(float x) const;
    virtual int ToDeviceY(float y) const;
    virtual float ToWorldX(int x) const;
    virtual float ToWorldY(int y) const;
    // The device context drawn on, or null.
    virtual CDC* GetDC();
    // Binds the drawing to a device context (null detaches); with deleteOnDetach the drawing owns
    // it and deletes it when detached. The base does nothing.
    virtual void AttachDC(CDC* dc, bool deleteOnDetach);
    virtual bool IsDeviceDrawing() const;
    // Begins a figure: its area and margins in 0.1 mm, the world window (offset added to every
    // world coordinate, extent shown in the drawing part) and the layout flags (VXFIG_*).
    virtual void BeginFigure(int areaWidth, int areaHeight, int marginX, int marginY, float offsetX,
                             float offsetY, float extentX, float extentY, int flags);
    virtual void EndFigure();
    virtual void SetMapMode(int mode, bool push) = 0;
    virtual void RestoreMapMode() = 0;
    virtual void SetViewportOrg(int x, int y, bool push) = 0;
    // The world offset of the drawing; false (and (0, 0)) when it has none.
    virtual bool GetWorldOffset(CVxPoint& offset) const;
    virtual void RestoreViewportOrg() = 0;
    virtual void SetTextAlign(unsigned align, bool push) = 0;
    virtual void RestoreTextAlign() = 0;
    virtual void SetTextColor(COLORREF colour, bool push) = 0;
    virtual void RestoreTextColor() = 0;
    virtual void SetBkColor(COLORREF colour, bool push) = 0;
    virtual void RestoreBkColor() = 0;
    virtual void SetBkMode(int mode, bool push) = 0;
    virtual void RestoreBkMode() = 0;
    virtual void SetPolyFillMode(int mode, bool push) = 0;
    virtual void RestorePolyFillMode() = 0;
    // In 0.1 mm; -1 gives the standard size (20 and 10).
    virtual void SetDimensionMarkSize(int size);
    virtual void SetArrowSize(int size);
    virtual void SelectPenIndirect(const LOGPEN& pen, bool push) = 0;
    // Width in device units as given.
    virtual void SelectPen(int style, int width, COLORREF colour, bool push) = 0;
    virtual void RestorePen() = 0;
    virtual void SelectFontIndirect(const LOGFONT& font, bool push) = 0;
    // The LOGFONT fields in their order; a null face gives "Arial", at most 31 characters kept.
    virtual void SelectFont(int height, int width, int escapement, int orientation, int weight,
                            int italic, int underline, int strikeOut, int charSet, int outPrecision,
                            int clipPrecision, int quality, int pitchAndFamily, const char* face,
                            bool push) = 0;
    virtual void RestoreFont() = 0;
    virtual void SelectSolidBrush(COLORREF colour, bool push) = 0;
    // A hatch of -1 is a solid brush.
    virtual void SelectHatchBrush(int hatch, COLORREF colour, bool push) = 0;
    virtual void RestoreBrush() = 0;
    virtual void TextOut(float x, float y, std::string_view text) = 0;
    // The text in the world rectangle with DrawText's format; answers the text's height.
    virtual int DrawText(std::string_view text, float x1, float y1, float x2, float y2,
                         unsigned format) = 0;
    virtual void MoveTo(float x, float y) = 0;
    virtual void LineTo(float x, float y) = 0;
    virtual void Rectangle(float x1, float y1, float x2, float y2) = 0;
    virtual void RoundRect(float x1, float y1, float x2, float y2, float cornerX,
                           float cornerY) = 0;
    virtual void Ellipse(float x1, float y1, float x2, float y2) = 0;
    // An ellipse around the centre, width and height in 0.1 mm.
    virtual void DrawMarker(float x, float y, int width, int height) = 0;
    // Box, then the radial points where the arc starts and ends.
    virtual void Arc(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
                     float yEnd) = 0;
    virtual void Chord(float x1, float y1, float x2, float y2, float xStart, float yStart,
                       float xEnd, float yEnd) = 0;
    virtual void Pie(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
                     float yEnd) = 0;
    virtual void Polyline(const CVxPoint* points, int count) = 0;
    virtual void Polygon(const CVxPoint* points, int count) = 0;
    virtual void PolyPolygon(const CVxPoint* points, const int* counts, int polygons) = 0;
    // DrawColoredLine with the line's two points; width in 0.1 mm, -1 the thinnest.
    virtual void DrawLine(const CVxLine& line, COLORREF colour, int width);
    virtual void DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF colour,
                                 int width) = 0;
    // A dimension line with end marks; the value written with the printf format (null or
    // empty: "%.0f") when VXDIM_TEXT is set.
    virtual void DrawDimension(float x1, float y1, float x2, float y2, float value,
                               const char* format, int flags) = 0;
    // From the tail (x1, y1) to the tip (x2, y2); VXARROW_* flags.
    virtual void DrawArrow(float x1, float y1, float x2, float y2, int flags) = 0;
    // An arrow with a text (null: none); VXARROW_* and VXLABEL_* flags.
    virtual void DrawLabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                                   int flags) = 0;
    // Ticks for the values from `from` at the first point to `to` at the second; VXSCALE_*.
    virtual void DrawScale(float x1, float y1, float x2, float y2, float from, float to,
                           const char* format, int flags) = 0;
    virtual void DrawBoxSymbol(float x1, float y1, float x2, float y2) = 0;
    // Diameter in 0.1 mm (-1: 20); VXCIRCLE_* flags.
    virtual void DrawNumberedCircle(float x, float y, COLORREF colour, COLORREF textColour,
                                    int diameter, int number, int flags) = 0;
    virtual void BeginPath() = 0;
    virtual void EndPath() = 0;
    virtual void FlattenPath() = 0;
    virtual void FillPath() = 0;
    virtual void StrokePath() = 0;
    virtual void StrokeAndFillPath() = 0;
    // AD_COUNTERCLOCKWISE or AD_CLOCKWISE.
    virtual void SetArcDirection(int direction) = 0;
    virtual void ArcTo(float x1, float y1, float x2, float y2, float xStart, float yStart,
                       float xEnd, float yEnd) = 0;
    // The corner piece of a rounding of radius r: quadrant 0 upper right, 1 upper left, 2 lower
    // left, 3 lower right of the centre. Convex: the quarter pie; otherwise the square less the
    // quarter pie (the pie painted in the window colour).
    virtual void DrawFillet(float x, float y, float r, int quadrant, bool convex);
    virtual void DrawFilletRotated(float x, float y, float r, int quadrant, bool convex);

    // --- Bounds: the device extent of everything drawn since the last reset.
    void SetShapeRect(int left, int top, int right, int bottom);
    // The bounds, or four zeros when nothing was drawn.
    void GetBounds(RECT& bounds) const;
    void ResetBounds();
    void UnionBounds(const RECT& rect);
    void ExtendBounds(int x, int y);
    const RECT& GetLastShapeRect() const { return m_LastShapeRect; }
    bool IsBoundsEmpty() const { return m_bBoundsEmpty; }

    RECT ToDeviceRect(const CVxRect& rect) const;
    CVxRect ToWorldRect(const RECT& rect) const;

    // --- Fillets and quarter-turn rotation.
    // The box (left, top, right, bottom in the y-up world) and the quarter arc of the quadrant,
    // start and end exchanged when the arc direction is clockwise.
    void GetFilletGeometry(float x, float y, float r, int quadrant, CVxRect& box, CVxPoint& start,
                           CVxPoint& end) const;
    // BeginFigure with the world window turned by the rotation.
    void BeginFigureRotated(int areaWidth, int areaHeight, int marginX, int marginY, float offsetX,
                            float offsetY, float extentX, float extentY, int flags);
    // False, and the point unchanged, without a rotation of 0 to 3.
    bool RotatePoint(float& x, float& y) const;
    // A rectangle given as left, top, right, bottom (y up) turned so that it keeps that form.
    bool RotateRect(float& x1, float& y1, float& x2, float& y2) const;
    void RectangleRotated(float x1, float y1, float x2, float y2);
    void DrawDimensionRotated(float x1, float y1, float x2, float y2, float value,
                              const char* format, int flags);
    // TextOut relative to the origin of the figure area, whatever the world offset.
    void TextOutRelative(float x, float y, std::string_view text);

    int GetArrowSize() const { return m_nArrowSize; }
    int GetDimensionMarkSize() const { return m_nDimensionMarkSize; }
    int GetArcDirection() const { return m_nArcDirection; }

    // Quarter turns of the rotated operations: -1 or 0 none, 1 counter-clockwise ((x, y) becomes
    // (-y, x)), 2 a half turn, 3 clockwise ((x, y) becomes (y, -x)). Set by the drawing's user.
    int m_nRotation = -1;

protected:
    int m_nArrowSize = 10;
    int m_nDimensionMarkSize = 20;
    int m_nArcDirection = AD_COUNTERCLOCKWISE;
    bool m_bBoundsEmpty = true;
    RECT m_LastShapeRect;
    RECT m_Bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};
