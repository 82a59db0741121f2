// The two tests every program's entry runs, so that each program adds only how it starts:
// its kept scripts played without a finding, and random sequences of user actions that keep
// every invariant. Set by hand:
//   USER_ACTIONS_SCRIPT=<file>   the kept-scripts test plays this script alone, step by step
//   USER_ACTIONS_FOUND=<folder>  where a shrunk failing sequence is written (default: the
//                                working folder's user-actions-found)
//   USER_ACTIONS_RUNNING=<file>  where each sequence's steps are written before each step, so
//                                that a crash leaves them
//   USER_ACTIONS_MIN_STEPS=<n>   the random sequences go on, from the next seeds, until at
//                                least n steps were taken
//   RC_PARAMS                    RapidCheck's seed, number of sequences (max_success) and
//                                their length (max_size)
#pragma once

#include <string>

#include "tests/user_actions/ProgramUnderTest.h"

namespace user_actions {

// The folder of the program's kept scripts: scripts/<program's name>. Its findings kept and not
// mended yet are in its open/ folder.
std::string ScriptsFolder(const CProgramUnderTest& program);
// Plays every script of the program's folder (or the one USER_ACTIONS_SCRIPT names) and fails
// the test at each broken invariant, naming the script, the step and what broke; fails it when
// there is no script to play (a folder moved or misnamed would otherwise pass unplayed).
void ExpectKeptScriptsPass(CProgramUnderTest& program);
// Fails the test when a random sequence breaks an invariant in a way no script of the program's
// open/ folder (the findings kept and not mended yet) has, with the shrunk sequence's script.
// Prints how many sequences and steps ran, each kind's weight and how often it was chosen and
// taken, the known findings met again, and the slow steps, and the kinds a run long enough to
// tell took less than half as often as it chose them (KindsTakenTooSeldom), which fail it.
void ExpectRandomSequencesPass(CProgramUnderTest& program);

}  // namespace user_actions
