#include "statics/ResultColumns.h"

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

}  // namespace result_columns
