#include "framework/data/SkriftRecord.h"

#include "platform/text1252.h"

VX_IMPLEMENT_SERIAL(CSkriftRecord, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CBlankeRecord, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CSkriftRecord::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    std::int32_t* ints[] = {&m_height, &m_width, &m_escapement, &m_orientation, &m_weight};
    for (int i = 0; i < 5; ++i)
        DeclareInt(dx, *ints[i], SKRIFT_HEIGHT + i, 0, 0, nullptr, 0, 0, 0, 0, 0);
    std::uint8_t* bytes[] = {&m_italic,       &m_underline,     &m_strikeOut, &m_charSet,
                             &m_outPrecision, &m_clipPrecision, &m_quality,   &m_pitchAndFamily};
    for (int i = 0; i < 8; ++i)
        DeclareByte(dx, *bytes[i], SKRIFT_ITALIC + i, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareString(dx, m_faceName, SKRIFT_FACE_NAME, 0, 0, nullptr);
    DeclareInt(dx, m_size, SKRIFT_SIZE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareLong(dx, m_flags, SKRIFT_FLAGS, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CSkriftRecord::GetFont(LOGFONT& f, int& size, long& flags) const {
    f.lfHeight = m_height;
    f.lfWidth = m_width;
    f.lfEscapement = m_escapement;
    f.lfOrientation = m_orientation;
    f.lfWeight = m_weight;
    f.lfItalic = m_italic;
    f.lfUnderline = m_underline;
    f.lfStrikeOut = m_strikeOut;
    f.lfCharSet = m_charSet;
    f.lfOutPrecision = m_outPrecision;
    f.lfClipPrecision = m_clipPrecision;
    f.lfQuality = m_quality;
    f.lfPitchAndFamily = m_pitchAndFamily;
    f.lfFaceName = CutToCharacters(m_faceName, 31);
    size = m_size;
    flags = m_flags;
}

void CSkriftRecord::SetFont(const LOGFONT& f, int size, long flags) {
    SetInt(f.lfHeight, SKRIFT_HEIGHT);
    SetInt(f.lfWidth, SKRIFT_HEIGHT + 1);
    SetInt(f.lfEscapement, SKRIFT_HEIGHT + 2);
    SetInt(f.lfOrientation, SKRIFT_HEIGHT + 3);
    SetInt(f.lfWeight, SKRIFT_HEIGHT + 4);
    const std::uint8_t bytes[] = {f.lfItalic,  f.lfUnderline,     f.lfStrikeOut,
                                  f.lfCharSet, f.lfOutPrecision,  f.lfClipPrecision,
                                  f.lfQuality, f.lfPitchAndFamily};
    for (int i = 0; i < 8; ++i) SetByte(bytes[i], SKRIFT_ITALIC + i);
    SetString(CutToCharacters(f.lfFaceName, 31), SKRIFT_FACE_NAME);
    SetInt(size, SKRIFT_SIZE);
    SetLong(static_cast<std::int32_t>(flags), SKRIFT_FLAGS);
}

void CBlankeRecord::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareInt(dx, m_lines, BLANKE_LINES, 0, 0, nullptr, 0, 0, 0, 0, 0);
}
