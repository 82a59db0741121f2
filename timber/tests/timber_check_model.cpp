/*
 * Builds a small timber project in memory and reads check results back from it. The run record
 * matches each of its four lists by pointer or by type number and leaves other lists to its base.
 * The constructor creates the table, material, geometry and member in that order, because each
 * later step takes something made earlier. AddCase then adds one check input to the member and one
 * to each section point the member has at that moment, so sections come first. Results are looked
 * up by the member input once CheckMember has run.
 */
#include "timber/tests/timber_check_model.h"

#include <filesystem>

#include "platform/format.h"
#include "statics/KombVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TKapSnittRec.h"
#include "statics/TKapStavRec.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreMatEUKonstrRec.h"

VX_IMPLEMENT_SERIAL(CTimberCheckRun, CTreBibKjorVxRec, 520 | VERSIONABLE_SCHEMA)

bool CTimberCheckRun::generalMembers = false;

void CTimberCheckRun::InitRecord() {
    CTreBibKjorVxRec::InitRecord();
    for (auto [list, type] :
         {std::pair{&m_materials, kListMaterials}, std::pair{&m_geometries, kListGeometries},
          std::pair{&m_members, kListMembers}, std::pair{&m_combinations, kListCombinations}}) {
        // A list that already exists is kept, so its records survive and it is not added as a
        // sublist again.
        if (*list != nullptr) continue;
        *list = new CVxRecordList;
        (*list)->SetOwnsFlag(1);
        AddSubList(*list);
    }
}

CVxRecord* CTimberCheckRun::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    // The flag is read when the record is made, so changing it later leaves existing members in
    // their form. The cast gives both branches the common type CVxRecord*.
    if (list == m_members)
        return generalMembers ? new CTreStavVxElem : static_cast<CVxRecord*>(new CTreEuroStavElem);
    if (list == m_geometries) return new CTreGeomVxRec;
    if (list == m_materials) return new CTreMatEUKonstrRec;
    if (list == m_combinations) return new CKombVxRec;
    return CTreBibKjorVxRec::CreateListRecord(list, typeValue, column);
}

void CTimberCheckRun::GetListRecordClasses(const CVxRecordList* list,
                                           CVxRecordClasses& classes) const {
    // The general member class is named here whichever form the factory is set to make.
    if (list == m_members) return classes.Add<CTreStavVxElem>();
    if (list == m_geometries) return classes.Add<CTreGeomVxRec>();
    if (list == m_materials) return classes.Add<CTreMatEUKonstrRec>();
    if (list == m_combinations) return classes.Add<CKombVxRec>();
    CTreBibKjorVxRec::GetListRecordClasses(list, classes);
}

CVxRecordList** CTimberCheckRun::GetSubListPtr(int listType) {
    switch (listType) {
        case kListMembers:
            return &m_members;
        case kListGeometries:
            return &m_geometries;
        case kListMaterials:
            return &m_materials;
        case kListCombinations:
            return &m_combinations;
        default:
            return CTreBibKjorVxRec::GetSubListPtr(listType);
    }
}

int CTimberCheckRun::GetSubListType(const CVxRecordList* list) const {
    // The null test has to come first: a list not yet created is a null pointer too, so a null
    // argument would otherwise match m_members and report the member type.
    if (list == nullptr) return 0;
    if (list == m_members) return kListMembers;
    if (list == m_geometries) return kListGeometries;
    if (list == m_materials) return kListMaterials;
    if (list == m_combinations) return kListCombinations;
    return CTreBibKjorVxRec::GetSubListType(list);
}

CVxRecordList* CTimberCheckRun::CreateSubList(int listType) {
    // The base gets the first say, and only a type it returns null for reaches the fallback. Node
    // loads deliberately stay without a list.
    if (CVxRecordList* list = CTreBibKjorVxRec::CreateSubList(listType)) return list;
    // The elements' statics lists.
    return listType == kListNodeLoads ? nullptr : new CVxRecordList;
}

