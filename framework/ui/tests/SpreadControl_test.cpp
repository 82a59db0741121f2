// The spreadsheet grid on a sheet without a window: column set-up, virtual rows, display, change
// and row notices, typing and writing, row commands, copy and paste, the queries, and the list
// grid's row notices to its host.
#include "framework/ui/SpreadControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/tests/test_records.h"
#include "framework/ui/ListSpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/tests/FakeSpreadSheet.h"
#include "framework/ui/tests/GridTestRecords.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"

namespace {

constexpr COLORREF kWindow = 0xFFFFFF;
constexpr COLORREF kReadOnly = 0x93FFFF;

// A binding whose cells can be locked, whose scratch record can fail, which makes no new row
// from the columns it is told, and which logs the rows it is asked whether a record may be
// inserted at.
struct Info : CVxSpreadInfo {
    bool IsCellLocked(int spreadColumn, int row) override {
        return locked.count({spreadColumn, row}) != 0;
    }
    CVxRecord* CreateScratchRecord(int spreadColumn) override {
        if (throwOnScratch) throw std::runtime_error("no scratch record");
        return CVxSpreadInfo::CreateScratchRecord(spreadColumn);
    }
    bool CanInsertAt(int index) const override {
        insertAsked.push_back(index);
        return CVxSpreadInfo::CanInsertAt(index);
    }
    bool InsertRow(int kind, int row, std::uint32_t flags, CVxDataDestination* sender) override {
        if (makesNoRowFrom.count(kind) != 0) return false;
        return CVxSpreadInfo::InsertRow(kind, row, flags, sender);
    }
    std::set<std::pair<int, int>> locked;  // (spreadsheet column, 0-based row)
    std::set<int> makesNoRowFrom;          // spreadsheet columns a new row cannot be made from
    bool throwOnScratch = false;
    mutable std::vector<int> insertAsked;
};

// A host that logs the messages it gets.
struct Host : CVxHost {
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
        log.emplace_back(message, wParam);
        return CVxHost::OnMessage(message, wParam, lParam);
    }
    int Count(unsigned message) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(),
                                              [&](const auto& m) { return m.first == message; }));
    }
    std::vector<std::pair<unsigned, WPARAM>> log;
};

// A grid of three columns (int 5-10, float, text) over list A of a test document, ten rows
// showing.
struct Grid : GridTestRecords {
    explicit Grid(bool list = false, int columns = 3) : sheet(columns, 10) {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        SetClipboard(&clipboard);
        if (list)
            grid = std::make_unique<CListSpreadControl>(&sheet, &host);
        else
            grid = std::make_unique<CSpreadControl>(&sheet, &host);
        grid->Initialize(false);
        info.SetRootSource(t.run);
        info.SetMainSource(&t.A());
        info.MapColumn(0, kInt);
        info.MapColumn(1, kFloat);
        info.MapColumn(2, kText);
        grid->SetColumnSource(1, kInt, 0);
        grid->SetColumnSource(2, kFloat, 1);
        grid->SetColumnSource(3, kText, 2);
        grid->SetSpreadInfo(&info);
    }
    ~Grid() {
        grid.reset();
        SetClipboard(nullptr);
    }
    void Show() { grid->OnMessage(WM_VX_REFRESH, 0, 0); }
    LRESULT Query(unsigned message) { return grid->OnMessage(message, 0, 0); }
    void Activate(int col, int row) { sheet.SetActiveCell(col, row); }
    std::string Text(int col, int row) const { return sheet.Text(col, row); }
    COLORREF Colour(int col, int row) const {
        return static_cast<COLORREF>(sheet.GetCellInt(SSP_BACK_COLOUR, col, row));
    }
    std::vector<int> Lasts() {
        std::vector<int> v;
        for (int i = 0; i < t.A().GetCount(); ++i) v.push_back(Rec(i)->m_last);
        return v;
    }

    Info info;
    Host host;
    CMemoryClipboard clipboard;
    CScriptedMessageBox box;
    CFakeSpreadSheet sheet;
    std::unique_ptr<CSpreadControl> grid;
};

// ---- set-up ----

TEST(SpreadControl, SetUpWritesItsValuesInOrderAndListGridsEndWithTheirOwn) {
    for (bool list : {false, true}) {
        CFakeSpreadSheet sheet(2);
        Host host;
        std::unique_ptr<CSpreadControl> grid =
            list ? std::make_unique<CListSpreadControl>(&sheet, &host)
                 : std::make_unique<CSpreadControl>(&sheet, &host);
        sheet.ClearWritten();
        grid->Initialize(false);
        std::vector<int> expected{SSP_DECIMAL, 199, 198, 201, 200, 202, 205, 111, 108,
                                  109,         277, 49,  46,  96,  116, 6,   55,  215};
        if (list) expected.insert(expected.end(), {116, 6});
        EXPECT_EQ(sheet.Written(), expected) << (list ? "list grid" : "grid");
        EXPECT_EQ(sheet.GetInt(116), list ? 0 : 14);
        EXPECT_EQ(sheet.GetBool(SSP_SETUP_FLAG), !list);
        EXPECT_EQ(sheet.GetInt(55), static_cast<std::int32_t>(GetSysColor(COLOR_BTNFACE)));
    }
}

TEST(SpreadControl, AnEmptyListShowsOneAppendRowTypedWithoutATrace) {
    Grid g;
    // The history refers to list A (an insert and a removal), and another binding listens.
    g.t.Undo().BeginAction(1);
    g.Add(7);
    g.t.Undo().EndAction();
    g.t.Undo().BeginAction(2);
    g.t.A().RemoveAt(0, 0, nullptr);
    g.t.Undo().EndAction();
    CTestSpreadInfo watcher("watcher");
    watcher.SetMainSource(&g.t.A());
    g.t.doc.SetModifiedFlag(false);
    TestLog::Clear();

    g.Show();
    EXPECT_EQ(g.sheet.GetRowCount(), 1);
    EXPECT_EQ(g.grid->GetColumnData(1)->m_editData.m_type, VXEDIT_INT);
    EXPECT_EQ(g.grid->GetColumnData(2)->m_editData.m_type, VXEDIT_FLOAT);
    EXPECT_EQ(g.grid->GetColumnData(3)->m_editData.m_type, VXEDIT_TEXT);
    EXPECT_EQ(g.t.A().GetCount(), 0);
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 2);
    EXPECT_EQ(g.t.Undo().GetUndoLabel(), 2u);
    EXPECT_FALSE(g.t.doc.IsModified());
    EXPECT_TRUE(TestLog::Lines().empty()) << TestLog::Lines().front();
    EXPECT_TRUE(NotificationsEnabled);
    EXPECT_FALSE(g.t.Undo().IsSuspended());
    // The history still works on the list.
    EXPECT_TRUE(g.t.Undo().Undo());
    EXPECT_EQ(g.t.A().GetCount(), 1);
}

TEST(SpreadControl, ASetUpThatFailsLeavesNotificationsAndUndoAsTheyWere) {
    Grid g;
    g.t.doc.SetModifiedFlag(false);
    g.info.throwOnScratch = true;
    EXPECT_THROW(g.Show(), std::runtime_error);
    EXPECT_TRUE(NotificationsEnabled);
    EXPECT_FALSE(g.t.Undo().IsSuspended());
    EXPECT_EQ(g.t.A().GetCount(), 0);
    EXPECT_FALSE(g.t.doc.IsModified());
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 0);
    EXPECT_TRUE(g.grid->IsSetupNeeded());
    // Edits after it mark the document and can be undone; the set-up runs again.
    g.info.throwOnScratch = false;
    g.t.doc.SetModifiedFlag(false);
    g.t.Undo().BeginAction(1);
    g.Add(7)->ChangeInt(8, 0, nullptr, kInt);
    g.t.Undo().EndAction();
    EXPECT_TRUE(g.t.doc.IsModified());
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 1);
    EXPECT_FALSE(g.grid->IsSetupNeeded());
    EXPECT_EQ(g.Text(1, 1), "8");
}

TEST(SpreadControl, AListAtItsMaximumHasNoAppendRow) {
    Grid g;
    g.t.A().SetMaxCount(2);
    g.Add(5);
    g.Show();
    EXPECT_EQ(g.sheet.GetRowCount(), 2);  // one record and the append row
    g.Add(6);
    g.grid->ResetRows();
    EXPECT_EQ(g.sheet.GetRowCount(), 2);  // two records, no append row
}

TEST(SpreadControl, StaticAndExplicitlyReadOnlyGridsStayReadOnly) {
    struct Case {
        const char* name;
        int cellType;
        bool explicitReadOnly;
        bool readOnly;
    } cases[] = {
        {"editable", SS_CELL_EDIT, false, false},
        {"drop-down", SS_CELL_LIST, false, false},
        {"all static", SS_CELL_STATIC, false, true},
        {"explicitly read-only", SS_CELL_EDIT, true, true},
    };
    for (const Case& c : cases) {
        Grid g;
        for (int col = 1; col <= 3; ++col) g.grid->SetColumnProperty18(c.cellType, col, true);
        if (c.explicitReadOnly) g.grid->SetReadOnly(true);
        g.Add(5);
        g.Show();
        EXPECT_EQ(g.grid->IsReadOnly(), c.readOnly) << c.name;
        EXPECT_EQ(g.Colour(1, 1), c.readOnly ? kReadOnly : kWindow) << c.name;
        g.Activate(1, 1);
        EXPECT_EQ(g.sheet.Type("6"), c.readOnly ? 0 : 1) << c.name;
    }
}

