#include "statics/ResultColumns.h"

#include "statics/EnkKombVxRec.h"

namespace result_columns {

void DeclareFloats(CVxDataExchange& dx, float* v, int first, int last, const char* format,
                   std::uint16_t mask, std::initializer_list<int> negated) {
    for (int id = first; id <= last; ++id) {
        std::uint16_t flags = 0;
        for (int n : negated)
            if (n == id) flags |= VXF_NEGATED;
        CVxRecord::DeclareFloat(dx, v[id], id, flags, mask, format, 0, 0, 0, 0, 0);
    }
}

void Fill(float* v, int first, int last, float value) {
    for (int id = first; id <= last; ++id) v[id] = value;
}

EntryFactors FactorsOf(CEnkKombVxRec* entry, bool patternCombination) {
    if (patternCombination && entry->GetInt(ENK_KIND) == ENK_VARIABLE_BY_SPAN) return {1.0f, 1.0f};
    const float psi = entry->GetFloat(ENK_PSI);
    return {entry->GetFloat(ENK_GAMMA_MAX) * psi, entry->GetFloat(ENK_GAMMA_MIN) * psi};
}

}  // namespace result_columns
