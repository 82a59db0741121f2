#include "statics/OpplLKreftKBRec.h"

#include "statics/KnuteOpplKBElem.h"
#include "statics/ResultColumns.h"
#include "statics/VxMatrise.h"

VX_IMPLEMENT_SERIAL(COpplLKreftKBRec, COpplLKreftRec, 510 | VERSIONABLE_SCHEMA)

void COpplLKreftKBRec::DeclareColumns(CVxDataExchange& dx) {
    COpplLKreftRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, v, OPPLLKREFT_MOMENT, OPPLLKREFT_COLUMN_ABOVE, "%f", 0);
}

void COpplLKreftKBRec::Reset() {
    result_columns::Fill(v, OPPLLKREFT_MOMENT, OPPLLKREFT_COLUMN_ABOVE, 0.0f);
}

int COpplLKreftKBRec::Collect(const CVxMatrise& row, const CVxMatrise& factors) {
    if (row.GetColumns() < 2 || factors.GetColumns() < 1) return 0;
    const double s = factors.Element(0, 0);
    const double m = s * row.Element(0, 0);
    v[OPPLLKREFT_MOMENT] += static_cast<float>(m);
    v[OPPLLKREFT_FORCE] += static_cast<float>(s * row.Element(0, 1));
    float own = 0, below = 1, above = 0;
    if (auto* node = DynamicDowncast<CKnuteOpplKBElem>(GetOwnerRecord()))
        node->GetSpringShares(own, below, above);
    v[OPPLLKREFT_OWN_SPRING] += static_cast<float>(m * own);
    v[OPPLLKREFT_COLUMN_BELOW] += static_cast<float>(m * below);
    v[OPPLLKREFT_COLUMN_ABOVE] += static_cast<float>(m * above);
    return 1;
}
