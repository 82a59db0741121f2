/*
 * Runs the line edit of a combo as a data-aware edit that asks the combo first. Events the combo
 * hands over through OnComboEvent enter the same eventFilter as the line edit's own. A nonzero
 * answer from a hook keeps the event, the commit or the store from CVxEdit.
 */
#include "framework/ui/qt/controls/ComboEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "framework/ui/qt/controls/ClickFocus.h"
#include "framework/ui/qt/controls/EditComboBox.h"

CComboEdit::CComboEdit(CEditComboBox& combo, QLineEdit* line, int editType, int mask)
    : CVxEdit(line, editType, mask), m_combo(combo) {}

CVxMessageTarget* CComboEdit::GetHost() const {
    return m_combo.GetHost();
}

int CComboEdit::GetHelpId() const {
    return m_combo.GetDlgCtrlID();
}

LRESULT CComboEdit::Commit() {
    return m_combo.OnEditCommit() != 0 ? 0 : CVxEdit::Commit();
}

bool CComboEdit::Store() {
    return m_combo.OnEditStore() != 0 ? false : CVxEdit::Store();
}

void CComboEdit::PassFocusToParent() {
    if (QWidget* parent = m_combo.GetWidget()->parentWidget())
        parent->setFocus(Qt::OtherFocusReason);
}

bool CComboEdit::OnComboEvent(QEvent* event) {
    return eventFilter(GetWidget(), event);
}

bool CComboEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != GetWidget()) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            // A focus event the hook has handled still returns false, so Qt delivers it to the
            // widget; a handled key returns true and ends here.
            if (m_combo.OnEditSetFocus() != 0) return false;
            break;
        case QEvent::FocusOut:
            if (KeepFocusAfterClickAround(GetWidget(), *static_cast<QFocusEvent*>(event)))
                return true;
            if (m_combo.OnEditKillFocus() != 0) return false;
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (m_combo.OnEditKeyDown(key) != 0) return true;
            // Only text from the space character (32) up counts as typed, so Backspace, whose text
            // is character 8, does not reach OnEditChar.
            if (!key->text().isEmpty() && key->text()[0] >= QChar(32) &&
                m_combo.OnEditChar(key) != 0)
                return true;
            // Stepping through the items with the arrows changes the text too.
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) MarkChanged();
            break;
        }
        default:
            break;
    }
    return CVxEdit::eventFilter(watched, event);
}
