/*
 * Wraps a push button's icon: the constructor makes sure the widget is a button, which the later
 * unchecked cast relies on, and the event filter reports focus to the host.
 */
#include "framework/ui/VxBitmapButton.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <stdexcept>

#include "framework/data/VxMessageIds.h"

CVxBitmapButton::CVxBitmapButton(QWidget* parent, int id) : CVxDataControl(parent, id) {
    if (qobject_cast<QAbstractButton*>(GetWidget()) == nullptr)
        throw std::invalid_argument("the control is not a button");
}

QAbstractButton* CVxBitmapButton::GetButton() const {
    return static_cast<QAbstractButton*>(GetWidget());
}

// The normal picture also sets the icon size for all four states, so it must not be empty.
void CVxBitmapButton::LoadBitmaps(const QPixmap& normal, const QPixmap& selected,
                                  const QPixmap& focused, const QPixmap& disabled) {
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(selected.isNull() ? normal : selected, QIcon::Selected);
    icon.addPixmap(focused.isNull() ? normal : focused, QIcon::Active);
    icon.addPixmap(disabled.isNull() ? normal : disabled, QIcon::Disabled);
    GetButton()->setIcon(icon);
    GetButton()->setIconSize(normal.size());
}

// Returns false so that the button still handles the focus event itself.
bool CVxBitmapButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GetWidget() && event->type() == QEvent::FocusIn)
        SendToHost(WM_VX_FOCUS, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    return false;
}
