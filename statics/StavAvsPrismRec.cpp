#include "statics/StavAvsPrismRec.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CStavAvsPrismRec, CStavAvsnittRec, 510 | VERSIONABLE_SCHEMA)

void CStavAvsPrismRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_geometry);
}

CVxRecord* CStavAvsPrismRec::ResolveLink(int column, int storedIndex) {
    return column == STAVAVSPRISM_GEOMETRY ? ResolveInRunList(this, kListGeometries, storedIndex)
                                           : nullptr;
}

int CStavAvsPrismRec::SetGeometry(CVxRecord* geometry) {
    ChangeLink(geometry, VXC_VALIDATE | VXC_AFTER, nullptr, STAVAVSPRISM_GEOMETRY);
    return 1;
}

CVxRecord* CStavAvsPrismRec::GetGeometryAt(float) {
    return GetLink(STAVAVSPRISM_GEOMETRY);
}
