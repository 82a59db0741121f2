#include "framework/ui/qt/tree/TreeCtrlEx.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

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

QSize CTreeCtrlEx::sizeHint() const {
    int rows = 0;
    for (const QTreeWidgetItem* it = topLevelItem(0); it != nullptr; it = itemBelow(it))
        rows += std::max(indexRowSizeHint(indexFromItem(it)), fontMetrics().height());
    int height = rows + 2 * frameWidth();
    if (!isHeaderHidden()) height += header()->sizeHint().height();
    // A long list scrolls rather than running off the screen.
    if (const QScreen* shown = screen())
        height = std::min(height, shown->availableGeometry().height() * 2 / 3);
    return {minimumSizeHint().width(), std::max(height, CVxTreeWidget::minimumSizeHint().height())};
}

QSize CTreeCtrlEx::minimumSizeHint() const {
    // The widest item with its indentation, check box and picture, a character to spare, the
    // frame and room for the scroll bar a long list shows.
    const QAbstractItemView* items = this;
    const int width = items->sizeHintForColumn(0) + fontMetrics().averageCharWidth() +
                      2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    return {std::max(width, CVxTreeWidget::minimumSizeHint().width()),
            CVxTreeWidget::minimumSizeHint().height()};
}
