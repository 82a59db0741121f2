/*
 * Binds a form or report to a single rectangular profile and finds which one to show.
 * SetRootSource looks for a default when no profile was given, going through the run record of the
 * root's table document; ProfilShownFor answers for a selected source and shares DefaultSource for
 * the run record.
 */
#include "timber/TreProfilInfo_REKT.h"

#include "framework/data/VxRecordList.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/TreProfilBindings.h"

CTreProfilInfo_REKT::CTreProfilInfo_REKT(C_Rekt_Tre_Profil* profil) {
    SetMainSource(profil);
    for (int c = 0; c < kColumnCount; ++c) MapColumn(c, c);
}

CProLibProfil* CTreProfilInfo_REKT::DefaultSource(CProLibProfilKjoringRec* run) {
    if (run == nullptr) return nullptr;
    if (CProLibProfil* first = run->GetFirstProfil(0)) return first;
    CProLibProfilTabell* list = run->FindTableByKind(0);
    // The count is tested before the first record is fetched, so an empty table gives null.
    if (list == nullptr || list->GetCount() == 0) return nullptr;
    return dynamic_cast<CProLibProfil*>(list->GetAt(0));
}

namespace {

CProLibProfil* FirstProfilOf(CProLibProfilTabellHolder* table) {
    // Null is allowed because callers pass the result of a cast straight in; a record that is no
    // table counts as one without profiles.
    if (table == nullptr || table->GetProfiles() == nullptr ||
        table->GetProfiles()->GetCount() == 0)
        return nullptr;
    return dynamic_cast<CProLibProfil*>(table->GetProfiles()->GetAt(0));
}

}  // namespace

CProLibProfil* CTreProfilInfo_REKT::ProfilShownFor(CVxDataSource* source) {
    if (auto* profil = dynamic_cast<CProLibProfil*>(source)) return profil;
    if (auto* table = dynamic_cast<CProLibProfilTabellHolder*>(source)) return FirstProfilOf(table);
    if (auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(source)) {
        CVxRecordList* tables = group->GetTables();
        // Goes on past empty tables: with tables of 0, 0 and 5 profiles, the first profile of the
        // third is shown.
        for (int i = 0; tables != nullptr && i < tables->GetCount(); ++i)
            if (CProLibProfil* first =
                    FirstProfilOf(dynamic_cast<CProLibProfilTabellHolder*>(tables->GetAt(i))))
                return first;
        return nullptr;
    }
    if (auto* run = dynamic_cast<CProLibProfilKjoringRec*>(source)) return DefaultSource(run);
    return nullptr;
}

void CTreProfilInfo_REKT::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    if (GetMainSource() == nullptr)
        if (CProLibProfil* profil = DefaultSource(TableRunOf(source))) SetMainSource(profil);
}
