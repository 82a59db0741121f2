/*
 * Stands in front of another drawing and hands it each drawing operation as a closure through the
 * virtual Pass, which is the one place where a derived class decides when and how the call runs.
 * Questions about mapping and the device context skip Pass and are answered by the target straight
 * away. Because a closure may run after the caller has returned, it owns copies of its texts,
 * points and structures. Pass also separates the bounds one call adds from those the target had
 * before, so that both drawings can record them. Sizes and the arc direction are kept here as well
 * as in the target.
 */
#include "framework/output/VxForwardingDrawing.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A C string kept by value: null stays null.
struct KeptText {
    // The flag tells a null text from an empty one, which a std::string alone cannot do;
    // std::string must not be built from null either.
    explicit KeptText(const char* text) : has(text != nullptr), value(has ? text : "") {}
    // The pointer is taken from the string at the moment of the call, so it stays right after the
    // closure holding this has been copied or moved. It is valid only as long as this object
    // lives.
    const char* Get() const { return has ? value.c_str() : nullptr; }
    // Must stay declared before value: members are initialised in declaration order, and the
    // initialiser of value reads this flag.
    bool has;
    std::string value;
};

}  // namespace

// The settings are copied once, straight into the members, so nothing is sent to the target during
// construction. A later change made directly on the target does not reach these copies.
CVxForwardingDrawing::CVxForwardingDrawing(CVxDrawing& target) : m_target(target) {
    m_nArrowSize = target.GetArrowSize();
    m_nDimensionMarkSize = target.GetDimensionMarkSize();
    m_nArcDirection = target.GetArcDirection();
    m_nRotation = target.m_nRotation;
}

// Measures what one call draws by emptying the target's bounds first, then joins old and new
// again. If the target had (0, 0, 10, 10) and the call adds (20, 5, 30, 8), this drawing is given
// only (20, 5, 30, 8), while the target ends with (0, 0, 30, 10).
void CVxForwardingDrawing::Pass(Call call) {
    // Whether there were bounds is remembered separately, so that an empty state is not put back
    // as if it were a rectangle.
    const bool had = !m_target.IsBoundsEmpty();
    RECT saved;
    m_target.GetBounds(saved);
    m_target.ResetBounds();
    call(m_target);
    const bool drew = !m_target.IsBoundsEmpty();
    RECT added;
    m_target.GetBounds(added);
    // A call that draws nothing, such as selecting a pen, leaves this drawing's bounds alone.
    if (drew) SetShapeRect(added.left, added.top, added.right, added.bottom);
    // The target's bounds are rebuilt from empty: the saved ones first, then the added ones, each
    // only if it existed.
    m_target.ResetBounds();
    if (had) m_target.UnionBounds(saved);
    if (drew) m_target.UnionBounds(added);
}

// --- Asked of the target

int CVxForwardingDrawing::ToDeviceX(float x) const {
    // Conversions use the mapping the target has at this moment. With the Pass above, a preceding
    // BeginFigure or SetMapMode has already reached it; a derived class that holds calls back gets
    // the target's mapping without them.
    return m_target.ToDeviceX(x);
}
int CVxForwardingDrawing::ToDeviceY(float y) const {
    return m_target.ToDeviceY(y);
}
float CVxForwardingDrawing::ToWorldX(int x) const {
    return m_target.ToWorldX(x);
}
float CVxForwardingDrawing::ToWorldY(int y) const {
    return m_target.ToWorldY(y);
}
// The target's own context: whatever a caller does directly on it does not go through Pass, so a
// derived class neither sees nor delays it.
CDC* CVxForwardingDrawing::GetDC() {
    return m_target.GetDC();
}
// Takes effect at once instead of going through Pass, and leaves the handling of deleteOnDetach to
// the target.
void CVxForwardingDrawing::AttachDC(CDC* dc, bool deleteOnDetach) {
    m_target.AttachDC(dc, deleteOnDetach);
}
bool CVxForwardingDrawing::IsDeviceDrawing() const {
    return m_target.IsDeviceDrawing();
}
bool CVxForwardingDrawing::GetWorldOffset(CVxPoint& offset) const {
    return m_target.GetWorldOffset(offset);
}

// --- Passed on

