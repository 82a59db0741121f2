#include "programs/sectioncalc/ui/TreTveGeomGrafView.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxViewClass.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

namespace sectioncalc {

CTreTveGeomGrafView::CTreTveGeomGrafView(CPxtDocument* document, QWidget* parent)
    : CProLibGeomGrafView(document, parent) {
    setObjectName("tverrsnittGraf");
    BindGeometry();
}

CProLibGeomVxRec* CTreTveGeomGrafView::FindGeometry() const {
    CTreTverrAnalVxRec* run =
        m_document != nullptr ? AsTreTverrAnalVxRec(m_document->GetRunRecord()) : nullptr;
    return run != nullptr ? run->GetFirstGeometry() : nullptr;
}

void RegisterTreTveGeomGrafView() {
    CVxViewClass::Register("CTreTveGeomGrafView", [](CPxtDocument* doc) -> QWidget* {
        return new CTreTveGeomGrafView(doc);
    });
}

}  // namespace sectioncalc
