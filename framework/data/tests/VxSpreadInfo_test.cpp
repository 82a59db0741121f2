// Bindings of grids and forms: mapping modes, notices, replaced records, limits, clipboard rows.
#include "framework/data/VxSpreadInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

#include "framework/data/VxClipboardRows.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/tests/test_records.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/messagebox.h"

namespace {

using Lines = std::vector<std::string>;

// A binding that supplies a given record for sub-record mappings.
class CSubRecordInfo : public CVxSpreadInfo {
public:
    CVxRecord* CreateSubRecord(int, CVxRecord*) override { return sub; }
    CVxRecord* sub = nullptr;
};

// Two rows in A (r0 linking t1 of B, r1 without link) and three records in B.
struct Rows {
    TestDocument t;
    CTestRec *r0, *r1, *t0, *t1, *t2;
    Rows() {
        r0 = t.Add(t.A(), 10);
        r1 = t.Add(t.A(), 11);
        t0 = t.Add(t.B(), 20);
        t1 = t.Add(t.B(), 21);
        t2 = t.Add(t.B(), 22);
        r0->SetString("r0", kText);
        r1->SetString("r1", kText);
        t0->SetString("fast", kText);
        r0->SetLink(t1, kLink);
        TestLog::Clear();
    }
};

TEST(SpreadInfoMapping, EveryModeReadsAndWritesItsCell) {
    Rows f;
    CSubRecordInfo info;
    info.SetRootSource(f.t.run);
    info.SetMainSource(&f.t.A());
    info.MapColumn(0, kLast);                           // plain
    info.MapColumnToSource(1, kText, f.t0);             // a fixed record
    info.MapColumn(2, kLink, kLast, &f.t.B());          // through the link
    info.MapColumn(3, -1, kLast, nullptr);              // a record the binding supplies
    info.MapColumn(4, kLink, VX_LIST_INDEX, &f.t.B());  // list index
    struct Case {
        const char* name;
        int spreadColumn, row;
        bool present;
        const CVxRecord* cellRecord;
    };
    const Case cases[] = {
        {"plain row 1", 0, 1, true, f.r1},
        {"fixed record from any row", 1, 1, true, f.t0},
        {"link of row 0", 2, 0, true, f.t1},
        {"empty link, nothing supplied", 2, 1, false, nullptr},
        {"supplied record", 3, 0, false, nullptr},
        {"list index keeps the main record", 4, 0, true, f.r0},
        {"row past the end", 0, 2, false, nullptr},
        {"unmapped column", 9, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        int column = -1;
        CVxRecord* r = info.GetCellRecord(c.spreadColumn, c.row, column);
        EXPECT_EQ(r != nullptr, c.present) << c.name;
        if (c.present) {
            EXPECT_EQ(r, c.cellRecord) << c.name;
        }
    }
    info.sub = f.t2;
    std::int32_t v = 0;
    EXPECT_TRUE(info.GetInt(v, 3, 0));
    EXPECT_EQ(v, 22);
    EXPECT_TRUE(info.WasSubRecordCreated());

    EXPECT_TRUE(info.SetInt(99, 0, nullptr, 0, 1));
    EXPECT_EQ(f.r1->GetInt(kLast), 99);
    std::string text;
    EXPECT_TRUE(info.GetText(text, 1, 0));
    EXPECT_EQ(text, "fast");
    EXPECT_TRUE(info.SetInt(55, 0, nullptr, 2, 0));
    EXPECT_EQ(f.t1->GetInt(kLast), 55);
    EXPECT_FALSE(info.SetInt(5, 0, nullptr, 0, 7));  // no cell: nothing written

    // List index: positions from 1 to the count link that record; others empty the link.
    EXPECT_TRUE(info.GetInt(v, 4, 0));
    EXPECT_EQ(v, 2);
    EXPECT_TRUE(info.SetInt(1, 0, nullptr, 4, 1));
    EXPECT_EQ(f.r1->GetLink(kLink), f.t0);
    EXPECT_FALSE(info.SetInt(0, 0, nullptr, 4, 1));
    EXPECT_EQ(f.r1->GetLink(kLink), nullptr);
    info.SetInt(2, 0, nullptr, 4, 1);
    EXPECT_FALSE(info.SetInt(4, 0, nullptr, 4, 1));
    EXPECT_EQ(f.r1->GetLink(kLink), nullptr);
    EXPECT_EQ(info.FormatCell(0, 1), "99");
    EXPECT_EQ(info.GetRowOfRecord(f.r1, 0), 1);
    EXPECT_EQ(info.GetRowOfRecord(f.t0, 0), -1);
}

// A grid on list A: column 0 and column 5 show kInt, column 1 kText, column 2 kLast of the
// linked record.
struct Grid {
    Rows f;
    CVxSpreadInfo info;
    CTestDestination *c0, *c1, *c2, *c5;
    Grid() {
        info.SetRootSource(f.t.run);
        info.SetMainSource(&f.t.A());
        info.MapColumn(0, kInt);
        info.MapColumn(5, kInt);
        info.MapColumn(1, kText);
        info.MapColumn(2, kLink, kLast, &f.t.B());
        auto add = [&](int column, const char* name) {
            auto d = std::make_unique<CTestDestination>(name);
            CTestDestination* raw = d.get();
            info.SetColumnDestination(column, std::move(d));
            return raw;
        };
        c0 = add(0, "c0");
        c5 = add(5, "c5");
        c1 = add(1, "c1");
        c2 = add(2, "c2");
        TestLog::Clear();
    }
};

// A binding that maps a column to a record of its own (a form's fixed record beside its main
// one) hears of that record's end, also while no control is bound to the column (before a form's
// controls attach, or after they were detached and the binding mapped anew): it then holds no
// pointer to it, and its own end touches nothing freed.
TEST(SpreadInfoMapping, ARecordAColumnIsMappedToTellsTheBindingWhenItGoes) {
    for (const char* how : {"never bound", "bound and detached again", "bound"}) {
        auto info = std::make_unique<CVxSpreadInfo>();
        {
            TestDocument t;
            CTestRec* main = t.Add(t.A(), 1);
            CTestRec* other = t.Add(t.B(), 2);
            info->SetRootSource(t.run);
            info->SetMainSource(main);
            info->MapColumn(0, kInt);
            info->MapColumnToSource(1, kText, other);
            if (std::string(how) != "never bound") {
                auto destination = std::make_unique<CTestDestination>("control");
                CVxDataDestination* installed = destination.get();
                info->SetColumnDestination(1, std::move(destination));
                if (std::string(how) == "bound and detached again")
                    info->RemoveColumnDestination(1, installed);
            }
            EXPECT_EQ(info->FormatCell(1, 0), "abc") << how;
            const auto& known = other->GetSpreadInfos();
            EXPECT_NE(std::find(known.begin(), known.end(), info.get()), known.end()) << how;
        }  // the document and its records end first
        ASSERT_NE(info->FindColumn(1), nullptr) << how;
        EXPECT_EQ(info->FindColumn(1)->m_pOtherSource, nullptr) << how;
        EXPECT_EQ(info->GetMainSource(), nullptr) << how;
        info.reset();
    }
}

// A binding that ends first leaves no trace in the records it mapped columns to, and a column
// mapped anew to another record is forgotten by the record it left.
TEST(SpreadInfoMapping, ARecordForgetsABindingThatNoLongerMapsToIt) {
    TestDocument t;
    CTestRec* main = t.Add(t.A(), 1);
    CTestRec* first = t.Add(t.B(), 2);
    CTestRec* second = t.Add(t.B(), 3);
    const auto knows = [](CVxRecord* r, const CVxSpreadInfo* info) {
        const auto& infos = r->GetSpreadInfos();
        return std::find(infos.begin(), infos.end(), info) != infos.end();
    };
    auto info = std::make_unique<CVxSpreadInfo>();
    info->SetMainSource(main);
    info->MapColumnToSource(1, kText, first);
    info->MapColumnToSource(2, kInt, first);
    EXPECT_TRUE(knows(first, info.get()));
    info->UnmapColumn(1);
    EXPECT_TRUE(knows(first, info.get()));  // column 2 still reads it
    info->UnmapColumn(2);
    EXPECT_FALSE(knows(first, info.get()));
    info->MapColumnToSource(1, kText, first);
    info->MapColumnToSource(1, kText, second);
    EXPECT_FALSE(knows(first, info.get()));
    EXPECT_TRUE(knows(second, info.get()));
    info.reset();
    for (CVxRecord* r : {main, first, second}) EXPECT_TRUE(r->GetSpreadInfos().empty());
}

TEST(SpreadInfoNotices, OnlyTheAffectedColumnsAndNotTheSenderTwice) {
    Grid g;
    g.f.r1->ChangeInt(7, VXC_FROM_CONTROL, g.c0, kInt);
    // The grid column that sent it hears it once (as the sender), the other kInt column once.
    EXPECT_EQ(TestLog::Lines(),
              (Lines{"c0 cell col 2", "c5 cell col 2", "data changed col 2 flags 0x2000"}));
    TestLog::Clear();
    g.f.r0->ChangeString("ny", 0, nullptr, kText);
    EXPECT_EQ(TestLog::Lines(), (Lines{"c1 cell col 5", "data changed col 5 flags 0x0"}));
}

TEST(SpreadInfoNotices, LinkMappedColumnFollowsTheLink) {
    Grid g;
    g.f.r1->ChangeLink(g.f.t2, 0, nullptr, kLink);  // re-pointing reaches column 2
    EXPECT_NE(std::find(TestLog::Lines().begin(), TestLog::Lines().end(), "c2 cell col 6"),
              TestLog::Lines().end());
    TestLog::Clear();
    g.f.t1->ChangeInt(3, 0, nullptr, kLast);  // the linked record's column too
    EXPECT_NE(std::find(TestLog::Lines().begin(), TestLog::Lines().end(), "c2 cell col 20"),
              TestLog::Lines().end());
}

TEST(SpreadInfoNotices, RecordBoundFormIgnoresOtherRecords) {
    Rows f;
    CVxSpreadInfo form;
    form.SetRootSource(f.t.run);
    form.SetMainSource(f.r0);
    form.MapColumn(0, kInt);
    form.SetColumnDestination(0, std::make_unique<CTestDestination>("edit"));
    f.t.A().AddBinding(kInt, &form, 0);  // a binding shared through the list
    TestLog::Clear();
    f.r1->ChangeInt(8, 0, nullptr, kInt);
    EXPECT_EQ(std::count(TestLog::Lines().begin(), TestLog::Lines().end(), "edit cell col 2"), 0);
    f.r0->ChangeInt(8, 0, nullptr, kInt);
    EXPECT_GE(std::count(TestLog::Lines().begin(), TestLog::Lines().end(), "edit cell col 2"), 1);
    f.t.A().RemoveBinding(kInt, &form);
}

struct ReplaceWindow : CVxMessageTarget {
    LRESULT OnMessage(unsigned message, WPARAM, LPARAM lParam) override {
        messages.push_back(message);
        if (message == WM_VX_REPLACESOURCE) replacing = ReplaceSourceArg::Unpack(lParam)->replacing;
        return answer;
    }
    std::vector<unsigned> messages;
    CVxRecord* replacing = nullptr;
    LRESULT answer = 0;
};

TEST(SpreadInfoReplace, AnotherClassAsksTheWindowThenRebinds) {
    for (LRESULT answer : {LRESULT{0}, LRESULT{1}}) {
        Rows f;
        CVxSpreadInfo form;
        ReplaceWindow window;
        window.answer = answer;
        form.SetWindow(&window);
        form.SetRootSource(f.t.run);
        form.SetMainSource(f.r1);
        form.MapColumn(0, kInt);
        f.t.Undo().BeginAction(27446);
        CVxRecord* now = f.r1->ChangeInt(1, 0, nullptr, kType);
        f.t.Undo().EndAction();
        ASSERT_GE(window.messages.size(), 1u) << answer;
        EXPECT_EQ(window.messages[0], WM_VX_REPLACESOURCE);
        EXPECT_EQ(window.replacing, now);
        if (answer == 0) {
            // Not handled: the binding moves to the new record itself.
            EXPECT_EQ(form.GetMainSource(), now);
            EXPECT_EQ(window.messages.size(), 1u);
        } else {
            // Handled by the window; the retired record then tells it that it goes away.
            EXPECT_EQ(form.GetMainSource(), nullptr);
            EXPECT_EQ(window.messages,
                      (std::vector<unsigned>{WM_VX_REPLACESOURCE, WM_VX_DISCONNECTSOURCE}));
        }
        form.SetMainSource(nullptr);
    }
}

TEST(SpreadInfoReplace, SameClassRebindsWithoutAsking) {
    Rows f;
    CVxSpreadInfo form;
    ReplaceWindow window;
    form.SetWindow(&window);
    form.SetRootSource(f.t.run);
    form.SetMainSource(f.r1);
    form.MapColumn(0, kInt);
    auto* same = new CTestRec;
    f.t.A().ReplaceRecord(f.r1, same, 0, 0, kType);
    EXPECT_EQ(form.GetMainSource(), same);
    EXPECT_TRUE(window.messages.empty());
    CVxRecord::Delete(f.r1);
}

TEST(SpreadInfoLimits, ExtremesSkippingMarkers) {
    Rows f;
    CTestRec* r2 = f.t.Add(f.t.A(), 12);
    CVxSpreadInfo grid;
    grid.SetRootSource(f.t.run);
    grid.SetMainSource(&f.t.A());
    grid.MapColumn(0, kFloat);
    grid.MapColumn(1, kBool);
    grid.MapColumn(2, kText);
    grid.MapColumn(3, kLast);
    std::string low, high;
    f.r0->SetFloat(-FLT_MAX, kFloat);
    f.r1->SetFloat(3.0f, kFloat);
    r2->SetFloat(1.5f, kFloat);
    grid.GetLimitsText(0, low, high, 0, 0);
    EXPECT_EQ(low, "1.50");
    EXPECT_EQ(high, "3.00");
    f.r1->SetFloat(FLT_MAX, kFloat);
    r2->SetFloat(-FLT_MAX, kFloat);
    grid.GetLimitsText(0, low, high, 0, 0);
    EXPECT_EQ(low, "0.00");
    EXPECT_EQ(high, "0.00");
    grid.GetLimitsText(1, low, high, 0, 0);
    EXPECT_EQ(low, "Svar nei på spørsmålet");
    EXPECT_EQ(high, "Svar ja på spørsmålet");
    r2->SetString("den lengste", kText);
    grid.GetLimitsText(2, low, high, 0, 0);
    EXPECT_EQ(low, "");
    EXPECT_EQ(high, "den lengste");
    grid.GetLimitsText(3, low, high, 0, 0);
    EXPECT_EQ(low, "10");
    EXPECT_EQ(high, "12");
}

// A grid on list A with kInt, kText and the link as a position in B, as the clipboard sees it.
void MapForClipboard(CVxSpreadInfo& info, TestDocument& t) {
    info.SetRootSource(t.run);
    info.SetMainSource(&t.A());
    info.MapColumn(0, kLast);
    info.MapColumn(1, kText);
    info.MapColumn(2, kLink, VX_LIST_INDEX, &t.B());
}

TEST(SpreadInfoClipboard, CopyAndPasteIntoAnEmptyList) {
    Rows f;
    CVxSpreadInfo from;
    MapForClipboard(from, f.t);
    ASSERT_TRUE(CopyRowsToClipboard(from, "PXTW Test rows"));

    TestDocument other;
    for (int i = 0; i < 3; ++i) other.Add(other.B(), 30 + i);
    CVxSpreadInfo to;
    MapForClipboard(to, other);
    ASSERT_TRUE(PasteRowsFromClipboard(to, "PXTW Test rows", true));
    ASSERT_EQ(other.A().GetCount(), 2);
    EXPECT_EQ(other.A().GetAt(0)->GetInt(kLast), 10);
    EXPECT_EQ(other.A().GetAt(0)->GetText(kText), "r0");
    EXPECT_EQ(other.A().GetAt(0)->GetLink(kLink), other.B().GetAt(1));  // the same list position
    EXPECT_EQ(other.A().GetAt(1)->GetLink(kLink), nullptr);
    EXPECT_EQ(other.Undo().GetUndoLabel(), 27455u);  // one action "Lim inn"
    // Appending the single-record form adds behind the rows there.
    ASSERT_TRUE(PasteRowsFromClipboard(to, "PXTW Test rows", false));
    EXPECT_EQ(other.A().GetCount(), 4);
    EXPECT_EQ(CheckLinkInvariant({&other.A(), &other.B()}), "");
}

TEST(SpreadInfoClipboard, MalformedDataChangesNothing) {
    Rows f;
    CVxSpreadInfo grid;
    MapForClipboard(grid, f.t);
    CMemFile good;
    {
        CArchive ar(&good, CArchive::store);
        grid.CopyRows(ar);
        ar.Close();
    }
    const std::vector<std::uint8_t> rows = good.Data();
    auto with = [&](std::vector<std::uint8_t> b, std::size_t at, std::initializer_list<int> bytes) {
        for (int v : bytes) b[at++] = static_cast<std::uint8_t>(v);
        return b;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
    };
    const Case cases[] = {
        {"short", std::vector<std::uint8_t>(rows.begin(), rows.end() - 3)},
        {"huge count", with(rows, 0, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"negative count", with(rows, 0, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"text longer than the data", with(rows, 8, {0xFF, 0xFF, 0x7F})},
        {"another layout (bytes left over)",
         [&] {
             auto b = rows;
             b.push_back(0);
             return b;
         }()},
    };
    f.t.A().SetMaxCount(100);
    for (const Case& c : cases) {
        CVxClipboard& clipboard = Clipboard();
        clipboard.SetData(clipboard.RegisterFormat("PXTW Bad rows"), c.data);
        CScriptedMessageBox box;
        EXPECT_FALSE(PasteRowsFromClipboard(grid, "PXTW Bad rows", true)) << c.name;
        ASSERT_EQ(f.t.A().GetCount(), 2) << c.name;
        EXPECT_EQ(f.t.A().GetAt(0), f.r0) << c.name;
        EXPECT_EQ(f.r0->GetText(kText), "r0") << c.name;
        EXPECT_EQ(f.t.Undo().GetUndoCount(), 0) << c.name;
        EXPECT_FALSE(f.t.Undo().HasOpenAction()) << c.name;
        EXPECT_EQ(box.Calls().size(), 1u) << c.name;
    }
    f.t.A().SetMaxCount(1);  // two rows do not fit a list of one
    CVxClipboard& clipboard = Clipboard();
    clipboard.SetData(clipboard.RegisterFormat("PXTW Bad rows"), rows);
    CScriptedMessageBox box;
    EXPECT_FALSE(PasteRowsFromClipboard(grid, "PXTW Bad rows", true));
    EXPECT_EQ(f.t.A().GetCount(), 2);
}

// A pasted NaN or infinity (no program copies one) changes nothing, and the user is told why.
TEST(SpreadInfoClipboard, ANumberThatIsNoNumberChangesNothing) {
    Rows f;
    f.r0->SetFloat(1.5f, kFloat);
    CVxSpreadInfo grid;
    grid.SetRootSource(f.t.run);
    grid.SetMainSource(&f.t.A());
    grid.MapColumn(0, kFloat);
    CMemFile good;
    {
        CArchive ar(&good, CArchive::store);
        grid.CopyRows(ar);
        ar.Close();
    }
    const std::vector<std::uint8_t> rows = good.Data();  // count, then one float per row
    ASSERT_EQ(rows.size(), 12u);
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"NaN", 0x7FC00000u}, {"infinity", 0x7F800000u}, {"minus infinity", 0xFF800000u}};
    for (auto [name, bits] : cases) {
        std::vector<std::uint8_t> data = rows;
        for (int i = 0; i < 4; ++i) data[8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        CVxClipboard& clipboard = Clipboard();
        clipboard.SetData(clipboard.RegisterFormat("PXTW Float rows"), data);
        CScriptedMessageBox box;
        EXPECT_FALSE(PasteRowsFromClipboard(grid, "PXTW Float rows", true)) << name;
        ASSERT_EQ(f.t.A().GetCount(), 2) << name;
        EXPECT_EQ(f.t.A().GetAt(0), f.r0) << name;
        EXPECT_EQ(f.r0->GetFloat(kFloat), 1.5f) << name;
        EXPECT_EQ(f.t.Undo().GetUndoCount(), 0) << name;
        ASSERT_EQ(box.Calls().size(), 1u) << name;
        EXPECT_EQ(box.Calls()[0].text,
                  "Utklippet inneholder en tallverdi som ikke er et tall. Ingenting er limt inn.")
            << name;
    }
}

TEST(SpreadInfoClipboard, PastingOverARecordDropsTheSurplus) {
    Rows f;
    CVxSpreadInfo grid;
    MapForClipboard(grid, f.t);
    f.t.Add(f.t.A(), 13);
    CMemFile data;
    {
        CArchive ar(&data, CArchive::store);
        grid.CopyRows(ar);  // three rows
        ar.Close();
    }
    CVxSpreadInfo form;
    form.SetRootSource(f.t.run);
    form.SetMainSource(f.t1);
    form.MapColumn(0, kLast);
    form.MapColumn(1, kText);
    form.MapColumn(2, kLink, VX_LIST_INDEX, &f.t.B());
    data.SeekToBegin();
    CArchive ar(&data, CArchive::load);
    form.PasteRowsOver(ar);
    EXPECT_EQ(f.t1->GetInt(kLast), 10);  // the first row
    EXPECT_EQ(f.t1->GetText(kText), "r0");
    EXPECT_EQ(f.t2->GetInt(kLast), 22);  // nothing else changed
    EXPECT_EQ(f.t.A().GetCount(), 3);
}

TEST(SpreadInfoClipboard, PastedRecordTypeReplacesTheRecordMidRow) {
    Rows f;
    CVxSpreadInfo grid;
    grid.SetRootSource(f.t.run);
    grid.SetMainSource(&f.t.A());
    grid.MapColumn(0, kText);
    grid.MapColumn(1, kType);  // later mapped, so earlier in the row (newest first in the bucket)
    ASSERT_EQ(grid.GetColumnOrder(), (std::vector<std::uint16_t>{1, 0}));
    CMemFile data;
    {
        CArchive ar(&data, CArchive::store);
        ar.WriteInt32(1);
        ar.WriteInt32(1);      // the record type: CTestRecB
        ar.WriteString("ny");  // then the text, into the record now in place
        ar.Close();
    }
    data.SeekToBegin();
    CArchive ar(&data, CArchive::load);
    grid.PasteRows(ar);
    ASSERT_EQ(f.t.A().GetCount(), 1);
    EXPECT_TRUE(f.t.A().GetAt(0)->IsKindOf(RUNTIME_CLASS(CTestRecB)));
    EXPECT_EQ(f.t.A().GetAt(0)->GetText(kText), "ny");
}

}  // namespace
