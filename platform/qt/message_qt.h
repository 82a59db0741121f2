// Drives the posted-message queue and the idle work from the Qt event loop: when the loop is
// about to wait, the posted messages are delivered in order, then the idle function runs as long
// as it asks for more, once per burst of events.
#pragma once

#include <QObject>
#include <functional>

class CQtMessagePump : public QObject {
public:
    // `idle` (count): the idle work of the count-th call since the last event; true asks for more.
    explicit CQtMessagePump(std::function<bool(int)> idle = {}, QObject* parent = nullptr);

    // Delivers every posted message, then runs the idle work; what the loop does when it waits.
    void RunPending();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnAboutToBlock();

    std::function<bool(int)> m_idle;
    bool m_idleDone = false;
    bool m_scheduled = false;
};
