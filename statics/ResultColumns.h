// Shared pieces of the beam's result records: declaring a run of float columns held in an array,
// and the group arithmetic of the superposition. A result record keeps its values in `v`, indexed
// by column id, so a group is a list of column ids and the arithmetic is the same for section,
// support and node records.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "framework/data/VxRecord.h"
#include "statics/EnkKombVxRec.h"

namespace result_columns {

// Declares float columns first..last of v (v[id] is column id), with the format and status mask;
// the ids in `negated` are shown negated. Hard and user limits off, default 0.
void DeclareFloats(CVxDataExchange& dx, float* v, int first, int last, const char* format,
                   std::uint16_t mask, std::initializer_list<int> negated = {});

// v[id] := value for every id of the run first..last.
inline void Fill(float* v, int first, int last, float value) {
    for (int id = first; id <= last; ++id) v[id] = value;
}

// The only inlining and unrolling hints of the superposition are here, on the group arithmetic
// that every section point, support and node runs for every entry: forced inline and unrolled,
// a group's column ids become constants where it is used (a loop would read them from the group
// one by one). Pattern loading of a 1000-span beam (beam_statics_bench 1000) spends about a
// quarter more time in these additions without them.

// Adds f · values to the columns of a group, in the group's column order.
template <int N>
[[gnu::always_inline]] inline void AddGroup(float* v, const int (&group)[N],
                                            const float (&values)[N], float f) {
#pragma GCC unroll 8
    for (int i = 0; i < N; ++i) v[group[i]] += f * values[i];
}

// Copies a whole group from another record with the same columns.
template <int N>
void CopyGroup(float* v, const int (&group)[N], CVxRecord* from) {
    for (int c : group) v[c] = from->GetFloat(c);
}

// The same from values at hand, by column id.
template <int N>
void CopyGroup(float* v, const int (&group)[N], const float* from) {
    for (int c : group) v[c] = from[c];
}

// gamma max · psi and gamma min · psi of an entry (columns 1, 3, 4); for a pattern combination
// of a field-wise entry (kind 2) both are 1, because the pattern already holds the factors.
struct EntryFactors {
    float gmax = 0;
    float gmin = 0;
};
// Asked for every entry at every section point: the entry's own members, which its columns 1 to 4
// are, are read directly.
inline EntryFactors FactorsOf(const CEnkKombVxRec* entry, bool patternCombination) {
    if (patternCombination && entry->m_kind == ENK_VARIABLE_BY_SPAN) return {1.0f, 1.0f};
    const float psi = entry->m_psi;
    return {entry->m_gammaMax * psi, entry->m_gammaMin * psi};
}

// The rule of the group factors, from which every way of adding by an entry derives: the upper
// group of a pair (largest moment, largest shear, ...) takes gamma max where its leading value is
// positive and gamma min otherwise (0 counts as not positive); the lower group the reverse.
inline bool UpperTakesMax(float leading) {
    return leading > 0;
}
inline float GroupFactor(bool upperGroup, float leading, EntryFactors k) {
    return UpperTakesMax(leading) == upperGroup ? k.gmax : k.gmin;
}

// Adds a group of a pattern combination's record with the factor the group rule gives its
// leading value.
template <int N>
void AddPatternGroup(float* v, const int (&group)[N], CVxRecord* pattern, bool upper,
                     const EntryFactors& k) {
    const float f = GroupFactor(upper, pattern->GetFloat(group[0]), k);
    for (int c : group) v[c] += f * pattern->GetFloat(c);
}

// The same with the pattern record's values at hand, by column id.
template <int N>
[[gnu::always_inline]] inline void AddPatternGroup(float* v, const int (&group)[N],
                                                   const float* pattern, bool upper,
                                                   EntryFactors k) {
    const float f = GroupFactor(upper, pattern[group[0]], k);
#pragma GCC unroll 8
    for (int c : group) v[c] += f * pattern[c];
}

// Adds values into an upper and a lower group by the group rule; the gmin part only when gmin is
// not 0.
template <int N>
[[gnu::always_inline]] inline void AddByEntry(float* v, const int (&upper)[N],
                                              const int (&lower)[N], const float (&values)[N],
                                              EntryFactors k) {
    // Each branch names its groups, so that their column ids are constants where it is inlined
    // (groups chosen at run time made these additions about twice as slow).
    if (UpperTakesMax(values[0])) {
        AddGroup(v, upper, values, k.gmax);
        if (k.gmin != 0) AddGroup(v, lower, values, k.gmin);
    } else {
        AddGroup(v, lower, values, k.gmax);
        if (k.gmin != 0) AddGroup(v, upper, values, k.gmin);
    }
}

// Adds values into the upper group when the leading value is positive, the lower when it is
// negative, nowhere when it is 0 (a variable action only where it is unfavourable).
template <int N>
void AddWhereUnfavourable(float* v, const int (&upper)[N], const int (&lower)[N],
                          const float (&values)[N], float f) {
    if (values[0] > 0) AddGroup(v, upper, values, f);
    if (values[0] < 0) AddGroup(v, lower, values, f);
}

// The nearest single-precision value to 1e20 (the start of the extremes).
inline constexpr float kHuge = 1e20f;

}  // namespace result_columns
