/*
 * Turns the beam's combinations and valid-result bits into choices the result windows can apply
 * directly: a kind of extreme with its caption, a list of curve figures, a dialog mode, or the
 * views of a data group. The functions keep no state, so each answer rests on its arguments and
 * what the run's records hold at that moment. Curves take two steps: CurveFigurePlans picks list,
 * record index and title as plain data, and MakeCurveFigure then builds one figure per plan.
 * SetUpResultGroup is the one function here that changes an object passed to it.
 */
#include "beam/ui/BeamResultViews.h"

#include "beam/ui/MinMaxFigure.h"
#include "framework/data/ResultKind.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecord.h"
#include "statics/FeltKreftKBRec.h"
#include "statics/KombKBRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {

constexpr int kCombinationType = 0, kInactive = -2;
constexpr int kSpanForceLink = 0;
constexpr unsigned kUlsCaption = 1310, kSlsCaption = 1314;
constexpr std::uint32_t kResultTreeFlags = 63;
// The result-curve frame makes its own view in the graphic pane.
constexpr std::uint32_t kCurveFrameFlags = VX_GRAPHIC_SECOND_KIND;
// The curve figures' view width, world width and world x offset.
constexpr float kViewWidth = 5000.0f, kWorldWidth = 50000.0f, kWorldOffset = 500.0f;

// A null run and a combination list of another class both come back as null, which the callers
// read as "no combinations" rather than as an error.
const CKombinasjonerKBList* CombinationsOf(const CStatBjelkVxRec* run) {
    return run != nullptr ? dynamic_cast<const CKombinasjonerKBList*>(run->Combinations())
                          : nullptr;
}

}  // namespace

bool HasUlsCombination(const CStatBjelkVxRec* run) {
    const CKombinasjonerKBList* list = CombinationsOf(run);
    return list != nullptr && list->HasUlsCombination();
}

bool HasSlsCombination(const CStatBjelkVxRec* run) {
    const CKombinasjonerKBList* list = CombinationsOf(run);
    return list != nullptr && list->HasSlsCombination();
}

// The ultimate check comes first, so a run with both kinds shows the ultimate extremes.
CResultChoice SpanForceExtremes(bool uls, bool sls) {
    if (uls) return {0, kUlsCaption};
    if (sls) return {1, kSlsCaption};
    return {0, 0};
}

CResultChoice DisplacementExtremes() {
    return {1, kSlsCaption};
}

CResultChoice SupportForceExtremes(int group, bool uls, bool sls) {
    const unsigned caption =
        group == 1 ? (uls ? kUlsCaption : kSlsCaption) : (uls && !sls ? kUlsCaption : kSlsCaption);
    // With both sorts of combination, group 1 gives {0, 1310} and group 2 gives {1, 1314}. With
    // ultimate ones alone both groups give {0, 1310}, and without ultimate ones both give {1,
    // 1314}.
    const int kind = !uls || (group == 2 && sls) ? 1 : 0;
    return {kind, caption};
}

CVxRecord* CombinationOfObject(CVxDataSource* object) {
    // dynamic_cast passes null through, so a null object falls past both tests and gives null.
    if (auto* combination = dynamic_cast<CKombKBRec*>(object)) return combination;
    if (auto* forces = dynamic_cast<CFeltKreftKBRec*>(object))
        return dynamic_cast<CKombKBRec*>(forces->GetLink(kSpanForceLink));
    return nullptr;
}

