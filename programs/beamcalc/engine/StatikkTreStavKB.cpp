/*
 * Carries the beam analysis into the timber checks of one span and gathers the results afterwards.
 * PrepareUlsSectionForces walks the ultimate combinations; for each one PrepareCombination finds
 * the member check input, writes the turned governing forces into an input at each section point
 * and links the two. ClearSectionCapacities empties those section inputs. SummariseResults belongs
 * after the checks, since it reads the member's check results and then asks the section points for
 * their own summaries.
 */
#include "programs/beamcalc/engine/StatikkTreStavKB.h"

#include <algorithm>
#include <cmath>

#include "programs/beamcalc/engine/KombRodOvoviRec.h"
#include "programs/beamcalc/engine/StatikkTreTverrKB.h"
#include "statics/KombVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TKapSnittRec.h"
#include "statics/TKapStavRec.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/TekKjoringRec.h"
#include "statics/VxTverrElem.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreStavVxElem.h"

VX_IMPLEMENT_SERIAL(CStatikkTreStavKB, CStatikkStavKB, 510 | VERSIONABLE_SCHEMA)

namespace {
// Columns of a section's forces of one combination: the moment of the two moment groups and the
// shear of the two shear groups.
constexpr int kMaxMoment = TKOMBSNITT_MMAX_M, kMinMoment = TKOMBSNITT_MMIN_M,
              kMaxShear = TKOMBSNITT_VMAX_V, kMinShear = TKOMBSNITT_VMIN_V;
// The value of the larger magnitude; the first on a tie.
float Governing(float first, float second) {
    // Magnitudes are compared but the signed value is returned, so the direction survives for the
    // rotation step: (-12, 9) gives -12 and (5, -5) gives 5.
    return std::fabs(first) >= std::fabs(second) ? first : second;
}
}  // namespace

// ---- record ----

CStavVxElem* CStatikkTreStavKB::Member() const {
    return DynamicDowncast<CStavVxElem>(GetOwnerRecord());
}

// ---- ultimate section forces ----

int CStatikkTreStavKB::CreateCheckInputs(CKombVxRec* combination, int index) {
    return PrepareUlsSectionForces(combination, index);
}

int CStatikkTreStavKB::DurationClassOf(CVxRecord* combination) {
    return CKombRodOvoviRec::DurationClassOf(combination);
}

int CStatikkTreStavKB::RotationOf(CStavVxElem* member) {
    // The cast gives null for a geometry of another kind, and a code outside 0 to 3 is treated as
    // 0, so the switch in WriteRotatedForces gets a code it knows.
    auto* geometry = DynamicDowncast<CProLibGeomVxRec>(member->GetSectionGeometry(0.0f, true));
    const int rotation = geometry != nullptr ? geometry->GetInt(PROLIBGEOM_ROTATION) : 0;
    return rotation >= 0 && rotation <= 3 ? rotation : 0;
}

// Quarter turns swap the axis the moment acts about, half turns only flip signs. With M = 10 and V
// = 4, code 1 writes M3 = 10 and V4 = -4, while code 2 writes M2 = -10 and V5 = -4. One moment and
// one shear field are written; the other two are left as they stand in the input.
void CStatikkTreStavKB::WriteRotatedForces(CVxRecord* input, int rotation, float moment,
                                           float shear) {
    switch (rotation) {
        case 1:
            input->SetFloat(moment, KAPTVERR_M3);
            input->SetFloat(-shear, KAPTVERR_V4);
            break;
        case 2:
            input->SetFloat(-moment, KAPTVERR_M2);
            input->SetFloat(-shear, KAPTVERR_V5);
            break;
        case 3:
            input->SetFloat(-moment, KAPTVERR_M3);
            input->SetFloat(shear, KAPTVERR_V4);
            break;
        default:
            input->SetFloat(moment, KAPTVERR_M2);
            input->SetFloat(shear, KAPTVERR_V5);
            break;
    }
}

