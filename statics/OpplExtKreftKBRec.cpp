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
    Fill(v, OPPLKKREFT_MMAX_M, OPPLKKREFT_NMIN_ABOVE, 0.0f);
    v[OPPLKKREFT_MMAX_M] = v[OPPLKKREFT_NMAX_N] = -kHuge;
    v[OPPLKKREFT_MMIN_M] = v[OPPLKKREFT_NMIN_N] = kHuge;
}

int COpplExtKreftKBRec::Merge(CVxRecord* r, int) {
    if (r == nullptr) return 0;
    if (v[OPPLKKREFT_MMAX_M] < r->GetFloat(OPPLKKREFT_MMAX_M))
        CopyGroup(v, COpplKKreftKBRec::kGroupA, r);
    if (v[OPPLKKREFT_MMIN_M] > r->GetFloat(OPPLKKREFT_MMIN_M))
        CopyGroup(v, COpplKKreftKBRec::kGroupB, r);
    if (v[OPPLKKREFT_NMAX_N] < r->GetFloat(OPPLKKREFT_NMAX_N))
        CopyGroup(v, COpplKKreftKBRec::kGroupC, r);
    if (v[OPPLKKREFT_NMIN_N] > r->GetFloat(OPPLKKREFT_NMIN_N))
        CopyGroup(v, COpplKKreftKBRec::kGroupD, r);
    return 1;
}
