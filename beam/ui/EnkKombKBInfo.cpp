/*
 * Lets a spread edit the entries of one load combination, one row for each entry. The root source
 * gives the run's lists of load cases and combinations, while the main source is the entry list of
 * the bound combination, and binding another combination swaps only the latter. Column 0 stands
 * for the load case an entry links to, and a typed name is looked up and stored as that link.
 */
#include "beam/ui/EnkKombKBInfo.h"

#include "beam/ui/KombKBSpreadControl.h"
#include "framework/data/VxRecordList.h"
#include "platform/text1252.h"
#include "statics/EnkKombVxRec.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StaticsRun.h"

namespace {
constexpr int kLoadCaseName = 2;
constexpr int kPermanent = 0;

CVxRecordList* EntriesOf(CVxRecord* combination) {
    if (combination == nullptr) return nullptr;
    // The call answers the address of a list pointer, so both the address and the pointer behind
    // it may be null.
    CVxRecordList** list = combination->GetSubListPtr(kListEntries);
    return list != nullptr ? *list : nullptr;
}
}  // namespace

void CEnkKombKBInfo::SetRootSource(CVxDataSource* source) {
    CVxRecordList* combinations = RunListOf(source, kListCombinations);
    BindCombination(source, combinations != nullptr ? combinations->GetAt(0) : nullptr, true);
}

CVxRecordList* CEnkKombKBInfo::GetLoadCases() const {
    return RunListOf(GetRootSource(), kListLoadCases);
}

void CEnkKombKBInfo::BindCombination(CVxDataSource* context, CVxRecord* combination, bool byName) {
    // Named with its base class because the plain call would come back through this class's
    // SetRootSource. The first context stays: later binds do not replace it.
    if (GetRootSource() == nullptr) CVxSpreadInfo::SetRootSource(context);
    m_combination = combination;
    SetMainSource(EntriesOf(combination));
    // Columns are mapped once, so the byName of the first mapping holds for later binds too.
    if (GetMappedColumnCount() != 0) return;
    CVxRecordList* loadCases = GetLoadCases();
    if (byName)
        MapColumn(0, ENK_LOADCASE, kLoadCaseName, loadCases);
    else
        MapColumn(0, ENK_LOADCASE, VX_LIST_INDEX, loadCases);
    for (int c = ENK_GAMMA_MAX; c <= ENK_PSI; ++c) MapColumn(c, c);
}

void CEnkKombKBInfo::BindCombinationAt(CVxDataSource* context, int index, bool byName) {
    CVxRecordList* combinations = RunListOf(context, kListCombinations);
    BindCombination(context, combinations != nullptr ? combinations->GetAt(index) : nullptr,
                    byName);
}

int CEnkKombKBInfo::GetEntryCount() const {
    return GetMainSource() != nullptr ? GetMainSource()->GetCount() : 0;
}

bool CEnkKombKBInfo::IsCellReadOnly(int spreadColumn, int row) {
    if (spreadColumn == 0) return false;
    // With 3 entries, row 3 and below are locked except in column 0, which the test above leaves
    // open in any row.
    if (row >= GetEntryCount()) return true;
    if (spreadColumn == ENK_PSI) {
        CVxRecord* entry = GetMainSource()->GetAt(row);
        return entry == nullptr || entry->GetInt(ENK_KIND) == kPermanent;
    }
    return false;
}

std::string CEnkKombKBInfo::GetLoadCaseName(int row) {
    CVxRecord* entry = row >= 0 && row < GetEntryCount() ? GetMainSource()->GetAt(row) : nullptr;
    CVxRecord* loadCase = entry != nullptr ? entry->GetLink(ENK_LOADCASE) : nullptr;
    return loadCase != nullptr ? loadCase->GetText(kLoadCaseName) : std::string{};
}

CVxRecord* CEnkKombKBInfo::FindLoadCase(const std::string& name) const {
    CVxRecordList* loadCases = GetLoadCases();
    if (loadCases == nullptr || name.empty()) return nullptr;
    POSITION pos = nullptr;
    // An exact match wins wherever it stands: with "vind" before "Vind", typing "Vind" finds the
    // second, while "VIND" takes the first.
    if (CVxRecord* exact = loadCases->FindRecordByText(kLoadCaseName, name, pos)) return exact;
    // Typed in another case: the load case whose name reads so, as the list's items are chosen.
    for (int i = 0; i < loadCases->GetCount(); ++i)
        if (EqualsIgnoringCase(loadCases->GetAt(i)->GetText(kLoadCaseName), name))
            return loadCases->GetAt(i);
    return nullptr;
}

bool CEnkKombKBInfo::StoreLoadCaseByName(const std::string& name, int row, std::uint32_t flags,
                                         CVxDataDestination* sender) {
    if (name.empty() || row < 0 || row >= GetEntryCount()) return false;
    CVxRecord* loadCase = FindLoadCase(name);
    if (loadCase == nullptr) return false;
    CVxRecord* entry = GetMainSource()->GetAt(row);
    // Naming the load case already linked writes nothing and still answers true. Otherwise the
    // link is read back, so a change that did not take hold answers false.
    if (entry->GetLink(ENK_LOADCASE) != loadCase)
        entry->ChangeLink(loadCase, flags, sender, ENK_LOADCASE);
    return entry->GetLink(ENK_LOADCASE) == loadCase;
}

void CEnkKombKBInfo::OnListChanged(CVxRecordList* list, bool inserted) {
    (void)inserted;
    // The null test keeps a null list from matching when there is no load case list.
    if (m_grid != nullptr && list != nullptr && list == GetLoadCases())
        m_grid->RebuildLoadCaseList();
}
