#include "timber/TreTverrsnitt.h"

#include <algorithm>
#include <cmath>

#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TKapStavRec.h"
#include "timber/TreGeomVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreProfil.h"

VX_IMPLEMENT_SERIAL(CTreTverrsnitt, CVxTverrElem, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreEuroTverr, CTreTverrsnitt, 510 | VERSIONABLE_SCHEMA)

// ---- record ----

// The check results after the section point's own lists, made by the run record; the section
// point's checks are the timber checks.
const CVxSubListTable<CTreTverrsnitt> CTreTverrsnitt::kSubLists = {
    {kListSectionCheckResults,
     &CTreTverrsnitt::m_pResults,
     {[](CTreTverrsnitt& section) { return section.NewResult(); },
      RUNTIME_CLASS(CTreKapTverrResult)},
     kSubListFromRun},
    {kListSectionChecks, nullptr, VxNewRecord<CTreKapTverrRec>},
};

void CTreTverrsnitt::InitRecord() {
    CVxTverrElem::InitRecord();
    MakeSubLists(*this, kSubLists);
}

CVxRecord* CTreTverrsnitt::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = TableListRecord(*this, kSubLists, list)) return record;
    return CVxTverrElem::CreateListRecord(list, typeValue, column);
}

void CTreTverrsnitt::GetListRecordClasses(const CVxRecordList* list,
                                          CVxRecordClasses& classes) const {
    if (!TableListRecordClasses(kSubLists, list, classes))
        CVxTverrElem::GetListRecordClasses(list, classes);
}

CVxRecord* CTreTverrsnitt::NewResult() {
    return new CTreKapTverrResult;
}

CVxRecordList** CTreTverrsnitt::GetSubListPtr(int listType) {
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CVxTverrElem::GetSubListPtr(listType);
}

int CTreTverrsnitt::GetSubListType(const CVxRecordList* list) const {
    const int type = kSubLists.TypeOf(*this, list);
    return type != 0 ? type : CVxTverrElem::GetSubListType(list);
}

void CTreTverrsnitt::OnReplaced(CVxRecord* replaced) {
    CVxTverrElem::OnReplaced(replaced);
    SwapSubList(replaced, &m_pResults);
}

// ---- finding the case ----

CTreGeomVxRec* CTreTverrsnitt::GetTreGeometry() {
    return DynamicDowncast<CTreGeomVxRec>(GetLink(TVERR_GEOMETRY));
}

CTreMaterVxRec* CTreTverrsnitt::GetMaterial() {
    CStavVxElem* member = GetMember();
    return member != nullptr ? DynamicDowncast<CTreMaterVxRec>(member->GetLink(STAV_MATERIAL))
                             : nullptr;
}

double CTreTverrsnitt::GetKShape() {
    CTreGeomVxRec* geometry = GetTreGeometry();
    return geometry != nullptr ? geometry->GetKShape() : 1.0;
}

CTreKapTverrRec* CTreTverrsnitt::FindInput(CVxRecord* combination) {
    return DynamicDowncast<CTreKapTverrRec>(FindLinked(GetList(kListSectionChecks), combination));
}

CTreKapTverrResult* CTreTverrsnitt::FindResult(CVxRecord* combination) {
    CTreKapTverrRec* input = FindInput(combination);
    return input != nullptr ? DynamicDowncast<CTreKapTverrResult>(input->GetResult()) : nullptr;
}

CTreKapTverrRec* CTreTverrsnitt::FindInputOfMemberInput(CVxRecord* memberInput) {
    if (memberInput == nullptr) return nullptr;
    CVxRecordList* inputs = GetList(kListSectionChecks);
    if (inputs != nullptr) {
        // The input that links the member input is among the section's inputs and among the
        // member input's back-references (one from each section of the member): the shorter of
        // the two is searched.
        if (memberInput->GetBackReferenceCount() < inputs->GetCount())
            for (const CVxRecordRef& ref : memberInput->GetBackReferences())
                if (ref.m_nColumn == KAPTVERR_MEMBER_INPUT &&
                    ref.m_pRecord->GetOwnerList() == inputs)
                    if (auto* input = DynamicDowncast<CTreKapTverrRec>(ref.m_pRecord)) return input;
        POSITION pos = nullptr;
        if (CVxRecord* found = inputs->FindRecordByLink(KAPTVERR_MEMBER_INPUT, memberInput, pos))
            return DynamicDowncast<CTreKapTverrRec>(found);
    }
    return FindInput(memberInput->GetLink(TKAPSTAV_COMBINATION));
}

