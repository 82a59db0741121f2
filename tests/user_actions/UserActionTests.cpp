#include "tests/user_actions/UserActionTests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "tests/user_actions/UserActionRun.h"

namespace user_actions {
namespace {

std::string Setting(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : otherwise;
}

void PrintSlow(const std::vector<std::string>& slow) {
    for (const std::string& step : slow) std::cout << "slow step: " << step << "\n";
}

}  // namespace

void ExpectKeptScriptsPass(CProgramUnderTest& program, const std::string& folder) {
    const std::string one = Setting("USER_ACTIONS_SCRIPT", "");
    const std::vector<std::string> scripts =
        one.empty() ? ScriptsIn(folder) : std::vector<std::string>{one};
    for (const std::string& script : scripts) {
        const std::vector<UserStep> steps = ReadScript(script);
        // One script by hand: each step as it is played, with the messages it brought.
        const auto told = [](const UserStep& step, const std::vector<std::string>& messages) {
            std::cout << "step: " << ToLine(step) << "\n";
            for (const std::string& message : messages)
                std::cout << "  message: " << message << "\n";
        };
        const ScriptVerdict verdict =
            one.empty() ? PlayScript(program, steps) : PlayScript(program, steps, {}, told);
        PrintSlow(verdict.slowSteps);
        EXPECT_FALSE(verdict.violation.has_value())
            << script << ": step " << verdict.step << " (" << ToLine(steps[verdict.step - 1])
            << ") broke \"" << NameOf(verdict.violation->invariant)
            << "\": " << verdict.violation->what;
    }
}

void ExpectRandomSequencesPass(CProgramUnderTest& program, const std::string& knownFolder) {
    const RandomRun run = CheckRandomSequences(program, SignaturesIn(knownFolder),
                                               Setting("USER_ACTIONS_FOUND", "user-actions-found"),
                                               Setting("USER_ACTIONS_RUNNING", ""));
    std::cout << program.Name() << ": " << run.sequences << " sequences, " << run.steps
              << " steps\n";
    for (const auto& [kind, count] : run.taken)
        std::cout << "  taken " << count << " times: " << kind << "\n";
    for (const std::string& signature : run.knownSeen)
        std::cout << "known finding met again: " << signature << "\n";
    PrintSlow(run.slowSteps);
    EXPECT_TRUE(run.passed) << "a sequence of " << run.found.size()
                            << " steps broke an invariant; kept as " << run.foundPath;
}

}  // namespace user_actions
