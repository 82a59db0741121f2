// The grid of a combination's entries (bound to a CEnkKombKBInfo): grid column 1 is the load case,
// shown and typed by its name and chosen from a drop-down list of the load cases' names in list
// order; columns 2-5 the factors and the criterion.
#pragma once

#include "framework/ui/SpreadControl.h"

class CEnkKombKBInfo;

class CKombKBSpreadControl : public CSpreadControl {
public:
    using CSpreadControl::CSpreadControl;

    // Binds the entries and takes part in their load-case list changes.
    void BindEntries(CEnkKombKBInfo* info);
    // The base set-up; the load-case column is typed as text and gets its choices.
    void SetupGrid() override;
    // The drop-down list of grid column 1 from the load cases' names in list order; repaints.
    void RebuildLoadCaseList();

    // Grid column 1: the typed name relinks the row's entry (refused: -1, the old name shows).
    int StoreCellValue(const CVxDataCell& cell, int column, int row, std::uint32_t flags,
                       CVxDataDestination* sender) override;
    // Grid column 1 takes only the name of a load case, typed whole.
    std::string CheckCellText(int column, int row, const std::string& text) override;
    // 0-based column 0 shows the load case's name.
    bool GetCellText(std::string& text, int column, int row, const CVxDataCell& cell) override;
    // A row of an existing entry has its load-case cell even while no load case is linked.
    bool HasCellRecord(int column, int row) override;

private:
    CEnkKombKBInfo* GetEntryInfo() const;
};
