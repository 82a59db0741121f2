/*
 * Reports the validation state of the member check results and equips their groups in the model
 * tree with views. A group gets its views once, in the GetChangeView call that creates it.
 */
#include "programs/sectioncalc/engine/TResTreTverrSnittList.h"

#include "framework/data/VxChangeView.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTResTreTverrSnittList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

int CTResTreTverrSnittList::GetStatusFlags() const {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    return run != nullptr ? run->Validate(kValidateResults) : 0;
}

CVxChangeView* CTResTreTverrSnittList::GetChangeView(int number, bool existingOnly) {
    // Asked before the call below, which may create the group; afterwards a new group could not be
    // told from an old one.
    const bool existed = CVxRecordList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CVxRecordList::GetChangeView(number, existingOnly);
    if (group == nullptr || existed) return group;
    static constexpr const char* kForms[] = {kViewSummary, kViewDetails, kViewStrengths};
    // Number 1 picks the details form; -1 or 3 gets no form but still the section drawing.
    const char* form = number >= 0 && number < 3 ? kForms[number] : nullptr;
    SetGroupViews(group, form, 0, kViewGeometryGraphic);
    return group;
}

}  // namespace sectioncalc
