#include "timber/TreStavVxElem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "framework/data/PxtDocument.h"
#include "statics/StaticsRun.h"
#include "statics/TKapStavRec.h"
#include "statics/TekKjoringRec.h"
#include "timber/ProLibProfil.h"
#include "timber/TreGeomVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMatEuroRec.h"
#include "timber/TreProfil.h"
#include "timber/VxProLibBasisDoc.h"

VX_IMPLEMENT_SERIAL(CTreStavVxElem, CStavVxElem, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreEuroStavElem, CTreStavVxElem, 510 | VERSIONABLE_SCHEMA)

namespace {
// Slenderness above which the general form ends the case (and the EN form tells the user).
constexpr double kSlendernessLimit = 200.0;
// Relative slenderness up to which a member does not buckle (EN 1995-1-1 6.3.2(2)).
constexpr double kStockyLimit = 0.3;
// Imperfection factor for a material that does not give one: solid timber's.
constexpr double kDefaultBetaC = 0.2;
constexpr double kPi = std::numbers::pi;
// "Tverrsnitt endret: %s": what sizing changed, told when the calculation has ended.
constexpr unsigned kTextSectionChanged = 22418;

std::string ProfilName(CProLibGeomVxRec& geometry) {
    CProLibProfil* profil = geometry.GetProfil();
    return profil != nullptr ? profil->GetText(PROFIL_NAME) : std::string();
}
}  // namespace

// ---- record ----

void CTreStavVxElem::DeclareColumns(CVxDataExchange& dx) {
    CStavVxElem::DeclareColumns(dx);
    for (int c = TRESTAV_BUCKLING3; c <= TRESTAV_LATERAL; ++c)
        DeclareBool(dx, m_checks[c - TRESTAV_BUCKLING3], c, VXF_DEFAULT, 0, 1);
    for (int c = TRESTAV_LENGTH3; c <= TRESTAV_LENGTH_LT; ++c)
        DeclareFloat(dx, m_lengths[c - TRESTAV_LENGTH3], c, 0, 0, "%.0f", 0.0f, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun()) run->DeclareTypeColumns(dx, this, 752);
}

// The check lists after the member's own, made by the run record; the member's section points
// are the timber sections of its class.
const CVxSubListTable<CTreStavVxElem> CTreStavVxElem::kSubLists = {
    {kListMemberCheckInputs, &CTreStavVxElem::m_pInputs, VxNewRecord<CTreKapStavRec>,
     kSubListFromRun},
    {kListMemberCheckResults,
     &CTreStavVxElem::m_pResults,
     {[](CTreStavVxElem& member) { return member.NewResult(); }, RUNTIME_CLASS(CTreKapStavResult)},
     kSubListFromRun},
    {kListSectionPoints,
     nullptr,
     {[](CTreStavVxElem& member) { return member.NewSection(); }, RUNTIME_CLASS(CTreTverrsnitt)}},
};

void CTreStavVxElem::InitRecord() {
    CStavVxElem::InitRecord();
    MakeSubLists(*this, kSubLists);
}

CVxRecord* CTreStavVxElem::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = TableListRecord(*this, kSubLists, list)) return record;
    return CStavVxElem::CreateListRecord(list, typeValue, column);
}

void CTreStavVxElem::GetListRecordClasses(const CVxRecordList* list,
                                          CVxRecordClasses& classes) const {
    if (!TableListRecordClasses(kSubLists, list, classes))
        CStavVxElem::GetListRecordClasses(list, classes);
}

CVxRecord* CTreStavVxElem::NewResult() {
    return new CTreKapStavResult;
}

CVxRecord* CTreStavVxElem::NewSection() {
    return new CTreTverrsnitt;
}

CVxRecordList** CTreStavVxElem::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CStavVxElem::GetSubListPtr(listType);
}

int CTreStavVxElem::GetSubListType(const CVxRecordList* list) const {
    const int type = kSubLists.TypeOf(*this, list);
    return type != 0 ? type : CStavVxElem::GetSubListType(list);
}

