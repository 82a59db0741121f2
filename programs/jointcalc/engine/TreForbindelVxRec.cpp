/*
 * Builds and keeps together the record tree of one connection: it makes the lists, picks the
 * record class for each list and kind, and finds the records by index. The framework asks for
 * lists through CreateSubList and for records through CreateListRecord; what this class does not
 * know goes to the base class. Changes come in through the On... methods, which carry them on to
 * the node, the cross-section or the other part's material. The getters return null for a record
 * that is absent or of another class, and the code here tests for that before use.
 */
#include "TreForbindelVxRec.h"

#include "AppAdmTreTveTverr.h"
#include "ForbInputLimits.h"
#include "ForbLists.h"
#include "ForbRecordAccess.h"
#include "ForbRecordFactory.h"
#include "ForbRecordTypes.h"
#include "ForbinKnuteElem.h"
#include "ForbindAppKnuteElem.h"
#include "PanelMaterials.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"
#include "TreForbMatRec.h"
#include "TreFrbStavList.h"
#include "TreTveGeomRec.h"
#include "TreTveStavElem.h"
#include "TreTverrBerRec.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "platform/messagebox.h"
#include "statics/StaticsRun.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreMatEuroRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreForbindelVxRec, CTreProgKjorVxRec, 520 | VERSIONABLE_SCHEMA)

using namespace Forb;

namespace {
// The column through which the section type makes cross-sections and members.
constexpr int kSectionTypeColumn = 1;
constexpr int kFirstSectionType = CTreTveGeom_REKT_Rec::kFirstType;
constexpr int kLastSectionType = CTreTveGeom_REKT_Rec::kNoProfileType;
constexpr int kLastMemberType = 31;
constexpr int kSingleShear = 1;
// Both bits must be set: a write after the fact that also came from a control. OnColumnChange
// compares with the whole mask, so either bit alone is not enough.
constexpr std::uint32_t kUserAfter = VXC_AFTER | VXC_FROM_CONTROL;
// The lists in the order they are made and stored.
constexpr int kListOrder[] = {
    kListCalculationSettings, kListPrintSettings,    kListMaterials, kListFastenerMaterial,
    kListGeometries,          kListFastenerGeometry, kListMembers,   kListNodes};

// Both ends of the range count. A column of -1 gives false whatever the type, which leaves the
// request to the base class.
bool IsType(int type, int column, int last) {
    return column == kSectionTypeColumn && type >= kFirstSectionType && type <= last;
}

template <class T>
T* At(CVxRecordList* list, int index) {
    // A record of another class gives null just as an absent one does, so callers have one case to
    // test.
    return dynamic_cast<T*>(RecordAt(list, index));
}
}  // namespace

CTreForbindelVxRec* AsTreForbindelVxRec(CObject* object) {
    return DynamicDowncast<CTreForbindelVxRec>(object);
}

// ---- record ----

void CTreForbindelVxRec::DeclareColumns(CVxDataExchange& dx) {
    CTreProgKjorVxRec::DeclareColumns(dx);
    DeclareInt(dx, m_shearPlanes, FORBINDEL_SHEAR_PLANES, VXF_DEFAULT, 0, nullptr, 1, 0, 0, 0, 0);
}

std::span<const int> CTreForbindelVxRec::GetListOrder() const {
    return kListOrder;
}

CVxRecord* CTreForbindelVxRec::NewCalculationSettings() const {
    return new CTreTverrBerRec;
}

const CRuntimeClass* CTreForbindelVxRec::GetCalculationSettingsClass() const {
    return RUNTIME_CLASS(CTreTverrBerRec);
}

CVxRecordList* CTreForbindelVxRec::CreateSubList(int listType) {
    switch (listType) {
        case kListMembers:
            return new CTreFrbStavList;
        case kListGeometries:
            return new CTreTveGeomList;
        case kListMaterials:
            return new CTreTveMaterList;
        // CollectMessages casts the node's force sets to this list class; a list of another class
        // would be reported as no force sets.
        case kListSectionChecks:
        case kListForceSets:
            return new CTTreTverrKapSnittList;
        case kListSectionCheckResults:
        case kListLoadCaseResults:
            return new CTResTreTverrTverrList;
        case kListMemberCheckResults:
            return new CTResTreTverrSnittList;
        case kListSectionPoints:
        case kListNodes:
        case kListSegments:
        case 720:
        case kListFastenerGeometry:
        case kListFastenerMaterial:
        case kListMemberCheckInputs:
        case kListCommonResults:
        case kListPositions:
            return new CVxRecordList;
        default:
            return CTreProgKjorVxRec::CreateSubList(listType);
    }
}

