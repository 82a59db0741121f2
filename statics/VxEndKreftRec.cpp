#include "statics/VxEndKreftRec.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CVxEndKreftRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CVxEndKreftRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
}

CVxRecord* CVxEndKreftRec::ResolveLink(int column, int storedIndex) {
    return column == RESULT_LINK ? ResolveInRunList(this, kListLoadCases, storedIndex) : nullptr;
}

void CVxEndKreftRec::Reset() {}
void CVxEndKreftRec::Add(const CVxMatrise&, int) {}
const CVxMatrise* CVxEndKreftRec::GetMatrix(int) {
    return nullptr;
}
