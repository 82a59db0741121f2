/*
 * Feeds the timber result tables: the bound combination settles which record stands behind a
 * span's row, and the derived classes supply the record columns to show. With a combination the
 * row reads the member check result linked to it; without one it reads what ExtremeRecord gives,
 * which only the utilisation table overrides. BindMembers stores the combination that RowRecord
 * later reads.
 */
#include "programs/beamcalc/engine/TreResultInfos.h"

#include "framework/data/VxRecordList.h"
#include "programs/beamcalc/engine/StatikkTreStavKB.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"

namespace {
constexpr int kCheckInputCombination = 0;  // the check input's link to its combination
constexpr int kCombinationType = 0;
constexpr int kUltimate = 0;
}  // namespace

CVxRecord* FindMemberCheckResult(CVxRecord* member, const CVxRecord* combination) {
    if (member == nullptr || combination == nullptr) return nullptr;
    CVxRecordList** results = member->GetSubListPtr(kListMemberCheckResults);
    if (results == nullptr || *results == nullptr) return nullptr;
    CVxRecord* found = nullptr;
    ForEachRecord(*results, [&](CVxRecord* result) {
        CVxRecord* input = result->GetLink(STAVRES_INPUT);
        // The first match is kept: the walk cannot be stopped from inside the lambda, so the null
        // test on found keeps a later duplicate from replacing it.
        if (found == nullptr && input != nullptr &&
            input->GetLink(kCheckInputCombination) == combination)
            found = result;
    });
    return found;
}

CTreEuroStavResult* FindMemberSummary(CVxRecord* member) {
    auto* span = DynamicDowncast<CStavVxElem>(member);
    auto* statikk =
        span != nullptr ? DynamicDowncast<CStatikkTreStavKB>(span->GetStatikkObject()) : nullptr;
    return statikk != nullptr ? statikk->GetSummary() : nullptr;
}

void CTreStavResultInfo::BindMembers(CVxDataSource* root, CVxRecord* combination) {
    m_pCombination = combination;
    CVxSpreadInfo::SetRootSource(root);
    SetMainSource(RunListOf(root, kListMembers));
    // The map is the same on every binding; made once, it keeps the destinations the grids
    // registered for its columns when a form rebinds to another combination.
    if (GetMappedColumnCount() != 0) return;
    // Column 0 reads the member itself. The loop passes -1 as member column and the result column
    // third, so in the utilisation table column 1 becomes STAVRES_BUCKLING2 and column 6
    // STAVRES_SHEAR_TORSION.
    MapColumn(0, STAV_LENGTH);
    int spread = 1;
    for (int column : ResultColumns()) MapColumn(spread++, -1, column);
}

CVxRecord* CTreStavResultInfo::RowRecord(CVxRecord* member) const {
    // Only an ultimate combination is checked; the check record another one keeps holds no
    // result to show.
    if (m_pCombination != nullptr)
        return m_pCombination->GetInt(kCombinationType) == kUltimate
                   ? FindMemberCheckResult(member, m_pCombination)
                   : nullptr;
    // Reached only without a combination. The base class answers null, so the detail and strength
    // tables have no envelope rows to read.
    return ExtremeRecord(member);
}

CVxRecord* CTreStavResultInfo::CreateSubRecord(int, CVxRecord* member) {
    // Hands out the record already kept under the span instead of a new one; only
    // CreateScratchRecord allocates.
    return RowRecord(member);
}

CVxRecord* CTreStavResultInfo::CreateScratchRecord(int) {
    return new CTreEuroStavResult;
}

CVxRecord* CTreStavResultInfo::ExtremeRecord(CVxRecord*) const {
    return nullptr;
}

std::vector<int> CTResTreBjeSnittInfo::ResultColumns() const {
    return {STAVRES_BUCKLING2, STAVRES_BUCKLING3, STAVRES_LATERAL,
            STAVRES_AXIAL_KM3, STAVRES_AXIAL_KM2, STAVRES_SHEAR_TORSION};
}

CVxRecord* CTResTreBjeSnittInfo::ExtremeRecord(CVxRecord* member) const {
    return FindMemberSummary(member);
}

std::vector<int> CTDetTreBjeSnittInfo::ResultColumns() const {
    return {STAVRES_AXIAL_KM3, STAVRES_AXIAL_KM2, STAVRES_SHEAR_TORSION, STAVRES_SIGMA_CRIT,
            STAVRES_LAMBDA_M,  STAVRES_KCRIT,     STAVRES_LATERAL};
}

std::vector<int> CTFasTreBjeSnittInfo::ResultColumns() const {
    return {STAVRES_FMD2, STAVRES_FMD3, STAVRES_FT0D, STAVRES_FC0D, STAVRES_FVD, STAVRES_ED};
}
