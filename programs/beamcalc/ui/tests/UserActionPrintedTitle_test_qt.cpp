// A printout names its document as the document's report settings ask (heading and path name),
// and reads as the document, on beamcalc's real window: a print that leaves the names out, one
// written in other number separators than the user's and one without the blocks its print
// options tick are caught.
#include <gtest/gtest.h>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "statics/StaBjeUtsRec.h"
#include "tests/user_actions/PaperFaults.h"
#include "tests/user_actions/PrintedTitleFaults.h"

namespace beamcalctest {
namespace {

class PrintedTitleUserActionInvariants : public BeamcalcUserActions {};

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
    ASSERT_NE(driver.ActiveDocument(), nullptr);
    CStaBjeUtsRec* settings = FindReportSettings(driver.ActiveDocument()->GetRunRecord());
    ASSERT_NE(settings, nullptr);
    user_actions::planted::ExpectATickedBlockLeftOutCaught(driver, settings->m_choices);
}

}  // namespace
}  // namespace beamcalctest
