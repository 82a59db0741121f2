#include "timber/TreKapStavResult.h"

#include <algorithm>
#include <cfloat>

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreKapStavRec.h"

VX_IMPLEMENT_SERIAL(CTreKapStavResult, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreEuroStavResult, CTreKapStavResult, 510 | VERSIONABLE_SCHEMA)

static_assert(kUnchecked == FLT_MAX);

void CTreKapStavResult::DeclareFloats(CVxDataExchange& dx, float* values, int first, int last) {
    for (int c = first; c <= last; ++c)
        DeclareFloat(dx, values[c - first], c, 0, 0, "%.3f", 0.0f, 0, 0, 0, 0);
}

void CTreKapStavResult::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, 2);
    DeclareResultLink(dx, m_input);
    DeclareFloats(dx, m_values, STAVRES_FMD2, STAVRES_RATIO3);
    DeclareInt(dx, m_axis, STAVRES_LT_AXIS, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloats(dx, m_values + STAVRES_TENSION - 1, STAVRES_TENSION, STAVRES_FURTHER);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 793);
}

CVxRecord* CTreKapStavResult::ResolveLink(int column, int storedIndex) {
    if (column != STAVRES_INPUT) return nullptr;
    return ResolveInOwnerList(GetOwnerRecord(), kListMemberCheckInputs, storedIndex);
}

void CTreKapStavResult::Put(int column, double value) {
    ChangeFloat(static_cast<float>(value), 0, nullptr, column);
}

void CTreKapStavResult::Raise(int column, double value) {
    if (GetFloat(column) < value) Put(column, value);
}

void CTreKapStavResult::Reset() {
    for (int c = STAVRES_KC2; c <= GetLastColumn(); ++c)
        if (c != STAVRES_LT_AXIS) Put(c, 0.0);
}

namespace {
double Counted(CVxRecord* r, int column) {
    const double v = r->GetFloat(column);
    return v > kUncheckedLimit ? 0.0 : v;
}
}  // namespace

double CTreKapStavResult::GetUtilisation() {
    return std::max({static_cast<double>(GetFloat(STAVRES_TENSION)),
                     0.8333333 * GetFloat(STAVRES_RELIEF),
                     static_cast<double>(GetFloat(STAVRES_COMBINED)),
                     static_cast<double>(GetFloat(STAVRES_SHEAR))});
}

void CTreKapStavResult::MarkUnchecked(bool buckling2, bool buckling3, bool lateral) {
    if (!buckling2)
        for (int c : {STAVRES_LAMBDA2, STAVRES_KC2, STAVRES_RATIO2}) Put(c, kUnchecked);
    if (!buckling3)
        for (int c : {STAVRES_LAMBDA3, STAVRES_KC3, STAVRES_RATIO3}) Put(c, kUnchecked);
    if (!lateral)
        for (int c : {STAVRES_LAMBDA_M, STAVRES_KCRIT}) Put(c, kUnchecked);
}

void CTreEuroStavResult::DeclareColumns(CVxDataExchange& dx) {
    CTreKapStavResult::DeclareColumns(dx);
    DeclareFloats(dx, m_euro, STAVRES_SHEAR_TORSION, STAVRES_AXIAL_KM2);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 795);
}

double CTreEuroStavResult::GetUtilisation() {
    double u = 0.0;
    for (int c : {STAVRES_AXIAL_KM3, STAVRES_AXIAL_KM2, STAVRES_BUCKLING2, STAVRES_BUCKLING3,
                  STAVRES_LATERAL, STAVRES_SHEAR, STAVRES_SHEAR_TORSION})
        u = std::max(u, Counted(this, c));
    return u;
}

void CTreEuroStavResult::MarkUnchecked(bool buckling2, bool buckling3, bool lateral) {
    if (!buckling2)
        for (int c : {STAVRES_LAMBDA2, STAVRES_KC2, STAVRES_LAMBDA_REL2, STAVRES_K2, STAVRES_NRD2,
                      STAVRES_BUCKLING2})
            Put(c, kUnchecked);
    if (!buckling3)
        for (int c : {STAVRES_LAMBDA3, STAVRES_KC3, STAVRES_LAMBDA_REL3, STAVRES_K3, STAVRES_NRD3,
                      STAVRES_BUCKLING3})
            Put(c, kUnchecked);
    if (!lateral)
        for (int c :
             {STAVRES_LAMBDA_M, STAVRES_KCRIT, STAVRES_SIGMA_CRIT, STAVRES_MRD, STAVRES_LATERAL})
            Put(c, kUnchecked);
}
