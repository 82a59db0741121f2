/*
 * Gives buttons their binding to a cell and a shared way to write an integer into it. Attach,
 * detach and reattach messages manage the source; showing and committing a value is left to
 * derived classes, which call WriteInt.
 */
#include "framework/ui/qt/controls/VxButton.h"

#include <QAbstractButton>
#include <QEvent>
#include <stdexcept>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxWndDestination.h"

CVxButton::CVxButton(QWidget* parent, int id) : CVxDataControl(parent, id) {
    // Checked once here, so that GetButton can cast without testing.
    if (qobject_cast<QAbstractButton*>(GetWidget()) == nullptr)
        throw std::invalid_argument("the control is not a button");
}

QAbstractButton* CVxButton::GetButton() const {
    return static_cast<QAbstractButton*>(GetWidget());
}

bool CVxButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GetWidget() && event->type() == QEvent::FocusIn)
        SendToHost(WM_VX_FOCUS, static_cast<WPARAM>(GetDlgCtrlID()), 1);
    return false;
}

void CVxButton::WriteInt(CVxControlSource* source, CVxMessageTarget* sender, int value,
                         std::uint32_t flags) {
    if (source == nullptr) return;
    InUndoAction(source, [&] {
        // Names the sender and column of the write; a radio button passes its group's leader here,
        // not itself.
        CVxWndDestination destination(sender, source->GetColumn());
        source->SetInt(value, flags, &destination);
        source->NotifyAfterCommit();
    });
}

LRESULT CVxButton::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_ATTACH:
            Bind(wParam, lParam);
            return 1;
        case WM_VX_DETACH:
            Unbind();
            return 1;
        case WM_VX_REATTACH:
            if (!m_source) return 0;
            // The existing source is kept and only registered again, unlike an attach, which
            // builds a new one.
            m_source->Register();
            return 1;
        default:
            return CVxWnd::OnMessage(message, wParam, lParam);
    }
}