TEST(SpreadControl, ColumnWidthsWidenByAFifthAndColumnMinusOneIsEveryColumn) {
    Grid g;
    g.grid->SetColumnWidth(2, 10);
    EXPECT_DOUBLE_EQ(g.sheet.GetColWidth(2), 10);
    g.grid->SetColumnWidth(2, -1);
    EXPECT_DOUBLE_EQ(g.sheet.GetColWidth(2), 12);  // 10 * 1.2
    g.grid->SetColumnWidth(-1, 5);
    for (int col = 1; col <= 3; ++col) EXPECT_DOUBLE_EQ(g.sheet.GetColWidth(col), 5) << col;
    g.grid->SetColumnWidth(3, 100);
    g.grid->SetColumnWidth(-1, -1);
    EXPECT_DOUBLE_EQ(g.sheet.GetColWidth(1), 6);    // 5 * 1.2
    EXPECT_DOUBLE_EQ(g.sheet.GetColWidth(3), 120);  // 100 * 1.2
}

TEST(SpreadControl, HeadersAndListItemsGoWhereTheyAreAddressed) {
    Grid g;
    g.sheet.SetCurrentCell(2, 2);
    g.grid->SetCellTextFromTwoResources(27440, 27441, 1, 0);
    EXPECT_EQ(g.Text(1, 0), "Sett inn\nSlett");
    EXPECT_EQ(g.sheet.GetInt(SSP_COL), 2);  // the current cell kept
    g.grid->AddColumnListItem(2, 20, "Nei");
    g.grid->AddColumnListItem(2, 10, "Ja");
    g.grid->ApplyColumnList(2);
    EXPECT_EQ(g.sheet.GetCellText(SSP_ITEMS, 2, 7), "Nei\tJa");
    EXPECT_TRUE(g.grid->GetColumnData(2)->Has(CSpreadControlColData::hasList));
    g.grid->ClearColumnList(2);
    EXPECT_EQ(g.sheet.GetCellText(SSP_ITEMS, 2, 7), "");
    g.grid->SetFont({}, 8, 0x0000FF, true, false, false, false);
    EXPECT_EQ(g.sheet.GetCellText(SSP_FONT_NAME, 3, 9), "MS Sans Serif");
    EXPECT_EQ(g.sheet.GetCellInt(SSP_FONT_BOLD, 3, 9), 1);
    EXPECT_FALSE(g.sheet.GetBool(SSP_BLOCK_MODE));
}

// ---- virtual rows and display ----

TEST(SpreadControl, OnlyTheRowsAskedForAreLoaded) {
    Grid g;
    for (int i = 0; i < 100; ++i) g.Add(5 + i % 6);
    g.sheet.ClearRowRequestLog();
    g.Show();
    EXPECT_EQ(g.sheet.GetRowCount(), 101);  // and the append row
    EXPECT_EQ(g.sheet.GetRowRequests(), (std::vector<std::pair<int, int>>{{1, 10}}));
    EXPECT_EQ(g.Text(1, 10), "8");  // record 9: 5 + 9 % 6
    EXPECT_EQ(g.Text(1, 11), "");
    g.sheet.SetTopRow(11);
    EXPECT_EQ(g.sheet.GetRowRequests().back(), (std::pair<int, int>{11, 10}));
    EXPECT_EQ(g.Text(1, 11), "9");  // record 10: 5 + 10 % 6
    EXPECT_EQ(g.Text(1, 21), "");
}

TEST(SpreadControl, PendingTypingAndARefreshLockOfTheGridsHoldRowsBack) {
    Grid g;
    g.Add(5);
    g.Show();
    auto refreshShows = [&](int value) {
        g.Rec(0)->m_int = value;  // changed without a notice
        g.grid->RefreshVirtualRows();
        return g.Text(1, 1) == std::to_string(value);
    };
    g.sheet.SetBool(SSP_DATA_CHANGED, true);
    EXPECT_FALSE(refreshShows(6)) << "typed text pending";
    g.sheet.SetBool(SSP_DATA_CHANGED, false);
    EXPECT_TRUE(refreshShows(7));
    g.grid->OnMessage(WM_VX_BEGINUPDATE, 0, VX_UPDATE_DATA);
    EXPECT_TRUE(refreshShows(8)) << "a bracket of trees only";
    g.grid->OnMessage(WM_VX_ENDUPDATE, 0, VX_UPDATE_DATA);
    g.grid->OnMessage(WM_VX_BEGINUPDATE, 0, VX_UPDATE_GRIDS);
    g.grid->OnMessage(WM_VX_BEGINUPDATE, 0, 0);
    EXPECT_FALSE(refreshShows(9));
    g.grid->OnMessage(WM_VX_ENDUPDATE, 0, 0);
    EXPECT_FALSE(refreshShows(10));
    g.grid->OnMessage(WM_VX_ENDUPDATE, 0, VX_UPDATE_GRIDS);  // back to 0: refreshed once
    EXPECT_EQ(g.Text(1, 1), "10");
    EXPECT_EQ(g.grid->GetRefreshLock(), 0);
}

// Two rows link to the same record of list B, one to another, and one record of B is unlinked.
struct LinkedGrid : Grid {
    LinkedGrid() : Grid(true, 4) {
        info.MapColumn(3, kLink, kText, &t.B());
        grid->SetColumnSource(4, kText, 3);
        for (const char* name : {"b0", "b1", "b2"}) {
            CTestRec* b = t.Add(t.B());
            b->m_text = name;
        }
        for (int target : {0, 1, 0}) Add(5)->SetLink(t.B().GetAt(target), kLink);
        Show();
    }
    std::vector<std::string> Column4() { return {Text(4, 1), Text(4, 2), Text(4, 3)}; }
};

TEST(SpreadControl, ANoticeUpdatesEveryRowThatLinksToTheRecordAndNoOther) {
    LinkedGrid g;
    EXPECT_EQ(g.Column4(), (std::vector<std::string>{"b0", "b1", "b0"}));
    g.t.B().GetAt(2)->ChangeString("unlinked", 0, nullptr, kText);
    EXPECT_EQ(g.Column4(), (std::vector<std::string>{"b0", "b1", "b0"}));
    EXPECT_EQ(g.host.Count(WM_VX_LISTEVENT), 0);
    g.t.B().GetAt(0)->ChangeString("new", 0, nullptr, kText);
    EXPECT_EQ(g.Column4(), (std::vector<std::string>{"new", "b1", "new"}));
    EXPECT_EQ(g.host.Count(WM_VX_LISTEVENT), 2);
}

TEST(SpreadControl, ALockedCellIsButtonFaceWhileActiveAndKeepsItsTypeability) {
    Grid g(true);
    g.Add(5);
    g.Add(6);
    g.grid->SetColumnProperty18(SS_CELL_LIST, 1, true);  // a list that cannot be typed into
    g.info.locked.insert({0, 1});                        // column 1 of row 2
    g.Activate(1, 2);
    g.Show();
    EXPECT_EQ(g.Colour(1, 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(g.sheet.GetCellInt(SSP_LOCK, 1, 2), 1);
    EXPECT_EQ(g.sheet.GetCellInt(SSP_TYPEABLE, 1, 2), 0);
    EXPECT_EQ(g.Query(WM_VX_CANPASTE), 0);
    EXPECT_TRUE(g.sheet.Leave(1, 1));
    EXPECT_EQ(g.Colour(1, 2), kWindow);
    EXPECT_EQ(g.sheet.GetCellInt(SSP_LOCK, 1, 2), 0);
    EXPECT_EQ(g.sheet.GetCellInt(SSP_TYPEABLE, 1, 2), 0);
}

// ---- typing and writing ----

TEST(SpreadControl, TypingIntoTheAppendRowMakesOneRecordInOneAction) {
    Grid g;
    g.Show();
    g.Activate(1, 1);
    EXPECT_EQ(g.sheet.Type("7"), 1);
    EXPECT_TRUE(g.sheet.Leave(3, 1));
    ASSERT_EQ(g.t.A().GetCount(), 1);
    EXPECT_EQ(g.Rec(0)->m_int, 7);
    EXPECT_EQ(g.Text(1, 1), "7");
    EXPECT_EQ(g.sheet.GetRowCount(), 2);  // the record and a new append row
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 1);
    EXPECT_EQ(g.t.Undo().GetUndoLabel(), CSpreadControl::kUndoWriteData);
    EXPECT_FALSE(g.grid->IsEditPending());
    g.t.Undo().Undo();
    EXPECT_EQ(g.t.A().GetCount(), 0);
}

// A binding whose second column reads a record the row's record holds (list B's record of the
// same row), which no binding reaches: its change is told to nobody.
struct HeldRecordInfo : Info {
    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* record) override {
        if (spreadColumn != 1 || held == nullptr) return nullptr;
        const int row = record->GetIndex();
        return row < held->GetCount() ? held->GetAt(row) : nullptr;
    }
    CVxRecordList* held = nullptr;
};

// A value written into a cell of a record no binding reaches, on leaving the cell or by the
// commit of its form, has every view of the document show the grid again (a grid in another
// window tells nothing else of it); a value of the row's own record, which the bindings tell,
// asks for no such refresh.
TEST(SpreadControl, AValueOfARecordNoBindingReachesHasEveryViewShowTheGridAgain) {
    for (bool commit : {false, true}) {
        for (int column : {1, 2}) {
            Grid g;
            HeldRecordInfo info;
            info.held = &g.t.B();
            info.SetRootSource(g.t.run);
            info.SetMainSource(&g.t.A());
            info.MapColumn(0, kInt);
            info.MapColumn(1, -1, kFloat);
            info.MapColumn(2, kText);
            g.Add(5);
            CTestRec* held = g.t.Add(g.t.B());
            g.grid->SetSpreadInfo(&info);
            g.Show();
            const float ownBefore = g.Rec(0)->m_float;
            g.Activate(column, 1);
            g.sheet.Type("7");
            g.t.view.m_messages.clear();
            if (commit)
                EXPECT_EQ(g.grid->OnMessage(WM_VX_COMMIT, 0, 0), 0);
            else
                g.sheet.Leave(column, 2);
            const auto refreshes =
                std::count(g.t.view.m_messages.begin(), g.t.view.m_messages.end(),
                           static_cast<unsigned>(WM_VX_REFRESH));
            const std::string what =
                std::string(commit ? "commit" : "leave") + ", column " + std::to_string(column);
            if (column == 1) {
                EXPECT_EQ(g.Rec(0)->m_int, 7) << what;
                EXPECT_EQ(refreshes, 0) << what;
            } else {
                EXPECT_FLOAT_EQ(held->m_float, 7.0f) << what;
                EXPECT_FLOAT_EQ(g.Rec(0)->m_float, ownBefore) << what;
                EXPECT_EQ(refreshes, 1) << what;
            }
            EXPECT_FALSE(info.GetRefreshFlag()) << what;
            g.grid->SetSpreadInfo(nullptr);
        }
    }
}

