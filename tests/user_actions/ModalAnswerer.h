// Answers the windows a step brings up as the step says, through the screen: a message box by a
// click on the button named (or Escape), a program dialog by typing into its fields, picking its
// lists' items and clicking its check boxes, then its OK or Cancel button or Escape. The
// calculation's option ("option") is set as the step asks. Each new window takes the step's next
// answer, the last one again when they run out; a dialog that stays after its answer (it refused
// its fields) is left with Escape, and at last rejected. Watches for as long as it lives.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/user_actions/UserStep.h"

namespace user_actions {

class CModalAnswerer : public QObject {
public:
    // Hears each field of a dialog typed into, with the text typed, once it was left.
    using FieldTyped = std::function<void(QWidget* field, const std::string& typed)>;
    // Hears each dialog its answer closed, and whether it was closed by OK (with what OK wrote
    // standing in the document) or withdrawn.
    using DialogClosed = std::function<void(QWidget* dialog, bool accepted)>;
    // Hears each dialog before its answer is given.
    using DialogOpened = std::function<void(QWidget* dialog)>;

    CModalAnswerer();
    // What the next calculation dialog is answered with.
    void SetSizing(bool sizing) { m_sizing = sizing; }
    // The check boxes (by object name) that ask the calculation for sizing, in the order a user
    // ticks them (a later one may be enabled only by an earlier one): with sizing each is ticked,
    // without it the last one is cleared. "option" unless set.
    void SetSizingChecks(std::vector<std::string> names) { m_sizingChecks = std::move(names); }
    // The button (by object name) clicked in the next dialogs before their OK, as a user picks
    // the model of a new document; empty for none.
    void SetChoice(std::string name) { m_choice = std::move(name); }
    // The answers of the step about to play; with none, a box gets `otherwise` (a button's name)
    // or, when that is empty, its first button, and a dialog its OK.
    void SetAnswers(std::vector<Answer> answers, std::string otherwise = {});
    // The answers the windows took since SetAnswers, as they were given (a list's item by its
    // name, a check box "click" or "leave"), so that a script replays them.
    const std::vector<Answer>& Taken() const { return m_taken; }
    void SetFieldTyped(FieldTyped heard) { m_fieldTyped = std::move(heard); }
    void SetDialogClosed(DialogClosed heard) { m_dialogClosed = std::move(heard); }
    void SetDialogOpened(DialogOpened heard) { m_dialogOpened = std::move(heard); }
    // Hears each window as it is answered.
    void SetWindowAnswered(std::function<void()> heard) { m_windowAnswered = std::move(heard); }
    // The dialogs answered since the driver began.
    int Answered() const { return m_answered; }
    // Leaves the dialogs to another answerer (a test's own steps) while off.
    void SetAnswering(bool on) { on ? m_timer.start() : m_timer.stop(); }

private:
    void Look();
    void AnswerWindow(QWidget* window);
    Answer NextAnswer();
    void AnswerBox(QWidget* box, const std::string& button);
    Answer AnswerDialog(QWidget* dialog, const Answer& answer);

    QTimer m_timer;
    std::vector<std::pair<QPointer<QWidget>, int>> m_tried;
    // The windows whose answer is being given (a window it brings up is answered meanwhile).
    std::vector<QPointer<QWidget>> m_busy;
    int m_tries = 0;
    int m_answered = 0;
    bool m_sizing = false;
    std::string m_choice;
    std::vector<std::string> m_sizingChecks{"option"};
    std::vector<Answer> m_answers;
    std::string m_otherwise;
    std::vector<Answer> m_taken;
    FieldTyped m_fieldTyped;
    DialogClosed m_dialogClosed;
    DialogOpened m_dialogOpened;
    std::function<void()> m_windowAnswered;
};

}  // namespace user_actions
