#include "timber/TreMaterVxRec.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreMaterVxList.h"
#include "timber/TreProfil.h"

VX_IMPLEMENT_SERIAL(CTreMaterVxRec, CGenMatVxRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// k_mod and the creep divisor of the general timber material by duration class (0 permanent ..
// 4 instantaneous) and service-class index.
constexpr double kGeneralKmod[5][3] = {
    {0.7, 0.7, 0.6}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.0, 1.0, 0.8}, {1.1, 1.1, 0.9}};
constexpr double kGeneralCreep[5][3] = {
    {1.6, 2.0, 3.5}, {1.5, 1.8, 3.0}, {1.2, 1.3, 2.0}, {1.0, 1.0, 1.5}, {1.0, 1.0, 1.0}};

double TableValue(const double (&table)[5][3], int durationClass, int serviceIndex) {
    if (durationClass < 0 || durationClass > 4 || serviceIndex < 0 || serviceIndex > 2) return 0.0;
    return table[durationClass][serviceIndex];
}

}  // namespace

bool CTreMaterVxRec::IsDerivedColumn(int column) const {
    return column == GENMAT_E || column == GENMAT_DENSITY;
}

void CTreMaterVxRec::DeclareColumns(CVxDataExchange& dx) {
    CGenMatVxRec::DeclareColumns(dx);
    DeclareInt(dx, m_kind, TREMAT_KIND, VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareInt(dx, m_class, TREMAT_CLASS, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareInt(dx, m_service, TREMAT_SERVICE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_gammaM, TREMAT_GAMMA_M, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DeclareFloat(dx, m_gammaFactor, TREMAT_GAMMA_FACTOR, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f,
                 0.0f);
    for (int c = TREMAT_FMK; c <= TREMAT_RHOK; ++c)
        DeclareFloat(dx, m_values[c - TREMAT_FMK], c, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 742);
}

void CTreMaterVxRec::PrintMaterial(CVxPrintFile& pf) {
    if (auto* list = dynamic_cast<CTreMaterVxList*>(GetOwnerList())) list->PrintMaterials(pf);
}

int CTreMaterVxRec::FillFromClass(int) {
    return 0;
}

double CTreMaterVxRec::GetStiffness(int column, int durationClass, const CTGeomVxRec*, int, double,
                                    double, double) {
    if (column < TREMAT_E005 || column > TREMAT_GMEAN) return 0.0;
    const double divisor = TableValue(kGeneralCreep, durationClass, GetInt(TREMAT_SERVICE));
    if (divisor <= 0.0) return 0.0;
    return GetFloat(column) / divisor;
}

double CTreMaterVxRec::GetDensity() {
    return GetFloat(TREMAT_RHOK);
}

double CTreMaterVxRec::GetGammaM() {
    return static_cast<double>(GetFloat(TREMAT_GAMMA_M)) * GetFloat(TREMAT_GAMMA_FACTOR);
}

double CTreMaterVxRec::GetSizeFactorHeight(double) {
    return 1.0;
}
double CTreMaterVxRec::GetSizeFactorWidth(double) {
    return 1.0;
}
double CTreMaterVxRec::GetKcr() {
    return 1.0;
}
double CTreMaterVxRec::GetStrengthFactor() {
    return 1.0;
}

double CTreMaterVxRec::GetKmod(int durationClass) {
    return TableValue(kGeneralKmod, durationClass, GetInt(TREMAT_SERVICE));
}

double CTreMaterVxRec::GetKdef(int durationClass) {
    return TableValue(kGeneralCreep, durationClass, GetInt(TREMAT_SERVICE));
}

int CTreMaterVxRec::CheckSectionKind(int tableKind) {
    switch (tableKind) {
        case -1:
            return 0;
        case 3:
        case 6:
        case 7:
        case 8:  // glulam tables
            return IsSolidTimber() != 0 ? kTextNeedGlulamMaterial : 0;
        default:
            return IsSolidTimber() == 0 ? kTextNeedSolidMaterial : 0;
    }
}

int CTreMaterVxRec::IsSolidTimber() {
    return 0;
}

int CTreMaterVxRec::IsClassAvailable(int) {
    return 0;
}

double CTreMaterVxRec::GetDesignStrength(int column, int durationClass, double heightM,
                                         double widthM, bool sizeFromHeight, bool sizeFromWidth) {
    if (column < TREMAT_FMK || column > TREMAT_FVK) return 0.0;
    const double gamma = GetGammaM();
    if (!(gamma > 0.0)) return 0.0;
    double kh = 1.0;
    if (column == TREMAT_FT0K && (sizeFromHeight || sizeFromWidth))
        kh = std::min(GetSizeFactorHeight(heightM), GetSizeFactorWidth(widthM));
    else if (sizeFromHeight)
        kh = GetSizeFactorHeight(heightM);
    else if (sizeFromWidth)
        kh = GetSizeFactorWidth(widthM);
    return GetFloat(column) * GetStrengthFactor() * GetKmod(durationClass) * kh / gamma;
}

void CTreMaterVxRec::CalcBucklingFactor(float lambda, float* kc, float* ratio) {
    const double e005 = GetFloat(TREMAT_E005);
    const double fc0k = GetFloat(TREMAT_FC0K);
    const double fmk = GetFloat(TREMAT_FMK);
    const double l = lambda;
    // A stocky member, or one without strengths, does not buckle.
    if (!(l > 0.0) || !(fc0k > 0.0) || !(fmk > 0.0)) {
        if (kc != nullptr) *kc = 1.0f;
        if (ratio != nullptr) *ratio = 0.0f;
        return;
    }
    const double r = std::numbers::pi * std::numbers::pi * e005 / (l * l * fc0k);
    const double eta = GetInt(TREMAT_KIND) == 2 ? 0.004 : 0.006;
    const double a = 1.0 + 20.0 * eta;
    const double b = 1.0 + (1.0 + eta * a * l * fc0k / fmk) * r / a;
    const double k = (a / 2.0) * (b - std::sqrt(std::max(0.0, b * b - 4.0 * r / a)));
    if (kc != nullptr) *kc = static_cast<float>(std::min(k, 1.0));
    if (ratio != nullptr) *ratio = static_cast<float>(r);
}

double CTreMaterVxRec::GetSizeFactorHeight(CTreProfil* profile) {
    return GetSizeFactorHeight(profile != nullptr ? profile->GetHeight() : 0.0);
}

double CTreMaterVxRec::GetSizeFactorWidth(CTreProfil* profile) {
    return GetSizeFactorWidth(profile != nullptr ? profile->GetWidth() : 0.0);
}

double CTreMaterVxRec::GetDesignStrength(int column, int durationClass, CTreProfil* profile,
                                         bool sizeFromHeight, bool sizeFromWidth) {
    return GetDesignStrength(column, durationClass, profile != nullptr ? profile->GetHeight() : 0.0,
                             profile != nullptr ? profile->GetWidth() : 0.0, sizeFromHeight,
                             sizeFromWidth);
}
