/*
 * Defines the record tree of one checked timber member: which class each list and each record has,
 * how a new document is filled, and which input errors are reported. CreateSubList picks the list
 * classes and CreateListRecord the record classes, recognising a list by comparing it with this
 * record's own lists. The accessors walk from the root to the member, its section point and the
 * lists below, and a missing step gives null. InitNewDocument must make the geometry before it is
 * tied to the member. CollectMessages reads the same tree and returns message numbers.
 */
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

#include <utility>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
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
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "programs/sectioncalc/engine/TreTverrInputLimits.h"
#include "statics/StaticsRun.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreMatEUHardRec.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"
#include "timber/TreMaterVxRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTverrAnalVxRec, CTreProgKjorVxRec, 520 | VERSIONABLE_SCHEMA)

namespace {
// The type values of the rectangular timber sections and members (list 112 and 111).
constexpr int kFirstSectionType = 28;
// Both ends belong to the range, so 28, 29, 30 and 31 are accepted.
constexpr int kLastSectionType = 31;
// The column through which a type change makes geometries and members.
constexpr int kTypeColumn = 1;
// The lists in the order they are made and stored.
constexpr int kListOrder[] = {kListCalculationSettings, kListPrintSettings, kListMaterials,
                              kListGeometries, kListMembers};

// The characteristic values every check divides by, each with its message ("Materialdata: fm,k
// må være større enn 0 ..."): f_m,k, f_t,0,k, f_c,0,k, f_v,k and E_0,05.
constexpr std::pair<int, unsigned> kDividingValues[] = {{TREMAT_FMK, 22676},
                                                        {TREMAT_FT0K, 22677},
                                                        {TREMAT_FC0K, 22678},
                                                        {TREMAT_FVK, 22679},
                                                        {TREMAT_E005, 22680}};

// The column is tested as well, since a number has this meaning only in the type column: 28 in
// column 1 passes, while 32 in column 1 or 28 in column 2 does not.
bool IsSectionType(int type, int column) {
    return column == kTypeColumn && type >= kFirstSectionType && type <= kLastSectionType;
}

// Null can arise in two places: the record has no slot for this list type, or the slot is there
// but holds no list. Callers see the same null for both, and may pass a null record.
CVxRecordList* SubList(CVxRecord* record, int listType) {
    if (record == nullptr) return nullptr;
    CVxRecordList** list = record->GetSubListPtr(listType);
    return list != nullptr ? *list : nullptr;
}

// The list's first record of a section type, made or converted.
CVxRecord* EnsureTyped(CVxRecordList* list, int type) {
    if (list == nullptr) return nullptr;
    // An empty list gets one new record. The answer is read back from the list, so a record that
    // could not be made shows up as a null head.
    if (list->GetCount() == 0) {
        if (CVxRecord* made = list->CreateRecord(type, kTypeColumn))
            list->AddTail(made, 0, nullptr);
        return list->GetHead();
    }
    // The returned record must be used instead of the old head, which the conversion may have
    // replaced. Only the first record is converted; later ones keep their type.
    return list->GetHead()->ChangeRecordType(type, kTypeColumn);
}
}  // namespace

CTreTverrAnalVxRec* AsTreTverrAnalVxRec(CObject* object) {
    return DynamicDowncast<CTreTverrAnalVxRec>(object);
}

// ---- record ----

std::span<const int> CTreTverrAnalVxRec::GetListOrder() const {
    // The array has static storage, so the span stays valid after the return.
    return kListOrder;
}

CVxRecord* CTreTverrAnalVxRec::NewCalculationSettings() const {
    return new CTreTverrBerRec;
}

// Must name the class that NewCalculationSettings makes; change the two together.
const CRuntimeClass* CTreTverrAnalVxRec::GetCalculationSettingsClass() const {
    return RUNTIME_CLASS(CTreTverrBerRec);
}

// Lists with behaviour of their own, such as clipboard, validation or checking, get their own
// class. The settings lists are not named here and come from the base.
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
        // Plain lists are enough here. For the members, the record class is chosen in
        // CreateListRecord.
        case kListMembers:
        case kListSectionPoints:
        case kListSegments:
        case 720:
        case kListMemberCheckInputs:
            return new CVxRecordList;
        default:
            return CTreProgKjorVxRec::CreateSubList(listType);
    }
}

std::unique_ptr<CAppAdministrator> CTreTverrAnalVxRec::CreateAdministrator(int listType) {
    // Only the section points have an administrator; for other lists the answer is null.
    if (listType == kListSectionPoints) return std::make_unique<CAppAdmTreTveTverr>();
    return nullptr;
}

CVxRecord* CTreTverrAnalVxRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (list == nullptr) return nullptr;
    // The comparison is by pointer, so a list that is not this record's own material list falls
    // through to the tests below. The column is not looked at for materials.
    if (list == GetMaterialList()) {
        switch (typeValue) {
            case 1:
                return new CTreMatEUHardRec;
            case 2:
                return new CTreMatEULimtreRec;
            // 0 and unknown values both give solid timber, so the material list gets a record for
            // whatever value is asked for. Code that must refuse an unknown kind has to test it
            // beforehand, as the material paste does.
            default:
                return new CTreMatEUKonstrRec;
        }
    }
    // All the section types share one geometry class, and below one member class. A type outside
    // the range, or another column, is left to the base.
    if (list == GetSectionList() && IsSectionType(typeValue, column))
        return new CTreTveGeom_REKT_Rec;
    if (list == GetMemberList() && IsSectionType(typeValue, column)) return new CTreTveStavElem;
    return CTreProgKjorVxRec::CreateListRecord(list, typeValue, column);
}

