// A printout names its document as the document's report settings ask (heading and path name),
// on jointcalc's real window: a print that leaves them out is caught.
#include <gtest/gtest.h>

#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/PaperFaults.h"
#include "tests/user_actions/PrintedTitleFaults.h"
#include "timber/TreTverrUtsRec.h"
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
    auto* document = dynamic_cast<CVxTreForbiDoc*>(driver.ActiveDocument());
    ASSERT_NE(document, nullptr);
    auto* options = dynamic_cast<CTreTverrUtsRec*>(document->GetRun()->GetPrintSettings());
    ASSERT_NE(options, nullptr);
    user_actions::planted::ExpectATickedBlockLeftOutCaught(driver, options->m_blocks);
}

}  // namespace
}  // namespace jointcalc
