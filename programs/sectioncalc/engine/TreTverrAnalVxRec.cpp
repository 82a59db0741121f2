#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

#include <vector>

#include "framework/data/PxtDocument.h"
#include "platform/messagebox.h"
#include "programs/sectioncalc/engine/AppAdmTreTveTverr.h"
#include "programs/sectioncalc/engine/TResTreTverrSnittList.h"
#include "programs/sectioncalc/engine/TResTreTverrTverrList.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TreTveGeomList.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTveMaterList.h"
#include "programs/sectioncalc/engine/TreTveStavElem.h"
#include "programs/sectioncalc/engine/TreTverrBerRec.h"
#include "programs/sectioncalc/engine/TreTverrInputLimits.h"
#include "programs/sectioncalc/engine/TreTverrUtsRec.h"
#include "statics/StaticsRun.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreMatEUHardRec.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"

VX_IMPLEMENT_SERIAL(CTreTverrAnalVxRec, CTreBibKjorVxRec, 520 | VERSIONABLE_SCHEMA)

namespace {
// The type values of the rectangular timber sections and members (list 112 and 111).
constexpr int kFirstSectionType = 28;
constexpr int kLastSectionType = 31;
// The column through which a type change makes geometries and members.
constexpr int kTypeColumn = 1;
constexpr std::uint32_t kUserAfter = VXC_AFTER | VXC_FROM_CONTROL;

bool IsSectionType(int type, int column) {
    return column == kTypeColumn && type >= kFirstSectionType && type <= kLastSectionType;
}

CVxRecordList* SubList(CVxRecord* record, int listType) {
    if (record == nullptr) return nullptr;
    CVxRecordList** list = record->GetSubListPtr(listType);
    return list != nullptr ? *list : nullptr;
}

// Appends one new default record when the list is empty.
void EnsureOne(CVxRecordList* list) {
    if (list != nullptr && list->GetCount() == 0) list->AddTail(nullptr, 0, nullptr);
}

// The list's first record of a section type, made or converted.
CVxRecord* EnsureTyped(CVxRecordList* list, int type) {
    if (list == nullptr) return nullptr;
    if (list->GetCount() == 0) {
        if (CVxRecord* made = list->CreateRecord(type, kTypeColumn))
            list->AddTail(made, 0, nullptr);
        return list->GetHead();
    }
    return list->GetHead()->ChangeRecordType(type, kTypeColumn);
}
}  // namespace

CTreTverrAnalVxRec* AsTreTverrAnalVxRec(CObject* object) {
    return DynamicDowncast<CTreTverrAnalVxRec>(object);
}

// ---- record ----

void CTreTverrAnalVxRec::DeclareColumns(CVxDataExchange& dx) {
    CTreBibKjorVxRec::DeclareColumns(dx);
    DeclareInt(dx, m_programType, TVERRANAL_PROGRAM_TYPE, VXF_NOCOPY, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareInt(dx, m_annex, TVERRANAL_ANNEX, VXF_DEFAULT, 0, nullptr, 1, 0, 0, 0, 0);
}

// The lists in the order they are made, registered and filed. The records come from
// CreateListRecord, which also reads the kind a new record is asked for.
const CVxSubListTable<CTreTverrAnalVxRec> CTreTverrAnalVxRec::kSubLists = {
    {kListCalculationOptions, &CTreTverrAnalVxRec::m_pOptions},
    {kListPrintOptions, &CTreTverrAnalVxRec::m_pPrint},
    {kListMaterials, &CTreTverrAnalVxRec::m_pMaterials},
    {kListGeometries, &CTreTverrAnalVxRec::m_pGeometries},
    {kListMembers, &CTreTverrAnalVxRec::m_pMembers},
};

void CTreTverrAnalVxRec::InitRecord() {
    CTreBibKjorVxRec::InitRecord();
    kSubLists.Create(*this, [this](const auto& slot) { return CreateSubList(slot.type); });
}

CVxRecordList* CTreTverrAnalVxRec::CreateSubList(int listType) {
    switch (listType) {
        case kListMaterials:
            return new CTreTveMaterList;
        case kListGeometries:
            return new CTreTveGeomList;
        case kListSectionChecks:
            return new CTTreTverrKapSnittList;
        case kListSectionCheckResults:
            return new CTResTreTverrTverrList;
        case kListMemberCheckResults:
            return new CTResTreTverrSnittList;
        case kListCalculationOptions:
        case kListPrintOptions:
        case kListMembers:
        case kListSectionPoints:
        case kListSegments:
        case 720:
        case kListMemberCheckInputs:
            return new CVxRecordList;
        default:
            return CTreBibKjorVxRec::CreateSubList(listType);
    }
}

std::unique_ptr<CAppAdministrator> CTreTverrAnalVxRec::CreateAdministrator(int listType) {
    if (listType == kListSectionPoints) return std::make_unique<CAppAdmTreTveTverr>();
    return nullptr;
}

CVxRecord* CTreTverrAnalVxRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (list == nullptr) return nullptr;
    if (list == m_pOptions) return new CTreTverrBerRec;
    if (list == m_pPrint) return new CTreTverrUtsRec;
    if (list == m_pMaterials) {
        switch (typeValue) {
            case 1:
                return new CTreMatEUHardRec;
            case 2:
                return new CTreMatEULimtreRec;
            default:
                return new CTreMatEUKonstrRec;
        }
    }
    if (list == m_pGeometries && IsSectionType(typeValue, column)) return new CTreTveGeom_REKT_Rec;
    if (list == m_pMembers && IsSectionType(typeValue, column)) return new CTreTveStavElem;
    return CTreBibKjorVxRec::CreateListRecord(list, typeValue, column);
}

