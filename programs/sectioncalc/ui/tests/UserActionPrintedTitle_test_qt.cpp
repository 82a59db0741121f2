// A printout names its document as the document's report settings ask (heading and path name),
// on sectioncalc's real window: a print that leaves them out is caught.
#include <gtest/gtest.h>

#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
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

}  // namespace
}  // namespace sectioncalc
