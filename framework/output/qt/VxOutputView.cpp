/*
 * Ties a Qt widget to the framework's message system: data notices arriving as window messages
 * become a repaint of the whole widget, and others go on to CVxWnd. A spread info, made by
 * CreateSpreadInfo before columns can be bound, carries the two data sources and the column
 * mapping.
 */
#include "framework/output/qt/VxOutputView.h"

#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"

CVxOutputView::CVxOutputView(QWidget* parent) : QWidget(parent), CVxWnd(this, VxWndKind::View) {}

CVxOutputView::~CVxOutputView() = default;

void CVxOutputView::CreateSpreadInfo(CVxDataSource* root, CVxDataSource* mainSource) {
    m_pSpreadInfo = std::make_unique<CVxSpreadInfo>();
    m_pSpreadInfo->SetRootSource(root);
    m_pSpreadInfo->SetMainSource(mainSource);
}

// MapColumn takes the view column first, the reverse of the order here. Without a spread info the
// binding is silently dropped.
void CVxOutputView::BindColumn(int dataColumn, int viewColumn) {
    if (m_pSpreadInfo) m_pSpreadInfo->MapColumn(viewColumn, dataColumn, -1, nullptr);
}

LRESULT CVxOutputView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_DATACHANGED:
        case WM_VX_ROWSINSERTED:
        case WM_VX_ROWSREMOVED:
        case WM_VX_DATAREDRAW:
        case WM_VX_COMMITTED:
        case WM_VX_REPAINT:
            update();
            return 0;
        default:
            return CVxWnd::OnMessage(message, wParam, lParam);
    }
}
