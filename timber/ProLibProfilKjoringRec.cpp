#include "timber/ProLibProfilKjoringRec.h"

#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/ProLibStatusTag.h"
#include "timber/ProLibTextLine.h"

VX_IMPLEMENT_SERIAL(CProLibProfilKjoringRec, CTekKjoringRec, 520 | VERSIONABLE_SCHEMA)

bool CProLibProfilKjoringRec::tableAdministration = false;

namespace {
constexpr std::uint32_t kRetagFlags = VXC_VALIDATE | VXC_AFTER;

CProLibProfilTabellHolder* TableAt(CProLibProfilGruppeHolder* group, int i) {
    return dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetAt(i));
}
}  // namespace

CProLibProfilKjoringRec::CProLibProfilKjoringRec() = default;

void CProLibProfilKjoringRec::DeclareColumns(CVxDataExchange& dx) {
    CTekKjoringRec::DeclareColumns(dx);
    DeclareInt(dx, m_status, PROLIB_STATUS, VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr, 0, 0, 0, 0, 0);
}

const CVxSubListTable<CProLibProfilKjoringRec> CProLibProfilKjoringRec::kSubLists = {
    {701, &CProLibProfilKjoringRec::m_pGroups, VxNewRecord<CProLibProfilGruppeHolder>},
};

void CProLibProfilKjoringRec::InitRecord() {
    CTekKjoringRec::InitRecord();
    kSubLists.Create(*this, [this](const auto& slot) {
        CVxRecordList* list = CreateSubList(slot.type);
        return list != nullptr ? list : new CVxRecordList;
    });
}

void CProLibProfilKjoringRec::OnNewDocument() {
    CTekKjoringRec::OnNewDocument();
    SetInt(tableAdministration ? 0 : 1, PROLIB_STATUS);
}

CVxRecordList** CProLibProfilKjoringRec::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CTekKjoringRec::GetSubListPtr(listType);
}

int CProLibProfilKjoringRec::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

CVxRecordList* CProLibProfilKjoringRec::CreateSubList(int listType) {
    if (listType == 700 || listType == 701) return new CVxRecordList;
    if (listType == 710) return new CProLibProfilTabell;
    return nullptr;
}

CVxRecord* CProLibProfilKjoringRec::CreateListRecord(CVxRecordList* list, int typeValue,
                                                     int column) {
    const int type = kSubLists.TypeOf(*this, list);
    // The run record's own lists (its report fonts and blank lines) make the base's records.
    if (type == 0) return CTekKjoringRec::CreateListRecord(list, typeValue, column);
    return kSubLists.NewRecord(*this, type);
}

void CProLibProfilKjoringRec::GetListRecordClasses(const CVxRecordList* list,
                                                   CVxRecordClasses& classes) const {
    const int type = kSubLists.TypeOf(*this, list);
    if (type == 0) return CTekKjoringRec::GetListRecordClasses(list, classes);
    kSubLists.AddRecordClasses(type, classes);
}

int CProLibProfilKjoringRec::IsEditable() {
    if (tableAdministration) return m_bEditing ? 1 : 0;
    return GetStatus() == 2 && m_bEditing ? 1 : 0;
}

int CProLibProfilKjoringRec::MayModify() {
    return GetStatus() > 0 ? 1 : IsEditable();
}

CProLibProfilGruppeHolder* CProLibProfilKjoringRec::FindOrCreateGroup(std::string& key,
                                                                      int& created) {
    created = 0;
    std::string rest, tag;
    int s = -1;
    SplitStatusTag(key, rest, tag, s, -1);
    const int d = GetStatus();
    if (s != -1 && s > d) {
        ApplyStatusToAll(s);
        ChangeInt(s, kRetagFlags, nullptr, PROLIB_STATUS);
    } else if (s != -1 && s < d) {
        ReplaceStatusTag(key, d, s);
    }
    const auto slash = key.rfind('/');
    const std::string groupKey =
        slash != std::string::npos && slash > 0 ? key.substr(0, slash) : key;
    if (IsIgnoredGroupKey(groupKey) != 0 || m_pGroups == nullptr) return nullptr;
    CProLibProfilGruppeHolder* group = nullptr;
    for (int i = 0; i < m_pGroups->GetCount() && group == nullptr; ++i) {
        auto* g = dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetAt(i));
        if (g != nullptr && g->GetText(GRUPPE_KEY) == groupKey) group = g;
    }
    if (group == nullptr) {
        POSITION pos = m_pGroups->AddTail(nullptr);
        group = pos != nullptr
                    ? dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetRecordAt(pos))
                    : nullptr;
        if (group == nullptr) return nullptr;
        group->SetKey(groupKey);
    }
    group->FindOrCreateTable(key, created);
    return group;
}

CProLibProfilTabell* CProLibProfilKjoringRec::FindTableList(std::string key) {
    int created = 0;
    CProLibProfilGruppeHolder* group = FindOrCreateGroup(key, created);
    if (group == nullptr) return nullptr;
    CProLibProfilTabellHolder* table = group->FindTableByKey(key);
    if (table == nullptr && key.empty() && group->GetTables()->GetCount() > 0)
        table = TableAt(group, 0);
    return table != nullptr ? table->GetProfiles() : nullptr;
}

