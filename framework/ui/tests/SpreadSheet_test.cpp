// The sheet's store and what it does without a window: addressing cells, rows, columns and
// blocks, the drop-down items, the selected blocks, the copy to the clipboard and the row requests.
#include "framework/ui/SpreadSheet.h"

#include <gtest/gtest.h>

#include "framework/ui/tests/FakeSpreadSheet.h"
#include "platform/clipboard.h"

namespace {

// Records the events the sheet sends.
struct Receiver : CSpreadSheetEvents {
    // Each request is kept as first row and number of rows, so {11, 5} stands for rows 11 to 15.
    void OnRowRequest(CSheetRowRequest& r) override {
        requests.emplace_back(r.firstRow, r.rowsNeeded);
    }
    void OnTopLeftChanged(int, int oldRow, int, int newRow) override {
        tops.emplace_back(oldRow, newRow);
    }
    // The answer is written on each call, so refuse decides every attempt, and leaves counts
    // refused attempts as well as granted ones.
    void OnLeaveCell(int, int, int, int, bool& cancel) override {
        ++leaves;
        cancel = refuse;
    }
    // Setting the key to 0 swallows it; other keys pass unchanged.
    void OnKeyPress(int& ch) override {
        if (ch == 'x') ch = 0;
    }
    void OnBlockSelected(int c, int r, int c2, int r2) override {
        blocks.push_back({c, r, c2, r2});
    }
    std::vector<std::pair<int, int>> requests, tops;
    std::vector<CSheetBlock> blocks;
    int leaves = 0;
    bool refuse = false;
};

// Makes a cell current, which later property reads and writes address. A column or row of -1
// widens the address: (2, -1) is all of column 2, (-1, 5) all of row 5 and (-1, -1) the whole
// sheet.
void At(CSpreadSheet& s, int col, int row) {
    s.SetInt(SSP_COL, col);
    s.SetInt(SSP_ROW, row);
}

// Order of writing decides, not how narrow the address is. Cell 2,5 lies in both column 2 and row
// 5 and reads 0x333333 because the row was written after the column, while 2,1 keeps the column's
// 0x111111.
TEST(SpreadSheet, TheValueWrittenLastOverACellIsRead) {
    CFakeSpreadSheet s(4);
    s.SetInt(SSP_VIRTUAL_ROWS, 10);
    At(s, 2, -1);  // whole column 2
    s.SetInt(SSP_BACK_COLOUR, 0x111111);
    At(s, 2, 3);  // then one cell of it
    s.SetInt(SSP_BACK_COLOUR, 0x222222);
    At(s, -1, 5);  // then the whole row 5
    s.SetInt(SSP_BACK_COLOUR, 0x333333);
    struct Case {
        int col, row;
        std::int32_t colour;
    } cases[] = {
        {2, 1, 0x111111},
        {2, 3, 0x222222},
        {2, 5, 0x333333},
        {4, 5, 0x333333},
        {1, 1, static_cast<std::int32_t>(GetSysColor(COLOR_WINDOW))},
        {2, 0, static_cast<std::int32_t>(GetSysColor(COLOR_WINDOW))},  // headers: only by 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.GetCellInt(SSP_BACK_COLOUR, c.col, c.row), c.colour)
            << "cell " << c.col << "," << c.row;
    At(s, 2, 3);
    EXPECT_EQ(s.GetInt(SSP_BACK_COLOUR), 0x222222);  // read at the current cell
    // The whole sheet over everything.
    At(s, -1, -1);
    // The widest address wins here too, since it is the latest write: cell 2,3 loses the colour it
    // was given alone.
    s.SetInt(SSP_BACK_COLOUR, 0x444444);
    EXPECT_EQ(s.GetCellInt(SSP_BACK_COLOUR, 2, 3), 0x444444);
}

TEST(SpreadSheet, BlockModeWritesTheBlockOfTheCorners) {
    CFakeSpreadSheet s(5);
    s.SetInt(SSP_VIRTUAL_ROWS, 10);
    // With block mode on, a write goes to the rectangle from SSP_COL, SSP_ROW to SSP_COL2,
    // SSP_ROW2 instead of to the current cell.
    s.SetBool(SSP_BLOCK_MODE, true);
    At(s, 2, 2);
    s.SetInt(SSP_COL2, 3);
    s.SetInt(SSP_ROW2, -1);  // to the last row
    s.SetText(SSP_FONT_NAME, "Arial");
    s.SetBool(SSP_BLOCK_MODE, false);
    EXPECT_EQ(s.GetCellText(SSP_FONT_NAME, 2, 2), "Arial");
    // Row 9999 is far past the 10 virtual rows, so an end row of -1 stays open and is not fixed to
    // the row count at the time of the write.
    EXPECT_EQ(s.GetCellText(SSP_FONT_NAME, 3, 9999), "Arial");
    EXPECT_EQ(s.GetCellText(SSP_FONT_NAME, 4, 2), "");
    EXPECT_EQ(s.GetCellText(SSP_FONT_NAME, 2, 1), "");
}

// Properties without a named constant, such as 46 and 277, are stored and read back like the
// others. Property 168 is the exception checked here: writing a cell type over the same cells puts
// it back to 0.
TEST(SpreadSheet, EveryPropertyIsKeptAndACellTypeResets168) {
    CFakeSpreadSheet s;
    s.SetInt(46, 5);
    s.SetInt(277, 2);
    EXPECT_EQ(s.GetInt(46), 5);
    EXPECT_EQ(s.GetInt(277), 2);
    At(s, 1, -1);
    s.SetInt(SSP_KEPT_168, 7);
    EXPECT_EQ(s.GetCellInt(SSP_KEPT_168, 1, 4), 7);
    s.SetInt(SSP_CELL_TYPE, SS_CELL_LIST);
    EXPECT_EQ(s.GetCellInt(SSP_KEPT_168, 1, 4), 0);
    EXPECT_EQ(s.GetCellInt(SSP_CELL_TYPE, 1, 4), SS_CELL_LIST);
    // Column 2 was never given a type and still reads as the default, an edit cell.
    EXPECT_EQ(s.GetCellInt(SSP_CELL_TYPE, 2, 4), SS_CELL_EDIT);
}

TEST(SpreadSheet, DropDownItemsAndCheckBoxTexts) {
    CFakeSpreadSheet s;
    At(s, 1, -1);
    s.SetInt(SSP_CELL_TYPE, SS_CELL_LIST);
    // Tabs separate the items and two tabs in a row enclose an empty one, which counts: the text
    // gives four items, with index 2 empty.
    s.SetText(SSP_ITEMS, "Ja\tNei\t\tKanskje");
    At(s, 1, 3);
    EXPECT_EQ(s.GetInt(SSP_ITEM_COUNT), 4);
    const char* texts[] = {"Ja", "Nei", "", "Kanskje"};
    for (int i = 0; i < 4; ++i) {
        s.SetInt(SSP_ITEM_INDEX, i);
        EXPECT_EQ(s.GetText(SSP_ITEM_TEXT), texts[i]) << "item " << i;
    }
    // Item indexes start at 0, so 4 is one past the end. It reads as empty text, just like the
    // real empty item at index 2; only the count tells them apart.
    s.SetInt(SSP_ITEM_INDEX, 4);
    EXPECT_EQ(s.GetText(SSP_ITEM_TEXT), "");
    At(s, 2, 3);
    EXPECT_EQ(s.GetInt(SSP_ITEM_COUNT), 0);
    // In a check-box cell the item text is the chosen state written as "1" or "0", without any
    // item list.
    s.SetInt(SSP_CELL_TYPE, SS_CELL_CHECK);
    s.SetInt(SSP_ITEM_CHOSEN, 1);
    EXPECT_EQ(s.GetText(SSP_ITEM_TEXT), "1");
    s.SetInt(SSP_ITEM_CHOSEN, 0);
    EXPECT_EQ(s.GetText(SSP_ITEM_TEXT), "0");
}

TEST(SpreadSheet, BlocksAreReadByIndexAndCopiedWithALineEndAfterEveryRow) {
    CMemoryClipboard clipboard;
    // The replaced clipboard is remembered because the one installed here is a local of this test;
    // it has to be put back before that local is destroyed.
    CVxClipboard* previous = SetClipboard(&clipboard);
    CFakeSpreadSheet s(3);
    Receiver events;
    s.SetEvents(&events);
    s.SetInt(SSP_VIRTUAL_ROWS, 5);
    s.SetCellValue(SSP_TEXT, 1, 2, std::string("a"));
    s.SetCellValue(SSP_TEXT, 3, 2, std::string("c"));
    s.SetCellValue(SSP_TEXT, 1, 3, std::string("d"));
    // The second block has -1 for both columns, which means the whole of row 5.
    s.SelectBlocks({{1, 2, 3, 3}, {-1, 5, -1, 5}});
    EXPECT_EQ(events.blocks.size(), 2u);
    // The blocks are read in two steps: this action makes the count available, then writing an
    // index loads that block's corners into the column and row properties. Index 1 is the second
    // block.
    s.DoAction(SSA_READ_BLOCKS);
    EXPECT_EQ(s.GetInt(SSP_BLOCK_COUNT), 2);
    s.SetInt(SSP_BLOCK_INDEX, 1);
    EXPECT_EQ(s.GetInt(SSP_COL), -1);
    EXPECT_EQ(s.GetInt(SSP_ROW), 5);
    EXPECT_EQ(s.GetInt(SSP_ROW2), 5);
    // The text holds rows 2 and 3 of the first block. Empty cells keep their tabs, so "d" is
    // followed by two, and the second block adds no line.
    s.DoAction(SSA_COPY);
    EXPECT_EQ(clipboard.GetText().value_or("?"), "a\t\tc\r\nd\t\t\r\n");
    At(s, 2, 4);
    s.SetInt(SSP_COL2, 2);
    s.SetInt(SSP_ROW2, 4);
    // Takes its corners from the four properties just set and replaces both earlier blocks with
    // this one.
    s.DoAction(SSA_SELECT_BLOCK);
    ASSERT_EQ(s.GetSelectedBlocks().size(), 1u);
    EXPECT_EQ(s.GetSelectedBlocks()[0], (CSheetBlock{2, 4, 2, 4}));
    s.DoAction(SSA_CLEAR_SELECTION);
    EXPECT_TRUE(s.GetSelectedBlocks().empty());
    SetClipboard(previous);
}

// Row 0 is the header and keeps a height of its own, so -1 leaves its 21 alone. A height set for a
// single row after the -1 applies to that row again.
TEST(SpreadSheet, RowHeightsAreKeptByRowAndMinusOneStandsForEveryRow) {
    CFakeSpreadSheet s;
    EXPECT_DOUBLE_EQ(s.GetRowHeight(4), 12.0);  // the default
    s.SetRowHeight(0, 21);
    s.SetRowHeight(4, 24);
    EXPECT_DOUBLE_EQ(s.GetRowHeight(0), 21);
    EXPECT_DOUBLE_EQ(s.GetRowHeight(4), 24);
    EXPECT_DOUBLE_EQ(s.GetRowHeight(5), 12.0);
    // -1 gives every row below the header that height, replacing the rows' own.
    s.SetRowHeight(-1, 15);
    EXPECT_DOUBLE_EQ(s.GetRowHeight(4), 15);
    EXPECT_DOUBLE_EQ(s.GetRowHeight(500), 15);
    EXPECT_DOUBLE_EQ(s.GetRowHeight(0), 21);
    s.SetRowHeight(4, 30);
    EXPECT_DOUBLE_EQ(s.GetRowHeight(4), 30);
    EXPECT_DOUBLE_EQ(s.GetRowHeight(3), 15);
}

// With 10 rows showing, rows 1 to 10 are asked for first. Top row 6 shows 6 to 15, of which 11 to
// 15 are new; 12 visible rows reach 17 and add 16 and 17. The explicit action ignores what was
// asked before and requests all 12 from row 6.
TEST(SpreadSheet, RowsAreAskedForOnceUntilAllAreAskedAgain) {
    CFakeSpreadSheet s(2, 10);
    Receiver events;
    s.SetEvents(&events);
    s.SetInt(SSP_VIRTUAL_ROWS, 1000);
    s.DoAction(SSA_REQUEST_ROWS);
    s.SetTopRow(6);                // scrolls half a page: only rows 11-15 are new
    s.SetVisibleRowCount(12);      // grows by two rows
    s.SetTopRow(6);                // unchanged: nothing
    s.DoAction(SSA_REQUEST_ROWS);  // everything showing again
    const std::vector<std::pair<int, int>> expected{{1, 10}, {11, 5}, {16, 2}, {6, 12}};
    EXPECT_EQ(events.requests, expected);
    // Only the real move from 1 to 6 is reported; neither the repeated top row nor the larger page
    // sends an event.
    EXPECT_EQ(events.tops, (std::vector<std::pair<int, int>>{{1, 6}}));
    s.SetInt(SSP_VIRTUAL_ROWS, 3);  // scrolled below the last row: nothing to ask for
    s.DoAction(SSA_REQUEST_ROWS);
    EXPECT_EQ(events.requests.size(), expected.size());
    // Twelve rows fit but only three exist, so the request is cut to rows 1 to 3. They are asked
    // for again although the very first request covered them.
    s.SetTopRow(1);
    EXPECT_EQ(events.requests.back(), (std::pair<int, int>{1, 3}));
}

TEST(SpreadSheet, LeavingACellCanBeRefusedAndKeysChangedOrSwallowed) {
    CFakeSpreadSheet s;
    Receiver events;
    s.SetEvents(&events);
    s.SetInt(SSP_VIRTUAL_ROWS, 5);
    events.refuse = true;
    // The handler is asked before the move, and a refusal leaves the active cell in column 1,
    // where it started.
    EXPECT_FALSE(s.MoveActiveCell(2, 2));
    EXPECT_EQ(s.GetActiveCol(), 1);
    events.refuse = false;
    EXPECT_TRUE(s.MoveActiveCell(2, 2));
    EXPECT_EQ(s.GetInt(SSP_ACTIVE_COL), 2);
    EXPECT_EQ(events.leaves, 2);
    // The result counts the keys that got through: 'x' is swallowed, which leaves 2 of 3.
    EXPECT_EQ(s.Type("axb"), 2);
    EXPECT_EQ(s.Text(2, 2), "ab");
    EXPECT_TRUE(s.GetBool(SSP_DATA_CHANGED));
}

}  // namespace
