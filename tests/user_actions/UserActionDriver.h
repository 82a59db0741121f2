// Plays a user's steps on a program's real main window (offscreen) through keys, clicks and the
// clipboard, and checks every invariant after each step. It finds the controls by their kind and
// object name in the active document window, the grids by their place; it reads the documents
// only to check the invariants (their saved content, modified flag and undo history, and what
// the fields bound to them hold).
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/user_actions/ActionChoice.h"
#include "tests/user_actions/Invariants.h"
#include "tests/user_actions/ModalAnswerer.h"
#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/UserStep.h"

class CPxtDocument;
class CVxMDIChildWnd;
class CVxMDIFrameWnd;
class CVxWinApp;

namespace user_actions {

// Between a user's inputs the program's event loop waits for the next one, and what the program
// posted to itself and its idle work run then: a loop that waits a moment does the same here,
// until no posted message is left.
void LetTheProgramIdle();

// What a step played left for the invariants to read beyond what Observe sees.
struct Played {
    Entry entry;
    // The inputs shown before the document was saved and closed, and after it was reopened.
    std::optional<std::pair<ShownInputs, ShownInputs>> reopened;
    // The fields and cells a click left without the focus.
    std::vector<std::string> unfocused;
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

    // The parts of Take, for tests that plant a fault between them.
    Observation Observe();
    Played Play(const UserStep& step);
    std::optional<Violation> Check(const UserStep& step, const Played& played,
                                   const Observation& before, const Observation& after);
    // The step played and checked with `plant` run between the step and what is seen after it,
    // as a fault of the program's own would act there: the first invariant broken, or nothing.
    std::optional<Violation> TakePlanted(const UserStep& step, const std::function<void()>& plant);

    CVxWinApp& App() const { return *m_app; }
    CPxtDocument* ActiveDocument() const;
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
    // What happens to a document's file between its close and its reopening (a test plants a
    // changed file there); nothing by default.
    void SetWhileClosed(std::function<void(const std::string& path)> act) {
        m_whileClosed = std::move(act);
    }

private:
    CVxMDIFrameWnd& Main() const;
    CVxMDIChildWnd* ActiveChild() const;
    std::string Reference(CPxtDocument* document);
    void Run(unsigned command);
    void QueueSavePath(CPxtDocument* document);
    Entry PlayTypeField(const UserStep& step);
    Entry PlayTypeCell(const UserStep& step);
    Entry PlayChoose(const UserStep& step);
    Entry PlayPaste(const UserStep& step);
    void PlayGridRow(const UserStep& step);
    void PlayTreeItem(int place);
    std::pair<ShownInputs, ShownInputs> PlayReopen();
    std::vector<ShownMessage> ShownBetween(const Observation& before,
                                           const Observation& after) const;

    CProgramUnderTest& m_program;
    CVxWinApp* m_app;
    CModalAnswerer m_answerer;
    std::vector<UserStep> m_steps;
    std::vector<std::string> m_slow;
    // The content each document without a file was made with.
    std::map<const CPxtDocument*, std::string> m_made;
    std::string m_copyPath;
    std::string m_runningScript;
    std::function<void(const std::string& path)> m_whileClosed;
    int m_saved = 0;
    std::vector<ShownMessage> m_shown;
    // What was typed into the bound fields of the step's dialogs, and the boxes shown till the
    // last one was left.
    std::vector<Entry::Value> m_dialogValues;
    std::size_t m_shownAtField = 0;
    std::vector<std::string> m_unfocused;
};

}  // namespace user_actions
