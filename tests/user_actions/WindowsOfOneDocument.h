// Two windows on one document are two views of the same records: where both show the same form
// (the same item of their trees), each field and grid cell bound to the document reads the same
// in both, so that what the user typed in one shows in the other as the document holds it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/user_actions/Invariants.h"

class QWidget;

namespace user_actions {

// What one document window shows of its document's inputs.
struct WindowInputs {
    // The window as the window list names it, for the verdict.
    std::string window;
    const void* document = nullptr;  // identity only
    // The tree item whose form the window shows (its place and caption); empty for none.
    std::string form;
    // What each bound field and each grid cell shows, by where it is.
    ShownInputs inputs;
    // Where the user may be typing (the field or grid that holds the focus): what is shown there
    // is compared in no window. Each entry begins the places it covers ("grid 2 " for a grid).
    std::vector<std::string> typing;
    // The form view the pane shows and the one the shown item names (by class). An item that
    // names none (the run record's) leaves the pane as it was, showing the form of the item
    // selected before, which need not be the other window's: a window whose pane shows another
    // form than its item's own is compared with none.
    std::string paneView;
    std::string itemView;
};

// Every pair of windows on one document that show the same form (the same item, each showing
// that item's own form): an input one of them shows other than the other (or that only one
// shows) breaks it.
std::optional<Violation> WindowsOfOneDocumentAgree(const std::vector<WindowInputs>& windows);

// Reads what the form pane shows into `window`: the pane's view, the fields bound to the
// document and every cell of its grids, empty ones too (a row only one window shows is a
// difference), and where the focus is.
void ReadBoundInputs(const QWidget* form, WindowInputs& window);

}  // namespace user_actions
