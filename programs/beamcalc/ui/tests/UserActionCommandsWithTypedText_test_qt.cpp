// The user-action driver catches a command that works without the text typed before it, planted
// in beamcalc's real window: with a material factor typed and Ctrl+S pressed, the program's road
// saves the document without reading the field; likewise with a span length typed into the span
// grid's cell editor. The same steps pass unplanted.
#include <gtest/gtest.h>

#include <iostream>

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxCommandIds.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "statics/StavVxElem.h"
#include "tests/user_actions/UnreadSave.h"
#include "tests/user_actions/UserActionDriver.h"

namespace beamcalctest {
namespace {

using user_actions::StepKind;
using user_actions::UserStep;

class UserActionInvariantsOfTypedCommands : public BeamcalcUserActions {};

TEST_F(UserActionInvariantsOfTypedCommands, ASaveThatSkipsTheTypedTextIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    UserStep material;
    material.kind = StepKind::ClickTreeItem;
    material.row = 2;
    material.target = "Materialdata";
    ASSERT_EQ(driver.TakePlanted(material, {}), std::nullopt);
    UserStep step;
    step.kind = StepKind::TypeFieldThen;
    step.target = "materialFactorEdit";
    step.command = "Ctrl+S";
    step.text = "1,3";
    EXPECT_EQ(driver.TakePlanted(step, {}), std::nullopt);
    EXPECT_FALSE(driver.ActiveDocument()->GetPathName().empty());
    EXPECT_FALSE(driver.ActiveDocument()->IsModified());
    user_actions::CUnreadSave unread(driver.App());
    step.text = "1,4";
    const auto caught = driver.TakePlanted(step, {});
    ASSERT_TRUE(caught.has_value());
    std::cout << caught->what << "\n";
    EXPECT_EQ(caught->invariant, user_actions::Invariant::CommandsFollowTypedText);
    EXPECT_EQ(caught->kind, "kept unread");
}

TEST_F(UserActionInvariantsOfTypedCommands, ASaveThatSkipsTheCellEditorIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    ASSERT_TRUE(Command(kCmdMainGeometry));
    UserStep step;
    step.kind = StepKind::TypeCellThen;
    step.grid = SpanGridPlace();
    ASSERT_GT(step.grid, 0);
    step.row = 1;
    step.column = 1;
    step.command = "Ctrl+S";
    step.text = "4500";
    EXPECT_EQ(driver.TakePlanted(step, {}), std::nullopt);
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 4500);
    EXPECT_FALSE(driver.ActiveDocument()->IsModified());
    user_actions::CUnreadSave unread(driver.App());
    step.text = "5000";
    const auto caught = driver.TakePlanted(step, {});
    ASSERT_TRUE(caught.has_value());
    std::cout << caught->what << "\n";
    EXPECT_EQ(caught->invariant, user_actions::Invariant::CommandsFollowTypedText);
    EXPECT_EQ(caught->kind, "kept unread");
}

}  // namespace
}  // namespace beamcalctest
