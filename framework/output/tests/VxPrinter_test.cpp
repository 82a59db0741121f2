// The printer-file player on the recording device context of a printer at 600 and 1200 dpi.
#include "framework/output/VxPrinter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "framework/data/VxCountrySettings.h"
#include "framework/output/fuzz/printfile_play.h"
#include "framework/output/tests/PrinterTestSupport.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

using namespace prtest;
using namespace pftest;

namespace {

class PlayerTest : public ::testing::TestWithParam<int> {
protected:
    int Dpi() const { return GetParam(); }
    // Device units of a length in 0.1 mm: L x dpi x 10 / 2540, truncated.
    int Len(int tenthMm) const { return tenthMm * Dpi() * 10 / 2540; }
    FontModel Model(int size = 120) const { return ModelOf(size, Dpi()); }
    // A figure's area is sized by its drawing from the device's millimetres and pixels:
    // v x HORZRES / (HORZSIZE x 10), rounded (and likewise vertically).
    int AreaX(int tenthMm) const {
        const CDeviceCaps caps = PrinterCaps(Dpi());
        return (2 * tenthMm * caps.horzRes + caps.horzSize * 10) / (caps.horzSize * 20);
    }
    int AreaY(int tenthMm) const {
        const CDeviceCaps caps = PrinterCaps(Dpi());
        return (2 * tenthMm * caps.vertRes + caps.vertSize * 10) / (caps.vertSize * 20);
    }
};

INSTANTIATE_TEST_SUITE_P(Dpi, PlayerTest, ::testing::Values(600, 1200));

// A figure of 30 mm x `height` (0.1 mm) at the column's left edge with its area as given and the
// text below it, holding one line from world (0, 0) to (100, 0).
void WriteLineFigure(CVxPrintFile& pf, int height = 300) {
    pf.BeginFigure(300, height, 0, 0, 0.0f, 0.0f, 300.0f, 300.0f,
                   VXFIG_LEFT | VXFIG_KEEP_AREA | VXFIG_TEXT_BELOW);
    pf.MoveTo(0.0f, 0.0f);
    pf.LineTo(100.0f, 0.0f);
    pf.EndFigure();
}

// The last Polyline of a page, or null.
const CDcPrimitive* LastLine(const std::vector<CDcPrimitive>& page) {
    const CDcPrimitive* line = nullptr;
    for (const CDcPrimitive& p : page)
        if (p.op == CDcPrimitive::Polyline) line = &p;
    return line;
}

// The first Polyline of a page with that pen width, or null.
const CDcPrimitive* LineOfWidth(const std::vector<CDcPrimitive>& page, int width) {
    for (const CDcPrimitive& p : page)
        if (p.op == CDcPrimitive::Polyline && p.pen.lopnWidth.x == width) return &p;
    return nullptr;
}

TEST_P(PlayerTest, ConvertsLengthsPensAndTheFigureGap) {
    CRecordDC dc(PrinterCaps(Dpi()));
    CPrintInfo info;
    CVxPrinter player;
    player.BeginPrinting(&dc, &info);
    const int k = Dpi() / 600;
    // 25 mm: 250 x 600 x 10 / 2540 = 590.55; at 1200 dpi 1181.1.
    EXPECT_EQ(player.LengthToDeviceX(250), k == 1 ? 590 : 1181);
    EXPECT_EQ(player.LengthToDeviceY(250), k == 1 ? 590 : 1181);
    // A pen of 0.34 mm: 34 x 600 / 2540 = 8.03; at 1200 dpi 16.06.
    EXPECT_EQ(player.PenToDeviceX(34), k == 1 ? 8 : 16);
    EXPECT_EQ(player.PenToDeviceY(34), k == 1 ? 8 : 16);
    // The 5 mm between a figure and its text: 500 x 600 / 2540 = 118.1; 236.2.
    EXPECT_EQ(player.LengthToDeviceX(50), k == 1 ? 118 : 236);
    // The unprintable parts from the escapes: 4960 - 100 - 4760 and 7016 - 120 - 6776.
    EXPECT_EQ(player.GetMetrics().offsetX, 100 * k);
    EXPECT_EQ(player.GetMetrics().offsetY, 120 * k);
    EXPECT_EQ(player.GetMetrics().unprintableRight, 100 * k);
    EXPECT_EQ(player.GetMetrics().unprintableBottom, 120 * k);
    // The 8-point default font: height 80 x dpi / 720, rounded, as the cell (66.7; 133.3).
    EXPECT_EQ(player.GetMetrics().textHeight8, k == 1 ? 67 : 133);
}

TEST_P(PlayerTest, MarginsLoseTheUnprintablePartUnlessTheyAreSmaller) {
    Report r;
    r.pf.SetPageMargin(0, 250);  // left 25 mm
    r.pf.SetPageMargin(1, 200);  // right 20 mm
    r.pf.SetPageMargin(2, 300);  // top 30 mm
    r.pf.SetPageMargin(3, 1);    // bottom 0.1 mm: inside the unprintable part
    r.pf.Close();
    CRecordDC dc(PrinterCaps(Dpi()));
    CPrintInfo info;
    CVxPrinter player;
    ASSERT_TRUE(player.AttachPrintFile(&r.pf));
    player.BeginPrinting(&dc, &info);
    ASSERT_TRUE(player.PrintPage(&dc, &info));
    const int k = Dpi() / 600;
    EXPECT_EQ(player.GetMargin(0), Len(250) - 100 * k);
    EXPECT_EQ(player.GetMargin(1), Len(200) - 100 * k);
    EXPECT_EQ(player.GetMargin(2), Len(300) - 120 * k);
    EXPECT_EQ(player.GetMargin(3), 0);
    EXPECT_EQ(player.GetLastPage(), 1);
}

// Lengths, pens and margins far beyond any paper (a damaged file gave a right margin and a page
// frame whose sum overflowed the int) stay within +-2^27 pixels, so the page frame and the body's
// bounds made of them are ints; the page plays without a fault.
TEST_P(PlayerTest, LengthsBeyondAnyPaperStayWithinTheDeviceRange) {
    constexpr int kEnd = 1 << 27;
    {
        CRecordDC dc(PrinterCaps(Dpi()));
        CPrintInfo info;
        CVxPrinter player;
        player.BeginPrinting(&dc, &info);
        EXPECT_EQ(player.LengthToDeviceX(INT_MAX), kEnd);
        EXPECT_EQ(player.LengthToDeviceY(INT_MIN), -kEnd);
        EXPECT_EQ(player.PenToDeviceX(INT_MIN), -kEnd);
        EXPECT_EQ(player.PenToDeviceY(INT_MAX), kEnd);
    }
    Report r;
    r.pf.SetPageMargin(0, INT_MAX);
    r.pf.SetPageMargin(1, INT_MAX);
    r.pf.SetPageMargin(3, INT_MAX);
    r.pf.SetPageFrame(INT_MIN, INT_MIN, INT_MAX);
    r.pf.SetPageFrame(INT_MAX, INT_MIN, INT_MIN);
    r.pf.WriteText("tekst\n");
    r.pf.Close();
    CRecordDC dc(PrinterCaps(Dpi()));
    CPrintInfo info;
    CVxPrinter player;
    ASSERT_TRUE(player.AttachPrintFile(&r.pf));
    player.BeginPrinting(&dc, &info);
    player.PrintPage(&dc, &info);
    for (int side = 0; side < 4; ++side) {
        EXPECT_LE(player.GetMargin(side), kEnd) << side;
        EXPECT_GE(player.GetMargin(side), -kEnd) << side;
    }
    EXPECT_FALSE(dc.Records().empty());  // the frame at least
}

// Columns placed one after another far beyond any paper (a damaged file; the reader's fuzzer
// found it) keep their left edges and widths within +-2^27 pixels, so that a column's right edge
// is an int: a line printed in the last one plays without a fault.
TEST_P(PlayerTest, ColumnsChainedBeyondAnyPaperKeepTheirEdgesInTheDeviceRange) {
    Report r;
    int column = r.pf.DefineColumn(INT_MAX, INT_MAX, VXPF_LEFT_MARGIN);
    for (int i = 0; i < 20; ++i) column = r.pf.DefineColumn(INT_MAX, INT_MAX, column);
    r.pf.SelectColumn(column);
    r.pf.WriteText("tekst\n");
    r.pf.Close();
    const Played played = PlayAll(r.pf, Dpi());
    EXPECT_EQ(played.lastPage, 1);
    EXPECT_EQ(played.pages.size(), 1u);
}

TEST_P(PlayerTest, AnEmptyFilePlaysAsOneEmptyPage) {
    Report r;
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 1u);
    EXPECT_TRUE(p.pages[0].empty());
    EXPECT_EQ(p.lastPage, 1);
}

