// The plain view of a document window: shows nothing of the document yet.
#pragma once

#include <QWidget>

#include "framework/ui/qt/shell/VxWnd.h"

class CPxtDocument;

class CEmptyView : public QWidget, public CVxWnd {
public:
    CEmptyView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CEmptyView() override;
    CPxtDocument* GetDocument() const { return m_document; }

private:
    CPxtDocument* m_document;
};
