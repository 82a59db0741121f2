// CVxPrintFile: the drawing that draws nothing. Every drawing call and every report operation
// made on it is recorded as a record of the printer file (VxPrintFileFormat.h), which the player
// reads back page by page. The file lives on disk (a temporary file made and opened in one step)
// or in memory; the per-user intermediate-file setting may override the caller's choice.
//
// Texts are UTF-8 here and written in Windows-1252. Sizes are in 0.1 mm, pens of rules and frames
// in 0.01 mm, report font sizes in 0.1 pt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/output/VxDrawing.h"
#include "framework/output/VxGroupInfo.h"
#include "framework/output/VxLargeMemFile.h"
#include "framework/output/VxPrintFileFormat.h"
#include "framework/output/VxTableInfo.h"
#include "platform/file.h"

class CVxDataCell;
class CVxSpreadInfo;

// Open flags.
enum : int {
    VXPF_MEMORY = 0x01,     // the file lives in memory
    VXPF_TEMPORARY = 0x02,  // a disk file is deleted when the writer goes away
};

class CVxPrintFile : public CVxDrawing {
    VX_DECLARE_DYNAMIC(CVxPrintFile)

public:
    CVxPrintFile();
    ~CVxPrintFile() override;
    CVxPrintFile(const CVxPrintFile&) = delete;
    CVxPrintFile& operator=(const CVxPrintFile&) = delete;

    // --- The intermediate-file setting ("Oppsett"/"Mellomfil"), read from the user's settings
    // when the first writer of the process is made. Mode 0 the caller's choice, 1 disk, 2 block
    // memory, 3 plain memory; the block size of mode 2 is held within 1024..65535, 0x8000 else.
    static void SetIntermediateFileSetting(int mode, int size);
    static int GetIntermediateFileMode();
    static unsigned GetBlockSize();

    // --- Storage.
    // Creates the storage and writes the header, the identification comment and the prologue.
    // A name is only used for a disk file; without one a disk file is a new temporary file made
    // and opened at once (mode 0600, prefix "~vx"). False when the disk file cannot be created:
    // the writer then has no storage and refuses every record.
    virtual bool Open(const char* fileName, int flags);
    // Epilogue, record 0, then back to the start for the player. Nothing without storage.
    void Close();
    bool IsOpen() const { return m_pFile != nullptr; }
    bool IsClosed() const { return m_bClosed; }
    int GetOpenFlags() const { return m_nOpenFlags; }
    // The storage, for the player; null before a successful Open.
    CFile* GetFile() const { return m_pFile.get(); }
    const std::string& GetFileName() const { return m_strFileName; }
    // The whole stream of a memory file (empty for a disk file).
    std::vector<std::uint8_t> GetMemoryBytes() const;

    // --- Record primitives. Without storage they throw CFileException (generic).
    void WriteHeader();
    // Ends an open text run with its 0 byte when the code differs, then writes the code.
    void WriteOpcode(int code);
    void WriteInt(std::int32_t value);
    void WriteFloat(float value);
    void WriteByte(std::uint8_t value);
    // Null: length 0; otherwise the length with the NUL, the 1252 bytes and the NUL.
    void WriteString(const char* text);
    void WriteString(std::string_view text);
    void WritePoints(const CVxPoint* points, int count);
    // Flowing text (record 1): consecutive calls extend one run.
    void WriteText(std::string_view text);
    // One 1252 byte of flowing text; 0 would end the run early and is ignored.
    void WriteChar(char c);
    void WriteTextId(unsigned id);
    // Flowing text on the report's mark colour, as an over-utilised value is marked.
    void WriteMarkedText(std::string_view text);
    int GetLastRecordCode() const { return m_nLastCode; }

    // --- Operations added after those of the drawing interface.
    virtual void WritePrologue();
    virtual void WriteEpilogue();
    // Called first by every drawing operation.
    virtual void FlushPending();

