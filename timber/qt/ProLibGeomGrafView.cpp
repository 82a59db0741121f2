/*
 * Keeps the geometry answered by FindGeometry, the spread info that listens to it and the profile
 * held by the base view in step. BindGeometry finds and binds the geometry, OnMessage runs it
 * again on a tree change, and ShowDataGroup replaces only the profile. Each change of profile here
 * is followed by update(), since SetProfil does not repaint.
 */
#include "timber/qt/ProLibGeomGrafView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/VxWndDestination.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibProfil.h"

CProLibGeomGrafView::CProLibGeomGrafView(CPxtDocument* document, QWidget* parent)
    : CProLibGrafView(document, parent) {}

void CProLibGeomGrafView::BindGeometry() {
    CProLibGeomVxRec* geometry = FindGeometry();
    if (geometry == nullptr) {
        SetProfil(nullptr);
        update();
        return;
    }
    CVxSpreadInfo* info = GetSpreadInfo();
    // An info that already has a main source keeps its columns and destinations, so only the
    // source is swapped.
    if (info != nullptr && info->GetMainSource() != nullptr) {
        info->SetMainSource(geometry);
    } else {
        CreateSpreadInfo(m_document != nullptr ? m_document->GetRunRecord() : nullptr, geometry);
        BindColumn(PROFIL_NAME, 0);
        BindColumn(PROLIBGEOM_PROFIL, 1);
        GetSpreadInfo()->SetColumnDestination(0, std::make_unique<CVxWndDestination>(this, 0));
        GetSpreadInfo()->SetColumnDestination(1, std::make_unique<CVxWndDestination>(this, 1));
    }
    SetProfil(geometry->GetProfil());
    update();
}

int CProLibGeomGrafView::ShowDataGroup(CVxChangeView* group) {
    CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
    if (auto* profil = dynamic_cast<CProLibProfil*>(source)) {
        SetProfil(profil);
        update();
    }
    // A group without a profile leaves the drawn one as it was and still answers 1.
    return 1;
}

LRESULT CProLibGeomGrafView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_TREECHANGED) {
        BindGeometry();
        return 0;
    }
    return CProLibGrafView::OnMessage(message, wParam, lParam);
}