CTreKapTverrResult* CTreTverrsnitt::FindResultOfMemberInput(CVxRecord* memberInput) {
    CTreKapTverrRec* input = FindInputOfMemberInput(memberInput);
    return input != nullptr ? DynamicDowncast<CTreKapTverrResult>(input->GetResult()) : nullptr;
}

int CTreTverrsnitt::IsCompressed(CVxRecord* memberInput) {
    return HasCompression(FindInputOfMemberInput(memberInput)) ? 1 : 0;
}

bool CTreTverrsnitt::HasCompression(CTreKapTverrRec* input) {
    return input != nullptr && input->GetFloat(KAPTVERR_N) < -kTreEps;
}

double CTreTverrsnitt::GetEdgeStress2(CVxRecord* memberInput) {
    return GetEdgeStress(FindInputOfMemberInput(memberInput), 2);
}

double CTreTverrsnitt::GetEdgeStress3(CVxRecord* memberInput) {
    return GetEdgeStress(FindInputOfMemberInput(memberInput), 3);
}

int CTreTverrsnitt::HasMoment2(CVxRecord* memberInput) {
    return HasMoment(FindInputOfMemberInput(memberInput), 2) ? 1 : 0;
}

int CTreTverrsnitt::HasMoment3(CVxRecord* memberInput) {
    return HasMoment(FindInputOfMemberInput(memberInput), 3) ? 1 : 0;
}

bool CTreTverrsnitt::HasMoment(CTreKapTverrRec* input, int axis) {
    return input != nullptr &&
           std::fabs(input->GetFloat(axis == 2 ? KAPTVERR_M2 : KAPTVERR_M3)) > kTreEps;
}

double CTreTverrsnitt::GetEdgeStress(CTreKapTverrRec* input, int axis) {
    CTreGeomVxRec* geometry = GetTreGeometry();
    auto* result =
        input != nullptr ? DynamicDowncast<CTreKapTverrResult>(input->GetResult()) : nullptr;
    if (geometry == nullptr || result == nullptr) return 0.0;
    return axis == 2 ? geometry->GetDifference12(result) : geometry->GetDifference13(result);
}

// ---- stresses ----

int CTreTverrsnitt::CalcStresses(CVxRecord* combination, int selector) {
    CTreGeomVxRec* geometry = GetTreGeometry();
    CTreMaterVxRec* material = GetMaterial();
    int answer = 1;
    auto one = [&](CTreKapTverrRec* input, CVxRecord* result) {
        if (input == nullptr || input->IsUlsCase() == 0) return;
        if (geometry == nullptr || result == nullptr ||
            geometry->CalcStresses(input, result, material) == 0)
            answer = 0;
    };
    if (selector == 0) {
        ForEachRecord(GetList(kListSectionChecks), [&](CVxRecord* r) {
            auto* input = DynamicDowncast<CTreKapTverrRec>(r);
            one(input, input != nullptr ? input->GetResult() : nullptr);
        });
    } else {
        one(FindInput(combination), FindResult(combination));
    }
    return answer;
}

// ---- checks ----

namespace {
// The design strengths and buckling factors of a case, from the member result.
struct CaseValues {
    double ft, fc, fm2, fm3, fv, kc2, kc3, kcrit;
    explicit CaseValues(CTreKapStavResult* m)
        : ft(m->GetFloat(STAVRES_FT0D)),
          fc(m->GetFloat(STAVRES_FC0D)),
          fm2(m->GetFloat(STAVRES_FMD2)),
          fm3(m->GetFloat(STAVRES_FMD3)),
          fv(m->GetFloat(STAVRES_FVD)),
          kc2(m->GetFloat(STAVRES_KC2)),
          kc3(m->GetFloat(STAVRES_KC3)),
          kcrit(m->GetFloat(STAVRES_KCRIT)) {}
};
}  // namespace

