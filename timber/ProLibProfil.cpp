/*
 * Implements the common part of a cross-section profile: its name, description and kind columns,
 * comparison, and the way back to its table. The origin, the key of the table a copy came from, is
 * no column of its own; it travels in the file behind the description and is split off again on
 * loading. Geometry, dialogs and value parsing are left to derived classes, with null or 0 as the
 * answers here.
 */
#include "timber/ProLibProfil.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "platform/archive.h"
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
    if (other == nullptr) return;
    // The origin is not a declared column, so the column copy misses it and it is copied
    // separately below.
    CopyColumnsFrom(other, -1, false);
    m_origin = other->m_origin;
}

int CProLibProfil::PrintConstants(CVxPrintFile&, bool, unsigned) {
    return 0;
}

int CProLibProfil::Draw(CVxDrawing& dc, const std::string& name) {
    // A non-zero state is returned as the result and nothing is drawn; 0 means the sketch and
    // labels were drawn.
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

// Stricter than IsSameProfil, since the origins must match too.
int CProLibProfil::IsSameAs(CProLibProfil* other) {
    if (other == nullptr || other->GetRuntimeClass() != GetRuntimeClass()) return 0;
    // The name is one of the columns compared and tells the profiles of a table apart: looked
    // at first (a sizing searches the tables at every step).
    if (other->m_name != m_name || other->m_origin != m_origin) return 0;
    return IsEqual(other) ? 1 : 0;
}

// Ignores the origin, so a project copy can match a library profile that carries no origin or
// another one.
int CProLibProfil::IsSameProfil(CProLibProfil* other) {
    if (other == nullptr || other->GetRuntimeClass() != GetRuntimeClass()) return 0;
    if (other->m_name != m_name) return 0;
    return IsEqual(other) ? 1 : 0;
}

namespace {
constexpr char kOriginMark = '\n';
}  // namespace

void CProLibProfil::SetDescription(const std::string& description, const std::string& origin) {
    SetString(description, PROFIL_TEXT);
    m_origin = origin;
}

// Description "Sawn" with origin "K1" is stored as "Sawn", a line break and "K1"; without an
// origin the description is stored unchanged.
std::string CProLibProfil::GetStoredText() const {
    return m_origin.empty() ? m_text : m_text + kOriginMark + m_origin;
}

CProLibProfil::StoredText CProLibProfil::SplitStoredText(std::string_view text) {
    // The first line break ends the description, so a description must not contain one itself.
    // Text without a break gives an empty origin.
    const std::size_t mark = text.find(kOriginMark);
    if (mark == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, mark)), std::string(text.substr(mark + 1))};
}

bool CProLibProfil::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CVxElemData::GetLoadFlags(ar, flags)) return false;
    flags |= 4;  // OnColumnLoaded parts the description column's text
    return true;
}

void CProLibProfil::OnColumnLoaded(int column, CArchive& ar) {
    CVxElemData::OnColumnLoaded(column, ar);
    if (column != PROFIL_TEXT) return;
    // Splitting must wait until the base class has loaded the column. The parts are new strings,
    // so m_text can be overwritten.
    StoredText stored = SplitStoredText(m_text);
    m_text = std::move(stored.description);
    m_origin = std::move(stored.origin);
}

void CProLibProfil::WriteFileText(CArchive& ar, const std::string& member) const {
    // Compares addresses, not contents: a name that happens to equal the description must not get
    // the origin appended.
    if (&member == &m_text)
        ar.WriteString(GetStoredText());
    else
        CVxElemData::WriteFileText(ar, member);
}

// The result is that of ParseValues, so the name, text and kind stay set even when the values are
// not accepted.
int CProLibProfil::SetFromLine(const std::string& name, const std::string& text, int kind,
                               const std::string& values) {
    ChangeString(name, 0, nullptr, PROFIL_NAME);
    SetString(text, PROFIL_TEXT);
    SetInt(kind, PROFIL_KIND);
    return ParseValues(values);
}

// With `local`, or outside a project, this is the list the profile itself stands in. Otherwise it
// is the list of the matching library profile, or null after a warning when no open table has one.
CVxRecordList* CProLibProfil::GetTable(bool local) {
    IProLibProject* project = GetProLibProject(this);
    if (local || project == nullptr) return GetOwnerList();
    if (CProLibProfil* library = project->FindTableProfil(this)) return library->GetOwnerList();
    if (CPxtDocument* doc = GetDocument()) doc->WarnOnce(kWarnNoTableForProfil, true, 0);
    return nullptr;
}

// The kind is read from the record that owns the list; -1 when the profile is in no list or the
// list has no owner.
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
