/*
 * Records a report and its figures as a stream of binary records, each a 32-bit code followed by
 * its values, for a player to lay out and draw later. Open picks memory or disk from a
 * process-wide setting and the caller's flags and writes the header; the report and drawing
 * methods then append their records in the order they are called, and Close ends the stream.
 * Records start through WriteOpcode, which uses the last code written to join neighbouring texts
 * into one run and to end that run. Fonts, margins and counters are also kept in the object, for
 * width estimates, handles and heading numbers.
 */
#include "framework/output/VxPrintFile.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecord.h"
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/text1252.h"

VX_IMPLEMENT_DYNAMIC(CVxPrintFile, CVxDrawing)

namespace {

// Mode 0, the default, leaves the choice between memory and disk to the flags given to Open; the
// block size matters only for the block memory file.
struct IntermediateFileSetting {
    bool read = false;
    int mode = 0;
    unsigned blockSize = 0x8000;
};

// One instance serves the whole process and is made at the first call. Open reads it, so a change
// reaches the files opened afterwards and leaves those already open as they are.
IntermediateFileSetting& Setting() {
    static IntermediateFileSetting setting;
    return setting;
}

// A name for a memory file that is only recorded: nothing is created on disk for it.
std::string MakeMemoryFileName() {
    // The process id keeps names of different running processes apart, the atomic counter those
    // within one process: process 1234 gets ~vx1234_0.tmp, then ~vx1234_1.tmp.
    static std::atomic<unsigned> counter{0};
    return TempFolder() + "/~vx" + VxFormat("%d_%u.tmp", static_cast<int>(getpid()), counter++);
}

// The header has room for a single byte, so the separator is converted to the one-byte code page
// first and its first byte taken; an empty setting falls back to a point.
char DecimalSeparatorByte() {
    const std::string sep = Utf8To1252(CountrySettings().m_strDecimalSeparator);
    return sep.empty() ? '.' : sep[0];
}

}  // namespace

// Marks the setting as read, so a call made before the first print file is constructed keeps the
// constructor from loading the user's own setting over it.
void CVxPrintFile::SetIntermediateFileSetting(int mode, int size) {
    IntermediateFileSetting& s = Setting();
    s.read = true;
    s.mode = mode;
    s.blockSize = 0x8000;
    // Only mode 2 takes the size given, held within 1024 to 65535: 500 becomes 1024 and 100000
    // becomes 65535. The other modes go back to 0x8000, whatever was set before.
    if (mode == 2)
        s.blockSize = static_cast<unsigned>(size < 1024 ? 1024 : size > 65535 ? 65535 : size);
}

int CVxPrintFile::GetIntermediateFileMode() {
    return Setting().mode;
}
unsigned CVxPrintFile::GetBlockSize() {
    return Setting().blockSize;
}

CVxPrintFile::CVxPrintFile() {
    // The user file is asked once per process; later objects find the setting already read.
    if (!Setting().read) {
        int size = 0;
        const int mode = CAppUserFile().GetIntermediateFileMode(size);
        SetIntermediateFileSetting(mode, size);
    }
}

CVxPrintFile::~CVxPrintFile() {
    // A file the caller has closed already must not get a second epilogue and end record, and
    // without a file there is nothing to end.
    if (!m_bClosed && m_pFile) {
        try {
            Close();
        } catch (const CException&) {
            // A writer going away cannot report a failed last write; the file is dropped anyway.
        }
    }
    // A temporary file made by CreateTemp removes itself when it closes; a file opened by name
    // and marked temporary is removed here. A failure to remove it is of no consequence.
    const bool removeNamed = m_bNamedDiskFile && (m_nOpenFlags & VXPF_TEMPORARY);
    // The file object goes first, so that the file is closed before its name is removed. The flag
    // above was worked out beforehand for use after this point.
    m_pFile.reset();
    if (removeNamed) ::unlink(m_strFileName.c_str());
}

// Returns false only when the storage cannot be made, and then holds no file; an exception thrown
// while the header or prologue is written goes on to the caller.
bool CVxPrintFile::Open(const char* fileName, int flags) {
    m_pFile.reset();
    m_bNamedDiskFile = false;
    m_bClosed = false;
    m_nLastCode = -1;
    m_nOpenFlags = flags;
    bool plainMemory = false;
    // The setting wins over the caller's flags: VXPF_MEMORY given under mode 1 still opens a disk
    // file, and modes 2 and 3 use memory even when a file name was given. The result is kept in
    // m_nOpenFlags, since Close and the destructor act on what was really opened.
    switch (Setting().mode) {
        case 1:
            m_nOpenFlags &= ~VXPF_MEMORY;
            break;
        case 2:
            m_nOpenFlags |= VXPF_MEMORY;
            break;
        case 3:
            m_nOpenFlags |= VXPF_MEMORY;
            plainMemory = true;
            break;
        default:
            break;
    }
    m_strFileName = fileName != nullptr ? fileName : "";
    try {
        if (m_nOpenFlags & VXPF_MEMORY) {
            if (plainMemory)
                m_pFile = std::make_unique<CMemFile>();
            else
                m_pFile = std::make_unique<CVxLargeMemFile>(Setting().blockSize);
        } else if (m_strFileName.empty()) {
            // Made and opened in one step, so that no other process can take the name between.
            auto file = CDiskFile::CreateTemp(TempFolder(), "~vx");
            // The name chosen for the temporary file is kept in place of the empty one, so that it
            // can be found under m_strFileName like a named file. m_bNamedDiskFile stays false,
            // which tells Close that it may rewind this file.
            m_strFileName = file->GetFilePath();
            m_pFile = std::move(file);
        } else {
            m_pFile = std::make_unique<CDiskFile>(m_strFileName, CDiskFile::modeCreate);
            m_bNamedDiskFile = true;
        }
    } catch (const CException&) {
        m_pFile.reset();
        return false;
    }
    // The header has to be the first thing in the file, so anything the prologue writes comes
    // after it and after the identification comment.
    WriteHeader();
    WritePrologue();
    return true;
}

