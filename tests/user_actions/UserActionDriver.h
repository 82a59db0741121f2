// Plays a user's steps on a program's real main window (offscreen) through keys, clicks and the
// clipboard, and checks every invariant after each step. It finds the controls by their kind and
// object name in the active document window, the grids by their place; it reads the documents
// only to check the invariants (their saved content, modified flag and undo history, and what
// the records behind the fields, cells, lists and check boxes the user entered hold).
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/user_actions/ActionChoice.h"
#include "tests/user_actions/CommandsWithTypedText.h"
#include "tests/user_actions/Invariants.h"
#include "tests/user_actions/ModalAnswerer.h"
#include "tests/user_actions/OutputChecks.h"
#include "tests/user_actions/ProfileChoice.h"
#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/RoundTrips.h"
#include "tests/user_actions/StuckStepGuard.h"
#include "tests/user_actions/UndoContents.h"
#include "tests/user_actions/UserStep.h"
#include "tests/user_actions/WindowsOfOneDocument.h"

class CPxtDocument;
class CSpreadSheetView;
class CVxMDIChildWnd;
class CVxMDIFrameWnd;
class CVxUndoList;
class CVxWinApp;

namespace user_actions {

struct StepFamilies;

// Where an undo history stands: its counts and newest actions.
UndoMark UndoMarkOf(CVxUndoList& undo);

// Between a user's inputs the program's event loop waits for the next one, and what the program
// posted to itself and its idle work run then: a loop that waits a moment does the same here,
// until no posted message is left.
void LetTheProgramIdle();

// What a step played left for the invariants to read beyond what Observe sees.
struct Played {
    Entry entry;
    // The inputs shown before the document was saved and closed, and after it was reopened.
    std::optional<std::pair<ShownInputs, ShownInputs>> reopened;
    // A document that did not come back from its file.
    std::optional<Violation> unplayable;
    // The documents as the click that began the typing left them (another field or cell left
    // with a text stores it), where the step typed into a field or a cell.
    std::optional<Observation> left;
    // What was typed into the fields of the step's dialogs, and the documents as the first of
    // them found them: what the command that opened it did before (a text typed into the form
    // and read first) is no part of what the dialog refused.
    Entry inDialogs;
    std::optional<Observation> atDialog;
    // A command given with a typed text waiting: the text, the command and what came of it.
    std::optional<TypedCommand> typedCommand;
    // The round trips the step took, each with both its ends.
    std::vector<RoundTrip> roundTrips;
    // The file or printout the step asked for and what came of it.
    std::optional<Output> output;
    // What the step named and did not find on the screen; empty when it found it.
    std::string missing;
    // The fields and cells a click left without the focus.
    std::vector<std::string> unfocused;
    // A pick from the profile choice tree, all but what the records hold after it, and the
    // document it was made in.
    std::optional<ProfilePick> profilePick;
    CPxtDocument* pickedIn = nullptr;
};

// What the forms of a program's windows were seen to offer, each form by the captions of its
// tree's top item and of its own item: a step of a kind the form shown does not offer goes to one
// seen offering it, else to one not seen yet (StepFamilies::Elsewhere).
struct FormsSeen {
    // Whether a form offered a kind when last seen, and whether it ever did. What a form offers
    // hangs on the document (a part's kind shows its profile tools, a grid its rows): the forms
    // that offered it last are aimed at first, and where none does, those that offered it once,
    // so that one state without the kind does not turn every form down and leave it to chance.
    struct Offer {
        bool last = false;
        bool ever = false;
    };
    std::map<StepKind, std::map<std::string, Offer>> offers;
    // The items whose click shows no form of their own (the tree's current item stays).
    std::set<std::string> withoutForm;
    // For each kind no form offered as the document stood, the form and the entry of its tree's
    // menu that made an item whose form offered it.
    std::map<StepKind, std::pair<std::string, std::string>> makers;
    // The last entry of a tree's menu given on the way to a kind, with its form, while no form
    // offered that kind.
    std::optional<std::pair<StepKind, std::pair<std::string, std::string>>> madeOnTheWay;
};

class CUserActionDriver {
public:
    explicit CUserActionDriver(CProgramUnderTest& program);
    // Stops the program.
    ~CUserActionDriver();
    CUserActionDriver(const CUserActionDriver&) = delete;
    CUserActionDriver& operator=(const CUserActionDriver&) = delete;

    // The step the choice makes of what the screen shows now.
    UserStep Resolve(const ActionChoice& choice);
    // Plays the step, checks every invariant and keeps the step in the script; the first
    // invariant it broke, or nothing.
    std::optional<Violation> Take(const UserStep& step);

