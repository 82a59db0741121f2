#include "programs/sectioncalc/ui/TreTveGeomGrafView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/VxViewClass.h"
#include "framework/ui/VxWndDestination.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "timber/ProLibProfil.h"

namespace sectioncalc {

CTreTveGeomGrafView::CTreTveGeomGrafView(CPxtDocument* document, QWidget* parent)
    : CProLibGrafView(document, parent) {
    setObjectName("tverrsnittGraf");
    BindFirstGeometry();
}

void CTreTveGeomGrafView::BindFirstGeometry() {
    CTreTverrAnalVxRec* run =
        m_document != nullptr ? AsTreTverrAnalVxRec(m_document->GetRunRecord()) : nullptr;
    CTreTveGeomRec* geometry = run != nullptr ? run->GetFirstGeometry() : nullptr;
    if (geometry == nullptr) {
        SetProfil(nullptr);
        return;
    }
    CVxSpreadInfo* info = GetSpreadInfo();
    if (info != nullptr && info->GetMainSource() != nullptr) {
        info->SetMainSource(geometry);
    } else {
        CreateSpreadInfo(run, geometry);
        BindColumn(PROFIL_NAME, 0);
        BindColumn(PROLIBGEOM_PROFIL, 1);
        GetSpreadInfo()->SetColumnDestination(0, std::make_unique<CVxWndDestination>(this, 0));
        GetSpreadInfo()->SetColumnDestination(1, std::make_unique<CVxWndDestination>(this, 1));
    }
    SetProfil(geometry->GetProfil());
    update();
}

int CTreTveGeomGrafView::ShowDataGroup(CVxChangeView* group) {
    CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
    if (auto* profil = dynamic_cast<CProLibProfil*>(source)) {
        SetProfil(profil);
        update();
    }
    return 1;
}

LRESULT CTreTveGeomGrafView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_TREECHANGED) {
        BindFirstGeometry();
        return 0;
    }
    return CProLibGrafView::OnMessage(message, wParam, lParam);
}

void RegisterTreTveGeomGrafView() {
    CVxViewClass::Register("CTreTveGeomGrafView", [](CPxtDocument* doc) -> QWidget* {
        return new CTreTveGeomGrafView(doc);
    });
}

}  // namespace sectioncalc
