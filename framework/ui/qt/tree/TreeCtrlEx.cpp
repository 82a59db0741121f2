#include "framework/ui/qt/tree/TreeCtrlEx.h"

#include "framework/data/VxMessageIds.h"
#include "framework/ui/PxtTreeNode.h"

CTreeCtrlEx::CTreeCtrlEx(QWidget* parent)
    : CVxTreeWidget(parent), CVxWnd(this, VxWndKind::Control) {}

LRESULT CTreeCtrlEx::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_VX_REFRESH && message != WM_VX_COMMIT)
        return CVxWnd::OnMessage(message, wParam, lParam);
    for (HTREEITEM item : AllItems()) {
        if (CPxtTreeNode* node = GetItemNode(item)) {
            if (message == WM_VX_REFRESH)
                node->Refresh();
            else
                node->Commit();
        }
    }
    return 0;
}
