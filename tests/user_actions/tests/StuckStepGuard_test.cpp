// A step whose windows never stop coming ends the run at once with the steps that led there,
// printed and kept as a script that reads back; a step that brings up a form's worth of windows
// is no finding.
#include "tests/user_actions/StuckStepGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/tests/settings_sandbox.h"

namespace user_actions {
namespace {

class StuckStepGuardTest : public SettingsSandbox {};

std::vector<UserStep> TwoSteps() {
    UserStep tree{StepKind::ClickTreeItem, "Geometri", {}, 0, 3, 0, false, {}};
    UserStep typed{StepKind::TypeField, "spanLengthEdit", "3;2", 0, 0, 0, false, {}};
    return {tree, typed};
}

TEST_F(StuckStepGuardTest, WindowsWithoutEndEndTheRunWithTheirSteps) {
    const std::string found = Root() + "/found";
    const std::vector<UserStep> steps = TwoSteps();
    EXPECT_EXIT(
        {
            CStuckStepGuard guard("beamcalc", found);
            guard.StepBegins(steps);
            for (int i = 0; i <= CStuckStepGuard::kMostWindowsInOneStep; ++i)
                guard.WindowAnswered();
        },
        ::testing::ExitedWithCode(3),
        "beamcalc: the step brought up 201 windows, each answer another: it never ends\n"
        "  click tree item 3 \"Geometri\"\n"
        "  type \"3;2\" into field spanLengthEdit and press Tab\n");
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(found))
        kept.push_back(entry.path().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadScript(kept[0]).size(), steps.size());
}

TEST_F(StuckStepGuardTest, AStepsManyWindowsAreNoFinding) {
    CStuckStepGuard guard("jointcalc", Root() + "/found");
    for (int step = 0; step < 3; ++step) {
        guard.StepBegins(TwoSteps());
        for (int i = 0; i < CStuckStepGuard::kMostWindowsInOneStep; ++i) guard.WindowAnswered();
    }
    EXPECT_FALSE(std::filesystem::exists(Root() + "/found"));
}

}  // namespace
}  // namespace user_actions
