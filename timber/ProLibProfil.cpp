#include "timber/ProLibProfil.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/ProLibProject.h"
#include "timber/VxProLibBasisDoc.h"

VX_IMPLEMENT_SERIAL(CProLibProfil, CVxElemData, 510 | VERSIONABLE_SCHEMA)

void CProLibProfil::DeclareColumns(CVxDataExchange& dx) {
    CVxElemData::DeclareColumns(dx);
    DeclareString(dx, m_name, PROFIL_NAME, 0, 0, "");
    DeclareString(dx, m_text, PROFIL_TEXT, 0, 0, "");
    DeclareInt(dx, m_kind, PROFIL_KIND, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CProLibProfil::CopyFrom(CProLibProfil* other) {
    if (other != nullptr) CopyColumnsFrom(other, -1, false);
}

int CProLibProfil::PrintConstants(CVxPrintFile&, bool, unsigned) {
    return 0;
}

int CProLibProfil::Draw(CVxDrawing& dc, const std::string& name) {
    if (GetState() != 0) return GetState();
    DrawSketch(dc);
    DrawLabelled(dc, name);
    return 0;
}

std::unique_ptr<IProLibProfilDialog> CProLibProfil::CreateGeometryDialog(CPxtDocument*) {
    return nullptr;
}

std::unique_ptr<IProLibProfilDialog> CProLibProfil::CreateInputDialog(CPxtDocument*) {
    return nullptr;
}

std::unique_ptr<CVxSpreadInfo> CProLibProfil::CreateProfilInfo() {
    return nullptr;
}

int CProLibProfil::ParseValues(const std::string&) {
    return 0;
}

int CProLibProfil::GetInputColumnCount() {
    return GetColumnCount();
}

int CProLibProfil::IsSameAs(CProLibProfil* other) {
    if (other == nullptr || other->GetRuntimeClass() != GetRuntimeClass()) return 0;
    // The name is one of the columns compared and tells the profiles of a table apart: looked
    // at first (a sizing searches the tables at every step).
    if (other->m_name != m_name) return 0;
    return IsEqual(other) ? 1 : 0;
}

namespace {
constexpr char kOriginMark = '\n';
}  // namespace

int CProLibProfil::IsSameProfil(CProLibProfil* other) {
    if (other == nullptr || other->GetRuntimeClass() != GetRuntimeClass()) return 0;
    if (other->m_name != m_name || other->GetDescription() != GetDescription()) return 0;
    // Every other column compared as IsSameAs does: the two descriptions are made alike for the
    // comparison and given back unchanged.
    std::string mine = m_text;
    m_text = other->m_text;
    const bool same = IsEqual(other);
    m_text = std::move(mine);
    return same ? 1 : 0;
}

std::string CProLibProfil::GetDescription() const {
    return m_text.substr(0, m_text.find(kOriginMark));
}

std::string CProLibProfil::GetOrigin() const {
    const std::size_t mark = m_text.find(kOriginMark);
    return mark == std::string::npos ? std::string() : m_text.substr(mark + 1);
}

void CProLibProfil::SetOrigin(const std::string& tableKey) {
    std::string text = GetDescription();
    if (!tableKey.empty()) text += kOriginMark + tableKey;
    SetString(text, PROFIL_TEXT);
}

std::string CProLibProfil::WithOrigin(const std::string& text, const std::string& tableKey) {
    if (tableKey.empty() || text.find(kOriginMark) != std::string::npos) return text;
    return text + kOriginMark + tableKey;
}

int CProLibProfil::SetFromLine(const std::string& name, const std::string& text, int kind,
                               const std::string& values) {
    ChangeString(name, 0, nullptr, PROFIL_NAME);
    SetString(text, PROFIL_TEXT);
    SetInt(kind, PROFIL_KIND);
    return ParseValues(values);
}

CVxRecordList* CProLibProfil::GetTable(bool local) {
    IProLibProject* project = GetProLibProject(this);
    if (local || project == nullptr) return GetOwnerList();
    if (CProLibProfil* library = project->FindTableProfil(this)) return library->GetOwnerList();
    if (CPxtDocument* doc = GetDocument()) doc->WarnOnce(kWarnNoTableForProfil, true, 0);
    return nullptr;
}

int CProLibProfil::GetTableKind() const {
    CVxRecordList* table = GetOwnerList();
    CVxRecord* holder = table != nullptr ? table->GetOwnerRecord() : nullptr;
    return holder != nullptr ? holder->GetInt(HOLDER_KIND) : -1;
}

std::string CProLibProfil::GetTableKey() const {
    CVxRecordList* table = GetOwnerList();
    CVxRecord* holder = table != nullptr ? table->GetOwnerRecord() : nullptr;
    return holder != nullptr ? holder->GetText(HOLDER_KEY) : std::string();
}
