// One step a user takes on a program's window, as the driver plays it and as a script keeps it:
// a line that reads as the step ("type "3,5" into field spanLengthEdit and press Tab"), so that a
// person can take the same steps by hand. Grid cells and rows are counted from 1 as the grid
// shows them; grids, tree items and windows by their place on the screen, from 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace user_actions {

enum class StepKind {
    NewDocument,    // new document | new document choosing "<button in the model dialog>"
    TypeField,      // type "<text>" into field <name> and press Tab|Return
    TypeCell,       // type "<text>" into cell <row>,<column> of grid <n>
    Choose,         // choose "<item>" in list <name>
    ClickCheck,     // click check box <name>
    ClickButton,    // click button <name>
    Paste,          // paste "<text>" at cell <row>,<column> of grid <n>
    Copy,           // copy cell <row>,<column> of grid <n>
    Press,          // press <key>
    InsertRow,      // insert row at <row> of grid <n>
    DeleteRow,      // delete row <row> of grid <n>
    Undo,           // undo [with Ctrl+Z | from the menu | from the tool bar]
    Redo,           // redo [with Ctrl+Y | from the menu | from the tool bar]
    ClickTreeItem,  // click tree item <n> "<caption>"
    Calculate,      // calculate | calculate with sizing
    Save,           // save
    Reopen,         // save, close and reopen
    Close,          // close
    SwitchWindow,   // switch to window <n>
    // type "<text>" into field <name> then <command>: the command given with the text still in
    // the field (see TypedTextCommands)
    TypeFieldThen,
    // type "<text>" into cell <row>,<column> of grid <n> then <command>: likewise, the text still
    // in the cell's editor
    TypeCellThen,
    // copy cells <row>,<column> to <row2>,<column2> of grid <n> and paste them back
    CopyPasteBack,
    // choose "<item>" in list <name> and choose back
    ChooseBack,
    // undo all and redo all
    UndoRedoAll,
    // give table command "<entry of the File menu's Tverrsnittstabeller>" [reading "<text>"]
    TableCommand,
    ClickTool,     // click tool "<text>" in tool bar <name>
    ClickDrawing,  // click | double-click the drawing at <x>,<y> (thousandths of its size)
    TreeMenu,      // choose "<entry>" in the menu of the tree's current item
    ChooseMenu,    // choose menu "<menu> > <command>" (the texts as the menus show them)
    PrintToPdf,    // print to PDF
    PrintPreview,  // open the print preview and close it
    SaveAs,        // save as a new name
    OpenRecent,    // open recent file <n>
    NewWindow,     // open a new window on the document
    Wheel,         // turn the mouse wheel up|down over <name>
    // drag on the drawing from <x>,<y> to <x2>,<y2>: the left button pressed at the first place,
    // the mouse moved to the second with the button held, and released there (places as
    // ClickDrawing keeps them; the second in lastRow, lastColumn)
    DragDrawing,
    // pick profile <n> "<caption>" in the choice tree by double-click | with tool "<text>"
    PickProfile,
    // add a profile to item <n> "<caption>" of the table window
    TableNewProfile,
    // remove profile <n> "<caption>" of the table window
    TableRemoveProfile,
    // type "<text>" into profile cell <row>,<column> of the table window
    TableTypeCell,
    // type "<text>" into field <name> then choose "<item>" in list <list> and choose back: a
    // value typed that a change of kind may touch, then the kind changed and changed back (the
    // list in UserStep::list, the item in UserStep::item)
    TypeThenChooseBack,
    // click the drawing at <x>,<y> and press Delete: the object drawn there deleted
    DeleteInDrawing,
    // type "<text>" beyond the limits into field <name> and press Tab | into cell <row>,<column>
    // of grid <n>: a number just past the limits of its column, the limits question and the
    // limits dialog answered as the step's answers say (a field when UserStep::grid is 0)
    TypeBeyondLimits,
    // type "<text>" into field <name> | cell <row>,<column> of grid <n> then click tool "<text>"
    // in tool bar <name>: a tool of a bar inside the form clicked with the text still waiting
    // (the command as ToolCommand keeps it; the line reads back as TypeFieldThen's or
    // TypeCellThen's, which play it the same)
    TypeThenTool,
};

// The commands a user gives while a typed text waits, as a script names them: Ctrl+S in the
// field, Fil > Lagre, Fil > Lukk with the save question answered No or Cancel, Beregn, and
// Fil > Skriv ut to a PDF file (besides these, a tool of a form's bar: TypeThenTool).
const std::vector<std::string>& TypedTextCommands();
// How a user answers one window a step brings up. A message box takes the button named (Yes, No,
// Cancel, OK) or Escape; a button it lacks is answered with Escape, as a user who does not find
// the one wanted leaves the box. A program's dialog first takes the inputs, one for each control
// in the dialog's order (a field gets the text typed and left with Tab, a list the item of that
// name, a check box is clicked for "click" and left for "leave"), then Yes or OK its OK button,
// No or Cancel its Cancel button, Escape the key.
struct Answer {
    std::vector<std::string> inputs;
    std::string button;

    bool operator==(const Answer&) const = default;
};

struct UserStep {
    StepKind kind = StepKind::NewDocument;
    // A control's object name, a key's name or a tree item's caption.
    std::string target;
    // Typed, pasted or chosen.
    std::string text;
    int grid = 0;
    int row = 0;
    int column = 0;
    // Calculate: with sizing; TypeField: left with Return instead of Tab; ClickDrawing: a double
    // click (it keeps its place across the drawing in row and down it in column); Wheel: turned
    // down.
    bool option = false;
    // TypeFieldThen, TypeCellThen: one of TypedTextCommands(); Undo, Redo: how it is given (the
    // key, "the menu", "the tool bar"; empty: the command where the focus is).
    std::string command;
    // CopyPasteBack: the block's last cell.
    int lastRow = 0;
    int lastColumn = 0;
    // TypeField: how the field is left when not with Tab or Return: "Escape", "Ctrl+Z" (the
    // typing undone in the field, then Tab) or "click <name>" (a click on another field).
    std::string leave = {};
    // The windows the step brings up (message boxes and dialogs), answered in turn, the last
    // answer again for any more; none: a box's first button, a dialog's OK ("answering ..."
    // at the end of the line).
    std::vector<Answer> answers = {};
    // TypeThenChooseBack: the list and the item chosen in it before the list's own is chosen
    // back.
    std::string list = {};
    std::string item = {};

    bool operator==(const UserStep&) const = default;
};

// The step as a line of a script.
std::string ToLine(const UserStep& step);
// The step a line of a script says; nothing for a line that says none (a comment, an empty line
// or a line the driver cannot read).
std::optional<UserStep> FromLine(const std::string& line);

// The steps of a script file; lines beginning with # are comments. Throws std::runtime_error
// naming the line that says no step.
std::vector<UserStep> ReadScript(const std::string& path);
// Writes the steps as a script under the comment lines (each written after "# ").
void WriteScript(const std::string& path, const std::vector<std::string>& comments,
                 const std::vector<UserStep>& steps);

// The comment line that keeps the user's settings (LC_ALL) the steps are played under, without
// its "# ": a script names list items and types numbers as they showed under them.
std::string SettingsComment();
// The user's settings a script was found under (its settings line); C.UTF-8 for a script without
// one.
std::string SettingsOf(const std::string& path);

// Whether the step acts on the document of the window it is given in (and so must leave every
// other document as it was), as typing and undo do; a step that opens, closes or switches
// windows does not.
bool ActsOnActiveDocument(StepKind kind);

}  // namespace user_actions