void CVxForwardingDrawing::BeginFigure(int areaWidth, int areaHeight, int marginX, int marginY,
                                       float offsetX, float offsetY, float extentX, float extentY,
                                       int flags) {
    Pass([=](CVxDrawing& d) {
        d.BeginFigure(areaWidth, areaHeight, marginX, marginY, offsetX, offsetY, extentX, extentY,
                      flags);
    });
}
void CVxForwardingDrawing::EndFigure() {
    Pass([](CVxDrawing& d) { d.EndFigure(); });
}
// Setters and their Restore counterparts take the same route, so the target receives them in the
// caller's order. Nothing is stacked here; push is simply handed on.
void CVxForwardingDrawing::SetMapMode(int mode, bool push) {
    Pass([=](CVxDrawing& d) { d.SetMapMode(mode, push); });
}
void CVxForwardingDrawing::RestoreMapMode() {
    Pass([](CVxDrawing& d) { d.RestoreMapMode(); });
}
void CVxForwardingDrawing::SetViewportOrg(int x, int y, bool push) {
    Pass([=](CVxDrawing& d) { d.SetViewportOrg(x, y, push); });
}
void CVxForwardingDrawing::RestoreViewportOrg() {
    Pass([](CVxDrawing& d) { d.RestoreViewportOrg(); });
}
void CVxForwardingDrawing::SetTextAlign(unsigned align, bool push) {
    Pass([=](CVxDrawing& d) { d.SetTextAlign(align, push); });
}
void CVxForwardingDrawing::RestoreTextAlign() {
    Pass([](CVxDrawing& d) { d.RestoreTextAlign(); });
}
void CVxForwardingDrawing::SetTextColor(COLORREF colour, bool push) {
    Pass([=](CVxDrawing& d) { d.SetTextColor(colour, push); });
}
void CVxForwardingDrawing::RestoreTextColor() {
    Pass([](CVxDrawing& d) { d.RestoreTextColor(); });
}
void CVxForwardingDrawing::SetBkColor(COLORREF colour, bool push) {
    Pass([=](CVxDrawing& d) { d.SetBkColor(colour, push); });
}
void CVxForwardingDrawing::RestoreBkColor() {
    Pass([](CVxDrawing& d) { d.RestoreBkColor(); });
}
void CVxForwardingDrawing::SetBkMode(int mode, bool push) {
    Pass([=](CVxDrawing& d) { d.SetBkMode(mode, push); });
}
void CVxForwardingDrawing::RestoreBkMode() {
    Pass([](CVxDrawing& d) { d.RestoreBkMode(); });
}
void CVxForwardingDrawing::SetPolyFillMode(int mode, bool push) {
    Pass([=](CVxDrawing& d) { d.SetPolyFillMode(mode, push); });
}
void CVxForwardingDrawing::RestorePolyFillMode() {
    Pass([](CVxDrawing& d) { d.RestorePolyFillMode(); });
}
void CVxForwardingDrawing::SetDimensionMarkSize(int size) {
    // The base class keeps the size here too, so this drawing knows it even if a derived Pass has
    // not yet run the call on the target.
    CVxDrawing::SetDimensionMarkSize(size);
    Pass([=](CVxDrawing& d) { d.SetDimensionMarkSize(size); });
}
void CVxForwardingDrawing::SetArrowSize(int size) {
    CVxDrawing::SetArrowSize(size);
    Pass([=](CVxDrawing& d) { d.SetArrowSize(size); });
}
void CVxForwardingDrawing::SelectPenIndirect(const LOGPEN& pen, bool push) {
    // Capturing a reference parameter by value copies the whole structure, so the caller's LOGPEN
    // may go out of scope before the call runs. SelectFontIndirect relies on the same rule.
    Pass([=](CVxDrawing& d) { d.SelectPenIndirect(pen, push); });
}
void CVxForwardingDrawing::SelectPen(int style, int width, COLORREF colour, bool push) {
    Pass([=](CVxDrawing& d) { d.SelectPen(style, width, colour, push); });
}
void CVxForwardingDrawing::RestorePen() {
    Pass([](CVxDrawing& d) { d.RestorePen(); });
}
void CVxForwardingDrawing::SelectFontIndirect(const LOGFONT& font, bool push) {
    Pass([=](CVxDrawing& d) { d.SelectFontIndirect(font, push); });
}
void CVxForwardingDrawing::SelectFont(int height, int width, int escapement, int orientation,
                                      int weight, int italic, int underline, int strikeOut,
                                      int charSet, int outPrecision, int clipPrecision, int quality,
                                      int pitchAndFamily, const char* face, bool push) {
    // A plain by-value capture would copy only the face pointer, not its characters, hence the
    // KeptText; a null face still reaches the target as null.
    Pass([=, name = KeptText(face)](CVxDrawing& d) {
        d.SelectFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                     charSet, outPrecision, clipPrecision, quality, pitchAndFamily, name.Get(),
                     push);
    });
}
void CVxForwardingDrawing::RestoreFont() {
    Pass([](CVxDrawing& d) { d.RestoreFont(); });
}
void CVxForwardingDrawing::SelectSolidBrush(COLORREF colour, bool push) {
    Pass([=](CVxDrawing& d) { d.SelectSolidBrush(colour, push); });
}
void CVxForwardingDrawing::SelectHatchBrush(int hatch, COLORREF colour, bool push) {
    Pass([=](CVxDrawing& d) { d.SelectHatchBrush(hatch, colour, push); });
}
void CVxForwardingDrawing::RestoreBrush() {
    Pass([](CVxDrawing& d) { d.RestoreBrush(); });
}
void CVxForwardingDrawing::TextOut(float x, float y, std::string_view text) {
    // A string_view does not own its characters, so the closure carries a std::string made from
    // it.
    Pass([x, y, copy = std::string(text)](CVxDrawing& d) { d.TextOut(x, y, copy); });
}
int CVxForwardingDrawing::DrawText(std::string_view text, float x1, float y1, float x2, float y2,
                                   unsigned format) {
    // The result lives on the heap, shared by this function and the closure, so a closure run
    // after the return still writes to valid memory. If Pass has not run the call by then, the
    // caller reads the initial 0.
    auto height = std::make_shared<int>(0);
    Pass([=, copy = std::string(text)](CVxDrawing& d) {
        *height = d.DrawText(copy, x1, y1, x2, y2, format);
    });
    return *height;
}
// No current position is stored here: LineTo and ArcTo depend on the target receiving the
// preceding MoveTo first, so a Pass override must keep the order of calls.
void CVxForwardingDrawing::MoveTo(float x, float y) {
    Pass([=](CVxDrawing& d) { d.MoveTo(x, y); });
}
void CVxForwardingDrawing::LineTo(float x, float y) {
    Pass([=](CVxDrawing& d) { d.LineTo(x, y); });
}
void CVxForwardingDrawing::Rectangle(float x1, float y1, float x2, float y2) {
    Pass([=](CVxDrawing& d) { d.Rectangle(x1, y1, x2, y2); });
}
void CVxForwardingDrawing::RoundRect(float x1, float y1, float x2, float y2, float cornerX,
                                     float cornerY) {
    Pass([=](CVxDrawing& d) { d.RoundRect(x1, y1, x2, y2, cornerX, cornerY); });
}
void CVxForwardingDrawing::Ellipse(float x1, float y1, float x2, float y2) {
    Pass([=](CVxDrawing& d) { d.Ellipse(x1, y1, x2, y2); });
}
void CVxForwardingDrawing::DrawMarker(float x, float y, int width, int height) {
    Pass([=](CVxDrawing& d) { d.DrawMarker(x, y, width, height); });
}
void CVxForwardingDrawing::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                               float ye) {
    Pass([=](CVxDrawing& d) { d.Arc(x1, y1, x2, y2, xs, ys, xe, ye); });
}
void CVxForwardingDrawing::Chord(float x1, float y1, float x2, float y2, float xs, float ys,
                                 float xe, float ye) {
    Pass([=](CVxDrawing& d) { d.Chord(x1, y1, x2, y2, xs, ys, xe, ye); });
}
void CVxForwardingDrawing::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                               float ye) {
    Pass([=](CVxDrawing& d) { d.Pie(x1, y1, x2, y2, xs, ys, xe, ye); });
}
void CVxForwardingDrawing::Polyline(const CVxPoint* points, int count) {
    // A negative count is treated as 0, which avoids an inverted range; the call is still passed
    // on, with no points.
    std::vector<CVxPoint> copy(points, points + std::max(count, 0));
    Pass([copy](CVxDrawing& d) { d.Polyline(copy.data(), static_cast<int>(copy.size())); });
}
void CVxForwardingDrawing::Polygon(const CVxPoint* points, int count) {
    std::vector<CVxPoint> copy(points, points + std::max(count, 0));
    Pass([copy](CVxDrawing& d) { d.Polygon(copy.data(), static_cast<int>(copy.size())); });
}
void CVxForwardingDrawing::PolyPolygon(const CVxPoint* points, const int* counts, int polygons) {
    std::vector<int> sizes(counts, counts + std::max(polygons, 0));
    int total = 0;
    // The points of all polygons lie one after another, so the sum of the counts tells how many to
    // copy: counts of 3 and 4 copy 7 points. A negative count adds nothing to the sum.
    for (int n : sizes) total += std::max(n, 0);
    std::vector<CVxPoint> copy(points, points + total);
    // Both vectors are captured by value, as the target needs the counts to split the points
    // again.
    Pass([copy, sizes](CVxDrawing& d) {
        d.PolyPolygon(copy.data(), sizes.data(), static_cast<int>(sizes.size()));
    });
}
void CVxForwardingDrawing::DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF colour,
                                           int width) {
    Pass([=](CVxDrawing& d) { d.DrawColoredLine(x1, y1, x2, y2, colour, width); });
}
void CVxForwardingDrawing::DrawDimension(float x1, float y1, float x2, float y2, float value,
                                         const char* format, int flags) {
    // Compound figures go to the target as one operation. The lines and texts the target makes of
    // them are its own calls, so a derived class that overrides LineTo or TextOut does not see
    // them here; it has to override DrawDimension, DrawArrow, DrawScale and the like themselves.
    Pass([=, f = KeptText(format)](CVxDrawing& d) {
        d.DrawDimension(x1, y1, x2, y2, value, f.Get(), flags);
    });
}
void CVxForwardingDrawing::DrawArrow(float x1, float y1, float x2, float y2, int flags) {
    Pass([=](CVxDrawing& d) { d.DrawArrow(x1, y1, x2, y2, flags); });
}
void CVxForwardingDrawing::DrawLabelledArrow(float x1, float y1, float x2, float y2,
                                             const char* text, int flags) {
    // Null and empty label texts stay distinct on the way to the target.
    Pass([=, t = KeptText(text)](CVxDrawing& d) {
        d.DrawLabelledArrow(x1, y1, x2, y2, t.Get(), flags);
    });
}
void CVxForwardingDrawing::DrawScale(float x1, float y1, float x2, float y2, float from, float to,
                                     const char* format, int flags) {
    Pass([=, f = KeptText(format)](CVxDrawing& d) {
        d.DrawScale(x1, y1, x2, y2, from, to, f.Get(), flags);
    });
}
void CVxForwardingDrawing::DrawBoxSymbol(float x1, float y1, float x2, float y2) {
    Pass([=](CVxDrawing& d) { d.DrawBoxSymbol(x1, y1, x2, y2); });
}
void CVxForwardingDrawing::DrawNumberedCircle(float x, float y, COLORREF colour,
                                              COLORREF textColour, int diameter, int number,
                                              int flags) {
    Pass([=](CVxDrawing& d) {
        d.DrawNumberedCircle(x, y, colour, textColour, diameter, number, flags);
    });
}
// The path is built in the target: BeginPath, the outline calls, EndPath and the fill or stroke
// must reach it in that order, which holds because all of them take the same way through Pass.
void CVxForwardingDrawing::BeginPath() {
    Pass([](CVxDrawing& d) { d.BeginPath(); });
}
void CVxForwardingDrawing::EndPath() {
    Pass([](CVxDrawing& d) { d.EndPath(); });
}
void CVxForwardingDrawing::FlattenPath() {
    Pass([](CVxDrawing& d) { d.FlattenPath(); });
}
void CVxForwardingDrawing::FillPath() {
    Pass([](CVxDrawing& d) { d.FillPath(); });
}
void CVxForwardingDrawing::StrokePath() {
    Pass([](CVxDrawing& d) { d.StrokePath(); });
}
void CVxForwardingDrawing::StrokeAndFillPath() {
    Pass([](CVxDrawing& d) { d.StrokeAndFillPath(); });
}
void CVxForwardingDrawing::SetArcDirection(int direction) {
    // Kept here as well, so that this drawing's own arc direction follows the change at once,
    // whenever Pass runs the call.
    m_nArcDirection = direction;
    Pass([=](CVxDrawing& d) { d.SetArcDirection(direction); });
}
void CVxForwardingDrawing::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys,
                                 float xe, float ye) {
    Pass([=](CVxDrawing& d) { d.ArcTo(x1, y1, x2, y2, xs, ys, xe, ye); });
}
