// The edit part of an editable combo box: a data-aware edit whose host is the combo's host, whose
// help id is the combo's, and which offers its events to the combo's hooks first.
#pragma once

#include "framework/ui/qt/controls/VxEdit.h"

class CEditComboBox;

class CComboEdit : public CVxEdit {
public:
    CComboEdit(CEditComboBox& combo, QLineEdit* line, int editType, int mask);

    CVxMessageTarget* GetHost() const override;
    int GetHelpId() const override;
    LRESULT Commit() override;
    bool Store() override;
    void PassFocusToParent() override;
    // An event of the combo meant for its edit part: the combo is the focus widget and hands its
    // focus and keys to the line edit directly, past the line edit's own filters. True when
    // consumed.
    bool OnComboEvent(QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CEditComboBox& m_combo;
};
