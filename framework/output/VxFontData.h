// CVxFontData: one report font of the printer-file player: the font description at the device's
// size, its colour and the metrics read by selecting it into the device context, with the widths
// of the 256 Windows-1252 characters measured on first use (device units).
#pragma once

#include <array>

#include "platform/gdi.h"
#include "platform/logfont.h"
#include "platform/object.h"

class CVxFontData : public CObject {
public:
    LOGFONT m_LogFont;
    COLORREF m_Colour = 0;
    TEXTMETRIC m_Metrics;
    // -1 until measured.
    std::array<int, 256> m_Widths;

    CVxFontData() { m_Widths.fill(-1); }
    // Ascent with both leadings: the part of a line above the baseline.
    int AscentPart() const {
        return m_Metrics.tmAscent + m_Metrics.tmInternalLeading + m_Metrics.tmExternalLeading;
    }
};
