// CVxForwardingDrawing: a drawing that passes every operation on to another drawing (the target),
// unchanged. The base of the drawings that stand between a figure and the drawing it draws on:
// each overrides only the operations it does something more with, and how a call reaches the
// target (Pass: at once by default; CVxRecordedDrawing keeps it for later).
//
// The mapping (ToDevice..., ToWorld..., GetWorldOffset), the device context and IsDeviceDrawing
// are the target's, asked at once. The bounds of what a call adds to the target's bounds become
// this drawing's too (a draw object reads its device rectangle from the bounds of the drawing it
// was given), and the target keeps its own.
#pragma once

#include <functional>

#include "framework/output/VxDrawing.h"

class CVxForwardingDrawing : public CVxDrawing {
public:
    // The target outlives this drawing. The arrow and dimension-mark sizes, the arc direction and
    // the rotation start as the target's.
    explicit CVxForwardingDrawing(CVxDrawing& target);

    CVxDrawing& Target() const { return m_target; }

    int ToDeviceX(float x) const override;
    int ToDeviceY(float y) const override;
    float ToWorldX(int x) const override;
    float ToWorldY(int y) const override;
    CDC* GetDC() override;
    void AttachDC(CDC* dc, bool deleteOnDetach) override;
    bool IsDeviceDrawing() const override;
    bool GetWorldOffset(CVxPoint& offset) const override;

    void BeginFigure(int areaWidth, int areaHeight, int marginX, int marginY, float offsetX,
                     float offsetY, float extentX, float extentY, int flags) override;
    void EndFigure() override;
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
    void SetDimensionMarkSize(int size) override;
    void SetArrowSize(int size) override;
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
    // The height the target answers, or 0 while the call has not reached it (recorded).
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

protected:
    // One operation for the target. It holds copies of its texts and points, so that it may run
    // after the caller's have gone.
    using Call = std::function<void(CVxDrawing&)>;
    // Runs the call on the target now, keeping the bounds it adds.
    virtual void Pass(Call call);

private:
    CVxDrawing& m_target;
};
