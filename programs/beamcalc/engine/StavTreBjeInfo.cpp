/*
 * Adds the lateral-buckling length to the continuous beam's span grid, both as a mapped column and
 * as a way to start a new row.
 */
#include "programs/beamcalc/engine/StavTreBjeInfo.h"

#include "timber/TreStavVxElem.h"

void CStavTreBjeInfo::SetRootSource(CVxDataSource* source) {
    CStavKBInfo::SetRootSource(source);
    // Checked after the base has set its source, so a column already mapped is not mapped twice.
    if (FindColumn(kLateralLengthColumn) == nullptr)
        MapColumn(kLateralLengthColumn, TRESTAV_LENGTH_LT);
}

bool CStavTreBjeInfo::InsertRow(int kind, int row, std::uint32_t flags,
                                CVxDataDestination* sender) {
    // The base is given column 0 in place of the lateral length; other kinds pass unchanged.
    return CStavKBInfo::InsertRow(kind == kLateralLengthColumn ? 0 : kind, row, flags, sender);
}
