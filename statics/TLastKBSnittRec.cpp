#include "statics/TLastKBSnittRec.h"

#include <algorithm>

#include "statics/ResultColumns.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxMatrise.h"

VX_IMPLEMENT_SERIAL(CTLastKBSnittRec, CTLastSnittRec, 510 | VERSIONABLE_SCHEMA)

void CTLastKBSnittRec::DeclareColumns(CVxDataExchange& dx) {
    CTLastSnittRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, v, 1, 3, "%f", 0);
}

void CTLastKBSnittRec::Reset() {
    result_columns::Fill(v, 1, 3, 0.0f);
}

void CTLastKBSnittRec::AddEndForces(CVxRecord* endForces, float x) {
    auto* record = DynamicDowncast<CVxEndKreftRec>(endForces);
    const CVxMatrise* F = record != nullptr ? record->GetMatrix(3) : nullptr;
    if (F == nullptr) return;
    SectionCaseValues s{v[1], v[2], v[3]};
    AddEndForces(s, *F, x);
    v[1] = s.m;
    v[2] = s.v;
}

void CTLastKBSnittRec::AddRow(const CVxMatrise& row) {
    SectionCaseValues s{v[1], v[2], v[3]};
    AddRow(s, row);
    v[1] = s.m;
    v[2] = s.v;
    v[3] = s.c;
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
