// beamcalc played by the user-action driver: its kept scripts, then random sequences of user
// actions on its real main window with a new timber beam, every invariant checked after each
// step.
#include <gtest/gtest.h>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "statics/EgenLastKBRec.h"
#include "statics/EnkLastVxRec.h"
#include "tests/user_actions/UserActionDriver.h"
#include "tests/user_actions/UserActionTests.h"

namespace beamcalctest {
namespace {

TEST_F(BeamcalcUserActions, KeptScriptsKeepEveryInvariant) {
    user_actions::ExpectKeptScriptsPass(*this);
}

TEST_F(BeamcalcUserActions, RandomUserActionsKeepEveryInvariant) {
    user_actions::ExpectRandomSequencesPass(*this);
}

// The invariant of derived inputs catches a self weight left stale: a statics beam of one span
// with its computed self-weight case, whose load is then changed behind the step's back.
TEST_F(BeamcalcUserActions, UserActionInvariantsCatchAStaleSelfWeight) {
    user_actions::CUserActionDriver driver(*this);
    driver.AnswerDialogs(false);
    ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    ASSERT_TRUE(TreeCommand(kCmdNewSection));
    ASSERT_NO_FATAL_FAILURE(DrawSpans({6000}));
    ASSERT_TRUE(Command(kCmdLoadCases));
    driver.AnswerDialogs(true);
    user_actions::UserStep compute;
    compute.kind = user_actions::StepKind::ClickButton;
    compute.target = "computeSelfWeightButton";
    EXPECT_EQ(driver.Take(compute), std::nullopt);
    auto* cases = Beam()->LoadCases();
    ASSERT_EQ(cases->GetCount(), 1);
    auto* selfWeight = dynamic_cast<CEgenLastKBRec*>(cases->GetAt(0));
    ASSERT_NE(selfWeight, nullptr);
    ASSERT_EQ(selfWeight->GetLoads()->GetCount(), 1);
    EXPECT_TRUE(StaleDerivedInputs(*Doc()).empty());
    selfWeight->GetLoads()->GetAt(0)->SetFloat(1.5f, ENKLAST_Q1);
    user_actions::UserStep tab;
    tab.kind = user_actions::StepKind::Press;
    tab.target = "Tab";
    const std::optional<user_actions::Violation> caught = driver.Take(tab);
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->invariant, user_actions::Invariant::DerivedInputsFollowSources);
}

}  // namespace
}  // namespace beamcalctest
