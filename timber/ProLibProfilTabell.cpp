#include "timber/ProLibProfilTabell.h"

#include "platform/messagebox.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilTabellHolder.h"

VX_IMPLEMENT_SERIAL(CProLibProfilTabell, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

int CProLibProfilTabell::GetTableKind() const {
    CVxRecord* holder = GetOwnerRecord();
    return holder != nullptr ? holder->GetInt(HOLDER_KIND) : -1;
}

int CProLibProfilTabell::GetGroupKind() const {
    CVxRecord* holder = GetOwnerRecord();
    CVxRecord* group = holder != nullptr ? holder->GetOwnerRecord() : nullptr;
    return group != nullptr ? group->GetInt(GRUPPE_KIND) : -1;
}

CProLibProfil* CProLibProfilTabell::FindByName(const std::string& name) const {
    for (int i = 0; i < GetCount(); ++i) {
        auto* p = dynamic_cast<CProLibProfil*>(GetAt(i));
        if (p != nullptr && p->GetText(PROFIL_NAME) == name) return p;
    }
    return nullptr;
}

int CProLibProfilTabell::AddOrUpdateProfil(const std::string& name, const std::string& text,
                                           int kind, const std::string& values) {
    CProLibProfil* p = FindByName(name);
    if (p == nullptr) {
        POSITION pos = AddTail(nullptr);
        p = pos != nullptr ? dynamic_cast<CProLibProfil*>(GetRecordAt(pos)) : nullptr;
    }
    if (p == nullptr) return 0;
    return p->SetFromLine(name, text, kind, values);
}

CProLibProfil* CProLibProfilTabell::ReadProfilFromArchive(CArchive&) {
    VxMessageBox("Dette gikk til @&* @@\xC2\xA3$!");
    return nullptr;
}
