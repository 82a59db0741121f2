// The handlers of the step kinds by family (StepHandler.h), each family defined in its own file:
// what they share of the driver's state and of resolving a choice onto the screen.
#pragma once

#include <vector>

#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "tests/user_actions/ActionChoice.h"
#include "tests/user_actions/StepHandler.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {

// A friend of the driver: its handlers read and play through the driver's own parts.
struct StepFamilies {
    // Fields, lists, check boxes, buttons, keys and the mouse wheel (TypingStepHandlers.cpp).
    static std::vector<StepHandler> Typing();
    // Cells, pastes, copies and rows of the grids (GridStepHandlers.cpp).
    static std::vector<StepHandler> Grid();
    // Documents, files, undo, calculation, menus and windows (FileStepHandlers.cpp).
    static std::vector<StepHandler> FileAndWindow();
    // The table windows and their edits (TableStepHandlers.cpp).
    static std::vector<StepHandler> Table();
    // The graphic editor's tools and drawing (DrawingStepHandlers.cpp).
    static std::vector<StepHandler> Drawing();
    // The model tree's items and menu, and the profile choice tree (TreeStepHandlers.cpp).
    static std::vector<StepHandler> Tree();

    // Nothing of the kind on the screen: the user moves on to another form of the window's tree,
    // one seen offering the kind, else one not seen yet; where every form of the window was seen
    // without it, makes an item through the tree's menu (whose form may offer it), else goes to
    // another window, else to a new document (a click on the tree asked for itself goes to any
    // form; a window without a tree is left with Tab).
    static UserStep Elsewhere(CUserActionDriver& driver, const ActionChoice& choice);
    // A cell of a grid of the active window into the step (its rows but the first 8 left out
    // unless `anyRow`); false when the window shows no grid with a cell.
    static bool GridCell(CUserActionDriver& driver, const ActionChoice& choice, bool anyRow,
                         UserStep& step);
    // Notes whether the form shown offers the kind (FormsSeen).
    static void NoteOffered(CUserActionDriver& driver, StepKind kind, bool offered);
    // A step that keeps what the choice made of it (a command needs no place on the screen).
    static UserStep AsChosen(CUserActionDriver& driver, const ActionChoice& choice, UserStep step);
    // A step of the places beyond the forms (UserActionPlaces.cpp), or elsewhere.
    static UserStep ToPlace(CUserActionDriver& driver, const ActionChoice& choice, UserStep step);
    // A single undo or redo (UserStep::command says how it is given), taken in a window whose
    // document has an action to take back or again: the active one, else one switched to.
    static UserStep UndoOrRedo(CUserActionDriver& driver, const ActionChoice& choice,
                               UserStep step);
    static void PlayUndoOrRedo(CUserActionDriver& driver, const UserStep& step, Played& played);
    // The step's kind played through the driver's own player of the places.
    static void PlayPlace(CUserActionDriver& driver, const UserStep& step, Played& played);
};

}  // namespace user_actions
