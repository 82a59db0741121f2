/*
 * Gives the neutral answers of the accumulation interface; derived records override what they
 * support.
 */
#include "statics/TKombSnittRec.h"

VX_IMPLEMENT_SERIAL(CTKombSnittRec, CKombResultRec, 510 | VERSIONABLE_SCHEMA)
CTKombSnittRec::CaseTerms CTKombSnittRec::PrepareCaseTerms(CVxRecord*, CEnkKombVxRec*) {
    // Default terms are not valid, which matches AddCaseValues answering 0 here.
    return {};
}
int CTKombSnittRec::AddCaseValues(const SectionCaseValues&, const CaseTerms&) {
    return 0;
}
int CTKombSnittRec::AddPatternValuesByEntry(const float*, const CEnkKombVxRec*) {
    return 0;
}
int CTKombSnittRec::ResetIf(int flag) {
    if (flag != 0) Reset();
    return 1;
}
int CTKombSnittRec::AddLoadCaseHook(CVxRecord*, int, int) {
    return 1;
}
int CTKombSnittRec::FinishCombination() {
    return 1;
}
