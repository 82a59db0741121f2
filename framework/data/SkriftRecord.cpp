#include "framework/data/SkriftRecord.h"

#include "platform/text1252.h"

VX_IMPLEMENT_SERIAL(CSkriftRecord, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CBlankeRecord, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CSkriftRecord::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    std::int32_t* ints[] = {&m_height, &m_width, &m_escapement, &m_orientation, &m_weight};
    for (int i = 0; i < 5; ++i) DeclareInt(dx, *ints[i], i, 0, 0, nullptr, 0, 0, 0, 0, 0);
    std::uint8_t* bytes[] = {&m_italic,       &m_underline,     &m_strikeOut, &m_charSet,
                             &m_outPrecision, &m_clipPrecision, &m_quality,   &m_pitchAndFamily};
    for (int i = 0; i < 8; ++i) DeclareByte(dx, *bytes[i], 5 + i, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareString(dx, m_faceName, 13, 0, 0, nullptr);
    DeclareInt(dx, m_size, 14, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareLong(dx, m_flags, 15, 0, 0, nullptr, 0, 0, 0, 0, 0);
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
    SetInt(f.lfHeight, 0);
    SetInt(f.lfWidth, 1);
    SetInt(f.lfEscapement, 2);
    SetInt(f.lfOrientation, 3);
    SetInt(f.lfWeight, 4);
    const std::uint8_t bytes[] = {f.lfItalic,  f.lfUnderline,     f.lfStrikeOut,
                                  f.lfCharSet, f.lfOutPrecision,  f.lfClipPrecision,
                                  f.lfQuality, f.lfPitchAndFamily};
    for (int i = 0; i < 8; ++i) SetByte(bytes[i], 5 + i);
    SetString(CutToCharacters(f.lfFaceName, 31), 13);
    SetInt(size, 14);
    SetLong(static_cast<std::int32_t>(flags), 15);
}

void CBlankeRecord::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareInt(dx, m_lines, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
}
