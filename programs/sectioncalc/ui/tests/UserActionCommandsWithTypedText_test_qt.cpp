// The user-action driver catches a command that works without the text typed before it, planted
// in sectioncalc's real window: with "4,5" typed into the span length and Ctrl+S pressed, the
// program's road saves the document without reading the field. The same step passes unplanted.
#include <gtest/gtest.h>

#include <iostream>

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/UnreadSave.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

using user_actions::StepKind;
using user_actions::UserStep;

class UserActionInvariantsOfTypedCommands
    : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    UserActionInvariantsOfTypedCommands() : TreProgUserActions("sectioncalc") {}
};

TEST_F(UserActionInvariantsOfTypedCommands, ASaveThatSkipsTheTypedTextIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::LetTheProgramIdle();
    driver.App().GetMainFrame()->GetRouter().Execute(kCmdTreProgGeometry);
    UserStep step;
    step.kind = StepKind::TypeFieldThen;
    step.target = "spanLengthEdit";
    step.command = "Ctrl+S";
    step.text = "4,5";
    EXPECT_EQ(driver.TakePlanted(step, {}), std::nullopt);
    EXPECT_FALSE(driver.ActiveDocument()->GetPathName().empty());
    EXPECT_FALSE(driver.ActiveDocument()->IsModified());
    user_actions::CUnreadSave unread(driver.App());
    step.text = "5";
    const auto caught = driver.TakePlanted(step, {});
    ASSERT_TRUE(caught.has_value());
    std::cout << caught->what << "\n";
    EXPECT_EQ(caught->invariant, user_actions::Invariant::CommandsFollowTypedText);
    EXPECT_EQ(caught->kind, "kept unread");
}

}  // namespace
}  // namespace sectioncalc