void CTimberCheckRun::DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) {
    DeclareTimberTestDefaults(dx, recordType);
    CTreBibKjorVxRec::DeclareTypeColumns(dx, record, recordType);
}

CheckModel::CheckModel(std::vector<std::pair<double, double>> sections, float length,
                       bool general) {
    // This must be set before the first member is added below. The flag is static and thus shared
    // by all models: the one built last decides the form of members added afterwards, and
    // destroying any model sets it back to the EN form.
    CTimberCheckRun::generalMembers = general;
    doc.SetRunRecord(std::make_unique<CTimberCheckRun>());
    run = static_cast<CTimberCheckRun*>(doc.GetRunRecord());
    doc.OnNewDocument();

    tableDoc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
    table = static_cast<CTreProfilKjoringRec*>(tableDoc.GetRunRecord());
    // The name has the breadth first in mm, the two last fields have the height first in m: h
    // 0.195 and b 0.045 give '45x195' and then 0.195;0.045. The name is rounded to whole mm.
    for (const auto& [h, b] : sections)
        table->ReadTextLine(VxFormat("//STD/NOR/TIM/R/KSAW;0;'%.0fx%.0f';'';'';'';0;%g;%g",
                                     b * 1000, h * 1000, h, b));
    tableList = table->FindTableList("//STD/NOR/TIM/R/KSAW");
    CProLibOpenTables::Add(table);

    material = static_cast<CTreMatEuroRec*>(run->m_materials->AddNew(true, 0, nullptr));
    material->SetNationalAnnex(0, 0);
    material->FillFromClass(5);  // C24

    geometry = static_cast<CTreGeomVxRec*>(run->m_geometries->AddNew(true, 0, nullptr));
    // Row 0 is the first section passed in, so the constructor needs at least one.
    geometry->SetProfil(TableProfil(0));

    member = static_cast<CTreStavVxElem*>(run->m_members->AddNew(true, 0, nullptr));
    member->SetLink(material, STAV_MATERIAL);
    member->ChangeFloat(length, VXC_AFTER, nullptr, STAV_LENGTH);
    member->SetUniformGeometry(geometry, 0);
    member->InsertSection(0.0f, geometry);
}

CheckModel::~CheckModel() {
    // The destructor body runs before tableDoc is destroyed, so the table is taken off the open
    // tables while it still exists.
    CProLibOpenTables::Remove(table);
    CTimberCheckRun::generalMembers = false;
}

C_Rekt_Tre_Profil* CheckModel::TableProfil(int index) {
    return static_cast<C_Rekt_Tre_Profil*>(tableList->GetAt(index));
}

std::string CheckModel::ProfilName() {
    return geometry->GetText(TGEOM_NAME);
}

CVxRecord* CheckModel::AddCombination(int type) {
    CVxRecord* combination = run->m_combinations->AddNew(true, 0, nullptr);
    combination->SetInt(type, KOMB_TYPE);
    return combination;
}

// The other overload works on whatever member points to, so the target is swapped in for the call
// and then put back. The case gets factor 1, z 0 and no combination.
CTreKapStavRec* CheckModel::AddCase(CTreStavVxElem* target, int duration, const Forces& forces) {
    CTreStavVxElem* kept = member;
    member = target;
    CTreKapStavRec* input = AddCase(duration, forces);
    member = kept;
    return input;
}

CTreStavVxElem* CheckModel::AddMember(float length, int sections) {
    auto* made = static_cast<CTreStavVxElem*>(run->m_members->AddNew(true, 0, nullptr));
    made->SetLink(material, STAV_MATERIAL);
    made->ChangeFloat(length, VXC_AFTER, nullptr, STAV_LENGTH);
    made->SetUniformGeometry(geometry, 0);
    // The points include both ends: three sections over 3000 mm lie at 0, 1500 and 3000. A single
    // section is placed at 0, since the spacing formula would divide by zero.
    for (int i = 0; i < sections; ++i)
        made->InsertSection(sections > 1 ? length * i / (sections - 1) : 0.0f, geometry);
    return made;
}

