// Answers the dialogs a step opens as a user who wants to get on does: a dialog with the
// calculation's option ("option") gets it set as the step asks, then every dialog its OK; a
// dialog that stays after a few OKs (it refuses its fields) is left with Escape. Watches for as
// long as it lives.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

namespace user_actions {

class CModalAnswerer : public QObject {
public:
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
    // The dialogs answered since the driver began.
    int Answered() const { return m_answered; }
    // Leaves the dialogs to another answerer (a test's own steps) while off.
    void SetAnswering(bool on) { on ? m_timer.start() : m_timer.stop(); }

private:
    void Look();

    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_tries = 0;
    int m_answered = 0;
    bool m_sizing = false;
    std::string m_choice;
    std::vector<std::string> m_sizingChecks{"option"};
};

}  // namespace user_actions
