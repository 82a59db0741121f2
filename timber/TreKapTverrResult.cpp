#include "timber/TreKapTverrResult.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreKapStavRec.h"

VX_IMPLEMENT_SERIAL(CTreKapTverrResult, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreEuroTverrResult, CTreKapTverrResult, 510 | VERSIONABLE_SCHEMA)

void CTreKapTverrResult::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, 2);
    DeclareResultLink(dx, m_input);
    for (int c = TVERRRES_SIGMA_N; c <= TVERRRES_LATERAL3; ++c)
        DeclareFloat(dx, m_values[c - 1], c, 0, 0, "%.3f", 0.0f, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 792);
}

CVxRecord* CTreKapTverrResult::ResolveLink(int column, int storedIndex) {
    if (column != TVERRRES_INPUT) return nullptr;
    return ResolveInOwnerList(GetOwnerRecord(), kListSectionChecks, storedIndex);
}

void CTreEuroTverrResult::DeclareColumns(CVxDataExchange& dx) {
    CTreKapTverrResult::DeclareColumns(dx);
    for (int c = TVERRRES_SHEAR_TORSION; c <= TVERRRES_AXIAL_KM2; ++c)
        DeclareFloat(dx, m_euro[c - TVERRRES_SHEAR_TORSION], c, 0, 0, "%.3f", 0.0f, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 794);
}