// Null means that the list type has no administrator from here; the base class is not asked.
std::unique_ptr<CAppAdministrator> CTreForbindelVxRec::CreateAdministrator(int listType) {
    if (listType == kListSectionPoints) return std::make_unique<CAppAdmTreTveTverr>();
    if (listType == kListNodes) return std::make_unique<CForbindAppKnuteElem>();
    return nullptr;
}

// The connection's own lists beside the shared ones; kListOrder places them. Their records
// depend on the kind asked for, so CreateListRecord makes them.
const CVxSubListTable<CTreForbindelVxRec> CTreForbindelVxRec::kSubLists = {
    {kListFastenerMaterial, &CTreForbindelVxRec::m_pFastenerMaterial},
    {kListFastenerGeometry, &CTreForbindelVxRec::m_pFastenerGeometry},
    {kListNodes, &CTreForbindelVxRec::m_pNodes},
};

CVxRecord* CTreForbindelVxRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (list == nullptr) return nullptr;
    // A new default record is asked for without a type column; a kind change names its column.
    const int kind = column >= 0 ? typeValue : 0;
    // The list is recognised by its pointer, not by a number. With column -1 and typeValue 3 the
    // kind is 0, while with a column of 0 or more it is 3.
    if (list == GetMaterialList()) return CreateMemberMaterial(kind);
    switch (kSubLists.TypeOf(*this, list)) {
        case kListFastenerMaterial:
            return CreateFastenerMaterial(kind);
        case kListFastenerGeometry:
            return CreateFastenerGeometry(kind);
        case kListNodes:
            return CreateConnectionNode(kind);
        default:
            break;
    }
    // Unlike the lists above, cross-sections and members are made here only when the type column
    // is named and the type is in range. Otherwise the base class decides.
    if (list == GetSectionList() && IsType(typeValue, column, kLastSectionType))
        return new CTreTveGeom_REKT_Rec;
    if (list == GetMemberList() && IsType(typeValue, column, kLastMemberType))
        return new CTreTveStavElem;
    return CTreProgKjorVxRec::CreateListRecord(list, typeValue, column);
}

// Has to name the classes that CreateListRecord can make for the same list, so a new record class
// belongs in both. The materials and the connection's own lists return early and so leave out the
// base class's answer.
void CTreForbindelVxRec::GetListRecordClasses(const CVxRecordList* list,
                                              CVxRecordClasses& classes) const {
    if (list == nullptr) return;
    if (list == GetMaterialList()) return AddMemberMaterialClasses(classes);
    switch (kSubLists.TypeOf(*this, list)) {
        case kListFastenerMaterial:
            return AddFastenerMaterialClasses(classes);
        case kListFastenerGeometry:
            return AddFastenerGeometryClasses(classes);
        case kListNodes:
            return AddConnectionNodeClasses(classes);
        default:
            break;
    }
    // No return here: the base class adds its classes for these two lists as well.
    if (list == GetSectionList()) classes.Add<CTreTveGeom_REKT_Rec>();
    if (list == GetMemberList()) classes.Add<CTreTveStavElem>();
    CTreProgKjorVxRec::GetListRecordClasses(list, classes);
}

CVxRecordList** CTreForbindelVxRec::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CTreProgKjorVxRec::GetSubListPtr(listType);
}

int CTreForbindelVxRec::GetSubListType(const CVxRecordList* list) const {
    // A type of 0 means that the list is not one of the connection's own three, so the base class
    // looks among its lists.
    const int type = kSubLists.TypeOf(*this, list);
    return type != 0 ? type : CTreProgKjorVxRec::GetSubListType(list);
}

void CTreForbindelVxRec::DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record,
                                            int recordType) {
    DeclareForbTypeColumns(dx, record, recordType);
}

bool CTreForbindelVxRec::OnColumnChange(void* value, std::uint32_t flags,
                                        CVxDataDestination* sender, int column) {
    // A paste of the shear planes adds VXC_FROM_CONTROL for this test; without it the number would
    // change here and the node would keep its old shear type. The write in InitNewConnection
    // carries only VXC_AFTER and does not pass either.
    if ((flags & kUserAfter) == kUserAfter && column == FORBINDEL_SHEAR_PLANES) {
        // The node's kind column: the node list puts a node of that shear type in its place.
        if (CForbinKnuteElem* node = GetNode())
            node->ChangeInt(*static_cast<std::int32_t*>(value), flags, sender, KNUTE_SHEAR_PLANES);
    }
    // The base class hears of the change in every case, also when the node has taken it.
    return CTreProgKjorVxRec::OnColumnChange(value, flags, sender, column);
}

