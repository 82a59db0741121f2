#include "statics/StavKBInfo.h"

#include "framework/data/VxRecordList.h"
#include "statics/AppAdministrator.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStav.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"

namespace {
constexpr int kGeometryInertia = 4;
constexpr int kGeometryArea = TGEOM_DIM1;
constexpr int kStatikkAxis = 0;
constexpr const char* kBeamStatikkClass = "CStatikkStavKB";
}  // namespace

void CStavKBInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    SetMainSource(RunListOf(source, kListMembers));
    if (GetMappedColumnCount() != 0) return;
    MapColumn(0, STAV_LENGTH);
    // The other columns read a record the info supplies for the row (MapColumn with main column
    // -1 and no source).
    MapColumn(1, -1, TGEOM_TYPE);
    MapColumn(2, -1, TGEOM_NAME);
    MapColumn(3, -1, kStatikkAxis);
    MapColumn(4, -1, kGeometryInertia);
    MapColumn(5, -1, kGeometryArea);
}

CVxRecord* CStavKBInfo::CreateSubRecord(int spreadColumn, CVxRecord* record) {
    auto* member = DynamicDowncast<CStavVxElem>(record);
    if (member == nullptr) return nullptr;
    if (IsGeometryColumn(spreadColumn)) return member->GetSectionGeometry(0.0f, true);
    if (spreadColumn == 3) return member->GetStatikkObject();
    return nullptr;
}

CVxRecord* CStavKBInfo::CreateScratchRecord(int spreadColumn) {
    if (IsGeometryColumn(spreadColumn)) {
        CVxRecordList* geometries = RunListOf(GetRootSource(), kListGeometries);
        return geometries != nullptr ? geometries->CreateRecord(-1, -1) : nullptr;
    }
    if (spreadColumn == 3)
        return CAppAdministrator::CreateRecordOfClass(kBeamStatikkClass,
                                                      RUNTIME_CLASS(CStatikkStav));
    return nullptr;
}

bool CStavKBInfo::IsCellLocked(int spreadColumn, int) {
    return spreadColumn == 1 || spreadColumn == 4 || spreadColumn == 5;
}

bool CStavKBInfo::InsertRow(int kind, int row, std::uint32_t flags, CVxDataDestination* sender) {
    CVxDataSource* members = GetMainSource();
    if (members == nullptr) return false;
    const bool existing = row >= 0 && row < members->GetCount();
    if (kind == 2 && existing) return true;
    if (kind != 0 && kind != 2 && kind != 3 && kind != -1) return false;
    return CVxSpreadInfo::InsertRow(kind, row, flags, sender);
}

std::string CStavKBInfo::GetSectionName(int row) {
    CVxRecord* geometry = GetRecordAt(2, row);
    return geometry != nullptr ? geometry->GetText(TGEOM_NAME) : std::string();
}

int CStavKBInfo::AssignGeometryByName(const std::string& text, int activeRow) {
    CVxRecordList* geometries = RunListOf(GetRootSource(), kListGeometries);
    CVxDataSource* members = GetMainSource();
    auto* member = members != nullptr && activeRow >= 0 && activeRow < members->GetCount()
                       ? DynamicDowncast<CStavVxElem>(members->GetAt(activeRow))
                       : nullptr;
    if (text.empty() || geometries == nullptr || member == nullptr) return -1;
    POSITION pos = nullptr;
    CVxRecord* geometry = geometries->FindRecordByText(TGEOM_NAME, text, pos);
    if (auto* list = DynamicDowncast<CStavKBList>(member->GetOwnerList()); geometry != nullptr)
        list != nullptr ? list->AssignGeometry(member, geometry)
                        : member->SetUniformGeometry(geometry, 0);
    return -1;
}
