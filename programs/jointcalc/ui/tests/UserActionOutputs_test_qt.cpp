// The output invariants of the user-action driver catch their faults planted in jointcalc's real
// window: a Save As under the old name, an empty printout, a menu command gone.
#include <gtest/gtest.h>

#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/OutputPlanted.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

using user_actions::CUserActionDriver;
namespace planted = user_actions::planted;

class OutputUserActionInvariants : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    OutputUserActionInvariants() : TreProgUserActions("jointcalc") {}
};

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
}  // namespace jointcalc
