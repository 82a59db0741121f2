// A user action as chosen at random, before it meets the screen: its kind, which of the controls,
// cells, items or windows the screen offers it takes (by number, wrapped round what there is),
// and the text it types or pastes. The driver makes a step of it on the screen of the moment.
#pragma once

#include <string>
#include <vector>

#include "tests/user_actions/UserStep.h"

namespace user_actions {

struct ActionChoice {
    StepKind kind = StepKind::Press;
    unsigned pick = 0;    // the control, grid, tree item or window
    unsigned row = 0;     // the grid's row, or the list's item
    unsigned column = 0;  // the grid's column
    std::string text;     // typed or pasted; a key's name for Press
    // TypeField: the name of an item of a list on the screen is typed instead of the text.
    bool listItemName = false;
    // Calculate: with sizing; TypeField: left with Return instead of Tab.
    bool option = false;
    // TypeFieldThen, TypeCellThen: which of the commands given with the text waiting.
    unsigned command = 0;
    // TypeField: 0 leaves the field with Tab or Return, 1 with Escape, 2 with Ctrl+Z and Tab, 3
    // with a click on another field (the one `column` picks).
    unsigned leave = 0;
    // How the windows the step brings up are answered.
    std::vector<Answer> answers = {};
};

}  // namespace user_actions
