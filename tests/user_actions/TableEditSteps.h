// Edits inside a cross-section table's window as a user makes them: a new profile in a list and a
// profile removed, each through the menu of the item clicked in the window's tree ("Nytt profil",
// "Slett profil"), and a text typed into a cell of the window's profile grid. A table's window is
// told by its tree's menu, which offers "Nytt profil". A step taken while another window is in
// front goes to a table's window first, as the user does: to one listed in the Window menu, or
// shows them with Fil > Tverrsnittstabeller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/user_actions/UserStep.h"

class CPxtDocument;
class CTreeViewEx;
class CVxMDIChildWnd;
class CVxMDIFrameWnd;

namespace user_actions {

// The tree of the window when it is a table's window; null otherwise.
CTreeViewEx* TableTreeOf(CVxMDIChildWnd* window);
// Whether the document is a table's: a window of it (shown or hidden) is a table's window.
bool IsTableDocument(CVxMDIFrameWnd& main, const CPxtDocument* document);
// The place (from 1) of the first table window listed in the Window menu; 0 for none.
int TableWindowPlace(CVxMDIFrameWnd& main);
// The places (from 1) of the tree's items the step may act on: lists of profiles for a new
// profile, profiles for a removal.
std::vector<int> TableItemPlaces(CTreeViewEx& tree, StepKind kind);
// The entry of the tree's menu the step takes.
std::string TableMenuEntry(StepKind kind);

}  // namespace user_actions
