#include "statics/TverrForskyKBRec.h"

#include <cmath>

#include "statics/KombVxRec.h"
#include "statics/ResultColumns.h"
#include "statics/TKombSnittRec.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_SERIAL(CTverrForskyKBRec, CTverrForskyExtKBRec, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr int kGeometryInertia = 4;
}

void CTverrForskyKBRec::DeclareColumns(CVxDataExchange& dx) {
    CTverrForskyExtKBRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, w, 3, 9, nullptr, 4);
}

int CTverrForskyKBRec::IsCantileverCode(int code) {
    return (code % 256 != 0 && code / 256 != 0) ? 0 : 1;
}

void CTverrForskyKBRec::TakeCurvatures(float largestMoment, float smallestMoment, float favourable,
                                       float modulus, float inertia, bool cantilever) {
    const double ei = static_cast<double>(modulus) * inertia;
    auto curvature = [&](float m) { return static_cast<float>(m * 1e6 / ei); };
    w[3] = curvature(cantilever ? smallestMoment : largestMoment);
    w[8] = curvature(cantilever ? largestMoment : smallestMoment);
    w[5] = curvature(favourable);
}

float CTverrForskyKBRec::SetCurvatures(float modulus, int* message) {
    if (message != nullptr) *message = 0;
    // The section point above this record (it may hang on the point's statics object).
    CVxRecord* owner = GetOwnerRecord();
    while (owner != nullptr && DynamicDowncast<CVxTverrElem>(owner) == nullptr)
        owner = owner->GetOwnerRecord();
    auto* section = static_cast<CVxTverrElem*>(owner);
    auto* combination = DynamicDowncast<CKombVxRec>(GetLink(0));
    if (section == nullptr || combination == nullptr) return w[3];
    return SetCurvaturesAt(section, combination, GetMemberEndCode(), modulus, message);
}

float CTverrForskyKBRec::SetCurvaturesAt(CVxTverrElem* section, CKombVxRec* combination,
                                         int memberEndCode, float modulus, int* message) {
    return SetCurvaturesFrom(section->GetCombinationResult(nullptr, combination, -1), section,
                             memberEndCode, modulus, message);
}

float CTverrForskyKBRec::SetCurvaturesFrom(CTKombSnittRec* r, CVxTverrElem* section,
                                           int memberEndCode, float modulus, int* message) {
    if (message != nullptr) *message = 0;
    CVxRecord* geometry = section->GetLink(TVERR_GEOMETRY);
    if (r == nullptr || geometry == nullptr) return w[3];
    TakeCurvatures(r->GetFloat(2), r->GetFloat(5), r->GetFloat(14), modulus,
                   geometry->GetFloat(kGeometryInertia), IsCantileverCode(memberEndCode) != 0);
    return w[3];
}

int CTverrForskyKBRec::Reset() {
    v[1] = v[2] = 0;
    w[7] = w[4] = w[6] = w[9] = 0;
    return 1;
}

int CTverrForskyKBRec::AddByType(double value, int type) {
    const auto add = static_cast<float>(value);
    switch (type) {
        case 1:
            v[1] += add;
            return 1;
        case 2:
            w[7] += add;
            return 1;
        case 3:
            v[2] += add;
            return 1;
        case -1:
            w[4] += add;
            return 1;
        case -2:
            w[6] += add;
            return 1;
        case -3:
            w[9] += add;
            return 1;
        default:
            return 0;
    }
}

double CTverrForskyKBRec::GetByType(int type, int swap) {
    switch (type) {
        case 1:
            return swap ? v[2] : v[1];
        case 2:
            return w[7];
        case 3:
            return swap ? v[1] : v[2];
        case 257:
            return swap ? w[8] : w[3];
        case 258:
            return w[5];
        case 259:
            return swap ? w[3] : w[8];
        case -3:
            return swap ? w[4] : w[9];
        case -2:
            return w[6];
        case -1:
            return swap ? w[9] : w[4];
        default:
            return 0.0;
    }
}

double CTverrForskyKBRec::SplitToEnds(double* endShare, double length, double x, double x0,
                                      int type) {
    const double v = GetByType(type + 256, 0) * std::fabs(x - x0) / 2.0;
    if (endShare != nullptr) *endShare = x * v / length;
    return v * (length - x) / length;
}

double CTverrForskyKBRec::EndZoneValue(double length, double x1, double x2, double x, double k1,
                                       double k2) {
    if (x <= x1) return x * k1;
    if (x >= x2) return (length - x) * k2;
    return 0.0;
}
