// The output invariants of the user-action driver catch their faults planted in sectioncalc's real
// window: a Save As under the old name, an empty printout, a menu command gone.
#include <gtest/gtest.h>

#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/OutputPlanted.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

using user_actions::CUserActionDriver;
namespace planted = user_actions::planted;

class OutputUserActionInvariants : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    OutputUserActionInvariants() : TreProgUserActions("sectioncalc") {}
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
}  // namespace sectioncalc
