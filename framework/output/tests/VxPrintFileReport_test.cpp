// Groups and tables of the report layer, read back through the decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/data/KjoringRecord.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/tests/PrintFileTestSupport.h"
#include "framework/output/tests/PrinterTestSupport.h"
#include "platform/strings.h"

using namespace pftest;

namespace {

enum { kLength = 0, kName = 1, kCount = 2, kUtilisation = 3, kMoment = 4 };

// A record with a float of two decimals, a text and an int.
class CPrintTestRec : public CVxRecord {
    VX_DECLARE_SERIAL(CPrintTestRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        CVxRecord::DeclareColumns(dx);
        DeclareFloat(dx, m_length, kLength, 0, 0, "%.2f", 0, 0, 0, 0, 0);
        DeclareString(dx, m_name, kName, 0, 0, "");
        DeclareInt(dx, m_count, kCount, 0, 0, nullptr, 0, 0, 0, 0, 0);
        DeclareFloat(dx, m_utilisation, kUtilisation, VXF_UTILISATION, 0, "%.2f", 0, 0, 0, 0, 0);
        DeclareFloat(dx, m_moment, kMoment, 0, 0, "%.2e", 0, 0, 0, 0, 0);
    }
    float m_length = 0;
    std::string m_name;
    std::int32_t m_count = 0;
    float m_utilisation = 0;
    float m_moment = 0;
};

VX_IMPLEMENT_SERIAL(CPrintTestRec, CVxRecord, 1)

struct Expected {
    std::int32_t code;
    std::vector<VxPrintField> prefix;  // the first fields of the record
};

void ExpectRecords(const std::vector<CVxPrintFileRecord>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].code, want[i].code) << "record " << i;
        if (got[i].code != want[i].code) return;
        for (std::size_t f = 0; f < want[i].prefix.size(); ++f)
            EXPECT_TRUE(f < got[i].fields.size() && got[i].fields[f] == want[i].prefix[f])
                << "record " << i << " (code " << want[i].code << ") field " << f;
    }
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = CountrySettings().m_strDecimalSeparator;
        CountrySettings().m_strDecimalSeparator = ",";
        AddStringTable(
            "90001\tLengde\n90002\tL\n90003\tmm\n90004\tNavn\n90005\tAntall\n"
            "90006\tMål\n");
    }
    void TearDown() override { CountrySettings().m_strDecimalSeparator = saved; }
    std::string saved;
    ModeGuard mode{3, 0};
};

using I = std::int32_t;
using S = std::string;

TEST(VxPrintFileReport, PadDecimals) {
    const std::string saved = CountrySettings().m_strDecimalSeparator;
    CountrySettings().m_strDecimalSeparator = ",";
    struct Case {
        const char* text;
        int n;
        const char* want;
    };
    const Case cases[] = {{"5", 2, "5,00"}, {"5,1", 2, "5,10"},  {"5,123", 2, "5,123"},
                          {"5", 0, "5"},    {"-12", 1, "-12,0"}, {"", 2, ",00"}};
    for (const Case& c : cases) EXPECT_EQ(CVxPrintFile::PadDecimals(c.text, c.n), c.want) << c.text;
    CountrySettings().m_strDecimalSeparator = saved;
}

// The writer's estimate of a text's width: thousandths of the em by kind of character, a tenth
// more in bold; 10 pt is an em of 35.28 tenths of a millimetre. Nothing is known of a font that
// was not defined, nor of the text's width before the margins are set.
TEST_F(ReportTest, TextWidthsAreEstimatedFromTheReportFonts) {
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    LOGFONT regular{}, bold{};
    regular.lfWeight = FW_NORMAL;
    bold.lfWeight = FW_BOLD;
    pf.DefineFont(&regular, 100, 0);
    pf.DefineFont(&bold, 100, 0);
    EXPECT_EQ(pf.EstimateTextWidth(0, "ab"), 44);  // 2 x 620 x 35.28 / 1000 = 43.7
    EXPECT_EQ(pf.EstimateTextWidth(1, "ab"), 49);  // a tenth more: 48.1
    EXPECT_EQ(pf.EstimateTextWidth(0, "Mi"), 46);  // 950 + 340
    EXPECT_EQ(pf.EstimateTextWidth(0, "Kø"), 49);  // 760 + 620: one character for "ø"
    EXPECT_EQ(pf.EstimateTextWidth(2, "ab"), 0);
    EXPECT_EQ(pf.GetTextAreaWidth(), 0);
    pf.SetPageMargin(0, 200);
    pf.SetPageMargin(1, 155);
    EXPECT_EQ(pf.GetTextAreaWidth(), 2100 - 355);
    pf.SetPageFrame(10, 20, 20);
    EXPECT_EQ(pf.GetTextAreaWidth(), 2100 - 355 - 40);
}

// Groups queued together stand side by side while the text's width holds them; a group that
// would pass the right margin follows below the others, with titles and rows of its own.
TEST_F(ReportTest, GroupsTooWideForThePageFollowBelow) {
    AddStringTable("90010\tEn ledetekst som er så lang at to slike grupper ikke får plass\n");
    CVxRecordList list;
    auto* rec = new CPrintTestRec;
    list.AddTail(rec);
    rec->m_length = 2.5f;
    CVxSpreadInfo info;
    info.SetMainSource(rec);
    info.MapColumn(0, kLength);
    for (const bool wide : {false, true}) {
        pftest::TestRun run{0};
        CPxtPrintFile pf(&run.run);
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        for (int k = 0; k < 3; ++k) {
            const int g = pf.AddGroup(&info, 90006, 1, 0, 0, 0, 0, 0);
            pf.AddGroupColumn(g, 0, wide ? 90010 : 90001, 90002, 90003, 0, nullptr);
        }
        pf.PrintGroups();
        pf.Close();
        int blocks = 0, titles = 0;
        for (const CVxPrintFileRecord& r : BodyRecords(pf)) {
            blocks += r.code == VXPR_BEGIN_KEPT_BLOCK;
            titles += r.code == VXPR_TEXT_AT_TAB && r.Str(0) == "Mål";
        }
        // Each line of groups is kept whole, its titles with its first rows inside that.
        EXPECT_EQ(blocks, wide ? 6 : 2) << (wide ? "wide" : "narrow");
        EXPECT_EQ(titles, 3);
    }
}

