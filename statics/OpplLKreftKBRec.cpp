#include "statics/OpplLKreftKBRec.h"

#include "statics/KnuteOpplKBElem.h"
#include "statics/ResultColumns.h"
#include "statics/VxMatrise.h"

VX_IMPLEMENT_SERIAL(COpplLKreftKBRec, COpplLKreftRec, 510 | VERSIONABLE_SCHEMA)

void COpplLKreftKBRec::DeclareColumns(CVxDataExchange& dx) {
    COpplLKreftRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, v, 1, 5, "%f", 0);
}

void COpplLKreftKBRec::Reset() {
    result_columns::Fill(v, 1, 5, 0.0f);
}

int COpplLKreftKBRec::Collect(const CVxMatrise& row, const CVxMatrise& factors) {
    if (row.GetColumns() < 2 || factors.GetColumns() < 1) return 0;
    const double s = factors.Element(0, 0);
    const double m = s * row.Element(0, 0);
    v[1] += static_cast<float>(m);
    v[2] += static_cast<float>(s * row.Element(0, 1));
    float own = 0, below = 1, above = 0;
    if (auto* node = DynamicDowncast<CKnuteOpplKBElem>(GetOwnerRecord()))
        node->GetSpringShares(own, below, above);
    v[3] += static_cast<float>(m * own);
    v[4] += static_cast<float>(m * below);
    v[5] += static_cast<float>(m * above);
    return 1;
}
