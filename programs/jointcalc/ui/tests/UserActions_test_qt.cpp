// jointcalc played by the user-action driver: its kept scripts, then random sequences of user
// actions on its real main window, every invariant checked after each step.
#include <gtest/gtest.h>

#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/UserActionTests.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

class JointcalcUserActions : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    JointcalcUserActions() : TreProgUserActions("jointcalc") {}
};

TEST_F(JointcalcUserActions, KeptScriptsKeepEveryInvariant) {
    user_actions::ExpectKeptScriptsPass(*this);
}

TEST_F(JointcalcUserActions, RandomUserActionsKeepEveryInvariant) {
    user_actions::ExpectRandomSequencesPass(*this);
}

}  // namespace
}  // namespace jointcalc
