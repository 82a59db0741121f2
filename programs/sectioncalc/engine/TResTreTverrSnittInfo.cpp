/*
 * Binds the result grids to the run record's member check inputs and fetches each shown value from
 * the results that belong to them. BindRecord sets up the sources, then asks GetColumns for pairs
 * of spread column and result column. A grid therefore differs from the others just in the pairs
 * it returns.
 */
#include "programs/sectioncalc/engine/TResTreTverrSnittInfo.h"

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "timber/TreKapStavRec.h"

namespace sectioncalc {

bool CTreTverrMemberResultInfo::CanInsertAt(int) const {
    return false;
}

bool CTreTverrMemberResultInfo::CanRemoveAt(int) const {
    return false;
}

bool CTreTverrMemberResultInfo::BindRecord(CTreTverrAnalVxRec* run) {
    CVxRecordList* inputs = run != nullptr ? run->GetMemberCheckInputList() : nullptr;
    CVxRecordList* results = run != nullptr ? run->GetMemberResultList() : nullptr;
    if (inputs == nullptr || results == nullptr) return false;
    SetRootSource(run);
    SetMainSource(inputs);
    // Each pair is reached through the input's KAPSTAV_RESULT link, so the summary pair {3, 33}
    // shows result column 33 in spread column 3.
    for (auto [spread, column] : GetColumns()) MapColumn(spread, KAPSTAV_RESULT, column, results);
    return true;
}

std::vector<std::pair<int, int>> CTResTreTverrSnittInfo::GetColumns() const {
    return {{0, 20}, {1, 21}, {2, 22}, {3, 33}, {4, 34}, {5, 24}};
}

std::vector<std::pair<int, int>> CTDetTreTverrSnittInfo::GetColumns() const {
    std::vector<std::pair<int, int>> columns;
    for (int s = 1; s <= 6; ++s) columns.emplace_back(s, s + 6);     // 7-12
    for (int s = 7; s <= 9; ++s) columns.emplace_back(s, s + 13);    // 20-22
    for (int s = 10; s <= 19; ++s) columns.emplace_back(s, s + 15);  // 25-34
    // Result column 24 lies between the two ranges above but is shown last.
    columns.emplace_back(20, 24);
    return columns;
}

std::vector<std::pair<int, int>> CTFasTreTverrSnittInfo::GetColumns() const {
    std::vector<std::pair<int, int>> columns;
    for (int s = 1; s <= 6; ++s) columns.emplace_back(s, s);
    return columns;
}

}  // namespace sectioncalc
