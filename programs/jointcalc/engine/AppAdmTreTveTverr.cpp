/*
 * Chooses the record class for a section point's two own lists, and CreateListRecord leaves other
 * list types to the base administrator.
 */
#include "AppAdmTreTveTverr.h"

#include "TTreTverrKapSnittRec.h"
#include "statics/StaticsRun.h"
#include "timber/TreKapStavRec.h"

namespace jointcalc {

VX_IMPLEMENT_DYNAMIC(CAppAdmTreTveTverr, CAppAdministrator)

CVxRecord* CAppAdmTreTveTverr::CreateListRecord(int listType) {
    if (listType == kListSectionChecks) return new CTTreTverrKapSnittRec;
    if (listType == kListSectionCheckResults) return new CTTreTverrResSnittRec;
    return CAppAdministrator::CreateListRecord(listType);
}

// The class added for a list type must stay the one CreateListRecord makes for it.
void CAppAdmTreTveTverr::GetListRecordClasses(int listType, CVxRecordClasses& classes) const {
    if (listType == kListSectionChecks) classes.Add<CTTreTverrKapSnittRec>();
    if (listType == kListSectionCheckResults) classes.Add<CTTreTverrResSnittRec>();
}

}  // namespace jointcalc