    // The parts of Take, for tests that plant a fault between them. What the windows show
    // (shownValues, and the results shown otherwise or not calculated) is read only where asked:
    // the invariants read it after a step.
    Observation Observe(bool readShown = true);
    Played Play(const UserStep& step);
    std::optional<Violation> Check(const UserStep& step, const Played& played,
                                   const Observation& before, const Observation& after);
    // The step played and checked with `plant` run between the step and what is seen after it,
    // as a fault of the program's own would act there: the first invariant broken, or nothing.
    std::optional<Violation> TakePlanted(const UserStep& step, const std::function<void()>& plant);

    CVxWinApp& App() const { return *m_app; }
    CPxtDocument* ActiveDocument() const;
    // Whether the document is one the program has open.
    bool IsOpen(const CPxtDocument* document) const;
    // The grid at its place (from 1) in the active document window, as steps count grids; null
    // for none.
    CSpreadSheetView* GridShown(int place) const;
    // The message boxes the program showed while the steps played, with their answers.
    const std::vector<ShownMessage>& Messages() const { return m_shown; }
    // The steps taken so far.
    const std::vector<UserStep>& Steps() const { return m_steps; }
    // The steps that took longer than a user waits (2 s), each with its time; never a verdict,
    // since a loaded machine makes any step slow.
    const std::vector<std::string>& SlowSteps() const { return m_slow; }
    // The shown inputs of the active document window's form pane, by where they are shown.
    ShownInputs ShownInputsNow() const;
    // Where the running script is written before each step (so that a crash leaves it); empty
    // for nowhere.
    void SetRunningScript(std::string path) { m_runningScript = std::move(path); }
    // Whether the driver answers the dialogs that come up; a test that answers them itself in its
    // own steps turns it off meanwhile.
    void AnswerDialogs(bool on) { m_answerer.SetAnswering(on); }
    // What the program's forms offer, as this driver and the others sharing it see them: the
    // sequences of one run go where the earlier ones found a kind of step.
    void ShareFormsSeen(std::shared_ptr<FormsSeen> forms) { m_offers = std::move(forms); }
    // What happens to a document's file between its close and its reopening (a test plants a
    // changed file there); nothing by default.
    void SetWhileClosed(std::function<void(const std::string& path)> act) {
        m_whileClosed = std::move(act);
    }

private:
    // The handlers of the step kinds (StepHandler.h) resolve and play through the parts below.
    friend struct StepFamilies;

    CVxMDIFrameWnd& Main() const;
    CVxMDIChildWnd* ActiveChild() const;
    std::string Reference(CPxtDocument* document);
    void Run(unsigned command);
    void QueueSavePath(CPxtDocument* document);
    Entry PlayTypeField(const UserStep& step);
    // A step's field shown read-only, typed into as a user would; false when there is none.
    bool TypeIntoReadOnlyField(const UserStep& step);
    // The step's cell clicked as a user clicks it to type or paste there: its grid while the
    // focus is in it, else null (a message the click brought up, or the focus gone elsewhere,
    // which is noted).
    QPointer<CSpreadSheetView> ClickCellToEnter(const UserStep& step);
    Entry PlayTypeCell(const UserStep& step);
    Entry PlayChoose(const UserStep& step);
    Entry PlayPaste(const UserStep& step);
    void PlayGridRow(const UserStep& step);
    void PlayTreeItem(int place, const std::string& caption = {});
    // Sees the documents once the click that begins the typing has left the field or cell before.
    void NoteLeft();
    // Notes what the step names that the screen does not show (the first thing only).
    void NotFound(const std::string& what);
    // The grid at the place, or null with its absence noted.
    CSpreadSheetView* FoundGrid(int place);
    // The cell clicked, or its absence noted.
    bool ClickFoundCell(CSpreadSheetView* grid, int row, int column);
    // What the program finds stale among the document's valid results, asked again only when
    // its content changed since it was last asked.
    std::vector<std::string> FreshResultsOf(CPxtDocument& document, const Observation& seen);
    std::optional<TypedCommand> PlayTypedThen(const UserStep& step);
    // Gives the command of TypedTextCommands() as the user does; false when the window offers
    // it not (a menu entry greyed).
    bool GiveCommand(const std::string& command);
    // Saves, closes and reopens the active document: the inputs shown before and after; the
    // printout's trip joins `trips`.
    std::pair<ShownInputs, ShownInputs> PlayReopen(std::vector<RoundTrip>& trips);
    // The round trips (RoundTrips.h): each step's trip, or none where the screen offers none.
    std::vector<RoundTrip> PlayCopyPasteBack(const UserStep& step);
    std::vector<RoundTrip> PlayChooseBack(const UserStep& step);
    std::vector<RoundTrip> PlayUndoRedoAll();
    // The document's content as the modified flag compares it: a save's, without the header.
    std::string ContentOf(CPxtDocument* document);
    // The document as seen now, its undo history's contents followed (UndoContents.h).
    DocumentState StateOf(CPxtDocument* document);
    // The inputs of every form visited in the document since it was opened or made (its tree
    // items clicked again in turn), each by its caption and where it is shown; the form shown
    // before is shown again.
    ShownInputs VisitedInputs();
    // The active document printed through the print command to a PDF file, as pdftotext reads
    // it, the printing's date and time left out; "(no printout)" when no file came.
    std::string PrintedText();
    // The steps to the places beyond the forms (UserActionPlaces.cpp); a recent file asked for
    // before there is one goes by a save under a new name first.
    std::optional<UserStep> ResolvePlace(const ActionChoice& choice, UserStep step);
    void PlayPlace(const UserStep& step, Played& played);
    Output PlaySaveAs();
    Output PlayPrintToPdf();
    std::string PlayPreview();
    Entry PlayWheel(const UserStep& step);
    void PlayPickProfile(const UserStep& step, Played& played);
    std::string NewFileName(const std::string& stem, const std::string& extension);
    std::vector<ShownMessage> ShownBetween(const Observation& before,
                                           const Observation& after) const;
    // The document's windows shown (its document windows and any other of its windows).
    std::vector<const QWidget*> WindowsOf(const CPxtDocument* document) const;
    // What each document window shows of its document's inputs, where a document has more than
    // one window (WindowsOfOneDocument.h).
    std::vector<WindowInputs> WindowsShown() const;

