// The binding of the span grid over the member list (111). Grid columns: 0 span length L (mm),
// 1 section type, 2 section name, 3 distance to the axis S (mm, the span's statics object),
// 4 second moment of area I, 5 area A; 1, 2, 4 and 5 read the span's cross-section geometry at
// its start. Type, I and A are locked (they belong to the section); a section is chosen by typing
// its name.
#pragma once

#include <string>

#include "framework/data/VxSpreadInfo.h"

class CStavKBInfo : public CVxSpreadInfo {
public:
    void SetRootSource(CVxDataSource* source) override;
    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* member) override;
    CVxRecord* CreateScratchRecord(int spreadColumn) override;
    bool IsCellLocked(int spreadColumn, int row) override;
    // From the name column of an existing row nothing is inserted; from the locked columns
    // nothing either (false); otherwise a span is inserted (the beam gives a new span its
    // default section).
    bool InsertRow(int kind, int row, std::uint32_t flags, CVxDataDestination* sender) override;

    // The name of the section of the span in the row; empty when it has none.
    std::string GetSectionName(int row);
    // Gives the span of the active row the section of that exact name along its whole length;
    // nothing for an empty or unknown name. Answers -1.
    int AssignGeometryByName(const std::string& text, int activeRow);

private:
    static bool IsGeometryColumn(int spreadColumn) {
        return spreadColumn == 1 || spreadColumn == 2 || spreadColumn == 4 || spreadColumn == 5;
    }
};
