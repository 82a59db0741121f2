/*
 * Sets the run record as root source and its node, when there is a run, as main source.
 */
#include "programs/jointcalc/engine/ForbKnutInfo.h"

#include "programs/jointcalc/engine/ForbinKnuteElem.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"

namespace jointcalc {

CForbKnutInfo::CForbKnutInfo(CTreForbindelVxRec* run) {
    SetRootSource(run);
    if (run != nullptr) SetMainSource(run->GetNode());
}

}  // namespace jointcalc