TEST_P(PlayerTest, WrapModesCutOrBreakALongLine) {
    struct Case {
        int mode;
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, "abcdefghijklmno\n", {"abcdefghij"}},
        {1, "abcdefghijklmno\n", {"abcdefghij", "klmno"}},
        {2, "abc defghijklm\n", {"abc ", "defghijklm"}},
        {2, "abcdefghijklmno\n", {"abcdefghij", "klmno"}},  // no word end: the whole line
        // An opening bracket stays with what it opens; a point inside a number does not end a
        // word while there is a blank to break at.
        {2, "abc (defghij)\n", {"abc ", "(defghij)"}},
        {2, "ab kap 8.2.3\n", {"ab kap ", "8.2.3"}},
        {2, "abc-(defghijk\n", {"abc-", "(defghijk"}},
    };
    const FontModel m = Model();
    // Ten characters wide: 10 character widths, in 0.1 mm rounded up.
    const int width = (10 * m.charWidth * 254 + Dpi() - 1) / Dpi();
    // The record written by hand and by the writer's SetWrapMode.
    for (bool writer : {false, true})
        for (const Case& c : cases) {
            Report r;
            const int font = r.Font();
            r.pf.DefineColumn(0, width, VXPF_LEFT_MARGIN);
            r.pf.SelectReportFont(font);
            if (writer)
                r.pf.SetWrapMode(c.mode);
            else
                r.Record(VXPR_WRAP_MODE, {c.mode});
            r.pf.WriteText(c.text);
            const auto texts = OnlyPageTexts(r, Dpi());
            ASSERT_EQ(texts.size(), c.lines.size())
                << "mode " << c.mode << " " << c.text << " writer " << writer;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_EQ(texts[i].text, c.lines[i]) << "mode " << c.mode << " writer " << writer;
                EXPECT_EQ(texts[i].x, 0);
                EXPECT_EQ(texts[i].y, m.ascentPart + static_cast<int>(i) * m.lineHeight);
            }
        }
}

TEST_P(PlayerTest, LinesAreLeftRightOrCentred) {
    const FontModel m = Model();
    const int width = PrinterCaps(Dpi()).horzRes;
    const int text = 4 * m.charWidth;
    const int expected[] = {0, width - text, (width - text) / 2};
    for (int alignment = 0; alignment < 3; ++alignment) {
        Report r;
        r.Begin();
        r.pf.SetAlignment(alignment);
        r.pf.WriteText("abcd\n");
        const auto texts = OnlyPageTexts(r, Dpi());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].x, expected[alignment]) << "alignment " << alignment;
    }
}

// A value the report marks (an over-utilised one) stands on the mark colour, exactly behind its
// own characters and the height of its line; text before and after it and a page of text
// without marks draw no background.
TEST_P(PlayerTest, MarkedTextStandsOnItsColour) {
    const FontModel m = Model();
    Report r;
    r.Begin();
    r.pf.WriteText("ab ");
    r.pf.WriteMarkedText("1.07");
    r.pf.WriteText(" cd\n");
    r.pf.WriteText("ef\n");
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 1u);
    std::vector<RECT> fills;
    std::vector<COLORREF> colours;
    for (const CDcPrimitive& prim : p.pages[0])
        if (prim.op == CDcPrimitive::FillRect) {
            fills.push_back(prim.rect);
            colours.push_back(prim.brush.lbColor);
        }
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(colours[0], RGB(255, 255, 0));
    // "ab " is 3 characters, the mark 4, on the first line.
    EXPECT_EQ(fills[0].left, 3 * m.charWidth);
    EXPECT_EQ(fills[0].right, 7 * m.charWidth);
    EXPECT_EQ(fills[0].top, 0);
    EXPECT_EQ(fills[0].bottom, m.lineHeight);
    // The text itself is whole and in order.
    EXPECT_EQ(PageText(p.pages[0]), "ab  1.07  cd ef");
}

TEST_P(PlayerTest, DecimalTabsAlignOnTheSeparatorOfTheHeader) {
    const FontModel m = Model();
    Report r;
    const char sep = static_cast<char>(r.pf.GetMemoryBytes().at(16));
    const int font = r.Begin();
    // 100 mm from the column's left edge, two decimals: the separator and two digits stand
    // right of the tab's x.
    const int tab = r.pf.DefineDecimalTab(1000, VXPF_COLUMN_LEFT, font, 0, 2);
    const std::string rows[] = {std::string("12") + sep + "50", "*12", "125"};
    for (const std::string& row : rows) {
        r.pf.WriteTextAtTab(row.c_str(), tab, VXALIGN_LEFT);
        r.pf.WriteLineFeeds(1);
    }
    const auto texts = OnlyPageTexts(r, Dpi());
    ASSERT_EQ(texts.size(), 3u);
    const int x = Len(1000) - 3 * m.charWidth;
    EXPECT_EQ(texts[0].x, x - 2 * m.charWidth);  // "12" ends at the tab
    EXPECT_EQ(texts[1].x, x);                    // a "*" text starts at it
    EXPECT_EQ(texts[2].x, x - 3 * m.charWidth);  // no separator: wholly left of it
}

// A tab stop at either end of the range of int (a damaged print file): text right-aligned, centred
// or on a decimal tab there is placed without overflowing, and the page goes on printing.
TEST_P(PlayerTest, TextAtATabAtTheEndOfTheRangeOfIntLeavesThePagePrinting) {
    Report r;
    const int font = r.Begin();
    for (const int position : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        // Each tab measured from the one before, until the place reaches the end of the range.
        int tab = r.pf.DefineTab(position, VXPF_COLUMN_LEFT, font, 0);
        for (int i = 0; i < 4; ++i) tab = r.pf.DefineTab(position, tab, font, 0);
        const int decimal = r.pf.DefineDecimalTab(position, tab, font, 0, 2);
        r.pf.WriteTextAtTab("abc", tab, VXALIGN_RIGHT);
        r.pf.WriteTextAtTab("abc", tab, VXALIGN_CENTRE);
        r.pf.WriteTextAtTab("12.50", decimal, VXALIGN_LEFT);
        r.pf.WriteLineFeeds(1);
    }
    r.pf.WriteText("Etter\n");
    const auto texts = OnlyPageTexts(r, Dpi());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "Etter");
    EXPECT_EQ(texts.back().x, 0);
}

