/*
 * Turns drawing calls into lines of text, so that a drawing can be compared as a list of strings.
 * CRecordingDrawing adds a line to `lines` for each call it receives, while DecodePrintFileDrawing
 * makes such lines from the figure records of a printer file. Both build their lines with CLine,
 * which leaves numbers to FormatNumber, so values are spelled alike on either path. GoldenTextIn
 * fetches the stored text that a recording is held against, or replaces it when asked to.
 */
#include "framework/output/tests/RecordingDrawing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "framework/output/VxPrintFileDecoder.h"

std::string FormatNumber(double value) {
    // Room for any float, which has at most 39 digits before the point; snprintf cuts off a longer
    // double but still ends the text.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    // Zeros are dropped only after a point. In a text without one they would be digits of the
    // whole number.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        // "2.000" is "2." once its zeros are gone.
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A small negative value such as -0.0004 prints as "-0.000" and is stripped to "-0"; it must
    // read the same as zero.
    if (text == "-0") text = "0";
    return text;
}

namespace {

// One line: the name, then each argument.
class CLine {
public:
    // Each adder puts a blank ahead of its argument, so the name stands alone when there are none,
    // and returns the line so that calls chain in argument order.
    explicit CLine(const char* name) : m_text(name) {}
    // Wide enough for both negative ints and unsigned 32-bit colours without a change of value.
    CLine& I(long long v) {
        m_text += " " + std::to_string(v);
        return *this;
    }
    CLine& F(double v) {
        m_text += " " + FormatNumber(v);
        return *this;
    }
    // The quotes keep a text with blanks apart from its neighbours and make an empty one visible
    // as "". Quotes inside the text are not escaped.
    CLine& S(std::string_view v) {
        m_text += " \"" + std::string(v) + "\"";
        return *this;
    }
    // Points (0, 0) and (1.5, 2) give [0,0 1.5,2]. With a count of 0 the array is not read and the
    // line gets [].
    CLine& P(const CVxPoint* points, int count) {
        m_text += " [";
        for (int i = 0; i < count; ++i)
            m_text += (i ? " " : "") + FormatNumber(points[i].x) + "," + FormatNumber(points[i].y);
        m_text += "]";
        return *this;
    }
    // A reference into the line, which is often a temporary: it must be copied within the same
    // statement, as push_back does.
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Built on the first call and kept for the rest of the run. DecodePrintFileDrawing passes over a
// code that is not in the table, so a new drawing record needs an entry here to show up, spelled
// as the CRecordingDrawing method if the two outputs are to match.
const std::map<int, const char*>& CodeNames() {
    static const std::map<int, const char*> names{
        {VXPR_SET_MAP_MODE, "SetMapMode"},
        {VXPR_RESTORE_MAP_MODE, "RestoreMapMode"},
        {VXPR_SET_VIEWPORT_ORG, "SetViewportOrg"},
        {VXPR_RESTORE_VIEWPORT_ORG, "RestoreViewportOrg"},
        {VXPR_SET_TEXT_ALIGN, "SetTextAlign"},
        {VXPR_RESTORE_TEXT_ALIGN, "RestoreTextAlign"},
        {VXPR_SET_TEXT_COLOR, "SetTextColor"},
        {VXPR_RESTORE_TEXT_COLOR, "RestoreTextColor"},
        {VXPR_SET_BK_COLOR, "SetBkColor"},
        {VXPR_RESTORE_BK_COLOR, "RestoreBkColor"},
        {VXPR_SET_BK_MODE, "SetBkMode"},
        {VXPR_RESTORE_BK_MODE, "RestoreBkMode"},
        {VXPR_SET_POLY_FILL_MODE, "SetPolyFillMode"},
        {VXPR_RESTORE_POLY_FILL_MODE, "RestorePolyFillMode"},
        {VXPR_SELECT_PEN, "SelectPen"},
        {VXPR_RESTORE_PEN, "RestorePen"},
        {VXPR_RESTORE_FONT, "RestoreFont"},
        {VXPR_SELECT_SOLID_BRUSH, "SelectSolidBrush"},
        {VXPR_SELECT_HATCH_BRUSH, "SelectHatchBrush"},
        {VXPR_RESTORE_BRUSH, "RestoreBrush"},
        {VXPR_TEXT_OUT, "TextOut"},
        {VXPR_MOVE_TO, "MoveTo"},
        {VXPR_LINE_TO, "LineTo"},
        {VXPR_RECTANGLE, "Rectangle"},
        {VXPR_ELLIPSE, "Ellipse"},
        {VXPR_ARC, "Arc"},
        {VXPR_POLYLINE, "Polyline"},
        {VXPR_POLYGON, "Polygon"},
        {VXPR_DRAW_DIMENSION, "DrawDimension"},
        {VXPR_DRAW_ARROW, "DrawArrow"},
        {VXPR_DRAW_LABELLED_ARROW, "DrawLabelledArrow"},
    };
    return names;
}

}  // namespace

// Defines a method that takes one value and the push flag. The line's name is made from the
// method's own name, so the two cannot drift apart; SetBkMode(1, true) gives "SetBkMode 1 1".
#define VX_REC_STATE(Name, Type)                                       \
    void CRecordingDrawing::Name(Type value, bool push) {              \
        lines.push_back(CLine(#Name).I(value).I(push ? 1 : 0).Text()); \
    }
// Defines a method without arguments; its line is the bare name with no blank after it, a form
// that Count has to allow for.
#define VX_REC_EMPTY(Name)           \
    void CRecordingDrawing::Name() { \
        lines.push_back(#Name);      \
    }

// The type given must be the parameter type in the class declaration, or the definition does not
// compile.
VX_REC_STATE(SetMapMode, int)
VX_REC_EMPTY(RestoreMapMode)
VX_REC_EMPTY(RestoreViewportOrg)
VX_REC_STATE(SetTextAlign, unsigned)
VX_REC_EMPTY(RestoreTextAlign)
VX_REC_STATE(SetTextColor, COLORREF)
VX_REC_EMPTY(RestoreTextColor)
VX_REC_STATE(SetBkColor, COLORREF)
VX_REC_EMPTY(RestoreBkColor)
VX_REC_STATE(SetBkMode, int)
VX_REC_EMPTY(RestoreBkMode)
VX_REC_STATE(SetPolyFillMode, int)
VX_REC_EMPTY(RestorePolyFillMode)
VX_REC_EMPTY(RestorePen)
VX_REC_EMPTY(RestoreFont)
VX_REC_STATE(SelectSolidBrush, COLORREF)
VX_REC_EMPTY(RestoreBrush)
VX_REC_EMPTY(BeginPath)
VX_REC_EMPTY(EndPath)
VX_REC_EMPTY(FlattenPath)
VX_REC_EMPTY(FillPath)
VX_REC_EMPTY(StrokePath)
VX_REC_EMPTY(StrokeAndFillPath)
#undef VX_REC_STATE
#undef VX_REC_EMPTY

void CRecordingDrawing::SetViewportOrg(int x, int y, bool push) {
    lines.push_back(CLine("SetViewportOrg").I(x).I(y).I(push ? 1 : 0).Text());
}
// LOGPEN holds its width in the x of a point, and y has no meaning for a pen. The line has its own
// name, so it does not equal one from SelectPen with the same pen.
void CRecordingDrawing::SelectPenIndirect(const LOGPEN& pen, bool push) {
    lines.push_back(CLine("SelectPenIndirect")
                        .I(static_cast<long long>(pen.lopnStyle))
                        .I(pen.lopnWidth.x)
                        .I(pen.lopnColor)
                        .I(push ? 1 : 0)
                        .Text());
}
void CRecordingDrawing::SelectPen(int style, int width, COLORREF colour, bool push) {
    lines.push_back(CLine("SelectPen").I(style).I(width).I(colour).I(push ? 1 : 0).Text());
}
// Only height and push flag are kept: fonts that differ in face or weight alone give the same
// line.
void CRecordingDrawing::SelectFontIndirect(const LOGFONT& font, bool push) {
    lines.push_back(CLine("SelectFontIndirect").I(font.lfHeight).I(push ? 1 : 0).Text());
}
// The unnamed parameters are left out of the line. A null face is written as "", since a
// string_view must not be made from a null pointer.
void CRecordingDrawing::SelectFont(int height, int, int, int, int, int, int, int, int, int, int,
                                   int, int, const char* face, bool push) {
    lines.push_back(
        CLine("SelectFont").I(height).S(face != nullptr ? face : "").I(push ? 1 : 0).Text());
}
void CRecordingDrawing::SelectHatchBrush(int hatch, COLORREF colour, bool push) {
    lines.push_back(CLine("SelectHatchBrush").I(hatch).I(colour).I(push ? 1 : 0).Text());
}
void CRecordingDrawing::TextOut(float x, float y, std::string_view text) {
    lines.push_back(CLine("TextOut").F(x).F(y).S(text).Text());
}
// Nothing is measured, so the caller gets 0 as the text height. The text leads the line here but
// ends it in TextOut, following the parameters of each.
int CRecordingDrawing::DrawText(std::string_view text, float x1, float y1, float x2, float y2,
                                unsigned format) {
    lines.push_back(CLine("DrawText").S(text).F(x1).F(y1).F(x2).F(y2).I(format).Text());
    return 0;
}
void CRecordingDrawing::MoveTo(float x, float y) {
    lines.push_back(CLine("MoveTo").F(x).F(y).Text());
}
void CRecordingDrawing::LineTo(float x, float y) {
    lines.push_back(CLine("LineTo").F(x).F(y).Text());
}
void CRecordingDrawing::Rectangle(float x1, float y1, float x2, float y2) {
    lines.push_back(CLine("Rectangle").F(x1).F(y1).F(x2).F(y2).Text());
}
void CRecordingDrawing::RoundRect(float x1, float y1, float x2, float y2, float cx, float cy) {
    lines.push_back(CLine("RoundRect").F(x1).F(y1).F(x2).F(y2).F(cx).F(cy).Text());
}
void CRecordingDrawing::Ellipse(float x1, float y1, float x2, float y2) {
    lines.push_back(CLine("Ellipse").F(x1).F(y1).F(x2).F(y2).Text());
}
void CRecordingDrawing::DrawMarker(float x, float y, int width, int height) {
    lines.push_back(CLine("DrawMarker").F(x).F(y).I(width).I(height).Text());
}
// The corners of the bounding box come first, then the start and end points, as in GDI; Chord, Pie
// and ArcTo keep the same order.
void CRecordingDrawing::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                            float ye) {
    lines.push_back(CLine("Arc").F(x1).F(y1).F(x2).F(y2).F(xs).F(ys).F(xe).F(ye).Text());
}
void CRecordingDrawing::Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                              float ye) {
    lines.push_back(CLine("Chord").F(x1).F(y1).F(x2).F(y2).F(xs).F(ys).F(xe).F(ye).Text());
}
void CRecordingDrawing::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                            float ye) {
    lines.push_back(CLine("Pie").F(x1).F(y1).F(x2).F(y2).F(xs).F(ys).F(xe).F(ye).Text());
}
// The points are turned into text during the call, so the caller may reuse its array afterwards.
void CRecordingDrawing::Polyline(const CVxPoint* points, int count) {
    lines.push_back(CLine("Polyline").P(points, count).Text());
}
void CRecordingDrawing::Polygon(const CVxPoint* points, int count) {
    lines.push_back(CLine("Polygon").P(points, count).Text());
}
// Only the number of polygons is kept; calls with equal numbers but different points give the same
// line.
void CRecordingDrawing::PolyPolygon(const CVxPoint*, const int*, int polygons) {
    lines.push_back(CLine("PolyPolygon").I(polygons).Text());
}
void CRecordingDrawing::DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF colour,
                                        int width) {
    lines.push_back(CLine("DrawColoredLine").F(x1).F(y1).F(x2).F(y2).I(colour).I(width).Text());
}
// A null or empty format is written as "%.0f", so leaving the format out and passing that one give
// the same line.
void CRecordingDrawing::DrawDimension(float x1, float y1, float x2, float y2, float value,
                                      const char* format, int flags) {
    lines.push_back(CLine("DrawDimension")
                        .F(x1)
                        .F(y1)
                        .F(x2)
                        .F(y2)
                        .F(value)
                        .S(format != nullptr && *format != '\0' ? format : "%.0f")
                        .I(flags)
                        .Text());
}
void CRecordingDrawing::DrawArrow(float x1, float y1, float x2, float y2, int flags) {
    lines.push_back(CLine("DrawArrow").F(x1).F(y1).F(x2).F(y2).I(flags).Text());
}
// A null text is recorded like an empty one.
void CRecordingDrawing::DrawLabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                                          int flags) {
    lines.push_back(CLine("DrawLabelledArrow")
                        .F(x1)
                        .F(y1)
                        .F(x2)
                        .F(y2)
                        .S(text != nullptr ? text : "")
                        .I(flags)
                        .Text());
}
// The format is not recorded, so two scales that differ only in it look alike.
void CRecordingDrawing::DrawScale(float x1, float y1, float x2, float y2, float from, float to,
                                  const char*, int flags) {
    lines.push_back(CLine("DrawScale").F(x1).F(y1).F(x2).F(y2).F(from).F(to).I(flags).Text());
}
void CRecordingDrawing::DrawBoxSymbol(float x1, float y1, float x2, float y2) {
    lines.push_back(CLine("DrawBoxSymbol").F(x1).F(y1).F(x2).F(y2).Text());
}
void CRecordingDrawing::DrawNumberedCircle(float x, float y, COLORREF colour, COLORREF textColour,
                                           int diameter, int number, int flags) {
    lines.push_back(CLine("DrawNumberedCircle")
                        .F(x)
                        .F(y)
                        .I(colour)
                        .I(textColour)
                        .I(diameter)
                        .I(number)
                        .I(flags)
                        .Text());
}
void CRecordingDrawing::SetArcDirection(int direction) {
    lines.push_back(CLine("SetArcDirection").I(direction).Text());
}
void CRecordingDrawing::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                              float ye) {
    lines.push_back(CLine("ArcTo").F(x1).F(y1).F(x2).F(y2).F(xs).F(ys).F(xe).F(ye).Text());
}

