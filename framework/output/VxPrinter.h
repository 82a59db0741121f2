// CVxPrinter: plays a printer file (VxPrintFileFormat.h) onto a device context one page per call:
// text laid out in columns with tab stops, line and page breaks, page headers and footers,
// repeated table headers, kept blocks, page frames and page numbers, and the figures replayed
// through a window drawing placed on the page. Pages are produced in order by going on from
// where the previous page stopped; an earlier page is reached by playing the file again from the
// start with output off. At the end of the file the table of contents collected from the
// headings is appended to the file through its writer and played as the last pages.
//
// Units: device units of the target (pixels), x and y from the top-left corner of the printable
// area. A length L in 0.1 mm becomes L x LOGPIXELS x 10 / 2540, pens W in 0.01 mm W x LOGPIXELS
// / 2540 (LOGPIXELSX for vertical strokes, LOGPIXELSY for horizontal ones), a report font size
// S in 0.1 pt the font height MulDiv(S, LOGPIXELSY, 720), all truncated.
//
// Hostile files are expected: every index read from the file is checked before it is used.
// Report fonts 0-255, measure slots 0-2, margin sides 0-3, column indents 0-1 and known column
// handles only; anything else ends the data as an unknown record code does.
#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/output/VxColPointers.h"
#include "framework/output/VxFontData.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/VxTabData.h"
#include "platform/dc.h"
#include "platform/file.h"
#include "platform/object.h"
#include "platform/printinfo.h"

class CVxDrawing;
class CVxPrintFile;

// The player's state codes: the page being laid out and the stop codes that end an execution.
enum : int {
    VXPS_PAGE_NOT_BEGUN = 0,
    VXPS_BODY = 1,
    VXPS_PLAYING_HEADER = 2,
    VXPS_PLAYING_FOOTER = 3,
    VXPS_DEFINING_HEADER = 4,
    VXPS_DEFINING_FOOTER = 5,
    VXPS_HEADER_END = 6,  // end of a played header or of a table-header replay
    VXPS_FOOTER_END = 7,
    VXPS_BLOCK_END = 8,  // end of a kept block's trial
    VXPS_PAGE_ENDED = 9,
    VXPS_FILE_ENDED = 10,
};

class CVxPrinter : public CObject {
public:
    CVxPrinter();
    ~CVxPrinter() override;
    CVxPrinter(const CVxPrinter&) = delete;
    CVxPrinter& operator=(const CVxPrinter&) = delete;

    // Executes one record; false stops the page (a stop code was reached, or the data ended).
    virtual bool ExecuteOpcode(const CVxPrintFileRecord& record);
    // Opens the file by name for reading and checks the header; false (nothing open) when
    // either fails. Without a writer the table of contents cannot be appended.
    virtual bool OpenFile(const std::string& fileName);
    // Plays the writer's own storage (after its Close); false when it has none or the header is
    // wrong.
    virtual bool AttachPrintFile(CVxPrintFile* writer);
    // Plays a stream it does not own (no writer: no table of contents is appended); false when
    // there is none or the header is wrong.
    bool AttachStream(CFile* file);
    // Reads the device's metrics: sizes, resolution, the printing offset and the unprintable
    // parts at the right and the bottom (when the printer escapes answer), and the height of
    // the framework's 8-point default font.
    virtual void BeginPrinting(CDC* dc, CPrintInfo* info);
    // The end of printing: keeps the device context and print information given.
    virtual void SetDC(CDC* dc, CPrintInfo* info);
    // Plays the page the print information names; true when a page was produced. A page that
    // fails clears the continue flag.
    bool PrintPage(CDC* dc, CPrintInfo* info);
    // Seeks to 0 and reads the header: true when it begins with 19940930 and 500.
    bool CheckHeader();

    // Where the page last played put its lines of text and its figures, in device units: what
    // a test reads to see that no line stands in a figure's area.
    struct PageLayout {
        std::vector<RECT> lines;     // each run of a line's text as printed
        std::vector<RECT> figures;   // each figure's area
        std::vector<RECT> overruns;  // the lines that pass their column's edges
        std::vector<RECT> headings;  // the body's lines that hold a heading (record 49)
        std::vector<RECT> runOns;    // of those, the lines where other text followed the heading
        int bodyBottom = 0;          // the lowest end of the body's lines and figures
    };
    const PageLayout& GetPageLayout() const { return m_Layout; }

    // INT_MAX until the end of the file has been met, then the page count.
    int GetLastPage() const { return m_nLastPage; }
    bool GetContinue() const { return m_bContinue; }
    int GetPageCounter() const { return m_S.page; }
    int GetState() const { return m_S.state; }

