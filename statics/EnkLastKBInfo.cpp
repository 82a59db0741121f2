#include "statics/EnkLastKBInfo.h"

#include "framework/data/VxRecord.h"
#include "statics/EnkLastVxRec.h"
#include "statics/StaticsRun.h"

int CEnkLastKBInfo::GetListType() const {
    return kListLoadCases;
}

CVxDataSource* CEnkLastKBInfo::SourceOf(CVxRecord* loadCase) {
    CVxRecordList** loads = loadCase->GetSubListPtr(kListSingleLoads);
    return loads != nullptr ? *loads : nullptr;
}

void CEnkLastKBInfo::MapColumns() {
    MapColumn(0, ENKLAST_TYPE);
    MapColumn(1, ENKLAST_MEMBER, VX_LIST_INDEX, RunListOf(GetRootSource(), kListMembers));
    for (int c = 2; c <= 5; ++c) MapColumn(c, ENKLAST_X1 + (c - 2));
}

bool CEnkLastKBInfo::IsCellLocked(int spreadColumn, int row) {
    CVxDataSource* loads = GetMainSource();
    CVxRecord* load =
        loads != nullptr && row >= 0 && row < loads->GetCount() ? loads->GetAt(row) : nullptr;
    if (spreadColumn == 1) return false;
    if (load == nullptr) return true;  // the append row
    const int type = load->GetInt(ENKLAST_TYPE);
    switch (spreadColumn) {
        case 2:
            return type == 0;  // a uniform load acts on the whole span
        case 3:
        case 5:
            return type != 3;  // only the trapezoidal load has an extent and a second value
        default:
            return false;
    }
}