TEST(SpreadControl, OnceTheTypedTextIsWrittenScrollingShowsRowsAgain) {
    for (bool commit : {false, true}) {
        Grid g;
        for (int i = 0; i < 30; ++i) g.Add(5 + i % 6);
        g.Show();
        g.Activate(1, 1);
        g.sheet.Type("9");
        EXPECT_TRUE(g.sheet.GetBool(SSP_DATA_CHANGED));
        if (commit)
            EXPECT_EQ(g.grid->OnMessage(WM_VX_COMMIT, 0, 0), 0);
        else
            g.sheet.Leave(1, 2);
        EXPECT_EQ(g.Rec(0)->m_int, 9);
        g.sheet.SetTopRow(11);
        EXPECT_EQ(g.Text(1, 11), "9") << (commit ? "commit" : "leave");  // record 10: 5 + 10 % 6
    }
}

// A number the limits refuse, with the limits kept ("Nei"): nothing is written, the cell shows
// the stored value again and the move goes on; the question is asked once, not at every move.
TEST(SpreadControl, ARefusedValueIsAskedOnceAndTheCellShowsTheStoredValueAgain) {
    Grid g;
    g.Add(6);
    g.Show();
    g.Activate(1, 1);
    g.box.QueueAnswer(IDNO);  // do not change the limits
    g.sheet.Type("12");       // above 10
    EXPECT_TRUE(g.sheet.Leave(1, 2));
    EXPECT_EQ(g.sheet.GetActiveRow(), 2);
    EXPECT_EQ(g.Rec(0)->m_int, 6);
    EXPECT_EQ(g.Text(1, 1), "6");
    ASSERT_EQ(g.box.Calls().size(), 1u);
    EXPECT_NE(g.box.Calls()[0].text.find("Grensene for gyldige verdier er 5 og 10."),
              std::string::npos);
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 0);
    EXPECT_FALSE(g.grid->IsEditPending());
    EXPECT_TRUE(g.sheet.Leave(1, 1));
    EXPECT_TRUE(g.sheet.Leave(1, 2));
    EXPECT_EQ(g.box.Calls().size(), 1u);
}

// Escape on a cell whose typed text was not written yet gives the stored value back.
TEST(SpreadControl, EscapeGivesBackTheStoredValueOfATextThatWasNotWritten) {
    Grid g;
    g.Add(6);
    g.Show();
    g.Activate(1, 1);
    g.sheet.Type("1x");
    g.sheet.EndEdit();
    EXPECT_EQ(g.Text(1, 1), "1x");
    EXPECT_TRUE(g.grid->IsEditPending());
    EXPECT_EQ(g.sheet.PressKey(27), 0);  // Escape
    EXPECT_EQ(g.Text(1, 1), "6");
    EXPECT_FALSE(g.grid->IsEditPending());
    EXPECT_TRUE(g.sheet.Leave(1, 2));
    EXPECT_EQ(g.Rec(0)->m_int, 6);
    EXPECT_TRUE(g.box.Calls().empty());
}

// An empty text is no number either: its message, and the cell shows the stored value again.
TEST(SpreadControl, AnEmptyInvalidTextShowsTheStoredValueAgain) {
    Grid g;
    g.Add(6);
    g.Show();
    g.Activate(1, 1);
    g.sheet.Type("");  // edit mode with the text erased
    g.sheet.SetCellValue(SSP_TEXT, 1, 1, std::string{});
    EXPECT_TRUE(g.sheet.Leave(1, 2));
    ASSERT_EQ(g.box.Calls().size(), 1u);
    EXPECT_EQ(g.box.Calls()[0].text, "Kan ikke konvertere \"\" til heltall.\nTom tekst.");
    EXPECT_EQ(g.Text(1, 1), "6");
    EXPECT_EQ(g.Rec(0)->m_int, 6);
    EXPECT_FALSE(g.grid->IsEditPending());
    EXPECT_TRUE(g.sheet.Leave(1, 2));  // nothing pending: the cell may be left
    EXPECT_EQ(g.t.A().GetCount(), 1);
}

// A number cell takes every character typed, as the edits do, and drops none: its text is read
// whole when the cell is left. A text that is no number (an int cell given a decimal too) is
// refused with the conversion message a paste gives for it; nothing is written (the record, the
// document's modified mark and its undo history stay), the cell shows the stored value again
// and the move goes on, asking nothing more. Either decimal separator is read. A text cell takes
// what its mask lets through.
TEST(SpreadControl, ANumberCellTakesEveryKeyAndATextThatIsNoNumberIsRefusedOnLeaving) {
    Grid g;
    g.Add(6)->m_float = 1.5f;
    g.Show();
    g.t.doc.SetModifiedFlag(false);
    const struct {
        int col;
        const char* typed;
        const char* message;
    } refused[] = {
        {1, "3;2", "Kan ikke konvertere \"3;2\" til heltall.\nUlovlig tegn."},
        {1, "2,5", "Kan ikke konvertere \"2,5\" til heltall.\nUlovlig tegn."},
        {1, "1x8", "Kan ikke konvertere \"1x8\" til heltall.\nUlovlig tegn."},
        {2, "3;2", "Kan ikke konvertere \"3;2\" til flyttall.\nUlovlig tegn."},
        {2, "5k00", "Kan ikke konvertere \"5k00\" til flyttall.\nUlovlig tegn."},
        {2, "2x7", "Kan ikke konvertere \"2x7\" til flyttall.\nUlovlig tegn."},
        {2, "1,5e,3", "Kan ikke konvertere \"1,5e,3\" til flyttall.\nUlovlig tegn."},
        {2, "-", "Kan ikke konvertere \"-\" til flyttall.\nSiffer mangler."},
    };
    for (const auto& c : refused) {
        const std::size_t shown = g.box.Calls().size();
        g.Activate(c.col, 1);
        EXPECT_EQ(g.sheet.Type(c.typed), static_cast<int>(std::string(c.typed).size())) << c.typed;
        EXPECT_EQ(g.Text(c.col, 1), c.typed);  // every key reached the cell
        EXPECT_TRUE(g.sheet.Leave(c.col, 2)) << c.typed;
        ASSERT_EQ(g.box.Calls().size(), shown + 1) << c.typed;
        EXPECT_EQ(g.box.Calls().back().text, c.message);
        EXPECT_EQ(g.Rec(0)->m_int, 6) << c.typed;
        EXPECT_FLOAT_EQ(g.Rec(0)->m_float, 1.5f) << c.typed;
        EXPECT_EQ(g.Text(c.col, 1), c.col == 1 ? "6" : "1,50") << c.typed;
        EXPECT_FALSE(g.grid->IsEditPending()) << c.typed;
        EXPECT_FALSE(g.t.doc.IsModified()) << c.typed;
        EXPECT_EQ(g.t.Undo().GetUndoCount(), 0) << c.typed;
        // Coming back and leaving again asks nothing.
        EXPECT_TRUE(g.sheet.Leave(c.col, 1));
        EXPECT_TRUE(g.sheet.Leave(c.col, 2));
        EXPECT_EQ(g.box.Calls().size(), shown + 1) << c.typed;
    }
    // Into the new row of a column the binding makes no row from: said so, nothing made.
    g.info.makesNoRowFrom.insert(1);
    g.Activate(2, 2);
    g.sheet.Type("4");
    EXPECT_TRUE(g.sheet.Leave(1, 2));
    EXPECT_EQ(g.box.Calls().back().text, "En ny rad kan ikke lages fra denne kolonnen.");
    EXPECT_EQ(g.t.A().GetCount(), 1);
    EXPECT_EQ(g.Text(2, 2), "");
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 0);
    g.info.makesNoRowFrom.clear();
    // Into the new row: refused the same, no record made.
    g.Activate(2, 2);
    g.sheet.Type("1x8");
    EXPECT_TRUE(g.sheet.Leave(1, 2));
    EXPECT_EQ(g.box.Calls().back().text,
              "Kan ikke konvertere \"1x8\" til flyttall.\nUlovlig tegn.");
    EXPECT_EQ(g.t.A().GetCount(), 1);
    EXPECT_EQ(g.Text(2, 2), "");
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 0);
    EXPECT_FALSE(g.t.doc.IsModified());

    const std::size_t shown = g.box.Calls().size();
    for (const char* typed : {"3,2", "3.2"}) {
        g.Activate(2, 1);
        g.sheet.Type(typed);
        EXPECT_TRUE(g.sheet.Leave(2, 2));
        EXPECT_FLOAT_EQ(g.Rec(0)->m_float, 3.2f) << typed;
        EXPECT_EQ(g.Text(2, 1), "3,20") << typed;
    }
    g.Activate(3, 1);
    EXPECT_EQ(g.sheet.Type("a-b"), 3);
    EXPECT_TRUE(g.sheet.Leave(3, 2));
    EXPECT_EQ(g.Rec(0)->m_text, "a-b");
    EXPECT_EQ(g.box.Calls().size(), shown);
    EXPECT_EQ(g.host.GetBeeps(), 0);
}

