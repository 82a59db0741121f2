/*
 * Stacks its panes vertically, none collapsible, and finds the active one by testing which pane
 * is, or contains, the application's focused widget.
 */
#include "framework/ui/qt/shell/ViewExSplitWnd.h"

#include <QApplication>

CViewExSplitWnd::CViewExSplitWnd(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
    setObjectName("innerSplitter");
    setChildrenCollapsible(false);
}

QWidget* CViewExSplitWnd::GetActivePane() const {
    QWidget* focus = QApplication::focusWidget();
    for (int i = 0; focus != nullptr && i < count(); ++i) {
        QWidget* pane = widget(i);
        if (pane == focus || pane->isAncestorOf(focus)) return pane;
    }
    return nullptr;
}
