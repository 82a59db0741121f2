#include "statics/TKombKBSnittRec.h"

#include "statics/ResultColumns.h"
#include "statics/TLastKBSnittRec.h"

VX_IMPLEMENT_SERIAL(CTKombKBSnittRec, CTKombSnittRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

namespace {
// M (kNm), V (kN) and the correction c (kN) of a load-case section record (N·mm, N, N).
struct Forces {
    float m, v, c;
};
inline Forces ForcesOf(const SectionCaseValues& s, float f) {
    return {s.m / 1e6f * f, s.v / 1000.0f * f, s.c / 1000.0f * f};
}
inline Forces ForcesOf(CVxRecord* r, float f) {
    return ForcesOf(ReadSectionCaseValues(r), f);
}
// A load case's forces by an entry's factors (AddLoadCaseByEntry, AddCaseValues).
inline void AddByFactors(float* v, const Forces& s, const EntryFactors& k) {
    if (k.gmin > 0) {
        const float fav[2] = {s.m, s.v};
        AddGroup(v, CTKombKBSnittRec::kFavourable, fav, k.gmin);
    }
    const float byMoment[3] = {s.m, s.v, s.c};
    const float byShear[3] = {s.v, s.m, s.c};
    AddByEntry(v, CTKombKBSnittRec::kLargestMoment, CTKombKBSnittRec::kSmallestMoment, byMoment, k);
    AddByEntry(v, CTKombKBSnittRec::kLargestShear, CTKombKBSnittRec::kSmallestShear, byShear, k);
}
}  // namespace

void CTKombKBSnittRec::DeclareColumns(CVxDataExchange& dx) {
    CTKombSnittRec::DeclareColumns(dx);
    DeclareInt(dx, m_int1, 1, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloats(dx, v, 2, 15, "%.1f", 2, {2, 5, 9, 12, 14});
}

void CTKombKBSnittRec::Reset() {
    Fill(v, 2, 15, 0.0f);
}

int CTKombKBSnittRec::AddCombinationScaled(CVxRecord* source, float factor, int) {
    if (source == nullptr) return 0;
    for (int c = 2; c <= 15; ++c) v[c] += factor * source->GetFloat(c);
    return 1;
}

int CTKombKBSnittRec::AddLoadCaseScaled(CVxRecord* r, int kind, float factor, int) {
    if (r == nullptr || (kind != 0 && kind != 1)) return 0;
    const Forces s = ForcesOf(r, factor);
    const float byMoment[3] = {s.m, s.v, s.c};
    const float byShear[3] = {s.v, s.m, s.c};
    if (kind == 0) {
        AddGroup(v, kLargestMoment, byMoment, 1.0f);
        AddGroup(v, kSmallestMoment, byMoment, 1.0f);
        AddGroup(v, kLargestShear, byShear, 1.0f);
        AddGroup(v, kSmallestShear, byShear, 1.0f);
        const float fav[2] = {s.m, s.v};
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
    AddByFactors(v, ForcesOf(r, 1.0f), FactorsOf(entry, false));
    return 1;
}

CTKombSnittRec::CaseTerms CTKombKBSnittRec::PrepareCaseTerms(CVxRecord*, CEnkKombVxRec* entry) {
    if (entry == nullptr) return {};
    const EntryFactors k = FactorsOf(entry, false);
    return {true, k.gmax, k.gmin};
}

int CTKombKBSnittRec::AddCaseValues(const SectionCaseValues& values, const CaseTerms& terms) {
    if (!terms.valid) return 0;
    AddByFactors(v, ForcesOf(values, 1.0f), {terms.gmax, terms.gmin});
    return 1;
}

int CTKombKBSnittRec::AddCombinationByEntry(CVxRecord* p, CEnkKombVxRec* entry, int) {
    if (p == nullptr || entry == nullptr) return 0;
    const EntryFactors k = FactorsOf(entry, true);
    AddPatternGroup(v, kLargestMoment, p, true, k);
    AddPatternGroup(v, kSmallestMoment, p, false, k);
    AddPatternGroup(v, kLargestShear, p, true, k);
    AddPatternGroup(v, kSmallestShear, p, false, k);
    if (k.gmin > 0)
        for (int c : kFavourable) v[c] += k.gmin * p->GetFloat(c);
    return 1;
}