// The file object is kept after this, so that the finished records can still be read from it.
// Without a file the call does nothing.
void CVxPrintFile::Close() {
    if (!m_pFile) return;
    WriteEpilogue();
    // Going through WriteOpcode also ends a text run that the epilogue, or the report itself, left
    // open.
    WriteOpcode(VXPR_END);
    if ((m_nOpenFlags & VXPF_MEMORY) && !(m_nOpenFlags & VXPF_TEMPORARY) && m_strFileName.empty())
        m_strFileName = MakeMemoryFileName();
    // Writing leaves the position at the end; a reader handed this same file object has to start
    // at the header, so the position goes back to 0.
    if (auto* large = dynamic_cast<CVxLargeMemFile*>(m_pFile.get()))
        large->SeekToBegin();
    else if (auto* mem = dynamic_cast<CMemFile*>(m_pFile.get()))
        mem->SeekToBegin();
    else if (auto* disk = dynamic_cast<CDiskFile*>(m_pFile.get())) {
        disk->Flush();
        // A file opened by name is written only; the player opens it again by that name.
        if (!m_bNamedDiskFile) disk->SeekToBegin();
    }
    m_bClosed = true;
}

// Gives the caller a copy, made anew at each call. A disk file, or no file at all, gives an empty
// vector.
std::vector<std::uint8_t> CVxPrintFile::GetMemoryBytes() const {
    if (auto* large = dynamic_cast<const CVxLargeMemFile*>(m_pFile.get())) return large->Data();
    if (auto* mem = dynamic_cast<const CMemFile*>(m_pFile.get())) return mem->Data();
    return {};
}

// --- Record primitives.

void CVxPrintFile::WriteBytes(const void* data, std::size_t size) {
    if (!m_pFile) throw CFileException(CFileException::generic, 0, m_strFileName);
    m_pFile->Write(data, size);
}

