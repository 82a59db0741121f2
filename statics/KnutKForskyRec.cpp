#include "statics/KnutKForskyRec.h"

VX_IMPLEMENT_SERIAL(CKnutKForskyRec, CKombResultRec, 510 | VERSIONABLE_SCHEMA)
double CKnutKForskyRec::GetValue(int) {
    return 0.0;
}
