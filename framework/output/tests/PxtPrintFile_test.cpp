/*
 * Drives a report writer, mostly from a run record whose flags the test picks, keeps the report in
 * memory and checks the decoded records by code, order and field. Many tests go through Written,
 * which opens the report, lets an optional body write to it, closes it and hands back the records
 * after the identification comment; Codes, Contains and Block then cut that list down to what is
 * compared. Tests that also ask the writer for its state build the run record and the writer
 * themselves. The bare numbers in the expected lists are record codes and field values, many of
 * the latter traceable to what TestRun fills in.
 */
#include "framework/output/PxtPrintFile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/data/KjoringRecord.h"
#include "framework/data/KverkIniFile.h"
#include "framework/output/tests/PrintFileTestSupport.h"
#include "platform/tests/settings_sandbox.h"

using namespace pftest;

namespace {

// A failed open gives an empty list. The default body is an empty std::function, which would throw
// if called, so it is tested first.
std::vector<CVxPrintFileRecord> Written(long flags,
                                        const std::function<void(CPxtPrintFile&)>& body = {}) {
    // Declared before the writer, which is given its address, so that it is destroyed after the
    // writer.
    TestRun r(flags);
    CPxtPrintFile pf(&r.run);
    if (!pf.Open(nullptr, VXPF_MEMORY | VXPF_TEMPORARY)) return {};
    // The body's records land between the page set-up and fonts, which come first, and the record
    // 0 that ends the report.
    if (body) body(pf);
    pf.Close();
    return BodyRecords(pf);
}

// One code per record in the same order, so a position in the result is also the position of the
// record.
std::vector<int> Codes(const std::vector<CVxPrintFileRecord>& recs) {
    std::vector<int> codes;
    for (const auto& r : recs) codes.push_back(r.code);
    return codes;
}

bool Contains(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The records from the first `from` up to and including the first `to` after it.
std::vector<CVxPrintFileRecord> Block(const std::vector<CVxPrintFileRecord>& recs, int from,
                                      int to) {
    // Without a `from` record the block is empty, which the callers use to tell that no header or
    // footer was written.
    auto b = std::find_if(recs.begin(), recs.end(), [&](const auto& r) { return r.code == from; });
    if (b == recs.end()) return {};
    // The search starts at the `from` record itself, so Block(recs, 11, 11) gives just that one
    // record.
    auto e = std::find_if(b, recs.end(), [&](const auto& r) { return r.code == to; });
    // Without a closing record the block runs to the end of the report; stepping past end() to
    // include it would be undefined.
    return {b, e == recs.end() ? e : e + 1};
}

// The guard is a member, so it is set up after the sandbox base and puts the setting back before
// the sandbox is torn down.
class PxtPrintFileTest : public SettingsSandbox {
protected:
    ModeGuard mode{0, 0};
};

// Seven set-up records, twelve fonts and the closing record make the 20.
TEST_F(PxtPrintFileTest, FlagsZeroWritesOnlyThePageSetUpAndFonts) {
    const auto recs = Written(0);
    ASSERT_EQ(recs.size(), 20u);
    // A margin record holds the margin's number and its width in tenths of a millimetre: TestRun's
    // top of 25.0 gives {2, 250} and its right of 15.5 gives {1, 155}.
    const std::pair<int, std::vector<int>> want[] = {
        {13, {2, 250}},        {13, {3, 126}}, {13, {0, 200}}, {13, {1, 155}},
        {2, {0, 0, -13, -12}}, {16, {0}},      {11, {0}},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(recs[i].code, want[i].first) << i;
        // Only the listed fields are compared; further fields in a record do not fail the test.
        for (std::size_t f = 0; f < want[i].second.size(); ++f)
            EXPECT_EQ(recs[i].Int(f), want[i].second[f]) << "record " << i << " field " << f;
    }
    // TestRun gives each font its own size and colour, so a font written out of order shows: font
    // 3 must have size 103 and colour 3.
    for (int i = 0; i < 12; ++i) {
        const auto& font = recs[7 + i];
        EXPECT_EQ(font.code, 9);
        EXPECT_EQ(font.Int(0), i);
        EXPECT_EQ(font.Str(14), "Arial");
        EXPECT_EQ(font.Int(15), 100 + i);
        EXPECT_EQ(font.Int(16), i);
    }
    EXPECT_EQ(recs[19].code, 0);
}

// The product must be taken in more than single precision: 12.7f x 10 is about 126.999998, which a
// float would round to 127 before the truncation could give 126.
TEST_F(PxtPrintFileTest, MillimetresAreTruncatedFromSinglePrecision) {
    struct Case {
        float mm;
        int tenths;      // as a margin
        int hundredths;  // as a pen width
    };
    // 12.7f is 12.69999980926..., 0.35f is 0.34999999404...: truncation, not rounding.
    const Case cases[] = {{25.0f, 250, 2500},
                          {12.7f, 126, 1269},
                          {0.35f, 3, 34},
                          {0.25f, 2, 25},
                          {19.99f, 199, 1998}};
    // One value serves as both top margin and pen width, so each case checks the two scales in a
    // single report.
    for (const Case& c : cases) {
        TestRun r(VXRF_PAGE_FRAME);
        r.run.m_top = c.mm;
        r.run.m_pen = c.mm;
        CPxtPrintFile pf(&r.run);
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        pf.Close();
        const auto recs = BodyRecords(pf);
        // Record 0 is the top margin, the first of the four margins written.
        EXPECT_EQ(recs[0].Int(1), c.tenths) << c.mm;
        EXPECT_EQ(pf.GetPenWidth(), c.hundredths) << c.mm;
        // With a page frame its record follows the four margins, in the place where the column
        // record stands when the flags are zero.
        ASSERT_EQ(recs[4].code, 103);
        EXPECT_EQ(recs[4].Int(0), c.hundredths);
        EXPECT_EQ(recs[4].Int(1), 20);
        EXPECT_EQ(recs[4].Int(2), 20);
    }
}

TEST_F(PxtPrintFileTest, DefaultFlagsGiveTheStandardBlocks) {
    // The firm's name is one of the four texts counted in the header below, so it is stored before
    // the report is opened.
    CKverkIniFile().WriteUserName("Firma AS");
    TestRun r(CKjoringRecord::kStandardFlags);
    r.run.m_header = "Overskrift";
    CPxtPrintFile pf(&r.run);
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    pf.Close();
    EXPECT_TRUE(pf.GetRepeatTableHeaders());
    EXPECT_TRUE(pf.GetColumnExplanations());
    const auto recs = BodyRecords(pf);
    const auto codes = Codes(recs);
    // Page frame, numbering, chapter break off.
    EXPECT_TRUE(Contains(codes, 103));
    const auto first = Block(recs, 14, 15);
    ASSERT_EQ(first.size(), 2u);
    // First page number and prefix as TestRun sets them.
    EXPECT_EQ(first[0].Int(0), 3);
    EXPECT_EQ(first[1].Str(0), "Side ");
    EXPECT_EQ(Block(recs, 11, 11)[0].Int(0), 0);

    // Header: firm, document heading, program line, chapter heading, one rule below (the frame
    // replaces the line above); date and page number once.
    const auto header = Codes(Block(recs, 26, 27));
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(std::count(header.begin(), header.end(), 101), 1);
    EXPECT_EQ(std::count(header.begin(), header.end(), 43), 1);
    EXPECT_EQ(std::count(header.begin(), header.end(), 50), 1);
    EXPECT_EQ(std::count(header.begin(), header.end(), 5), 1);  // the program line's tab
    EXPECT_EQ(std::count(header.begin(), header.end(), 7), 1);
    EXPECT_EQ(std::count(header.begin(), header.end(), 1), 4);   // firm, date, heading, label
    EXPECT_EQ(std::count(header.begin(), header.end(), 51), 1);  // the program title at its tab

    // Footer: the line above and the text, no line below under a page frame, no path.
    const auto footer = Block(recs, 28, 29);
    // Inside the block: column, font, line feed, rule, line feed, text, line feed. The text is
    // therefore at index 6.
    EXPECT_EQ(Codes(footer), (std::vector<int>{28, 16, 20, 37, 101, 37, 1, 37, 29}));
    EXPECT_EQ(footer[6].Str(0), "Bunntekst");

    // A front page that ends with a page break, then the contents request.
    EXPECT_TRUE(Contains(codes, 39));
    const auto toc = Block(recs, 10, 10);
    ASSERT_EQ(toc.size(), 1u);
    EXPECT_EQ(toc[0].Str(0), "Innholdsfortegnelse");
    EXPECT_EQ(toc[0].Int(1), 5);
    EXPECT_EQ(toc[0].Int(2), 8);
    EXPECT_EQ(toc[0].Int(3), 9);
    EXPECT_EQ(toc[0].Int(4), 0);
    // The first page break must come before the contents request, so that the contents do not land
    // on the front page.
    EXPECT_LT(std::find(codes.begin(), codes.end(), 39), std::find(codes.begin(), codes.end(), 10));
}

TEST_F(PxtPrintFileTest, FrontPageHeadingsNeedAnotherFrontPageItem) {
    struct Case {
        long flags;
        bool frontPage;
        std::vector<std::string> headings;
    };
    // The document heading alone gives neither page break nor text; together with the project
    // heading it is printed, and after it.
    const Case cases[] = {
        {VXRF_FRONT_DOCUMENT, false, {}},
        {VXRF_FRONT_DOCUMENT | VXRF_FRONT_PROJECT, true, {"Prosjekt", "Dokument"}},
        {VXRF_FRONT_PROJECT, true, {"Prosjekt"}},
    };
    for (const Case& c : cases) {
        const auto recs = Written(c.flags);
        EXPECT_EQ(Contains(Codes(recs), 39), c.frontPage) << c.flags;
        std::vector<std::string> texts;
        // Texts are gathered from the whole report, so a heading repeated elsewhere would fail the
        // comparison too.
        for (const auto& r : recs)
            if (r.code == 1) texts.push_back(r.Str(0));
        EXPECT_EQ(texts, c.headings) << c.flags;
    }
}

TEST_F(PxtPrintFileTest, RunningHeadingDateAndPageNumberShareTheFirstLine) {
    const auto recs = Written(VXRF_PAGE_NUMBER | VXRF_DATE_TIME | VXRF_HEADER_CHAPTER);
    const auto header = Block(recs, 26, 27);
    const std::vector<int> want{26, 16, 20,      // block, body column, font 3
                                50,              // running heading
                                20, 19, 1,  19,  // centred date and time
                                20, 19, 43, 19,  // right-aligned page number
                                37,              // one line feed
                                37,              // blank lines of position 0
                                27};
    // The three items share a line because no line feed (37) comes between them. Indexes 5 and 9
    // are the alignment records ahead of the date and the page number, and 13 is the second line
    // feed.
    EXPECT_EQ(Codes(header), want);
    EXPECT_EQ(header[5].Int(0), VXALIGN_CENTRE);
    EXPECT_EQ(header[9].Int(0), VXALIGN_RIGHT);
    EXPECT_EQ(header[13].Int(0), 1);  // position 0 holds one blank line
}

// The same flags as in the test above less the chapter heading, which is what made the header
// appear there.
TEST_F(PxtPrintFileTest, PageNumberAndDateNeedAnotherHeaderItem) {
    const auto codes = Codes(Written(VXRF_PAGE_NUMBER | VXRF_DATE_TIME));
    EXPECT_FALSE(Contains(codes, 26));
    EXPECT_FALSE(Contains(codes, 43));
}

TEST_F(PxtPrintFileTest, PageFrameReplacesTheOuterLines) {
    struct Case {
        long flags;
        int headerRules, footerRules;
    };
    // -1 means that no block was written at all, as opposed to a block without rules. In the
    // second case the frame takes over the only line asked for in each block, so both blocks
    // vanish; in the third the inner lines keep them alive.
    const Case cases[] = {
        {VXRF_HEADER_LINE_ABOVE | VXRF_FOOTER_LINE_BELOW, 1, 1},
        {VXRF_PAGE_FRAME | VXRF_HEADER_LINE_ABOVE | VXRF_FOOTER_LINE_BELOW, -1, -1},  // no blocks
        {VXRF_PAGE_FRAME | VXRF_HEADER_LINE_ABOVE | VXRF_HEADER_LINE_BELOW |
             VXRF_FOOTER_LINE_ABOVE | VXRF_FOOTER_LINE_BELOW,
         1, 1},
    };
    for (const Case& c : cases) {
        const auto recs = Written(c.flags);
        const auto header = Codes(Block(recs, 26, 27));
        const auto footer = Codes(Block(recs, 28, 29));
        EXPECT_EQ(header.empty() ? -1 : std::count(header.begin(), header.end(), 101),
                  c.headerRules)
            << c.flags;
        EXPECT_EQ(footer.empty() ? -1 : std::count(footer.begin(), footer.end(), 101),
                  c.footerRules)
            << c.flags;
    }
}

TEST_F(PxtPrintFileTest, LastPageTextIsTheEpilogue) {
    const auto recs = Written(VXRF_LAST_PAGE);
    const std::vector<int> codes = Codes(recs);
    // Stepping back seven from the end needs at least seven records.
    ASSERT_GE(codes.size(), 7u);
    const std::vector<int> tail(codes.end() - 7, codes.end());
    EXPECT_EQ(tail, (std::vector<int>{49, 20, 37, 37, 1, 37, 0}));
    const auto& heading = recs[recs.size() - 7];
    EXPECT_EQ(heading.Str(1), "");
    EXPECT_EQ(heading.Int(2), -1);
    // TestRun's blank-line counts are position + 1, so position 2 gives 3.
    EXPECT_EQ(recs[recs.size() - 4].Int(0), 3);  // blank lines of position 2
    EXPECT_EQ(recs[recs.size() - 3].Str(0), "Slutt");
}

TEST_F(PxtPrintFileTest, DeferredFigureIsWrittenOnceBeforeTheFirstDrawing) {
    struct Case {
        const char* name;
        long flags;
        std::function<void(CPxtPrintFile&)> body;
        std::vector<int> codes;
        int figureFlags;
    };
    // A deferred figure's begin record waits for the first drawing call and carries the flags
    // without VXFIG_DEFERRED. If nothing is drawn, neither the begin nor the end record is
    // written.
    const Case cases[] = {
        {"drawn in",
         0,
         [](CPxtPrintFile& pf) {
             pf.BeginFigure(100, 50, 0, 0, 5, 6, 10, 10, VXFIG_DEFERRED | VXFIG_CENTRED);
             pf.MoveTo(0, 0);
             pf.LineTo(1, 1);
             pf.EndFigure();
         },
         {32, 82, 83, 33},
         VXFIG_CENTRED},
        {"framed by the report",
         VXRF_FIGURE_FRAME,
         [](CPxtPrintFile& pf) {
             // The call asks for no frame; the report flag adds it to the figure's flags.
             pf.BeginFigure(100, 50, 0, 0, 0, 0, 10, 10, VXFIG_DEFERRED);
             pf.Rectangle(0, 0, 1, 1);
             pf.EndFigure();
         },
         {32, 84, 33},
         VXFIG_FRAME},
        {"never drawn in",
         0,
         [](CPxtPrintFile& pf) {
             pf.BeginFigure(100, 50, 0, 0, 0, 0, 10, 10, VXFIG_DEFERRED);
             pf.EndFigure();
             pf.WriteLineFeeds(1);
             pf.MoveTo(0, 0);  // must not revive the dropped figure
         },
         {37, 82},
         -1},
        {"written at once",
         0,
         [](CPxtPrintFile& pf) {
             // Without deferral the begin and end records are written even though the figure is
             // empty.
             pf.BeginFigure(100, 50, 0, 0, 0, 0, 10, 10, VXFIG_LEFT);
             pf.EndFigure();
         },
         {32, 33},
         VXFIG_LEFT},
    };
    for (const Case& c : cases) {
        auto recs = Written(c.flags, c.body);
        // Drop the prologue: everything up to the last font definition.
        auto lastFont =
            std::find_if(recs.rbegin(), recs.rend(), [](const auto& r) { return r.code == 9; });
        // base() of a reverse iterator points one past the record found, here the first record
        // after the fonts; the closing record 0 is left off at the other end.
        std::vector<CVxPrintFileRecord> body(lastFont.base(), recs.end() - 1);
        EXPECT_EQ(Codes(body), c.codes) << c.name;
        if (c.figureFlags >= 0) {
            ASSERT_FALSE(body.empty());
            // Field 8 of the begin record holds the figure's flags.
            EXPECT_EQ(body[0].Int(8), c.figureFlags) << c.name;
        }
    }
}

TEST_F(PxtPrintFileTest, WorldOffsetIsThatOfTheLastDeferredFigure) {
    TestRun r(0);
    CPxtPrintFile pf(&r.run);
    // Starts away from zero, so that reading 0 shows the call stored an offset even before any
    // figure.
    CVxPoint offset(9, 9);
    EXPECT_TRUE(pf.GetWorldOffset(offset));
    EXPECT_EQ(offset.x, 0.0f);
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    pf.BeginFigure(100, 50, 0, 0, 12.5f, -3, 10, 10, VXFIG_DEFERRED);
    EXPECT_TRUE(pf.HasDeferredFigure());
    // The offset is known while the figure is still deferred, before its begin record is written.
    EXPECT_TRUE(pf.GetWorldOffset(offset));
    EXPECT_EQ(offset.x, 12.5f);
    EXPECT_EQ(offset.y, -3.0f);
}

TEST_F(PxtPrintFileTest, WithoutRunRecordOnlyTheHeaderIsWritten) {
    CPxtPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    pf.Close();
    EXPECT_EQ(Codes(BodyRecords(pf)), std::vector<int>{0});
}

TEST_F(PxtPrintFileTest, HeadingsTakeTheirFontAndBlankLines) {
    auto recs = Written(0, [](CPxtPrintFile& pf) {
        pf.WriteHeading("Laster", 0);
        pf.WriteHeading("Egenlast", 1);
    });
    // After the prologue (4 margins, column, selection, chapter record, 12 fonts). Each heading
    // is kept with the lines after it (record 30, kind 1 and a count).
    std::vector<CVxPrintFileRecord> body(recs.begin() + 19, recs.end());
    // Level 0 takes font 5 and 3 blank lines, level 1 font 6 and 4: the font is the level + 5, and
    // the blank lines are those of position level + 2.
    const std::vector<std::pair<int, int>> want{{20, 5}, {37, 3}, {30, 1}, {49, 0},
                                                {20, 6}, {37, 4}, {30, 1}, {49, 1}};
    // The extra record is the closing 0.
    ASSERT_EQ(body.size(), want.size() + 1);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(body[i].code, want[i].first) << i;
        if (body[i].code == 49) {
            EXPECT_EQ(body[i].Int(2), want[i].second);
            // The number is made by the writer: the level 1 heading counts under the level 0
            // heading before it, hence 1.1.
            EXPECT_EQ(body[i].Str(0), want[i].second == 0 ? "1." : "1.1");
        } else if (body[i].code == 30) {
            EXPECT_EQ(body[i].Int(0), 1) << i;
            EXPECT_EQ(body[i].Int(1), CVxPrintFile::kHeadingKeptLines) << i;
        } else {
            EXPECT_EQ(body[i].Int(0), want[i].second) << i;
        }
    }
}

}  // namespace
