// A step written as a script line reads back as the same step, and a line that says no step is
// told apart.
#include "tests/user_actions/UserStep.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/tests/settings_sandbox.h"

namespace user_actions {
namespace {

UserStep Step(StepKind kind, std::string target = {}, std::string text = {}, int grid = 0,
              int row = 0, int column = 0, bool option = false) {
    return UserStep{kind, std::move(target), std::move(text), grid, row, column, option};
}

TEST(UserStepLines, EachKindReadsBackAsWritten) {
    const struct {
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
        {Step(StepKind::ClickTreeItem, "Last \"1\"", "", 0, 7),
         "click tree item 7 \"Last \\\"1\\\"\""},
        {Step(StepKind::Calculate), "calculate"},
        {Step(StepKind::Calculate, "", "", 0, 0, 0, true), "calculate with sizing"},
        {Step(StepKind::Save), "save"},
        {Step(StepKind::Reopen), "save, close and reopen"},
        {Step(StepKind::Close), "close"},
        {Step(StepKind::SwitchWindow, "", "", 0, 2), "switch to window 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLine(c.step), c.line);
        const std::optional<UserStep> read = FromLine(c.line);
        ASSERT_TRUE(read.has_value()) << c.line;
        EXPECT_EQ(*read, c.step) << c.line;
    }
}

TEST(UserStepLines, LinesThatSayNoStepAreToldApart) {
    for (const char* line : {"", "type 3 into field x and press Tab", "type \"3\" into field x",
                             "choose \"C24\"", "paste \"1\" at cell 1 of grid 1", "undo twice",
                             "click tree item \"x\"", "switch to window", "save, close"})
        EXPECT_FALSE(FromLine(line).has_value()) << line;
}

TEST(UserStepLines, TheAnswersToTheWindowsReadBackAsWritten) {
    UserStep close = Step(StepKind::Close);
    close.answers = {{{}, "Cancel"}};
    UserStep typed = Step(StepKind::TypeField, "spanLengthEdit", "0,25");
    typed.answers = {{{}, "OK"}, {{}, "Escape"}};
    UserStep calculate = Step(StepKind::Calculate, "", "", 0, 0, 0, true);
    calculate.answers = {{{"3,5", "C24", "click", "leave", "a \"b\""}, "OK"}, {{}, "No"}};
    UserStep reopen = Step(StepKind::Reopen);
    reopen.answers = {{{""}, "Yes"}};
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLine(c.step), c.line);
        const std::optional<UserStep> read = FromLine(c.line);
        ASSERT_TRUE(read.has_value()) << c.line;
        EXPECT_EQ(*read, c.step) << c.line;
    }
    for (const char* line : {"close answering", "close answering Maybe", "close answering No,",
                             "calculate answering \"3\" OK", "close answering No Yes"})
        EXPECT_FALSE(FromLine(line).has_value()) << line;
}

class UserStepScripts : public SettingsSandbox {};

TEST_F(UserStepScripts, AScriptReadsBackWithoutItsComments) {
    const std::string path = Root() + "/found.steps";
    const std::vector<UserStep> steps = {Step(StepKind::TypeField, "lengthEdit", "3;2"),
                                         Step(StepKind::Undo), Step(StepKind::Reopen)};
    WriteScript(path, {"sectioncalc: what broke\n  on two lines"}, steps);
    EXPECT_EQ(ReadFileBytes(path),
              "# sectioncalc: what broke\n#   on two lines\n"
              "type \"3;2\" into field lengthEdit and press Tab\nundo\nsave, close and reopen\n");
    EXPECT_EQ(ReadScript(path), steps);
}

TEST_F(UserStepScripts, AScriptWithALineThatSaysNoStepIsRefusedNamingTheLine) {
    const std::string path = Root() + "/bad.steps";
    WriteFileBytes(path, "undo\nwave at the screen\n");
    try {
        ReadScript(path);
        FAIL() << "read";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), path + ":2: no step: wave at the screen");
    }
}

}  // namespace
}  // namespace user_actions
