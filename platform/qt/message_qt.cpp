#include "platform/qt/message_qt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "platform/message.h"
#include "platform/message_hold.h"

CQtMessagePump::CQtMessagePump(std::function<bool(int)> idle, QObject* parent)
    : QObject(parent), m_idle(std::move(idle)) {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &CQtMessagePump::OnAboutToBlock);
    }
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void CQtMessagePump::RunPending() {
    m_scheduled = false;
    // Held: the work waits for the loop that waits after the hold.
    if (CPostedMessageHold::IsHolding()) return;
    while (DispatchPostedMessage()) {
    }
    if (m_idleDone || !m_idle) return;
    for (int count = 0; m_idle(count); ++count) {
    }
    m_idleDone = true;
}

bool CQtMessagePump::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
        case QEvent::Show:
        case QEvent::Close:
            m_idleDone = false;  // something happened: the idle work runs again
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void CQtMessagePump::OnAboutToBlock() {
    if (m_scheduled || CPostedMessageHold::IsHolding() || (m_idleDone && PostedMessageCount() == 0))
        return;
    // Not from inside the dispatcher's own call: the work may open windows or post messages.
    m_scheduled = true;
    QTimer::singleShot(0, this, &CQtMessagePump::RunPending);
}
