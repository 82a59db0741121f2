// Two windows on one document show the same inputs, on beamcalc's real window: the material form
// shown in both, a number typed into the second window's form shows in the first as stored;
// the same edit with the first window's form out of the document's views (a view that does not
// follow its document's update) is caught.
#include <gtest/gtest.h>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/PlantedWindowFaults.h"

namespace beamcalctest {
namespace {

class WindowsOfOneDocumentUserActionInvariants : public BeamcalcUserActions {};

TEST_F(WindowsOfOneDocumentUserActionInvariants, AViewThatMissesItsDocumentsUpdateIsCaught) {
    user_actions::ExpectAViewThatMissesItsDocumentCaught(*this, "Materialdata");
}

}  // namespace
}  // namespace beamcalctest