    // --- Report-layout primitives (one record each). The Define functions return the handle.
    int DefineColumn(int left, int width, int reference);
    int DefineTab(int position, int reference, int font, int characters);
    int DefineDecimalTab(int position, int reference, int font, int characters, int decimals);
    void FreeTab(int tab);
    int DefineFont(const LOGFONT* font, int size, COLORREF colour);
    void WriteTableOfContentsRecord(const char* title, int titleFont, int topFont, int deeperFont,
                                    int column);
    // Also switches the automatic heading numbers on.
    void SetChapterPageBreak(bool on);
    void SetPageMargin(int side, int distance);
    void SetFirstPageNumber(int number);
    void SetPageNumberPrefix(const char* text);
    void SelectColumn(int column);
    void SetAlignment(int alignment);
    // How the current column breaks a line wider than itself (record 18): 0 cuts it at the edge
    // (the player's default), 1 wraps at any character, 2 after the last character that is not
    // a letter or digit.
    void SetWrapMode(int mode);
    void SelectReportFont(int font);
    void BeginKeptBlock(int kind, int lines);
    void WriteLineFeeds(int count);
    void WriteComment(const char* text);
    void WriteRunningHeading(int tab, int alignment);
    void WriteTextAtTab(const char* text, int tab, int alignment);
    void ResetMeasure(int slot);
    void MeasureText(int slot, int font, const char* text, int extra, int flags);
    void MeasureTabSpan(int slot, int font, int tabA, int tabB, int extra, int flags);
    void DrawRule(int start, int end, int penWidth, int reserved);
    void SetPageFrame(int penWidth, int distanceX, int distanceY);

    // --- Report layer: text and headings.
    // Now, in the regional short and long date formats and the regional time format.
    static std::string GetDateText();
    static std::string GetLongDateText();
    static std::string GetTimeText();
    void WriteTextAtTabId(unsigned id, int tab, int alignment);
    // The value with the regional integer formatting and thousands grouping ("%i" without a
    // format), then record 51.
    void WriteNumberAtTab(int value, const char* format, int tab, int alignment);
    void MeasureTextId(int slot, int font, unsigned id, int extra, int flags);
    // Report font 5 (level 0) or 6, the blank lines of position 2 (level 0) or 3, the heading.
    // The heading is kept on one page with the lines that follow it (kHeadingKeptLines, the
    // heading's own line included; a figure that fits counts for all of them), so that it never
    // stands alone at the foot of a page.
    static constexpr int kHeadingKeptLines = 6;
    void WriteHeading(std::string_view text, int level);
    // A line that names the figure or table after it (in the current font), then a line feed;
    // kept on one page with what follows it as a heading is, so that it never stands alone at the
    // foot of a page while its figure begins the next.
    void WriteCaption(std::string_view text);
    void WriteHeadingId(unsigned id, int level);
    // Record 49 with the automatic number. Control characters of the title become blanks, so
    // that the contents list made from the headings keeps one entry a line.
    void WriteHeadingRecord(std::string_view text, int level, int tab, int alignment);
    void WriteHeadingRecordId(unsigned id, int level, int tab, int alignment);
    // The number a heading of that level gets now ("" when numbering is off or level < 0);
    // advances the counters.
    std::string NextHeadingNumber(int level);
    bool IsHeadingNumbering() const { return m_bHeadingNumbering; }
    // Blank-line count of a position (0..6); 0 for a position the table does not hold.
    int GetBlankLines(int position) const;
    void WriteBlankLines(int position);
    // What a report writes right after the heading of a block whose results were not
    // calculated (the document's status bits for them are off): the heading's line ended, then
    // the line "Ikke beregnet" in report font 9, in place of the block's numbers, so that the
    // printout says so.
    void WriteNotCalculated();

    // --- Report layer: groups (label / symbol / value / unit of one bound record). The Add
    // functions queue; PrintGroups writes every queued group side by side and empties the queue.
    // A group or column for an id not queued is ignored.
    int AddGroup(CVxSpreadInfo* info, unsigned title, int level, unsigned labelSample,
                 unsigned symbolSample, unsigned valueSample, unsigned unitSample, int flags);
    void AddGroupColumn(int group, int column, unsigned label, unsigned symbol, unsigned unit,
                        unsigned valueList, void* user);
    void PrintGroups();
    // --- Report layer: tables (one line per row of a bound record list). A table whose list has
    // no row prints nothing, not even its title.
    int AddTable(CVxSpreadInfo* info, unsigned title, int level, unsigned rowNumberHeader,
                 int rowNumberHeaderRow, int symbolRow, int flags);
    void AddTableColumn(int table, int column, unsigned explanation, unsigned header1,
                        unsigned header2, unsigned header3, bool span, unsigned valueList,
                        int alignFlags);
    void PrintTables();
    // The highest row number into measure slot 1 (report font 10, one character).
    void MeasureRowNumberColumn(CVxTableInfo& table);
    // Whether table headers are repeated on every page and column explanations printed; the
    // engineering writer takes them from the report settings.
    virtual bool WantsRepeatedTableHeaders() const { return false; }
    virtual bool WantsColumnExplanations() const { return false; }
    // Whether a table is kept on one page with its head and first row (on by default); a report
    // switches it off around a table and restores it afterwards.
    bool GetKeepTogether() const { return m_bKeepTogether; }
    void SetKeepTogether(bool on) { m_bKeepTogether = on; }

