/*
 * Keeps a section point's check input as a combination link and an integer. The link is found
 * again through the run's combination list from its stored index, and the limit-state answer comes
 * from UlsCaseOf.
 */
#include "statics/TKapSnittRec.h"

#include "statics/StaticsRun.h"
#include "statics/TKapStavRec.h"

VX_IMPLEMENT_SERIAL(CTKapSnittRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CTKapSnittRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
    DeclareInt(dx, m_value, 1, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

CVxRecord* CTKapSnittRec::ResolveLink(int column, int storedIndex) {
    return column == TKAPSNITT_COMBINATION ? ResolveInRunList(this, kListCombinations, storedIndex)
                                           : nullptr;
}

int CTKapSnittRec::IsUlsCase() {
    return UlsCaseOf(this);
}
int CTKapSnittRec::Clear() {
    return 1;
}
int CTKapSnittRec::AddValues(float, float, float, float) {
    return 1;
}