int CStatikkTreStavKB::PrepareCombination(CStavVxElem* member, CKombVxRec* combination,
                                          int rotation) {
    // Both a member that is not a timber member and one without an input for this combination end
    // here with 0, before a section point or the duration class is touched.
    auto* timberMember = dynamic_cast<CTreStavVxElem*>(member);
    CTreKapStavRec* memberInput =
        timberMember != nullptr ? timberMember->FindKapStavRec(combination) : nullptr;
    if (memberInput == nullptr) return 0;
    int answer = 1;
    ForEachRecord(member->GetList(kListSectionPoints), [&](CVxRecord* r) {
        auto* section = static_cast<CVxTverrElem*>(r);
        CTKombSnittRec* forces = section->GetCombinationResult(nullptr, combination, -1);
        CVxRecordList* inputs = section->GetList(kListSectionChecks);
        // The return leaves only this section point. The remaining points still get their inputs,
        // and the 0 in answer tells the caller that the set is incomplete.
        if (forces == nullptr || inputs == nullptr) {
            answer = 0;
            return;
        }
        // Moment and shear are picked independently, so they may come from different envelope
        // groups and need not act at the same time. Groups of 40 and -55 kNm give a moment of -55.
        const float moment = Governing(forces->GetFloat(kMaxMoment), forces->GetFloat(kMinMoment));
        const float shear = Governing(forces->GetFloat(kMaxShear), forces->GetFloat(kMinShear));
        // Emptying this list is left to ClearSectionCapacities; nothing is removed here
        // beforehand.
        CVxRecord* input = InsertLinked(inputs, combination, -1);
        if (input == nullptr) {
            answer = 0;
            return;
        }
        input->SetInt(0, TKAPSNITT_VALUE);
        WriteRotatedForces(input, rotation, moment, shear);
        // The link leads from the section input to the member input, through which the section
        // shares the duration class set below.
        input->SetLink(memberInput, KAPTVERR_MEMBER_INPUT);
    });
    // Set once per combination, also when a section point failed above.
    memberInput->SetInt(DurationClassOf(combination), KAPSTAV_DURATION);
    return answer;
}

int CStatikkTreStavKB::PrepareUlsSectionForces(CKombVxRec* combination, int) {
    CStavVxElem* member = Member();
    if (member == nullptr) return 0;
    // Read once at the start of the member and used for all its section points and combinations,
    // so one rotation holds for the whole span.
    const int rotation = RotationOf(member);
    int answer = 1;
    auto one = [&](CKombVxRec* k) {
        // A null or non-ultimate combination is skipped without counting as a failure: a call with
        // a serviceability combination does nothing and answers 1. A failing combination does not
        // stop the ones after it.
        if (k != nullptr && k->GetInt(KOMB_TYPE) == 0 &&
            PrepareCombination(member, k, rotation) == 0)
            answer = 0;
    };
    if (combination != nullptr) {
        one(combination);
    } else {
        ForEachRecord(GetRunList(this, kListCombinations),
                      [&](CVxRecord* r) { one(DynamicDowncast<CKombVxRec>(r)); });
    }
    return answer;
}

int CStatikkTreStavKB::ClearSectionCapacities() {
    CStavVxElem* member = Member();
    // Without a member there is nothing to empty, which counts as success here, unlike in the
    // other two operations.
    if (member == nullptr) return 1;
    ForEachRecord(member->GetList(kListSectionPoints), [&](CVxRecord* r) {
        CVxRecordList* inputs = static_cast<CVxTverrElem*>(r)->GetList(kListSectionChecks);
        if (inputs != nullptr) inputs->RemoveAll();
    });
    return 1;
}

// ---- summaries ----

int CStatikkTreStavKB::SummariseResults() {
    CStavVxElem* member = Member();
    if (member == nullptr) return 0;
    // A check that was not made carries the largest float; it counts only where no case made it,
    // so a made check is never hidden behind one that was not.
    float largest[4] = {0, 0, 0, 0};
    bool made[4] = {false, false, false, false};
    bool notMade[4] = {false, false, false, false};
    ForEachRecord(*member->GetSubListPtr(kListMemberCheckResults), [&](CVxRecord* result) {
        // The result reaches its combination only through its check input. A result with a broken
        // chain, or one of a combination that is not ultimate, is left out of the maxima.
        CVxRecord* input = result->GetLink(STAVRES_INPUT);
        CVxRecord* combination = input != nullptr ? input->GetLink(TKAPSTAV_COMBINATION) : nullptr;
        if (combination == nullptr || combination->GetInt(KOMB_TYPE) != 0) return;
        for (int i = 0; i < 4; ++i) {
            const float v = result->GetFloat(kSummaryColumns[i]);
            // Each column is judged by itself, so one result can count as made for bending and as
            // not made for shear.
            if (v > kUncheckedLimit) {
                notMade[i] = true;
            } else {
                made[i] = true;
                largest[i] = std::max(largest[i], v);
            }
        }
    });
    // Must come before GetSummary, so that there is a record to write into.
    EnsureSummary();
    // Per column, 0.4, unchecked and 0.7 give 0.7; unchecked alone gives kUnchecked; no results at
    // all give 0.
    if (CTreEuroStavResult* summary = GetSummary())
        for (int i = 0; i < 4; ++i)
            summary->SetFloat(!made[i] && notMade[i] ? kUnchecked : largest[i], kSummaryColumns[i]);
    int answer = 1;
    ForEachRecord(member->GetList(kListSectionPoints), [&](CVxRecord* r) {
        auto* statikk =
            dynamic_cast<CStatikkTreTverrKB*>(static_cast<CVxTverrElem*>(r)->GetStatikkObject());
        // A section point whose statics object is of another class is passed over and does not
        // lower the answer.
        if (statikk != nullptr && statikk->SummariseSection() == 0) answer = 0;
    });
    return answer;
}
