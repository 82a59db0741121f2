// Our own up-down control: two arrow buttons that step the number in a buddy edit (the edit whose
// id the template names in the property "vxBuddy"). Options: bit 0 add the step to the value
// (clear: snap to multiples of the step), bit 1 wrap round at the limits (clear: refuse the step
// with the bad-key beep), bit 2 commit the edit after each step.
#pragma once

#include "framework/ui/qt/controls/VxDataControl.h"

class CVxEdit;
class QToolButton;

class CSpinButton : public CVxDataControl {
public:
    enum : int { addStep = 1, wrapAround = 2, commitStep = 4 };

    CSpinButton(QWidget* parent, int id, int options = addStep | wrapAround);

    // The edit it steps; null when the template names none or it has no wrapper.
    CVxEdit* GetBuddy() const;
    double GetStep() const { return m_step; }
    // A step of 0 or less is refused (false) and the step stays.
    bool SetStep(double step);
    int GetOptions() const { return m_options; }
    void SetOptions(int options) { m_options = options; }
    QToolButton* GetUpButton() const { return m_up; }
    QToolButton* GetDownButton() const { return m_down; }

    // One step up (+1) or down (-1) of the buddy's value.
    void Step(int direction);

private:
    double m_step = 1.0;
    int m_options;
    QToolButton* m_up;
    QToolButton* m_down;
};
