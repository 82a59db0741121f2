#include "statics/TLastSnittRec.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CTLastSnittRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CTLastSnittRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
}

CVxRecord* CTLastSnittRec::ResolveLink(int column, int storedIndex) {
    return column == TLASTSNITT_LOAD_CASE ? ResolveInRunList(this, kListLoadCases, storedIndex)
                                          : nullptr;
}

void CTLastSnittRec::AddEndForces(CVxRecord*, float) {}
void CTLastSnittRec::Reset() {}
void CTLastSnittRec::AddRow(const CVxMatrise&) {}
void CTLastSnittRec::AddClamped(const CVxMatrise&) {}
