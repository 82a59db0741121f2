#include "statics/KnutLForskyKBRec.h"

#include "statics/ResultColumns.h"

VX_IMPLEMENT_SERIAL(CKnutLForskyKBRec, CKnutLForskyRec, 510 | VERSIONABLE_SCHEMA)

void CKnutLForskyKBRec::DeclareColumns(CVxDataExchange& dx) {
    CKnutLForskyRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, v, 1, 2, "%f", 0);
}

void CKnutLForskyKBRec::Reset() {
    v[1] = v[2] = 0;
}
