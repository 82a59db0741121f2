// The tree control of dialogs whose items are bound to cells (check-box trees): on
// WM_VX_REFRESH every item shows its bound value, on WM_VX_COMMIT every item writes it back.
#pragma once

#include "framework/ui/qt/shell/VxWnd.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"

class CTreeCtrlEx : public CVxTreeWidget, public CVxWnd {
public:
    explicit CTreeCtrlEx(QWidget* parent = nullptr);

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    CVxMessageTarget* GetTreeWindow() override { return this; }
    CVxMessageTarget* GetTreeHost() override { return GetParentWnd(); }
};
