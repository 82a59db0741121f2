/*
 * Drives a program through user steps, either a given list or random choices, and turns a new
 * breach of an invariant into a script on disk. Both ways hand their steps to a CUserActionDriver
 * and compare the signature of what it reports with a list of known ones, so that a known breach
 * does not end the run. The random run keeps its failing steps in the RandomRun, then plays them
 * again through PlayScript before writing them. SignaturesIn reads back the signature line written
 * there, so a change to the wording of signatures makes kept findings stop matching.
 */
#include "tests/user_actions/UserActionRun.h"

#include <rapidcheck.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "tests/user_actions/UserActionDriver.h"
#include "tests/user_actions/UserActionGen.h"

namespace user_actions {

ScriptVerdict PlayScript(CProgramUnderTest& program, const std::vector<UserStep>& steps,
                         const std::vector<std::string>& known, const StepTold& told) {
    ScriptVerdict verdict;
    CUserActionDriver driver(program);
    for (const UserStep& step : steps) {
        ++verdict.step;
        // The driver's list of messages grows over the whole run, so its length before the step
        // marks where the step's own messages begin: with 3 before and 5 after, entries 3 and 4
        // are told.
        const std::size_t shown = driver.Messages().size();
        verdict.violation = driver.Take(step);
        if (told) {
            std::vector<std::string> messages;
            for (std::size_t i = shown; i < driver.Messages().size(); ++i)
                messages.push_back(driver.Messages()[i].text);
            told(step, messages);
        }
        // The breach is cleared, not just passed over, because the verdict keeps what the last
        // step left in it: a known breach at the final step would otherwise be returned as a new
        // one.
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
    // A directory iterator promises no order; sorting makes every run play the scripts in the same
    // one.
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
    // Row, column, grid and answers stay at their defaults. Typing 12 into field A and 7 into
    // field B, both left with Tab, therefore gives the same step part, and both add "a number"
    // below.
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
        step.kind == StepKind::TypeFieldThen || step.kind == StepKind::TypeCellThen ||
        step.kind == StepKind::TypeThenTool)
        signature += std::string(" | ") + TextKind(step.text);
    if (!violation.kind.empty()) signature += " | " + violation.kind;
    return signature;
}

std::vector<std::string> SignaturesIn(const std::string& folder) {
    std::vector<std::string> signatures;
    for (const std::string& script : ScriptsIn(folder)) {
        std::ifstream file(script);
        std::string line;
        // The prefix dropped is 13 characters long: 2 for the "# " that WriteScript puts before a
        // comment line and 11 for the mark that FindingComments writes.
        while (std::getline(file, line))
            if (line.rfind(std::string("# ") + kSignature, 0) == 0)
                signatures.push_back(line.substr(2 + std::string(kSignature).size()));
    }
    return signatures;
}

std::vector<std::string> FindingComments(const std::string& program, const UserStep& broke,
                                         const Violation& violation, int step) {
    // The last two lines are data as well as comment: SignaturesIn and SettingsOf find them by
    // their marks.
    return {program + ": " + NameOf(violation.invariant) + ", broken at step " +
                std::to_string(step) + ":",
            violation.what,
            "Replay: USER_ACTIONS_SCRIPT=<this file> ctest -R " + program +
                "_user_actions --output-on-failure, or take the steps by hand.",
            kSignature + SignatureOf(broke, violation), SettingsComment()};
}

namespace {
// The steps a choice may take on the way to a window that offers its kind; a deletion aimed at
// what the way makes first (two spans and a load) takes more.
int WaysThere(StepKind kind) {
    // The limit is compared with a count that starts at 0, so 5 allows six steps for one choice,
    // numbered 0 to 5, before it is given up.
    return kind == StepKind::DeleteInDrawing ? 12 : 5;
}

// A kind missing from the weights gets 0, so that KindTable can still print a row for it.
int WeightOf(StepKind kind) {
    for (const KindWeight& weight : ActionWeights())
        if (weight.kind == kind) return weight.weight;
    return 0;
}
}  // namespace

std::vector<std::string> KindsTakenTooSeldom(const std::map<StepKind, KindCount>& kinds) {
    long choices = 0;
    for (const auto& [kind, count] : kinds) choices += count.wanted;
    std::vector<std::string> seldom;
    if (choices < kChoicesToJudge) return seldom;
    // Doubling the taken count avoids the rounding of a halved whole number: chosen 11 and taken 5
    // is reported, as 10 < 11, while taken 6 is not. A kind met just on the way has a chosen count
    // of 0 and is not judged.
    for (const auto& [kind, count] : kinds)
        if (count.wanted >= kFewestChosenToJudge && 2 * count.taken < count.wanted)
            seldom.push_back(KindLine(kind) + ": chosen " + std::to_string(count.wanted) +
                             " times, taken " + std::to_string(count.taken));
    return seldom;
}

std::string KindTable(const std::map<StepKind, KindCount>& kinds) {
    std::ostringstream table;
    table << "  weight  chosen   taken  on the way  kind\n";
    // setw holds for the next value only, so it is given again before each number; the widths 8,
    // 8, 8 and 12 line up with the heading above.
    for (const auto& [kind, count] : kinds)
        table << std::setw(8) << WeightOf(kind) << std::setw(8) << count.wanted << std::setw(8)
              << count.taken << std::setw(12) << count.onTheWay << "  " << KindLine(kind) << "\n";
    return table.str();
}

RandomRun CheckRandomSequences(CProgramUnderTest& program, const std::vector<std::string>& known,
                               const std::string& foundFolder, const std::string& runningScript,
                               long minSteps) {
    RandomRun run;
    const std::string description = program.Name() + ": user actions keep the invariants";
    // Where the forms offer each kind, as the sequences before found it.
    const auto forms = std::make_shared<FormsSeen>();
    // RapidCheck calls this again for each shrinking attempt, so the counts gathered in run by
    // reference cover those attempts too.
    const auto property = [&] {
        const std::vector<ActionChoice> choices = *rc::gen::container<std::vector<ActionChoice>>(
            UserActions(program.KindsOfferedNowhere()));
        ++run.sequences;
        CUserActionDriver driver(program);
        driver.SetRunningScript(runningScript);
        driver.ShareFormsSeen(forms);
        for (const ActionChoice& choice : choices) {
            ++run.kinds[choice.kind].wanted;
            for (int way = 0;; ++way) {
                ++run.steps;
                // A choice is not a step yet: what it becomes depends on the window shown now, so
                // it is resolved again after each step on the way.
                const UserStep step = driver.Resolve(choice);
                const bool own = step.kind == choice.kind;
                // The step counts under its own kind, not the chosen one. As an own step ends the
                // loop, a choice adds at most 1 to taken, which therefore cannot exceed wanted.
                ++(own ? run.kinds[step.kind].taken : run.kinds[step.kind].onTheWay);
                if (const std::optional<Violation> violation = driver.Take(step)) {
                    const std::string signature = SignatureOf(step, *violation);
                    if (std::find(known.begin(), known.end(), signature) == known.end()) {
                        // Shrinking keeps the last sequence that failed: the shortest found.
                        run.found = driver.Steps();
                        // RC_FAIL throws, so the steps and the breach must be in run before it.
                        run.violation = violation;
                        RC_FAIL(std::string(NameOf(violation->invariant)) + ": " + violation->what);
                    }
                    if (std::find(run.knownSeen.begin(), run.knownSeen.end(), signature) ==
                        run.knownSeen.end())
                        run.knownSeen.push_back(signature);
                }
                if (own || way == WaysThere(choice.kind)) break;
            }
        }
        run.slowSteps.insert(run.slowSteps.end(), driver.SlowSteps().begin(),
                             driver.SlowSteps().end());
    };
    // The first round as RC_PARAMS sets it (a failure's reproduction too); then rounds from the
    // next seeds, each told, while the steps fall short.
    rc::detail::TestParams params = rc::detail::configuration().testParams;
    run.seeds.push_back(params.seed);
    bool passed = rc::check(description, property);
    // Steps add up over the rounds, and a minSteps of 0 never enters the loop. Just the seed
    // changes between rounds: after seed 7 come 8, 9 and so on, with the same number and length of
    // sequences.
    while (passed && run.steps < minSteps) {
        params.seed = run.seeds.back() + 1;
        run.seeds.push_back(params.seed);
        std::cerr << "Fewer steps than " << minSteps << " so far (" << run.steps
                  << "): again from seed " << params.seed << "\n";
        rc::detail::TestMetadata metadata;
        metadata.id = description;
        metadata.description = description;
        // rc::check would take the configured seed again, so the round goes through the RapidCheck
        // function that accepts the parameters.
        const rc::detail::TestResult result = rc::detail::checkTestable(property, metadata, params);
        rc::detail::printResultMessage(result, std::cerr);
        std::cerr << std::endl;
        passed = result.is<rc::detail::SuccessResult>();
    }
    run.passed = passed;
    // A round can also fail without a breach, for instance when an exception escapes the property;
    // then there are no steps to write.
    if (passed || !run.violation) return run;
    // The script alone, played from a fresh start, says what it broke.
    const ScriptVerdict again = PlayScript(program, run.found, known);
    const Violation shown = again.violation.value_or(*run.violation);
    std::filesystem::create_directories(foundFolder);
    // Takes the first free number: with -1 and -2 present the script becomes -3, and earlier
    // findings are not overwritten.
    for (int n = 1;; ++n) {
        run.foundPath = foundFolder + "/" + program.Name() + "-" + std::to_string(n) + ".steps";
        if (!std::filesystem::exists(run.foundPath)) break;
    }
    // When the replay breaks nothing, the last step is named, because the random run stopped right
    // where the invariant broke. Steps count from 1, so step 4 is found[3] below.
    const int step = again.violation ? again.step : static_cast<int>(run.found.size());
    std::vector<std::string> comments =
        FindingComments(program.Name(), run.found[step - 1], shown, step);
    if (!again.violation) comments.push_back("Played alone it did not fail again.");
    WriteScript(run.foundPath, comments, run.found);
    std::cout << "The random run broke " << NameOf(run.violation->invariant) << ": "
              << run.violation->what << "\n";
    std::cout << "The shrunk sequence, kept as " << run.foundPath << ":\n";
    for (const UserStep& step : run.found) std::cout << "  " << ToLine(step) << "\n";
    return run;
}

}  // namespace user_actions