TEST(SpreadControl, InsertAppendsOnTheAppendRowAndElsewhereGoesBefore) {
    Grid g;
    for (int i = 1; i <= 3; ++i) g.Add(5)->m_last = i;
    g.Show();
    g.Activate(1, 2);
    EXPECT_TRUE(g.grid->OnCommand(kCmdInsertRow));
    EXPECT_EQ(g.Lasts(), (std::vector<int>{1, 0, 2, 3}));
    g.Activate(1, 5);  // the append row
    g.grid->OnCommand(kCmdInsertRow);
    EXPECT_EQ(g.Lasts(), (std::vector<int>{1, 0, 2, 3, 0}));
    EXPECT_EQ(g.t.Undo().GetUndoLabel(), CSpreadControl::kUndoInsert);
    EXPECT_EQ(g.sheet.GetRowCount(), 6);
}

TEST(SpreadControl, AppendingAsksWhetherARecordMayBeAddedAtTheEnd) {
    Grid g;
    g.Add(5);
    g.Show();
    g.info.insertAsked.clear();
    EXPECT_TRUE(g.grid->CreateRowRecord(-1, -1));
    ASSERT_FALSE(g.info.insertAsked.empty());
    EXPECT_EQ(g.info.insertAsked.front(), -1);
    EXPECT_EQ(g.t.A().GetCount(), 2);
}

TEST(SpreadControl, LosingTheFocusWritesWhatWasTyped) {
    Grid g;
    g.Add(6);
    g.Show();
    g.sheet.TakeFocus();
    g.Activate(1, 1);
    g.sheet.Type("9");
    g.sheet.LoseFocus();  // to a window outside the grid and its editor
    EXPECT_EQ(g.Rec(0)->m_int, 9);
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 1);
    EXPECT_FALSE(g.grid->IsEditPending());
    EXPECT_EQ(g.host.Count(WM_VX_FOCUS), 1);
}

// A message box during which the focus goes to another window (the box itself).
struct FocusTakingBox : CScriptedMessageBox {
    std::function<void()> whileShown;
    int Show(const std::string& text, unsigned type) override {
        if (whileShown) whileShown();
        return CScriptedMessageBox::Show(text, type);
    }
};

TEST(SpreadControl, AFocusLossDuringTheLeaveOrTheLimitsDialogWritesNothingMore) {
    // While the leave's own message shows: no second leave, no second message.
    {
        Grid g;
        g.Add(6);
        g.Show();
        g.sheet.TakeFocus();
        g.Activate(1, 1);
        g.sheet.Type("12");  // above 10
        FocusTakingBox box;
        box.whileShown = [&] { g.sheet.LoseFocus(); };
        box.QueueAnswer(IDNO);
        EXPECT_TRUE(g.sheet.Leave(1, 2));
        EXPECT_EQ(box.Calls().size(), 1u);
        EXPECT_EQ(g.Rec(0)->m_int, 6);
        EXPECT_EQ(g.t.Undo().GetUndoCount(), 0);
    }
    // While the limits dialog is open: nothing is written; after it the focus loss writes.
    {
        Grid g;
        g.Add(6);
        g.Show();
        g.sheet.TakeFocus();
        g.Activate(1, 1);
        g.sheet.Type("9");
        int seen = -1;
        CVxEditData::SetChangeLimitsDialog([&](CVxRecord*, int) {
            g.sheet.LoseFocus();
            seen = g.Rec(0)->m_int;
            g.sheet.TakeFocus();
            return false;
        });
        g.sheet.PressKey(112, CSpreadSheet::shiftCtrl);
        CVxEditData::SetChangeLimitsDialog(nullptr);
        EXPECT_EQ(seen, 6);
        EXPECT_EQ(g.t.Undo().GetUndoCount(), 0);
        g.sheet.LoseFocus();
        EXPECT_EQ(g.Rec(0)->m_int, 9);
        EXPECT_EQ(g.t.Undo().GetUndoCount(), 1);
    }
}

TEST(SpreadControl, CtrlF1ChangesTheLimitsOfANumberAndRefusesText) {
    Grid g;
    g.Add(6);
    g.Show();
    int dialogs = 0;
    CVxEditData::SetChangeLimitsDialog([&](CVxRecord*, int column) {
        EXPECT_EQ(column, kInt);
        ++dialogs;
        return false;
    });
    g.Activate(1, 1);
    EXPECT_EQ(g.sheet.PressKey(112, 17), 112);  // 17 is a key code, not a shift state
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(g.sheet.PressKey(112, CSpreadSheet::shiftCtrl), 0);
    EXPECT_EQ(dialogs, 1);
    g.Activate(3, 1);
    g.sheet.PressKey(112, CSpreadSheet::shiftCtrl);
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(g.box.Calls().size(), 1u);
    EXPECT_EQ(g.box.Calls()[0].text, "Kan ikke endre grensene for dette feltet.");
    CVxEditData::SetChangeLimitsDialog(nullptr);
}

TEST(SpreadControl, ACheckBoxListOrPositionThatNamesNothingIsRefused) {
    Grid g(false, 4);
    for (int i = 0; i < 2; ++i) g.t.Add(g.t.B());
    g.info.MapColumn(3, kLink, VX_LIST_INDEX, &g.t.B());
    g.grid->SetColumnSource(4, kLink, 3);
    // Column 3 becomes a yes/no column over the long column.
    g.info.MapColumn(2, kLong);
    g.grid->SetColumnSource(3, kLong, 2);
    g.grid->SetColumnBool(3, true);
    g.grid->SetColumnProperty18(SS_CELL_LIST, 3, true);  // chosen from the list, never typed
    g.grid->AddColumnListItem(3, 10, "Ja");
    g.grid->AddColumnListItem(3, 20, "Nei");
    g.grid->ApplyColumnList(3);
    CTestRec* r = g.Add(6);
    r->m_long = 10;
    r->SetLink(g.t.B().GetAt(0), kLink);
    g.Show();
    EXPECT_EQ(g.Text(3, 1), "Ja");
    EXPECT_EQ(g.Text(4, 1), "1");
    // The list is opened by a key that begins one of its items and shows the item it chose; a
    // text that names no item (pasted, say) is refused as a key that begins none.
    struct Case {
        int col;
        const char* typed;
        const char* chosen;  // what the opened list shows, or null
        bool refused;
        const char* shown;
    } cases[] = {
        {3, "K", nullptr, true, "Ja"}, {3, "N", "Kanskje", true, "Ja"},
        {3, "N", "Nei", false, "Nei"}, {4, "3", nullptr, true, "1"},
        {4, "2", nullptr, false, "2"},
    };
    for (const Case& c : cases) {
        const std::size_t messages = g.box.Calls().size();
        g.Activate(c.col, 1);
        g.sheet.Type(c.typed);
        if (c.chosen != nullptr) g.sheet.SetCellValue(SSP_TEXT, c.col, 1, std::string(c.chosen));
        g.sheet.Leave(1, 1);
        EXPECT_EQ(g.box.Calls().size(), messages + (c.refused ? 1 : 0)) << c.typed;
        EXPECT_EQ(g.Text(c.col, 1), c.shown) << c.typed;
    }
    EXPECT_EQ(r->m_long, 20);
    EXPECT_EQ(r->GetLink(kLink), g.t.B().GetAt(1));
}

// A position typed into the new row that names no record of its list is refused with its
// message as the new row is left: no record is made, the document's modified mark and its undo
// history stay as they were, and the cell is empty again; a position that names one makes the
// record, linked to it, in one action.
TEST(SpreadControl, APositionRefusedInTheNewRowMakesNoRecord) {
    const struct {
        const char* typed;
        int records;  // in list B, which the positions count
        const char* message;
    } cases[] = {
        {"3", 2, "Grensene for gyldige verdier er 1 og 2."},
        {"1", 0, "Grensene for gyldige verdier er 1 og 0."},
        {"2", 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " of " + std::to_string(c.records));
        Grid g(false, 4);
        for (int i = 0; i < c.records; ++i) g.t.Add(g.t.B());
        g.info.MapColumn(3, kLink, VX_LIST_INDEX, &g.t.B());
        g.grid->SetColumnSource(4, kLink, 3);
        g.Show();
        g.t.doc.SetModifiedFlag(false);
        g.Activate(4, 1);
        g.sheet.Type(c.typed);
        EXPECT_TRUE(g.sheet.Leave(1, 1));
        EXPECT_FALSE(g.grid->IsEditPending());
        if (c.message != nullptr) {
            ASSERT_EQ(g.box.Calls().size(), 1u);
            EXPECT_EQ(g.box.Calls()[0].text, c.message);
            EXPECT_EQ(g.t.A().GetCount(), 0);
            EXPECT_EQ(g.t.Undo().GetUndoCount(), 0);
            EXPECT_FALSE(g.t.doc.IsModified());
            EXPECT_EQ(g.Text(4, 1), "");
            EXPECT_EQ(g.sheet.GetRowCount(), 1);  // the new row alone
            continue;
        }
        EXPECT_TRUE(g.box.Calls().empty());
        ASSERT_EQ(g.t.A().GetCount(), 1);
        EXPECT_EQ(g.Rec(0)->GetLink(kLink), g.t.B().GetAt(1));
        EXPECT_EQ(g.t.Undo().GetUndoCount(), 1);
        EXPECT_EQ(g.Text(4, 1), "2");
    }
}

// ---- paste ----

