#include "timber/ProLibProfilTabellHolder.h"

#include "framework/data/VxRecordClasses.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/TreProfilTree.h"

VX_IMPLEMENT_SERIAL(CProLibProfilTabellHolder, CVxRecord, 510 | VERSIONABLE_SCHEMA)

CProLibProfilTabellHolder::~CProLibProfilTabellHolder() = default;

void CProLibProfilTabellHolder::DeclareColumns(CVxDataExchange& dx) {
    DeclareInt(dx, m_kind, HOLDER_KIND, VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT, 0, "%s", -1, 0,
               0, 0, 0);
    DeclareString(dx, m_key, HOLDER_KEY, 0, 0, "");
    DeclareString(dx, m_name, HOLDER_NAME, 0, 0, "");
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 700);
}

void CProLibProfilTabellHolder::InitRecord() {
    if (m_pProfiles == nullptr) {
        CVxRecordList* list = nullptr;
        if (CTekKjoringRec* run = GetTekRun(this)) list = run->CreateSubList(GetProfilListType());
        m_pProfiles = dynamic_cast<CProLibProfilTabell*>(list);
        if (m_pProfiles == nullptr) {
            delete list;
            m_pProfiles = new CProLibProfilTabell;
        }
        m_pProfiles->SetOwnsFlag(1);
        AddSubList(m_pProfiles);
    }
    CVxRecord::InitRecord();
}

void CProLibProfilTabellHolder::OnAttached(bool openingOrUndoing) {
    CVxRecord::OnAttached(openingOrUndoing);
    if (!openingOrUndoing) SetInt(m_kindOnAttach, HOLDER_KIND);
}

CVxRecordList** CProLibProfilTabellHolder::GetSubListPtr(int listType) {
    if (listType == 710) return reinterpret_cast<CVxRecordList**>(&m_pProfiles);
    return CVxRecord::GetSubListPtr(listType);
}

void CProLibProfilTabellHolder::GetListRecordClasses(const CVxRecordList* list,
                                                     CVxRecordClasses& classes) const {
    if (list != nullptr && list == m_pProfiles) return classes.Add<CProLibProfil>();
    CVxRecord::GetListRecordClasses(list, classes);
}

int CProLibProfilTabellHolder::GetSubListType(const CVxRecordList* list) const {
    return list != nullptr && list == m_pProfiles ? 710 : 0;
}

int CProLibProfilTabellHolder::SetKey(const std::string&) {
    return 0;
}

int CProLibProfilTabellHolder::GetGroupKind() const {
    CVxRecord* group = GetOwnerRecord();
    return group != nullptr ? group->GetInt(GRUPPE_KIND) : -1;
}

CProLibProfil* CProLibProfilTabellHolder::FindProfil(CProLibProfil* profil) const {
    if (profil == nullptr || m_pProfiles == nullptr) return nullptr;
    // Asked at every step of a sizing: the list is walked once, by position (IsSameProfil looks
    // at the name first). A project's copy is found whatever table it remembers.
    for (POSITION pos = m_pProfiles->GetHeadPosition(); pos != nullptr;) {
        auto* p = DynamicDowncast<CProLibProfil>(m_pProfiles->GetNext(pos));
        if (p != nullptr && p->IsSameProfil(profil)) return p;
    }
    return nullptr;
}

int CProLibProfilTabellHolder::WriteText(std::string& out) {
    out += "!\n!     " + GetText(HOLDER_NAME) + "\n!\n";
    int ok = 1;
    for (int i = 0; m_pProfiles != nullptr && i < m_pProfiles->GetCount(); ++i) {
        auto* p = dynamic_cast<CProLibProfil*>(m_pProfiles->GetAt(i));
        const std::string line = p != nullptr ? p->WriteLine() : std::string();
        if (line.empty()) {
            ok = 0;
            continue;
        }
        out += line + "\n";
    }
    return ok;
}

CVxDisplayingNode* CProLibProfilTabellHolder::CreateTreeNode(CVxChangeView*) {
    return TreProfilTree::MakeTableNode();
}
