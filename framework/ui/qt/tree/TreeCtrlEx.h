// The tree control of dialogs whose items are bound to cells (check-box trees): on
// WM_VX_REFRESH every item shows its bound value, on WM_VX_COMMIT every item writes it back.
#pragma once

#include "framework/ui/qt/shell/VxWnd.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"

class CTreeCtrlEx : public CVxTreeWidget, public CVxWnd {
public:
    explicit CTreeCtrlEx(QWidget* parent = nullptr);

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    // As wide as its widest shown item and as high as its shown items (at most two thirds of
    // the screen's height), so that a dialog opens big enough to show every item whole; it
    // never lays out narrower than its widest item.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    CVxMessageTarget* GetTreeWindow() override { return this; }
    CVxMessageTarget* GetTreeHost() override { return GetParentWnd(); }
};
