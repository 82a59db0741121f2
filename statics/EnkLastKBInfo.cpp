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
    MapColumn(ENKLASTGRID_TYPE, ENKLAST_TYPE);
    MapColumn(ENKLASTGRID_SPAN, ENKLAST_MEMBER, VX_LIST_INDEX,
              RunListOf(GetRootSource(), kListMembers));
    for (int c = ENKLASTGRID_X1; c <= ENKLASTGRID_Q2; ++c)
        MapColumn(c, ENKLAST_X1 + (c - ENKLASTGRID_X1));
}

bool CEnkLastKBInfo::IsCellLocked(int spreadColumn, int row) {
    CVxDataSource* loads = GetMainSource();
    CVxRecord* load =
        loads != nullptr && row >= 0 && row < loads->GetCount() ? loads->GetAt(row) : nullptr;
    if (spreadColumn == ENKLASTGRID_SPAN) return false;
    if (load == nullptr) return true;  // the append row
    const int type = load->GetInt(ENKLAST_TYPE);
    switch (spreadColumn) {
        case ENKLASTGRID_X1:
            return type == 0;  // a uniform load acts on the whole span
        case ENKLASTGRID_X2:
        case ENKLASTGRID_Q2:
            return type != 3;  // only the trapezoidal load has an extent and a second value
        default:
            return false;
    }
}