    // Device metrics read by BeginPrinting.
    struct Metrics {
        int horzSize = 0, vertSize = 0, horzRes = 0, vertRes = 0;
        int logPixelsX = 0, logPixelsY = 0;
        int offsetX = 0, offsetY = 0;  // printing offset
        int unprintableRight = 0, unprintableBottom = 0;
        int textHeight8 = 0;  // cell height of the 8-point default font
    };
    const Metrics& GetMetrics() const { return m_M; }
    // Margins from the printable area's edges: 0 left, 1 right, 2 top, 3 bottom.
    int GetMargin(int side) const { return m_Margins[side]; }

    // Unit conversions of the device read by BeginPrinting.
    int LengthToDeviceX(int tenthMm) const;
    int LengthToDeviceY(int tenthMm) const;
    int PenToDeviceX(int hundredthMm) const;
    int PenToDeviceY(int hundredthMm) const;

private:
    // A page-header or page-footer block.
    struct HeaderFooterEntry {
        int firstPage = 1;
        int height = 0;
        std::uint64_t position = 0;
    };
    // The state saved around trials, header and footer plays and replays.
    struct State {
        int state = VXPS_PAGE_NOT_BEGUN;
        int variant = 0;
        int page = 1;
        int target = 0;
        bool output = true;
        std::int64_t resume = -1;
        std::int64_t tableMark = -1;
        int tableMarkPage = 0;
        // The header rows after the mark have been printed whole (record 24 met): only then are
        // they printed again on a new page; a page that ends inside them lets them go on there.
        bool tableHeaderDone = false;
        bool replay = false;
        int blockKind = 0;
        int blockCount = 0;
        int blockCounted = 0;
        int blockNested = 0;  // inner kept blocks begun and not yet ended in a whole block's trial
        bool blockJoinWhole = false;  // see TrialFits
        int column = -1;
        int measure[3][2] = {{0, 0}, {0, 0}, {0, 0}};
        std::string running;  // the running heading, Windows-1252
        // Work of a record that a page end cut off, done first on the next page.
        std::string pendingText;
        int pendingFeeds = 0;
        // The background that text written now is marked with (a COLORREF, or kNoTextMark on
        // the paper's white).
        std::int32_t textMark = kNoTextMark;
    };

    // --- Playing.
    void SeekToPage(int page);
    void Restart();
    // Reads and executes records until one returns false; true when the data did not end.
    bool Run();
    bool ExecuteNext();
    bool Stopped() const { return m_S.state >= VXPS_HEADER_END; }
    bool DoPending();
    bool Fail();  // ends the data: the page stops without a stop code

    // --- Pages.
    void LookupEntries(int page);
    int GetCurrentY() const;
    int BodyLimit() const;
    void BeginBody();
    // The running heading the header of the page about to begin shows: the heading that begins
    // the page when the records from the one being played up to it print nothing (blank lines,
    // fonts, tabs, rules, kept-block marks), else the one in force.
    std::string RunningHeadingOfPage();
    void DrawPageFrame();
    void PlayHeaderFooter(const HeaderFooterEntry& entry, int state);
    void ReplayTableHeader();
    void NewPage(bool explicitBreak);
    void ColumnsToTop();
    void DefineHeaderFooter(bool footer);
    bool CanDraw() const;
    bool InTrial() const { return m_S.variant == 1; }
    bool DefiningHeaderFooter() const {
        return m_S.state == VXPS_DEFINING_HEADER || m_S.state == VXPS_DEFINING_FOOTER;
    }

    // --- Text.
    CVxTextColInfo* Column();
    CVxTextColInfo* ColumnOf(int handle);
    CVxFontData* Font(int index);
    int CharWidth(int font, std::uint8_t c);
    int TextWidth(int font, const std::string& text);
    void SelectReportFont(int font);
    bool OutputChar(std::uint8_t c);
    void AppendChar(CVxTextColInfo& col, std::uint8_t c, std::int32_t mark);
    bool WrapLine(CVxTextColInfo& col);
    int LineHeight(const CVxTextColInfo& col, int* ascent) const;
    bool FlushLine(CVxTextColInfo& col, std::size_t count, int x);
    bool PrintPendingLine(CVxTextColInfo& col);
    bool NewLine(bool print);
    bool OutputText(const std::string& text);
    bool PrintTextAtTab(const std::string& text, int tab, int alignment);
    bool PageNumber();
    bool Heading(const CVxPrintFileRecord& record);
    void CollectContents(const std::string& number, const std::string& title);
    bool TableOfContentsRecord(const CVxPrintFileRecord& record);
    bool OnEndOfFile();
    void AppendTableOfContents();
    bool KeptBlock(int kind, int count);
    // Whether the kept block that begins at `block` fits: played on the trial copy of the columns
    // from where the text stands, or from the top of an empty page. `joinWhole`: a block kept for
    // a number of lines keeps the whole of a block kept whole that begins among its lines.
    bool TrialFits(int kind, int count, std::uint64_t block, bool fromTop, bool joinWhole);
    // A kept block of kind 1 (`count` lines, 0 for whole) begun inside a kept block's trial.
    void JoinKeptBlock(int count);

