/*
 * Gathers the values of a load set from three records: the section result, the load set it links
 * to and the member result further along the links. BindRecord maps the columns for one result or
 * for the whole list, and CreateSubRecord supplies the member result whenever a column from 18 on
 * needs its record.
 */
#include "programs/sectioncalc/engine/TTreTverrResSnittInfo.h"

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreKapTverrResult.h"

namespace sectioncalc {

namespace {
constexpr int kFirstMemberSpread = 18;
}

bool CTTreTverrResSnittInfo::BindRecord(CTreTverrAnalVxRec* run, CVxRecord* sectionResult) {
    CVxRecordList* results = run != nullptr ? run->GetSectionResultList() : nullptr;
    CVxRecordList* loadSets = run != nullptr ? run->GetLoadSetList() : nullptr;
    if (results == nullptr || loadSets == nullptr) return false;
    SetRootSource(run);
    // The two pointers have different types, so one is cast to their common base to let the
    // conditional expression compile.
    SetMainSource(sectionResult != nullptr ? static_cast<CVxDataSource*>(sectionResult) : results);
    MapColumn(0, TVERRRES_SIGMA_N);
    // Spread column 1 reads KAPTVERR_N and 6 reads KAPTVERR_N + 5.
    for (int s = 1; s <= 6; ++s) MapColumn(s, TVERRRES_INPUT, KAPTVERR_N + s - 1, loadSets);
    for (int s = 7; s <= 16; ++s) MapColumn(s, TVERRRES_SHEAR_TORSION + s - 7);
    MapColumn(17, TVERRRES_SHEAR);
    if (sectionResult == nullptr) return true;
    // Member result columns, each through the record CreateSubRecord finds.
    int spread = kFirstMemberSpread;
    // The link column is -1 because one link does not reach the member result. The three loops
    // fill 12 + 3 + 10 = 25 columns, spread 18 to 42.
    for (int c = 1; c <= 12; ++c) MapColumn(spread++, -1, c);
    for (int c = 20; c <= 22; ++c) MapColumn(spread++, -1, c);
    for (int c = 25; c <= 34; ++c) MapColumn(spread++, -1, c);
    return true;
}

CVxRecord* CTTreTverrResSnittInfo::FindMemberResult(CVxRecord* sectionResult) {
    CVxRecord* loadSet =
        sectionResult != nullptr ? sectionResult->GetLink(TVERRRES_INPUT) : nullptr;
    CVxRecord* input = loadSet != nullptr ? loadSet->GetLink(KAPTVERR_MEMBER_INPUT) : nullptr;
    return input != nullptr ? input->GetLink(KAPSTAV_RESULT) : nullptr;
}

CVxRecord* CTTreTverrResSnittInfo::CreateSubRecord(int spreadColumn, CVxRecord* mainRecord) {
    // Must agree with where BindRecord starts the member columns; lower columns use the ordinary
    // single link.
    if (spreadColumn >= kFirstMemberSpread) return FindMemberResult(mainRecord);
    return CVxSpreadInfo::CreateSubRecord(spreadColumn, mainRecord);
}

}  // namespace sectioncalc
