/*
 * Supplies a test run with the concrete lists and records of a beam. InitRecord adds a column
 * geometry list to those of the base, and the other methods recognise a list by its pointer or its
 * type number. CreateListRecord and GetListRecordClasses must name the same class for a list, so
 * change them together. What they don't recognise goes to CTestStaticsRun.
 */
#include "statics/tests/beam_test_run.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CBeamTestRun, CTestStaticsRun, 510 | VERSIONABLE_SCHEMA)

void CBeamTestRun::InitRecord() {
    CTestStaticsRun::InitRecord();
    m_columns = new CSoyleGeomKBList;
    m_columns->SetOwnsFlag(1);
    AddSubList(m_columns);
}

CVxRecord* CBeamTestRun::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (list == m_columns) return new CSoylOpplVxElem;
    if (list == m_nodes) return new CKnuteOpplKBElem;
    if (list == m_geometries) return new CTGeomKBRec;
    if (list == m_materials) return new CGenMatKBRec;
    if (list == m_loadCases) return new CLastKBRec;  // the beam's load cases
    return CTestStaticsRun::CreateListRecord(list, typeValue, column);
}

void CBeamTestRun::GetListRecordClasses(const CVxRecordList* list,
                                        CVxRecordClasses& classes) const {
    if (list == m_columns) return classes.Add<CSoylOpplVxElem>();
    if (list == m_nodes) return classes.Add<CKnuteOpplKBElem>();
    if (list == m_geometries) return classes.Add<CTGeomKBRec>();
    if (list == m_materials) return classes.Add<CGenMatKBRec>();
    if (list == m_loadCases) return classes.Add<CLastKBRec>();
    CTestStaticsRun::GetListRecordClasses(list, classes);
}

CVxRecordList** CBeamTestRun::GetSubListPtr(int listType) {
    // Hands out the address of the member, so a caller can replace the list itself; the pointer
    // types don't convert without the cast.
    if (listType == kListColumnGeometries) return reinterpret_cast<CVxRecordList**>(&m_columns);
    return CTestStaticsRun::GetSubListPtr(listType);
}

int CBeamTestRun::GetSubListType(const CVxRecordList* list) const {
    // Without the null check, a null list would match an m_columns that is still null.
    if (list != nullptr && list == m_columns) return kListColumnGeometries;
    return CTestStaticsRun::GetSubListType(list);
}

CVxRecordList* CBeamTestRun::NewRunList(int listType) {
    if (listType == kListNodes) return new CKnuteOpplKBList;
    if (listType == kListGeometries) return new CTverrGeomKBList;
    return CTestStaticsRun::NewRunList(listType);
}
