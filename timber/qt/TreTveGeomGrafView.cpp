/*
 * Draws the cross-section that a program-supplied finder picks out of the document's run record,
 * and registers the pane so that each instance carries that finder.
 */
#include "timber/qt/TreTveGeomGrafView.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/qt/shell/VxViewClass.h"

CTreTveGeomGrafView::CTreTveGeomGrafView(CPxtDocument* document, Finder find, QWidget* parent)
    : CProLibGeomGrafView(document, parent), m_find(find) {
    setObjectName("tverrsnittGraf");
    // Called here because m_find and the FindGeometry override do not exist yet while the base
    // constructor runs.
    BindGeometry();
}

CProLibGeomVxRec* CTreTveGeomGrafView::FindGeometry() const {
    return m_document != nullptr && m_find != nullptr ? m_find(m_document->GetRunRecord())
                                                      : nullptr;
}

void CTreTveGeomGrafView::Register(Finder find) {
    CVxViewClass::Register("CTreTveGeomGrafView", [find](CPxtDocument* doc) -> QWidget* {
        return new CTreTveGeomGrafView(doc, find);
    });
}