void CTreStavVxElem::OnReplaced(CVxRecord* replaced) {
    kSubLists.ForEachMember(*this, [&](CVxRecordList** member) { SwapSubList(replaced, member); });
    CStavVxElem::OnReplaced(replaced);
}

bool CTreStavVxElem::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                    int column) {
    // The buckling lengths follow a new member length and their factors, and the factors follow
    // the lengths. A write of the length it holds is no new length: it keeps the buckling lengths
    // (a length pasted back onto itself, or typed again, leaves a buckling length typed while the
    // member had no length as it is).
    if (column == STAV_LENGTH && (flags & (VXC_AFTER | VXC_FROM_OWNED)) == 0 && value != nullptr) {
        // A write refused here stores nothing, and no end of it follows.
        const bool taken = CStavVxElem::OnColumnChange(value, flags, sender, column);
        m_lengthBeforeWrite = taken ? std::optional<float>(GetLength()) : std::nullopt;
        return taken;
    }
    if ((flags & VXC_AFTER) != 0 && !m_syncing) {
        m_syncing = true;
        const float length = GetLength();
        const bool kept = column == STAV_LENGTH && m_lengthBeforeWrite == length;
        if (column == STAV_LENGTH) m_lengthBeforeWrite.reset();
        if (column == STAV_LENGTH && !kept) {
            ChangeFloat(length * GetFloat(STAV_FACTOR1 + 1), flags, nullptr, TRESTAV_LENGTH3);
            ChangeFloat(length * GetFloat(STAV_FACTOR1), flags, nullptr, TRESTAV_LENGTH2);
            ChangeFloat(length * GetFloat(STAV_FACTOR1 + 2), flags, nullptr, TRESTAV_LENGTH_LT);
        } else if (column >= TRESTAV_LENGTH3 && column <= TRESTAV_LENGTH_LT && length > 0.0f) {
            const int factor = column == TRESTAV_LENGTH3   ? STAV_FACTOR1 + 1
                               : column == TRESTAV_LENGTH2 ? STAV_FACTOR1
                                                           : STAV_FACTOR1 + 2;
            ChangeFloat(GetFloat(column) / length, flags, nullptr, factor);
        }
        m_syncing = false;
    }
    return CStavVxElem::OnColumnChange(value, flags, sender, column);
}

// ---- helpers ----

CTreGeomVxRec* CTreStavVxElem::GetTreGeometry() {
    return DynamicDowncast<CTreGeomVxRec>(GetSectionGeometry(0.0f, true));
}

CTreMaterVxRec* CTreStavVxElem::GetTreMaterial() {
    return DynamicDowncast<CTreMaterVxRec>(GetLink(STAV_MATERIAL));
}

template <class F>
void CTreStavVxElem::ForEachTimberSection(F f) {
    ForEachRecord(GetList(kListSectionPoints), [&](CVxRecord* r) {
        if (auto* section = DynamicDowncast<CTreTverrsnitt>(r)) f(section);
    });
}

CTreKapStavRec* CTreStavVxElem::FindKapStavRec(CVxRecord* combination) {
    if (combination == nullptr) return nullptr;
    return DynamicDowncast<CTreKapStavRec>(FindLinked(m_pInputs, combination));
}

CTreKapStavResult* CTreStavVxElem::FindKapStavResult(CVxRecord* combination) {
    if (combination == nullptr) return nullptr;
    return DynamicDowncast<CTreKapStavResult>(FindLinked(m_pResults, FindKapStavRec(combination)));
}

double CTreStavVxElem::EffectiveLength(CTreKapStavRec* input, double length) {
    double lef = input->GetFloat(KAPSTAV_LEF_FACTOR) * length;
    const double z = input->GetFloat(KAPSTAV_Z);
    if (z > kTreEps)
        lef += 4.0 * z;
    else if (z < -kTreEps)
        lef += z;
    return lef;
}