TEST_F(ReportTest, TwoGroupsSideBySideShareTheirRows) {
    CVxRecordList list;
    auto* rec = new CPrintTestRec;
    list.AddTail(rec);
    rec->m_length = 2.5f;
    rec->m_name = "abc";
    rec->m_count = 7;
    CVxSpreadInfo info;
    info.SetMainSource(rec);
    info.MapColumn(0, kLength);
    info.MapColumn(1, kName);
    info.MapColumn(2, kCount);
    EXPECT_EQ(CVxPrintFile::GetColumnDecimals(&info, 0), 2);
    EXPECT_EQ(CVxPrintFile::GetColumnDecimals(&info, 2), 0);

    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    const int a = pf.AddGroup(&info, 0, 0, 0, 0, 0, 0, 0);
    const int b = pf.AddGroup(&info, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    pf.AddGroupColumn(a, 0, 90001, 90002, 90003, 0, nullptr);
    pf.AddGroupColumn(a, 1, 90004, 0, 0, 0, nullptr);
    pf.AddGroupColumn(b, 2, 90005, 0, 0, 0, nullptr);
    pf.AddGroupColumn(7, 2, 90005, 0, 0, 0, nullptr);  // no such group: ignored
    pf.PrintGroups();
    pf.Close();

    const int m = VXPF_MEASURE_0;
    ExpectRecords(BodyRecords(pf),
                  {
                      // Group 0: label tab at the indent, symbol tab after the widest label.
                      {5, {I{0}, I{0}, I{-5}, I{9}, I{0}}},
                      {52, {I{0}}},
                      {53, {I{0}, I{9}, S{"Lengde"}, I{2}, I{5}}},
                      {53, {I{0}, I{9}, S{"Navn"}}},
                      {5, {I{1}, I{m}, I{0}}},
                      {52, {I{0}}},
                      {53, {I{0}, I{9}, S{"L"}}},
                      {5, {I{2}, I{m}, I{1}}},
                      // Values padded to the two decimals of the group, then the decimal tab.
                      {52, {I{0}}},
                      {53, {I{0}, I{10}, S{"2,50"}, I{2}}},
                      {53, {I{0}, I{10}, S{"abc,00"}}},
                      {6, {I{3}, I{m}, I{2}, I{10}, I{-2}, I{2}}},
                      {5, {I{4}, I{m}, I{2}}},
                      // The units place the next group.
                      {52, {I{0}}},
                      {53, {I{0}, I{9}, S{"mm"}, I{4}}},
                      // Group 1.
                      {5, {I{5}, I{m}, I{4}}},
                      {52, {I{0}}},
                      {53, {I{0}, I{9}, S{"Antall"}}},
                      {5, {I{6}, I{m}, I{5}}},
                      {52, {I{0}}},
                      {5, {I{7}, I{m}, I{6}}},
                      {52, {I{0}}},
                      {53, {I{0}, I{10}, S{"7"}}},
                      {5, {I{8}, I{m}, I{7}, I{10}, I{-2}}},
                      {5, {I{9}, I{m}, I{7}}},
                      // Kept whole on a page, and the first two rounds at least together.
                      {30, {I{1}, I{0}}},
                      {30, {I{1}, I{2}}},
                      // Round 0: row 0 of both groups; numbers are present, so values stand right.
                      {20, {I{9}}},
                      {51, {S{"Lengde"}, I{0}, I{0}}},
                      {51, {S{"L"}, I{1}}},
                      {51, {S{"mm"}, I{4}}},
                      {20, {I{10}}},
                      {51, {S{"2,50"}, I{3}, I{1}}},
                      {20, {I{9}}},
                      {51, {S{"Antall"}, I{5}}},
                      {20, {I{10}}},
                      {51, {S{"7"}, I{8}, I{1}}},
                      {37, {I{1}}},
                      // Round 1: only group 0 has a second row.
                      {20, {I{9}}},
                      {51, {S{"Navn"}, I{0}}},
                      {20, {I{10}}},
                      {51, {S{"abc"}, I{3}, I{1}}},
                      {37, {I{1}}},
                      {31, {}},
                      {7, {I{2}}},
                      {7, {I{3}}},
                      {7, {I{4}}},
                      {7, {I{7}}},
                      {7, {I{8}}},
                      {7, {I{9}}},
                      {0, {}},
                  });
}

TEST_F(ReportTest, GroupWithoutRecordPrintsNothing) {
    CVxSpreadInfo info;  // bound to nothing
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    const int g = pf.AddGroup(&info, 90006, 0, 0, 0, 0, 0, 1);
    pf.AddGroupColumn(g, 0, 90001, 0, 0, 0, nullptr);
    pf.PrintGroups();
    pf.PrintGroups();  // the queue is empty now
    pf.Close();
    ExpectRecords(BodyRecords(pf), {{0, {}}});
}

// A list of records with the given lengths and names, bound column 0 to the length and 1 to the
// name.
struct TestList {
    TestList(std::vector<std::pair<float, std::string>> rows) {
        for (auto& [length, name] : rows) {
            auto* rec = new CPrintTestRec;
            list.AddTail(rec);
            rec->m_length = length;
            rec->m_name = name;
        }
        info.SetMainSource(&list);
        info.MapColumn(0, kLength);
        info.MapColumn(1, kName);
    }
    CVxRecordList list;
    CVxSpreadInfo info;
};

// A writer that leaves out the rows named.
class CFilteringPrintFile : public CVxPrintFile {
public:
    std::set<int> rejected;
    bool IsRowPrintable(int row, CVxSpreadInfo*) override { return !rejected.contains(row); }
};

TEST_F(ReportTest, TableWithRowNumbersHeadersAndDecimalColumn) {
    TestList t({{2.5f, "abc"}, {10.25f, "de"}});
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    const int id = pf.AddTable(&t.info, 0, 0, 0, 0, 0, 2);
    pf.AddTableColumn(id, 0, 90001, 90001, 90003, 0, false, 0, 0);
    pf.AddTableColumn(id, 1, 90004, 90004, 0, 0, false, 0, 0);
    pf.AddTableColumn(5, 1, 90004, 90004, 0, 0, false, 0, 0);  // no such table: ignored
    pf.PrintTables();
    pf.Close();
    const int m1 = VXPF_MEASURE_1, m2 = VXPF_MEASURE_2;
    ExpectRecords(BodyRecords(pf),
                  {
                      {5, {I{0}, I{0}, I{-5}}},  // table start
                      {52, {I{1}}},
                      {53, {I{1}, I{10}, S{"2"}, I{1}, I{5}}},  // sized on the row count
                      {5, {I{1}, I{m1}, I{0}}},                 // first column after it
                      {52, {I{2}}},
                      {53, {I{2}, I{10}}},
                      {53, {I{2}, I{10}}},
                      {53, {I{2}, I{10}, S{"****"}}},
                      {53, {I{2}, I{7}, S{"Lengde"}}},
                      {53, {I{2}, I{7}, S{"mm"}}},
                      // the integer parts with the decimal tab's room for ",00"
                      {53, {I{2}, I{10}, S{"2,00"}}},
                      {53, {I{2}, I{10}, S{"10,00"}}},
                      {5, {I{2}, I{m2}, I{1}, I{10}, I{0}}},        // right-aligned numbers
                      {6, {I{3}, I{m2}, I{1}, I{10}, I{0}, I{2}}},  // and their decimal tab
                      {5, {I{4}, I{m2}, I{1}}},                     // second column
                      {52, {I{2}}},
                      {53, {I{2}, I{10}}},
                      {53, {I{2}, I{10}}},
                      {53, {I{2}, I{10}, S{"de"}}},  // every row's text, not only the longest
                      {53, {I{2}, I{10}, S{"****"}}},
                      {53, {I{2}, I{7}, S{"Navn"}}},
                      {5, {I{5}, I{0}, I{4}, I{10}, I{1}}},  // left text, one character in
                      {5, {I{6}, I{m2}, I{4}}},              // end of the table
                      // Kept whole on a page, and the header with the first two rows at least.
                      {30, {I{1}, I{0}}},
                      {30, {I{1}, I{4}}},
                      {20, {I{7}}},
                      {51, {S{"Lengde"}, I{2}, I{1}}},
                      {51, {S{"Navn"}, I{5}, I{0}}},
                      {37, {I{1}}},
                      {51, {S{"mm"}, I{2}, I{1}}},
                      {37, {I{1}}},
                      {20, {I{10}}},
                      {51, {S{"1"}, I{0}, I{0}}},
                      {51, {S{"2,50"}, I{3}, I{1}}},
                      {51, {S{"abc"}, I{5}, I{0}}},
                      {37, {I{1}}},
                      {51, {S{"2"}, I{0}}},
                      {51, {S{"10,25"}, I{3}, I{1}}},
                      {51, {S{"de"}, I{5}, I{0}}},
                      {37, {I{1}}},
                      {31, {}},
                      {7, {I{0}}},
                      {7, {I{1}}},
                      {7, {I{2}}},
                      {7, {I{3}}},
                      {7, {I{4}}},
                      {7, {I{5}}},
                      {0, {}},
                  });
}

// Whoever checks a printout against its document is told each value a group or a table printed:
// the cell it came from, the value list it was read through and the text written; the printer
// file is the same with and without the observer.
TEST_F(ReportTest, TheCellObserverIsToldEachPrintedValueAndChangesNothing) {
    TestList t({{2.5f, "abc"}, {10.25f, "de"}});
    struct Told {
        const CVxRecord* record;
        int column, row;
        unsigned valueList;
        std::string text;
        bool operator==(const Told&) const = default;
    };
    const auto print = [&] {
        CVxPrintFile pf;
        EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        const int g = pf.AddGroup(&t.info, 0, 1, 0, 0, 0, 0, 0);
        pf.AddGroupColumn(g, 0, 90001, 90002, 90003, 0, nullptr);
        pf.PrintGroups();
        const int id = pf.AddTable(&t.info, 0, 0, 0, 0, 0, 2);
        pf.AddTableColumn(id, 0, 90001, 90001, 90003, 0, false, 0, 0);
        pf.AddTableColumn(id, 1, 90004, 90004, 0, 0, false, 0, 0);
        pf.PrintTables();
        pf.Close();
        // The header's time of writing (bytes 12-15) is no part of what was printed: two
        // prints a second apart differ there.
        std::vector<std::uint8_t> bytes = pf.GetMemoryBytes();
        if (bytes.size() >= 16) std::fill(bytes.begin() + 12, bytes.begin() + 16, 0);
        return bytes;
    };
    const std::vector<std::uint8_t> unobserved = print();
    std::vector<Told> told;
    CVxPrintFile::SetCellObserver(
        [&](const CVxDataCell& cell, unsigned valueList, const std::string& text) {
            told.push_back({cell.GetRecord(), cell.GetColumn(), cell.GetRow(), valueList, text});
        });
    const std::vector<std::uint8_t> observed = print();
    CVxPrintFile::SetCellObserver({});
    CVxRecord* first = t.list.GetAt(0);
    CVxRecord* second = t.list.GetAt(1);
    const std::vector<Told> want = {{first, kLength, 0, 0, "2,50"},
                                    {first, kLength, 0, 0, "2,50"},
                                    {first, kName, 0, 0, "abc"},
                                    {second, kLength, 1, 0, "10,25"},
                                    {second, kName, 1, 0, "de"}};
    EXPECT_EQ(told, want);
    EXPECT_EQ(observed, unobserved);
    told.clear();
    (void)print();
    EXPECT_TRUE(told.empty());
}

// A table wider than the page's text is printed in parts one below the other, each led by the
// row's key (its first column, as the table has no row numbers) and within the text's width; a
// narrow table stays whole. Nine columns of values like -1250000000000,00 (a thousand-kilometre
// span's moments): 15 digits at 620, "-" and "," at 340 thousandths of the em, and one digit more
// for the gap, 10 600 thousandths of report font 10's em (11 pt, 38.8 tenths of a millimetre) is
// 411 each. The text between margins of 20 and 15.5 mm on A4 is 1745 wide: the key and four
// columns (2055) do not fit, the key and three (1644) do, so the eight other columns go into three
// parts of three, three and two.
TEST_F(ReportTest, ATableTooWideForThePageIsPrintedInPartsLedByTheRowKey) {
    AddStringTable(
        "90030\tx\n90031\tA\n90032\tB\n90033\tC\n90034\tD\n90035\tE\n"
        "90036\tF\n90037\tG\n90038\tH\n");
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        const float value = wide ? 1.25e12f : 2.5f;
        TestList t({{value, "a"}, {-value, "b"}});
        for (int i = 2; i < 10; ++i) t.info.MapColumn(i, kLength);
        pftest::TestRun run{0};
        CPxtPrintFile pf(&run.run);
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        const int id = pf.AddTable(&t.info, 90006, 0, 0, 0, 0, 0);
        pf.AddTableColumn(id, 0, 90001, 90030, 0, 0, false, 0, 0);
        for (int i = 2; i < 10; ++i)
            pf.AddTableColumn(id, i, 90001, static_cast<unsigned>(90029 + i), 0, 0, false, 0, 0);
        pf.PrintTables();
        pf.Close();
        int blocks = 0, titles = 0;
        std::vector<std::string> headers;
        std::vector<int> valuesPerLine(1, 0);
        bool inRows = false;
        for (const CVxPrintFileRecord& r : BodyRecords(pf)) {
            blocks += r.code == VXPR_BEGIN_KEPT_BLOCK;
            if (r.code == VXPR_SELECT_REPORT_FONT) inRows = r.Int(0) == 10;
            if (r.code != VXPR_TEXT_AT_TAB) {
                if (r.code == VXPR_LINE_FEEDS && inRows && valuesPerLine.back() > 0)
                    valuesPerLine.push_back(0);
                continue;
            }
            titles += r.Str(0) == "Mål";
            if (r.Str(0).size() == 1) headers.push_back(r.Str(0));
            if (inRows) ++valuesPerLine.back();
        }
        valuesPerLine.pop_back();
        EXPECT_EQ(titles, 1);
        // Each table or part: a block kept whole and one for its head with its first rows.
        if (!wide) {
            EXPECT_EQ(blocks, 2);
            EXPECT_EQ(headers,
                      (std::vector<std::string>{"x", "A", "B", "C", "D", "E", "F", "G", "H"}));
            EXPECT_EQ(valuesPerLine, (std::vector<int>{9, 9}));
            continue;
        }
        EXPECT_EQ(blocks, 6);
        EXPECT_EQ(headers, (std::vector<std::string>{"x", "A", "B", "C", "x", "D", "E", "F", "x",
                                                     "G", "H"}));
        // Each row once in every part: the key and the part's columns.
        EXPECT_EQ(valuesPerLine, (std::vector<int>{4, 4, 4, 4, 3, 3}));
    }
}