    // A generous estimate of a text's width (0.1 mm) in a report font defined in this file, and
    // the width between the margins (and inside the page frame) on the narrowest paper the
    // reports go to, A4; 0 when the font or the margins are not known. Queued groups stand side
    // by side only as far as these say that they fit.
    int EstimateTextWidth(int font, std::string_view text) const;
    int GetTextAreaWidth() const;
    static constexpr int kNarrowestPaperWidth = 2100;

    // The text with the regional decimal separator and zeros up to n decimals.
    static std::string PadDecimals(std::string text, int n);
    // Decimals of the bound column's display format ("%.3f" 3, "%.2e" 7, none 0).
    static int GetColumnDecimals(CVxSpreadInfo* info, int column);
    // The background of over-utilised values and the one put back after them.
    static void SetHighlightColours(COLORREF mark, COLORREF background);

    // What is told of each value a group or a table prints: the cell it was read from, the value
    // list it was read through (0: the value itself) and the text written for it.
    using CellPrinted =
        std::function<void(const CVxDataCell& cell, unsigned valueList, const std::string& text)>;
    // Tells `observer` of each value any writer's groups and tables print from now on, until
    // another (or none) is set; what is printed does not change. A check of the paper against the
    // document it was printed from sets one.
    static void SetCellObserver(CellPrinted observer);

    // The engineering hooks of the report layer; the base answers as no engineering writer.
    virtual void OnGroupCell(int group, int column, CVxDataCell& cell);
    virtual bool IsRowPrintable(int row, CVxSpreadInfo* info);

    // --- Drawing interface: every operation records itself.
    void BeginFigure(int areaWidth, int areaHeight, int marginX, int marginY, float offsetX,
                     float offsetY, float extentX, float extentY, int flags) override;
    void EndFigure() override;
    void SetMapMode(int mode, bool push) override;
    void RestoreMapMode() override;
    void SetViewportOrg(int x, int y, bool push) override;
    void RestoreViewportOrg() override;
    void SetTextAlign(unsigned align, bool push) override;
    void RestoreTextAlign() override;
    void SetTextColor(COLORREF colour, bool push) override;
    void RestoreTextColor() override;
    void SetBkColor(COLORREF colour, bool push) override;
    void RestoreBkColor() override;
    void SetBkMode(int mode, bool push) override;
    void RestoreBkMode() override;
    void SetPolyFillMode(int mode, bool push) override;
    void RestorePolyFillMode() override;
    void SetDimensionMarkSize(int size) override;
    void SetArrowSize(int size) override;
    void SelectPenIndirect(const LOGPEN& pen, bool push) override;
    // A null pen is written as sixteen zero bytes.
    void SelectPenIndirect(const LOGPEN* pen, bool push);
    void SelectPen(int style, int width, COLORREF colour, bool push) override;
    void RestorePen() override;
    void SelectFontIndirect(const LOGFONT& font, bool push) override;
    void SelectFont(int height, int width, int escapement, int orientation, int weight, int italic,
                    int underline, int strikeOut, int charSet, int outPrecision, int clipPrecision,
                    int quality, int pitchAndFamily, const char* face, bool push) override;
    void RestoreFont() override;
    void SelectSolidBrush(COLORREF colour, bool push) override;
    void SelectHatchBrush(int hatch, COLORREF colour, bool push) override;
    void RestoreBrush() override;
    void TextOut(float x, float y, std::string_view text) override;
    int DrawText(std::string_view text, float x1, float y1, float x2, float y2,
                 unsigned format) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void Rectangle(float x1, float y1, float x2, float y2) override;
    void RoundRect(float x1, float y1, float x2, float y2, float cornerX, float cornerY) override;
    void Ellipse(float x1, float y1, float x2, float y2) override;
    void DrawMarker(float x, float y, int width, int height) override;
    void Arc(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
             float yEnd) override;
    void Chord(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
               float yEnd) override;
    void Pie(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
             float yEnd) override;
    void Polyline(const CVxPoint* points, int count) override;
    void Polygon(const CVxPoint* points, int count) override;
    void PolyPolygon(const CVxPoint* points, const int* counts, int polygons) override;
    void DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF colour,
                         int width) override;
    void DrawDimension(float x1, float y1, float x2, float y2, float value, const char* format,
                       int flags) override;
    void DrawArrow(float x1, float y1, float x2, float y2, int flags) override;
    void DrawLabelledArrow(float x1, float y1, float x2, float y2, const char* text,
                           int flags) override;
    void DrawScale(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                   int flags) override;
    void DrawBoxSymbol(float x1, float y1, float x2, float y2) override;
    void DrawNumberedCircle(float x, float y, COLORREF colour, COLORREF textColour, int diameter,
                            int number, int flags) override;
    void BeginPath() override;
    void EndPath() override;
    void FlattenPath() override;
    void FillPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;
    void SetArcDirection(int direction) override;
    void ArcTo(float x1, float y1, float x2, float y2, float xStart, float yStart, float xEnd,
               float yEnd) override;

