#include "statics/FeltKreftVxRec.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CFeltKreftVxRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CFeltKreftVxRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
}

CVxRecord* CFeltKreftVxRec::ResolveLink(int column, int storedIndex) {
    return column == RESULT_LINK ? ResolveInRunList(this, kListCombinations, storedIndex) : nullptr;
}

int CFeltKreftVxRec::Reset() {
    return 1;
}
int CFeltKreftVxRec::TakeSection(CVxRecord*, int, int, float, int) {
    return 1;
}