void CTreForbindelVxRec::OnMaterialKindChanged(int index, int kind, std::uint32_t flags) {
    // The views are told whatever the flags are, before the test for a user's choice. Part 1 has
    // index 0 and is sent as 1.
    if (CPxtDocument* doc = GetDocument())
        doc->SendToViews(WM_VX_TABLECHANGED, static_cast<WPARAM>(index + 1),
                         static_cast<LPARAM>(kind));
    if ((flags & VXC_FROM_CONTROL) == 0) return;
    CTreTveGeomRec* section = GetSection(index);
    if (section == nullptr) return;
    // A panel or plate takes no table profile: its sizes are typed in. Timber takes them from
    // its profile.
    auto* material = dynamic_cast<CTreMatEuroRec*>(GetMaterial(index));
    // A negative replaced kind means that none is known. The new kind then stands in for the old
    // one, so both panel arguments below are equal and the section sees no change between timber
    // and panel.
    const int before = material != nullptr ? material->GetReplacedKind() : -1;
    section->FollowMaterialKind(MaterialIsPanel(before >= 0 ? before : kind), MaterialIsPanel(kind),
                                flags);
}

void CTreForbindelVxRec::OnMaterialValueWritten(int index, int column, std::uint32_t flags) {
    // Only part 1 leads. A write to part 2 has index 1 and stops here, so the two materials cannot
    // keep setting each other.
    if (index != 0 || column != TREMAT_SERVICE) return;
    CTreMaterVxRec* first = GetMaterial(0);
    CTreMaterVxRec* second = GetMaterial(1);
    if (first == nullptr || second == nullptr) return;
    // Written as the program's own follow-up, not as the user's: it goes no further.
    second->ChangeInt(first->GetInt(TREMAT_SERVICE), flags & ~VXC_FROM_CONTROL, nullptr,
                      TREMAT_SERVICE);
}

void CTreForbindelVxRec::SetFastenerKind(int kind) {
    // The qualifier is needed: inside the class the bare name finds this method and hides the
    // namespace's function.
    Forb::SetFastenerKind(this, kind);
}

// ---- navigation ----

int CTreForbindelVxRec::GetMaterialKind(int index) const {
    CTreMaterVxRec* material = GetMaterial(index);
    return material != nullptr ? material->GetInt(TREMAT_KIND) : -1;
}

CTreTveGeomRec* CTreForbindelVxRec::GetSection(int index) const {
    return At<CTreTveGeomRec>(GetSectionList(), index);
}

CTreForStavElem* CTreForbindelVxRec::GetMember(int index) const {
    return At<CTreForStavElem>(GetMemberList(), index);
}

CTreForbMatRec* CTreForbindelVxRec::GetFastenerMaterial() const {
    return At<CTreForbMatRec>(m_pFastenerMaterial, 0);
}

CTreForbGeomRec* CTreForbindelVxRec::GetFastenerGeometry() const {
    return At<CTreForbGeomRec>(m_pFastenerGeometry, 0);
}

CForbinKnuteElem* CTreForbindelVxRec::GetNode() const {
    return At<CForbinKnuteElem>(m_pNodes, 0);
}

CVxRecordList* CTreForbindelVxRec::GetForceSets() const {
    // The force sets and results hang on the node, not on the run record, so without a node these
    // three getters give null. A pointer from them should not be kept across a change of shear
    // planes, which replaces the node.
    CForbinKnuteElem* node = GetNode();
    return node != nullptr ? node->GetForceSets() : nullptr;
}

CVxRecordList* CTreForbindelVxRec::GetLoadCaseResults() const {
    CForbinKnuteElem* node = GetNode();
    return node != nullptr ? node->GetLoadCaseResults() : nullptr;
}

CTreForFellResult* CTreForbindelVxRec::GetCommonResults() const {
    CForbinKnuteElem* node = GetNode();
    return node != nullptr ? node->GetCommonResults() : nullptr;
}

bool CTreForbindelVxRec::HasWholeModel() const {
    for (int part : {0, 1})
        if (GetMaterial(part) == nullptr || GetSection(part) == nullptr ||
            GetMember(part) == nullptr)
            return false;
    // The node is tested through its lists, which are null without it. The fastener material and
    // geometry are not part of the answer, so a caller that uses them must test them itself.
    return GetCommonResults() != nullptr && GetForceSets() != nullptr &&
           GetLoadCaseResults() != nullptr && GetCalculationSettings() != nullptr;
}

// ---- new connection, annex, input check ----