TEST(SpreadControl, PastedRowsAtTheAppendRowBecomeRecordsInOneAction) {
    struct Case {
        const char* name;
        const char* text;
        int maxCount;
        std::vector<int> ints;
        std::vector<std::string> texts;
    } cases[] = {
        {"three lines", "5\t1,5\tx\r\n6\t2,5\ty\r\n7\t3,5\tz\r\n", 100, {5, 6, 7}, {"x", "y", "z"}},
        {"no line end at the end", "5\t\tx\r\n6\t\ty", 100, {5, 6}, {"x", "y"}},
        {"line feeds alone", "5\t\tx\n6\t\ty\n", 100, {5, 6}, {"x", "y"}},
        {"up to the maximum", "5\t\tx\r\n6\t\ty\r\n", 2, {5, 6}, {"x", "y"}},
        {"a blank line keeps its row",
         "5\t\tx\r\n\r\n7\t\tz\r\n",
         100,
         {5, 5, 7},
         {"x", "abc", "z"}},
    };
    for (const Case& c : cases) {
        Grid g;
        g.t.A().SetMaxCount(c.maxCount);
        g.Show();
        g.Activate(1, 1);
        g.clipboard.SetText(c.text);
        g.grid->OnCommand(kCmdEditPaste);
        ASSERT_EQ(g.t.A().GetCount(), static_cast<int>(c.ints.size())) << c.name;
        for (std::size_t i = 0; i < c.ints.size(); ++i) {
            EXPECT_EQ(g.Rec(static_cast<int>(i))->m_int, c.ints[i]) << c.name << " row " << i;
            EXPECT_EQ(g.Rec(static_cast<int>(i))->m_text, c.texts[i]) << c.name << " row " << i;
        }
        EXPECT_EQ(g.t.Undo().GetUndoCount(), 1) << c.name;
        g.t.Undo().Undo();
        EXPECT_EQ(g.t.A().GetCount(), 0) << c.name;
    }
}

// A locked cell is not the user's to change: it takes a pasted text only when it shows that
// value already (a row copied from the grid and pasted back).
TEST(SpreadControl, AnEmptyPastedCellKeepsItsColumnAndALockedCellTakesWhatItShows) {
    Grid g;
    CTestRec* a = g.Add(5, "a");
    a->m_float = 1.5f;
    CTestRec* b = g.Add(5, "b");
    g.info.locked.insert({0, 1});  // the int of row 2
    g.Show();
    g.Activate(1, 1);
    g.clipboard.SetText("8\t\tz\r\n5\t\ty\r\n");
    g.grid->OnCommand(kCmdEditPaste);
    EXPECT_EQ(a->m_int, 8);
    EXPECT_FLOAT_EQ(a->m_float, 1.5f);
    EXPECT_EQ(a->m_text, "z");
    EXPECT_EQ(b->m_int, 5);  // locked, and given what it holds
    EXPECT_EQ(b->m_text, "y");
    EXPECT_TRUE(g.box.Calls().empty());
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 1);
}

// A paste is read and checked whole before anything is written. The first cell it cannot take
// refuses all of it, with one message naming the row, the column's heading and the text: the
// records, their count, the document's modified mark, the cells shown and the undo history stay
// as they were, whether the cell failed its check or the binding or record refused it while the
// paste was being written. A text with no column to go to, or a table that takes no paste at all,
// is refused the same way.
TEST(SpreadControl, APasteIsRefusedWholeAtTheFirstCellItCannotTake) {
    const std::string refused = "Ingenting er limt inn: ";
    struct Case {
        const char* name;
        const char* text;
        int row;  // where the paste starts, in column 1
        std::function<void(Grid&)> prepare;
        std::string message;
    } const cases[] = {
        {"a number with a wrong character", "8\t2,5x\tz\r\n", 1, nullptr,
         refused + "rad 1, kolonne \"Tall mm\" kan ikke ta \"2,5x\".\n"
                   "Kan ikke konvertere \"2,5x\" til flyttall.\nUlovlig tegn."},
        {"a thousands separator", "8\t1.002,5\tz\r\n", 1, nullptr,
         refused + "rad 1, kolonne \"Tall mm\" kan ikke ta \"1.002,5\".\n"
                   "Kan ikke konvertere \"1.002,5\" til flyttall.\nUlovlig tegn."},
        {"the second row below a limit", "8\t1\tz\r\n9\t-1\ty\r\n", 1, nullptr,
         refused + "rad 2, kolonne \"Tall mm\" kan ikke ta \"-1\".\n"
                   "Den minste gyldige verdien er 0,00."},
        {"an integer beyond its limits", "11\r\n", 2, nullptr,
         refused + "rad 2, kolonne \"Heltall\" kan ikke ta \"11\".\n"
                   "Grensene for gyldige verdier er 5 og 10."},
        {"a new row that fails", "6\t3\tnew\r\n7\tx\r\n", 3, nullptr,
         refused + "rad 4, kolonne \"Tall mm\" kan ikke ta \"x\".\n"
                   "Kan ikke konvertere \"x\" til flyttall.\nUlovlig tegn."},
        {"more rows than the list may get", "8\r\n9\r\n10\r\n", 2,
         [](Grid& g) { g.t.A().SetMaxCount(3); },
         refused + "rad 4, kolonne \"Heltall\" kan ikke ta \"10\".\n"
                   "Det er ikke plass til flere rader her."},
        {"a locked cell given another value", "8\t\tz\r\n9\t\ty\r\n", 1,
         [](Grid& g) {
             g.info.locked.insert({0, 1});
         },
         refused + "rad 2, kolonne \"Heltall\" kan ikke ta \"9\".\nFeltet kan ikke endres."},
        {"a locked cell of a row the paste makes", "6\t2\tnew\r\n8\t\tz\r\n", 3,
         [](Grid& g) {
             g.info.locked.insert({0, 3});
         },
         refused + "rad 4, kolonne \"Heltall\" kan ikke ta \"8\".\nFeltet kan ikke endres."},
        {"a value the record refuses", "8\t2\tz\r\n", 1,
         [](Grid&) { CTestRec::refuseBefore.insert(kText); },
         refused + "rad 1, kolonne \"Tekst\" kan ikke ta \"z\"."},
        {"a row wider than the table", "8\t2\tz\tmer\r\n", 1, nullptr,
         refused + "rad 1 går forbi tabellens siste kolonne. Tabellen har 3 kolonner."},
        {"the second row wider than the table", "8\t2\tz\r\n9\t3\ty\tmer\tenda\r\n", 1, nullptr,
         refused + "rad 2 går forbi tabellens siste kolonne. Tabellen har 3 kolonner."},
        {"a table the user cannot change", "8\r\n", 1, [](Grid& g) { g.grid->SetReadOnly(true); },
         "Ingenting er limt inn.\nDenne tabellen kan ikke endres."},
    };
    for (const Case& c : cases) {
        Grid g;
        CTestRec::ResetControls();
        g.Add(6, "a")->m_float = 1.5f;
        g.Add(7, "b")->m_float = 2.5f;
        g.sheet.SetCellValue(SSP_TEXT, 1, 0, std::string("Heltall"));
        g.sheet.SetCellValue(SSP_TEXT, 2, 0, std::string("Tall\nmm"));
        g.sheet.SetCellValue(SSP_TEXT, 3, 0, std::string("Tekst"));
        g.Show();
        // An undo history with an action to undo and one to redo.
        for (int row : {1, 2}) {
            g.Activate(3, row);
            g.sheet.Type("t");
            g.sheet.Leave(1, row);
        }
        ASSERT_TRUE(g.t.Undo().Undo());
        const bool modified = g.t.doc.IsModified();
        const int status = g.t.doc.GetStatusFlags();
        if (c.prepare) c.prepare(g);
        g.Activate(1, c.row);
        g.clipboard.SetText(c.text);
        g.grid->OnCommand(kCmdEditPaste);
        CTestRec::ResetControls();
        ASSERT_EQ(g.box.Calls().size(), 1u) << c.name;
        EXPECT_EQ(g.box.Calls()[0].text, c.message) << c.name;
        ASSERT_EQ(g.t.A().GetCount(), 2) << c.name;
        EXPECT_EQ(g.Rec(0)->m_int, 6) << c.name;
        EXPECT_FLOAT_EQ(g.Rec(0)->m_float, 1.5f) << c.name;
        EXPECT_EQ(g.Rec(0)->m_text, "t") << c.name;
        EXPECT_EQ(g.Rec(1)->m_int, 7) << c.name;
        EXPECT_FLOAT_EQ(g.Rec(1)->m_float, 2.5f) << c.name;
        EXPECT_EQ(g.Rec(1)->m_text, "b") << c.name;
        EXPECT_EQ(g.Text(1, 1), "6") << c.name;
        EXPECT_EQ(g.Text(2, 2), "2,50") << c.name;
        EXPECT_EQ(g.Text(3, 1), "t") << c.name;
        EXPECT_EQ(g.sheet.GetRowCount(), 3) << c.name;  // two records and the append row
        EXPECT_EQ(g.t.Undo().GetUndoCount(), 1) << c.name;
        EXPECT_EQ(g.t.Undo().GetUndoLabel(), CSpreadControl::kUndoWriteData) << c.name;
        EXPECT_EQ(g.t.Undo().GetRedoCount(), 1) << c.name;
        EXPECT_EQ(g.t.doc.IsModified(), modified) << c.name;
        EXPECT_EQ(g.t.doc.GetStatusFlags(), status) << c.name;
        EXPECT_FALSE(g.grid->IsEditPending()) << c.name;
    }
}

