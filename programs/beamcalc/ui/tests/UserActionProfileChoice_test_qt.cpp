// beamcalc's profile choice tree under the user-action driver: a pick through the choice tool and
// one by a double click keep every invariant; a pick whose profile the beam's section does not
// keep (its record set back behind the step) is caught.
#include <gtest/gtest.h>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/qt/tests/ProfileChoiceUserActions.h"

namespace beamcalctest {
namespace {

class ProfileChoiceUserActionInvariants : public BeamcalcUserActions {};

TEST_F(ProfileChoiceUserActionInvariants, APickTheSectionDoesNotKeepIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    // A new document has no section yet: the tree's menu makes one (its kind dialog answered OK).
    user_actions::UserStep newSection;
    newSection.kind = user_actions::StepKind::TreeMenu;
    newSection.target = "Nytt tverrsnitt";
    ASSERT_EQ(profilechoice::Broken(driver, newSection), std::nullopt);
    profilechoice::CheckAPickNotHeldIsCaught(driver, *this);
}

}  // namespace
}  // namespace beamcalctest