TEST_P(PlayerTest, HeaderAndFooterTakeTheirHeightsAndPlaces) {
    const FontModel m = Model();
    const int k = Dpi() / 600;
    Report r;
    r.pf.SetPageMargin(2, 300);
    r.pf.SetPageMargin(3, 200);
    const int font = r.Font();
    const int column = r.Column();
    r.Record(VXPR_BEGIN_PAGE_HEADER, {});
    r.pf.SelectColumn(column);
    r.pf.SelectReportFont(font);
    r.pf.WriteText("Topp\n");
    r.Record(VXPR_END_PAGE_HEADER, {});
    r.Record(VXPR_BEGIN_PAGE_FOOTER, {});
    r.pf.SelectColumn(column);
    r.pf.SelectReportFont(font);
    r.pf.WriteText("Bunn\n");
    r.Record(VXPR_END_PAGE_FOOTER, {});
    r.pf.SelectReportFont(font);
    r.pf.WriteText("Tekst\n");
    const auto texts = OnlyPageTexts(r, Dpi());
    ASSERT_EQ(texts.size(), 3u);
    const int top = Len(300) - 120 * k;
    const int bottom = Len(200) - 120 * k;
    EXPECT_EQ(texts[0].text, "Topp");
    EXPECT_EQ(texts[0].y, top + m.ascentPart);
    EXPECT_EQ(texts[1].text, "Tekst");
    EXPECT_EQ(texts[1].y, top + m.lineHeight + m.ascentPart);
    EXPECT_EQ(texts[2].text, "Bunn");
    EXPECT_EQ(texts[2].y, PrinterCaps(Dpi()).vertRes - bottom - m.lineHeight + m.ascentPart);
}

TEST_P(PlayerTest, ThePageFrameStandsWhereTheMarginsWere) {
    const int k = Dpi() / 600;
    Report r;
    r.pf.SetPageMargin(0, 250);
    r.pf.SetPageMargin(1, 200);
    r.pf.SetPageMargin(2, 300);
    r.pf.SetPageMargin(3, 200);
    r.pf.SetPageFrame(34, 20, 20);
    r.Begin();
    r.pf.WriteText("Tekst\n");
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 1u);
    const int left = Len(250) - 100 * k, top = Len(300) - 120 * k;
    const int right = PrinterCaps(Dpi()).horzRes - (Len(200) - 100 * k);
    const int bottom = PrinterCaps(Dpi()).vertRes - (Len(200) - 120 * k);
    std::vector<const CDcPrimitive*> lines;
    for (const CDcPrimitive& prim : p.pages[0])
        if (prim.op == CDcPrimitive::Polyline) lines.push_back(&prim);
    ASSERT_EQ(lines.size(), 4u);
    const POINT starts[] = {{left, top}, {left, bottom}, {left, top}, {right, top}};
    const POINT ends[] = {{right, top}, {right, bottom}, {left, bottom}, {right, bottom}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]->pen.lopnWidth.x, 8 * k) << "line " << i;  // 0.34 mm
        EXPECT_EQ(lines[i]->points.front(), starts[i]) << "line " << i;
        EXPECT_EQ(lines[i]->points.back(), ends[i]) << "line " << i;
    }
    // The text stands inside the frame by its distance.
    const auto texts = Texts(p.pages[0]);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, left + Len(20));
}

TEST_P(PlayerTest, ARuleOfANegativePenIsATenthOfAMillimetre) {
    Report r;
    r.Begin();
    r.pf.DrawRule(VXPF_LEFT_MARGIN, VXPF_RIGHT_MARGIN, -1, 0);
    r.pf.WriteLineFeeds(1);
    r.pf.DrawRule(VXPF_LEFT_MARGIN, VXPF_RIGHT_MARGIN, 34, 0);
    r.pf.WriteLineFeeds(1);
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 1u);
    // 10 x dpi / 2540: 2.36 and 4.72; 34 x dpi / 2540: 8.03 and 16.06.
    const int k = Dpi() / 600;
    const CDcPrimitive* thin = LineOfWidth(p.pages[0], 2 * k);
    const CDcPrimitive* thick = LineOfWidth(p.pages[0], 8 * k);
    ASSERT_NE(thin, nullptr);
    ASSERT_NE(thick, nullptr);
    EXPECT_EQ(thin->points.front().x, 0);
    EXPECT_EQ(thin->points.back().x, PrinterCaps(Dpi()).horzRes);
}

TEST_P(PlayerTest, PageNumbersCarryThePrefixAndTheFirstNumber) {
    Report r;
    r.pf.SetFirstPageNumber(5);
    r.pf.SetPageNumberPrefix("Side ");
    r.Begin();
    r.Record(VXPR_PAGE_NUMBER, {});
    r.pf.WriteLineFeeds(1);
    r.Record(VXPR_PAGE_BREAK, {});
    r.Record(VXPR_PAGE_NUMBER, {});
    r.pf.WriteLineFeeds(1);
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(PageText(p.pages[0]), "Side 5");
    EXPECT_EQ(PageText(p.pages[1]), "Side 6");
    EXPECT_EQ(p.lastPage, 2);
}

// The body of the test printer holds this many lines of the 12-point font: the page ends when
// the next line would pass the bottom, so after line n when (n + 1) lines pass the height.
int LinesPerPage(int dpi) {
    return PrinterCaps(dpi).vertRes / ModelOf(120, dpi).lineHeight;
}

std::string Numbered(const char* text, int n) {
    return std::string(text) + " " + std::to_string(n);
}

TEST_P(PlayerTest, ATableOverTwoPagesRepeatsItsHeaderRows) {
    Report r;
    r.Begin();
    r.Record(VXPR_BEGIN_TABLE_HEADER, {});
    r.pf.WriteText("Hode\n");
    r.Record(VXPR_END_TABLE_HEADER, {});
    for (int i = 1; i <= 80; ++i) r.pf.WriteText(Numbered("rad", i) + "\n");
    r.Record(VXPR_END_REPEAT, {});
    r.pf.WriteText("etter\n");
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 2u);
    const auto first = Texts(p.pages[0]);
    const auto second = Texts(p.pages[1]);
    const int lines = LinesPerPage(Dpi());
    ASSERT_EQ(static_cast<int>(first.size()), lines);
    EXPECT_EQ(first[0].text, "Hode");
    EXPECT_EQ(first.back().text, Numbered("rad", lines - 1));
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[0].text, "Hode");
    EXPECT_EQ(second[0].y, Model().ascentPart);
    EXPECT_EQ(second[1].text, Numbered("rad", lines));
    EXPECT_EQ(second.back().text, "etter");
}

