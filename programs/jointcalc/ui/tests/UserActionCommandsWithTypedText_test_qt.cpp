// The user-action driver catches a command that works without the text typed before it, planted
// in jointcalc's real window: with "1,4" typed into the material factor of part 1 and Ctrl+S
// pressed, the program's road saves the document without reading the field. The same step passes
// unplanted.
#include <gtest/gtest.h>

#include <iostream>

#include "framework/data/PxtDocument.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/UnreadSave.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

using user_actions::StepKind;
using user_actions::UserStep;

class UserActionInvariantsOfTypedCommands
    : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    UserActionInvariantsOfTypedCommands() : TreProgUserActions("jointcalc") {}
};

TEST_F(UserActionInvariantsOfTypedCommands, ASaveThatSkipsTheTypedTextIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    UserStep material;
    material.kind = StepKind::ClickTreeItem;
    material.row = 2;
    material.target = "Materialdata";
    ASSERT_EQ(driver.TakePlanted(material, {}), std::nullopt);
    UserStep step;
    step.kind = StepKind::TypeFieldThen;
    step.target = "part1MaterialFactorEdit";
    step.command = "Ctrl+S";
    step.text = "1,4";
    EXPECT_EQ(driver.TakePlanted(step, {}), std::nullopt);
    EXPECT_FALSE(driver.ActiveDocument()->GetPathName().empty());
    EXPECT_FALSE(driver.ActiveDocument()->IsModified());
    user_actions::CUnreadSave unread(driver.App());
    step.text = "1,5";
    const auto caught = driver.TakePlanted(step, {});
    ASSERT_TRUE(caught.has_value());
    std::cout << caught->what << "\n";
    EXPECT_EQ(caught->invariant, user_actions::Invariant::CommandsFollowTypedText);
    EXPECT_EQ(caught->kind, "kept unread");
}

}  // namespace
}  // namespace jointcalc
