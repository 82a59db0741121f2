// The file and window steps: a new document, undo and redo (one or all), the calculation, save,
// close and reopen, the menus' commands, printing, Save As, the recent files, and the windows.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/MenuPaths.h"
#include "tests/user_actions/StepFamilies.h"

namespace user_actions {
namespace {

// How a single undo or redo is given, beside the command given where the focus is (a script's
// plain "undo"): with its key, from the Edit menu, or with the main tool bar's button.
constexpr const char* kFromMenu = "the menu";
constexpr const char* kFromToolBar = "the tool bar";

// The same text serves as the script's word and as the value kept in `command`, so "undo" knows
// only "Ctrl+Z" and "redo" only "Ctrl+Y".
const char* UndoKeyOf(StepKind kind) {
    return kind == StepKind::Undo ? "Ctrl+Z" : "Ctrl+Y";
}

unsigned UndoCommandOf(StepKind kind) {
    return kind == StepKind::Undo ? kCmdEditUndo : kCmdEditRedo;
}

// "undo", "undo with Ctrl+Z", "undo from the menu", "undo from the tool bar"; likewise redo.
std::string UndoOrRedoLine(const UserStep& step) {
    const std::string word = step.kind == StepKind::Undo ? "undo" : "redo";
    // `command` is a string, so these comparisons go by content. An empty command, or one that is
    // none of the three ways, falls through to the bare word.
    if (step.command == kFromMenu || step.command == kFromToolBar)
        return word + " from " + step.command;
    if (step.command == UndoKeyOf(step.kind)) return word + " with " + step.command;
    return word;
}

// Serves both kinds, so `step.kind` must be set before the call: it decides which word and which
// key are accepted. Until that first word is taken the answer is NotThis; after it, a wrong key or
// an unknown place is Malformed. "redo with Ctrl+Z" is therefore Malformed.
LineRead ReadUndoOrRedo(LineReader& in, UserStep& step) {
    if (!in.Take(step.kind == StepKind::Undo ? "undo" : "redo")) return LineRead::NotThis;
    if (in.Take("with")) {
        if (!in.Take(UndoKeyOf(step.kind))) return LineRead::Malformed;
        step.command = UndoKeyOf(step.kind);
    } else if (in.Take("from")) {
        // Both wordings begin with "the", so the second attempt depends on a failed TakeAll
        // leaving the reader where it stood.
        if (in.TakeAll({"the", "menu"}))
            step.command = kFromMenu;
        else if (in.TakeAll({"the", "tool", "bar"}))
            step.command = kFromToolBar;
        else
            return LineRead::Malformed;
    }
    // What follows is not looked at here: of "undo all and redo all" this reader takes "undo" and
    // leaves the rest unread.
    return LineRead::Read;
}

// The main tool bar's button of the command, where the bar shows it; null for none.
QWidget* ToolBarButton(CVxMDIFrameWnd& main, unsigned id, QAction** action = nullptr) {
    QToolBar* bar = main.GetToolBar();
    if (bar == nullptr || !bar->isVisible()) return nullptr;
    // An action is known by its "vxId" property; one without it reads as 0, so 0 must not be used
    // as a command to look for. Qt returns no widget for an action the bar holds none for, and
    // hides buttons that do not fit, hence both tests on the button.
    for (QAction* each : bar->actions()) {
        QWidget* button = bar->widgetForAction(each);
        if (each->property("vxId").toUInt() != id || button == nullptr || !button->isVisible())
            continue;
        // Written only when a button is found; after a null return the caller's pointer is as it
        // was.
        if (action != nullptr) *action = each;
        return button;
    }
    return nullptr;
}

// No document counts as an empty history, so callers need no test of their own before asking.
int UndoOrRedoCount(StepKind kind, CPxtDocument* document) {
    if (document == nullptr) return 0;
    const CVxUndoList& undo = document->GetUndoList();
    return kind == StepKind::Undo ? undo.GetUndoCount() : undo.GetRedoCount();
}

}  // namespace

// Settles a chosen undo or redo into one that can be played. It may return a different step, a
// switch to another window, instead of the one passed in; the undo itself is then not given in
// this step. Where no listed window has a history either, the undo is still given, with nothing to
// take back.
UserStep StepFamilies::UndoOrRedo(CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
    // Where the document in front has nothing to take back (or again), the user goes to a
    // window whose document has.
    if (UndoOrRedoCount(step.kind, d.ActiveDocument()) == 0) {
        const std::vector<CVxMDIChildWnd*> windows = d.Main().GetListedChildren();
        for (std::size_t i = 0; i < windows.size(); ++i)
            if (UndoOrRedoCount(step.kind, windows[i]->GetDocument()) > 0) {
                UserStep go;
                go.kind = StepKind::SwitchWindow;
                // Rows count from 1 as in the script: the window at index 2 becomes "switch to
                // window 3".
                go.row = static_cast<int>(i) + 1;
                return go;
            }
    }
    const char* ways[] = {UndoKeyOf(step.kind), kFromMenu, kFromToolBar};
    // The pick is spread over the three ways by its remainder: 7 % 3 = 1 gives the menu, 6 the
    // key, 8 the tool bar.
    step.command = ways[choice.pick % 3];
    // A hidden bar or button cannot be clicked, and the player would report it as not found, so
    // the key takes its place. The bar is looked up again when the step is played.
    if (step.command == kFromToolBar &&
        ToolBarButton(d.Main(), UndoCommandOf(step.kind)) == nullptr)
        step.command = UndoKeyOf(step.kind);
    return step;
}

// Gives the command in the way `step.command` names; an empty one, from a script's plain "undo",
// runs the command directly. Whichever way gave it, pending events are then handled and the
// program left idle, so that the next step meets the finished result.
void StepFamilies::PlayUndoOrRedo(CUserActionDriver& d, const UserStep& step, Played&) {
    const unsigned id = UndoCommandOf(step.kind);
    if (step.command.empty()) {
        d.Run(id);
    } else if (step.command == kFromMenu) {
        // A greyed entry is seen and not taken.
        const std::string path = MenuPathOf(d.Main(), id);
        if (!path.empty()) ChooseMenuPath(d.Main(), path);
    } else if (step.command == kFromToolBar) {
        QAction* action = nullptr;
        QWidget* button = ToolBarButton(d.Main(), id, &action);
        if (button == nullptr) return d.NotFound("the tool bar's button " + step.command);
        // A greyed button ends the step without a click and without being reported as missing,
        // just as a greyed menu entry does.
        if (!action->isEnabled()) return;
        d.Main().activateWindow();
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        // The key goes where the focus is (a field takes back its own typing first), else to
        // the window in front.
        QWidget* to = QApplication::focusWidget();
        // With no focus widget the key still needs a receiver: the child window in front, or the
        // main window when no child is open.
        if (to == nullptr) to = d.ActiveChild();
        if (to == nullptr) to = &d.Main();
        QTest::keyClick(to, step.kind == StepKind::Undo ? Qt::Key_Z : Qt::Key_Y,
                        Qt::ControlModifier);
    }
    QApplication::processEvents();
    LetTheProgramIdle();
}

UserStep StepFamilies::AsChosen(CUserActionDriver&, const ActionChoice&, UserStep step) {
    return step;
}

// Turns the choice into a step that names a real place on the screen. When the driver finds no
// such place, the step is replaced by whatever Elsewhere offers, so the kind returned may differ
// from the kind asked.
UserStep StepFamilies::ToPlace(CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
    if (std::optional<UserStep> place = d.ResolvePlace(choice, step)) return *place;
    return Elsewhere(d, choice);
}

void StepFamilies::PlayPlace(CUserActionDriver& d, const UserStep& step, Played& played) {
    d.PlayPlace(step, played);
}

// Builds the table that ties each step kind to its script line, the reader of that line, the
// chooser that fills in a step, and the player. Line and reader are two halves of one wording: a
// word changed in one must change in the other, or written scripts no longer read back. The
// handlers are plain function pointers, so the lambdas passed here cannot capture anything.
std::vector<StepHandler> StepFamilies::FileAndWindow() {
    // A handler of a command given from the menus that needs no place on the screen.
    const auto command = [](StepKind kind, std::string (*line)(const UserStep&),
                            LineRead (*read)(LineReader&, UserStep&),
                            void (*play)(CUserActionDriver&, const UserStep&, Played&),
                            bool actsOnActiveDocument = true) {
        return StepHandler{kind, line, read, AsChosen, play, actsOnActiveDocument};
    };
    // A handler of a place beyond the forms (UserActionPlaces.cpp).
    const auto place = [](StepKind kind, std::string (*line)(const UserStep&),
                          LineRead (*read)(LineReader&, UserStep&),
                          bool actsOnActiveDocument = true) {
        return StepHandler{kind, line, read, ToPlace, PlayPlace, actsOnActiveDocument};
    };
    return {
        {StepKind::NewDocument,
         [](const UserStep& step) {
             return step.target.empty() ? "new document"
                                        : "new document choosing " + Quoted(step.target);
         },
         [](LineReader& in, UserStep& step) {
             if (!in.TakeAll({"new", "document"})) return LineRead::NotThis;
             // The choice is optional: a bare "new document" is complete and leaves `target` as it
             // was, while "choosing" without a text after it is Malformed.
             if (!in.Take("choosing")) return LineRead::Read;
             const std::optional<std::string> choice = in.Text();
             if (!choice) return LineRead::Malformed;
             step.target = *choice;
             return LineRead::Read;
         },
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep) {
             // The statics model the dialog offers, where the program asks for one.
             UserStep step;
             step.kind = StepKind::NewDocument;
             const std::vector<std::string> choices = d.m_program.NewDocumentChoices();
             // With three choices a pick of 7 takes index 1, the second. With none the target
             // stays empty, which also avoids a remainder by zero, and the line reads just "new
             // document".
             if (!choices.empty()) step.target = choices[choice.pick % choices.size()];
             return step;
         },
         [](CUserActionDriver& d, const UserStep&, Played&) { d.Run(kCmdFileNew); }, false},
        {StepKind::Undo, UndoOrRedoLine, ReadUndoOrRedo, UndoOrRedo, PlayUndoOrRedo},
        {StepKind::Redo, UndoOrRedoLine, ReadUndoOrRedo, UndoOrRedo, PlayUndoOrRedo},
        command(
            StepKind::UndoRedoAll,
            [](const UserStep&) -> std::string { return "undo all and redo all"; },
            [](LineReader& in, UserStep&) {
                return ReadWords(in, {"undo", "all", "and", "redo", "all"});
            },
            [](CUserActionDriver& d, const UserStep&, Played& played) {
                played.roundTrips = d.PlayUndoRedoAll();
            }),
        command(
            StepKind::Calculate,
            [](const UserStep& step) -> std::string {
                return step.option ? "calculate with sizing" : "calculate";
            },
            [](LineReader& in, UserStep& step) {
                if (!in.Take("calculate")) return LineRead::NotThis;
                // The suffix is optional; without it `option` keeps the value it came in with.
                if (in.TakeAll({"with", "sizing"})) step.option = true;
                return LineRead::Read;
            },
            [](CUserActionDriver& d, const UserStep&, Played&) { d.Run(kCmdCalculate); }),
        command(
            StepKind::Save, [](const UserStep&) -> std::string { return "save"; },
            [](LineReader& in, UserStep&) { return ReadWords(in, {"save"}); },
            [](CUserActionDriver& d, const UserStep&, Played&) {
                // The path is queued before the command runs, because a document without a file
                // asks for its name while the command is still running.
                d.QueueSavePath(d.ActiveDocument());
                d.Run(kCmdFileSave);
            }),
        command(
            StepKind::Reopen,
            [](const UserStep&) -> std::string { return "save, close and reopen"; },
            [](LineReader& in, UserStep&) {
                return ReadWords(in, {"save", ",", "close", "and", "reopen"});
            },
            [](CUserActionDriver& d, const UserStep&, Played& played) {
                // The round trips are passed by reference: the printout comparison is added to
                // them, while the shown inputs before and after come back as the result.
                played.reopened = d.PlayReopen(played.roundTrips);
            },
            false),
        command(
            StepKind::Close, [](const UserStep&) -> std::string { return "close"; },
            [](LineReader& in, UserStep&) { return ReadWords(in, {"close"}); },
            [](CUserActionDriver& d, const UserStep&, Played&) {
                // Saved as the user names the file, where the question to save is answered Yes.
                d.QueueSavePath(d.ActiveDocument());
                d.Run(kCmdFileClose);
            },
            false),
        {StepKind::SwitchWindow,
         [](const UserStep& step) { return "switch to window " + std::to_string(step.row); },
         [](LineReader& in, UserStep& step) {
             return ReadNumbered(in, step, {"switch", "to", "window"});
         },
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             const std::size_t windows = d.Main().GetListedChildren().size();
             // With 3 windows a pick of 5 gives 5 % 3 + 1 = 3. With no window the row is 1, which
             // avoids a remainder by zero and which the player then reports as not found.
             step.row = windows == 0 ? 1 : static_cast<int>(choice.pick % windows) + 1;
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             // Checked before the subtraction below is cast to unsigned, where a row of 0 would
             // wrap to a huge command number.
             if (step.row < 1 || step.row > static_cast<int>(d.Main().GetListedChildren().size()))
                 return d.NotFound("window " + std::to_string(step.row));
             // The window list's commands are consecutive: window 1 is the first entry itself,
             // window 3 the first plus 2.
             d.Run(kCmdFirstWindowListEntry + static_cast<unsigned>(step.row - 1));
         },
         false},
        place(
            StepKind::ChooseMenu,
            [](const UserStep& step) { return "choose menu " + Quoted(step.text); },
            [](LineReader& in, UserStep& step) {
                if (!in.TakeAll({"choose", "menu"})) return LineRead::NotThis;
                const std::optional<std::string> path = in.Text();
                if (!path) return LineRead::Malformed;
                step.text = *path;
                return LineRead::Read;
            },
            false),
        place(
            StepKind::PrintToPdf, [](const UserStep&) -> std::string { return "print to PDF"; },
            [](LineReader& in, UserStep&) {
                return ReadWords(in, {"print", "to", "PDF"});
            }),
        place(
            StepKind::PrintPreview,
            [](const UserStep&) -> std::string { return "open the print preview and close it"; },
            [](LineReader& in, UserStep&) {
                return ReadWords(in, {"open", "the", "print", "preview", "and", "close", "it"});
            }),
        place(
            StepKind::SaveAs, [](const UserStep&) -> std::string { return "save as a new name"; },
            [](LineReader& in, UserStep&) {
                return ReadWords(in, {"save", "as", "a", "new", "name"});
            }),
        place(
            StepKind::OpenRecent,
            [](const UserStep& step) { return "open recent file " + std::to_string(step.row); },
            [](LineReader& in, UserStep& step) {
                return ReadNumbered(in, step, {"open", "recent", "file"});
            },
            false),
        place(
            StepKind::NewWindow,
            [](const UserStep&) -> std::string { return "open a new window on the document"; },
            [](LineReader& in, UserStep&) {
                return ReadWords(in, {"open", "a", "new", "window", "on", "the", "document"});
            },
            false),
    };
}

