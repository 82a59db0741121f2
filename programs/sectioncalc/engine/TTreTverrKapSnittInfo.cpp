/*
 * Joins two record lists into one grid, with the load sets as rows and the member check inputs
 * reached through each row's link. Both lists must exist before anything is bound, so a refused
 * call leaves the info unchanged.
 */
#include "programs/sectioncalc/engine/TTreTverrKapSnittInfo.h"

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapTverrRec.h"

namespace sectioncalc {

bool CTTreTverrKapSnittInfo::BindRecord(CTreTverrAnalVxRec* run) {
    CVxRecordList* loadSets = run != nullptr ? run->GetLoadSetList() : nullptr;
    CVxRecordList* companions = run != nullptr ? run->GetMemberCheckInputList() : nullptr;
    if (loadSets == nullptr || companions == nullptr) return false;
    SetRootSource(run);
    SetMainSource(loadSets);
    // Relies on the six force columns being consecutive: spread column 5 maps to KAPTVERR_N + 5.
    for (int s = 0; s < 6; ++s) MapColumn(s, KAPTVERR_N + s);
    MapColumn(6, KAPTVERR_MEMBER_INPUT, KAPSTAV_DURATION, companions);
    MapColumn(7, KAPTVERR_MEMBER_INPUT, KAPSTAV_LEF_FACTOR, companions);
    MapColumn(8, KAPTVERR_MEMBER_INPUT, KAPSTAV_Z, companions);
    return true;
}

}  // namespace sectioncalc
