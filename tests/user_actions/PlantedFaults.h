// The invariants the driver has always checked, each shown to catch a fault of its kind planted
// in a program's own window, on any of the three programs: each finds on the program's forms a
// field that takes a typed number (so that it needs no program's names), shows the step passes
// unplanted, then plants the fault between the step and what the driver sees after it. Each
// reports what failed through GoogleTest.
#pragma once

#include <optional>
#include <string>

#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {

// A step that types the number into a field of the active window, taken and passed: the first
// field, form by form as the tree shows them, that stores it and so changes the document. None
// when no field on any form takes it.
std::optional<UserStep> TypeANumberSomewhere(CUserActionDriver& driver, const std::string& text);

// A document whose modified flag is cleared behind an edit.
void ExpectAWrongModifiedFlagCaught(CProgramUnderTest& program);
// Another document's window brought to the front during an edit.
void ExpectAnotherDocumentBroughtForwardCaught(CProgramUnderTest& program);
// A file that comes back from a close with another value than was saved.
void ExpectAFileReopeningOtherwiseCaught(CProgramUnderTest& program);
// Kept steps naming a field, a list, a grid, a tree item and a window the screen does not show.
void ExpectStepsNamingWhatIsNotThereCaught(CProgramUnderTest& program);
// Seeing the documents twice in a row: the same content, modified flag and undo history, and no
// file written.
void ExpectObservingChangesNothing(CProgramUnderTest& program);

}  // namespace user_actions