// Has to cover the classes CreateListRecord makes for the same list; a class added there belongs
// here too.
void CTreTverrAnalVxRec::GetListRecordClasses(const CVxRecordList* list,
                                              CVxRecordClasses& classes) const {
    if (list == nullptr) return;
    if (list == GetMaterialList()) {
        classes.Add<CTreMatEUKonstrRec>();
        classes.Add<CTreMatEUHardRec>();
        classes.Add<CTreMatEULimtreRec>();
        // Materials stop here without the base's classes, while geometries and members go on and
        // get those as well.
        return;
    }
    if (list == GetSectionList()) classes.Add<CTreTveGeom_REKT_Rec>();
    if (list == GetMemberList()) classes.Add<CTreTveStavElem>();
    CTreProgKjorVxRec::GetListRecordClasses(list, classes);
}

void CTreTverrAnalVxRec::DeclareTypeColumns(CVxDataExchange& dx, CVxRecord*, int recordType) {
    DeclareTreTverrTypeColumns(dx, recordType);
}

// ---- navigation ----

CVxChangeView* CTreTverrAnalVxRec::GetChangeView(int number, bool existingOnly) {
    // Looked up before the group may be made, so that flags, views and image are given only to a
    // new group 0.
    const bool existed = CTreProgKjorVxRec::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTreProgKjorVxRec::GetChangeView(number, existingOnly);
    if (group == nullptr || existed || number != 0) return group;
    constexpr std::uint32_t kRootFlags = 2;
    constexpr int kRootImage = 2;
    SetGroupViews(group, kViewEmpty, kRootFlags, kViewEmpty);
    group->SetImage(kRootImage);
    return group;
}

CTreTveGeomRec* CTreTverrAnalVxRec::GetFirstGeometry() const {
    CVxRecordList* geometries = GetSectionList();
    // Null for a missing list, an empty list, or a first record of another class.
    return geometries != nullptr ? dynamic_cast<CTreTveGeomRec*>(geometries->GetHead()) : nullptr;
}

CTreStavVxElem* CTreTverrAnalVxRec::GetFirstMember() const {
    CVxRecordList* members = GetMemberList();
    return members != nullptr ? dynamic_cast<CTreStavVxElem*>(members->GetHead()) : nullptr;
}

CVxTverrElem* CTreTverrAnalVxRec::GetFirstSectionPoint() const {
    // SubList accepts a null member, so no test is needed here. The load-set and section-result
    // lists build on this in the same way: without a member, both come out null.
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

bool CTreTverrAnalVxRec::HasWholeModel() const {
    // The member and its section point need no test by name, because the lists below them can be
    // reached only when both exist. The load-set and result lists may be empty; only their
    // presence counts.
    return GetFirstMaterial() != nullptr && GetFirstGeometry() != nullptr &&
           GetLoadSetList() != nullptr && GetMemberCheckInputList() != nullptr &&
           GetMemberResultList() != nullptr && GetSectionResultList() != nullptr &&
           GetCalculationOptions() != nullptr;
}

// ---- new document, annex, validation ----

void CTreTverrAnalVxRec::InitNewDocument(int programType) {
    ChangeInt(programType, VXC_AFTER, nullptr, TVERRANAL_PROGRAM_TYPE);
    EnsureSettingsRecords();
    // Kept for the member further down, which is tied to this very record.
    CVxRecord* geometry = EnsureTyped(GetSectionList(), kFirstSectionType);
    EnsureOne(GetMaterialList());
    auto* member = dynamic_cast<CStavVxElem*>(EnsureTyped(GetMemberList(), kFirstSectionType));
    // Leaves the settings and whatever records were made in place, but the member gets no geometry
    // or section point.
    if (member == nullptr || geometry == nullptr) return;
    member->SetUniformGeometry(geometry, 1);
    // The load sets and their section results hang on this point; without it GetLoadSetList gives
    // null and HasWholeModel is false.
    member->InsertSection(0.0f, geometry);
}

std::vector<int> CTreTverrAnalVxRec::CollectMessages(int kind) {
    CTreTveGeomRec* geometry = GetFirstGeometry();
    // -1 stands for no geometry, the same value a geometry without a profile gives.
    const int tableKind = geometry != nullptr ? geometry->GetProfilTableKind() : -1;
    std::vector<int> found;
    // The checks answer 0 when all is well, so 0 is dropped and an empty result means no errors.
    auto note = [&](int id) {
        if (id != 0) found.push_back(id);
    };
    // Without a material nothing is reported here. The comparison is written as not greater than
    // 0, so a value that is not a number is caught as well. With f_m,k = 0 and f_v,k = -1,
    // messages 22676 and 22679 are added in that order, after any message about the section's
    // table.
    if (kind == kValidateAll || kind == kValidateMaterial)
        if (CTreMaterVxRec* material = GetFirstMaterial()) {
            note(material->CheckSectionKind(tableKind));
            // A value typed as 0 (or below) would be divided by in every load set: the
            // calculation is refused before it starts, naming the value.
            for (const auto& [column, message] : kDividingValues)
                if (!(material->GetFloat(column) > 0.0f)) note(static_cast<int>(message));
        }
    // A missing geometry and a geometry without a timber profile give the same message.
    if (kind == kValidateAll || kind == kValidateGeometry)
        note(geometry != nullptr ? geometry->CheckSection() : static_cast<int>(kTextNoSection));
    if (kind == kValidateAll || kind == kValidateLoadSets) {
        // The cast is needed to reach CheckInput. A missing list, or one of another class, is
        // reported as no load sets.
        auto* loadSets = dynamic_cast<CTTreTverrKapSnittList*>(GetLoadSetList());
        note(loadSets != nullptr ? loadSets->CheckInput() : static_cast<int>(kTextNoLoadSets));
    }
    return found;
}

}  // namespace sectioncalc
