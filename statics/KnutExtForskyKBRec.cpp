#include "statics/KnutExtForskyKBRec.h"

#include "statics/KnutKForskyKBRec.h"
#include "statics/ResultColumns.h"

VX_IMPLEMENT_SERIAL(CKnutExtForskyKBRec, CKnutExtForskyRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

void CKnutExtForskyKBRec::DeclareColumns(CVxDataExchange& dx) {
    CKnutExtForskyRec::DeclareColumns(dx);
    CKnutKForskyKBRec::DeclareNodeColumns(dx, v);
}

void CKnutExtForskyKBRec::Reset() {
    Fill(v, 1, 8, 0.0f);
    v[1] = v[5] = -kHuge;
    v[3] = v[7] = kHuge;
}

int CKnutExtForskyKBRec::Merge(CVxRecord* r, int) {
    if (r == nullptr) return 0;
    if (v[1] < r->GetFloat(1)) CopyGroup(v, CKnutKForskyKBRec::kLargestRotation, r);
    if (v[3] > r->GetFloat(3)) CopyGroup(v, CKnutKForskyKBRec::kSmallestRotation, r);
    if (v[5] < r->GetFloat(5)) CopyGroup(v, CKnutKForskyKBRec::kLargestSecond, r);
    if (v[7] > r->GetFloat(7)) CopyGroup(v, CKnutKForskyKBRec::kSmallestSecond, r);
    return 1;
}