TEST_P(PlayerTest, AKeptBlockStaysWhenItFitsElseStartsANewPage) {
    const int lines = LinesPerPage(Dpi());
    struct Case {
        int before;     // lines before the block
        int firstPage;  // lines of the block on the first page
    };
    const Case cases[] = {{10, 5}, {lines - 2, 0}};
    for (const Case& c : cases) {
        Report r;
        r.Begin();
        for (int i = 1; i <= c.before; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
        r.pf.BeginKeptBlock(1, 0);
        for (int i = 1; i <= 5; ++i) r.pf.WriteText(Numbered("blokk", i) + "\n");
        r.Record(VXPR_END_KEPT_BLOCK, {});
        r.pf.Close();
        const Played p = PlayAll(r.pf, Dpi());
        const std::size_t pages = c.firstPage == 5 ? 1u : 2u;
        ASSERT_EQ(p.pages.size(), pages) << "after " << c.before;
        EXPECT_EQ(static_cast<int>(Texts(p.pages[0]).size()), c.before + c.firstPage);
        if (pages == 2) {
            const auto second = Texts(p.pages[1]);
            ASSERT_EQ(second.size(), 5u);
            EXPECT_EQ(second[0].text, "blokk 1");
            EXPECT_EQ(second[0].y, Model().ascentPart);
        }
    }
}

// The page header's running heading names the block whose content the page holds: a page that
// begins with the blank lines, the rule or the kept block written before the next heading, the
// previous block having filled the page before to its foot, carries that heading, not the
// previous one. The first block's length is varied around a page so that one of them ends right
// at the foot.
TEST_P(PlayerTest, ThePageHeaderNamesTheBlockThePageBeginsWith) {
    const int lines = LinesPerPage(Dpi());
    enum Before { kBlankText, kLineFeeds, kRule, kKeptBlock };
    for (Before before : {kBlankText, kLineFeeds, kRule, kKeptBlock}) {
        SCOPED_TRACE(static_cast<int>(before));
        int pagesBeginningWithTheHeading = 0;
        for (int n = lines - 6; n <= lines + 4; ++n) {
            SCOPED_TRACE(n);
            Report r;
            const int font = r.Font();
            const int column = r.Column();
            r.Record(VXPR_BEGIN_PAGE_HEADER, {});
            r.pf.SelectColumn(column);
            r.pf.SelectReportFont(font);
            r.pf.WriteRunningHeading(VXPF_NO_TAB, VXALIGN_LEFT);
            r.pf.WriteLineFeeds(1);
            r.Record(VXPR_END_PAGE_HEADER, {});
            r.pf.SelectReportFont(font);
            r.pf.WriteHeadingRecord("Laster", 0, VXPF_NO_TAB, VXALIGN_LEFT);
            r.pf.WriteLineFeeds(1);
            for (int i = 1; i <= n; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
            switch (before) {
                case kBlankText:
                    r.pf.WriteText("\n\n");
                    break;
                case kLineFeeds:
                    r.pf.WriteLineFeeds(2);
                    break;
                case kRule:
                    r.pf.DrawRule(VXPF_LEFT_MARGIN, VXPF_RIGHT_MARGIN, 10, 0);
                    r.pf.WriteLineFeeds(1);
                    break;
                case kKeptBlock:
                    r.pf.BeginKeptBlock(1, CVxPrintFile::kHeadingKeptLines);
                    break;
            }
            r.pf.WriteHeadingRecord("Snitt", 0, VXPF_NO_TAB, VXALIGN_LEFT);
            r.pf.WriteLineFeeds(1);
            r.pf.WriteText("tekst\n");
            r.pf.Close();
            const Played p = PlayAll(r.pf, Dpi());
            ASSERT_GE(p.pages.size(), 1u);
            ASSERT_LE(p.pages.size(), 2u);
            // The header's line, then the body's: the header names the heading in force at the
            // body's first line, the heading itself when it begins the page.
            std::string inForce = "Laster";
            for (std::size_t i = 0; i < p.pages.size(); ++i) {
                const auto texts = Texts(p.pages[i]);
                ASSERT_GE(texts.size(), 2u) << "page " << i + 1;
                const bool begins = texts[1].text == "Snitt";
                pagesBeginningWithTheHeading += begins && i > 0 ? 1 : 0;
                EXPECT_EQ(texts[0].text, begins ? "Snitt" : inForce) << "page " << i + 1;
                for (std::size_t t = 1; t < texts.size(); ++t)
                    if (texts[t].text == "Snitt") inForce = "Snitt";
            }
        }
        EXPECT_GT(pagesBeginningWithTheHeading, 0);
    }
}

// A figure's caption is kept with its figure: when the figure does not fit below it, the caption
// begins the next page with it instead of standing alone at the foot of this one; when it fits,
// both stay.
TEST_P(PlayerTest, ACaptionGoesToTheNextPageWithItsFigure) {
    const int lines = LinesPerPage(Dpi());
    struct Case {
        int figureHeight;  // 0.1 mm
        std::size_t pages;
    };
    for (const Case& c : {Case{1500, 2u}, Case{100, 1u}}) {
        SCOPED_TRACE(c.figureHeight);
        Report r;
        r.Begin();
        const int before = lines - 8;  // room for about eight lines
        for (int i = 1; i <= before; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
        r.pf.WriteCaption("Figur 1");
        WriteLineFigure(r.pf, c.figureHeight);
        r.pf.WriteText("etter\n");
        r.pf.Close();
        const Played p = PlayAll(r.pf, Dpi());
        ASSERT_EQ(p.pages.size(), c.pages);
        const auto first = Texts(p.pages[0]);
        if (c.pages == 1) {
            EXPECT_EQ(first[before].text, "Figur 1");
            continue;
        }
        ASSERT_EQ(static_cast<int>(first.size()), before);
        EXPECT_EQ(first.back().text, Numbered("linje", before));
        const auto second = Texts(p.pages[1]);
        ASSERT_EQ(second.size(), 2u);
        EXPECT_EQ(second[0].text, "Figur 1");
        EXPECT_EQ(second[0].y, Model().ascentPart);
        ASSERT_NE(LastLine(p.pages[1]), nullptr);  // the figure's line
    }
}

// A heading kept with the lines after it stays on its page only when the kept block that begins
// among those lines (a table's title, a caption) stays there too: here the heading and its blank
// lines fit, the caption's block below them does not, so the heading goes with it to the next
// page instead of standing alone at the foot of this one.
TEST_P(PlayerTest, AHeadingGoesWithTheKeptBlockThatBeginsBelowIt) {
    const int lines = LinesPerPage(Dpi());
    Report r;
    r.Begin();
    const int before = lines - 8;  // room for about eight lines: the heading's six fit
    for (int i = 1; i <= before; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
    r.pf.BeginKeptBlock(1, CVxPrintFile::kHeadingKeptLines);
    r.pf.WriteText("Overskrift\n\n\n\n");
    r.pf.WriteCaption("Tittel");
    for (int i = 1; i <= 8; ++i) r.pf.WriteText(Numbered("rad", i) + "\n");
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 2u);
    const auto first = Texts(p.pages[0]);
    ASSERT_EQ(static_cast<int>(first.size()), before);
    EXPECT_EQ(first.back().text, Numbered("linje", before));
    const auto second = Texts(p.pages[1]);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_EQ(second[0].text, "Overskrift");
    EXPECT_EQ(second[0].y, Model().ascentPart);
    EXPECT_EQ(second[1].text, "Tittel");
}

// Inside a block kept whole, an inner kept block's end is not the outer block's end: the outer one
// still moves whole when its rest does not fit.
TEST_P(PlayerTest, AnInnerKeptBlocksEndDoesNotEndTheOuterOne) {
    const int lines = LinesPerPage(Dpi());
    Report r;
    r.Begin();
    const int before = lines - 6;
    for (int i = 1; i <= before; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
    r.pf.BeginKeptBlock(1, 0);
    r.pf.WriteText("blokk 1\n");
    r.pf.BeginKeptBlock(1, 0);
    r.pf.WriteText("indre\n");
    r.Record(VXPR_END_KEPT_BLOCK, {});
    for (int i = 2; i <= 10; ++i) r.pf.WriteText(Numbered("blokk", i) + "\n");
    r.Record(VXPR_END_KEPT_BLOCK, {});
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(static_cast<int>(Texts(p.pages[0]).size()), before);
    const auto second = Texts(p.pages[1]);
    ASSERT_EQ(second.size(), 11u);
    EXPECT_EQ(second[0].text, "blokk 1");
}

TEST_P(PlayerTest, AKeptBlockThatRunsIntoTheEndOfTheFileCountsAsAFit) {
    Report r;
    r.Begin();
    r.pf.WriteText("linje\n");
    r.pf.BeginKeptBlock(1, 0);
    r.pf.WriteText("blokk 1\nblokk 2\n");
    r.pf.Close();  // no end of the block before the end of the file
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 1u);
    EXPECT_EQ(PageText(p.pages[0]), "linje blokk 1 blokk 2");
    EXPECT_EQ(p.lastPage, 1);
    EXPECT_TRUE(p.keptOn);
}

// A measured tab stands after the widest of the texts measured each with the reset flag: the flag
// starts a new sum, the maximum stays until the slot is cleared (record 52). Without the flag the
// texts add up; characters count in the font's average width.
TEST_P(PlayerTest, AMeasuredTabStandsAfterTheWidestText) {
    const int c = Model().charWidth;
    struct Case {
        const char* name;
        int flags;
        int extra;
        int x;  // where the text at the tab starts
    };
    const Case cases[] = {
        {"each reset", VXMEASURE_RESET, 0, 13 * c},
        {"summed", 0, 0, (4 + 13 + 6) * c},
        {"each reset, two characters more", VXMEASURE_RESET | VXMEASURE_CHARACTERS, 2, 15 * c},
    };
    for (const Case& k : cases) {
        Report r;
        const int font = r.Begin();
        r.pf.ResetMeasure(0);
        r.pf.MeasureText(0, font, "tekst", 0, 0);  // cleared by the record below
        r.pf.ResetMeasure(0);
        for (const char* text : {"kort", "en lang tekst", "mellom"})
            r.pf.MeasureText(0, font, text, k.extra, k.flags);
        const int tab = r.pf.DefineTab(VXPF_MEASURE_0, VXPF_TAB_LEFT_INDENT, font, 0);
        r.pf.WriteTextAtTab("X", tab, VXALIGN_LEFT);
        r.pf.WriteLineFeeds(1);
        const auto texts = OnlyPageTexts(r, Dpi());
        ASSERT_EQ(texts.size(), 1u) << k.name;
        EXPECT_EQ(texts[0].x, k.x) << k.name;
    }
}

// A page that ends inside a table's header rows lets them go on at the top of the next page;
// they are printed again only on the pages after the one where they were finished (record 24).
TEST_P(PlayerTest, AHeaderCutByThePageGoesOnAndRepeatsOnlyOnceWhole) {
    const int lines = LinesPerPage(Dpi());
    Report r;
    r.Begin();
    for (int i = 1; i < lines; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
    r.Record(VXPR_BEGIN_TABLE_HEADER, {});
    r.pf.WriteText("Hode 1\nHode 2\n");
    r.Record(VXPR_END_TABLE_HEADER, {});
    for (int i = 1; i <= lines; ++i) r.pf.WriteText(Numbered("rad", i) + "\n");
    r.Record(VXPR_END_TABLE_HEADER, {});
    r.Record(VXPR_END_REPEAT, {});
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 3u);
    EXPECT_EQ(Texts(p.pages[0]).back().text, "Hode 1");
    const auto second = Texts(p.pages[1]);
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[0].text, "Hode 2");
    EXPECT_EQ(second[1].text, "rad 1");
    const auto third = Texts(p.pages[2]);
    ASSERT_GE(third.size(), 3u);
    EXPECT_EQ(third[0].text, "Hode 1");
    EXPECT_EQ(third[1].text, "Hode 2");
}

// A heading is kept on one page with the lines after it: near the foot of a page it starts the
// next one; with room enough, or with a figure after it that fits, it stays.
TEST_P(PlayerTest, AHeadingNeverStandsAloneAtTheFootOfAPage) {
    const int lines = LinesPerPage(Dpi());
    const int kept = CVxPrintFile::kHeadingKeptLines;
    struct Case {
        const char* name;
        int before;  // lines before the heading
        int figure;  // height (0.1 mm) of a figure right after the heading, 0 none
        bool moves;  // the heading starts the next page
    };
    // A figure of two lines' height less a little.
    const int figure = (2 * Model().lineHeight - 2) * 2540 / (10 * Dpi());
    const Case cases[] = {
        {"room for all", lines - kept, 0, false},
        {"one line short", lines - kept + 1, 0, true},
        {"a figure that fits", lines - 3, figure, false},
        {"a figure that does not fit", lines - 1, figure, true},
    };
    for (const Case& k : cases) {
        Report r;
        r.Begin();
        for (int i = 1; i <= k.before; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
        r.pf.WriteHeading("Overskrift", 1);
        r.pf.WriteLineFeeds(1);
        if (k.figure > 0) WriteLineFigure(r.pf, k.figure);
        for (int i = 1; i <= kept + 2; ++i) r.pf.WriteText(Numbered("etter", i) + "\n");
        r.pf.Close();
        const Played p = PlayAll(r.pf, Dpi());
        ASSERT_EQ(p.pages.size(), 2u) << k.name;
        const auto first = Texts(p.pages[0]);
        const auto second = Texts(p.pages[1]);
        ASSERT_FALSE(second.empty()) << k.name;
        if (k.moves) {
            EXPECT_EQ(static_cast<int>(first.size()), k.before) << k.name;
            EXPECT_EQ(second[0].text, "Overskrift") << k.name;
        } else {
            EXPECT_EQ(first[k.before].text, "Overskrift") << k.name;
        }
    }
}

// A flowing heading wider than its column breaks after a word and goes on on the next line,
// though the column cuts its other text at the edge; the lines kept with it are counted below
// its last line.
TEST_P(PlayerTest, AHeadingWiderThanItsColumnGoesOnOnTheNextLine) {
    const FontModel m = Model();
    // Ten characters wide: 10 character widths, in 0.1 mm rounded up.
    const int width = (10 * m.charWidth * 254 + Dpi() - 1) / Dpi();
    {
        Report r;
        r.pf.DefineColumn(0, width, VXPF_LEFT_MARGIN);
        r.pf.SelectReportFont(r.Font());
        r.pf.WriteHeadingRecord("Kort overskrift", 1, VXPF_NO_TAB, VXALIGN_LEFT);
        r.pf.WriteLineFeeds(1);
        r.pf.WriteText("abcdefghijklmno\n");
        const auto texts = OnlyPageTexts(r, Dpi());
        std::vector<std::string> lines;
        for (const TextAt& t : texts) lines.push_back(t.text);
        EXPECT_EQ(lines, (std::vector<std::string>{"Kort ", "overskrift", "abcdefghij"}));
    }
    const int lines = LinesPerPage(Dpi());
    const int kept = CVxPrintFile::kHeadingKeptLines;
    for (const auto& [before, moves] : {std::pair{lines - kept - 1, false}, {lines - kept, true}}) {
        Report r;
        r.pf.DefineColumn(0, width, VXPF_LEFT_MARGIN);
        r.pf.SelectReportFont(r.Font());
        for (int i = 1; i <= before; ++i) r.pf.WriteText(Numbered("l", i) + "\n");
        r.pf.WriteHeading("Kort overskrift", 1);
        r.pf.WriteLineFeeds(1);
        for (int i = 1; i <= kept + 2; ++i) r.pf.WriteText(Numbered("etter", i) + "\n");
        r.pf.Close();
        const Played p = PlayAll(r.pf, Dpi());
        ASSERT_EQ(p.pages.size(), 2u) << before;
        const auto first = Texts(p.pages[0]);
        const auto second = Texts(p.pages[1]);
        ASSERT_FALSE(second.empty()) << before;
        if (moves) {
            EXPECT_EQ(static_cast<int>(first.size()), before);
            EXPECT_EQ(second[0].text, "Kort ");
        } else {
            ASSERT_GT(static_cast<int>(first.size()), before + 1);
            EXPECT_EQ(first[before].text, "Kort ");
            EXPECT_EQ(first[before + 1].text, "overskrift");
        }
    }
}

// The table of contents gives the page a heading landed on: a heading that starts the next page
// to stay with its lines is listed with that page.
TEST_P(PlayerTest, TheContentsFollowAHeadingToThePageItLandedOn) {
    const int lines = LinesPerPage(Dpi());
    Report r;
    const int font = r.Begin();
    r.pf.WriteTableOfContentsRecord("Innhold", font, font, font, 0);
    for (int i = 1; i <= lines - 2; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
    r.pf.WriteHeading("Kapittel", 0);
    r.pf.WriteLineFeeds(1);
    for (int i = 1; i <= 10; ++i) r.pf.WriteText(Numbered("etter", i) + "\n");
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 3u);
    EXPECT_EQ(Texts(p.pages[1]).front().text, "Kapittel");
    // The contents page: its title, then the entry with its number and page.
    const std::string contents = PageText(p.pages[2]);
    EXPECT_NE(contents.find("Kapittel"), std::string::npos) << contents;
    EXPECT_EQ(Texts(p.pages[2]).back().text, "2") << contents;
}

TEST_P(PlayerTest, AChapterHeadingStartsANewPageButNeverLeavesAnEmptyOne) {
    Report r;
    r.Begin();
    r.pf.SetChapterPageBreak(true);
    r.pf.WriteHeadingRecord("Først", 0, VXPF_NO_TAB, VXALIGN_LEFT);  // top of page 1
    r.pf.WriteLineFeeds(1);
    r.pf.WriteText("tekst\n");
    r.pf.WriteHeadingRecord("Andre", 0, VXPF_NO_TAB, VXALIGN_LEFT);  // starts page 2
    r.pf.WriteLineFeeds(1);
    r.pf.WriteText("mer\n");
    r.Record(VXPR_PAGE_BREAK, {});
    r.pf.WriteHeadingRecord("Tredje", 0, VXPF_NO_TAB, VXALIGN_LEFT);  // top of page 3 already
    r.pf.WriteLineFeeds(1);
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 3u);
    EXPECT_EQ(PageText(p.pages[0]), "1.  Først tekst");
    EXPECT_EQ(PageText(p.pages[1]), "2.  Andre mer");
    EXPECT_EQ(PageText(p.pages[2]), "3.  Tredje");
    EXPECT_EQ(Texts(p.pages[1])[0].y, Model().ascentPart);
}

TEST_P(PlayerTest, AFigureBesideTextMovesRightByTheTextAndFiveMillimetres) {
    const FontModel m = Model();
    const int gap = 500 * Dpi() / 2540;
    struct Case {
        int flags;
        int x;  // where the figure's world origin lands
    };
    const int width = PrinterCaps(Dpi()).horzRes;
    const Case cases[] = {
        {VXFIG_LEFT, 3 * m.charWidth + gap},
        {0, width - AreaX(300)},  // right-placed: stays at the right edge
    };
    for (const Case& c : cases) {
        Report r;
        r.Begin();
        r.pf.BeginFigure(300, 200, 0, 0, 0.0f, 0.0f, 300.0f, 200.0f, c.flags | VXFIG_KEEP_AREA);
        r.pf.WriteText("abc\n");
        r.pf.MoveTo(0.0f, 0.0f);
        r.pf.LineTo(100.0f, 0.0f);
        r.pf.EndFigure();
        r.pf.Close();
        const Played p = PlayAll(r.pf, Dpi());
        ASSERT_EQ(p.pages.size(), 1u);
        const CDcPrimitive* line = nullptr;
        for (const CDcPrimitive& prim : p.pages[0])
            if (prim.op == CDcPrimitive::Polyline) line = &prim;
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->points.front().x, c.x) << "flags " << c.flags;
    }
}

TEST_P(PlayerTest, AFigureThatDoesNotFitStartsTheNextPageWithTheTextBelowIt) {
    const FontModel m = Model();
    Report r;
    r.Begin();
    for (int i = 1; i <= 52; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
    WriteLineFigure(r.pf);
    r.pf.WriteText("etter\n");
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(Texts(p.pages[0]).size(), 52u);
    const CDcPrimitive* line = LastLine(p.pages[1]);
    ASSERT_NE(line, nullptr);
    // World y 0 is the bottom row of the figure's area at the top of the page.
    EXPECT_EQ(line->points.front().y, AreaY(300) - 1);
    const auto texts = Texts(p.pages[1]);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "etter");
    EXPECT_EQ(texts[0].y, AreaY(300) + m.ascentPart);
}

// Text still on its line when a figure begins (a heading written without a line feed) is printed
// above the figure, not under it; the text after the figure continues below it.
TEST_P(PlayerTest, TextOnTheLineBeforeAFigureStandsAboveIt) {
    const FontModel m = Model();
    Report r;
    r.Begin();
    r.pf.WriteText("Overskrift");
    WriteLineFigure(r.pf);
    r.pf.WriteText("etter\n");
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 1u);
    const auto texts = Texts(p.pages[0]);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Overskrift");
    EXPECT_EQ(texts[0].y, m.ascentPart);
    const CDcPrimitive* line = LastLine(p.pages[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points.front().y, m.lineHeight + AreaY(300) - 1);
    EXPECT_EQ(texts[1].text, "etter");
    EXPECT_EQ(texts[1].y, m.lineHeight + AreaY(300) + m.ascentPart);
}

// A figure record larger than any page (sizes and margins beyond 10 m, in 0.1 mm) or with a world
// window that is no number comes only from damaged data: the play stops at it and the page is not
// printed, nothing of the figure or after it. (The printer-file fuzzer found
// a y margin of 2000449991 whose double overflowed the drawing's int.) A figure within the bounds
// plays as always.
TEST_P(PlayerTest, AFigureBeyondAnyPageOrWithoutANumberStopsThePlay) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct Case {
        const char* what;
        int width, height, marginX, marginY;
        float offsetX, extentY;
        bool plays;
    } cases[] = {
        {"300 x 200 with margins 40", 300, 200, 40, 40, 0.0f, 200.0f, true},
        {"margins of 10 m", 300, 200, 100000, -100000, 0.0f, 200.0f, true},
        {"y margin 2000449991", 300, 200, 0, 2000449991, 0.0f, 200.0f, false},
        {"x margin below -10 m", 300, 200, -100001, 0, 0.0f, 200.0f, false},
        {"width above 10 m", 100001, 200, 0, 0, 0.0f, 200.0f, false},
        {"height -2^31", 300, std::numeric_limits<int>::min(), 0, 0, 0.0f, 200.0f, false},
        {"world offset not a number", 300, 200, 0, 0, nan, 200.0f, false},
        {"world height infinite", 300, 200, 0, 0, 0.0f, inf, false},
    };
    for (const Case& c : cases) {
        Report r;
        r.Begin();
        r.pf.WriteText("foran\n");
        r.pf.BeginFigure(c.width, c.height, c.marginX, c.marginY, c.offsetX, 0.0f, 300.0f,
                         c.extentY, VXFIG_LEFT | VXFIG_KEEP_AREA);
        r.pf.MoveTo(0.0f, 0.0f);
        r.pf.LineTo(100.0f, 0.0f);
        r.pf.EndFigure();
        r.pf.WriteText("etter\n");
        r.pf.Close();
        const Played p = PlayAll(r.pf, Dpi());
        // A page that stops on damaged data is not printed.
        ASSERT_EQ(p.pages.empty(), !c.plays) << c.what;
        if (c.plays) {
            EXPECT_EQ(Texts(p.pages[0]).front().text, "foran") << c.what;
        }
        int lines = 0;
        std::string text;
        for (const auto& page : p.pages) {
            for (const CDcPrimitive& prim : page)
                if (prim.op == CDcPrimitive::Polyline) ++lines;
            text += PageText(page) + " ";
        }
        EXPECT_EQ(lines, c.plays ? 1 : 0) << c.what;
        EXPECT_EQ(text.find("etter") != std::string::npos, c.plays) << c.what;
    }
}

