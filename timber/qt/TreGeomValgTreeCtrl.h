// The tree control of the projects' section forms for choosing a section: a right button press
// while it has the focus opens menu 371 ("Profilvalg") at the cursor, its commands going to the
// window that owns the control.
#pragma once

#include "framework/ui/TreeCtrlEx.h"

class QMenu;

class CTreGeomValgTreeCtrl : public CTreeCtrlEx {
public:
    explicit CTreGeomValgTreeCtrl(QWidget* parent = nullptr);
    // Fills the menu with the commands of menu 371.
    static void FillChoiceMenu(QMenu& menu);
    // Hook of the menu's showing (tests): the menu is shown at the point unless it answers true.
    std::function<bool(QMenu& menu, const QPoint& at)> showMenu;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
