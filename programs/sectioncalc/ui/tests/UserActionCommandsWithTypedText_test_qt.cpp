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

// The calculation a command after a typed text opens sizes the section only where the step's
// line says so: a script plays what the step played. Sized, the step's capacity message read as
// a refusal of the typed text, and the new section as a change it should not have made.
TEST_F(UserActionInvariantsOfTypedCommands,
       ACalculationAfterATypedTextSizesOnlyWhereTheLineSaysSo) {
    user_actions::CUserActionDriver driver(*this);
    for (const char* line :
         {"click tree item 4 \"Lastvirkninger\"", "type \"-57\" into cell 1,1 of grid 1",
          "click tree item 3 \"Geometri\"",
          "pick profile 1 \"45x195\" in the choice tree with tool \"Velg dette tverrsnitt\""}) {
        const std::optional<user_actions::UserStep> step = user_actions::FromLine(line);
        ASSERT_TRUE(step.has_value()) << line;
        ASSERT_EQ(driver.Take(*step), std::nullopt) << line;
    }
    std::optional<user_actions::UserStep> typed = user_actions::FromLine(
        "type \"0\" into field chosenSectionEdit then Beregn answering OK, OK");
    ASSERT_TRUE(typed.has_value());
    typed->option = true;  // as a random choice may carry it; the line has no word for it
    const std::optional<user_actions::Violation> broken = driver.Take(*typed);
    EXPECT_EQ(broken, std::nullopt) << broken->what;
}

}  // namespace
}  // namespace sectioncalc