TEST_P(PlayerTest, ALineOrFigureTallerThanTheBodyEndsOnePageOnly) {
    for (bool figure : {false, true}) {
        Report r;
        const int font = r.Font();
        const int huge = r.Font(10000);  // 1000 points: taller than the page
        r.Column();
        r.pf.SelectReportFont(font);
        r.pf.WriteText("liten\nliten\n");
        if (figure) {
            r.pf.BeginFigure(300, 4000, 0, 0, 0.0f, 0.0f, 300.0f, 4000.0f,
                             VXFIG_LEFT | VXFIG_KEEP_AREA | VXFIG_TEXT_BELOW);
            r.pf.MoveTo(0.0f, 0.0f);
            r.pf.LineTo(100.0f, 0.0f);
            r.pf.EndFigure();
        } else {
            r.pf.SelectReportFont(huge);
            r.pf.WriteText("STOR\n");
            r.pf.SelectReportFont(font);
        }
        r.pf.WriteText("etter\n");
        r.pf.Close();
        const Played p = PlayAll(r.pf, Dpi());
        ASSERT_EQ(p.pages.size(), 3u) << (figure ? "figure" : "line");
        EXPECT_EQ(PageText(p.pages[0]), "liten liten");
        EXPECT_FALSE(p.pages[1].empty());
        EXPECT_EQ(PageText(p.pages[2]), "etter");
        EXPECT_EQ(p.lastPage, 3);
    }
}

