#include "timber/C_Rekt_Tre_TabellHolder.h"

#include "framework/data/VxChangeView.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/TreProfilTree.h"

VX_IMPLEMENT_SERIAL(C_Rekt_Tre_TabellHolder, CTreProfilTabellHolder, 510 | VERSIONABLE_SCHEMA)

CVxRecord* C_Rekt_Tre_TabellHolder::CreateListRecord(CVxRecordList* list, int typeValue,
                                                     int column) {
    if (list != nullptr && list == GetProfiles()) return new C_Rekt_Tre_Profil;
    return CTreProfilTabellHolder::CreateListRecord(list, typeValue, column);
}

void C_Rekt_Tre_TabellHolder::GetListRecordClasses(const CVxRecordList* list,
                                                   CVxRecordClasses& classes) const {
    if (list != nullptr && list == GetProfiles()) return classes.Add<C_Rekt_Tre_Profil>();
    CTreProfilTabellHolder::GetListRecordClasses(list, classes);
}

CVxChangeView* C_Rekt_Tre_TabellHolder::GetChangeView(int number, bool existingOnly) {
    if (number != 0) return nullptr;
    const bool made = !existingOnly && CTreProfilTabellHolder::GetChangeView(0, true) == nullptr;
    CVxChangeView* group = CTreProfilTabellHolder::GetChangeView(0, existingOnly);
    if (group == nullptr || !made) return group;
    group->SetFormView(TreProfilTree::kListForm, 0);
    group->SetDetailView(TreProfilTree::kEmptyDetail, 0);
    group->SetTreeFlags(VX_TREE_HAND_OVER_GROUP, true);
    for (unsigned format : TreProfilTree::TableFormats()) group->AddClipboardFormat(format);
    group->SetImage(TreProfilTree::TableImage(GetInt(HOLDER_KIND)));
    return group;
}