bool CTreStavVxElem::WriteDesignStrengths(CTreKapStavRec* input, CTreKapStavResult* result) {
    CTreMaterVxRec* material = GetTreMaterial();
    CTreGeomVxRec* geometry = GetTreGeometry();
    CTreProfil* profile = geometry != nullptr ? geometry->GetTreProfil() : nullptr;
    if (material == nullptr || profile == nullptr) return false;
    const double h = profile->GetHeight();
    const double b = profile->GetWidth();
    if (!(h > 0.0) || !(b > 0.0) || !(profile->GetArea() > 0.0)) return false;
    const int duration = input->GetInt(KAPSTAV_DURATION);
    const double strengths[5] = {
        material->GetDesignStrength(TREMAT_FMK, duration, h, b, true, false),
        material->GetDesignStrength(TREMAT_FMK, duration, h, b, false, true),
        material->GetDesignStrength(TREMAT_FT0K, duration, h, b, true, true),
        material->GetDesignStrength(TREMAT_FC0K, duration, h, b, false, false),
        material->GetDesignStrength(TREMAT_FVK, duration, h, b, false, false)};
    for (int i = 0; i < 5; ++i) result->Put(STAVRES_FMD2 + i, strengths[i]);
    result->Put(STAVRES_ED,
                material->GetStiffness(TREMAT_E0MEAN, duration, geometry, 3, 1.0, 1.0, 1.0));
    // Every check divides by these: a material without them cannot be checked.
    for (double f : strengths)
        if (!(f > 0.0) || !std::isfinite(f)) return false;
    return material->GetFloat(TREMAT_E005) > 0.0f && material->GetFloat(TREMAT_FC0K) > 0.0f &&
           material->GetFloat(TREMAT_FMK) > 0.0f;
}

CTreStavVxElem::CasePoints CTreStavVxElem::PointsOfCase(CTreKapStavRec* input) {
    CasePoints points;
    ForEachTimberSection(
        [&](CTreTverrsnitt* s) { points.emplace_back(s, s->FindInputOfMemberInput(input)); });
    return points;
}

TreCaseChecks CTreStavVxElem::CaseChecks(CTreKapStavRec* input, const CasePoints& points) {
    // A case of a combination checks only the stability its forces call for; a case without one
    // (the load sets of the cross-section program) makes every check the member switches on.
    const bool ofCombination = input->GetLink(TKAPSTAV_COMBINATION) != nullptr;
    TreCaseChecks c;
    bool compressed = !ofCombination;
    if (ofCombination)
        for (const auto& [section, point] : points)
            compressed |= CTreTverrsnitt::HasCompression(point);
    c.buckling2 = GetInt(TRESTAV_BUCKLING2) != 0 && compressed;
    c.buckling3 = GetInt(TRESTAV_BUCKLING3) != 0 && compressed;
    CTreGeomVxRec* geometry = GetTreGeometry();
    int axis = 0;
    if (GetInt(TRESTAV_LATERAL) != 0 && geometry != nullptr &&
        geometry->GetPrincipalAxis(&axis) != 0 && axis != 0) {
        bool moment = false;
        double edge = std::numeric_limits<double>::max();
        if (ofCombination)
            for (const auto& [section, point] : points) {
                if (point == nullptr) continue;
                moment |= CTreTverrsnitt::HasMoment(point, axis);
                edge = std::min(edge, section->GetEdgeStress(point, axis));
            }
        if (!ofCombination || (moment && edge < -kTreEps)) c.lateralAxis = axis;
    }
    return c;
}

void CTreStavVxElem::CheckSections(const CasePoints& points, CTreKapStavResult* result,
                                   const TreCaseChecks& c) {
    for (const auto& [section, point] : points) section->CheckSection(point, result, c);
}

// ---- checks ----

