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
    Fill(v, KNUTKFORSKY_RMAX_R, KNUTKFORSKY_SMIN_R, 0.0f);
    v[KNUTKFORSKY_RMAX_R] = v[KNUTKFORSKY_SMAX_S] = -kHuge;
    v[KNUTKFORSKY_RMIN_R] = v[KNUTKFORSKY_SMIN_S] = kHuge;
}

int CKnutExtForskyKBRec::Merge(CVxRecord* r, int) {
    if (r == nullptr) return 0;
    if (v[KNUTKFORSKY_RMAX_R] < r->GetFloat(KNUTKFORSKY_RMAX_R))
        CopyGroup(v, CKnutKForskyKBRec::kLargestRotation, r);
    if (v[KNUTKFORSKY_RMIN_R] > r->GetFloat(KNUTKFORSKY_RMIN_R))
        CopyGroup(v, CKnutKForskyKBRec::kSmallestRotation, r);
    if (v[KNUTKFORSKY_SMAX_S] < r->GetFloat(KNUTKFORSKY_SMAX_S))
        CopyGroup(v, CKnutKForskyKBRec::kLargestSecond, r);
    if (v[KNUTKFORSKY_SMIN_S] > r->GetFloat(KNUTKFORSKY_SMIN_S))
        CopyGroup(v, CKnutKForskyKBRec::kSmallestSecond, r);
    return 1;
}
