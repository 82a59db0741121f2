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

// The verdicts of a planted-fault trial: the first invariant broken by the steps without the
// fault (nothing is what passes), and what the driver said of the step with it.
struct PlantedTrial {
    std::optional<Violation> unplanted;
    std::optional<Violation> planted;
    // What kept the trial from being taken (no such form, field or grid); empty when it ran.
    std::string notTaken;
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

}  // namespace user_actions