int CTreStavVxElem::CheckMember(CVxRecord* combination, int selector) {
    m_allHold = true;
    int answer = 1;
    // Every section point computes its stresses; once one cannot, nothing is checked.
    bool stresses = true;
    ForEachTimberSection([&](CTreTverrsnitt* s) {
        if (stresses && s->CalcStresses(combination, selector) == 0) stresses = false;
    });
    if (!stresses) {
        m_allHold = false;
        return 0;
    }
    auto one = [&](CTreKapStavRec* input, CTreKapStavResult* result) {
        if (input == nullptr || input->IsUlsCase() == 0) return;
        int holds = 0;
        if (result == nullptr || CheckCase(input, result, &holds) == 0) answer = 0;
        if (holds == 0) m_allHold = false;
    };
    if (selector == 0) {
        ForEachRecord(m_pInputs, [&](CVxRecord* r) {
            auto* input = DynamicDowncast<CTreKapStavRec>(r);
            one(input, input != nullptr ? DynamicDowncast<CTreKapStavResult>(input->GetResult())
                                        : nullptr);
        });
    } else {
        one(FindKapStavRec(combination), FindKapStavResult(combination));
    }
    if (!m_dimensioning && !m_allHold)
        if (CPxtDocument* doc = GetDocument()) doc->WarnOnce(kWarnCapacity, false, 0);
    return answer;
}

int CTreStavVxElem::CheckCase(CTreKapStavRec* input, CTreKapStavResult* result, int* holds) {
    *holds = 0;
    result->Reset();
    if (!WriteDesignStrengths(input, result)) return 0;
    const CasePoints points = PointsOfCase(input);
    const TreCaseChecks c = CaseChecks(input, points);
    const double kc2 = CalcBucklingAxis2(result, input, c.buckling2);
    const double kc3 = CalcBucklingAxis3(result, input, c.buckling3);
    if (!(kc2 >= kTreEps) || !(kc3 >= kTreEps)) return 0;
    CalcLateralBuckling(result, input, c.lateralAxis != 0, c.lateralAxis);
    CheckSections(points, result, c);
    const double u = result->GetUtilisation();
    result->MarkUnchecked(c.buckling2, c.buckling3, c.lateralAxis != 0);
    *holds = u <= 1.0 ? 1 : 0;
    return 1;
}

double CTreStavVxElem::GeneralBuckling(CTreKapStavResult* result, bool check, int axis) {
    const int cLambda = axis == 2 ? STAVRES_LAMBDA2 : STAVRES_LAMBDA3;
    const int cKc = axis == 2 ? STAVRES_KC2 : STAVRES_KC3;
    const int cRatio = axis == 2 ? STAVRES_RATIO2 : STAVRES_RATIO3;
    if (!check) {
        result->Put(cLambda, 0.0);
        result->Put(cKc, 1.0);
        result->Put(cRatio, kUnchecked);
        return 1.0;
    }
    CTreGeomVxRec* geometry = GetTreGeometry();
    const double i = geometry != nullptr ? geometry->GetRadiusOfGyration(axis) : 0.0;
    const double length = GetFloat(axis == 2 ? TRESTAV_LENGTH2 : TRESTAV_LENGTH3);
    const double lambda = i > 0.0 ? length / (1000.0 * i) : 0.0;
    result->Put(cLambda, lambda);
    if (lambda > kSlendernessLimit) {
        if (CPxtDocument* doc = GetDocument()) doc->WarnOnce(kWarnSlenderness, true, 0);
        return -1.0;
    }
    float kc = 1.0f, ratio = 0.0f;
    if (CTreMaterVxRec* material = GetTreMaterial())
        material->CalcBucklingFactor(static_cast<float>(lambda), &kc, &ratio);
    result->Put(cKc, kc);
    result->Put(cRatio, ratio);
    return kc;
}

double CTreStavVxElem::CalcBucklingAxis2(CTreKapStavResult* result, CTreKapStavRec*, bool check) {
    return GeneralBuckling(result, check, 2);
}

double CTreStavVxElem::CalcBucklingAxis3(CTreKapStavResult* result, CTreKapStavRec*, bool check) {
    return GeneralBuckling(result, check, 3);
}

