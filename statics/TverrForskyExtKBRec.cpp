#include "statics/TverrForskyExtKBRec.h"

#include <algorithm>

#include "statics/ResultColumns.h"

VX_IMPLEMENT_SERIAL(CTverrForskyExtKBRec, CGenForskyRec, 510 | VERSIONABLE_SCHEMA)

void CTverrForskyExtKBRec::DeclareColumns(CVxDataExchange& dx) {
    CGenForskyRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, v, 1, 2, "%.1f", 4, {1, 2});
}

int CTverrForskyExtKBRec::Reset() {
    v[1] = -1e19f;
    v[2] = 1e19f;
    return 1;
}

int CTverrForskyExtKBRec::Merge(CGenForskyRec* other) {
    if (other == nullptr) return 0;
    const float a = other->GetFloat(1);
    const float b = other->GetFloat(2);
    v[1] = std::max({v[1], a, b});
    v[2] = std::min({v[2], a, b});
    return 1;
}
