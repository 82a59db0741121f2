#include "statics/ForskyFeltKBRec.h"

#include <algorithm>

#include "framework/data/ResultKind.h"
#include "statics/ResultColumns.h"
#include "statics/TverrForskyKBRec.h"

VX_IMPLEMENT_SERIAL(CForskyFeltKBRec, CGenForskyFeltRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

void CForskyFeltKBRec::DeclareColumns(CVxDataExchange& dx) {
    CGenForskyFeltRec::DeclareColumns(dx);
    DeclareFloats(dx, v, FORSKYFELT_FMIN, FORSKYFELT_FMAX, "%.1f", kResultDeflections,
                  {FORSKYFELT_FMIN, FORSKYFELT_FG, FORSKYFELT_FMAX});
}

int CForskyFeltKBRec::Reset() {
    v[FORSKYFELT_FMIN] = -kHuge;
    v[FORSKYFELT_FG] = v[FORSKYFELT_FMAX] = kHuge;
    return 1;
}

int CForskyFeltKBRec::Merge(CVxRecord* r, int) {
    if (r == nullptr) return 0;
    const float characteristic = r->GetFloat(TVERRFORSKY_DISPLACEMENT_MMAX);
    const float frequent = r->GetFloat(TVERRFORSKY_DISPLACEMENT_FAV);
    const float quasiPermanent = r->GetFloat(TVERRFORSKY_DISPLACEMENT_MMIN);
    v[FORSKYFELT_FMIN] = std::max({v[FORSKYFELT_FMIN], characteristic, quasiPermanent});
    v[FORSKYFELT_FG] = std::min(v[FORSKYFELT_FG], frequent);
    v[FORSKYFELT_FMAX] = std::min({v[FORSKYFELT_FMAX], characteristic, quasiPermanent});
    return 1;
}