// A report of three pages and a bit: a footer with the page number, chapters, a table of
// contents asked for at the start.
void WriteChapters(Report& r, bool contents) {
    const int font = r.Font();
    const int column = r.Column();
    r.pf.SetPageNumberPrefix("Side ");
    if (contents) r.pf.WriteTableOfContentsRecord("Innhold", font, font, font, column);
    r.Record(VXPR_BEGIN_PAGE_FOOTER, {});
    r.pf.SelectColumn(column);
    r.pf.SelectReportFont(font);
    r.Record(VXPR_PAGE_NUMBER, {});
    r.pf.WriteLineFeeds(1);
    r.Record(VXPR_END_PAGE_FOOTER, {});
    r.pf.SelectReportFont(font);
    r.pf.SetChapterPageBreak(true);
    const char* chapters[] = {"Laster", "Snitt", "Kontroll"};
    for (const char* chapter : chapters) {
        r.pf.WriteHeadingRecord(chapter, 0, VXPF_NO_TAB, VXALIGN_LEFT);
        r.pf.WriteLineFeeds(1);
        r.pf.WriteHeadingRecord("Detaljer", 1, VXPF_NO_TAB, VXALIGN_LEFT);
        r.pf.WriteLineFeeds(1);
        r.pf.WriteText("tekst\n");
    }
    for (int i = 1; i <= 70; ++i) r.pf.WriteText(Numbered("linje", i) + "\n");
    r.pf.Close();
}

