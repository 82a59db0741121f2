// The buttons of a list-or-item form's navigation bar as the form tests work them: each button's
// action carries its command id.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolBar>

#include "framework/ui/qt/forms/ListOrItemView.h"

namespace navtest {

// The state of the navigation button of the command id; a failure when the bar has none.
inline bool ButtonEnabled(CListOrItemView* view, unsigned id) {
    for (QAction* action : view->GetNavigateBar()->actions())
        if (action->property("vxId").toUInt() == id) return action->isEnabled();
    ADD_FAILURE() << "no button " << id;
    return false;
}

// Presses the navigation button of the command id and lets the form follow.
inline void Press(CListOrItemView* view, unsigned id) {
    for (QAction* action : view->GetNavigateBar()->actions())
        if (action->property("vxId").toUInt() == id) action->trigger();
    QApplication::processEvents();
}

}  // namespace navtest
