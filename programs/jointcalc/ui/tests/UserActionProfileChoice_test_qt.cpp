// jointcalc's profile choice tree under the user-action driver: a pick through the choice tool and
// one by a double click keep every invariant; a pick whose profile the joint's part does not
// keep (its record set back behind the step) is caught.
#include <gtest/gtest.h>

#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"
#include "timber/qt/tests/ProfileChoiceUserActions.h"

namespace jointcalc {
namespace {

class ProfileChoiceUserActionInvariants : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    ProfileChoiceUserActionInvariants() : TreProgUserActions("jointcalc") {}
};

TEST_F(ProfileChoiceUserActionInvariants, APickTheSectionDoesNotKeepIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    profilechoice::CheckAPickNotHeldIsCaught(driver, *this);
}

}  // namespace
}  // namespace jointcalc