void CTreForbindelVxRec::InitNewConnection(int kind) {
    // The kind is written before any record is made.
    ChangeInt(kind, VXC_AFTER, nullptr, FORBINDEL_KIND);
    CVxRecordList* sections = GetSectionList();
    CVxRecordList* materials = GetMaterialList();
    CVxRecordList* members = GetMemberList();
    EnsureSettingsRecords();
    // Fills up to two and keeps what is there: a list with one cross-section gets one more, a list
    // with two gets none. The break on null is what ends the loop if no record can be made.
    while (sections->GetCount() < 2) {
        // The column has to be named, or CreateListRecord would pass the request to the base class
        // instead of making this program's cross-section.
        CVxRecord* made = CreateListRecord(sections, kFirstSectionType, kSectionTypeColumn);
        if (made == nullptr) break;
        sections->AddTail(made, 0, nullptr);
    }
    while (materials->GetCount() < 2) materials->AddTail(nullptr, 0, nullptr);
    while (members->GetCount() < 2) {
        CVxRecord* made = CreateListRecord(members, kFirstSectionType, kSectionTypeColumn);
        if (made == nullptr) break;
        members->AddTail(made, 0, nullptr);
    }
    // Both fastener records must exist before the node is made, because the node is linked to them
    // below.
    EnsureOne(m_pFastenerMaterial);
    EnsureOne(m_pFastenerGeometry);
    if (m_pNodes->GetCount() == 0) {
        // A column is named, so the type value 1 counts as the kind and a single-shear node is
        // made. An existing node is left as it is, links included.
        if (CVxRecord* node = CreateListRecord(m_pNodes, kSingleShear, KNUTE_SHEAR_PLANES)) {
            m_pNodes->AddTail(node, 0, nullptr);
            node->SetInt(kSingleShear, KNUTE_SHEAR_PLANES);
            node->SetLink(GetFastenerMaterial(), KNUTE_FASTENER_MATERIAL);
            node->SetLink(GetFastenerGeometry(), KNUTE_FASTENER_GEOMETRY);
        }
    }
    // Comes last because each member needs the cross-section and material of its own index. A part
    // that lacks its member or section is skipped, and the other part is still linked.
    for (int i = 0; i < 2; ++i) {
        auto* member = dynamic_cast<CStavVxElem*>(RecordAt(members, i));
        CTreTveGeomRec* section = GetSection(i);
        if (member == nullptr || section == nullptr) continue;
        member->SetUniformGeometry(section, 1);
        member->InsertSection(0.0f, section);
        member->SetLink(GetMaterial(i), STAV_MATERIAL);
    }
}

std::vector<int> CTreForbindelVxRec::CollectMessages(int group) {
    std::vector<int> found;
    // The checks return 0 when they find nothing, so 0 is dropped here. An id found twice is kept
    // twice.
    auto note = [&](int id) {
        if (id != 0) found.push_back(id);
    };
    // Gathered before the groups are told apart, since the material check needs the section's
    // table kind even when only the materials are checked. A part without a section gives -1.
    int tableKind[2];
    for (int i = 0; i < 2; ++i) {
        CTreTveGeomRec* section = GetSection(i);
        tableKind[i] = section != nullptr ? section->GetProfilTableKind() : -1;
    }
    if (group == kValidateAll || group == kValidateMaterials)
        for (int i = 0; i < 2; ++i)
            if (CTreMaterVxRec* material = GetMaterial(i))
                note(material->CheckSectionKind(tableKind[i]));
    // Each group runs alone or as part of kValidateAll. Group 14 runs only this block, and a group
    // that matches no block gives an empty list.
    if (group == kValidateAll || group == kValidateGeometry) {
        for (int i = 0; i < 2; ++i) {
            CTreTveGeomRec* section = GetSection(i);
            // A missing cross-section counts as one without dimensions, so a connection lacking
            // both adds that id twice, ahead of the fastener geometry's message.
            note(section != nullptr ? section->Check() : static_cast<int>(kTextNoDimensions));
        }
        CTreForbGeomRec* geometry = GetFastenerGeometry();
        note(geometry != nullptr ? geometry->Check() : static_cast<int>(kTextNoDimensions));
    }
    if (group == kValidateAll || group == kValidateForces) {
        // Without a node GetForceSets is null and the cast keeps it null, so a missing node is
        // reported as missing force sets.
        auto* forces = dynamic_cast<CTTreTverrKapSnittList*>(GetForceSets());
        note(forces != nullptr ? forces->CheckInput() : static_cast<int>(kTextNoForceSets));
    }
    return found;
}

}  // namespace jointcalc
