/*
 * Ties a result record to its combination and supplies empty defaults for the accumulation: Reset
 * has nothing to clear, and the four Add methods answer 1, which means accepted.
 */
#include "statics/KombResultRec.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CKombResultRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CKombResultRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
}

CVxRecord* CKombResultRec::ResolveLink(int column, int storedIndex) {
    // Any column but 0 gives null here; CVxRecord is not asked.
    return column == KOMBRESULT_COMBINATION ? ResolveInRunList(this, kListCombinations, storedIndex)
                                            : nullptr;
}

void CKombResultRec::Reset() {}
int CKombResultRec::AddCombinationScaled(CVxRecord*, float, int) {
    return 1;
}
int CKombResultRec::AddLoadCaseScaled(CVxRecord*, int, float, int) {
    return 1;
}
int CKombResultRec::AddCombinationByEntry(CVxRecord*, CEnkKombVxRec*, int) {
    return 1;
}
int CKombResultRec::AddLoadCaseByEntry(CVxRecord*, CEnkKombVxRec*, int) {
    return 1;
}