TEST_F(ReportTest, EmptyTablePrintsNothingNotEvenItsTitle) {
    TestList t({});
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    pf.SetChapterPageBreak(false);
    const int id = pf.AddTable(&t.info, 90006, 0, 0, 0, 0, 1);
    pf.AddTableColumn(id, 0, 90001, 90001, 0, 0, false, 0, 0);
    pf.PrintTables();
    pf.Close();
    ExpectRecords(BodyRecords(pf), {{11, {I{0}}}, {0, {}}});
}

TEST_F(ReportTest, RowNumberColumnIsSizedOnTheRowCount) {
    std::vector<std::pair<float, std::string>> rows(10, {1.0f, "x"});
    TestList t(rows);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    const int id = pf.AddTable(&t.info, 0, 0, 0, 0, 0, 2);
    pf.AddTableColumn(id, 1, 0, 90004, 0, 0, false, 0, 0);
    pf.PrintTables();
    pf.Close();
    const auto recs = BodyRecords(pf);
    ASSERT_GE(recs.size(), 3u);
    EXPECT_EQ(recs[2].code, 53);
    EXPECT_EQ(recs[2].Str(2), "10");
    int rowNumbers = 0;
    for (const auto& r : recs)
        if (r.code == 51 && r.Int(1) == 0) ++rowNumbers;
    EXPECT_EQ(rowNumbers, 10);
}

