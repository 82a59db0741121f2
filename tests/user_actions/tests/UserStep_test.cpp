// A step written as a script line reads back as the same step, and a line that says no step is
// told apart.
#include "tests/user_actions/UserStep.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/tests/settings_sandbox.h"

namespace user_actions {
namespace {

// The same fields serve different kinds of step: row is a tree item's number or a window's, and
// row and column are the x and y of a click on the drawing. The option likewise depends on the
// kind: Return in place of Tab, sizing, a double-click, or the wheel turned down.
UserStep Step(StepKind kind, std::string target = {}, std::string text = {}, int grid = 0,
              int row = 0, int column = 0, bool option = false) {
    // The values are given by position, so a change in the order of UserStep's members changes
    // what these calls mean. Members after the last one listed keep their defaults; tests that
    // need them set them afterwards.
    return UserStep{kind, std::move(target), std::move(text), grid, row, column, option, {}};
}

// The step is taken by value and a changed copy returned, so a call can wrap Step inside the
// table. The text names the way out of the field: a key, or "click" and the field clicked.
UserStep Left(UserStep step, std::string leave) {
    step.leave = std::move(leave);
    return step;
}

// A drag's second place.
UserStep Dragged(UserStep step, int x, int y) {
    // The drag starts at the step's row and column and ends here, in the fields that otherwise
    // hold the last cell of a copied range: from 410,530 to 620,35 in the table.
    step.lastRow = x;
    step.lastColumn = y;
    return step;
}

// The wording is pinned as well as the round trip, since kept scripts hold these lines and must
// still read. Quotes, backslashes, tabs, carriage returns and newlines inside a text are escaped,
// so that a pasted block stays on one script line.
TEST(UserStepLines, EachKindReadsBackAsWritten) {
    const struct {
        // The step expected both as the writer's input and as the reader's result, so one row
        // checks the two directions.
        UserStep step;
        const char* line;
    } cases[] = {
        {Step(StepKind::NewDocument), "new document"},
        {Step(StepKind::TypeField, "spanLengthEdit", "3,5"),
         "type \"3,5\" into field spanLengthEdit and press Tab"},
        {Step(StepKind::TypeField, "nameEdit", "a \"b\" \\ c", 0, 0, 0, true),
         "type \"a \\\"b\\\" \\\\ c\" into field nameEdit and press Return"},
        {Step(StepKind::TypeCell, "", "", 1, 2, 3), "type \"\" into cell 2,3 of grid 1"},
        {Step(StepKind::Choose, "part1StrengthClassCombo", "C24"),
         "choose \"C24\" in list part1StrengthClassCombo"},
        {Step(StepKind::ClickCheck, "bucklingYCheck"), "click check box bucklingYCheck"},
        {Step(StepKind::ClickButton, "selfWeightButton"), "click button selfWeightButton"},
        {Step(StepKind::Paste, "", "1\t2\n3,5\tx\n", 2, 1, 1),
         "paste \"1\\t2\\n3,5\\tx\\n\" at cell 1,1 of grid 2"},
        {Step(StepKind::Copy, "", "", 1, 4, 2), "copy cell 4,2 of grid 1"},
        {Step(StepKind::Press, "Escape"), "press Escape"},
        {Step(StepKind::InsertRow, "", "", 1, 3), "insert row at 3 of grid 1"},
        {Step(StepKind::DeleteRow, "", "", 1, 2), "delete row 2 of grid 1"},
        {Step(StepKind::Undo), "undo"},
        {Step(StepKind::Redo), "redo"},
        {UserStep{StepKind::Undo, "", "", 0, 0, 0, false, "Ctrl+Z"}, "undo with Ctrl+Z"},
        {UserStep{StepKind::Redo, "", "", 0, 0, 0, false, "Ctrl+Y"}, "redo with Ctrl+Y"},
        {UserStep{StepKind::Undo, "", "", 0, 0, 0, false, "the menu"}, "undo from the menu"},
        {UserStep{StepKind::Redo, "", "", 0, 0, 0, false, "the tool bar"},
         "redo from the tool bar"},
        {Step(StepKind::ClickTreeItem, "Last \"1\"", "", 0, 7),
         "click tree item 7 \"Last \\\"1\\\"\""},
        {Step(StepKind::Calculate), "calculate"},
        {Step(StepKind::Calculate, "", "", 0, 0, 0, true), "calculate with sizing"},
        {Step(StepKind::Save), "save"},
        {Step(StepKind::Reopen), "save, close and reopen"},
        {Step(StepKind::Close), "close"},
        {Step(StepKind::SwitchWindow, "", "", 0, 2), "switch to window 2"},
        {UserStep{StepKind::CopyPasteBack, "", "", 2, 1, 3, false, {}, 4, 5},
         "copy cells 1,3 to 4,5 of grid 2 and paste them back"},
        {Step(StepKind::ChooseBack, "serviceClassCombo", "3"),
         "choose \"3\" in list serviceClassCombo and choose back"},
        {Step(StepKind::UndoRedoAll), "undo all and redo all"},
        {Step(StepKind::NewDocument, "statics"), "new document choosing \"statics\""},
        {Step(StepKind::TableCommand, "Tillat editering"),
         "give table command \"Tillat editering\""},
        {Step(StepKind::TableCommand, "Les inn ASCII i denne...", "K;0;'48x98'\n"),
         "give table command \"Les inn ASCII i denne...\" reading \"K;0;'48x98'\\n\""},
        {Step(StepKind::ClickTool, "beamEditorToolBar", "Punktlast"),
         "click tool \"Punktlast\" in tool bar beamEditorToolBar"},
        {Step(StepKind::ClickDrawing, "", "", 0, 410, 530), "click the drawing at 410,530"},
        {Step(StepKind::TreeMenu, "Nytt lasttilfelle"),
         "choose \"Nytt lasttilfelle\" in the menu of the tree's current item"},
        {Step(StepKind::ClickDrawing, "", "", 0, 35, 980, true),
         "double-click the drawing at 35,980"},
        {Left(Step(StepKind::TypeField, "widthEdit", "0,25"), "Escape"),
         "type \"0,25\" into field widthEdit and press Escape"},
        {Left(Step(StepKind::TypeField, "widthEdit", "1 000"), "Ctrl+Z"),
         "type \"1 000\" into field widthEdit and press Ctrl+Z and Tab"},
        {Left(Step(StepKind::TypeField, "widthEdit", "300 mm"), "click heightEdit"),
         "type \"300 mm\" into field widthEdit and click field heightEdit"},
        {Step(StepKind::Paste, "", "1\t\r\n2\r\n", 1, 1, 2),
         "paste \"1\\t\\r\\n2\\r\\n\" at cell 1,2 of grid 1"},
        {Step(StepKind::ChooseMenu, "", "Fil > Skriv ut..."), "choose menu \"Fil > Skriv ut...\""},
        {Step(StepKind::PrintToPdf), "print to PDF"},
        {Step(StepKind::PrintPreview), "open the print preview and close it"},
        {Step(StepKind::SaveAs), "save as a new name"},
        {Step(StepKind::OpenRecent, "", "", 0, 3), "open recent file 3"},
        {Step(StepKind::NewWindow), "open a new window on the document"},
        {Step(StepKind::Wheel, "materialCombo"), "turn the mouse wheel up over materialCombo"},
        {Step(StepKind::Wheel, "materialCombo", "", 0, 0, 0, true),
         "turn the mouse wheel down over materialCombo"},
        {Dragged(Step(StepKind::DragDrawing, "", "", 0, 410, 530), 620, 35),
         "drag on the drawing from 410,530 to 620,35"},
        {Step(StepKind::PickProfile, "48x198", "", 0, 3, 0, true),
         "pick profile 3 \"48x198\" in the choice tree by double-click"},
        {Step(StepKind::PickProfile, "48x198", "Velg dette tverrsnitt", 0, 12),
         "pick profile 12 \"48x198\" in the choice tree with tool \"Velg dette tverrsnitt\""},
        {Step(StepKind::TableNewProfile, "Konstruksjonsvirke", "", 0, 4),
         "add a profile to item 4 \"Konstruksjonsvirke\" of the table window"},
        {Step(StepKind::TableRemoveProfile, "48x198", "", 0, 7),
         "remove profile 7 \"48x198\" of the table window"},
        {Step(StepKind::TableTypeCell, "", "0,25", 0, 2, 3),
         "type \"0,25\" into profile cell 2,3 of the table window"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLine(c.step), c.line);
        // The expected line is read, not the writer's output, so a mistake made alike in writer
        // and reader cannot cancel itself out.
        const std::optional<UserStep> read = FromLine(c.line);
        // The assertion ends the test here, because the next line dereferences the optional, which
        // is undefined when it is empty. Rows after the first unreadable line are therefore not
        // tried.
        ASSERT_TRUE(read.has_value()) << c.line;
        // The whole step is compared, not just its line, so a field that the reader fills in
        // wrongly shows up even if it is not written out.
        EXPECT_EQ(*read, c.step) << c.line;
    }
}

// Most of these are near misses of valid lines: a missing quote, number, name or ending. The
// reader must account for the full line, so "undo twice" is refused despite its valid start, and a
// key must fit its command: Ctrl+Y belongs to redo, not to undo.
TEST(UserStepLines, LinesThatSayNoStepAreToldApart) {
    for (const char* line : {"",
                             "type 3 into field x and press Tab",
                             "type \"3\" into field x",
                             "choose \"C24\"",
                             "paste \"1\" at cell 1 of grid 1",
                             "undo twice",
                             "undo with Ctrl+Y",
                             "redo from the keys",
                             "click tree item \"x\"",
                             "switch to window",
                             "save, close",
                             "new document choosing statics",
                             "give table command Lagre",
                             "give table command \"Lagre\" reading",
                             "click the drawing at 4",
                             "click tool \"x\" in tool bar",
                             "switch to window",
                             "save, close",
                             "choose menu Fil",
                             "open recent file",
                             "print to",
                             "turn the mouse wheel over x",
                             "turn the mouse wheel up",
                             "drag on the drawing from 410,530",
                             "drag on the drawing from 410,530 to 620",
                             "drag on the drawing to 620,35",
                             "type \"3\" into field x and press Ctrl+Z",
                             "type \"3\" into field x and click field",
                             "pick profile 3 \"48x198\" in the choice tree",
                             "pick profile \"48x198\" in the choice tree by double-click",
                             "pick profile 3 \"48x198\" in the choice tree with tool",
                             "remove profile 7 of the table window",
                             "add a profile to item 4 \"x\"",
                             "type \"1\" into profile cell 2 of the table window"})
        EXPECT_FALSE(FromLine(line).has_value()) << line;
}

// Answers follow the step's own words after "answering", one for each window, separated by commas.
// An answer may begin with quoted texts, which "then" parts from the button, so the reader has to
// find where the step ends and the answers begin.
TEST(UserStepLines, TheAnswersToTheWindowsReadBackAsWritten) {
    UserStep close = Step(StepKind::Close);
    // Each answer is a list of texts followed by the button or key. The list is empty here, so the
    // line names the button alone.
    close.answers = {{{}, "Cancel"}};
    UserStep typed = Step(StepKind::TypeField, "spanLengthEdit", "0,25");
    typed.answers = {{{}, "OK"}, {{}, "Escape"}};
    UserStep calculate = Step(StepKind::Calculate, "", "", 0, 0, 0, true);
    // The texts include the bare words "click" and "leave" and one with quotes inside it. All must
    // come back as quoted texts, and the second answer, without texts, must not pick up the first
    // one's.
    calculate.answers = {{{"3,5", "C24", "click", "leave", "a \"b\""}, "OK"}, {{}, "No"}};
    UserStep reopen = Step(StepKind::Reopen);
    reopen.answers = {{{""}, "Yes"}};
    // A command given with a text waiting, then the answers of the windows it brought up.
    UserStep typedThen = Step(StepKind::TypeCellThen, "", "Spiker", 2, 1, 2);
    // The command stands unquoted after "then", so the reader must end it where " answering"
    // begins.
    typedThen.command = "Fil > Lagre";
    typedThen.answers = {{{}, "No"}};
    // A typed cell whose refusal was answered.
    UserStep cell = Step(StepKind::TypeCell, "", "1", 1, 1, 1);
    cell.answers = {{{}, "Escape"}};
    UserStep closedThen = Step(StepKind::TypeFieldThen, "spanLengthEdit", "4");
    // The command itself ends in "answered Cancel", close to the word that opens the answers. Only
    // "answering" may split the line, so that "Fil > Lukk answered Cancel" stays whole and the
    // last Cancel becomes the window's answer.
    closedThen.command = "Fil > Lukk answered Cancel";
    closedThen.answers = {{{}, "Cancel"}};
    // A command of the tree's menu whose dialog was answered.
    UserStep treeMenu = Step(StepKind::TreeMenu, "Nytt tverrsnitt");
    treeMenu.answers = {{{}, "OK"}};
    const struct {
        UserStep step;
        const char* line;
    } cases[] = {
        {close, "close answering Cancel"},
        {typed, "type \"0,25\" into field spanLengthEdit and press Tab answering OK, Escape"},
        {calculate,
         "calculate with sizing answering \"3,5\" \"C24\" \"click\" \"leave\" \"a \\\"b\\\"\" "
         "then OK, No"},
        {reopen, "save, close and reopen answering \"\" then Yes"},
        {cell, "type \"1\" into cell 1,1 of grid 1 answering Escape"},
        {typedThen, "type \"Spiker\" into cell 1,2 of grid 2 then Fil > Lagre answering No"},
        {closedThen,
         "type \"4\" into field spanLengthEdit then Fil > Lukk answered Cancel answering Cancel"},
        {treeMenu,
         "choose \"Nytt tverrsnitt\" in the menu of the tree's current item answering OK"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLine(c.step), c.line);
        const std::optional<UserStep> read = FromLine(c.line);
        ASSERT_TRUE(read.has_value()) << c.line;
        EXPECT_EQ(*read, c.step) << c.line;
    }
    // Refused are an empty list of answers, an unknown button, a trailing comma, texts without
    // "then" before the button, two buttons without a comma, and a "then" with no command after
    // it.
    for (const char* line : {"close answering", "close answering Maybe", "close answering No,",
                             "calculate answering \"3\" OK", "close answering No Yes",
                             "type \"1\" into cell 1,1 of grid 1 then answering OK"})
        EXPECT_FALSE(FromLine(line).has_value()) << line;
}

// The tests below write their script files under Root(), which the base class provides.
class UserStepScripts : public SettingsSandbox {};

TEST_F(UserStepScripts, AScriptReadsBackWithoutItsComments) {
    const std::string path = Root() + "/found.steps";
    const std::vector<UserStep> steps = {Step(StepKind::TypeField, "lengthEdit", "3;2"),
                                         Step(StepKind::Undo), Step(StepKind::Reopen)};
    // The comment holds a line break on purpose. Its second line needs a comment mark of its own;
    // otherwise the reader would take it for a step and refuse the script.
    WriteScript(path, {"sectioncalc: what broke\n  on two lines"}, steps);
    // The bytes are compared exactly: comments first, then one step to a line, with a newline
    // after the last. The two spaces that indent the comment's second line are kept after its
    // mark.
    EXPECT_EQ(ReadFileBytes(path),
              "# sectioncalc: what broke\n#   on two lines\n"
              "type \"3;2\" into field lengthEdit and press Tab\nundo\nsave, close and reopen\n");
    EXPECT_EQ(ReadScript(path), steps);
}

TEST_F(UserStepScripts, AScriptWithALineThatSaysNoStepIsRefusedNamingTheLine) {
    const std::string path = Root() + "/bad.steps";
    // The first line is a valid step, so the test shows that one bad line refuses the whole
    // script, and that lines are counted from 1: the bad one is reported as 2.
    WriteFileBytes(path, "undo\nwave at the screen\n");
    try {
        ReadScript(path);
        // Reached only if ReadScript returns without throwing, which would mean that the bad line
        // was skipped or accepted.
        FAIL() << "read";
    } catch (const std::runtime_error& e) {
        // The message starts with the path and line number and repeats the line, so the place can
        // be found in a long script.
        EXPECT_EQ(std::string(e.what()), path + ":2: no step: wave at the screen");
    }
}

// A script keeps the settings it was played under, read back to play it under them again; a
// script from before settings were kept was played under C's.
TEST_F(UserStepScripts, AScriptKeepsTheSettingsItWasPlayedUnder) {
    const char* was = std::getenv("LC_ALL");
    // The text is copied before setenv runs, since changing the variable may invalidate the
    // pointer that getenv returned. The null check is needed because a std::string must not be
    // built from a null pointer.
    const std::string before = was != nullptr ? was : "";
    setenv("LC_ALL", "nb_NO.UTF-8", 1);
    const std::string kept = Root() + "/kept.steps";
    // SettingsComment() has to be called while LC_ALL holds the Norwegian setting, since the
    // comment it returns records that value. It is passed as an ordinary comment, so it adds no
    // step to the script.
    WriteScript(kept, {"jointcalc: a run", SettingsComment()}, {Step(StepKind::Undo)});
    // The variable is put back before the file is examined, so the setting found below has to come
    // from the script and not from the value this test put in the environment.
    setenv("LC_ALL", before.c_str(), 1);
    EXPECT_EQ(ReadFileBytes(kept), "# jointcalc: a run\n# settings: nb_NO.UTF-8\nundo\n");
    EXPECT_EQ(SettingsOf(kept), "nb_NO.UTF-8");
    const std::string older = Root() + "/older.steps";
    // This script has a comment but no settings line, so SettingsOf must fall back to "C.UTF-8"
    // and not mistake the other comment for a setting.
    WriteFileBytes(older, "# beamcalc: found before\nundo\n");
    EXPECT_EQ(SettingsOf(older), "C.UTF-8");
}

}  // namespace
}  // namespace user_actions
