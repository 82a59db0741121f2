// Two windows on one document show the same inputs, on sectioncalc's real window: the material form
// shown in both, a number typed into the second window's form shows in the first as stored;
// the same edit with the first window's field left showing what it showed before (a view that
// does not follow its document's update) is caught.
#include <gtest/gtest.h>

#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/PlantedWindowFaults.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

class WindowsOfOneDocumentUserActionInvariants
    : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    WindowsOfOneDocumentUserActionInvariants() : TreProgUserActions("sectioncalc") {}
};

TEST_F(WindowsOfOneDocumentUserActionInvariants, AViewThatMissesItsDocumentsUpdateIsCaught) {
    user_actions::ExpectAViewThatMissesItsDocumentCaught(*this, "Materialdata");
}

}  // namespace
}  // namespace sectioncalc
