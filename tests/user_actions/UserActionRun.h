// The driver's runs over one program: a kept script played step by step, and random sequences of
// user actions checked with RapidCheck (seed, number of sequences and their length from
// RC_PARAMS), a failing sequence shrunk to a short one and written as a script a person can
// replay by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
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

// How often a kind of step was chosen at random and taken in a run.
struct KindCount {
    // Chosen by the random actions (as its weight asks).
    long wanted = 0;
    // Taken for a choice of its kind, where the window offered it or once a way there was taken.
    long taken = 0;
    // Taken on the way to a step of another kind the window shown did not offer (a form of the
    // tree clicked, a table's window opened).
    long onTheWay = 0;
};

struct RandomRun {
    bool passed = true;
    // Each known finding met again, once.
    std::vector<std::string> knownSeen;
    int sequences = 0;
    long steps = 0;
    // The seed of each round of sequences (RapidCheck's check, again from the next seed while
    // fewer steps than asked were taken).
    std::vector<std::uint64_t> seeds;
    std::vector<std::string> slowSteps;
    std::map<StepKind, KindCount> kinds;
    // The shrunk failing sequence as a script, and where it was written.
    std::vector<UserStep> found;
    std::optional<Violation> violation;
    std::string foundPath;
};

// Random sequences on the program, each on a fresh start, of the kinds of step the program offers
// (CProgramUnderTest::KindsOfferedNowhere left out). A choice of a kind the window shown does
// not offer goes there first, through up to five steps on the way (StepFamilies::Elsewhere; an
// aimed deletion in the drawing through up to twelve). A
// sequence that breaks an invariant with a signature of `known` goes on (the finding is kept
// already); one that breaks it otherwise fails, is shrunk, played again to show that it fails
// alone, and written into `foundFolder` as <program>-<n>.steps. RapidCheck's check runs again
// from the next seed until at least `minSteps` steps were taken. When `runningScript` is not
// empty, each sequence's steps are written there before each step, so that a crash leaves them.
RandomRun CheckRandomSequences(CProgramUnderTest& program, const std::vector<std::string>& known,
                               const std::string& foundFolder, const std::string& runningScript,
                               long minSteps = 0);

// A run of at least this many choices tells whether each kind was taken as often as its weight
// asks; a kind chosen fewer times than kFewestChosenToJudge is not judged.
constexpr long kChoicesToJudge = 500;
constexpr long kFewestChosenToJudge = 10;
// Each kind of the run taken less than half as often as it was chosen, said in a line; none for
// a run too short to judge.
std::vector<std::string> KindsTakenTooSeldom(const std::map<StepKind, KindCount>& kinds);
// The run's table of the kinds: each kind's weight, how often it was chosen, taken, and taken on
// the way to another.
std::string KindTable(const std::map<StepKind, KindCount>& kinds);

// The comment lines of a found script: the program, the invariant and what broke it.
std::vector<std::string> FindingComments(const std::string& program, const UserStep& broke,
                                         const Violation& violation, int step);

}  // namespace user_actions