// The bytes are picked out by shifts, lowest first, so the file is the same whatever the byte
// order of the machine: 0x12345678 is written as 78 56 34 12.
void CVxPrintFile::WriteInt(std::int32_t value) {
    const std::uint8_t b[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    WriteBytes(b, 4);
}

// Copies the bit pattern unchanged and sends it through WriteInt for the same byte order; 1.0 has
// the bits 0x3F800000 and is written as 00 00 80 3F.
void CVxPrintFile::WriteFloat(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    WriteInt(static_cast<std::int32_t>(bits));
}

void CVxPrintFile::WriteByte(std::uint8_t value) {
    WriteBytes(&value, 1);
}

// Five fields of 4 bytes, 20 in all, stand before the first record. They carry no record code, so
// they are written with the primitives and not through WriteOpcode.
void CVxPrintFile::WriteHeader() {
    WriteInt(VXPF_MAGIC);
    WriteInt(VXPF_VERSION);
    WriteInt(0);
    WriteInt(static_cast<std::int32_t>(std::time(nullptr)));
    const std::uint8_t tail[4] = {static_cast<std::uint8_t>(DecimalSeparatorByte()), 0, 0, 0};
    WriteBytes(tail, 4);
    // No text run can be open here; with -1 the first record code follows the header directly,
    // without a 0 byte before it.
    m_nLastCode = -1;
    WriteComment(VXPF_IDENTIFICATION);
}

// Starts each record. The values must follow in the order and widths the reader expects, since a
// record carries no length by which a wrong one could be skipped.
void CVxPrintFile::WriteOpcode(int code) {
    if (!m_pFile) throw CFileException(CFileException::generic, 0, m_strFileName);
    // Text runs have no length in front, so a 0 byte marks their end. It is written only when a
    // different record follows, which lets several WriteText calls share one run.
    if (m_nLastCode == VXPR_TEXT && code != VXPR_TEXT) WriteByte(0);
    WriteInt(code);
    m_nLastCode = code;
}

// A null pointer is written as length 0 with no bytes after it, whereas an empty string has length
// 1 and its NUL; the file thus keeps the two apart.
void CVxPrintFile::WriteString(const char* text) {
    if (text == nullptr) {
        WriteInt(0);
        return;
    }
    WriteString(std::string_view(text));
}

void CVxPrintFile::WriteString(std::string_view text) {
    std::string bytes = Utf8To1252(text);
    // The reader stops at the first NUL; one inside the text would hide the rest.
    if (auto nul = bytes.find('\0'); nul != std::string::npos) bytes.resize(nul);
    // The length counts the closing NUL and is taken after conversion, so "ab" is written as 3,
    // 'a', 'b', 0.
    WriteInt(static_cast<std::int32_t>(bytes.size() + 1));
    bytes.push_back('\0');
    WriteBytes(bytes.data(), bytes.size());
}

// Each point takes 12 bytes, an integer 0 and then x and y. Null points or a negative count leave
// just a count of 0, so the record stays complete.
void CVxPrintFile::WritePoints(const CVxPoint* points, int count) {
    if (points == nullptr || count < 0) count = 0;
    WriteInt(count);
    for (int i = 0; i < count; ++i) {
        WriteInt(0);
        WriteFloat(points[i].x);
        WriteFloat(points[i].y);
    }
}

// Adds to the run that is open or starts one: "ab" and then "cd" give one code followed by abcd,
// and the closing 0 comes with the next record of another kind.
void CVxPrintFile::WriteText(std::string_view text) {
    std::string bytes = Utf8To1252(text);
    // A 0 byte would end the run early and turn the rest into record codes.
    std::erase(bytes, '\0');
    // Tested after conversion and removal of 0 bytes, so a text with nothing left does not start
    // an empty run.
    if (bytes.empty()) return;
    if (m_nLastCode != VXPR_TEXT) WriteOpcode(VXPR_TEXT);
    WriteBytes(bytes.data(), bytes.size());
}

// The byte goes out unconverted, so a value above 0x7F must already be in code page 1252 and not
// be part of a UTF-8 character.
void CVxPrintFile::WriteChar(char c) {
    if (c == '\0') return;
    if (m_nLastCode != VXPR_TEXT) WriteOpcode(VXPR_TEXT);
    WriteBytes(&c, 1);
}

void CVxPrintFile::WriteTextId(unsigned id) {
    WriteText(LoadString(id));
}

// Open and Close call these at fixed places, the prologue after the header and the epilogue before
// the end record. Here they add nothing.
void CVxPrintFile::WritePrologue() {}
void CVxPrintFile::WriteEpilogue() {}
// Does nothing here. The state and shape methods call it before their record code, so that
// whatever it writes stands in front of their record and never between a code and its values.
void CVxPrintFile::FlushPending() {}

void CVxPrintFile::OnGroupCell(int, int, CVxDataCell&) {}
bool CVxPrintFile::IsRowPrintable(int, CVxSpreadInfo*) {
    return true;
}

// --- Report-layout primitives.

int CVxPrintFile::DefineColumn(int left, int width, int reference) {
    const int handle = m_nNextColumn++;
    m_Columns.insert(handle);
    WriteOpcode(VXPR_DEFINE_COLUMN);
    WriteInt(handle);
    WriteInt(left);
    WriteInt(width);
    WriteInt(reference);
    return handle;
}

// Plain and decimal tabs draw their handles from one counter, so a handle names one tab whichever
// kind it is: a decimal tab defined right after tab 4 is tab 5.
int CVxPrintFile::DefineTab(int position, int reference, int font, int characters) {
    const int handle = m_nNextTab++;
    WriteOpcode(VXPR_DEFINE_TAB);
    WriteInt(handle);
    WriteInt(position);
    WriteInt(reference);
    WriteInt(font);
    WriteInt(characters);
    return handle;
}

int CVxPrintFile::DefineDecimalTab(int position, int reference, int font, int characters,
                                   int decimals) {
    const int handle = m_nNextTab++;
    WriteOpcode(VXPR_DEFINE_DECIMAL_TAB);
    WriteInt(handle);
    WriteInt(position);
    WriteInt(reference);
    WriteInt(font);
    WriteInt(characters);
    WriteInt(decimals);
    return handle;
}

// Only records that the tab is no longer needed; its handle is not given out again.
void CVxPrintFile::FreeTab(int tab) {
    WriteOpcode(VXPR_FREE_TAB);
    WriteInt(tab);
}

// Has a fixed size of 60 bytes: five integers, eight single bytes and a 32-byte face name.
void CVxPrintFile::WriteLogFont(const LOGFONT& f) {
    WriteInt(f.lfHeight);
    WriteInt(f.lfWidth);
    WriteInt(f.lfEscapement);
    WriteInt(f.lfOrientation);
    WriteInt(f.lfWeight);
    const std::uint8_t b[8] = {f.lfItalic,  f.lfUnderline,     f.lfStrikeOut,
                               f.lfCharSet, f.lfOutPrecision,  f.lfClipPrecision,
                               f.lfQuality, f.lfPitchAndFamily};
    WriteBytes(b, 8);
    // Zero-filled, with at most 31 bytes copied, so the name always ends in a NUL and no leftover
    // memory gets into the file.
    char face[32] = {};
    const std::string name = Utf8To1252(f.lfFaceName);
    std::memcpy(face, name.data(), std::min<std::size_t>(name.size(), 31));
    WriteBytes(face, 32);
}

// Fonts are numbered in the order of these calls, and the heading methods select fonts by fixed
// numbers (5, 6 and 9), so adding or moving a definition changes what they print with.
int CVxPrintFile::DefineFont(const LOGFONT* font, int size, COLORREF colour) {
    const int index = m_nNextFont++;
    // One entry per font, in step with the numbering, because EstimateTextWidth uses the font
    // number as the index. Any weight above FW_NORMAL counts as bold there. A null font is still
    // recorded, with a default LOGFONT, so that numbers and entries stay level.
    m_FontSizes.push_back(ReportFontSize{size, font != nullptr && font->lfWeight > FW_NORMAL});
    WriteOpcode(VXPR_DEFINE_FONT);
    WriteInt(index);
    WriteLogFont(font != nullptr ? *font : LOGFONT{});
    WriteInt(size);
    WriteInt(static_cast<std::int32_t>(colour));
    return index;
}

void CVxPrintFile::WriteTableOfContentsRecord(const char* title, int titleFont, int topFont,
                                              int deeperFont, int column) {
    WriteOpcode(VXPR_TABLE_OF_CONTENTS);
    WriteString(title);
    WriteInt(titleFont);
    WriteInt(topFont);
    WriteInt(deeperFont);
    WriteInt(column);
}

void CVxPrintFile::SetChapterPageBreak(bool on) {
    WriteOpcode(VXPR_CHAPTER_PAGE_BREAK);
    WriteBool(on);
    m_bHeadingNumbering = true;
}

void CVxPrintFile::SetPageMargin(int side, int distance) {
    // Kept for GetTextAreaWidth, which uses sides 0 and 1. Another side number must not reach the
    // array, but the record is written with it all the same.
    if (side >= 0 && side < 4) m_nMargins[side] = distance;
    WriteOpcode(VXPR_PAGE_MARGIN);
    WriteInt(side);
    WriteInt(distance);
}

void CVxPrintFile::SetFirstPageNumber(int number) {
    WriteOpcode(VXPR_FIRST_PAGE_NUMBER);
    WriteInt(number);
}

void CVxPrintFile::SetPageNumberPrefix(const char* text) {
    WriteOpcode(VXPR_PAGE_NUMBER_PREFIX);
    WriteString(text);
}

void CVxPrintFile::SelectColumn(int column) {
    WriteOpcode(VXPR_SELECT_COLUMN);
    WriteInt(column);
    m_nCurrentColumn = column;
}

void CVxPrintFile::SetAlignment(int alignment) {
    WriteOpcode(VXPR_ALIGNMENT);
    WriteInt(alignment);
}

void CVxPrintFile::SetWrapMode(int mode) {
    WriteOpcode(VXPR_WRAP_MODE);
    WriteInt(mode);
}

void CVxPrintFile::SelectReportFont(int font) {
    WriteOpcode(VXPR_SELECT_REPORT_FONT);
    WriteInt(font);
}

void CVxPrintFile::BeginKeptBlock(int kind, int lines) {
    WriteOpcode(VXPR_BEGIN_KEPT_BLOCK);
    WriteInt(kind);
    WriteInt(lines);
}

void CVxPrintFile::WriteLineFeeds(int count) {
    WriteOpcode(VXPR_LINE_FEEDS);
    WriteInt(count);
}

void CVxPrintFile::WriteComment(const char* text) {
    WriteOpcode(VXPR_COMMENT);
    WriteString(text);
}

void CVxPrintFile::WriteRunningHeading(int tab, int alignment) {
    WriteOpcode(VXPR_RUNNING_HEADING);
    WriteInt(tab);
    WriteInt(alignment);
}

void CVxPrintFile::WriteTextAtTab(const char* text, int tab, int alignment) {
    WriteOpcode(VXPR_TEXT_AT_TAB);
    WriteString(text);
    WriteInt(tab);
    WriteInt(alignment);
}

void CVxPrintFile::ResetMeasure(int slot) {
    WriteOpcode(VXPR_RESET_MEASURE);
    WriteInt(slot);
}

// The measuring is left to the player and no width comes back from here; a width needed while the
// report is still being written comes from EstimateTextWidth.
void CVxPrintFile::MeasureText(int slot, int font, const char* text, int extra, int flags) {
    WriteOpcode(VXPR_MEASURE_TEXT);
    WriteInt(slot);
    WriteInt(font);
    WriteString(text);
    WriteInt(extra);
    WriteInt(flags);
}

void CVxPrintFile::MeasureTabSpan(int slot, int font, int tabA, int tabB, int extra, int flags) {
    WriteOpcode(VXPR_MEASURE_TAB_SPAN);
    WriteInt(slot);
    WriteInt(font);
    WriteInt(tabA);
    WriteInt(tabB);
    WriteInt(extra);
    WriteInt(flags);
}

void CVxPrintFile::DrawRule(int start, int end, int penWidth, int reserved) {
    WriteOpcode(VXPR_RULE);
    // Rules are numbered by a counter of their own, and the number is not returned to the caller.
    WriteInt(m_nNextRule++);
    WriteInt(start);
    WriteInt(end);
    WriteInt(penWidth);
    WriteInt(reserved);
}

void CVxPrintFile::SetPageFrame(int penWidth, int distanceX, int distanceY) {
    // Only the horizontal distance is remembered, as GetTextAreaWidth needs no other, and a
    // negative one counts as 0 there. The record keeps the values as given.
    m_nFrameDistanceX = std::max(0, distanceX);
    WriteOpcode(VXPR_PAGE_FRAME);
    WriteInt(penWidth);
    WriteInt(distanceX);
    WriteInt(distanceY);
}

// --- Estimates of the layout the player will make.

int CVxPrintFile::EstimateTextWidth(int font, std::string_view text) const {
    if (font < 0 || font >= static_cast<int>(m_FontSizes.size())) return 0;
    const ReportFontSize& f = m_FontSizes[static_cast<std::size_t>(font)];
    // Thousandths of the em of a proportional sans-serif face, rounded up: narrow marks and
    // letters, wide ones, capitals and the rest; a bold face is a tenth wider.
    std::int64_t thousandths = 0;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Only the first byte of a character adds width, so an accented letter of two bytes counts
        // once, as 620.
        if ((u & 0xC0) == 0x80) continue;  // the rest of a character in UTF-8
        if (std::string_view(" .,:;!|'ijlftrI()[]-").find(c) != std::string_view::npos)
            thousandths += 340;
        else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
            thousandths += 950;
        else if (u >= 'A' && u <= 'Z')
            thousandths += 760;
        else
            thousandths += 620;
    }
    if (f.bold) thousandths = thousandths * 11 / 10;
    // One point is 0.3528 mm: a size in 0.1 pt is an em of size x 0.3528 tenths of a millimetre.
    return static_cast<int>((thousandths * f.size * 3528 + 9999999) / 10000000);
}

