#include "timber/TreProgKjorVxRec.h"

#include "framework/data/PxtDocument.h"
#include "platform/messagebox.h"
#include "statics/StaticsRun.h"
#include "timber/TreMatEuroRec.h"
#include "timber/TreTverrUtsRec.h"

VX_IMPLEMENT_DYNAMIC(CTreProgKjorVxRec, CTreBibKjorVxRec)

namespace {
constexpr std::uint32_t kUserAfter = VXC_AFTER | VXC_FROM_CONTROL;
}  // namespace

CTreProgKjorVxRec* AsTreProgKjorVxRec(CObject* object) {
    return DynamicDowncast<CTreProgKjorVxRec>(object);
}

void CTreProgKjorVxRec::DeclareColumns(CVxDataExchange& dx) {
    CTreBibKjorVxRec::DeclareColumns(dx);
    DeclareRecordFlags(dx, 0);
    DeclareInt(dx, m_programType, TREPROG_PROGRAM_TYPE, VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr, 0,
               0, 0, 0, 0);
    DeclareInt(dx, m_annex, TREPROG_ANNEX, VXF_DEFAULT, 0, nullptr, 1, 0, 0, 0, 0);
}

// The lists every program's run record holds; the program's order (GetListOrder) picks the rows,
// among its own table's.
const CVxSubListTable<CTreProgKjorVxRec> CTreProgKjorVxRec::kSubLists = {
    {kListCalculationSettings,
     &CTreProgKjorVxRec::m_pSettings,
     {[](CTreProgKjorVxRec& run) { return run.NewCalculationSettings(); }, nullptr}},
    {kListPrintSettings, &CTreProgKjorVxRec::m_pPrint, VxNewRecord<CTreTverrUtsRec>},
    {kListMaterials, &CTreProgKjorVxRec::m_pMaterials},
    {kListGeometries, &CTreProgKjorVxRec::m_pSections},
    {kListMembers, &CTreProgKjorVxRec::m_pMembers},
};

void CTreProgKjorVxRec::InitRecord() {
    CTreBibKjorVxRec::InitRecord();
    for (int listType : GetListOrder()) {
        CVxRecordList** member = GetSubListPtr(listType);
        if (member == nullptr || *member != nullptr) continue;
        *member = CreateSubList(listType);
        (*member)->SetOwnsFlag(1);
        AddSubList(*member);
    }
}

CVxRecordList* CTreProgKjorVxRec::CreateSubList(int listType) {
    if (listType == kListCalculationSettings || listType == kListPrintSettings)
        return new CVxRecordList;
    return CTreBibKjorVxRec::CreateSubList(listType);
}

CVxRecord* CTreProgKjorVxRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = kSubLists.NewRecord(*this, kSubLists.TypeOf(*this, list)))
        return record;
    return CTreBibKjorVxRec::CreateListRecord(list, typeValue, column);
}

void CTreProgKjorVxRec::GetListRecordClasses(const CVxRecordList* list,
                                             CVxRecordClasses& classes) const {
    const int type = kSubLists.TypeOf(*this, list);
    if (type == kListCalculationSettings) return classes.Add(GetCalculationSettingsClass());
    CVxRecordClasses made;
    kSubLists.AddRecordClasses(type, made);
    if (made.IsEmpty()) return CTreBibKjorVxRec::GetListRecordClasses(list, classes);
    for (const CRuntimeClass* cls : made.Classes()) classes.Add(cls);
}

CVxRecordList** CTreProgKjorVxRec::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CTreBibKjorVxRec::GetSubListPtr(listType);
}

int CTreProgKjorVxRec::GetSubListType(const CVxRecordList* list) const {
    const int type = kSubLists.TypeOf(*this, list);
    return type != 0 ? type : CTreBibKjorVxRec::GetSubListType(list);
}

bool CTreProgKjorVxRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                       int column) {
    if ((flags & kUserAfter) == kUserAfter && column == TREPROG_ANNEX)
        GiveAnnexToMaterials(*static_cast<std::int32_t*>(value), flags);
    return CTreBibKjorVxRec::OnColumnChange(value, flags, sender, column);
}

void CTreProgKjorVxRec::ChangeNationalAnnex(int annex, std::uint32_t flags) {
    ChangeInt(annex, flags, nullptr, TREPROG_ANNEX);
    if (flags == 0) GiveAnnexToMaterials(annex, 0);
}

void CTreProgKjorVxRec::GiveAnnexToMaterials(int annex, std::uint32_t flags) {
    for (int i = 0; i < GetAnnexMaterialCount(); ++i)
        if (auto* material = dynamic_cast<CTreMatEuroRec*>(GetMaterial(i)))
            material->SetNationalAnnex(annex, static_cast<int>(flags));
}

void CTreProgKjorVxRec::EnsureOne(CVxRecordList* list) {
    if (list != nullptr && list->GetCount() == 0) list->AddTail(nullptr, 0, nullptr);
}

void CTreProgKjorVxRec::EnsureSettingsRecords() {
    EnsureOne(m_pSettings);
    EnsureOne(m_pPrint);
}

int CTreProgKjorVxRec::Validate(int group) {
    if (group == kValidateResults) {
        CPxtDocument* doc = GetDocument();
        return doc != nullptr && doc->AreDesignResultsValid() ? 1 : 0;
    }
    const std::vector<int> found = CollectMessages(group);
    if (group == kValidateAll)
        for (int id : found) VxMessageBoxId(static_cast<unsigned>(id), MB_OK | MB_ICONSTOP);
    return found.empty() ? 1 : 0;
}

CVxRecord* CTreProgKjorVxRec::GetCalculationSettings() const {
    return m_pSettings != nullptr ? m_pSettings->GetHead() : nullptr;
}

CVxRecord* CTreProgKjorVxRec::GetPrintSettings() const {
    return m_pPrint != nullptr ? m_pPrint->GetHead() : nullptr;
}

CTreMaterVxRec* CTreProgKjorVxRec::GetMaterial(int index) const {
    if (m_pMaterials == nullptr || index < 0 || index >= m_pMaterials->GetCount()) return nullptr;
    return dynamic_cast<CTreMaterVxRec*>(m_pMaterials->GetAt(index));
}
