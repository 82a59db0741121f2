// Faults of the kinds round trips find, planted in a program's own road on its real window, and
// the steps that show each: the same steps taken first without the fault (they must keep every
// invariant), then with it (the driver must catch it). A program's tests name its forms; the
// fields, grids and lists are found on them.
#pragma once

#include <optional>
#include <string>

#include "tests/user_actions/Invariants.h"

namespace user_actions {

class CUserActionDriver;
class CProgramUnderTest;

// The verdicts of a planted-fault trial: the first invariant broken by the steps without the
// fault (nothing is what passes), and what the driver said of the step with it.
struct PlantedTrial {
    std::optional<Violation> unplanted;
    std::optional<Violation> planted;
    // What kept the trial from being taken (no such form, field or grid); empty when it ran.
    std::string notTaken = {};
};

// An edit on the form `form` whose undo action records half of what it changed: after the typed
// value, another input of the form is written with the history suspended. Undo all and redo all
// is then the planted step.
PlantedTrial UndoThatRecordsHalf(CUserActionDriver& driver, const std::string& form);

// A grid's copy that carries the shown text rounded to one decimal: `typed` (a number with more
// decimals) typed into cell 1,`column` of grid `grid` of `form`, then copied and pasted back.
PlantedTrial CopyThatRounds(CUserActionDriver& driver, const std::string& form, int grid,
                            int column, const std::string& typed);

// A file that reopens with another value on a form not shown at the reopen: a number typed on
// `form` and saved, another typed and the form `other` shown, then saved, closed and reopened
// with the first file put back meanwhile.
PlantedTrial ReopenWithOtherValueOnHiddenForm(CUserActionDriver& driver, const std::string& form,
                                              const std::string& other);

// A pick in a list of `form` that changes another input of the form without a word: chosen and
// chosen back, the other input stays changed.
PlantedTrial PickThatChangesAnotherValue(CUserActionDriver& driver, const std::string& form);

// A single undo (or redo, `redo`) that leaves another input of `form` changed, as an undo action
// that put back one value too few or one too many would: a number typed into a field, then
// undone and redone by key, menu and tool bar without the fault; then, after another number, the
// undo (or the undo and the redo) with the other input written past the history.
PlantedTrial UndoThatLeavesAValueChanged(CUserActionDriver& driver, const std::string& form,
                                         bool redo);

// Each undo and redo trial above on the form `form` (a form with two number fields or more), each
// with a driver of its own: the steps keep every invariant without the fault, and the single
// undo's check catches the fault, naming the undo or the redo. Reports what failed through
// GoogleTest.
void ExpectEachUndoAndRedoCatchesAWrongContent(CProgramUnderTest& program, const std::string& form);

// Where a program's round-trip trials take place, by the captions of its forms in the tree: a
// form with number fields and a list (`material`), the form of a grid copied and pasted back
// (`grid`, its place `gridPlace` and a column `column` of numbers), and another form (`other`)
// shown when the file is reopened.
struct RoundTripForms {
    std::string material = {};
    std::string grid = {};
    int gridPlace = 1;
    int column = 1;
    std::string other = {};
};

// Each trial above on the program's forms, each with a driver of its own: its steps keep every
// invariant without the fault, and the fault is caught by the round trip meant for it. Reports
// what failed through GoogleTest.
void ExpectEachRoundTripCatchesItsFault(CProgramUnderTest& program, const RoundTripForms& forms);

}  // namespace user_actions
