/*
 * Labels the section check results by the load set they belong to, reports their validation state
 * and sets up their tree groups. The number in a label comes from following the result's link to
 * its load set and finding that record's place in its own list, so it does not depend on the
 * result's row.
 */
#include "programs/sectioncalc/engine/TResTreTverrTverrList.h"

#include "framework/data/VxChangeView.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "timber/TreKapTverrResult.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTResTreTverrTverrList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

int CTResTreTverrTverrList::GetLoadSetNumber(int row) const {
    CVxRecord* result = GetAt(row);
    CVxRecord* loadSet = result != nullptr ? result->GetLink(TVERRRES_INPUT) : nullptr;
    CVxRecordList* loadSets = loadSet != nullptr ? loadSet->GetOwnerList() : nullptr;
    // A missing link or list gives -1, which the addition below turns into 0, the sign for no load
    // set.
    const int index = loadSets != nullptr ? loadSets->IndexOf(loadSet) : -1;
    return index + 1;
}

std::string CTResTreTverrTverrList::GetRowLabel(int row) const {
    // A result not yet linked to its load set (a new document's) goes by its own position.
    const int number = GetLoadSetNumber(row);
    // A result in row 0 linked to the third load set is labelled 3; without a link it is labelled
    // 1.
    return VxFormat(LoadString(kTextResultLabel), number > 0 ? number : row + 1);
}

CVxChangeView* CTResTreTverrTverrList::GetChangeView(int number, bool existingOnly) {
    // Must come before the next call, which may create the group.
    const bool existed = CVxRecordList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CVxRecordList::GetChangeView(number, existingOnly);
    if (group == nullptr || existed) return group;
    SetGroupViews(group, number == 0 ? kViewSummary : nullptr, 0, kViewGeometryGraphic);
    return group;
}

int CTResTreTverrTverrList::GetStatusFlags() const {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    return run != nullptr ? run->Validate(kValidateResults) : 0;
}

}  // namespace sectioncalc
