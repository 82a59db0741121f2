// Numbers typed just beyond the limits of the column behind a field or a cell, as a user meets
// them: the field asks whether to change the limits ("... Ønsker du å endre grensene?"), and on
// Ja opens the "Endre grenser" dialog, which the user fills in to admit the number, leaves as it
// is, or cancels. The limits are read from the column's descriptor as the field checks them (the
// user's own where they apply, else the declared ones).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/VxDataCell.h"
#include "tests/user_actions/UserStep.h"

namespace user_actions {

// How the user answers the limits question and the dialog.
enum class LimitsAnswer {
    No,      // Nei: the number refused
    Widen,   // Ja, and the dialog's user limit set to the number: it is taken
    Keep,    // Ja, and the dialog left as it is with OK: still refused
    Cancel,  // Ja, and the dialog cancelled: refused
};

struct BeyondLimits {
    std::string text;
    std::vector<Answer> answers;
};

// A number just beyond the upper limit of the cell's column (or its lower, with `below`), in the
// decimals its format shows and the user's decimal sign, with the answers to the windows it
// brings up; a Widen where the user's limit cannot reach the number (a declared limit stands
// there) is answered as Keep. Nothing for a column without numeric limits on that side.
std::optional<BeyondLimits> JustBeyondLimits(const CVxDataCell& cell, bool below,
                                             LimitsAnswer answer);

}  // namespace user_actions
