// One report font of the run record: the fields of a LOGFONT, the size in tenths of a point and
// a flags word (the colour of the text).
#pragma once

#include <string>

#include "framework/data/VxRecord.h"
#include "platform/logfont.h"

enum SkriftColumn {
    SKRIFT_HEIGHT = 0,  // 0-4 the LOGFONT ints: height, width, escapement, orientation, weight
    SKRIFT_ITALIC = 5,  // 5-12 the LOGFONT bytes: italic, underline, strike-out, character set,
                        // output and clip precision, quality, pitch and family
    SKRIFT_FACE_NAME = 13,
    SKRIFT_SIZE = 14,   // tenths of a point
    SKRIFT_FLAGS = 15,  // the colour of the text
};

class CSkriftRecord : public CVxRecord {
    VX_DECLARE_SERIAL(CSkriftRecord)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    // The font, its size in tenths of a point and its flags.
    void GetFont(LOGFONT& font, int& size, long& flags) const;
    void SetFont(const LOGFONT& font, int size, long flags);

    std::int32_t m_height = 0, m_width = 0, m_escapement = 0, m_orientation = 0, m_weight = 0;
    std::uint8_t m_italic = 0, m_underline = 0, m_strikeOut = 0, m_charSet = 0, m_outPrecision = 0,
                 m_clipPrecision = 0, m_quality = 0, m_pitchAndFamily = 0;
    std::string m_faceName;
    std::int32_t m_size = 0;
    std::int32_t m_flags = 0;
};

// The number of blank lines at one report position.
enum BlankeColumn {
    BLANKE_LINES = 0,
};

class CBlankeRecord : public CVxRecord {
    VX_DECLARE_SERIAL(CBlankeRecord)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    std::int32_t m_lines = 0;
};
