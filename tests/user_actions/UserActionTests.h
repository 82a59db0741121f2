// The two tests every program's entry runs, so that each program adds only how it starts:
// its kept scripts played without a finding, and random sequences of user actions that keep
// every invariant. Set by hand:
//   USER_ACTIONS_SCRIPT=<file>   the kept-scripts test plays this script alone, step by step
//   USER_ACTIONS_FOUND=<folder>  where a shrunk failing sequence is written (default: the
//                                working folder's user-actions-found)
//   USER_ACTIONS_RUNNING=<file>  where each sequence's steps are written before each step, so
//                                that a crash leaves them
//   RC_PARAMS                    RapidCheck's seed, number of sequences (max_success) and
//                                their length (max_size)
#pragma once

#include <string>

#include "tests/user_actions/ProgramUnderTest.h"

namespace user_actions {

// Plays every script of the folder (or the one USER_ACTIONS_SCRIPT names) and fails the test
// at each broken invariant, naming the script, the step and what broke.
void ExpectKeptScriptsPass(CProgramUnderTest& program, const std::string& folder);
// Fails the test when a random sequence breaks an invariant in a way no script of `knownFolder`
// (the findings kept and not mended yet) has, with the shrunk sequence's script. Prints how many
// sequences and steps ran, the known findings met again, and the slow steps.
void ExpectRandomSequencesPass(CProgramUnderTest& program, const std::string& knownFolder);

}  // namespace user_actions
