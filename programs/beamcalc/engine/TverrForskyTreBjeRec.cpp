/*
 * Computes the curvatures of a timber section point with an effective modulus in place of the one
 * handed in. SetCurvatures climbs to the section point, fetches the forces of the linked
 * combination and lets EffectiveModulus derive the stiffness from them, then leaves the curvature
 * formula to the base class.
 */
#include "programs/beamcalc/engine/TverrForskyTreBjeRec.h"

#include "programs/beamcalc/engine/TKombTreBjeSnittRec.h"
#include "statics/KombResultRec.h"
#include "statics/KombVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TKombSnittRec.h"
#include "statics/TverrForskyKBRec.h"
#include "statics/VxTverrElem.h"
#include "timber/TreMaterVxRec.h"

VX_IMPLEMENT_SERIAL(CTverrForskyTreBjeRec, CTverrForskyKBRec, 510 | VERSIONABLE_SCHEMA)

namespace {
// The load-duration class handed to the effective modulus (k_def does not depend on it).
constexpr int kPermanentDuration = 0;
}  // namespace

CVxTverrElem* CTverrForskyTreBjeRec::GetSection() {
    CVxRecord* owner = GetOwnerRecord();
    while (owner != nullptr && DynamicDowncast<CVxTverrElem>(owner) == nullptr)
        owner = owner->GetOwnerRecord();
    // The loop stops either on a CVxTverrElem or on null, so the static cast is valid in both
    // cases.
    return static_cast<CVxTverrElem*>(owner);
}

float CTverrForskyTreBjeRec::EffectiveModulus(CTKombSnittRec* forces, float fallback) {
    CVxRecordList* materials = GetRunList(this, kListMaterials);
    auto* material = materials != nullptr && materials->GetCount() > 0
                         ? DynamicDowncast<CTreMaterVxRec>(materials->GetHead())
                         : nullptr;
    // Missing forces lead to the fallback just as a missing timber material does, so SetCurvatures
    // need not test what GetCombinationResult returns.
    if (material == nullptr || forces == nullptr) return fallback;
    auto* combination = DynamicDowncast<CKombVxRec>(forces->GetLink(KOMBRESULT_COMBINATION));
    const int type = combination != nullptr ? combination->GetInt(KOMB_TYPE) : 0;
    return static_cast<float>(
        material->GetStiffness(TREMAT_E0MEAN, kPermanentDuration, nullptr, type,
                               forces->GetFloat(CTKombTreBjeSnittRec::kFactorA),
                               forces->GetFloat(CTKombTreBjeSnittRec::kFactorB),
                               forces->GetFloat(CTKombTreBjeSnittRec::kFactorC)));
}

float CTverrForskyTreBjeRec::SetCurvatures(float modulus, int* message) {
    if (message != nullptr) *message = 0;
    CVxTverrElem* section = GetSection();
    auto* combination = DynamicDowncast<CKombVxRec>(GetLink(RESULT_LINK));
    // Without a section point or a linked combination nothing is recalculated, and the curvature
    // already stored in the record is answered.
    if (section == nullptr || combination == nullptr) return w[TVERRFORSKY_CURVATURE_MMAX];
    CTKombSnittRec* forces = section->GetCombinationResult(nullptr, combination, -1);
    return CTverrForskyKBRec::SetCurvatures(EffectiveModulus(forces, modulus), message);
}
