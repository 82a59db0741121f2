// The binding of a combination's entries (list 120): one row per entry, binding column 0 the
// entry's load case shown by its name (column 2 of the linked load case; with the by-name flag
// off, the load case's 1-based position in the load-case list), columns 1-4 the largest partial
// factor, the criterion, the smallest partial factor and psi.
//
// The load case is typed by name: a name that no load case has, or an empty one, is refused and
// the entry keeps its load case; a known name relinks the entry as one undoable write.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/VxSpreadInfo.h"

class CKombKBSpreadControl;
class CVxRecordList;

class CEnkKombKBInfo : public CVxSpreadInfo {
public:
    // Binds the first combination of the root's combination list (none: no rows).
    void SetRootSource(CVxDataSource* source) override;
    // The combination's entries become the rows. The column map is made on the first binding.
    void BindCombination(CVxDataSource* context, CVxRecord* combination, bool byName = true);
    void BindCombinationAt(CVxDataSource* context, int index, bool byName = true);
    CVxRecord* GetCombination() const { return m_combination; }

    // Column 0 never; columns 1-3 past the last entry; column 4 past the last entry or while the
    // entry's criterion is 0 (permanent: no psi).
    bool IsCellReadOnly(int spreadColumn, int row);
    bool IsCellLocked(int spreadColumn, int row) override {
        return IsCellReadOnly(spreadColumn, row);
    }

    // The name of the row's load case, empty without one.
    std::string GetLoadCaseName(int row);
    // Relinks the row's entry to the load case of that name; false (nothing written) for an
    // empty or unknown name or a row without an entry.
    bool StoreLoadCaseByName(const std::string& name, int row, std::uint32_t flags,
                             CVxDataDestination* sender);
    CVxRecordList* GetLoadCases() const;
    // The load case of that name (the whole name, blanks included; a name in another case when
    // none has it as it is), null when none has it.
    CVxRecord* FindLoadCase(const std::string& name) const;
    int GetEntryCount() const;

    // The entry grid whose load-case choices follow the load-case list (not owned).
    void SetEntryGrid(CKombKBSpreadControl* grid) { m_grid = grid; }
    // A change of the load-case list (a case added, removed or renamed) rebuilds the grid's
    // choices.
    void OnListChanged(CVxRecordList* list, bool inserted) override;

private:
    CVxRecord* m_combination = nullptr;
    CKombKBSpreadControl* m_grid = nullptr;
};
