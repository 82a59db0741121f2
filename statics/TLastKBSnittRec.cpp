#include "statics/TLastKBSnittRec.h"

#include <algorithm>

#include "statics/ResultColumns.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxMatrise.h"

VX_IMPLEMENT_SERIAL(CTLastKBSnittRec, CTLastSnittRec, 510 | VERSIONABLE_SCHEMA)

void CTLastKBSnittRec::DeclareColumns(CVxDataExchange& dx) {
    CTLastSnittRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, v, TLASTSNITT_MOMENT, TLASTSNITT_CORRECTION, "%f", 0);
}

void CTLastKBSnittRec::Reset() {
    result_columns::Fill(v, TLASTSNITT_MOMENT, TLASTSNITT_CORRECTION, 0.0f);
}

void CTLastKBSnittRec::AddEndForces(CVxRecord* endForces, float x) {
    auto* record = DynamicDowncast<CVxEndKreftRec>(endForces);
    const CVxMatrise* F = record != nullptr ? record->GetMatrix(3) : nullptr;
    if (F == nullptr) return;
    SectionCaseValues s{v[TLASTSNITT_MOMENT], v[TLASTSNITT_SHEAR], v[TLASTSNITT_CORRECTION]};
    AddEndForces(s, *F, x);
    v[TLASTSNITT_MOMENT] = s.m;
    v[TLASTSNITT_SHEAR] = s.v;
}

void CTLastKBSnittRec::AddRow(const CVxMatrise& row) {
    SectionCaseValues s{v[TLASTSNITT_MOMENT], v[TLASTSNITT_SHEAR], v[TLASTSNITT_CORRECTION]};
    AddRow(s, row);
    v[TLASTSNITT_MOMENT] = s.m;
    v[TLASTSNITT_SHEAR] = s.v;
    v[TLASTSNITT_CORRECTION] = s.c;
}

void CTLastKBSnittRec::AddEndForces(SectionCaseValues& s, const CVxMatrise& F, float x) {
    s.m += static_cast<float>(F.Element(0, 0) - F.Element(0, 1) * x);
    s.v += static_cast<float>(F.Element(0, 1));
}

void CTLastKBSnittRec::AddRow(SectionCaseValues& s, const CVxMatrise& row) {
    s.m += static_cast<float>(row.Element(0, 0));
    s.v += static_cast<float>(row.Element(0, 1));
    s.c += static_cast<float>(row.Element(0, 2));
}

float CTLastKBSnittRec::Clamped(float value, float a) {
    if (value > 0) return a >= 0 ? value : value + std::max(a, -value);
    if (value < 0) return a <= 0 ? value : value + std::min(a, -value);
    return a;
}

void CTLastKBSnittRec::AddClamped(const CVxMatrise& row) {
    for (int c = 0; c < 3; ++c) v[c + 1] = Clamped(v[c + 1], static_cast<float>(row.Element(0, c)));
}
