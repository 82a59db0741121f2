// The user-action driver catches a command that works without the text typed before it, planted
// in beamcalc's real window: with a material factor typed and Ctrl+S pressed, the program's road
// saves the document without reading the field; likewise with a span length typed into the span
// grid's cell editor. The same steps pass unplanted.
#include <gtest/gtest.h>

#include "framework/ui/VxCommandIds.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "statics/StavVxElem.h"
#include "tests/user_actions/PlantedEntryFaults.h"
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

}  // namespace
}  // namespace beamcalctest
