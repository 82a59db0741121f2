// CDCDrawing: the drawing interface on a device context. It keeps the push/restore stacks of
// every kind of state (pens, fonts and brushes as values), converts physical sizes (0.1 mm) into
// pixels with the device's millimetres and pixels per axis, and draws the engineering symbols
// (dimension lines, arrows, labelled arrows, scales, numbered circles, the box symbol) out of
// plain device-context calls. The mapping of world to device belongs to the subclasses
// (CClientDCDrawing, CFigureDCDrawing); this class passes device coordinates to the device
// context as its logical coordinates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/output/VxDrawing.h"
#include "platform/dc.h"

// A segment between two device points.
struct CDeviceSegment {
    POINT p1;
    POINT p2;
    bool operator==(const CDeviceSegment&) const = default;
};

// The text of a dimension or scale value: the value printed (locale-free) with the format when
// the format holds one floating-point conversion (f, F, e, E, g or G with flags, a width and a
// precision of at most two digits each, 'l' allowed; "%%" stays a literal) or none (a label that
// stands in place of the number, as the explanatory sketches write), otherwise with "%.0f"; a null
// or empty format is "%.0f". At most 40 characters.
std::string FormatDrawingValue(float value, const char* format);
// Whether the format passes that check.
bool IsValidValueFormat(const char* format);

class CDCDrawing : public CVxDrawing {
    VX_DECLARE_DYNAMIC(CDCDrawing)

public:
    CDCDrawing();
    ~CDCDrawing() override;

    CDC* GetDC() override { return m_pDC; }
    // Reads the device's sizes and selects the drawing's default font (the font it replaces
    // comes back at DetachDC). A null DC detaches; another DC than the attached one detaches
    // that one first.
    void AttachDC(CDC* dc, bool deleteOnDetach) override;
    bool IsDeviceDrawing() const override { return true; }
    // Selects the font that was there before the default font again, and deletes the DC when
    // the drawing owns it. The stacks are the caller's: they are left as they are.
    void DetachDC();

    void SetMapMode(int mode, bool push) override;
    void RestoreMapMode() override;
    void SetViewportOrg(int x, int y, bool push) override;
    void RestoreViewportOrg() override;
    void SetTextAlign(unsigned align, bool push) override;
    void RestoreTextAlign() override;
    void SetTextColor(COLORREF colour, bool push) override;
    void RestoreTextColor() override;
    void SetBkColor(COLORREF colour, bool push) override;
    void RestoreBkColor() override;
    void SetBkMode(int mode, bool push) override;
    void RestoreBkMode() override;
    void SetPolyFillMode(int mode, bool push) override;
    void RestorePolyFillMode() override;
    void SelectPenIndirect(const LOGPEN& pen, bool push) override;
    void SelectPen(int style, int width, COLORREF colour, bool push) override;
    void RestorePen() override;
    void SelectFontIndirect(const LOGFONT& font, bool push) override;
    void SelectFont(int height, int width, int escapement, int orientation, int weight, int italic,
                    int underline, int strikeOut, int charSet, int outPrecision, int clipPrecision,
                    int quality, int pitchAndFamily, const char* face, bool push) override;
    void RestoreFont() override;
    void SelectSolidBrush(COLORREF colour, bool push) override;
    void SelectHatchBrush(int hatch, COLORREF colour, bool push) override;
    void RestoreBrush() override;
    void TextOut(float x, float y, std::string_view text) override;
    int DrawText(std::string_view text, float x1, float y1, float x2, float y2,
                 unsigned format) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void Rectangle(float x1, float y1, float x2, float y2) override;
    void RoundRect(float x1, float y1, float x2, float y2, float cornerX, float cornerY) override;
    void Ellipse(float x1, float y1, float x2, float y2) override;
    void DrawMarker(float x, float y, int width, int height) override;
    void Arc(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
             float yEnd) override;
    void Chord(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
               float yEnd) override;
    void Pie(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
             float yEnd) override;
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
    void BeginPath() override;
    void EndPath() override;
    void FlattenPath() override;
    void FillPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;
    void SetArcDirection(int direction) override;
    void ArcTo(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
               float yEnd) override;

    // The default font: Arial of 8 points on this device (height -MulDiv(8, LOGPIXELSY, 72)),
    // with the escapement; false without a device.
    bool CreateDefaultFont(LOGFONT& font, int escapement) const;
    // The angle of the line in 0.1 degree, 0..3599: 0 when y1 = y2, 900 when x1 = x2, otherwise
    // atan2 rounded (halves up). In the y-up world (world true) that is the escapement that
    // writes along the line; a device line (y down) gives the angle as seen.
    static int GetLineAngle(const CVxLine& line, bool world = true);
    // The device rectangle inflated by 2 and framed with a dotted black 1-pixel pen.
    void DrawFocusRect(const RECT& rect);
    // A piece of `length` (0.1 mm on paper) of the world segment, as a device segment: part 1
    // the end piece at the second point, part 2 the middle piece, any other the start piece.
    CDeviceSegment CutSegment(const CVxLine& line, int length, int part) const;

    // Physical sizes (0.1 mm) to pixels along each axis.
    int PhysicalToDeviceX(int size) const;
    int PhysicalToDeviceY(int size) const;

protected:
    // Device coordinates stay within +-2^29 pixels: far beyond any page or window, and room for
    // the sums the drawing functions make of them (a coordinate and half a size, and one more),
    // whatever world coordinates a drawing is given.
    static constexpr std::int64_t kDeviceLimit = std::int64_t{1} << 29;
    static int ClampToDevice(std::int64_t v) {
        return static_cast<int>(std::clamp(v, -kDeviceLimit, kDeviceLimit));
    }

    // A drawing on the same DC as `other`, not owning it (see CClientDCDrawing's copy).
    struct ShareDC {};
    CDCDrawing(const CDCDrawing& other, ShareDC);

    RECT ShapeRect(float x1, float y1, float x2, float y2) const;
    void DeviceLine(const CDeviceSegment& segment);
    CDeviceSegment Tick(const CVxLine& line, const CVxPoint& point, int size);
    void DimensionMark(const CVxLine& line, const CVxPoint& point);
    void ScaleLabel(const CVxLine& line, const CDeviceSegment& tick, double value,
                    const char* format);
    void DeviceText(int x, int y, std::string_view text, int escapement, unsigned align,
                    int bkMode);

    CDC* m_pDC = nullptr;
    std::unique_ptr<CDC> m_pOwnedDC;
    int m_nHorzSize = 0;
    int m_nHorzRes = 0;
    int m_nVertSize = 0;
    int m_nVertRes = 0;
    bool m_bHasDefaultFont = false;
    LOGFONT m_DefaultFont;
    LOGFONT m_FontBeforeDefault;

    std::vector<LOGPEN> m_PenStack;
    std::vector<LOGFONT> m_FontStack;
    std::vector<LOGBRUSH> m_BrushStack;
    std::vector<POINT> m_ViewportOrgStack;
    std::vector<int> m_MapModeStack;
    std::vector<unsigned> m_TextAlignStack;
    std::vector<int> m_BkModeStack;
    std::vector<int> m_PolyFillModeStack;
    std::vector<COLORREF> m_TextColorStack;
    std::vector<COLORREF> m_BkColorStack;
};
