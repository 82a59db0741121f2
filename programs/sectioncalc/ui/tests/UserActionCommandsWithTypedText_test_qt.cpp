// The user-action driver catches a command that works without the text typed before it, planted
// in sectioncalc's real window: with "4,5" typed into the span length and Ctrl+S pressed, the
// program's road saves the document without reading the field. The same step passes unplanted.
#include <gtest/gtest.h>

#include "framework/ui/VxCommandIds.h"
#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/PlantedEntryFaults.h"
#include "tests/user_actions/TypedCommandFaults.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

class UserActionInvariantsOfTypedCommands
    : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    UserActionInvariantsOfTypedCommands() : TreProgUserActions("sectioncalc") {}
};

TEST_F(UserActionInvariantsOfTypedCommands, ASaveThatSkipsTheTypedTextIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdTreProgGeometry);
    user_actions::ExpectASaveThatSkipsTheTypedTextCaught(
        driver, user_actions::FieldThenSave("spanLengthEdit"), "4,5", "5");
}

}  // namespace
}  // namespace sectioncalc
