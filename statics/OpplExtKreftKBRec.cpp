#include "statics/OpplExtKreftKBRec.h"

#include "statics/OpplKKreftKBRec.h"
#include "statics/ResultColumns.h"

VX_IMPLEMENT_SERIAL(COpplExtKreftKBRec, COpplExtKreftRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

void COpplExtKreftKBRec::DeclareColumns(CVxDataExchange& dx) {
    COpplExtKreftRec::DeclareColumns(dx);
    COpplKKreftKBRec::DeclareSupportColumns(dx, v);
}

void COpplExtKreftKBRec::Reset() {
    Fill(v, 1, 20, 0.0f);
    v[1] = v[11] = -kHuge;
    v[6] = v[16] = kHuge;
}

int COpplExtKreftKBRec::Merge(CVxRecord* r, int) {
    if (r == nullptr) return 0;
    if (v[1] < r->GetFloat(1)) CopyGroup(v, COpplKKreftKBRec::kGroupA, r);
    if (v[6] > r->GetFloat(6)) CopyGroup(v, COpplKKreftKBRec::kGroupB, r);
    if (v[11] < r->GetFloat(11)) CopyGroup(v, COpplKKreftKBRec::kGroupC, r);
    if (v[16] > r->GetFloat(16)) CopyGroup(v, COpplKKreftKBRec::kGroupD, r);
    return 1;
}
