// The binding of the node and support grid over the node list (115). Grid columns: 0 x (mm,
// locked), 1 support type, 2 the column or wall below and 3 the one above (as 1-based positions
// in the column geometries, 1235; open only for the types that have one), 4 support width
// (locked for a cantilever end), 5 offset (open only at the first and the last node, for the
// types 1, 3, 4, 5, 6), 6, 7, 8 the raw links 9, 11, 10.
//
// Inserting a row from the grid puts the new node after the active one and shows the new support
// at the active row, the old one a row further down, each node keeping its span. The end
// conditions of the beam stay with the end nodes: at the first row the new node comes in behind
// without exchange, and at the last row the new end node takes the old end's support.
#pragma once

#include <string>

#include "framework/data/VxSpreadInfo.h"

class CKnuteOpplVKBInfo : public CVxSpreadInfo {
public:
    void SetRootSource(CVxDataSource* source) override;
    bool IsCellLocked(int spreadColumn, int row) override;
    // Kind: the grid column the request comes from (-1 the row header).
    bool InsertRow(int kind, int row, std::uint32_t flags, CVxDataDestination* sender) override;
    // No row before the first node; the last node stays.
    bool CanInsertAt(int index) const override { return index > 0; }
    bool CanRemoveAt(int index) const override;

    // The support type of the row, -1 without a record.
    int GetSupportType(int row) const;
    // The name of the column geometry linked by node column 10 or 11 of the row; empty when none.
    std::string GetLinkedName(int nodeColumn, int row) const;
    // Links the column geometry of that exact name to the node of the active row: below (column
    // 11) when `which` is 2, else above (10). Nothing for an empty or unknown name. Answers -1.
    int AssignByName(int which, const std::string& text, int activeRow, CVxDataDestination* sender);

private:
    bool FromGrid(const CVxDataDestination* sender) const;
    CVxRecord* NodeAt(int row) const;
};