protected:
    // Writes the raw bytes; throws CFileException without storage.
    void WriteBytes(const void* data, std::size_t size);
    void WriteBool(bool value) { WriteInt(value ? 1 : 0); }
    // The 60 bytes of a Windows LOGFONTA.
    void WriteLogFont(const LOGFONT& font);
    void WriteBox(float x1, float y1, float x2, float y2);
    void WriteArcRecord(int code, float x1, float y1, float x2, float y2, float xStart,
                        float yStart, float xEnd, float yEnd);
    // The figure record itself, for writers that defer it.
    void WriteBeginFigureRecord(int areaWidth, int areaHeight, int marginX, int marginY,
                                float offsetX, float offsetY, float extentX, float extentY,
                                int flags);

    std::unique_ptr<CFile> m_pFile;
    std::string m_strFileName;
    int m_nOpenFlags = 0;
    bool m_bNamedDiskFile = false;  // opened by the caller's name, not made as a temporary file
    int m_nLastCode = -1;
    bool m_bClosed = false;
    int m_nNextColumn = 0;
    std::set<int> m_Columns;
    int m_nNextTab = 0;
    int m_nNextFont = 0;
    int m_nNextRule = 0;
    int m_nCurrentColumn = 0;
    bool m_bHeadingNumbering = false;
    std::vector<std::uint16_t> m_HeadingCounters;
    // Values of groups and tables: the text of a cell, whether it is a text kind (left-aligned
    // unless numbers share the column) and whether it is a number kind.
    // A text cell wider than `limit` (0.1 mm; 0: no limit) is cut to it with an ellipsis.
    void WriteCellValue(CVxSpreadInfo* info, int column, int row, unsigned valueList, int tab,
                        int alignment, int limit = 0);
    void LayoutTableColumns(CVxTableInfo& table);
    // The lines of the tables' titles, header rows and first rows printed (at most two), with
    // the blank lines before each: what a table's head is kept on one page with.
    int TableLeadLines(const std::vector<std::unique_ptr<CVxTableInfo>>& tables);
    // The steps of PrintTables.
    std::vector<std::vector<std::unique_ptr<CVxTableInfo>>> TakeTableBatches();
    void PlaceTablesSideBySide(std::vector<std::unique_ptr<CVxTableInfo>>& tables);
    void WriteTableHeaders(const std::vector<std::unique_ptr<CVxTableInfo>>& tables, bool repeat);
    void WriteTableRows(const std::vector<std::unique_ptr<CVxTableInfo>>& tables, bool repeat,
                        int linesAfter);
    // The lines of the first table's column explanations with the blank lines before them; 0
    // when none are printed.
    int ColumnExplanationLines(const std::vector<std::unique_ptr<CVxTableInfo>>& tables);
    void WriteColumnExplanations(const CVxTableInfo& table);
    void FreeTableTabs(const std::vector<std::unique_ptr<CVxTableInfo>>& tables);

    std::vector<std::unique_ptr<CVxTableInfo>> m_Tables;
    int m_nNextTable = 0;
    bool m_bKeepTogether = true;

    std::vector<std::unique_ptr<CVxGroupInfo>> m_Groups;
    int m_nNextGroup = 0;
    // Writes the groups side by side (the layout, the titles and the rows round by round).
    void WriteGroups(std::vector<std::unique_ptr<CVxGroupInfo>>& groups);
    // The estimated width (0.1 mm) a group takes, the room before the next group included.
    int EstimateGroupWidth(const CVxGroupInfo& group) const;

    // What the layout estimates know of the file: each report font's size (0.1 pt) and weight,
    // the page margins (0.1 mm, -1 until set) and the page frame's horizontal distance.
    struct ReportFontSize {
        int size = 0;
        bool bold = false;
    };
    std::vector<ReportFontSize> m_FontSizes;
    int m_nMargins[4] = {-1, -1, -1, -1};
    int m_nFrameDistanceX = 0;
    // The blank-line counts of the seven positions; filled by the page set-up.
    std::vector<std::uint16_t> m_BlankLines;
};