    CProgramUnderTest& m_program;
    CVxWinApp* m_app;
    CModalAnswerer m_answerer;
    std::vector<UserStep> m_steps;
    CStuckStepGuard m_guard;
    std::vector<std::string> m_slow;
    // The content each document without a file was made with.
    std::map<const CPxtDocument*, std::string> m_made;
    std::string m_runningScript;
    std::function<void(const std::string& path)> m_whileClosed;
    // What reads the entry of the step played last (what its controls show and their records
    // hold), where it made one.
    std::function<Entry()> m_readEntry;
    int m_saved = 0;
    std::string m_notFound;
    // A step over 2 s breaks an invariant (USER_ACTIONS_SLOW_IS_FINDING set, in the optimised
    // build's long runs).
    bool m_slowIsFinding = false;
    std::string m_notBack;
    std::optional<Observation> m_left;
    // The last fresh calculation of each document: the content it was made of and what it found
    // (the content seen after a step is mostly the one seen before the next).
    std::map<const CPxtDocument*, std::pair<std::string, std::vector<std::string>>> m_fresh;
    // Where each document's undo history stood when its content was last seen to be its file's
    // (the number of actions to undo and the newest of them): undoing back there must give the
    // file's content again.
    std::map<const CPxtDocument*, FileState> m_fileState;
    // The content at each place of each document's undo history, as far as it was seen.
    CUndoContents m_undoContents;
    // Each document as the last observation saw it (FollowFileState).
    std::map<const CPxtDocument*, DocumentState> m_lastSeen;
    // The captions of the tree items clicked in each document since it was opened or made.
    std::map<const CPxtDocument*, std::set<std::string>> m_visited;
    std::vector<ShownMessage> m_shown;
    // What was typed into the bound fields of the step's dialogs, and the boxes shown till the
    // last one was left.
    std::vector<Entry::Value> m_dialogValues;
    // The field each of them was typed into.
    std::vector<QPointer<QWidget>> m_dialogFields;
    // The documents as the step's first dialog found them.
    std::optional<Observation> m_atDialog;
    std::size_t m_shownAtField = 0;
    std::vector<std::string> m_unfocused;
    // The values the print of the step played printed, told while it was made, and the texts
    // with points it may carry of its time.
    std::vector<PrintedValue> m_printed;
    std::vector<std::string> m_printedTimes;
    // What the forms of the program were seen to offer, shared with the drivers of a run's other
    // sequences (ShareFormsSeen).
    std::shared_ptr<FormsSeen> m_offers = std::make_shared<FormsSeen>();
};

}  // namespace user_actions
