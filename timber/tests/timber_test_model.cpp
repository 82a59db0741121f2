/*
 * Builds a run record that holds a list of timber materials, and a model that puts this record in
 * a document. AddMaterial leaves the wanted kind in nextKind and calls AddNew on the list;
 * CreateListRecord then picks the class from that field. The type declarations put the material
 * defaults in place before the base class adds its own.
 */
#include "timber/tests/timber_test_model.h"

#include "statics/AppAdministrator.h"
#include "statics/StaticsRun.h"
#include "timber/TreMatEUHardRec.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"
#include "timber/TreMaterVxList.h"

VX_IMPLEMENT_SERIAL(CTimberTestRun, CTekKjoringRec, 510 | VERSIONABLE_SCHEMA)

void CTimberTestRun::InitRecord() {
    CTekKjoringRec::InitRecord();
    // A repeated call keeps the existing list and its records, and does not register a second
    // sub-list.
    if (m_materials == nullptr) {
        m_materials = new CTreMaterVxList;
        m_materials->SetOwnsFlag(1);
        AddSubList(m_materials);
    }
}

CVxRecord* CTimberTestRun::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (list != m_materials) return CTekKjoringRec::CreateListRecord(list, typeValue, column);
    // AddNew asks with no type column; a record-type change asks with the new kind.
    const int kind = column == TREMAT_KIND ? typeValue : nextKind;
    // With nextKind 2 and no type column, this gives a CTreMatEULimtreRec; a kind such as 7 or -1
    // gets the base class.
    switch (kind) {
        case 0:
            return new CTreMatEUKonstrRec;
        case 1:
            return new CTreMatEUHardRec;
        case 2:
            return new CTreMatEULimtreRec;
        default:
            return new CTreMatEuroRec;
    }
}

void CTimberTestRun::GetListRecordClasses(const CVxRecordList* list,
                                          CVxRecordClasses& classes) const {
    if (list != m_materials) return CTekKjoringRec::GetListRecordClasses(list, classes);
    classes.Add<CTreMatEuroRec>();  // the base of every kind made
}

CVxRecordList** CTimberTestRun::GetSubListPtr(int listType) {
    if (listType == kListMaterials) return &m_materials;
    return CTekKjoringRec::GetSubListPtr(listType);
}

int CTimberTestRun::GetSubListType(const CVxRecordList* list) const {
    return list == m_materials ? kListMaterials : 0;
}

void DeclareTimberTestDefaults(CVxDataExchange& dx, int recordType) {
    // Record types other than 742 and 746 leave dx untouched.
    if (recordType == 742) {
        CVxRecord::RedeclareInt(dx, TREMAT_CLASS, VXF_DEFAULT, 0, nullptr, 5, 0, 0, 0, 0);
        CVxRecord::RedeclareFloat(dx, TREMAT_GAMMA_M, VXF_DEFAULT, 0, nullptr, 1.25f, 0, 0, 0, 0);
        CVxRecord::RedeclareFloat(dx, TREMAT_GAMMA_FACTOR, VXF_DEFAULT, 0, nullptr, 1.0f, 0, 0, 0,
                                  0);
    } else if (recordType == 746) {
        CVxRecord::RedeclareFloat(dx, TREMAT_STRENGTH_FACTOR, VXF_DEFAULT, 0, nullptr, 1.0f, 0, 0,
                                  0, 0);
    }
}

void CTimberTestRun::DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) {
    DeclareTimberTestDefaults(dx, recordType);
    CTekKjoringRec::DeclareTypeColumns(dx, record, recordType);
}

TimberModel::TimberModel() {
    doc.SetRunRecord(std::make_unique<CTimberTestRun>());
    // The document owns the record, so run is only borrowed and must not be deleted here.
    run = static_cast<CTimberTestRun*>(doc.GetRunRecord());
}

CTreMatEuroRec* TimberModel::AddMaterial(int kind) {
    // Must be set before AddNew, and stays in force for later additions. The list must already
    // exist, which InitRecord sees to.
    run->nextKind = kind;
    return static_cast<CTreMatEuroRec*>(run->m_materials->AddNew(true, 0, nullptr));
}
