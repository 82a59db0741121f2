/*
 * Points a spread's root at the run and its main source at the run's calculation options,
 * answering false with nothing bound when either is null.
 */
#include "programs/sectioncalc/engine/TreTverrBerInfo.h"

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrBerRec.h"

namespace sectioncalc {

bool CTreTverrBerInfo::BindRecord(CTreTverrAnalVxRec* run) {
    CVxRecord* options = run != nullptr ? run->GetCalculationOptions() : nullptr;
    if (options == nullptr) return false;
    SetRootSource(run);
    SetMainSource(options);
    MapColumn(0, TVERRBER_INCREASE);
    return true;
}

}  // namespace sectioncalc
