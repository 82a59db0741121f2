// sectioncalc's profile choice tree under the user-action driver: a pick through the choice tool
// and one by a double click keep every invariant; a pick whose profile the member's section does
// not keep (its record set back behind the step) is caught.
#include <gtest/gtest.h>

#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"
#include "timber/qt/tests/ProfileChoiceUserActions.h"

namespace sectioncalc {
namespace {

class ProfileChoiceUserActionInvariants
    : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    ProfileChoiceUserActionInvariants() : TreProgUserActions("sectioncalc") {}
};

TEST_F(ProfileChoiceUserActionInvariants, APickTheSectionDoesNotKeepIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    profilechoice::CheckAPickNotHeldIsCaught(driver, *this);
}

}  // namespace
}  // namespace sectioncalc