// Saves, closes and reopens the document in front, which must exist, and returns the inputs shown
// before and after. The second half is empty when the document has no path after the save or does
// not come back; in both cases no printout is added to `trips`.
std::pair<ShownInputs, ShownInputs> CUserActionDriver::PlayReopen(std::vector<RoundTrip>& trips) {
    CPxtDocument* document = ActiveDocument();
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild());
    // The tree's current item is remembered by position, from 1, since the items themselves do not
    // outlive the closed window; 0 means there is nothing to go back to.
    int place = 0;
    if (frame != nullptr) {
        CTreeViewEx* tree = frame->GetTreeView();
        const std::vector<HTREEITEM> items = tree->AllItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (CVxTreeWidget::ItemOf(items[i]) == tree->currentItem())
                place = static_cast<int>(i) + 1;
    }
    // Every form visited shows its inputs before the save, so that the save holds whatever
    // leaving them wrote.
    ShownInputs before = VisitedInputs();
    // Copied now, because the entry is keyed by the document's address and is erased after the
    // close.
    const std::set<std::string> visited = m_visited[document];
    QueueSavePath(document);
    Run(kCmdFileSave);
    before.merge(ShownInputsNow());
    RoundTrip printout;
    printout.kind = RoundTrip::Kind::Printout;
    printout.where = "printed before the close and after the reopen";
    // Printed after the save and before the close, so that the paper shows the content the file
    // holds.
    printout.from = PrintedText();
    // Read after the save, which may have just given the document its name, and before the close,
    // after which the document must not be touched.
    const std::string path = document->GetPathName();
    Run(kCmdFileClose);
    // Only the pointer's value is used here. Left in place, the entry could be taken for that of a
    // later document created at the same address.
    m_visited.erase(document);
    if (path.empty()) return {before, {}};
    if (m_whileClosed) m_whileClosed(path);
    m_program.Dialogs().QueueFile(path);
    Run(kCmdFileOpen);
    LetTheProgramIdle();
    // Comparing the path also catches an open that failed while another document stands in front;
    // its inputs must not pass for the reopened ones.
    if (ActiveDocument() == nullptr || ActiveDocument()->GetPathName() != path) {
        m_notBack = path;
        return {before, {}};
    }
    // The reopened document is a new object, so the visited forms are handed over to it before
    // VisitedInputs is asked again.
    if (CPxtDocument* reopened = ActiveDocument()) m_visited[reopened] = visited;
    // Going back to the same tree position first makes the inputs and the printout below come from
    // the same place as those taken before the close.
    if (place > 0) PlayTreeItem(place);
    LetTheProgramIdle();
    ShownInputs after = VisitedInputs();
    after.merge(ShownInputsNow());
    printout.back = PrintedText();
    trips.push_back(printout);
    return {before, after};
}

