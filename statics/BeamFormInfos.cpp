/*
 * Tells each binding which run list it reads and which record column stands behind each grid
 * column. The base classes ask for both through GetListType and MapColumns. The cross-section
 * binding adds a choice of record and a narrower map for copying; the others are fixed.
 */
#include "statics/BeamFormInfos.h"

#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomVxRec.h"

bool IsNameStillDefault(CVxSpreadInfo& info, int spreadColumn) {
    int column = -1;
    // GetCellRecord translates the grid column into the record's column. For a load case, grid
    // column 0 becomes record column 2, and that column's text and default are compared.
    CVxRecord* r = info.GetCellRecord(spreadColumn, 0, column);
    return r != nullptr && r->GetText(column) == r->GetTextDefault(column);
}

int CKombKBInfo::GetListType() const {
    return kListCombinations;
}
void CKombKBInfo::MapColumns() {
    MapColumn(0, 0);
    MapColumn(1, 1);
}

int CLastKBInfo::GetListType() const {
    return kListLoadCases;
}
void CLastKBInfo::MapColumns() {
    MapColumn(0, 2);
    MapColumn(1, 3);
}

int CSoylOpplVxInfo::GetListType() const {
    return kListColumnGeometries;
}
void CSoylOpplVxInfo::MapColumns() {
    for (int c = 0; c <= 9; ++c) MapColumn(c, c);
}

int CStaBjeBerInfo::GetListType() const {
    return kListCalcSettings;
}
void CStaBjeBerInfo::MapColumns() {
    MapColumn(0, 0);
    MapColumn(1, 1);
}

int CGenMatKBInfo::GetListType() const {
    return kListMaterials;
}
void CGenMatKBInfo::MapColumns() {
    MapColumn(0, 1);
    MapColumn(1, 2);
}

int CGenGeomInfo::GetListType() const {
    return kListGeometries;
}
void CGenGeomInfo::MapColumns() {
    // A copy stops at column 7, which leaves out the mark in column 8.
    const int last = m_forCopy ? 7 : 8;
    for (int c = 0; c <= last; ++c) MapColumn(c, c);
}

void CGenGeomInfo::SetRootSource(CVxDataSource* source) {
    CVxRecordList* sections = RunListOf(source, kListGeometries);
    POSITION pos = nullptr;
    BindRecord(source,
               sections != nullptr ? sections->FindRecordByInt(TGEOM_TYPE, 0, pos) : nullptr);
}

void CGenGeomInfo::BindGeometry(CVxRecord* geometry) {
    m_forCopy = false;
    CVxDataSource* root = GetRootSource();
    // Before a root source has been set, the geometry's own run record serves as root, so a
    // geometry can be bound directly.
    if (root == nullptr && geometry != nullptr) root = geometry->GetRunRecord();
    BindRecord(root, geometry);
}

void CGenGeomInfo::BindGeometryAt(int index) {
    CVxRecordList* sections = RunListOf(GetRootSource(), kListGeometries);
    BindGeometry(sections != nullptr ? sections->GetAt(index) : nullptr);
}

void CGenGeomInfo::BindGeometryForCopy(CVxRecord* geometry) {
    // MapColumns reads the flag during BindRecord, so it is raised before and lowered after. As
    // the map is made on the first binding only, copying needs an object that has not been bound
    // yet.
    m_forCopy = true;
    CVxDataSource* root = GetRootSource();
    if (root == nullptr && geometry != nullptr) root = geometry->GetRunRecord();
    BindRecord(root, geometry);
    m_forCopy = false;
}

int CKombinasjonerKBListInfo::GetListType() const {
    return kListCombinations;
}
void CKombinasjonerKBListInfo::MapColumns() {
    MapColumn(0, 1);
}

int CLasterKBListInfo::GetListType() const {
    return kListLoadCases;
}
void CLasterKBListInfo::MapColumns() {
    MapColumn(0, 2);
}

int CSoyleGeomListInfo::GetListType() const {
    return kListColumnGeometries;
}
void CSoyleGeomListInfo::MapColumns() {
    MapColumn(0, 0);
}
