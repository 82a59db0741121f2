#include "statics/KnutKForskyKBRec.h"

#include "statics/KnutLForskyKBRec.h"
#include "statics/ResultColumns.h"

VX_IMPLEMENT_SERIAL(CKnutKForskyKBRec, CKnutKForskyRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

void CKnutKForskyKBRec::DeclareNodeColumns(CVxDataExchange& dx, float* v) {
    DeclareFloats(dx, v, KNUTKFORSKY_RMAX_R, KNUTKFORSKY_SMIN_R, "%f", 0);
}

void CKnutKForskyKBRec::DeclareColumns(CVxDataExchange& dx) {
    CKnutKForskyRec::DeclareColumns(dx);
    DeclareNodeColumns(dx, v);
}

void CKnutKForskyKBRec::Reset() {
    Fill(v, KNUTKFORSKY_RMAX_R, KNUTKFORSKY_SMIN_R, 0.0f);
}

int CKnutKForskyKBRec::AddCombinationScaled(CVxRecord* source, float factor, int) {
    if (source == nullptr) return 0;
    for (int c = KNUTKFORSKY_RMAX_R; c <= KNUTKFORSKY_SMIN_R; ++c)
        v[c] += factor * source->GetFloat(c);
    return 1;
}

int CKnutKForskyKBRec::AddLoadCaseScaled(CVxRecord* rec, int kind, float factor, int) {
    if (rec == nullptr || (kind != 0 && kind != 1)) return 0;
    const float r = rec->GetFloat(KNUTLFORSKY_ROTATION) * factor;
    const float s = rec->GetFloat(KNUTLFORSKY_SECOND) * factor;
    const float byRotation[2] = {r, s};
    const float bySecond[2] = {s, r};
    if (kind == 0) {
        AddGroup(v, kLargestRotation, byRotation, 1.0f);
        AddGroup(v, kSmallestRotation, byRotation, 1.0f);
        AddGroup(v, kLargestSecond, bySecond, 1.0f);
        AddGroup(v, kSmallestSecond, bySecond, 1.0f);
        return 1;
    }
    AddWhereUnfavourable(v, kLargestRotation, kSmallestRotation, byRotation, 1.0f);
    AddWhereUnfavourable(v, kLargestSecond, kSmallestSecond, bySecond, 1.0f);
    return 1;
}

int CKnutKForskyKBRec::AddLoadCaseByEntry(CVxRecord* rec, CEnkKombVxRec* entry, int) {
    if (rec == nullptr || entry == nullptr) return 0;
    const EntryFactors k = FactorsOf(entry, false);
    const float r = rec->GetFloat(KNUTLFORSKY_ROTATION);
    const float s = rec->GetFloat(KNUTLFORSKY_SECOND);
    const float byRotation[2] = {r, s};
    const float bySecond[2] = {s, r};
    AddByEntry(v, kLargestRotation, kSmallestRotation, byRotation, k);
    AddByEntry(v, kLargestSecond, kSmallestSecond, bySecond, k);
    return 1;
}

int CKnutKForskyKBRec::AddCombinationByEntry(CVxRecord* p, CEnkKombVxRec* entry, int) {
    if (p == nullptr || entry == nullptr) return 0;
    const EntryFactors k = FactorsOf(entry, true);
    AddPatternGroup(v, kLargestRotation, p, true, k);
    AddPatternGroup(v, kSmallestRotation, p, false, k);
    AddPatternGroup(v, kLargestSecond, p, true, k);
    AddPatternGroup(v, kSmallestSecond, p, false, k);
    return 1;
}
