// The binding of the main-geometry grid over the node list (115): one node and the span to its
// right per row. Grid columns: 0 span length L (mm, through the node's span link), 1 support
// type, 2 and 3 the names of the column or wall below and above, 4 support width (mm), 5 offset
// (mm), 6 section type, 7 section name, 8 distance to the axis S (mm, the span's statics
// object), 9 second moment of area I (mm4), 10 area A (mm2), 11-13 the raw links 9, 11, 10.
// Columns 6, 7, 9 and 10 read the span's cross-section geometry at its start.
//
// The node list is never left empty while the grid is bound: a first node comes back at once.
#pragma once

#include "framework/data/VxSpreadInfo.h"

class CKnuteOpplKBInfo : public CVxSpreadInfo {
public:
    void SetRootSource(CVxDataSource* source) override;
    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* node) override;
    // Throw-away records for typing into pasted rows beyond the table: a span for column 0, a
    // column geometry for 2 and 3, a section for 6, 7, 9, 10 and a statics object for 8.
    CVxRecord* CreateScratchRecord(int spreadColumn) override;
    bool IsCellLocked(int spreadColumn, int row) override;
    // The last node stays; otherwise the list decides.
    bool CanRemoveAt(int index) const override;
    void OnListChanged(CVxRecordList* list, bool inserted) override;
    // Kind: the grid column the request comes from (-1 the row header). Only the row header and
    // columns 1, 4 and 5 insert; an insertion at the last row appends behind it, and the new
    // end node takes over the old end's support, so the beam's end conditions stay at its end.
    bool InsertRow(int kind, int row, std::uint32_t flags, CVxDataDestination* sender) override;

    // The support type of the row, -1 without a record.
    int GetSupportType(int row) const;

private:
    CVxRecord* NodeAt(int row) const;
    static bool IsSectionColumn(int spreadColumn) {
        return spreadColumn == 6 || spreadColumn == 7 || spreadColumn == 9 || spreadColumn == 10;
    }
};
