#include "statics/TverrForskyExtKBRec.h"

#include <algorithm>

#include "framework/data/ResultKind.h"
#include "statics/ResultColumns.h"
#include "statics/TverrForskyKBRec.h"

VX_IMPLEMENT_SERIAL(CTverrForskyExtKBRec, CGenForskyRec, 510 | VERSIONABLE_SCHEMA)

void CTverrForskyExtKBRec::DeclareColumns(CVxDataExchange& dx) {
    CGenForskyRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, v, TVERRFORSKY_LARGEST, TVERRFORSKY_SMALLEST, "%.1f",
                                  kResultDeflections, {TVERRFORSKY_LARGEST, TVERRFORSKY_SMALLEST});
}

int CTverrForskyExtKBRec::Reset() {
    v[TVERRFORSKY_LARGEST] = -1e19f;
    v[TVERRFORSKY_SMALLEST] = 1e19f;
    return 1;
}

int CTverrForskyExtKBRec::Merge(CGenForskyRec* other) {
    if (other == nullptr) return 0;
    const float a = other->GetFloat(TVERRFORSKY_DISPLACEMENT_MMAX);
    const float b = other->GetFloat(TVERRFORSKY_DISPLACEMENT_MMIN);
    v[TVERRFORSKY_LARGEST] = std::max({v[TVERRFORSKY_LARGEST], a, b});
    v[TVERRFORSKY_SMALLEST] = std::min({v[TVERRFORSKY_SMALLEST], a, b});
    return 1;
}
