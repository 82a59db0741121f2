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
    v[1] += static_cast<float>(F->Element(0, 0) - F->Element(0, 1) * x);
    v[2] += static_cast<float>(F->Element(0, 1));
}

void CTLastKBSnittRec::AddRow(const CVxMatrise& row) {
    for (int c = 0; c < 3; ++c) v[c + 1] += static_cast<float>(row.Element(0, c));
}

float CTLastKBSnittRec::Clamped(float value, float a) {
    if (value > 0) return a >= 0 ? value : value + std::max(a, -value);
    if (value < 0) return a <= 0 ? value : value + std::min(a, -value);
    return a;
}

void CTLastKBSnittRec::AddClamped(const CVxMatrise& row) {
    for (int c = 0; c < 3; ++c) v[c + 1] = Clamped(v[c + 1], static_cast<float>(row.Element(0, c)));
}