double CTreStavVxElem::CalcLateralBuckling(CTreKapStavResult* result, CTreKapStavRec* input,
                                           bool check, int axis) {
    double lambda = 0.0, kcrit = 1.0;
    const double lef = EffectiveLength(input, GetFloat(TRESTAV_LENGTH_LT));
    CTreGeomVxRec* geometry = GetTreGeometry();
    if (check && lef > 0.0 && geometry != nullptr &&
        geometry->CalcLateralBuckling(GetTreMaterial(), lef, &lambda, &kcrit) == 0) {
        lambda = 0.0;
        kcrit = 1.0;
    }
    result->Put(STAVRES_LAMBDA_M, lambda);
    result->Put(STAVRES_KCRIT, kcrit);
    result->SetInt(check ? axis : 0, STAVRES_LT_AXIS);
    return kcrit;
}

// ---- dimensioning ----

int CTreStavVxElem::NextProfil() {
    auto* geometry = DynamicDowncast<CProLibGeomVxRec>(GetSectionGeometry(0.0f, true));
    if (geometry == nullptr) return 0;
    const std::string before = ProfilName(*geometry);
    if (geometry->NextProfil() == 0) return 0;
    // The user's section is no longer the one the user chose: the calculation says so when it
    // has ended.
    if (CPxtDocument* doc = GetDocument())
        doc->NoteCalculationChange(geometry, kTextSectionChanged, GetSectionChangeSubject(geometry),
                                   before, ProfilName(*geometry));
    return 1;
}

int CTreStavVxElem::Dimension(CVxRecord* combination, int selector) {
    m_dimensioning = true;
    m_allHold = false;
    m_stepped = false;
    CPxtDocument* doc = GetDocument();
    if (doc != nullptr) doc->EnableWarnings(false);
    for (;;) {
        const int answer = CheckMember(combination, selector);
        if (answer != 0 && m_allHold) break;
        if (NextProfil() == 0) break;
        m_stepped = true;
    }
    if (doc != nullptr) doc->EnableWarnings(true);
    const int answer = CheckMember(combination, selector);
    if ((answer == 0 || !m_allHold) && doc != nullptr) doc->WarnOnce(kWarnNoSectionHolds, false, 0);
    return answer;
}

// ---- EN form ----

CVxRecord* CTreEuroStavElem::NewResult() {
    return new CTreEuroStavResult;
}

CVxRecord* CTreEuroStavElem::NewSection() {
    return new CTreEuroTverr;
}

