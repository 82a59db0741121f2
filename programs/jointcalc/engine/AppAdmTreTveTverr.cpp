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

}  // namespace jointcalc