TEST_F(ReportTest, RejectedRowIsSkippedWithoutALine) {
    TestList t({{1.0f, "a"}, {2.0f, "b"}, {3.0f, "c"}});
    CFilteringPrintFile pf;
    pf.rejected = {1};
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    const int id = pf.AddTable(&t.info, 0, 0, 0, 0, 0, 0);
    pf.AddTableColumn(id, 1, 0, 0, 0, 0, false, 0, 0);
    pf.PrintTables();
    pf.Close();
    std::vector<std::string> values;
    int lineFeeds = 0;
    for (const auto& r : BodyRecords(pf)) {
        if (r.code == 51) values.push_back(r.Str(0));
        if (r.code == 37) lineFeeds += r.Int(0);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(lineFeeds, 2);
}

TEST_F(ReportTest, RepeatedHeadersAndColumnExplanationsFromTheReportFlags) {
    TestList t({{2.5f, "abc"}});
    CKjoringRecord run;
    run.m_reportFlags = VXRF_REPEAT_TABLE_HEADER | VXRF_COLUMN_EXPLANATIONS;
    CPxtPrintFile pf(&run);
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    const int id = pf.AddTable(&t.info, 0, 0, 0, 0, 1, 0);
    pf.AddTableColumn(id, 0, 90001, 90001, 90002, 0, false, 0, 0);
    pf.PrintTables();
    pf.Close();
    auto recs = BodyRecords(pf);
    auto chapter =
        std::find_if(recs.begin(), recs.end(), [](const auto& r) { return r.code == 11; });
    ASSERT_NE(chapter, recs.end());
    std::vector<CVxPrintFileRecord> body(chapter + 1, recs.end());
    const int m0 = VXPF_MEASURE_0;
    ExpectRecords(body, {
                            {5, {I{0}, I{0}, I{-5}}},
                            {5, {I{1}, I{0}, I{0}}},
                            {52, {I{2}}},
                            {53, {}},
                            {53, {}},
                            {53, {I{2}, I{10}, S{"****"}}},
                            {53, {I{2}, I{7}, S{"Lengde"}}},
                            {53, {I{2}, I{7}, S{"L"}}},
                            {53, {I{2}, I{10}, S{"2,00"}}},
                            {53, {I{2}, I{10}, S{"2,00"}}},
                            {5, {I{2}}},
                            {6, {I{3}}},
                            {5, {I{4}}},
                            {52, {I{0}}},
                            {53, {I{0}, I{11}, S{"L"}}},      // the symbol row's texts
                            {5, {I{5}, I{m0}, I{0}, I{11}}},  // explanation tab
                            {30, {I{1}, I{0}}},
                            {30, {I{1}}},
                            {23, {}},
                            {20, {I{7}}},
                            {51, {S{"Lengde"}}},
                            {37, {I{1}}},
                            {51, {S{"L"}}},
                            {37, {I{1}}},
                            // The last row kept on one page with the legend after it.
                            {30, {I{1}}},
                            {24, {}},
                            {20, {I{10}}},
                            {51, {S{"2,50"}, I{3}, I{1}}},
                            {24, {}},
                            {25, {}},
                            {37, {I{1}}},
                            {24, {}},
                            {25, {}},
                            // The column explanations kept whole on a page, and inside the
                            // block that keeps the table with them.
                            {20, {I{11}}},
                            {30, {I{1}, I{0}}},
                            {51, {S{"L"}, I{0}, I{0}}},
                            {51, {S{": Lengde"}, I{5}, I{0}}},
                            {37, {I{1}}},
                            {31, {}},
                            {31, {}},
                            {7, {I{0}}},
                            {7, {I{5}}},
                            {7, {I{1}}},
                            {7, {I{2}}},
                            {7, {I{3}}},
                            {0, {}},
                        });
}

TEST_F(ReportTest, DeferredFigureFollowsItsGroupRow) {
    CVxRecordList list;
    auto* rec = new CPrintTestRec;
    list.AddTail(rec);
    CVxSpreadInfo info;
    info.SetMainSource(rec);
    info.MapColumn(0, kLength);
    CKjoringRecord run;
    CPxtPrintFile pf(&run);
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    pf.BeginFigure(100, 100, 0, 0, 0, 0, 1, 1, VXFIG_DEFERRED);
    const int g = pf.AddGroup(&info, 0, 0, 0, 0, 0, 0, 0);
    pf.AddGroupColumn(g, 0, 90001, 0, 0, 0, nullptr);
    pf.PrintGroups();
    pf.Close();
    std::vector<int> codes;
    for (const auto& r : BodyRecords(pf)) codes.push_back(r.code);
    // The value of the row, then the figure it was waiting for, then the line feed that ends the
    // first round.
    auto figure = std::find(codes.begin(), codes.end(), 32);
    ASSERT_NE(figure, codes.end());
    EXPECT_EQ(*(figure - 1), 51);
    EXPECT_EQ(*(figure + 1), 37);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 32), 1);
}

