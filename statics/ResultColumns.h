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

// Adds f · values to the columns of a group, in the group's column order.
// Unrolled, so that the group's column ids are constants wherever it is inlined (the loop would
// read them from the group one by one).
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

// Adds each group of a pattern combination's record with the factor its leading value picks:
// an "upper" group takes gmax when its leading value is positive, else gmin; a "lower" group the
// reverse.
template <int N>
void AddPatternGroup(float* v, const int (&group)[N], CVxRecord* pattern, bool upper,
                     const EntryFactors& k) {
    const bool positive = pattern->GetFloat(group[0]) > 0;
    const float f = (positive == upper) ? k.gmax : k.gmin;
    for (int c : group) v[c] += f * pattern->GetFloat(c);
}

// The same with the pattern record's values at hand, by column id.
template <int N>
[[gnu::always_inline]] inline void AddPatternGroup(float* v, const int (&group)[N],
                                                   const float* pattern, bool upper,
                                                   EntryFactors k) {
    const bool positive = pattern[group[0]] > 0;
    const float f = (positive == upper) ? k.gmax : k.gmin;
#pragma GCC unroll 8
    for (int c : group) v[c] += f * pattern[c];
}

// Adds values into an upper and a lower group by the sign of the leading value: where it is
// positive the upper group takes gmax and the lower gmin, otherwise the reverse; the gmin part
// only when gmin is not 0.
template <int N>
[[gnu::always_inline]] inline void AddByEntry(float* v, const int (&upper)[N],
                                              const int (&lower)[N], const float (&values)[N],
                                              EntryFactors k) {
    // Each branch with its own groups, so that their columns are known where it is inlined.
    if (values[0] > 0) {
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
