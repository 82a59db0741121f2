#include "programs/sectioncalc/engine/TResTreTverrSnittList.h"

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTResTreTverrSnittList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

int CTResTreTverrSnittList::GetStatusFlags() const {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    return run != nullptr ? run->Validate(kValidateResults) : 0;
}

}  // namespace sectioncalc
