// The report layout of one document as the page-setup dialog edits it: the flags word, margins
// and frame pen width in mm, page numbering, the report texts, the twelve report fonts and the
// seven blank-line counts. It is filled from the document's run record, or from the standard
// layout or a template file, and written back to either.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/output/VxPropertyInfo.h"
#include "platform/logfont.h"

class CProjectIniFile;
class CKjoringRecord;

// The bits of the report flags word.
enum VxReportFlags : std::int32_t {
    VXRF_NEWPAGE_CHAPTER = 0x1,
    VXRF_REPEAT_TABLEHEAD = 0x2,
    VXRF_TABLE_NOTES = 0x4,
    VXRF_CONTENTS = 0x8,
    VXRF_PAGE_FRAME = 0x10,
    VXRF_FIGURE_FRAME = 0x20,
    VXRF_FIRST_FIRM = 0x40,
    VXRF_FIRST_ADDRESS = 0x80,
    VXRF_FIRST_PROJECT = 0x100,
    VXRF_FIRST_DOCUMENT = 0x200,
    VXRF_FIRST_DATE = 0x400,
    VXRF_FIRST_TIME = 0x800,
    VXRF_FIRST_SIGNATURE = 0x1000,
    VXRF_FIRST_PROGRAM = 0x2000,
    VXRF_FIRST_DOCUMENTID = 0x4000,
    VXRF_LAST_TEXT = 0x8000,
    VXRF_HEAD_PAGENO = 0x10000,
    VXRF_HEAD_DATETIME = 0x20000,
    VXRF_HEAD_FIRM = 0x40000,
    VXRF_HEAD_PROJECT = 0x80000,
    VXRF_HEAD_DOCUMENT = 0x100000,
    VXRF_HEAD_MODULE = 0x200000,
    VXRF_HEAD_CHAPTER = 0x400000,
    VXRF_HEAD_LINE_BEFORE = 0x800000,
    VXRF_HEAD_LINE_AFTER = 0x1000000,
    VXRF_FOOT_TEXT = 0x2000000,
    VXRF_FOOT_LINE_BEFORE = 0x4000000,
    VXRF_FOOT_LINE_AFTER = 0x8000000,
    VXRF_FOOT_DOCUMENTID = 0x10000000,
};

// One report font: the font, its size in tenths of a point and its colour (0x00BBGGRR).
struct VxReportFont {
    LOGFONT font;
    int size = 0;
    long colour = 0;
    bool operator==(const VxReportFont&) const = default;
};

class CVxSideOppsettInfo : public CVxPropertyInfo {
public:
    // Copies the layout of the document's run record; false without one.
    bool Load() override;
    // Writes the layout into the run record (fonts and blank lines as far as both lists reach),
    // empties the font and blank-line lists and marks the document modified. Neither recorded for
    // undo nor clearing the results: the layout is no input of the calculation.
    bool Save() override;

    void SetFlag(std::int32_t bit, bool on);
    bool TestFlag(std::int32_t bit) const { return (m_flags & bit) != 0; }

    // Reads the layout from a store (at most as many fonts and blank lines as the info holds).
    void LoadFromSettings(const CProjectIniFile& store);
    // Writes the layout and every font and blank-line entry into a store; false when any write
    // failed.
    bool SaveToSettings(CProjectIniFile& store) const;

    std::int32_t m_flags = 0;
    float m_top = 0, m_bottom = 0, m_left = 0, m_right = 0, m_pen = 0;
    std::int32_t m_firstPage = 0;
    std::string m_prefix;
    std::string m_frontProject;   // first page, project heading (several lines)
    std::string m_frontDocument;  // first page, document heading
    std::string m_signature;
    std::string m_lastPage;  // several lines
    std::string m_headerProject;
    std::string m_headerDocument;
    std::string m_footer;
    std::vector<VxReportFont> m_fonts;
    std::vector<std::int16_t> m_blankLines;

private:
    CKjoringRecord* RunRecord() const;
};