// Returns 0 while either margin is negative, so a caller has to take 0 as no usable width.
int CVxPrintFile::GetTextAreaWidth() const {
    if (m_nMargins[0] < 0 || m_nMargins[1] < 0) return 0;
    // The frame distance is taken off on both sides: margins of 200 and 150 with a frame distance
    // of 20 take 390 off the paper width. Margins wider than the paper give 0, not a negative
    // width.
    return std::max(0,
                    kNarrowestPaperWidth - m_nMargins[0] - m_nMargins[1] - 2 * m_nFrameDistanceX);
}

// --- Report layer: text and headings.

std::string CVxPrintFile::GetDateText() {
    const CVxCountrySettings& cs = CountrySettings();
    return cs.FormatDate(std::time(nullptr), cs.m_ShortDatePicture);
}

std::string CVxPrintFile::GetLongDateText() {
    const CVxCountrySettings& cs = CountrySettings();
    return cs.FormatDate(std::time(nullptr), cs.m_LongDatePicture);
}

std::string CVxPrintFile::GetTimeText() {
    return CountrySettings().FormatTime(std::time(nullptr));
}

void CVxPrintFile::WriteTextAtTabId(unsigned id, int tab, int alignment) {
    // The loaded string is a temporary that lives until the call returns, which is long enough
    // because its bytes are written to the file within the call.
    WriteTextAtTab(LoadString(id).c_str(), tab, alignment);
}

