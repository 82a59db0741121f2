#include "ForbLists.h"

#include "TreForbindelVxRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreTveGeomList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreTveMaterList, CTreMaterVxList, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTTreTverrKapSnittList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTResTreTverrTverrList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTResTreTverrSnittList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {
int GroupStatus(const CVxRecordList& list, int group) {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(list.GetRunRecord());
    return run != nullptr ? run->Validate(group) : 0;
}
}  // namespace

int CTreTveMaterList::GetStatusFlags() const {
    return GroupStatus(*this, kValidateMaterials);
}

int CTTreTverrKapSnittList::CheckInput() const {
    return GetCount() == 0 ? static_cast<int>(kTextNoForceSets) : 0;
}

int CTTreTverrKapSnittList::GetStatusFlags() const {
    return GroupStatus(*this, kValidateForces);
}

int CTResTreTverrTverrList::GetStatusFlags() const {
    return GroupStatus(*this, kValidateResults);
}

}  // namespace jointcalc
