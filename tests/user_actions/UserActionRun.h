// The driver's runs over one program: a kept script played step by step, and random sequences of
// user actions checked with RapidCheck (seed, number of sequences and their length from
// RC_PARAMS), a failing sequence shrunk to a short one and written as a script a person can
// replay by hand.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/user_actions/Invariants.h"
#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/UserStep.h"

namespace user_actions {

struct ScriptVerdict {
    // The first invariant broken, and the step (from 1) that broke it.
    std::optional<Violation> violation;
    int step = 0;
    std::vector<std::string> slowSteps;
};

// Hears a step played with the texts of the message boxes it showed.
using StepTold =
    std::function<void(const UserStep& step, const std::vector<std::string>& messages)>;

// Plays the steps on the program started afresh, checking after each, past the breaches whose
// signatures are `known`; `told` hears each step.
ScriptVerdict PlayScript(CProgramUnderTest& program, const std::vector<UserStep>& steps,
                         const std::vector<std::string>& known = {}, const StepTold& told = {});

// The scripts (*.steps) of the folder, by name; none for a folder that is not there.
std::vector<std::string> ScriptsIn(const std::string& folder);

// The kind of step as a script line without its field, cell or text ("type "" into field <> and
// press Tab").
std::string KindLine(StepKind kind);

// What a finding is known by: the invariant and the kind of breach it tells, the kind of step
// (without its field or cell), the kind of text it gave (a number, a text, nothing) and how it
// left the field. The same seam found again
// from another sequence carries the same signature.
std::string SignatureOf(const UserStep& step, const Violation& violation);
// The signatures of the scripts (their "# signature: " lines) in the folder.
std::vector<std::string> SignaturesIn(const std::string& folder);

struct RandomRun {
    bool passed = true;
    // Each known finding met again, once.
    std::vector<std::string> knownSeen;
    int sequences = 0;
    long steps = 0;
    std::vector<std::string> slowSteps;
    // How often each kind of step was taken, by the kind's script line.
    std::map<std::string, long> taken;
    // The shrunk failing sequence as a script, and where it was written.
    std::vector<UserStep> found;
    std::optional<Violation> violation;
    std::string foundPath;
};

// Random sequences on the program, each on a fresh start. A sequence that breaks an invariant
// with a signature of `known` goes on (the finding is kept already); one that breaks it otherwise
// fails, is shrunk, played again to show that it fails alone, and written into `foundFolder` as
// <program>-<n>.steps. When
// `runningScript` is not empty, each sequence's steps are written there before each step, so
// that a crash leaves them.
RandomRun CheckRandomSequences(CProgramUnderTest& program, const std::vector<std::string>& known,
                               const std::string& foundFolder, const std::string& runningScript);

// The comment lines of a found script: the program, the invariant and what broke it.
std::vector<std::string> FindingComments(const std::string& program, const UserStep& broke,
                                         const Violation& violation, int step);

}  // namespace user_actions