    // --- Columns, tabs, fonts, measures.
    // A device width, when given, takes the place of the width's codes.
    bool DefineColumn(int handle, int left, int width, int reference,
                      const int* deviceWidth = nullptr);
    bool DefineTab(const CVxPrintFileRecord& record, bool decimal);
    bool DefineFont(const CVxPrintFileRecord& record);
    bool Measure(int slot, int amount, int flags);
    int MeasureExtra(int extra, int flags, int font, bool& ok);
    bool SetMargin(int side, int distance);
    void DrawRule(const CVxPrintFileRecord& record);

    // --- Figures.
    bool BeginFigure(const CVxPrintFileRecord& record);
    void PlaceFigure(CVxTextColInfo& col);
    void EndFigure();
    bool DrawingRecord(const CVxPrintFileRecord& record);
    static void PlayDrawing(CVxDrawing& drawing, const CVxPrintFileRecord& record);

    void DrawLine(int x1, int y1, int x2, int y2, int width);
    // A rectangle of four lines: the vertical ones with penX, the horizontal ones with penY.
    void DrawFrame(int x1, int y1, int x2, int y2, int penX, int penY);
    void DropVariant(int variant);
    void AttachFigure(CVxTextColInfo& col);
    void DetachFigures();
    bool PageBreak();
    void RecomputeLine(CVxTextColInfo& col);

    // The stream.
    std::unique_ptr<CFile> m_pOwnedFile;
    CFile* m_pFile = nullptr;
    CVxPrintFile* m_pWriter = nullptr;
    std::uint8_t m_Header[20] = {};
    char m_cDecimal = '.';

    CDC* m_pDC = nullptr;
    CPrintInfo* m_pInfo = nullptr;
    Metrics m_M;
    int m_Margins[4] = {0, 0, 0, 0};
    bool m_bPageFrame = false;
    int m_nFramePen = 0;
    int m_nFrameDx = 0;
    int m_nFrameDy = 0;

    State m_S;
    int m_nHighestPage = 0;
    int m_nLastPlayed = 0;
    int m_nLastPage = INT_MAX;
    bool m_bContinue = true;
    bool m_bOutputRecord = true;  // records 34 and 35
    bool m_bChapterBreak = false;
    bool m_bLineDeferred = false;     // a line waits for the next page before it is printed
    bool m_bHeadingOnLine = false;    // the body's next printed line holds a heading
    std::size_t m_nHeadingChars = 0;  // the characters of a flowing heading on its line
    bool m_bWrappingHeading = false;  // a flowing heading is being laid out (it breaks after words)
    PageLayout m_Layout;              // where the page last played put its lines and figures
    int m_nDepth = 0;                 // nested executions (headers, trials, replays)
    std::uint64_t m_nRecordStart = 0;
    // The text being written by OutputText and the index of its character being written.
    const std::string* m_pOutputText = nullptr;
    std::size_t m_nOutputIndex = 0;

    std::vector<HeaderFooterEntry> m_Headers;
    std::vector<HeaderFooterEntry> m_Footers;
    HeaderFooterEntry m_PageHeader;  // height 0: none
    HeaderFooterEntry m_PageFooter;

    std::map<int, std::unique_ptr<CVxColPointers>> m_Columns;
    std::map<int, std::unique_ptr<CVxTabData>> m_Tabs;
    std::vector<std::unique_ptr<CVxFontData>> m_Fonts;
    std::unique_ptr<CVxFontData> m_pDefaultFont;  // the 8-point default font

    int m_nFirstPageNumber = 1;
    std::string m_strPrefix;  // Windows-1252

    // The table of contents.
    std::unique_ptr<CDiskFile> m_pContents;
    std::string m_strContentsTitle;  // UTF-8
    int m_nContentsTitleFont = 0;
    int m_nContentsTopFont = 0;
    int m_nContentsDeeperFont = 0;
    int m_nContentsColumn = -1;
    bool m_bContentsAppended = false;
};
