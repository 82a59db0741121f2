#include "statics/KnutLForskyKBRec.h"

#include "statics/ResultColumns.h"

VX_IMPLEMENT_SERIAL(CKnutLForskyKBRec, CKnutLForskyRec, 510 | VERSIONABLE_SCHEMA)

void CKnutLForskyKBRec::DeclareColumns(CVxDataExchange& dx) {
    CKnutLForskyRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, v, KNUTLFORSKY_ROTATION, KNUTLFORSKY_SECOND, "%f", 0);
}

void CKnutLForskyKBRec::Reset() {
    v[KNUTLFORSKY_ROTATION] = v[KNUTLFORSKY_SECOND] = 0;
}
