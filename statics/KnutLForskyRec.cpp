#include "statics/KnutLForskyRec.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CKnutLForskyRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CKnutLForskyRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
}

CVxRecord* CKnutLForskyRec::ResolveLink(int column, int storedIndex) {
    return column == KNUTLFORSKY_LOAD_CASE ? ResolveInRunList(this, kListLoadCases, storedIndex)
                                           : nullptr;
}

void CKnutLForskyRec::Reset() {}