// A grid of a dialog, bound to no records, pastes whole or not at all: a paste whose last cell
// cannot be taken writes no cell, and one message names that cell's row, column and text.
TEST(SpreadControl, AnUnboundGridPastesWholeOrNothing) {
    const std::string refused = "Ingenting er limt inn: ";
    struct Case {
        const char* name;
        const char* text;
        std::string message;  // empty: the paste is taken
    } const cases[] = {
        {"the last cell no number", "1,5\t2\r\n3,5\tx\r\n",
         refused + "rad 2, kolonne \"Heltall\" kan ikke ta \"x\".\n"
                   "Kan ikke konvertere \"x\" til heltall.\nUlovlig tegn."},
        {"the last cell beyond its limits", "1,5\t2\r\n3,5\t11\r\n",
         refused + "rad 2, kolonne \"Heltall\" kan ikke ta \"11\".\n"
                   "Grensene for gyldige verdier er 0 og 10."},
        {"the last cell shown only", "1,5\t2\tz\r\n",
         refused + "rad 1, kolonne \"Vist\" kan ikke ta \"z\".\nFeltet kan ikke endres."},
        {"the last row below the grid's rows", "1,5\t2\r\n3,5\t4\r\n5,5\t6\r\n",
         refused + "rad 3, kolonne \"Tall\" kan ikke ta \"5,5\".\n"
                   "Det er ikke plass til flere rader her."},
        {"every cell taken", "1,5\t2\r\n3,5\t4\r\n", ""},
    };
    for (const Case& c : cases) {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        CMemoryClipboard clipboard;
        SetClipboard(&clipboard);
        CScriptedMessageBox box;
        Host host;
        CFakeSpreadSheet sheet(3, 2);
        sheet.SetInt(SSP_MAX_ROWS, 2);
        CSpreadControl grid(&sheet, &host);
        grid.Initialize(false);
        grid.GetColumnData(1)->m_editData.SetFormat("%.1f");
        grid.GetColumnData(2)->m_editData.SetFormat("%i");
        grid.GetColumnData(2)->m_editData.SetIntMin(0);
        grid.GetColumnData(2)->m_editData.SetIntMax(10);
        grid.GetColumnData(2)->m_editData.GetLimits()->m_flags = 3;  // both limits
        const char* headings[] = {"Tall", "Heltall", "Vist"};
        for (int col = 1; col <= 3; ++col) {
            sheet.SetCellValue(SSP_TEXT, col, 0, std::string(headings[col - 1]));
            for (int row = 1; row <= 2; ++row) {
                sheet.SetCellValue(
                    SSP_CELL_TYPE, col, row,
                    static_cast<std::int32_t>(col == 3 ? SS_CELL_STATIC : SS_CELL_EDIT));
                sheet.SetCellValue(SSP_TEXT, col, row, std::string(col == 3 ? "vist" : "0"));
            }
        }
        sheet.SetActiveCell(1, 1);
        clipboard.SetText(c.text);
        grid.OnCommand(kCmdEditPaste);
        if (c.message.empty()) {
            EXPECT_TRUE(box.Calls().empty()) << c.name;
            EXPECT_EQ(sheet.Text(1, 1), "1,5") << c.name;
            EXPECT_EQ(sheet.Text(2, 1), "2") << c.name;
            EXPECT_EQ(sheet.Text(1, 2), "3,5") << c.name;
            EXPECT_EQ(sheet.Text(2, 2), "4") << c.name;
        } else {
            ASSERT_EQ(box.Calls().size(), 1u) << c.name;
            EXPECT_EQ(box.Calls()[0].text, c.message) << c.name;
            for (int col = 1; col <= 3; ++col)
                for (int row = 1; row <= 2; ++row)
                    EXPECT_EQ(sheet.Text(col, row), col == 3 ? "vist" : "0")
                        << c.name << ": cell " << col << "," << row;
        }
        SetClipboard(nullptr);
    }
}

// Numbers are pasted and typed with either of "," and "." as the decimal separator, and shown
// with the regional one.
TEST(SpreadControl, NumbersArePastedAndTypedWithEitherDecimalSeparator) {
    Grid g;
    g.Show();
    g.Activate(1, 1);
    g.clipboard.SetText("6\t2,5\tkomma\r\n7\t2.5\tpunktum\r\n");
    g.grid->OnCommand(kCmdEditPaste);
    ASSERT_EQ(g.t.A().GetCount(), 2);
    EXPECT_TRUE(g.box.Calls().empty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(g.Rec(i)->m_float, 2.5f) << i;
        EXPECT_EQ(g.Text(2, i + 1), "2,50") << i;
    }
    for (const char* typed : {"0.75", "0,75"}) {
        g.Rec(0)->m_float = 0;
        g.Activate(2, 1);
        EXPECT_EQ(g.sheet.Type(typed), 4) << typed;  // every key taken
        g.sheet.Leave(1, 1);
        EXPECT_FLOAT_EQ(g.Rec(0)->m_float, 0.75f) << typed;
        EXPECT_EQ(g.Text(2, 1), "0,75") << typed;
    }
}

// Return enters what was typed as leaving the cell does: the append row makes its record, and
// the cell of a record is written.
TEST(SpreadControl, ReturnWritesTheTypedValueAndMakesTheAppendRowsRecord) {
    Grid g;
    g.Show();
    g.Activate(1, 1);
    g.sheet.Type("7");
    g.sheet.EndEdit();
    EXPECT_EQ(g.sheet.PressKey(13), 0);
    ASSERT_EQ(g.t.A().GetCount(), 1);
    EXPECT_EQ(g.Rec(0)->m_int, 7);
    EXPECT_EQ(g.sheet.GetRowCount(), 2);
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 1);
    EXPECT_FALSE(g.grid->IsEditPending());
    g.Activate(1, 1);
    g.sheet.Type("9");
    g.sheet.EndEdit();
    EXPECT_EQ(g.sheet.PressKey(13), 0);
    EXPECT_EQ(g.Rec(0)->m_int, 9);
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 2);
    // With nothing typed, Return is the sheet's.
    EXPECT_EQ(g.sheet.PressKey(13), 13);
    EXPECT_EQ(g.t.Undo().GetUndoCount(), 2);
}

TEST(SpreadControl, CopyThenPasteReproducesABlockWithAnEmptyTextCell) {
    Grid g;
    g.Add(5, "a");
    g.Add(6, "");
    g.Show();
    g.sheet.SelectBlocks({{1, 1, 3, 2}});
    g.grid->OnCommand(kCmdEditCopy);
    EXPECT_EQ(g.clipboard.GetText().value_or("?"), "5\t1,50\ta\r\n6\t1,50\t\r\n");
    EXPECT_TRUE(g.sheet.GetSelectedBlocks().empty());
    g.Activate(1, 3);  // the append row
    g.grid->OnCommand(kCmdEditPaste);
    ASSERT_EQ(g.t.A().GetCount(), 4);
    EXPECT_EQ(g.Rec(2)->m_int, 5);
    EXPECT_EQ(g.Rec(2)->m_text, "a");
    EXPECT_EQ(g.Rec(3)->m_int, 6);
    EXPECT_EQ(g.Rec(3)->m_text, "abc");  // the empty cell wrote nothing: the default stays
}

// Rows below the window are filled in when they come into view; a copy of rows no one scrolled
// to since a paste made them carries what their records hold, as the rows in view do.
TEST(SpreadControl, ACopyOfRowsBelowTheWindowCarriesWhatTheirRecordsHold) {
    Grid g;
    g.sheet.SetVisibleRowCount(2);
    g.Show();
    g.Activate(1, 1);
    g.clipboard.SetText("5\t\tx\r\n6\t\ty\r\n\r\n7\t\tz\r\n");
    g.grid->OnCommand(kCmdEditPaste);
    ASSERT_EQ(g.t.A().GetCount(), 4);
    g.sheet.SelectBlocks({{1, 1, 3, 4}});
    g.grid->OnCommand(kCmdEditCopy);
    EXPECT_EQ(g.clipboard.GetText().value_or("?"),
              "5\t1,50\tx\r\n6\t1,50\ty\r\n5\t1,50\tabc\r\n7\t1,50\tz\r\n");
}

// A number copied from the grid pastes back as the number its record holds: the cell shows the
// fewest decimals that read back as it, and the copy carries that text. Pasted back onto its
// cell, it leaves the record as it was.
TEST(SpreadControl, ACopiedNumberPastesBackAsTheNumberHeld) {
    const struct Case {
        const char* name;
        float held;
        const char* shown;
        const char* copied;
    } cases[] = {
        // Floats from 8192 to 16384 lie 2^-10 apart: 10000.101 is held as 10000.1005859375,
        // while "10000,10" would read as 10000.099609375.
        {"a float past seven digits", 10000.101f, "10000,101", "10000,101"},
        // A third is held as 0.3333333432674408, 2^-25 (3.0e-8) from its neighbours:
        // "0,3333333" would read as the float below it, "0,33333334" reads as the third.
        {"a third", 1.0f / 3.0f, "0,33333334", "0,33333334"},
        // 123456.79 lies 0.0009 from the float 123456.7890625, nearer than its neighbours
        // (2^-7 apart): the text shown reads back.
        {"a float whose text reads back", 123456.79f, "123456,79", "123456,79"},
        {"the column's decimals stay", 2.5f, "2,50", "2,50"},
    };
    for (const Case& c : cases) {
        Grid g;
        g.Add(5)->m_float = c.held;
        g.Show();
        EXPECT_EQ(g.Text(2, 1), c.shown) << c.name;
        g.Activate(2, 1);
        g.grid->OnCommand(kCmdEditCopy);
        EXPECT_EQ(g.clipboard.GetText().value_or("?"), std::string(c.copied) + "\r\n") << c.name;
        g.Activate(2, 1);
        g.grid->OnCommand(kCmdEditPaste);
        EXPECT_TRUE(g.box.Calls().empty()) << c.name;
        EXPECT_EQ(g.Rec(0)->m_float, c.held) << c.name;
        EXPECT_EQ(g.Text(2, 1), c.shown) << c.name;
    }
}

// A text typed into a number cell and not written yet is copied as typed, not as the number held.
TEST(SpreadControl, ATextTypedAndNotWrittenIsCopiedAsTyped) {
    Grid g;
    g.Add(5)->m_float = 10000.101f;
    g.Show();
    g.Activate(2, 1);
    g.sheet.Type("7,25");
    g.grid->OnCommand(kCmdEditCopy);
    EXPECT_EQ(g.clipboard.GetText().value_or("?"), "7,25\r\n");
    EXPECT_EQ(g.Rec(0)->m_float, 10000.101f);
}

// ---- deleting rows ----

