// A check box bound to a bool (or int) cell: a click writes 0 or 1, a refresh shows the cell.
#pragma once

#include "framework/ui/qt/controls/VxButton.h"

class CCheckBox : public CVxButton {
public:
    CCheckBox(QWidget* parent, int id);

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnClicked();
    void ShowValue();
    void Write();
};