// The number is formatted now, with the country settings in force, and only the finished text is
// recorded. A null format means "%i".
void CVxPrintFile::WriteNumberAtTab(int value, const char* format, int tab, int alignment) {
    const std::string text =
        CountrySettings().FormatInt(value, format != nullptr ? format : "%i", true, 0);
    WriteTextAtTab(text.c_str(), tab, alignment);
}

void CVxPrintFile::MeasureTextId(int slot, int font, unsigned id, int extra, int flags) {
    MeasureText(slot, font, LoadString(id).c_str(), extra, flags);
}

// A position outside the table counts as no blank lines, so WriteBlankLines then leaves no record
// at all.
int CVxPrintFile::GetBlankLines(int position) const {
    return position >= 0 && position < static_cast<int>(m_BlankLines.size())
               ? m_BlankLines[position]
               : 0;
}

void CVxPrintFile::WriteBlankLines(int position) {
    const int n = GetBlankLines(position);
    if (n > 0) WriteLineFeeds(n);
}

// The order matters: the blank lines come before the kept block begins and so stay outside it, and
// the font is selected before them. Level 0 has its own font and blank line setting; all other
// levels share the second pair.
void CVxPrintFile::WriteHeading(std::string_view text, int level) {
    SelectReportFont(level == 0 ? 5 : 6);
    WriteBlankLines(level == 0 ? 2 : 3);
    BeginKeptBlock(1, kHeadingKeptLines);
    WriteHeadingRecord(text, level, VXPF_NO_TAB, VXALIGN_LEFT);
}

// Unlike a heading this is plain text in the current font: it writes no heading record and uses up
// no heading number. The line feed also ends its text run.
void CVxPrintFile::WriteCaption(std::string_view text) {
    BeginKeptBlock(1, kHeadingKeptLines);
    WriteText(text);
    WriteLineFeeds(1);
}

void CVxPrintFile::WriteHeadingId(unsigned id, int level) {
    WriteHeading(LoadString(id), level);
}

// Font 9 stays selected afterwards, so a caller that goes on writing has to select its own font
// again.
void CVxPrintFile::WriteNotCalculated() {
    WriteLineFeeds(1);
    SelectReportFont(9);
    WriteTextId(CVxRecord::kTextNotCalculated);
    WriteLineFeeds(1);
}

// Counts one heading up and returns its number, so it must run once per heading, in the order of
// the report. With counters 1, 2, 3 a heading of level 1 makes them 1, 3, 0 and returns "1.3"; one
// of level 0 then makes them 2, 0, 0 and returns "2.". With numbering off or a negative level the
// counters stay as they are.
std::string CVxPrintFile::NextHeadingNumber(int level) {
    if (!m_bHeadingNumbering || level < 0) return {};
    const auto depth = static_cast<std::size_t>(level);
    if (depth < m_HeadingCounters.size()) {
        ++m_HeadingCounters[depth];
        // The deeper levels start again below the new heading; left alone, the first heading under
        // 1.3 would go on counting from the one before.
        std::fill(m_HeadingCounters.begin() + level + 1, m_HeadingCounters.end(), 0);
    } else {
        // A level used for the first time starts at 1, and levels skipped on the way to it stay 0:
        // after heading 1 a heading of level 2 is numbered "1.0.1".
        m_HeadingCounters.resize(depth + 1, 0);
        m_HeadingCounters[depth] = 1;
    }
    std::string number;
    for (std::size_t i = 0; i <= depth; ++i) {
        if (i > 0) number += '.';
        number += VxFormat("%u", static_cast<unsigned>(m_HeadingCounters[i]));
    }
    if (level == 0) number += '.';
    return number;
}