TEST(SpreadControl, DeletingWholeRowBlocksRemovesTheirRecordsInAnyOrder) {
    struct Case {
        const char* name;
        std::vector<CSheetBlock> blocks;
        bool refuseThird;
        std::vector<int> left;
    } cases[] = {
        {"in order", {{-1, 2, -1, 3}, {-1, 5, -1, 5}}, false, {1, 4, 6}},
        {"reversed", {{-1, 5, -1, 5}, {-1, 2, -1, 3}}, false, {1, 4, 6}},
        {"overlapping", {{-1, 2, -1, 4}, {0, 3, -1, 5}}, false, {1, 6}},
        {"one refuses", {{-1, 2, -1, 3}, {-1, 5, -1, 5}}, true, {1, 3, 4, 6}},
        {"to the end", {{-1, 5, -1, -1}}, false, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Grid g;
        for (int i = 1; i <= 6; ++i) g.Add(5)->m_last = i;
        if (c.refuseThird) CTestRec::refuseRemoval.insert(g.Rec(2));
        g.Show();
        g.sheet.SelectBlocks(c.blocks);
        g.grid->OnCommand(kCmdDeleteRows);
        EXPECT_EQ(g.Lasts(), c.left) << c.name;
        EXPECT_EQ(g.t.Undo().GetUndoCount(), 1) << c.name;
        EXPECT_EQ(g.t.Undo().GetUndoLabel(), CSpreadControl::kUndoDelete) << c.name;
        EXPECT_EQ(g.sheet.GetRowCount(), static_cast<int>(c.left.size()) + 1) << c.name;
    }
}

// The Delete key on whole rows selected removes their records as the delete-rows command does;
// on a cell without whole rows it deletes no record. A list whose last row is gone commits its
// empty append row silently: there is no number to parse.
TEST(SpreadControl, DeleteRemovesSelectedWholeRowsAndAnEmptyListCommitsSilently) {
    Grid g;
    for (int i = 1; i <= 3; ++i) g.Add(5)->m_last = i;
    g.Show();
    g.Activate(1, 2);
    EXPECT_EQ(g.sheet.PressKey(46), 46);  // a cell only: the key is not the grid's
    EXPECT_EQ(g.Lasts(), (std::vector<int>{1, 2, 3}));
    g.sheet.SelectBlocks({{-1, 2, -1, 3}});
    EXPECT_EQ(g.sheet.PressKey(46), 0);
    EXPECT_EQ(g.Lasts(), (std::vector<int>{1}));
    EXPECT_EQ(g.t.Undo().GetUndoLabel(), CSpreadControl::kUndoDelete);
    g.sheet.SelectBlocks({{-1, 1, -1, -1}});
    EXPECT_EQ(g.sheet.PressKey(46), 0);
    EXPECT_TRUE(g.Lasts().empty());
    g.Activate(1, 1);
    EXPECT_EQ(g.grid->OnMessage(WM_VX_COMMIT, 0, 0), 0);
    EXPECT_TRUE(g.box.Calls().empty());
}

TEST(SpreadControl, WithoutBlocksTheActiveRecordIsDeleted) {
    Grid g;
    for (int i = 1; i <= 3; ++i) g.Add(5)->m_last = i;
    g.Show();
    g.Activate(2, 2);
    g.grid->OnCommand(kCmdDeleteRows);
    EXPECT_EQ(g.Lasts(), (std::vector<int>{1, 3}));
}

// ---- queries ----

// A greyed paste says why (the paste itself checks each cell it writes, a locked one too).
TEST(SpreadControl, QueriesAnswerFromTheStateOfTheGrid) {
    enum Setting { plain, readOnlyGrid, textColumn, twoBlocks, lockedCell, noClipboard, appendRow };
    const std::string readOnly = "Denne tabellen kan ikke endres.";
    const std::string noText = "Utklippstavlen inneholder ingen tekst å lime inn.";
    struct Case {
        const char* name;
        Setting setting;
        int cut, copy, paste, insert, remove, limits;
        std::string whyNoPaste;
    } cases[] = {
        {"plain", plain, 1, 1, 1, 1, 1, 1, {}},
        {"read-only", readOnlyGrid, 0, 1, 0, 0, 0, 1, readOnly},
        {"text column", textColumn, 1, 1, 1, 1, 1, 0, {}},
        {"two whole-row blocks", twoBlocks, 0, 0, 1, 1, 1, 1, {}},
        {"locked cell", lockedCell, 0, 1, 1, 1, 1, 1, {}},
        {"empty clipboard", noClipboard, 1, 1, 0, 1, 1, 1, noText},
        {"append row", appendRow, 1, 1, 1, 1, 1, 0, {}},
    };
    for (const Case& c : cases) {
        Grid g;
        g.Add(5);
        g.Add(6);
        if (c.setting == readOnlyGrid) g.grid->SetReadOnly(true);
        if (c.setting == lockedCell) g.info.locked.insert({0, 0});
        g.Activate(c.setting == textColumn ? 3 : 1, c.setting == appendRow ? 3 : 1);
        g.Show();
        if (c.setting != noClipboard) g.clipboard.SetText("7");
        if (c.setting == twoBlocks) g.sheet.SelectBlocks({{-1, 1, -1, 1}, {-1, 2, -1, 2}});
        EXPECT_EQ(g.Query(WM_VX_CANCUT), c.cut) << c.name;
        EXPECT_EQ(g.Query(WM_VX_CANCOPY), c.copy) << c.name;
        EXPECT_EQ(g.Query(WM_VX_CANPASTE), c.paste) << c.name;
        EXPECT_EQ(g.Query(WM_VX_CANINSERTROW), c.insert) << c.name;
        EXPECT_EQ(g.Query(WM_VX_CANDELETEROWS), c.remove) << c.name;
        EXPECT_EQ(g.Query(WM_VX_CANCHANGELIMITS), c.limits) << c.name;
        CVxCmdUI ui;
        ui.id = kCmdEditPaste;
        EXPECT_TRUE(g.grid->OnUpdateCommand(ui));
        EXPECT_EQ(ui.enabled, c.paste != 0) << c.name;
        EXPECT_EQ(ui.reason.value_or(""), c.whyNoPaste) << c.name;
    }
}

TEST(SpreadControl, TheContextMenuOffersTheFiveCommandsWhileTheGridHasTheFocus) {
    Grid g;
    g.Show();
    g.sheet.FireRightClick(1, 1, 1, 30, 40);
    EXPECT_TRUE(g.sheet.Menus().empty());
    g.sheet.TakeFocus();
    g.sheet.FireRightClick(1, 1, 1, 30, 40);
    ASSERT_EQ(g.sheet.Menus().size(), 1u);
    const auto& items = g.sheet.Menus()[0].items;
    const std::vector<std::pair<unsigned, std::string>> expected{{kCmdEditCut, "Klipp ut"},
                                                                 {kCmdEditCopy, "Kopier"},
                                                                 {kCmdEditPaste, "Lim inn"},
                                                                 {kCmdDeleteRows, "Slett"},
                                                                 {kCmdInsertRow, "Sett inn"}};
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].id, expected[i].first);
        EXPECT_EQ(items[i].text, expected[i].second);
    }
}

TEST(SpreadControl, CommitValidatesAndWritesTheActiveCell) {
    Grid g;
    g.Add(6);
    g.Show();
    g.Activate(1, 1);
    g.sheet.Type("8");
    EXPECT_EQ(g.grid->OnMessage(WM_VX_COMMIT, 0, 0), 0);
    EXPECT_EQ(g.Rec(0)->m_int, 8);
    g.sheet.Type("x1");
    g.sheet.SetCellValue(SSP_TEXT, 1, 1, std::string("99"));
    EXPECT_EQ(g.grid->OnMessage(WM_VX_COMMIT, 0, 0), 1);
    EXPECT_EQ(g.Rec(0)->m_int, 8);
}

TEST(SpreadControl, UndoDropsTheTypedTextOnlyWhileThereIsSome) {
    Grid g;
    g.Add(6);
    g.Show();
    EXPECT_EQ(g.grid->OnMessage(WM_VX_UNDO, 0, 0), 0);
    g.Activate(1, 1);
    g.sheet.Type("9");
    EXPECT_EQ(g.grid->OnMessage(WM_VX_UNDO, 0, 0), 1);
    EXPECT_EQ(g.Text(1, 1), "6");
    EXPECT_FALSE(g.sheet.GetBool(SSP_DATA_CHANGED));
    g.sheet.Type("9");
    EXPECT_EQ(g.grid->OnMessage(WM_VX_REDO, 0, 0), 0);
    EXPECT_EQ(g.Text(1, 1), "6");
}

// ---- events and messages of the window ----

TEST(SpreadControl, AdvancingFromTheAppendRowOfAOneColumnGridMakesTheRecord) {
    Grid g(false, 1);
    g.Show();
    g.Activate(1, 1);
    g.sheet.Type("7");
    g.sheet.EndEdit();
    g.sheet.FireAdvance(true);
    ASSERT_EQ(g.t.A().GetCount(), 1);
    EXPECT_EQ(g.Rec(0)->m_int, 7);
    EXPECT_EQ(g.sheet.GetActiveRow(), 2);  // the new append row
}

// Past the last cell of a grid that appends no rows (or before the first cell), the typed value
// is written as on leaving the cell, in one undo action, and no row is made.
TEST(SpreadControl, AdvancingPastTheEdgeWritesTheTypedValue) {
    for (const bool next : {true, false}) {
        Grid g;
        g.Add(5);
        g.grid->SetAllowInsertDelete(false);
        g.Show();
        g.Activate(1, 1);
        const int actions = g.t.Undo().GetUndoCount();
        g.sheet.Type("8");
        g.sheet.EndEdit();
        g.sheet.FireAdvance(next);
        ASSERT_EQ(g.t.A().GetCount(), 1) << next;
        EXPECT_EQ(g.Rec(0)->m_int, 8) << next;
        EXPECT_EQ(g.t.Undo().GetUndoCount(), actions + 1) << next;
        EXPECT_EQ(g.sheet.GetActiveRow(), 1) << next;
        // Nothing typed: nothing written.
        g.sheet.FireAdvance(next);
        EXPECT_EQ(g.t.Undo().GetUndoCount(), actions + 1) << next;
    }
}

