/*
 * Keeps a member's check input as a combination link and an integer, and holds the limit-state
 * test for both capacity inputs.
 */
#include "statics/TKapStavRec.h"

#include "statics/KombVxRec.h"
#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CTKapStavRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CTKapStavRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
    DeclareInt(dx, m_value, 1, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

CVxRecord* CTKapStavRec::ResolveLink(int column, int storedIndex) {
    return column == TKAPSTAV_COMBINATION ? ResolveInRunList(this, kListCombinations, storedIndex)
                                          : nullptr;
}

int CTKapStavRec::IsUlsCase() {
    return UlsCaseOf(this);
}

// Reads link column 0 of whatever record it gets, so a class using it must keep its combination
// there.
int UlsCaseOf(CVxRecord* input) {
    CVxRecord* combination = input->GetLink(TKAPSTAV_COMBINATION);
    if (combination == nullptr) return 2;
    return combination->GetInt(KOMB_TYPE) == 0 ? 1 : 0;
}
