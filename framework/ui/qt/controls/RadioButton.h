// A radio button of a group that together edits one int cell: the value of a button is its
// position in its group. A group starts at the button the template marks with the property
// "vxGroupStart" and runs over the following radio buttons of the same parent; without a mark
// before it, it starts at the parent's first radio button. Only the group's first button (the
// leader) is bound; the others write and read through it.
#pragma once

#include <vector>

#include "framework/ui/qt/controls/VxButton.h"

class QRadioButton;

class CRadioButton : public CVxButton {
public:
    CRadioButton(QWidget* parent, int id);

    int GetValue() const { return m_value; }
    // The wrapper of the group's first button; null while that one has none.
    CRadioButton* GetLeader() const;
    // The buttons of the group, from the leader on.
    std::vector<QRadioButton*> GetGroup() const;
    // Checks exactly the button whose value is v (a leader: over the whole group).
    void ShowValue(int v);

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnClicked();
    CVxControlSource* GetLeaderSource() const;
    void Refresh();

    int m_value = -1;
    QRadioButton* m_leaderWidget = nullptr;
};