CProLibProfilGruppeHolder* CProLibProfilKjoringRec::FindGroupByKind(int kind) {
    if (m_pGroups == nullptr || m_pGroups->GetCount() == 0) return nullptr;
    for (int i = 0; i < m_pGroups->GetCount(); ++i) {
        auto* g = dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetAt(i));
        if (g != nullptr && g->GetGroupKind() == kind) return g;
    }
    return kind == -1 ? dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetAt(0)) : nullptr;
}

CProLibProfilTabell* CProLibProfilKjoringRec::FindTableByKind(int kind) {
    if (m_pGroups == nullptr) return nullptr;
    for (int i = 0; i < m_pGroups->GetCount(); ++i) {
        auto* g = dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetAt(i));
        if (g == nullptr) continue;
        for (int j = 0; j < g->GetTables()->GetCount(); ++j) {
            CProLibProfilTabellHolder* t = TableAt(g, j);
            if (t != nullptr && (kind == -1 || t->GetInt(HOLDER_KIND) == kind))
                return t->GetProfiles();
        }
    }
    return nullptr;
}

CProLibProfil* CProLibProfilKjoringRec::GetFirstProfil(int groupKind) {
    CProLibProfilGruppeHolder* g = FindGroupByKind(groupKind);
    if (g == nullptr) return nullptr;
    for (int j = 0; j < g->GetTables()->GetCount(); ++j) {
        CProLibProfilTabellHolder* t = TableAt(g, j);
        if (t != nullptr && t->GetProfiles()->GetCount() > 0)
            return dynamic_cast<CProLibProfil*>(t->GetProfiles()->GetAt(0));
    }
    return nullptr;
}

CProLibProfil* CProLibProfilKjoringRec::FindProfil(CProLibProfil* profil) {
    if (m_pGroups == nullptr) return nullptr;
    for (int i = 0; i < m_pGroups->GetCount(); ++i) {
        auto* g = dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetAt(i));
        if (g == nullptr) continue;
        if (CProLibProfil* p = g->FindProfil(profil)) return p;
    }
    return nullptr;
}

CProLibProfil* CProLibProfilKjoringRec::FindProfilInTable(CProLibProfil* profil,
                                                          const std::string& tableKey) {
    if (m_pGroups == nullptr || tableKey.empty()) return nullptr;
    for (int i = 0; i < m_pGroups->GetCount(); ++i) {
        auto* g = dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetAt(i));
        CProLibProfilTabellHolder* t = g != nullptr ? g->FindTableByKeyPath(tableKey) : nullptr;
        if (CProLibProfil* p = t != nullptr ? t->FindProfil(profil) : nullptr) return p;
    }
    return nullptr;
}

int CProLibProfilKjoringRec::ApplyStatusToAll(int status) {
    if (m_pGroups == nullptr) return 1;
    const int from = GetStatus();
    int ok = 1;
    // Groups and tables keep their keys in the same column.
    static_assert(static_cast<int>(GRUPPE_KEY) == static_cast<int>(HOLDER_KEY));
    auto retag = [&](CVxRecord* r) {
        std::string key = r->GetText(HOLDER_KEY);
        if (ReplaceStatusTag(key, status, from) == 0) {
            ok = 0;
            return;
        }
        r->ChangeString(key, kRetagFlags, nullptr, HOLDER_KEY);
    };
    for (int i = 0; i < m_pGroups->GetCount(); ++i) {
        auto* g = dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetAt(i));
        if (g == nullptr) continue;
        retag(g);
        for (int j = 0; j < g->GetTables()->GetCount(); ++j)
            if (CProLibProfilTabellHolder* t = TableAt(g, j)) retag(t);
    }
    return ok;
}

int CProLibProfilKjoringRec::ReadTextLine(const std::string& line) {
    if (line.empty() || line[0] == '!') return 0;
    if (line.find_first_not_of(" \t\r\n") == std::string::npos) return 0;
    ProLibTextLine fields;
    SplitTextLine(line, fields);
    // A line without a key names no table, one without a name no profile (a line of another
    // kind of file: a profile is found by its name within its table).
    if (fields.key.empty() || fields.name.empty()) return 0;
    int created = 0;
    CProLibProfilGruppeHolder* group = FindOrCreateGroup(fields.key, created);
    if (group == nullptr) return 0;
    return group->AddProfilLine(fields.key, fields.name, fields.description, fields.values,
                                fields.kind);
}

int CProLibProfilKjoringRec::WriteText(std::string& out) {
    int ok = 1;
    for (int i = 0; m_pGroups != nullptr && i < m_pGroups->GetCount(); ++i) {
        auto* g = dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetAt(i));
        if (g == nullptr || g->WriteText(out) != 1) ok = 0;
    }
    return ok;
}
