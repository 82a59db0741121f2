#include "tests/user_actions/UserActionTests.h"

#include <gtest/gtest.h>

#include <clocale>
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

// The user's settings the script was found under, set while it plays: the program reads them at
// its start, and the script names list items and types numbers as they showed then.
class ScriptSettings {
public:
    explicit ScriptSettings(const std::string& settings)
        : m_environment(Setting("LC_ALL", "")), m_process(std::setlocale(LC_ALL, nullptr)) {
        setenv("LC_ALL", settings.c_str(), 1);
        std::setlocale(LC_ALL, settings.c_str());
    }
    ~ScriptSettings() {
        setenv("LC_ALL", m_environment.c_str(), 1);
        std::setlocale(LC_ALL, m_process.c_str());
    }
    ScriptSettings(const ScriptSettings&) = delete;
    ScriptSettings& operator=(const ScriptSettings&) = delete;

private:
    std::string m_environment;
    std::string m_process;
};

}  // namespace

std::string ScriptsFolder(const CProgramUnderTest& program) {
    return std::string(USER_ACTIONS_SCRIPTS) + "/" + program.Name();
}

void ExpectKeptScriptsPass(CProgramUnderTest& program) {
    const std::string one = Setting("USER_ACTIONS_SCRIPT", "");
    const std::string folder = ScriptsFolder(program);
    const std::vector<std::string> scripts =
        one.empty() ? ScriptsIn(folder) : std::vector<std::string>{one};
    ASSERT_FALSE(scripts.empty()) << "no kept script (*.steps) in " << folder;
    for (const std::string& script : scripts) {
        const std::vector<UserStep> steps = ReadScript(script);
        const ScriptSettings settings(SettingsOf(script));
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

void ExpectRandomSequencesPass(CProgramUnderTest& program) {
    const RandomRun run = CheckRandomSequences(
        program, SignaturesIn(ScriptsFolder(program) + "/open"),
        Setting("USER_ACTIONS_FOUND", "user-actions-found"), Setting("USER_ACTIONS_RUNNING", ""),
        std::atol(Setting("USER_ACTIONS_MIN_STEPS", "0").c_str()));
    std::cout << program.Name() << ": " << run.sequences << " sequences, " << run.steps
              << " steps\n"
              << KindTable(run.kinds);
    for (const std::string& signature : run.knownSeen)
        std::cout << "known finding met again: " << signature << "\n";
    PrintSlow(run.slowSteps);
    EXPECT_TRUE(run.passed) << "a sequence of " << run.found.size()
                            << " steps broke an invariant; kept as " << run.foundPath;
    // A kind the windows seldom let the driver take is a kind the run hardly checks: a run long
    // enough to tell fails for it, the table above showing each kind's counts.
    if (run.passed)
        for (const std::string& kind : KindsTakenTooSeldom(run.kinds))
            ADD_FAILURE() << "taken less than half as often as chosen: " << kind;
}

}  // namespace user_actions