std::vector<CCurveFigurePlan> CurveFigurePlans(const CStatBjelkVxRec* run, CVxRecord* combination,
                                               int validResults) {
    std::vector<CCurveFigurePlan> plans;
    const CKombinasjonerKBList* list = CombinationsOf(run);
    const bool statics = (validResults & kResultStatics) != 0;
    const bool deflections = (validResults & kResultDeflections) != 0;
    // Valid statics are required even for the deflection figure; the deflection bit alone yields
    // an empty plan.
    if (list == nullptr || !statics) return plans;
    using K = CCurveFigurePlan;
    if (combination != nullptr) {
        const int type = combination->GetInt(kCombinationType);
        // The record index is the combination's place among the active ones, not its row in the
        // full list. A negative index means it has no result record to draw.
        const int active = list->GetActiveIndex(combination);
        if (type == kInactive || active < 0) return plans;
        plans.push_back({K::kMoment, kListSectionCombination, active, 1845});
        plans.push_back({K::kShear, kListSectionCombination, active, 1846});
        const int sls = list->GetSlsIndex(combination);
        // Deflections are indexed among the serviceability combinations, separately from the
        // forces. A type 2 combination with active index 4 and serviceability index 1 plots moment
        // and shear from record 4 but deflection from record 1.
        if (deflections && type >= 1 && type <= 3 && sls >= 0)
            plans.push_back({K::kDeflection, kListSectionDeflections, sls, 1847});
        return plans;
    }
    // Record 0 of the extremes list is used for the ultimate extremes and record 1 for the
    // serviceability ones, matching the kinds in CResultChoice. The deflection extremes sit in
    // their own list, at record 0.
    if (list->HasUlsCombination()) {
        plans.push_back({K::kMoment, kListSectionExtremes, 0, 1840});
        plans.push_back({K::kShear, kListSectionExtremes, 0, 1841});
    } else {
        plans.push_back({K::kMomentSls, kListSectionExtremes, 1, 1843});
        plans.push_back({K::kShearSls, kListSectionExtremes, 1, 1844});
    }
    if (deflections && list->HasSlsCombination())
        plans.push_back({K::kDeflection, kListDeflectionExtremes, 0, 1842});
    return plans;
}

std::unique_ptr<CMinMaxFigure> MakeCurveFigure(const CCurveFigurePlan& plan) {
    const float vw = kViewWidth, ww = kWorldWidth, ox = kWorldOffset;
    const int t = static_cast<int>(plan.title);
    switch (plan.kind) {
        case CCurveFigurePlan::kMoment:
            return std::make_unique<CMinMaxMomentFigure>(vw, ww, ox, plan.listType,
                                                         plan.recordIndex, t);
        case CCurveFigurePlan::kShear:
            return std::make_unique<CMinMaxSkjaerFigure>(vw, ww, ox, plan.listType,
                                                         plan.recordIndex, t);
        case CCurveFigurePlan::kDeflection:
            return std::make_unique<CMinMaxForskyFigure>(vw, ww, ox, plan.listType,
                                                         plan.recordIndex, t);
        // The two serviceability figures take no title argument, so the plan's 1843 or 1844 is not
        // passed to them.
        case CCurveFigurePlan::kMomentSls:
            return std::make_unique<CMinMaxMomentBruksFigure>(vw, ww, ox, plan.listType,
                                                              plan.recordIndex);
        case CCurveFigurePlan::kShearSls:
            return std::make_unique<CMinMaxSkjaerBruksFigure>(vw, ww, ox, plan.listType,
                                                              plan.recordIndex);
    }
    // Reached for a kind without a case above; a new kind needs its own case or its plan gives no
    // figure.
    return nullptr;
}

int SectionDialogMode(const CVxRecord* combination, bool uls) {
    if (combination != nullptr) return 255;
    return uls ? 0 : 1;
}

void SetUpResultGroup(CVxChangeView* group, const char* formView) {
    // The tree nodes pass on the result of a lookup that may find nothing, so null is accepted
    // here.
    if (group == nullptr) return;
    // Views are filled in just where none is set. Repeated calls therefore do no harm, and the
    // first form view given to a group stays, even if a later call names another.
    if (group->GetFormView().empty()) group->SetFormView(formView, 0);
    if (group->GetDetailView().empty()) group->SetDetailView(kCurveFrame, kCurveFrameFlags);
    group->SetTreeFlags(kResultTreeFlags, true);
}