TEST_F(ReportTest, OverUtilisedValuesStandOnTheMarkColour) {
    CVxPrintFile::SetHighlightColours(RGB(255, 0, 0), RGB(255, 255, 255));
    // The colours a program starts with, back for the tests after this one in the process.
    struct StartColours {
        ~StartColours() { CVxPrintFile::SetHighlightColours(RGB(255, 255, 0), RGB(255, 255, 255)); }
    } startColours;
    struct Case {
        float utilisation;
        bool marked;
    };
    for (const Case& c : {Case{0.95f, false}, Case{1.0f, false}, Case{1.2f, true}}) {
        CVxRecordList list;
        auto* rec = new CPrintTestRec;
        list.AddTail(rec);
        rec->m_utilisation = c.utilisation;
        CVxSpreadInfo info;
        info.SetMainSource(rec);
        info.MapColumn(0, kUtilisation);
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        pf.AddGroupColumn(pf.AddGroup(&info, 0, 0, 0, 0, 0, 0, 0), 0, 90001, 0, 0, 0, nullptr);
        pf.PrintGroups();
        pf.Close();
        std::vector<CVxPrintFileRecord> around;
        const auto recs = BodyRecords(pf);
        for (std::size_t i = 0; i < recs.size(); ++i)
            if (recs[i].code == 51 && recs[i].Int(1) != 0)  // the value, not the label
                around.assign(recs.begin() + static_cast<std::ptrdiff_t>(i) - 1,
                              recs.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        ASSERT_EQ(around.size(), 3u) << c.utilisation;
        if (c.marked) {
            ExpectRecords(around, {{63, {I{0x0000FF}, I{0}}}, {51, {}}, {63, {I{0xFFFFFF}, I{0}}}});
        } else {
            EXPECT_NE(around[0].code, 63) << c.utilisation;
            EXPECT_NE(around[2].code, 63) << c.utilisation;
        }
    }
}

TEST_F(ReportTest, NumbersAtTabsUseTheRegionalGrouping) {
    const std::string savedThousands = CountrySettings().m_strThousandsSeparator;
    CountrySettings().m_strThousandsSeparator = ".";
    struct Case {
        int value;
        const char* format;
        const char* want;
    };
    const Case cases[] = {{7, nullptr, "7"},
                          {1234567, nullptr, "1.234.567"},
                          {-1000, nullptr, "-1.000"},
                          {1234, "%i", "1.234"}};
    for (const Case& c : cases) {
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        pf.WriteNumberAtTab(c.value, c.format, 3, VXALIGN_RIGHT);
        pf.Close();
        const auto recs = BodyRecords(pf);
        ASSERT_EQ(recs.size(), 2u);
        EXPECT_EQ(recs[0].Str(0), c.want) << c.value;
        EXPECT_EQ(recs[0].Int(1), 3);
        EXPECT_EQ(recs[0].Int(2), VXALIGN_RIGHT);
    }
    CountrySettings().m_strThousandsSeparator = savedThousands;
}

// A block whose results were not calculated says so: "Ikke beregnet" in the report's value
// font, on a line of its own.
TEST_F(ReportTest, ANotCalculatedBlockSaysSo) {
    EXPECT_EQ(LoadString(CVxRecord::kTextNotCalculated), "Ikke beregnet");
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    pf.WriteNotCalculated();
    pf.Close();
    std::vector<std::string> texts;
    for (const CVxPrintFileRecord& r : BodyRecords(pf))
        for (const VxPrintField& f : r.fields)
            if (const auto* text = std::get_if<std::string>(&f)) texts.push_back(*text);
    EXPECT_EQ(texts, std::vector<std::string>{"Ikke beregnet"});
}

// --- On paper: groups and tables played by the player onto the pages of an A4 printer at 600 dpi
// (the recording device context: every character of report font 10, 11 pt, is as wide as the
// next).

constexpr int kDpi = 600;

// The characters of a text on paper (UTF-8 in, one character per code point).
int Characters(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A report on the test run's twelve fonts, blank lines and margins, opened in memory.
struct PaperReport {
    explicit PaperReport(long flags = 0) : run(flags), pf(&run.run) {
        EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    }
    // Numbered lines of text in report font 10.
    void Lines(const char* text, int count) {
        pf.SelectReportFont(10);
        for (int i = 1; i <= count; ++i)
            pf.WriteText(std::string(text) + " " + std::to_string(i) + "\n");
    }
    pftest::TestRun run;
    CPxtPrintFile pf;
};

// Where each text of the played pages stands: its page (from 0) and its place.
struct Placed {
    std::size_t page;
    prtest::TextAt at;
};
std::vector<Placed> PlacedTexts(const prtest::Played& p) {
    std::vector<Placed> all;
    for (std::size_t n = 0; n < p.pages.size(); ++n)
        for (const prtest::TextAt& t : prtest::Texts(p.pages[n])) all.push_back({n, t});
    return all;
}

// A text in a table cell, however long, ends before the next column's text begins on its line:
// the column is as wide as the widest text of its rows (not the one of most bytes, "ø" being two
// bytes of one character), and a text wider than half the page's text is cut with an ellipsis
// rather than pushed over its neighbours.
TEST_F(ReportTest, EveryTextOfATableRowStaysInItsColumn) {
    struct Case {
        std::string name;
        bool whole;  // printed whole, else cut
    };
    const std::vector<Case> cases = {
        {"øøøøøøøøø", true},                        // the most bytes, nine characters
        {"Søyle GL 115x115", true},                 // sixteen characters of fewer bytes
        {"Limtre " + std::string(150, 'x'), false}  // far wider than half the text
    };
    std::vector<std::pair<float, std::string>> rows;
    for (const Case& c : cases) rows.push_back({1200.0f, c.name});
    TestList t(rows);
    PaperReport r;
    const int id = r.pf.AddTable(&t.info, 90006, 0, 0, 0, 0, 2);
    r.pf.AddTableColumn(id, 1, 90004, 90004, 0, 0, false, 0, 0);
    r.pf.AddTableColumn(id, 0, 90001, 90001, 90003, 0, false, 0, 0);
    r.pf.PrintTables();
    r.pf.Close();
    const prtest::Played p = prtest::PlayAll(r.pf, kDpi);
    ASSERT_EQ(p.pages.size(), 1u);
    const std::vector<prtest::TextAt> texts = prtest::Texts(p.pages[0]);
    const int character = prtest::ModelOf(110, kDpi).charWidth;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto name = std::find_if(texts.begin(), texts.end(), [&](const prtest::TextAt& x) {
            return c.whole ? x.text == c.name
                           : x.text.starts_with("Limtre xxx") && x.text.ends_with("\xE2\x80\xA6");
        });
        ASSERT_NE(name, texts.end());
        if (!c.whole) {
            EXPECT_LT(Characters(name->text), Characters(c.name));
            EXPECT_EQ(name->text.substr(0, name->text.size() - 3),
                      c.name.substr(0, name->text.size() - 3));
        }
        // The row: its number, the name and the length on one baseline, left to right.
        std::vector<prtest::TextAt> row;
        for (const prtest::TextAt& x : texts)
            if (x.y == name->y) row.push_back(x);
        std::sort(row.begin(), row.end(),
                  [](const prtest::TextAt& a, const prtest::TextAt& b) { return a.x < b.x; });
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[1].text, name->text);
        EXPECT_EQ(row[2].text, "1200,00");
        for (std::size_t i = 0; i + 1 < row.size(); ++i)
            EXPECT_LE(row[i].x + Characters(row[i].text) * character, row[i + 1].x)
                << "'" << row[i].text << "' reaches '" << row[i + 1].text << "'";
        EXPECT_LE(row.back().x + Characters(row.back().text) * character,
                  prtest::PrinterCaps(kDpi).horzRes);
    }
}

