#include "statics/TverrForskyKBRec.h"

#include <cmath>

#include "framework/data/ResultKind.h"
#include "statics/KombVxRec.h"
#include "statics/ResultColumns.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomKBRec.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_SERIAL(CTverrForskyKBRec, CTverrForskyExtKBRec, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr int kGeometryInertia = TGEOMKB_INERTIA;  // what every beam geometry keeps there
}

void CTverrForskyKBRec::DeclareColumns(CVxDataExchange& dx) {
    CTverrForskyExtKBRec::DeclareColumns(dx);
    result_columns::DeclareFloats(dx, w, TVERRFORSKY_CURVATURE_MMAX, TVERRFORSKY_ROTATION_MMIN,
                                  nullptr, kResultDeflections);
}

int CTverrForskyKBRec::IsCantileverCode(int code) {
    return (code % 256 != 0 && code / 256 != 0) ? 0 : 1;
}

void CTverrForskyKBRec::TakeCurvatures(float largestMoment, float smallestMoment, float favourable,
                                       float modulus, float inertia, bool cantilever) {
    const double ei = static_cast<double>(modulus) * inertia;
    auto curvature = [&](float m) { return static_cast<float>(m * 1e6 / ei); };
    w[TVERRFORSKY_CURVATURE_MMAX] = curvature(cantilever ? smallestMoment : largestMoment);
    w[TVERRFORSKY_CURVATURE_MMIN] = curvature(cantilever ? largestMoment : smallestMoment);
    w[TVERRFORSKY_CURVATURE_FAV] = curvature(favourable);
}

float CTverrForskyKBRec::SetCurvatures(float modulus, int* message) {
    if (message != nullptr) *message = 0;
    // The section point above this record (it may hang on the point's statics object).
    CVxRecord* owner = GetOwnerRecord();
    while (owner != nullptr && DynamicDowncast<CVxTverrElem>(owner) == nullptr)
        owner = owner->GetOwnerRecord();
    auto* section = static_cast<CVxTverrElem*>(owner);
    auto* combination = DynamicDowncast<CKombVxRec>(GetLink(RESULT_LINK));
    if (section == nullptr || combination == nullptr) return w[TVERRFORSKY_CURVATURE_MMAX];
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
    if (r == nullptr || geometry == nullptr) return w[TVERRFORSKY_CURVATURE_MMAX];
    TakeCurvatures(r->GetFloat(TKOMBSNITT_MMAX_M), r->GetFloat(TKOMBSNITT_MMIN_M),
                   r->GetFloat(TKOMBSNITT_FAV_M), modulus, geometry->GetFloat(kGeometryInertia),
                   IsCantileverCode(memberEndCode) != 0);
    return w[TVERRFORSKY_CURVATURE_MMAX];
}

int CTverrForskyKBRec::Reset() {
    v[TVERRFORSKY_DISPLACEMENT_MMAX] = v[TVERRFORSKY_DISPLACEMENT_MMIN] = 0;
    w[TVERRFORSKY_DISPLACEMENT_FAV] = w[TVERRFORSKY_ROTATION_MMAX] = w[TVERRFORSKY_ROTATION_FAV] =
        w[TVERRFORSKY_ROTATION_MMIN] = 0;
    return 1;
}

int CTverrForskyKBRec::AddByType(double value, int type) {
    const auto add = static_cast<float>(value);
    switch (type) {
        case 1:
            v[TVERRFORSKY_DISPLACEMENT_MMAX] += add;
            return 1;
        case 2:
            w[TVERRFORSKY_DISPLACEMENT_FAV] += add;
            return 1;
        case 3:
            v[TVERRFORSKY_DISPLACEMENT_MMIN] += add;
            return 1;
        case -1:
            w[TVERRFORSKY_ROTATION_MMAX] += add;
            return 1;
        case -2:
            w[TVERRFORSKY_ROTATION_FAV] += add;
            return 1;
        case -3:
            w[TVERRFORSKY_ROTATION_MMIN] += add;
            return 1;
        default:
            return 0;
    }
}

double CTverrForskyKBRec::GetByType(int type, int swap) {
    switch (type) {
        case 1:
            return swap ? v[TVERRFORSKY_DISPLACEMENT_MMIN] : v[TVERRFORSKY_DISPLACEMENT_MMAX];
        case 2:
            return w[TVERRFORSKY_DISPLACEMENT_FAV];
        case 3:
            return swap ? v[TVERRFORSKY_DISPLACEMENT_MMAX] : v[TVERRFORSKY_DISPLACEMENT_MMIN];
        case 257:
            return swap ? w[TVERRFORSKY_CURVATURE_MMIN] : w[TVERRFORSKY_CURVATURE_MMAX];
        case 258:
            return w[TVERRFORSKY_CURVATURE_FAV];
        case 259:
            return swap ? w[TVERRFORSKY_CURVATURE_MMAX] : w[TVERRFORSKY_CURVATURE_MMIN];
        case -3:
            return swap ? w[TVERRFORSKY_ROTATION_MMAX] : w[TVERRFORSKY_ROTATION_MMIN];
        case -2:
            return w[TVERRFORSKY_ROTATION_FAV];
        case -1:
            return swap ? w[TVERRFORSKY_ROTATION_MMIN] : w[TVERRFORSKY_ROTATION_MMAX];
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