// The last line ends in a line break too, and an empty recording gives an empty text.
std::string CRecordingDrawing::Text() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The blank after the name is part of the match, so that "Arc" does not count "ArcTo" lines. Lines
// without arguments have no such blank and are matched whole.
int CRecordingDrawing::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.compare(0, name.size() + 1, name + " ") == 0 || l == name;
    }));
}

// Gives the drawing records that lie between a figure's begin and end, in file order. The begin
// and end records only switch inFigure and have no entry in CodeNames, so they give no lines
// themselves.
std::vector<std::string> DecodePrintFileDrawing(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> out;
    const CVxPrintFileContents contents = CVxPrintFileDecoder::Decode(bytes);
    bool inFigure = false;
    for (const CVxPrintFileRecord& record : contents.records) {
        if (record.code == VXPR_BEGIN_FIGURE) inFigure = true;
        if (record.code == VXPR_END_FIGURE) inFigure = false;
        const auto name = CodeNames().find(record.code);
        const char* drawn = name != CodeNames().end() ? name->second : nullptr;
        // The same drawing codes can occur outside a figure, for instance a MoveTo after one that
        // was dropped; those are left out.
        if (!inFigure || drawn == nullptr) continue;
        CLine line(drawn);
        // Fields are added in the order stored, each in the form of the type it holds. A field of
        // some other type would add nothing to the line.
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            const VxPrintField& field = record.fields[i];
            if (const auto* v = std::get_if<std::int32_t>(&field))
                line.I(*v);
            else if (const auto* f = std::get_if<float>(&field))
                line.F(*f);
            else if (const auto* s = std::get_if<std::string>(&field))
                line.S(*s);
            else if (const auto* p = std::get_if<std::vector<CVxPoint>>(&field))
                line.P(p->data(), static_cast<int>(p->size()));
        }
        out.push_back(line.Text());
    }
    return out;
}

// The caller compares the result with `actual`. In update mode it gets `actual` itself back, so
// that comparison holds while the stored text is renewed.
std::string GoldenTextIn(const std::string& folder, const std::string& name,
                         const std::string& actual) {
    const std::string path = folder + "/" + name;
    // Being set is enough, whatever the value, even an empty one.
    if (std::getenv("VX_UPDATE_GOLDEN") != nullptr) {
        // The temporary stream is flushed and closed at the end of the statement. Binary mode
        // keeps line breaks as written on any platform; the folder must already exist, as ofstream
        // creates none.
        std::ofstream(path, std::ios::binary) << actual;
        return actual;
    }
    // A file that cannot be opened gives an empty text, which then differs from any recording that
    // has lines.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
