// CVxTextColInfo: one text column of the printer-file player as one copy of its state: geometry,
// the line being laid out and its height, the modes, and the figure open in the column. All
// positions are device units; the line's position counts from the top of the page body.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/output/ClientDCDrawing.h"
#include "platform/object.h"

// One character of a line: the Windows-1252 byte, the report font it is laid out in (-1: the
// framework's 8-point default font, used while the column has no report font) and the colour
// marked behind it (kNoTextMark: none; a report marks an over-utilised value so).
constexpr std::int32_t kNoTextMark = -1;
struct CVxLineChar {
    std::uint8_t ch = 0;
    std::int16_t font = -1;
    std::int32_t mark = kNoTextMark;
    bool operator==(const CVxLineChar&) const = default;
};

class CVxTextColInfo : public CObject {
public:
    CVxTextColInfo() = default;
    ~CVxTextColInfo() override;
    CVxTextColInfo(const CVxTextColInfo&) = delete;
    CVxTextColInfo& operator=(const CVxTextColInfo&) = delete;

    // A copy of the whole state, the open figure included (a kept-block trial plays on it).
    std::unique_ptr<CVxTextColInfo> CopyWhole() const;
    // A copy of the geometry and the indents only, empty at the top with the default modes and
    // no font (page headers and footers play on it).
    std::unique_ptr<CVxTextColInfo> CopyGeometry() const;

    // Where the line starts for its alignment and width.
    int GetLineStartX() const;
    // The width that text may fill: the column less both indents.
    int GetUsableWidth() const { return m_nWidth - m_nLeftIndent - m_nRightIndent; }
    int GetRight() const { return m_nLeft + m_nWidth; }
    // Empties the line and forgets its height.
    void ClearLine();
    // Closes the figure.
    void CloseFigure();

    int m_nLeft = 0;
    int m_nWidth = 0;
    int m_nLeftIndent = 0;
    int m_nRightIndent = 0;
    int m_nY = 0;
    // Where the body's text begins on this page: 0, or below the table header replayed there.
    int m_nTopY = 0;
    std::vector<CVxLineChar> m_Line;
    int m_nLineWidth = 0;
    // The line's height parts: the largest ascent with leadings and the largest descent of the
    // fonts printed or laid out on it since it began.
    int m_nAscentPart = 0;
    int m_nDescentPart = 0;
    bool m_bTextOnLine = false;
    bool m_bRuleOnLine = false;
    int m_nWrapMode = 0;   // 0 cut at the edge, 1 wrap anywhere, 2 wrap after a word
    int m_nAlignment = 0;  // 0 left, 1 right, 2 centred
    int m_nFont = -1;

    std::unique_ptr<CClientDCDrawing> m_pFigure;
    int m_nFigureFlags = 0;
    int m_nFigureY = 0;      // the figure's top from the top of the body
    int m_nFigureTextX = 0;  // the widest x of text printed since the figure opened; 0 none
    bool m_bFigurePlaced = false;
};