// A heading, and a table's title and header, are never the last thing on a page: wherever the
// page ends, a table that fits on a page stands whole on one with the heading above it, and a
// longer one keeps at least its first two rows with its head. The page's foot is met at every
// line of the heading, the title and the first rows in turn.
TEST_F(ReportTest, AHeadingStaysWithTheFirstRowsOfItsTable) {
    for (const int count : {1, 2, 5, 150}) {
        for (int before = 30; before <= 75; ++before) {
            SCOPED_TRACE("rows " + std::to_string(count) + ", lines before " +
                         std::to_string(before));
            std::vector<std::pair<float, std::string>> rows;
            for (int i = 1; i <= count; ++i) rows.push_back({2.5f, "rad " + std::to_string(i)});
            TestList t(rows);
            PaperReport r;
            r.Lines("linje", before);
            r.pf.WriteHeading("Overskrift", 1);
            r.pf.WriteLineFeeds(1);
            const int id = r.pf.AddTable(&t.info, 90006, 1, 0, 0, 0, 0);
            r.pf.AddTableColumn(id, 1, 90004, 90004, 0, 0, false, 0, 0);
            r.pf.AddTableColumn(id, 0, 90001, 90001, 90003, 0, false, 0, 0);
            r.pf.PrintTables();
            r.Lines("etter", 1);
            r.pf.Close();
            const prtest::Played p = prtest::PlayAll(r.pf, kDpi, 20);
            const std::vector<Placed> placed = PlacedTexts(p);
            const auto pageOf = [&](const std::string& text) {
                for (const Placed& x : placed)
                    if (x.at.text == text || x.at.text.ends_with(" " + text)) return x.page;
                ADD_FAILURE() << "'" << text << "' not printed";
                return std::size_t{0};
            };
            const std::size_t heading = pageOf("Overskrift");
            EXPECT_EQ(pageOf("Mål"), heading);
            EXPECT_EQ(pageOf("Navn"), heading);
            const int kept = count <= 5 ? count : 2;
            for (int i = 1; i <= kept; ++i)
                EXPECT_EQ(pageOf("rad " + std::to_string(i)), heading) << "row " << i;
            // Nothing of a head stands last on any page.
            for (std::size_t n = 0; n < p.pages.size(); ++n) {
                const std::vector<prtest::TextAt> texts = prtest::Texts(p.pages[n]);
                ASSERT_FALSE(texts.empty()) << "page " << n + 1;
                const std::string& last = texts.back().text;
                EXPECT_FALSE(last.ends_with("Overskrift") || last == "Mål" || last == "Navn" ||
                             last == "Lengde" || last == "mm")
                    << "page " << n + 1 << " ends with '" << last << "'";
            }
        }
    }
}