double CTreEuroStavElem::EuroBuckling(CTreKapStavResult* result, bool check, int axis) {
    const bool a2 = axis == 2;
    const int cLambda = a2 ? STAVRES_LAMBDA2 : STAVRES_LAMBDA3;
    const int cKc = a2 ? STAVRES_KC2 : STAVRES_KC3;
    const int cRatio = a2 ? STAVRES_RATIO2 : STAVRES_RATIO3;
    if (!check) {
        result->Put(cLambda, 0.0);
        result->Put(cKc, 1.0);
        result->Put(cRatio, kUnchecked);
        return 1.0;
    }
    CTreMaterVxRec* material = GetTreMaterial();
    CTreGeomVxRec* geometry = GetTreGeometry();
    const double i = geometry->GetRadiusOfGyration(axis);
    const double length = GetFloat(a2 ? TRESTAV_LENGTH2 : TRESTAV_LENGTH3);
    const double lambda = i > 0.0 && length > 0.0 ? length / (1000.0 * i) : 0.0;
    const double e005 = material->GetFloat(TREMAT_E005);
    const double fc0k = material->GetFloat(TREMAT_FC0K);
    // Slenderness ratio and relative slenderness (6.21, 6.22); a member of no length has no
    // critical stress to speak of.
    double ratio = kUnchecked, lambdaRel = 0.0;
    if (lambda > 0.0) {
        ratio = kPi * kPi * e005 / (lambda * lambda * fc0k);
        lambdaRel = lambda / kPi * std::sqrt(fc0k / e005);
    }
    // k and k_c (6.25-6.29).
    double k = kUnchecked, kc = 1.0;
    if (lambdaRel > kStockyLimit) {
        auto* euro = DynamicDowncast<CTreMatEuroRec>(material);
        const double betaC = euro != nullptr ? euro->GetBetaC() : kDefaultBetaC;
        k = 0.5 * (1.0 + betaC * (lambdaRel - kStockyLimit) + lambdaRel * lambdaRel);
        kc = 1.0 / (k + std::sqrt(k * k - lambdaRel * lambdaRel));
    }
    // EN 1995-1-1 sets no slenderness limit; a slender member is checked and the user told once.
    if (lambda > kSlendernessLimit)
        if (CPxtDocument* doc = GetDocument()) doc->WarnOnce(kWarnSlenderness, false, 0);
    result->Put(cLambda, lambda);
    result->Put(cKc, kc);
    result->Put(cRatio, ratio);
    result->Put(a2 ? STAVRES_K2 : STAVRES_K3, k);
    result->Put(a2 ? STAVRES_LAMBDA_REL2 : STAVRES_LAMBDA_REL3, lambdaRel);
    result->Put(a2 ? STAVRES_NRD2 : STAVRES_NRD3,
                geometry->GetArea() * 1000.0 * result->GetFloat(STAVRES_FC0D) * kc);
    return kc;
}

double CTreEuroStavElem::CalcBucklingAxis2(CTreKapStavResult* result, CTreKapStavRec*, bool check) {
    return EuroBuckling(result, check, 2);
}

double CTreEuroStavElem::CalcBucklingAxis3(CTreKapStavResult* result, CTreKapStavRec*, bool check) {
    return EuroBuckling(result, check, 3);
}

double CTreEuroStavElem::CalcLateralBuckling(CTreKapStavResult* result, CTreKapStavRec* input,
                                             bool check, int axis) {
    if (!check) {
        result->Put(STAVRES_LAMBDA_M, 0.0);
        result->Put(STAVRES_KCRIT, 1.0);
        result->Put(STAVRES_SIGMA_CRIT, kUnchecked);
        result->SetInt(0, STAVRES_LT_AXIS);
        result->Put(STAVRES_MRD, kUnchecked);
        return 1.0;
    }
    CTreMaterVxRec* material = GetTreMaterial();
    CTreGeomVxRec* geometry = GetTreGeometry();
    const double lef = EffectiveLength(input, GetFloat(TRESTAV_LENGTH_LT));
    const bool a2 = axis == 2;
    const double b = 1000.0 * (a2 ? geometry->GetWidth() : geometry->GetHeight());
    const double h = 1000.0 * (a2 ? geometry->GetHeight() : geometry->GetWidth());
    // sigma_m,crit (6.32) and lambda_rel,m (6.30). Without an effective length the member
    // cannot tip: the check does not govern.
    double sigmaCrit = kUnchecked, lambdaRelM = 0.0;
    if (lef > 0.0) {
        sigmaCrit = 0.78 * b * b * material->GetFloat(TREMAT_E005) / (h * lef);
        lambdaRelM = std::sqrt(material->GetFloat(TREMAT_FMK) / sigmaCrit);
    }
    const double kcrit = CTreProfil::KcritOf(lambdaRelM);
    result->Put(STAVRES_LAMBDA_M, lambdaRelM);
    result->Put(STAVRES_KCRIT, kcrit);
    result->SetInt(axis, STAVRES_LT_AXIS);
    result->Put(STAVRES_SIGMA_CRIT, sigmaCrit);
    const double fmd = result->GetFloat(a2 ? STAVRES_FMD2 : STAVRES_FMD3);
    result->Put(STAVRES_MRD, fmd * geometry->GetSectionModulus(axis) * 1000.0 * kcrit);
    return kcrit;
}
