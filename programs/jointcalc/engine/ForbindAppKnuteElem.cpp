/*
 * Creates the records for three of the connection node's lists and names the class each holds.
 * Both switches pair the same list types with the same classes, so a change to one must be made in
 * the other. Other list types go to the base class.
 */
#include "ForbindAppKnuteElem.h"

#include "ForbRecordTypes.h"
#include "TTreTverrKapSnittRec.h"

namespace jointcalc {

VX_IMPLEMENT_DYNAMIC(CForbindAppKnuteElem, CAppAdministrator)

using namespace Forb;

// The three cases allocate a new record per call; none is attached to a list here.
CVxRecord* CForbindAppKnuteElem::CreateListRecord(int listType) {
    switch (listType) {
        case kListForceSets:
            return new CTTreTverrKapSnittRec;
        case kListLoadCaseResults:
            return new CTTreTverrResSnittRec;
        case kListCommonResults:
            return new CTResTreForbFellRec;
        default:
            return CAppAdministrator::CreateListRecord(listType);
    }
}

void CForbindAppKnuteElem::GetListRecordClasses(int listType, CVxRecordClasses& classes) const {
    switch (listType) {
        case kListForceSets:
            return classes.Add<CTTreTverrKapSnittRec>();
        case kListLoadCaseResults:
            return classes.Add<CTTreTverrResSnittRec>();
        case kListCommonResults:
            return classes.Add<CTResTreForbFellRec>();
        default:
            return CAppAdministrator::GetListRecordClasses(listType, classes);
    }
}

}  // namespace jointcalc
