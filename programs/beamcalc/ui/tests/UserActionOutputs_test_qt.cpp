// The output invariants of the user-action driver catch their faults planted in beamcalc's real
// window: a Save As under the old name, an empty printout, a menu command gone.
#include <gtest/gtest.h>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/OutputPlanted.h"

namespace beamcalctest {
namespace {

using user_actions::CUserActionDriver;
namespace planted = user_actions::planted;

class OutputUserActionInvariants : public BeamcalcUserActions {};

TEST_F(OutputUserActionInvariants, ASaveAsThatKeepsTheOldNameIsCaught) {
    CUserActionDriver driver(*this);
    planted::ExpectSaveAsUnderTheOldNameCaught(driver);
}

TEST_F(OutputUserActionInvariants, AnEmptyPrintoutIsCaught) {
    CUserActionDriver driver(*this);
    planted::ExpectAnEmptyPrintoutCaught(driver, DocumentFolder());
}

TEST_F(OutputUserActionInvariants, AMenuCommandGoneIsCaught) {
    CUserActionDriver driver(*this);
    planted::ExpectAMenuCommandGoneCaught(driver);
}

}  // namespace
}  // namespace beamcalctest
