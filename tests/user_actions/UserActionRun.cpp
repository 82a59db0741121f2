#include "tests/user_actions/UserActionRun.h"

#include <rapidcheck.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/user_actions/UserActionDriver.h"
#include "tests/user_actions/UserActionGen.h"

namespace user_actions {

ScriptVerdict PlayScript(CProgramUnderTest& program, const std::vector<UserStep>& steps,
                         const std::vector<std::string>& known, const StepTold& told) {
    ScriptVerdict verdict;
    CUserActionDriver driver(program);
    for (const UserStep& step : steps) {
        ++verdict.step;
        const std::size_t shown = driver.Messages().size();
        verdict.violation = driver.Take(step);
        if (told) {
            std::vector<std::string> messages;
            for (std::size_t i = shown; i < driver.Messages().size(); ++i)
                messages.push_back(driver.Messages()[i].text);
            told(step, messages);
        }
        if (verdict.violation && std::find(known.begin(), known.end(),
                                           SignatureOf(step, *verdict.violation)) != known.end())
            verdict.violation.reset();
        if (verdict.violation) break;
    }
    verdict.slowSteps = driver.SlowSteps();
    return verdict;
}

std::vector<std::string> ScriptsIn(const std::string& folder) {
    std::vector<std::string> scripts;
    if (!std::filesystem::is_directory(folder)) return scripts;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.is_regular_file() && file.path().extension() == ".steps")
            scripts.push_back(file.path().string());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

namespace {
constexpr const char* kSignature = "signature: ";

const char* TextKind(const std::string& text) {
    if (text.empty()) return "nothing";
    return ReadNumber(text) ? "a number" : "a text";
}
}  // namespace

std::string KindLine(StepKind kind) {
    UserStep step;
    step.kind = kind;
    step.target = "<>";
    return ToLine(step);
}

std::string SignatureOf(const UserStep& step, const Violation& violation) {
    // The kind of step without its place: the same seam behind another field or cell is the
    // same finding; a field left otherwise than with Tab or Return is another.
    UserStep kind;
    kind.kind = step.kind;
    kind.target = "<>";
    kind.option = step.option;
    kind.command = step.command;
    if (!step.leave.empty())
        kind.leave = step.leave.rfind("click ", 0) == 0 ? "click <>" : step.leave;
    // A menu step's command is what the step is: another command is another seam.
    if (step.kind == StepKind::ChooseMenu) kind.text = step.text;
    std::string signature = std::string(NameOf(violation.invariant)) + " | " + ToLine(kind);
    if (step.kind == StepKind::TypeField || step.kind == StepKind::TypeCell ||
        step.kind == StepKind::TypeFieldThen || step.kind == StepKind::TypeCellThen)
        signature += std::string(" | ") + TextKind(step.text);
    if (!violation.kind.empty()) signature += " | " + violation.kind;
    return signature;
}

std::vector<std::string> SignaturesIn(const std::string& folder) {
    std::vector<std::string> signatures;
    for (const std::string& script : ScriptsIn(folder)) {
        std::ifstream file(script);
        std::string line;
        while (std::getline(file, line))
            if (line.rfind(std::string("# ") + kSignature, 0) == 0)
                signatures.push_back(line.substr(2 + std::string(kSignature).size()));
    }
    return signatures;
}

std::vector<std::string> FindingComments(const std::string& program, const UserStep& broke,
                                         const Violation& violation, int step) {
    return {program + ": " + NameOf(violation.invariant) + ", broken at step " +
                std::to_string(step) + ":",
            violation.what,
            "Replay: USER_ACTIONS_SCRIPT=<this file> ctest -R " + program +
                "_user_actions --output-on-failure, or take the steps by hand.",
            kSignature + SignatureOf(broke, violation), SettingsComment()};
}

RandomRun CheckRandomSequences(CProgramUnderTest& program, const std::vector<std::string>& known,
                               const std::string& foundFolder, const std::string& runningScript) {
    RandomRun run;
    const bool passed = rc::check(program.Name() + ": user actions keep the invariants", [&] {
        const std::vector<ActionChoice> choices =
            *rc::gen::container<std::vector<ActionChoice>>(UserActions());
        ++run.sequences;
        CUserActionDriver driver(program);
        driver.SetRunningScript(runningScript);
        for (const ActionChoice& choice : choices) {
            ++run.steps;
            const UserStep step = driver.Resolve(choice);
            ++run.taken[KindLine(step.kind)];
            const std::optional<Violation> violation = driver.Take(step);
            if (!violation) continue;
            const std::string signature = SignatureOf(step, *violation);
            if (std::find(known.begin(), known.end(), signature) != known.end()) {
                if (std::find(run.knownSeen.begin(), run.knownSeen.end(), signature) ==
                    run.knownSeen.end())
                    run.knownSeen.push_back(signature);
                continue;
            }
            // Shrinking keeps the last sequence that failed: the shortest found.
            run.found = driver.Steps();
            run.violation = violation;
            RC_FAIL(std::string(NameOf(violation->invariant)) + ": " + violation->what);
        }
        run.slowSteps.insert(run.slowSteps.end(), driver.SlowSteps().begin(),
                             driver.SlowSteps().end());
    });
    run.passed = passed;
    if (passed || !run.violation) return run;
    // The script alone, played from a fresh start, says what it broke.
    const ScriptVerdict again = PlayScript(program, run.found, known);
    const Violation shown = again.violation.value_or(*run.violation);
    std::filesystem::create_directories(foundFolder);
    for (int n = 1;; ++n) {
        run.foundPath = foundFolder + "/" + program.Name() + "-" + std::to_string(n) + ".steps";
        if (!std::filesystem::exists(run.foundPath)) break;
    }
    const int step = again.violation ? again.step : static_cast<int>(run.found.size());
    std::vector<std::string> comments =
        FindingComments(program.Name(), run.found[step - 1], shown, step);
    if (!again.violation) comments.push_back("Played alone it did not fail again.");
    WriteScript(run.foundPath, comments, run.found);
    std::cout << "The shrunk sequence, kept as " << run.foundPath << ":\n";
    for (const UserStep& step : run.found) std::cout << "  " << ToLine(step) << "\n";
    return run;
}

}  // namespace user_actions