// Undoes the whole history and redoes it, comparing contents. The result holds at most one save
// point comparison, followed by the comparison after all redos. If another document comes to the
// front on the way, the walk stops and that last comparison is left out. With an empty history
// neither loop runs and the content is compared with itself as "0 actions".
std::vector<RoundTrip> CUserActionDriver::PlayUndoRedoAll() {
    CPxtDocument* document = ActiveDocument();
    if (document == nullptr) return {};
    // The document's history, not a field's own: the user first clicks the tree's current item,
    // which takes the focus out of any field.
    if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild()))
        if (CTreeViewEx* tree = frame->GetTreeView(); tree->currentItem() != nullptr) {
            // visualItemRect gives viewport coordinates, so the click must go to the viewport and
            // not to the tree widget.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(tree->currentItem()).center());
            QApplication::processEvents();
            LetTheProgramIdle();
        }
    // Each single undo and redo on the way is judged as one step's would be.
    StateOf(document);
    // A reference to the live list, whose counts move with each command, whereas `count` keeps the
    // length at the start.
    const CVxUndoList& undo = document->GetUndoList();
    const int count = undo.GetUndoCount();
    std::vector<RoundTrip> trips;
    RoundTrip redo;
    redo.kind = RoundTrip::Kind::RedoAll;
    redo.where = std::to_string(count) + " actions";
    redo.from = ContentOf(document);
    const std::string file = Reference(document);
    // As many undos as the history lists, each through the menu's command; where the history
    // stands as it stood when the content was last its file's, the content must be the file's.
    const auto fileState = m_fileState.find(document);
    int undone = 0;
    // The second test ends the walk early if the history runs out before `count` commands;
    // `undone` then holds the number really given, which the redo loop relies on.
    for (; undone < count && undo.GetUndoCount() > 0; ++undone) {
        Run(kCmdEditUndo);
        LetTheProgramIdle();
        if (ActiveDocument() != document) return trips;
        StateOf(document);
        // The count alone could match a different history of the same length, so the top entry
        // must match too. With the file's state at 3 actions and 5 in the history, the second undo
        // reaches it: "2 of 5 actions undone". The test on `trips` records it once.
        if (fileState != m_fileState.end() && trips.empty() &&
            fileState->second ==
                std::pair<int, const void*>(undo.GetUndoCount(), undo.PeekUndo())) {
            RoundTrip savePoint;
            savePoint.kind = RoundTrip::Kind::UndoToSavePoint;
            savePoint.where =
                std::to_string(undone + 1) + " of " + std::to_string(count) + " actions undone";
            savePoint.from = file;
            savePoint.back = ContentOf(document);
            trips.push_back(savePoint);
        }
    }
    // Bounded by the undos given, not by the redo count alone: actions already undone beforehand
    // are redoable too. With 2 of those and 5 undone here, 7 could be redone, but 5 bring back the
    // starting content.
    for (int redone = 0; redone < undone && undo.GetRedoCount() > 0; ++redone) {
        Run(kCmdEditRedo);
        LetTheProgramIdle();
        if (ActiveDocument() != document) return trips;
        StateOf(document);
    }
    redo.back = ContentOf(document);
    trips.push_back(redo);
    return trips;
}

}  // namespace user_actions