void CVxPrintFile::WriteHeadingRecord(std::string_view text, int level, int tab, int alignment) {
    std::string title(text);
    // Line breaks and tabs would split the title, and a NUL would make WriteString cut it short,
    // so they become spaces. The cast is needed where char is signed: bytes above 0x7F would be
    // negative there, compare below 0x20 and be wiped out of UTF-8 text.
    for (char& c : title)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    // The number is fixed here and stored as text, an empty one when numbering is off, so the
    // player has no counting to do.
    const std::string number = NextHeadingNumber(level);
    WriteOpcode(VXPR_HEADING);
    WriteString(std::string_view(number));
    WriteString(std::string_view(title));
    WriteInt(level);
    WriteInt(tab);
    WriteInt(alignment);
}

void CVxPrintFile::WriteHeadingRecordId(unsigned id, int level, int tab, int alignment) {
    WriteHeadingRecord(LoadString(id), level, tab, alignment);
}

// --- Drawing interface.

void CVxPrintFile::WriteBeginFigureRecord(int areaWidth, int areaHeight, int marginX, int marginY,
                                          float offsetX, float offsetY, float extentX,
                                          float extentY, int flags) {
    WriteOpcode(VXPR_BEGIN_FIGURE);
    WriteInt(areaWidth);
    WriteInt(areaHeight);
    WriteInt(marginX);
    WriteInt(marginY);
    WriteFloat(offsetX);
    WriteFloat(offsetY);
    WriteFloat(extentX);
    WriteFloat(extentY);
    // VXFIG_DEFERRED is taken out, so that the recorded flags never contain it; the other flags
    // pass unchanged.
    WriteInt(flags & ~VXFIG_DEFERRED);
}

void CVxPrintFile::BeginFigure(int areaWidth, int areaHeight, int marginX, int marginY,
                               float offsetX, float offsetY, float extentX, float extentY,
                               int flags) {
    WriteBeginFigureRecord(areaWidth, areaHeight, marginX, marginY, offsetX, offsetY, extentX,
                           extentY, flags);
}

void CVxPrintFile::EndFigure() {
    WriteOpcode(VXPR_END_FIGURE);
}

// For setters with one value: the value is written as 32 bits whatever its type, then the push
// flag. The cast to a signed type keeps all bits of a colour.
#define VX_PF_STATE(Name, Code, Type)                \
    void CVxPrintFile::Name(Type value, bool push) { \
        FlushPending();                              \
        WriteOpcode(Code);                           \
        WriteInt(static_cast<std::int32_t>(value));  \
        WriteBool(push);                             \
    }
// For calls without values, where the code is the whole record.
#define VX_PF_EMPTY(Name, Code) \
    void CVxPrintFile::Name() { \
        FlushPending();         \
        WriteOpcode(Code);      \
    }

// Nothing here keeps a stack of pushed states: a restore is recorded even without a matching push,
// so the caller has to pair them.
VX_PF_STATE(SetMapMode, VXPR_SET_MAP_MODE, int)
VX_PF_EMPTY(RestoreMapMode, VXPR_RESTORE_MAP_MODE)
VX_PF_EMPTY(RestoreViewportOrg, VXPR_RESTORE_VIEWPORT_ORG)
VX_PF_STATE(SetTextAlign, VXPR_SET_TEXT_ALIGN, unsigned)
VX_PF_EMPTY(RestoreTextAlign, VXPR_RESTORE_TEXT_ALIGN)
VX_PF_STATE(SetTextColor, VXPR_SET_TEXT_COLOR, COLORREF)
VX_PF_EMPTY(RestoreTextColor, VXPR_RESTORE_TEXT_COLOR)
VX_PF_STATE(SetBkColor, VXPR_SET_BK_COLOR, COLORREF)
VX_PF_EMPTY(RestoreBkColor, VXPR_RESTORE_BK_COLOR)
VX_PF_STATE(SetBkMode, VXPR_SET_BK_MODE, int)
VX_PF_EMPTY(RestoreBkMode, VXPR_RESTORE_BK_MODE)
VX_PF_STATE(SetPolyFillMode, VXPR_SET_POLY_FILL_MODE, int)
VX_PF_EMPTY(RestorePolyFillMode, VXPR_RESTORE_POLY_FILL_MODE)
VX_PF_EMPTY(RestorePen, VXPR_RESTORE_PEN)
VX_PF_EMPTY(RestoreFont, VXPR_RESTORE_FONT)
VX_PF_STATE(SelectSolidBrush, VXPR_SELECT_SOLID_BRUSH, COLORREF)
VX_PF_EMPTY(RestoreBrush, VXPR_RESTORE_BRUSH)
VX_PF_EMPTY(BeginPath, VXPR_BEGIN_PATH)
VX_PF_EMPTY(EndPath, VXPR_END_PATH)
VX_PF_EMPTY(FlattenPath, VXPR_FLATTEN_PATH)
VX_PF_EMPTY(FillPath, VXPR_FILL_PATH)
VX_PF_EMPTY(StrokePath, VXPR_STROKE_PATH)
VX_PF_EMPTY(StrokeAndFillPath, VXPR_STROKE_AND_FILL_PATH)

#undef VX_PF_STATE
#undef VX_PF_EMPTY

void CVxPrintFile::SetViewportOrg(int x, int y, bool push) {
    FlushPending();
    WriteOpcode(VXPR_SET_VIEWPORT_ORG);
    WriteInt(x);
    WriteInt(y);
    WriteBool(push);
}

