// A printout names its document as the document's report settings ask (heading and path name),
// on beamcalc's real window: a print that leaves them out is caught.
#include <gtest/gtest.h>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/PrintedTitleFaults.h"

namespace beamcalctest {
namespace {

class PrintedTitleUserActionInvariants : public BeamcalcUserActions {};

TEST_F(PrintedTitleUserActionInvariants, APrintoutWithoutTheDocumentsNameIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::planted::ExpectAPrintoutWithoutTheDocumentsNameCaught(driver);
}

}  // namespace
}  // namespace beamcalctest
