#include "framework/ui/qt/controls/ClickFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

bool KeepFocusAfterClickAround(QWidget* left, const QFocusEvent& event) {
    if (left == nullptr || event.reason() != Qt::MouseFocusReason) return false;
    QWidget* now = QApplication::focusWidget();
    if (now == nullptr || now == left || !now->isAncestorOf(left) || !left->isVisible() ||
        !left->isEnabled())
        return false;
    // Qt lets the focus be moved while a widget loses it, and then gives the enclosing widget
    // no focus-in.
    left->setFocus(Qt::OtherFocusReason);
    return left->hasFocus();
}
