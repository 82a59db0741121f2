#include "timber/ProLibProfilGruppeHolder.h"

#include "framework/data/VxRecordClasses.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/ProLibStatusTag.h"
#include "timber/TreProfilTree.h"

VX_IMPLEMENT_SERIAL(CProLibProfilGruppeHolder, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CProLibProfilGruppeHolder::DeclareColumns(CVxDataExchange& dx) {
    DeclareInt(dx, m_kind, 0, VXF_DEFAULT, 0, "%s", -1, 0, 0, 0, 0);
    DeclareString(dx, m_key, 1, 0, 0, "");
    DeclareString(dx, m_name, 2, 0, 0, "");
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 701);
}

const CVxSubListTable<CProLibProfilGruppeHolder> CProLibProfilGruppeHolder::kSubLists = {
    {700, &CProLibProfilGruppeHolder::m_pTables},
};

void CProLibProfilGruppeHolder::InitRecord() {
    kSubLists.Create(*this,
                     [this](const auto& slot) { return NewRunSubListOrPlain(this, slot.type); });
    CVxRecord::InitRecord();
}

CVxRecordList** CProLibProfilGruppeHolder::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CVxRecord::GetSubListPtr(listType);
}

void CProLibProfilGruppeHolder::GetListRecordClasses(const CVxRecordList* list,
                                                     CVxRecordClasses& classes) const {
    if (list != nullptr && list == m_pTables) return classes.Add<CProLibProfilTabellHolder>();
    CVxRecord::GetListRecordClasses(list, classes);
}

int CProLibProfilGruppeHolder::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

CProLibProfilTabellHolder* CProLibProfilGruppeHolder::FindTableByKey(const std::string& key) const {
    if (m_pTables == nullptr) return nullptr;
    for (int i = 0; i < m_pTables->GetCount(); ++i) {
        auto* t = dynamic_cast<CProLibProfilTabellHolder*>(m_pTables->GetAt(i));
        if (t != nullptr && t->GetText(HOLDER_KEY) == key) return t;
    }
    return nullptr;
}

CProLibProfilTabellHolder* CProLibProfilGruppeHolder::FindTableByKeyPath(
    const std::string& key) const {
    if (m_pTables == nullptr) return nullptr;
    const auto path = [](const std::string& k) {
        std::string rest, tag;
        int status = -1;
        SplitStatusTag(k, rest, tag, status);
        return rest;
    };
    const std::string wanted = path(key);
    for (int i = 0; i < m_pTables->GetCount(); ++i) {
        auto* t = dynamic_cast<CProLibProfilTabellHolder*>(m_pTables->GetAt(i));
        if (t != nullptr && path(t->GetText(HOLDER_KEY)) == wanted) return t;
    }
    return nullptr;
}

CProLibProfilTabellHolder* CProLibProfilGruppeHolder::FindOrCreateTable(const std::string& key,
                                                                        int& created) {
    created = 0;
    if (IsIgnoredTableKey(key) != 0 || m_pTables == nullptr) return nullptr;
    if (CProLibProfilTabellHolder* t = FindTableByKey(key)) return t;
    CVxRecord* made = CreateListRecord(m_pTables, GetGroupKind(), 0);
    auto* table = dynamic_cast<CProLibProfilTabellHolder*>(made);
    if (table == nullptr) {
        if (made != nullptr) CVxRecord::Delete(made);
        return nullptr;
    }
    if (m_pTables->AddTail(table) == nullptr) return nullptr;
    table->SetKey(key);
    created = 1;
    return table;
}

CProLibProfil* CProLibProfilGruppeHolder::FindProfil(CProLibProfil* profil) const {
    if (m_pTables == nullptr) return nullptr;
    for (int i = 0; i < m_pTables->GetCount(); ++i) {
        auto* t = dynamic_cast<CProLibProfilTabellHolder*>(m_pTables->GetAt(i));
        if (t == nullptr) continue;
        if (CProLibProfil* p = t->FindProfil(profil)) return p;
    }
    return nullptr;
}

int CProLibProfilGruppeHolder::SetKey(const std::string&) {
    return 0;
}

int CProLibProfilGruppeHolder::IsIgnoredTableKey(const std::string&) {
    return 0;
}

int CProLibProfilGruppeHolder::AddProfilLine(const std::string& key, const std::string& name,
                                             const std::string& text, const std::string& values,
                                             int kind) {
    CProLibProfilTabellHolder* table = FindTableByKey(key);
    if (table == nullptr || table->GetProfiles() == nullptr) return 0;
    return table->GetProfiles()->AddOrUpdateProfil(name, text, kind, values);
}

int CProLibProfilGruppeHolder::WriteText(std::string& out) {
    out += "!\n!     " + GetText(GRUPPE_NAME) + "\n!\n";
    int ok = 1;
    for (int i = 0; m_pTables != nullptr && i < m_pTables->GetCount(); ++i) {
        auto* t = dynamic_cast<CProLibProfilTabellHolder*>(m_pTables->GetAt(i));
        if (t == nullptr || t->WriteText(out) != 1) ok = 0;
    }
    return ok;
}

CVxDisplayingNode* CProLibProfilGruppeHolder::CreateTreeNode(CVxChangeView*) {
    return TreProfilTree::MakeGroupNode();
}
