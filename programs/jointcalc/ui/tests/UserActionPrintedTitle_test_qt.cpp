// A printout names its document as the document's report settings ask (heading and path name),
// on jointcalc's real window: a print that leaves them out is caught.
#include <gtest/gtest.h>

#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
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

}  // namespace
}  // namespace jointcalc
