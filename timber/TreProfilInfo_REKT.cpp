#include "timber/TreProfilInfo_REKT.h"

#include "framework/data/VxRecordList.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreProfilBindings.h"

CTreProfilInfo_REKT::CTreProfilInfo_REKT(C_Rekt_Tre_Profil* profil) {
    SetMainSource(profil);
    for (int c = 0; c < kColumnCount; ++c) MapColumn(c, c);
}

CProLibProfil* CTreProfilInfo_REKT::DefaultSource(CProLibProfilKjoringRec* run) {
    if (run == nullptr) return nullptr;
    if (CProLibProfil* first = run->GetFirstProfil(0)) return first;
    CProLibProfilTabell* list = run->FindTableByKind(0);
    if (list == nullptr || list->GetCount() == 0) return nullptr;
    return dynamic_cast<CProLibProfil*>(list->GetAt(0));
}

void CTreProfilInfo_REKT::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    if (GetMainSource() == nullptr)
        if (CProLibProfil* profil = DefaultSource(TableRunOf(source))) SetMainSource(profil);
}
