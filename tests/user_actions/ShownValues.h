// What the windows of a document show from its records, each shown value read with what the
// record behind it holds: every bound field, list and check box, and every cell of every bound
// grid, inputs (typed, picked or derived) and results alike. The invariants judge them
// (ShownReadsAsStored.h): an input reads back as stored, a result as held, a result not calculated
// shows no number.
#pragma once

#include <vector>

#include "tests/user_actions/Invariants.h"

class QWidget;

namespace user_actions {

// What the windows show, each value's place named by its window's title, then "field <name>",
// "list <name>", "check box <name>" or "grid <place> cell <row>,<column>" (grids counted from 1
// in each window as steps count them).
std::vector<ShownValue> ShownValuesOf(const std::vector<const QWidget*>& windows);

}  // namespace user_actions
