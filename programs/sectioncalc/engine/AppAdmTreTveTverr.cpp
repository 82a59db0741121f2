/*
 * Maps the load-set and check-result list types to this program's record classes, once as a new
 * record and once as a class entry. Both methods must name the same class for a list type; other
 * types give null and add no class.
 */
#include "programs/sectioncalc/engine/AppAdmTreTveTverr.h"

#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TTreTverrResSnittRec.h"
#include "statics/StaticsRun.h"
#include "timber/TreKapStavRec.h"

namespace sectioncalc {

VX_IMPLEMENT_DYNAMIC(CAppAdmTreTveTverr, CAppAdministrator)

CVxRecord* CAppAdmTreTveTverr::CreateListRecord(int listType) {
    if (listType == kListSectionChecks) return new CTTreTverrKapSnittRec;
    if (listType == kListSectionCheckResults) return new CTTreTverrResSnittRec;
    return nullptr;
}

void CAppAdmTreTveTverr::GetListRecordClasses(int listType, CVxRecordClasses& classes) const {
    if (listType == kListSectionChecks) classes.Add<CTTreTverrKapSnittRec>();
    if (listType == kListSectionCheckResults) classes.Add<CTTreTverrResSnittRec>();
}

}  // namespace sectioncalc
