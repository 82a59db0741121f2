/*
 * The constructor refuses any widget that is not a QTextEdit, which lets GetTextEdit cast
 * statically without a test of its own.
 */
#include "framework/ui/qt/controls/VxRichEditCtrl.h"

#include <QTextEdit>
#include <stdexcept>

CVxRichEditCtrl::CVxRichEditCtrl(QWidget* parent, int id) : CVxDataControl(parent, id) {
    if (qobject_cast<QTextEdit*>(GetWidget()) == nullptr)
        throw std::invalid_argument("the control is not a text edit");
}

QTextEdit* CVxRichEditCtrl::GetTextEdit() const {
    return static_cast<QTextEdit*>(GetWidget());
}
