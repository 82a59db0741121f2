/*
 * Sums the section forces of one combination into four extreme groups and a favourable part, held
 * in v by column id. Reset clears the sums; load cases and other combinations are then added, by a
 * plain factor or by an entry's two factors. Load-case forces are converted to kNm and kN on the
 * way in, while combination values are added as they stand.
 */
#include "statics/TKombKBSnittRec.h"

#include "framework/data/ResultKind.h"
#include "statics/ResultColumns.h"
#include "statics/TLastKBSnittRec.h"

VX_IMPLEMENT_SERIAL(CTKombKBSnittRec, CTKombSnittRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

namespace {
// Converts and scales in one step: 5,000,000 N·mm with factor 1.5 becomes 7.5 kNm.
inline CTKombKBSnittRec::Forces ForcesOfRecord(CVxRecord* r, float f) {
    return CTKombKBSnittRec::ForcesOf(ReadSectionCaseValues(r), f);
}
}  // namespace

void CTKombKBSnittRec::DeclareColumns(CVxDataExchange& dx) {
    CTKombSnittRec::DeclareColumns(dx);
    DeclareInt(dx, m_int1, 1, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloats(dx, v, TKOMBSNITT_MMAX_M, TKOMBSNITT_FAV_V, "%.1f", kResultStatics,
                  {TKOMBSNITT_MMAX_M, TKOMBSNITT_MMIN_M, TKOMBSNITT_VMAX_M, TKOMBSNITT_VMIN_M,
                   TKOMBSNITT_FAV_M});
}

// Clears only the sums; the integer in column 1 keeps its value.
void CTKombKBSnittRec::Reset() {
    Fill(v, TKOMBSNITT_MMAX_M, TKOMBSNITT_FAV_V, 0.0f);
}

int CTKombKBSnittRec::AddCombinationScaled(CVxRecord* source, float factor, int) {
    if (source == nullptr) return 0;
    for (int c = TKOMBSNITT_MMAX_M; c <= TKOMBSNITT_FAV_V; ++c)
        v[c] += factor * source->GetFloat(c);
    return 1;
}

int CTKombKBSnittRec::AddLoadCaseScaled(CVxRecord* r, int kind, float factor, int) {
    if (r == nullptr || (kind != 0 && kind != 1)) return 0;
    const Forces s = ForcesOfRecord(r, factor);
    const float byMoment[3] = {s.m, s.v, s.c};
    const float byShear[3] = {s.v, s.m, s.c};
    if (kind == 0) {
        // The factor is already in s, so the groups take it with 1.0; passing factor again would
        // apply it twice.
        AddGroup(v, kLargestMoment, byMoment, 1.0f);
        AddGroup(v, kSmallestMoment, byMoment, 1.0f);
        AddGroup(v, kLargestShear, byShear, 1.0f);
        AddGroup(v, kSmallestShear, byShear, 1.0f);
        // The enum value used as the length is 2: moment and shear, as the favourable group has no
        // correction column.
        const float fav[TKOMBSNITT_MMAX_M] = {s.m, s.v};
        AddGroup(v, kFavourable, fav, 1.0f);
        return 1;
    }
    AddWhereUnfavourable(v, kLargestMoment, kSmallestMoment, byMoment, 1.0f);
    AddWhereUnfavourable(v, kLargestShear, kSmallestShear, byShear, 1.0f);
    return 1;
}

int CTKombKBSnittRec::AddLoadCaseByEntry(CVxRecord* r, CEnkKombVxRec* entry, int) {
    if (r == nullptr || entry == nullptr) return 0;
    // Asked for every entry at every section point: the factors as PrepareCaseTerms gives them,
    // without its call.
    AddByFactors(v, ForcesOfRecord(r, 1.0f), FactorsOf(entry, false));
    return 1;
}

CTKombSnittRec::CaseTerms CTKombKBSnittRec::PrepareCaseTerms(CVxRecord*, CEnkKombVxRec* entry) {
    if (entry == nullptr) return {};
    const EntryFactors k = FactorsOf(entry, false);
    return {true, k.gmax, k.gmin};
}

// Uses just the two gammas of the terms; the load case's own factors play no part in this class.
int CTKombKBSnittRec::AddCaseValues(const SectionCaseValues& values, const CaseTerms& terms) {
    if (!terms.valid) return 0;
    AddByFactors(v, ForcesOf(values, 1.0f), {terms.gmax, terms.gmin});
    return 1;
}

int CTKombKBSnittRec::AddCombinationByEntry(CVxRecord* p, CEnkKombVxRec* entry, int) {
    if (p == nullptr || entry == nullptr) return 0;
    const EntryFactors k = FactorsOf(entry, true);
    // The test is for the exact class, so a record of a derived class goes through GetFloat below.
    if (p->IsExactly(RUNTIME_CLASS(CTKombKBSnittRec))) {
        // A pattern record of this class: its values read directly, as GetFloat reads them.
        AddPatternByEntry(static_cast<CTKombKBSnittRec*>(p)->v, entry);
        return 1;
    }
    // A pattern already has its own extremes, so each group adds from the same columns of the
    // pattern, unlike a load case, whose single set of forces serves all groups.
    AddPatternGroup(v, kLargestMoment, p, true, k);
    AddPatternGroup(v, kSmallestMoment, p, false, k);
    AddPatternGroup(v, kLargestShear, p, true, k);
    AddPatternGroup(v, kSmallestShear, p, false, k);
    // With gamma min 0.9 a favourable moment of -10 adds -9; with 0 the part is left alone.
    if (k.gmin > 0)
        for (int c : kFavourable) v[c] += k.gmin * p->GetFloat(c);
    return 1;
}

// The values are indexed by column id, so the array must reach index 15.
int CTKombKBSnittRec::AddPatternValuesByEntry(const float* values, const CEnkKombVxRec* entry) {
    if (entry == nullptr) return 0;
    AddPatternByEntry(values, entry);
    return 1;
}

// The entry is not tested here; both callers in this class rule out null first.
void CTKombKBSnittRec::AddPatternByEntry(const float* pv, const CEnkKombVxRec* entry) {
    const EntryFactors k = FactorsOf(entry, true);
    AddPatternGroup(v, kLargestMoment, pv, true, k);
    AddPatternGroup(v, kSmallestMoment, pv, false, k);
    AddPatternGroup(v, kLargestShear, pv, true, k);
    AddPatternGroup(v, kSmallestShear, pv, false, k);
    if (k.gmin > 0)
        for (int c : kFavourable) v[c] += k.gmin * pv[c];
}