TEST(SpreadControl, WholeRowBlocksSelectTheirRecordsForTheOtherBindings) {
    Grid g;
    for (int i = 0; i < 6; ++i) g.Add(5);
    g.Show();
    CTestSpreadInfo watcher("watcher");
    watcher.SetMainSource(&g.t.A());
    TestLog::Clear();
    g.sheet.SelectBlocks({{-1, 2, -1, 3}, {2, 4, 3, 4}, {-1, 5, -1, -1}});
    // Each event reads every block; the grid passes on the whole-row ones, rows 0-based.
    const std::vector<std::string> once{"watcher selection 1+2", "watcher selection 4+2"};
    ASSERT_EQ(TestLog::Lines().size(), 3 * once.size());
    EXPECT_EQ(std::vector<std::string>(TestLog::Lines().begin(), TestLog::Lines().begin() + 2),
              once);
}

TEST(SpreadControl, TheHostSizeStretchesOrFillsTheGrid) {
    struct Case {
        const char* name;
        bool fill;
        int width, height;
        RECT expected;
        LRESULT answer;
    } cases[] = {
        {"fill", true, 300, 200, {0, 0, 300, 200}, 1},
        {"stretch both", false, 300, 200, {10, 20, 300, 200}, 0},
        {"width only", false, 300, 0, {10, 20, 300, 120}, 0},
        {"nothing", false, 0, 0, {10, 20, 110, 120}, 0},
        {"not past the corner", false, 5, 15, {10, 20, 110, 120}, 0},
    };
    for (const Case& c : cases) {
        Grid g;
        g.sheet.MoveWindow(RECT{10, 20, 110, 120});
        g.grid->SetFillHost(c.fill);
        EXPECT_EQ(g.grid->OnMessage(WM_VX_HOSTSIZE, 0, c.width | (c.height << 16)), c.answer)
            << c.name;
        EXPECT_EQ(g.sheet.GetWindowRect(), c.expected) << c.name;
    }
}

TEST(SpreadControl, TheTipOfAColumnIsTheTextOfItsRecordColumnId) {
    Grid g;
    g.grid->SetColumnSource(2, 27440, 1);  // a column whose id names "Sett inn"
    g.Show();
    EXPECT_FALSE(g.sheet.FireTooltip(0, 1).show);
    const CSheetTooltip tip = g.sheet.FireTooltip(2, 1);
    EXPECT_TRUE(tip.show);
    EXPECT_EQ(tip.text, "Sett inn");
}

// A grid whose frame has other panes: it records what is announced to them.
struct AnnouncingGrid : CSpreadControl {
    using CSpreadControl::CSpreadControl;
    bool SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam,
                          LRESULT& answer) override {
        sent.push_back({message, CurrentRecordArg::Unpack(wParam), static_cast<int>(lParam)});
        answer = 1;
        return true;
    }
    struct Sent {
        unsigned message;
        CVxRecord* record;
        int dialogId;
    };
    std::vector<Sent> sent;
};

TEST(SpreadControl, AClickAnnouncesTheRecordOnlyWithTheOption) {
    Grid g;
    for (int i = 0; i < 3; ++i) g.Add(5);
    AnnouncingGrid grid(&g.sheet, &g.host);
    grid.Initialize(false);
    grid.SetColumnSource(1, kInt, 0);
    grid.SetSpreadInfo(&g.info);
    grid.SetDialogId(2001);
    g.sheet.FireClick(1, 2);
    EXPECT_TRUE(grid.sent.empty());
    grid.SetNotifyCurrentRecord(true);
    g.sheet.FireClick(1, 2);
    g.sheet.FireClick(1, 9);  // below the records: none
    ASSERT_EQ(grid.sent.size(), 2u);
    EXPECT_EQ(grid.sent[0].message, WM_VX_CURRENTRECORD);
    EXPECT_EQ(grid.sent[0].record, g.Rec(1));
    EXPECT_EQ(grid.sent[0].dialogId, 2001);
    EXPECT_EQ(grid.sent[1].record, nullptr);
    grid.SetSpreadInfo(nullptr);
}

TEST(SpreadControl, SelectingARecordMakesItsRowActive) {
    Grid g;
    for (int i = 0; i < 3; ++i) g.Add(5);
    g.Show();
    g.Activate(2, 1);
    g.grid->SelectRecord(g.Rec(2));
    EXPECT_EQ(g.sheet.GetActiveCol(), 2);
    EXPECT_EQ(g.sheet.GetActiveRow(), 3);
}

TEST(SpreadControl, CutCopiesTheRowsAndDeletesThem) {
    Grid g;
    for (int i = 1; i <= 3; ++i) g.Add(4 + i, "r" + std::to_string(i))->m_last = i;
    g.Show();
    g.Activate(1, 2);
    g.sheet.SelectBlocks({{-1, 2, -1, 2}});
    g.grid->OnCommand(kCmdEditCut);
    EXPECT_EQ(g.clipboard.GetText().value_or("?"), "6\t1,50\tr2\r\n");
    EXPECT_EQ(g.Lasts(), (std::vector<int>{1, 3}));
}

TEST(SpreadControl, DocumentFlagsAskForTheRowsAgainWhenAColumnHasAStatusMask) {
    for (bool result : {false, true}) {
        Grid g;
        if (result) {
            g.info.MapColumn(1, kUtil);  // a result column: status mask 2
            g.grid->SetColumnSource(2, kUtil, 1);
        }
        g.Add(5);
        g.Show();
        EXPECT_EQ(g.grid->GetStatusMask(), result ? 2 : 0);
        EXPECT_EQ(g.host.GetStatusMasks(), result ? 2 : 0);
        const std::size_t before = g.sheet.GetRowRequests().size();
        g.grid->OnMessage(WM_VX_DOCFLAGS, 2, 0);
        EXPECT_EQ(g.sheet.GetRowRequests().size(), before + (result ? 1 : 0)) << result;
    }
}

// A result column shows its number only while the document holds it as calculated: when the
// document's flags lose its bit the grid shows the cell empty, not 0, and the number comes back
// with the bit; the input columns beside it show throughout.
TEST(SpreadControl, AResultCellIsEmptyWhileItsStatusBitIsOff) {
    Grid g;
    g.info.MapColumn(1, kUtil);  // a result column: status mask 2
    g.grid->SetColumnSource(2, kUtil, 1);
    CTestRec* r = g.Add(7);
    r->SetFloat(1.25f, kUtil);
    const struct {
        int flags;
        const char* result;
    } steps[] = {{2, "1,250"}, {0, ""}, {4, ""}, {2 | 4, "1,250"}};
    for (const auto& step : steps) {
        g.t.doc.SetStatusFlags(step.flags);
        g.grid->OnMessage(WM_VX_DOCFLAGS, static_cast<WPARAM>(step.flags), 0);
        g.Show();
        EXPECT_EQ(g.Text(2, 1), step.result) << step.flags;
        EXPECT_EQ(g.Text(1, 1), "7") << step.flags;
    }
}

// ---- the list grid ----

TEST(ListSpreadControl, RowChangesAreToldToTheHost) {
    Grid g(true);
    g.Add(5);
    g.Add(6);
    g.Show();
    g.Activate(1, 1);
    g.host.log.clear();
    g.sheet.Leave(2, 1);  // same row
    g.sheet.Leave(2, 2);
    const std::vector<std::pair<unsigned, WPARAM>> rowNotices = [&] {
        std::vector<std::pair<unsigned, WPARAM>> v;
        for (const auto& m : g.host.log)
            if (m.first == WM_VX_ROWENTERED || m.first == WM_VX_ROWLEFT) v.push_back(m);
        return v;
    }();
    EXPECT_EQ(rowNotices, (std::vector<std::pair<unsigned, WPARAM>>{{WM_VX_ROWLEFT, 1},
                                                                    {WM_VX_ROWENTERED, 2}}));
}

TEST(SpreadControl, RowsRemovedElsewhereResetTheRows) {
    Grid g;
    for (int i = 0; i < 3; ++i) g.Add(5 + i);
    g.Show();
    g.t.A().RemoveAt(0, 0, nullptr);
    EXPECT_EQ(g.sheet.GetRowCount(), 3);
    EXPECT_EQ(g.Text(1, 1), "6");
    EXPECT_EQ(g.Text(1, 3), "");  // the append row
}

// A grid that stays while its binding turns to another list with fewer records (a form showing
// another record): the rows of the list shown before leave nothing behind in the append row, so
// that what is typed there makes a record of the list shown now.
TEST(SpreadControl, RefreshedOnAnotherListShowsABlankAppendRow) {
    Grid g;
    g.Add(5, "first");
    g.Add(6, "second");
    g.Show();
    EXPECT_EQ(g.Text(1, 1), "5");
    EXPECT_EQ(g.Text(3, 2), "second");
    g.info.SetMainSource(&g.t.B());
    g.grid->SetSpreadInfo(&g.info);
    g.grid->FullRefresh();
    ASSERT_EQ(g.sheet.GetRowCount(), 1);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.Text(c, 1), "") << c;

    // Back on the first list: its records show again, its append row blank.
    g.info.SetMainSource(&g.t.A());
    g.grid->SetSpreadInfo(&g.info);
    g.grid->FullRefresh();
    ASSERT_EQ(g.sheet.GetRowCount(), 3);
    EXPECT_EQ(g.Text(3, 2), "second");
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.Text(c, 3), "") << c;
}

}  // namespace
