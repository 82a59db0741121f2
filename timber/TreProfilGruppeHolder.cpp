/*
 * Makes a timber group out of its key and decides which classes its tables have. SetKey derives
 * kind and name from the key, CreateListRecord picks the table class by type value, and
 * GetChangeView passes data group 0 through UpdateNode so that its flag and image follow the
 * group's present state.
 */
#include "timber/TreProfilGruppeHolder.h"

#include "framework/data/VxChangeView.h"
#include "timber/C_Rekt_Tre_TabellHolder.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibStatusTag.h"
#include "timber/TreProfilTree.h"
#include "timber/TreTableKeys.h"

VX_IMPLEMENT_SERIAL(CTreProfilGruppeHolder, CProLibProfilGruppeHolder, 510 | VERSIONABLE_SCHEMA)

CVxRecord* CTreProfilGruppeHolder::CreateListRecord(CVxRecordList* list, int typeValue,
                                                    int column) {
    // The group's own table list alone is handled here; other lists go to the base class.
    if (list != nullptr && list == GetTables()) {
        if (typeValue == 0) return new C_Rekt_Tre_TabellHolder;
        return new CTreProfilTabellHolder;
    }
    return CProLibProfilGruppeHolder::CreateListRecord(list, typeValue, column);
}

void CTreProfilGruppeHolder::GetListRecordClasses(const CVxRecordList* list,
                                                  CVxRecordClasses& classes) const {
    if (list != nullptr && list == GetTables()) {
        // Must name the same classes that CreateListRecord makes for this list.
        classes.Add<C_Rekt_Tre_TabellHolder>();
        classes.Add<CTreProfilTabellHolder>();
        return;
    }
    CProLibProfilGruppeHolder::GetListRecordClasses(list, classes);
}

int CTreProfilGruppeHolder::SetKey(const std::string& key) {
    std::string rest, tag;
    int status = -1;
    SplitStatusTag(key, rest, tag, status);
    // The kind is looked up without the status tag, while the key is stored with it. An unknown
    // key is stored too, with kind -1, and the answer 0 tells the caller.
    const int kind = TreTableKeys::GroupKind(rest);
    SetInt(kind, GRUPPE_KIND);
    SetString(key, GRUPPE_KEY);
    ChangeString(TreTableKeys::GroupName(kind), 0, nullptr, GRUPPE_NAME);
    return kind != -1 ? 1 : 0;
}

int CTreProfilGruppeHolder::IsIgnoredTableKey(const std::string& key) {
    std::string rest, tag;
    int status = -1;
    SplitStatusTag(key, rest, tag, status);
    return TreTableKeys::IsIgnoredTableKey(rest) ? 1 : 0;
}

CProLibProfilTabell* CTreProfilGruppeHolder::FindTableByKind(int kind) const {
    CVxRecordList* tables = GetTables();
    for (int i = 0; tables != nullptr && i < tables->GetCount(); ++i) {
        auto* t = dynamic_cast<CProLibProfilTabellHolder*>(tables->GetAt(i));
        // The first match ends the search, even when its profile list is null.
        if (t != nullptr && (kind == -1 || t->GetInt(HOLDER_KIND) == kind)) return t->GetProfiles();
    }
    return nullptr;
}

CVxChangeView* CTreProfilGruppeHolder::GetChangeView(int number, bool existingOnly) {
    CVxChangeView* group = CProLibProfilGruppeHolder::GetChangeView(number, existingOnly);
    // Runs on a fetched group as well as a new one, because tables may have been added since the
    // last call.
    if (group != nullptr && number == 0) UpdateNode(group);
    return group;
}

void CTreProfilGruppeHolder::UpdateNode(CVxChangeView* group) {
    if (group == nullptr) return;
    if (GetTables() != nullptr && GetTables()->GetCount() > 0)
        group->SetFlags(VX_GROUP_NOT_SELECTABLE, false);
    group->SetImage(TreProfilTree::GroupImage(GetGroupKind()));
}
