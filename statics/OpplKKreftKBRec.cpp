#include "statics/OpplKKreftKBRec.h"

#include "framework/data/ResultKind.h"
#include "statics/OpplLKreftKBRec.h"
#include "statics/ResultColumns.h"

VX_IMPLEMENT_SERIAL(COpplKKreftKBRec, COpplKKreftRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

namespace {
// (M, N, Ms, Mu, Mo) of a load-case support record (N·mm and N) in kNm and kN, times f.
struct Tuple {
    float byMoment[5];  // M first
    float byForce[5];   // N first
};
Tuple TupleOf(CVxRecord* r, float f) {
    const float m = r->GetFloat(OPPLLKREFT_MOMENT) / 1e6f * f;
    const float n = r->GetFloat(OPPLLKREFT_FORCE) / 1000.0f * f;
    const float ms = r->GetFloat(OPPLLKREFT_OWN_SPRING) / 1e6f * f;
    const float mu = r->GetFloat(OPPLLKREFT_COLUMN_BELOW) / 1e6f * f;
    const float mo = r->GetFloat(OPPLLKREFT_COLUMN_ABOVE) / 1e6f * f;
    return {{m, n, ms, mu, mo}, {n, m, ms, mu, mo}};
}
}  // namespace

void COpplKKreftKBRec::DeclareSupportColumns(CVxDataExchange& dx, float* v) {
    // Every moment column is shown negated.
    DeclareFloats(
        dx, v, OPPLKKREFT_MMAX_M, OPPLKKREFT_NMIN_ABOVE, "%.1f", kResultStatics,
        {OPPLKKREFT_MMAX_M, OPPLKKREFT_MMAX_OWN, OPPLKKREFT_MMAX_BELOW, OPPLKKREFT_MMAX_ABOVE,
         OPPLKKREFT_MMIN_M, OPPLKKREFT_MMIN_OWN, OPPLKKREFT_MMIN_BELOW, OPPLKKREFT_MMIN_ABOVE,
         OPPLKKREFT_NMAX_M, OPPLKKREFT_NMAX_OWN, OPPLKKREFT_NMAX_BELOW, OPPLKKREFT_NMAX_ABOVE,
         OPPLKKREFT_NMIN_M, OPPLKKREFT_NMIN_OWN, OPPLKKREFT_NMIN_BELOW, OPPLKKREFT_NMIN_ABOVE});
}

void COpplKKreftKBRec::DeclareColumns(CVxDataExchange& dx) {
    COpplKKreftRec::DeclareColumns(dx);
    DeclareSupportColumns(dx, v);
}

void COpplKKreftKBRec::Reset() {
    Fill(v, OPPLKKREFT_MMAX_M, OPPLKKREFT_NMIN_ABOVE, 0.0f);
}

int COpplKKreftKBRec::AddCombinationScaled(CVxRecord* source, float factor, int) {
    if (source == nullptr) return 0;
    for (int c = OPPLKKREFT_MMAX_M; c <= OPPLKKREFT_NMIN_ABOVE; ++c)
        v[c] += factor * source->GetFloat(c);
    return 1;
}

int COpplKKreftKBRec::AddLoadCaseScaled(CVxRecord* r, int kind, float factor, int) {
    if (r == nullptr || (kind != 0 && kind != 1)) return 0;
    const Tuple t = TupleOf(r, factor);
    if (kind == 0) {
        for (const auto* g : {&kGroupA, &kGroupB}) AddGroup(v, *g, t.byMoment, 1.0f);
        for (const auto* g : {&kGroupC, &kGroupD}) AddGroup(v, *g, t.byForce, 1.0f);
        return 1;
    }
    AddWhereUnfavourable(v, kGroupA, kGroupB, t.byMoment, 1.0f);
    AddWhereUnfavourable(v, kGroupC, kGroupD, t.byForce, 1.0f);
    return 1;
}

int COpplKKreftKBRec::AddLoadCaseByEntry(CVxRecord* r, CEnkKombVxRec* entry, int) {
    if (r == nullptr || entry == nullptr) return 0;
    const EntryFactors k = FactorsOf(entry, false);
    const Tuple t = TupleOf(r, 1.0f);
    AddByEntry(v, kGroupA, kGroupB, t.byMoment, k);
    AddByEntry(v, kGroupC, kGroupD, t.byForce, k);
    return 1;
}

int COpplKKreftKBRec::AddCombinationByEntry(CVxRecord* p, CEnkKombVxRec* entry, int) {
    if (p == nullptr || entry == nullptr) return 0;
    const EntryFactors k = FactorsOf(entry, true);
    AddPatternGroup(v, kGroupA, p, true, k);
    AddPatternGroup(v, kGroupB, p, false, k);
    AddPatternGroup(v, kGroupC, p, true, k);
    AddPatternGroup(v, kGroupD, p, false, k);
    return 1;
}
