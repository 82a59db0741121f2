// The model tree's menu as a user opens it: a right click on the tree's current item (the tree
// focused by a click there first, since the menu comes only to a focused tree), then the entry
// by its text, the arrow keys to it and Return; an entry shown disabled is left with Escape.
// Through it a user makes and deletes sections, columns, load cases and combinations.
#pragma once

#include <string>
#include <vector>

#include "tests/user_actions/UserStep.h"

class CTreeViewEx;

namespace user_actions {

// The entries of the menu the tree would show now, as the user reads them (without the & of
// their keys); none when its right click shows no menu.
std::vector<std::string> TreeMenuEntries(CTreeViewEx& tree);
// Opens the menu on the tree's current item and takes the step's entry; false when no menu came
// or the entry was not there or disabled.
bool PlayTreeMenu(CTreeViewEx& tree, const UserStep& step);

}  // namespace user_actions
