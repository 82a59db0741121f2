/*
 * Binds the table windows to a profile list or to a table record. Once the base has taken a root
 * source, a binding without a main source goes from that root to its table document's run record
 * through TableRunOf, and from there to a table through its own DefaultSource.
 */
#include "timber/TreProfilBindings.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"

CProLibProfilKjoringRec* TableRunOf(CVxDataSource* source) {
    if (source == nullptr) return nullptr;
    // Tried from the nearest to the farthest. A run record of another class fails its cast and the
    // search goes on to the document, so a source outside a table document ends in null.
    if (auto* run = dynamic_cast<CProLibProfilKjoringRec*>(source)) return run;
    if (auto* run = dynamic_cast<CProLibProfilKjoringRec*>(source->GetRunRecord())) return run;
    CPxtDocument* doc = source->GetDocument();
    return doc != nullptr ? dynamic_cast<CProLibProfilKjoringRec*>(doc->GetRunRecord()) : nullptr;
}

CTreProfilListInfo_REKT::CTreProfilListInfo_REKT(CProLibProfilTabell* list) {
    SetMainSource(list);
    // Record columns 1 and 2, description and kind, are left out, so spread column 1 shows record
    // column 3.
    MapColumn(0, 0);
    MapColumn(1, 3);
    MapColumn(2, 4);
}

CProLibProfilTabell* CTreProfilListInfo_REKT::DefaultSource(CProLibProfilKjoringRec* run) {
    if (run == nullptr) return nullptr;
    if (CProLibProfilGruppeHolder* group = run->FindGroupByKind(0)) {
        // A group that is missing or empty, or whose first record has no profile list, falls
        // through to the search by table kind.
        CVxRecordList* tables = group->GetTables();
        if (tables != nullptr && tables->GetCount() > 0)
            if (auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(tables->GetAt(0)))
                if (holder->GetProfiles() != nullptr) return holder->GetProfiles();
    }
    return run->FindTableByKind(0);
}

void CTreProfilListInfo_REKT::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    if (GetMainSource() == nullptr)
        if (CProLibProfilTabell* list = DefaultSource(TableRunOf(source))) SetMainSource(list);
}

bool CTreProfilListInfo_REKT::IsCellLocked(int spreadColumn, int row) {
    (void)spreadColumn, (void)row;
    CProLibProfilKjoringRec* run = TableRunOf(GetMainSource());
    // Without a table document's run record there is nothing to ask, and the cells stay open.
    return run != nullptr && run->MayModify() == 0;
}

CTreProfilHolderInfo::CTreProfilHolderInfo(CVxRecord* holder) {
    SetMainSource(holder);
    for (int c = 0; c < 3; ++c) MapColumn(c, c);
}

CVxRecord* CTreProfilHolderInfo::DefaultSource(CProLibProfilKjoringRec* run) {
    if (run == nullptr) return nullptr;
    if (CProLibProfilGruppeHolder* group = run->FindGroupByKind(-1)) {
        CVxRecordList* tables = group->GetTables();
        if (tables != nullptr && tables->GetCount() > 0) return tables->GetAt(0);
    }
    CProLibProfilTabell* list = run->FindTableByKind(0);
    // The search by kind finds a profile list; the record bound here is the one that owns it.
    return list != nullptr ? list->GetOwnerRecord() : nullptr;
}

void CTreProfilHolderInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    if (GetMainSource() == nullptr)
        if (CVxRecord* holder = DefaultSource(TableRunOf(source))) SetMainSource(holder);
}
