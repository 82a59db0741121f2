#include "framework/output/VxPrinter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "framework/data/VxApp.h"
#include "framework/data/VxUtilities.h"
#include "framework/output/ClientDCDrawing.h"
#include "framework/output/VxPrintFile.h"
#include "platform/exceptions.h"
#include "platform/text1252.h"

namespace {

// The message shown when the file of the table of contents cannot be made.
constexpr unsigned IDS_CANNOT_OPEN_FILE = 27280;

// The gap between a figure and the text beside it: 5 mm.
constexpr int kFigureGap = 500;

// The largest size or margin of a figure, 0.1 mm (10 m): far beyond any paper, and small enough
// that every sum the placement makes of them in device pixels stays an int.
constexpr int kMaxFigureSize = 100000;

int Clamp32(std::int64_t v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// Lengths and pens from the records, in pixels, and the page margins made of them stay within
// +-2^27 (some 5.7 km at 600 dpi): far beyond any paper, and room for the sums of a few of them
// the page layout makes (a frame is a margin and a distance from the printable area's edge).
constexpr std::int64_t kMaxDeviceLength = std::int64_t{1} << 27;

int ClampLength(std::int64_t v) {
    return static_cast<int>(std::clamp(v, -kMaxDeviceLength, kMaxDeviceLength));
}

// Letters and digits of Windows-1252, where a wrap after a word may not break.
bool IsAlphaNumeric1252(std::uint8_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
        case 0x83:
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0x9F:
        case 0xAA:
        case 0xB2:
        case 0xB3:
        case 0xB5:
        case 0xB9:
        case 0xBA:
            return true;
        default:
            return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

// Control characters become blanks, so that a contents line keeps its three fields.
std::string Blanked(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

// The LOGFONT stored in a record's fields from `first` on: five ints, eight bytes, the face.
LOGFONT LogFontOf(const CVxPrintFileRecord& r, std::size_t first) {
    LOGFONT lf;
    lf.lfHeight = r.Int(first);
    lf.lfWidth = r.Int(first + 1);
    lf.lfEscapement = r.Int(first + 2);
    lf.lfOrientation = r.Int(first + 3);
    lf.lfWeight = r.Int(first + 4);
    std::uint8_t* bytes[] = {&lf.lfItalic,  &lf.lfUnderline,     &lf.lfStrikeOut,
                             &lf.lfCharSet, &lf.lfOutPrecision,  &lf.lfClipPrecision,
                             &lf.lfQuality, &lf.lfPitchAndFamily};
    for (std::size_t i = 0; i < 8; ++i) *bytes[i] = static_cast<std::uint8_t>(r.Int(first + 5 + i));
    lf.lfFaceName = r.Str(first + 13);
    return lf;
}

bool IsTopLevelNumber(const std::string& number) {
    return !number.empty() && number.find('.') == number.size() - 1;
}

}  // namespace

CVxPrinter::CVxPrinter() = default;

CVxPrinter::~CVxPrinter() {
    DetachFigures();
}

// --- Units.

int CVxPrinter::LengthToDeviceX(int tenthMm) const {
    return ClampLength(std::int64_t(tenthMm) * m_M.logPixelsX * 10 / 2540);
}
int CVxPrinter::LengthToDeviceY(int tenthMm) const {
    return ClampLength(std::int64_t(tenthMm) * m_M.logPixelsY * 10 / 2540);
}
int CVxPrinter::PenToDeviceX(int hundredthMm) const {
    return ClampLength(std::int64_t(hundredthMm) * m_M.logPixelsX / 2540);
}
int CVxPrinter::PenToDeviceY(int hundredthMm) const {
    return ClampLength(std::int64_t(hundredthMm) * m_M.logPixelsY / 2540);
}

// --- The stream.

bool CVxPrinter::CheckHeader() {
    if (m_pFile == nullptr) return false;
    m_pFile->Seek(0);
    if (m_pFile->GetLength() < VXPF_HEADER_SIZE ||
        m_pFile->Read(m_Header, VXPF_HEADER_SIZE) != VXPF_HEADER_SIZE)
        return false;
    m_pFile->Seek(0);
    std::int32_t time = 0;
    char separator = '.';
    if (!CVxPrintFileDecoder::ReadHeader(*m_pFile, time, separator)) return false;
    m_cDecimal = separator;
    return true;
}

bool CVxPrinter::OpenFile(const std::string& fileName) {
    m_pWriter = nullptr;
    try {
        m_pOwnedFile = std::make_unique<CDiskFile>(fileName, CDiskFile::modeRead);
    } catch (const CException&) {
        m_pOwnedFile.reset();
        m_pFile = nullptr;
        return false;
    }
    m_pFile = m_pOwnedFile.get();
    if (!CheckHeader()) {
        m_pOwnedFile.reset();
        m_pFile = nullptr;
        return false;
    }
    return true;
}

bool CVxPrinter::AttachStream(CFile* file) {
    m_pOwnedFile.reset();
    m_pWriter = nullptr;
    m_pFile = file;
    bool ok = false;
    try {
        ok = CheckHeader();
    } catch (const CException&) {
        ok = false;
    }
    if (!ok) m_pFile = nullptr;
    return ok;
}

bool CVxPrinter::AttachPrintFile(CVxPrintFile* writer) {
    if (!AttachStream(writer != nullptr ? writer->GetFile() : nullptr)) return false;
    m_pWriter = writer;
    return true;
}

void CVxPrinter::BeginPrinting(CDC* dc, CPrintInfo* info) {
    m_pDC = dc;
    m_pInfo = info;
    if (dc == nullptr) return;
    m_M = Metrics{};
    m_M.horzSize = dc->GetDeviceCaps(HORZSIZE);
    m_M.vertSize = dc->GetDeviceCaps(VERTSIZE);
    m_M.horzRes = dc->GetDeviceCaps(HORZRES);
    m_M.vertRes = dc->GetDeviceCaps(VERTRES);
    m_M.logPixelsX = dc->GetDeviceCaps(LOGPIXELSX);
    m_M.logPixelsY = dc->GetDeviceCaps(LOGPIXELSY);
    POINT offset;
    if (dc->Escape(GETPRINTINGOFFSET, &offset) > 0) {
        m_M.offsetX = offset.x;
        m_M.offsetY = offset.y;
    }
    POINT paper;
    if (dc->Escape(GETPHYSPAGESIZE, &paper) > 0) {
        m_M.unprintableRight = paper.x - m_M.offsetX - m_M.horzRes;
        m_M.unprintableBottom = paper.y - m_M.offsetY - m_M.vertRes;
    }
    m_pDefaultFont = std::make_unique<CVxFontData>();
    InitDefaultLogFont(m_pDefaultFont->m_LogFont);
    m_pDefaultFont->m_LogFont.lfHeight = MulDiv(80, m_M.logPixelsY, 720);
    const LOGFONT previous = dc->SelectFont(m_pDefaultFont->m_LogFont);
    dc->GetTextMetrics(&m_pDefaultFont->m_Metrics);
    dc->SelectFont(previous);
    m_M.textHeight8 = m_pDefaultFont->m_Metrics.tmHeight;
}

void CVxPrinter::SetDC(CDC* dc, CPrintInfo* info) {
    DetachFigures();
    m_pDC = dc;
    m_pInfo = info;
}

// --- Playing a page.

bool CVxPrinter::PrintPage(CDC* dc, CPrintInfo* info) {
    if (dc == nullptr || info == nullptr || m_pFile == nullptr) {
        m_bContinue = false;
        return false;
    }
    if (m_pDefaultFont == nullptr || dc != m_pDC) BeginPrinting(dc, info);
    m_pDC = dc;
    m_pInfo = info;
    const int page = info->m_nCurPage;
    if (page < 1 || page > m_nLastPage) return false;
    m_Layout = PageLayout{};
    bool produced = false;
    try {
        SeekToPage(page);
        LookupEntries(m_S.page);
        m_S.state = VXPS_PAGE_NOT_BEGUN;
        ColumnsToTop();
        Run();
        if (m_S.state == VXPS_FILE_ENDED && m_nLastPage < page) {
            // The report ended before this page: no page, and no failure either.
            m_S.target = 0;
            m_S.output = true;
        } else {
            produced = m_S.state >= VXPS_HEADER_END && m_S.state <= VXPS_FILE_ENDED;
            if (!produced) m_bContinue = false;
        }
        // The page ended just before the end of the file: this was the last page.
        if (produced && m_S.state == VXPS_PAGE_ENDED && m_S.pendingText.empty() &&
            m_S.pendingFeeds == 0 && m_S.resume < 0 && (m_pContents == nullptr || !m_pWriter)) {
            const std::uint64_t pos = m_pFile->GetPosition();
            CVxPrintFileRecord next;
            if (CVxPrintFileDecoder::ReadRecord(*m_pFile, next) == VxRecordStatus::Ok &&
                next.code == VXPR_END) {
                m_nLastPage = page;
                info->SetMaxPage(page);
            }
            m_pFile->Seek(pos);
        }
    } catch (const std::exception& e) {
        ReportException(e);
        produced = false;
        m_bContinue = false;
    }
    if (m_S.target != 0 && VxApp().shell != nullptr) VxApp().shell->SetWaitCursor(false);
    DetachFigures();
    m_nHighestPage = std::max(m_nHighestPage, page);
    m_nLastPlayed = page;
    return produced;
}

void CVxPrinter::SeekToPage(int page) {
    if (page > m_nLastPlayed && m_nLastPlayed > 0) {
        if (m_S.resume >= 0) {
            m_pFile->Seek(static_cast<std::uint64_t>(m_S.resume));
            m_S.resume = -1;
        }
    } else {
        Restart();
    }
    if (page > m_S.page) {
        m_S.target = page;
        m_S.output = false;
        if (VxApp().shell != nullptr) VxApp().shell->SetWaitCursor(true);
    }
}

void CVxPrinter::Restart() {
    DetachFigures();
    m_Fonts.clear();
    m_Columns.clear();
    m_Tabs.clear();
    m_Headers.clear();
    m_Footers.clear();
    m_PageHeader = HeaderFooterEntry{};
    m_PageFooter = HeaderFooterEntry{};
    m_S = State{};
    std::fill(std::begin(m_Margins), std::end(m_Margins), 0);
    m_bPageFrame = false;
    m_nFramePen = m_nFrameDx = m_nFrameDy = 0;
    m_bOutputRecord = true;
    m_bChapterBreak = false;
    m_nFirstPageNumber = 1;
    m_strPrefix.clear();
    m_pFile->Seek(VXPF_HEADER_SIZE);
}

bool CVxPrinter::Run() {
    while (ExecuteNext()) {
    }
    return Stopped();
}

bool CVxPrinter::ExecuteNext() {
    if (m_nDepth == 0 && (!m_S.pendingText.empty() || m_S.pendingFeeds > 0)) {
        if (!DoPending() || Stopped()) return false;
    }
    m_nRecordStart = m_pFile->GetPosition();
    CVxPrintFileRecord record;
    if (CVxPrintFileDecoder::ReadRecord(*m_pFile, record) != VxRecordStatus::Ok) {
        // A trial that runs into the end of the data counts as a fit: the block plays where it
        // is, and the end is met again when it does.
        if (InTrial()) {
            m_S.blockCounted = m_S.blockCount == 0 ? -1 : m_S.blockCount;
            m_S.state = VXPS_BLOCK_END;
        }
        return false;
    }
    m_bLineDeferred = false;
    const bool go = ExecuteOpcode(record);
    // A line that did not fit ended the page before the record was done: the record is played
    // again at the top of the next page (flowing text goes on from where it stopped instead).
    if (m_bLineDeferred && m_S.state == VXPS_PAGE_ENDED && m_S.resume < 0 &&
        m_S.pendingText.empty() && m_S.pendingFeeds == 0)
        m_S.resume = static_cast<std::int64_t>(m_nRecordStart);
    m_bLineDeferred = false;
    return go && !Stopped();
}

bool CVxPrinter::DoPending() {
    if (m_S.pendingFeeds > 0) {
        const int feeds = std::exchange(m_S.pendingFeeds, 0);
        for (int i = 0; i < feeds; ++i) {
            const bool done = NewLine(true);
            if (Stopped()) {
                m_S.pendingFeeds = feeds - i - (done ? 1 : 0);
                return false;
            }
        }
    }
    if (!m_S.pendingText.empty()) {
        const std::string text = std::exchange(m_S.pendingText, {});
        return OutputText(text);
    }
    return true;
}

bool CVxPrinter::Fail() {
    return false;
}

// --- Pages.

void CVxPrinter::LookupEntries(int page) {
    m_PageHeader = HeaderFooterEntry{};
    m_PageFooter = HeaderFooterEntry{};
    for (const HeaderFooterEntry& e : m_Headers)
        if (e.firstPage <= page) m_PageHeader = e;
    for (const HeaderFooterEntry& e : m_Footers)
        if (e.firstPage <= page) m_PageFooter = e;
}

int CVxPrinter::GetCurrentY() const {
    switch (m_S.state) {
        case VXPS_PAGE_NOT_BEGUN:
        case VXPS_BODY:
        case VXPS_HEADER_END:
            return m_Margins[2] + m_PageHeader.height;
        case VXPS_PLAYING_FOOTER:
            return m_M.vertRes - m_Margins[3] - m_PageFooter.height;
        default:
            return m_Margins[2];
    }
}

int CVxPrinter::BodyLimit() const {
    return m_M.vertRes - m_Margins[3] - m_PageFooter.height;
}

bool CVxPrinter::CanDraw() const {
    return m_S.output && m_bOutputRecord && !InTrial() && !DefiningHeaderFooter() &&
           m_pDC != nullptr;
}

std::string CVxPrinter::RunningHeadingOfPage() {
    if (m_pFile == nullptr || m_S.replay || !m_S.pendingText.empty() || m_bLineDeferred)
        return m_S.running;
    for (auto& [handle, col] : m_Columns)
        if (!col->Get(0).m_Line.empty()) return m_S.running;  // text carried over begins the page
    std::string running = m_S.running;
    const std::uint64_t position = m_pFile->GetPosition();
    std::uint64_t from = m_nRecordStart;
    if (m_pOutputText != nullptr) {
        // Begun by a text being written: what is left of it comes first, then the records after
        // its own.
        if (m_pOutputText->find_first_not_of("\n\r\t", m_nOutputIndex) != std::string::npos)
            return running;
        from = position;
    }
    m_pFile->Seek(from);
    CVxPrintFileRecord r;
    constexpr int kLookahead = 64;
    for (int i = 0; i < kLookahead; ++i) {
        if (CVxPrintFileDecoder::ReadRecord(*m_pFile, r) != VxRecordStatus::Ok) break;
        bool printsNothing = false;
        switch (r.code) {
            case VXPR_HEADING: {
                const std::string number = Utf8To1252(r.Str(0)), title = Utf8To1252(r.Str(1));
                running = number.empty() ? title : number + "  " + title;
                break;
            }
            case VXPR_TEXT:
                printsNothing = r.Str(0).find_first_not_of("\n\r\t") == std::string::npos;
                break;
            case VXPR_LINE_FEEDS:
            case VXPR_SELECT_REPORT_FONT:
            case VXPR_BEGIN_KEPT_BLOCK:
            case VXPR_END_KEPT_BLOCK:
            case VXPR_DEFINE_TAB:
            case VXPR_DEFINE_DECIMAL_TAB:
            case VXPR_FREE_TAB:
            case VXPR_RESET_MEASURE:
            case VXPR_MEASURE_TEXT:
            case VXPR_MEASURE_TAB_SPAN:
            case VXPR_ALIGNMENT:
            case VXPR_WRAP_MODE:
            case VXPR_COMMENT:
            case VXPR_RULE:  // a rule above a heading opens its block
                printsNothing = true;
                break;
            default:
                break;
        }
        if (!printsNothing) break;
    }
    m_pFile->Seek(position);
    return running;
}

void CVxPrinter::BeginBody() {
    if (m_S.state != VXPS_PAGE_NOT_BEGUN) return;
    LookupEntries(m_S.page);
    if (m_bPageFrame && CanDraw()) DrawPageFrame();
    if (m_PageHeader.position != 0) {
        // The header names the block whose content the page holds: when the page begins with
        // the blank lines or rule written before a heading, that heading's block.
        const std::string running = std::exchange(m_S.running, RunningHeadingOfPage());
        PlayHeaderFooter(m_PageHeader, VXPS_PLAYING_HEADER);
        m_S.running = running;
    }
    // The body has begun before the table header is replayed into it.
    m_S.state = VXPS_BODY;
    ReplayTableHeader();
    if (CVxTextColInfo* col = Column()) col->m_nTopY = col->m_nY;
    if (CVxTextColInfo* col = Column(); col != nullptr && col->m_pFigure) {
        col->m_nFigureY = col->m_nY;
        AttachFigure(*col);
        col->m_pFigure->SetAreaOrigin(col->m_pFigure->GetAreaOriginX(),
                                      GetCurrentY() + col->m_nFigureY, false);
    }
}

void CVxPrinter::DrawLine(int x1, int y1, int x2, int y2, int width) {
    const LOGPEN previous = m_pDC->SelectPen(MakePen(PS_SOLID, width, 0));
    m_pDC->MoveTo(x1, y1);
    m_pDC->LineTo(x2, y2);
    m_pDC->SelectPen(previous);
}

void CVxPrinter::DrawFrame(int x1, int y1, int x2, int y2, int penX, int penY) {
    DrawLine(x1, y1, x2, y1, penY);
    DrawLine(x1, y2, x2, y2, penY);
    DrawLine(x1, y1, x1, y2, penX);
    DrawLine(x2, y1, x2, y2, penX);
}

void CVxPrinter::DrawPageFrame() {
    DrawFrame(m_Margins[0] - m_nFrameDx, m_Margins[2] - m_nFrameDy,
              m_M.horzRes - m_Margins[1] + m_nFrameDx, m_M.vertRes - m_Margins[3] + m_nFrameDy,
              PenToDeviceX(m_nFramePen), PenToDeviceY(m_nFramePen));
}

void CVxPrinter::DropVariant(int variant) {
    for (auto& [handle, col] : m_Columns) col->DropVariant(variant);
}

void CVxPrinter::PlayHeaderFooter(const HeaderFooterEntry& entry, int state) {
    const State saved = m_S;
    const std::uint64_t position = m_pFile->GetPosition();
    m_S.variant = 2;
    m_S.state = state;
    m_pFile->Seek(entry.position);
    ++m_nDepth;
    Run();
    --m_nDepth;
    DropVariant(2);
    m_S = saved;
    m_pFile->Seek(position);
}

void CVxPrinter::ReplayTableHeader() {
    if (m_S.tableMark < 0 || !m_S.tableHeaderDone || m_S.tableMarkPage >= m_S.page || m_S.replay)
        return;
    const std::uint64_t position = m_pFile->GetPosition();
    if (static_cast<std::uint64_t>(m_S.tableMark) >= position) return;
    const int column = m_S.column;
    CVxTextColInfo* col = Column();
    const int font = col != nullptr ? col->m_nFont : -1;
    m_S.replay = true;
    m_pFile->Seek(static_cast<std::uint64_t>(m_S.tableMark));
    ++m_nDepth;
    Run();
    --m_nDepth;
    m_S.replay = false;
    m_S.state = VXPS_BODY;
    m_pFile->Seek(position);
    m_S.column = column;
    if (CVxTextColInfo* c = Column()) c->m_nFont = font;
}

void CVxPrinter::ColumnsToTop() {
    for (auto& [handle, col] : m_Columns) col->Get(0).m_nY = col->Get(0).m_nTopY = 0;
}

void CVxPrinter::NewPage(bool explicitBreak) {
    if (InTrial()) {
        if (explicitBreak && m_S.blockKind == 1)
            m_S.blockCounted = m_S.blockCount == 0 ? -1 : m_S.blockCount;
        m_S.state = VXPS_BLOCK_END;
        return;
    }
    if (m_S.state == VXPS_PAGE_NOT_BEGUN) BeginBody();
    if (m_S.state != VXPS_BODY) return;
    if (m_PageFooter.position != 0) PlayHeaderFooter(m_PageFooter, VXPS_PLAYING_FOOTER);
    ++m_S.page;
    if (m_S.target == 0) {
        m_S.state = VXPS_PAGE_ENDED;
        return;
    }
    if (m_S.page >= m_S.target) {
        m_S.output = true;
        m_S.target = 0;
        if (VxApp().shell != nullptr) VxApp().shell->SetWaitCursor(false);
    }
    m_S.state = VXPS_PAGE_NOT_BEGUN;
    ColumnsToTop();
    LookupEntries(m_S.page);
}

void CVxPrinter::DefineHeaderFooter(bool footer) {
    if (m_S.state != VXPS_PAGE_NOT_BEGUN && m_S.state != VXPS_BODY) return;
    const State saved = m_S;
    const std::uint64_t block = m_pFile->GetPosition();
    m_S.variant = 2;
    m_S.state = footer ? VXPS_DEFINING_FOOTER : VXPS_DEFINING_HEADER;
    ++m_nDepth;
    Run();
    --m_nDepth;
    int height = 0;
    for (auto& [handle, col] : m_Columns)
        if (CVxTextColInfo* c = col->Find(2)) height = std::max(height, c->m_nY);
    DropVariant(2);
    m_S = saved;
    // A block met again in a trial has been entered already.
    if (InTrial()) return;
    (footer ? m_Footers : m_Headers).push_back(HeaderFooterEntry{m_S.page, height, block});
}

bool CVxPrinter::KeptBlock(int kind, int count) {
    if (InTrial() && m_S.blockKind == 1 && kind == 1) {
        JoinKeptBlock(count);
        return true;
    }
    if (m_S.state != VXPS_BODY || m_S.variant != 0 || m_S.blockKind != 0 || m_S.replay) return true;
    const std::uint64_t block = m_pFile->GetPosition();
    bool fits = TrialFits(kind, count, block, false, true);
    // What would not fit on an empty page either gains nothing from one: a block kept whole plays
    // on from here (the blocks kept inside it keep themselves), and a heading is kept with its own
    // lines only, not with the whole block below it.
    if (!fits && kind == 1 && !TrialFits(kind, count, block, true, true))
        fits = count == 0 || TrialFits(kind, count, block, false, false);
    if (!fits) NewPage(false);
    return !Stopped();
}

bool CVxPrinter::TrialFits(int kind, int count, std::uint64_t block, bool fromTop, bool joinWhole) {
    const State saved = m_S;
    m_S.blockKind = kind;
    m_S.blockCount = count;
    m_S.blockCounted = 0;
    m_S.blockNested = 0;
    m_S.blockJoinWhole = joinWhole;
    m_S.variant = 1;
    if (fromTop)
        for (auto& [handle, col] : m_Columns) {
            CVxTextColInfo& trial = col->Get(1);
            trial.m_nY = trial.m_nTopY = 0;
        }
    ++m_nDepth;
    Run();
    --m_nDepth;
    const int counted = m_S.blockCounted;
    // The lines the block needs on this page, inner kept blocks joined.
    const int needed = m_S.blockCount;
    DropVariant(1);
    m_S = saved;
    m_pFile->Seek(block);
    return kind == 1 && ((needed > 0 && counted >= needed) || (needed == 0 && counted == -1));
}

void CVxPrinter::JoinKeptBlock(int count) {
    if (m_S.blockCount == 0) {
        // Kept whole to its end: an inner block kept whole is part of it, and the inner end is not
        // its own. An inner block kept for a number of lines (a heading) has no end of its own.
        if (count == 0) ++m_S.blockNested;
        return;
    }
    if (count == 0) {
        // A heading stays with the block kept whole that begins among its lines (a table kept on
        // one page): where that block goes on to the next page, the heading goes with it. The
        // trial now runs to that block's end.
        if (m_S.blockJoinWhole) {
            m_S.blockCount = 0;
            m_S.blockNested = 0;
        }
        return;
    }
    // A block kept with the lines after it (a heading) stays on its page only when the block kept
    // the same way that begins among those lines (a table's title, a figure's caption) stays there
    // too: otherwise that one moves on to the next page and leaves the heading alone at the foot
    // of this one. (A block kept whole inside is covered by the lines counted; one longer than a
    // page would take the heading away from every page.)
    m_S.blockCount = m_S.blockCounted + std::max(m_S.blockCount - m_S.blockCounted, count);
}

// --- Text.

CVxTextColInfo* CVxPrinter::ColumnOf(int handle) {
    const auto it = m_Columns.find(handle);
    return it != m_Columns.end() ? &it->second->Get(0) : nullptr;
}

CVxTextColInfo* CVxPrinter::Column() {
    const auto it = m_Columns.find(m_S.column);
    return it != m_Columns.end() ? &it->second->Get(m_S.variant) : nullptr;
}

CVxFontData* CVxPrinter::Font(int index) {
    if (index >= 0 && index < static_cast<int>(m_Fonts.size()) && m_Fonts[index])
        return m_Fonts[index].get();
    return m_pDefaultFont.get();
}

int CVxPrinter::CharWidth(int font, std::uint8_t c) {
    CVxFontData* f = Font(font);
    if (f->m_Widths[c] < 0) {
        const LOGFONT previous = m_pDC->SelectFont(f->m_LogFont);
        f->m_Widths[c] = m_pDC->GetTextExtent(Utf8From1252(std::string(1, char(c)))).cx;
        m_pDC->SelectFont(previous);
    }
    return f->m_Widths[c];
}

int CVxPrinter::TextWidth(int font, const std::string& text) {
    std::int64_t width = 0;
    for (char c : text) width += CharWidth(font, static_cast<std::uint8_t>(c));
    return Clamp32(width);
}

void CVxPrinter::SelectReportFont(int font) {
    const CVxFontData* f = Font(font);
    m_pDC->SelectFont(f->m_LogFont);
    m_pDC->SetTextColor(f->m_Colour);
}

void CVxPrinter::AppendChar(CVxTextColInfo& col, std::uint8_t c, std::int32_t mark) {
    col.m_Line.push_back(CVxLineChar{c, static_cast<std::int16_t>(col.m_nFont), mark});
    col.m_nLineWidth = Clamp32(std::int64_t(col.m_nLineWidth) + CharWidth(col.m_nFont, c));
    const CVxFontData* f = Font(col.m_nFont);
    col.m_nAscentPart = std::max(col.m_nAscentPart, f->AscentPart());
    col.m_nDescentPart = std::max(col.m_nDescentPart, f->m_Metrics.tmDescent);
    col.m_bTextOnLine = true;
}

void CVxPrinter::RecomputeLine(CVxTextColInfo& col) {
    const std::vector<CVxLineChar> line = std::move(col.m_Line);
    const int font = col.m_nFont;
    col.ClearLine();
    for (const CVxLineChar& c : line) {
        col.m_nFont = c.font;
        AppendChar(col, c.ch, c.mark);
    }
    col.m_nFont = font;
}

int CVxPrinter::LineHeight(const CVxTextColInfo& col, int* ascent) const {
    int a = col.m_nAscentPart;
    int d = col.m_nDescentPart;
    if (!col.m_bTextOnLine) {
        const CVxFontData* f = const_cast<CVxPrinter*>(this)->Font(col.m_nFont);
        a = f->AscentPart();
        d = f->m_Metrics.tmDescent;
        if (col.m_bRuleOnLine && m_M.textHeight8 < a) {
            a = m_M.textHeight8;
            d = 0;
        }
    }
    if (ascent != nullptr) *ascent = a;
    return std::max(1, a + d);
}

bool CVxPrinter::FlushLine(CVxTextColInfo& col, std::size_t count, int x) {
    count = std::min(count, col.m_Line.size());
    int ascent = 0;
    const int height = LineHeight(col, &ascent);
    const bool body = m_S.state == VXPS_PAGE_NOT_BEGUN || m_S.state == VXPS_BODY;
    // A line at the top of the body (below a replayed table header) is printed even when it is
    // taller than the space, so that a tall line ends one page, never a run of empty ones.
    if (body && col.m_nY > col.m_nTopY && GetCurrentY() + col.m_nY + height > BodyLimit()) {
        if (InTrial()) {
            m_S.state = VXPS_BLOCK_END;
            return false;
        }
        if (!m_S.replay) {
            NewPage(false);
            if (Stopped()) {
                m_bLineDeferred = true;
                return false;
            }
            BeginBody();
        }
    }
    std::int64_t width = 0;
    for (std::size_t i = 0; i < count; ++i)
        width += CharWidth(col.m_Line[i].font, col.m_Line[i].ch);
    if (col.m_pFigure) col.m_nFigureTextX = std::max(col.m_nFigureTextX, Clamp32(x + width));
    const bool heading = body && std::exchange(m_bHeadingOnLine, false);
    if (!CanDraw() || count == 0) return true;
    const int baseline = GetCurrentY() + col.m_nY + ascent;
    const RECT printed{x, baseline - ascent, Clamp32(x + width), baseline - ascent + height};
    m_Layout.lines.push_back(printed);
    if (printed.left < col.m_nLeft || printed.right > col.GetRight())
        m_Layout.overruns.push_back(printed);
    if (body) {
        m_Layout.bodyBottom = std::max(m_Layout.bodyBottom, int(printed.bottom));
        if (heading) m_Layout.headings.push_back(printed);
        if (heading && m_nHeadingChars > 0 && count > m_nHeadingChars)
            m_Layout.runOns.push_back(printed);
    }
    const unsigned align = m_pDC->SetTextAlign(TA_UPDATECP | TA_BASELINE);
    const int bkMode = m_pDC->SetBkMode(TRANSPARENT);
    const LOGFONT font = m_pDC->GetCurrentFont();
    const COLORREF colour = m_pDC->GetTextColor();
    m_pDC->MoveTo(x, baseline);
    std::int64_t runX = x;
    for (std::size_t i = 0; i < count;) {
        const int runFont = col.m_Line[i].font;
        const std::int32_t runMark = col.m_Line[i].mark;
        std::string run;
        std::int64_t runWidth = 0;
        for (; i < count && col.m_Line[i].font == runFont && col.m_Line[i].mark == runMark; ++i) {
            run.push_back(static_cast<char>(col.m_Line[i].ch));
            runWidth += CharWidth(runFont, col.m_Line[i].ch);
        }
        // A marked run stands on its colour, the height of the line.
        if (runMark != kNoTextMark)
            m_pDC->FillSolidRect(
                RECT{Clamp32(runX), printed.top, Clamp32(runX + runWidth), printed.bottom},
                static_cast<COLORREF>(runMark));
        runX += runWidth;
        SelectReportFont(runFont);
        m_pDC->TextOut(0, 0, Utf8From1252(run));
    }
    m_pDC->SelectFont(font);
    m_pDC->SetTextColor(colour);
    m_pDC->SetBkMode(bkMode);
    m_pDC->SetTextAlign(align);
    return true;
}

bool CVxPrinter::PrintPendingLine(CVxTextColInfo& col) {
    if (col.m_Line.empty()) return true;
    if (!FlushLine(col, col.m_Line.size(), col.GetLineStartX())) return false;
    col.m_Line.clear();
    col.m_nLineWidth = 0;
    return true;
}

bool CVxPrinter::NewLine(bool print) {
    CVxTextColInfo* col = Column();
    if (col == nullptr) return true;
    const int height = LineHeight(*col, nullptr);
    if (print && !PrintPendingLine(*col)) return false;
    col->m_nY = Clamp32(std::int64_t(col->m_nY) + height);
    RecomputeLine(*col);
    const bool body = m_S.state == VXPS_PAGE_NOT_BEGUN || m_S.state == VXPS_BODY;
    if (InTrial() && m_S.blockKind == 1 && body) ++m_S.blockCounted;
    if (!body) return true;
    if (GetCurrentY() + std::int64_t(col->m_nY) + height <= BodyLimit()) {
        if (InTrial() && m_S.blockKind == 1 && m_S.blockCount > 0 &&
            m_S.blockCounted >= m_S.blockCount)
            m_S.state = VXPS_BLOCK_END;
        return true;
    }
    if (InTrial())
        m_S.state = VXPS_BLOCK_END;
    else if (!m_S.replay)
        NewPage(false);
    return true;
}

bool CVxPrinter::WrapLine(CVxTextColInfo& col) {
    std::size_t index = col.m_Line.size();
    if (col.m_nWrapMode == 2) {
        // Between words: after the last blank; a line without one breaks after the last sign
        // that ends a word, never after an opening bracket (it stays with what it opens).
        const auto breakAfter = [&col](auto fits) {
            for (std::size_t i = col.m_Line.size(); i > 0; --i)
                if (fits(col.m_Line[i - 1].ch)) return i < col.m_Line.size() ? i : 0;
            return std::size_t{0};
        };
        std::size_t at = breakAfter([](std::uint8_t ch) { return ch == ' '; });
        if (at == 0)
            at = breakAfter([](std::uint8_t ch) {
                return !IsAlphaNumeric1252(ch) && ch != '(' && ch != '[' && ch != '{';
            });
        if (at != 0) index = at;
    }
    std::int64_t width = 0;
    for (std::size_t i = 0; i < index; ++i)
        width += CharWidth(col.m_Line[i].font, col.m_Line[i].ch);
    const int whole = col.m_nLineWidth;
    col.m_nLineWidth = Clamp32(width);
    const int x = col.GetLineStartX();
    col.m_nLineWidth = whole;
    if (!FlushLine(col, index, x)) return false;
    col.m_Line.erase(col.m_Line.begin(), col.m_Line.begin() + static_cast<std::ptrdiff_t>(index));
    if (m_bWrappingHeading) {
        // The heading goes on on the next line, which is a heading's line too; the lines kept
        // with a heading are counted below its last line, so a heading of two lines keeps as
        // much of its block with it as one of a line.
        m_bHeadingOnLine = m_S.state == VXPS_BODY || m_S.state == VXPS_PAGE_NOT_BEGUN;
        if (InTrial() && m_S.blockKind == 1 && m_S.blockCount > 0) ++m_S.blockCount;
    }
    return NewLine(false);
}

bool CVxPrinter::OutputChar(std::uint8_t c) {
    if (m_S.state == VXPS_PAGE_NOT_BEGUN) BeginBody();
    if (c == '\t' || c == '\r') return true;
    if (c == '\n') return NewLine(true);
    if (c == '\f') return PageBreak();
    CVxTextColInfo* col = Column();
    if (col == nullptr) return true;
    if (std::int64_t(col->m_nLineWidth) + CharWidth(col->m_nFont, c) > col->GetUsableWidth() &&
        !col->m_Line.empty()) {
        if (col->m_nWrapMode != 1 && col->m_nWrapMode != 2) return true;
        if (!WrapLine(*col) || Stopped()) return false;
        col = Column();
        if (col == nullptr) return true;
    }
    AppendChar(*col, c, m_S.textMark);
    return true;
}

bool CVxPrinter::OutputText(const std::string& text) {
    // Where the text being written stands, for a page that it begins (restored when a header or
    // footer played in between writes its own).
    const std::string* outerText = std::exchange(m_pOutputText, &text);
    const std::size_t outerIndex = m_nOutputIndex;
    struct Restore {
        CVxPrinter& p;
        const std::string* text;
        std::size_t index;
        ~Restore() {
            p.m_pOutputText = text;
            p.m_nOutputIndex = index;
        }
    } restore{*this, outerText, outerIndex};
    for (std::size_t i = 0; i < text.size(); ++i) {
        m_nOutputIndex = i;
        const bool consumed = OutputChar(static_cast<std::uint8_t>(text[i]));
        if (Stopped()) {
            if (m_nDepth == 0 && m_S.state == VXPS_PAGE_ENDED)
                m_S.pendingText = text.substr(consumed ? i + 1 : i);
            return false;
        }
    }
    return true;
}

bool CVxPrinter::PageBreak() {
    if (CVxTextColInfo* col = Column(); col != nullptr && !col->m_Line.empty()) {
        if (!PrintPendingLine(*col)) return false;
        col->ClearLine();
    }
    NewPage(true);
    return true;
}

bool CVxPrinter::PrintTextAtTab(const std::string& text, int tab, int alignment) {
    if (alignment < VXALIGN_LEFT || alignment > VXALIGN_CENTRE) return Fail();
    if (m_S.state == VXPS_PAGE_NOT_BEGUN) BeginBody();
    CVxTextColInfo* col = Column();
    if (col == nullptr) return true;
    if (!PrintPendingLine(*col)) return false;
    if (tab == VXPF_NO_TAB) return OutputText(text);
    const auto it = m_Tabs.find(tab);
    if (it == m_Tabs.end()) return true;
    const CVxTabData& stop = *it->second;
    for (char c : text) AppendChar(*col, static_cast<std::uint8_t>(c), m_S.textMark);
    // A tab stop read from a print file may stand anywhere in the range of int: the place is
    // worked out in 64 bits and kept within that range.
    const std::int64_t width = col->m_nLineWidth;
    std::int64_t x = stop.m_nX;
    if (stop.m_bDecimal) {
        const std::size_t separator = text.rfind(m_cDecimal);
        if (!text.empty() && text[0] == '*')
            x = stop.m_nX;
        else if (separator == std::string::npos)
            x = stop.m_nX - width;
        else
            x = stop.m_nX - std::int64_t(TextWidth(col->m_nFont, text.substr(0, separator)));
    } else if (alignment == VXALIGN_RIGHT) {
        x = stop.m_nX - width;
    } else if (alignment == VXALIGN_CENTRE) {
        x = stop.m_nX - width / 2;
    }
    if (!FlushLine(*col, col->m_Line.size(), Clamp32(x))) {
        // Laid out again when the record is played on the next page.
        col->m_Line.resize(col->m_Line.size() - text.size());
        RecomputeLine(*col);
        return false;
    }
    col->m_Line.clear();
    col->m_nLineWidth = 0;
    return true;
}

bool CVxPrinter::PageNumber() {
    const bool ownCount = InTrial() || DefiningHeaderFooter() || m_S.target != 0;
    const int page = ownCount || m_pInfo == nullptr ? m_S.page : m_pInfo->m_nCurPage;
    return OutputText(m_strPrefix + std::to_string(std::int64_t(m_nFirstPageNumber) + page - 1));
}

bool CVxPrinter::Heading(const CVxPrintFileRecord& r) {
    const std::string number = Utf8To1252(r.Str(0));
    const std::string title = Utf8To1252(r.Str(1));
    const int level = r.Int(2), tab = r.Int(3), alignment = r.Int(4);
    if (alignment < VXALIGN_LEFT || alignment > VXALIGN_CENTRE) return Fail();
    if (number.empty() && title.empty()) {
        m_S.running.clear();
        return true;
    }
    const std::string text = number.empty() ? title : number + "  " + title;
    m_S.running = text;
    if (m_bChapterBreak && level == 0 && m_S.state == VXPS_BODY && m_S.resume < 0) {
        m_S.resume = static_cast<std::int64_t>(m_nRecordStart);
        NewPage(false);
        if (Stopped()) return false;
    }
    m_S.resume = -1;
    m_bHeadingOnLine = m_S.state == VXPS_BODY || m_S.state == VXPS_PAGE_NOT_BEGUN;
    m_nHeadingChars = 0;
    // A flowing heading wider than its column breaks after a word and goes on on the next line,
    // whatever the column does with its other text: cut at the edge, it lost its end.
    CVxTextColInfo* flowing = tab == VXPF_NO_TAB ? Column() : nullptr;
    const int wrapMode = flowing != nullptr ? flowing->m_nWrapMode : 0;
    if (flowing != nullptr) flowing->m_nWrapMode = 2;
    m_bWrappingHeading = flowing != nullptr;
    const bool printed = PrintTextAtTab(text, tab, alignment);
    m_bWrappingHeading = false;
    if (flowing != nullptr && Column() == flowing) flowing->m_nWrapMode = wrapMode;
    if (!printed || Stopped()) return false;
    const CVxTextColInfo* col = Column();
    m_nHeadingChars = col != nullptr && m_bHeadingOnLine ? col->m_Line.size() : 0;
    CollectContents(number, title);
    return true;
}

void CVxPrinter::CollectContents(const std::string& number, const std::string& title) {
    if (m_pContents == nullptr || m_bContentsAppended || InTrial() || DefiningHeaderFooter() ||
        m_S.page <= m_nHighestPage)
        return;
    const std::string line = Blanked(number) + '\t' + Blanked(title) + '\t' +
                             std::to_string(std::int64_t(m_nFirstPageNumber) + m_S.page - 1) + '\n';
    m_pContents->Write(line.data(), line.size());
}

bool CVxPrinter::TableOfContentsRecord(const CVxPrintFileRecord& r) {
    if (m_bContentsAppended || m_pContents != nullptr) return true;
    m_strContentsTitle = r.Str(0);
    m_nContentsTitleFont = r.Int(1);
    m_nContentsTopFont = r.Int(2);
    m_nContentsDeeperFont = r.Int(3);
    m_nContentsColumn = r.Int(4);
    try {
        m_pContents = MakeTempFile();
    } catch (const CFileException& e) {
        VxMessageBox(VxFormat(LoadString(IDS_CANNOT_OPEN_FILE), e.m_strFileName), MB_ICONSTOP);
        return Fail();
    }
    return true;
}

bool CVxPrinter::OnEndOfFile() {
    if (InTrial()) {
        m_S.blockCounted = m_S.blockCount == 0 ? -1 : m_S.blockCount;
        m_S.state = VXPS_BLOCK_END;
        return false;
    }
    if (m_S.state != VXPS_PAGE_NOT_BEGUN && m_S.state != VXPS_BODY) return false;
    if (m_pContents != nullptr && m_pWriter != nullptr && !m_bContentsAppended) {
        AppendTableOfContents();
        return true;
    }
    if (m_S.state == VXPS_BODY || m_S.page == 1) {
        BeginBody();
        for (auto& [handle, col] : m_Columns) {
            if (!PrintPendingLine(col->Get(0)) || Stopped()) return false;
        }
        if (m_PageFooter.position != 0) PlayHeaderFooter(m_PageFooter, VXPS_PLAYING_FOOTER);
        m_nLastPage = m_S.page;
    } else {
        // The previous page ended just before the end: nothing is left for this one.
        m_nLastPage = m_S.page - 1;
    }
    m_S.state = VXPS_FILE_ENDED;
    if (m_pInfo != nullptr) m_pInfo->SetMaxPage(m_nLastPage);
    return false;
}

void CVxPrinter::AppendTableOfContents() {
    struct Entry {
        std::string number, title, page;  // UTF-8
        bool top = false;
    };
    std::vector<Entry> entries;
    std::string all;
    m_pContents->Seek(0);
    all.resize(static_cast<std::size_t>(m_pContents->GetLength()));
    all.resize(m_pContents->Read(all.data(), all.size()));
    m_pContents.reset();  // a temporary file: removed as it closes
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(start, end - start);
        start = end + 1;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) continue;
        Entry e;
        const std::string number = line.substr(0, tab1);
        e.number = Utf8From1252(number);
        e.title = Utf8From1252(line.substr(tab1 + 1, tab2 - tab1 - 1));
        e.page = Utf8From1252(line.substr(tab2 + 1));
        e.top = IsTopLevelNumber(number);
        entries.push_back(std::move(e));
    }

    CVxPrintFile& w = *m_pWriter;
    m_pFile->Seek(m_nRecordStart);
    // The contents start on a page of their own, numbered from 1 after the old prefix and "i-".
    const bool breakFirst = m_S.state != VXPS_PAGE_NOT_BEGUN;
    if (breakFirst) w.WriteOpcode(VXPR_PAGE_BREAK);
    const int contentsPage = m_S.page + (breakFirst ? 1 : 0);
    w.SetPageNumberPrefix((Utf8From1252(m_strPrefix) + "i-").c_str());
    w.SetFirstPageNumber(2 - contentsPage);
    if (m_Columns.count(m_nContentsColumn) != 0) w.SelectColumn(m_nContentsColumn);
    w.SelectReportFont(m_nContentsTitleFont);
    // The title as an unnumbered heading: the running heading of the contents pages however often
    // they are played again (a preview going back and forth replays the file from its start).
    w.WriteHeadingRecord(m_strContentsTitle, -1, VXPF_NO_TAB, VXALIGN_LEFT);
    w.WriteLineFeeds(2);
    w.ResetMeasure(0);
    for (const Entry& e : entries)
        w.MeasureText(0, e.top ? m_nContentsTopFont : m_nContentsDeeperFont, e.number.c_str(), 2,
                      VXMEASURE_RESET | VXMEASURE_CHARACTERS);
    const int titleTab = w.DefineTab(VXPF_MEASURE_0, VXPF_TAB_LEFT_INDENT, 0, 0);
    const int pageTab = w.DefineTab(0, VXPF_TAB_RIGHT_INDENT, 0, 0);
    bool first = true;
    for (const Entry& e : entries) {
        if (e.top && !first) w.WriteLineFeeds(1);
        first = false;
        w.SelectReportFont(e.top ? m_nContentsTopFont : m_nContentsDeeperFont);
        w.WriteTextAtTab(e.number.c_str(), VXPF_NO_TAB, VXALIGN_LEFT);
        w.WriteTextAtTab(e.title.c_str(), titleTab, VXALIGN_LEFT);
        w.SelectReportFont(m_nContentsDeeperFont);
        w.WriteTextAtTab(e.page.c_str(), pageTab, VXALIGN_RIGHT);
        w.WriteLineFeeds(1);
    }
    w.WriteOpcode(VXPR_END);
    w.GetFile()->Flush();
    m_bContentsAppended = true;
    m_pFile->Seek(m_nRecordStart);
}

// --- Columns, tabs, fonts, measures.

bool CVxPrinter::DefineColumn(int handle, int left, int width, int reference,
                              const int* deviceWidth) {
    if (handle < 0) return Fail();
    if (m_Columns.count(handle) != 0) return true;
    std::int64_t base = 0;
    if (reference >= 0) {
        const CVxTextColInfo* ref = ColumnOf(reference);
        if (ref == nullptr) return Fail();
        base = ref->GetRight();
    } else if (reference == VXPF_LEFT_MARGIN) {
        base = m_Margins[0];
    }
    // A column's left and width are lengths too: a column placed after one far out on a line,
    // or given a measured width, keeps its right edge (and its edges less indents) an int.
    const int x = ClampLength(base + LengthToDeviceX(left));
    int w = LengthToDeviceX(width);
    if (width == VXPF_PRINTABLE_RIGHT)
        w = ClampLength(std::int64_t(m_M.horzRes) - x);
    else if (width == VXPF_RIGHT_MARGIN)
        w = ClampLength(std::int64_t(m_M.horzRes) - m_Margins[1] - x);
    if (deviceWidth != nullptr) w = ClampLength(*deviceWidth);
    auto col = std::make_unique<CVxColPointers>();
    col->Get(0).m_nLeft = x;
    col->Get(0).m_nWidth = w;
    if (m_Columns.empty()) m_S.column = handle;
    m_Columns.emplace(handle, std::move(col));
    return true;
}

bool CVxPrinter::DefineTab(const CVxPrintFileRecord& r, bool decimal) {
    const int handle = r.Int(0), position = r.Int(1), reference = r.Int(2), font = r.Int(3),
              count = r.Int(4);
    if (handle < 0 || font < 0 || font > 255) return Fail();
    if (m_Tabs.count(handle) != 0) return true;
    std::int64_t x = position <= VXPF_MEASURE_0 && position >= VXPF_MEASURE_2
                         ? m_S.measure[VXPF_MEASURE_0 - position][0]
                         : LengthToDeviceX(position);
    if (const CVxTextColInfo* col = Column()) {
        switch (reference) {
            case VXPF_COLUMN_RIGHT:
                x += col->GetRight();
                break;
            case VXPF_COLUMN_LEFT:
                x += col->m_nLeft;
                break;
            case VXPF_TAB_RIGHT_INDENT:
                x += col->GetRight() - col->m_nRightIndent;
                break;
            case VXPF_TAB_LEFT_INDENT:
                x += col->m_nLeft + col->m_nLeftIndent;
                break;
            default:
                // A tab that does not exist stands for the column's left edge.
                if (reference >= 0) {
                    const auto it = m_Tabs.find(reference);
                    x += it != m_Tabs.end() ? it->second->m_nX : col->m_nLeft;
                }
                break;
        }
    }
    x += std::int64_t(count) * Font(font)->m_Metrics.tmAveCharWidth;
    auto tab = std::make_unique<CVxTabData>();
    if (decimal) {
        tab->m_bDecimal = true;
        tab->m_nDecimals = r.Int(5);
        x -= CharWidth(font, static_cast<std::uint8_t>(m_cDecimal)) +
             std::int64_t(tab->m_nDecimals) * CharWidth(font, '0');
    }
    tab->m_nX = Clamp32(x);
    m_Tabs.emplace(handle, std::move(tab));
    return true;
}

bool CVxPrinter::DefineFont(const CVxPrintFileRecord& r) {
    const int index = r.Int(0);
    if (index < 0 || index > 255) return Fail();
    if (index < static_cast<int>(m_Fonts.size()) && m_Fonts[index]) return true;
    auto f = std::make_unique<CVxFontData>();
    LOGFONT& lf = f->m_LogFont;
    lf = LogFontOf(r, 1);
    lf.lfHeight = MulDiv(r.Int(15), m_M.logPixelsY, 720);
    f->m_Colour = static_cast<COLORREF>(r.Int(16));
    const LOGFONT previous = m_pDC->SelectFont(lf);
    m_pDC->GetTextMetrics(&f->m_Metrics);
    m_pDC->SelectFont(previous);
    if (index >= static_cast<int>(m_Fonts.size()))
        m_Fonts.resize(static_cast<std::size_t>(index) + 1);
    m_Fonts[index] = std::move(f);
    return true;
}

int CVxPrinter::MeasureExtra(int extra, int flags, int font, bool& ok) {
    ok = true;
    if (flags & VXMEASURE_TAB) {
        const auto it = m_Tabs.find(extra);
        if (it == m_Tabs.end()) {
            ok = false;
            return 0;
        }
        const CVxTextColInfo* col = Column();
        return Clamp32(std::int64_t(it->second->m_nX) - (col != nullptr ? col->m_nLeft : 0));
    }
    if (flags & VXMEASURE_CHARACTERS)
        return Clamp32(std::int64_t(extra) * Font(font)->m_Metrics.tmAveCharWidth);
    if (flags & VXMEASURE_MM) return LengthToDeviceX(extra);
    return extra;
}

bool CVxPrinter::Measure(int slot, int amount, int flags) {
    int* s = m_S.measure[slot];
    // The reset flag starts a new sum; the maximum over the texts measured since the slot was
    // last cleared (record 52) stays, so that a run of texts measured each with the flag leaves
    // the widest of them.
    if (flags & VXMEASURE_RESET) s[1] = 0;
    s[1] = Clamp32(std::int64_t(s[1]) + amount);
    s[0] = std::max(s[0], s[1]);
    return true;
}

bool CVxPrinter::SetMargin(int side, int distance) {
    if (side < 0 || side > 3) return Fail();
    const int converted = side < 2 ? LengthToDeviceX(distance) : LengthToDeviceY(distance);
    const int unprintable[4] = {m_M.offsetX, m_M.unprintableRight, m_M.offsetY,
                                m_M.unprintableBottom};
    if (converted >= unprintable[side])
        m_Margins[side] = ClampLength(std::int64_t(converted) - unprintable[side]);
    return true;
}

void CVxPrinter::DrawRule(const CVxPrintFileRecord& r) {
    const int start = r.Int(1), end = r.Int(2), pen = r.Int(3);
    if (m_S.state == VXPS_PAGE_NOT_BEGUN) BeginBody();
    CVxTextColInfo* col = Column();
    if (col == nullptr) return;
    col->m_bRuleOnLine = true;
    if (!CanDraw()) return;
    int x1 = col->m_nLeft + col->m_nLeftIndent;
    switch (start) {
        case VXPF_COLUMN_LEFT:
            x1 = col->m_nLeft;
            break;
        case VXPF_LEFT_MARGIN:
            x1 = m_Margins[0];
            break;
        case VXPF_LEFT_FRAME:
            x1 = m_Margins[0] - m_nFrameDx;
            break;
        case VXPF_PRINTABLE_LEFT:
            x1 = 0;
            break;
        default:
            break;
    }
    int x2 = col->GetRight() - col->m_nRightIndent;
    switch (end) {
        case VXPF_COLUMN_RIGHT:
            x2 = col->GetRight();
            break;
        case VXPF_RIGHT_MARGIN:
            x2 = m_M.horzRes - m_Margins[1];
            break;
        case VXPF_RIGHT_FRAME:
            x2 = m_M.horzRes - m_Margins[1] + m_nFrameDx;
            break;
        case VXPF_PRINTABLE_RIGHT:
            x2 = m_M.horzRes;
            break;
        default:
            break;
    }
    const int y = GetCurrentY() + col->m_nY + LineHeight(*col, nullptr) / 2;
    DrawLine(x1, y, x2, y, PenToDeviceY(pen < 0 ? 10 : pen));
}

// --- Figures.

void CVxPrinter::AttachFigure(CVxTextColInfo& col) {
    if (col.m_pFigure && col.m_pFigure->GetDC() != m_pDC) col.m_pFigure->AttachDC(m_pDC, false);
}

void CVxPrinter::DetachFigures() {
    for (auto& [handle, col] : m_Columns)
        for (int variant = 0; variant < 3; ++variant)
            if (CVxTextColInfo* c = col->Find(variant); c != nullptr && c->m_pFigure)
                c->m_pFigure->AttachDC(nullptr, false);
}

bool CVxPrinter::BeginFigure(const CVxPrintFileRecord& r) {
    // A figure larger than any page, or with a world window that is not a number, comes only from
    // damaged data: the data end there.
    for (int i = 0; i < 4; ++i)
        if (r.Int(i) < -kMaxFigureSize || r.Int(i) > kMaxFigureSize) return Fail();
    for (int i = 4; i < 8; ++i)
        if (!std::isfinite(r.Float(i))) return Fail();
    if (m_S.replay) return true;
    CVxTextColInfo* col = Column();
    if (col == nullptr) return true;
    // Text written before the figure, still on its line (a heading without a line feed), is
    // printed above the figure; the figure stands beside only the text written after it begins.
    if (!col->m_Line.empty()) {
        NewLine(true);
        if (Stopped()) {
            // The page ended with that line: the figure begins on the next one.
            m_bLineDeferred = true;
            return false;
        }
        col = Column();
        if (col == nullptr) return true;
    }
    col->CloseFigure();
    const int width = r.Int(0), height = r.Int(1), flags = r.Int(8);
    auto figure = std::make_unique<CClientDCDrawing>();
    figure->AttachDC(m_pDC, false);
    const int areaWidth = width != 0 ? figure->PhysicalToDeviceX(width) : col->GetUsableWidth();
    figure->SetAreaSize(areaWidth, figure->PhysicalToDeviceY(height), false);
    figure->BeginFigure(0, 0, r.Int(2), r.Int(3), r.Float(4), r.Float(5), r.Float(6), r.Float(7),
                        flags);
    if (flags & VXFIG_KEEP_AREA) figure->SetMargins(r.Int(2), r.Int(3), true);
    const int left = col->m_nLeft + col->m_nLeftIndent;
    int x = col->GetRight() - col->m_nRightIndent - areaWidth;
    if (flags & VXFIG_CENTRED)
        x = left + (col->GetUsableWidth() - areaWidth) / 2;
    else if (flags & VXFIG_LEFT)
        x = left;
    col->m_nFigureY = col->m_nY;
    figure->SetAreaOrigin(x, GetCurrentY() + col->m_nY, false);
    const int areaHeight = figure->GetAreaHeight();
    col->m_pFigure = std::move(figure);
    col->m_nFigureFlags = flags;
    const bool body = m_S.state == VXPS_PAGE_NOT_BEGUN || m_S.state == VXPS_BODY;
    // A figure at the top of the body stays even when it is taller than the body.
    if (body && col->m_nY > col->m_nTopY &&
        GetCurrentY() + std::int64_t(col->m_nY) + areaHeight > BodyLimit()) {
        if (InTrial()) {
            m_S.state = VXPS_BLOCK_END;
            return false;
        }
        col->m_nFigureY = 0;
        NewPage(false);
        if (Stopped()) return false;
    }
    // A block kept for a number of lines (a heading with what follows it) fits once a figure
    // after it fits.
    if (InTrial() && m_S.blockKind == 1 && m_S.blockCount > 0 && body) {
        m_S.blockCounted = m_S.blockCount;
        m_S.state = VXPS_BLOCK_END;
        return false;
    }
    return true;
}

void CVxPrinter::PlaceFigure(CVxTextColInfo& col) {
    if (col.m_bFigurePlaced || col.m_nFigureTextX <= 0) return;
    CClientDCDrawing& figure = *col.m_pFigure;
    const int gap = Clamp32(std::int64_t(m_M.logPixelsX) * kFigureGap / 2540);
    const int x = figure.GetAreaOriginX();
    if (col.m_nFigureFlags & (VXFIG_CENTRED | VXFIG_LEFT)) {
        const std::int64_t moved =
            std::int64_t(x) + col.m_nFigureTextX - (col.m_nLeft + col.m_nLeftIndent) + gap;
        if (moved + figure.GetAreaWidth() <= col.GetRight() - col.m_nRightIndent) {
            figure.SetAreaOrigin(static_cast<int>(moved), figure.GetAreaOriginY(), false);
            col.m_bFigurePlaced = true;
        }
    } else if (std::int64_t(x) >= std::int64_t(col.m_nFigureTextX) + gap) {
        col.m_bFigurePlaced = true;
    }
}

void CVxPrinter::EndFigure() {
    CVxTextColInfo* col = Column();
    if (col == nullptr || !col->m_pFigure) return;
    const CClientDCDrawing& figure = *col->m_pFigure;
    if ((col->m_nFigureFlags & VXFIG_FRAME) && CanDraw()) {
        const int x1 = figure.GetAreaOriginX(), y1 = figure.GetAreaOriginY();
        const int x2 = x1 + figure.GetAreaWidth(), y2 = y1 + figure.GetAreaHeight();
        DrawFrame(x1, y1, x2, y2, m_bPageFrame ? PenToDeviceX(m_nFramePen) : 1,
                  m_bPageFrame ? PenToDeviceY(m_nFramePen) : 1);
    }
    if (CanDraw()) {
        const int x = figure.GetAreaOriginX(), y = figure.GetAreaOriginY();
        m_Layout.figures.push_back(
            RECT{x, y, x + figure.GetAreaWidth(), y + figure.GetAreaHeight()});
        if (m_S.state == VXPS_BODY)
            m_Layout.bodyBottom = std::max(m_Layout.bodyBottom, y + figure.GetAreaHeight());
    }
    if (col->m_nFigureFlags & VXFIG_TEXT_BELOW)
        col->m_nY = std::max(col->m_nY, col->m_nFigureY + figure.GetAreaHeight());
    col->CloseFigure();
}

bool CVxPrinter::DrawingRecord(const CVxPrintFileRecord& r) {
    CVxTextColInfo* col = Column();
    if (col == nullptr || !col->m_pFigure) {
        // Without a figure only the two colours reach the device; everything else is ignored.
        if (r.code == VXPR_SET_TEXT_COLOR && m_pDC != nullptr)
            m_pDC->SetTextColor(static_cast<COLORREF>(r.Int(0)));
        if (r.code == VXPR_SET_BK_COLOR) {
            // Outside figures the background colour marks the text that follows; the paper's
            // white is no mark.
            const auto colour = static_cast<COLORREF>(r.Int(0)) & 0x00FFFFFFu;
            m_S.textMark =
                colour == RGB(255, 255, 255) ? kNoTextMark : static_cast<std::int32_t>(colour);
            if (m_pDC != nullptr) m_pDC->SetBkColor(colour);
        }
        return true;
    }
    if (m_S.state == VXPS_PAGE_NOT_BEGUN) BeginBody();
    col = Column();
    if (col == nullptr || !col->m_pFigure) return true;
    AttachFigure(*col);
    PlaceFigure(*col);
    const bool draws = r.code >= VXPR_TEXT_OUT;
    if (draws && !CanDraw()) return true;
    PlayDrawing(*col->m_pFigure, r);
    return true;
}

void CVxPrinter::PlayDrawing(CVxDrawing& d, const CVxPrintFileRecord& r) {
    auto F = [&r](std::size_t i) { return r.Float(i); };
    auto I = [&r](std::size_t i) { return r.Int(i); };
    auto B = [&r](std::size_t i) { return r.Int(i) != 0; };
    auto C = [&r](std::size_t i) { return static_cast<COLORREF>(r.Int(i)); };
    switch (r.code) {
        case VXPR_SET_MAP_MODE:
            return d.SetMapMode(I(0), B(1));
        case VXPR_RESTORE_MAP_MODE:
            return d.RestoreMapMode();
        case VXPR_SET_VIEWPORT_ORG:
            return d.SetViewportOrg(I(0), I(1), B(2));
        case VXPR_RESTORE_VIEWPORT_ORG:
            return d.RestoreViewportOrg();
        case VXPR_SET_TEXT_ALIGN:
            return d.SetTextAlign(static_cast<unsigned>(I(0)), B(1));
        case VXPR_RESTORE_TEXT_ALIGN:
            return d.RestoreTextAlign();
        case VXPR_SET_TEXT_COLOR:
            return d.SetTextColor(C(0), B(1));
        case VXPR_RESTORE_TEXT_COLOR:
            return d.RestoreTextColor();
        case VXPR_SET_BK_COLOR:
            return d.SetBkColor(C(0), B(1));
        case VXPR_RESTORE_BK_COLOR:
            return d.RestoreBkColor();
        case VXPR_SET_BK_MODE:
            return d.SetBkMode(I(0), B(1));
        case VXPR_RESTORE_BK_MODE:
            return d.RestoreBkMode();
        case VXPR_SET_POLY_FILL_MODE:
            return d.SetPolyFillMode(I(0), B(1));
        case VXPR_RESTORE_POLY_FILL_MODE:
            return d.RestorePolyFillMode();
        case VXPR_SET_DIMENSION_MARK_SIZE:
            return d.SetDimensionMarkSize(I(0));
        case VXPR_SET_ARROW_SIZE:
            return d.SetArrowSize(I(0));
        case VXPR_SELECT_PEN:
            return d.SelectPen(I(0), I(1), C(2), B(3));
        case VXPR_SELECT_PEN_INDIRECT: {
            LOGPEN pen;
            pen.lopnStyle = static_cast<unsigned>(I(0));
            pen.lopnWidth.x = I(1);
            pen.lopnWidth.y = I(2);
            pen.lopnColor = C(3);
            return d.SelectPenIndirect(pen, B(4));
        }
        case VXPR_RESTORE_PEN:
            return d.RestorePen();
        case VXPR_SELECT_FONT:
            return d.SelectFont(I(0), I(1), I(2), I(3), I(4), I(5), I(6), I(7), I(8), I(9), I(10),
                                I(11), I(12), r.Str(13).c_str(), B(14));
        case VXPR_SELECT_FONT_INDIRECT:
            return d.SelectFontIndirect(LogFontOf(r, 0), B(14));
        case VXPR_RESTORE_FONT:
            return d.RestoreFont();
        case VXPR_SELECT_SOLID_BRUSH:
            return d.SelectSolidBrush(C(0), B(1));
        case VXPR_SELECT_HATCH_BRUSH:
            return d.SelectHatchBrush(I(0), C(1), B(2));
        case VXPR_RESTORE_BRUSH:
            return d.RestoreBrush();
        case VXPR_TEXT_OUT:
            return d.TextOut(F(0), F(1), r.Str(2));
        case VXPR_DRAW_TEXT:
            d.DrawText(r.Str(0), F(1), F(2), F(3), F(4), static_cast<unsigned>(I(5)));
            return;
        case VXPR_MOVE_TO:
            return d.MoveTo(F(0), F(1));
        case VXPR_LINE_TO:
            return d.LineTo(F(0), F(1));
        case VXPR_RECTANGLE:
            return d.Rectangle(F(0), F(1), F(2), F(3));
        case VXPR_ROUND_RECT:
            return d.RoundRect(F(0), F(1), F(2), F(3), F(4), F(5));
        case VXPR_ELLIPSE:
            return d.Ellipse(F(0), F(1), F(2), F(3));
        case VXPR_DRAW_MARKER:
            return d.DrawMarker(F(0), F(1), I(2), I(3));
        case VXPR_ARC:
            return d.Arc(F(0), F(1), F(2), F(3), F(4), F(5), F(6), F(7));
        case VXPR_CHORD:
            return d.Chord(F(0), F(1), F(2), F(3), F(4), F(5), F(6), F(7));
        case VXPR_PIE:
            return d.Pie(F(0), F(1), F(2), F(3), F(4), F(5), F(6), F(7));
        case VXPR_POLYLINE: {
            const auto& p = r.Points(0);
            return d.Polyline(p.data(), static_cast<int>(p.size()));
        }
        case VXPR_POLYGON: {
            const auto& p = r.Points(0);
            return d.Polygon(p.data(), static_cast<int>(p.size()));
        }
        case VXPR_POLY_POLYGON: {
            const int m = I(0);
            std::vector<int> counts;
            for (int i = 0; i < m; ++i) counts.push_back(I(1 + static_cast<std::size_t>(i)));
            const auto& p = r.Points(1 + static_cast<std::size_t>(m));
            if (m > 0) d.PolyPolygon(p.data(), counts.data(), m);
            return;
        }
        case VXPR_DRAW_COLORED_LINE:
            return d.DrawColoredLine(F(0), F(1), F(2), F(3), C(4), I(5));
        case VXPR_DRAW_DIMENSION:
            return d.DrawDimension(F(0), F(1), F(2), F(3), F(4), r.Str(5).c_str(), I(6));
        case VXPR_DRAW_ARROW:
            return d.DrawArrow(F(0), F(1), F(2), F(3), I(4));
        case VXPR_DRAW_LABELLED_ARROW:
            return d.DrawLabelledArrow(F(0), F(1), F(2), F(3), r.Str(4).c_str(), I(5));
        case VXPR_DRAW_SCALE:
            return d.DrawScale(F(0), F(1), F(2), F(3), F(4), F(5), r.Str(6).c_str(), I(7));
        case VXPR_DRAW_BOX_SYMBOL:
            return d.DrawBoxSymbol(F(0), F(1), F(2), F(3));
        case VXPR_DRAW_NUMBERED_CIRCLE:
            return d.DrawNumberedCircle(F(0), F(1), C(2), C(3), I(4), I(5), I(6));
        case VXPR_BEGIN_PATH:
            return d.BeginPath();
        case VXPR_END_PATH:
            return d.EndPath();
        case VXPR_ARC_TO:
            // The operating-system class is never one of the old ones that drew it as a line.
            return d.ArcTo(F(0), F(1), F(2), F(3), F(4), F(5), F(6), F(7));
        case VXPR_FLATTEN_PATH:
            return d.FlattenPath();
        case VXPR_FILL_PATH:
            return d.FillPath();
        case VXPR_STROKE_PATH:
            return d.StrokePath();
        case VXPR_STROKE_AND_FILL_PATH:
            return d.StrokeAndFillPath();
        case VXPR_SET_ARC_DIRECTION:
            return d.SetArcDirection(I(0));
        default:
            return;
    }
}

// --- The records.

bool CVxPrinter::ExecuteOpcode(const CVxPrintFileRecord& r) {
    switch (r.code) {
        case VXPR_END:
            return OnEndOfFile();
        case VXPR_TEXT:
            return OutputText(Utf8To1252(r.Str(0)));
        case VXPR_DEFINE_COLUMN:
            return DefineColumn(r.Int(0), r.Int(1), r.Int(2), r.Int(3));
        case VXPR_DEFINE_COLUMN_FROM_TEXT: {
            const int font = r.Int(3);
            if (font < 0 || font > 255) return Fail();
            const int width = Clamp32(std::int64_t(TextWidth(font, Utf8To1252(r.Str(2)))) +
                                      LengthToDeviceX(r.Int(4)));
            return DefineColumn(r.Int(0), r.Int(1), 0, r.Int(5), &width);
        }
        case VXPR_DELETE_COLUMN: {
            const auto it = m_Columns.find(r.Int(0));
            if (it == m_Columns.end()) return Fail();
            m_Columns.erase(it);
            return true;
        }
        case VXPR_DEFINE_TAB:
        case VXPR_DEFINE_DECIMAL_TAB:
            return DefineTab(r, r.code == VXPR_DEFINE_DECIMAL_TAB);
        case VXPR_FREE_TAB:
            m_Tabs.erase(r.Int(0));
            return true;
        case VXPR_DEFINE_FONT:
            return DefineFont(r);
        case VXPR_TABLE_OF_CONTENTS:
            return TableOfContentsRecord(r);
        case VXPR_CHAPTER_PAGE_BREAK:
            m_bChapterBreak = r.Int(0) != 0;
            return true;
        case VXPR_PAGE_MARGIN:
            return InTrial() || SetMargin(r.Int(0), r.Int(1));
        case VXPR_FIRST_PAGE_NUMBER:
            m_nFirstPageNumber = r.Int(0);
            return true;
        case VXPR_PAGE_NUMBER_PREFIX:
            m_strPrefix = Utf8To1252(r.Str(0));
            return true;
        case VXPR_SELECT_COLUMN:
            if (m_Columns.count(r.Int(0)) == 0) return Fail();
            m_S.column = r.Int(0);
            return true;
        case VXPR_COLUMN_INDENT: {
            const int side = r.Int(0);
            if (side != 0 && side != 1) return Fail();
            if (CVxTextColInfo* col = Column())
                (side == 0 ? col->m_nLeftIndent : col->m_nRightIndent) = LengthToDeviceX(r.Int(1));
            return true;
        }
        case VXPR_WRAP_MODE:
            if (CVxTextColInfo* col = Column()) col->m_nWrapMode = r.Int(0);
            return true;
        case VXPR_ALIGNMENT:
            if (CVxTextColInfo* col = Column()) {
                if (!PrintPendingLine(*col)) return false;
                if (r.Int(0) >= VXALIGN_LEFT && r.Int(0) <= VXALIGN_CENTRE)
                    col->m_nAlignment = r.Int(0);
            }
            return !Stopped();
        case VXPR_SELECT_REPORT_FONT: {
            const int font = r.Int(0);
            if (font < 0 || font > 255) return Fail();
            // An undefined font keeps the current one.
            CVxTextColInfo* col = Column();
            if (col != nullptr && font < static_cast<int>(m_Fonts.size()) && m_Fonts[font])
                col->m_nFont = font;
            return true;
        }
        case VXPR_BEGIN_TABLE_HEADER:
            m_S.tableMark = static_cast<std::int64_t>(m_pFile->GetPosition());
            m_S.tableMarkPage = m_S.page;
            m_S.tableHeaderDone = false;
            return true;
        case VXPR_END_TABLE_HEADER:
            if (m_S.replay)
                m_S.state = VXPS_HEADER_END;
            else if (m_S.tableMark >= 0)
                m_S.tableHeaderDone = true;
            return !Stopped();
        case VXPR_END_REPEAT:
            m_S.tableMark = -1;
            return true;
        case VXPR_BEGIN_PAGE_HEADER:
        case VXPR_BEGIN_PAGE_FOOTER:
            DefineHeaderFooter(r.code == VXPR_BEGIN_PAGE_FOOTER);
            return !Stopped();
        case VXPR_END_PAGE_HEADER:
        case VXPR_END_PAGE_FOOTER: {
            const bool header = r.code == VXPR_END_PAGE_HEADER;
            const int playing = header ? VXPS_PLAYING_HEADER : VXPS_PLAYING_FOOTER;
            const int defining = header ? VXPS_DEFINING_HEADER : VXPS_DEFINING_FOOTER;
            if (m_S.state == playing) {
                for (auto& [handle, col] : m_Columns)
                    if (CVxTextColInfo* c = col->Find(2)) PrintPendingLine(*c);
            }
            if (m_S.state == playing || m_S.state == defining)
                m_S.state = header ? VXPS_HEADER_END : VXPS_FOOTER_END;
            return !Stopped();
        }
        case VXPR_BEGIN_KEPT_BLOCK:
            return KeptBlock(r.Int(0), r.Int(1));
        case VXPR_END_KEPT_BLOCK:
            if (InTrial()) {
                if (m_S.blockKind == 1 && m_S.blockCount == 0 && m_S.blockNested > 0) {
                    --m_S.blockNested;
                } else if (m_S.blockKind == 1 && m_S.blockCount == 0) {
                    m_S.blockCounted = -1;
                    m_S.state = VXPS_BLOCK_END;
                } else if (m_S.blockKind != 1) {
                    m_S.state = VXPS_BLOCK_END;
                }
            }
            return !Stopped();
        case VXPR_BEGIN_FIGURE:
            return BeginFigure(r);
        case VXPR_END_FIGURE:
            EndFigure();
            return true;
        case VXPR_OUTPUT_ON:
        case VXPR_OUTPUT_OFF:
            m_bOutputRecord = r.code == VXPR_OUTPUT_ON;
            return true;
        case VXPR_LINE_FEEDS: {
            const int count = r.Int(0);
            for (int i = 0; i < count; ++i) {
                const bool done = NewLine(true);
                if (Stopped()) {
                    if (m_nDepth == 0 && m_S.state == VXPS_PAGE_ENDED)
                        m_S.pendingFeeds = count - i - (done ? 1 : 0);
                    return false;
                }
                // Outside the body nothing ends the page: lines beyond it go nowhere.
                const CVxTextColInfo* col = Column();
                if (col == nullptr || col->m_nY > m_M.vertRes) break;
            }
            return true;
        }
        case VXPR_PAGE_BREAK:
            PageBreak();
            return !Stopped();
        case VXPR_PAGE_NUMBER:
            return PageNumber();
        case VXPR_HEADING:
            return Heading(r);
        case VXPR_RUNNING_HEADING:
            return PrintTextAtTab(m_S.running, r.Int(0), r.Int(1)) && !Stopped();
        case VXPR_TEXT_AT_TAB:
            return PrintTextAtTab(Utf8To1252(r.Str(0)), r.Int(1), r.Int(2)) && !Stopped();
        case VXPR_RESET_MEASURE: {
            const int slot = r.Int(0);
            if (slot < 0 || slot > 2) return Fail();
            m_S.measure[slot][0] = m_S.measure[slot][1] = 0;
            return true;
        }
        case VXPR_MEASURE_TEXT:
        case VXPR_MEASURE_TAB_SPAN: {
            const int slot = r.Int(0), font = r.Int(1);
            if (slot < 0 || slot > 2 || font < 0 || font > 255) return Fail();
            const bool text = r.code == VXPR_MEASURE_TEXT;
            std::int64_t amount = 0;
            if (text) {
                amount = TextWidth(font, Utf8To1252(r.Str(2)));
            } else {
                const auto a = m_Tabs.find(r.Int(2)), b = m_Tabs.find(r.Int(3));
                if (a == m_Tabs.end() || b == m_Tabs.end()) return Fail();
                amount = std::int64_t(b->second->m_nX) - a->second->m_nX;
            }
            bool ok = true;
            amount += MeasureExtra(r.Int(text ? 3 : 4), r.Int(text ? 4 : 5), font, ok);
            if (!ok) return Fail();
            return Measure(slot, Clamp32(amount), r.Int(text ? 4 : 5));
        }
        case VXPR_RULE:
            DrawRule(r);
            return true;
        case VXPR_PAGE_FRAME: {
            if (InTrial()) return true;
            const int pen = r.Int(0);
            m_bPageFrame = true;
            m_nFramePen = pen < 0 ? 10 : pen;
            m_nFrameDx = LengthToDeviceX(r.Int(1));
            m_nFrameDy = LengthToDeviceY(r.Int(2));
            for (int side = 0; side < 4; ++side)
                m_Margins[side] = ClampLength(std::int64_t(m_Margins[side]) +
                                              (side < 2 ? m_nFrameDx : m_nFrameDy));
            return true;
        }
        default:
            if (r.code >= VXPR_SET_MAP_MODE && r.code <= VXPR_LAST && r.code != VXPR_UNUSED_102)
                return DrawingRecord(r);
            // Comments and the records no writer makes are read and ignored.
            return r.code <= VXPR_LAST;
    }
}
