// One handler for each kind of step, keeping side by side everything the driver does with the
// kind: the line a script writes for it, the reading of that line, the step a random choice
// makes of what the screen shows, and the playing of the step on the program's window. The
// handlers of a family of kinds live in one file (the typing steps, the grid steps, the file and
// window steps, the table steps, the drawing steps, the tree steps).
#pragma once

#include <string>
#include <vector>

#include "tests/user_actions/StepLine.h"
#include "tests/user_actions/UserStep.h"

namespace user_actions {

struct ActionChoice;
struct Played;
class CUserActionDriver;

struct StepHandler {
    StepKind kind = StepKind::NewDocument;
    // The step's line, without the answers to the windows it brings up.
    std::string (*line)(const UserStep& step) = nullptr;
    // Reads the step's words from the start of a line into the step (its kind already set); the
    // answers and the line's end are read after it.
    LineRead (*read)(LineReader& in, UserStep& step) = nullptr;
    // The step the choice makes of what the active window shows, or a step of another kind that
    // moves on where the window offers nothing of this one; `step` holds the choice's kind,
    // option and answers.
    UserStep (*resolve)(CUserActionDriver& driver, const ActionChoice& choice,
                        UserStep step) = nullptr;
    // Plays the step on the screen, keeping in `played` what the invariants read of it.
    void (*play)(CUserActionDriver& driver, const UserStep& step, Played& played) = nullptr;
    // Whether the step acts on the document of the window it is given in only (see
    // ActsOnActiveDocument).
    bool actsOnActiveDocument = true;
};

// The handler of the kind; null for a kind without one.
const StepHandler* HandlerOf(StepKind kind);
// Every handler in the order their readers try a line: a line's longer form before the one it
// begins with ("undo all and redo all" before "undo", "copy cells" before "copy cell").
const std::vector<const StepHandler*>& HandlersInReadingOrder();

}  // namespace user_actions
