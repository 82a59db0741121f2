/*
 * Gives a document window a blank white pane that registers itself with its document when built
 * and takes itself off again when destroyed; a null document skips both.
 */
#include "framework/ui/qt/shell/EmptyView.h"

#include "framework/data/PxtDocument.h"

CEmptyView::CEmptyView(CPxtDocument* document, QWidget* parent)
    : QWidget(parent), CVxWnd(this, VxWndKind::View), m_document(document) {
    setObjectName("emptyView");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(200, 120);
    if (m_document != nullptr) m_document->AddView(this);
}

CEmptyView::~CEmptyView() {
    if (m_document != nullptr) m_document->RemoveView(this);
}
