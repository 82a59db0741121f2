#include "statics/OpplLKreftRec.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(COpplLKreftRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void COpplLKreftRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
}

CVxRecord* COpplLKreftRec::ResolveLink(int column, int storedIndex) {
    return column == OPPLLKREFT_LOAD_CASE ? ResolveInRunList(this, kListLoadCases, storedIndex)
                                          : nullptr;
}

void COpplLKreftRec::Reset() {}
int COpplLKreftRec::Collect() {
    return 1;
}
int COpplLKreftRec::Collect(const CVxMatrise&, const CVxMatrise&) {
    return 1;
}