void CTreTverrsnitt::CheckShear(CTreKapTverrResult* result, CTreKapStavResult* member) {
    const double fv = member->GetFloat(STAVRES_FVD);
    const double v4 = result->GetFloat(TVERRRES_TAU4) / fv;
    const double v5 = result->GetFloat(TVERRRES_TAU5) / fv;
    const double shear = std::sqrt(v5 * v5 + v4 * v4);
    result->Put(TVERRRES_SHEAR, shear);
    member->Raise(STAVRES_SHEAR, shear);
}

void CTreTverrsnitt::CheckSection(CTreKapTverrRec* input, CTreKapStavResult* member,
                                  const TreCaseChecks& checks) {
    auto* res =
        input != nullptr ? DynamicDowncast<CTreKapTverrResult>(input->GetResult()) : nullptr;
    if (res == nullptr) return;
    const CaseValues v(member);
    const double sN = res->GetFloat(TVERRRES_SIGMA_N);
    const double s2 = res->GetFloat(TVERRRES_SIGMA_M2);
    const double s3 = res->GetFloat(TVERRRES_SIGMA_M3);
    const double lt2 = checks.lateralAxis == 2 ? v.kcrit : 1.0;
    const double lt3 = checks.lateralAxis == 3 ? v.kcrit : 1.0;
    const double t = s2 / v.fm2 / lt2;
    const double r = s3 / v.fm3 / lt3;

    // Tension with bending.
    const double d = sN / v.ft;
    const double tension = d > kTreEps ? d + s3 / v.fm3 + s2 / v.fm2 : 0.0;
    res->Put(TVERRRES_TENSION, tension);
    member->Raise(STAVRES_TENSION, tension);

    // Axial ratios with the buckling factors, and the bending ratios with k_crit.
    const bool compressed = sN < -kTreEps;
    const double f = compressed ? -sN / (v.kc2 * v.fc) : sN / v.ft;
    const double g = compressed ? -sN / (v.kc3 * v.fc) : sN / v.ft;
    const int columns[4][2] = {{TVERRRES_BUCKLING2, STAVRES_BUCKLING2},
                               {TVERRRES_BUCKLING3, STAVRES_BUCKLING3},
                               {TVERRRES_LATERAL, STAVRES_LATERAL},
                               {TVERRRES_LATERAL3, STAVRES_FURTHER}};
    const double values[4] = {f, g, t, r};
    for (int i = 0; i < 4; ++i) {
        res->Put(columns[i][0], values[i]);
        member->Raise(columns[i][1], values[i]);
    }

    // Bending with tension relief.
    const double relief = sN > -kTreEps && s2 + s3 > 2 * kTreEps ? r + t - sN / v.ft : 0.0;
    res->Put(TVERRRES_RELIEF, relief);
    member->Raise(STAVRES_RELIEF, relief);

    // Compression with bending, the bending amplified by 1 / (1 - N / N_crit) of the governing
    // axis. A compression at or above the critical load has no finite ratio: it is shown as not
    // computable and does not hold.
    double combined = 0.0;
    if (sN < kTreEps) {
        const double l2 = -sN / (v.kc2 * v.fc);
        const double l3 = -sN / (v.kc3 * v.fc);
        const bool axis2 = l2 >= l3;
        const double o = member->GetFloat(axis2 ? STAVRES_RATIO2 : STAVRES_RATIO3);
        const double k = axis2 ? v.kc2 : v.kc3;
        const double w = o > 0.0 ? 1.0 + sN * k / (v.fc * o) : 1.0;
        combined = w > 0.0 ? (t + r) / w + std::max(l2, l3) : kUnchecked;
    }
    res->Put(TVERRRES_COMPRESSION, combined);
    member->Raise(STAVRES_COMBINED, combined);

    CheckShear(res, member);
}

// ---- EN form ----

CVxRecord* CTreEuroTverr::NewResult() {
    return new CTreEuroTverrResult;
}

