#include "programs/beamcalc/engine/AppAdmKTreTverr.h"

#include "programs/beamcalc/engine/StatikkTreTverrKB.h"
#include "programs/beamcalc/engine/TKombTreBjeSnittRec.h"
#include "programs/beamcalc/engine/TverrForskyTreBjeRec.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreKapTverrRec.h"

VX_IMPLEMENT_DYNAMIC(CAppAdmKTreTverr, CAppAdmKBTverr)

bool CAppAdmKTreTverr::IsTimberModel() const {
    CTekKjoringRec* run = GetTekRun(GetElement());
    return run != nullptr && run->GetProgramType() == kTimberProgramType;
}

CVxRecord* CAppAdmKTreTverr::CreateListRecord(int listType) {
    if (IsTimberModel()) {
        switch (listType) {
            case kListSectionChecks:
                return new CTreKapTverrRec;
            case kListStatikk:
                return new CStatikkTreTverrKB;
            case kListSectionCombination:
                return new CTKombTreBjeSnittRec;
            case kListSectionDeflections:
                return new CTverrForskyTreBjeRec;
            default:
                break;
        }
    }
    return CAppAdmKBTverr::CreateListRecord(listType);
}

void CAppAdmKTreTverr::GetListRecordClasses(int listType, CVxRecordClasses& classes) const {
    if (IsTimberModel()) {
        switch (listType) {
            case kListSectionChecks:
                return classes.Add<CTreKapTverrRec>();
            case kListStatikk:
                return classes.Add<CStatikkTreTverrKB>();
            case kListSectionCombination:
                return classes.Add<CTKombTreBjeSnittRec>();
            case kListSectionDeflections:
                return classes.Add<CTverrForskyTreBjeRec>();
            default:
                break;
        }
    }
    CAppAdmKBTverr::GetListRecordClasses(listType, classes);
}
