// An editable combo box bound to one cell through its edit part (a CComboEdit on the combo's
// line edit): typing behaves as in a data-aware edit, and an item chosen in the popup is put
// into the edit part and committed when the popup closes. The hooks let a program's combo take
// over events of its edit part; each answers 0 (not handled) here.
#pragma once

#include <memory>

#include "framework/ui/VxEditData.h"
#include "framework/ui/qt/controls/VxComboBox.h"

class CComboEdit;
class QKeyEvent;

class CEditComboBox : public CVxComboBox {
public:
    enum : std::uint8_t { selectionChanged = 0x01, selectionConfirmed = 0x02 };

    CEditComboBox(QWidget* parent, int id, int editType = VXEDIT_TEXT, int mask = 7);
    ~CEditComboBox() override;

    // The edit part; null when the combo is not editable.
    CComboEdit* GetEdit() const { return m_edit.get(); }

    virtual LRESULT OnEditSetFocus() { return 0; }
    virtual LRESULT OnEditKillFocus() { return 0; }
    virtual LRESULT OnEditKeyDown(QKeyEvent* key) { return (void)key, 0; }
    virtual LRESULT OnEditChar(QKeyEvent* key) { return (void)key, 0; }
    virtual LRESULT OnEditCommit() { return 0; }
    virtual LRESULT OnEditStore() { return 0; }

    void Detach() override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnDropDown() override;
    void OnCloseUp() override;
    bool OnComboEvent(QEvent* event) override;

private:
    void OnConfirmed();
    std::uint8_t m_state = 0;
    std::unique_ptr<CComboEdit> m_edit;
};
