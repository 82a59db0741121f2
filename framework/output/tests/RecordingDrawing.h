// A drawing that writes every call it gets as a line of text in the C locale (numbers with at
// most three decimals, colours as numbers), so a figure's drawing can be read, compared with a
// checked copy and set against what a printer file holds. DecodePrintFile turns the drawing
// records of a printer file into lines of the same form.
#pragma once

#include <string>
#include <vector>

#include "framework/output/VxDrawing.h"

class CRecordingDrawing : public CVxDrawing {
public:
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
    void BeginPath() override;
    void EndPath() override;
    void FlattenPath() override;
    void FillPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;
    void SetArcDirection(int direction) override;
    void ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
               float ye) override;

    // Every call so far, one per line.
    std::string Text() const;
    // How many lines begin with the name.
    int Count(const std::string& name) const;
    std::vector<std::string> lines;
};

// A number as the recordings write it: at most three decimals, no trailing zeros.
std::string FormatNumber(double value);
// The records of a printer file from the first figure on, as lines like the recording drawing's;
// records that are no drawing calls are left out.
std::vector<std::string> DecodePrintFileDrawing(const std::vector<std::uint8_t>& bytes);
// Reads the golden file of the name in the folder, or writes it when VX_UPDATE_GOLDEN is set.
std::string GoldenTextIn(const std::string& folder, const std::string& name,
                         const std::string& actual);
#ifdef VX_BEAM_GOLDEN_DIR
// The same in the folder of the checked recordings of the test program, which names it with
// VX_BEAM_GOLDEN_DIR.
inline std::string GoldenText(const std::string& name, const std::string& actual) {
    return GoldenTextIn(VX_BEAM_GOLDEN_DIR, name, actual);
}
#endif
