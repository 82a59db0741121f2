// The user-action driver catches a command that works without the text typed before it, planted
// in jointcalc's real window: with "1,4" typed into the material factor of part 1 and Ctrl+S
// pressed, the program's road saves the document without reading the field. The same step passes
// unplanted.
#include <gtest/gtest.h>

#include "framework/ui/VxCommandIds.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/PlantedEntryFaults.h"
#include "tests/user_actions/TypedCommandFaults.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

class UserActionInvariantsOfTypedCommands
    : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    UserActionInvariantsOfTypedCommands() : TreProgUserActions("jointcalc") {}
};

TEST_F(UserActionInvariantsOfTypedCommands, ASaveThatSkipsTheTypedTextIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdTreProgMaterial);
    user_actions::ExpectASaveThatSkipsTheTypedTextCaught(
        driver, user_actions::FieldThenSave("part1MaterialFactorEdit"), "1,4", "1,5");
}

}  // namespace
}  // namespace jointcalc
