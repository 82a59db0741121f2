// The events of the sheet as its receiver (the grid) gets them, with the data of the row request
// and the tooltip events. Event numbers in the comments.
#pragma once

#include <string>

// Event 21: the sheet asks for rows; the receiver fills the out fields.
struct CSheetRowRequest {
    int firstRow = 0;
    int rowsNeeded = 0;
    int direction = 0;      // 0 on downwards, 1 upwards
    int rowsLoaded = 0;     // out
    bool atTop = false;     // out
    bool atBottom = false;  // out
};

// Event 32: the tip for a cell.
struct CSheetTooltip {
    int col = 0, row = 0;
    bool multiLine = false;  // out
    int width = 0;           // out
    std::string text;        // out
    bool show = false;       // out
};

// The receiver of the sheet's events (the grid). Event numbers in the comments.
class CSpreadSheetEvents {
public:
    virtual ~CSpreadSheetEvents() = default;
    virtual void OnAdvance(bool next) { (void)next; }                     // 1
    virtual void OnBlockSelected(int col, int row, int col2, int row2) {  // 2
        (void)col, (void)row, (void)col2, (void)row2;
    }
    virtual void OnCellChanged(int col, int row) { (void)col, (void)row; }  // 4
    virtual void OnClick(int col, int row) { (void)col, (void)row; }        // 5
    virtual void OnRowOpened(int col, int row) { (void)col, (void)row; }    // 11
    virtual void OnEditMode(int col, int row, int mode, bool changeMade) {  // 15
        (void)col, (void)row, (void)mode, (void)changeMade;
    }
    virtual void OnRowEntered(int row) { (void)row; }                                   // 16
    virtual void OnLeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {  // 17
        (void)col, (void)row, (void)newCol, (void)newRow, (void)cancel;
    }
    virtual void OnRowLeft(int row) { (void)row; }                           // 18
    virtual void OnRowRequest(CSheetRowRequest& request) { (void)request; }  // 21
    virtual void OnRightClick(int kind, int col, int row, int x, int y) {    // 22
        (void)kind, (void)col, (void)row, (void)x, (void)y;
    }
    virtual void OnTopLeftChanged(int oldCol, int oldRow, int newCol, int newRow) {  // 25
        (void)oldCol, (void)oldRow, (void)newCol, (void)newRow;
    }
    virtual void OnTooltip(CSheetTooltip& tip) { (void)tip; }                // 32
    virtual void OnKeyDown(int& key, int shift) { (void)key, (void)shift; }  // -602
    virtual void OnKeyPress(int& ch) { (void)ch; }                           // -603
    // A cell's text as a copy of the block (action 22) takes it: the text shown, which the
    // receiver may change into the one that reads back as what the cell holds.
    virtual void OnCopyCell(int col, int row, std::string& text) {
        (void)col, (void)row, (void)text;
    }
    // The window's focus: gained, and lost to a window outside the sheet and its cell editor.
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
};
