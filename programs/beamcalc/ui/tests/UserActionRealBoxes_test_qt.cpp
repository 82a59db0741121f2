// The driver answers beamcalc's real message boxes on the screen and catches the faults of its
// refusals and questions planted in beamcalc's own road: a refusal shown after the document was
// already changed, a question answered Cancel whose action still goes ahead; and a field
// that a click does not give the focus. A dialog's field answered empty is emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/PlantedBoxFaults.h"
#include "tests/user_actions/UserActionDriver.h"

namespace beamcalctest {
namespace {

class RealBoxesUserActionInvariants : public BeamcalcUserActions {
protected:
    // The material factor, whose limits are 1.10 and 1.50.
    static user_actions::LimitedField MaterialFactor() {
        user_actions::UserStep materials;
        materials.kind = user_actions::StepKind::ClickTreeItem;
        materials.row = 2;
        materials.target = "Materialdata";
        return {materials, "materialFactorEdit", "0,9", "1,3"};
    }
};

TEST_F(RealBoxesUserActionInvariants, ARefusalAfterTheDocumentChangedIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ExpectRefusalAfterAChangeCaught(driver, MaterialFactor());
}

TEST_F(RealBoxesUserActionInvariants, ACancelThatStillActsIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ExpectCancelThatStillActsCaught(*this, driver, MaterialFactor());
}

TEST_F(RealBoxesUserActionInvariants, ABoxAnAnswerBringsUpIsAnsweredToo) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ExpectABoxAnAnswerBringsUpAnswered(driver, MaterialFactor());
}

TEST_F(RealBoxesUserActionInvariants, AFieldAClickGivesNoFocusIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ExpectFieldWithoutClickFocusCaught(driver, MaterialFactor());
}

// An empty answer to a dialog's field empties it, as a user who deletes its text: the new
// section's height left empty is refused with its message, and the step keeps every invariant.
TEST_F(RealBoxesUserActionInvariants, AnEmptyAnswerEmptiesTheDialogsField) {
    user_actions::CUserActionDriver driver(*this);
    const std::optional<user_actions::UserStep> step = user_actions::FromLine(
        "give table command \"Nytt egendefinert tverrsnitt\" answering OK, \"-0\" \"\" then "
        "Escape");
    ASSERT_TRUE(step.has_value());
    const std::optional<user_actions::Violation> violation = driver.Take(*step);
    EXPECT_FALSE(violation.has_value()) << violation->what;
    std::vector<std::string> shown;
    for (const user_actions::ShownMessage& message : driver.Messages())
        shown.push_back(message.text);
    EXPECT_NE(
        std::find(shown.begin(), shown.end(), "Kan ikke konvertere \"\" til flyttall.\nTom tekst."),
        shown.end());
}

}  // namespace
}  // namespace beamcalctest