TEST_P(PlayerTest, AnEarlierPageReplaysAndALaterOneSkipsWithOutputOff) {
    Report r;
    WriteChapters(r, false);
    const Played inOrder = PlayAll(r.pf, Dpi());
    ASSERT_EQ(inOrder.pages.size(), 4u);

    CRecordDC dc(PrinterCaps(Dpi()));
    CPrintInfo info;
    CVxPrinter player;
    ASSERT_TRUE(player.AttachPrintFile(&r.pf));
    player.BeginPrinting(&dc, &info);
    for (int page : {3, 1, 4, 2}) {
        info.m_nCurPage = page;
        dc.ClearRecords();
        ASSERT_TRUE(player.PrintPage(&dc, &info)) << "page " << page;
        // Nothing of the pages laid out on the way: the page is the one played in order.
        EXPECT_EQ(dc.Records(), inOrder.pages[static_cast<std::size_t>(page - 1)])
            << "page " << page;
    }
    EXPECT_EQ(PageText(inOrder.pages[2]).substr(0, 12), "3.  Kontroll");
}

TEST_P(PlayerTest, TheContentsAreCollectedOnceAndAppendedAsNumberedPages) {
    Report r;
    WriteChapters(r, true);
    CRecordDC dc(PrinterCaps(Dpi()));
    CPrintInfo info;
    CVxPrinter player;
    ASSERT_TRUE(player.AttachPrintFile(&r.pf));
    player.BeginPrinting(&dc, &info);
    // As a preview might: forwards, back to the start, then on to the end.
    std::vector<std::string> texts(10);
    for (int page : {1, 2, 1, 2, 3, 4, 5, 6}) {
        if (page > player.GetLastPage()) break;
        info.m_nCurPage = page;
        dc.ClearRecords();
        ASSERT_TRUE(player.PrintPage(&dc, &info)) << "page " << page;
        texts[static_cast<std::size_t>(page)] = PageText(dc.Records());
    }
    ASSERT_EQ(player.GetLastPage(), 5);
    EXPECT_EQ(info.GetMaxPage(), 5);
    EXPECT_NE(texts[1].find("Side 1"), std::string::npos);
    EXPECT_NE(texts[4].find("Side 4"), std::string::npos);
    // Page 5: the title, then number, title and page of every heading once, numbered "i-1".
    EXPECT_EQ(texts[5],
              "Innhold 1. Laster 1 1.1 Detaljer 1 2. Snitt 2 2.1 Detaljer 2 3. Kontroll 3 3.1 "
              "Detaljer 3 Side i-1");

    // A second pass from the start plays the appended pages again and collects nothing more.
    for (int page = 1; page <= 5; ++page) {
        info.m_nCurPage = page;
        dc.ClearRecords();
        ASSERT_TRUE(player.PrintPage(&dc, &info)) << "again page " << page;
        EXPECT_EQ(PageText(dc.Records()), texts[static_cast<std::size_t>(page)]);
    }
    EXPECT_EQ(player.GetLastPage(), 5);
}

// The page header of every contents page names the contents, however the page is reached: in
// order as the printer asks for the pages, and again after the player went back to the start (as
// a preview does when its user pages back), when the contents are played from the file and no
// longer appended. The headings fill several contents pages.
TEST_P(PlayerTest, EveryContentsPageIsHeadedWithTheContentsTitleWhenPlayedAgain) {
    Report r;
    const int font = r.Font();
    const int column = r.Column();
    r.pf.WriteTableOfContentsRecord("Innhold", font, font, font, column);
    r.Record(VXPR_BEGIN_PAGE_HEADER, {});
    r.pf.SelectColumn(column);
    r.pf.SelectReportFont(font);
    r.pf.WriteText("Topp: ");
    r.pf.WriteRunningHeading(VXPF_NO_TAB, VXALIGN_LEFT);
    r.pf.WriteLineFeeds(1);
    r.Record(VXPR_END_PAGE_HEADER, {});
    r.pf.SelectReportFont(font);
    r.pf.SetChapterPageBreak(false);
    for (int i = 1; i <= LinesPerPage(Dpi()) + 10; ++i) {
        r.pf.WriteHeadingRecord(Numbered("Blokk", i), 0, VXPF_NO_TAB, VXALIGN_LEFT);
        r.pf.WriteLineFeeds(1);
    }
    r.pf.Close();

    CRecordDC dc(PrinterCaps(Dpi()));
    CPrintInfo info;
    CVxPrinter player;
    ASSERT_TRUE(player.AttachPrintFile(&r.pf));
    player.BeginPrinting(&dc, &info);
    const auto play = [&](int page) {
        info.m_nCurPage = page;
        dc.ClearRecords();
        EXPECT_TRUE(player.PrintPage(&dc, &info)) << "page " << page;
        return PageText(dc.Records());
    };
    std::vector<std::string> printed;
    for (int page = 1; page <= player.GetLastPage() && page <= 20; ++page)
        printed.push_back(play(page));
    // The contents begin on the page with their title, after the pages of the report.
    std::size_t first = 0;
    while (first < printed.size() && printed[first].find(" Innhold ") == std::string::npos) ++first;
    ASSERT_LT(first + 2, printed.size()) << "fewer than two contents pages";
    for (std::size_t page = first; page < printed.size(); ++page)
        EXPECT_TRUE(printed[page].starts_with("Topp:") &&
                    printed[page].substr(5).find_first_not_of(' ') ==
                        printed[page].substr(5).find("Innhold "))
            << "page " << page + 1 << ": " << printed[page].substr(0, 40);
    // Back to the start and through again: the same pages.
    for (int page = 1; page <= static_cast<int>(printed.size()); ++page)
        EXPECT_EQ(play(page), printed[static_cast<std::size_t>(page - 1)]) << "page " << page;
    for (int page = static_cast<int>(printed.size()); page > static_cast<int>(first); --page)
        EXPECT_EQ(play(page), printed[static_cast<std::size_t>(page - 1)]) << "page " << page;
}

