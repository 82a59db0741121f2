#include "statics/TRisSnittRec.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CTRisSnittRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CTRisSnittRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
    DeclareInt(dx, m_value, 1, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

CVxRecord* CTRisSnittRec::ResolveLink(int column, int storedIndex) {
    return column == RESULT_LINK ? ResolveInRunList(this, kListCombinations, storedIndex) : nullptr;
}
