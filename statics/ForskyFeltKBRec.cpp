#include "statics/ForskyFeltKBRec.h"

#include <algorithm>

#include "statics/ResultColumns.h"

VX_IMPLEMENT_SERIAL(CForskyFeltKBRec, CGenForskyFeltRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

void CForskyFeltKBRec::DeclareColumns(CVxDataExchange& dx) {
    CGenForskyFeltRec::DeclareColumns(dx);
    DeclareFloats(dx, v, 1, 3, "%.1f", 4, {1, 2, 3});
}

int CForskyFeltKBRec::Reset() {
    v[1] = -kHuge;
    v[2] = v[3] = kHuge;
    return 1;
}

int CForskyFeltKBRec::Merge(CVxRecord* r, int) {
    if (r == nullptr) return 0;
    const float characteristic = r->GetFloat(1);
    const float frequent = r->GetFloat(7);
    const float quasiPermanent = r->GetFloat(2);
    v[1] = std::max({v[1], characteristic, quasiPermanent});
    v[2] = std::min(v[2], frequent);
    v[3] = std::min({v[3], characteristic, quasiPermanent});
    return 1;
}
