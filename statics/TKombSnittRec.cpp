#include "statics/TKombSnittRec.h"

VX_IMPLEMENT_SERIAL(CTKombSnittRec, CKombResultRec, 510 | VERSIONABLE_SCHEMA)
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
