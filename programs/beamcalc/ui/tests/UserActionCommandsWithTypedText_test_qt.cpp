// The user-action driver catches a command that works without the text typed before it, planted
// in beamcalc's real window: with a material factor typed and Ctrl+S pressed, the program's road
// saves the document without reading the field; likewise with a span length typed into the span
// grid's cell editor. The same steps pass unplanted.
#include <gtest/gtest.h>

#include "framework/ui/VxCommandIds.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "statics/StavVxElem.h"
#include "tests/user_actions/PlantedEntryFaults.h"
#include "tests/user_actions/StepLine.h"
#include "tests/user_actions/TypedCommandFaults.h"
#include "tests/user_actions/UserActionDriver.h"

namespace beamcalctest {
namespace {

class UserActionInvariantsOfTypedCommands : public BeamcalcUserActions {};

TEST_F(UserActionInvariantsOfTypedCommands, ASaveThatSkipsTheTypedTextIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdMaterial);
    user_actions::ExpectASaveThatSkipsTheTypedTextCaught(
        driver, user_actions::FieldThenSave("materialFactorEdit"), "1,3", "1,4");
}

TEST_F(UserActionInvariantsOfTypedCommands, ASaveThatSkipsTheCellEditorIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    ASSERT_TRUE(Command(kCmdMainGeometry));
    ASSERT_GT(SpanGridPlace(), 0);
    user_actions::ExpectASaveThatSkipsTheTypedTextCaught(
        driver, user_actions::CellThenSave(SpanGridPlace(), 1, 1), "4500", "5000",
        [&] { EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 4500); });
}

// A tool of a bar inside a form clicked with a text still waiting in the form: the driver finds a
// form with a bar on its way, types and clicks, and the step keeps every invariant; its line
// reads back as the typing with a command, the tool named the same.
TEST_F(UserActionInvariantsOfTypedCommands, ATypedTextThenAFormsToolKeepsEveryInvariant) {
    for (unsigned pick = 0; pick < 3; ++pick) {
        user_actions::CUserActionDriver driver(*this);
        user_actions::ActionChoice choice;
        choice.kind = user_actions::StepKind::TypeThenTool;
        choice.pick = pick;
        choice.command = pick;
        choice.text = "7";
        user_actions::UserStep step;
        for (int way = 0; way < 12 && step.kind != choice.kind; ++way) {
            step = driver.Resolve(choice);
            const std::optional<user_actions::Violation> broken = driver.Take(step);
            std::string taken;
            for (const user_actions::UserStep& s : driver.Steps())
                taken += "\n  " + user_actions::ToLine(s);
            ASSERT_FALSE(broken.has_value()) << broken->what << taken;
        }
        ASSERT_EQ(step.kind, choice.kind) << "no form with a bar of tools";
        const std::string line = user_actions::ToLine(step);
        const std::optional<user_actions::UserStep> read = user_actions::FromLine(line);
        ASSERT_TRUE(read.has_value()) << line;
        EXPECT_EQ(read->command, step.command) << line;
        EXPECT_TRUE(user_actions::ToolOfCommand(step.command).has_value()) << line;
    }
}

}  // namespace
}  // namespace beamcalctest