void CVxPrintFile::SetDimensionMarkSize(int size) {
    FlushPending();
    // The record alone changes nothing in this object, so the base class is given the size too;
    // SetArrowSize does the same.
    CVxDrawing::SetDimensionMarkSize(size);
    WriteOpcode(VXPR_SET_DIMENSION_MARK_SIZE);
    WriteInt(size);
}

void CVxPrintFile::SetArrowSize(int size) {
    FlushPending();
    CVxDrawing::SetArrowSize(size);
    WriteOpcode(VXPR_SET_ARROW_SIZE);
    WriteInt(size);
}

void CVxPrintFile::SelectPenIndirect(const LOGPEN& pen, bool push) {
    // Passing the address picks the pointer overload, which writes the record; passing the
    // reference on would call this method again without end.
    SelectPenIndirect(&pen, push);
}

void CVxPrintFile::SelectPenIndirect(const LOGPEN* pen, bool push) {
    FlushPending();
    WriteOpcode(VXPR_SELECT_PEN_INDIRECT);
    // A null pointer becomes a zeroed pen, so the record has its full length in either case.
    const LOGPEN p = pen != nullptr ? *pen : LOGPEN{};
    WriteInt(static_cast<std::int32_t>(p.lopnStyle));
    WriteInt(p.lopnWidth.x);
    WriteInt(p.lopnWidth.y);
    WriteInt(static_cast<std::int32_t>(p.lopnColor));
    WriteBool(push);
}

void CVxPrintFile::SelectPen(int style, int width, COLORREF colour, bool push) {
    FlushPending();
    WriteOpcode(VXPR_SELECT_PEN);
    WriteInt(style);
    WriteInt(width);
    WriteInt(static_cast<std::int32_t>(colour));
    WriteBool(push);
}

void CVxPrintFile::SelectFontIndirect(const LOGFONT& font, bool push) {
    FlushPending();
    WriteOpcode(VXPR_SELECT_FONT_INDIRECT);
    // Same 60-byte layout as in DefineFont, but without a font number: this font is selected for
    // drawing and is unknown to EstimateTextWidth.
    WriteLogFont(font);
    WriteBool(push);
}

void CVxPrintFile::SelectFont(int height, int width, int escapement, int orientation, int weight,
                              int italic, int underline, int strikeOut, int charSet,
                              int outPrecision, int clipPrecision, int quality, int pitchAndFamily,
                              const char* face, bool push) {
    FlushPending();
    WriteOpcode(VXPR_SELECT_FONT);
    WriteInt(height);
    WriteInt(width);
    WriteInt(escapement);
    WriteInt(orientation);
    WriteInt(weight);
    // One byte each, in the same order as in WriteLogFont, so only the low 8 bits of a value are
    // kept. The face name differs from there: it follows as a string with its length, not as 32
    // fixed bytes.
    for (int b : {italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality,
                  pitchAndFamily})
        WriteByte(static_cast<std::uint8_t>(b));
    WriteString(face);
    WriteBool(push);
}

void CVxPrintFile::SelectHatchBrush(int hatch, COLORREF colour, bool push) {
    FlushPending();
    WriteOpcode(VXPR_SELECT_HATCH_BRUSH);
    WriteInt(hatch);
    WriteInt(static_cast<std::int32_t>(colour));
    WriteBool(push);
}

// Four floats without a code of their own, for use inside a record already begun. Lines and arrows
// store their two end points this way, and arcs their start and end points as well.
void CVxPrintFile::WriteBox(float x1, float y1, float x2, float y2) {
    WriteFloat(x1);
    WriteFloat(y1);
    WriteFloat(x2);
    WriteFloat(y2);
}

void CVxPrintFile::TextOut(float x, float y, std::string_view text) {
    FlushPending();
    WriteOpcode(VXPR_TEXT_OUT);
    WriteFloat(x);
    WriteFloat(y);
    WriteString(text);
}

int CVxPrintFile::DrawText(std::string_view text, float x1, float y1, float x2, float y2,
                           unsigned format) {
    FlushPending();
    WriteOpcode(VXPR_DRAW_TEXT);
    WriteString(text);
    WriteBox(x1, y1, x2, y2);
    WriteInt(static_cast<std::int32_t>(format));
    // No text is laid out until the file is played, so there is no height to return; callers
    // cannot place anything by this result.
    return 0;
}

void CVxPrintFile::MoveTo(float x, float y) {
    FlushPending();
    WriteOpcode(VXPR_MOVE_TO);
    WriteFloat(x);
    WriteFloat(y);
}

void CVxPrintFile::LineTo(float x, float y) {
    FlushPending();
    WriteOpcode(VXPR_LINE_TO);
    WriteFloat(x);
    WriteFloat(y);
}

void CVxPrintFile::Rectangle(float x1, float y1, float x2, float y2) {
    FlushPending();
    WriteOpcode(VXPR_RECTANGLE);
    WriteBox(x1, y1, x2, y2);
}

void CVxPrintFile::RoundRect(float x1, float y1, float x2, float y2, float cornerX, float cornerY) {
    FlushPending();
    WriteOpcode(VXPR_ROUND_RECT);
    WriteBox(x1, y1, x2, y2);
    WriteFloat(cornerX);
    WriteFloat(cornerY);
}

void CVxPrintFile::Ellipse(float x1, float y1, float x2, float y2) {
    FlushPending();
    WriteOpcode(VXPR_ELLIPSE);
    WriteBox(x1, y1, x2, y2);
}

void CVxPrintFile::DrawMarker(float x, float y, int width, int height) {
    FlushPending();
    WriteOpcode(VXPR_DRAW_MARKER);
    WriteFloat(x);
    WriteFloat(y);
    WriteInt(width);
    WriteInt(height);
}

