// A drop-list combo box (no edit part) bound to one cell: the chosen item is written at once.
#pragma once

#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/controls/VxListChoice.h"

class CListComboBox : public CVxComboBox, public CVxListChoice {
public:
    CListComboBox(QWidget* parent, int id);

    int ChoiceCount() const override;
    std::string ChoiceText(int index) const override;
    int SelectedChoice() const override;
    void SelectChoice(int index) override;
    void AppendChoice(const std::string& text) override;
    const CVxStringMap* ChoiceCodes() const override;
    bool CommitsByIndex() const override { return (m_flags & commitByIndex) != 0; }

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;

protected:
    bool OnComboEvent(QEvent* event) override;
};
