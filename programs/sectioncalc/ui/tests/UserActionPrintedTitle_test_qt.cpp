// A printout names its document as the document's report settings ask (heading and path name),
// and reads as the document, on sectioncalc's real window: a print that leaves the names out, one
// written in other number separators than the user's and one without the blocks its print
// options tick are caught.
#include <gtest/gtest.h>

#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/PaperFaults.h"
#include "tests/user_actions/PrintedTitleFaults.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

class PrintedTitleUserActionInvariants
    : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    PrintedTitleUserActionInvariants() : TreProgUserActions("sectioncalc") {}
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
}  // namespace sectioncalc
