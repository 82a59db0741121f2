// beamcalc's table windows under the user-action driver: shown, made active, opened to editing and
// read into from a text file, every invariant kept; a table that marks itself as saved after
// the read is caught.
#include <gtest/gtest.h>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/qt/tests/TableEditUserActions.h"
#include "timber/qt/tests/TableUserActionChecks.h"

namespace beamcalctest {
namespace {

class TableWindowUserActionInvariants : public BeamcalcUserActions {};

TEST_F(TableWindowUserActionInvariants, ATableEditWithAWrongModifiedFlagIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    tableuseractions::CheckTableEditWithAWrongModifiedFlagIsCaught(driver);
}

TEST_F(TableWindowUserActionInvariants, NewTypedAndRemovedProfilesKeepEveryInvariant) {
    user_actions::CUserActionDriver driver(*this);
    tableuseractions::CheckTableEditsKeepEveryInvariant(driver);
}

}  // namespace
}  // namespace beamcalctest
