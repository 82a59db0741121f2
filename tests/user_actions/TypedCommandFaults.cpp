/*
 * Steps that leave typed text waiting when Ctrl+S is given are built here, then taken twice by one
 * check: first as a control that must pass, then with the fault planted, where the driver must
 * report it.
 */
#include "tests/user_actions/TypedCommandFaults.h"

#include <gtest/gtest.h>

#include <iostream>

#include "framework/data/PxtDocument.h"
#include "tests/user_actions/UnreadSave.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {

UserStep FieldThenSave(const std::string& field) {
    UserStep step;
    step.kind = StepKind::TypeFieldThen;
    step.target = field;
    step.command = "Ctrl+S";
    return step;
}

UserStep CellThenSave(int grid, int row, int column) {
    UserStep step;
    step.kind = StepKind::TypeCellThen;
    step.grid = grid;
    step.row = row;
    step.column = column;
    step.command = "Ctrl+S";
    return step;
}

void ExpectASaveThatSkipsTheTypedTextCaught(CUserActionDriver& driver, UserStep typed,
                                            const std::string& taken, const std::string& skipped,
                                            const std::function<void()>& stored) {
    // `typed` is a copy, so the caller's step keeps its own text.
    typed.text = taken;
    EXPECT_EQ(driver.TakePlanted(typed, {}), std::nullopt);
    // A null document ends this function here, before the lines below dereference it; the calling
    // test itself goes on.
    ASSERT_NE(driver.ActiveDocument(), nullptr);
    EXPECT_FALSE(driver.ActiveDocument()->GetPathName().empty());
    EXPECT_FALSE(driver.ActiveDocument()->IsModified());
    if (stored) stored();
    // Constructed only after the control take and `stored`, so both see the ordinary Ctrl+S.
    CUnreadSave unread(driver.App());
    typed.text = skipped;
    const auto caught = driver.TakePlanted(typed, {});
    ASSERT_TRUE(caught.has_value());
    std::cout << caught->what << "\n";
    EXPECT_EQ(caught->invariant, Invariant::CommandsFollowTypedText);
    EXPECT_EQ(caught->kind, "kept unread");
}

}  // namespace user_actions
