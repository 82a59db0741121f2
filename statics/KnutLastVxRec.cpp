#include "statics/KnutLastVxRec.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CKnutLastVxRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CKnutLastVxRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareInt(dx, m_type, KNUTLAST_TYPE, VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareLink(dx, m_node, KNUTLAST_NODE, 0);
    DeclareInt(dx, m_int2, KNUTLAST_INT2, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareInt(dx, m_int3, KNUTLAST_INT3, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_value, KNUTLAST_VALUE, 0, 0, "%.1f", 0, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, kListNodeLoads);
}

CVxRecord* CKnutLastVxRec::ResolveLink(int column, int storedIndex) {
    return column == KNUTLAST_NODE ? ResolveInRunList(this, kListNodes, storedIndex) : nullptr;
}

int CKnutLastVxRec::ValidateLoad() {
    return 0;
}
