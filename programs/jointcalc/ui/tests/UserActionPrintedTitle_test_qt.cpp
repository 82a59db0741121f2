// A printout names its document as the document's report settings ask (heading and path name),
// and reads as the document, on jointcalc's real window: a print that leaves the names out, one
// written in other number separators than the user's and one without the blocks its print
// options tick are caught.
#include <gtest/gtest.h>

#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/PaperFaults.h"
#include "tests/user_actions/PrintedTitleFaults.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

class PrintedTitleUserActionInvariants : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    PrintedTitleUserActionInvariants() : TreProgUserActions("jointcalc") {}
};

TEST_F(PrintedTitleUserActionInvariants, APrintoutWithoutTheDocumentsNameIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::planted::ExpectAPrintoutWithoutTheDocumentsNameCaught(driver);
}

TEST_F(PrintedTitleUserActionInvariants, APrintoutInOtherSeparatorsIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::planted::ExpectAPrintoutInOtherSeparatorsCaught(driver);
}

TEST_F(PrintedTitleUserActionInvariants, APrintoutWithoutItsTickedBlocksIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::planted::ExpectATickedBlockLeftOutCaught(
        driver, treprogtest::PrintTicksOf(driver.ActiveDocument()));
}

}  // namespace
}  // namespace jointcalc