void CTreEuroTverr::CheckShear(CTreKapTverrResult* result, CTreKapStavResult* member) {
    CTreTverrsnitt::CheckShear(result, member);
    const double fv = member->GetFloat(STAVRES_FVD);
    const double withTorsion =
        result->GetFloat(TVERRRES_TAU_TOR) / (GetKShape() * fv) + result->GetFloat(TVERRRES_SHEAR);
    result->Put(TVERRRES_SHEAR_TORSION, withTorsion);
    member->Raise(STAVRES_SHEAR_TORSION, withTorsion);
}

void CTreEuroTverr::CheckSection(CTreKapTverrRec* input, CTreKapStavResult* member,
                                 const TreCaseChecks& checks) {
    auto* res =
        input != nullptr ? DynamicDowncast<CTreKapTverrResult>(input->GetResult()) : nullptr;
    if (res == nullptr) return;
    const CaseValues v(member);
    CTreGeomVxRec* geometry = GetTreGeometry();
    const double km = geometry != nullptr ? geometry->GetKm() : 1.0;
    const double kshape = GetKShape();
    const double sN = res->GetFloat(TVERRRES_SIGMA_N);

    // Stress ratios.
    const double rN = sN <= -kTreEps ? std::fabs(sN / v.fc) : std::fabs(sN / v.ft);
    const double r2 = res->GetFloat(TVERRRES_SIGMA_M2) / v.fm2;
    const double r3 = res->GetFloat(TVERRRES_SIGMA_M3) / v.fm3;
    res->Put(TVERRRES_RN, rN);
    res->Put(TVERRRES_R2, r2);
    res->Put(TVERRRES_R3, r3);
    res->Put(TVERRRES_RV4, res->GetFloat(TVERRRES_TAU4) / v.fv);
    res->Put(TVERRRES_RV5, res->GetFloat(TVERRRES_TAU5) / v.fv);
    res->Put(TVERRRES_RTOR, res->GetFloat(TVERRRES_TAU_TOR) / (kshape * v.fv));
    res->Put(TVERRRES_KSHAPE, kshape);

    // Bending (6.11, 6.12) and axial force with bending (6.17-6.20).
    res->Put(TVERRRES_BENDING_KM3, r2 + km * r3);
    res->Put(TVERRRES_BENDING_KM2, km * r2 + r3);
    const bool compressed = HasCompression(input);
    const double axial = compressed ? rN * rN : rN;
    const double c25 = axial + r2 + km * r3;
    const double c26 = axial + km * r2 + r3;
    res->Put(TVERRRES_AXIAL_KM3, c25);
    res->Put(TVERRRES_AXIAL_KM2, c26);
    member->Raise(STAVRES_AXIAL_KM3, c25);
    member->Raise(STAVRES_AXIAL_KM2, c26);

    // Flexural buckling (6.23, 6.24).
    double b2 = kUnchecked;
    if (checks.buckling2) b2 = compressed ? rN / v.kc2 + r2 + km * r3 : 0.0;
    res->Put(TVERRRES_BUCKLING2, b2);
    member->Raise(STAVRES_BUCKLING2, b2);
    double b3 = kUnchecked;
    if (checks.buckling3) b3 = compressed ? rN / v.kc3 + km * r2 + r3 : 0.0;
    res->Put(TVERRRES_BUCKLING3, b3);
    member->Raise(STAVRES_BUCKLING3, b3);

    // Lateral-torsional buckling: 6.35 with compression; without, the bending ratio relieved by
    // the axial ratio where the edge is in compression.
    double lt = kUnchecked;
    if (checks.lateralAxis == 2) {
        if (compressed)
            lt = (r2 / v.kcrit) * (r2 / v.kcrit) + rN / v.kc3;
        else
            lt = GetEdgeStress(input, 2) != 0.0 ? r2 / v.kcrit - rN : 0.0;
    } else if (checks.lateralAxis == 3) {
        if (compressed)
            lt = (r3 / v.kcrit) * (r3 / v.kcrit) + rN / v.kc2;
        else
            lt = GetEdgeStress(input, 3) != 0.0 ? r3 / v.kcrit - rN : 0.0;
    }
    res->Put(TVERRRES_LATERAL, lt);
    member->Raise(STAVRES_LATERAL, lt);

    CheckShear(res, member);
}