// A table's column explanations, a legend read as one, stand on one page: when the page ends
// among them, they all begin the next one.
TEST_F(ReportTest, ALegendIsNeverSplitOverTwoPages) {
    AddStringTable(
        "90040\tA\n90041\tB\n90042\tC\n90043\tD\n90044\tE\n90045\tF\n"
        "90050\tForklaring A\n90051\tForklaring B\n90052\tForklaring C\n90053\tForklaring D\n"
        "90054\tForklaring E\n90055\tForklaring F\n");
    int split = 0;  // cases in which the page ends within the legend's lines
    for (int before = 30; before <= 75; ++before) {
        SCOPED_TRACE("lines before " + std::to_string(before));
        TestList t({{2.5f, "a"}});
        for (int i = 2; i < 8; ++i) t.info.MapColumn(i, kLength);
        PaperReport r(VXRF_COLUMN_EXPLANATIONS);
        r.Lines("linje", before);
        const int id = r.pf.AddTable(&t.info, 0, 0, 0, 0, 0, 0);
        for (int i = 0; i < 6; ++i)
            r.pf.AddTableColumn(id, i + 2, static_cast<unsigned>(90050 + i),
                                static_cast<unsigned>(90040 + i), 0, 0, false, 0, 0);
        r.pf.PrintTables();
        r.pf.Close();
        const prtest::Played p = prtest::PlayAll(r.pf, kDpi, 20);
        std::set<std::size_t> pages;
        for (const Placed& x : PlacedTexts(p))
            if (x.at.text.starts_with(": Forklaring")) pages.insert(x.page);
        EXPECT_EQ(pages.size(), 1u);
        std::size_t lastLine = 0;
        for (const Placed& x : PlacedTexts(p))
            if (x.at.text.starts_with("linje")) lastLine = x.page;
        split += !pages.empty() && *pages.begin() > lastLine ? 1 : 0;
    }
    EXPECT_GT(split, 0);  // the page's foot was met
}

// A text value (a strength class, a kind from a list) is no quantity: its row prints no unit,
// whatever unit the row names; a number keeps its unit.
TEST_F(ReportTest, AGroupPrintsNoUnitAfterATextValue) {
    AddStringTable("90060\tN/mm2\n90061\tkN\n90070\tFri\n90071\tInnspent\n");
    CVxRecordList list;
    auto* rec = new CPrintTestRec;
    list.AddTail(rec);
    rec->m_name = "GL24h";
    rec->m_count = 1;
    rec->m_length = 2.5f;
    CVxSpreadInfo info;
    info.SetMainSource(rec);
    info.MapColumn(0, kName);
    info.MapColumn(1, kCount);
    info.MapColumn(2, kLength);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    const int g = pf.AddGroup(&info, 0, 0, 0, 0, 0, 0, 0);
    pf.AddGroupColumn(g, 0, 90004, 0, 90060, 0, nullptr);      // a string
    pf.AddGroupColumn(g, 1, 90005, 0, 90061, 90070, nullptr);  // an int shown through a list
    pf.AddGroupColumn(g, 2, 90001, 90002, 90003, 0, nullptr);  // a number
    pf.PrintGroups();
    pf.Close();
    std::vector<std::string> printed;
    for (const CVxPrintFileRecord& x : BodyRecords(pf))
        if (x.code == VXPR_TEXT_AT_TAB) printed.push_back(x.Str(0));
    EXPECT_EQ(printed, (std::vector<std::string>{"Navn", "GL24h", "Antall", "Innspent", "Lengde",
                                                 "L", "mm", "2,50"}));
}

