#include "programs/jointcalc/ui/graf/TreTveGeomGrafView.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxViewClass.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"

namespace jointcalc {

CTreTveGeomGrafView::CTreTveGeomGrafView(CPxtDocument* document, QWidget* parent)
    : CProLibGeomGrafView(document, parent) {
    setObjectName("tverrsnittGraf");
    BindGeometry();
}

CProLibGeomVxRec* CTreTveGeomGrafView::FindGeometry() const {
    CTreForbindelVxRec* run =
        m_document != nullptr ? AsTreForbindelVxRec(m_document->GetRunRecord()) : nullptr;
    return run != nullptr ? run->GetSection(0) : nullptr;
}

void RegisterTreTveGeomGrafView() {
    CVxViewClass::Register("CTreTveGeomGrafView", [](CPxtDocument* doc) -> QWidget* {
        return new CTreTveGeomGrafView(doc);
    });
}

}  // namespace jointcalc
