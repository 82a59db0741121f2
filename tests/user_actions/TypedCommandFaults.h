// A save given while a field or a cell editor still holds typed text, shown to be caught when the
// program's Ctrl+S saves without reading the text first (CUnreadSave, in the program's own key
// handling), after the same step passed unplanted. Shared by the three programs' tests.
#pragma once

#include <functional>
#include <string>

#include "tests/user_actions/UserStep.h"

namespace user_actions {

class CUserActionDriver;

// The field of the form shown typed into and left with Ctrl+S.
UserStep FieldThenSave(const std::string& field);
// The cell `row`, `column` of the grid at `grid` typed into and left with Ctrl+S.
UserStep CellThenSave(int grid, int row, int column);

// `typed` (a TypeFieldThen or TypeCellThen step whose command is Ctrl+S, on the form shown) is
// taken with the text `taken`: it passes, and the document is saved and unmodified; `stored`
// then looks at what the program stored. Taken again with `skipped` while Ctrl+S saves unread,
// the step is caught as a text kept unread. Reports what failed through GoogleTest.
void ExpectASaveThatSkipsTheTypedTextCaught(CUserActionDriver& driver, UserStep typed,
                                            const std::string& taken, const std::string& skipped,
                                            const std::function<void()>& stored = {});

}  // namespace user_actions