// A number given with more mantissa digits than its exponent column's format shows (447 120 000
// typed, "4,4712e+08" in a "%.2e" column) stays inside its column: it ends at least a
// character's width before the next column's text, and the column's numbers stand on their
// decimal sign. (Sized on the format's two decimals alone, its tail reached into the next
// column, and two such columns printed "4,4712e+084,14e+04".)
TEST_F(ReportTest, AGivenNumberWithMoreMantissaDigitsStaysInsideItsColumn) {
    TestList t({{1.0f, "a"}, {2.0f, "b"}});
    auto* first = static_cast<CPrintTestRec*>(t.list.GetAt(0));
    auto* second = static_cast<CPrintTestRec*>(t.list.GetAt(1));
    first->m_moment = 447120000.0f;
    second->m_moment = 41400.0f;
    ASSERT_EQ(first->FormatValue(kMoment), "4,4712e+08");
    ASSERT_EQ(second->FormatValue(kMoment), "4,14e+04");
    t.info.MapColumn(2, kMoment);
    PaperReport r;
    const int id = r.pf.AddTable(&t.info, 0, 0, 0, 0, 0, 0);
    r.pf.AddTableColumn(id, 2, 90001, 90002, 0, 0, false, 0, 0);
    r.pf.AddTableColumn(id, 1, 90004, 90004, 0, 0, false, 0, 0);
    r.pf.PrintTables();
    r.pf.Close();
    const prtest::Played p = prtest::PlayAll(r.pf, kDpi);
    ASSERT_EQ(p.pages.size(), 1u);
    const std::vector<prtest::TextAt> texts = prtest::Texts(p.pages[0]);
    const int character = prtest::ModelOf(110, kDpi).charWidth;
    std::vector<int> separators;
    for (const auto& [number, name] :
         {std::pair<std::string, std::string>{"4,4712e+08", "a"}, {"4,14e+04", "b"}}) {
        SCOPED_TRACE(number);
        const auto at = [&](const std::string& text) {
            return std::find_if(texts.begin(), texts.end(),
                                [&](const prtest::TextAt& x) { return x.text == text; });
        };
        const auto value = at(number), row = at(name);
        ASSERT_NE(value, texts.end());
        ASSERT_NE(row, texts.end());
        EXPECT_EQ(value->y, row->y);
        EXPECT_LE(value->x + Characters(number) * character + character, row->x)
            << "'" << number << "' reaches '" << name << "'";
        separators.push_back(value->x + static_cast<int>(number.find(',')) * character);
    }
    EXPECT_EQ(separators[0], separators[1]);
}

// A table's legend stands on the page of the table's last row: wherever the page's foot falls,
// the legend never begins a page parted from its table, and a table that fits on a page with its
// legend is not parted from it at all.
TEST_F(ReportTest, ALegendStaysOnThePageOfItsTable) {
    AddStringTable(
        "90040\tA\n90041\tB\n90042\tC\n90050\tForklaring A\n90051\tForklaring B\n"
        "90052\tForklaring C\n");
    for (const int count : {1, 3, 150}) {
        int parted = 0;  // cases in which the page ends within the rows or the legend
        for (int before = 30; before <= 75; ++before) {
            SCOPED_TRACE("rows " + std::to_string(count) + ", lines before " +
                         std::to_string(before));
            std::vector<std::pair<float, std::string>> rows;
            for (int i = 1; i <= count; ++i) rows.push_back({2.5f, "rad " + std::to_string(i)});
            TestList t(rows);
            for (int i = 2; i < 5; ++i) t.info.MapColumn(i, kLength);
            PaperReport r(VXRF_COLUMN_EXPLANATIONS);
            r.Lines("linje", before);
            const int id = r.pf.AddTable(&t.info, 0, 0, 0, 0, 0, 0);
            r.pf.AddTableColumn(id, 1, 90004, 90004, 0, 0, false, 0, 0);
            for (int i = 0; i < 3; ++i)
                r.pf.AddTableColumn(id, i + 2, static_cast<unsigned>(90050 + i),
                                    static_cast<unsigned>(90040 + i), 0, 0, false, 0, 0);
            r.pf.PrintTables();
            r.pf.Close();
            const prtest::Played p = prtest::PlayAll(r.pf, kDpi, 20);
            std::set<std::size_t> legend, table;
            std::size_t lastRow = 0, lastLine = 0;
            for (const Placed& x : PlacedTexts(p)) {
                if (x.at.text.starts_with(": Forklaring")) legend.insert(x.page);
                if (x.at.text.starts_with("rad ")) table.insert(x.page);
                if (x.at.text == "rad " + std::to_string(count)) lastRow = x.page;
                if (x.at.text.starts_with("linje")) lastLine = x.page;
            }
            ASSERT_EQ(legend.size(), 1u);
            EXPECT_EQ(*legend.begin(), lastRow);
            if (count <= 3) {
                EXPECT_EQ(table.size(), 1u);
            }
            parted += *table.begin() > lastLine || table.size() > 1 ? 1 : 0;
        }
        EXPECT_GT(parted, 0) << count;  // the page's foot was met
    }
}

}  // namespace
