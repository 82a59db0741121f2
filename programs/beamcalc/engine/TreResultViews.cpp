/*
 * Decides which section records the utilisation graph and its dialog read for a shown object. A
 * combination is turned into its position among the ultimate combinations, and that position
 * indexes the section results; the envelope uses record 0 of the summary list instead.
 * ShownCombination translates the selected object, UtilisationFigurePlans describes the curves as
 * plain data, and MakeUtilisationFigure builds a figure from one plan.
 */
#include "programs/beamcalc/engine/TreResultViews.h"

#include "framework/data/ResultKind.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "statics/KombKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkTverr.h"
#include "statics/VxTverrElem.h"
#include "timber/TreKapStavRec.h"

namespace {
constexpr int kCombinationType = 0;
constexpr int kUltimate = 0;
constexpr int kPatternUltimate = 8;
constexpr int kCheckInputCombination = 0;
constexpr int kListSectionSummary = 1314;
constexpr float kViewWidth = 5000.0f, kWorldWidth = 50000.0f, kWorldOffset = 500.0f;
constexpr unsigned kGraphFlags = 63;

// The record at the index of the section point's list, on the point or on its statics object.
CVxRecord* SectionRecord(CVxRecord* section, int listType, int index) {
    auto* point = DynamicDowncast<CVxTverrElem>(section);
    // A negative index, such as UltimateIndex gives for a combination of another type, ends here
    // in null, so FindUtilisationRecord can pass it on untested.
    if (point == nullptr || index < 0) return nullptr;
    CVxRecordList** list = point->GetSubListPtr(listType);
    CVxRecord* statics = point->GetStatikkObject();
    // The point's own list comes first, and the statics object is asked only when the point has
    // none. A list that exists but is empty is not replaced; the count test below then gives null.
    if ((list == nullptr || *list == nullptr) && statics != nullptr)
        list = statics->GetSubListPtr(listType);
    if (list == nullptr || *list == nullptr || index >= (*list)->GetCount()) return nullptr;
    return (*list)->GetAt(index);
}
}  // namespace

int UltimateIndex(const CVxRecord* combination) {
    if (combination == nullptr ||
        const_cast<CVxRecord*>(combination)->GetInt(kCombinationType) != kUltimate)
        return -1;
    CVxRecordList* list = combination->GetOwnerList();
    if (list == nullptr) return -1;
    // Counts the ultimate combinations passed before the match. With types 0, 1, 0 in the list,
    // the third combination gets 1 and not 2, because the middle one has no record among the
    // section results.
    int index = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        CVxRecord* other = list->GetAt(i);
        if (other == combination) return index;
        if (other->GetInt(kCombinationType) == kUltimate) ++index;
    }
    return -1;
}

bool HasUltimateCombination(const CStatBjelkVxRec* run) {
    CVxRecordList* list = run != nullptr ? run->Combinations() : nullptr;
    if (list == nullptr) return false;
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetAt(i)->GetInt(kCombinationType) == kUltimate) return true;
    return false;
}

std::vector<CUtilisationFigurePlan> UtilisationFigurePlans(const CStatBjelkVxRec* run,
                                                           const CVxRecord* combination,
                                                           int validResults) {
    // Only the design bit counts here; other kinds of valid result do not bring any curve.
    if ((validResults & kResultDesign) == 0 || run == nullptr) return {};
    int listType = kListSectionSummary, index = 0;
    if (combination != nullptr) {
        listType = kListSectionCheckResults;
        index = UltimateIndex(combination);
        // Without this test a combination of another type would give plans with record index -1.
        if (index < 0) return {};
    } else if (!HasUltimateCombination(run)) {
        return {};
    }
    using P = CUtilisationFigurePlan;
    return {{P::kBendingLateral, listType, index},
            {P::kAxialBending, listType, index},
            {P::kAxialBendingOther, listType, index},
            {P::kShear, listType, index}};
}

std::unique_ptr<CMinMaxFigure> MakeUtilisationFigure(const CUtilisationFigurePlan& plan) {
    const float vw = kViewWidth, ww = kWorldWidth, ox = kWorldOffset;
    switch (plan.kind) {
        case CUtilisationFigurePlan::kBendingLateral:
            return std::make_unique<CMaxStrekkBoyningFigure>(vw, ww, ox, plan.listType,
                                                             plan.recordIndex);
        case CUtilisationFigurePlan::kAxialBending:
            return std::make_unique<CMaxBoyningFigure>(vw, ww, ox, plan.listType, plan.recordIndex);
        case CUtilisationFigurePlan::kAxialBendingOther:
            return std::make_unique<CMaxTrykkBoyningFigure>(vw, ww, ox, plan.listType,
                                                            plan.recordIndex);
        case CUtilisationFigurePlan::kShear:
            return std::make_unique<CMaxSkjaerFigure>(vw, ww, ox, plan.listType, plan.recordIndex);
    }
    // A kind outside the four enumerators falls through the switch and gives null.
    return nullptr;
}

CVxRecord* ShownCombination(CVxDataSource* object, bool& known) {
    // Two cases share a null answer and known tells them apart: the run record gives null with
    // known true, meaning the envelope, and an unrelated object gives null with known false.
    known = true;
    if (auto* combination = dynamic_cast<CKombKBRec*>(object)) return combination;
    if (auto* input = dynamic_cast<CTreKapStavRec*>(object))
        return input->GetLink(kCheckInputCombination);
    if (dynamic_cast<CStatBjelkVxRec*>(object) != nullptr) return nullptr;
    known = false;
    return nullptr;
}

CVxRecord* FindUtilisationRecord(CVxRecord* section, int mode, const CVxRecord* combination) {
    // Modes 0 and 1 read the summary whatever combination is passed, null included; the other
    // modes need one.
    if (mode == 0 || mode == 1) return SectionRecord(section, kListSectionSummary, 0);
    if (combination == nullptr) return nullptr;
    const int type = const_cast<CVxRecord*>(combination)->GetInt(kCombinationType);
    if (type != kUltimate && type != kPatternUltimate) return nullptr;
    return SectionRecord(section, kListSectionCheckResults, UltimateIndex(combination));
}

CVxRecord* NearestUltimateCombination(const CVxRecord* combination, int step) {
    CVxRecordList* list = combination != nullptr ? combination->GetOwnerList() : nullptr;
    // A step of 0 must be refused, since the loop below would stay on the same record forever if
    // that were not ultimate.
    if (list == nullptr || step == 0) return nullptr;
    // Starts one step away, so the combination itself is never the answer. With types 0, 1, 0, a
    // step of +1 from index 0 passes index 1 and returns the record at 2; a step of -1 from index
    // 0 gives null.
    for (int i = combination->GetIndex() + step; i >= 0 && i < list->GetCount(); i += step)
        if (list->GetAt(i)->GetInt(kCombinationType) == kUltimate) return list->GetAt(i);
    return nullptr;
}

void SetUpTimberResultGroup(CVxChangeView* group, const char* formView, unsigned treeFlags) {
    if (group == nullptr) return;
    // A view that is already set is kept, so repeated calls on the same group do not overwrite it;
    // non-zero tree flags are set on every call.
    if (group->GetFormView().empty()) group->SetFormView(formView, 0);
    if (group->GetDetailView().empty()) group->SetDetailView(kTimberGraphFrame, kGraphFlags);
    if (treeFlags != 0) group->SetTreeFlags(treeFlags, true);
}