// Arc, Chord, Pie and ArcTo share this layout, the bounding box and then the start and end points,
// and differ only in the code; a change here changes all four.
void CVxPrintFile::WriteArcRecord(int code, float x1, float y1, float x2, float y2, float xStart,
                                  float yStart, float xEnd, float yEnd) {
    FlushPending();
    WriteOpcode(code);
    WriteBox(x1, y1, x2, y2);
    WriteBox(xStart, yStart, xEnd, yEnd);
}

void CVxPrintFile::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                       float ye) {
    WriteArcRecord(VXPR_ARC, x1, y1, x2, y2, xs, ys, xe, ye);
}

void CVxPrintFile::Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                         float ye) {
    WriteArcRecord(VXPR_CHORD, x1, y1, x2, y2, xs, ys, xe, ye);
}

void CVxPrintFile::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                       float ye) {
    WriteArcRecord(VXPR_PIE, x1, y1, x2, y2, xs, ys, xe, ye);
}

void CVxPrintFile::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe,
                         float ye) {
    WriteArcRecord(VXPR_ARC_TO, x1, y1, x2, y2, xs, ys, xe, ye);
}

void CVxPrintFile::Polyline(const CVxPoint* points, int count) {
    FlushPending();
    WriteOpcode(VXPR_POLYLINE);
    WritePoints(points, count);
}

void CVxPrintFile::Polygon(const CVxPoint* points, int count) {
    FlushPending();
    WriteOpcode(VXPR_POLYGON);
    WritePoints(points, count);
}

// Counts of 3, -1 and 4 are written as 3 polygons, then 3, 0, 4, then 7 points. Negative counts
// are turned into 0 both in the sum and in the list, so that the two agree.
void CVxPrintFile::PolyPolygon(const CVxPoint* points, const int* counts, int polygons) {
    FlushPending();
    if (counts == nullptr || polygons < 0) polygons = 0;
    int total = 0;
    for (int i = 0; i < polygons; ++i) total += counts[i] > 0 ? counts[i] : 0;
    WriteOpcode(VXPR_POLY_POLYGON);
    WriteInt(polygons);
    for (int i = 0; i < polygons; ++i) WriteInt(counts[i] > 0 ? counts[i] : 0);
    // With null points the polygon counts are still written, but the point count after them is 0,
    // so a reader has to go by that count.
    WritePoints(points, points != nullptr ? total : 0);
}

void CVxPrintFile::DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF colour,
                                   int width) {
    FlushPending();
    WriteOpcode(VXPR_DRAW_COLORED_LINE);
    WriteBox(x1, y1, x2, y2);
    WriteInt(static_cast<std::int32_t>(colour));
    WriteInt(width);
}

void CVxPrintFile::DrawDimension(float x1, float y1, float x2, float y2, float value,
                                 const char* format, int flags) {
    FlushPending();
    WriteOpcode(VXPR_DRAW_DIMENSION);
    WriteBox(x1, y1, x2, y2);
    WriteFloat(value);
    // A null or empty format is replaced before it is recorded, so that the value is written
    // without decimals.
    WriteString(format != nullptr && *format != '\0' ? format : "%.0f");
    WriteInt(flags);
}

// The size of the head is not part of the record; SetArrowSize writes it as a record of its own
// and so has to be called before the arrow.
void CVxPrintFile::DrawArrow(float x1, float y1, float x2, float y2, int flags) {
    FlushPending();
    WriteOpcode(VXPR_DRAW_ARROW);
    WriteBox(x1, y1, x2, y2);
    WriteInt(flags);
}

void CVxPrintFile::DrawLabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                                     int flags) {
    FlushPending();
    WriteOpcode(VXPR_DRAW_LABELLED_ARROW);
    WriteBox(x1, y1, x2, y2);
    WriteString(text);
    WriteInt(flags);
}

void CVxPrintFile::DrawScale(float x1, float y1, float x2, float y2, float from, float to,
                             const char* format, int flags) {
    FlushPending();
    WriteOpcode(VXPR_DRAW_SCALE);
    WriteBox(x1, y1, x2, y2);
    WriteFloat(from);
    WriteFloat(to);
    // Passed on as given, with no default as in DrawDimension: a null format is recorded as length
    // 0.
    WriteString(format);
    WriteInt(flags);
}

void CVxPrintFile::DrawBoxSymbol(float x1, float y1, float x2, float y2) {
    FlushPending();
    WriteOpcode(VXPR_DRAW_BOX_SYMBOL);
    WriteBox(x1, y1, x2, y2);
}

void CVxPrintFile::DrawNumberedCircle(float x, float y, COLORREF colour, COLORREF textColour,
                                      int diameter, int number, int flags) {
    FlushPending();
    WriteOpcode(VXPR_DRAW_NUMBERED_CIRCLE);
    WriteFloat(x);
    WriteFloat(y);
    WriteInt(static_cast<std::int32_t>(colour));
    WriteInt(static_cast<std::int32_t>(textColour));
    WriteInt(diameter);
    WriteInt(number);
    WriteInt(flags);
}

void CVxPrintFile::SetArcDirection(int direction) {
    FlushPending();
    // Kept in the object as well as recorded, since nothing is read back from the file while it is
    // being written.
    m_nArcDirection = direction;
    WriteOpcode(VXPR_SET_ARC_DIRECTION);
    WriteInt(direction);
}
