// Two windows on one document show the same inputs, on jointcalc's real window: the material form
// shown in both, a number typed into the second window's form shows in the first as stored;
// the same edit with the first window's field left showing what it showed before (a view that
// does not follow its document's update) is caught.
#include <gtest/gtest.h>

#include <iostream>

#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/PlantedWindowFaults.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

class WindowsOfOneDocumentUserActionInvariants
    : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    WindowsOfOneDocumentUserActionInvariants() : TreProgUserActions("jointcalc") {}
};

TEST_F(WindowsOfOneDocumentUserActionInvariants, AViewThatMissesItsDocumentsUpdateIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    const user_actions::PlantedTrial trial =
        user_actions::ViewThatMissesItsDocument(driver, "Materialdata");
    ASSERT_EQ(trial.notTaken, "");
    EXPECT_FALSE(trial.unplanted.has_value()) << "without the fault: " << trial.unplanted->what;
    ASSERT_TRUE(trial.planted.has_value()) << "not caught";
    std::cout << trial.planted->what << "\n";
    EXPECT_EQ(trial.planted->invariant, user_actions::Invariant::WindowsOfOneDocumentAgree);
    EXPECT_EQ(trial.planted->kind, "shown otherwise");
}

}  // namespace
}  // namespace jointcalc