CVxRecordList** CTreTverrAnalVxRec::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CTreBibKjorVxRec::GetSubListPtr(listType);
}

int CTreTverrAnalVxRec::GetSubListType(const CVxRecordList* list) const {
    const int type = kSubLists.TypeOf(*this, list);
    return type != 0 ? type : CTreBibKjorVxRec::GetSubListType(list);
}

void CTreTverrAnalVxRec::DeclareTypeColumns(CVxDataExchange& dx, CVxRecord*, int recordType) {
    DeclareTreTverrTypeColumns(dx, recordType);
}

bool CTreTverrAnalVxRec::OnColumnChange(void* value, std::uint32_t flags,
                                        CVxDataDestination* sender, int column) {
    if ((flags & kUserAfter) == kUserAfter && column == TVERRANAL_ANNEX) {
        if (auto* material = dynamic_cast<CTreMatEuroRec*>(GetFirstMaterial()))
            material->SetNationalAnnex(*static_cast<std::int32_t*>(value), static_cast<int>(flags));
    }
    return CTreBibKjorVxRec::OnColumnChange(value, flags, sender, column);
}

// ---- navigation ----

CTreMaterVxRec* CTreTverrAnalVxRec::GetFirstMaterial() const {
    return m_pMaterials != nullptr ? dynamic_cast<CTreMaterVxRec*>(m_pMaterials->GetHead())
                                   : nullptr;
}

CTreTveGeomRec* CTreTverrAnalVxRec::GetFirstGeometry() const {
    return m_pGeometries != nullptr ? dynamic_cast<CTreTveGeomRec*>(m_pGeometries->GetHead())
                                    : nullptr;
}

CTreStavVxElem* CTreTverrAnalVxRec::GetFirstMember() const {
    return m_pMembers != nullptr ? dynamic_cast<CTreStavVxElem*>(m_pMembers->GetHead()) : nullptr;
}

CVxTverrElem* CTreTverrAnalVxRec::GetFirstSectionPoint() const {
    CVxRecordList* sections = SubList(GetFirstMember(), kListSectionPoints);
    return sections != nullptr ? dynamic_cast<CVxTverrElem*>(sections->GetHead()) : nullptr;
}

CVxRecordList* CTreTverrAnalVxRec::GetLoadSetList() const {
    return SubList(GetFirstSectionPoint(), kListSectionChecks);
}

CVxRecordList* CTreTverrAnalVxRec::GetMemberCheckInputList() const {
    return SubList(GetFirstMember(), kListMemberCheckInputs);
}

CVxRecordList* CTreTverrAnalVxRec::GetMemberResultList() const {
    return SubList(GetFirstMember(), kListMemberCheckResults);
}

CVxRecordList* CTreTverrAnalVxRec::GetSectionResultList() const {
    return SubList(GetFirstSectionPoint(), kListSectionCheckResults);
}

CVxRecord* CTreTverrAnalVxRec::GetCalculationOptions() const {
    return m_pOptions != nullptr ? m_pOptions->GetHead() : nullptr;
}

// ---- new document, annex, validation ----

void CTreTverrAnalVxRec::InitNewDocument(int programType) {
    ChangeInt(programType, VXC_AFTER, nullptr, TVERRANAL_PROGRAM_TYPE);
    EnsureOne(m_pOptions);
    EnsureOne(m_pPrint);
    CVxRecord* geometry = EnsureTyped(m_pGeometries, kFirstSectionType);
    EnsureOne(m_pMaterials);
    auto* member = dynamic_cast<CStavVxElem*>(EnsureTyped(m_pMembers, kFirstSectionType));
    if (member == nullptr || geometry == nullptr) return;
    member->SetUniformGeometry(geometry, 1);
    member->InsertSection(0.0f, geometry);
}

void CTreTverrAnalVxRec::ChangeNationalAnnex(int annex, std::uint32_t flags) {
    ChangeInt(annex, flags, nullptr, TVERRANAL_ANNEX);
    if (flags == 0)
        if (auto* material = dynamic_cast<CTreMatEuroRec*>(GetFirstMaterial()))
            material->SetNationalAnnex(annex, 0);
}

int CTreTverrAnalVxRec::Validate(int kind) {
    if (kind == kValidateResults) {
        CPxtDocument* doc = GetDocument();
        return doc != nullptr && doc->GetStatusFlags() != 0 ? 1 : 0;
    }
    CTreTveGeomRec* geometry = GetFirstGeometry();
    const int tableKind = geometry != nullptr ? geometry->GetProfilTableKind() : -1;
    std::vector<int> found;
    auto note = [&](int id) {
        if (id != 0) found.push_back(id);
    };
    if (kind == kValidateAll || kind == kValidateMaterial)
        if (CTreMaterVxRec* material = GetFirstMaterial())
            note(material->CheckSectionKind(tableKind));
    if (kind == kValidateAll || kind == kValidateGeometry)
        note(geometry != nullptr ? geometry->CheckSection() : static_cast<int>(kTextNoSection));
    if (kind == kValidateAll || kind == kValidateLoadSets) {
        auto* loadSets = dynamic_cast<CTTreTverrKapSnittList*>(GetLoadSetList());
        note(loadSets != nullptr ? loadSets->CheckInput() : static_cast<int>(kTextNoLoadSets));
    }
    if (kind == kValidateAll)
        for (int id : found) VxMessageBoxId(static_cast<unsigned>(id), MB_OK | MB_ICONSTOP);
    return found.empty() ? 1 : 0;
}