TEST_P(PlayerTest, AContentsFileThatCannotBeMadeStopsThePageWithAMessage) {
    Report r;
    WriteChapters(r, true);
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old != nullptr ? old : "";
    setenv("TMPDIR", "/nonexistent/folder", 1);
    CScriptedMessageBox box;
    const Played p = PlayAll(r.pf, Dpi());
    if (old != nullptr)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_TRUE(p.pages.empty());
    EXPECT_FALSE(p.keptOn);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(box.Calls()[0].text.rfind("Kan ikke åpne filen \"/nonexistent/folder/~vx", 0), 0u)
        << box.Calls()[0].text;
    EXPECT_EQ(box.Calls()[0].text.back(), '.');
}

// Indexes read from the file are checked before they are used: a font outside 0-255, a measure
// slot outside 0-2, a margin side outside 0-3, an unknown column or measured tab end the data
// there (nothing after them is played and the page stops) instead of sizing an array or reading
// out of bounds.
TEST_P(PlayerTest, IndexesOutOfRangeEndTheData) {
    struct Case {
        const char* name;
        std::function<void(Report&)> write;
    };
    const Case cases[] = {{"font 256", [](Report& r) { r.Record(VXPR_SELECT_REPORT_FONT, {256}); }},
                          {"font -1", [](Report& r) { r.Record(VXPR_SELECT_REPORT_FONT, {-1}); }},
                          {"defined font 100000",
                           [](Report& r) {
                               r.pf.WriteOpcode(VXPR_DEFINE_FONT);
                               r.pf.WriteInt(100000);
                               for (int i = 0; i < 5; ++i)
                                   r.pf.WriteInt(0);  // the 60 bytes of a LOGFONT
                               for (int i = 0; i < 40; ++i) r.pf.WriteByte(0);
                               r.pf.WriteInt(120);
                               r.pf.WriteInt(0);
                           }},
                          {"slot 3", [](Report& r) { r.Record(VXPR_RESET_MEASURE, {3}); }},
                          {"slot -1 measured",
                           [](Report& r) {
                               r.pf.WriteOpcode(VXPR_MEASURE_TEXT);
                               r.pf.WriteInt(-1);
                               r.pf.WriteInt(0);
                               r.pf.WriteString("abc");
                               r.pf.WriteInt(0);
                               r.pf.WriteInt(0);
                           }},
                          {"side 4",
                           [](Report& r) {
                               r.Record(VXPR_PAGE_MARGIN, {4, 100});
                           }},
                          {"indent side 2",
                           [](Report& r) {
                               r.Record(VXPR_COLUMN_INDENT, {2, 100});
                           }},
                          {"column 99", [](Report& r) { r.Record(VXPR_SELECT_COLUMN, {99}); }},
                          {"tab span of unknown tabs", [](Report& r) {
                               r.Record(VXPR_MEASURE_TAB_SPAN, {0, 0, 40, 41, 0, 0});
                           }}};
    for (const Case& c : cases) {
        Report r;
        r.Begin();
        r.pf.WriteText("vorher\n");
        c.write(r);
        r.pf.WriteText("etter\n");
        r.pf.Close();
        const Played p = PlayAll(r.pf, Dpi());
        EXPECT_TRUE(p.pages.empty()) << c.name;
        EXPECT_FALSE(p.keptOn) << c.name;
    }
}

TEST_P(PlayerTest, SelectingAnUndefinedFontKeepsTheCurrentOne) {
    Report r;
    const int font = r.Font(120);
    r.Column();
    r.pf.SelectReportFont(font);
    r.pf.SelectReportFont(7);
    r.pf.WriteText("tekst\n");
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 1u);
    ASSERT_EQ(Texts(p.pages[0]).size(), 1u);
    for (const CDcPrimitive& prim : p.pages[0]) {
        if (prim.op == CDcPrimitive::Text) {
            EXPECT_EQ(prim.font.lfHeight, Model(120).cell);
        }
    }
}

TEST_P(PlayerTest, AHeadingWithControlCharactersKeepsOneContentsLine) {
    Report r;
    const int font = r.Font();
    const int column = r.Column();
    r.pf.WriteTableOfContentsRecord("Innhold", font, font, font, column);
    r.pf.SelectReportFont(font);
    // A title with a tab and a line feed, written past the writer's own blanking.
    r.pf.WriteOpcode(VXPR_HEADING);
    r.pf.WriteString("1.");
    r.pf.WriteString("Last\tfall\nA");
    r.pf.WriteInt(0);
    r.pf.WriteInt(VXPF_NO_TAB);
    r.pf.WriteInt(VXALIGN_LEFT);
    r.pf.WriteLineFeeds(1);
    r.pf.Close();
    const Played p = PlayAll(r.pf, Dpi());
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(PageText(p.pages[1]), "Innhold 1. Last fall A 1");
}

TEST(VxPrinter, OpensAFileByNameAndRefusesABadHeader) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "vxprinter_test.prn").string();
    {
        ModeGuard guard(1, 0);
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(path.c_str(), 0));
        LOGFONT lf;
        InitDefaultLogFont(lf);
        const int font = pf.DefineFont(&lf, 120, 0);
        pf.DefineColumn(0, VXPF_RIGHT_MARGIN, VXPF_LEFT_MARGIN);
        pf.SelectReportFont(font);
        pf.WriteText("fra disk\n");
        pf.Close();
    }
    CRecordDC dc(PrinterCaps(600));
    CPrintInfo info;
    CVxPrinter player;
    ASSERT_TRUE(player.OpenFile(path));
    player.BeginPrinting(&dc, &info);
    ASSERT_TRUE(player.PrintPage(&dc, &info));
    EXPECT_EQ(PageText(dc.Records()), "fra disk");
    // Page 1 again replays the disk file from its start.
    dc.ClearRecords();
    ASSERT_TRUE(player.PrintPage(&dc, &info));
    EXPECT_EQ(PageText(dc.Records()), "fra disk");

    // A wrong version in the header.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4);
    f.put(static_cast<char>(0xF5));
    f.close();
    CVxPrinter refused;
    EXPECT_FALSE(refused.OpenFile(path));
    EXPECT_FALSE(refused.OpenFile(path + ".missing"));
    std::filesystem::remove(path);
}

TEST(VxPrinter, AWriterWithoutStorageIsRefused) {
    ModeGuard guard(3, 0);
    CVxPrintFile pf;
    CVxPrinter player;
    EXPECT_FALSE(player.AttachPrintFile(&pf));
    EXPECT_FALSE(player.AttachPrintFile(nullptr));
    CRecordDC dc(PrinterCaps(600));
    CPrintInfo info;
    EXPECT_FALSE(player.PrintPage(&dc, &info));
}

// Truncated and corrupt files stop without a crash (the sanitizers watch every read): the seeds
// of the fuzzer, a report cut at every few bytes, and the report with bytes overwritten.
TEST(VxPrinter, TruncatedAndCorruptFilesStopWithoutACrash) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSeedFolder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A complete file plays at least its one page; one that stops at an unknown code
        // before its end produces none.
        const bool complete = CVxPrintFileDecoder::Decode(bytes).status == VxDecodeStatus::Complete;
        EXPECT_EQ(PlayPrinterFileBytes(bytes.data(), bytes.size()) >= 1, complete) << entry.path();
        ++seeds;
    }
    EXPECT_GE(seeds, 4);

    Report r;
    WriteChapters(r, true);
    const Bytes whole = r.pf.GetMemoryBytes();
    const int pages = PlayPrinterFileBytes(whole.data(), whole.size());
    EXPECT_EQ(pages, 4);  // no writer: the contents cannot be appended
    for (std::size_t n = 0; n < whole.size(); n += 13) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_LE(PlayPrinterFileBytes(cut.data(), cut.size()), pages) << "cut at " << n;
    }
    for (std::size_t at = VXPF_HEADER_SIZE; at < whole.size(); at += 29) {
        for (std::uint8_t value : {0x00, 0x7F, 0xFF}) {
            Bytes corrupt = whole;
            corrupt[at] = value;
            PlayPrinterFileBytes(corrupt.data(), corrupt.size());
        }
    }
}

}  // namespace
