// sectioncalc played by the user-action driver: its kept scripts, then random sequences of user
// actions on its real main window, every invariant checked after each step.
#include <gtest/gtest.h>

#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/UserActionTests.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

class SectioncalcUserActions : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    SectioncalcUserActions() : TreProgUserActions("sectioncalc") {}
};

TEST_F(SectioncalcUserActions, KeptScriptsKeepEveryInvariant) {
    user_actions::ExpectKeptScriptsPass(*this);
}

TEST_F(SectioncalcUserActions, RandomUserActionsKeepEveryInvariant) {
    user_actions::ExpectRandomSequencesPass(*this);
}

}  // namespace
}  // namespace sectioncalc