CTreKapStavRec* CheckModel::AddCase(int duration, const Forces& f, float lefFactor, float z,
                                    CVxRecord* combination) {
    auto* input = static_cast<CTreKapStavRec*>(
        member->GetList(kListMemberCheckInputs)->AddNew(true, 0, nullptr));
    input->SetLink(combination, TKAPSTAV_COMBINATION);
    input->SetInt(duration, KAPSTAV_DURATION);
    input->SetFloat(lefFactor, KAPSTAV_LEF_FACTOR);
    input->SetFloat(z, KAPSTAV_Z);
    ForEachRecord(member->GetList(kListSectionPoints), [&](CVxRecord* s) {
        auto* sectionInput = static_cast<CTreKapTverrRec*>(
            static_cast<CVxTverrElem*>(s)->GetList(kListSectionChecks)->AddNew(true, 0, nullptr));
        sectionInput->SetLink(combination, TKAPSNITT_COMBINATION);
        // This link ties the section forces to their member case, which keeps several cases at the
        // same section point apart.
        sectionInput->SetLink(input, KAPTVERR_MEMBER_INPUT);
        // The values go into consecutive columns from KAPTVERR_N, so their order must follow the
        // columns: m3 before m2 and v5 before v4. A moment m2 of 3 lands in KAPTVERR_N + 2.
        const float values[6] = {f.n, f.m3, f.m2, f.v5, f.v4, f.t};
        for (int i = 0; i < 6; ++i) sectionInput->SetFloat(values[i], KAPTVERR_N + i);
    });
    return input;
}

CTreTverrsnitt* CheckModel::Section(int index) {
    return static_cast<CTreTverrsnitt*>(member->GetSection(index));
}

// Section looks only in the current member, so an input made for another member is not searched
// for in that member's own sections. Result has no such limit, as it asks the input itself.
CTreKapTverrResult* CheckModel::SectionResult(CTreKapStavRec* input, int index) {
    return Section(index)->FindResultOfMemberInput(input);
}

CTreKapStavResult* CheckModel::Result(CTreKapStavRec* input) {
    return static_cast<CTreKapStavResult*>(input->GetResult());
}

// Lengths are stored even when their switch is off. The lateral length is multiplied by the factor
// given to AddCase: 4000 mm with 0.9 gives 3600 mm before any addition for z.
void CheckModel::SetChecks(bool buckling3, bool buckling2, bool lateral, float length3,
                           float length2, float lengthLt) {
    member->SetInt(buckling3 ? 1 : 0, TRESTAV_BUCKLING3);
    member->SetInt(buckling2 ? 1 : 0, TRESTAV_BUCKLING2);
    member->SetInt(lateral ? 1 : 0, TRESTAV_LATERAL);
    member->SetFloat(length3, TRESTAV_LENGTH3);
    member->SetFloat(length2, TRESTAV_LENGTH2);
    member->SetFloat(lengthLt, TRESTAV_LENGTH_LT);
}

bool CheckModel::SaveAndReopen(const std::string& name) {
    const std::string path = (std::filesystem::temp_directory_path() / ("checks-" + name)).string();
    // Opening is tried only after a successful save. The file lies in the shared temporary
    // directory, so tests running at the same time need different names.
    const bool ok = doc.OnSaveDocument(path) && doc.OnOpenDocument(path);
    std::filesystem::remove(path);
    // Opening replaces the project's records, so the model takes the first of each list again.
    // Pointers a test kept to inputs, combinations or further members must be fetched anew; the
    // table belongs to tableDoc and stays as it is.
    run = static_cast<CTimberCheckRun*>(doc.GetRunRecord());
    material = static_cast<CTreMatEuroRec*>(run->m_materials->GetHead());
    geometry = static_cast<CTreGeomVxRec*>(run->m_geometries->GetHead());
    member = static_cast<CTreStavVxElem*>(run->m_members->GetHead());
    return ok;
}
